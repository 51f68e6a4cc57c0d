// The Sort dialog (template 1600).  It edits the sort request of the
// sheet's grid in place; its caller keeps a copy to put back when the
// dialog does not end with OK, and sorts on OK.
#pragma once

#include "platform/wintypes.h"

INT_PTR SortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// IDOK or IDCANCEL; the request's range must be set before.
INT_PTR ShowSortDialog(HWND owner, i32 book, i32 sheet);
