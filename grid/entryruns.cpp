// Format runs of the edited text.
#include "grid/entryruns.h"

#include "model/appoptions.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/clipboard.h"
#include "platform/codepage.h"
#include "platform/control.h"
#include "platform/window.h"

namespace {

// The group of consecutive changes the control undoes in one step: 0 none
// yet, 1 typing, 2 deleting; and where the next change continues it.
u32 GroupKind = 0;
i32 GroupEnd = 0;

// Slot 0 holds the runs of the text as it stands now, slot 1 the copy taken before the current
// change group; EditUndoRuns swaps the two.
TextRunArray& EditRuns() { return AppUiState.editRuns[0]; }
TextRunArray& UndoRuns() { return AppUiState.editRuns[1]; }

void Selection(HWND edit, i32* start, i32* end) {
    DWORD s = 0, e = 0;
    SendMessageW(edit, EM_GETSEL, WPARAM(&s), LPARAM(&e));
    *start = i32(s);
    *end = i32(e);
}

// Gives 0 for an index outside the text and when the buffer can't be allocated, so the callers'
// line-break tests then fail and they count a single character.
char16_t CharAt(HWND edit, i32 index, i32 length) {
    if (index < 0 || index >= length) return 0;
    char16_t one[2] = {};
    // The text is short (a cell's); reading it whole keeps this simple.
    char16_t* text = nullptr;
    if (!AllocZeroed(&text, u32(length + 1) * u32(sizeof(char16_t)))) return 0;
    GetWindowTextW(edit, text, length + 1);
    one[0] = text[index];
    FreeBlock(&text);
    return one[0];
}

} // namespace

// Replacing 2..5 of a 10-character text by 1 character gives length 8: a run at 7 moves to 5, one
// at 3 or 5 goes to 3, and one at 2 stays. In a plain insertion (start equals end) a run at the
// caret moves right with the text after it.
void ShiftTextRuns(TextRunArray* runs, i32 start, i32 end, i32 oldLength, i32 inserted) {
    const i32 length = start - end + oldLength + inserted;
    for (i32 i = 0; i < runs->count; ++i) {
        i32& p = runs->data[i]->position;
        if (p >= end)
            p = p - end + start + inserted;
        else if (p > start)
            p = start + inserted;
    }
    TextRunArrayNormalize(runs, length);
}

void NoteEditChange(HWND edit, i32 start, i32 end, i32 inserted) {
    bool fresh;
    if (inserted > 0) {
        // Typing at 4 leaves GroupEnd at 5, so a next character at 5 joins the group; one typed
        // elsewhere starts a new one.
        fresh = GroupKind != 1 || start != GroupEnd;
        GroupKind = 1;
        GroupEnd = start + inserted;
    } else {
        // After deleting 4..5 GroupEnd is 4: a further Backspace (3..4) matches by its end, a
        // further Delete (4..5) by its start.
        fresh = GroupKind != 2 || (start != GroupEnd && end != GroupEnd);
        GroupKind = 2;
        GroupEnd = start;
    }
    // The copy must be taken before the shift below, while the runs still fit the text that undo
    // brings back.
    if (fresh) {
        TextRunArrayClear(&UndoRuns(), 1);
        TextRunArrayCopy(&UndoRuns(), &EditRuns());
    }
    if (EditRuns().count > 0) ShiftTextRuns(&EditRuns(), start, end, GetWindowTextLengthW(edit), inserted);
}

void EditNoteBackspace(HWND edit) {
    i32 s = 0, e = 0;
    Selection(edit, &s, &e);
    if (e == 0) return;
    if (s == e) {
        s -= 1;
        const i32 length = GetWindowTextLengthW(edit);
        // A line break goes as a pair: with the caret at 6 after "\r\n" at 4 and 5, the noted
        // range is 4..6.
        if (s > 0 && CharAt(edit, s - 1, length) == u'\r' && CharAt(edit, s, length) == u'\n') s -= 1;
    }
    NoteEditChange(edit, s, e, 0);
}

void EditNoteDeleteKey(HWND edit) {
    i32 s = 0, e = 0;
    Selection(edit, &s, &e);
    const i32 length = GetWindowTextLengthW(edit);
    if (s >= length) return;
    if (s == e) {
        e = s + 1;
        if (e < length && CharAt(edit, s, length) == u'\r' && CharAt(edit, e, length) == u'\n') e += 1;
    }
    NoteEditChange(edit, s, e, 0);
}

void EditNoteSelectionDelete(HWND edit) {
    i32 s = 0, e = 0;
    Selection(edit, &s, &e);
    if (s < GetWindowTextLengthW(edit)) NoteEditChange(edit, s, e, 0);
}

namespace {

// The length of the text a paste into the control would insert: the
// clipboard's Unicode text, else its narrow text in the code page.
i32 ClipboardTextLength(HWND owner) {
    if (!OpenClipboard(owner)) return 0;
    i32 length = 0;
    if (auto* wide = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT))) {
        // The block's size bounds the scan in case the text has no terminator.
        const size_t cap = LocalSize(const_cast<char16_t*>(wide)) / sizeof(char16_t);
        while (size_t(length) < cap && wide[length] != 0) ++length;
    } else if (auto* narrow = static_cast<const char*>(GetClipboardData(CF_TEXT))) {
        const size_t cap = LocalSize(const_cast<char*>(narrow));
        int n = 0;
        while (size_t(n) < cap && narrow[n] != 0) ++n;
        length = n > 0 ? MultiByteToWideChar(CP_ACP, 0, narrow, n, nullptr, 0) : 0;
    }
    CloseClipboard();
    return length;
}

} // namespace

void EditPasteText(HWND edit) {
    const i32 length = ClipboardTextLength(edit);
    if (length <= 0) return;
    i32 s = 0, e = 0;
    Selection(edit, &s, &e);
    NoteEditChange(edit, s, e, length);
}

void EditUndoRuns(HWND edit) {
    // Asked before swapping, since with nothing to undo the text stays and its runs must too.
    if (SendMessageW(edit, EM_CANUNDO, 0, 0) == 0) return;
    GrowArraySwap(&EditRuns(), &UndoRuns());
}

void LoadActiveCellRuns() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const Cell* c = FindCell(g, g->activeCell.row, g->activeCell.column);
    if (c == nullptr || CellTextRuns(c) == nullptr) return;
    TextRunArrayClear(&EditRuns(), 1);
    UnpackTextRuns(CellTextRuns(c), &EditRuns());
}

// With kind 0 the next change starts a group wherever it falls, and so takes a new undo copy.
void ResetEditGroup() {
    GroupKind = 0;
    GroupEnd = 0;
}
