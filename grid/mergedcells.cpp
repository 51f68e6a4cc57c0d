// The merged area a cell lies in.
#include "grid/mergedcells.h"

const Area* CellMergedArea(const SheetGrid* g, i32 row, i32 col) {
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (AreaContainsCell(g->mergedAreas.data[i], row, col)) return g->mergedAreas.data[i];
    return nullptr;
}
