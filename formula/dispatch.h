// Between a function token and the body of a built-in function: array
// lifting over the single-value argument positions, and the dispatch by id
// space and number to the one body of a function.
#pragma once

#include "model/evaluator_context.h"
#include "model/cellvalue.h"

// The form of every function body.
using FunctionBody = void (*)(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);

// Id spaces: 0 the built-in functions with macro commands and dialog forms,
// 1 the add-in functions, 2 the newer functions.
enum : i32 { FunctionSpaceBuiltin = 0, FunctionSpaceAddin = 1, FunctionSpaceNewer = 2 };

constexpr i32 MaxFunctionArguments = 255;

void CallWithArrayLifting(CellValue* args, i32 argc, CellValue* result, i32 space, u32 id, const char* classLetters,
                          const EvalContext* ctx);
// A catalogued function whose body is not built gives #NAME? (as an unknown
// function does); a number no catalogue carries leaves the result as it was.
void DispatchBuiltinFunction(i32 space, u32 id, CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The body of (space, id), or null.
FunctionBody FindFunctionBody(i32 space, u32 id);

void CoerceOperandToNumber(CellValue* v, const EvalContext* ctx);
void CoerceOperandToText(CellValue* v, const EvalContext* ctx);
