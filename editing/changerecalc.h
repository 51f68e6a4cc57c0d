// Recalculation after a change of cell contents: what depends on the
// changed cells (and the names that refer to them) is marked and the
// workbooks recalculated, unless calculation is manual; the conditional
// formats of the active sheet repaint.  Every store path of editing/ ends
// with one of these, once for the changed area.
#pragma once

#include "foundation/area.h"

struct Cell;

void RecalcAfterRangeChange(i32 book, i32 sheet, const Area* area);
void RecalcAfterCellStore(i32 book, i32 sheet, const Cell* cell);
void RecalcAfterCellChange(i32 book, i32 sheet, i32 row, i32 col);
