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
    RegisterDialogTemplateOnce(names_dialogs::kPasteTemplate);
    RegisterDialogTemplateOnce(names_dialogs::kCreateTemplate);
}

INT_PTR InitCreate(HWND dialog, void* state) {
    const i32* sides = static_cast<const i32*>(state);
    SetWindowTextW(dialog, Text(kNmCreateCaption));
    SetDlgItemTextW(dialog, kCreateNamesLabel, Text(kNmCreateIn));
    for (i32 k = 0; k < 4; ++k) {
        SetDlgItemTextW(dialog, kCreateNamesFirstSide + k, Text(kNmFirstSide + k));
        SetDlgItemCheck(dialog, kCreateNamesFirstSide + k, sides[k]);
    }
    return TRUE;
}

i32 ReadCreate(HWND dialog, void* state) {
    i32* sides = static_cast<i32*>(state);
    for (i32 k = 0; k < 4; ++k) sides[k] = IsDlgItemChecked(dialog, kCreateNamesFirstSide + k);
    return 1;
}

constexpr DialogHandlers kCreateHandlers{InitCreate, ReadCreate, nullptr, 0, 1};

INT_PTR CreateNamesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kCreateHandlers, dialog, message, wParam, lParam);
}

void FillNames(HWND dialog) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    HWND list = GetDlgItem(dialog, kPasteNameList);
    StrBuf buffer{};
    for (i32 i = 0; i < b->names.count; ++i) {
        if (!NameSeenFromActiveSheet(b, i)) continue;
        const char16_t* shown = BuiltinNameText(b->names.data[i]->name, &buffer, CurrentLanguage);
        if (shown == nullptr) continue;
        if (SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(shown)) >= 0) continue;
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
    }
    StrBufClear(&buffer, 1);
}

INT_PTR InitPaste(HWND dialog, void* state) {
    const auto* c = static_cast<const PasteNameChoice*>(state);
    SetWindowTextW(dialog, Text(kNmPasteCaption));
    SetDlgItemTextW(dialog, kPasteNameLabel, Text(kNmPasteName));
    SetDlgItemTextW(dialog, kPasteNameListButton, Text(kNmPasteList));
    EnableDlgItem(dialog, kPasteNameListButton, !c->editing);
    FillNames(dialog);
    SetFocus(GetDlgItem(dialog, kPasteNameList));
    return FALSE;
}

// The chosen name; the dialog stays open while no entry is selected.
i32 ReadPaste(HWND dialog, void* state) {
    const LRESULT at = SendDlgItemMessageW(dialog, kPasteNameList, LB_GETCURSEL, 0, 0);
    if (at < 0) return 0;
    char16_t text[256] = {};
    if (SendDlgItemMessageW(dialog, kPasteNameList, LB_GETTEXTLEN, WPARAM(at), 0) < 256)
        SendDlgItemMessageW(dialog, kPasteNameList, LB_GETTEXT, WPARAM(at), reinterpret_cast<LPARAM>(text));
    static_cast<PasteNameChoice*>(state)->name = text;
    return 1;
}

INT_PTR PasteCommand(HWND dialog, void* state, WORD id, WORD) {
    if (id != kPasteNameListButton) return FALSE;
    static_cast<PasteNameChoice*>(state)->pasteList = 1;
    EndDialog(dialog, IDOK);
    return TRUE;
}

constexpr DialogHandlers kPasteHandlers{InitPaste, ReadPaste, PasteCommand, kPasteNameList, 1};

INT_PTR PasteNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kPasteHandlers, dialog, message, wParam, lParam);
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

// Whether name i of the book is seen from the active sheet.
bool NameSeenFromActiveSheet(const Workbook* b, i32 i) {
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
