// The shared mechanism of the dialogs and property pages.
#include "dialogs/dialogcommon.h"

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/textrecognition.h"
#include "platform/control.h"
#include "platform/msgbox.h"
#include "platform/restemplate.h"
#include "platform/sysinfo.h"
#include "platform/wcrt.h"
#include "resources/format_dialogs.h"

// Carries the message handling that dialogs and property sheet pages have in common. A plain
// dialog runs through DialogProcedure, which keeps the caller's state in DWL_USER and passes it to
// a table of handlers. A sheet page keeps the sheet's shared record in GWL_USERDATA instead, and
// sends its answers to the sheet through DWL_MSGRESULT. The attribute helpers carry values between
// check boxes and records, so that a mixed value the user leaves alone is not marked as changed.
i32 FormatSheetStartPage = 0;

namespace {

constexpr char16_t kCaption[] = u"Gridmoor";

} // namespace

i32 UseLargeTemplates() {
    OSVERSIONINFOW info{};
    // GetVersionExW needs the size filled in beforehand; a failed call counts as an older system.
    info.dwOSVersionInfoSize = sizeof(info);
    if (!GetVersionExW(&info)) return 0;
    // Version 5.1 gives 0 and 5.2 gives 1; 6.0 gives 1 by its major number alone.
    return info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion >= 2) ? 1 : 0;
}

void RegisterFormatDialogTemplates() {
    for (const DlgTemplate& t : format_dialogs::kTemplates)
        if (FindDialogTemplate(t.id) == nullptr) PlatformRegisterDialogTemplate(&t);
}

void RegisterDialogTemplateOnce(const DlgTemplate& t) {
    if (FindDialogTemplate(t.id) == nullptr) PlatformRegisterDialogTemplate(&t);
}

INT_PTR DialogProcedure(const DialogHandlers& h, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            // Stored before init runs, because controls that init changes can send WM_COMMAND at
            // once.
            SetWindowLongPtrW(dialog, DWL_USER, LONG_PTR(lParam));
            return h.init(dialog, reinterpret_cast<void*>(lParam));
        case WM_COMMAND: {
            void* state = DialogStateOf<void>(dialog);
            const WORD id = LOWORD(wParam), code = HIWORD(wParam);
            // Controls can send commands before WM_INITDIALOG, when no state is stored yet.
            if (h.needsState && state == nullptr) return FALSE;
            if (id == IDOK || (h.okList != 0 && id == h.okList && code == LBN_DBLCLK)) {
                if (h.ok(dialog, state)) EndDialog(dialog, IDOK);
                return TRUE;
            }
            // Escape and the close box also arrive as IDCANCEL, and ok is not called for them.
            if (id == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return h.command != nullptr ? h.command(dialog, state, id, code) : FALSE;
        }
        default: return FALSE;
    }
}

INT_PTR ShowModalDialog(int templateId, DLGPROC proc, LPARAM param, HWND owner) {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(uintptr_t(templateId)), RT_DIALOG);
    if (found == nullptr) return -1;
    const auto* t = static_cast<const DlgTemplate*>(LoadResource(nullptr, found));
    return DialogBoxIndirectParamW(nullptr, t, owner != nullptr ? owner : MainWindow, proc, param);
}

void InitPropertyPage(PROPSHEETPAGEW* page, int templateId, const char16_t* title, DLGPROC proc, LPARAM shared) {
    *page = PROPSHEETPAGEW{};
    page->dwSize = 40;
    page->dwFlags = PSP_USETITLE;
    page->pszTemplate = MAKEINTRESOURCEW(uintptr_t(templateId));
    page->pszTitle = title;
    page->pfnDlgProc = proc;
    page->lParam = shared;
}

INT_PTR ShowPropertySheet(const char16_t* caption, const PROPSHEETPAGEW* pages, i32 count, i32 start, HWND owner) {
    PROPSHEETHEADERW header{};
    header.dwSize = 40;
    // PSH_PROPSHEETPAGE makes ppsp an array of page records rather than page handles.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    header.hwndParent = owner != nullptr ? owner : MainWindow;
    header.pszCaption = caption;
    header.nPages = UINT(count);
    header.nStartPage = UINT(start < 0 ? 0 : start);
    header.ppsp = pages;
    return PropertySheetW(&header);
}

void ShowDialogMessage(HWND owner, const char16_t* text) { MessageBoxW(owner, text, kCaption, MB_OK); }

INT_PTR SetPageResult(HWND page, LONG_PTR result) {
    // A dialog procedure's return value only says that the message was handled; the sheet reads
    // the real answer from DWL_MSGRESULT.
    SetWindowLongW(page, DWL_MSGRESULT, result);
    return TRUE;
}

void KeepPageRecord(HWND page, LPARAM lParam) {
    // A page's WM_INITDIALOG passes its page record, not the bare parameter, hence the extra step
    // to reach the shared record.
    SetWindowLongPtrW(page, GWL_USERDATA, reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
}

INT_PTR AnswerPageNotify(HWND page, LPARAM lParam, LONG_PTR (*leave)(HWND)) {
    const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
    if (nm->code == PSN_SETACTIVE) return SetPageResult(page, 0);
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, leave(page));
    return FALSE;
}

INT_PTR PlainPageProcedure(HWND page, UINT message, LPARAM lParam, void (*init)(HWND), LONG_PTR (*leave)(HWND)) {
    if (message == WM_INITDIALOG) {
        // init receives only the window, so the record must be in place before it runs.
        KeepPageRecord(page, lParam);
        init(page);
        return TRUE;
    }
    return message == WM_NOTIFY ? AnswerPageNotify(page, lParam, leave) : FALSE;
}

i32 CheckedRadioOf(HWND dialog, int first, i32 count) {
    // The buttons need consecutive ids: with first 100 and button 101 checked, k is 1 and the
    // answer 2.
    for (i32 k = 0; k < count; ++k)
        if (IsDlgItemChecked(dialog, first + k)) return k + 1;
    return 1;
}

void FocusAndSelectDlgItem(HWND dialog, int id) {
    HWND c = GetDlgItem(dialog, id);
    if (c == nullptr) return;
    SetFocus(c);
    SendMessageW(c, EM_SETSEL, 0, -1);
}

i32 ReadDlgItemNumber(HWND dialog, int id, double* out) {
    char16_t text[32] = {};
    GetDlgItemTextW(dialog, id, text, 32);
    *out = 0;
    if (text[0] == 0) return 0;
    return ParseNumberText(text, out) ? 1 : 0;
}

void GetDlgItemNumber(HWND dialog, int id, double* out) {
    // Overwrites whatever a failed parse left in out.
    if (!ReadDlgItemNumber(dialog, id, out)) *out = 0;
}

void ShowAttributeCheck(HWND page, int id, const FormatAttribute* a, i32 checkedValue) {
    if (!a->known) {
        // The style comes before the check, since a two-state box cannot show the indeterminate
        // mark.
        SendDlgItemMessageW(page, id, BM_SETSTYLE, BS_AUTO3STATE, 0);
        SendDlgItemMessageW(page, id, BM_SETCHECK, BST_INDETERMINATE, 0);
        return;
    }
    SendDlgItemMessageW(page, id, BM_SETSTYLE, BS_AUTOCHECKBOX, 0);
    // A value of 3 checks the box when checkedValue is -1, but not when it is 2.
    const i32 on = checkedValue < 0 ? a->value != 0 : a->value == checkedValue;
    SendDlgItemMessageW(page, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ReadAttributeCheck(HWND page, int id, FormatAttribute* a, i32 checkedValue, i32 clearedValue) {
    const LRESULT state = SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0);
    if (state == BST_INDETERMINATE) return;
    StoreAttribute(a, state == BST_CHECKED ? checkedValue : clearedValue);
}

void StoreAttribute(FormatAttribute* a, i32 value) {
    // An unknown attribute is stored and flagged even when its value field happens to match,
    // because that field does not speak for the whole selection.
    if (a->known && a->value == value) return;
    a->value = value;
    a->changed = 1;
}
