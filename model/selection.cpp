// Merged-cell stepping and the stylus drag of the selection.
#include "model/selection.h"

#include "foundation/shellservices.h"
#include "model/lifecycle_services.h"
#include "model/workbookopen.h"
#include "model/workbook.h"
#include "platform/window.h"

#include "grid/sheetview.h"

// The grid view's layout and pixel sizes, and the macro language's
// selection event, when they are linked.
extern GridLayout Layout __attribute__((weak));
i32 RowHeightPixels(i32 book, i32 sheet, i32 row) __attribute__((weak));
i32 ColumnWidthPixels(i32 book, i32 sheet, i32 col) __attribute__((weak));
void FireSheetSelectionChange() __attribute__((weak));

DragSelectionState DragSelection = {};

static i32 RowsOverlap(const Area* a, const Area* b) { return a->firstRow <= b->lastRow && a->lastRow >= b->firstRow; }
static i32 ColumnsOverlap(const Area* a, const Area* b) {
    return a->firstColumn <= b->lastColumn && a->lastColumn >= b->firstColumn;
}

void ExpandAreaToMergedCells(const SheetGrid* grid, Area* area) {
    for (i32 changed = 1; changed;) {
        changed = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (!RowsOverlap(m, area) || !ColumnsOverlap(m, area)) continue;
            Area grown = *area;
            if (m->firstRow < grown.firstRow) grown.firstRow = m->firstRow;
            if (m->lastRow > grown.lastRow) grown.lastRow = m->lastRow;
            if (m->firstColumn < grown.firstColumn) grown.firstColumn = m->firstColumn;
            if (m->lastColumn > grown.lastColumn) grown.lastColumn = m->lastColumn;
            if (!AreasEqual(&grown, area)) {
                *area = grown;
                changed = 1;
            }
        }
    }
}

void ExpandSelectionToMergedCells(SheetGrid* grid) { ExpandAreaToMergedCells(grid, &grid->selection); }

i32 SkipMergedRowsDown(const SheetGrid* grid, i32 row) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (ColumnsOverlap(m, &grid->selection) && m->firstRow <= row && m->lastRow > row) {
                row = m->lastRow;
                moved = 1;
            }
        }
    }
    return row;
}

i32 SkipMergedRowsUp(const SheetGrid* grid, i32 row) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (ColumnsOverlap(m, &grid->selection) && m->firstRow < row && m->lastRow >= row) {
                row = m->firstRow;
                moved = 1;
            }
        }
    }
    return row;
}

i32 SkipMergedColumns(const SheetGrid* grid, i32 col) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (RowsOverlap(m, &grid->selection) && m->firstColumn <= col && m->lastColumn > col) {
                col = m->lastColumn;
                moved = 1;
            }
        }
    }
    return col;
}

i32 SkipMergedColumnsLeft(const SheetGrid* grid, i32 col) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (RowsOverlap(m, &grid->selection) && m->firstColumn < col && m->lastColumn >= col) {
                col = m->firstColumn;
                moved = 1;
            }
        }
    }
    return col;
}

// Walks the frozen pane's rows (columns) and then the scrolling ones from
// the first visible until the edge passes the coordinate.
static i32 IndexAtCoordinate(i32 coordinate, i32 rows) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || &Layout == nullptr) return 0;
    i32 (*size)(i32, i32, i32) = rows ? RowHeightPixels : ColumnWidthPixels;
    if (size == nullptr) return 0;
    const i32 limit = rows ? 1048575 : 16383;
    i32 edge = rows ? Layout.cellsTop : Layout.cellsLeft;
    if (GetFrozenPanes(g)) {
        const i32 first = rows ? g->paneOrigins[0].row : g->paneOrigins[0].column;
        const i32 scrolling = rows ? g->paneOrigins[1].row : g->paneOrigins[1].column;
        for (i32 i = first; i < scrolling; ++i) {
            edge += size(CurrentBook, b->activeSheet, i);
            if (coordinate < edge) return i;
        }
    }
    const i32 start = rows ? g->visibleArea.firstRow : g->visibleArea.firstColumn;
    for (i32 i = start; i <= limit; ++i) {
        edge += size(CurrentBook, b->activeSheet, i);
        if (coordinate < edge) return i;
    }
    return limit + 1;
}

i32 RowAtY(i32 y) { return IndexAtCoordinate(y, 1); }
i32 ColumnAtX(i32 x) { return IndexAtCoordinate(x, 0); }

void ExtendSelectionToCell(i32 row, i32 col, i32 mode, const CellPos* anchor, Area* selection) {
    if (mode != 2) {
        selection->firstRow = anchor->row < row ? anchor->row : row;
        selection->lastRow = anchor->row < row ? row : anchor->row;
    }
    if (mode != 1) {
        selection->firstColumn = anchor->column < col ? anchor->column : col;
        selection->lastColumn = anchor->column < col ? col : anchor->column;
    }
}

void BeginDragSelection(i32 mode) {
    DragSelection.dragging = 1;
    DragSelection.mode = mode;
    const SheetGrid* g = ActiveGrid();
    DragSelection.startSelection = g != nullptr ? g->selection : Area{};
    if (MainWindow != nullptr) SetCapture(MainWindow);
}

void DragSelectionMove(i32 x, i32 y) {
    SheetGrid* g = ActiveGrid();
    if (!DragSelection.dragging || g == nullptr) return;
    i32 row = RowAtY(y), col = ColumnAtX(x);
    if (row > 1048575) row = 1048575;
    if (col > 16383) col = 16383;
    Area next = g->selection;
    ExtendSelectionToCell(row, col, DragSelection.mode, &g->activeCell, &next);
    DragSelection.lastPoint = static_cast<u32>(x & 0xFFFF) | (static_cast<u32>(y & 0xFFFF) << 16);
    if (AreasEqual(&next, &g->selection)) return;
    g->selection = next;
    InvalidateGridRect();
}

void EndDragSelection() {
    if (MainWindow != nullptr) ReleaseCapture();
    DragSelection.dragging = 0;
    const SheetGrid* g = ActiveGrid();
    if (g != nullptr && !AreasEqual(&g->selection, &DragSelection.startSelection) &&
        FireSheetSelectionChange != nullptr)
        FireSheetSelectionChange();
}
