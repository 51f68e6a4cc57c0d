// Active sheet, selection, scrolling and invalidation.
#include "grid/selection.h"

#include "foundation/shellservices.h"
#include "grid/geometry.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/lifecycle_services.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/window.h"

namespace {

bool IsActiveSheet(i32 book, i32 sheet) {
    const Workbook* b = BookAt(book);
    return book == CurrentBook && b != nullptr && b->activeSheet == sheet;
}

i32 ActiveSheetIndex() {
    const Workbook* b = ActiveBook();
    return b != nullptr ? b->activeSheet : -1;
}

}  // namespace

void ExpandSelectionToMergedCells(const SheetGrid* g, Area* a) {
    if (g == nullptr) return;
    for (bool grown = true; grown;) {
        grown = false;
        for (i32 i = 0; i < g->mergedAreas.count; ++i) {
            const Area* m = g->mergedAreas.data[i];
            Area meet;
            if (!IntersectAreas(a, m, &meet)) continue;
            if (m->firstRow < a->firstRow) a->firstRow = m->firstRow, grown = true;
            if (m->lastRow > a->lastRow) a->lastRow = m->lastRow, grown = true;
            if (m->firstColumn < a->firstColumn) a->firstColumn = m->firstColumn, grown = true;
            if (m->lastColumn > a->lastColumn) a->lastColumn = m->lastColumn, grown = true;
        }
    }
}

RECT AreaClientRect(const Area* area) {
    RECT r{};
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || area == nullptr) return r;
    const i32 book = CurrentBook, sheet = ActiveSheetIndex();
    const i32 top = g->paneOrigins[0].row, left = g->paneOrigins[0].column;
    const i32 r0 = area->firstRow > top ? area->firstRow : top;
    const i32 c0 = area->firstColumn > left ? area->firstColumn : left;
    if (area->lastRow < r0 || area->lastColumn < c0) return r;
    const i32 x0 = ColumnToX(book, sheet, left, 0), y0 = RowToY(book, sheet, top, 0);
    // Areas reaching past the visible cells are cut at the window's edge
    // instead of summing a million rows.
    const i32 lastRow = area->lastRow < g->visibleArea.lastRow + 1 ? area->lastRow : g->visibleArea.lastRow + 1;
    const i32 lastCol =
        area->lastColumn < g->visibleArea.lastColumn + 1 ? area->lastColumn : g->visibleArea.lastColumn + 1;
    r.left = Layout.cellsLeft + ColumnToX(book, sheet, c0, 0) - x0;
    r.top = Layout.cellsTop + RowToY(book, sheet, r0, 0) - y0;
    r.right = Layout.cellsLeft + ColumnToX(book, sheet, lastCol + 1, 0) - x0;
    r.bottom = Layout.cellsTop + RowToY(book, sheet, lastRow + 1, 0) - y0;
    RECT cells{Layout.cellsLeft, Layout.cellsTop, Layout.cellsRight, Layout.cellsBottom};
    RECT out{};
    IntersectRect(&out, &r, &cells);
    return out;
}

void InvalidateArea(const Area* area, i32 widen) {
    if (MainWindow == nullptr) return;
    RECT r = AreaClientRect(area);
    if (IsRectEmpty(&r)) return;
    // The selection frame reaches 2 pixels outside the area.
    if (widen) InflateRect(&r, 3, 3);
    InvalidateRect(MainWindow, &r, FALSE);
}

void InvalidateCell(i32 row, i32 col) {
    const Area a{row, row, col, col};
    InvalidateArea(&a, 1);
}

void InvalidateSelection() {
    const SheetGrid* g = ActiveGrid();
    if (g != nullptr) InvalidateArea(&g->selection, 1);
}

void InvalidateRowHeader(i32 row) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || MainWindow == nullptr || row < g->paneOrigins[0].row) return;
    const i32 sheet = ActiveSheetIndex();
    const i32 y = Layout.cellsTop + RowToY(CurrentBook, sheet, row, 0) - RowToY(CurrentBook, sheet, g->paneOrigins[0].row, 0);
    RECT r{Layout.left, y, Layout.cellsLeft, y + RowHeightPixels(CurrentBook, sheet, row)};
    InvalidateRect(MainWindow, &r, FALSE);
}

void InvalidateColumnHeader(i32 col) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || MainWindow == nullptr || col < g->paneOrigins[0].column) return;
    const i32 sheet = ActiveSheetIndex();
    const i32 x = Layout.cellsLeft + ColumnToX(CurrentBook, sheet, col, 0) -
                  ColumnToX(CurrentBook, sheet, g->paneOrigins[0].column, 0);
    RECT r{x, Layout.headerTop, x + ColumnWidthPixels(CurrentBook, sheet, col), Layout.cellsTop};
    InvalidateRect(MainWindow, &r, FALSE);
}

void SetSheetTopRow(i32 book, i32 sheet, i32 row) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    g->paneOrigins[0].row = row < 0 ? 0 : row > kLastRow ? kLastRow : row;
    g->visibleArea.firstRow = g->paneOrigins[0].row;
    if (IsActiveSheet(book, sheet)) RefreshMainWindow();
}

void SetSheetLeftColumn(i32 book, i32 sheet, i32 col) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    g->paneOrigins[0].column = col < 0 ? 0 : col > kLastColumn ? kLastColumn : col;
    g->visibleArea.firstColumn = g->paneOrigins[0].column;
    if (IsActiveSheet(book, sheet)) RefreshMainWindow();
}

void SetActiveSheetTopRow(i32 row) { SetSheetTopRow(CurrentBook, ActiveSheetIndex(), row); }
void SetActiveSheetLeftColumn(i32 col) { SetSheetLeftColumn(CurrentBook, ActiveSheetIndex(), col); }

namespace {

// The new first index so that index shows whole, or -1 when it already does.
i32 ScrollAxis(i32 index, i32 first, i32 last, i32 start, i32 far, i32 (*size)(i32, i32, i32)) {
    const i32 book = CurrentBook, sheet = ActiveSheetIndex();
    if (index < first) return index;
    if (index < last || index == first) return -1;
    if (index == last) {
        i32 y = start;
        for (i32 r = first; r <= last; ++r) y += size(book, sheet, r);
        if (y <= far) return -1;
    }
    i32 b = far - size(book, sheet, index);
    i32 r = index - 1;
    while (r > first) {
        b -= size(book, sheet, r);
        if (b < start) break;
        --r;
    }
    const i32 top = r + 1;
    return top > first + 1 ? top : first + 1;
}

}  // namespace

void ScrollCellIntoView(i32 row, i32 col) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const i32 top = ScrollAxis(row, g->paneOrigins[0].row, g->visibleArea.lastRow, Layout.cellsTop, Layout.cellsBottom,
                               RowHeightPixels);
    if (top >= 0) SetActiveSheetTopRow(top);
    const i32 left = ScrollAxis(col, g->paneOrigins[0].column, g->visibleArea.lastColumn, Layout.cellsLeft,
                                Layout.cellsRight, ColumnWidthPixels);
    if (left >= 0) SetActiveSheetLeftColumn(left);
}

void ScrollActiveCellIntoView() {
    const SheetGrid* g = ActiveGrid();
    if (g != nullptr) ScrollCellIntoView(g->activeCell.row, g->activeCell.column);
}

void SetSheetSelection(i32 book, i32 sheet, const Area* area, i32 setActive, i32 row, i32 col, i32 scroll) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || area == nullptr) return;
    const Area old = g->selection;
    g->selection = *area;
    ExpandSelectionToMergedCells(g, &g->selection);
    const bool active = IsActiveSheet(book, sheet);
    // The frames of both selections and the cells between them repaint.
    if (active) InvalidateArea(&old, 1);
    if (setActive) {
        if (scroll && active) ScrollCellIntoView(row, col);
        const CellPos was = g->activeCell;
        g->activeCell = CellPos{row, col};
        if (active) {
            if (was.row != row) InvalidateRowHeader(was.row), InvalidateRowHeader(row);
            if (was.column != col) InvalidateColumnHeader(was.column), InvalidateColumnHeader(col);
            if (was.row != row || was.column != col) InvalidateCell(was.row, was.column), InvalidateCell(row, col);
        }
        AppUiState.cellEditMode = 0;
        AppUiState.editInCell = 0;
        if (UpdateFormulaBar != nullptr) UpdateFormulaBar();
    }
    if (active) InvalidateSelection();
}

void SetSelection(const Area* area, i32 setActive, i32 row, i32 col, i32 scroll) {
    SetSheetSelection(CurrentBook, ActiveSheetIndex(), area, setActive, row, col, scroll);
}

void SelectCell(i32 row, i32 col, i32 scroll) {
    const Area a{row, row, col, col};
    SetSelection(&a, 1, row, col, scroll);
}

void SelectWholeSheet() {
    const Area a{0, kLastRow, 0, kLastColumn};
    SetSelection(&a, 0, 0, 0, 0);
}

void ActivateSheet(i32 book, i32 sheet) {
    Workbook* b = BookAt(book);
    if (b == nullptr || sheet < 0 || sheet >= b->sheets.count) return;
    AppUiState.endKeyMode = 0;
    if (book == CurrentBook) {
        if (b->activeSheet == sheet) return;
        b->activeSheet = sheet;
    } else {
        AppUiState.cellEditMode = 0;
        CurrentBook = book;
        AppUiState.editInCell = 0;
        b->activeSheet = sheet;
    }
    RefreshMainWindow();
    if (UpdateFormulaBar != nullptr) UpdateFormulaBar();
    ScrollSheetTabsToActive();
}
