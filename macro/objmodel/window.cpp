// The Window class and the Windows collection: how the active sheet of a
// workbook is shown.
#include <algorithm>

#include "editing/viewcmds.h"
#include "functions/xlmhost.h"
#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/objmodel/internal.h"
#include "macro/objmodel/objmodel.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/booklifecycle.h"
#include "model/cellvalue.h"
#include "model/host.h"
#include "model/units.h"
#include "model/workbook.h"

namespace {

// What one member call works on. A book of null and a bookIndex of -1 mean that no workbook was
// found, and they hold until ResolveWindow sets them.
struct WindowCall {
    MacroToken args[2];
    MacroVariable* self = nullptr;
    Workbook* book = nullptr;
    i32 bookIndex = -1;
};

// The common start of members without arguments. A window is known only by its workbook, so
// finding the window means finding the workbook. A null object leaves the defaults of the call in
// place and ends in the same ErrObjectGone as a workbook that cannot be found.
i32 BeginWindow(MacroContext* c, WindowCall* call) {
    if (!FetchObjectOnly(c, call->args)) return 0;
    call->self = ObjectOf(c, call->args[0]);
    if (call->self != nullptr) ResolveWindow(call->self, &call->book, &call->bookIndex);
    if (call->bookIndex >= 0 && call->book != nullptr) return 1;
    RaiseError(c, ErrObjectGone);
    return 0;
}

void WindowParent(MacroContext* c) {
    WindowCall call;
    if (BeginWindow(c, &call)) PushWorkbook(c, MacroClassWorkbook, call.book);
}

void WindowActivate(MacroContext* c) {
    WindowCall call;
    // A window that is already current is left alone, so nothing is activated a second time.
    if (BeginWindow(c, &call) && call.bookIndex != CurrentBook) ActivateWorkbook(call.bookIndex);
}

void WindowActiveSheet(MacroContext* c) {
    WindowCall call;
    if (!BeginWindow(c, &call)) return;
    // A workbook without an active sheet gives Nothing and not an error.
    if (Sheet* s = ActiveSheetOf(call.book))
        PushSheetObject(c, call.book, s);
    else
        PushObjectType(c, MacroClassWorksheet, MacroTypeNothing);
}

void WindowActiveChart(MacroContext* c) {
    WindowCall call;
    if (BeginWindow(c, &call)) PushActiveChart(c, call.book);
}

// A range of the window's active sheet: the active cell, the selection or
// the visible area.
void WindowArea(MacroContext* c, i32 which, i32 noGridError) {
    WindowCall call;
    if (!BeginWindow(c, &call)) return;
    Sheet* s = ActiveSheetOf(call.book);
    const SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    // The caller picks the error for a sheet without a grid: ActiveCell and RangeSelection pass
    // ErrInvalidCall, VisibleRange passes ErrObjectDefined.
    if (g == nullptr) {
        RaiseError(c, noGridError);
        return;
    }
    Area a = g->selection;
    // An Area lists first row, last row, first column and last column. An active cell at row 4,
    // column 2 therefore becomes {4, 4, 2, 2}, a range of one cell.
    if (which == 0) a = Area{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    if (which == 2) a = g->visibleArea;
    if (!CheckAreaInSheet(c, a)) return;
    PushRange(c, MacroClassRange, MacroClassRange, call.book, s, &a);
}
void WindowActiveCell(MacroContext* c) { WindowArea(c, 0, ErrInvalidCall); }
void WindowRangeSelection(MacroContext* c) { WindowArea(c, 1, ErrInvalidCall); }

// The selected drawing object as a Shape, else the selected cells; on a
// chart sheet its chart.
void WindowSelection(MacroContext* c) {
    WindowCall call;
    if (!BeginWindow(c, &call)) return;
    Sheet* s = ActiveSheetOf(call.book);
    // Has to come before the grid test, which would answer a sheet without a grid with a type
    // mismatch.
    if (s != nullptr && IsChartSheet(s)) return PushActiveChart(c, call.book);
    const SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    if (g == nullptr) return RaiseError(c, ErrTypeMismatch);
    // The index is checked at both ends before it is used; a negative one means that no object is
    // selected, and the cells are returned instead.
    if (g->selectedObject >= 0 && g->selectedObject < g->drawingObjects.count) {
        PushShape(c, MacroClassShape, MacroClassShape, call.book, s, g->drawingObjects.data[g->selectedObject]);
        return;
    }
    PushRange(c, MacroClassRange, MacroClassRange, call.book, s, &g->selection);
}
void WindowVisibleRange(MacroContext* c) { WindowArea(c, 2, ErrObjectDefined); }

// The number is 1 for each window, as a workbook has just one window in this model.
void WindowNumber(MacroContext* c) {
    WindowCall call;
    if (BeginWindow(c, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, 1);
}

// Pushes a property object of the given kind, which a macro can read or assign to; the accessors
// further down do the actual work. As a template it yields a separate function for each kind,
// which is what the rows of kWindowMembers need.
template <MacroToken Kind> void PushWindowKind(MacroContext* c) {
    WindowCall call;
    if (BeginWindow(c, &call)) PushWindow(c, Kind, call.book);
}

// ---- Accessors --------------------------------------------------------------------

// The window's workbook and the grid of its active sheet at the access.
SheetGrid* WindowGrid(MacroContext* c, MacroVariable* p, Workbook** book, i32* bookIndex) {
    // A null result means either that the workbook is gone, with an error raised, or that its
    // active sheet has no grid, with no error. In the first case the output parameters are not
    // written, so callers set them to null and -1 beforehand.
    Workbook* b = nullptr;
    i32 index = -1;
    ResolveWindow(p, &b, &index);
    if (index < 0 || b == nullptr) {
        RaiseError(c, ErrObjectGone);
        return nullptr;
    }
    // Handed out before the grid is looked up, so accessors of workbook settings get their book
    // even when the active sheet has no grid.
    if (book != nullptr) *book = b;
    if (bookIndex != nullptr) *bookIndex = index;
    Sheet* s = ActiveSheetOf(b);
    return s != nullptr ? SheetGridOf(s) : nullptr;
}

// The display option bits of the active sheet.
template <u32 Bit> i32 OptionGet(MacroContext* c, MacroVariable* p) {
    // Without a grid the option reads as 0.
    const SheetGrid* g = WindowGrid(c, p, nullptr, nullptr);
    return g != nullptr && (g->options & Bit) != 0;
}

template <u32 Bit> void OptionLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    i32 index = -1;
    SheetGrid* g = WindowGrid(c, p, &b, &index);
    if (g == nullptr) return;
    // Changes only the bit of this option. Options 7 with bit 2 switched off become 5, and any
    // non-zero value switches the bit on.
    g->options = value ? g->options | Bit : g->options & ~Bit;
    MarkWorkbookChanged(b);
    // Only the current workbook is redrawn; a change to another one is just recorded in it.
    if (index == CurrentBook) Host.RefreshMainWindow();
}

// The scroll-bar and tab flags of the workbook.
template <u32 Workbook::*Flag> i32 BookFlagGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    // The returned grid is ignored on purpose: these flags belong to the workbook, so the book
    // alone decides, whatever kind of sheet is active.
    WindowGrid(c, p, &b, nullptr);
    return b != nullptr && b->*Flag != 0;
}

template <u32 Workbook::*Flag> void BookFlagLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    i32 index = -1;
    WindowGrid(c, p, &b, &index);
    if (b == nullptr) return;
    // Stored as 0 or 1, so a True passed as -1 becomes 1.
    b->*Flag = value != 0;
    MarkWorkbookChanged(b);
    if (index == CurrentBook) Host.RefreshMainWindow();
}

// The grid counts rows from 0 and macros from 1, so a firstRow of 9 reads as 10. Without a grid
// the result is 0, which is no row number.
i32 ScrollRowGet(MacroContext* c, MacroVariable* p) {
    const SheetGrid* g = WindowGrid(c, p, nullptr, nullptr);
    return g != nullptr ? g->visibleArea.firstRow + 1 : 0;
}

i32 ScrollColumnGet(MacroContext* c, MacroVariable* p) {
    const SheetGrid* g = WindowGrid(c, p, nullptr, nullptr);
    return g != nullptr ? g->visibleArea.firstColumn + 1 : 0;
}

i32 ZoomGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    WindowGrid(c, p, &b, nullptr);
    // Zoom is kept in the sheet and not in the grid, so it can be read for an active sheet that
    // has no grid.
    const Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    return s != nullptr ? s->zoom : 0;
}

// A number is clamped to 10..400 per cent; True zooms to fit the
// selection (no undo step); other values change nothing.
void ZoomLet(MacroVariable* p, const CellValue* value) {
    Workbook* b = nullptr;
    i32 index = -1;
    // There is no macro context here to raise an error in, so the window is resolved directly and
    // not through WindowGrid, and one whose workbook is gone is passed over silently.
    ResolveWindow(p, &b, &index);
    Sheet* s = index >= 0 && b != nullptr ? ActiveSheetOf(b) : nullptr;
    // Only True is caught here. False is not a number either, so it falls through to the test
    // below and changes nothing.
    if (s != nullptr && value->tag == ValBoolean && value->boolean != 0) {
        Host.ZoomToFitSelection(index, b->activeSheet, 0);
        return;
    }
    if (s == nullptr || value->tag != ValNumber) return;
    // The fraction is dropped before the limits apply: 99.9 gives 99, 5 gives 10 and 1000 gives
    // 400.
    s->zoom = std::clamp(MacroTruncToInt(value->number), 10, 400);
    MarkWorkbookChanged(b);
    if (index == CurrentBook) Host.RefreshMainWindow();
}

// Only the state WindowShown reads as visible; a workbook that is hidden or was opened in the
// background gives 0.
i32 WindowVisibleGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    WindowGrid(c, p, &b, nullptr);
    return b != nullptr && b->windowState == WindowShown;
}

// Shows a hidden workbook or hides a shown one, as Window Unhide and Hide do
// (with undo); a workbook opened in the background stays as it is.
void WindowVisibleLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    i32 index = -1;
    WindowGrid(c, p, &b, &index);
    if (b == nullptr) return;
    // Each direction tests for the exact opposite state. Asking for the present state therefore
    // does nothing, and a third state matches neither branch.
    if (value && b->windowState == WindowHidden)
        XlmCommands.UnhideWorkbook(index);
    else if (!value && b->windowState == WindowShown)
        XlmCommands.HideWorkbook(index);
}

// Freezes the panes of the active sheet at its active cell, or unfreezes
// them; a value equal to the present state changes nothing.
void WindowFreezePanesLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    i32 index = -1;
    SheetGrid* g = WindowGrid(c, p, &b, &index);
    // Both sides are reduced to a yes or no before they are compared, so a True passed as -1
    // equals any non-zero pane state. SetFreezePanes gets no on or off value, and this test is
    // what keeps a repeated True from reaching it.
    if (g == nullptr || (GetFrozenPanes(g) != 0) == (value != 0)) return;
    i32 row = 0, column = 0;
    GetActiveCell(g, &row, &column);
    SetFreezePanes(index, b->activeSheet, row, column, 0);
}

// Gives Left, Top and WindowState their fixed values. The window is still looked up, so one whose
// workbook is gone raises its error and reads as 0.
double ConstantGet(MacroContext* c, MacroVariable* p, double value) {
    Workbook* b = nullptr;
    WindowGrid(c, p, &b, nullptr);
    return b != nullptr ? value : 0;
}
double LeftGet(MacroContext* c, MacroVariable* p) { return ConstantGet(c, p, -2.75); }
double TopGet(MacroContext* c, MacroVariable* p) { return ConstantGet(c, p, -22.25); }
i32 WindowStateGet(MacroContext* c, MacroVariable* p) { return i32(ConstantGet(c, p, -4137)); }
// Setter for properties whose value cannot be changed: a macro may assign to them without an
// error, and the assignment has no effect.
void IgnoreDouble(MacroContext*, MacroVariable*, double) {}
void IgnoreInt(MacroContext*, MacroVariable*, i32) {}

// The main window's layout edges (all 0 without a program window).
void Edges(i32 y[6], i32 x[7]) {
    // Zeroed first because the layout function may not be set; callers then subtract zeros and not
    // uninitialised values.
    for (i32 i = 0; i < 6; ++i) y[i] = 0;
    for (i32 i = 0; i < 7; ++i) x[i] = 0;
    if (ObjectFlows.LayoutEdges != nullptr) ObjectFlows.LayoutEdges(y, x);
}

// Edges, for the window p; 0 when it has no workbook.
i32 WindowEdges(MacroContext* c, MacroVariable* p, i32 y[6], i32 x[7]) {
    // Unlike Edges alone, this raises the error for a window that is gone. On a 0 the arrays are
    // left unset, so callers must test the result before they read them.
    Workbook* b = nullptr;
    WindowGrid(c, p, &b, nullptr);
    if (b == nullptr) return 0;
    Edges(y, x);
    return 1;
}

// The distance in pixels between two layout edges, turned into points, plus a fixed 25 points.
// Without a program window both edges are 0 and only the fixed part counts; a plain 0 means that
// the window has no workbook.
double WindowHeightGet(MacroContext* c, MacroVariable* p) {
    i32 y[6], x[7];
    return WindowEdges(c, p, y, x) ? PixelsYToPoints(y[5] - y[2]) + 25.0 : 0;
}

// The same for the width, from the edges x[1] and x[6] and with a fixed 5.5 points.
double WindowWidthGet(MacroContext* c, MacroVariable* p) {
    i32 y[6], x[7];
    return WindowEdges(c, p, y, x) ? PixelsXToPoints(x[6] - x[1]) + 5.5 : 0;
}

// Measures from the same starting edges as Height and Width but stops one edge earlier, at y[4]
// and x[5], and adds nothing. With y[2] = 100 and y[4] = 700 the height is 600 pixels turned into
// points. The value is pushed directly, as no property object is needed for a value that is only
// read.
void WindowUsable(MacroContext* c, i32 height) {
    WindowCall call;
    if (!BeginWindow(c, &call)) return;
    i32 y[6], x[7];
    Edges(y, x);
    PushDouble(c, MacroTypeDouble, MacroTypeDouble,
               height ? PixelsYToPoints(y[4] - y[2]) : PixelsXToPoints(x[5] - x[1]));
}
void WindowUsableHeight(MacroContext* c) { WindowUsable(c, 1); }
void WindowUsableWidth(MacroContext* c) { WindowUsable(c, 0); }

// Both limits are 2, so the object and Points must be given. The conversion does not depend on the
// window, so a[0] is not resolved to a workbook.
void WindowPointsToPixels(MacroContext* c, i32 vertical) {
    static const char16_t* const names[] = {nullptr, u"Points"};
    MacroToken a[2];
    double points = 0;
    if (!FetchMacroArgs(c, 2, 2, names, a) || c->pendingError != 0 || !MacroValueToDouble(c, a[1], &points)) return;
    PushLong(c, MacroTypeLong, MacroTypeLong, vertical ? PointsToPixelsY(points) : PointsToPixelsX(points));
}
void WindowPointsToScreenPixelsX(MacroContext* c) { WindowPointsToPixels(c, 0); }
void WindowPointsToScreenPixelsY(MacroContext* c) { WindowPointsToPixels(c, 1); }

// The first visible row or column of the window's active sheet.
void ScrollSheetTo(i32 book, SheetGrid* g, i32 row, i32 column) {
    // The book must be a valid index, which both kinds of caller have checked. A row or column of
    // -1 means that this direction stays as it is.
    const i32 sheet = BookAt(book)->activeSheet;
    // A position already shown is skipped, so neither the scroll function nor the grid is touched
    // for it.
    if (row >= 0 && row != g->visibleArea.firstRow) {
        // The scroll function is used when it is set; without one the new position is written
        // straight into the grid.
        if (ObjectFlows.SetSheetTopRow != nullptr)
            ObjectFlows.SetSheetTopRow(book, sheet, row);
        else
            g->visibleArea.firstRow = row;
    }
    if (column >= 0 && column != g->visibleArea.firstColumn) {
        if (ObjectFlows.SetSheetLeftColumn != nullptr)
            ObjectFlows.SetSheetLeftColumn(book, sheet, column);
        else
            g->visibleArea.firstColumn = column;
    }
}

void ScrollRowLet(MacroContext* c, MacroVariable* p, i32 value) {
    i32 index = -1;
    SheetGrid* g = WindowGrid(c, p, nullptr, &index);
    // Turns the macro's count from 1 into the grid's count from 0 and keeps it inside the sheet:
    // 10 becomes row 9, and 0 or less becomes the first row. The -1 leaves the column alone.
    if (g != nullptr) ScrollSheetTo(index, g, std::clamp(value - 1, 0, LastRow), -1);
}

void ScrollColumnLet(MacroContext* c, MacroVariable* p, i32 value) {
    i32 index = -1;
    SheetGrid* g = WindowGrid(c, p, nullptr, &index);
    // As for rows, with the roles swapped: -1 leaves the row alone and the column is limited to
    // LastColumn.
    if (g != nullptr) ScrollSheetTo(index, g, -1, std::clamp(value - 1, 0, LastColumn));
}

// SmallScroll by rows and columns, LargeScroll by the visible page.
void WindowScroll(MacroContext* c, i32 large) {
    static const char16_t* const names[] = {nullptr, u"Down", u"Up", u"ToRight", u"ToLeft"};
    MacroToken a[5];
    if (!FetchMacroArgs(c, 1, 5, names, a) || c->pendingError != 0) return;
    WindowCall call;
    // The window is resolved here and not by BeginWindow, which fetches an object alone and could
    // not take the four amounts.
    call.self = ObjectOf(c, a[0]);
    if (call.self != nullptr) ResolveWindow(call.self, &call.book, &call.bookIndex);
    if (call.bookIndex < 0 || call.book == nullptr) return RaiseError(c, ErrObjectGone);
    // The order is Down, Up, ToRight, ToLeft, and amounts left out stay 0. All are converted
    // before anything moves, so a bad argument leaves the view where it was.
    i32 by[4] = {0, 0, 0, 0};
    for (i32 i = 0; i < 4; ++i)
        if (!IsMissingArg(a[i + 1]) && !ArgInt(c, a[i + 1], &by[i])) return;
    Sheet* s = ActiveSheetOf(call.book);
    SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    if (g == nullptr) return RaiseError(c, ErrObjectDefined);
    // A reference to the live area. Both targets are therefore worked out from it before
    // ScrollSheetTo is called, which may change it.
    const Area& v = g->visibleArea;
    // A page is one row less than the rows shown, so a row of the old view stays in sight: with
    // rows 0 to 19 visible the step is 19. At least 1 is used, as a view of a single row would
    // otherwise never move.
    const i64 rowStep = large ? std::max(1, v.lastRow - v.firstRow) : 1;
    const i64 columnStep = large ? std::max(1, v.lastColumn - v.firstColumn) : 1;
    // Opposite amounts are set off against each other: from firstRow 10, Down 3 and Up 1 give row
    // 12 in a small scroll. Equal amounts give -1, meaning no move. The sum is done in 64 bits, so
    // large arguments are clamped to the sheet and do not overflow first.
    const i32 row = by[0] != by[1] ? i32(std::clamp<i64>(v.firstRow + rowStep * (i64(by[0]) - by[1]), 0, LastRow)) : -1;
    const i32 column =
        by[2] != by[3] ? i32(std::clamp<i64>(v.firstColumn + columnStep * (i64(by[2]) - by[3]), 0, LastColumn)) : -1;
    ScrollSheetTo(call.bookIndex, g, row, column);
}
void WindowSmallScroll(MacroContext* c) { WindowScroll(c, 0); }
void WindowLargeScroll(MacroContext* c) { WindowScroll(c, 1); }

// The next (step 1) or previous (-1) shown workbook, round the list; this
// one when no other is shown.
void WindowActivateStep(MacroContext* c, i32 step) {
    WindowCall call;
    // Without a current workbook nothing is activated.
    if (!BeginWindow(c, &call) || CurrentBook < 0) return;
    const i32 n = OpenWorkbooks.count;
    // k runs from 1 to n - 1, so every other workbook is tried once and this one is not.
    for (i32 k = 1; k < n; ++k) {
        // The second remainder is needed for steps backwards, as % keeps the sign in C++. With 3
        // workbooks, index 0 and step -1 the first remainder is -1, and adding 3 gives index 2,
        // the last one.
        const i32 i = ((call.bookIndex + step * k) % n + n) % n;
        if (OpenWorkbooks.data[i]->windowState == WindowShown) {
            ActivateWorkbook(i);
            return;
        }
    }
    // Reached only when no other workbook is shown. The window itself is then activated, unless it
    // is current already.
    if (call.bookIndex != CurrentBook) ActivateWorkbook(call.bookIndex);
}
void WindowActivateNext(MacroContext* c) { WindowActivateStep(c, 1); }
void WindowActivatePrevious(MacroContext* c) { WindowActivateStep(c, -1); }

// ---- Windows ------------------------------------------------------------------------

void WindowsCount(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* v = ObjectOf(c, o);
    // An object that cannot be found counts as an empty collection.
    PushLong(c, MacroTypeLong, MacroTypeLong, v != nullptr ? GetMacroItemCount(v) : 0);
}

// A window by number or by the file name part of a text.
void PushWindowItem(MacroContext* c, void* const* items, i32 count, MacroToken index) {
    // The index found counts from 1, hence the n - 1 below, and 0 means that there is no match.
    const i32 n = SelectItemIndex(c, index, items, count, WorkbookKey, WindowKeyText);
    if (n == 0) return;
    // The list belongs to the collection, which may be older than the present set of open
    // workbooks. A workbook is used only if it is still among them.
    if (WorkbookIndexOf(static_cast<Workbook*>(items[n - 1])) < 0) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushWindow(c, MacroClassWindow, static_cast<Workbook*>(items[n - 1]));
}

const char16_t* const kItemNames[] = {nullptr, u"Index"};

void WindowsItem(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 2, 2, kItemNames, a) || c->pendingError != 0) return;
    MacroVariable* v = ObjectOf(c, a[0]);
    // The items stay with the collection variable and are not freed here, unlike in
    // WindowsItemRoutine.
    if (v != nullptr) PushWindowItem(c, GetMacroItems(v), GetMacroItemCount(v), a[1]);
}

// The workbook whose Windows these are, or the Application's.
void WindowsParent(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* v = ObjectOf(c, o);
    PayloadRecords p;
    if (v != nullptr) ResolveCollection(v, &p, nullptr, nullptr);
    // A collection that names an open workbook returns that workbook; without one it counts as the
    // Application's.
    if (v != nullptr && p.book != nullptr && p.bookIndex >= 0)
        PushWorkbook(c, MacroClassWorkbook, p.book);
    else
        PushApplicationObject(c);
}

void WindowsItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    // The item array belongs to this function. PushWindowItem returns early on several paths and
    // never frees it, so it is freed here after the call, whatever the outcome.
    PushWindowItem(c, items, count, argument);
    FreeBlock(&items);
}

// clang-format off
const MemberRow kWindowMembers[] = {
    {u"Activate", WindowActivate}, {u"ActiveCell", WindowActiveCell}, {u"ActiveSheet", WindowActiveSheet},
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"Parent", WindowParent},
    {u"RangeSelection", WindowRangeSelection}, {u"Selection", WindowSelection},
    {u"VisibleRange", WindowVisibleRange}, {u"WindowNumber", WindowNumber},
    {u"DisplayFormulas", PushWindowKind<KindWindowDisplayFormulas>},
    {u"DisplayGridlines", PushWindowKind<KindWindowDisplayGridlines>},
    {u"DisplayHeadings", PushWindowKind<KindWindowDisplayHeadings>},
    {u"DisplayHorizontalScrollBar", PushWindowKind<KindWindowDisplayHorizontalScrollBar>},
    {u"DisplayVerticalScrollBar", PushWindowKind<KindWindowDisplayVerticalScrollBar>},
    {u"DisplayWorkbookTabs", PushWindowKind<KindWindowDisplayWorkbookTabs>},
    {u"DisplayZeros", PushWindowKind<KindWindowDisplayZeros>},
    {u"FreezePanes", PushWindowKind<KindWindowFreezePanes>},
    {u"Left", PushWindowKind<KindWindowLeft>}, {u"Top", PushWindowKind<KindWindowTop>},
    {u"ScrollColumn", PushWindowKind<KindWindowScrollColumn>}, {u"ScrollRow", PushWindowKind<KindWindowScrollRow>},
    {u"Visible", PushWindowKind<KindWindowVisible>}, {u"WindowState", PushWindowKind<KindWindowWindowState>},
    {u"Zoom", PushWindowKind<KindWindowZoom>},
    // Members whose commands this program does not have yet.
    {u"ActivateNext", WindowActivateNext}, {u"ActivatePrevious", WindowActivatePrevious}, {u"ActiveChart", WindowActiveChart}, {u"Close", WindowClose},
    {u"Height", PushWindowKind<KindWindowHeight>}, {u"Width", PushWindowKind<KindWindowWidth>},
    {u"LargeScroll", WindowLargeScroll}, {u"SmallScroll", WindowSmallScroll},
    {u"PointsToScreenPixelsX", WindowPointsToScreenPixelsX}, {u"PointsToScreenPixelsY", WindowPointsToScreenPixelsY},
    {u"UsableHeight", WindowUsableHeight}, {u"UsableWidth", WindowUsableWidth},
    {u"ActivePane", nullptr}, {u"ActiveSheetView", nullptr},
    {u"AutoFilterDateGrouping", nullptr}, {u"Caption", nullptr}, {u"DisplayOutline", nullptr},
    {u"DisplayRightToLeft", nullptr}, {u"DisplayRuler", nullptr}, {u"DisplayWhitespace", nullptr},
    {u"EnableResize", nullptr}, {u"GridlineColor", nullptr}, {u"GridlineColorIndex", nullptr}, {u"HWnd", nullptr},
    {u"Index", nullptr}, {u"NewWindow", nullptr}, {u"OnWindow", nullptr}, {u"Panes", nullptr},
    {u"PrintOut", nullptr}, {u"PrintPreview", nullptr}, {u"RangeFromPoint", nullptr}, {u"ScrollIntoView", nullptr},
    {u"ScrollWorkbookTabs", nullptr}, {u"SelectedSheets", nullptr}, {u"SheetViews", nullptr}, {u"Split", nullptr},
    {u"SplitColumn", nullptr}, {u"SplitHorizontal", nullptr}, {u"SplitRow", nullptr}, {u"SplitVertical", nullptr},
    {u"TabRatio", nullptr}, {u"Type", nullptr}, {u"View", nullptr},
};

const MemberRow kWindowsMembers[] = {
    {u"Application", MemberApplication}, {u"Count", WindowsCount}, {u"Creator", MemberCreator},
    {u"Item", WindowsItem}, {u"Parent", WindowsParent}, {u"Arrange", nullptr},
    // Known to the language, not built here.
    {u"BreakSideBySide", nullptr}, {u"CompareSideBySideWith", nullptr}, {u"ResetPositionSideBySide", nullptr},
    {u"SyncScrollingSideBySide", nullptr},
};
// clang-format on

MemberIndex WindowIndexTable, WindowsIndexTable;

void WindowMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, WindowIndexTable, word); }
void WindowsMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, WindowsIndexTable, word); }

} // namespace

// Builds both name indexes before the dispatchers that read them are registered. A property pushed
// by PushWindowKind works only if its kind also gets accessors here, so a new one needs both a
// table row and an entry below.
void InstallWindowClasses(MacroObjectModel* model) {
    BuildMemberIndex(&WindowIndexTable, kWindowMembers);
    BuildMemberIndex(&WindowsIndexTable, kWindowsMembers);
    model->members[MemberSlotWindow] = WindowMembers;
    model->members[MemberSlotWindows] = WindowsMembers;
    model->items[ItemSlotWindows] = WindowsItemRoutine;
    // Registers getter and setter under the same slot, so the two cannot end up with different
    // kinds.
    auto flag = [&](MacroToken kind, MacroIntGetter get, MacroIntSetter let) {
        model->intGet[MacroPropertySlot(kind)] = get;
        model->intLet[MacroPropertySlot(kind)] = let;
    };
    // The template argument is the bit of the option in the grid's options word, and getter and
    // setter must name the same one.
    flag(KindWindowDisplayFormulas, OptionGet<1>, OptionLet<1>);
    flag(KindWindowDisplayGridlines, OptionGet<2>, OptionLet<2>);
    flag(KindWindowDisplayHeadings, OptionGet<4>, OptionLet<4>);
    flag(KindWindowDisplayZeros, OptionGet<16>, OptionLet<16>);
    // Read like any other option bit, but written by a setter of its own, because freezing also
    // needs the position of the active cell.
    flag(KindWindowFreezePanes, OptionGet<8>, WindowFreezePanesLet);
    flag(KindWindowDisplayHorizontalScrollBar, BookFlagGet<&Workbook::hScrollBar>, BookFlagLet<&Workbook::hScrollBar>);
    flag(KindWindowDisplayVerticalScrollBar, BookFlagGet<&Workbook::vScrollBar>, BookFlagLet<&Workbook::vScrollBar>);
    flag(KindWindowDisplayWorkbookTabs, BookFlagGet<&Workbook::sheetTabs>, BookFlagLet<&Workbook::sheetTabs>);
    flag(KindWindowScrollRow, ScrollRowGet, ScrollRowLet);
    flag(KindWindowScrollColumn, ScrollColumnGet, ScrollColumnLet);
    model->doubleGet[MacroPropertySlot(KindWindowHeight)] = WindowHeightGet;
    // The size is worked out from the layout at each reading, so assigned values are accepted and
    // dropped.
    model->doubleLet[MacroPropertySlot(KindWindowHeight)] = IgnoreDouble;
    model->doubleGet[MacroPropertySlot(KindWindowWidth)] = WindowWidthGet;
    model->doubleLet[MacroPropertySlot(KindWindowWidth)] = IgnoreDouble;
    model->intGet[MacroPropertySlot(KindWindowZoom)] = ZoomGet;
    // Zoom has a setter outside the integer table because it must see the type of the value: True
    // means fit to the selection, while a number is a percentage.
    model->WindowZoomLet = ZoomLet;
    flag(KindWindowVisible, WindowVisibleGet, WindowVisibleLet);
    model->doubleGet[MacroPropertySlot(KindWindowLeft)] = LeftGet;
    model->doubleLet[MacroPropertySlot(KindWindowLeft)] = IgnoreDouble;
    model->doubleGet[MacroPropertySlot(KindWindowTop)] = TopGet;
    model->doubleLet[MacroPropertySlot(KindWindowTop)] = IgnoreDouble;
    model->intGet[MacroPropertySlot(KindWindowWindowState)] = WindowStateGet;
    model->intLet[MacroPropertySlot(KindWindowWindowState)] = IgnoreInt;
}
