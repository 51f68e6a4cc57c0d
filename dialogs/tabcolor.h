// The Format Tab Color dialog (template 1220) of the active sheet.
#pragma once

#include "platform/wintypes.h"

INT_PTR TabColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// IDOK when the colour was stored (Automatic and palette entry 0 both mean
// no tab colour), IDCANCEL otherwise.
INT_PTR ShowTabColorDialog(HWND owner);
