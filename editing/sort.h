// Sorting a range's rows by key columns, or its columns by key rows, by the
// SortSpec every grid keeps.  The sort moves the cells themselves inside
// the cell store, adjusts the relative references of moved formulas,
// carries comments along and is undone by the inverse permutation.  Equal
// keys keep their order.
#pragma once

#include "model/cell.h"
#include "platform/wintypes.h"

// The range from the selection: the current region around a single cell,
// else the selection, clipped to the used cells.
void InitSortRange(i32 book, i32 sheet);
// hasHeader from the first two rows (columns): a header when their common
// kinds (number, text) differ.
void GuessSortHeader(i32 book, i32 sheet);
void GuessSortHeaderActive();
// 1 when sorted; 0 when refused (a merged area or an array formula in the
// range, after its message) or out of memory, nothing moved.
i32 SortRange(i32 book, i32 sheet);
i32 SortActiveSheet();
struct UndoRecord;
// A sort's undo record holds the lines' permutation; its replay moves the
// cells back and restores the rewritten formulas, the moved comments and
// the dropped HYPERLINK links.
i32 IsPermutationSortUndo(const UndoRecord* r);
void UndoSortPermutation(const UndoRecord* r);
// Empty < number < text < boolean < error; -1, 0 or 1.
i32 CompareCellValues(const Cell* a, const Cell* b, i32 matchCase);
