// Selection helpers shared by the keyboard, the commands and the stylus:
// areas grown over merged cells, the active cell stepped over merged areas,
// and the span of a selection drag.  The drag itself, in window pixels, is
// the grid view's (grid/selection.h).
#pragma once

#include "model/sheetgrid.h"

void ExpandAreaToMergedCells(const SheetGrid* grid, Area* area);
void ExpandSelectionToMergedCells(SheetGrid* grid);
i32 SkipMergedRowsDown(const SheetGrid* grid, i32 row);
i32 SkipMergedRowsUp(const SheetGrid* grid, i32 row);
i32 SkipMergedColumns(const SheetGrid* grid, i32 col);
i32 SkipMergedColumnsLeft(const SheetGrid* grid, i32 col);

// The selection spanned by the anchor and the cell (row, col), by mode.
void ExtendSelectionToCell(i32 row, i32 col, i32 mode, const CellPos* anchor, Area* selection);
