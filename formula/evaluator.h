// The formula evaluator: runs one compiled formula for one context on a
// stack of values and leaves one CellValue.
//
// Operand tokens push values, operator tokens call the operator routines,
// function tokens call the built-in bodies through array lifting and the
// dispatch.  IF, CHOOSE and IFERROR are lazy through their attribute
// tokens.  References stay references on the stack until an operand of
// value class asks for one cell (implicit intersection) or one of array
// class for an array.  Every evaluation starts behind a guard that refuses
// to run when the thread's stack is nearly used up.
#pragma once

#include "model/evaluator_context.h"
#include "model/tokens.h"
#include "model/cellvalue.h"
#include "platform/sysinfo.h"

struct SheetGrid;

// 1 when the evaluation ended normally (also when the guard refused it), 0
// when a close signal aborted it (the result is then left as it was).
// Counts the evaluations that ran anything besides arithmetic on numbers
// (a function, a name, a reference kept as such, a refused evaluation):
// while it stands still, no evaluation can have changed the workbooks.
extern u64 GeneralEvaluations;

i32 CheckEvalStackThenEvaluate(const TokenArray* tokens, CellValue* result, const EvalContext* ctx);
i32 EvaluateTokens(const TokenArray* tokens, CellValue* result, const EvalContext* ctx);
// CheckEvalStackThenEvaluate for the formula of a cell of grid, the grid of
// ctx's sheet as it stands (null when that sheet has none).
i32 EvaluateCellTokens(const TokenArray* tokens, CellValue* result, const EvalContext* ctx, SheetGrid* grid);
