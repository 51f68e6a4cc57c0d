// The memory a sheet's cells need for themselves, for the benchmarks that
// compare it with what opening a file took: each record, its slot in the
// cell list, and the text of each string cell, a text shared by several
// values counted in equal parts to each.
#pragma once

#include <cstddef>

#include "model/cell.h"
#include "model/sheetgrid.h"

inline double CellTextShareBytes(const char16_t* text) {
    const double block = double(sizeof(u32) * 2 + (ValueTextLength(text) + 1) * sizeof(char16_t));
    return block / double(ValueTextHolders(text));
}

inline size_t CellOwnBytes(const SheetGrid* g) {
    double bytes = double(g->cells.count) * double(sizeof(Cell) + sizeof(Cell*));
    for (i32 i = 0; i < g->cells.count; ++i)
        if (g->cells.data[i]->value.tag == ValString) bytes += CellTextShareBytes(g->cells.data[i]->value.text);
    return size_t(bytes + 0.5);
}
