// The colour grids of the Formatting bar's Fill Color and Font Color
// buttons: a bare list window under the button that shows the selection's
// current colour and applies a tapped colour through the button's command.
#include "dialogs/customcontrols.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "grid/cellattr.h"
#include "grid/gdiprims.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/message.h"
#include "platform/wcrt.h"
#include "resources/format_texts.h"

// Draws an 8 x 8 colour grid in a popup and turns a tap into a colour choice plus a command. On
// creation the window works out the selection's common colour, keeps it in its user data for
// painting the frame, and takes capture and focus. A tap stores the chosen colour in one of the
// globals here before sending the command to the main window, then closes the popup; losing the
// focus closes it too. Both window procedures share this code and differ only in the ColourGrid
// they pass.
i32 CurrentFillColour = 13;
i32 CurrentFontColour = 10;
HFONT UiFont = nullptr;

namespace {

constexpr u16 kFillColorCommand = 477;
constexpr u16 kFontColorCommand = 478;

// What tells the two grids apart: choice points at the global that a tap writes, and fill selects
// whether CellColour reads the cell's pattern or its font.
struct ColourGrid {
    i32 topText; // the word of the top row
    i32* choice;
    u16 command;
    bool fill;
};

const ColourGrid kFillGrid{kCtNone, &CurrentFillColour, kFillColorCommand, true};
const ColourGrid kFontGrid{kCtAutomatic, &CurrentFontColour, kFontColorCommand, false};

// -1 the top row, -2 when the cells differ (or a hatch pattern shows).
bool CellColour(const Workbook* b, const CellFormat* f, bool fill, i32* out) {
    if (fill) {
        // A missing format counts as no pattern. Only pattern 1 has a single colour to show,
        // patternColour; a higher pattern makes the whole selection report -2.
        const u32 pattern = f != nullptr ? f->fillPattern : 0;
        if (pattern == 0)
            *out = -1;
        else if (pattern == 1)
            *out = i32(f->patternColour);
        else
            return false;
        return true;
    }
    // A missing format falls back to font 0, and an index outside the font list or an empty slot
    // reads as the automatic colour, hence -1.
    const u32 fontIndex = f != nullptr ? f->font : 0;
    const Font* font = fontIndex < u32(b->fonts.count) ? b->fonts.data[fontIndex] : nullptr;
    const u32 colour = font != nullptr ? font->colour : FontColourAuto;
    *out = colour == FontColourAuto ? -1 : i32(colour);
    return true;
}

i32 SelectionColour(bool fill) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return -2;
    const Area& s = g->selection;
    // Past the last stored cell and the last row record every position takes
    // its column's format, so the walk stops one row and one column beyond
    // them instead of visiting a whole sheet.
    i32 lastRow = LastUsedRow(g), lastCol = 0;
    for (i32 i = 0; i < g->cells.count; ++i)
        if (g->cells.data[i]->column > lastCol) lastCol = g->cells.data[i]->column;
    for (i32 i = 0; i < g->rows.count; ++i)
        if (g->rows.data[i]->row > lastRow) lastRow = g->rows.data[i]->row;
    for (i32 i = 0; i < g->columnRuns.count; ++i)
        if (g->columnRuns.data[i]->last > lastCol) lastCol = g->columnRuns.data[i]->last;
    // With 10 as the last used row, a selection running to row 16383 is walked only to row 11,
    // which stands for all the rows below it.
    const i32 endRow = s.lastRow < lastRow + 1 ? s.lastRow : lastRow + 1;
    const i32 endCol = s.lastColumn < lastCol + 1 ? s.lastColumn : lastCol + 1;
    i32 first = 0;
    bool seen = false;
    for (i32 row = s.firstRow; row <= endRow; ++row)
        for (i32 col = s.firstColumn; col <= endCol; ++col) {
            const CellFormat* f = CellFormatAt(b, u32(GetCellFormatIndex(g, row, col)));
            i32 v = 0;
            // One cell without a single colour, or one that differs from the first, settles the
            // answer, so the walk ends early. PaintGrid draws no frame for -2.
            if (!CellColour(b, f, fill, &v)) return -2;
            if (!seen) {
                first = v;
                seen = true;
            } else if (v != first) {
                return -2;
            }
        }
    return seen ? first : -2;
}

void PaintGrid(HWND hwnd, const ColourGrid& grid) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, HBRUSH(GetStockObject(WHITE_BRUSH)));
    const i32 W = client.right, H = client.bottom;
    const i32 cw = (W - 1) / 8, ch = (H - 1) / 8;
    HGDIOBJ oldFont = SelectObject(dc, UiFont != nullptr ? HGDIOBJ(UiFont) : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    const char16_t* top = kControlTexts.At(CurrentLanguage, grid.topText);
    MeasureTextSpan(dc, nullptr, top, 0, i32(wcslen(top)), &size);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    ExtTextOutW(dc, (W - size.cx) / 2, (ch - size.cy) / 2, 0, nullptr, top, UINT(wcslen(top)), nullptr);
    SelectObject(dc, oldFont);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const Workbook* b = ActiveBook();
    for (i32 row = 1; row < 8; ++row)
        for (i32 col = 0; col < 8; ++col) {
            // Row 0 belongs to the word, so the swatches start at palette entry 8 and the first
            // eight entries are not offered.
            const i32 entry = 8 * row + col;
            const RECT r{2 + col * cw, 2 + row * ch, 2 + col * cw + cw - 2, 2 + row * ch + ch - 2};
            HBRUSH brush = CreateSolidBrush(b != nullptr ? b->palette[entry] : DefaultPalette[entry]);
            FillRect(dc, &r, brush);
            DeleteObject(brush);
        }
    const i32 v = i32(GetWindowLongW(hwnd, GWL_USERDATA));
    // The null brush leaves the frame hollow; a filled rectangle would cover the swatch it marks.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    if (v == -1)
        Rectangle(dc, 1, 1, W - 1, ch + 1);
    else if (v >= 0 && v < PaletteSize) {
        // Colour 13 is row 1, column 5. With cells 20 wide its swatch spans 102 to 120 and the
        // frame 100 to 122, just around it.
        const i32 row = v / 8, col = v % 8;
        Rectangle(dc, col * cw, row * ch, (col + 1) * cw + 2, (row + 1) * ch + 2);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    EndPaint(hwnd, &ps);
}

void Choose(HWND hwnd, const ColourGrid& grid, LPARAM lParam) {
    // The coordinates are read as unsigned words, so a tap left of or above the window becomes a
    // large number (-3 reads as 65533) and fails the range test below.
    const i32 x = i32(LOWORD(DWORD(lParam))), y = i32(HIWORD(DWORD(lParam)));
    RECT client;
    GetClientRect(hwnd, &client);
    const i32 cellW = client.right / 8, cellH = client.bottom / 8;
    // Held by the capture, a tap outside the grid arrives here too and only
    // closes it.
    if (x != 0 && y != 0 && cellW > 0 && cellH > 0) {
        const i32 row = (y - 1) / cellH, col = (x - 1) / cellW;
        if (row >= 0 && row < 8 && col >= 0 && col < 8) {
            *grid.choice = row == 0 ? -1 : 8 * row + col;
            // The message carries only the command id, so the choice has to be in its global
            // before this is sent.
            if (MainWindow != nullptr) SendMessageW(MainWindow, WM_COMMAND, grid.command, 0);
            Host.UpdateColorButtons();
        }
    }
    // Moving the focus away makes GridProc handle WM_KILLFOCUS, which already destroys this
    // window. The IsWindow test keeps it from being destroyed twice.
    if (GetCapture() == hwnd) ReleaseCapture();
    if (MainWindow != nullptr) SetFocus(MainWindow);
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
}

LRESULT GridProc(const ColourGrid& grid, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            SetWindowLongW(hwnd, GWL_USERDATA, LONG_PTR(SelectionColour(grid.fill)));
            // The capture brings taps outside the window to Choose, which closes the grid on them.
            SetCapture(hwnd);
            SetFocus(hwnd);
            return 0;
        case WM_KILLFOCUS:
            if (GetCapture() == hwnd) ReleaseCapture();
            DestroyWindow(hwnd);
            return 0;
        case WM_PAINT: PaintGrid(hwnd, grid); return 0;
        case WM_LBUTTONDOWN: Choose(hwnd, grid, lParam); return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT BackColorPickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return GridProc(kFillGrid, h, m, w, l); }
LRESULT ForeColorPickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return GridProc(kFontGrid, h, m, w, l); }
