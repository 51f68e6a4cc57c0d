// Cell comments from macros: the Comment and Comments classes, and the
// Range and Worksheet members that hand them out.  A comment is a drawing
// object of the comment kind tied to one cell.
#include <string>

#include "drawing/shapeaccessors.h"
#include "editing/clear.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

constexpr i32 kCommentObjectType = 25;

// Null counts as not a comment, so callers can pass a resolved object or a list entry without
// testing it first.
i32 IsComment(const DrawingObject* obj) { return obj != nullptr && obj->objectType == kCommentObjectType; }

// args holds the object itself in slot 0 and up to three arguments behind it, the most a comment
// member takes (Text). t, obj and index may be used only after BeginComment has returned 1.
struct CommentCall {
    MacroToken args[4];
    RangeTarget t;
    DrawingObject* obj = nullptr;
    i32 index = -1;
};

// A Comment whose box is gone (deleted, or its sheet or workbook closed)
// raises 91.
i32 BeginComment(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, CommentCall* call) {
    // An error that is already pending stops the member even when the fetch succeeded, so nothing
    // runs on top of an earlier failure.
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    const MacroVariable* v = ObjectOf(c, call->args[0]);
    PayloadRecords p;
    if (v != nullptr) ResolveShape(v, &p);
    const RangeTarget& t = call->t = TargetOf(p);
    call->obj = p.object;
    call->index = p.objectIndex;
    // index is demanded besides obj because CommentDelete and Neighbour work by the place in the
    // sheet's drawing list. The kind test keeps out drawing objects that are not comments.
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || call->index < 0 || !IsComment(call->obj)) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

void PushCommentOf(MacroContext* c, Workbook* book, Sheet* sheet, DrawingObject* obj) {
    PushComment(c, MacroClassComment, MacroClassComment, book, sheet, obj);
}

void CommentAuthor(MacroContext* c) {
    CommentCall call;
    // A null author reads as an empty string, not as an error.
    if (BeginComment(c, 1, 1, nullptr, &call))
        PushString(c, MacroTypeString, call.obj->author != nullptr ? call.obj->author : u"");
}

void CommentDelete(MacroContext* c) {
    CommentCall call;
    if (!BeginComment(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    // The cell is copied out of the object first, because call.obj must not be read once
    // DeleteDrawingObjectAt has run. A comment on row 4, column 2 gives the one-cell area 4..4,
    // 2..2.
    const Area cell{call.obj->noteRow, call.obj->noteRow, call.obj->noteColumn, call.obj->noteColumn};
    if (IsActiveTarget(call.t)) Host.InvalidateSheetArea(call.t.bookIndex, call.t.sheetIndex, &cell);
    DeleteDrawingObjectAt(g, call.index);
    MarkWorkbookChanged(call.t.book);
}

// Walks the drawing list from the comment's own place, passing over objects of other kinds, so the
// order is that of the drawing list and not of rows and columns. With comments at places 0 and 3,
// Next from 0 tests 1, 2 and 3 and stops there.
void Neighbour(MacroContext* c, i32 step) {
    CommentCall call;
    if (!BeginComment(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    // Both bounds are tested because one loop serves both directions.
    for (i32 i = call.index + step; i >= 0 && i < g->drawingObjects.count; i += step)
        if (IsComment(g->drawingObjects.data[i])) {
            PushCommentOf(c, call.t.book, call.t.sheet, g->drawingObjects.data[i]);
            return;
        }
    // Running off the list is no error: the macro gets Nothing, typed as a Comment.
    PushObjectType(c, MacroClassComment, MacroTypeNothing);
}
void CommentNext(MacroContext* c) { Neighbour(c, 1); }
void CommentPrevious(MacroContext* c) { Neighbour(c, -1); }

// The parent is the annotated cell as a one-cell Range, not the sheet.
void CommentParent(MacroContext* c) {
    CommentCall call;
    if (!BeginComment(c, 1, 1, nullptr, &call)) return;
    const Area cell{call.obj->noteRow, call.obj->noteRow, call.obj->noteColumn, call.obj->noteColumn};
    PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &cell);
}

void CommentShape(MacroContext* c) {
    CommentCall call;
    if (BeginComment(c, 1, 1, nullptr, &call))
        PushShape(c, MacroClassShape, MacroClassShape, call.t.book, call.t.sheet, call.obj);
}

// The runs of a text edited at [from, to) into n characters follow it:
// those behind the edit move, those inside collapse onto its start.
void ShiftRuns(DrawingObject* obj, i32 from, i32 to, i32 n, i32 newLength) {
    // Without runs there are no positions to move; the object's own font is left as it is.
    if (obj->textRuns == nullptr) return;
    TextRunArray runs{};
    UnpackTextRuns(obj->textRuns, &runs);
    // With [2, 6) replaced by 3 characters the shift is 3 - 4 = -1: a run at 8 moves to 7, a run
    // at 4 lands on 5, the first position behind the new text, and a run at 2 stays and so formats
    // the new text.
    for (i32 i = 0; i < runs.count; ++i) {
        TextRun* r = runs.data[i];
        // In a pure insertion from equals to, and a run starting exactly there moves behind the
        // new text, which then takes the format in force before it.
        if (r->position >= to)
            r->position += n - (to - from);
        else if (r->position > from)
            r->position = from + n;
    }
    TextRunArrayNormalize(&runs, newLength);
    // A run at position 0 is kept as the object's fontIndex and not as a run, so it is folded into
    // that field before packing.
    if (runs.count > 0 && runs.data[0]->position == 0) {
        obj->fontIndex = runs.data[0]->font;
        TextRunArrayDelete(&runs, 0);
    }
    FreeBlock(&obj->textRuns);
    obj->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
}

// The box fitted to its text and anchored beside its cell again.
void RefitComment(const RangeTarget& t, DrawingObject* obj) {
    // The size is measured first because the anchoring takes it; the rectangle is laid out last,
    // once the anchor is set.
    i32 width = 0, height = 0;
    MeasureObjectText(obj, &width, &height);
    Host.AnchorBesideCell(t.bookIndex, t.sheetIndex, obj, width, height);
    Host.LayoutObjectRect(t.bookIndex, t.sheetIndex, obj);
}

// Slot 0 is the object itself and has no name; the others line up with args 1 to 3.
const char16_t* const kTextNames[] = {nullptr, u"Text", u"Start", u"Overwrite"};

// Reads or edits the text. A missing or empty Text changes nothing and returns the current text.
// Start counts from 1, and Overwrite, on by default, replaces everything from Start to the end. On
// "abcdef" with Start 3 and Text "XY", overwriting gives "abXY" and inserting gives "abXYcdef".
void CommentText(MacroContext* c) {
    CommentCall call;
    if (!BeginComment(c, 1, 4, kTextNames, &call)) return;
    DrawingObject* obj = call.obj;
    std::u16string now = obj->text != nullptr ? obj->text : u"";
    char16_t* given = nullptr;
    if (!IsMissingArg(call.args[1]) && !MacroValueToString(c, call.args[1], &given)) return;
    // The string is copied so that its block can be freed at once; the returns further down then
    // have nothing to release.
    const std::u16string text = given != nullptr ? given : u"";
    FreeBlock(&given);
    i32 start = 1, overwrite = 1;
    if (!IsMissingArg(call.args[2]) && !ArgInt(c, call.args[2], &start)) return;
    if (!IsMissingArg(call.args[3]) && !ArgBool(c, call.args[3], &overwrite)) return;
    if (!text.empty()) {
        const i32 length = i32(now.size());
        // A Start outside the text is clamped, not refused: 0 gives the front, and 50 on a
        // six-character text gives place 6, which appends.
        i32 p = start - 1;
        if (p < 0) p = 0;
        if (p > length) p = length;
        const i32 end = overwrite ? length : p;
        now = now.substr(0, size_t(p)) + text + now.substr(size_t(end));
        // The new copy is made before the old text is freed, so running out of memory leaves the
        // comment as it was.
        char16_t* stored = nullptr;
        if (!SetWideString(&stored, now.c_str())) {
            RaiseError(c, ErrOutOfMemory);
            return;
        }
        FreeBlock(&obj->text);
        obj->text = stored;
        // The span p to end is in positions of the old text, while the last argument is the length
        // of the new one. The box is fitted afterwards, when text and runs agree again.
        ShiftRuns(obj, p, end, i32(text.size()), i32(now.size()));
        RefitComment(call.t, obj);
    }
    PushString(c, MacroTypeString, now.c_str());
}

// ---- Comments ------------------------------------------------------------------------

void CollectComments(const SheetGrid* g, ItemList* list) {
    // The list takes pointers to the grid's own objects, in drawing order. A null grid gives an
    // empty list.
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        if (IsComment(g->drawingObjects.data[i])) GrowArrayAppend(list, static_cast<void*>(g->drawingObjects.data[i]));
}

void CommentsCount(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.count);
}

// The snapshot's item n (1-based) when it is still a comment of the sheet.
void PushSnapshotItem(MacroContext* c, const RangeTarget& t, void* const* items, i32 count, MacroToken index) {
    double x = 0;
    if (!MacroValueToDouble(c, index, &x)) return;
    // The test is negated so that a NaN fails it too. Fractions are cut off: with 3 items, 3.7
    // gives item 3, while 0.9 raises.
    if (!(x >= 1 && x < double(count) + 1)) {
        RaiseError(c, ErrSubscript);
        return;
    }
    const SheetGrid* g = SheetGridOf(t.sheet);
    // The saved pointer is compared but not read, since its comment may have been deleted after
    // the snapshot was taken.
    void* item = items[i32(x) - 1];
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i] == item) {
            PushCommentOf(c, t.book, t.sheet, g->drawingObjects.data[i]);
            return;
        }
    RaiseError(c, ErrObjectGone);
}

void CommentsItem(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 2, 2, kIndexNames, &call))
        PushSnapshotItem(c, call.t, call.items, call.count, call.args[1]);
}

void CommentsParent(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

// c(i) on a Comments variable: only the items came along; the sheet that
// still holds the first of them is searched for among the open workbooks.
void CommentsItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    RangeTarget t;
    if (count <= 0 || !FindObjectSheet(items[0], &t)) {
        if (count > 0)
            RaiseError(c, ErrObjectGone);
        else
            RaiseError(c, ErrSubscript);
    } else {
        PushSnapshotItem(c, t, items, count, argument);
    }
    // The array is freed here whatever the outcome, so the caller must not use it after the call.
    FreeBlock(&items);
}

// clang-format off
const MemberRow kCommentMembers[] = {
    {u"Application", MemberApplication}, {u"Author", CommentAuthor}, {u"Creator", MemberCreator},
    {u"Delete", CommentDelete}, {u"Next", CommentNext}, {u"Parent", CommentParent},
    {u"Previous", CommentPrevious}, {u"Shape", CommentShape}, {u"Text", CommentText}, {u"Visible", nullptr},
};
const MemberRow kCommentsMembers[] = {
    {u"Application", MemberApplication}, {u"Count", CommentsCount}, {u"Creator", MemberCreator},
    {u"Item", CommentsItem}, {u"Parent", CommentsParent},
};
// clang-format on

MemberIndex CommentIndex, CommentsIndex;
// CommentIndex is filled by InstallCommentClasses, which has to run before a member is looked up.
void CommentMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, CommentIndex, w); }
void CommentsMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, CommentsIndex, w); }

struct RangeOnly {
    MacroToken args[4];
    RangeTarget t;
};

// The counterpart of BeginComment for members of a range: t may be used only after a result other
// than 0.
i32 BeginRange(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, RangeOnly* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    return ResolveLiveRange(c, ObjectOf(c, call->args[0]), &call->t);
}

const char16_t* const kAddCommentNames[] = {nullptr, u"Text"};

} // namespace

void ShiftCommentRuns(DrawingObject* obj, i32 from, i32 to, i32 n, i32 newLength) {
    ShiftRuns(obj, from, to, n, newLength);
}
void RefitCommentBox(const RangeTarget& t, DrawingObject* obj) { RefitComment(t, obj); }

void RangeAddComment(MacroContext* c) {
    RangeOnly call;
    if (!BeginRange(c, 1, 2, kAddCommentNames, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    // A larger range is refused, not cut down to its first cell as RangeComment does.
    if (g == nullptr || !IsSingleCellArea(&call.t.area)) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    const i32 row = call.t.area.firstRow, col = call.t.area.firstColumn;
    // A cell holds at most one comment, so an existing one raises before the text is converted or
    // an object is made.
    if (FindCommentShape(g, row, col) != nullptr) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    char16_t* text = nullptr;
    if (!IsMissingArg(call.args[1]) && !MacroValueToString(c, call.args[1], &text)) return;
    // The result is the new object's place in the drawing list, used below to fetch it. A missing
    // Text makes an empty comment.
    const i32 at = AddCommentToCell(call.t.bookIndex, call.t.sheetIndex, row, col, text != nullptr ? text : u"");
    FreeBlock(&text);
    if (at < 0) {
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    MarkWorkbookChanged(call.t.book);
    if (IsActiveTarget(call.t)) Host.InvalidateSheetArea(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
    PushCommentOf(c, call.t.book, call.t.sheet, g->drawingObjects.data[at]);
}

void RangeComment(MacroContext* c) {
    RangeOnly call;
    if (!BeginRange(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    // For a larger range only the top left cell is looked at.
    DrawingObject* obj = g != nullptr ? FindCommentShape(g, call.t.area.firstRow, call.t.area.firstColumn) : nullptr;
    if (obj != nullptr)
        PushCommentOf(c, call.t.book, call.t.sheet, obj);
    else
        PushObjectType(c, MacroClassComment, MacroTypeNothing);
}

void RangeClearComments(MacroContext* c) {
    RangeOnly call;
    if (!BeginRange(c, 1, 1, nullptr, &call)) return;
    if (SheetGridOf(call.t.sheet) != nullptr) {
        ClearCommentsWithUndo(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
        MarkWorkbookChanged(call.t.book);
    }
    PushBoolean(c, MacroTypeBoolean, 1);
}

void WorksheetComments(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    RangeTarget t;
    if (!ResolveLiveSheet(c, ObjectOf(c, a[0]), &t)) return;
    ItemList list{};
    CollectComments(SheetGridOf(t.sheet), &list);
    // With an index one comment is pushed straight away and the list is released here. Without one
    // the array goes into the new collection through TakeItems.
    if (!IsMissingArg(a[1])) {
        PushSnapshotItem(c, t, list.data, list.count, a[1]);
        GrowArrayRelease(&list);
        return;
    }
    i32 count = 0;
    void** items = TakeItems(&list, &count);
    PushComments(c, t.book, t.sheet, count, items);
}

// The indexes are built before the model receives the routines that search them. The items entry
// serves an index applied directly to a Comments variable.
void InstallCommentClasses(MacroObjectModel* model) {
    BuildMemberIndex(&CommentIndex, kCommentMembers);
    BuildMemberIndex(&CommentsIndex, kCommentsMembers);
    model->members[MemberSlotComment] = CommentMembers;
    model->members[MemberSlotComments] = CommentsMembers;
    model->items[ItemSlotComments] = CommentsItemRoutine;
}
