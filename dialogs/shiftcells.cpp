// The Delete and Insert dialogs.  The dialog parameter points at the
// choice: the radio button of the current choice is selected on opening,
// and OK writes the chosen number back.
#include "dialogs/shiftcells.h"

#include "dialogs/dialogcommon.h"
#include "resources/shiftcells_dialog.h"

namespace {

// Works for both dialogs. A stored choice outside 1 to 4, such as 0, selects the second button,
// but the value behind the pointer stays as it is until Read runs.
INT_PTR Init(HWND dialog, void* state) {
    const i32* choice = static_cast<const i32*>(state);
    const i32 c = *choice >= 1 && *choice <= 4 ? *choice : 2;
    CheckRadioButton(dialog, kShiftCellsFirstChoice, kShiftCellsFirstChoice + 3, kShiftCellsFirstChoice + c - 1);
    return TRUE;
}

i32 Read(HWND dialog, void* state) {
    i32* choice = static_cast<i32*>(state);
    // The buttons have consecutive ids in choice order, so button k stands for choice k + 1. If
    // none is checked, the choice keeps its old value.
    for (i32 k = 0; k < 4; ++k)
        if (IsDlgButtonChecked(dialog, kShiftCellsFirstChoice + k) == BST_CHECKED) *choice = k + 1;
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Read, nullptr, 0, 1};

INT_PTR ShiftCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

} // namespace

INT_PTR DeleteCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ShiftCellsDlgProc(dialog, message, wParam, lParam);
}

INT_PTR InsertCellsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ShiftCellsDlgProc(dialog, message, wParam, lParam);
}

i32 ShowShiftCellsDialog(HWND owner, i32 insert, i32* choice) {
    // The dialog works on this local copy, so Cancel or a dialog that fails to open leaves the
    // caller's value untouched. DialogBoxIndirectParamW returns only after the dialog has closed,
    // so the pointer to the local stays valid throughout.
    i32 chosen = *choice;
    const INT_PTR result = insert ? DialogBoxIndirectParamW(nullptr, &shiftcells_dialog::kInsertTemplate, owner,
                                                            InsertCellsDlgProc, reinterpret_cast<LPARAM>(&chosen))
                                  : DialogBoxIndirectParamW(nullptr, &shiftcells_dialog::kDeleteTemplate, owner,
                                                            DeleteCellsDlgProc, reinterpret_cast<LPARAM>(&chosen));
    if (result != IDOK) return 0;
    *choice = chosen;
    return 1;
}
