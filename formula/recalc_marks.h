// What the marking gives the whole recalculation (recalc_all.cpp): the lists
// of the formula cells waiting, the successors of the recorded order, and
// the spreading of marks between names and cells, by a look at every
// formula cell or from the listed cells.  recalc_marks.cpp defines them; it
// relies on recalc_depindex.h.
#pragma once

#include "formula/recalc_depindex.h"

// A spread of marks that lists a share of 1 / SpreadShareAlongOrder of the
// formula cells goes on along the order of the last whole calculation, in
// workbooks of at least MinCellsAlongOrder formula cells.
constexpr i64 SpreadShareAlongOrder = 8;
constexpr i64 MinCellsAlongOrder = 4096;

// Set while the calculation after a change of names runs: the cells
// listed for calculation are repainted, where few, instead of the grid.
extern i32 RecalcRepaintsListedCells;

i32 OrderSuccessorsReady();
i32 PendingListReady();
void CompactMarkedCells();
i32 AnyDirtyName();
i32 PropagateCellsToNames();
i32 PropagateNamesToNames();
i32 PropagateNamesToCells();
i32 PropagateCellsToCells();
i32 PropagateListedCellsToNames();
i32 PropagateNamesToIndexedCells();
i32 PropagateListedCellsToCells(i32* next, i64 stopAt, i32* stopped);
