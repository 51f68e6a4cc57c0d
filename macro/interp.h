// The interpreter of the macro language: runs the token code of one
// procedure activation, the last context of a run's frame list.
//
// Every word of the code is acted on by its class: literals and slots are
// pushed as handles on the context's evaluation stack, operators, built-ins,
// statement opcodes and object members go to their routines, and a statement
// end empties the evaluation stack and the statement's temporaries.  After
// every word the run checks, in this order, the end flag, the Escape key,
// the pending run-time error (handled by the procedure's On Error mode) and
// the internal error text (which ends the whole run, callers included).
//
// Statement routines reach the run through MacroRun (macrorun.h).
#pragma once

#include "macro/language/records.h"
#include "macro/language/tokencode.h"
#include "macro/runtime/macrorun.h"

// Internal errors of the interpreter: texts that end the run.
extern const char16_t MacroErrTokenType[];          // "Token type unrecognised"
extern const char16_t MacroErrKeyword[];            // "Unrecognised keyword token"
extern const char16_t MacroErrOperator[];           // "Operator unrecognised"
extern const char16_t MacroErrSpecial[];            // "Special unrecognised"
extern const char16_t MacroErrWithNotFound[];       // "With variable not found"
extern const char16_t MacroErrIndexNeedsVariable[]; // "Array index requires variable"
extern const char16_t MacroErrSubscriptCount[];     // "Array wrong number of subscripts"
extern const char16_t MacroErrNotArray[];           // "Variable is not an array"
extern const char16_t MacroErrNotDefined[];         // "Variable not defined"
extern const char16_t MacroErrLabelNotFound[];      // "On Error GoTo label not found"

// Runs the last context of frames to its end; the context stays in the
// list.  1 when the run ended through End (the context's end flag is set),
// else 0.  A run-time error that the procedure does not handle has shown
// its error box and stays pending; an internal error is left in *errorText
// for the starter of the run to show.
i32 ExecuteMacroCode(MacroContextArray* frames, i32* currentLine, const char16_t** errorText);

// Hands the word to the member dispatcher of the class of the object the
// call is made on (argument 1 below the argument-count marker on top of the
// stack): 1 when a class took the word, 0 when there is no object or its
// class has no dispatcher.  A class whose slot in the object model's table
// (objectmodel.h) is empty takes the word as an unsupported member (error
// 438).
i32 DispatchMacroMember(MacroContext* context, MacroToken word);

// The index of the opcode word of the innermost block entry of that opcode,
// or -1.
i32 FindBlockEntry(const MacroBlockStack* blockStack, u32 opcode);
// Appends an entry: the operand words, the context's temporaries count and
// the opcode word.  0 when the block stack could not grow.
i32 PushBlockEntry(MacroRun* run, u32 opcode, const u32* operands, i32 operandCount);
// Removes the innermost entry (its opcode word on top) with its operands.
void PopBlockEntry(MacroRun* run);

// The class of the object a member call is made on: the current type of
// argument 1 of the call whose argument-count marker (count above 0) is on
// top of the stack, when that argument is a variable; else Nothing.
MacroToken StackObjectClass(MacroContext* context);

// The routine of an opcode or operator, null when none is built.
MacroStatementRoutine FindMacroStatementRoutine(u32 opcode);
MacroOperatorRoutine FindMacroOperatorRoutine(u32 number);

// Application.ScreenUpdating = False: no repaint after each statement.
extern i32 ScreenUpdatingOff;
