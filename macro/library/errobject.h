// The Err object, the Error function and the texts of run-time errors.
//
// The Err object is no object of the object model: the built-in Err pushes
// the word MacroErrObjectWord, and Clear, Description, Number and Raise
// called on it reach the handlers below.  Err.Number and the resume
// position live in the running context; the interpreter sets them when
// On Error catches an error.  The texts are English in every interface
// language, and the interpreter's error box uses the same table.
#pragma once

#include "macro/language/tokencode.h"

struct MacroContext;

// The run-time error numbers with a text, in ascending signed order, and
// their texts.
constexpr i32 MacroErrorCount = 22;
extern const i32 MacroErrorNumbers[MacroErrorCount];
extern const char16_t* const MacroErrorTexts[MacroErrorCount];

// The text of number, or null when the table has none.
const char16_t* FindMacroErrorText(i32 number);
// What Err.Description and Error give: the empty text for 0, the table's
// text, or "Application-defined or object-defined error" for any other
// number.
const char16_t* MacroErrorDescription(i32 number);

void VbErr(MacroContext* context);
void VbClear(MacroContext* context);
void VbDescription(MacroContext* context);
void VbNumber(MacroContext* context);
void VbRaise(MacroContext* context);
// Error and Error$.
void VbError(MacroContext* context, MacroToken word);
