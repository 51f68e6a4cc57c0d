// The Font class and the Characters of a cell.  A Font object names its
// parent (the cells of a Range, or a span of one cell's characters); every
// read looks at the parent's font at that moment and every write goes
// through one FormatChange on the parent.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "editing/rangeformat.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/undo.h"
#include "model/cell.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The eleven properties follow their parent's Font kind in this order.
enum FontProperty : i32 {
    // Numbering starts at 1 because offset 0 is the Font kind itself. A property reference has the
    // kind base + offset: PushFontProperty adds the offset, and ReadFont and ApplyFontChange
    // subtract it again to find the parent. A new property needs a free kind at the matching
    // offset behind every base kind.
    FpBold = 1,
    FpColor,
    FpColorIndex,
    FpFontStyle,
    FpItalic,
    FpName,
    FpSize,
    FpStrikethrough,
    FpSubscript,
    FpSuperscript,
    FpUnderline,
};

// The Font kinds this file serves.
constexpr MacroToken kCellFontKinds[] = {KindRangeFont,
                                         KindRangeCharactersFont,
                                         KindChartTitleFont,
                                         KindAxisTitleFont,
                                         KindTextFrameCharactersFont,
                                         KindChartTitleCharactersFont,
                                         KindAxisTitleCharactersFont};

// The parent of a Font or a Font property: the range, and for a span its
// start and length (-1 not given).
struct FontParent {
    RangeTarget t;
    MacroToken kind = 0; // the Font kind
    // The start is 1-based as a macro gives it. The code that uses it treats 0 or less as the
    // first character and turns it into a 0-based position, so -1 needs no case of its own.
    i32 start = -1;
    i32 length = -1;
    // Titles and text boxes: their text, base font and runs.
    const char16_t* text = nullptr;
    // These point into the chart, axis or drawing object itself and are no copies, so a change
    // made through them edits the model directly. The runs are a pointer to a pointer so that the
    // packed block can be exchanged for another one.
    i32* baseFont = nullptr;
    u8** runs = nullptr;
    DrawingObject* obj = nullptr;
};

// These kinds keep their font as a base font index plus runs on a title or text box. The remaining
// kinds go through cell formats, so ParentFont and ApplyFontChange branch on this test first.
i32 IsTextFontKind(MacroToken kind) {
    return kind == KindChartTitleFont || kind == KindAxisTitleFont || kind == KindTextFrameCharactersFont ||
           kind == KindChartTitleCharactersFont || kind == KindAxisTitleCharactersFont;
}

// For these kinds the start and length count. The plain title fonts stand for the whole text, and
// their span fields stay at -1.
i32 IsSpanFontKind(MacroToken kind) {
    return kind == KindTextFrameCharactersFont || kind == KindChartTitleCharactersFont ||
           kind == KindAxisTitleCharactersFont;
}

// The text, base font and runs of a chart's title, or (onAxis) of the title
// of its X or Y axis (type 1 or 2 of group 1); 0 with error 5 for any other
// axis.
i32 TakeTitleText(MacroContext* c, Chart* chart, i32 onAxis, i32 type, i32 group, FontParent* out) {
    // A chart has one title, so type and group are ignored here and callers may pass zeros.
    if (!onAxis) {
        out->text = chart->titleText;
        out->baseFont = &chart->titleFont;
        out->runs = &chart->titleRuns;
        return 1;
    }
    // The axis array is reached only after the group, the axis type and the chart type have all
    // been checked. Type 1 picks the X entry and type 2 the Y entry.
    if (group != 1 || (type != 1 && type != 2) || chart->type < 0 || chart->type >= ChartTypeCount) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    ChartAxis* axis = &chart->axes[type == 1 ? ChartAxisX : ChartAxisY];
    out->text = axis->titleText;
    out->baseFont = &axis->titleFont;
    out->runs = &axis->titleRuns;
    return 1;
}

// The chart, axis or text box behind a title or text-frame Font.
i32 ResolveTextFontParent(MacroContext* c, const MacroVariable* v, FontParent* out) {
    RangeTarget& t = out->t;
    PayloadRecords p;
    // Both are references into p, so they show whatever the resolve calls below fill in, although
    // they are bound before those calls run.
    i32& index = p.objectIndex;
    Chart*& chart = p.chart;
    // Copies the target and the object out of the records. It has to run after the resolve call of
    // its branch, since before that p is still empty.
    auto take = [&] {
        t = TargetOf(p);
        out->obj = p.object;
    };
    // A text box is found through its drawing object, so the object and its index are checked
    // here, where the title branches check the chart instead.
    if (out->kind == KindTextFrameCharactersFont) {
        ResolveCharacters(v, &p, &out->start, &out->length);
        take();
        if (t.bookIndex < 0 || t.sheet == nullptr || out->obj == nullptr || index < 0) {
            RaiseError(c, ErrObjectGone);
            return 0;
        }
        out->text = out->obj->text;
        out->baseFont = &out->obj->fontIndex;
        out->runs = &out->obj->textRuns;
        return 1;
    }
    if (out->kind == KindChartTitleCharactersFont || out->kind == KindAxisTitleCharactersFont) {
        ResolveCharacters(v, &p, &out->start, &out->length);
        take();
        if (t.bookIndex < 0 || t.sheet == nullptr || chart == nullptr) {
            RaiseError(c, ErrObjectGone);
            return 0;
        }
        if (out->kind == KindChartTitleCharactersFont) return TakeTitleText(c, chart, 0, 0, 0, out);
        // ResolveCharacters delivers only the records and the span. Which axis is meant is stored
        // in the variable and has to be fetched separately.
        i32 type = 0, group = 0;
        GetVariableAxis(v, &type, &group);
        return TakeTitleText(c, chart, 1, type, group, out);
    }
    // What is left are the whole-title kinds. For a chart title the two axis values stay 0, which
    // does no harm because TakeTitleText does not look at them then.
    i32 axisType = 0, axisGroup = 0;
    if (out->kind == KindAxisTitleFont)
        ResolveAxis(v, &p, &axisType, &axisGroup);
    else
        ResolveChart(v, &p);
    take();
    if (t.bookIndex < 0 || t.sheet == nullptr || chart == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return TakeTitleText(c, chart, out->kind != KindChartTitleFont, axisType, axisGroup, out);
}

// The change on characters [s, s + n) of a text with a base font and
// runs (n < 0: to the end).
void ChangeTextFont(Workbook* b, const FontParent& p, const FormatChange* change) {
    const bool span = IsSpanFontKind(p.kind);
    // The 1-based start becomes a 0-based position, and a length that is not positive is passed as
    // 0. Start 3 with length 2 gives 2 and 2; a whole title gives 0 and 0 whatever its span fields
    // hold.
    const TextRunTarget target{p.text, p.baseFont, p.runs, span && p.start > 0 ? p.start - 1 : 0,
                               span && p.length > 0 ? p.length : 0};
    ApplyCharFormat(b, &target, change);
}

// The common way from a variable to its parent, used by reads, writes and member calls alike. It
// raises the error itself before returning 0, so callers only have to stop. The kind is a separate
// argument because v may be a property reference, whose own currentType is the Font kind plus an
// offset.
i32 ResolveFontParent(MacroContext* c, const MacroVariable* v, MacroToken kind, FontParent* out) {
    out->kind = kind;
    if (kind == KindRangeFont) return ResolveLiveRange(c, v, &out->t);
    if (kind == KindRangeCharactersFont) {
        // The range is looked up again at each use, so a Font object held across statements fails
        // with ErrObjectGone here once its book or sheet no longer resolves.
        PayloadRecords p;
        ResolveRangeCharacters(v, &p, &out->start, &out->length);
        const RangeTarget& t = out->t = TargetOf(p);
        if (t.bookIndex < 0 || t.sheetIndex < 0 || t.sheet == nullptr) {
            RaiseError(c, ErrObjectGone);
            return 0;
        }
        return 1;
    }
    if (IsTextFontKind(kind)) return ResolveTextFontParent(c, v, out);
    // The rule is only checked for existence and is not kept in out. FontParentMember resolves it
    // a second time when it needs it.
    if (kind == KindFormatConditionFont) {
        PayloadRecords p;
        CondFormatRule* rule = nullptr;
        ResolveFormatCondition(v, &p, &rule);
        const RangeTarget& t = out->t = TargetOf(p);
        if (t.bookIndex < 0 || t.sheet == nullptr || rule == nullptr) {
            RaiseError(c, ErrObjectGone);
            return 0;
        }
        return 1;
    }
    RaiseError(c, ErrTypeMismatch);
    return 0;
}

// The font of the run that holds character start (1-based; 0 or less is
// the first) of packed text runs; base when no run starts at or before it.
i32 FontAtStart(const u8* packedRuns, i32 start, i32 base) {
    // Searching from the back finds the last run that starts at or before the character, which
    // relies on runs being in rising order of position. With runs at 3 and 7, start 5 becomes s =
    // 4 and takes the run at 3, while start 2 becomes s = 1 and keeps the base font.
    const i32 s = start > 0 ? start - 1 : 0;
    i32 font = base;
    TextRunArray runs{};
    UnpackTextRuns(packedRuns, &runs);
    for (i32 i = runs.count - 1; i >= 0; --i)
        if (runs.data[i]->position <= s) {
            font = runs.data[i]->font;
            break;
        }
    TextRunArrayClear(&runs, 1);
    return font;
}

// The workbook's font of an index, its first font for an index outside the
// list (null when it has none).
const Font* FontOrFirst(const Workbook* b, i32 font) {
    // The index is checked against the list at every read, so a stale or negative font index ends
    // at font 0 and not outside the array.
    if (font < 0 || font >= b->fonts.count) font = 0;
    return b->fonts.count > 0 ? b->fonts.data[font] : nullptr;
}

// The font a read looks at: the top-left cell's format font, or for a span
// the font of its first character.
const Font* ParentFont(const FontParent& p) {
    // The result points into the workbook's font list and is not a copy, so it must not be freed
    // or kept across a change of that list.
    const Workbook* b = p.t.book;
    if (IsTextFontKind(p.kind)) {
        i32 font = *p.baseFont;
        // Only a span looks at the runs. The Font of a whole title reports the base font even when
        // parts of the text carry other fonts.
        if (IsSpanFontKind(p.kind) && *p.runs != nullptr) font = FontAtStart(*p.runs, p.start, font);
        return FontOrFirst(b, font);
    }
    const SheetGrid* g = SheetGridOf(p.t.sheet);
    i32 font = 0;
    const Cell* cell = nullptr;
    if (g != nullptr) {
        // Two steps lead to the font: the cell position gives a format index, and that format
        // gives a font index. If either the grid or the format is not there, font stays 0 and the
        // read falls back to the first font.
        const i32 index = GetCellFormatIndex(g, p.t.area.firstRow, p.t.area.firstColumn);
        if (index >= 0 && index < b->cellFormats.count) font = i32(b->cellFormats.data[index]->font);
        cell = FindCell(g, p.t.area.firstRow, p.t.area.firstColumn);
    }
    // The cell's format font serves as the base for characters that lie before the first run.
    // Cells without runs keep that font for every character.
    if (p.kind == KindRangeCharactersFont && cell != nullptr && CellTextRuns(cell) != nullptr)
        font = FontAtStart(CellTextRuns(cell), p.start, font);
    return FontOrFirst(b, font);
}

// The property's parent from a property reference: its kind less the
// property's offset.
const Font* ReadFont(MacroContext* c, MacroVariable* p, i32 property, FontParent* parent) {
    // The property passed must be the one that the reference was built with. Any other value would
    // subtract to a different kind and resolve the wrong sort of parent.
    if (!ResolveFontParent(c, p, p->currentType - MacroToken(property), parent)) return nullptr;
    return ParentFont(*parent);
}

COLORREF PaletteRgb(const Workbook* b, u32 index) {
    // The two window entries have fixed colours and are tested before the table is touched. The
    // automatic colour and any index past the table fall back to entry 0, so the last line indexes
    // only inside the palette.
    if (index == PaletteWindowText) return 0x000000;
    if (index == PaletteWindowBackground) return 0xFFFFFF;
    if (index == FontColourAuto || index >= PaletteSize) return b->palette[0];
    return b->palette[index];
}

// The property is a template argument so that every instance is a plain function with the
// signature the intGet table holds. A result of 0 can also mean failure, in which case
// ResolveFontParent has already raised the error.
template <i32 Property> i32 FontIntGet(MacroContext* c, MacroVariable* p) {
    FontParent parent;
    const Font* f = ReadFont(c, p, Property, &parent);
    if (f == nullptr) return 0;
    switch (Property) {
        // A weight of exactly 400 counts as not bold; 700 gives 1. FontStyleGet uses the same
        // limit, so the two properties agree.
        case FpBold: return f->weight > 400;
        case FpItalic: return (f->style & FontStyleItalic) != 0;
        case FpStrikethrough: return (f->style & FontStyleStrikeout) != 0;
        case FpSubscript: return f->script == 2;
        case FpSuperscript: return f->script == 1;
        case FpColor: return i32(PaletteRgb(parent.t.book, f->colour));
        // Palette entries 8 to 63 are shown to macros as 1 to 56, so colour 10 reads as 3. The
        // automatic colour and the entries below 8 give 0, which also keeps the subtraction from
        // going negative.
        case FpColorIndex: return f->colour == FontColourAuto || f->colour < 8 ? 0 : i32(f->colour) - 7;
        case FpUnderline:
            // Translates the stored underline code to the macro's number. FontIntLet holds the
            // reverse table, so a new style has to be added in both places.
            switch (f->underline) {
                case 1: return 2;
                case 2: return -4119;
                case 33: return 4;
                case 34: return 5;
                default: return -4142;
            }
        default: return 0;
    }
}

double FontSizeGet(MacroContext* c, MacroVariable* p) {
    FontParent parent;
    const Font* f = ReadFont(c, p, FpSize, &parent);
    // Heights are stored in twentieths of a point, so 220 reads as 11.
    return f != nullptr ? f->height * 0.05 : 0;
}

const char16_t* FontNameGet(MacroContext* c, MacroVariable* p) {
    FontParent parent;
    const Font* f = ReadFont(c, p, FpName, &parent);
    // The string belongs to the font, which is why this getter is registered under borrowedGet.
    // Failure and a missing face name both give an empty string and never null.
    return f != nullptr && f->faceName != nullptr ? f->faceName : u"";
}

const char16_t* FontStyleGet(MacroContext* c, MacroVariable* p) {
    FontParent parent;
    const Font* f = ReadFont(c, p, FpFontStyle, &parent);
    if (f == nullptr) return u"";
    const bool bold = f->weight > 400, italic = (f->style & FontStyleItalic) != 0;
    return bold && italic ? u"Bold Italic" : bold ? u"Bold" : italic ? u"Italic" : u"Regular";
}

// One undo step for a change of a drawing object's look: the step keeps the
// object as it was, and undoing it swaps that copy back.
void PushObjectFormatUndo(const RangeTarget& t, const DrawingObject* obj) {
    // The record is taken from the top of UndoStack, which is the new step only when this push
    // succeeded. The caller has to come here before it edits the object, otherwise the copy would
    // hold the new look.
    if (!PushSheetUndo(t.bookIndex, t.sheetIndex, UndoObjectFormat)) return;
    UndoRecord* r = UndoStack.data[UndoStack.count - 1];
    DrawingObject* before = NewDrawingObject();
    if (before != nullptr) {
        CopyDrawingObject(before, obj);
        // Once appended, the copy belongs to the undo record. If appending fails it still belongs
        // to this function and is freed here.
        if (!DrawingObjectArrayAppend(&r->snapshot.drawingObjects, before)) FreeDrawingObject(&before);
    }
    Host.EnableUndoButton();
}

// Applies a change to the parent: the whole Area, or the span's characters
// of every cell of it (cells without a constant text take it whole).
void ApplyFontChange(MacroContext* c, MacroVariable* p, i32 property, FormatChange* change) {
    // Takes over the change from the Let functions: every path through here ends in
    // ClearFormatChange, so a caller must neither clear nor reuse it afterwards.
    FontParent parent;
    if (IsTextFontKind(p->currentType - MacroToken(property))) {
        if (ResolveFontParent(c, p, p->currentType - MacroToken(property), &parent)) {
            // The undo copy comes first because ChangeTextFont writes straight through the
            // pointers into the object.
            if (parent.kind == KindTextFrameCharactersFont && parent.obj != nullptr)
                PushObjectFormatUndo(parent.t, parent.obj);
            ChangeTextFont(parent.t.book, parent, change);
            MarkWorkbookChanged(parent.t.book);
            // A macro may change a sheet that is not on screen, so the redraw is limited to the
            // active one. The change mark above is set either way.
            if (IsActiveTarget(parent.t)) {
                Host.InvalidateGridRect();
                Host.RefreshDrawingObjects();
            }
        }
        ClearFormatChange(change);
        return;
    }
    if (ResolveFontParent(c, p, p->currentType - MacroToken(property), &parent) &&
        SheetGridOf(parent.t.sheet) != nullptr) {
        if (parent.kind == KindRangeCharactersFont) {
            // The span travels in one pair: set holds the 0-based start and value the number of
            // characters. Start 3 with length 2 gives 2 and 2, and start 4 without a length gives
            // 3 and 0x7FFF. With neither given both are 0, which stands for the whole cell.
            const i32 s = parent.start > 0 ? parent.start - 1 : 0;
            const i32 n = parent.length > 0 ? parent.length : 0x7FFF;
            change->pairs[FmtCharRange].set = u32(s);
            change->pairs[FmtCharRange].value = s == 0 && parent.length <= 0 ? 0 : n;
        }
        // A zero result is reported to the macro as lack of memory. The range call does the whole
        // Area at once, so there is no loop over cells here.
        if (!ApplyFormatToRange(parent.t.bookIndex, parent.t.sheetIndex, &parent.t.area, change))
            RaiseError(c, ErrOutOfMemory);
    }
    ClearFormatChange(change);
}

// Builds a change that holds just the one attribute, so the other attributes of the font stay as
// they are in each cell. The empty change at the start means that an early return has nothing to
// release.
template <i32 Property> void FontIntLet(MacroContext* c, MacroVariable* p, i32 value) {
    FontParent parent;
    FormatChange change{};
    switch (Property) {
        case FpBold: SetFormatChange(&change, FmtBold, value != 0); break;
        case FpItalic: SetFormatChange(&change, FmtItalic, value != 0); break;
        case FpStrikethrough: SetFormatChange(&change, FmtStrikeout, value != 0); break;
        // Subscript and Superscript share the single FmtScript value. Setting one to true
        // therefore replaces the other, and setting either to false brings the text back to the
        // normal line.
        case FpSubscript: SetFormatChange(&change, FmtScript, value != 0 ? 2 : 0); break;
        case FpSuperscript: SetFormatChange(&change, FmtScript, value != 0 ? 1 : 0); break;
        case FpColor: {
            // The colour has to be matched against the palette of the workbook it goes to, so the
            // parent is resolved here already. ApplyFontChange resolves it again for the write
            // itself.
            if (!ResolveFontParent(c, p, p->currentType - Property, &parent)) return;
            // Only the low 24 bits count as colour. What is stored is a palette index, so reading
            // Color back gives the palette's colour, which may differ from the value assigned.
            SetFormatChange(&change, FmtFontColour,
                            PaletteNearestInTable(parent.t.book, COLORREF(u32(value) & 0xFFFFFF)));
            break;
        }
        case FpColorIndex:
            // Reverses the shift in FontIntGet: 1 becomes entry 8 and 56 becomes entry 63. Any
            // value outside 1 to 56 selects the automatic colour, which reads back as 0.
            SetFormatChange(&change, FmtFontColour, value >= 1 && value <= 56 ? value + 7 : i32(FontColourAuto));
            break;
        case FpUnderline: {
            i32 kind = 0;
            // The counterpart of the table in FontIntGet. A number that is not listed is accepted
            // without an error and removes the underline.
            switch (value) {
                case 2: kind = 1; break;
                case -4119: kind = 2; break;
                case 4: kind = 33; break;
                case 5: kind = 34; break;
                default: kind = 0; break;
            }
            SetFormatChange(&change, FmtUnderline, kind);
            break;
        }
        default: return;
    }
    ApplyFontChange(c, p, Property, &change);
}

void FontSizeLet(MacroContext* c, MacroVariable* p, double value) {
    FormatChange change{};
    // Adding 0.5 and cutting off the fraction rounds positive sizes to the nearest twentieth of a
    // point: 10.53 becomes 211.1 and is stored as 211, which reads back as 10.55. The limits are
    // applied while the value is still a double, because converting one that does not fit into an
    // i32 is undefined.
    const double twips = value * 20 + 0.5;
    SetFormatChange(&change, FmtFontHeight, twips > 32767 ? 32767 : twips < -32768 ? -32768 : i32(twips));
    ApplyFontChange(c, p, FpSize, &change);
}

void FontNameLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    FormatChange change{};
    SetFormatChangeFaceName(&change, text != nullptr ? text : u"");
    ApplyFontChange(c, p, FpName, &change);
}

// Folds only the letters A to Z and does not depend on the locale, which is enough for the English
// style words it is used on.
char16_t Lower(char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; }

i32 ContainsNoCase(const char16_t* text, const char16_t* word) {
    // A null text contains nothing, so FontStyleLet treats it like a text without either word.
    if (text == nullptr) return 0;
    const size_t n = std::char_traits<char16_t>::length(word);
    // Tries the word at every position. The test for a zero in at[i] ends a comparison at the end
    // of the text, so nothing behind the terminator is read.
    for (const char16_t* at = text; *at != 0; ++at) {
        size_t i = 0;
        while (i < n && at[i] != 0 && Lower(at[i]) == Lower(word[i])) ++i;
        if (i == n) return 1;
    }
    return 0;
}

void FontStyleLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    FormatChange change{};
    // Both attributes are set on every call, whether their word was found or not. \"Bold Italic\"
    // turns both on, \"Italic\" turns bold off, and \"Regular\" or any unknown text turns both
    // off.
    SetFormatChange(&change, FmtBold, ContainsNoCase(text, u"bold"));
    SetFormatChange(&change, FmtItalic, ContainsNoCase(text, u"italic"));
    ApplyFontChange(c, p, FpFontStyle, &change);
}

// ---- The Font members ----------------------------------------------------------------

void PushFontProperty(MacroContext* c, i32 property) {
    // Reads and writes no font data. It puts a property reference on the stack, and the getter or
    // setter registered for that kind does the work once the macro uses the reference.
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* self = ObjectOf(c, o);
    FontParent parent;
    // Resolving here makes a dead parent fail at the member call itself. The result is otherwise
    // used only for its kind.
    if (!ResolveFontParent(c, self, self->currentType, &parent)) return;
    const MacroToken kind = self->currentType + MacroToken(property);
    // Each sort of parent has its own push function, chosen by kind. The last branch can stand
    // without a test because ResolveFontParent lets no other kind through than the ones above and
    // the characters of a range.
    if (parent.kind == KindRangeFont)
        PushRangeProperty(c, self, kind, kind);
    else if (parent.kind == KindFormatConditionFont)
        PushFormatConditionProperty(c, self, kind, kind);
    else if (parent.kind == KindChartTitleFont)
        PushChartTitleProperty(c, self, kind, kind);
    else if (parent.kind == KindAxisTitleFont)
        PushAxisTitleProperty(c, self, kind, kind);
    else if (parent.kind == KindTextFrameCharactersFont)
        PushTextFrameCharactersProperty(c, self, kind, kind);
    else if (parent.kind == KindChartTitleCharactersFont)
        PushChartTitleCharactersProperty(c, self, kind, kind);
    else if (parent.kind == KindAxisTitleCharactersFont)
        PushAxisTitleCharactersProperty(c, self, kind, kind);
    else
        PushRangeCharactersProperty(c, self, kind, kind);
}

// The member table calls its functions with the context alone, so each property needs a small
// function of its own to supply its offset.
void FontBold(MacroContext* c) { PushFontProperty(c, FpBold); }
void FontColor(MacroContext* c) { PushFontProperty(c, FpColor); }
void FontColorIndex(MacroContext* c) { PushFontProperty(c, FpColorIndex); }
void FontFontStyle(MacroContext* c) { PushFontProperty(c, FpFontStyle); }
void FontItalic(MacroContext* c) { PushFontProperty(c, FpItalic); }
void FontName(MacroContext* c) { PushFontProperty(c, FpName); }
void FontSize(MacroContext* c) { PushFontProperty(c, FpSize); }
void FontStrikethrough(MacroContext* c) { PushFontProperty(c, FpStrikethrough); }
void FontSubscript(MacroContext* c) { PushFontProperty(c, FpSubscript); }
void FontSuperscript(MacroContext* c) { PushFontProperty(c, FpSuperscript); }
void FontUnderline(MacroContext* c) { PushFontProperty(c, FpUnderline); }

// Goes one step up from the Font: to a Range, a title, a format condition or the Characters object
// it was taken from.
void FontParentMember(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* self = ObjectOf(c, o);
    FontParent parent;
    if (!ResolveFontParent(c, self, self->currentType, &parent)) return;
    if (parent.kind == KindRangeFont) {
        PushRange(c, MacroClassRange, MacroClassRange, parent.t.book, parent.t.sheet, &parent.t.area);
    } else if (parent.kind == KindChartTitleFont) {
        PushChartTitleProperty(c, self, MacroClassChartTitle, MacroClassChartTitle);
    } else if (parent.kind == KindAxisTitleFont) {
        PushAxisTitleProperty(c, self, MacroClassAxisTitle, MacroClassAxisTitle);
    } else if (parent.kind == KindTextFrameCharactersFont) {
        // Characters objects of all origins share one declared class, while the kind tells a text
        // box, chart title, axis title or cell apart in later calls.
        PushTextFrameCharactersProperty(c, self, MacroClassCharacters, KindTextFrameCharacters);
    } else if (parent.kind == KindChartTitleCharactersFont) {
        PushChartTitleCharactersProperty(c, self, MacroClassCharacters, KindChartTitleCharacters);
    } else if (parent.kind == KindAxisTitleCharactersFont) {
        PushAxisTitleCharactersProperty(c, self, MacroClassCharacters, KindAxisTitleCharacters);
    } else if (parent.kind == KindFormatConditionFont) {
        CondFormatRule* rule = nullptr;
        PayloadRecords p;
        ResolveFormatCondition(self, &p, &rule);
        PushFormatCondition(c, MacroClassFormatCondition, MacroClassFormatCondition, RecordsOf(parent.t), rule);
    } else {
        // The span is handed on, so the parent covers the same characters as the Font and not the
        // whole cell.
        PushRangeCharacters(c, MacroClassCharacters, KindRangeCharacters, RecordsOf(parent.t), parent.start,
                            parent.length);
    }
}

// clang-format off
const MemberRow kFontMembers[] = {
    {u"Application", MemberApplication}, {u"Bold", FontBold}, {u"Color", FontColor},
    {u"ColorIndex", FontColorIndex}, {u"Creator", MemberCreator}, {u"FontStyle", FontFontStyle},
    {u"Italic", FontItalic}, {u"Name", FontName}, {u"Parent", FontParentMember}, {u"Size", FontSize},
    {u"Strikethrough", FontStrikethrough}, {u"Subscript", FontSubscript}, {u"Superscript", FontSuperscript},
    {u"Underline", FontUnderline},
    {u"Background", nullptr}, {u"ThemeColor", nullptr}, {u"ThemeFont", nullptr}, {u"TintAndShade", nullptr},
};
// clang-format on

MemberIndex FontIndex;
// Looks names up in FontIndex, which is empty until InstallFontClasses has built it.
void FontMembers(MacroContext* context, MacroToken word) { RunMemberOf(context, FontIndex, word); }

// ---- Characters of a cell ---------------------------------------------------------------

struct CharactersCall {
    RangeTarget t;
    i32 start = -1;
    i32 length = -1;
};

i32 ResolveCellCharacters(MacroContext* c, const MacroVariable* v, CharactersCall* out, i32 anyKind = 0) {
    // The kind is compared only for Characters objects. The Text and Caption accessors receive a
    // property reference with a kind of its own and pass anyKind as 1 to skip the comparison. Null
    // is reported as a missing object in both cases.
    if (v == nullptr || (!anyKind && v->currentType != KindRangeCharacters)) {
        RaiseError(c, v == nullptr ? ErrObjectGone : ErrTypeMismatch);
        return 0;
    }
    PayloadRecords p;
    ResolveRangeCharacters(v, &p, &out->start, &out->length);
    const RangeTarget& t = out->t = TargetOf(p);
    if (t.bookIndex < 0 || t.sheetIndex < 0 || t.sheet == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

// The constant text of the top-left cell ("" for no cell); 0 with 1004 for
// a cell holding anything else.
i32 CellConstantText(MacroContext* c, const RangeTarget& t, const char16_t** text, Cell** cellOut) {
    // The text handed out is the cell's own string, not a copy, so it is valid only until the
    // cell's value is replaced. The missing cell counts as success, and callers tell it from an
    // empty text by the null cell pointer.
    const SheetGrid* g = SheetGridOf(t.sheet);
    Cell* cell = g != nullptr ? FindCell(g, t.area.firstRow, t.area.firstColumn) : nullptr;
    *cellOut = cell;
    *text = u"";
    if (cell == nullptr) return 1;
    // Formulas are refused even when their result is a text, since there is no constant text whose
    // characters could be edited.
    if (CellHasFormula(cell) || cell->value.tag != ValString) {
        RaiseError(c, ErrObjectDefined);
        return 0;
    }
    if (cell->value.text != nullptr) *text = cell->value.text;
    return 1;
}

void SpanOf(i32 textLength, i32 start, i32 length, i32* s, i32* e) {
    *s = start > 0 ? start - 1 : 0;
    // Pulling the start back to the text's end keeps e from ever falling below s. For a text of 5,
    // start 2 with length 3 gives [1, 4), start 9 gives the empty span [5, 5), and start 2 without
    // a length gives [1, 5).
    if (*s > textLength) *s = textLength;
    *e = length < 0 ? textLength : (*s + length < textLength ? *s + length : textLength);
}

char16_t* CellCharactersTextGet(MacroContext* c, MacroVariable* p) {
    CharactersCall call;
    if (!ResolveCellCharacters(c, p, &call, 1)) return nullptr;
    // Reading the text needs exactly one cell, unlike a font change, which may cover a larger
    // Area.
    if (!IsSingleCellArea(&call.t.area)) {
        RaiseError(c, ErrObjectDefined);
        return nullptr;
    }
    const char16_t* text = nullptr;
    Cell* cell = nullptr;
    if (!CellConstantText(c, call.t, &text, &cell)) return nullptr;
    i32 s = 0, e = 0;
    SpanOf(i32(std::char_traits<char16_t>::length(text)), call.start, call.length, &s, &e);
    std::u16string part = e > s ? std::u16string(text + s, size_t(e - s)) : std::u16string();
    // The result is a new string that passes to the caller, hence the registration under
    // newTextGet. Null means that an error has been raised.
    char16_t* out = nullptr;
    SetWideString(&out, part.c_str());
    return out;
}

// The Characters of a text box: its drawing object, and start and length.
// The Characters of a text box, a chart title or an axis title: the text,
// base font and runs they edit, and start and length.
struct FrameCharacters {
    RangeTarget t;
    DrawingObject* obj = nullptr;
    i32 index = -1;
    i32 start = -1;
    i32 length = -1;
    // A pointer to the owner's string pointer, because FrameTextLet replaces the string and has to
    // store the new address in the object, chart or axis.
    char16_t** text = nullptr;
    i32* baseFont = nullptr;
    u8** runs = nullptr;
    MacroToken kind = 0; // the Characters kind
};

i32 IsFrameCharacters(const MacroVariable* v) {
    return v != nullptr && (v->currentType == KindTextFrameCharacters || v->currentType == KindChartTitleCharacters ||
                            v->currentType == KindAxisTitleCharacters);
}

// kind: the Characters kind the property or object belongs to.
i32 ResolveFrameCharacters(MacroContext* c, const MacroVariable* v, FrameCharacters* out, MacroToken kind) {
    PayloadRecords p;
    out->kind = kind;
    // With a null variable the records stay empty, and the combined check below turns that into
    // ErrObjectGone.
    if (v != nullptr) ResolveCharacters(v, &p, &out->start, &out->length);
    const RangeTarget& t = out->t = TargetOf(p);
    out->obj = p.object;
    out->index = p.objectIndex;
    Chart* chart = p.chart;
    const bool frame = kind == KindTextFrameCharacters;
    // The two families are held to different conditions: a text box needs its drawing object and a
    // valid index, a title needs its chart.
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || (frame && (out->obj == nullptr || out->index < 0)) ||
        (!frame && chart == nullptr)) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    if (frame) {
        out->text = &out->obj->text;
        out->baseFont = &out->obj->fontIndex;
        out->runs = &out->obj->textRuns;
    } else if (kind == KindChartTitleCharacters) {
        out->text = &chart->titleText;
        out->baseFont = &chart->titleFont;
        out->runs = &chart->titleRuns;
    } else {
        i32 type = 0, group = 0;
        // Here too the axis is read from the variable, and the same limits as in TakeTitleText
        // apply before the axis array is indexed.
        GetVariableAxis(v, &type, &group);
        if (group != 1 || (type != 1 && type != 2) || chart->type < 0 || chart->type >= ChartTypeCount) {
            RaiseError(c, ErrInvalidCall);
            return 0;
        }
        ChartAxis* axis = &chart->axes[type == 1 ? ChartAxisX : ChartAxisY];
        out->text = &axis->titleText;
        out->baseFont = &axis->titleFont;
        out->runs = &axis->titleRuns;
    }
    return 1;
}

// The Characters kind of a Text or Caption property kind.
MacroToken CharactersKindOf(MacroToken property) {
    // Text and Caption lead to the same Characters kind, as both names read and write the same
    // string. The text box kinds need no case because they are the default.
    switch (property) {
        case KindChartTitleCharactersText:
        case KindChartTitleCharactersCaption: return KindChartTitleCharacters;
        case KindAxisTitleCharactersText:
        case KindAxisTitleCharactersCaption: return KindAxisTitleCharacters;
        default: return KindTextFrameCharacters;
    }
}

char16_t* FrameTextGet(MacroContext* c, MacroVariable* p) {
    FrameCharacters f;
    // The parent's kind is derived from the property kind, since the reference itself no longer
    // carries the kind of the Characters object.
    if (!ResolveFrameCharacters(c, p, &f, CharactersKindOf(p->currentType))) return nullptr;
    const char16_t* text = *f.text != nullptr ? *f.text : u"";
    i32 s = 0, e = 0;
    SpanOf(i32(std::char_traits<char16_t>::length(text)), f.start, f.length, &s, &e);
    const std::u16string part = e > s ? std::u16string(text + s, size_t(e - s)) : std::u16string();
    char16_t* out = nullptr;
    SetWideString(&out, part.c_str());
    return out;
}

// The span of the text becomes the new text; runs behind it move along,
// those inside collapse onto its start.
void FrameTextLet(MacroContext* c, MacroVariable* p, const char16_t* insert) {
    FrameCharacters f;
    if (!ResolveFrameCharacters(c, p, &f, CharactersKindOf(p->currentType))) return;
    // Working on copies keeps the old text usable after its block is freed further down.
    const std::u16string old = *f.text != nullptr ? *f.text : u"";
    const std::u16string add = insert != nullptr ? insert : u"";
    i32 s = 0, e = 0;
    SpanOf(i32(old.size()), f.start, f.length, &s, &e);
    if (e < s) e = s;
    const std::u16string now = old.substr(0, size_t(s)) + add + old.substr(size_t(e));
    char16_t* stored = nullptr;
    // The new string is allocated before the old one is released, so a failure leaves text and
    // runs as they were.
    if (!SetWideString(&stored, now.c_str())) return RaiseError(c, ErrOutOfMemory);
    FreeBlock(f.text);
    *f.text = stored;
    if (*f.runs != nullptr) {
        TextRunArray runs{};
        UnpackTextRuns(*f.runs, &runs);
        const i32 n = i32(add.size());
        for (i32 i = 0; i < runs.count; ++i) {
            TextRun* r = runs.data[i];
            // Replacing [2, 5) by two characters gives n = 2: a run at 6 moves to 5, a run at 3
            // goes to 4, just behind the new text, and a run at 2 stays and covers it. For a pure
            // insertion s equals e, so a run at s moves too and the new text continues the font in
            // front of it.
            if (r->position >= e)
                r->position += n - (e - s);
            else if (r->position > s)
                r->position = s + n;
        }
        TextRunArrayNormalize(&runs, i32(now.size()));
        // A run at position 0 would leave the base font without any character. Its font becomes
        // the base font and the run is dropped, so the remaining runs all start later in the text.
        if (runs.count > 0 && runs.data[0]->position == 0) {
            *f.baseFont = runs.data[0]->font;
            TextRunArrayDelete(&runs, 0);
        }
        // The runs were unpacked into separate storage above, so the old packed block can go
        // before the new one is stored.
        FreeBlock(f.runs);
        *f.runs = PackTextRuns(&runs);
        TextRunArrayClear(&runs, 1);
    }
    MarkWorkbookChanged(f.t.book);
    if (IsActiveTarget(f.t)) {
        Host.InvalidateGridRect();
        Host.RefreshDrawingObjects();
    }
}

// Pushes a property or object of a frame or title Characters object.
void PushFrameKind(MacroContext* c, MacroVariable* self, i32 which) {
    const MacroToken k = self->currentType;
    // Starts from the text box kinds and replaces all three when the object belongs to a title, so
    // that text, caption and font always come from the same family.
    MacroToken text = KindTextFrameCharactersText, caption = KindTextFrameCharactersCaption,
               font = KindTextFrameCharactersFont;
    if (k == KindChartTitleCharacters)
        text = KindChartTitleCharactersText, caption = KindChartTitleCharactersCaption,
        font = KindChartTitleCharactersFont;
    if (k == KindAxisTitleCharacters)
        text = KindAxisTitleCharactersText, caption = KindAxisTitleCharactersCaption,
        font = KindAxisTitleCharactersFont;
    FrameCharacters f;
    // The records are not used afterwards. The call makes sure the owner still exists before a
    // reference to it is pushed.
    if (!ResolveFrameCharacters(c, self, &f, k)) return;
    const MacroToken kind = which == 0 ? text : which == 1 ? caption : font;
    // A Font is an object and is declared with its class, while Text and Caption are plain
    // properties declared with their own kind.
    const MacroToken declared = which == 2 ? MacroClassFont : kind;
    if (k == KindChartTitleCharacters)
        PushChartTitleCharactersProperty(c, self, declared, kind);
    else if (k == KindAxisTitleCharacters)
        PushAxisTitleCharactersProperty(c, self, declared, kind);
    else
        PushTextFrameCharactersProperty(c, self, declared, kind);
}

// Text, Caption and Font (which 0, 1, 2) of a frame's or a cell's characters.
void PushCharactersKind(MacroContext* c, i32 which, MacroToken declared, MacroToken kind) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* self = ObjectOf(c, o);
    // Frames and titles have to be sorted out first, because ResolveCellCharacters would reject
    // their kinds as a type mismatch. The declared and kind arguments apply to cells only;
    // PushFrameKind works out its own.
    if (IsFrameCharacters(self)) return PushFrameKind(c, self, which);
    CharactersCall call;
    if (ResolveCellCharacters(c, self, &call)) PushRangeCharactersProperty(c, self, declared, kind);
}

void CharactersText(MacroContext* c) { PushCharactersKind(c, 0, KindRangeCharactersText, KindRangeCharactersText); }

void CharactersCaption(MacroContext* c) {
    PushCharactersKind(c, 1, KindRangeCharactersCaption, KindRangeCharactersCaption);
}

void CharactersFont(MacroContext* c) { PushCharactersKind(c, 2, MacroClassFont, KindRangeCharactersFont); }

void CharactersCount(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    if (IsFrameCharacters(ObjectOf(c, o))) {
        FrameCharacters f;
        if (!ResolveFrameCharacters(c, ObjectOf(c, o), &f, ObjectOf(c, o)->currentType)) return;
        // A length of 1 or more is answered as given, without looking at the text. Otherwise the
        // text is measured in UTF-16 units, so a character outside the basic plane counts as two.
        const i32 n =
            f.length >= 1 ? f.length : i32(std::char_traits<char16_t>::length(*f.text != nullptr ? *f.text : u""));
        PushLong(c, MacroTypeLong, MacroTypeLong, n);
        return;
    }
    CharactersCall call;
    if (!ResolveCellCharacters(c, ObjectOf(c, o), &call)) return;
    // Answering from the length first means that the cell is not read at all in this case, and its
    // content cannot raise an error.
    if (call.length >= 1) {
        PushLong(c, MacroTypeLong, MacroTypeLong, call.length);
        return;
    }
    const char16_t* text = nullptr;
    Cell* cell = nullptr;
    if (CellConstantText(c, call.t, &text, &cell))
        PushLong(c, MacroTypeLong, MacroTypeLong, i32(std::char_traits<char16_t>::length(text)));
}

void CharactersParent(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    CharactersCall call;
    if (ResolveCellCharacters(c, ObjectOf(c, o), &call))
        PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &call.t.area);
}

// The span [s, e) of the cell's text becomes insert; the runs behind the
// span move with it and those inside it collapse onto its start.
void ReplaceCellSpan(MacroContext* c, const CharactersCall& call, const char16_t* insert, i32 storeWhenEmpty) {
    if (!IsSingleCellArea(&call.t.area)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    const char16_t* text = nullptr;
    Cell* cell = nullptr;
    if (!CellConstantText(c, call.t, &text, &cell)) return;
    const RangeTarget& t = call.t;
    if (cell == nullptr) {
        // An empty cell has no text to cut. Assigning Text or Caption passes 1 and creates the
        // cell's content, while Insert and Delete pass 0 and leave the cell empty without an
        // error.
        if (!storeWhenEmpty) return;
        StoreCellText({t.bookIndex, t.sheetIndex, t.area.firstRow, t.area.firstColumn}, insert, 0, 1);
        MarkWorkbookChanged(t.book);
        return;
    }
    const i32 length = i32(std::char_traits<char16_t>::length(text));
    i32 s = 0, e = 0;
    SpanOf(length, call.start, call.length, &s, &e);
    if (e < s) e = s;
    const i32 n = i32(std::char_traits<char16_t>::length(insert));
    // The new text is put together completely while the old one is still in place, because text
    // points into the value that is replaced below.
    std::u16string now(text, size_t(s));
    now += insert;
    now.append(text + e, size_t(length - e));
    const i32 newLength = i32(now.size());
    TextRunArray runs{};
    UnpackTextRuns(CellTextRuns(cell), &runs);
    for (i32 i = 0; i < runs.count; ++i) {
        TextRun* r = runs.data[i];
        // Runs shift by the same rule as in FrameTextLet. For Delete n is 0, so a run inside the
        // span lands on s itself.
        if (r->position >= e)
            r->position += n - (e - s);
        else if (r->position > s)
            r->position = s + n;
    }
    // Removes runs that no longer cover a character, either because the next one starts at the
    // same place or because they begin at the end of the text. With positions 4, 4 and 9 in a text
    // of 12 the first goes and the later font wins. Going backwards keeps the indexes still to be
    // visited valid and makes the comparison use a run that has survived.
    for (i32 i = runs.count - 1; i >= 0; --i) {
        const i32 next = i + 1 < runs.count ? runs.data[i + 1]->position : newLength;
        if (runs.data[i]->position >= next) TextRunArrayDelete(&runs, i);
    }
    // Comes after the pass above, since removing an empty run can bring two runs of the same font
    // next to each other. The later one is dropped and the earlier one then covers both stretches.
    for (i32 i = runs.count - 1; i >= 1; --i)
        if (runs.data[i]->font == runs.data[i - 1]->font) TextRunArrayDelete(&runs, i);
    Workbook* b = t.book;
    if (runs.count > 0 && runs.data[0]->position == 0) {
        if (cell->format < u32(b->cellFormats.count)) {
            // Formats are shared between cells by index, so the format in the list must not be
            // edited. A copy gets the new font and is interned, and only this cell is switched to
            // the resulting index.
            CellFormat f{};
            CopyCellFormat(&f, b->cellFormats.data[cell->format]);
            f.font = u32(runs.data[0]->font);
            const i32 at = CellFormatArrayIntern(&b->cellFormats, &f);
            if (at >= 0) cell->format = u32(at);
        }
        TextRunArrayDelete(&runs, 0);
    }
    TrimTextRuns(&runs, now.c_str());
    const u32 units = u32(wcslen(now.c_str()));
    // The string is allocated before the cell's value or runs are touched, so on failure the cell
    // still has its old text with matching runs. The unpacked runs must be released on this path
    // as well.
    char16_t* stored = NewValueText(units);
    if (stored == nullptr) {
        TextRunArrayClear(&runs, 1);
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    memcpy(stored, now.c_str(), units * sizeof(char16_t));
    // Text and runs are replaced together, because the run positions computed above only fit the
    // new text. The display text is rebuilt after both are in place.
    SetStringCounted(&cell->value, stored);
    SetCellTextRuns(cell, PackTextRuns(&runs));
    TextRunArrayClear(&runs, 1);
    Host.MakeCellDisplayText(t.bookIndex, t.sheetIndex, cell);
    MarkWorkbookChanged(b);
    // The screen is updated only when the cell's sheet is the visible one. The formula bar is
    // refreshed as well, since it may be showing this cell.
    if (t.bookIndex == CurrentBook && b->activeSheet == t.sheetIndex) {
        Host.InvalidateGridRect();
        Host.UpdateFormulaBar();
    }
}

void CellCharactersTextLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    CharactersCall call;
    // Null is turned into an empty string here because ReplaceCellSpan measures and appends its
    // argument without a check.
    if (ResolveCellCharacters(c, p, &call, 1)) ReplaceCellSpan(c, call, text != nullptr ? text : u"", 1);
}

const char16_t* const kInsertNames[] = {nullptr, u"String"};

void CharactersInsert(MacroContext* c) {
    MacroToken a[2];
    // A fetch can succeed although evaluating an argument has left an error pending, so both are
    // checked before a cell is changed. Slot 0 holds the object itself, which is why its name is
    // null.
    if (!FetchMacroArgs(c, 2, 2, kInsertNames, a) || c->pendingError != 0) return;
    CharactersCall call;
    if (!ResolveCellCharacters(c, ObjectOf(c, a[0]), &call)) return;
    char16_t* text = nullptr;
    if (!MacroValueToString(c, a[1], &text)) return;
    // The inserted text takes the place of the whole span and is not added beside it. Every path
    // in ReplaceCellSpan returns here, so the converted string is freed once in all cases.
    ReplaceCellSpan(c, call, text != nullptr ? text : u"", 0);
    FreeBlock(&text);
}

void CharactersDelete(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    CharactersCall call;
    // Deleting is replacing by an empty text, which leaves the handling of runs and redraw in one
    // place.
    if (ResolveCellCharacters(c, ObjectOf(c, o), &call)) ReplaceCellSpan(c, call, u"", 0);
}

// clang-format off
const MemberRow kCharactersMembers[] = {
    {u"Application", MemberApplication}, {u"Caption", CharactersCaption}, {u"Count", CharactersCount},
    {u"Creator", MemberCreator}, {u"Delete", CharactersDelete}, {u"Font", CharactersFont},
    {u"Insert", CharactersInsert}, {u"Parent", CharactersParent}, {u"Text", CharactersText},
    {u"PhoneticCharacters", nullptr},
};
// clang-format on

MemberIndex CharactersIndex;
// Depends on CharactersIndex in the same way as FontMembers does on its own index.
void CharactersMembers(MacroContext* context, MacroToken word) { RunMemberOf(context, CharactersIndex, word); }

const char16_t* const kCharactersNames[] = {nullptr, u"Start", u"Length"};

} // namespace

void RangeCharacters(MacroContext* c) {
    MacroToken a[3];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 3, kCharactersNames, a) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) return;
    // -1 stays in place for an omitted argument and means from the first character or up to the
    // end.
    i32 start = -1, length = -1;
    if (!IsMissingArg(a[1])) {
        if (!ArgInt(c, a[1], &start)) return;
        // Out-of-range numbers are pulled into range and raise no error: a start of 0 becomes 1
        // and 40000 becomes 32767. A negative length is treated as omitted.
        if (start < 1) start = 1;
        if (start > 32767) start = 32767;
    }
    if (!IsMissingArg(a[2])) {
        if (!ArgInt(c, a[2], &length)) return;
        if (length < 0) length = -1;
        if (length > 32767) length = 32767;
    }
    // Only the range and the two numbers are stored. The text is not looked at yet, so a start
    // behind its end shows up only when a member is used, where SpanOf cuts it to an empty span.
    PushRangeCharacters(c, MacroClassCharacters, KindRangeCharacters, RecordsOf(t), start, length);
}

void InstallFontClasses(MacroObjectModel* model) {
    // The indexes have to be built before a macro runs, as the two member functions installed
    // below search them.
    BuildMemberIndex(&FontIndex, kFontMembers);
    BuildMemberIndex(&CharactersIndex, kCharactersMembers);
    model->members[MemberSlotFont] = FontMembers;
    model->members[MemberSlotCharacters] = CharactersMembers;
    // All kinds can share one set of functions because each function works out its parent from the
    // reference's own kind. To serve another Font kind, it has to be listed in kCellFontKinds and
    // be known to ResolveFontParent.
    for (MacroToken base : kCellFontKinds) {
        auto slot = [base](i32 property) { return MacroPropertySlot(base + MacroToken(property)); };
        model->intGet[slot(FpBold)] = FontIntGet<FpBold>;
        model->intLet[slot(FpBold)] = FontIntLet<FpBold>;
        model->intGet[slot(FpColor)] = FontIntGet<FpColor>;
        model->intLet[slot(FpColor)] = FontIntLet<FpColor>;
        model->intGet[slot(FpColorIndex)] = FontIntGet<FpColorIndex>;
        model->intLet[slot(FpColorIndex)] = FontIntLet<FpColorIndex>;
        // The style and name are read through borrowedGet, whose strings stay with their owner.
        // The text getters further down go to newTextGet and hand over a fresh string; mixing the
        // two up would free foreign memory or leak.
        model->borrowedGet[slot(FpFontStyle)] = FontStyleGet;
        model->textLet[slot(FpFontStyle)] = FontStyleLet;
        model->intGet[slot(FpItalic)] = FontIntGet<FpItalic>;
        model->intLet[slot(FpItalic)] = FontIntLet<FpItalic>;
        model->borrowedGet[slot(FpName)] = FontNameGet;
        model->textLet[slot(FpName)] = FontNameLet;
        model->doubleGet[slot(FpSize)] = FontSizeGet;
        model->doubleLet[slot(FpSize)] = FontSizeLet;
        model->intGet[slot(FpStrikethrough)] = FontIntGet<FpStrikethrough>;
        model->intLet[slot(FpStrikethrough)] = FontIntLet<FpStrikethrough>;
        model->intGet[slot(FpSubscript)] = FontIntGet<FpSubscript>;
        model->intLet[slot(FpSubscript)] = FontIntLet<FpSubscript>;
        model->intGet[slot(FpSuperscript)] = FontIntGet<FpSuperscript>;
        model->intLet[slot(FpSuperscript)] = FontIntLet<FpSuperscript>;
        model->intGet[slot(FpUnderline)] = FontIntGet<FpUnderline>;
        model->intLet[slot(FpUnderline)] = FontIntLet<FpUnderline>;
    }
    // Caption is registered with the same functions as Text throughout, so the two names cannot
    // drift apart.
    for (MacroToken kind : {KindChartTitleCharactersText, KindChartTitleCharactersCaption, KindAxisTitleCharactersText,
                            KindAxisTitleCharactersCaption}) {
        model->newTextGet[MacroPropertySlot(kind)] = FrameTextGet;
        model->textLet[MacroPropertySlot(kind)] = FrameTextLet;
    }
    model->newTextGet[MacroPropertySlot(KindTextFrameCharactersText)] = FrameTextGet;
    model->textLet[MacroPropertySlot(KindTextFrameCharactersText)] = FrameTextLet;
    model->newTextGet[MacroPropertySlot(KindTextFrameCharactersCaption)] = FrameTextGet;
    model->textLet[MacroPropertySlot(KindTextFrameCharactersCaption)] = FrameTextLet;
    // Cells have their own pair of functions, since their text lives in the cell's value and a run
    // at the start goes into the cell format, not into a base font index.
    model->newTextGet[MacroPropertySlot(KindRangeCharactersText)] = CellCharactersTextGet;
    model->textLet[MacroPropertySlot(KindRangeCharactersText)] = CellCharactersTextLet;
    model->newTextGet[MacroPropertySlot(KindRangeCharactersCaption)] = CellCharactersTextGet;
    model->textLet[MacroPropertySlot(KindRangeCharactersCaption)] = CellCharactersTextLet;
}
