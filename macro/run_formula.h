// Function procedures of the macro language called from worksheet formulas:
// the formula engine reaches these two through the macro event sink.
#pragma once

#include "model/evaluator_context.h"
#include "model/cellvalue.h"

// The module and procedure indexes of the first Function of the workbook's
// project named name (ignoring case), searching the modules and their
// procedures in order: 1 when found.
i32 FindFunctionProcedure(i32 book, const char16_t* name, i32* moduleIndex, i32* procedureIndex);
// Runs the Function as the only frame of a new run: slot 0 is the name
// operand, slots 1 to argc - 1 go to the parameters; the result is what the
// Function's own variable holds afterwards (empty without a project).
void CallFunctionProcedure(CellValue* slots, i32 argc, CellValue* result, const EvalContext* ctx, i32 moduleIndex,
                           i32 procedureIndex);
