// The shared-string table of a BIFF8 workbook: collected from the text
// cells of every sheet, sorted and free of duplicates, written as SST with
// its CONTINUE records and the EXTSST index, and read back into a list of
// RichStrings.
#pragma once

#include "formats/biff/biffrecords.h"
#include "foundation/arrays.h"
#include "model/cell.h"

// The writer's table: one cell per distinct (text, runs), in the order of
// the texts by code unit and then of their runs (fewer runs first, then
// position, then font).  The texts stay the cells'.
struct SharedStringTable {
    GrowArray<const Cell*> entries;
    u32 totalCount; // text cells, duplicates included
    // The text cells in collection order with their indexes: the writer
    // asks for them in that order, so the next one is tried first.
    GrowArray<const Cell*> walk;
    IntArray walkIndexes;
    i32 next;
};

// 1 when the cell holds a constant text (no formula, a string value).
i32 IsSharedStringCell(const Cell* cell);
void CollectSharedStrings(i32 book, SharedStringTable* table);
void FreeSharedStringTable(SharedStringTable* table);
// The index of the cell's (text, runs) in the table, by binary search
// unless it is the next text cell in collection order; -1 when absent.
i32 FindSharedString(const Cell* cell, SharedStringTable* table);
// SST and EXTSST.
void WriteBiff8SharedStrings(BiffWriter* w, const SharedStringTable* table);

// Reads the strings of the SST record that is the stream's current record
// (and its CONTINUE records) into list; 0 when the table is damaged.
i32 ReadBiff8SharedStrings(BiffStream* s, RichStringArray* list);
