// The context of one formula evaluation: the cell whose formula runs and
// whether it runs as an array formula.  A plain value held by its caller;
// the evaluator, the conversions and the function bodies only read it.
#pragma once

#include "platform/wintypes.h"

struct EvalContext {
    i32 workbook; // index in OpenWorkbooks; names and extern sheets are read against it
    i32 sheet;    // sheet index in that workbook
    i32 row;      // 0-based position of the cell being calculated
    i32 column;
    i32 arrayFlag; // 1 inside the area of one of the sheet's array formulas
};

void ClearEvalContext(EvalContext* ctx);
void CopyEvalContext(EvalContext* dst, const EvalContext* src);
