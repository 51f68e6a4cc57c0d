// The AutoFilter state and the sort request that a grid keeps: the records
// and their families.  The matching and sorting that use them belong to the
// data commands.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"

// One condition of an AutoFilter column: kind 0 none, 6 comparison, 12
// blanks only, 14 non-blanks only; operator 1..6 for a comparison.
struct FilterCriterion {
    u32 kind;
    u32 op;
    char16_t* text;
};
void ClearFilterCriterion(FilterCriterion* c);
void CopyFilterCriterion(FilterCriterion* dst, const FilterCriterion* src);

struct AutoFilterColumn {
    u32 hasBlankEntries;
    u32 orJoin;
    u32 topMode;
    u32 top;
    i32 count;
    u32 percent;
    double threshold;
    FilterCriterion condition1;
    FilterCriterion condition2;
};
AutoFilterColumn* NewAutoFilterColumn();
void FreeAutoFilterColumn(AutoFilterColumn** slot);
void ClearAutoFilterColumn(AutoFilterColumn* c);
void CopyAutoFilterColumn(AutoFilterColumn* dst, const AutoFilterColumn* src);
// Active when it filters by top/bottom or has a first condition.
i32 IsFilterColumnActive(const AutoFilterColumn* c);
GM_ARRAY_OF_RECORDS(AutoFilterColumnArray, AutoFilterColumn)
GM_ARRAY_RECORD_COPY(AutoFilterColumnArray, AutoFilterColumn)

// The criteria pair of one column.
void ClearFilterCriterionPair(FilterCriterion pair[2]);
void CopyFilterCriterionPair(FilterCriterion dst[2], const FilterCriterion src[2]);

struct SortKey {
    i32 offset; // of the key column (row) from the range's first column (row)
    u32 descending;
    u32 word;
};
SortKey* NewSortKey();
void FreeSortKey(SortKey** slot);
void ClearSortKey(SortKey* k);
void CopySortKey(SortKey* dst, const SortKey* src);
GM_ARRAY_OF_RECORDS(SortKeyArray, SortKey)
GM_ARRAY_RECORD_COPY(SortKeyArray, SortKey)

struct SortSpec {
    Area range;
    i32 byColumns;
    i32 hasHeader;
    i32 matchCase;
    SortKeyArray keys;
};
void ClearSortSpec(SortSpec* s);
void CopySortSpec(SortSpec* dst, const SortSpec* src);
