// Paste Special for another program's clipboard data (template 1310): the
// formats the clipboard holds, in the order Unicode text, text, DIB,
// bitmap; OK pastes the chosen one into the selection.
#pragma once

#include "platform/wintypes.h"

INT_PTR PasteSpecialAsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ShowPasteSpecialAsDialog(HWND owner);
