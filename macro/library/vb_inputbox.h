// The typed input box (dialog template 920) over an InputRequest: the
// request's title as caption ("Input" without one), its prompt, and its
// default text in the edit box.  OK reads the entry as typed cell input,
// checks it against the request's type mask (1 number, 2 text, 4 logical,
// 8 reference, 16 error, 64 array), stores the accepted value in the
// request's result and ends with 1; a refused entry shows its message and
// keeps the box open.  Cancel ends with 2.
#pragma once

#include "model/formularecords.h"
#include "platform/dialog.h"

INT_PTR InputBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the box over owner (the wait cursor paused meanwhile); 1 when it
// ended with OK.
i32 RunInputBox(HWND owner, InputRequest* request);
