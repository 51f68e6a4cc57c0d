// The Clear dialog.
#include "dialogs/cleardialog.h"

#include "foundation/locale.h"
#include "model/lexer_number.h"
#include "resources/clear_dialog.h"
#include "resources/clear_texts.h"

namespace {

// Maps a one-digit argument to one of four radio buttons and back. Init checks the option named by
// the caller's argument list, and Ok replaces that list with the digit of the option checked at
// the end. Both reach the list through the CommandDialogArgs that ShowClearDialog hands over as
// the dialog's state.
const char16_t* Text(int i) { return kClearTexts.At(CurrentLanguage, i); }

INT_PTR Init(HWND dialog, void* state) {
    const auto* args = static_cast<const CommandDialogArgs*>(state);
    SetWindowTextW(dialog, Text(kClCaption));
    for (i32 k = 0; k < 4; ++k) SetDlgItemTextW(dialog, kClearFirstChoice + k, Text(kClAll + k));
    // The third option is the default: "2" checks kClearFirstChoice + 1, while "7" is out of range
    // and leaves 3.
    i32 choice = 3;
    if (args->arguments != nullptr && args->arguments->count > 0 && args->arguments->data[0] != nullptr) {
        const i32 digit = DigitCharValue(args->arguments->data[0][0]);
        if (digit >= 1 && digit <= 4) choice = digit;
    }
    SetDlgItemCheck(dialog, kClearFirstChoice + choice - 1, 1);
    SetFocus(GetDlgItem(dialog, kClearFirstChoice + choice - 1));
    return FALSE;
}

i32 Ok(HWND dialog, void* state) {
    auto* args = static_cast<CommandDialogArgs*>(state);
    const char16_t digit[2] = {char16_t(u'0' + CheckedRadioOf(dialog, kClearFirstChoice, 4)), 0};
    if (args->arguments != nullptr) {
        // The old texts go first, so the list ends up holding exactly the one digit.
        StrArrayFree(args->arguments, 0);
        StrArrayAppendCopy(args->arguments, digit);
    }
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Ok, nullptr, 0, 1};

} // namespace

INT_PTR ClearDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

INT_PTR ShowClearDialog(HWND owner, CommandDialogArgs* args) {
    RegisterDialogTemplateOnce(clear_dialog::kTemplate);
    return ShowModalDialog(kClearDialog, ClearDlgProc, reinterpret_cast<LPARAM>(args), owner) == IDOK ? 1 : 2;
}
