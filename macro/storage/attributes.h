// A macro's shortcut key and description: read from its procedure record
// and written both there and as attribute lines in its module's source
// text, which is what the workbook stores.
//
// A macro is named by its module name, a period ('.' or the full-width
// U+FF0E) and its procedure name, both found ignoring case, in the project
// of the current workbook.  A missing project, module or procedure makes
// every function do nothing (the getters give 0 or null).
//
// The attribute lines stand directly after the procedure's declaration,
// among other lines that begin with "Attribute ":
//   Attribute <procedure>.VB_ProcData.VB_Invoke_Func = "<key>\n14"
//   Attribute <procedure>.VB_Description = "<escaped description>"
// The key is a space when there is none.  In the escaped form a backslash
// is doubled and CR LF becomes backslash n.
#pragma once

#include "platform/wintypes.h"

// The procedure's description, owned by the procedure, or null.
const char16_t* GetMacroDescription(const char16_t* name);
// The procedure's shortcut key, or 0.
char16_t GetMacroShortcutKey(const char16_t* name);

// Sets the procedure's shortcut key (0 unless key is an ASCII letter) and
// its attribute line: an existing line is replaced, else one is inserted
// and the procedures below move down a line.  1 when the module's text
// changed.
i32 SetShortcutAttribute(const char16_t* name, char16_t key);
// Sets the procedure's description, taking over the heap text description
// (null or empty for none; freed when nothing is done), and its attribute
// line: replaced, inserted or, for none, removed, the procedures below
// moving with it.  1 when the module's text changed.
i32 SetDescriptionAttribute(const char16_t* name, char16_t* description);

// The attribute lines of a procedure, without a line end, as new heap
// texts.  The key is written when it is an ASCII letter, else a space.  A
// double quote in the escaped description (EscapeAttributeText, lines.h) is doubled, as in every quoted
// text of the macro language, so that the line reads back as written.
char16_t* ShortcutAttributeLine(const char16_t* procedure, char16_t key);
char16_t* DescriptionAttributeLine(const char16_t* procedure, const char16_t* escaped);
