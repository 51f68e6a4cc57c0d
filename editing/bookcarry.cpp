// Copies between workbooks: fonts, text runs, pictures and formulas of the
// copy made the destination's (editing/bookcarry.h).
#include "editing/bookcarry.h"

#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/booktable.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/picture.h"
#include "model/refoffset.h"
#include "model/undo.h"
#include "model/validation.h"
#include "model/workbook.h"

namespace {

// A font index kept in a signed word: a negative one (none) stays.
void TranslateFontField(i32* font, i32 sourceBook, i32 destinationBook) {
    // TranslateFont answers 0 for a negative index, which would turn "no font" into the first font
    // of the book; hence the test here.
    if (*font >= 0) *font = TranslateFont(sourceBook, *font, destinationBook);
}

// The copy's picture, put into the destination's store; the copy then
// names it there.
void CarryPicture(DrawingObject* copy, i32 sourceBook, i32 destinationBook) {
    const i32 index = GetPictureIndex(copy);
    // A negative index means that the object has no picture, so there is nothing to carry. An
    // index of 0 or beyond the source's list goes on with no source picture and ends in the
    // removal below.
    if (index < 0) return;
    const Workbook* from = BookAt(sourceBook);
    Workbook* to = BookAt(destinationBook);
    const Picture* source = index >= 1 && index <= from->pictures.count ? from->pictures.data[index - 1] : nullptr;
    Picture* picture = source != nullptr ? NewPicture() : nullptr;
    if (picture != nullptr && !CopyPicture(picture, source)) FreePicture(&picture);
    // The store shares a picture by its digest: one worked out from the
    // bytes, since a picture read from some files has none of its own.
    if (picture != nullptr) ComputePictureDigest(picture);
    const i32 at = picture != nullptr ? AddBookPicture(to, picture) : -1;
    // The store's position counts from 0 and the object's picture number from 1, so position 4 is
    // kept as 5. If no picture could be stored the properties are removed, because the old number
    // would pick some other picture of the destination.
    if (at >= 0)
        SetPictureIndex(copy, at + 1);
    else
        RemoveShapeProp(copy, PropPicture | PropPictureRef);
}

} // namespace

// Gives the index of an equal font in the destination. Font 0 is the fallback for a missing book,
// an index out of range or a failed addition, so the result can be stored without a check. The
// range test comes first and therefore applies within one book too.
i32 TranslateFont(i32 sourceBook, i32 index, i32 destinationBook) {
    const Workbook* from = BookAt(sourceBook);
    Workbook* to = BookAt(destinationBook);
    if (from == nullptr || to == nullptr || index < 0 || index >= from->fonts.count) return 0;
    if (sourceBook == destinationBook) return index;
    const Font* font = from->fonts.data[index];
    // The face is described by its properties and not by its index, which means nothing in another
    // book. Weight is reduced to bold or not: 400 stays regular, while 600 and 700 both become
    // bold.
    const i32 at = FontArrayAddFace(&to->fonts, {.face = font->faceName,
                                                 .bold = font->weight > 400,
                                                 .italic = IsFontItalic(font),
                                                 .underline = font->underline,
                                                 .strikeout = IsFontStrikeout(font),
                                                 .script = font->script,
                                                 .height = font->height,
                                                 .colour = font->colour});
    return at >= 0 ? at : 0;
}

void TranslateTextRuns(u8** runs, i32 sourceBook, i32 destinationBook) {
    // Within one book the indices are already right, so the block is left untouched and not packed
    // again.
    if (*runs == nullptr || sourceBook == destinationBook) return;
    TextRunArray list{};
    UnpackTextRuns(*runs, &list);
    for (i32 i = 0; i < list.count; ++i) TranslateFontField(&list.data[i]->font, sourceBook, destinationBook);
    // Without memory for the new block the runs go: the text keeps its
    // base font rather than fonts of another workbook.
    u8* packed = PackTextRuns(&list);
    TextRunArrayClear(&list, 1);
    FreeBlock(runs);
    *runs = packed;
}

void TranslateFormulaIntoBook(TokenArray* tokens, i32 sourceBook, i32 destinationBook) {
    // An empty token array means there is no formula. The offset runs in copy mode with both books
    // given, so that references are rewritten for the destination.
    if (tokens->tokenBytes == 0 || sourceBook == destinationBook) return;
    OffsetFormulaReferences(tokens, {.mode = OffsetCopy, .sourceBook = sourceBook, .targetBook = destinationBook});
}

// Changes the chart in place, so it must be the copy and not the source's own. Running it twice
// would be wrong, as the indices already belong to the destination after the first pass.
void CarryChartIntoBook(Chart* chart, i32 sourceBook, i32 destinationBook) {
    if (chart == nullptr || sourceBook == destinationBook) return;
    TranslateFontField(&chart->titleFont, sourceBook, destinationBook);
    TranslateTextRuns(&chart->titleRuns, sourceBook, destinationBook);
    TranslateFontField(&chart->legendFont, sourceBook, destinationBook);
    for (ChartAxis& axis : chart->axes) {
        TranslateFontField(&axis.titleFont, sourceBook, destinationBook);
        TranslateTextRuns(&axis.titleRuns, sourceBook, destinationBook);
        TranslateFontField(&axis.labelFont, sourceBook, destinationBook);
    }
    for (i32 i = 0; i < chart->series.count; ++i) {
        ChartSeries* s = chart->series.data[i];
        // This index is unsigned and has no "none" value to preserve, so it goes to TranslateFont
        // directly, and one out of range becomes font 0.
        s->labelFont = u32(TranslateFont(sourceBook, i32(s->labelFont), destinationBook));
        for (TokenArray* f : {&s->nameFormula, &s->categoriesFormula, &s->valuesFormula, &s->sizesFormula})
            TranslateFormulaIntoBook(f, sourceBook, destinationBook);
    }
}

// The object must already be a separate copy, since its picture, fonts, runs, formulas and chart
// are all rewritten in place. Both books are checked here because CarryPicture uses them without a
// test of its own.
void CarryObjectIntoBook(DrawingObject* copy, i32 sourceBook, i32 destinationBook) {
    if (copy == nullptr || sourceBook == destinationBook || BookAt(sourceBook) == nullptr ||
        BookAt(destinationBook) == nullptr)
        return;
    CarryPicture(copy, sourceBook, destinationBook);
    TranslateFontField(&copy->fontIndex, sourceBook, destinationBook);
    TranslateTextRuns(&copy->textRuns, sourceBook, destinationBook);
    for (TokenArray& f : copy->formulas) TranslateFormulaIntoBook(&f, sourceBook, destinationBook);
    CarryChartIntoBook(copy->chart, sourceBook, destinationBook);
}

// Fills out with translated copies of the validations and conditional formats and leaves the
// snapshot as it is, so it can serve several destinations. New entries are appended, so out should
// start empty. On a result of 0 it still holds the entries added so far.
i32 CarrySnapshotRulesIntoBook(RangeSnapshot* out, const RangeSnapshot* snap, i32 destinationBook) {
    // The origin stays that of the snapshot: only the formulas are made the destination's, not the
    // book, sheet or area recorded here.
    out->book = snap->book;
    out->sheet = snap->sheet;
    out->area = snap->area;
    for (i32 i = 0; i < snap->validations.count; ++i) {
        DataValidation* v = NewDataValidation();
        if (v == nullptr) return 0;
        CopyDataValidation(v, snap->validations.data[i]);
        TranslateFormulaIntoBook(&v->rule.formula1, snap->book, destinationBook);
        TranslateFormulaIntoBook(&v->rule.formula2, snap->book, destinationBook);
        // Until the append succeeds the new entry belongs to this function, so a failure has to
        // free it here; afterwards it belongs to out.
        if (!GrowArrayAppend(&out->validations, v)) {
            FreeDataValidation(&v);
            return 0;
        }
    }
    for (i32 i = 0; i < snap->condFormats.count; ++i) {
        CondFormat* f = NewCondFormat();
        if (f == nullptr) return 0;
        CopyCondFormat(f, snap->condFormats.data[i]);
        // A conditional format holds several rules with two formulas each, and each formula has to
        // be translated; one left out would keep the source book's references.
        for (i32 k = 0; k < f->rules.count; ++k) {
            TranslateFormulaIntoBook(&f->rules.data[k]->formula1, snap->book, destinationBook);
            TranslateFormulaIntoBook(&f->rules.data[k]->formula2, snap->book, destinationBook);
        }
        if (!GrowArrayAppend(&out->condFormats, f)) {
            FreeCondFormat(&f);
            return 0;
        }
    }
    return 1;
}
