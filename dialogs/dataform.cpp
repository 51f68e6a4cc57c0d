// The data form.  The form shows one record of the list at a time; moving
// to another record, adding one or closing the form stores what the user
// changed in the fields, and the criteria form restricts the records that
// Find Prev, Find Next and Enter stop at.
#include "dialogs/dataform.h"

#include <string>

#include "dialogs/dialogcommon.h"
#include "dialogs/scrollcontrol.h"
#include "editing/dataform.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/keyboard.h"
#include "resources/dataform_dialog.h"
#include "resources/dataform_texts.h"

namespace {

const char16_t* Text(int i) { return kDataFormTexts.At(CurrentLanguage, i); }

// A sheet that can't be found counts as unprotected.
i32 SheetProtected(const DataFormState* f) {
    const Sheet* s = SheetAt(f->book, f->sheet);
    return s != nullptr && IsSheetProtected(s);
}

// The new record is the row just past lastRow. With lastRow 9, a currentRow of 10 is the new
// record.
i32 IsNew(const DataFormState* f) { return f->currentRow > f->lastRow; }

std::u16string PositionText(const DataFormState* f) {
    if (f->criteriaMode) return Text(kDtCriteriaShown);
    if (IsNew(f)) return Text(kDtNewRecord);
    std::u16string t = Text(kDtPosition);
    // Each pass fills the first %d still left, so the position goes into the first and the record
    // count into the second. With the header at row 4 and the current row 7, the position is 3. A
    // text with fewer placeholders ends the loop early.
    for (i32 value : {f->currentRow - f->headerRow, DataFormRecordCount(f)}) {
        const size_t at = t.find(u"%d");
        if (at == std::u16string::npos) break;
        std::u16string digits;
        for (char c : std::to_string(value)) digits += char16_t(c);
        t.replace(at, 2, digits);
    }
    return t;
}

// The rows a record can be: the records, and the new record when the row
// after the list is free.
i32 ScrollRows(const DataFormState* f) {
    // The MaxRow test comes first, so the row after the list is looked at only if the grid has
    // one.
    return DataFormRecordCount(f) + (f->lastRow < MaxRow && DataFormRowEmpty(f, f->lastRow + 1) ? 1 : 0);
}

void SetScroller(HWND dialog, const DataFormState* f) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 1;
    // An empty list with no free row after it still gets the range 1..1, so the maximum never
    // falls below nMin.
    info.nMax = ScrollRows(f) < 1 ? 1 : ScrollRows(f);
    info.nPage = 1;
    // Scroll positions count from 1 at the first row below the header, and OnScroll adds headerRow
    // back to turn a position into a row.
    info.nPos = f->currentRow - f->headerRow;
    SendDlgItemMessageW(dialog, kDfScroll, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
}

// The texts of the shown fields that can be typed into, back into the
// values (the criteria in the criteria form).
void ReadFields(HWND dialog, DataFormState* f) {
    for (i32 i = 0; i < kDfShownFields; ++i) {
        const i32 k = f->firstShownField + i;
        if (k >= f->fieldCount) break;
        // Display hides the edit box of a read-only field and leaves its text alone, so reading it
        // would put stale text into values. In the criteria form all fields can be typed into.
        if (!f->criteriaMode && f->readOnly[size_t(k)]) continue;
        char16_t* text = GetDlgItemTextAlloc(dialog, kDfEdit + i);
        (f->criteriaMode ? f->criteria : f->values)[size_t(k)] = text != nullptr ? text : u"";
        FreeBlock(&text);
    }
}

void Display(HWND dialog, DataFormState* f) {
    // Setting the text of an edit box sends EN_CHANGE straight away. The flag keeps Command from
    // taking that for typing and enabling Restore.
    f->updating = 1;
    int focus = 0;
    for (i32 i = 0; i < kDfShownFields; ++i) {
        const i32 k = f->firstShownField + i;
        const i32 present = k < f->fieldCount;
        // An absent field uses index 0 only to keep the subscript in range. The present test stops
        // its value from being used.
        const size_t at = size_t(present ? k : 0);
        const i32 editable = present && (f->criteriaMode || !f->readOnly[at]);
        ShowDlgItem(dialog, kDfName + i, present);
        ShowDlgItem(dialog, kDfEdit + i, editable);
        ShowDlgItem(dialog, kDfValue + i, present && !editable);
        if (!present) continue;
        SetDlgItemTextW(dialog, kDfName + i, f->names[at].c_str());
        if (editable) {
            SetDlgItemTextW(dialog, kDfEdit + i, (f->criteriaMode ? f->criteria : f->values)[at].c_str());
            if (focus == 0) focus = kDfEdit + i;
        } else {
            SetDlgItemTextW(dialog, kDfValue + i, f->values[at].c_str());
        }
    }
    // When fields lie above or below the shown ones, the first or last name label gives way to its
    // short label beside the arrow button. This has to follow the loop, which shows the ordinary
    // labels again.
    const i32 above = f->firstShownField >= 1;
    const i32 below = f->firstShownField + kDfShownFields < f->fieldCount;
    ShowDlgItem(dialog, kDfUp, above);
    ShowDlgItem(dialog, kDfFirstShort, above);
    if (above) {
        ShowDlgItem(dialog, kDfName, 0);
        SetDlgItemTextW(dialog, kDfFirstShort, f->names[size_t(f->firstShownField)].c_str());
    }
    ShowDlgItem(dialog, kDfDown, below);
    ShowDlgItem(dialog, kDfLastShort, below);
    if (below) {
        ShowDlgItem(dialog, kDfName + kDfShownFields - 1, 0);
        SetDlgItemTextW(dialog, kDfLastShort, f->names[size_t(f->firstShownField + kDfShownFields - 1)].c_str());
    }
    if (focus != 0) FocusAndSelectDlgItem(dialog, focus);
    f->updating = 0;
}

// The position, the buttons, the record (loaded afresh when asked) and the
// fields.
void Refresh(HWND dialog, DataFormState* f, i32 reload) {
    SetDlgItemTextW(dialog, kDfPosition, PositionText(f).c_str());
    const i32 locked = SheetProtected(f);
    if (f->criteriaMode) {
        EnableDlgItem(dialog, kDfNew, 0);
        SetDlgItemTextW(dialog, kDfDelete, Text(kDtClear));
        EnableDlgItem(dialog, kDfDelete, 1);
        SetDlgItemTextW(dialog, kDfCriteria, Text(kDtForm));
        EnableDlgItem(dialog, kDfScroll, 0);
    } else {
        // On the new record, New first stores that record in row lastRow + 1, so the next free row
        // needed is lastRow + 2. With lastRow 9, the test looks at row 11 on the new record and at
        // row 10 elsewhere.
        const i32 freeRow = IsNew(f) ? f->lastRow + 2 : f->lastRow + 1;
        EnableDlgItem(dialog, kDfNew, !locked && freeRow <= MaxRow && DataFormRowEmpty(f, freeRow));
        SetDlgItemTextW(dialog, kDfDelete, Text(kDtDelete));
        EnableDlgItem(dialog, kDfDelete, !IsNew(f) && !locked);
        SetDlgItemTextW(dialog, kDfCriteria, Text(kDtCriteria));
        EnableDlgItem(dialog, kDfScroll, 1);
        SetScroller(dialog, f);
        // Loading comes before Display, which only copies what values holds. The criteria form
        // ignores reload and shows the stored criteria.
        if (reload) LoadDataFormRecord(f);
    }
    EnableDlgItem(dialog, kDfRestore, 0);
    Display(dialog, f);
}

// Stores the record shown (nothing in the criteria form).
void Store(HWND dialog, DataFormState* f) {
    // Callers run this before they change currentRow or criteriaMode, because both reading and
    // committing work on the present state of the form.
    ReadFields(dialog, f);
    if (!f->criteriaMode) CommitDataFormRecord(f);
}

void MoveTo(HWND dialog, DataFormState* f, i32 row) {
    const i32 first = f->headerRow + 1, last = f->lastRow + 1;
    // The row is held between the first record and the new record. With the header at 4 and the
    // last record at 9, row 20 becomes 10 and row 4 becomes 5. Nothing is stored here; that is up
    // to the caller.
    f->currentRow = row < first ? first : row > last ? last : row;
    Refresh(dialog, f, 1);
}

// Leaves the criteria form with its criteria read, then steps to the
// nearest matching record.
void Seek(HWND dialog, DataFormState* f, i32 step) {
    if (f->criteriaMode) {
        // The fields are read before the mode changes, since ReadFields uses criteriaMode to
        // choose between criteria and values.
        ReadFields(dialog, f);
        f->criteriaMode = 0;
    } else {
        Store(dialog, f);
    }
    const i32 row = FindDataFormRecord(f, step);
    // A negative row means that no record was found, and the form stays where it is.
    if (row >= 0) f->currentRow = row;
    Refresh(dialog, f, 1);
}

void SetTexts(HWND dialog, const DataFormState* f) {
    const Sheet* s = SheetAt(f->book, f->sheet);
    SetWindowTextW(dialog, s != nullptr ? s->name : u"");
    static constexpr struct {
        int id, text;
    } kButtons[] = {{kDfNew, kDtNew},           {kDfDelete, kDtDelete}, {kDfRestore, kDtRestore},
                    {kDfPrevious, kDtPrevious}, {kDfNext, kDtNext},     {kDfCriteria, kDtCriteria},
                    {kDfClose, kDtClose}};
    for (const auto& b : kButtons) SetDlgItemTextW(dialog, b.id, Text(b.text));
}

INT_PTR Init(HWND dialog, void* state) {
    auto* f = static_cast<DataFormState*>(state);
    SetTexts(dialog, f);
    Refresh(dialog, f, 1);
    // Display has already set the focus, and FALSE keeps the dialog manager from moving it.
    return FALSE;
}

// Enter: the criteria form finds the next match; the form stores the record
// and goes on (back with Shift), to the new record only when it is free.
i32 Enter(HWND dialog, void* state) {
    auto* f = static_cast<DataFormState*>(state);
    if (f->criteriaMode) {
        Seek(dialog, f, 1);
        return 0;
    }
    Store(dialog, f);
    // GetKeyState returns a negative value while the key is down.
    if (GetKeyState(VK_SHIFT) < 0) {
        MoveTo(dialog, f, f->currentRow - 1);
        return 0;
    }
    // lastRow is read after Store, so if the commit has extended the list, the record just added
    // counts as the last one and another new record can follow.
    if (f->currentRow < f->lastRow ||
        (f->currentRow == f->lastRow && f->lastRow < MaxRow && DataFormRowEmpty(f, f->lastRow + 1)))
        MoveTo(dialog, f, f->currentRow + 1);
    else
        Refresh(dialog, f, 1);
    return 0;
}

INT_PTR Command(HWND dialog, void* state, WORD id, WORD code) {
    auto* f = static_cast<DataFormState*>(state);
    if (id >= kDfEdit && id < kDfEdit + kDfShownFields) {
        // Only a change made by the user enables Restore; those made while Display fills the boxes
        // are passed over.
        if (code == EN_CHANGE && !f->updating) EnableDlgItem(dialog, kDfRestore, 1);
        return TRUE;
    }
    switch (id) {
        case kDfNew:
            if (f->criteriaMode) return TRUE;
            Store(dialog, f);
            // The target is worked out after Store, so it takes in a list that the commit has made
            // longer.
            MoveTo(dialog, f, f->lastRow + 1);
            return TRUE;
        case kDfDelete:
            if (f->criteriaMode) {
                // This clears the criteria of all fields, also those scrolled out of view. The
                // boxes aren't read first, or their old text would come back.
                for (std::u16string& c : f->criteria) c.clear();
                Refresh(dialog, f, 0);
            } else if (!IsNew(f) && !SheetProtected(f)) {
                DeleteDataFormRecord(f);
                Refresh(dialog, f, 1);
            }
            return TRUE;
        // Skipping ReadFields is what drops the typed text: the record is loaded again, or the
        // criteria last read are shown.
        case kDfRestore: Refresh(dialog, f, 1); return TRUE;
        case kDfPrevious: Seek(dialog, f, -1); return TRUE;
        case kDfNext: Seek(dialog, f, 1); return TRUE;
        case kDfCriteria:
            if (f->criteriaMode) {
                ReadFields(dialog, f);
                f->criteriaMode = 0;
            } else {
                // The record must be stored while criteriaMode is still 0, as Store commits
                // nothing in the criteria form.
                Store(dialog, f);
                f->criteriaMode = 1;
            }
            Refresh(dialog, f, 1);
            return TRUE;
        case kDfClose:
            // Opening the criteria form has already stored the record, so closing from there has
            // nothing left to save.
            if (!f->criteriaMode) Store(dialog, f);
            EndDialog(dialog, 0);
            return TRUE;
        case kDfUp:
        case kDfDown: {
            // The boxes are read before firstShownField moves, because it decides which field each
            // box belongs to. Display is then enough: a full Refresh would load the record again
            // and lose what was typed.
            ReadFields(dialog, f);
            const i32 to = f->firstShownField + (id == kDfUp ? -1 : 1);
            if (to >= 0 && to + kDfShownFields <= f->fieldCount) f->firstShownField = to;
            Display(dialog, f);
            return TRUE;
        }
        default: return FALSE;
    }
}

constexpr DialogHandlers kHandlers{Init, Enter, Command, 0, 1};

void OnScroll(HWND dialog, DataFormState* f, WORD code) {
    if (f->criteriaMode) return;
    switch (code) {
        case SB_LINEUP:
        case SB_LINEDOWN:
        case SB_PAGEUP:
        case SB_PAGEDOWN: {
            // A step may overshoot, as MoveTo limits it. With the header at row 4, a page up from
            // row 7 aims at row -3 and lands on row 5.
            const i32 step = code == SB_LINEUP ? -1 : code == SB_LINEDOWN ? 1 : code == SB_PAGEUP ? -10 : 10;
            Store(dialog, f);
            MoveTo(dialog, f, f->currentRow + step);
            return;
        }
        case SB_THUMBPOSITION: MoveTo(dialog, f, f->headerRow + LastScrollThumbPos); return;
        case SB_THUMBTRACK: {
            const i32 row = f->headerRow + LastScrollThumbPos;
            if (row > f->headerRow && row <= f->lastRow + 1) f->currentRow = row;
            SetDlgItemTextW(dialog, kDfPosition, PositionText(f).c_str());
            return;
        }
        default: return;
    }
}

} // namespace

INT_PTR DataFormDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Scroll messages are handled here because the shared procedure's handlers have no entry for
    // them. They are ignored while the dialog has no state yet.
    if (message == WM_VSCROLL) {
        if (auto* f = DialogStateOf<DataFormState>(dialog)) OnScroll(dialog, f, LOWORD(wParam));
        return TRUE;
    }
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

i32 ShowDataFormDialog(HWND owner, i32 book, i32 sheet) {
    RegisterDialogTemplateOnce(dataform_dialog::kTemplate);
    // The state lives on this stack frame. That works because the dialog is modal and has closed
    // before the function returns.
    DataFormState form{};
    if (!OpenDataForm(&form, book, sheet)) return 0;
    ShowModalDialog(kDataFormDialog, DataFormDlgProc, reinterpret_cast<LPARAM>(&form), owner);
    return 1;
}
