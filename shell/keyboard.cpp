// Keys of the main window and of the formula bar.
#include "shell/keyboard.h"
#include "shell/messagetext.h"

#include "formula/recalc.h"
#include "foundation/shellservices.h"
#include "grid/cellattr.h"
#include "grid/cellentry.h"
#include "editing/entryrules.h"
#include "grid/entryruns.h"
#include "foundation/locale.h"
#include "model/sheetlists.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "grid/incelledit.h"
#include "grid/navigation.h"
#include "grid/dropdownlist.h"
#include "grid/objectview.h"
#include "grid/objselect.h"
#include "grid/selectedobject.h"
#include "drawing/shapeaccessors.h"
#include "editing/clear.h"
#include "model/drawingobject.h"
#include "foundation/records.h"
#include "grid/pointing.h"
#include "grid/refcycle.h"
#include "grid/selection.h"
#include "model/appoptions.h"
#include "foundation/cellformat.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/control.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "shell/bookswitch.h"
#include "shell/shell.h"
#include "shell/commanddispatch.h"
#include "shell/hyperlinkfollow.h"
#include "shell/shortcuts.h"

WNDPROC FormulaBarOldProc = nullptr;

namespace {

// The platform makes a character of most Ctrl chords (Ctrl+H is a
// Backspace, Ctrl+M a carriage return, Ctrl+Space a space). That character
// is queued before the chord's command runs and may arrive after a dialog
// the command opened has closed, with Ctrl long released: the chord's key
// is remembered so that its character never reaches the grid.
u32 ChordCharPending = 0;

bool IsChordCharacter(WPARAM character) { return character < 32 || character == 127 || character == u' '; }

bool Held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

bool ActiveSheetHasGrid() {
    const Workbook* b = ActiveBook();
    return b != nullptr && IsGridSheet(ActiveSheetOf(b)) && ActiveGrid() != nullptr;
}

bool HiddenActiveCell() {
    const SheetGrid* g = ActiveGrid();
    return g == nullptr || IsRowHidden(g, g->activeCell.row) ||
           IsColumnHiddenOrZero(ActiveBook(), g, g->activeCell.column);
}

// The navigation of a key; 0 when the key is none of them.
i32 NavigateByKey(WPARAM key, i32 shift, i32 ctrl) {
    switch (key) {
        case VK_HOME: NavigateHome(shift, ctrl); return 1;
        case VK_END: NavigateEnd(shift, ctrl); return 1;
        case VK_PRIOR: NavigatePageUp(shift, ctrl); return 1;
        case VK_NEXT: NavigatePageDown(shift, ctrl); return 1;
        case VK_LEFT: NavigateLeft(shift, ctrl); return 1;
        case VK_RIGHT: NavigateRight(shift, ctrl); return 1;
        case VK_UP: NavigateUp(shift, ctrl); return 1;
        case VK_DOWN: NavigateDown(shift, ctrl); return 1;
        default: return 0;
    }
}

// The first typed character opens an entry that replaces the cell.
void StartEntry(WPARAM character) {
    OpenTypedEntry();
    // A digit typed into a percentage cell arrives with its percent sign.
    const SheetGrid* g = ActiveGrid();
    const CellFormat* f =
        g != nullptr ? CellFormatAt(ActiveBook(), u32(GetCellFormatIndex(g, g->activeCell.row, g->activeCell.column)))
                     : nullptr;
    if (character >= u'0' && character <= u'9' && f != nullptr && (f->numberFormat == 9 || f->numberFormat == 10)) {
        SetWindowTextW(FormulaBarEdit, u"%");
        SendMessageW(FormulaBarEdit, EM_SETSEL, 0, 0);
    }
    if (character != VK_BACK) CallWindowProcW(FormulaBarOldProc, FormulaBarEdit, WM_CHAR, character, 0);
    InvalidateActiveCellSpan();
}

// Tab with an object selected: the next object of the sheet's order (the
// previous one backward), wrapping, past comment boxes, filter arrows and
// hidden objects.
void SelectNextObject(SheetGrid* g, i32 backward) {
    const i32 n = g->drawingObjects.count, from = g->selectedObject;
    if (from < 0 || from >= n) return;
    for (i32 step = 1; step < n; ++step) {
        const i32 i = backward ? (from - step + n) % n : (from + step) % n;
        const DrawingObject* o = g->drawingObjects.data[i];
        if (IsCommentOrFilterArrow(o) || IsDrawingObjectHidden(o)) continue;
        SelectSheetObject(i);
        return;
    }
}

// Ctrl+Enter and the carriage return with Ctrl: an array formula may not
// cover merged cells, and neither form may cut through an array formula.
bool ArrayCommitAllowed(i32 array) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return false;
    if (array && AreaMeetsMergedCells(g, &g->selection, 0)) {
        ShowProgramMessage(MainWindow, u"Array formulas are not valid in merged cells", u"Gridmoor", MB_OK);
        return false;
    }
    return WarnIfAreaSplitsArray(g, &g->selection) == 0;
}

// Commits the open edit; 1 when it was stored and the caller may move.
i32 CommitForMove() {
    if (ActiveCellInMultiCellArray()) {
        ShowArrayPartError();
        return 0;
    }
    return CommitCellEdit(0, 0);
}

// F4: the references of the formula at the caret (or in the selection) take
// their next absolute form; the caret goes after the changed references.
void CycleReferencesAtCaret(HWND hwnd) {
    const i32 length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return;
    StrBuf text{};
    StrBufReserve(&text, length + 1);
    GetWindowTextW(hwnd, text.data, length + 1);
    text.count = length;
    DWORD from = 0, to = 0;
    SendMessageW(hwnd, EM_GETSEL, WPARAM(&from), LPARAM(&to));
    StrBuf next{};
    CycledSpans spans{};
    if (IsFormulaStartChar(text.data[0]) && CycleReferenceForms(text.data, length, i32(from), i32(to), &next, &spans)) {
        const i32 replacedStart = spans.replacedStart, replacedEnd = spans.replacedEnd;
        const i32 changedStart = spans.changedStart, changedEnd = spans.changedEnd;
        EndPointMode();
        StrBuf piece{};
        StrBufAppendN(&piece, next.data + changedStart, changedEnd - changedStart);
        SendMessageW(hwnd, EM_SETSEL, WPARAM(replacedStart), LPARAM(replacedEnd));
        SendMessageW(hwnd, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(StrBufCStr(&piece)));
        SendMessageW(hwnd, EM_SETSEL, WPARAM(changedEnd), LPARAM(changedEnd));
        StrBufClear(&piece, 1);
        InvalidateActiveCellSpan();
    }
    StrBufClear(&next, 1);
    StrBufClear(&text, 1);
}

LRESULT FormulaBarKeyBody(HWND hwnd, UINT message, WPARAM key, LPARAM data) {
    const i32 shift = Held(VK_SHIFT), ctrl = Held(VK_CONTROL);
    const i32 mode = AppUiState.cellEditMode;
    if (key == VK_BACK) EditNoteBackspace(hwnd);
    if (key == VK_DELETE) EditNoteDeleteKey(hwnd);
    if (key == VK_BACK || key == VK_DELETE || key == VK_HOME || key == VK_END) {
        InvalidateActiveCellSpan();
    }
    // While a formula is entered the movement keys may point at cells.
    const bool pointKey = key == VK_SPACE || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME ||
                          (key == VK_END && ctrl) || key == VK_LEFT || key == VK_RIGHT || key == VK_UP ||
                          key == VK_DOWN;
    if (pointKey && (mode == 1 || (mode == 2 && key == VK_SPACE && PointMode.active)) &&
        PointWithKey(UINT(key), shift, ctrl))
        return 0;
    if (key == VK_END && mode == 1 && !ctrl) {
        NavigateEnd(0, 0); // toggles the END-key mode
        return 0;
    }
    if ((key == VK_TAB || key == VK_RETURN) && !ctrl) return 0; // handled as characters
    if (ctrl) {
        switch (key) {
            case 186: InsertDateOrTime(shift); return 0;
            case 188: InsertDateOrTime(0); return 0;
            case 190: InsertDateOrTime(1); return 0;
            case 'B': RunCommand(471); return 0;
            case 'I': RunCommand(472); return 0;
            case 'U': RunCommand(473); return 0;
            case '1': RunCommand(390); return 0;
            // The clipboard and undo keys act on the text being edited.
            case 'C': SendMessageW(hwnd, WM_COPY, 0, 0); break;
            case 'V': SendMessageW(hwnd, WM_PASTE, 0, 0); break;
            case 'X': SendMessageW(hwnd, WM_CUT, 0, 0); break;
            case 'Z': SendMessageW(hwnd, WM_UNDO, 0, 0); break;
            default: break;
        }
    }
    if (key == VK_RETURN && ctrl) {
        if (ArrayCommitAllowed(1)) CommitCellEdit(1, 0);
        return 0;
    }
    if (mode == 1) {
        switch (key) {
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN:
            case VK_PRIOR:
            case VK_NEXT:
            case VK_HOME:
                if (CommitForMove()) NavigateByKey(key, shift, ctrl);
                return 0;
            case VK_END:
                if (CommitForMove()) NavigateByKey(key, shift, ctrl);
                return 0;
            default: break;
        }
    }
    if (key == VK_F2 && mode != 0) AppUiState.cellEditMode = 3 - mode;
    if (key == VK_F4 && mode != 0 && !ctrl) {
        CycleReferencesAtCaret(hwnd);
        return 0;
    }
    return CallWindowProcW(FormulaBarOldProc, hwnd, message, key, data);
}

// A key that commits the entry may move the selection.
LRESULT FormulaBarKeyDown(HWND hwnd, UINT message, WPARAM key, LPARAM data) {
    const SelectionMark before = MarkSelection();
    const LRESULT result = FormulaBarKeyBody(hwnd, message, key, data);
    FireIfSelectionChanged(before);
    return result;
}

LRESULT FormulaBarCharBody(HWND hwnd, UINT message, WPARAM character, LPARAM data) {
    const i32 shift = Held(VK_SHIFT), ctrl = Held(VK_CONTROL);
    switch (character) {
        case 0xFFFF: return 0;
        case u'\t':
            if (!ctrl && CommitForMove()) MoveAfterTab(shift);
            return 0;
        case u'\r':
            if (ctrl) {
                if (shift && ArrayCommitAllowed(1))
                    CommitCellEdit(1, 0);
                else if (!shift && ArrayCommitAllowed(0))
                    CommitCellEdit(0, 1);
            } else if (CommitForMove()) {
                MoveAfterEnter(shift);
            }
            return 0;
        case 0x1B: CancelCellEdit(); return 0;
        case u' ':
            if (ctrl) return 0;
            if (shift && PointMode.active) return 0; // the key-down widened the pointed Area
            break;
        default: break;
    }
    // Typing ends pointing: the reference written so far stays.
    EndPointMode();
    if (character < 32 && character != VK_BACK) return 0;
    if (AppUiState.cellEditMode == 0) {
        // Typing into the formula bar without an open edit edits the cell.
        AppUiState.cellEditMode = 2;
        AppUiState.editInCell = 0;
    }
    // The full stop of the numeric keypad types the locale's separator.
    if (character == u'.' && ((data >> 16) & 0xFF) == 0x53) character = DecimalSeparator;
    if (character != VK_BACK) {
        DWORD from = 0, to = 0;
        SendMessageW(hwnd, EM_GETSEL, WPARAM(&from), LPARAM(&to));
        NoteEditChange(hwnd, i32(from), i32(to), 1);
    }
    const LRESULT r = CallWindowProcW(FormulaBarOldProc, hwnd, message, character, data);
    InvalidateActiveCellSpan();
    return r;
}

LRESULT FormulaBarChar(HWND hwnd, UINT message, WPARAM character, LPARAM data) {
    const SelectionMark before = MarkSelection();
    const LRESULT result = FormulaBarCharBody(hwnd, message, character, data);
    FireIfSelectionChanged(before);
    return result;
}

// The merged area that holds the cell, or null.
const Area* MergedAreaAt(const SheetGrid* g, i32 row, i32 col) {
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (AreaContainsCell(g->mergedAreas.data[i], row, col)) return g->mergedAreas.data[i];
    return nullptr;
}

bool PositionUnlocked(const SheetGrid* g, i32 row, i32 col) {
    const CellFormat* f = CellFormatAt(ActiveBook(), u32(GetCellFormatIndex(g, row, col)));
    return f != nullptr && !IsCellFormatLocked(f);
}

// Tab on a protected sheet: the next unlocked cell of the selection, or of
// the used range when one cell is selected, row by row and wrapping.
void TabToUnlockedCell(SheetGrid* g, i32 backward) {
    const bool single = IsSingleCellArea(&g->selection) != 0;
    Area range = g->selection;
    if (single) {
        range.firstRow = 0, range.firstColumn = 0;
        range.lastRow = LastUsedRow(g) < 0 ? 0 : LastUsedRow(g);
        range.lastColumn = LastUsedColumn(g) < 0 ? 0 : LastUsedColumn(g);
    }
    const Workbook* b = ActiveBook();
    bool anyRow = false, anyColumn = false;
    for (i32 r = range.firstRow; r <= range.lastRow && !anyRow; ++r) anyRow = !IsRowHidden(g, r);
    for (i32 c = range.firstColumn; c <= range.lastColumn && !anyColumn; ++c)
        anyColumn = !IsColumnHiddenOrZero(b, g, c);
    if (!anyRow || !anyColumn) return;
    i32 row = g->activeCell.row, col = g->activeCell.column;
    if (!AreaContainsCell(&range, row, col)) {
        // From outside the used range the search starts at its beginning.
        row = backward ? range.firstRow : range.lastRow;
        col = backward ? range.firstColumn : range.lastColumn;
    }
    i32 firstRow = -1, firstCol = -1;
    const i64 limit = i64(AreaRowCount(&range)) * i64(AreaColumnCount(&range)) + 2;
    for (i64 steps = 0; steps < limit; ++steps) {
        const Area* m = MergedAreaAt(g, row, col);
        if (m != nullptr) col = backward ? m->firstColumn : m->lastColumn;
        col += backward ? -1 : 1;
        if (!backward && col > range.lastColumn) {
            col = range.firstColumn;
            const Area* start = MergedAreaAt(g, row, range.firstColumn);
            row = (start != nullptr ? start->lastRow : row) + 1;
            if (row > range.lastRow) row = range.firstRow;
        } else if (backward && col < range.firstColumn) {
            col = range.lastColumn;
            const Area* start = MergedAreaAt(g, row, range.lastColumn);
            row = (start != nullptr ? start->firstRow : row) - 1;
            if (row < range.firstRow) row = range.lastRow;
        }
        if (IsRowHidden(g, row) || IsColumnHiddenOrZero(b, g, col)) continue;
        if (row == firstRow && col == firstCol) return;
        if (firstRow < 0) firstRow = row, firstCol = col;
        if (!PositionUnlocked(g, row, col)) continue;
        if (single)
            SelectCell(row, col, 1);
        else
            SetSelection(&g->selection, 1, row, col, 1);
        return;
    }
}

// Shift+Enter in END mode: the selection's rows stretch from its anchor
// column to the target column.
void ExtendToColumn(SheetGrid* g, i32 target) {
    const Area old = g->selection;
    const CellPos a = g->activeCell;
    i32 activeRight = a.column;
    const Area* m = MergedAreaAt(g, a.row, a.column);
    if (m != nullptr) activeRight = m->lastColumn;
    const i32 anchor = activeRight == old.lastColumn ? a.column : old.firstColumn;
    Area next = old;
    next.firstColumn = anchor < target ? anchor : target;
    next.lastColumn = a.column > target ? a.column : target;
    SetSelection(&next, 0, 0, 0, 0);
    const i32 row = a.row == old.firstRow ? old.lastRow : a.row == old.lastRow ? old.firstRow : a.row;
    const i32 col = a.column == old.firstColumn  ? old.lastColumn
                    : a.column == old.lastColumn ? old.firstColumn
                                                 : a.column;
    ScrollCellIntoView(row, col);
}

} // namespace

// An entry that replaces the cell, opened empty for what is typed next.
void OpenTypedEntry() {
    AppUiState.cellEditMode = 1;
    AppUiState.editInCell = IsEditDirectlyInCell() ? 1 : 0;
    SetWindowTextW(FormulaBarEdit, u"");
    ScrollActiveCellIntoView();
    SetFocus(FormulaBarEdit);
    HideEditCaret(i32(AppUiState.editInCell));
}

void SubclassFormulaBar() {
    if (FormulaBarEdit == nullptr) return;
    const LONG_PTR own = reinterpret_cast<LONG_PTR>(&FormulaBarEditProc);
    if (GetWindowLongPtrW(FormulaBarEdit, GWL_WNDPROC) == own) return;
    FormulaBarOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(FormulaBarEdit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&FormulaBarEditProc)));
}

LRESULT FormulaBarEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: return FormulaBarKeyDown(hwnd, message, wParam, lParam);
        case WM_CHAR: return FormulaBarChar(hwnd, message, wParam, lParam);
        case WM_SYSKEYDOWN:
            if (wParam == VK_RETURN) {
                SendMessageW(hwnd, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(u"\n"));
            }
            return 0;
        case WM_SYSCOMMAND: return 0;
        case WM_TIMER:
            if (wParam == 8) {
                BlinkInCellCaret();
                return 0;
            }
            break;
        case EM_REPLACESEL: {
            DWORD from = 0, to = 0;
            CallWindowProcW(FormulaBarOldProc, hwnd, EM_GETSEL, WPARAM(&from), LPARAM(&to));
            const char16_t* text = reinterpret_cast<const char16_t*>(lParam);
            NoteEditChange(hwnd, i32(from), i32(to), text != nullptr ? i32(wcslen(text)) : 0);
            break;
        }
        case WM_CUT: EditNoteSelectionDelete(hwnd); break;
        case WM_PASTE: EditPasteText(hwnd); break;
        case WM_UNDO: EditUndoRuns(hwnd); break;
        case WM_LBUTTONDOWN: {
            // A tap in the bar leaves a selected object, and on a protected
            // sheet a locked selection cannot be edited from here either.
            DeselectObject();
            const Workbook* b = ActiveBook();
            const SheetGrid* g = ActiveGrid();
            if (b == nullptr || g == nullptr) return 0;
            if (AreaHasProtectedCell(CurrentBook, b->activeSheet, &g->selection)) return 0;
            const bool wasOpen = AppUiState.cellEditMode != 0;
            ClearEndKeyMode();
            if (!wasOpen) {
                UpdateFormulaBar();
                LoadActiveCellRuns();
            }
            AppUiState.cellEditMode = 2;
            AppUiState.editInCell = 0;
            HideEditCaret(0);
            if (!wasOpen) ScrollActiveCellIntoView();
            EndPointMode();
            break;
        }
        default: break;
    }
    return FormulaBarOldProc != nullptr ? CallWindowProcW(FormulaBarOldProc, hwnd, message, wParam, lParam)
                                        : DefWindowProcW(hwnd, message, wParam, lParam);
}

namespace {

LRESULT KeyDownBody(WPARAM key, LPARAM data) {
    const i32 shift = Held(VK_SHIFT), ctrl = Held(VK_CONTROL);
    const bool alt = (data & (LPARAM(1) << 29)) != 0;
    ChordCharPending = ctrl && !alt;
    if (ctrl && !alt && RunCtrlShortcut(key, shift)) return 0;
    if (CurrentBook < 0 || ActiveBook() == nullptr) return 1;
    // An open drop-down list takes the movement keys.
    if (OpenDropDown.objectIndex >= 0) return DropDownListKey(UINT(key)) ? 0 : 1;
    if (ActiveSheetHasGrid()) {
        if (alt && (key == VK_PRIOR || key == VK_NEXT)) {
            key == VK_PRIOR ? NavigatePageLeft(shift) : NavigatePageRight(shift);
            return 0;
        }
        if (NavigateByKey(key, shift, ctrl)) return 0;
        switch (key) {
            case VK_DELETE: {
                ClearEndKeyMode();
                if (ActiveGrid()->selectedObject < 0)
                    ClearContentsWithUndo();
                else
                    DeleteSelectedObject();
                return 0;
            }
            case VK_F2: CmdEditCell(153, nullptr); return 0;
            case VK_TAB: return 1;
            case VK_RETURN:
            case VK_SHIFT:
            case VK_CONTROL: break;
            case VK_F9: break;
            default: ClearEndKeyMode(); break;
        }
    }
    if (key == VK_F9) {
        CalculateWorkbook(CurrentBook, 1);
        return 0;
    }
    return 1;
}

LRESULT CharBody(WPARAM character) {
    const bool fromChord = ChordCharPending != 0;
    ChordCharPending = 0;
    if (fromChord && IsChordCharacter(character)) return 0;
    if (CurrentBook < 0 || ActiveBook() == nullptr) return 0;
    // An open drop-down list takes Enter and Escape and ignores the rest.
    if (OpenDropDown.objectIndex >= 0) {
        if (character == u'\r') ChooseDropDownItem();
        if (character == 0x1B) CloseControlDropDown();
        return 0;
    }
    if (!ActiveSheetHasGrid()) return 0;
    // Characters typed ahead, queued to this window before the edit took
    // the focus, belong to the open edit.
    if (AppUiState.cellEditMode != 0 && FormulaBarEdit != nullptr)
        return SendMessageW(FormulaBarEdit, WM_CHAR, character, 0);
    const i32 shift = Held(VK_SHIFT), ctrl = Held(VK_CONTROL);
    SheetGrid* grid = ActiveGrid();
    const bool objectSelected = grid->selectedObject >= 0;
    switch (character) {
        case u'\t':
            if (ctrl) return 0;
            if (objectSelected)
                SelectNextObject(grid, shift);
            else
                MoveAfterTab(shift);
            return 0;
        case u'\r': {
            if (AppUiState.endKeyMode) {
                SheetGrid* g = ActiveGrid();
                const i32 col = VisibleColumnAtOrLeft(LastUsedColumnForMove(g));
                if (shift)
                    ExtendToColumn(g, col);
                else
                    SelectCell(g->activeCell.row, col, 1);
                ClearEndKeyMode();
                return 0;
            }
            // Enter on a linked cell follows the link and stays there.
            if (!shift) {
                const SheetGrid* g = ActiveGrid();
                if (FollowHyperlinkAt(CurrentBook, ActiveBook()->activeSheet, g->activeCell.row, g->activeCell.column))
                    return 0;
            }
            MoveAfterEnter(shift);
            return 0;
        }
        case 0x1B:
            if (objectSelected) DeselectObject();
            return 0;
        case u' ':
            if (ctrl) return 0;
            if (shift && !objectSelected) {
                SelectEntireRows();
                return 0;
            }
            break;
        default: break;
    }
    if (character < 32 && character != VK_BACK) return 0;
    ClearEndKeyMode();
    if (AreaHasProtectedCell(CurrentBook, ActiveBook()->activeSheet, &ActiveGrid()->selection)) return 0;
    if (AppUiState.cellEditMode == 0) StartEntry(character);
    return 0;
}

} // namespace

// The keys raise the selection change when they moved the selection.
LRESULT MainWndKeyDown(HWND, UINT, WPARAM key, LPARAM data) {
    const SelectionMark before = MarkSelection();
    const LRESULT result = KeyDownBody(key, data);
    FireIfSelectionChanged(before);
    return result;
}

LRESULT MainWndChar(HWND, UINT, WPARAM character, LPARAM) {
    const SelectionMark before = MarkSelection();
    const LRESULT result = CharBody(character);
    FireIfSelectionChanged(before);
    return result;
}

void MoveAfterEnter(i32 backward) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const bool single = IsSingleCellArea(&g->selection) != 0;
    ClearEndKeyMode();
    if (!IsMoveAfterReturn() && single) return;
    if (HiddenActiveCell()) return;
    i32 direction = GetMoveAfterReturnDirection();
    if (direction < 0 || direction > 3) return;
    if (backward) direction = (direction + 2) % 4;
    switch (direction) {
        case 0: single ? MoveActiveCellDown() : NextCellInSelectionDown(); break;
        case 1: single ? MoveActiveCellRight() : NextCellInSelectionRight(); break;
        case 2: single ? MoveActiveCellUp() : NextCellInSelectionUp(); break;
        case 3: single ? MoveActiveCellLeft() : NextCellInSelectionLeft(); break;
        default: break;
    }
}

void MoveAfterTab(i32 backward) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr || HiddenActiveCell()) return;
    ClearEndKeyMode();
    if (IsSheetProtected(ActiveSheetOf(ActiveBook()))) {
        TabToUnlockedCell(g, backward);
        return;
    }
    if (IsSingleCellArea(&g->selection))
        backward ? MoveActiveCellLeft() : MoveActiveCellRight();
    else
        backward ? NextCellInSelectionLeft() : NextCellInSelectionRight();
}
