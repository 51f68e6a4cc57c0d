// The Macros dialog (template 1490): the runnable macros of the current
// workbook's project and its code modules, with Run, Options..., New,
// Edit... and Delete; the macro editor (1510) that compiles a module's text
// on OK and keeps it open on the first error; Macro Options (1520).
#pragma once

#include "platform/wintypes.h"

INT_PTR MacrosDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The module list of an open Macros dialog refilled, with the module of
// that name selected (the host table's RefillMacroModuleList).
void RefillMacroModules(HWND dialog, const char16_t* select);
INT_PTR ShowMacrosDialog(HWND owner);
