// Merged-cell stepping and the stylus drag of the selection.
#include "model/selection.h"

#include "foundation/shellservices.h"
#include "model/lifecycle_services.h"
#include "model/workbookopen.h"
#include "model/workbook.h"
#include "platform/window.h"

// The grid view's cell under a window point and its selection setter, and
// the macro language's selection event, when they are linked.
i32 CellAtWindowPoint(i32 x, i32 y, i32* row, i32* col) __attribute__((weak));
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
    if (!DragSelection.dragging || g == nullptr || CellAtWindowPoint == nullptr) return;
    i32 row = 0, col = 0;
    if (!CellAtWindowPoint(x, y, &row, &col)) return;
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
