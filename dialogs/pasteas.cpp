// The Paste Special dialog of foreign clipboard data.
#include "dialogs/pasteas.h"

#include "dialogs/dialogcommon.h"
#include "editing/paste.h"
#include "foundation/locale.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/clipboard.h"
#include "resources/pasteas_dialog.h"
#include "resources/pasteas_texts.h"

namespace {

const char16_t* Text(int i) { return kPasteAsTexts.At(CurrentLanguage, i); }

// Lists just the formats that the clipboard offers at this moment, so a row number does not tell
// which format it stands for. Each row therefore carries its table index k as item data, and Ok
// reads that back. With only entries 1 and 3 available, row 0 holds 1 and row 1 holds 3.
INT_PTR Init(HWND dialog, void*) {
    SetWindowTextW(dialog, Text(kPaCaption));
    SetDlgItemTextW(dialog, kPaLabel, Text(kPaAs));
    HWND list = GetDlgItem(dialog, kPaList);
    for (i32 k = 0; k < 4; ++k) {
        if (!IsClipboardFormatAvailable(PasteClipboardFormats[k])) continue;
        // The captions from kPaUnicodeText on must stay in the order of PasteClipboardFormats,
        // since k indexes both.
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(kPaUnicodeText + k)));
        if (at >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(at), LPARAM(k));
    }
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    return FALSE;
}

i32 Ok(HWND dialog, void*) {
    const LRESULT at = SendDlgItemMessageW(dialog, kPaList, LB_GETCURSEL, 0, 0);
    const Workbook* b = BookAt(CurrentBook);
    const SheetGrid* g = ActiveGrid();
    // With no row selected, as in an empty list, LB_GETCURSEL gives the negative LB_ERR, and OK
    // ends without a paste.
    if (at < 0 || b == nullptr || g == nullptr) return 1;
    const i32 format = i32(SendDlgItemMessageW(dialog, kPaList, LB_GETITEMDATA, WPARAM(at), 0));
    const Area area = g->selection;
    // The grid is redrawn only when the paste reports success.
    if (PasteForeignFormat(format, CurrentBook, b->activeSheet, &area, 1)) Host.InvalidateGridRect();
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Ok, nullptr, kPaList, 0};

} // namespace

INT_PTR PasteSpecialAsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

INT_PTR ShowPasteSpecialAsDialog(HWND owner) {
    RegisterDialogTemplateOnce(pasteas_dialog::kTemplate);
    return ShowModalDialog(kPasteAsDialog, PasteSpecialAsDlgProc, 0, owner);
}
