// Operators and statement routines of the macro language.
//
// The interpreter calls one routine per operator word and per statement
// opcode with the running context.  Each takes its operands off the
// evaluation stack (the last operand on top), computes, and either pushes
// one result temporary or acts (assigns, jumps, opens a block).  A routine
// that fails sets the context's pending error, pushes nothing and does not
// jump; the interpreter then applies the procedure's On Error mode.
//
// Statement routines receive the interpreter's run: a jump sets its code
// position to the target minus one, because the run advances by one word
// after every opcode.  Routines that keep state across statements (Select,
// With, GoSub, the loops) push entries on the run's block stack, each entry
// its operand words with the opcode word on top; the word just below the
// opcode always holds the number of temporaries of the context when the
// entry was made, so that the temporaries the block still needs survive the
// end of the statement that made them.
#pragma once

#include "macro/runtime/macrorun.h"
#include "macro/language/records.h"

// ---- Operators (operator words 0-18 and 20-28) ------------------------------

void MacroOpConcat(MacroContext* context);
void MacroOpMultiply(MacroContext* context);
void MacroOpAdd(MacroContext* context);
void MacroOpSubtract(MacroContext* context);
void MacroOpDivide(MacroContext* context);
void MacroOpLess(MacroContext* context);
void MacroOpEqual(MacroContext* context);
void MacroOpGreater(MacroContext* context);
void MacroOpIntDivide(MacroContext* context);
void MacroOpPower(MacroContext* context);
void MacroOpLessEqual(MacroContext* context);
void MacroOpNotEqual(MacroContext* context);
void MacroOpGreaterEqual(MacroContext* context);
void MacroOpAssign(MacroContext* context);
void MacroOpSet(MacroContext* context);
void MacroOpLSet(MacroContext* context);
void MacroOpRSet(MacroContext* context);
void MacroOpUnaryPlus(MacroContext* context);
void MacroOpNegate(MacroContext* context);
void MacroOpMod(MacroContext* context);
void MacroOpIs(MacroContext* context);
void MacroOpLike(MacroContext* context);
void MacroOpNot(MacroContext* context);
void MacroOpAnd(MacroContext* context);
void MacroOpOr(MacroContext* context);
void MacroOpXor(MacroContext* context);
void MacroOpEqv(MacroContext* context);
void MacroOpImp(MacroContext* context);

// Whether text matches pattern: "*" any run, "?" one character, "~" makes
// the next character literal; ignoreCase compares without regard to case.
i32 MacroLikeMatch(const char16_t* pattern, const char16_t* text, i32 ignoreCase);

// ---- Statements ---------------------------------------------------------------
// Each statement routine gets the context, the interpreter's run (its code
// position and block stack) and the opcode it was called for, so that one
// routine serves a family of opcodes.

// Control flow.
void ExecCaseTest(MacroContext* context, MacroRun* run, u32 opcode);
void ExecCaseCompare(MacroContext* context, MacroRun* run, u32 opcode);
void ExecCaseRange(MacroContext* context, MacroRun* run, u32 opcode);
void ExecJump(MacroContext* context, MacroRun* run, u32 opcode);
void ExecDoTest(MacroContext* context, MacroRun* run, u32 opcode);
void ExecLoopTest(MacroContext* context, MacroRun* run, u32 opcode);
void ExecIf(MacroContext* context, MacroRun* run, u32 opcode);
void ExecSelect(MacroContext* context, MacroRun* run, u32 opcode);
void ExecEndSelect(MacroContext* context, MacroRun* run, u32 opcode);
void ExecWith(MacroContext* context, MacroRun* run, u32 opcode);
void ExecEndWith(MacroContext* context, MacroRun* run, u32 opcode);
void ExecGoTo(MacroContext* context, MacroRun* run, u32 opcode);
void ExecReturn(MacroContext* context, MacroRun* run, u32 opcode);
void ExecOnGoTo(MacroContext* context, MacroRun* run, u32 opcode);
void ExecResume(MacroContext* context, MacroRun* run, u32 opcode);

// The code position of a label word of the procedure, or -1.
i32 FindMacroLabel(const MacroProcedure* procedure, MacroToken label);

// For and For Each.
void ExecFor(MacroContext* context, MacroRun* run, u32 opcode);
void ExecNext(MacroContext* context, MacroRun* run, u32 opcode);
void ExecForEach(MacroContext* context, MacroRun* run, u32 opcode);
void ExecNextEach(MacroContext* context, MacroRun* run, u32 opcode);

// ReDim (and ReDim Preserve), Erase and the Mid statement.
void ExecReDim(MacroContext* context, MacroRun* run, u32 opcode);
void ExecErase(MacroContext* context, MacroRun* run, u32 opcode);
void ExecMid(MacroContext* context, MacroRun* run, u32 opcode);
