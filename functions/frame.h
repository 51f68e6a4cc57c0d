// The frame every function body shares; the walk over the values behind
// reference and array arguments is the formula engine's (valuewalk.h).
#pragma once

#include "formula/dispatch.h"
#include "formula/valuewalk.h"
#include "model/cellvalue.h"

// One call of a function body as the dispatcher makes it: the arguments,
// their count, the slot of the result and the context.  The argument
// readers that need all four take them together.
struct BodyCall {
    CellValue* args;
    i32 argc;
    CellValue* result;
    const EvalContext* ctx;
};

// 1 when optional argument i is omitted: beyond the count or empty.
i32 ArgumentOmitted(const CellValue* args, i32 argc, i32 i);
// Converts slot in place to a number (text, boolean, empty, reference and
// array rules of the conversion table); 1 when it is a number, else 0 with
// the error in the slot.
i32 ArgumentToNumber(CellValue* slot, const EvalContext* ctx);
