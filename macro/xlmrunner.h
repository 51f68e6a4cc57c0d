// The XLM macro-sheet runner: runs the formulas of a macro sheet one cell
// after the other, downwards, steered by the control-flow signals of the
// macro functions, and runs the macros that ON.SHEET registered.
#pragma once

#include "foundation/area.h"
#include "model/evaluator_context.h"
#include "model/tokens.h"
#include "model/cellvalue.h"
#include "model/eventsink.h"

// Runs the ON.SHEET macro registered for the current workbook's active
// sheet (kind 1 activation, 0 deactivation); only the first match runs.
void RunOnSheetMacros(i32 kind);
// Runs a macro given as text relative to a workbook and sheet given by name;
// the macro's argument is a reference to the caller's cell (#REF! without
// a caller).
void RunMacroByReferenceText(const char16_t* macroText, const char16_t* bookName, const char16_t* sheetName,
                             const MacroSheetCell* caller);
// Runs the macro an Auto_Open name's formula points to, with the workbook's
// file name as the argument.
void RunAutoOpenMacro(const TokenArray* tokens, i32 book, i32 sheet, const char16_t* fileName);

// Runs the macro that starts at the call's cell; result receives its
// returned value or its final signal.
void RunXlmMacro(const XlmMacroCall& call, CellValue* result);
// 1 when the tokens evaluate to a reference on a macro sheet.
i32 ResolveMacroCell(i32 book, i32 sheet, const TokenArray* tokens, i32* macroBook, i32* macroSheet, Area* macroArea);
// Runs the macro a defined name's formula points to.
void RunMacroFormula(const TokenArray* tokens, const EvalContext* context, const CellValue* argumentValue);
void RepaintIfMacroEcho();
// The evaluation of one macro cell (the evaluator; tests put a stand-in).
extern i32 (*XlmEvaluateCell)(const TokenArray* tokens, CellValue* result, const EvalContext* ctx);
