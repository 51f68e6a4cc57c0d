// Status bar.
#include "shell/statusbar.h"

#include <cmath>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/lexer_number.h"
#include "formula/recalc.h"
#include "grid/gdiprims.h"
#include "model/appoptions.h"
#include "model/reftext.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/message.h"
#include "platform/statusbar.h"
#include "platform/wcrt.h"
#include "resources/menus_texts.h"
#include "resources/status_texts.h"
#include "shell/shell.h"

// Drives the status bar's three parts: part 0 takes the active cell's reference, part 1 the
// selection summary or a custom text, part 2 the END indicator. Each update does nothing while the
// bar is absent or switched off, so the parts have to be refreshed once it is shown.
// CustomStatusText decides who owns part 1: while it is set, UpdateStatusSummary leaves the part
// alone, and SetCustomStatusText(nullptr) frees it and brings the summary back.
char16_t* CustomStatusText = nullptr;

namespace {

// The function names and the END indicator in the interface language.
const char16_t* FunctionName(i32 function) { return kStatusFunctionTexts.At(CurrentLanguage, function); }
const char16_t* EndText() { return kEndModeTexts.At(CurrentLanguage, 0); }

bool Shown() { return StatusBar != nullptr && AppUiState.statusBar.shown != 0; }

void SetPartText(i32 part, const char16_t* text) {
    SendMessageW(StatusBar, SB_SETTEXTW, WPARAM(part), reinterpret_cast<LPARAM>(text));
}

} // namespace

void SetStatusBarParts() {
    if (!Shown()) return;
    HDC dc = GetDC(StatusBar);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(StatusBar, WM_GETFONT, 0, 0));
    // Widths must be measured in the bar's own font; a null answer to WM_GETFONT means the system
    // font, which needs no selecting.
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    const i32 refWidth = TextWidth(dc, u"WWW1000000");
    // The part draws its text inside a sunken frame, 3 pixels in from
    // each side: the END part holds the text and that frame.
    constexpr i32 kPartFrame = 8;
    const i32 endWidth = TextWidth(dc, EndText()) + kPartFrame;
    if (old != nullptr) SelectObject(dc, old);
    ReleaseDC(StatusBar, dc);
    RECT client{};
    GetClientRect(MainWindow, &client);
    // Right edges in pixels, not widths: with a reference width of 90, an END width of 40 and a
    // client width of 800 they are 90, 760 and 800. They are fixed values, so a resized main
    // window needs this call again.
    int edges[3] = {refWidth, client.right - endWidth, client.right};
    SendMessageW(StatusBar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
}

void UpdateStatusCellRef() {
    if (!Shown()) return;
    const SheetGrid* g = ActiveGrid();
    SetPartText(0, g != nullptr ? FormatA1CellRef(g->activeCell.row, g->activeCell.column, 0, 0) : u"");
}

void UpdateEndModeIndicator() {
    if (!Shown()) return;
    SetPartText(2, AppUiState.endKeyMode == 1 ? EndText() : u"");
}

void StatusSummaryText(i32 function, char16_t* out, i32 size) {
    out[0] = 0;
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || function <= 0 || function > 6 || g->cells.count < 2) return;
    const Area& s = g->selection;
    i32 index = 0;
    // The walk starts at the selection's first cell and relies on the cells being stored row by
    // row, which is why a row past the selection ends it but a column outside it only skips the
    // cell.
    FindCellIndex(&g->cells, s.firstRow, s.firstColumn, &index);
    i32 count = 0, numbers = 0;
    double mean = 0, minimum = 0, maximum = 0, sum = 0;
    for (; index < g->cells.count; ++index) {
        Cell* c = g->cells.data[index];
        if (c->row > s.lastRow) break;
        if (c->column < s.firstColumn || c->column > s.lastColumn || IsRowHidden(g, c->row) || !CellIsNonEmpty(c))
            continue;
        ++count;
        // Function 2 counts non-empty cells of whatever type, so it needs no calculated value.
        if (function == 2) continue;
        EnsureCellCalculated(CurrentBook, b->activeSheet, c);
        if (c->value.tag != ValNumber) continue;
        const double x = c->value.number;
        ++numbers;
        if (numbers == 1) {
            mean = minimum = maximum = sum = x;
        } else {
            // Running mean: 2, 4, 9 gives 2, then 2 + 2/2 = 3, then 3 + 6/3 = 5, without dividing
            // a large sum.
            mean += (x - mean) / numbers;
            if (maximum <= x) maximum = x;
            if (minimum >= x) minimum = x;
            sum += x;
        }
    }
    // One number is enough if another non-empty cell is selected with it: 5 and a word show a
    // result, 5 alone shows none.
    if (function == 2 ? count < 2 : !(numbers >= 2 || (numbers == 1 && count >= 2))) return;
    double value = 0;
    switch (function) {
        case 1: value = mean; break;
        case 2: value = count; break;
        case 3: value = numbers; break;
        case 4: value = maximum; break;
        case 5: value = minimum; break;
        default: value = sum; break;
    }
    if (!std::isfinite(value)) return;
    const char16_t* number = NumberToText(value, 15);
    i32 n = 0;
    for (const char16_t* p = FunctionName(function); *p != 0 && n < size - 1; ++p) out[n++] = *p;
    if (n < size - 1) out[n++] = u'=';
    // Each append stops at size - 1, so a long text is cut and the terminator still fits.
    for (const char16_t* p = number; p != nullptr && *p != 0 && n < size - 1; ++p) out[n++] = *p;
    out[n] = 0;
}

void UpdateStatusSummary() {
    if (!Shown() || CustomStatusText != nullptr) return;
    char16_t text[128];
    StatusSummaryText(AppUiState.statusBar.function, text, 128);
    SetPartText(1, text);
}

void ShowCustomStatusText() {
    if (!Shown()) return;
    SetPartText(1, CustomStatusText != nullptr ? CustomStatusText : u"");
}

void SetCustomStatusText(const char16_t* text) {
    // The old text goes first, because UpdateStatusSummary writes only while the pointer is null.
    FreeBlock(&CustomStatusText);
    if (text != nullptr) {
        SetWideString(&CustomStatusText, text);
        ShowCustomStatusText();
    } else {
        UpdateStatusSummary();
    }
}
