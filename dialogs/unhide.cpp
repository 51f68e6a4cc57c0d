// The Unhide dialog: a double tap on an entry chooses it as OK does.
#include "dialogs/unhide.h"

#include "dialogs/dialogcommon.h"
#include "foundation/locale.h"
#include "resources/menus_dialogs.h"
#include "resources/unhide_texts.h"

namespace {

struct UnhideState {
    const UnhideChoice* choices;
    i32 count;
    i32 workbooks;
    i32 chosen;
};

void Init(HWND dialog, UnhideState* s) {
    SetWindowLongPtrW(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(s));
    SetWindowTextW(dialog, kUnhideTexts.At(CurrentLanguage, kUhCaption));
    SetDlgItemTextW(dialog, kUnhideLabel, kUnhideTexts.At(CurrentLanguage, s->workbooks ? kUhWorkbook : kUhSheet));
    HWND list = GetDlgItem(dialog, kUnhideList);
    for (i32 i = 0; i < s->count; ++i) {
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s->choices[i].name));
        if (at >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(at), LPARAM(s->choices[i].index));
    }
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
}

} // namespace

INT_PTR UnhideDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: Init(dialog, reinterpret_cast<UnhideState*>(lParam)); return FALSE;
        case WM_COMMAND: {
            auto* s = reinterpret_cast<UnhideState*>(GetWindowLongPtrW(dialog, DWL_USER));
            const WORD id = LOWORD(wParam);
            if (s == nullptr) return FALSE;
            if (id == IDOK || (id == kUnhideList && HIWORD(wParam) == LBN_DBLCLK)) {
                const LRESULT at = SendDlgItemMessageW(dialog, kUnhideList, LB_GETCURSEL, 0, 0);
                s->chosen = at >= 0 ? i32(SendDlgItemMessageW(dialog, kUnhideList, LB_GETITEMDATA, WPARAM(at), 0)) : -1;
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

i32 ShowUnhideDialog(HWND owner, const UnhideChoice* choices, i32 count, i32 workbooks) {
    if (FindDialogTemplate(kUnhideDialog) == nullptr) PlatformRegisterDialogTemplate(&unhide_dialog::kTemplate);
    UnhideState state{choices, count, workbooks, -1};
    if (ShowModalDialog(kUnhideDialog, UnhideDlgProc, reinterpret_cast<LPARAM>(&state), owner) != IDOK) return -1;
    return state.chosen;
}
