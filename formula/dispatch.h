// Between a function token and the body of a built-in function: array
// lifting over the single-value argument positions, and the dispatch by id
// space and number to the one body of a function.
#pragma once

#include <span>

#include "model/evaluator_context.h"
#include "model/cellvalue.h"

// The form of every function body.
using FunctionBody = void (*)(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);

// One row of the table from function numbers to bodies; a null body names a
// catalogued function whose body is not built (it evaluates to #NAME?).
struct FunctionBodyRow {
    i32 space;
    u32 id;
    FunctionBody body;
};

// Id spaces: 0 the built-in functions with macro commands and dialog forms,
// 1 the add-in functions, 2 the newer functions.
enum : i32 { FunctionSpaceBuiltin = 0, FunctionSpaceAddin = 1, FunctionSpaceNewer = 2 };

constexpr i32 MaxFunctionArguments = 255;

// A function a token calls: its id space and number, and its argument
// classes (FunctionDescriptor::classes; null for none).
struct CalledFunction {
    i32 space;
    u32 id;
    const char* classLetters;
};

// Calls the function's body, lifting it over the arrays given where its
// classes want single values: the body then runs once per element.
void CallWithArrayLifting(CellValue* args, i32 argc, CellValue* result, const CalledFunction& function,
                          const EvalContext* ctx);
// The bodies of the worksheet functions live above the formula engine: the
// program registers their table at start-up (shell/tables.cpp), a test its
// own.  The rows must outlive every evaluation; the first row of a number
// wins.  A catalogued function without a row (every one until a table is
// registered) is one whose body is not built.
void RegisterFunctionBodies(std::span<const FunctionBodyRow> rows);

// A catalogued function whose body is not built gives #NAME? (as an unknown
// function does); a number no catalogue carries leaves the result as it was.
void DispatchBuiltinFunction(i32 space, u32 id, CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The body of (space, id), or null.
FunctionBody FindFunctionBody(i32 space, u32 id);

void CoerceOperandToNumber(CellValue* v, const EvalContext* ctx);
void CoerceOperandToText(CellValue* v, const EvalContext* ctx);
