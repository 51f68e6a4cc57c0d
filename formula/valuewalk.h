// The walk over the values behind a reference or array operand, shared by
// the evaluator and the function bodies, and the SUM attribute of a formula
// that sums its one operand in place.
#pragma once

#include "model/cellvalue.h"
#include "model/evaluator_context.h"

// Visits one value: 1 to go on, 0 to stop the walk.
using ValueVisitor = i32 (*)(const CellValue* v, void* state);

// Visits the values of a ValRefList, ValArea or ValArray slot in walk order
// (sheet, area, row, column); areas are cut to the last used row of their
// sheet and each formula cell is calculated first.  Returns 1 when the walk
// ended, 0 when the visitor stopped it; a walk that cannot resolve its
// sheets or convert an area sets *error and returns 0.
i32 WalkReferenceValues(CellValue* slot, const EvalContext* ctx, ValueVisitor visit, void* state, CellValue* error);

// The SUM attribute of a formula: the one value v becomes its sum (an area
// cut to the used rows of its sheet, a reference list summed over its
// sheets; the first error met is the result).
void SumOneValue(CellValue* v, const EvalContext* ctx);
