// What the handlers of the built-in functions share: the Missing test, the
// argument-count marker of argument-less built-ins, the Compare argument,
// the '$' keywords, argument copies and proper case.  The handlers
// (builtins.h and the vb_*.h files) use these; these use no handler.
#pragma once

#include "macro/language/errors.h"
#include "macro/language/tokencode.h"

struct MacroContext;
struct MacroVariable;

// Error 5, "Invalid procedure call or argument", and nothing else.
void MacroNotImplemented(MacroContext* context);

// 1 for the Missing word of an omitted argument.
constexpr bool IsMissingArg(MacroToken handle) { return handle == MacroTypeMissing; }
// For the built-ins without arguments (True, Err, Nothing ...): takes the
// argument-count marker when one stands on top; 0 with error 450 when it
// counts arguments.
i32 MacroFetchNoArgs(MacroContext* context);
// The text comparison a Compare argument asks for: -1 takes the module's
// Option Compare (text gives 1); 1 is text comparison, anything else binary.
i32 MacroCompareIsText(const MacroContext* context, i32 compare);
// 1 for the keywords written with '$' (Chr$, Left$, ...).
i32 IsDollarKeyword(MacroToken word);
// The declared type of a text result of a keyword pair: String for the '$'
// form, Variant for the other.
MacroToken MacroTextResultType(MacroToken word);
// The longest text a built-in makes; a longer one is ErrOutOfMemory, as a
// failed allocation is.
constexpr i32 MacroMaxTextLength = 1 << 24;

// Pushes a temporary declared Variant holding a copy of an argument: a
// string literal as a String, an integer literal as a Long, a floating
// literal as a Double, a variable by a whole copy of its value; any other
// handle as the Long 0.  Null when memory runs out.
MacroVariable* PushArgumentCopy(MacroContext* context, MacroToken handle);

// In place: the first letter after each word break upper case, every other
// letter lower case; word breaks are the start, tab, line feed, vertical
// tab, form feed, carriage return, U+0020 and U+3000.
void ProperCaseText(char16_t* text);
