// Between a function token and the body of a built-in function: array
// lifting over the single-value argument positions, and the dispatch by id
// space and number to the one body of a function.
#pragma once

#include <span>

#include "formula/catalogue.h"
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

// Id spaces: FunctionIdSpace of formula/catalogue.h.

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
// One element of a lifted call: the call for position (row, column) of the
// lifted shape, whose array arguments in lifted positions give their
// element there (a single row or column repeated), and the element of
// that position taken from its result, as the whole lifted call makes it.
struct LiftedPosition {
    CellValue* args; // the arguments, left as they were
    i32 argc;
    u32 row, column;
};
void CallLiftedElement(const LiftedPosition& at, CellValue* result, const CalledFunction& function,
                       const EvalContext* ctx);
// Functions whose value is one of their arguments handed back whole (a
// branch of IF, a value of CHOOSE, IFERROR's value for an error).
i32 HandsBackArguments(const CalledFunction* f);
// Whether argument i of a function with those n class letters is lifted
// over the arrays it is given.
i32 IsLiftedLetter(const char* classes, i32 n, i32 i);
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
// Whether the body of (space, id) reads an array's tail itself
// (model/cellvalue.h); every other body receives such an array made whole.
i32 ReadsArrayTails(i32 space, u32 id);

void CoerceOperandToNumber(CellValue* v, const EvalContext* ctx);
void CoerceOperandToText(CellValue* v, const EvalContext* ctx);
