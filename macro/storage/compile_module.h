// A workbook's macro project compiled from its stored text: each module's
// source read from the project's storage, joined into logical lines and
// compiled, and the one message box of macro errors.
#pragma once

#include "macro/language/records.h"
#include "platform/wintypes.h"

// The whole pipeline for one module of workbook book (an index into
// OpenWorkbooks): source text, line joining, statements; the procedures of
// a module that compiled are registered as defined names.  1 on success.
i32 CompileMacroModule(i32 book, MacroModule* module, i32* errorLine, const char16_t** error);
// Reads the workbook's macro project and compiles every module quietly.
void CompileWorkbookMacros(i32 book);
// The one message box of macro errors; line is one-based, number 0 for a
// compile error.  Nothing is shown without an owner window.
void ShowMacroErrorBox(HWND owner, const char16_t* moduleName, i32 line, i32 number, const char16_t* text);
