// The input-message box of the active cell's data validation.
#include "grid/inputtip.h"

#include "foundation/muldiv.h"
#include "foundation/shellservices.h"
#include "grid/gdiprims.h"
#include "grid/gridlayout.h"
#include "model/drawinghelpers.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/window.h"

namespace {

HFONT TipFont() {
    const Workbook* b = ActiveBook();
    const i32 font = GetTahomaFontIndex();
    return b != nullptr && font >= 0 ? GetSheetFontHandle(CurrentBook, font, b->activeSheet) : nullptr;
}

i32 TipWidthLimit() {
    const Workbook* b = ActiveBook();
    const Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    if (s == nullptr) return 0;
    const i32 zoom = s->zoom > 0 ? s->zoom : 100;
    return MulDivRound(16 * (b->digitWidth > 0 ? i32(b->digitWidth) : 7), zoom, 100);
}

} // namespace

std::u16string InputMessageText() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return u"";
    const i32 v = i32(g->inputTip.words[0]);
    if (v < 0 || v >= g->validations.count) return u"";
    const ValidationRule* rule = &g->validations.data[v]->rule;
    if (rule->inputMessage == nullptr || rule->inputMessage[0] == 0) return u"";
    std::u16string text;
    if (rule->inputTitle != nullptr && rule->inputTitle[0] != 0) text = std::u16string(rule->inputTitle) + u"\r\n";
    return text + rule->inputMessage;
}

i32 SizeInputMessageBox() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    const std::u16string text = InputMessageText();
    if (text.empty()) return 0;
    HDC dc = MainWindow != nullptr ? GetDC(MainWindow) : CreateCompatibleDC(nullptr);
    HFONT font = TipFont();
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    i32 lines = 0, widest = 0;
    const i32 height = LayoutTextLines(dc, text.c_str(), i32(text.size()), {.width = TipWidthLimit()}, &lines, &widest);
    if (old != nullptr) SelectObject(dc, old);
    if (MainWindow != nullptr)
        ReleaseDC(MainWindow, dc);
    else
        DeleteDC(dc);
    g->inputTip.rect = RECT{0, 0, widest + 4, height + 4};
    return 1;
}

void InputMessageInPane(HDC dc, const RECT* cell, const RECT* pane) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    if (cell->left < pane->left || cell->top < pane->top || cell->right > pane->right || cell->bottom > pane->bottom)
        return;
    if (!SizeInputMessageBox()) return;
    const i32 left = (cell->left + cell->right) / 2, top = cell->bottom + 2;
    RECT box = g->inputTip.rect;
    OffsetRect(&box, left, top);
    g->inputTip.rect = box;
    if (dc == nullptr) {
        if (MainWindow != nullptr) InvalidateRect(MainWindow, &box, FALSE);
        return;
    }
    const std::u16string text = InputMessageText();
    SaveDC(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    IntersectClipRect(dc, Layout.cellsLeft, Layout.cellsTop, Layout.cellsRight, Layout.cellsBottom);
    HFONT font = TipFont();
    if (font != nullptr) SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &box, HBRUSH(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &box, HBRUSH(GetStockObject(BLACK_BRUSH)));
    RECT inner = box;
    InflateRect(&inner, -1, -1);
    DrawWrappedText(dc, text.c_str(), &inner, &inner, 1, 0);
    RestoreDC(dc, -1);
}
