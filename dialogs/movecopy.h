// The Move or Copy dialog (template 1180) for the active sheet of the
// current workbook.
#pragma once

#include "platform/wintypes.h"

INT_PTR MoveOrCopySheetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowMoveOrCopySheetDialog(HWND owner);
