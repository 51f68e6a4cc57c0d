// The memory a sheet's cells need for themselves, for the benchmarks that
// compare it with what opening a file took: each record, its slot in the
// cell list, and the text of each string cell.
#pragma once

#include <cstddef>

#include "model/cell.h"
#include "model/sheetgrid.h"

inline size_t CellOwnBytes(const SheetGrid* g) {
    size_t bytes = size_t(g->cells.count) * (sizeof(Cell) + sizeof(Cell*));
    for (i32 i = 0; i < g->cells.count; ++i)
        if (g->cells.data[i]->value.tag == ValString) {
            const char16_t* t = g->cells.data[i]->value.text;
            size_t n = 0;
            while (t[n] != 0) ++n;
            bytes += (n + 1) * sizeof(char16_t);
        }
    return bytes;
}
