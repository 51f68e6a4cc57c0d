// Merged-cell stepping and the span of a selection drag.
#include "model/selection.h"

static i32 RowsOverlap(const Area* a, const Area* b) { return a->firstRow <= b->lastRow && a->lastRow >= b->firstRow; }
static i32 ColumnsOverlap(const Area* a, const Area* b) {
    return a->firstColumn <= b->lastColumn && a->lastColumn >= b->firstColumn;
}

void ExpandAreaToMergedCells(const SheetGrid* grid, Area* area) {
    if (grid == nullptr || area == nullptr) return;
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
