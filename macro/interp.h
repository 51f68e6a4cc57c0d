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
// Statement routines reach the run through MacroRun (macrorun.h).  The call
// of one procedure from another is here too: it runs the interpreter again
// for the callee.
#pragma once

#include "macro/language/records.h"
#include "macro/language/tokencode.h"
#include "macro/blockstack.h"
#include "macro/runtime/macrorun.h"
#include "macro/runtime/screenpaint.h"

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

// The class of the object a member call is made on: the current type of
// argument 1 of the call whose argument-count marker (count above 0) is on
// top of the stack, when that argument is a variable; else Nothing.
MacroToken StackObjectClass(MacroContext* context);

// The routine of an opcode or operator, null when none is built.
MacroStatementRoutine FindMacroStatementRoutine(u32 opcode);
MacroOperatorRoutine FindMacroOperatorRoutine(u32 number);

// ScreenUpdatingOff and the paints of a run's changes: macro/runtime/screenpaint.h.

// ---- Run-wide state ------------------------------------------------------------

// Globals of every macro start (the object model reads and sets them).
extern i32 AlertsSuppressed; // nonzero while alerts are suppressed
extern i32 CancelKeyMode;    // Escape while code runs: 0 ignored, 1 ask, 2 error 18
extern i32 EventsDisabled;   // nonzero while no event procedure runs

// Every start of macro code (a macro by name, an event procedure, a macro
// function of a cell) opens a run scope and closes it when it is done.  The
// outermost start sets DisplayAlerts and the Escape mode to their defaults;
// the starts nested in it (the events and recalculations the running code
// causes) keep what the code set, and DisplayAlerts comes back on only when
// the outermost run has ended.
void BeginMacroRunScope();
void EndMacroRunScope();

// The deepest nesting of calls; a deeper call ends the run with the
// internal error MacroErrStackSpace.
constexpr i32 MacroMaxCallDepth = 1000;
// The stack a run needs left before it starts.
constexpr i32 MacroStackMargin = 512 * 1024;
extern const char16_t MacroErrStackSpace[]; // "Out of stack space"

// ---- Calls from running code ----------------------------------------------------

// The call of procedure procedureIndex of module moduleIndex of the
// workbook's project from the running activation (the last of frames), whose
// evaluation stack holds the arguments below the argument-count marker.
// Errors of the binding are the caller's pending error (448, 5).
void CallMacroProcedure(MacroContextArray* frames, i32* currentLine, const char16_t** errorText, Workbook* workbook,
                        i32 moduleIndex, i32 procedureIndex);

// Binds one argument handle of the caller to a parameter: 1 bound, 0 when
// the argument cannot be bound to the parameter's declared type.
i32 BindArgument(MacroContext* caller, MacroModule* callerModule, MacroToken handle, MacroVariable* parameter);
// Assigns source to target when target's declared type can hold source's
// current type: 1 assigned, 0 not assignable (target unchanged).
i32 AssignToDeclaredType(MacroVariable* target, const MacroVariable* source);

// Rounds half away from zero, as bound integer parameters are.
double MacroRoundHalfAway(double x);

// The module variables are cleared before the first run of any procedure of
// the module.
void InitialiseModuleVariables(MacroModule* module);
// Takes the last activation off frames and frees it.
void RemoveLastFrame(MacroContextArray* frames);
