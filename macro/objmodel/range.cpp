// The Range class: references, navigation, values and formulas.
#include <algorithm>
#include <cwchar>

#include "editing/entryrules.h"
#include "editing/insertdelete.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/objmodel/internal.h"
#include "macro/objmodel/objmodel.h"
#include "macro/run.h"
#include "model/definedname.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/cell.h"
#include "model/cellvalue.h"
#include "model/host.h"
#include "model/units.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "model/valuetext.h"
#include "model/workbook.h"

namespace {

// RangeAddress sets this size: five optional arguments plus the object. Begin passes its maximum
// on to FetchMacroArgs together with the args array, so a member that asks for more than this
// needs a larger array first.
constexpr i32 MaxRangeArgs = 6;

// One call on a Range: its argument handles, the object and what it names.
struct RangeCall {
    // Slot 0 holds the Range object itself; the arguments written in the macro start at slot 1. An
    // optional argument that was left out is recognised with IsMissingArg, not by a shorter count.
    MacroToken args[MaxRangeArgs];
    // Kept beside t because its currentType tells a plain range from a column set or a row set,
    // which the resolved area alone cannot show.
    MacroVariable* self = nullptr;
    // The book, sheet and area as they were when the call began. This is a copy, so it stays put
    // when an insert or delete later moves the variable behind self.
    RangeTarget t;
};

// Both limits count the object in slot 0, so 1, 1 means a member without arguments and 1, 3 means
// two optional ones. The names array lines up with args by index and has null in the object's
// place. When the result is 0 the call is not usable, and callers return at once without pushing a
// result.
i32 Begin(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, RangeCall* call) {
    // An error can be pending even though the arguments were fetched, so both are checked before
    // the object is looked up.
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveLiveRange(c, call->self, &call->t);
}

// The declared class is MacroClassRange whatever type is passed; type only sets the current kind.
// Passing KindRangeColumns or KindRangeRows yields a set whose Count and Item work by line instead
// of by cell.
void PushArea(MacroContext* c, const RangeTarget& t, const Area& a, MacroToken type = MacroClassRange) {
    // An area that fails the check pushes nothing. Members that compute a new area with plain
    // additions rely on this check rather than testing the sheet limits themselves.
    if (!CheckAreaInSheet(c, a)) return;
    PushRange(c, MacroClassRange, type, t.book, t.sheet, &a);
}

// Areas are zero-based and include both ends, hence the + 1: rows 2 to 4 make 4 - 2 + 1 = 3 rows.
i32 RowsOf(const Area& a) { return a.lastRow - a.firstRow + 1; }
i32 ColumnsOf(const Area& a) { return a.lastColumn - a.firstColumn + 1; }

// Area is filled in the order first row, last row, first column, last column. Every brace list in
// this code depends on that order, so swapping the middle two values would compile and give a
// wrong area.
Area WholeSheet() { return Area{0, LastRow, 0, LastColumn}; }

// The object's sheet must hold cells.
SheetGrid* GridOrMismatch(MacroContext* c, const RangeTarget& t) {
    SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) RaiseError(c, ErrTypeMismatch);
    return g;
}

i32 NonEmpty(const SheetGrid* g, i32 row, i32 column) { return !IsCellEmpty(g, row, column); }

// ---- Position and size ------------------------------------------------------------

void RangeParent(MacroContext* c) {
    // Serves both Parent and Worksheet in the member table, because the parent of a range is its
    // sheet.
    RangeCall call;
    if (Begin(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

void RangeRow(MacroContext* c) {
    RangeCall call;
    // Macros count rows and columns from 1 while areas count from 0. For a range of several rows
    // this reports the first one.
    if (Begin(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.t.area.firstRow + 1);
}

void RangeColumn(MacroContext* c) {
    RangeCall call;
    if (Begin(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.t.area.firstColumn + 1);
}

// Cells of a plain range, columns of a column set, rows of a row set.
i32 CountOf(MacroContext* c, const RangeCall& call, i64* count) {
    // Both factors are widened before they are multiplied: 200,000 rows by 16,000 columns is 3.2
    // billion cells, more than an i32 can hold.
    const i64 rows = RowsOf(call.t.area), columns = ColumnsOf(call.t.area);
    switch (call.self->currentType) {
        case MacroClassRange: *count = rows * columns; return 1;
        case KindRangeColumns: *count = columns; return 1;
        case KindRangeRows: *count = rows; return 1;
        default: RaiseError(c, ErrTypeMismatch); return 0;
    }
}

void RangeCount(MacroContext* c) {
    RangeCall call;
    i64 n = 0;
    if (Begin(c, 1, 1, nullptr, &call) && CountOf(c, call, &n)) PushLong(c, MacroTypeLong, MacroTypeLong, i32(n));
}

void RangeCountLarge(MacroContext* c) {
    RangeCall call;
    i64 n = 0;
    if (!Begin(c, 1, 1, nullptr, &call) || !CountOf(c, call, &n)) return;
    // Only the plain range needs the 64-bit result, since its count is a product. The number of
    // rows or of columns comes from RowsOf or ColumnsOf and already fits an i32.
    if (call.self->currentType == MacroClassRange)
        PushLongLong(c, n);
    else
        PushLong(c, MacroTypeLong, MacroTypeLong, i32(n));
}

// The position in this list is the index into call.args, so RowAbsolute is read from args[1] and
// RelativeTo from args[5]. Reordering the names would silently rebind named arguments.
const char16_t* const kAddressNames[] = {nullptr,           u"RowAbsolute", u"ColumnAbsolute",
                                         u"ReferenceStyle", u"External",    u"RelativeTo"};

void RangeAddress(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 6, kAddressNames, &call)) return;
    // These are the results for omitted arguments: both parts absolute, A1 style, no book or sheet
    // in front, and the first cell of the sheet as the base.
    i32 rowAbsolute = 1, columnAbsolute = 1, a1 = 1, external = 0, baseRow = 0, baseColumn = 0;
    if (!IsMissingArg(call.args[1]) && !ArgBool(c, call.args[1], &rowAbsolute)) return;
    if (!IsMissingArg(call.args[2]) && !ArgBool(c, call.args[2], &columnAbsolute)) return;
    if (!IsMissingArg(call.args[3])) {
        i32 style = 0;
        if (!ArgInt(c, call.args[3], &style)) return;
        // Two codes are accepted: 1 turns on RefTextA1 below, -4150 leaves it off. Another number
        // is an error rather than falling back to one of the styles.
        if (style != 1 && style != -4150) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
        a1 = style == 1;
    }
    if (!IsMissingArg(call.args[4]) && !ArgBool(c, call.args[4], &external)) return;
    if (!IsMissingArg(call.args[5])) {
        RangeTarget base;
        // Only the first cell of RelativeTo matters, so a larger range there works as its top-left
        // cell.
        if (!ResolveRangeArgLive(c, call.args[5], &base)) return;
        baseRow = base.area.firstRow;
        baseColumn = base.area.firstColumn;
    }
    // The flags mark what is relative, the reverse of the arguments, so a bit is set when the
    // argument is false. First and last corner are always set together, which keeps both ends of a
    // reference such as A1:B2 in the same style.
    i32 flags = 0;
    if (!columnAbsolute) flags |= RefFirstColRelative | RefLastColRelative;
    if (!rowAbsolute) flags |= RefFirstRowRelative | RefLastRowRelative;
    if (a1) flags |= RefTextA1;
    if (external) flags |= RefTextSheet | RefTextBookAndSheet;
    PushString(c, MacroTypeString,
               FormatReferenceText(call.t.bookIndex, call.t.sheetIndex, &call.t.area, flags, baseRow, baseColumn));
}

// Positions in points from the sheet's pixel geometry (the grid line
// before a column or row), independent of scrolling.
double PixelsToPoints(i32 pixels, i32 dpi) { return pixels * 72.0 / (dpi > 0 ? dpi : 96); }

// The selector is 0 for left, 1 for top, 2 for width and 3 for height. Horizontal results use
// ScreenDpiX and vertical ones ScreenDpiY, as the two may differ.
void Geometry(MacroContext* c, i32 which) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const Area& a = call.t.area;
    const i32 b = call.t.bookIndex, s = call.t.sheetIndex;
    double points = 0;
    switch (which) {
        case 0: points = PixelsToPoints(Host.ColumnToX(b, s, a.firstColumn, 0), ScreenDpiX); break;
        case 1: points = PixelsToPoints(Host.RowToY(b, s, a.firstRow, 0), ScreenDpiY); break;
        // A size is the distance between two grid lines: the one before the first column and the
        // one before the column after the last. The + 1 is what brings the last column into the
        // width; the height below does the same with rows.
        case 2:
            points = PixelsToPoints(Host.ColumnToX(b, s, a.lastColumn + 1, 0) - Host.ColumnToX(b, s, a.firstColumn, 0),
                                    ScreenDpiX);
            break;
        default:
            points = PixelsToPoints(Host.RowToY(b, s, a.lastRow + 1, 0) - Host.RowToY(b, s, a.firstRow, 0), ScreenDpiY);
            break;
    }
    PushDouble(c, MacroTypeDouble, MacroTypeDouble, points);
}
void RangeLeft(MacroContext* c) { Geometry(c, 0); }
void RangeTop(MacroContext* c) { Geometry(c, 1); }
void RangeWidth(MacroContext* c) { Geometry(c, 2); }
void RangeHeight(MacroContext* c) { Geometry(c, 3); }

// ---- Editing ----------------------------------------------------------------------

// The selection of the range's sheet becomes area with (row, column)
// active; the grid repaints what changed.
void SelectOnSheet(const RangeTarget& t, const Area& area, i32 row, i32 column) {
    SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return;
    // The selection and the active cell are both written before the host is told, since
    // ReselectSheet is given only the sheet's indexes and not the new area.
    g->selection = area;
    g->activeCell.row = row;
    g->activeCell.column = column;
    Host.ReselectSheet(t.bookIndex, t.sheetIndex);
}

void RangeSelect(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const Area& a = call.t.area;
    SelectOnSheet(call.t, a, a.firstRow, a.firstColumn);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void RangeActivate(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    if (g == nullptr) return;
    const Area& a = call.t.area;
    const Area& sel = g->selection;
    // When the first cell of the range already lies in the selection, the selection is kept and
    // only the active cell moves. With A1:C3 selected, activating B2 leaves A1:C3 selected;
    // activating E5 makes E5 the selection.
    const bool inside = a.firstRow >= sel.firstRow && a.firstRow <= sel.lastRow && a.firstColumn >= sel.firstColumn &&
                        a.firstColumn <= sel.lastColumn;
    SelectOnSheet(call.t, inside ? sel : a, a.firstRow, a.firstColumn);
}

// The defined name whose formula is exactly this range, else Nothing.
void RangeName(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    DefinedName* n = FindNameForArea(&call.t.book->names, call.t.bookIndex, call.t.sheetIndex, &call.t.area);
    if (n == nullptr)
        PushObjectType(c, MacroClassName, MacroTypeNothing);
    else
        PushName(c, MacroClassName, MacroClassName, call.t.book, n);
}

// Fill Justify on the selection of the active sheet (not on this range),
// quiet while alerts are suppressed; whether it justified.
void RangeJustify(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    // The hook may not be installed, in which case the member answers False. The null test has to
    // come first, because && then skips the call.
    const i32 done = ObjectFlows.JustifySelection != nullptr && ObjectFlows.JustifySelection(AlertsSuppressed != 0);
    PushBoolean(c, MacroTypeBoolean, done);
}

void RangeClearContents(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    // Formulas can depend on the cleared cells, so the recalculation has to come after the
    // clearing; run earlier, it would still see the old contents.
    ClearCellContentsInArea(call.t.bookIndex, call.t.sheetIndex, &call.t.area, 1);
    RecalcAfterRangeChange(call.t.bookIndex, call.t.sheetIndex, &call.t.area);
    MarkWorkbookChanged(call.t.book);
    PushBoolean(c, MacroTypeBoolean, 1);
}

// After an insert (+1 down, +2 right) or delete (-1 up, -2 left) of area,
// the Range variables of the running procedure on that sheet follow.
void AdjustRangeVariables(MacroContext* c, const RangeTarget& t, i32 direction) {
    // The area here is the edited one as it was before the edit. It belongs to the caller's
    // RangeCall and not to a variable, so it stays fixed while the loops below move the variables,
    // the one the member was called on included.
    const Area& a = t.area;
    const i32 rows = RowsOf(a), columns = ColumnsOf(a);
    auto adjust = [&](MacroVariable* v) {
        const MacroToken type = v->currentType;
        // A variable holding a Value or Value2 property also refers to an area, so it has to move
        // along with the plain ranges. Numbers, strings and other kinds are passed over.
        if (!IsRangeType(type) && type != KindRangeValue && type != KindRangeValue2) return;
        RangeTarget r;
        ResolveRange(v, &r.book, &r.bookIndex, &r.sheet, &r.sheetIndex, &r.area);
        // Book and sheet must both match, since an edit on one sheet leaves ranges on another
        // where they are. A variable whose sheet has no index is left alone too.
        if (r.book != t.book || r.sheet != t.sheet || r.sheetIndex < 0) return;
        Area x = r.area;
        switch (direction) {
            case 1:
                // Each end moves on its own, so a range that spans the insertion point grows.
                // Inserting rows 2 to 4 (three rows) turns rows 3 to 5 into 6 to 8, but rows 0 to
                // 3 into 0 to 6.
                if (x.firstRow >= a.firstRow) x.firstRow += rows;
                if (x.lastRow >= a.firstRow) x.lastRow += rows;
                break;
            case 2:
                if (x.firstColumn >= a.firstColumn) x.firstColumn += columns;
                if (x.lastColumn >= a.firstColumn) x.lastColumn += columns;
                break;
            case -1:
                // An end below the deleted rows moves up by their number but not above the first
                // of them. Deleting rows 2 to 4 turns rows 3 to 7 into 2 to 4: the first end stops
                // at max(2, 0), the last becomes 7 - 3.
                if (x.firstRow > a.firstRow) x.firstRow = std::max(a.firstRow, x.firstRow - rows);
                if (x.lastRow > a.firstRow) x.lastRow = std::max(a.firstRow, x.lastRow - rows);
                break;
            default:
                if (x.firstColumn > a.firstColumn) x.firstColumn = std::max(a.firstColumn, x.firstColumn - columns);
                if (x.lastColumn > a.firstColumn) x.lastColumn = std::max(a.firstColumn, x.lastColumn - columns);
                break;
        }
        // What was pushed off the sheet stays at its edge.
        x.lastRow = std::min(x.lastRow, LastRow);
        // The last end is limited first and the first end is then limited to it, so the area
        // cannot come out reversed. A range pushed wholly past the bottom ends as the single row
        // LastRow.
        x.firstRow = std::min(x.firstRow, x.lastRow);
        x.lastColumn = std::min(x.lastColumn, LastColumn);
        x.firstColumn = std::min(x.firstColumn, x.lastColumn);
        SetVariableArea(v, &x);
    };
    // Locals, the variables of the module if there is one, and temporaries are all visited.
    // Temporaries count because the rest of the running statement may still use a range held in
    // one of them.
    for (i32 i = 0; i < c->locals.count; ++i) adjust(c->locals.data[i]);
    for (i32 i = 0; c->module != nullptr && i < c->module->variables.count; ++i) adjust(c->module->variables.data[i]);
    for (i32 i = 0; i < c->temporaries.count; ++i) adjust(c->temporaries.data[i]);
}

// The direction of an insert (down 1, right 2) or delete (up 1, left 2):
// whole rows and columns decide, then Shift, then the shape.
i32 EditDirection(MacroContext* c, const Area& a, MacroToken shift, i32 verticalCode, i32 horizontalCode) {
    // Whole rows can only move up or down and whole columns only sideways, so Shift is not even
    // read for them. A whole sheet passes the first test and counts as rows. A result of 0 means
    // no direction was found and the caller must not edit.
    if (a.firstColumn == 0 && a.lastColumn == LastColumn) return 1;
    if (a.firstRow == 0 && a.lastRow == LastRow) return 2;
    // Without Shift the wider shape decides, ties going to vertical: 1 row by 3 columns gives 1, 2
    // by 2 gives 1, and 3 rows by 2 columns gives 2.
    if (IsMissingArg(shift)) return RowsOf(a) <= ColumnsOf(a) ? 1 : 2;
    i32 code = 0;
    if (!ArgInt(c, shift, &code)) return 0;
    // The caller supplies the two codes because insert and delete use different numbers for the
    // same axis. A code meant for the other member matches neither and raises a type mismatch.
    if (code == verticalCode) return 1;
    if (code == horizontalCode) return 2;
    RaiseError(c, ErrTypeMismatch);
    return 0;
}

const char16_t* const kInsertNames[] = {nullptr, u"Shift", u"CopyOrigin"};

void RangeInsert(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 3, kInsertNames, &call) || GridOrMismatch(c, call.t) == nullptr) return;
    // With these arguments -4121 leads to InsertCellsDown and -4161 to InsertCellsRight.
    const i32 d = EditDirection(c, call.t.area, call.args[1], -4121, -4161);
    if (d == 0) return;
    if (d == 1)
        InsertCellsDown(c->ownerWindow, call.t.bookIndex, call.t.sheetIndex, &call.t.area, 0);
    else
        InsertCellsRight(c->ownerWindow, call.t.bookIndex, call.t.sheetIndex, &call.t.area, 0);
    MarkWorkbookChanged(call.t.book);
    // This has to follow the insert and uses the area from before it. The positive direction tells
    // AdjustRangeVariables that cells were added.
    AdjustRangeVariables(c, call.t, d);
    PushBoolean(c, MacroTypeBoolean, 1);
}

const char16_t* const kDeleteNames[] = {nullptr, u"Shift"};

void RangeDelete(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 2, kDeleteNames, &call) || GridOrMismatch(c, call.t) == nullptr) return;
    // With these arguments -4162 leads to DeleteCellsUp and -4159 to DeleteCellsLeft.
    const i32 d = EditDirection(c, call.t.area, call.args[1], -4162, -4159);
    if (d == 0) return;
    if (d == 1)
        DeleteCellsUp(call.t.bookIndex, call.t.sheetIndex, &call.t.area, 1);
    else
        DeleteCellsLeft(call.t.bookIndex, call.t.sheetIndex, &call.t.area, 1);
    // The recalculation runs once the cells have closed up, so formulas are worked out on the new
    // layout.
    RecalcAll(1);
    MarkWorkbookChanged(call.t.book);
    // The sign is turned round to mean removal: direction 1 becomes -1 (cells moved up) and 2
    // becomes -2 (cells moved left).
    AdjustRangeVariables(c, call.t, -d);
    PushBoolean(c, MacroTypeBoolean, 1);
}

// ---- Child objects -----------------------------------------------------------------

void PushChild(MacroContext* c, MacroToken declared, MacroToken kind) {
    RangeCall call;
    // The child is made from the range variable itself, not from the resolved area, so that it
    // stays tied to what that variable refers to.
    if (Begin(c, 1, 1, nullptr, &call)) PushRangeProperty(c, call.self, declared, kind);
}

void RangeFont(MacroContext* c) { PushChild(c, MacroClassFont, KindRangeFont); }
void RangeInterior(MacroContext* c) { PushChild(c, MacroClassInterior, KindRangeInterior); }

void RangeBorders(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 2, nullptr, &call)) return;
    // Without an index the result is the collection of borders; with one it is a single border of
    // the range.
    if (IsMissingArg(call.args[1])) {
        PushRangeProperty(c, call.self, MacroClassBorders, KindRangeBorders);
        return;
    }
    i32 index = 0;
    if (ArgInt(c, call.args[1], &index)) PushBorder(c, MacroClassBorder, KindRangeBorder, RecordsOf(call.t), index);
}

void RangeValidation(MacroContext* c) {
    RangeCall call;
    if (Begin(c, 1, 1, nullptr, &call))
        PushValidation(c, MacroClassValidation, call.t.book, call.t.sheet, &call.t.area);
}

// ---- Navigation ---------------------------------------------------------------------

// A Cell argument: a Range object's area, or text read as a reference.
i32 CellArgArea(MacroContext* c, const RangeTarget& t, MacroToken handle, i32 evaluate, Area* area) {
    // With a Range object only its area is taken, and the text branch is not entered. Text is
    // either evaluated as a formula or, with evaluate off, must be a plain A1 reference as a
    // whole. The area is meant to be used only when the result is 1.
    if (IsRangeHandle(c, handle)) {
        RangeTarget other;
        if (!ResolveLiveRange(c, ResolveMacroHandle(c, handle), &other)) return 0;
        *area = other.area;
        return 1;
    }
    char16_t* text = nullptr;
    if (!MacroValueToString(c, handle, &text)) return 0;
    i32 ok = 0;
    if (evaluate) {
        CellValue v{};
        // Evaluating lets the text be anything that yields a reference, a defined name for
        // instance, and not just an address. A result that is not a reference leaves ok at 0.
        EvaluateFormulaText(t.bookIndex, t.sheetIndex, text, &v);
        RangeTarget r;
        ok = ReferenceValueTarget(t.bookIndex, t.sheetIndex, &v, &r);
        // The area is copied out before the value is cleared, because the value may own what the
        // reference was read from.
        if (ok) *area = r.area;
        ClearValue(&v);
    } else {
        ok = ParseWholeA1Reference(text, area);
    }
    // Both branches meet here so that the text is freed whether or not it could be read, before
    // the error is raised.
    FreeBlock(&text);
    if (!ok) RaiseError(c, ErrTypeMismatch);
    return ok;
}

// The smallest area holding both, so the corners may be given in either order: C1 with A3 gives
// A1:C3.
Area Hull(const Area& a, const Area& b) {
    return Area{std::min(a.firstRow, b.firstRow), std::max(a.lastRow, b.lastRow),
                std::min(a.firstColumn, b.firstColumn), std::max(a.lastColumn, b.lastColumn)};
}

const char16_t* const kRangeNames[] = {nullptr, u"Cell1", u"Cell2"};

void RangeRange(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 3, kRangeNames, &call)) return;
    if (IsMissingArg(call.args[1])) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    Area a{}, b{};
    // Cell1 may be any text that evaluates to a reference, while Cell2 is read as a literal A1
    // address only, which is what the 1 and the 0 select.
    if (!CellArgArea(c, call.t, call.args[1], 1, &a)) return;
    if (!IsMissingArg(call.args[2])) {
        if (!CellArgArea(c, call.t, call.args[2], 0, &b)) return;
        a = Hull(a, b);
    }
    const Area& s = call.t.area;
    // The result is counted from the first cell of this range as though that cell were A1. On a
    // range starting at C3 (row 2, column 2), "B2" is row 1, column 1 and becomes row 3, column 3,
    // which is D4.
    const Area moved{s.firstRow + a.firstRow, s.firstRow + a.lastRow, s.firstColumn + a.firstColumn,
                     s.firstColumn + a.lastColumn};
    PushArea(c, call.t, moved);
}

// Cells(RowIndex, ColumnIndex) counted from the first cell of base.
void CellsOf(MacroContext* c, const RangeTarget& t, const Area& base, MacroToken row, MacroToken column) {
    // Four cases follow: no index returns the base area itself, both indexes name one cell, a
    // column alone names a cell of the first row, and a row alone counts cells across the base and
    // then down.
    if (IsMissingArg(row) && IsMissingArg(column)) {
        PushArea(c, t, base);
        return;
    }
    if (!IsMissingArg(row) && !IsMissingArg(column)) {
        i32 r = 0, col = 0;
        if (!ArgInt(c, row, &r)) return;
        if (IsMissingArg(column) || !MacroValueToColumn(c, column, &col)) return;
        // Indexes start at 1 and are not confined to the base, so cells above or left of it can be
        // reached: from B2, row 0 and column 1 give B1. The sums use i64 so that a huge index is
        // caught by the limits below instead of wrapping round.
        const i64 rr = i64(base.firstRow) + r - 1, cc = i64(base.firstColumn) + col - 1;
        if (rr < 0 || rr > LastRow || cc < 0 || cc > LastColumn) {
            RaiseError(c, ErrObjectDefined);
            return;
        }
        PushArea(c, t, Area{i32(rr), i32(rr), i32(cc), i32(cc)});
        return;
    }
    if (IsMissingArg(row)) {
        // Only a column: the cell in the first row.
        i32 col = 0;
        if (!MacroValueToColumn(c, column, &col)) return;
        const i64 cc = i64(base.firstColumn) + col - 1;
        if (cc > LastColumn) {
            RaiseError(c, ErrObjectDefined);
            return;
        }
        PushArea(c, t, Area{base.firstRow, base.firstRow, i32(cc), i32(cc)});
        return;
    }
    i32 n = 0;
    if (!ArgInt(c, row, &n)) return;
    // Counting starts at 1. Zero and negative numbers are refused here because the division and
    // remainder below would not give a usable position for them.
    if (n < 1) {
        RaiseError(c, ErrSubscript);
        return;
    }
    const i64 width = ColumnsOf(base);
    // On a base three columns wide, n = 5 gives (5 - 1) / 3 = 1 row down and (5 - 1) % 3 = 1
    // column across, the middle cell of the second row. A number beyond the last cell of the base
    // goes on in the rows beneath it, at the same width.
    const i64 rr = base.firstRow + (i64(n) - 1) / width, cc = base.firstColumn + (i64(n) - 1) % width;
    if (rr > LastRow) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    PushArea(c, t, Area{i32(rr), i32(rr), i32(cc), i32(cc)});
}

void RangeCells(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 3, nullptr, &call) || GridOrMismatch(c, call.t) == nullptr) return;
    CellsOf(c, call.t, call.t.area, call.args[1], call.args[2]);
}

const char16_t* const kItemNames[] = {nullptr, u"RowIndex", u"ColumnIndex"};

void RangeItem(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 2, 3, kItemNames, &call)) return;
    const MacroToken type = call.self->currentType;
    const Area& s = call.t.area;
    if (IsMissingArg(call.args[1])) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    if (!IsMissingArg(call.args[2])) {
        // A row and column pair is accepted for a plain range only; a column set or a row set
        // takes a single index.
        if (type != MacroClassRange) {
            RaiseError(c, ErrObjectDefined);
            return;
        }
        CellsOf(c, call.t, s, call.args[1], call.args[2]);
        return;
    }
    i32 n = 0;
    if (!ArgInt(c, call.args[1], &n)) return;
    // In a column set the index picks a whole column of the set, with the height unchanged, and
    // the result is again a column set. For the set C:E, index 2 gives 2 + 2 - 1 = 3, which is
    // column D. Row sets work the same way.
    if (type == KindRangeColumns) {
        const i32 col = s.firstColumn + n - 1;
        PushArea(c, call.t, Area{s.firstRow, s.lastRow, col, col}, KindRangeColumns);
    } else if (type == KindRangeRows) {
        const i32 row = s.firstRow + n - 1;
        PushArea(c, call.t, Area{row, row, s.firstColumn, s.lastColumn}, KindRangeRows);
    } else if (n == 1) {
        PushArea(c, call.t, s);
    } else {
        RaiseError(c, ErrInvalidCall);
    }
}

const char16_t* const kOffsetNames[] = {nullptr, u"RowOffset", u"ColumnOffset"};

void RangeOffset(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 3, kOffsetNames, &call)) return;
    i32 dr = 0, dc = 0;
    if (!IsMissingArg(call.args[1]) && !ArgInt(c, call.args[1], &dr)) return;
    if (!IsMissingArg(call.args[2]) && !ArgInt(c, call.args[2], &dc)) return;
    const Area& s = call.t.area;
    // Both corners move by the same amount and are worked out in i64, so a large offset is seen as
    // out of bounds instead of overflowing. The whole moved area has to fit: shifting A1:B2 up by
    // one row fails.
    const i64 r1 = i64(s.firstRow) + dr, r2 = i64(s.lastRow) + dr, c1 = i64(s.firstColumn) + dc,
              c2 = i64(s.lastColumn) + dc;
    if (r1 < 0 || r2 > LastRow || c1 < 0 || c2 > LastColumn) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    // The kind of the source is passed on, so moving a column set gives a column set and its Count
    // still counts columns.
    PushArea(c, call.t, Area{i32(r1), i32(r2), i32(c1), i32(c2)}, call.self->currentType);
}

const char16_t* const kResizeNames[] = {nullptr, u"RowSize", u"ColumnSize"};

void RangeResize(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 3, kResizeNames, &call)) return;
    const Area& s = call.t.area;
    // The current size is the starting value, so an omitted argument keeps that dimension.
    i32 rows = RowsOf(s), columns = ColumnsOf(s);
    if (!IsMissingArg(call.args[1]) && !ArgInt(c, call.args[1], &rows)) return;
    if (!IsMissingArg(call.args[2]) && !ArgInt(c, call.args[2], &columns)) return;
    // The top-left cell stays and the far corner is recalculated: B2 with 3 rows and 2 columns
    // ends at row 1 + 3 - 1 = 3, column 1 + 2 - 1 = 2, giving B2:C4. A size below 1 would put the
    // last row or column before the first, so it is refused.
    const i64 r2 = i64(s.firstRow) + rows - 1, c2 = i64(s.firstColumn) + columns - 1;
    if (rows < 1 || columns < 1 || r2 > LastRow || c2 > LastColumn) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    PushArea(c, call.t, Area{s.firstRow, i32(r2), s.firstColumn, i32(c2)});
}

// Rows(Index) and Columns(Index) of an area.
void LinesOf(MacroContext* c, const RangeTarget& t, const Area& s, MacroToken index, i32 columns) {
    // The flag selects the axis for the whole function: which ends of the area are replaced and
    // which kind the result gets. The other axis is copied from the area unchanged.
    const MacroToken kind = columns ? KindRangeColumns : KindRangeRows;
    if (IsMissingArg(index)) {
        PushArea(c, t, s, kind);
        return;
    }
    CellValue v{};
    // The value is cleared on the failing path too, since the conversion may have filled part of
    // it. Every way out from here on has to clear it before returning.
    if (!HandleToCellValue(c, index, &v) || c->pendingError != 0) {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    Area r = s;
    if (v.tag == ValNumber) {
        // The number counts from 1 within the area, not within the sheet: column 2 of C1:F9 is 2 +
        // 2 - 1 = 3, the part of column D in rows 1 to 9.
        const i32 n = MacroTruncToInt(v.number);
        if (columns)
            r.firstColumn = r.lastColumn = s.firstColumn + n - 1;
        else
            r.firstRow = r.lastRow = s.firstRow + n - 1;
    } else if (v.tag == ValString) {
        Area p{};
        if (!ParseWholeA1Reference(v.text, &p)) {
            ClearValue(&v);
            RaiseError(c, columns ? ErrInvalidCall : ErrTypeMismatch);
            return;
        }
        // Text is also read relative to the area. On an area starting at column C (2), "B:C" is
        // columns 1 to 2 and becomes 3 to 4, which is D:E.
        if (columns) {
            r.firstColumn = s.firstColumn + p.firstColumn;
            r.lastColumn = s.firstColumn + p.lastColumn;
        } else {
            r.firstRow = s.firstRow + p.firstRow;
            r.lastRow = s.firstRow + p.lastRow;
        }
    } else {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    ClearValue(&v);
    PushArea(c, t, r, kind);
}

void RangeRows(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 2, nullptr, &call)) return;
    // The grid is required only when a line is picked out; without an index the area is returned
    // as a row set whatever the sheet is.
    if (!IsMissingArg(call.args[1]) && GridOrMismatch(c, call.t) == nullptr) return;
    LinesOf(c, call.t, call.t.area, call.args[1], 0);
}

void RangeColumns(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 2, nullptr, &call) || GridOrMismatch(c, call.t) == nullptr) return;
    LinesOf(c, call.t, call.t.area, call.args[1], 1);
}

void RangeEntireRow(MacroContext* c) {
    RangeCall call;
    if (Begin(c, 1, 1, nullptr, &call))
        PushArea(c, call.t, Area{call.t.area.firstRow, call.t.area.lastRow, 0, LastColumn}, KindRangeRows);
}

void RangeEntireColumn(MacroContext* c) {
    RangeCall call;
    if (Begin(c, 1, 1, nullptr, &call))
        PushArea(c, call.t, Area{0, LastRow, call.t.area.firstColumn, call.t.area.lastColumn}, KindRangeColumns);
}

i32 AnyInRow(const SheetGrid* g, i32 row, i32 c1, i32 c2) {
    i32 begin = 0, end = 0;
    // The result is a stretch of indexes into g->cells, end not included, covering the stored
    // cells of the row between the two columns. Gaps cost no time, but a stored cell may still
    // count as empty, so each one is tested.
    RowCellRange(g, row, c1, c2, &begin, &end);
    for (i32 i = begin; i < end; ++i)
        if (NonEmpty(g, row, g->cells.data[i]->column)) return 1;
    return 0;
}

i32 AnyInColumn(const SheetGrid* g, i32 column, i32 r1, i32 r2) {
    // Nothing is stored beneath the last used row, so the search stops there. Without this limit a
    // tall area would be tested row by row down to its end.
    const i32 last = std::min(r2, LastUsedRow(g));
    for (i32 r = r1; r <= last; ++r)
        if (NonEmpty(g, r, column)) return 1;
    return 0;
}

// The data region around a: grown while a non-empty cell touches it, the
// diagonal neighbours included.
Area CurrentRegionOf(const SheetGrid* g, Area a) {
    // A step on one side can bring new cells into touch with another side, so all sides are tried
    // again until a full pass changes nothing. The area only grows and each step is held to the
    // sheet, so the loop ends. A cell with no filled neighbours is returned as it is.
    for (bool changed = true; changed;) {
        changed = false;
        if (a.firstRow >= 1) {
            // The diagonal neighbour needs its own test because the row and column tests look only
            // at cells directly beside the area. With just A1 and B2 filled, starting from B2,
            // this step alone extends the area to A1:B2.
            if (a.firstColumn > 0 && NonEmpty(g, a.firstRow - 1, a.firstColumn - 1)) {
                --a.firstRow, --a.firstColumn, changed = true;
            }
            // The row limit is tested again since the step before may have moved the area to row
            // 0, where there is no row above.
            if (a.firstRow >= 1 && AnyInRow(g, a.firstRow - 1, a.firstColumn, a.lastColumn)) {
                --a.firstRow, changed = true;
            }
            if (a.firstRow >= 1 && a.lastColumn < LastColumn && NonEmpty(g, a.firstRow - 1, a.lastColumn + 1)) {
                --a.firstRow, ++a.lastColumn, changed = true;
            }
        }
        if (a.firstColumn >= 1 && AnyInColumn(g, a.firstColumn - 1, a.firstRow, a.lastRow)) {
            --a.firstColumn, changed = true;
        }
        if (a.lastColumn < LastColumn && AnyInColumn(g, a.lastColumn + 1, a.firstRow, a.lastRow)) {
            ++a.lastColumn, changed = true;
        }
        // The same three tests are made for the row beneath: left diagonal, the row itself, right
        // diagonal. Each rechecks the bottom limit, as the one before may have used up the last
        // row.
        if (a.lastRow < LastRow) {
            if (a.firstColumn > 0 && NonEmpty(g, a.lastRow + 1, a.firstColumn - 1)) {
                ++a.lastRow, --a.firstColumn, changed = true;
            }
            if (a.lastRow < LastRow && AnyInRow(g, a.lastRow + 1, a.firstColumn, a.lastColumn)) {
                ++a.lastRow, changed = true;
            }
            if (a.lastRow < LastRow && a.lastColumn < LastColumn && NonEmpty(g, a.lastRow + 1, a.lastColumn + 1)) {
                ++a.lastRow, ++a.lastColumn, changed = true;
            }
        }
    }
    return a;
}

void RangeCurrentRegion(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    // A sheet without a grid has no data to search, so the range itself is returned.
    PushArea(c, call.t, g != nullptr ? CurrentRegionOf(g, call.t.area) : call.t.area);
}

void RangeCurrentArray(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    const Area& s = call.t.area;
    for (i32 i = 0; g != nullptr && i < g->arrayFormulas.count; ++i) {
        const Area& a = g->arrayFormulas.data[i]->area;
        // Only the first cell of the range is looked up. The whole area of the array formula that
        // holds it is returned, even when the range covers just a part of it.
        if (s.firstRow >= a.firstRow && s.firstRow <= a.lastRow && s.firstColumn >= a.firstColumn &&
            s.firstColumn <= a.lastColumn) {
            PushArea(c, call.t, a);
            return;
        }
    }
    // Reached when no array formula holds the cell, and also when the sheet has no grid. This is
    // an error, unlike MergeArea, which falls back to the range itself.
    RaiseError(c, ErrObjectDefined);
}

void RangeMergeArea(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    const Area& s = call.t.area;
    for (i32 i = 0; g != nullptr && i < g->mergedAreas.count; ++i) {
        const Area& a = *g->mergedAreas.data[i];
        if (s.firstRow >= a.firstRow && s.firstRow <= a.lastRow && s.firstColumn >= a.firstColumn &&
            s.firstColumn <= a.lastColumn) {
            PushArea(c, call.t, a);
            return;
        }
    }
    PushArea(c, call.t, s);
}

// The data-edge jump of Ctrl with an arrow key from position along one
// line: to the last non-empty cell of a block when the neighbour is filled,
// else to the next non-empty cell, else to the sheet's edge.
i32 DataEdge(const SheetGrid* g, i32 position, i32 step, i32 last, i32 (*filled)(const SheetGrid*, i32, i32),
             i32 other) {
    // Whether last equals LastRow tells if the line is a column or a row, and so which used limit
    // applies. The limit is needed only when moving forward; going back, the line ends at 0
    // anyway.
    const i32 usedLast = step > 0 ? (last == LastRow ? LastUsedRow(g) : LastUsedColumn(g)) : last;
    // A position off the line counts as not filled, so callers may test p + step at either end
    // without a check of their own.
    auto at = [&](i32 p) { return p >= 0 && p <= last && filled(g, p, other); };
    const i32 edge = step > 0 ? last : 0;
    if (position == edge) return position;
    i32 p = position;
    // With positions 0, 1, 2 and 5 filled and step 1, starting at 0 runs to the end of the block
    // at 2. From 2 the neighbour is empty, so the search below goes on to 5, and from 5 it finds
    // nothing and gives the sheet's edge.
    if (at(p) && at(p + step)) {
        while (p + step >= 0 && p + step <= last && at(p + step)) p += step;
        return p;
    }
    p += step;
    while (p >= 0 && p <= last && !at(p)) {
        // Past the last used position no filled cell can follow, so the answer is the edge. This
        // spares a walk over all the empty positions up to the end of the sheet.
        if (step > 0 && p > usedLast) return edge;
        p += step;
    }
    // The loop stops one step off the line if nothing was found going back, so -1 is brought back
    // to 0.
    return p < 0 ? 0 : p > last ? last : p;
}

// These two fit one signature to both directions: DataEdge passes the moving position first and
// the fixed one second, and each function puts them back in row and column order.
i32 FilledByRow(const SheetGrid* g, i32 row, i32 column) { return NonEmpty(g, row, column); }
i32 FilledByColumn(const SheetGrid* g, i32 column, i32 row) { return NonEmpty(g, row, column); }

const char16_t* const kEndNames[] = {nullptr, u"Direction"};

void RangeEnd(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 2, 2, kEndNames, &call)) return;
    i32 direction = 0;
    if (!ArgInt(c, call.args[1], &direction)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    Area a = call.t.area;
    const i32 r = a.firstRow, col = a.firstColumn;
    switch (direction) {
        case -4162:
        case -4121: {
            // The jump starts from the first cell of the range, whatever its size. Each pair of
            // codes shares one axis and differs only in the sign of the step.
            const i32 step = direction == -4121 ? 1 : -1;
            a.firstRow = a.lastRow = g != nullptr ? DataEdge(g, r, step, LastRow, FilledByRow, col) : r;
            break;
        }
        case -4159:
        case -4161: {
            const i32 step = direction == -4161 ? 1 : -1;
            a.firstColumn = a.lastColumn = g != nullptr ? DataEdge(g, col, step, LastColumn, FilledByColumn, r) : col;
            break;
        }
        default: RaiseError(c, ErrInvalidCall); return;
    }
    PushArea(c, call.t, a);
}

i32 CellShownAndUnlocked(const Workbook* book, const SheetGrid* g, const Cell* cell) {
    if (!IsRowShown(g, cell->row) || !IsColumnShown(book, g, cell->column)) return 0;
    // A format index outside the workbook's table gives no format, and such a cell counts as
    // locked, so the search in NextOrPrevious passes over it.
    const CellFormat* f = cell->format < u32(book->cellFormats.count) ? book->cellFormats.data[cell->format] : nullptr;
    return f != nullptr && !(f->flags & CellFormatLocked);
}

// Next (step 1) and Previous (step -1).
void NextOrPrevious(MacroContext* c, i32 step) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const Area& s = call.t.area;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    // Without protection every cell can be reached, so the answer is simply the column beside the
    // first cell, in the same row and never wrapping to another. With protection only shown,
    // unlocked cells count, and the stored cells are searched instead.
    if (g == nullptr || !IsSheetProtected(call.t.sheet)) {
        const i32 col = s.firstColumn + step;
        if (col < 0 || col > LastColumn) {
            RaiseError(c, ErrObjectDefined);
            return;
        }
        PushArea(c, call.t, Area{s.firstRow, s.firstRow, col, col});
        return;
    }
    // The stored cells in row-then-column order, searched round from the
    // position after (Next) or before (Previous) the source.
    const i32 n = g->cells.count;
    // Row and column are packed into one number so that comparing keys compares rows first and
    // columns second. This holds as long as a column fits in 16 bits.
    auto key = [](i32 row, i32 col) { return (i64(row) << 16) | col; };
    // For Next the search begins with the first stored cell after the source. For Previous it
    // finds the first one at or after the source, and the decrement below then steps back to the
    // one before it.
    const i64 from = step > 0 ? key(s.firstRow, s.firstColumn + 1) : key(s.firstRow, s.firstColumn);
    i32 start = 0;
    while (start < n && key(g->cells.data[start]->row, g->cells.data[start]->column) < from) ++start;
    if (step < 0) --start;
    for (i32 k = 0; k < n; ++k) {
        // The index wraps at both ends, and n is added because the remainder of a negative number
        // is negative in C++. With n = 5, start -1 and k = 0 it gives (-1 + 5) % 5 = 4, the last
        // cell. When n is 0 the loop body never runs, so there is no division by zero.
        const i32 i = ((start + step * k) % n + n) % n;
        const Cell* cell = g->cells.data[i];
        if (CellShownAndUnlocked(call.t.book, g, cell)) {
            PushArea(c, call.t, Area{cell->row, cell->row, cell->column, cell->column});
            return;
        }
    }
    // With no shown, unlocked cell stored on the sheet, the answer is the first cell of the
    // source.
    PushArea(c, call.t, Area{s.firstRow, s.firstRow, s.firstColumn, s.firstColumn});
}

void RangeNext(MacroContext* c) { NextOrPrevious(c, 1); }
void RangePrevious(MacroContext* c) { NextOrPrevious(c, -1); }

const char16_t* const kSpecialNames[] = {nullptr, u"Type", u"Value"};

void RangeSpecialCells(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 2, 3, kSpecialNames, &call)) return;
    i32 type = 0;
    if (!ArgInt(c, call.args[1], &type)) return;
    if (type != 11) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    Area used{0, 0, 0, 0};
    if (const SheetGrid* g = SheetGridOf(call.t.sheet)) GetUsedRange(g, &used);
    // A negative last row or column means there is no used cell, and the answer is then A1. The
    // same holds for a sheet without a grid, through the starting value of used.
    if (used.lastRow < 0 || used.lastColumn < 0) used = Area{0, 0, 0, 0};
    PushArea(c, call.t, Area{used.lastRow, used.lastRow, used.lastColumn, used.lastColumn});
}

// ---- Values and formulas -----------------------------------------------------------

void PushKind(MacroContext* c, MacroToken kind) {
    RangeCall call;
    // Nothing is read from the sheet yet. What is pushed is a reference to the property, and the
    // text getters installed for its kind by InstallRangeClass do the reading when the macro needs
    // the text.
    if (Begin(c, 1, 1, nullptr, &call)) PushRangeProperty(c, call.self, kind, kind);
}

void RangeValue(MacroContext* c) { PushKind(c, KindRangeValue); }
void RangeValue2(MacroContext* c) { PushKind(c, KindRangeValue2); }
void RangeFormula(MacroContext* c) { PushKind(c, KindRangeFormula); }
void RangeFormulaLocal(MacroContext* c) { PushKind(c, KindRangeFormulaLocal); }
void RangeFormulaR1C1(MacroContext* c) { PushKind(c, KindRangeFormulaR1C1); }
void RangeFormulaR1C1Local(MacroContext* c) { PushKind(c, KindRangeFormulaR1C1Local); }
void RangeNumberFormat(MacroContext* c) { PushKind(c, KindRangeNumberFormat); }

const CellFormat* FormatOfCell(const Workbook* book, const Cell* cell) {
    return cell != nullptr && cell->format < u32(book->cellFormats.count) ? book->cellFormats.data[cell->format]
                                                                          : nullptr;
}

// The top-left cell of a range property, or null (none stored, or gone).
Cell* FirstCell(MacroContext* c, MacroVariable* property, RangeTarget* t) {
    // A null result has two meanings: the range could not be resolved, or no cell is stored there.
    // Callers tell them apart by c->pendingError, and t is usable only when no error is pending.
    if (!ResolveLiveRange(c, property, t)) return nullptr;
    const SheetGrid* g = SheetGridOf(t->sheet);
    return g != nullptr ? FindCell(g, t->area.firstRow, t->area.firstColumn) : nullptr;
}

// The result is a fresh copy that passes to the caller. Null text becomes an empty string, so it
// is not confused with the null that FormulaText returns for an error.
char16_t* NewText(const char16_t* text) {
    char16_t* copy = nullptr;
    SetWideString(&copy, text != nullptr ? text : u"");
    return copy;
}

char16_t* FormulaText(MacroContext* c, MacroVariable* property, i32 language, i32 r1c1) {
    RangeTarget t;
    const Cell* cell = FirstCell(c, property, &t);
    // This must precede the use of t.book below, as t was not filled in if resolving failed.
    if (c->pendingError != 0) return nullptr;
    const CellFormat* f = FormatOfCell(t.book, cell);
    // A missing cell, a cell without a formula and a cell whose format hides its formula all give
    // empty text. A cell without a format is treated as not hidden.
    if (cell == nullptr || !CellHasFormula(cell) || (f != nullptr && (f->flags & CellFormatFormulaHidden)))
        return NewText(u"");
    if (!r1c1) return NewText(CellTextForEdit(t.bookIndex, cell, language, 1));
    // The cell's own position serves as the base for reading the tokens and as the origin for R1C1
    // offsets, so a relative reference to the cell above comes out relative to this cell.
    return NewText(FormulaToText(CellTokens(cell), {.language = language,
                                                    .book = t.bookIndex,
                                                    .baseRow = cell->row,
                                                    .baseCol = cell->column,
                                                    .r1c1Row = cell->row,
                                                    .r1c1Col = cell->column}));
}

// The four getters differ in two choices only: language 0 or the current language, and A1 or R1C1
// notation. Each returns a new string, which is why they go into the newTextGet slots.
char16_t* RangeFormulaGet(MacroContext* c, MacroVariable* p) { return FormulaText(c, p, 0, 0); }
char16_t* RangeFormulaLocalGet(MacroContext* c, MacroVariable* p) { return FormulaText(c, p, CurrentLanguage, 0); }
char16_t* RangeFormulaR1C1Get(MacroContext* c, MacroVariable* p) { return FormulaText(c, p, 0, 1); }
char16_t* RangeFormulaR1C1LocalGet(MacroContext* c, MacroVariable* p) { return FormulaText(c, p, CurrentLanguage, 1); }

// Unlike the formula getters, this returns text held by the workbook, or a literal, so the caller
// must not free it. That is why it is installed under borrowedGet.
const char16_t* RangeNumberFormatGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return nullptr;
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return u"";
    // The format is asked for by position and not through a stored cell, so a position where no
    // cell is stored can still report one.
    const i32 index = GetCellFormatIndex(g, t.area.firstRow, t.area.firstColumn);
    const CellFormat* f = index >= 0 && index < t.book->cellFormats.count ? t.book->cellFormats.data[index] : nullptr;
    if (f == nullptr) return u"";
    const i32 at = NumberFormatArrayFindId(&t.book->numberFormats, f->numberFormat);
    // The id of the format is looked up in the workbook's number formats, and an index at or past
    // the end means it was not found.
    return at < t.book->numberFormats.count ? t.book->numberFormats.data[at]->text : u"";
}

void RangeText(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    const Cell* cell = g != nullptr ? FindCell(g, call.t.area.firstRow, call.t.area.firstColumn) : nullptr;
    // Where no cell is stored there is nothing to show, so empty text is pushed without asking the
    // host.
    if (cell == nullptr) {
        PushString(c, MacroTypeString, u"");
        return;
    }
    // The text the cell shows: calculated, formatted by its number format
    // and fitted to its column as the sheet paints it; without a view, the
    // value's own text.
    Cell* shown = FindCell(g, call.t.area.firstRow, call.t.area.firstColumn);
    char16_t* text = Host.CellShownTextCopy(call.t.bookIndex, call.t.sheetIndex, shown);
    if (text != nullptr) {
        PushString(c, MacroTypeString, text);
        // The host handed over a copy, so it is released here once it has been pushed.
        FreeBlock(&text);
        return;
    }
    CellValue v{};
    GetCellValue(call.t.bookIndex, call.t.sheetIndex, cell->row, cell->column, &v);
    ClearValue(&v);
    const char16_t* own = CellTextInLanguage(call.t.bookIndex, shown, CurrentLanguage);
    PushString(c, MacroTypeString, own != nullptr ? own : u"");
}

void RangeHasFormula(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    const Area& a = call.t.area;
    // One flag for each kind of cell found: only with gives True, only without gives False, and
    // both together give Null. The loop can stop as soon as both are set, because nothing can
    // change the answer after that.
    bool with = false, without = false;
    if (g == nullptr) without = true;
    const i64 cells = i64(RowsOf(a)) * ColumnsOf(a);
    i64 stored = 0;
    for (i32 r = a.firstRow; g != nullptr && r <= a.lastRow && !(with && without); ++r) {
        if (r > LastUsedRow(g)) break;
        i32 begin = 0, end = 0;
        RowCellRange(g, r, a.firstColumn, a.lastColumn, &begin, &end);
        for (i32 i = begin; i < end; ++i) {
            ++stored;
            (CellHasFormula(g->cells.data[i]) ? with : without) = true;
        }
    }
    // Positions without a stored cell were not visited, yet they hold no formula. For A1:A3 with
    // formulas in A1 and A2 only, stored is 2 of 3, so without is set and the answer is Null.
    if (stored < cells) without = true;
    if (with && without)
        PushObjectType(c, MacroTypeVariant, MacroTypeNull);
    else
        PushBoolean(c, MacroTypeBoolean, with);
}

void RangeHasArray(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    PushBoolean(c, MacroTypeBoolean,
                g != nullptr && IsInArrayFormula(g, call.t.area.firstRow, call.t.area.firstColumn));
}

void RangePrefixCharacter(MacroContext* c) {
    RangeCall call;
    if (!Begin(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    // An index of -1 stands for a sheet without a grid and fails the range test that follows,
    // which leads to empty text.
    const i32 index = g != nullptr ? GetCellFormatIndex(g, call.t.area.firstRow, call.t.area.firstColumn) : -1;
    const CellFormat* f =
        index >= 0 && index < call.t.book->cellFormats.count ? call.t.book->cellFormats.data[index] : nullptr;
    PushString(c, MacroTypeString, f != nullptr && (f->flags & CellFormatQuotePrefix) ? u"'" : u"");
}

// ---- The member table ---------------------------------------------------------------

// clang-format off
const MemberRow kRangeMembers[] = {
    {u"Address", RangeAddress}, {u"Application", MemberApplication}, {u"Borders", RangeBorders},
    {u"Cells", RangeCells}, {u"Column", RangeColumn}, {u"Columns", RangeColumns}, {u"Count", RangeCount},
    {u"CountLarge", RangeCountLarge}, {u"Creator", MemberCreator}, {u"CurrentArray", RangeCurrentArray},
    {u"CurrentRegion", RangeCurrentRegion}, {u"End", RangeEnd}, {u"EntireColumn", RangeEntireColumn},
    {u"EntireRow", RangeEntireRow}, {u"Font", RangeFont}, {u"Formula", RangeFormula},
    {u"FormulaLocal", RangeFormulaLocal}, {u"FormulaR1C1", RangeFormulaR1C1},
    {u"FormulaR1C1Local", RangeFormulaR1C1Local}, {u"HasArray", RangeHasArray}, {u"HasFormula", RangeHasFormula},
    {u"Interior", RangeInterior}, {u"Item", RangeItem}, {u"MergeArea", RangeMergeArea}, {u"Next", RangeNext},
    {u"NumberFormat", RangeNumberFormat}, {u"Offset", RangeOffset}, {u"Parent", RangeParent},
    {u"PrefixCharacter", RangePrefixCharacter}, {u"Previous", RangePrevious}, {u"Range", RangeRange},
    {u"Resize", RangeResize}, {u"Row", RangeRow}, {u"Rows", RangeRows}, {u"SpecialCells", RangeSpecialCells},
    {u"Text", RangeText}, {u"Validation", RangeValidation}, {u"Value", RangeValue}, {u"Value2", RangeValue2},
    {u"Worksheet", RangeParent}, {u"Activate", RangeActivate}, {u"ClearContents", RangeClearContents},
    {u"Delete", RangeDelete}, {u"Height", RangeHeight}, {u"Insert", RangeInsert}, {u"Left", RangeLeft},
    {u"Select", RangeSelect}, {u"Top", RangeTop}, {u"Width", RangeWidth},
    // Members whose commands this program does not have yet.
    {u"AddComment", RangeAddComment}, {u"AdvancedFilter", RangeAdvancedFilterMember}, {u"AllowEdit", RangeAllowEditMember},
    {u"AutoFilter", RangeAutoFilterMember}, {u"AutoFit", RangeAutoFitMember}, {u"BorderAround", RangeBorderAroundMember}, {u"Calculate", RangeCalculateMember},
    {u"CalculateRowMajorOrder", RangeCalculateMember}, {u"Characters", RangeCharacters}, {u"Clear", RangeClearMember},
    {u"ClearComments", RangeClearComments}, {u"ClearFormats", RangeClearFormatsMember},
    {u"ClearHyperlinks", RangeClearHyperlinksMember}, {u"ColumnWidth", RangeColumnWidth}, {u"Comment", RangeComment}, {u"Copy", RangeCopyMember},
    {u"CreateNames", RangeCreateNamesMember}, {u"Cut", RangeCutMember}, {u"DataSeries", RangeDataSeriesMember},
    {u"Dirty", RangeDirtyMember}, {u"FillDown", RangeFillDownMember}, {u"FillLeft", RangeFillLeftMember}, {u"FillRight", RangeFillRightMember},
    {u"FillUp", RangeFillUpMember}, {u"Find", RangeFindMember}, {u"FormatConditions", RangeFormatConditions}, {u"FormulaHidden", RangeFormulaHidden},
    {u"Hidden", RangeHidden}, {u"HorizontalAlignment", RangeHorizontalAlignment}, {u"Hyperlinks", RangeHyperlinks},
    {u"Justify", RangeJustify}, {u"Locked", RangeLocked}, {u"Merge", RangeMergeMember},
    {u"MergeCells", RangeMergeCells}, {u"Name", RangeName}, {u"NoteText", RangeNoteTextMember}, {u"Orientation", RangeOrientation},
    {u"PasteSpecial", RangePasteSpecialMember}, {u"PrintPreview", RangePrintPreviewMember}, {u"Replace", RangeReplaceMember}, {u"RowHeight", RangeRowHeight},
    {u"Show", RangeShowMember}, {u"Sort", RangeSortMember}, {u"UnMerge", RangeUnMergeMember},
    {u"VerticalAlignment", RangeVerticalAlignment}, {u"WrapText", RangeWrapText},
    {u"AddCommentThreaded", nullptr}, {u"AddIndent", nullptr}, {u"AddressLocal", nullptr},
    {u"AllocateChanges", nullptr}, {u"ApplyNames", nullptr}, {u"ApplyOutlineStyles", nullptr}, {u"Areas", nullptr},
    {u"AutoComplete", nullptr}, {u"AutoFill", nullptr}, {u"AutoOutline", nullptr}, {u"CheckSpelling", nullptr},
    {u"ClearNotes", nullptr}, {u"ClearOutline", nullptr}, {u"ColumnDifferences", nullptr},
    {u"CommentThreaded", nullptr}, {u"Consolidate", nullptr}, {u"ConvertToLinkedDataType", nullptr},
    {u"CopyFromRecordset", nullptr}, {u"CopyPicture", nullptr}, {u"DataTypeToText", nullptr},
    {u"Dependents", nullptr}, {u"DialogBox", nullptr}, {u"DirectDependents", nullptr},
    {u"DirectPrecedents", nullptr}, {u"DiscardChanges", nullptr}, {u"DisplayFormat", nullptr},
    {u"EditionOptions", nullptr}, {u"Errors", nullptr}, {u"ExportAsFixedFormat", nullptr}, {u"FindNext", nullptr},
    {u"FindPrevious", nullptr}, {u"FlashFill", nullptr}, {u"FormulaArray", nullptr}, {u"FunctionWizard", nullptr},
    {u"Group", nullptr}, {u"HasRichDataType", nullptr}, {u"ID", nullptr}, {u"IndentLevel", nullptr},
    {u"InsertIndent", nullptr}, {u"LinkedDataTypeState", nullptr}, {u"ListHeaderRows", nullptr},
    {u"ListNames", nullptr}, {u"ListObject", nullptr}, {u"LocationInTable", nullptr}, {u"MDX", nullptr},
    {u"NavigateArrow", nullptr}, {u"NumberFormatLocal", nullptr}, {u"OutlineLevel", nullptr},
    {u"PageBreak", nullptr}, {u"Parse", nullptr}, {u"Phonetic", nullptr}, {u"Phonetics", nullptr},
    {u"PivotCell", nullptr}, {u"PivotField", nullptr}, {u"PivotItem", nullptr}, {u"PivotTable", nullptr},
    {u"Precedents", nullptr}, {u"PrintOut", nullptr}, {u"QueryTable", nullptr}, {u"ReadingOrder", nullptr},
    {u"RemoveDuplicates", nullptr}, {u"RemoveSubtotal", nullptr}, {u"RowDifferences", nullptr}, {u"Run", nullptr},
    {u"ServerActions", nullptr}, {u"SetCellDataTypeFromCell", nullptr}, {u"SetPhonetic", nullptr},
    {u"ShowCard", nullptr}, {u"ShowDependents", nullptr}, {u"ShowDetail", nullptr}, {u"ShowErrors", nullptr},
    {u"ShowPrecedents", nullptr}, {u"ShrinkToFit", nullptr}, {u"SortSpecial", nullptr}, {u"SoundNote", nullptr},
    {u"SparklineGroups", nullptr}, {u"Speak", nullptr}, {u"Style", nullptr}, {u"SubscribeTo", nullptr},
    {u"Subtotal", nullptr}, {u"Summary", nullptr}, {u"Table", nullptr}, {u"TextToColumns", nullptr},
    {u"Ungroup", nullptr}, {u"UseStandardHeight", nullptr}, {u"UseStandardWidth", nullptr}, {u"XPath", nullptr},
};
// clang-format on

MemberIndex RangeIndex;

// Finds the member through RangeIndex, so InstallRangeClass has to have built the index before the
// first call arrives.
void RangeMembers(MacroContext* context, MacroToken word) { RunMemberOf(context, RangeIndex, word); }

} // namespace

void InstallRangeClass(MacroObjectModel* model) {
    // The index comes first because RangeMembers, installed on the next step, looks its members up
    // there.
    BuildMemberIndex(&RangeIndex, kRangeMembers);
    model->members[MemberSlotRange] = RangeMembers;
    // The formula getters go into newTextGet, whose results are new strings, and the number format
    // into borrowedGet, whose result stays with its owner. Putting a getter in the wrong table
    // would leak its text or free text it does not own.
    model->newTextGet[MacroPropertySlot(KindRangeFormula)] = RangeFormulaGet;
    model->newTextGet[MacroPropertySlot(KindRangeFormulaLocal)] = RangeFormulaLocalGet;
    model->newTextGet[MacroPropertySlot(KindRangeFormulaR1C1)] = RangeFormulaR1C1Get;
    model->newTextGet[MacroPropertySlot(KindRangeFormulaR1C1Local)] = RangeFormulaR1C1LocalGet;
    model->borrowedGet[MacroPropertySlot(KindRangeNumberFormat)] = RangeNumberFormatGet;
    InstallRangeFormatAccessors(model);
}

// Range and Cells of Application work on the active sheet with the same
// rules as the members above.
void RangeOfActiveSheet(MacroContext* c, MacroToken cell1, MacroToken cell2, const RangeTarget& active) {
    // Cell1 may replace the whole target, not just the area, so a reference to another sheet gives
    // a range on that sheet. The active sheet only sets where the text is evaluated.
    RangeTarget t = active;
    if (IsMissingArg(cell1)) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    if (IsRangeHandle(c, cell1)) {
        if (!ResolveLiveRange(c, ResolveMacroHandle(c, cell1), &t)) return;
    } else {
        char16_t* text = nullptr;
        if (!MacroValueToString(c, cell1, &text)) return;
        CellValue v{};
        EvaluateFormulaText(active.bookIndex, active.sheetIndex, text, &v);
        FreeBlock(&text);
        // The value is cleared after the target has been read from it and before the result is
        // tested, so that success and failure both release it.
        const i32 ok = ReferenceValueTarget(active.bookIndex, active.sheetIndex, &v, &t);
        ClearValue(&v);
        if (!ok) {
            RaiseError(c, ErrTypeMismatch);
            return;
        }
    }
    if (!IsMissingArg(cell2)) {
        Area b{};
        // Cell2 adds only its area; book and sheet stay those found for Cell1. "B2" with "D1"
        // gives B1:D2, as Hull does not care which corner comes first.
        if (!CellArgArea(c, t, cell2, 0, &b)) return;
        t.area = Hull(t.area, b);
    }
    PushArea(c, t, t.area);
}

void CellsOfActiveSheet(MacroContext* c, MacroToken row, MacroToken column, const RangeTarget& active) {
    // With the whole sheet as base, indexes counted from its first cell are positions on the
    // sheet, so row 2 and column 3 give C2. A row number alone runs across the full width of the
    // sheet before going down.
    CellsOf(c, active, WholeSheet(), row, column);
}

void LinesOfActiveSheet(MacroContext* c, MacroToken index, i32 columns, const RangeTarget& active) {
    // Because the area starts at row 0 and column 0, numbers and text such as "B:C" name the
    // sheet's own rows and columns here.
    LinesOf(c, active, WholeSheet(), index, columns);
}
