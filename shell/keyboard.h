// The keyboard of the main window and of the formula bar: sheet movement,
// the start of cell entry with the first typed character, and the keys that
// commit, cancel and move while an edit is open.
#pragma once

#include "platform/message.h"
#include "shell/sheetkeys.h"
#include "platform/wintypes.h"

extern WNDPROC FormulaBarOldProc;

// 0 when the key was consumed, 1 otherwise.
LRESULT MainWndKeyDown(HWND hwnd, UINT message, WPARAM key, LPARAM data);
LRESULT MainWndChar(HWND hwnd, UINT message, WPARAM character, LPARAM data);
LRESULT FormulaBarEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Puts the formula bar's own procedure behind FormulaBarEditProc.
void SubclassFormulaBar();
// Opens an empty entry replacing the active cell, the focus in the formula
// bar, as the first typed character does.
void OpenTypedEntry();
void MoveAfterEnter(i32 backward);
void MoveAfterTab(i32 backward);
