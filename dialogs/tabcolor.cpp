// The Format Tab Color dialog.
#include "dialogs/tabcolor.h"

#include "dialogs/customcontrols.h"
#include "dialogs/dialogcommon.h"
#include "editing/sheetops.h"
#include "foundation/locale.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "resources/tabcolor_dialog.h"
#include "resources/tabcolor_texts.h"

namespace {

INT_PTR Init(HWND dialog, void*) {
    const Sheet* s = ActiveSheetOf(BookAt(CurrentBook));
    SetWindowTextW(dialog, kTabColorTexts.At(CurrentLanguage, kTcCaption));
    SetDlgItemTextW(dialog, kTabColorLabel, kTabColorTexts.At(CurrentLanguage, kTcLabel));
    // A stored 0 means no tab colour and is shown as Automatic. Other values are passed to the
    // picker as they are, since it takes the colour number where a combo box takes an index.
    const i32 colour = s != nullptr && s->tabColour != 0 ? i32(s->tabColour) : kPickerAutomatic;
    SendDlgItemMessageW(dialog, kTabColorPicker, CB_SETCURSEL, WPARAM(colour), 0);
    SetFocus(GetDlgItem(dialog, kTabColorPicker));
    // FALSE tells the dialog manager to keep the focus set above; TRUE would move it to the
    // default control.
    return FALSE;
}

i32 Apply(HWND dialog, void*) {
    Sheet* s = ActiveSheetOf(BookAt(CurrentBook));
    const i32 picked = i32(SendDlgItemMessageW(dialog, kTabColorPicker, CB_GETCURSEL, 0, 0));
    if (s != nullptr) {
        // Only 1 to 63 are stored. Anything else the picker returns, such as 0 or a negative
        // value, clears the tab colour.
        s->tabColour = picked > 0 && picked < 64 ? u32(picked) : 0;
        MarkBookChanged(CurrentBook);
        Host.InvalidateSheetTabs();
    }
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Apply, nullptr, 0, 0};

} // namespace

INT_PTR TabColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

INT_PTR ShowTabColorDialog(HWND owner) {
    RegisterDialogTemplateOnce(tabcolor_dialog::kTemplate);
    // Every result but IDOK, including a failure to open, is reported as IDCANCEL.
    return ShowModalDialog(kTabColorDialog, TabColorDlgProc, 0, owner) == IDOK ? IDOK : IDCANCEL;
}
