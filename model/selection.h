// Selection helpers shared by the keyboard, the commands and the stylus:
// areas grown over merged cells, the active cell stepped over merged areas,
// and the selection extended while the stylus drags.
#pragma once

#include "model/sheetgrid.h"

void ExpandAreaToMergedCells(const SheetGrid* grid, Area* area);
void ExpandSelectionToMergedCells(SheetGrid* grid);
i32 SkipMergedRowsDown(const SheetGrid* grid, i32 row);
i32 SkipMergedRowsUp(const SheetGrid* grid, i32 row);
i32 SkipMergedColumns(const SheetGrid* grid, i32 col);
i32 SkipMergedColumnsLeft(const SheetGrid* grid, i32 col);

// The row (column) under a window coordinate of the active sheet, through
// the frozen pane and the scrolling one; may be one past the last.
i32 RowAtY(i32 y);
i32 ColumnAtX(i32 x);

// Drag modes: 0 both directions, 1 rows only, 2 columns only.
struct DragSelectionState {
    u32 dragging;
    i32 mode;
    Area startSelection;
    UINT_PTR timer;
    u32 lastPoint;  // x | y << 16
};
extern DragSelectionState DragSelection;

void BeginDragSelection(i32 mode);
// Extends the active sheet's selection to the cell at the window point.
void DragSelectionMove(i32 x, i32 y);
void EndDragSelection();
// Extends selection from the anchor to the window point by mode, scrolling
// the active sheet when the point lies beyond the cells; while it scrolls a
// 250 ms timer on the main window replays the point.  1 when it scrolled.
i32 ExtendSelectionByDrag(const SheetGrid* grid, i32 x, i32 y, i32 mode, const CellPos* anchor, Area* selection);
// The selection spanned by the anchor and the cell (row, col), by mode.
void ExtendSelectionToCell(i32 row, i32 col, i32 mode, const CellPos* anchor, Area* selection);
