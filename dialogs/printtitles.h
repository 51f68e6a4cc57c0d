// The Print Titles command and its dialog (template 1480): the rows to
// repeat at the top and the columns to repeat at the left of printed
// pages, given as two reference texts and stored as the sheet's
// Print_Titles name.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

// The checked form of the two texts: state 0 not given (keep that part),
// 1 empty (remove it), 2 a reference whose rows (columns) are the part.
struct PrintTitlesChoice {
    u32 rowsState;
    Area rows;
    u32 columnsState;
    Area columns;
};

// The texts the command and the dialog work on; null is "not given".
struct PrintTitlesArgs {
    char16_t* texts[2]; // rows, columns; owned
    PrintTitlesChoice choice;
};
void ClearPrintTitlesArgs(PrintTitlesArgs* a);

// 0 when both texts are valid; 101 (rows) or 201 (columns) after the
// message "Reference is not valid" owned by owner.  A valid text is a
// reference to an area of the active sheet of the current workbook.
i32 ValidatePrintTitlesTexts(HWND owner, PrintTitlesArgs* args);
// rows and columns may be null.  With show, the dialog opens with the
// given texts, and the parts not given show the sheet's present titles;
// without it the texts are checked as they are.  1 applied, 0 cancelled,
// -1 a text was not valid (nothing changes).
i32 PrintTitlesCommand(const char16_t* rows, const char16_t* columns, i32 show);
INT_PTR PrintTitlesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
