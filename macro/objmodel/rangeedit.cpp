// Range editing members beyond insert and delete: clearing, filling,
// series, copy, cut and paste, recalculation, notes and the small view
// members.  Each runs the editing command the menus use, on the Range's
// workbook, sheet and Area in place of the selection.
#include <algorithm>
#include <string>

#include "editing/clear.h"
#include "editing/clipboard.h"
#include "editing/createnames.h"
#include "editing/fill.h"
#include "editing/paste.h"
#include "editing/snapshot.h"
#include "foundation/cellformat.h"
#include "foundation/memory.h"
#include "formula/recalc.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "model/undo.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/smallrecords.h"
#include "model/workbook.h"

namespace {

// Carries a macro call from its argument tokens to an edit on cells. Begin fills an EditCall with
// the arguments, the resolved range and the sheet's grid, and BeginGrid also insists that the grid
// exists; a member returns at once when either gives 0. The member then checks its optional
// arguments, hands the book index, sheet index and area to an editing function, marks the workbook
// changed if it altered it, and pushes a result if it has one. Copy and cut pass their cells to
// paste through the clipboard.
struct EditCall {
    // args[0] is the Range itself and the named arguments follow from args[1]. Seven slots are
    // what RangeDataSeries needs at its maximum, so a member that takes more must enlarge the
    // array.
    MacroToken args[7];
    RangeTarget t;
    // Stays null for a sheet without cells. Members that start with Begin must test it before use;
    // those that start with BeginGrid need not.
    SheetGrid* g = nullptr;
};

// Success of the fetch is not enough: an error can be pending as well, so both are tested before
// args[0] is resolved. The grid is looked up last, since it depends on the sheet that
// ResolveLiveRange finds, and a null grid still counts as success here.
i32 Begin(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, EditCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    if (!ResolveLiveRange(c, ObjectOf(c, call->args[0]), &call->t)) return 0;
    call->g = SheetGridOf(call->t.sheet);
    return 1;
}

// A member that needs cells: error 13 on a sheet without them.
i32 BeginGrid(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, EditCall* call) {
    if (!Begin(c, minimum, maximum, names, call)) return 0;
    if (call->g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return 0;
    }
    return 1;
}

// The result of members that act rather than answer. Members such as RangeClearHyperlinks,
// RangeCalculate and RangeDataSeries push nothing when they finish.
void PushTrue(MacroContext* c) { PushBoolean(c, MacroTypeBoolean, 1); }

void RangeClear(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    ClearAll(call.t.bookIndex, call.t.sheetIndex, &call.t.area, 0);
    MarkWorkbookChanged(call.t.book);
    PushTrue(c);
}

void RangeClearFormats(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    ClearFormats(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
    MarkWorkbookChanged(call.t.book);
    PushTrue(c);
}

void RangeClearHyperlinks(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    DeleteHyperlinksInArea(call.g, &call.t.area, 1);
    MarkWorkbookChanged(call.t.book);
}

// Common body of the four fill directions. They differ only in the editing function passed in, so
// that function must keep the signature of book index, sheet index, area and a final number.
void Fill(MacroContext* c, void (*fill)(i32, i32, const Area*, i32)) {
    EditCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    fill(call.t.bookIndex, call.t.sheetIndex, &call.t.area, 0);
    MarkWorkbookChanged(call.t.book);
    PushTrue(c);
}
void RangeFillDown(MacroContext* c) { Fill(c, FillDown); }
void RangeFillUp(MacroContext* c) { Fill(c, FillUp); }
void RangeFillRight(MacroContext* c) { Fill(c, FillRight); }
void RangeFillLeft(MacroContext* c) { Fill(c, FillLeft); }

void RangeCalculate(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    // Marking comes before the recalculation so that the cells of this range count as out of date
    // when RecalcAll runs, even if nothing they depend on has changed. The repaint comes last,
    // when the new values are there.
    MarkRangeDirty(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
    RecalcAll(1);
    Host.InvalidateGridRect();
}

void RangeDirty(MacroContext* c) {
    EditCall call;
    // Only marks the cells. Unlike RangeCalculate it neither recalculates nor repaints.
    if (BeginGrid(c, 1, 1, nullptr, &call)) MarkRangeDirty(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
}

void RangeShow(MacroContext* c) {
    EditCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    // Only a target that is already active is reselected. For another sheet, or one without cells,
    // nothing moves and the result is still True.
    if (call.g != nullptr && IsActiveTarget(call.t)) Host.ReselectSheet(call.t.bookIndex, call.t.sheetIndex);
    PushTrue(c);
}

const char16_t* const kPreviewNames[] = {nullptr, u"EnableChanges"};

void RangePrintPreview(MacroContext* c) {
    EditCall call;
    if (!Begin(c, 1, 2, kPreviewNames, &call)) return;
    i32 unused = 0;
    // EnableChanges is converted only to let a value that cannot be a Boolean stop the member.
    // Otherwise the answer is False whatever was passed.
    if (!IsMissingArg(call.args[1]) && !ArgBool(c, call.args[1], &unused)) return;
    PushBoolean(c, MacroTypeBoolean, 0);
}

void RangeAllowEdit(MacroContext* c) {
    EditCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    // Editing is allowed unless the sheet has cells and is protected, so the cell format is looked
    // at only in that case.
    i32 allowed = 1;
    if (call.g != nullptr && IsSheetProtected(call.t.sheet)) {
        const i32 index = GetCellFormatIndex(call.g, call.t.area.firstRow, call.t.area.firstColumn);
        // The index is checked against both ends of the workbook's format table before it is used,
        // because it comes from the grid and the table belongs to the workbook.
        const CellFormat* f =
            index >= 0 && index < call.t.book->cellFormats.count ? call.t.book->cellFormats.data[index] : nullptr;
        allowed = f == nullptr || (f->flags & CellFormatLocked) == 0;
    }
    PushBoolean(c, MacroTypeBoolean, allowed);
}

// ---- Copy, cut and paste -------------------------------------------------------------

const char16_t* const kDestinationNames[] = {nullptr, u"Destination"};

// Whether rows or columns of the area are hidden.
i32 HasHiddenParts(const RangeTarget& t, const SheetGrid* g) {
    const Area& a = t.area;
    // Both bounds are inclusive, and one hidden row settles the answer without counting columns.
    if (CountHiddenRows(g, a.firstRow, a.lastRow) > 0) return 1;
    return CountHiddenColumns(g, a.firstColumn, a.lastColumn) > 0;
}

// Pastes what CopyRange or CutRange has just put on the clipboard. Callers check first that the
// destination sheet has cells. The select field is cleared, and the other fields not set here keep
// the defaults of PasteRequest.
void PasteAt(const RangeTarget& dest, i32 mode) {
    PasteRequest request;
    request.mode = mode;
    request.select = 0;
    PasteClipboard(dest.bookIndex, dest.sheetIndex, &dest.area, &request);
}

void RangeCopy(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 2, kDestinationNames, &call)) return;
    RangeTarget dest;
    const bool toDestination = !IsMissingArg(call.args[1]);
    // The destination is resolved before anything is copied, so a bad argument ends the call with
    // the clipboard as it was.
    if (toDestination && !ResolveRangeArgLive(c, call.args[1], &dest)) return;
    // Hidden parts are left out only on a filtered sheet. If a filter hides row 3 of rows 1 to 5,
    // visibleOnly is 1; if row 3 is hidden on a sheet with no filter, it is 0 and the whole area
    // is copied.
    const i32 visibleOnly = IsSheetFiltered(call.t.bookIndex, call.t.sheetIndex) && HasHiddenParts(call.t, call.g);
    CopyRange(call.t.bookIndex, call.t.sheetIndex, &call.t.area, visibleOnly);
    if (toDestination && SheetGridOf(dest.sheet) != nullptr) {
        // A copy of visible cells only is pasted as values and formats, any other copy in full.
        PasteAt(dest, visibleOnly ? PasteValuesAndFormats : PasteAll);
        MarkWorkbookChanged(dest.book);
    }
    PushTrue(c);
}

void RangeCut(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 2, kDestinationNames, &call)) return;
    RangeTarget dest;
    const bool toDestination = !IsMissingArg(call.args[1]);
    if (toDestination && !ResolveRangeArgLive(c, call.args[1], &dest)) return;
    // The paste depends on CutRange reporting success. Without a destination the cut is left on
    // the clipboard for a later paste, and no workbook is marked changed here.
    if (CutRange(call.t.bookIndex, call.t.sheetIndex, &call.t.area) && toDestination &&
        SheetGridOf(dest.sheet) != nullptr) {
        PasteAt(dest, PasteAll);
        // The destination can lie in another workbook than the source, and a completed move alters
        // both, so both are marked.
        MarkWorkbookChanged(dest.book);
        MarkWorkbookChanged(call.t.book);
    }
    PushTrue(c);
}

// The first entry is null because slot 0 holds the object, which has no name. The order of the
// rest fixes which args index the code below reads.
const char16_t* const kPasteNames[] = {nullptr, u"Paste", u"Operation", u"SkipBlanks", u"Transpose"};

void RangePasteSpecial(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 5, kPasteNames, &call)) return;
    // An argument that is left out keeps the default of its PasteRequest field. The arguments are
    // all checked before PasteOwnSnapshot runs, so an unknown number or a failed conversion
    // changes no cell.
    PasteRequest request;
    request.special = 1;
    request.select = 0;
    i32 v = 0;
    if (!IsMissingArg(call.args[1])) {
        if (!ArgInt(c, call.args[1], &v)) return;
        switch (v) {
            case -4104: request.mode = PasteAll; break;
            case -4123: request.mode = PasteFormulas; break;
            case -4163: request.mode = PasteValues; break;
            case -4122: request.mode = PasteFormats; break;
            case -4144: request.mode = PasteComments; break;
            case 7: request.mode = PasteAllButBorders; break;
            case 6: request.mode = PasteValidation; break;
            default: RaiseError(c, ErrInvalidCall); return;
        }
    }
    if (!IsMissingArg(call.args[2])) {
        if (!ArgInt(c, call.args[2], &v)) return;
        switch (v) {
            case -4142: request.operation = PasteOpNone; break;
            case 2: request.operation = PasteOpAdd; break;
            case 3: request.operation = PasteOpSubtract; break;
            case 4: request.operation = PasteOpMultiply; break;
            case 5: request.operation = PasteOpDivide; break;
            default: RaiseError(c, ErrInvalidCall); return;
        }
    }
    if (!IsMissingArg(call.args[3]) && !ArgBool(c, call.args[3], &request.skipBlanks)) return;
    if (!IsMissingArg(call.args[4]) && !ArgBool(c, call.args[4], &request.transpose)) return;
    // Brings the flags to exactly 0 or 1, whatever nonzero number stood for true.
    request.skipBlanks = request.skipBlanks != 0;
    request.transpose = request.transpose != 0;
    PasteOwnSnapshot(call.t.bookIndex, call.t.sheetIndex, &call.t.area, &request);
    MarkWorkbookChanged(call.t.book);
    PushTrue(c);
}

// ---- Series -----------------------------------------------------------------------------

const char16_t* const kSeriesNames[] = {nullptr, u"Rowcol", u"Type", u"Date", u"Step", u"Stop", u"Trend"};

void RangeDataSeries(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 7, kSeriesNames, &call)) return;
    SeriesRequest request;
    const Area& a = call.t.area;
    i32 v = 0;
    // Without Rowcol the series runs along the longer side, and a tie goes to rows. An area 2 rows
    // high and 5 columns wide compares 4 with 1 and fills along rows; 5 rows by 2 columns compares
    // 1 with 4 and fills down columns.
    request.inRows = (a.lastColumn - a.firstColumn) >= (a.lastRow - a.firstRow) ? 1 : 0;
    if (!IsMissingArg(call.args[1])) {
        if (!ArgInt(c, call.args[1], &v)) return;
        if (v != 1 && v != 2) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
        request.inRows = v == 1;
    }
    if (!IsMissingArg(call.args[2])) {
        if (!ArgInt(c, call.args[2], &v)) return;
        switch (v) {
            case -4132: request.type = SeriesLinear; break;
            case 2: request.type = SeriesGrowth; break;
            case 3: request.type = SeriesDate; break;
            case 4: request.type = 4; break;
            default: RaiseError(c, ErrInvalidCall); return;
        }
    }
    if (!IsMissingArg(call.args[3])) {
        if (!ArgInt(c, call.args[3], &v)) return;
        if (v < 1 || v > 4) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
        request.unit = v;
    }
    if (!IsMissingArg(call.args[4])) {
        if (!MacroValueToDouble(c, call.args[4], &request.step)) return;
        // The flag lets a step of 0 that was passed be told from no step at all. The stop value
        // below works the same way.
        request.stepGiven = 1;
    }
    if (!IsMissingArg(call.args[5])) {
        if (!MacroValueToDouble(c, call.args[5], &request.stop)) return;
        request.stopGiven = 1;
    }
    i32 trend = 0;
    if (!IsMissingArg(call.args[6]) && !ArgBool(c, call.args[6], &trend)) return;
    FillSeries(call.t.bookIndex, call.t.sheetIndex, &a, &request, 0);
    MarkWorkbookChanged(call.t.book);
}

// ---- Notes ---------------------------------------------------------------------------------

const char16_t* const kNoteNames[] = {nullptr, u"Text", u"Start", u"Length"};

// Reads or edits the note of the first cell: with a text, the characters
// Start to Start + Length - 1 (all from Start when Length is left out)
// become it.  An edit is one undo step; the runs of the text that stays
// keep their place on it, and the box is fitted to the new text.
void RangeNoteText(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 4, kNoteNames, &call)) return;
    // Only the top left cell matters for finding the note, however large the range is.
    const i32 row = call.t.area.firstRow, col = call.t.area.firstColumn;
    DrawingObject* note = FindCommentShape(call.g, row, col);
    const std::u16string now = note != nullptr && note->text != nullptr ? note->text : u"";
    const i32 length = i32(now.size());
    i32 start = 1, count = length;
    if (!IsMissingArg(call.args[2]) && !ArgInt(c, call.args[2], &start)) return;
    if (!IsMissingArg(call.args[3]) && !ArgInt(c, call.args[3], &count)) return;
    // A start beyond the text appends at its end.
    const i32 from = std::min(std::max(start, 1) - 1, length);
    // The sum is made in 64 bits so that a huge Length cannot overflow before it is cut to the
    // text. The outer maximum turns a negative Length into an empty stretch at from, which makes
    // the edit a pure insertion.
    const i32 to = std::max(from, i32(std::min<i64>(length, i64(from) + count)));
    if (IsMissingArg(call.args[1])) {
        PushString(c, MacroTypeString, now.substr(size_t(from), size_t(to - from)).c_str());
        return;
    }
    char16_t* given = nullptr;
    if (!MacroValueToString(c, call.args[1], &given)) return;
    const std::u16string text = given != nullptr ? given : u"";
    FreeBlock(&given);
    // Replaces the stretch from to to. With "Hello world", from 6, to 11 and the text "there", the
    // result is "Hello there"; an empty text deletes the stretch.
    const std::u16string edited = now.substr(0, size_t(from)) + text + now.substr(size_t(to));
    const bool active = IsActiveTarget(call.t);
    const Area cell{row, row, col, col};
    if (edited.empty()) {
        if (note != nullptr) {
            ClearComments(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
            if (active) Host.InvalidateSheetArea(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
        }
    } else if (note != nullptr) {
        char16_t* stored = nullptr;
        // The new string is allocated before the undo step is pushed and the old text freed, so
        // running out of memory leaves the note and the undo list as they were.
        if (!SetWideString(&stored, edited.c_str())) {
            RaiseError(c, ErrOutOfMemory);
            return;
        }
        // Must come before the text is replaced, since the snapshot has to hold the old note.
        PushRangeUndo(UndoCommentText, call.t.bookIndex, call.t.sheetIndex, &cell, SnapComments);
        FreeBlock(&note->text);
        note->text = stored;
        // The runs are moved by the replaced stretch, the length put in and the new total length.
        // The box is fitted afterwards, when text and runs agree.
        ShiftCommentRuns(note, from, to, i32(text.size()), i32(edited.size()));
        RefitCommentBox(call.t, note);
    } else {
        PushRangeUndo(UndoCommentAdded, call.t.bookIndex, call.t.sheetIndex, &cell, 0);
        if (AddCommentToCell(call.t.bookIndex, call.t.sheetIndex, row, col, edited.c_str()) < 0) {
            RaiseError(c, ErrOutOfMemory);
            return;
        }
        if (active) Host.InvalidateSheetArea(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
    }
    MarkWorkbookChanged(call.t.book);
    // The result is the length of the whole edited note as decimal text, so "Hello there" gives
    // "11".
    const std::string digits = std::to_string(edited.size());
    PushString(c, MacroTypeString, std::u16string(digits.begin(), digits.end()).c_str());
}

const char16_t* const kCreateNamesNames[] = {nullptr, u"Top", u"Left", u"Bottom", u"Right"};

void RangeCreateNames(MacroContext* c) {
    EditCall call;
    if (!BeginGrid(c, 1, 5, kCreateNamesNames, &call)) return;
    i32 flags[4] = {0, 0, 0, 0};
    for (i32 i = 0; i < 4; ++i)
        if (!IsMissingArg(call.args[i + 1]) && !ArgBool(c, call.args[i + 1], &flags[i])) return;
    LabelSides sides{flags[0] != 0, flags[1] != 0, flags[2] != 0, flags[3] != 0};
    const Area& a = call.t.area;
    // Guessing applies when no side is true, whether the arguments were left out or passed as
    // False. One true side is enough to turn it off.
    if (!sides.top && !sides.left && !sides.bottom && !sides.right)
        sides = GuessLabelSides(call.t.bookIndex, call.t.sheetIndex, &a);
    const i32 rows = a.lastRow - a.firstRow + 1, cols = a.lastColumn - a.firstColumn + 1;
    // Each label side takes one row, and at least one more must remain for the cells being named.
    // Top alone needs 2 rows, top and bottom need 3, neither needs 0. Columns follow the same rule
    // with left and right.
    const i32 needRows = (sides.top ? 1 : 0) + (sides.bottom ? 1 : 0) + ((sides.top || sides.bottom) ? 1 : 0);
    const i32 needCols = (sides.left ? 1 : 0) + (sides.right ? 1 : 0) + ((sides.left || sides.right) ? 1 : 0);
    if (rows < needRows || cols < needCols) return RaiseError(c, ErrInvalidCall);
    CreateNamesFromLabels(call.t.bookIndex, call.t.sheetIndex, &a, sides);
    MarkWorkbookChanged(call.t.book);
}

} // namespace

// The functions above sit in an unnamed namespace and cannot be linked from elsewhere. These
// forwarders give them external names, so a new member needs one too.
void RangeCreateNamesMember(MacroContext* c) { RangeCreateNames(c); }
void RangeClearMember(MacroContext* c) { RangeClear(c); }
void RangeClearFormatsMember(MacroContext* c) { RangeClearFormats(c); }
void RangeClearHyperlinksMember(MacroContext* c) { RangeClearHyperlinks(c); }
void RangeFillDownMember(MacroContext* c) { RangeFillDown(c); }
void RangeFillUpMember(MacroContext* c) { RangeFillUp(c); }
void RangeFillRightMember(MacroContext* c) { RangeFillRight(c); }
void RangeFillLeftMember(MacroContext* c) { RangeFillLeft(c); }
void RangeCalculateMember(MacroContext* c) { RangeCalculate(c); }
void RangeDirtyMember(MacroContext* c) { RangeDirty(c); }
void RangeShowMember(MacroContext* c) { RangeShow(c); }
void RangePrintPreviewMember(MacroContext* c) { RangePrintPreview(c); }
void RangeAllowEditMember(MacroContext* c) { RangeAllowEdit(c); }
void RangeCopyMember(MacroContext* c) { RangeCopy(c); }
void RangeCutMember(MacroContext* c) { RangeCut(c); }
void RangePasteSpecialMember(MacroContext* c) { RangePasteSpecial(c); }
void RangeDataSeriesMember(MacroContext* c) { RangeDataSeries(c); }
void RangeNoteTextMember(MacroContext* c) { RangeNoteText(c); }
