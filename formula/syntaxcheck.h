// The formula syntax check: whether a formula text is well formed, without
// producing tokens.  Typed text passes through it before the compiler; the
// compiler uses it to find where each function argument and array element
// ends.  It is a flat scan (operand, then operator-operand pairs) with
// recursion only into parentheses, array constants and call arguments, and
// it refuses nesting deeper than FormulaNestingLimit, so that no text can
// exhaust the stack of the check or of the compiler behind it.
//
// The result is the index where the scan stopped: end for one well-formed
// expression, a smaller index at the first place that cannot continue, -1
// for the errors that have no place (an unterminated string, an unbalanced
// or empty parenthesis, a bad array, a bad number, an operator or sign with
// nothing after it, a macro-only function on a worksheet).
#pragma once

#include "model/formulaengine.h"
#include "platform/wintypes.h"

constexpr i32 FormulaNestingLimit = 100;

// What cell entry shows, with the edit kept open, when the check of typed
// text stops short of its end.
extern const char16_t FormulaSyntaxErrorText[];

// 254 optional arguments of any class: unknown and user-defined functions.
extern const char AnyArgumentsClasses[255];

// unionAllowed: 1 when a list separator at this level is the union
// operator, 0 when it ends the expression (arguments, array elements).
// formatOut: null, or an i32 the caller set to -1; the first function call
// with a number format stores it.
// site gives the language, the workbook and sheet, the reference style and
// the cell relative references count from.
i32 CheckFormulaSyntax(const FormulaSite& site, const char16_t* text, i32 start, i32 end, i32 unionAllowed,
                       i32* formatOut);
// As CheckFormulaSyntax (union allowed, no format) for the text of a formula
// stored in a file, where a required argument may be left empty between
// separators, =NPV(0.1,,110): it compiles to the missing argument.  Typed
// text must give every required argument.
i32 CheckStoredFormulaSyntax(const FormulaSite& site, const char16_t* text, i32 start, i32 end);
// The index after the closing parenthesis of the call whose opening
// parenthesis is the first after before, or -1; read at site.
i32 CheckCallArguments(const FormulaSite& site, const char16_t* text, i32 before, i32 end, const char* classes,
                       i32* formatOut);
// The index after the first opening parenthesis after i and its blanks.
i32 SkipPastOpenParen(const char16_t* text, i32 i, i32 end);
// The matching closing parenthesis of the one at open (strings skipped), or
// -1.
i32 FindMatchingParen(const char16_t* text, i32 open, i32 end);
