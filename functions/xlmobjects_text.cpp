// The macro commands on the text of objects and comments (TEXT.BOX, NOTE),
// on the settings of form controls (CHECKBOX.PROPERTIES, LABEL.PROPERTIES,
// LISTBOX.PROPERTIES, SCROLLBAR.PROPERTIES, SET.CONTROL.VALUE) and the
// picture commands.  Only NOTE records undo.
#include "foundation/memory.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "functions/xlm.h"
#include "functions/xlmobjects.h"
#include "functions/xlmobjhost.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The text old with count characters from start (1-based, both already
// within bounds) replaced by add.
char16_t* SplicedText(const char16_t* old, i32 length, i32 start, i32 count, const char16_t* add) {
    // The caller owns the new block and old is left alone. With old "abcdef", start 3, count 2 and
    // add "XYZ" the result is "abXYZef": 6 - 2 + 3 characters and the closing zero. A null old is
    // fine when length is 0, since neither copying loop then reads it.
    const i32 added = i32(wcslen(add));
    char16_t* text = nullptr;
    if (!AllocBlock(&text, u32(length - count + added + 1) * sizeof(char16_t))) return nullptr;
    i32 n = 0;
    for (i32 i = 0; i < start - 1; ++i) text[n++] = old[i];
    for (i32 i = 0; i < added; ++i) text[n++] = add[i];
    for (i32 i = start - 1 + count; i < length; ++i) text[n++] = old[i];
    text[n] = 0;
    return text;
}

// start_num and num_chars of TEXT.BOX and NOTE: bounded to the text of
// length L; 0 with result set (an argument's error, or *refused for a start
// below 1 or a negative count).
i32 SpliceRange(const BodyCall& call, i32 first, i32 length, i32* start, i32* count, i32* refused) {
    // Without the two arguments the range covers the whole text, so the new text replaces all of
    // it.
    double s = 1, c = length;
    *refused = 0;
    if (XlmGiven(call.args, call.argc, first) && !XlmToNumber(&call.args[first], call.ctx, call.result, &s)) return 0;
    if (XlmGiven(call.args, call.argc, first + 1) && !XlmToNumber(&call.args[first + 1], call.ctx, call.result, &c))
        return 0;
    i32 st = XlmTruncate(s), ct = XlmTruncate(c);
    // Tells a refused range from a failed conversion: for the latter result already holds what the
    // command ends with, for the former each caller picks its own error.
    if (st < 1 || ct < 0) {
        *refused = 1;
        return 0;
    }
    // The start has to be bounded first, because the room left for count depends on it. For length
    // 5, start 9 becomes 6 and the count 0, which appends; start 4 with count 10 becomes count 2.
    if (st > length + 1) st = length + 1;
    if (ct > length - st + 1) ct = length - st + 1;
    *start = st;
    *count = ct;
    return 1;
}

// An object named by number, identifier or name.
i32 FindObjectByIdentifier(const CellValue* v, const SheetGrid* g) {
    const i32 at = ParseObjectIdentifier(v, &g->drawingObjects);
    // Names are tried just for a text the parser did not resolve, so a text that reads as an
    // identifier wins over an object with that name.
    if (at >= 0 || v->tag != ValString) return at;
    // Runs from the last object down, so of several with the same name the one with the highest
    // index is found. Case is ignored. ObjectName hands out a shared buffer, which is compared
    // before the next call can overwrite it.
    for (i32 i = g->drawingObjects.count - 1; i >= 0; --i)
        if (_wcsicmp(XlmObjects.ObjectName(g->drawingObjects.data[i]), v->text) == 0) return i;
    return -1;
}

} // namespace

void FnTEXT_BOX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmToText(&args[0], ctx, result)) return;
    i32 sheet = -1;
    SheetGrid* g = XlmObjActiveGrid(&sheet);
    if (g == nullptr) return SetFlowSignal130(result);
    // Without an object argument the selected object is taken; -1 stands for none and is refused
    // below.
    const i32 index = XlmGiven(args, argc, 1) ? FindObjectByIdentifier(&args[1], g)
                                              : (XlmObjSelected(g) != nullptr ? g->selectedObject : -1);
    if (index < 0) return SetFlowSignal130(result);
    DrawingObject* obj = g->drawingObjects.data[index];
    XlmObjectFacts facts{};
    XlmObjects.DescribeObject(obj, &facts);
    if (!facts.canHaveText) return SetFlowSignal130(result);
    const i32 length = obj->text != nullptr ? i32(wcslen(obj->text)) : 0;
    i32 start = 1, count = 0, refused = 0;
    if (!SpliceRange({args, argc, result, ctx}, 2, length, &start, &count, &refused)) {
        if (refused) SetFlowSignal130(result);
        return;
    }
    // The new text is built before the object is touched, so running out of memory leaves its text
    // and runs as they were.
    char16_t* text = SplicedText(obj->text, length, start, count, args[0].text);
    if (text == nullptr) return SetFlowSignal130(result);
    const i32 added = i32(wcslen(args[0].text));
    if (obj->textRuns != nullptr) {
        TextRunArray runs{};
        UnpackTextRuns(obj->textRuns, &runs);
        // The runs count characters from 0 with an open end: start 3 and count 2 are passed as 2
        // and 4.
        XlmObjects.ShiftTextRuns(&runs, start - 1, start - 1 + count, length, added);
        // The font of a run at position 0 is kept in the object's own fontIndex, so that run is
        // taken out of the list and freed before the rest is packed again.
        if (runs.count > 0 && runs.data[0]->position == 0) {
            obj->fontIndex = runs.data[0]->font;
            TextRun* first = GrowArrayRemoveAt(&runs, 0);
            FreeTextRun(&first);
        }
        FreeBlock(&obj->textRuns);
        obj->textRuns = PackTextRuns(&runs);
        TextRunArrayClear(&runs, 1);
    }
    // The old text can go now that SplicedText has copied what remains of it; the object owns the
    // new block from here on.
    FreeBlock(&obj->text);
    obj->text = text;
    Host.InvalidateDrawingObject(index);
    XlmObjMarkChanged();
    SetNumber(result, double(length - count + added));
}

void FnNOTE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
    } else {
        // A missing text counts as an empty one. With the default range that cuts out the whole
        // comment, and the zero length then leads to its removal below.
        ClearValue(&args[0]);
        SetString(&args[0], u"");
    }
    i32 book = CurrentBook, sheet = -1, row = 0, column = 0;
    if (XlmGiven(args, argc, 1)) {
        SheetSpan span{};
        Area area{};
        // A value that is not a reference is refused. Of a larger reference just the first sheet
        // and the top left cell of the area are used.
        if (args[1].tag != ValArea && args[1].tag != ValRefList) return SetErrRef(result);
        if (!XlmReferenceArea(&args[1], ctx, &span, &area, result)) return;
        book = span.book;
        sheet = span.firstSheet;
        row = area.firstRow;
        column = area.firstColumn;
    } else {
        const SheetGrid* active = XlmObjActiveGrid(&sheet);
        if (active == nullptr) return SetErrRef(result);
        row = active->activeCell.row;
        column = active->activeCell.column;
    }
    const Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = s != nullptr && IsGridSheet(s) ? SheetGridOf(s) : nullptr;
    if (g == nullptr) return SetErrRef(result);
    DrawingObject* comment = FindCommentShape(g, row, column);
    // A cell without a comment counts as having an empty text: the range shrinks to start 1 and
    // count 0, and the result is the new text alone.
    const i32 length = comment != nullptr && comment->text != nullptr ? i32(wcslen(comment->text)) : 0;
    i32 start = 1, count = 0, refused = 0;
    if (!SpliceRange({args, argc, result, ctx}, 2, length, &start, &count, &refused)) {
        if (refused) SetErrValue(result);
        return;
    }
    char16_t* text = SplicedText(comment != nullptr ? comment->text : u"", length, start, count, args[0].text);
    if (text == nullptr) return SetErrValue(result);
    const i32 newLength = i32(wcslen(text));
    const Area cell{row, row, column, column};
    const Workbook* b = BookAt(book);
    const i32 shown = book == CurrentBook && b != nullptr && sheet == b->activeSheet;
    // Setting or adding text needs an undo record made here. Removal gets -1, because
    // ClearCommentsWithUndo records its own step and a second one would make the user undo twice.
    const i32 code = newLength > 0 ? (comment != nullptr ? UndoCommentText : UndoCommentAdded) : -1;
    // Has to run before the comment changes, as the step restores the comments as they are at this
    // point. If it fails, the new text is dropped and the comment stays.
    if (code >= 0 && !XlmObjects.PushCommentUndo(code, book, sheet, &cell)) {
        FreeBlock(&text);
        return SetErrValue(result);
    }
    if (newLength > 0 && comment != nullptr) {
        FreeBlock(&comment->text);
        comment->text = text;
        // The comment owns the block now; clearing the pointer keeps the FreeBlock at the end from
        // releasing it.
        text = nullptr;
        i32 width = 0, height = 0;
        // Measured after the new text is in place, so that the box is anchored with the size this
        // text needs.
        XlmObjects.MeasureObjectText(comment, &width, &height);
        Host.AnchorBesideCell(book, sheet, comment, width, height);
        Host.LayoutObjectRect(book, sheet, comment);
    } else if (newLength > 0) {
        AddCommentToCell(book, sheet, row, column, text);
    } else if (comment != nullptr) {
        XlmObjects.ClearCommentsWithUndo(book, sheet, &cell);
        if (shown) Host.InvalidateArea(&cell, 1);
    }
    FreeBlock(&text);
    if (BookAt(book) != nullptr) BookAt(book)->dirty = 1;
    SetNumber(result, double(newLength));
}

void FnINSERT_PICTURE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* path = nullptr;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        path = args[0].text;
    }
    // The filter number is converted just to report an argument's error; its value is not passed
    // on.
    double filter = 0;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &filter)) return;
    const Workbook* b = BookAt(CurrentBook);
    if (path == nullptr || path[0] == 0 || b == nullptr ||
        !XlmObjects.InsertPictureFile(CurrentBook, b->activeSheet, path))
        return SetFlowSignal130(result);
    SetTrue(result);
}

void FnINSERT_PICTURE_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double filter = 0;
    if (XlmGiven(args, argc, 0) && !XlmToText(&args[0], ctx, result)) return;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &filter)) return;
    // The arguments have been checked but the dialog receives neither of them. The result is FALSE
    // when nothing was inserted, where INSERT.PICTURE signals a failure instead.
    SetBoolean(result, XlmObjects.InsertPictureWithDialog() ? 1 : 0);
}

namespace {

// The selected object when it is one of the types (a zero-ended list).
DrawingObject* SelectedOfType(const i32* types, i32* sheet, i32* index) {
    SheetGrid* g = XlmObjActiveGrid(sheet);
    DrawingObject* obj = XlmObjSelected(g);
    if (obj == nullptr) return nullptr;
    *index = g->selectedObject;
    if (types == nullptr) return obj;
    for (const i32* t = types; *t != 0; ++t)
        if (*t == obj->objectType) return obj;
    return nullptr;
}

void ControlChanged(i32 sheet, i32 index, i32 link) {
    // Callers store the new state in the object first, since the linked cell is written from the
    // object. link is 0 for labels and group boxes, whose command sets no value.
    Host.InvalidateDrawingObject(index);
    if (link) XlmObjects.WriteControlToLinkedCell(CurrentBook, sheet, index);
    XlmObjMarkChanged();
}

// 3d_shading: the flat flag becomes its negation; 0 with an error result.
i32 ThreeD(const BodyCall& call, i32 i, DrawingObject* obj, i32* changed) {
    // A missing argument leaves both the flag and *changed alone. *changed is never cleared here,
    // so a change noted earlier by the caller survives.
    if (!XlmGiven(call.args, call.argc, i)) return 1;
    u32 shaded = 0;
    if (!XlmToBool(&call.args[i], call.ctx, call.result, &shaded)) return 0;
    obj->noThreeD = shaded == 0;
    *changed = 1;
    return 1;
}

} // namespace

void FnCHECKBOX_PROPERTIES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    static constexpr i32 types[] = {ObjCheckBox, ObjOptionButton, 0};
    i32 sheet = -1, index = -1, changed = 0;
    DrawingObject* obj = SelectedOfType(types, &sheet, &index);
    if (obj == nullptr) return SetFalse(result);
    if (XlmGiven(args, argc, 0)) {
        double x = 0;
        if (!XlmToNumber(&args[0], ctx, result, &x)) return;
        const i32 v = XlmTruncate(x);
        // A check box takes 0 to 2, an option button 0 or 1. A number outside is passed over
        // without an error.
        if (v >= 0 && v <= (obj->objectType == ObjCheckBox ? 2 : 1)) obj->value = v, changed = 1;
    }
    if (XlmGiven(args, argc, 1)) {
        if (!XlmToText(&args[1], ctx, result)) return;
        // Slot 1 holds the linked cell. It is set before ControlChanged runs, so the value goes to
        // the newly linked cell.
        XlmObjCompileLink(args[1].text, 0, &obj->formulas[1]);
        changed = 1;
    }
    // Positions 2 and 3 are converted for their errors alone; nothing is stored from them.
    for (i32 i = 2; i < 4; ++i)
        if (XlmGiven(args, argc, i) && !XlmToText(&args[i], ctx, result)) return;
    if (!ThreeD({args, argc, result, ctx}, 4, obj, &changed)) return;
    if (changed) ControlChanged(sheet, index, 1);
    SetTrue(result);
}

void FnLABEL_PROPERTIES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    static constexpr i32 types[] = {ObjLabel, ObjGroupBox, 0};
    i32 sheet = -1, index = -1, changed = 0;
    DrawingObject* obj = SelectedOfType(types, &sheet, &index);
    if (obj == nullptr) return SetFalse(result);
    // The two texts are checked and not stored, so the shading in position 2 is the one setting
    // this command changes.
    for (i32 i = 0; i < 2; ++i)
        if (XlmGiven(args, argc, i) && !XlmToText(&args[i], ctx, result)) return;
    if (!ThreeD({args, argc, result, ctx}, 2, obj, &changed)) return;
    if (changed) ControlChanged(sheet, index, 0);
    SetTrue(result);
}

void FnLISTBOX_PROPERTIES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    static constexpr i32 types[] = {ObjListBox, ObjDropDown, 0};
    i32 sheet = -1, index = -1, changed = 0;
    DrawingObject* obj = SelectedOfType(types, &sheet, &index);
    if (obj == nullptr) return SetFalse(result);
    for (i32 i = 0; i < 2; ++i) {
        if (!XlmGiven(args, argc, i)) continue;
        if (!XlmToText(&args[i], ctx, result)) return;
        // Position 0 is the input range in slot 2, position 1 the linked cell in slot 1.
        XlmObjCompileLink(args[i].text, 1, &obj->formulas[i == 0 ? 2 : 1]);
        changed = 1;
    }
    double x = 0;
    if (XlmGiven(args, argc, 2)) {
        if (!XlmToNumber(&args[2], ctx, result, &x)) return;
        const i32 lines = XlmTruncate(x);
        // The line count applies to drop-downs alone; for a list box, or when it is 0 or less, it
        // is ignored.
        if (obj->objectType == ObjDropDown && lines > 0) obj->dropLines = lines, changed = 1;
    }
    if (XlmGiven(args, argc, 3) && !XlmToNumber(&args[3], ctx, result, &x)) return;
    if (!ThreeD({args, argc, result, ctx}, 4, obj, &changed)) return;
    if (changed) ControlChanged(sheet, index, 1);
    SetTrue(result);
}

void FnSCROLLBAR_PROPERTIES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    static constexpr i32 types[] = {ObjScrollBar, ObjSpinner, 0};
    i32 sheet = -1, index = -1, changed = 0;
    DrawingObject* obj = SelectedOfType(types, &sheet, &index);
    if (obj == nullptr) return SetFalse(result);
    // In the order of the arguments, so that position i is stored through fields[i].
    i32* fields[5] = {&obj->value, &obj->minValue, &obj->maxValue, &obj->increment, &obj->pageChange};
    for (i32 i = 0; i < 5; ++i) {
        // Done once value, minimum and maximum are all in, as the value comes first and must be
        // held against the new limits. It also runs when position 3 is missing. Value 50, minimum
        // 80 and maximum 60 become minimum 60 and value 60.
        if (i == 3) {
            if (obj->minValue > obj->maxValue) obj->minValue = obj->maxValue;
            if (obj->value < obj->minValue) obj->value = obj->minValue;
            if (obj->value > obj->maxValue) obj->value = obj->maxValue;
        }
        if (!XlmGiven(args, argc, i)) continue;
        double x = 0;
        if (!XlmToNumber(&args[i], ctx, result, &x)) return;
        *fields[i] = XlmTruncate(x);
        changed = 1;
    }
    // Unlike in the other control commands the link is not converted to text: an argument that is
    // not a string is ignored without an error.
    if (XlmGiven(args, argc, 5) && args[5].tag == ValString) {
        XlmObjCompileLink(args[5].text, 0, &obj->formulas[1]);
        changed = 1;
    }
    if (!ThreeD({args, argc, result, ctx}, 6, obj, &changed)) return;
    if (changed) ControlChanged(sheet, index, 1);
    SetTrue(result);
}

void FnSET_CONTROL_VALUE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1, index = -1;
    DrawingObject* obj = SelectedOfType(nullptr, &sheet, &index);
    if (obj == nullptr) return SetFalse(result);
    // Without a value nothing is changed and the command still succeeds.
    if (!XlmGiven(args, argc, 0)) return SetTrue(result);
    double x = 0;
    if (!XlmToNumber(&args[0], ctx, result, &x)) return;
    const i32 v = XlmTruncate(x);
    i32 accepted = 0;
    switch (obj->objectType) {
        case ObjCheckBox: accepted = v >= 0 && v <= 2; break;
        case ObjOptionButton: accepted = v >= 0 && v <= 1; break;
        case ObjSpinner:
        case ObjScrollBar: accepted = v >= obj->minValue && v <= obj->maxValue; break;
        case ObjListBox:
        case ObjDropDown:
            // List controls keep their choice in selection, not in value, so they are finished
            // here and skip the common store below.
            obj->selection = v;
            ControlChanged(sheet, index, 1);
            return SetTrue(result);
        default: break;
    }
    // A value outside the control's range leaves it and its linked cell as they were, yet the
    // result is TRUE; so it is for types without a case above.
    if (accepted) {
        obj->value = v;
        ControlChanged(sheet, index, 1);
    }
    SetTrue(result);
}
