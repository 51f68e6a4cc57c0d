// The name dialogs.  Paste Name lists the names that are visible from the
// active sheet: not hidden, with a definition, of the workbook or of the
// sheet, a sheet's name hiding a workbook name of the same text.
#include "dialogs/names.h"

#include "dialogs/dialogcommon.h"
#include "formula/lexer_builtinnames.h"
#include "foundation/locale.h"
#include "model/definedname.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "resources/names_dialogs.h"
#include "resources/names_texts.h"

namespace {

const char16_t* Text(int i) { return kNamesTexts.At(CurrentLanguage, i); }

void RegisterTemplates() {
    if (FindDialogTemplate(kPasteNameDialog) == nullptr) PlatformRegisterDialogTemplate(&names_dialogs::kPasteTemplate);
    if (FindDialogTemplate(kCreateNamesDialog) == nullptr)
        PlatformRegisterDialogTemplate(&names_dialogs::kCreateTemplate);
}

INT_PTR CreateNamesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const i32* sides = reinterpret_cast<const i32*>(lParam);
            SetWindowLongPtrW(dialog, DWL_USER, LONG_PTR(lParam));
            SetWindowTextW(dialog, Text(kNmCreateCaption));
            SetDlgItemTextW(dialog, kCreateNamesLabel, Text(kNmCreateIn));
            for (i32 k = 0; k < 4; ++k) {
                SetDlgItemTextW(dialog, kCreateNamesFirstSide + k, Text(kNmFirstSide + k));
                SetDlgItemCheck(dialog, kCreateNamesFirstSide + k, sides[k]);
            }
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                i32* sides = reinterpret_cast<i32*>(GetWindowLongPtrW(dialog, DWL_USER));
                for (i32 k = 0; k < 4; ++k) sides[k] = IsDlgItemChecked(dialog, kCreateNamesFirstSide + k);
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

// Whether name i of the book is seen from the active sheet.
bool Visible(const Workbook* b, i32 i) {
    const DefinedName* n = b->names.data[i];
    if ((n->flags & NameHidden) != 0 || n->formula.tokenBytes == 0 || n->name == nullptr) return false;
    if (n->scope == b->activeSheet + 1) return true;
    if (n->scope != 0) return false;
    for (i32 k = 0; k < b->names.count; ++k) {
        const DefinedName* m = b->names.data[k];
        if (m->scope == b->activeSheet + 1 && m->name != nullptr && _wcsicmp(m->name, n->name) == 0) return false;
    }
    return true;
}

void FillNames(HWND dialog) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    HWND list = GetDlgItem(dialog, kPasteNameList);
    StrBuf buffer{};
    for (i32 i = 0; i < b->names.count; ++i) {
        if (!Visible(b, i)) continue;
        const char16_t* shown = BuiltinNameText(b->names.data[i]->name, &buffer, CurrentLanguage);
        if (shown == nullptr) continue;
        if (SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(shown)) >= 0) continue;
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
    }
    StrBufClear(&buffer, 1);
}

INT_PTR PasteNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const auto* c = reinterpret_cast<const PasteNameChoice*>(lParam);
            SetWindowLongPtrW(dialog, DWL_USER, LONG_PTR(lParam));
            SetWindowTextW(dialog, Text(kNmPasteCaption));
            SetDlgItemTextW(dialog, kPasteNameLabel, Text(kNmPasteName));
            SetDlgItemTextW(dialog, kPasteNameListButton, Text(kNmPasteList));
            EnableDlgItem(dialog, kPasteNameListButton, !c->editing);
            FillNames(dialog);
            SetFocus(GetDlgItem(dialog, kPasteNameList));
            return FALSE;
        }
        case WM_COMMAND: {
            auto* c = reinterpret_cast<PasteNameChoice*>(GetWindowLongPtrW(dialog, DWL_USER));
            const WORD id = LOWORD(wParam);
            if (c == nullptr) return FALSE;
            if (id == IDOK || (id == kPasteNameList && HIWORD(wParam) == LBN_DBLCLK)) {
                const LRESULT at = SendDlgItemMessageW(dialog, kPasteNameList, LB_GETCURSEL, 0, 0);
                if (at < 0) return TRUE;
                char16_t text[256] = {};
                if (SendDlgItemMessageW(dialog, kPasteNameList, LB_GETTEXTLEN, WPARAM(at), 0) < 256)
                    SendDlgItemMessageW(dialog, kPasteNameList, LB_GETTEXT, WPARAM(at), reinterpret_cast<LPARAM>(text));
                c->name = text;
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (id == kPasteNameListButton) {
                c->pasteList = 1;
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

} // namespace

i32 ShowCreateNamesDialog(HWND owner, i32 sides[4]) {
    RegisterTemplates();
    return ShowModalDialog(kCreateNamesDialog, CreateNamesDlgProc, reinterpret_cast<LPARAM>(sides), owner) == IDOK;
}

i32 ShowPasteNameDialog(HWND owner, PasteNameChoice* choice) {
    RegisterTemplates();
    choice->pasteList = 0;
    choice->name.clear();
    if (ShowModalDialog(kPasteNameDialog, PasteNameDlgProc, reinterpret_cast<LPARAM>(choice), owner) != IDOK) return 0;
    return choice->pasteList || !choice->name.empty();
}
