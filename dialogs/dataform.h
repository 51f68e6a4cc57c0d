// The data form (template 1080) over the list around the active cell of a
// sheet: one record at a time, stored into the sheet as the user moves on.
#pragma once

#include "platform/wintypes.h"

INT_PTR DataFormDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 1 when the form was shown; 0 when the list refused to open (after its
// message).
i32 ShowDataFormDialog(HWND owner, i32 book, i32 sheet);
