// Which open workbook the main window shows: the File > Window list,
// cycling with Ctrl+Tab and Ctrl+F6, and hiding and unhiding a workbook.
//
// A workbook's window state is 0 shown, 1 hidden by the user or 2 in the
// background (opened only as the source of external references); only
// shown workbooks are listed and cycled through.
#pragma once

#include "platform/wintypes.h"

// Item n of the window list: activates open workbook n; any n outside the
// open workbooks is ignored.
void ActivateWindowListItem(i32 n);
// Activates the next (backward: the previous) shown workbook, wrapping;
// nothing while no workbook is current.
void CycleWorkbook(i32 backward);
// Window state 1.  When the book was current, the first shown workbook
// after it (else the nearest before it) becomes current, or none.
void HideWorkbook(i32 book);
// Window state 0, and the book becomes current.
void UnhideWorkbook(i32 book);
// The same after a sheet undo record for the book's active sheet, so that
// Undo reverses them.
void HideWorkbookWithUndo(i32 book);
void UnhideWorkbookWithUndo(i32 book);

// The "Unhide" dialog (template 1200) for workbooks: lists the workbooks
// hidden by the user and unhides the chosen one with undo.  Returns the
// dialog's result (IDOK or IDCANCEL), -1 when it could not be shown.
INT_PTR ShowUnhideWorkbookDialog();
