// The Properties dialog.
#include "dialogs/properties.h"

#include "dialogs/dialogcommon.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "editing/sheetops.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "resources/properties_dialog.h"
#include "resources/properties_texts.h"

namespace {

// The workbook's property of each row: title, subject, author, manager,
// company, category, keywords, comments.
constexpr i32 kPropertyOfRow[8] = {0, 1, 2, 6, 7, 5, 3, 4};

// Null and empty text count as the same, so a blank field over a property that was never set is no
// change. wcscmp is reached only when both strings hold text.
i32 SameText(const char16_t* a, const char16_t* b) {
    const bool ea = a == nullptr || a[0] == 0, eb = b == nullptr || b[0] == 0;
    if (ea || eb) return ea == eb;
    return wcscmp(a, b) == 0;
}

INT_PTR Init(HWND dialog, void*) {
    const Workbook* b = BookAt(CurrentBook);
    SetWindowTextW(dialog, kPropertiesTexts.At(CurrentLanguage, kPrCaption));
    for (i32 k = 0; k < 8; ++k) {
        // Label and edit ids advance by two per row while the caption texts advance by one. Row 3
        // uses the edit at first + 6 and, through the table, property 6.
        SetDlgItemTextW(dialog, kPropertiesFirstLabel + 2 * k, kPropertiesTexts.At(CurrentLanguage, kPrFirstLabel + k));
        const char16_t* value = b != nullptr ? b->properties[kPropertyOfRow[k]] : nullptr;
        SetDlgItemTextW(dialog, kPropertiesFirstEdit + 2 * k, value != nullptr ? value : u"");
    }
    FocusAndSelectDlgItem(dialog, kPropertiesFirstEdit);
    return FALSE;
}

i32 Apply(HWND dialog, void*) {
    Workbook* b = BookAt(CurrentBook);
    i32 changed = 0;
    // Without a workbook the loop body never runs, so no slot address is formed and nothing is
    // marked changed.
    for (i32 k = 0; b != nullptr && k < 8; ++k) {
        char16_t* typed = GetDlgItemTextAlloc(dialog, kPropertiesFirstEdit + 2 * k);
        char16_t** slot = &b->properties[kPropertyOfRow[k]];
        if (!SameText(typed, *slot)) {
            changed = 1;
            // The old block goes before the slot takes over the typed one.
            FreeBlock(slot);
            *slot = typed;
            // The workbook now owns this block; clearing the pointer keeps the FreeBlock below
            // from releasing it. An unchanged text is still held by typed and is released there.
            typed = nullptr;
        }
        FreeBlock(&typed);
    }
    if (changed) MarkBookChanged(CurrentBook);
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Apply, nullptr, 0, 0};

} // namespace

INT_PTR PropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

INT_PTR ShowPropertiesDialog(HWND owner) {
    RegisterDialogTemplateOnce(properties_dialog::kTemplate);
    return ShowModalDialog(kPropertiesDialog, PropertiesDlgProc, 0, owner) == IDOK ? IDOK : IDCANCEL;
}
