// The Delete and Insert dialogs.  The dialog parameter points at the
// choice: the radio button of the current choice is selected on opening,
// and OK writes the chosen number back.
#include "dialogs/shiftcells.h"

#include "platform/dialog.h"
#include "resources/shiftcells_dialog.h"

namespace {

INT_PTR ShiftCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            i32* choice = reinterpret_cast<i32*>(lParam);
            SetWindowLongPtrW(dialog, DWL_USER, LONG_PTR(lParam));
            const i32 c = *choice >= 1 && *choice <= 4 ? *choice : 2;
            CheckRadioButton(dialog, kShiftCellsFirstChoice, kShiftCellsFirstChoice + 3,
                             kShiftCellsFirstChoice + c - 1);
            return TRUE;
        }
        case WM_COMMAND: {
            const WORD id = LOWORD(wParam);
            if (id == IDOK) {
                i32* choice = reinterpret_cast<i32*>(GetWindowLongPtrW(dialog, DWL_USER));
                for (i32 k = 0; k < 4; ++k)
                    if (IsDlgButtonChecked(dialog, kShiftCellsFirstChoice + k) == BST_CHECKED) *choice = k + 1;
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        }
        default: return FALSE;
    }
}

} // namespace

INT_PTR DeleteCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ShiftCellsDlgProc(dialog, message, wParam, lParam);
}

INT_PTR InsertCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ShiftCellsDlgProc(dialog, message, wParam, lParam);
}

i32 ShowShiftCellsDialog(HWND owner, i32 insert, i32* choice) {
    i32 chosen = *choice;
    const INT_PTR result = insert ? DialogBoxIndirectParamW(nullptr, &shiftcells_dialog::kInsertTemplate, owner,
                                                            InsertCellsDlgProc, reinterpret_cast<LPARAM>(&chosen))
                                  : DialogBoxIndirectParamW(nullptr, &shiftcells_dialog::kDeleteTemplate, owner,
                                                            DeleteCellsDlgProc, reinterpret_cast<LPARAM>(&chosen));
    if (result != IDOK) return 0;
    *choice = chosen;
    return 1;
}
