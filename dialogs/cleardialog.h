// The Clear dialog (template 1400) of the Clear command in its dialog
// form: the argument list's first text ("1" all, "2" formats, "3"
// contents, "4" comments) checks its option, and OK puts the digit of the
// chosen one back for the command's parser.
#pragma once

#include "dialogs/dialogcommon.h"

INT_PTR ClearDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 1 on OK, with args->arguments holding the one digit chosen; 2 on Cancel.
INT_PTR ShowClearDialog(HWND owner, CommandDialogArgs* args);
