// The Delete and Insert dialogs (template 910): the shift choice 1-4.
#pragma once

#include "platform/wintypes.h"

INT_PTR DeleteCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR InsertCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the dialog over owner with *choice selected; 1 and the chosen
// choice on OK, 0 on Cancel.
i32 ShowShiftCellsDialog(HWND owner, i32 insert, i32* choice);
