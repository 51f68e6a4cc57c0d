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

INT_PTR Init(HWND dialog, void* state) {
    const auto* s = static_cast<const UnhideState*>(state);
    SetWindowTextW(dialog, kUnhideTexts.At(CurrentLanguage, kUhCaption));
    SetDlgItemTextW(dialog, kUnhideLabel, kUnhideTexts.At(CurrentLanguage, s->workbooks ? kUhWorkbook : kUhSheet));
    HWND list = GetDlgItem(dialog, kUnhideList);
    for (i32 i = 0; i < s->count; ++i) {
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s->choices[i].name));
        if (at >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(at), LPARAM(s->choices[i].index));
    }
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    return FALSE;
}

i32 Read(HWND dialog, void* state) {
    const LRESULT at = SendDlgItemMessageW(dialog, kUnhideList, LB_GETCURSEL, 0, 0);
    static_cast<UnhideState*>(state)->chosen =
        at >= 0 ? i32(SendDlgItemMessageW(dialog, kUnhideList, LB_GETITEMDATA, WPARAM(at), 0)) : -1;
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Read, nullptr, kUnhideList, 1};

} // namespace

INT_PTR UnhideDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

i32 ShowUnhideDialog(HWND owner, const UnhideChoice* choices, i32 count, i32 workbooks) {
    RegisterDialogTemplateOnce(unhide_dialog::kTemplate);
    UnhideState state{choices, count, workbooks, -1};
    if (ShowModalDialog(kUnhideDialog, UnhideDlgProc, reinterpret_cast<LPARAM>(&state), owner) != IDOK) return -1;
    return state.chosen;
}
