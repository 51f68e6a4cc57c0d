// The column-run map of a grid: runs {first column, last column,
// ColumnProps} sorted by first column and disjoint, neighbours with equal
// properties merged after every ColumnRunArraySet, which keeps no run of
// DefaultColumnProps (all zero): a column no run covers has them.  Row records (RowInfo) are sorted by
// row, at most one per row.
#pragma once

#include "foundation/growarray.h"
#include "foundation/records.h"

constexpr u32 ColumnHidden = 1;
constexpr u32 ColumnCustomWidth = 2;
constexpr u32 ColumnBestFit = 4;
// The outline level (0 to 7) in bits 8 to 10 and the collapsed flag, where
// the binary files keep them in their column records' option word.
constexpr u32 ColumnOutlineShift = 8;
constexpr u32 ColumnCollapsed = 0x1000;
inline u32 ColumnOutlineLevel(u32 flags) { return (flags >> ColumnOutlineShift) & 7; }

struct ColumnProps {
    i32 width; // 1/256 of the digit width
    i32 format;
    u32 flags;
};
extern const ColumnProps DefaultColumnProps;
void ClearColumnProps(ColumnProps* p);
void CopyColumnProps(ColumnProps* dst, const ColumnProps* src);
i32 EqualColumnProps(const ColumnProps* a, const ColumnProps* b);

struct ColumnRun {
    i32 first;
    i32 last;
    ColumnProps props;
};
ColumnRun* NewColumnRun();
void FreeColumnRun(ColumnRun** slot);
void ClearColumnRun(ColumnRun* r);
void CopyColumnRun(ColumnRun* dst, const ColumnRun* src);
GM_ARRAY_OF_RECORDS(ColumnRunArray, ColumnRun)
GM_ARRAY_OF_BORROWED(ColumnPropsRefArray, ColumnProps)
// Appends a copy of every source run to what the destination holds.
i32 ColumnRunArrayCopy(ColumnRunArray* dst, const ColumnRunArray* src);

// Binary search: 1 and the index of the run holding col, else 0 and the
// insertion index.
i32 ColumnRunArrayFind(const ColumnRunArray* runs, i32 col, i32* index);
const ColumnProps* ColumnRunArrayGet(const ColumnRunArray* runs, i32 col);
const ColumnProps* ColumnRunArrayGetOrNull(const ColumnRunArray* runs, i32 col);
// Appends a run (readers meet columns in order), or lengthens the last run
// when the new one follows it with equal properties; 0 when out of memory.
i32 ColumnRunArrayAddRun(ColumnRunArray* runs, i32 first, i32 last, const ColumnProps* props);
// Gives one column the properties, splitting and merging runs; out of memory
// leaves the map as it was.
void ColumnRunArraySet(ColumnRunArray* runs, i32 col, const ColumnProps* props);
void ColumnRunArrayMerge(ColumnRunArray* runs);

i32 RowInfoArrayFind(const RowInfoArray* rows, i32 row, i32* index);
// Replaces the properties of the row's record or inserts a new one; 0 when
// out of memory.
i32 RowInfoArraySet(RowInfoArray* rows, i32 row, const RowProps* props);
RowProps* RowInfoArrayGet(const RowInfoArray* rows, i32 row);
