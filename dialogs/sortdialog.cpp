// The Sort dialog.  The key combo offers the range's columns (or rows when
// sorting columns) by their letters, or by the header cells' texts; the
// list shows the keys in order with their direction.
#include "dialogs/sortdialog.h"

#include <string>

#include "dialogs/dialogcommon.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "grid/celldisplay.h"
#include "model/filterstate.h"
#include "model/qualifiedref.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "resources/sort_dialog.h"
#include "resources/sort_texts.h"

namespace {

// At most this many keys are offered.
constexpr i32 kMaxKeyColumns = 256, kMaxKeyRows = 2000;

// Lives on ShowSortDialog's stack while the dialog runs, and reaches the window through DWL_USER.
// It holds only the book and sheet numbers. The settings and keys being edited are in the grid's
// sortRequest, which SpecOf finds anew for each command.
struct SortDialogState {
    i32 book;
    i32 sheet;
};

const char16_t* Text(int i) { return kSortTexts.At(CurrentLanguage, i); }

SortDialogState* StateOf(HWND dialog) {
    return reinterpret_cast<SortDialogState*>(GetWindowLongPtrW(dialog, DWL_USER));
}

// Null when the sheet has no grid. Init and OnCommand both test for this before they touch the
// request, and a non-null result also proves that the grid exists.
SortSpec* SpecOf(const SortDialogState* s) {
    SheetGrid* g = SheetGridOf(SheetAt(s->book, s->sheet));
    return g != nullptr ? &g->sortRequest : nullptr;
}

// Replaces only the first %s, and returns the text unchanged when it has none, so a translation
// without a placeholder merely loses the name.
std::u16string WithName(int text, const char16_t* name) {
    std::u16string t = Text(text);
    const size_t at = t.find(u"%s");
    if (at != std::u16string::npos) t.replace(at, 2, name);
    return t;
}

// The name of key offset k: letters or number, or the header cell's text.
std::u16string KeyName(const SortDialogState* s, const SortSpec* request, i32 k) {
    // The offset runs along one axis and the other stays at the range's first row or column, which
    // is where the header cells are. For a range starting at row 5, column 2, offset 3 means row
    // 8, column 2 when byColumns is set, and row 5, column 5 otherwise.
    const i32 row = request->byColumns ? request->range.firstRow + k : request->range.firstRow;
    const i32 col = request->byColumns ? request->range.firstColumn : request->range.firstColumn + k;
    const char16_t* label = request->byColumns ? RowNumberText(row) : ColumnLetters(col);
    if (!request->hasHeader) return WithName(request->byColumns ? kStRow : kStColumn, label);
    std::u16string shown;
    if (Cell* c = FindCell(SheetGridOf(SheetAt(s->book, s->sheet)), row, col); c != nullptr) {
        char16_t* text = GetCellDisplayText(s->book, s->sheet, c);
        // The text is copied into shown before the block is released, since the returned name must
        // outlive it.
        if (text != nullptr) shown = text;
        FreeBlock(&text);
    }
    // Covers both a missing header cell and one that displays nothing, so that no key appears as a
    // blank line.
    if (shown.empty()) return WithName(request->byColumns ? kStRowEmpty : kStColumnEmpty, label);
    return shown;
}

// The number of rows or columns in the range, cut to the limit for that axis. Rows 5 to 9 give 5
// keys; 300 columns give 256. An inverted range gives 0 instead of a negative count. A combo index
// below this count is the key's offset itself.
i32 OfferedKeys(const SortSpec* request) {
    const i32 n = request->byColumns ? request->range.lastRow - request->range.firstRow + 1
                                     : request->range.lastColumn - request->range.firstColumn + 1;
    const i32 most = request->byColumns ? kMaxKeyRows : kMaxKeyColumns;
    return n < 0 ? 0 : n > most ? most : n;
}

// Has to run again whenever the direction or the header setting changes, because both alter the
// names. It always ends on the first entry; a caller that wants another one selects it afterwards.
void FillKeyChoice(HWND dialog, const SortDialogState* s, const SortSpec* request) {
    SendDlgItemMessageW(dialog, kSortKeyChoice, CB_RESETCONTENT, 0, 0);
    const i32 n = OfferedKeys(request);
    for (i32 k = 0; k < n; ++k) {
        const std::u16string name = KeyName(s, request, k);
        SendDlgItemMessageW(dialog, kSortKeyChoice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendDlgItemMessageW(dialog, kSortKeyChoice, CB_SETCURSEL, 0, 0);
}

void UpdateButtons(HWND dialog, const SortSpec* request) {
    const i32 n = request->keys.count;
    const i32 sel = i32(SendDlgItemMessageW(dialog, kSortKeyList, LB_GETCURSEL, 0, 0));
    EnableDlgItem(dialog, kSortKeyUp, n > 1 && sel >= 1);
    EnableDlgItem(dialog, kSortKeyDown, n > 1 && sel >= 0 && sel < n - 1);
    EnableDlgItem(dialog, kSortKeyDelete, n >= 1);
    EnableDlgItem(dialog, IDOK, n >= 1);
}

// The list filled from the keys, with line sel selected (none when < 0).
void FillKeyList(HWND dialog, const SortDialogState* s, const SortSpec* request, i32 sel) {
    SendDlgItemMessageW(dialog, kSortKeyList, LB_RESETCONTENT, 0, 0);
    for (i32 i = 0; i < request->keys.count; ++i) {
        const SortKey* key = request->keys.data[i];
        std::u16string line = KeyName(s, request, key->offset);
        line += u", ";
        line += Text(key->descending ? kStDescending : kStAscending);
        SendDlgItemMessageW(dialog, kSortKeyList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    if (sel >= request->keys.count) sel = request->keys.count - 1;
    SendDlgItemMessageW(dialog, kSortKeyList, LB_SETCURSEL, WPARAM(sel < 0 ? -1 : sel), 0);
    // Must come after LB_SETCURSEL, because the button states are worked out from the list's
    // selection, and that message sends no LBN_SELCHANGE.
    UpdateButtons(dialog, request);
}

i32 Selected(HWND dialog, int id, UINT message) { return i32(SendDlgItemMessageW(dialog, id, message, 0, 0)); }

// Once appended, the key belongs to the request's array; if the append fails it is freed here. An
// offset of -1, which the combo returns when nothing is selected, becomes 0. When memory runs out,
// no key is added.
void AddKey(SortSpec* request, i32 offset, i32 descending) {
    SortKey* key = NewSortKey();
    if (key == nullptr) return;
    key->offset = offset < 0 ? 0 : offset;
    key->descending = u32(descending);
    if (!SortKeyArrayAppend(&request->keys, key)) FreeSortKey(&key);
}

void Init(HWND dialog, SortDialogState* s) {
    SetWindowLongPtrW(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(s));
    SortSpec* request = SpecOf(s);
    SetWindowTextW(dialog, Text(kStCaption));
    static constexpr struct {
        int id, text;
    } kTexts[] = {{kSortHeader, kStHeader},
                  {kSortMatchCase, kStMatchCase},
                  {kSortByLabel, kStBy},
                  {kSortKeyAdd, kStAdd},
                  {kSortKeyDelete, kStDelete}};
    for (const auto& t : kTexts) SetDlgItemTextW(dialog, t.id, Text(t.text));
    SetDlgItemTextW(dialog, kSortKeyUp, u"^");
    SetDlgItemTextW(dialog, kSortKeyDown, u"v");
    // The order of the entries matters: index 1 is read back as byColumns here and as descending
    // in the next combo.
    for (int t : {kStRows, kStColumns})
        SendDlgItemMessageW(dialog, kSortDirection, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(t)));
    for (int t : {kStAscending, kStDescending})
        SendDlgItemMessageW(dialog, kSortOrderChoice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(t)));
    SendDlgItemMessageW(dialog, kSortOrderChoice, CB_SETCURSEL, 0, 0);
    if (request == nullptr) return;
    SendDlgItemMessageW(dialog, kSortDirection, CB_SETCURSEL, WPARAM(request->byColumns ? 1 : 0), 0);
    SetDlgItemCheck(dialog, kSortHeader, request->hasHeader);
    SetDlgItemCheck(dialog, kSortMatchCase, request->matchCase);
    FillKeyChoice(dialog, s, request);
    // The active cell's row or column, when the range offers it.
    const SheetGrid* g = SheetGridOf(SheetAt(s->book, s->sheet));
    // The active cell's place within the range as an offset. With the range starting at column 3
    // and the active cell in column 5, this is 2. A cell before or beyond the offered keys leaves
    // the first entry selected.
    const i32 at = request->byColumns ? g->activeCell.row - request->range.firstRow
                                      : g->activeCell.column - request->range.firstColumn;
    if (at >= 0 && at < OfferedKeys(request)) SendDlgItemMessageW(dialog, kSortKeyChoice, CB_SETCURSEL, WPARAM(at), 0);
    // A request without keys starts with one for the entry just selected, so the combos must be
    // filled and set before this. Keys left from an earlier use of the request are kept.
    if (request->keys.count == 0)
        AddKey(request, Selected(dialog, kSortKeyChoice, CB_GETCURSEL),
               Selected(dialog, kSortOrderChoice, CB_GETCURSEL) == 1);
    FillKeyList(dialog, s, request, request->keys.count > 0 ? 0 : -1);
}

INT_PTR OnCommand(HWND dialog, SortDialogState* s, WORD id, WORD code) {
    SortSpec* request = SpecOf(s);
    // Without a request there is nothing to edit, so OK closes the dialog as Cancel does and the
    // caller will not try to sort.
    if (request == nullptr) {
        if (id == IDOK || id == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    const i32 sel = Selected(dialog, kSortKeyList, LB_GETCURSEL);
    switch (id) {
        case kSortDirection:
            if (code != CBN_SELCHANGE) return FALSE;
            request->byColumns = Selected(dialog, kSortDirection, CB_GETCURSEL) == 1;
            FillKeyChoice(dialog, s, request);
            // Key offsets count along the axis that was just changed, so the old ones would name
            // unrelated rows or columns. The list becomes empty, and OK stays disabled until a key
            // is added.
            SortKeyArrayClear(&request->keys, 0);
            FillKeyList(dialog, s, request, -1);
            return TRUE;
        case kSortHeader:
            request->hasHeader = IsDlgItemChecked(dialog, kSortHeader);
            FillKeyChoice(dialog, s, request);
            // The header setting changes only how the keys are named. Their offsets and order
            // stay, so the same line can be selected again.
            FillKeyList(dialog, s, request, sel);
            return TRUE;
        case kSortMatchCase: request->matchCase = IsDlgItemChecked(dialog, kSortMatchCase); return TRUE;
        case kSortKeyAdd:
            AddKey(request, Selected(dialog, kSortKeyChoice, CB_GETCURSEL),
                   Selected(dialog, kSortOrderChoice, CB_GETCURSEL) == 1);
            FillKeyList(dialog, s, request, request->keys.count - 1);
            return TRUE;
        case kSortKeyUp:
        case kSortKeyDown: {
            // The target is the same number before and after the removal. Moving A down in A, B, C
            // takes it out, leaving B, C, and inserts it at 1 to give B, A, C.
            const i32 to = id == kSortKeyUp ? sel - 1 : sel + 1;
            if (sel < 0 || to < 0 || to >= request->keys.count) return TRUE;
            SortKey* key = SortKeyArrayRemoveAt(&request->keys, sel);
            // Between the removal and a successful insertion no array owns the key, so a failed
            // insertion has to free it. The list is then refilled to show the keys that remain.
            if (!SortKeyArrayInsert(&request->keys, to, key)) {
                FreeSortKey(&key);
                FillKeyList(dialog, s, request, 0);
                return TRUE;
            }
            FillKeyList(dialog, s, request, to);
            return TRUE;
        }
        case kSortKeyDelete:
            // The Delete button is enabled whenever there are keys, even with no line selected, so
            // the selection is checked here.
            if (sel < 0 || sel >= request->keys.count) return TRUE;
            SortKeyArrayDelete(&request->keys, sel);
            FillKeyList(dialog, s, request, sel);
            return TRUE;
        case kSortKeyList:
            if (code == LBN_SELCHANGE) UpdateButtons(dialog, request);
            return TRUE;
        case IDOK:
            if (request->keys.count >= 1) EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        default: return FALSE;
    }
}

} // namespace

INT_PTR SortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: Init(dialog, reinterpret_cast<SortDialogState*>(lParam)); return TRUE;
        case WM_COMMAND: {
            SortDialogState* s = StateOf(dialog);
            // DWL_USER is zero until Init stores the state, so commands sent by controls before
            // WM_INITDIALOG are ignored.
            return s != nullptr ? OnCommand(dialog, s, LOWORD(wParam), HIWORD(wParam)) : FALSE;
        }
        default: return FALSE;
    }
}

INT_PTR ShowSortDialog(HWND owner, i32 book, i32 sheet) {
    // The template is registered on first use only; later calls find it by its number.
    if (FindDialogTemplate(kSortDialog) == nullptr) PlatformRegisterDialogTemplate(&sort_dialog::kTemplate);
    SortDialogState state{book, sheet};
    return ShowModalDialog(kSortDialog, SortDlgProc, reinterpret_cast<LPARAM>(&state), owner);
}
