// Active sheet, selection, scrolling and invalidation.
#include "grid/selection.h"

#include "foundation/shellservices.h"
#include "grid/geometry.h"
#include "grid/panes.h"
#include "grid/sheettabs.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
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

RECT AreaClientRect(const Area* area) { return PaneAreaClientRect(area); }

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
    i32 y = 0;
    if (g == nullptr || MainWindow == nullptr || !RowClientTop(g, row, &y)) return;
    RECT r{Layout.left, y, Layout.cellsLeft, y + RowHeightPixels(CurrentBook, ActiveSheetIndex(), row)};
    InvalidateRect(MainWindow, &r, FALSE);
}

void InvalidateColumnHeader(i32 col) {
    const SheetGrid* g = ActiveGrid();
    i32 x = 0;
    if (g == nullptr || MainWindow == nullptr || !ColumnClientLeft(g, col, &x)) return;
    RECT r{x, Layout.headerTop, x + ColumnWidthPixels(CurrentBook, ActiveSheetIndex(), col), Layout.cellsTop};
    InvalidateRect(MainWindow, &r, FALSE);
}

void SetSheetTopRow(i32 book, i32 sheet, i32 row) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    PaneLayout p;
    GetPaneLayout(g, &p);
    row = row < p.splitRow ? p.splitRow : row > kLastRow ? kLastRow : row;
    // With frozen panes the first origin stays the frozen pane's corner.
    if (!GetFrozenPanes(g)) g->paneOrigins[0].row = row;
    g->visibleArea.firstRow = row;
    if (IsActiveSheet(book, sheet)) Host.RefreshMainWindow();
}

void SetSheetLeftColumn(i32 book, i32 sheet, i32 col) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    PaneLayout p;
    GetPaneLayout(g, &p);
    col = col < p.splitColumn ? p.splitColumn : col > kLastColumn ? kLastColumn : col;
    if (!GetFrozenPanes(g)) g->paneOrigins[0].column = col;
    g->visibleArea.firstColumn = col;
    if (IsActiveSheet(book, sheet)) Host.RefreshMainWindow();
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
    // Rows and columns of the frozen pane are always in view.
    PaneLayout p;
    GetPaneLayout(g, &p);
    if (row >= p.splitRow) {
        const i32 top = ScrollAxis(row, p.topRow, g->visibleArea.lastRow, Layout.cellsTop + FrozenRowsHeight(g),
                                   Layout.cellsBottom, RowHeightPixels);
        if (top >= 0) SetActiveSheetTopRow(top);
    }
    if (col >= p.splitColumn) {
        const i32 left = ScrollAxis(col, p.leftColumn, g->visibleArea.lastColumn,
                                    Layout.cellsLeft + FrozenColumnsWidth(g), Layout.cellsRight, ColumnWidthPixels);
        if (left >= 0) SetActiveSheetLeftColumn(left);
    }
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
        Host.UpdateFormulaBar();
        // The list arrow and input tip of a validation follow the active cell.
        if (active) RefreshDrawingObjects();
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
    Host.RefreshMainWindow();
    Host.UpdateFormulaBar();
    ScrollSheetTabsToActive();
}
