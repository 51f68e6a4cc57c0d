// The mixed-type order of the SORT and SORTBY worksheet functions.  Both
// comparators fall back to the input position, so the sort is stable
// although the platform's quicksort is not.
#pragma once

#include "model/smallrecords.h"

// Negative when a comes first, positive when b does; equal keys by input
// position.
int CompareSortItemsUp(const SortItem* a, const SortItem* b);
int CompareSortItemsDown(const SortItem* a, const SortItem* b);
// order 1 ascending, any other value descending.
void SortItemArraySort(SortItemArray* list, i32 order);
