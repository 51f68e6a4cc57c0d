// The dialogs of one labelled field (Sheet Name, Go To, Zoom, Protect and
// Unprotect Sheet): the field is preset from the request, and OK hands the
// typed text to the request's check, which keeps the dialog open by
// answering 0 (after its own message, if any).
#pragma once

#include "platform/wintypes.h"

struct FieldDialogRequest {
    int templateId; // kGoToDialog ...
    int caption;    // FieldText entries
    int label;
    i32 maxChars;   // at most this many characters are read
    char16_t* text; // in: the preset (may be null); out: what was typed
    i32 textSize;   // of text, in characters
    // 1 accepts the text and ends the dialog; null accepts any text.
    i32 (*accept)(HWND dialog, const char16_t* text, void* context);
    void* context;
};

INT_PTR FieldDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// IDOK once accepted, else IDCANCEL.
INT_PTR ShowFieldDialog(HWND owner, FieldDialogRequest* request);
