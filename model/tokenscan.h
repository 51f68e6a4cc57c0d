// Questions asked of a compiled formula without running it: which functions
// it calls, which names it uses, whether it reaches add-ins or other
// workbooks.  Each is one walk over the token bytes from offset 0 to
// tokenBytes, stepping from token to token by the size rule; none changes
// the formula.
#pragma once

#include "model/tokens.h"

// 1 when a tFunc or tFuncVar calls one of the n ids (whole 16-bit values),
// or a one-argument SUM attribute stands in for SUM (4) among them.
i32 TokensCallAnyOf(const TokenArray* tokens, const u32* ids, i32 n);
i32 TokensCallVolatileFn(const TokenArray* tokens);
i32 TokensCallVolatileOrSubtotal(const TokenArray* tokens);
i32 TokensCallHyperlink(const TokenArray* tokens);
i32 TokensCallSubtotal(const TokenArray* tokens);
i32 TokensCallSumOrSubtotal(const TokenArray* tokens);
i32 TokensCallIf(const TokenArray* tokens);
i32 TokensCallElse(const TokenArray* tokens);
i32 TokensCallElseIf(const TokenArray* tokens);
i32 TokensCallEndIf(const TokenArray* tokens);
i32 TokensCallNext(const TokenArray* tokens);
i32 TokensCallLoopStart(const TokenArray* tokens);
i32 TokensCallWhile(const TokenArray* tokens);
i32 TokensCallForOrForCell(const TokenArray* tokens);

// The argument count of the first IF called with tFuncVar, or -1.
i32 TokensFirstIfArgCount(const TokenArray* tokens);
i32 TokensCallSubtotalOrAggregate(const TokenArray* tokens, i32 book);
i32 TokensCallAddinName(const TokenArray* tokens, i32 book);
// Calls visit(context, book, text) for each name the formula of formulaBook
// names, by its text and the open workbook that holds it (a name of
// another workbook once for each open workbook of that file name), until
// visit returns 1; 1 when it did.
using NamedNameVisit = i32 (*)(void* context, i32 book, const char16_t* text);
i32 TokensVisitNamedNames(const TokenArray* tokens, i32 formulaBook, NamedNameVisit visit, void* context);
// 1 when the formula of formulaBook names defined name nameIndex (0-based)
// of nameBook.
i32 TokensReferToName(const TokenArray* tokens, i32 formulaBook, i32 nameBook, i32 nameIndex);
// 1 when the formula calls a function that the BIFF forms hold only as a
// call by name: ids 384 to 476 (add-in calls) and the ids of
// IsFileNamedFunctionId.
i32 TokensUseLateFunctionIds(const TokenArray* tokens);
// The built-in functions IFERROR, COUNTIFS, SUMIFS, AVERAGEIF and
// AVERAGEIFS (480 to 484), which the BIFF forms name "_xlfn." + name.
inline i32 IsFileNamedFunctionId(u32 id) { return id >= 480 && id <= 484; }
i32 IsMacroSheet3dRefFormula(const TokenArray* tokens, i32 book);
void TokensFirstExternRef(const TokenArray* tokens, i32* open, i32* notOpen);
void ClassifyExternSheetBook(i32 externSheet, i32* open, i32* notOpen);
// For a formula that is one tStr: whether its characters hold a 0 (the list
// separator of a typed validation list).
i32 TokensStringHoldsNul(const TokenArray* tokens);
void ClearWord(u32* word);

extern const u32 VolatileFunctionIds[9];
