// The built-in functions of the macro language.
//
// Each built-in is one handler named Vb and the keyword (VbAbs, VbChr); the
// handler of a keyword pair such as Chr and Chr$ also receives the calling
// keyword word and chooses its result type by it.  The interpreter reaches
// the handlers through BuiltinKeywordDispatch once no object member took
// the keyword word.
//
// Calling convention, shared by every handler:
//   1. on entry the evaluation stack ends with the call's argument handles
//      (the first deepest) and the argument-count marker;
//   2. FetchMacroArgs takes them off (error 450 leaves them there for the
//      interpreter's end-of-statement clean-up);
//   3. a failure is only a number stored as the context's pending error,
//      and nothing is pushed;
//   4. a success pushes one temporary with the result, or nothing for a
//      built-in without a value.
#pragma once

#include "macro/language/tokencode.h"
#include "macro/runtime/args.h"
#include "macro/library/vb_helpers.h"

struct MacroContext;
struct MacroVariable;

using MacroBuiltin = void (*)(MacroContext* context);
using MacroPairBuiltin = void (*)(MacroContext* context, MacroToken word);

// One row of the keyword table: the keyword index and its handler (a
// handler of a keyword pair in paired, any other in plain).
struct MacroBuiltinRow {
    u16 keyword;
    MacroBuiltin plain;
    MacroPairBuiltin paired;
};

// Runs the built-in of a TokKeyword word with an index below the keyword
// count: 1 when the keyword has a row (its handler ran; a known keyword
// without an implementation sets error 5, a member keyword without an
// object error 424, Missing pushes itself), 0 for a keyword that is no
// built-in (a statement or type word): the interpreter's
// "Unrecognised keyword token".
i32 BuiltinKeywordDispatch(MacroContext* context, MacroToken word);
// The row of a keyword index, or null.
const MacroBuiltinRow* FindMacroBuiltin(u32 keyword);

// ---- Interaction -----------------------------------------------------------------
void VbMsgBox(MacroContext* context);
void VbInputBox(MacroContext* context);
void VbBeep(MacroContext* context);
void VbDoEvents(MacroContext* context);
void VbShell(MacroContext* context);

// ---- Conversions, type tests, choices ------------------------------------------
void VbCBool(MacroContext* context);
void VbCByte(MacroContext* context);
void VbCCur(MacroContext* context);
void VbCDate(MacroContext* context, MacroToken word); // CDate, CVDate
void VbCDbl(MacroContext* context);
void VbCInt(MacroContext* context);
void VbCLng(MacroContext* context);
void VbCLngLng(MacroContext* context);
void VbCLngPtr(MacroContext* context);
void VbCSng(MacroContext* context);
void VbCStr(MacroContext* context);
void VbCVar(MacroContext* context);
void VbCVErr(MacroContext* context);
void VbStr(MacroContext* context, MacroToken word);
void VbHex(MacroContext* context, MacroToken word);
void VbOct(MacroContext* context, MacroToken word);
void VbVal(MacroContext* context);
void VbIsArray(MacroContext* context);
void VbIsDate(MacroContext* context);
void VbIsEmpty(MacroContext* context);
void VbIsError(MacroContext* context);
void VbIsMissing(MacroContext* context);
void VbIsNull(MacroContext* context);
void VbIsNumeric(MacroContext* context);
void VbIsObject(MacroContext* context);
void VbTypeName(MacroContext* context);
void VbVarType(MacroContext* context);
void VbIIf(MacroContext* context);
void VbChoose(MacroContext* context);
void VbSwitch(MacroContext* context);
void VbArray(MacroContext* context);
void VbLBound(MacroContext* context);
void VbUBound(MacroContext* context);
void VbPartition(MacroContext* context);
void VbTrue(MacroContext* context);
void VbFalse(MacroContext* context);
void VbNothing(MacroContext* context);
void VbCount(MacroContext* context);

// ---- Strings -------------------------------------------------------------------
void VbAsc(MacroContext* context); // Asc, AscW
void VbAscB(MacroContext* context);
void VbChr(MacroContext* context, MacroToken word);
void VbChrB(MacroContext* context, MacroToken word);
void VbChrW(MacroContext* context, MacroToken word);
void VbLen(MacroContext* context);
void VbLeft(MacroContext* context); // Left, Left$: both a Variant
void VbRight(MacroContext* context, MacroToken word);
void VbMid(MacroContext* context, MacroToken word);
void VbLTrim(MacroContext* context, MacroToken word);
void VbRTrim(MacroContext* context, MacroToken word);
void VbTrim(MacroContext* context, MacroToken word);
void VbInStr(MacroContext* context);
void VbInStrRev(MacroContext* context);
void VbStrComp(MacroContext* context);
void VbLCase(MacroContext* context, MacroToken word);
void VbUCase(MacroContext* context, MacroToken word);
void VbStrConv(MacroContext* context);
void VbReplace(MacroContext* context);
void VbStrReverse(MacroContext* context);
void VbSpace(MacroContext* context, MacroToken word);
void VbString(MacroContext* context, MacroToken word);
void VbSplit(MacroContext* context);
void VbJoin(MacroContext* context);
void VbFilter(MacroContext* context);

// ---- Financial -----------------------------------------------------------------
void VbFV(MacroContext* context);
void VbPV(MacroContext* context);
void VbPmt(MacroContext* context);
void VbIPmt(MacroContext* context);
void VbPPmt(MacroContext* context);
void VbNPer(MacroContext* context);
void VbRate(MacroContext* context);
void VbNPV(MacroContext* context);
void VbIRR(MacroContext* context);
void VbMIRR(MacroContext* context);
void VbSLN(MacroContext* context);
void VbSYD(MacroContext* context);
void VbDDB(MacroContext* context);

// ---- Math, colour, random ----------------------------------------------------------
void VbAbs(MacroContext* context);
void VbSgn(MacroContext* context);
void VbFix(MacroContext* context);
void VbInt(MacroContext* context);
void VbRound(MacroContext* context);
void VbAtn(MacroContext* context);
void VbCos(MacroContext* context);
void VbSin(MacroContext* context);
void VbTan(MacroContext* context);
void VbExp(MacroContext* context);
void VbLog(MacroContext* context);
void VbSqr(MacroContext* context);
void VbRGB(MacroContext* context);
void VbQBColor(MacroContext* context);
void VbRnd(MacroContext* context);
void VbRandomize(MacroContext* context);
