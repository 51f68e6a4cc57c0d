// Scrolling the lower-right pane: the two scroll controls' range, page and
// position, their codes, and page steps along either axis.
#include "grid/panes.h"

#include "foundation/shellservices.h"
#include "grid/geometry.h"
#include "grid/gridlayout.h"
#include "grid/selection.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/message.h"

HWND VScrollControl = nullptr;
HWND HScrollControl = nullptr;

namespace {

i32 LastFilledColumn(const SheetGrid* g) {
    i32 last = 0;
    for (i32 i = 0; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->value.tag != ValEmpty && c->column > last) last = c->column;
    }
    return last;
}

void SendScrollInfo(HWND control, i32 min, i32 max, i32 page, i32 pos) {
    if (control == nullptr) return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = min;
    si.nMax = max;
    si.nPage = UINT(page);
    si.nPos = pos;
    SendMessageW(control, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&si));
}

} // namespace

void UpdateScrollRanges() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    PaneLayout p;
    GetPaneLayout(g, &p);
    if (VScrollRangeDirty) {
        VScrollRangeDirty = 0;
        i32 page = g->visibleArea.lastRow - p.topRow + 1;
        if (page < 1) page = 1;
        const i32 used = LastUsedRow(g);
        i32 max = (used > g->visibleArea.lastRow ? used : g->visibleArea.lastRow) + page;
        if (max > MaxRow) max = MaxRow;
        SendScrollInfo(VScrollControl, p.splitRow, max, page, p.topRow);
    }
    if (HScrollRangeDirty) {
        HScrollRangeDirty = 0;
        i32 page = g->visibleArea.lastColumn - p.leftColumn + 1;
        if (page < 1) page = 1;
        const i32 used = LastFilledColumn(g);
        i32 max = (used > g->visibleArea.lastColumn ? used : g->visibleArea.lastColumn) + page;
        if (max > MaxColumn) max = MaxColumn;
        SendScrollInfo(HScrollControl, p.splitColumn, max, page, p.leftColumn);
    }
}

namespace {

// A page back along one axis: as many indexes before the first shown one
// as fit between the frozen part and the far edge.
i32 PageBack(i32 first, i32 split, i32 start, i32 far, i32 (*size)(i32, i32, i32)) {
    if (first <= split) return first;
    i32 r = first, y = start;
    while (r > split) {
        y += size(CurrentBook, ActiveSheetIndex(), r - 1);
        if (y > far) break;
        --r;
    }
    return r == first ? first - 1 : r;
}

} // namespace

void ScrollPageUp() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    PaneLayout p;
    GetPaneLayout(g, &p);
    if (p.topRow <= p.splitRow) return;
    SetActiveSheetTopRow(
        PageBack(p.topRow, p.splitRow, Layout.cellsTop + FrozenRowsHeight(g), Layout.cellsBottom, RowHeightPixels));
}

void ScrollPageDown() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const i32 top = PaneTopRow(g), last = g->visibleArea.lastRow;
    i32 next = last == top ? last + 1 : last;
    if (next > MaxRow) next = MaxRow;
    SetActiveSheetTopRow(next);
}

void ScrollPageLeft() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    PaneLayout p;
    GetPaneLayout(g, &p);
    if (p.leftColumn <= p.splitColumn) return;
    SetActiveSheetLeftColumn(PageBack(p.leftColumn, p.splitColumn, Layout.cellsLeft + FrozenColumnsWidth(g),
                                      Layout.cellsRight, ColumnWidthPixels));
}

void ScrollPageRight() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const i32 left = PaneLeftColumn(g), last = g->visibleArea.lastColumn;
    i32 next = last == left ? last + 1 : last;
    if (next > MaxColumn) next = MaxColumn;
    SetActiveSheetLeftColumn(next);
}

void ScrollSheetVertically(i32 code, i32 position) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    PaneLayout p;
    GetPaneLayout(g, &p);
    i32 row = 0;
    switch (code) {
        case SB_LINEUP:
            if (PrevShownRow(g, p.topRow, &row) && row >= p.splitRow) SetActiveSheetTopRow(row);
            break;
        case SB_LINEDOWN:
            if (NextShownRow(g, p.topRow, &row)) SetActiveSheetTopRow(row);
            break;
        case SB_PAGEUP: ScrollPageUp(); break;
        case SB_PAGEDOWN: ScrollPageDown(); break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: SetActiveSheetTopRow(position); break;
        default: break;
    }
}

void ScrollSheetHorizontally(i32 code, i32 position) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    PaneLayout p;
    GetPaneLayout(g, &p);
    i32 col = 0;
    switch (code) {
        case SB_LINELEFT:
            if (PrevShownColumn(g, p.leftColumn, &col) && col >= p.splitColumn) SetActiveSheetLeftColumn(col);
            break;
        case SB_LINERIGHT:
            if (NextShownColumn(g, p.leftColumn, &col)) SetActiveSheetLeftColumn(col);
            break;
        case SB_PAGELEFT: ScrollPageLeft(); break;
        case SB_PAGERIGHT: ScrollPageRight(); break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: SetActiveSheetLeftColumn(position); break;
        default: break;
    }
}
