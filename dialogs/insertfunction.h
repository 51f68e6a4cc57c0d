// The Insert Function dialog (template 730): a worksheet function chosen by
// category from the three catalogues of the current language.
#pragma once

#include "platform/wintypes.h"

// The chosen function: its name, its argument hint ("" without arguments)
// and whether it takes arguments at all.
struct InsertFunctionChoice {
    const char16_t* name;
    const char16_t* hint;
    i32 hasArguments;
};

// The category chosen last, kept while the program runs.
extern i32 LastFunctionCategory;

INT_PTR InsertFunctionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 1 and the choice on OK (or a double tap in the list), 0 on Cancel.
// macroSheet offers the macro categories.
i32 ShowInsertFunctionDialog(HWND owner, i32 macroSheet, InsertFunctionChoice* choice);
// The hint as shown: spaces dropped, each comma the list separator and a
// space; the hint as inserted: spaces and periods dropped, each comma the
// list separator.
void ShownFunctionHint(const char16_t* hint, char16_t* out, i32 size);
void InsertedFunctionHint(const char16_t* hint, char16_t* out, i32 size);
