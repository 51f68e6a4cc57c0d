// The Unhide and Activate dialogs: a double tap on an entry chooses it as
// OK does.
#include "dialogs/unhide.h"

#include "dialogs/dialogcommon.h"
#include "foundation/locale.h"
#include "resources/menus_dialogs.h"
#include "resources/unhide_texts.h"

namespace {

// One template and one set of handlers serve two modal list dialogs, told apart by the activate
// flag. The Show functions build an UnhideState on their stack and pass its address through
// ShowModalDialog to the handlers. Init fills the list and ties each caller's index to its entry,
// Read turns the selection back into that index, and the Show function returns it, or -1 when the
// dialog closed with anything but OK.
struct UnhideState {
    const UnhideChoice* choices;
    i32 count;
    i32 workbooks;
    i32 chosen;
    i32 activate;
    const char16_t* preselect;
};

void EnableOkBySelection(HWND dialog) {
    EnableDlgItem(dialog, IDOK, SendDlgItemMessageW(dialog, kUnhideList, LB_GETCURSEL, 0, 0) >= 0);
}

INT_PTR Init(HWND dialog, void* state) {
    const auto* s = static_cast<const UnhideState*>(state);
    const int label = s->activate ? kUhActivateLabel : s->workbooks ? kUhWorkbook : kUhSheet;
    SetWindowTextW(dialog, kUnhideTexts.At(CurrentLanguage, s->activate ? kUhActivateCaption : kUhCaption));
    SetDlgItemTextW(dialog, kUnhideLabel, kUnhideTexts.At(CurrentLanguage, label));
    HWND list = GetDlgItem(dialog, kUnhideList);
    for (i32 i = 0; i < s->count; ++i) {
        // The returned position is where the sorted list put the name, which need not be i. Later
        // names may push the entry down, so its index travels with it as item data.
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s->choices[i].name));
        if (at >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(at), LPARAM(s->choices[i].index));
    }
    if (!s->activate) {
        SendMessageW(list, LB_SETCURSEL, 0, 0);
    } else {
        // Starting at -1 searches the whole list from the top. No match gives -1, and LB_SETCURSEL
        // with -1 clears the selection.
        const LRESULT at =
            s->preselect != nullptr && s->preselect[0] != 0
                ? SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(s->preselect))
                : -1;
        SendMessageW(list, LB_SETCURSEL, WPARAM(at), 0);
        EnableOkBySelection(dialog);
    }
    SetFocus(list);
    return FALSE;
}

INT_PTR Command(HWND dialog, void* state, WORD id, WORD code) {
    if (!static_cast<const UnhideState*>(state)->activate || id != kUnhideList || code != LBN_SELCHANGE) return FALSE;
    EnableOkBySelection(dialog);
    return TRUE;
}

i32 Read(HWND dialog, void* state) {
    const LRESULT at = SendDlgItemMessageW(dialog, kUnhideList, LB_GETCURSEL, 0, 0);
    // Returning 0 leaves chosen alone. In the Unhide case an empty selection is accepted and reads
    // as -1.
    if (at < 0 && static_cast<const UnhideState*>(state)->activate) return 0;
    static_cast<UnhideState*>(state)->chosen =
        at >= 0 ? i32(SendDlgItemMessageW(dialog, kUnhideList, LB_GETITEMDATA, WPARAM(at), 0)) : -1;
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Read, Command, kUnhideList, 1};

} // namespace

INT_PTR UnhideDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

i32 ShowUnhideDialog(HWND owner, const UnhideChoice* choices, i32 count, i32 workbooks) {
    RegisterDialogTemplateOnce(unhide_dialog::kTemplate);
    UnhideState state{choices, count, workbooks, -1, 0, nullptr};
    if (ShowModalDialog(kUnhideDialog, UnhideDlgProc, reinterpret_cast<LPARAM>(&state), owner) != IDOK) return -1;
    return state.chosen;
}

i32 ShowActivateDialog(HWND owner, const UnhideChoice* choices, i32 count, const char16_t* preselect) {
    RegisterDialogTemplateOnce(unhide_dialog::kTemplate);
    UnhideState state{choices, count, 1, -1, 1, preselect};
    if (ShowModalDialog(kUnhideDialog, UnhideDlgProc, reinterpret_cast<LPARAM>(&state), owner) != IDOK) return -1;
    return state.chosen;
}
