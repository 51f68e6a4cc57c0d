// The Find and Replace dialog (template 680).  It owns no search logic: it
// edits FindSettings and calls the search and replace operations of its
// caller, which act on the active sheet.
#pragma once

#include "platform/wintypes.h"

struct FindDialogOps {
    // The next match from the active cell by FindSettings, selected: 1;
    // 0 (after "Not found" when showMessage) when there is none.
    i32 (*findNext)(HWND owner, i32 showMessage);
    // Replaces the match in the active cell and searches on.
    void (*replaceActive)(HWND owner);
    // Replace All over the sheet or the workbook: 1 when the dialog may end.
    i32 (*replaceAll)(HWND owner);
    // Whether the active sheet is protected (the replace buttons stay off).
    i32 (*sheetProtected)();
};

INT_PTR FindReplaceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Opens the dialog in Find (replaceMode 0) or Replace mode over owner.
void ShowFindReplaceDialog(HWND owner, i32 replaceMode, const FindDialogOps* ops);
