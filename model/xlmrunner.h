// The XLM macro-sheet runner: runs the formulas of a macro sheet one cell
// after the other, downwards, steered by the control-flow signals of the
// macro functions, and runs the macros that ON.SHEET registered.
#pragma once

#include "formula/tokens.h"
#include "model/cellvalue.h"

// Runs the ON.SHEET macro registered for the current workbook's active
// sheet (kind 1 activation, 0 deactivation); only the first match runs.
void RunOnSheetMacros(i32 kind);
// Runs a macro given as text relative to a workbook and sheet given by name.
void RunMacroByReferenceText(const char16_t* macroText, const char16_t* bookName, const char16_t* sheetName,
                             i32 withCaller, i32 callerBook, i32 callerSheet, i32 callerRow, i32 callerColumn);
// Runs the macro an Auto_Open name's formula points to, with the workbook's
// file name as the argument.
void RunAutoOpenMacro(const TokenArray* tokens, i32 book, i32 sheet, const char16_t* fileName);
