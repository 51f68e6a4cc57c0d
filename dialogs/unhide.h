// The Unhide dialog (template 1200) for hidden sheets or hidden workbooks,
// and the Activate dialog on the same template for the open workbooks: the
// caller's names in a sorted list, each with its index.
#pragma once

#include "platform/wintypes.h"

struct UnhideChoice {
    const char16_t* name;
    i32 index;
};

INT_PTR UnhideDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The index of the chosen entry on OK (the first is selected at start);
// -1 on Cancel or with nothing chosen.  workbooks picks the label.
i32 ShowUnhideDialog(HWND owner, const UnhideChoice* choices, i32 count, i32 workbooks);
// The Activate dialog: the entry named preselect (compared without regard
// to case; null or no match selects none) chosen at start; OK is enabled
// only while an entry is chosen.  The chosen entry's index on OK, -1 on
// Cancel.
i32 ShowActivateDialog(HWND owner, const UnhideChoice* choices, i32 count, const char16_t* preselect);
