// Conversion and comparison of macro values.
//
// Operators, statements and built-ins work on value handles (literals,
// variable slots, temporaries).  These routines read one handle as a number,
// a Boolean, a text or a column number, and compare two handles.  They are
// the one place that decides how a value of one kind reads as another, and
// every failure is error 13, "Type mismatch": set on the context (replacing
// an error a property getter raised on the way) with the result 0; the
// out-value is then not to be used.
#pragma once

#include "macro/language/errors.h"
#include "macro/language/records.h"

i32 MacroValueToDouble(MacroContext* context, MacroToken handle, double* number);
// 1 or 0 in flag.
i32 MacroValueToBool(MacroContext* context, MacroToken handle, i32* flag);
// A new heap text that the caller frees; null for an omitted argument.  The
// text is allocated only on success.
i32 MacroValueToString(MacroContext* context, MacroToken handle, char16_t** text);
// MacroValueToString, then MacroPathToDevice (error 7 when memory runs out).
i32 MacroValueToPath(MacroContext* context, MacroToken handle, char16_t** path, i32 keepRelative = 0);
// The same with the Boolean and error words of the given language, for a
// text that is read back in that language (a macro's write to cells).
i32 MacroValueToStringInLanguage(MacroContext* context, MacroToken handle, i32 language, char16_t** text);
// A column number 1 to 16384: a number truncated toward zero, or column
// letters ("AB" is 28).
i32 MacroValueToColumn(MacroContext* context, MacroToken handle, i32* column);
// -1, 0 or 1 in result: numbers sort before texts and texts before
// Booleans; empty counts as 0, as the empty text and as False.  Two Range,
// Worksheet or Workbook values compare by position (workbook, sheet, then
// the area's corners).
i32 CompareMacroValues(MacroContext* context, MacroToken left, MacroToken right, i32* result);
