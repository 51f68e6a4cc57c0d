// Arguments and results of macro routines.
//
// Every built-in function and every object member is called with the
// running context alone: the interpreter has pushed the argument handles,
// first argument deepest, then the argument-count marker (MacroArgCountWord:
// TokCount with bit 0x8000 and the count in bits 0-14).  For a member the
// object it is called on is argument 1 and is counted.  The routine takes
// its arguments with FetchMacroArgs, reads each handle with the conversions
// or HandleToCellValue, and leaves its result as a typed temporary through
// one of the push routines.  A routine that fails sets the context's pending
// error and pushes nothing.
#pragma once

#include "macro/records.h"

struct CellValue;

// Run-time error numbers raised here.
constexpr i32 MacroErrNamedArgNotFound = 448;
constexpr i32 MacroErrWrongArgCount = 450;

// Takes the marker and the arguments off the evaluation stack into slots
// (maximum entries, each a handle; Missing, 0x100D1, where no argument came).
// names, when given, has maximum entries naming the parameters that can be
// named (null entries cannot be); a named argument goes to its parameter's
// slot.  Returns 0 with error 450 when the count lies outside minimum ..
// maximum (the arguments stay on the stack), else 1; error 448 (a name not
// found, a slot given twice, a positional argument after a named one) also
// returns 1 and stops at the offending argument.
i32 FetchMacroArgs(MacroContext* context, i32 minimum, i32 maximum, const char16_t* const* names,
                   MacroToken* slots);
