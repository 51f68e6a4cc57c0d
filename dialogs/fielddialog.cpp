// The one-field dialogs.  A password typed into the protection dialogs is
// never shown; the field is cleared before the dialog goes away.
#include "dialogs/fielddialog.h"

#include <algorithm>
#include <vector>

#include "dialogs/dialogcommon.h"
#include "foundation/locale.h"
#include "resources/field_dialogs.h"
#include "resources/field_texts.h"

namespace {

// Runs a dialog of one label and one edit field, described entirely by a FieldDialogRequest that
// the caller keeps alive until ShowFieldDialog returns. Init stores the request in DWL_USER and
// presets the field, and Accept reads the field, asks the request's check and copies the text
// back. The controls are found by offset from the template id: the label is at +1 and the field at
// +2.
const char16_t* Text(int i) { return kFieldTexts.At(CurrentLanguage, i); }

FieldDialogRequest* RequestOf(HWND dialog) {
    return reinterpret_cast<FieldDialogRequest*>(GetWindowLongPtrW(dialog, DWL_USER));
}

void Init(HWND dialog, FieldDialogRequest* r) {
    SetWindowLongPtrW(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(r));
    SetWindowTextW(dialog, Text(r->caption));
    SetDlgItemTextW(dialog, r->templateId + 1, Text(r->label));
    SetDlgItemTextW(dialog, r->templateId + 2, r->text != nullptr ? r->text : u"");
    FocusAndSelectDlgItem(dialog, r->templateId + 2);
}

void Accept(HWND dialog, FieldDialogRequest* r) {
    // One more for the terminator: maxChars 31 gives 32, and a negative maxChars gives 1, which
    // reads as empty text.
    const i32 room = std::max<i32>(r->maxChars, 0) + 1;
    std::vector<char16_t> typed(size_t(room), 0);
    GetDlgItemTextW(dialog, r->templateId + 2, typed.data(), room);
    // The check sees all the text read, before it is cut to textSize. On refusal the field keeps
    // its text, selected for retyping.
    if (r->accept != nullptr && !r->accept(dialog, typed.data(), r->context)) {
        FocusAndSelectDlgItem(dialog, r->templateId + 2);
        std::fill(typed.begin(), typed.end(), u'\0');
        return;
    }
    if (r->text != nullptr && r->textSize > 0) {
        // With textSize 10 at most 9 characters are copied, leaving room for the terminator.
        const i32 n = std::min<i32>(i32(std::char_traits<char16_t>::length(typed.data())), r->textSize - 1);
        std::copy(typed.data(), typed.data() + n, r->text);
        r->text[n] = 0;
    }
    std::fill(typed.begin(), typed.end(), u'\0');
    SetDlgItemTextW(dialog, r->templateId + 2, u"");
    EndDialog(dialog, IDOK);
}

} // namespace

INT_PTR FieldDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // FALSE keeps the focus that Init has set.
        case WM_INITDIALOG: Init(dialog, reinterpret_cast<FieldDialogRequest*>(lParam)); return FALSE;
        case WM_COMMAND: {
            FieldDialogRequest* r = RequestOf(dialog);
            if (r == nullptr) return FALSE;
            if (LOWORD(wParam) == IDOK) {
                Accept(dialog, r);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                SetDlgItemTextW(dialog, r->templateId + 2, u"");
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        }
        default: return FALSE;
    }
}

INT_PTR ShowFieldDialog(HWND owner, FieldDialogRequest* request) {
    for (const DlgTemplate* t : field_dialogs::kTemplates)
        if (FindDialogTemplate(t->id) == nullptr) PlatformRegisterDialogTemplate(t);
    const INT_PTR result = ShowModalDialog(request->templateId, FieldDlgProc, reinterpret_cast<LPARAM>(request), owner);
    // A missing template (-1) also becomes IDCANCEL.
    return result == IDOK ? IDOK : IDCANCEL;
}
