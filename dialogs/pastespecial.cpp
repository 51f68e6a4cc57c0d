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

// Switches the five operation buttons as one group. Read depends on this: it tests the first
// button alone to learn whether an operation counts.
void EnableOperations(HWND dialog) {
    const i32 what = CheckedRadioOf(dialog, kPasteFirstWhat, 7);
    const i32 on = what != PasteFormats && what != PasteComments && what != PasteValidation;
    for (i32 k = 0; k < 5; ++k) EnableDlgItem(dialog, kPasteFirstOperation + k, on);
}

// Does not look at the request passed as state, so the dialog opens on the first button of both
// groups whatever values the caller's request holds.
INT_PTR Init(HWND dialog, void*) {
    SetWindowTextW(dialog, Text(kPsCaption));
    SetDlgItemTextW(dialog, kPasteLabel, Text(kPsPaste));
    SetDlgItemTextW(dialog, kOperationLabel, Text(kPsOperation));
    for (i32 k = 0; k < 7; ++k) SetDlgItemTextW(dialog, kPasteFirstWhat + k, Text(kPsFirstWhat + k));
    for (i32 k = 0; k < 5; ++k) SetDlgItemTextW(dialog, kPasteFirstOperation + k, Text(kPsFirstOperation + k));
    SetDlgItemTextW(dialog, kPasteSkipBlanks, Text(kPsSkipBlanks));
    SetDlgItemTextW(dialog, kPasteTranspose, Text(kPsTranspose));
    CheckRadioButton(dialog, kPasteFirstWhat, kPasteFirstWhat + 6, kPasteFirstWhat);
    CheckRadioButton(dialog, kPasteFirstOperation, kPasteFirstOperation + 4, kPasteFirstOperation);
    // CheckRadioButton sends no click notification, so Command does not run for the choice just
    // made and the operation buttons must be brought in line here.
    EnableOperations(dialog);
    SetFocus(GetDlgItem(dialog, kPasteFirstWhat));
    return FALSE;
}

i32 Read(HWND dialog, void* state) {
    auto* r = static_cast<PasteRequest*>(state);
    r->mode = CheckedRadioOf(dialog, kPasteFirstWhat, 7);
    // A disabled group can still have a checked button. Choosing an operation and then switching
    // to formats leaves that button checked, so the enabled state decides and PasteOpNone is
    // stored.
    r->operation = IsWindowEnabled(GetDlgItem(dialog, kPasteFirstOperation))
                       ? CheckedRadioOf(dialog, kPasteFirstOperation, 5)
                       : PasteOpNone;
    r->skipBlanks = IsDlgItemChecked(dialog, kPasteSkipBlanks);
    r->transpose = IsDlgItemChecked(dialog, kPasteTranspose);
    r->special = 1;
    return 1;
}

INT_PTR Command(HWND dialog, void*, WORD id, WORD) {
    // Handles the seven "what" buttons, kPasteFirstWhat to kPasteFirstWhat + 6, as only they
    // decide whether operations apply; FALSE leaves other controls' commands unhandled here.
    if (id < kPasteFirstWhat || id >= kPasteFirstWhat + 7) return FALSE;
    EnableOperations(dialog);
    return TRUE;
}

constexpr DialogHandlers kHandlers{Init, Read, Command, 0, 1};

} // namespace

INT_PTR PasteSpecialDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

i32 ShowPasteSpecialDialog(HWND owner, PasteRequest* request) {
    RegisterDialogTemplateOnce(pastespecial_dialog::kTemplate);
    // The dialog writes into a copy, so the caller's request changes only after IDOK. The copy
    // also carries through the fields that Read does not set.
    PasteRequest chosen = *request;
    if (ShowModalDialog(kPasteSpecialDialog, PasteSpecialDlgProc, reinterpret_cast<LPARAM>(&chosen), owner) != IDOK)
        return 0;
    *request = chosen;
    return 1;
}
