// Helpers on array values shared with the sorting, uniqueness and lookup
// functions.
#pragma once

#include "model/evaluator_context.h"
#include "model/cellvalue.h"
#include "model/smallrecords.h"

i32 ArrayRowsEqual(const CellValue* array, u32 a, u32 b);
i32 ArrayColumnsEqual(const CellValue* array, u32 a, u32 b);
// The order of an array's rows, or of its columns with byColumns: the
// count items name the source row (column) of each output row (column).
struct ArrayOrder {
    const SortItem* items;
    i32 count;
    i32 byColumns;
};
// result becomes rows x columns: output row (column) i is a copy of the
// source row (column) that order.items[i] names.
void FillArrayInOrder(CellValue* result, u32 rows, u32 columns, const CellValue* source, const ArrayOrder& order);
// The argument converted to an array (a value becomes a 1 x 1 array); 0
// with the error in result, #VALUE! for an empty argument.
i32 ArrayArgument(CellValue* a, CellValue* result, const EvalContext* ctx);
// ArrayArgument for the bodies that read an array's tail: a reference past
// its sheet's stored rows becomes an array with a tail (model/coercion.h).
i32 TailArrayArgument(CellValue* a, CellValue* result, const EvalContext* ctx);
// result becomes rows firstRow .. endRow - 1 of array a, each of the
// columns[0 .. count) (or, when columns is null, columns firstColumn ..
// firstColumn + count - 1): rows of a's tail stay a tail of the result
// when there are two or more of them, so the block costs what it holds.
// #NUM! when what it must hold passes the bound of every array.
struct ArrayBlock {
    u32 firstRow, endRow;
    u32 firstColumn, count;
    const u32* columns;
};
void CopyArrayBlock(CellValue* result, const CellValue* a, const ArrayBlock& block);
// A sample of numbers as an array: an array as it stands, a number or a
// reference converted; 0 with the error in result, #VALUE! for text, a
// boolean or an empty argument.
i32 SampleArrayArgument(CellValue* a, CellValue* result, const EvalContext* ctx);
// An argument of a stacking function as an array: 1 when it is one, -1
// for an empty argument, which is passed over, 0 with the error in result.
i32 StackArgument(CellValue* a, CellValue* result, const EvalContext* ctx);
// Appends a copy of v (#N/A for null) to an array being built; 0 when out
// of memory.
i32 AppendElementCopy(CellValue* result, const CellValue* v);
// A result of rows x columns built from arrays with a tail: its rows from
// alikeFrom on are alike, and the row alikeFrom stands for them as the
// result's tail when there are two or more of them.  Place (r, c) is a copy
// of place(r, c, state) (#N/A for null).  #NUM! when what must be held
// passes the bound of every array.
struct ShapedResult {
    u32 rows, columns, alikeFrom;
};
using ResultPlace = const CellValue* (*)(u32 r, u32 c, const void* state);
void BuildShapedResult(CellValue* result, const ShapedResult& shape, ResultPlace place, const void* state);
// Place (r, c) of the arrays among args[0 .. argc) set side by side
// (across) or one over another: null past an array's rows (across) or
// columns.  For BuildShapedResult.
struct StackedArrays {
    const CellValue* args;
    i32 argc;
    i32 across;
};
const CellValue* StackedPlace(u32 r, u32 c, const void* stacked);
// The rows of a's tail, or a's rows when it has none.
inline u32 ArrayTailStart(const CellValue* a) { return ArrayHeldRows(a->array); }
// The zero-based position of the found element, or -1.  Match modes: 0
// exact, -1 exact or next smaller, 1 exact or next larger, 2 wildcard;
// search modes 1, -1 linear, 2, -2 binary over ascending or descending data.
i32 LookupSearch(const CellValue* value, const CellValue* array, i32 matchMode, i32 searchMode);
