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

#include "macro/language/errors.h"
#include "macro/language/records.h"

struct CellValue;

// Takes the marker and the arguments off the evaluation stack into slots
// (maximum entries, each a handle; Missing, 0x100D1, where no argument came).
// names, when given, has maximum entries naming the parameters that can be
// named (null entries cannot be); a named argument goes to its parameter's
// slot.  Returns 0 with error 450 when the count lies outside minimum ..
// maximum (the arguments stay on the stack), else 1; error 448 (a name not
// found, a slot given twice, a positional argument after a named one) also
// returns 1 and stops at the offending argument.
i32 FetchMacroArgs(MacroContext* context, i32 minimum, i32 maximum, const char16_t* const* names, MacroToken* slots);

// ---- Results -------------------------------------------------------------------
// Each pushes a new temporary (its handle on the evaluation stack) and
// returns it; null, with error 7 and nothing pushed, when memory runs out.

// -1 for a non-zero value, else 0.
MacroVariable* PushBoolean(MacroContext* context, MacroToken declared, i32 value);
// The low 8 bits.
MacroVariable* PushByte(MacroContext* context, i32 value);
// Truncated to 16 bits.
MacroVariable* PushInteger(MacroContext* context, i32 value);
// Long and LongPtr, and error values (declared Variant, current Error, the
// error number).
MacroVariable* PushLong(MacroContext* context, MacroToken declared, MacroToken current, i32 value);
MacroVariable* PushLongLong(MacroContext* context, i64 value);
MacroVariable* PushCurrency(MacroContext* context, i64 value);
// Rounded to single precision.
MacroVariable* PushSingle(MacroContext* context, double value);
// Current type Double or Date.
MacroVariable* PushDouble(MacroContext* context, MacroToken declared, MacroToken current, double value);
// A copy of text (null for none gives the empty String).
MacroVariable* PushString(MacroContext* context, MacroToken declared, const char16_t* text);
// An error value of the macro language: declared Variant, current Error.
MacroVariable* PushErrorValue(MacroContext* context, i32 number);

// The error numbers of worksheet error values (#NULL! 2000 ... #NUM! 2036;
// #N/A and every other code 2042), and back (-1 for a number that names no
// worksheet error).
i32 MacroErrorNumberOfCellError(u32 errorIndex);
i32 CellErrorOfMacroErrorNumber(i32 number);

// ---- Worksheet values ----------------------------------------------------------

// Pushes the macro value of a worksheet value: numbers and empty as Double,
// texts, Booleans, errors; a reference as a Range (a reference list through
// its extern sheet from the active workbook, #REF! 2023 when that fails; an
// area on the active sheet); an array as a two-dimensional Variant array
// from 0.  Null, nothing pushed, for a value with no macro form.
MacroVariable* PushCellValue(MacroContext* context, const CellValue* value);
// Reads an argument handle as a worksheet value: literals, and variables of
// a value type, Range or a value kind (through ReadPropertyRef).  The Missing
// word gives 1 and leaves out as it was; a handle with no value a cell could
// hold (other keywords, Currency, LongPtr, Null, Nothing, other objects, the
// alias) gives 0.  A getter that fails has set the pending error; the result
// is 1 then.
i32 HandleToCellValue(MacroContext* context, MacroToken handle, CellValue* out);

// The handle converted with MacroValueToDouble and truncated; 0 with the
// conversion's error pending.
i32 MacroArgToInt(MacroContext* context, MacroToken handle, i32* value);
// Truncation toward zero: to 64 bits (saturating; NaN gives 0), and to 32
// bits as the low half of that.
i64 MacroTruncToInt64(double x);
i32 MacroTruncToInt(double x);
