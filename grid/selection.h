// The active sheet, its selection and active cell, scrolling the active
// cell into view and invalidating what a change makes stale.
#pragma once

#include "foundation/area.h"
#include "model/sheetgrid.h"
#include "platform/wintypes.h"

void ActivateSheet(i32 book, i32 sheet);
void SetSheetSelection(i32 book, i32 sheet, const Area* area, i32 setActive, i32 row, i32 col, i32 scroll);
void SetSelection(const Area* area, i32 setActive, i32 row, i32 col, i32 scroll);
void SelectCell(i32 row, i32 col, i32 scroll);
void SelectWholeSheet();
void ScrollCellIntoView(i32 row, i32 col);
void ScrollActiveCellIntoView();
// The first shown row and column of the scrolling pane.
void SetSheetTopRow(i32 book, i32 sheet, i32 row);
void SetSheetLeftColumn(i32 book, i32 sheet, i32 col);
void SetActiveSheetTopRow(i32 row);
void SetActiveSheetLeftColumn(i32 col);
// Client pixels of an Area of the scrolling pane, cut to the cells
// rectangle; empty when none of it shows.
RECT AreaClientRect(const Area* area);
void InvalidateArea(const Area* area, i32 widen);
void InvalidateCell(i32 row, i32 col);
void InvalidateSelection();
void InvalidateRowHeader(i32 row);
void InvalidateColumnHeader(i32 col);
// The selection grown until no merged area crosses its border.
void ExpandSelectionToMergedCells(const SheetGrid* grid, Area* area);
