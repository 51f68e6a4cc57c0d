// Painting the edit inside the active cell.
#include "grid/incelledit.h"

#include "grid/gdiprims.h"
#include "grid/selection.h"
#include "model/host.h"
#include "grid/gridlayout.h"
#include "grid/panegeometry.h"
#include "model/appoptions.h"
#include "grid/celldisplay.h"
#include "model/celldisplay.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "foundation/shellservices.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/window.h"

HWND FormulaBarEdit = nullptr;

namespace {

constexpr UINT_PTR kCaretBlinkTimer = 8;
RECT CaretShown{}; // where the last paint drew the caret

// The edited text, the cell's font selected into dc, and the span the
// painter gives it: the active cell, widened to the text's end.
struct EditSpan {
    char16_t text[1024];
    i32 length;
    RECT rect;
    HGDIOBJ oldFont;
};

bool OpenSpan(HDC dc, EditSpan* s) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || FormulaBarEdit == nullptr) return false;
    const CellPos a = g->activeCell;
    s->rect = CellClientRect(a.row, a.column);
    if (IsRectEmpty(&s->rect)) return false;
    s->length = GetWindowTextW(FormulaBarEdit, s->text, 1024);
    HFONT font = StyleFontHandle(CurrentBook, b->activeSheet, u32(GetCellFormatIndex(g, a.row, a.column)));
    s->oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE whole{};
    GetTextExtentPoint32W(dc, s->text, s->length, &whole);
    if (s->rect.left + 2 + whole.cx + 3 > s->rect.right) s->rect.right = s->rect.left + 2 + whole.cx + 3;
    if (s->rect.right > Layout.cellsRight) s->rect.right = Layout.cellsRight;
    return true;
}

void CloseSpan(HDC dc, const EditSpan* s) {
    if (s->oldFont != nullptr) SelectObject(dc, s->oldFont);
}

// The character boundary nearest to x in the span; -1 when the point is
// not on the span (unless clamped: then before or after the text).
i32 SpanIndexAt(i32 x, i32 y, bool clamp) {
    if (MainWindow == nullptr) return -1;
    HDC dc = GetDC(MainWindow);
    if (dc == nullptr) return -1;
    EditSpan s{};
    i32 index = -1;
    if (OpenSpan(dc, &s)) {
        const bool inside = x >= s.rect.left && x < s.rect.right && y >= s.rect.top && y < s.rect.bottom;
        if (inside)
            index = CharIndexAtX(dc, s.text, x - s.rect.left - 2);
        else if (clamp)
            index = y < s.rect.top || (y < s.rect.bottom && x < s.rect.left) ? 0 : s.length;
        CloseSpan(dc, &s);
    }
    ReleaseDC(MainWindow, dc);
    return index;
}

void SelectInBar(i32 from, i32 to) {
    SendMessageW(FormulaBarEdit, EM_SETSEL, WPARAM(from), LPARAM(to));
    InvalidateActiveCellSpan();
}

bool IsBlank(char16_t c) { return c == u' ' || c == 0x3000 || c == u'\t' || c == u'\n' || c == u'\r'; }

} // namespace

i32 InCellSelectionAnchor = 0;
i32 InCellDragging = 0;

i32 PlaceEditCaretAtPoint(i32 x, i32 y) {
    if (AppUiState.cellEditMode == 0 || !IsEditDirectlyInCell()) return 0;
    const i32 index = SpanIndexAt(x, y, false);
    if (index < 0) return 0;
    if (AppUiState.editInCell == 0) {
        AppUiState.editInCell = 1;
        Host.HideEditCaret(1);
    }
    AppUiState.cellEditMode = 2;
    InCellSelectionAnchor = index;
    InCellDragging = 1;
    SelectInBar(index, index);
    return 1;
}

void ExtendInCellSelection(i32 x, i32 y) {
    if (AppUiState.cellEditMode == 0 || AppUiState.editInCell == 0) return;
    const i32 index = SpanIndexAt(x, y, true);
    if (index < 0) return;
    DWORD start = 0, end = 0;
    SendMessageW(FormulaBarEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const i32 from = index < InCellSelectionAnchor ? index : InCellSelectionAnchor;
    const i32 to = index < InCellSelectionAnchor ? InCellSelectionAnchor : index;
    if (i32(start) != from || i32(end) != to) SelectInBar(from, to);
}

i32 SelectWordAtPoint(i32 x, i32 y) {
    if (AppUiState.cellEditMode == 0 || !IsEditDirectlyInCell()) return 0;
    const i32 index = SpanIndexAt(x, y, false);
    if (index < 0) return 0;
    char16_t text[1024] = {};
    const i32 length = GetWindowTextW(FormulaBarEdit, text, 1024);
    i32 from = index, to = index;
    while (from > 0 && !IsBlank(text[from - 1])) --from;
    while (to < length && !IsBlank(text[to])) ++to;
    AppUiState.editInCell = 1;
    AppUiState.cellEditMode = 2;
    InCellSelectionAnchor = index;
    SelectInBar(from, to);
    return 1;
}

void PaintInCellEdit(HDC dc) {
    if (AppUiState.cellEditMode == 0 || AppUiState.editInCell == 0) return;
    if (FormulaBarEdit == nullptr) return;
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return;
    const CellPos a = g->activeCell;
    RECT r = CellClientRect(a.row, a.column);
    if (IsRectEmpty(&r)) return;
    char16_t text[1024] = {};
    const int length = GetWindowTextW(FormulaBarEdit, text, 1024);
    HFONT font = StyleFontHandle(CurrentBook, b->activeSheet, u32(GetCellFormatIndex(g, a.row, a.column)));
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    // The text may run past the cell's right edge up to the cells' edge.
    SIZE whole{};
    GetTextExtentPoint32W(dc, text, length, &whole);
    if (r.left + 2 + whole.cx + 3 > r.right) r.right = r.left + 2 + whole.cx + 3;
    if (r.right > Layout.cellsRight) r.right = Layout.cellsRight;
    FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
    const COLORREF oldColour = SetTextColor(dc, RGB(0, 0, 0));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    const int y = r.top + ((r.bottom - r.top) - whole.cy) / 2;
    ExtTextOutW(dc, r.left + 2, y, 0, nullptr, text, UINT(length), nullptr);
    // The caret: a one-pixel line before the character at the selection end.
    DWORD start = 0, end = 0;
    SendMessageW(FormulaBarEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SIZE before{};
    if (end > 0) GetTextExtentPoint32W(dc, text, int(end) <= length ? int(end) : length, &before);
    const int x = r.left + 2 + before.cx;
    RECT caret{x, r.top + 2, x + 1, r.bottom - 2};
    if (start == end) {
        FillRect(dc, &caret, HBRUSH(GetStockObject(BLACK_BRUSH)));
    } else {
        // The selected characters show inverted.
        SIZE first{};
        if (start > 0) GetTextExtentPoint32W(dc, text, int(start) <= length ? int(start) : length, &first);
        PatBlt(dc, r.left + 2 + first.cx, r.top + 1, before.cx - first.cx, r.bottom - r.top - 2, DSTINVERT);
        caret = RECT{};
    }
    RestoreDC(dc, -1);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    CaretShown = caret;
    // Each paint starts the blink again from a shown caret; a selection
    // shows no caret and does not blink.
    KillTimer(FormulaBarEdit, kCaretBlinkTimer);
    if (start == end) SetTimer(FormulaBarEdit, kCaretBlinkTimer, 600, nullptr);
}

RECT InCellCaretRect() { return CaretShown; }

void BlinkInCellCaret() {
    if (FormulaBarEdit == nullptr) return;
    KillTimer(FormulaBarEdit, kCaretBlinkTimer);
    if (AppUiState.cellEditMode == 0 || AppUiState.editInCell == 0 || MainWindow == nullptr) return;
    DWORD start = 0, end = 0;
    SendMessageW(FormulaBarEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start != end) return;
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || IsRectEmpty(&CaretShown)) return;
    const RECT cell = CellClientRect(g->activeCell.row, g->activeCell.column);
    if (IsRectEmpty(&cell)) return; // scrolled away: no caret to blink
    HDC dc = GetDC(MainWindow);
    if (dc != nullptr) {
        PatBlt(dc, CaretShown.left, CaretShown.top, CaretShown.right - CaretShown.left,
               CaretShown.bottom - CaretShown.top, DSTINVERT);
        ReleaseDC(MainWindow, dc);
    }
    SetTimer(FormulaBarEdit, kCaretBlinkTimer, 600, nullptr);
}

void InvalidateActiveCellSpan() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const CellPos a = g->activeCell;
    const i32 last = g->visibleArea.lastColumn > a.column ? g->visibleArea.lastColumn : a.column;
    const Area span{a.row, a.row, a.column, last};
    InvalidateArea(&span, 1);
}
