// The Define Name dialog (template 880): the names the active sheet sees,
// each shown with its definition relative to the active cell; Add (and OK)
// defines or replaces a name with undo, Delete removes it.
#pragma once

#include "model/tokens.h"
#include "platform/wintypes.h"

// Makes every plain reference and area token of the formula a 3-D one on
// the extern sheet (two bytes longer each); the jumps of IF and CHOOSE
// that pass over a changed token grow with it.  1 when a token changed.
i32 QualifyRefTokensWithSheet(TokenArray* tokens, i32 externSheet);

// Add's work on the typed texts (the name, the definition, the shortcut),
// for the active sheet of the current workbook: the index of the name, -1
// refused (after its message when owner is given), 0 when the name field
// is empty.
i32 DefineNameFromTexts(HWND owner, const char16_t* name, const char16_t* refersTo, const char16_t* key);

INT_PTR DefineNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ShowDefineNameDialog(HWND owner);
