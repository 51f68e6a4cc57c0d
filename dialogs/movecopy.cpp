// The Move or Copy dialog: the visible sheets in order, each with its
// index, then "(move to end)"; OK moves or copies the active sheet before
// the chosen entry.
#include "dialogs/movecopy.h"

#include "dialogs/dialogcommon.h"
#include "editing/movecopysheet.h"
#include "foundation/locale.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "resources/movecopy_dialog.h"
#include "resources/movecopy_texts.h"

namespace {

const char16_t* Text(int i) { return kMoveCopyTexts.At(CurrentLanguage, i); }

void Init(HWND dialog) {
    SetWindowTextW(dialog, Text(kMcCaption));
    SetDlgItemTextW(dialog, kMoveCopyTitle, Text(kMcTitle));
    SetDlgItemTextW(dialog, kMoveCopyBeforeLabel, Text(kMcBefore));
    SetDlgItemTextW(dialog, kMoveCopyCopy, Text(kMcCopy));
    HWND list = GetDlgItem(dialog, kMoveCopyList);
    const Workbook* b = BookAt(CurrentBook);
    const i32 count = b != nullptr ? b->sheets.count : 0;
    for (i32 i = 0; i < count; ++i) {
        if (b->sheets.data[i]->hidden != 0) continue;
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(b->sheets.data[i]->name));
        if (at >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(at), LPARAM(i));
    }
    const LRESULT end = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(kMcToEnd)));
    if (end >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(end), LPARAM(count));
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
}

} // namespace

INT_PTR MoveOrCopySheetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: Init(dialog); return FALSE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                const LRESULT at = SendDlgItemMessageW(dialog, kMoveCopyList, LB_GETCURSEL, 0, 0);
                const i32 copy = IsDlgItemChecked(dialog, kMoveCopyCopy);
                EndDialog(dialog, 0);
                if (at >= 0) {
                    const i32 target = i32(SendDlgItemMessageW(dialog, kMoveCopyList, LB_GETITEMDATA, WPARAM(at), 0));
                    if (copy)
                        CopyActiveSheet(target);
                    else
                        MoveActiveSheet(target);
                }
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

void ShowMoveOrCopySheetDialog(HWND owner) {
    if (FindDialogTemplate(kMoveCopyDialog) == nullptr) PlatformRegisterDialogTemplate(&movecopy_dialog::kTemplate);
    ShowModalDialog(kMoveCopyDialog, MoveOrCopySheetDlgProc, 0, owner);
}
