// Painting the edit inside the active cell.
#include "grid/incelledit.h"

#include "grid/selection.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "grid/celldisplay.h"
#include "model/celldisplay.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "foundation/shellservices.h"
#include "platform/gdi.h"
#include "platform/window.h"

HWND FormulaBarEdit = nullptr;

namespace {

constexpr UINT_PTR kCaretBlinkTimer = 8;
RECT CaretShown{}; // where the last paint drew the caret

} // namespace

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
    FillRect(dc, &caret, HBRUSH(GetStockObject(BLACK_BRUSH)));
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
