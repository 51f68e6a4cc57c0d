// The merged area a cell lies in, as the painters and the text layout ask
// for it.  Relies on the sheet grid's list of merged areas only.
#pragma once

#include "foundation/area.h"
#include "model/sheetgrid.h"

// The merged area holding (row, col), or null.
const Area* CellMergedArea(const SheetGrid* grid, i32 row, i32 col);
