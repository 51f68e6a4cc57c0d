// The small control operations every dialog and property page shares, and
// the reference fields: edit controls in which the user types a cell
// reference or a defined name (a linked cell, an input range, a series).
//
// A reference field is read back as a TokenArray and shown again as text:
//   1. an empty field is accepted and gives an empty TokenArray;
//   2. a field holding one defined name is accepted without evaluating it
//      when names are allowed;
//   3. anything else is accepted only when it evaluates to a reference on
//      a worksheet or a macro sheet; a refused field leaves the TokenArray
//      empty.
#pragma once

#include "model/tokens.h"
#include "platform/wintypes.h"

// ShowWindow (shown or hidden) and EnableWindow on the control: what the
// window call returns (0 when there is no such control).
i32 ShowDlgItem(HWND dialog, int id, i32 show);
i32 EnableDlgItem(HWND dialog, int id, i32 enable);
// Checks the button when checked is non-zero, else clears it.
i32 SetDlgItemCheck(HWND dialog, int id, i32 checked);
// 1 only for a checked button: a three-state box in its third state is 0.
i32 IsDlgItemChecked(HWND dialog, int id);
// The length of the control's text in characters.
i32 GetDlgItemTextLength(HWND dialog, int id);
// The control's whole text into the heap string *text (grown to fit); an
// empty text frees the string, which becomes null.  0 when memory runs out
// (the string as it was).
i32 GetDlgItemTextAlloc(HWND dialog, int id, char16_t** text);
// The control's text as a new heap string, null when empty.
inline char16_t* GetDlgItemTextAlloc(HWND dialog, int id) {
    char16_t* text = nullptr;
    return GetDlgItemTextAlloc(dialog, id, &text) ? text : nullptr;
}

// The reference as a field shows it: the formula text in the interface
// language for the current workbook, A1 form, without "="; empty for an
// empty TokenArray.  The text lives until the next formula text is made.
const char16_t* DlgRefText(const TokenArray* tokens);
// Reads text (null for an empty field) as a reference of the active sheet
// of the current workbook, with or without a leading "=": 1 accepted, with
// out holding its tokens; 0 refused, out empty.  allowNames accepts a lone
// defined name as it stands.
i32 ParseReferenceField(i32 language, const char16_t* text, TokenArray* out, i32 allowNames);
// Reads the control as a reference field.  A refusal says "Reference is not
// valid" over the dialog and answers 2 (kKeepPage) as the dialog's message
// result, so that a property page keeps the focus; 0 then, and when memory
// runs out.
i32 ReadReferenceField(i32 language, HWND dialog, int id, TokenArray* out, i32 allowNames);

// The number in decimal, in one buffer that the next call overwrites.
const char16_t* FormatUnsigned(u32 value);
