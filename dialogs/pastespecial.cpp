// The Paste Special dialog.  The operations apply to what carries values
// (all, formulas, values, all except borders) and are off for formats,
// comments and validation.
#include "dialogs/pastespecial.h"

#include "dialogs/dialogcommon.h"
#include "editing/paste.h"
#include "editing/snapshot.h"
#include "foundation/locale.h"
#include "resources/pastespecial_dialog.h"
#include "resources/pastespecial_texts.h"

namespace {

const char16_t* Text(int i) { return kPasteSpecialTexts.At(CurrentLanguage, i); }

i32 CheckedOf(HWND dialog, int first, i32 count) {
    for (i32 k = 0; k < count; ++k)
        if (IsDlgItemChecked(dialog, first + k)) return k + 1;
    return 1;
}

void EnableOperations(HWND dialog) {
    const i32 what = CheckedOf(dialog, kPasteFirstWhat, 7);
    const i32 on = what != PasteFormats && what != PasteComments && what != PasteValidation;
    for (i32 k = 0; k < 5; ++k) EnableDlgItem(dialog, kPasteFirstOperation + k, on);
}

void Init(HWND dialog, PasteRequest* r) {
    SetWindowLongPtrW(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(r));
    SetWindowTextW(dialog, Text(kPsCaption));
    SetDlgItemTextW(dialog, kPasteLabel, Text(kPsPaste));
    SetDlgItemTextW(dialog, kOperationLabel, Text(kPsOperation));
    for (i32 k = 0; k < 7; ++k) SetDlgItemTextW(dialog, kPasteFirstWhat + k, Text(kPsFirstWhat + k));
    for (i32 k = 0; k < 5; ++k) SetDlgItemTextW(dialog, kPasteFirstOperation + k, Text(kPsFirstOperation + k));
    SetDlgItemTextW(dialog, kPasteSkipBlanks, Text(kPsSkipBlanks));
    SetDlgItemTextW(dialog, kPasteTranspose, Text(kPsTranspose));
    CheckRadioButton(dialog, kPasteFirstWhat, kPasteFirstWhat + 6, kPasteFirstWhat);
    CheckRadioButton(dialog, kPasteFirstOperation, kPasteFirstOperation + 4, kPasteFirstOperation);
    EnableOperations(dialog);
    SetFocus(GetDlgItem(dialog, kPasteFirstWhat));
}

} // namespace

INT_PTR PasteSpecialDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: Init(dialog, reinterpret_cast<PasteRequest*>(lParam)); return FALSE;
        case WM_COMMAND: {
            auto* r = reinterpret_cast<PasteRequest*>(GetWindowLongPtrW(dialog, DWL_USER));
            const WORD id = LOWORD(wParam);
            if (r == nullptr) return FALSE;
            if (id >= kPasteFirstWhat && id < kPasteFirstWhat + 7) {
                EnableOperations(dialog);
                return TRUE;
            }
            if (id == IDOK) {
                r->mode = CheckedOf(dialog, kPasteFirstWhat, 7);
                r->operation = IsWindowEnabled(GetDlgItem(dialog, kPasteFirstOperation))
                                   ? CheckedOf(dialog, kPasteFirstOperation, 5)
                                   : PasteOpNone;
                r->skipBlanks = IsDlgItemChecked(dialog, kPasteSkipBlanks);
                r->transpose = IsDlgItemChecked(dialog, kPasteTranspose);
                r->special = 1;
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

i32 ShowPasteSpecialDialog(HWND owner, PasteRequest* request) {
    if (FindDialogTemplate(kPasteSpecialDialog) == nullptr)
        PlatformRegisterDialogTemplate(&pastespecial_dialog::kTemplate);
    PasteRequest chosen = *request;
    if (ShowModalDialog(kPasteSpecialDialog, PasteSpecialDlgProc, reinterpret_cast<LPARAM>(&chosen), owner) != IDOK)
        return 0;
    *request = chosen;
    return 1;
}
