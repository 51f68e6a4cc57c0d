// Names in formulas: defined names (tName), names reached through the
// extern-sheet table (tNameX), and the calls of functions that are named
// rather than numbered.  A name's formula is evaluated where it is used,
// for the cell that uses it, through the engine table's EvaluateFormula (the
// evaluator's entry): the evaluator calls these, and they reach it back only
// through that table, so that the two files depend on each other one way.
#pragma once

#include "model/evaluator_context.h"
#include "model/cellvalue.h"
#include "model/definedname.h"

DefinedName* ResolveNameScope(const DefinedNameArray* names, u32 number, i32 sheet);
// Binds the names written without a sheet (tName) that stand for a name
// of another sheet than sheet (-1: the workbook) as the same text compiled
// there binds: for a formula copied to that sheet, or the formula of a
// name of that scope.  Missing names are added without a formula.  1 when
// a token changed.
i32 RebindBareNames(i32 book, TokenArray* tokens, i32 sheet);
// The value of a tName (id byte with its class) into v.
void EvalNameToken(CellValue* v, u32 number, u8 id, const EvalContext* ctx);
// The value of a tNameX into v.
void EvalNameXToken(CellValue* v, u32 externSheet, u32 number, u8 id, const EvalContext* ctx);
// A call by name: slot 0 names the callee; the result goes to result.
void CallByName(CellValue* slots, i32 argc, CellValue* result, const EvalContext* ctx);
// Moves the relative parts of the references of a name's formula (kept as
// if defined at A1) by the row and column of the cell that uses it.
void RebaseNameReferences(TokenArray* tokens, i32 row, i32 column);
