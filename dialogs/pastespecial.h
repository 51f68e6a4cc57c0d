// The Paste Special dialog (template 890): what to paste, the operation,
// skip blanks and transpose, into a paste request.
#pragma once

#include "platform/wintypes.h"

struct PasteRequest;

INT_PTR PasteSpecialDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 1 and the request filled on OK, 0 on Cancel.
i32 ShowPasteSpecialDialog(HWND owner, PasteRequest* request);
