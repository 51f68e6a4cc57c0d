// Chart and axis titles with character formatting.  While a title page is
// active its formatting lives in the edit service's current runs, which
// follow every change of the title edit's text: the subclass notes typing,
// deletion, cut, paste and undo before the edit makes them.  The font keys
// and the Font button give the selected characters a font of their own.
// Only one page is active at a time, so one title is edited at a time.
#include <cmath>

#include "dialogs/chartpagekit.h"
#include "dialogs/dialogcommon.h"
#include "dialogs/fontspan.h"
#include "dialogs/formatcells.h"
#include "foundation/dates.h"
#include "foundation/datetimetext.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "grid/entryruns.h"
#include "model/appoptions.h"
#include "model/workbook.h"
#include "numeric/calendar.h"
#include "platform/keyboard.h"
#include "platform/timeclock.h"
#include "platform/wcrt.h"
#include "platform/window.h"

namespace {

TextRunArray& EditTextRuns() { return AppUiState.editRuns[0]; }
TextRunArray& EditSavedRuns() { return AppUiState.editRuns[1]; }

// The previous procedures of the three title edits.
WNDPROC TitleOldProc[4] = {};

void Selection(HWND edit, i32* start, i32* end) {
    DWORD s = 0, e = 0;
    SendMessageW(edit, EM_GETSEL, WPARAM(&s), LPARAM(&e));
    *start = i32(s < e ? s : e);
    *end = i32(s < e ? e : s);
}

// The Font sheet (what 5) or one toggle (1 bold, 2 italic, 3 underline)
// for the selected characters of the title edit.
void FormatTitleSpan(HWND edit, i32 what) { ShowFontPropertySheet(edit, what, 0, ChartText(kChFont)); }

// A paste: the runs make room for what the edit inserts.
LRESULT PasteIntoTitle(WNDPROC old, HWND edit, WPARAM wParam, LPARAM lParam) {
    i32 start = 0, end = 0;
    Selection(edit, &start, &end);
    const i32 before = GetWindowTextLengthW(edit);
    TextRunArrayClear(&EditSavedRuns(), 1);
    TextRunArrayCopy(&EditSavedRuns(), &EditTextRuns());
    ResetEditGroup();
    const LRESULT r = CallWindowProcW(old, edit, WM_PASTE, wParam, lParam);
    const i32 inserted = GetWindowTextLengthW(edit) - before + (end - start);
    if (EditTextRuns().count > 0 && inserted >= 0) ShiftTextRuns(&EditTextRuns(), start, end, before, inserted);
    return r;
}

void InsertDateOrTime(HWND edit, i32 time) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char16_t text[40];
    if (time)
        TimeSerialToText(TimeToDayFraction(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds), text, 40);
    else
        DateSerialToText(double(DateToSerial(now.wYear, now.wMonth, now.wDay)), text, 40);
    SendMessageW(edit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(text));
}

LRESULT TitleKeyDown(WNDPROC old, HWND edit, WPARAM key, LPARAM lParam) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool alt = (lParam & (LPARAM(1) << 29)) != 0;
    switch (key) {
        case VK_DELETE: EditNoteDeleteKey(edit); break;
        case VK_BACK: EditNoteBackspace(edit); break;
        case VK_TAB:
        case VK_RETURN:
        case VK_SPACE:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_F2: break;
        case VK_OEM_1:
        case VK_OEM_COMMA:
        case VK_OEM_PERIOD:
            if (!ctrl) break;
            InsertDateOrTime(edit, key == VK_OEM_PERIOD || (key == VK_OEM_1 && shift));
            return 0;
        default:
            if (!ctrl || alt) break;
            switch (key) {
                case '1': FormatTitleSpan(edit, 5); return 0;
                case 'B': FormatTitleSpan(edit, 1); return 0;
                case 'I': FormatTitleSpan(edit, 2); return 0;
                case 'U': FormatTitleSpan(edit, 3); return 0;
                case 'V': SendMessageW(edit, WM_PASTE, 0, 0); break;
                case 'X': SendMessageW(edit, WM_CUT, 0, 0); break;
                case 'Z': SendMessageW(edit, WM_UNDO, 0, 0); break;
                default: break;
            }
            break;
    }
    return CallWindowProcW(old, edit, WM_KEYDOWN, key, lParam);
}

LRESULT TitleChar(WNDPROC old, HWND edit, WPARAM wParam, LPARAM lParam) {
    const char16_t c = char16_t(wParam);
    if (c == 0xFFFF) return 0;
    if (c == u'\t') {
        if (GetKeyState(VK_CONTROL) < 0) return 0;
    } else if (c != 0x1B && c != 0x08 && c != u'\r' && c < 32) {
        return 0;
    } else if (c == u'\r' || c >= 32) {
        i32 start = 0, end = 0;
        Selection(edit, &start, &end);
        NoteEditChange(edit, start, end, 1);
    }
    return CallWindowProcW(old, edit, WM_CHAR, wParam, lParam);
}

LRESULT TitleEditProc(i32 which, HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC old = TitleOldProc[which];
    if (old == nullptr) return DefWindowProcW(edit, message, wParam, lParam);
    switch (message) {
        case WM_KEYDOWN: return TitleKeyDown(old, edit, wParam, lParam);
        case WM_CHAR: return TitleChar(old, edit, wParam, lParam);
        case EM_REPLACESEL: {
            i32 start = 0, end = 0;
            Selection(edit, &start, &end);
            const auto* text = reinterpret_cast<const char16_t*>(lParam);
            NoteEditChange(edit, start, end, text != nullptr ? i32(wcslen(text)) : 0);
            break;
        }
        case WM_CUT: EditNoteSelectionDelete(edit); break;
        case WM_PASTE: return PasteIntoTitle(old, edit, wParam, lParam);
        case WM_UNDO: EditUndoRuns(edit); break;
        default: break;
    }
    return CallWindowProcW(old, edit, message, wParam, lParam);
}

LRESULT ChartTitleEditProc(HWND e, UINT m, WPARAM w, LPARAM l) { return TitleEditProc(0, e, m, w, l); }
LRESULT ChartXAxisTitleEditProc(HWND e, UINT m, WPARAM w, LPARAM l) { return TitleEditProc(1, e, m, w, l); }
LRESULT ChartYAxisTitleEditProc(HWND e, UINT m, WPARAM w, LPARAM l) { return TitleEditProc(2, e, m, w, l); }
LRESULT ObjectTextEditProc(HWND e, UINT m, WPARAM w, LPARAM l) { return TitleEditProc(3, e, m, w, l); }

void ClearEditRuns() {
    TextRunArrayClear(&EditTextRuns(), 1);
    TextRunArrayClear(&EditSavedRuns(), 1);
    ResetEditGroup();
}

} // namespace

void SubclassTitleEdit(HWND page, int id, i32 which) {
    static constexpr WNDPROC kProcs[4] = {ChartTitleEditProc, ChartXAxisTitleEditProc, ChartYAxisTitleEditProc,
                                          ObjectTextEditProc};
    HWND edit = GetDlgItem(page, id);
    if (edit == nullptr || which < 0 || which > 3) return;
    TitleOldProc[which] =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(kProcs[which])));
}

void StartTitleEdit(const ChartTitleSlot& title) {
    // A sheet cancelled while a title page was active leaves its runs.
    ClearEditRuns();
    TextRunArray& runs = EditTextRuns();
    UnpackTextRuns(*title.runs, &runs);
    if (runs.count == 0 || runs.data[0]->position != 0) {
        TextRun* first = NewTextRun();
        if (first == nullptr) return;
        first->position = 0;
        first->font = *title.font;
        if (!TextRunArrayInsert(&runs, 0, first)) FreeTextRun(&first);
    }
}

void StoreTitleEdit(HWND page, int id, const ChartTitleSlot& title) {
    FreeBlock(title.text);
    *title.text = GetDlgItemTextAlloc(page, id);
    FreeBlock(title.runs);
    TextRunArray& runs = EditTextRuns();
    const i32 length = *title.text != nullptr ? i32(wcslen(*title.text)) : 0;
    for (i32 i = runs.count - 1; i >= 0; --i)
        if (runs.data[i]->position >= length && runs.data[i]->position != 0) TextRunArrayDelete(&runs, i);
    // Text typed before the first run has moved it on: the characters
    // before it keep the title's first font, and a run that only repeats
    // that font goes.
    if (runs.count > 0 && runs.data[0]->position > 0 && runs.data[0]->font == *title.font) TextRunArrayDelete(&runs, 0);
    if (runs.count > 0 && runs.data[0]->position == 0) {
        *title.font = runs.data[0]->font;
        TextRunArrayDelete(&runs, 0);
    }
    *title.runs = PackTextRuns(&runs);
    ClearEditRuns();
}

void TitleFontButton(HWND page, int id) {
    HWND edit = GetDlgItem(page, id);
    if (edit == nullptr) return;
    i32 start = 0, end = 0;
    Selection(edit, &start, &end);
    if (start == end) SendMessageW(edit, EM_SETSEL, 0, -1);
    FormatTitleSpan(edit, 5);
}
