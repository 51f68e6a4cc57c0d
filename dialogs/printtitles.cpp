// The Print Titles command: the present titles fill the parts not given,
// the dialog (or the macro's texts) gives the new ones, and the sheet's
// Print_Titles name is rewritten from them.
#include "dialogs/printtitles.h"

#include <string>

#include "dialogs/dialogcommon.h"
#include "dialogs/pagesetup.h"
#include "editing/builtinnames.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/pagedivision.h"
#include "model/workbook.h"
#include "platform/window.h"
#include "resources/format_texts.h"
#include "resources/printtitles_dialog.h"
#include "resources/printtitles_texts.h"

namespace {

// Longest text, in characters, read from either field; the buffer adds one for the terminator, and
// GetDlgItemTextW cuts what is longer.
constexpr i32 kMaxField = 46;

const char16_t* SetupText(int i) { return kPageSetupTexts.At(CurrentLanguage, i); }

// The old text is freed first, so text must not point into the slot's own block. A null text
// stores nothing, which means "not given", while an empty string is stored and means "remove".
void SetText(char16_t** slot, const char16_t* text) {
    FreeBlock(slot);
    if (text != nullptr) SetWideString(slot, text);
}

INT_PTR InitPrintTitles(HWND dialog, void* state) {
    const auto* a = static_cast<const PrintTitlesArgs*>(state);
    SetWindowTextW(dialog, kPrintTitlesTexts.At(CurrentLanguage, kPtCaption));
    SetDlgItemTextW(dialog, kPrintTitleRowsLabel, SetupText(kPsRowsToRepeat));
    SetDlgItemTextW(dialog, kPrintTitleColumnsLabel, SetupText(kPsColumnsToRepeat));
    SetDlgItemTextW(dialog, kPrintTitleRows, a->texts[0] != nullptr ? a->texts[0] : u"");
    SetDlgItemTextW(dialog, kPrintTitleColumns, a->texts[1] != nullptr ? a->texts[1] : u"");
    FocusAndSelectDlgItem(dialog, kPrintTitleRows);
    return FALSE;
}

// Both fields are always stored as strings, never null, so after OK an empty field means "remove
// this part" and not "keep it".
i32 ReadPrintTitles(HWND dialog, void* state) {
    auto* a = static_cast<PrintTitlesArgs*>(state);
    const int fields[2] = {kPrintTitleRows, kPrintTitleColumns};
    for (i32 k = 0; k < 2; ++k) {
        char16_t text[kMaxField + 1] = {};
        GetDlgItemTextW(dialog, fields[k], text, kMaxField + 1);
        SetText(&a->texts[k], text);
    }
    const i32 code = ValidatePrintTitlesTexts(dialog, a);
    if (code == 0) return 1;
    // The focus goes to the field that failed: 101 stands for the rows, the other code for the
    // columns.
    FocusAndSelectDlgItem(dialog, code == 101 ? kPrintTitleRows : kPrintTitleColumns);
    return 0;
}

constexpr DialogHandlers kPrintTitlesHandlers{InitPrintTitles, ReadPrintTitles, nullptr, 0, 1};

} // namespace

void ClearPrintTitlesArgs(PrintTitlesArgs* a) {
    FreeBlock(&a->texts[0]);
    FreeBlock(&a->texts[1]);
    a->choice = PrintTitlesChoice{};
}

// Rebuilds the choice from the texts and stops at the first bad one, so the choice may be used
// only after a result of 0. Rows "$1:$2" with empty columns give the states 2 and 1.
i32 ValidatePrintTitlesTexts(HWND owner, PrintTitlesArgs* args) {
    PrintTitlesChoice& c = args->choice;
    // Cleared first, so that no area from an earlier failed try in the dialog is left over.
    c = PrintTitlesChoice{};
    u32* states[2] = {&c.rowsState, &c.columnsState};
    Area* areas[2] = {&c.rows, &c.columns};
    for (i32 k = 0; k < 2; ++k) {
        const char16_t* text = args->texts[k];
        *states[k] = text == nullptr ? 0 : text[0] == 0 ? 1 : 2;
        if (*states[k] != 2) continue;
        if (!ParsePrintRangeText(text, kPrintAreaField, areas[k])) {
            ShowDialogMessage(owner, SetupText(kPsBadReference));
            return k == 0 ? 101 : 201;
        }
    }
    return 0;
}

INT_PTR PrintTitlesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kPrintTitlesHandlers, dialog, message, wParam, lParam);
}

// Fills in the present titles, gets or checks the texts, then merges the result with the sheet's
// titles. Besides a bad text, -1 also comes back when there is no active workbook or sheet, or
// when the titles cannot be stored.
i32 PrintTitlesCommand(const char16_t* rows, const char16_t* columns, i32 show) {
    Workbook* b = ActiveBook();
    // Book and sheet are fixed here, so the titles are written to the same place they were read
    // from, also after the dialog has been open.
    const i32 book = CurrentBook;
    const i32 sheet = b != nullptr ? b->activeSheet : -1;
    if (b == nullptr || SheetAt(book, sheet) == nullptr) return -1;
    PrintTitlesArgs args{};
    SetText(&args.texts[0], rows);
    SetText(&args.texts[1], columns);
    // The parts not given show (and keep) the present titles.
    Area presentRows{}, presentColumns{};
    GetPrintTitles(book, sheet, &presentRows, &presentColumns);
    // Needed because the dialog reports an empty field as "remove": without the present titles
    // filled in, a plain OK would delete them. A first row or column below 0 means that the part
    // has no titles.
    if (args.texts[0] == nullptr && presentRows.firstRow >= 0)
        SetText(&args.texts[0], PrintRangeText(presentRows).c_str());
    if (args.texts[1] == nullptr && presentColumns.firstColumn >= 0)
        SetText(&args.texts[1], PrintRangeText(presentColumns).c_str());
    if (show) {
        RegisterDialogTemplateOnce(printtitles_dialog::kTemplate);
        if (ShowModalDialog(kPrintTitlesDialog, PrintTitlesDlgProc, reinterpret_cast<LPARAM>(&args), MainWindow) !=
            IDOK) {
            ClearPrintTitlesArgs(&args);
            return 0;
        }
    } else if (ValidatePrintTitlesTexts(MainWindow, &args) != 0) {
        ClearPrintTitlesArgs(&args);
        return -1;
    }
    // State 0 keeps a part as it is, 1 removes it, 2 replaces it.
    const PrintTitlesChoice& c = args.choice;
    // Read again after the dialog, so the merge starts from the titles the sheet has now. State 0
    // is left only for a part that was neither given nor present above.
    GetPrintTitles(book, sheet, &presentRows, &presentColumns);
    Area newRows = presentRows, newColumns = presentColumns;
    bool haveRows = presentRows.firstRow >= 0, haveColumns = presentColumns.firstColumn >= 0;
    if (c.rowsState == 1) haveRows = false;
    if (c.rowsState == 2) newRows = c.rows, haveRows = true;
    if (c.columnsState == 1) haveColumns = false;
    if (c.columnsState == 2) newColumns = c.columns, haveColumns = true;
    const bool hadAny = presentRows.firstRow >= 0 || presentColumns.firstColumn >= 0;
    // The chosen areas are copied by now. This call resets args.choice, which c refers to, so c
    // must not be read after it.
    ClearPrintTitlesArgs(&args);
    // With no titles before and none now there is nothing to write. If there were some, the call
    // below gets two null pointers and so removes them.
    if (!haveRows && !haveColumns && !hadAny) return 1;
    return SetPrintTitleAreas(book, sheet, haveRows ? &newRows : nullptr, haveColumns ? &newColumns : nullptr) ? 1 : -1;
}
