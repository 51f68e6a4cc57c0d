// The frame every function body shares, and the walk over the values behind
// reference and array arguments.
#pragma once

#include "formula/dispatch.h"
#include "model/cellvalue.h"

// 1 when optional argument i is omitted: beyond the count or empty.
i32 ArgumentOmitted(const CellValue* args, i32 argc, i32 i);
// Converts slot in place to a number (text, boolean, empty, reference and
// array rules of the conversion table); 1 when it is a number, else 0 with
// the error in the slot.
i32 ArgumentToNumber(CellValue* slot, const EvalContext* ctx);

// Visits one value: 1 to go on, 0 to stop the walk.
using ValueVisitor = i32 (*)(const CellValue* v, void* state);

// Visits the values of a ValRefList, ValArea or ValArray slot in walk order
// (sheet, area, row, column); areas are cut to the last used row of their
// sheet and each formula cell is calculated first.  Returns 1 when the walk
// ended, 0 when the visitor stopped it; a walk that cannot resolve its
// sheets or convert an area sets *error and returns 0.
i32 WalkReferenceValues(CellValue* slot, const EvalContext* ctx, ValueVisitor visit, void* state, CellValue* error);
