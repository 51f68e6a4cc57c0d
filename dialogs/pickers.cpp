// The six pickers (colour, chart line, arrowhead, chart marker, fill pattern
// and cell-border style) and their pop-up lists.  A page talks to a picker
// with the combo box's message numbers: CB_SETCURSEL stores a value,
// CB_GETCURSEL reads it, and a choice in the list arrives as WM_COMMAND
// with CBN_SELCHANGE.  The pickers have no keyboard interface.
#include <cmath>

#include "charts/lines.h"
#include "dialogs/customcontrols.h"
#include "foundation/colour.h"
#include "foundation/locale.h"
#include "grid/cellpaint.h"
#include "grid/gdiprims.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/sysinfo.h"
#include "platform/wcrt.h"
#include "resources/format_texts.h"

// Border style shown in each cell of the border list, counted row by row over two columns: cell 3
// (row 1, column 1) shows style 13.
const i32 BorderStyleOrder[14] = {0, 12, 7, 13, 4, 10, 11, 8, 9, 2, 3, 5, 1, 6};
// The inverse of BorderStyleOrder, giving the cell of each style: style 13 is in cell 3. The two
// tables must be changed together, or the list frames a different cell from the one that sets the
// value.
const i32 BorderStyleCell[14] = {0, 12, 9, 10, 4, 11, 13, 2, 7, 8, 5, 6, 1, 3};

namespace {

// Used as the index into kPickers, so the enumerators and the table rows must keep the same order.
enum PickerKind : i32 { kColor, kLine, kArrow, kMarker, kPattern, kBorder };

// Shape of one picker's pop-up list. The columns and rows drive both the painting and the hit
// test, and the cell formulas in PaintList and CellValue assume these same counts.
struct PickerClass {
    const char16_t* listClass;
    i32 listWidth, listHeight; // dialog units
    i32 columns, rows;
};

constexpr PickerClass kPickers[6] = {
    {u"ColorPickerList", 72, 67, 8, 8},  {u"LinePickerList", 72, 49, 2, 5},    {u"ArrowPickerList", 72, 29, 2, 3},
    {u"MarkerPickerList", 72, 59, 2, 6}, {u"PatternPickerList", 72, 67, 3, 7}, {u"BorderPickerList", 72, 67, 2, 7},
};

const char16_t* NoneText() { return kControlTexts.At(CurrentLanguage, kCtNone); }
const char16_t* AutoText() { return kControlTexts.At(CurrentLanguage, kCtAuto); }
const char16_t* AutomaticText() { return kControlTexts.At(CurrentLanguage, kCtAutomatic); }

// A picker keeps its state in its window's extra bytes: the value at offset 0 and the options at
// offset 4. The window classes must reserve room for both.
i32 Value(HWND picker) { return i32(GetWindowLongW(picker, 0)); }
u32 Options(HWND picker) { return u32(GetWindowLongW(picker, 4)); }

HFONT ParentFont(HWND w) { return reinterpret_cast<HFONT>(SendMessageW(GetParent(w), WM_GETFONT, 0, 0)); }

// An index outside the palette gives black instead of reading past the table. The default palette
// serves when the options ask for it or when no workbook is active.
COLORREF PickerColour(u32 options, i32 index) {
    if (index < 0 || index >= PaletteSize) return RGB(0, 0, 0);
    const Workbook* b = ActiveBook();
    if ((options & kPickerDefaultPalette) != 0 || b == nullptr) return DefaultPalette[index];
    return b->palette[index];
}

// Text in the picker parent's font; the stock system font is selected again
// afterwards.
void DrawLabel(HDC dc, HFONT font, i32 x, i32 y, const char16_t* text, const RECT* clip) {
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    ExtTextOutW(dc, x, y, clip != nullptr ? ETO_CLIPPED : 0, clip, text, UINT(wcslen(text)), nullptr);
    if (old != nullptr) SelectObject(dc, old);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

// Text centred between a and b by its width.
void DrawCentred(HDC dc, HFONT font, i32 a, i32 b, i32 y, const char16_t* text) {
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    const i32 w = TextWidth(dc, text);
    if (old != nullptr) SelectObject(dc, old);
    DrawLabel(dc, font, a + (b - a - w) / 2, y, text, nullptr);
}

// The null brush leaves the inside untouched, so a frame can go round a cell that is already
// painted. Rectangle leaves out the right and bottom coordinates, so the last line drawn is at
// right - 1 and bottom - 1.
void Frame(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

void PatternSample(HDC dc, i32 pattern, const RECT* box) {
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, LightGreyPen());
    Rectangle(dc, box->left, box->top, box->right, box->bottom);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // One pixel in on each side, so that the pattern does not paint over the grey outline.
    const RECT inner{box->left + 1, box->top + 1, box->right - 1, box->bottom - 1};
    FillPattern(dc, u32(pattern), &inner, RGB(0, 0, 0), RGB(255, 255, 255));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

// The line and arrowhead of an arrow sample; the begin-arrow picker puts
// the head at the left end.
void ArrowSample(HDC dc, i32 x1, i32 x2, i32 y, i32 style, bool atStart) {
    MoveToEx(dc, x1, y, nullptr);
    LineTo(dc, x2, y);
    if (atStart)
        DrawArrowHead(dc, {x2, y}, {x1, y}, style, RGB(0, 0, 0));
    else
        DrawArrowHead(dc, {x1, y}, {x2, y}, style, RGB(0, 0, 0));
}

// ---- The closed picker ------------------------------------------------

void PaintPicker(HWND hwnd, PickerKind kind) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    RECT edge = client;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    const i32 cxEdge = GetSystemMetrics(SM_CXEDGE), cyEdge = GetSystemMetrics(SM_CYEDGE);
    const i32 button = GetSystemMetrics(SM_CXVSCROLL);
    const RECT field{client.left + cxEdge, client.top + cyEdge, client.right - cxEdge - button, client.bottom - cyEdge};
    FillRect(dc, &field, HBRUSH(GetStockObject(WHITE_BRUSH)));
    RECT knob{field.right, field.top, field.right + button, field.bottom};
    DrawEdge(dc, &knob, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    // The drop-down arrow, set pixel by pixel: rows of 7, 5, 3 and 1 pixels, each starting one
    // pixel further right, so the tip is under the middle of the top row.
    for (i32 i = 0; i < 4; ++i)
        for (i32 k = 0; k < 7 - 2 * i; ++k) SetPixelV(dc, knob.left + 4 + i + k, knob.top + 6 + i, RGB(0, 0, 0));

    const i32 v = Value(hwnd);
    const HFONT font = ParentFont(hwnd);
    const i32 tx = field.left + 2, ty = field.top + 2;
    const i32 midY = (field.top + field.bottom) / 2;
    switch (kind) {
        case kColor: {
            const u32 options = Options(hwnd);
            if (v == kPickerNone)
                DrawLabel(dc, font, tx, ty, NoneText(), &field);
            else if (v == kPickerAutomatic)
                DrawLabel(dc, font, tx, ty, (options & kPickerOfferNone) ? AutoText() : AutomaticText(), &field);
            else if (v >= 0) {
                HBRUSH brush = CreateSolidBrush(PickerColour(options, v));
                HGDIOBJ old = SelectObject(dc, brush);
                Rectangle(dc, field.left + 2, field.top + 2, field.right - 2, field.bottom - 2);
                // The brush must leave the device context before it is deleted, as GDI does not
                // delete an object that is still selected.
                SelectObject(dc, old);
                DeleteObject(brush);
            }
            break;
        }
        case kLine:
            // Line value 5 means no line; it sits among the styles and not at 0, so 0 is a real
            // line here, unlike in the marker, pattern and border pickers.
            if (v == 5)
                DrawLabel(dc, font, tx, ty, NoneText(), &field);
            else
                DrawStyledPolyline(dc, {v, 0, 0}, {field.left + 2, midY}, {field.right - 2, midY}, 100);
            break;
        case kArrow:
            // One window class serves both arrow pickers; the control id alone tells which end of
            // the line carries the head.
            ArrowSample(dc, field.left + 2, field.right - 2, midY, v, GetDlgCtrlID(hwnd) == kBeginArrowPickerId);
            break;
        case kMarker:
            // Marker values start at -1 for automatic, then 0 for none; the drawn markers follow
            // from 1.
            if (v == -1)
                DrawLabel(dc, font, tx, ty, AutoText(), &field);
            else if (v == 0)
                DrawLabel(dc, font, tx, ty, NoneText(), &field);
            else
                DrawChartMarker(dc, {v, 0, 1, 0, 100}, (field.left + field.right) / 2, midY);
            break;
        case kPattern:
            if (v == 0)
                DrawLabel(dc, font, tx, ty, NoneText(), nullptr);
            else if (v > 0) {
                const RECT box{field.left + 2, field.top + 2, field.right - 2, field.bottom - 2};
                PatternSample(dc, v, &box);
            }
            break;
        case kBorder:
            if (v == 0)
                DrawLabel(dc, font, tx, ty, NoneText(), nullptr);
            else if (v > 0)
                DrawHorizontalBorderLine(dc, field.left + 2, field.right - 2, midY, {v & 0xFF, 0, 1});
            break;
    }
    EndPaint(hwnd, &ps);
}

// Opens the list under the picker, or above it, and gives it the mouse capture. From then on
// clicks outside the list reach it too, which is how ChooseFromList can close it.
void OpenList(HWND picker, PickerKind kind) {
    SetFocus(picker);
    RECT window;
    GetWindowRect(picker, &window);
    RECT size{0, 0, kPickers[kind].listWidth, kPickers[kind].listHeight};
    // MapDialogRect works only for a dialog box. For another parent the size is worked out from
    // the system's base units: with units of 8 by 16, a list of 72 by 67 becomes 144 by 134
    // pixels.
    if (!MapDialogRect(GetParent(picker), &size)) {
        const LONG units = GetDialogBaseUnits();
        size.right = MulDiv(size.right, LOWORD(DWORD(units)), 4);
        size.bottom = MulDiv(size.bottom, HIWORD(DWORD(units)), 8);
    }
    const i32 width = size.right - size.left, height = size.bottom - size.top;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // A list that would pass the bottom of the work area opens upwards.
    const i32 top = window.bottom + height > work.bottom ? window.top - height : window.bottom;
    HWND list = CreateWindowExW(0, kPickers[kind].listClass, u"", WS_POPUP | WS_VISIBLE | WS_BORDER, window.left, top,
                                width, height, picker, nullptr,
                                reinterpret_cast<HINSTANCE>(GetWindowLongW(picker, GWL_HINSTANCE)), nullptr);
    if (list == nullptr) return;
    // The list finds its picker through this word. WM_PAINT arrives only when messages are fetched
    // again, so the handle is in place before PaintList needs it, although the window is created
    // visible.
    SetWindowLongW(list, 0, reinterpret_cast<LONG_PTR>(picker));
    SetCapture(list);
}

// Shared by the six picker classes. The picker does not handle the keyboard, and the mouse only
// opens the list; the value changes through CB_SETCURSEL, whether a page or the list sends it.
LRESULT PickerProc(PickerKind kind, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case CB_GETCURSEL: return LRESULT(Value(hwnd));
        case CB_SETCURSEL:
            // Stores and repaints but sends no CBN_SELCHANGE, so a page can fill its pickers
            // without getting notifications back. ChooseFromList sends the notification itself
            // after a user's choice.
            SetWindowLongW(hwnd, 0, LONG_PTR(i32(wParam)));
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_PAINT: PaintPicker(hwnd, kind); return 0;
        case WM_LBUTTONDOWN: OpenList(hwnd, kind); return 0;
        default: break;
    }
    // These two messages have a meaning for the colour picker alone; the other kinds pass them on.
    // Setting the options does not ask for a repaint, while CB_SETCURSEL does.
    if (kind == kColor && message == kPickerSetOptions) {
        SetWindowLongW(hwnd, 4, LONG_PTR(u32(wParam)));
        return 0;
    }
    if (kind == kColor && message == kPickerGetOptions) return LRESULT(Options(hwnd));
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// ---- The pop-up lists -------------------------------------------------

HWND PickerOf(HWND list) { return reinterpret_cast<HWND>(GetWindowLongW(list, 0)); }

// Draws the cells of the list and frames the one that holds the picker's current value. Value and
// options are read from the picker at each paint, so the list keeps no copy that could go out of
// date.
void PaintList(HWND list, PickerKind kind) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(list, &ps);
    RECT client;
    GetClientRect(list, &client);
    FillRect(dc, &client, HBRUSH(GetStockObject(WHITE_BRUSH)));
    const PickerClass& pc = kPickers[kind];
    const i32 W = client.right, H = client.bottom;
    // One pixel is taken off before dividing, which leaves room for the last frame, whose lines
    // lie one pixel beyond the cell's start.
    const i32 cw = (W - 1) / pc.columns, ch = (H - 1) / pc.rows;
    HWND picker = PickerOf(list);
    const i32 v = i32(SendMessageW(picker, CB_GETCURSEL, 0, 0));
    const HFONT font = ParentFont(picker);
    // The cell to frame, or -1 for none (-2 frames by its own rule).
    i32 frameCell = -1;
    switch (kind) {
        case kColor: {
            const u32 options = Options(picker);
            if (options & kPickerOfferNone) {
                DrawCentred(dc, font, 0, W / 2, 1, AutoText());
                DrawCentred(dc, font, W / 2, W, 1, NoneText());
            } else {
                DrawCentred(dc, font, 0, W, 1, AutomaticText());
            }
            // Row 0 belongs to the labels, so the swatches begin at row 1 and show palette entries
            // 8 to 63; entries 0 to 7 have no cell.
            for (i32 row = 1; row < 8; ++row)
                for (i32 col = 0; col < 8; ++col) {
                    // The swatch starts 2 pixels into its cell and is 2 smaller than it, which
                    // leaves a white gap for the frame. With cells 18 wide, column 3 is filled
                    // from 56 up to 72.
                    const RECT r{2 + col * cw, 2 + row * ch, 2 + col * cw + cw - 2, 2 + row * ch + ch - 2};
                    HBRUSH brush = CreateSolidBrush(PickerColour(options, 8 * row + col));
                    FillRect(dc, &r, brush);
                    DeleteObject(brush);
                }
            if (v == kPickerAutomatic)
                Frame(dc, 1, 1, (options & kPickerOfferNone) ? W / 2 - 1 : W - 1, ch + 1);
            else if (v == kPickerNone)
                Frame(dc, W / 2 + 1, 1, W - 1, ch + 1);
            else if (v >= 8 && v < PaletteSize) {
                const i32 row = v / 8, col = v % 8;
                Frame(dc, col * cw, row * ch, (col + 1) * cw + 2, (row + 1) * ch + 2);
            }
            break;
        }
        case kLine:
            // Nine values for ten cells: the last cell, row 4 column 1, stays empty, and CellValue
            // refuses it. Value 5, in row 2 column 1, is the None text.
            for (i32 k = 0; k < 9; ++k) {
                const i32 row = k / 2, col = k % 2;
                const i32 x0 = 4 + col * cw, top = 2 + row * ch;
                if (k == 5)
                    DrawCentred(dc, font, x0, x0 + cw - 6, top, NoneText());
                else
                    DrawStyledPolyline(dc, {k, 0, 0}, {x0, (2 * top + ch - 2) / 2},
                                       {x0 + cw - 6, (2 * top + ch - 2) / 2}, 100);
            }
            if (v >= 0 && v <= 8) frameCell = v;
            break;
        case kArrow: {
            // The list draws its heads at the same end as the picker that opened it, so it asks
            // for the picker's id and not its own.
            const bool atStart = GetDlgCtrlID(picker) == kBeginArrowPickerId;
            for (i32 k = 0; k < 6; ++k) {
                const i32 row = k / 2, col = k % 2;
                const i32 x0 = 4 + col * cw, y = row * ch + (ch + 2) / 2;
                ArrowSample(dc, x0, x0 + cw - 6, y, k, atStart);
            }
            if (v >= 0 && v <= 5) frameCell = v;
            break;
        }
        case kMarker:
            DrawCentred(dc, font, 2, 2 + cw - 2, 1, AutoText());
            DrawCentred(dc, font, 2 + cw, 2 + 2 * cw - 2, 1, NoneText());
            // Cells run one ahead of values, because automatic is -1: cell 0 is automatic, cell 1
            // none, and cell k shows marker k - 1. Cell 11 stays empty.
            for (i32 k = 2; k <= 10; ++k) {
                const i32 row = k / 2, col = k % 2, top = 2 + row * ch;
                DrawChartMarker(dc, {k - 1, 0, 1, 0, 100}, col * cw + (cw + 2) / 2, (2 * top + ch - 2) / 2);
            }
            if (v >= -1 && v <= 9) frameCell = v + 1;
            break;
        case kPattern: {
            HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
            const i32 tw = TextWidth(dc, NoneText());
            if (old != nullptr) SelectObject(dc, old);
            // None takes the whole first row, so the text is centred over all three columns.
            DrawLabel(dc, font, (3 * cw - tw + 2) / 2, 1, NoneText(), nullptr);
            for (i32 p = 1; p <= 18; ++p) {
                // The +2 makes pattern 1 start on row 1, after the None row: pattern 1 gives row
                // 1, column 0, pattern 5 gives row 2, column 1, and pattern 18 ends in row 6,
                // column 2.
                const i32 row = (p + 2) / 3, col = (p + 2) % 3;
                const RECT box{2 + col * cw, 2 + row * ch, 2 + col * cw + cw - 2, 2 + row * ch + ch - 2};
                PatternSample(dc, p, &box);
            }
            if (v == 0)
                Frame(dc, 1, 1, 3 * cw + 1, ch + 1);
            else if (v >= 1 && v <= 18)
                frameCell = 3 * ((v + 2) / 3) + (v + 2) % 3;
            break;
        }
        case kBorder: {
            // For a border picker the word at offset 4 is this flag, not colour options. When set,
            // only the left column is drawn (styles 0, 7, 4, 11, 9, 3 and 1), and CellValue
            // refuses the right one.
            const bool thinOnly = GetWindowLongW(picker, 4) != 0;
            for (i32 k = 0; k < 14; ++k) {
                const i32 row = k / 2, col = k % 2;
                if (thinOnly && col == 1) continue;
                const i32 x0 = 4 + col * cw;
                const i32 style = BorderStyleOrder[k];
                if (style == 0)
                    DrawCentred(dc, font, x0, x0 + cw - 6, 1, NoneText());
                else
                    DrawHorizontalBorderLine(dc, x0, x0 + cw - 6, row * ch + (ch + 2) / 2, {style, 0, 1});
            }
            if (v >= 0 && v <= 13) frameCell = BorderStyleCell[v];
            break;
        }
    }
    if (frameCell >= 0) {
        const i32 row = frameCell / pc.columns, col = frameCell % pc.columns;
        Frame(dc, col * cw + 1, row * ch + 1, (col + 1) * cw + 1, (row + 1) * ch + 1);
    }
    EndPaint(list, &ps);
}

// The value of a tapped cell; 0 when the cell keeps the list open.
i32 CellValue(HWND picker, PickerKind kind, CellPos cell, i32 x, i32 width, i32* value) {
    const i32 row = cell.row, col = cell.column;
    switch (kind) {
        case kColor:
            if (row == 0)
                *value = (Options(picker) & kPickerOfferNone) && x >= width / 2 ? kPickerNone : kPickerAutomatic;
            else
                *value = 8 * row + col;
            return 1;
        // Value 9 would be the empty last cell, so that click is not taken. Markers do the same
        // with value 10.
        case kLine: *value = 2 * row + col; return *value != 9;
        case kArrow: *value = 2 * row + col; return 1;
        case kMarker: *value = 2 * row + col - 1; return *value != 10;
        case kPattern: *value = row == 0 ? 0 : 3 * row + col - 2; return 1;
        case kBorder:
            if (col == 1 && GetWindowLongW(picker, 4) != 0) return 0;
            *value = BorderStyleOrder[2 * row + col];
            return 1;
    }
    return 1;
}

// Handles each left click while the list is open. A click on a cell with a value stores it,
// notifies the page and closes; a click on an empty cell changes nothing; a click outside the
// cells closes without a choice.
void ChooseFromList(HWND list, PickerKind kind) {
    HWND picker = PickerOf(list);
    POINT pt;
    GetMessagePosClient(list, &pt);
    RECT client;
    GetClientRect(list, &client);
    const PickerClass& pc = kPickers[kind];
    // Integer division rounds towards zero, so a point just left of or above the list would
    // otherwise count as column or row 0 and choose a cell.
    if (pt.x > 0 && pt.y > 0) {
        const i32 col = (pt.x - 1) / (client.right / pc.columns), row = (pt.y - 1) / (client.bottom / pc.rows);
        if (col >= 0 && col < pc.columns && row >= 0 && row < pc.rows) {
            i32 value = 0;
            // Returning here keeps the capture as well, so the next click comes to the list again.
            if (!CellValue(picker, kind, {row, col}, pt.x, client.right, &value)) return; // stays open
            // The value must be stored before the page hears of it, as the page reads it back with
            // CB_GETCURSEL. Picking the value already set notifies too.
            SendMessageW(picker, CB_SETCURSEL, WPARAM(value), 0);
            // WM_COMMAND carries the control id in the low word and the notification in the high
            // word: id 1005 with CBN_SELCHANGE, which is 1, gives 0x000103ED.
            const WPARAM id = WPARAM(u32(GetDlgCtrlID(picker)) & 0xFFFF) | (WPARAM(CBN_SELCHANGE) << 16);
            SendMessageW(GetParent(picker), WM_COMMAND, id, reinterpret_cast<LPARAM>(picker));
        }
    }
    // The page's handler has run by now and may have given the capture to another window, so it is
    // released only if the list still holds it.
    if (GetCapture() == list) ReleaseCapture();
    DestroyWindow(list);
}

LRESULT ListProc(PickerKind kind, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: PaintList(hwnd, kind); return 0;
        case WM_LBUTTONDOWN: ChooseFromList(hwnd, kind); return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// atan2 with the axis cases exact.
double AxisAtan2(double y, double x) {
    if (x == 0) return y < 0 ? -M_PI / 2 : M_PI / 2;
    if (y == 0) return x < 0 ? M_PI : 0.0;
    return std::atan2(y, x);
}

} // namespace

void GetMessagePosClient(HWND hwnd, POINT* out) {
    const DWORD pos = GetMessagePos();
    // The words are signed: screen coordinates are negative on a monitor left of or above the
    // primary one. 0xFFF6 must become -10, not 65526.
    out->x = i16(LOWORD(pos));
    out->y = i16(HIWORD(pos));
    ScreenToClient(hwnd, out);
}

// Draws a head whose tip is at "to", pointing away from "from"; styles outside 1 to 5 draw
// nothing. The colour is used for filling alone. Outlines, and all of the open style 5, come from
// the pen the caller has selected.
void DrawArrowHead(HDC dc, POINT from, POINT to, i32 style, COLORREF colour) {
    const i32 x1 = i32(from.x), y1 = i32(from.y), x2 = i32(to.x), y2 = i32(to.y);
    if (style < 1 || style > 5) return;
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old = SelectObject(dc, brush);
    // Screen y grows downwards, so the y difference is reversed to get the usual angle. That is
    // why the points below subtract along x but add along y to step back from the tip.
    const double a = AxisAtan2(double(y1 - y2), double(x2 - x1));
    const double s = std::sin(a), c = std::cos(a);
    const double xe = x2, ye = y2;
    auto P = [](double x, double y) { return POINT{LONG(x), LONG(y)}; };
    switch (style) {
        case 1: {
            // Two corners lie 9 back from the tip and 5 to either side. For a line from (0, 10) to
            // (50, 10) the points are (41, 5), (50, 10) and (41, 15).
            const POINT p[3] = {P(xe - 9 * c - 5 * s, ye + 9 * s - 5 * c), P(xe, ye),
                                P(xe - 9 * c + 5 * s, ye + 9 * s + 5 * c)};
            Polygon(dc, p, 3);
            break;
        }
        case 2: {
            // The same triangle with a fourth point on the axis, only 5 back, which cuts a notch
            // into the base: (45, 10) in the example above.
            const POINT p[4] = {P(xe - 9 * c - 5 * s, ye + 9 * s - 5 * c), P(xe, ye),
                                P(xe - 9 * c + 5 * s, ye + 9 * s + 5 * c), P(xe - 5 * c, ye + 5 * s)};
            Polygon(dc, p, 4);
            break;
        }
        case 3: {
            // A diamond: the side corners are 5 back and the rear corner 10 back on the axis.
            const POINT p[4] = {P(xe - 5 * c - 5 * s, ye + 5 * s - 5 * c), P(xe, ye),
                                P(xe - 5 * c + 5 * s, ye + 5 * s + 5 * c), P(xe - 10 * c, ye + 10 * s)};
            Polygon(dc, p, 4);
            break;
        }
        case 4: {
            // A circle 10 across with its centre 5 back, so its edge and not its centre meets the
            // end of the line.
            const POINT m = P(xe - 5 * c, ye + 5 * s);
            Ellipse(dc, m.x - 5, m.y - 5, m.x + 5, m.y + 5);
            break;
        }
        case 5: {
            const POINT p[3] = {P(xe - 9 * c - 5 * s, ye + 9 * s - 5 * c), P(xe, ye),
                                P(xe - 10 * c + 6 * s, ye + 10 * s + 6 * c)};
            Polyline(dc, p, 3);
            break;
        }
        default: break;
    }
    SelectObject(dc, old);
    DeleteObject(brush);
}

void DrawHorizontalBorderLine(HDC dc, i32 x1, i32 x2, i32 y, const BorderLineLook& look) {
    // Style 0 and unknown styles draw nothing, so callers may pass a value without checking it
    // first.
    if (look.style < i32(BorderThin) || look.style > i32(BorderSlantDashDot)) return;
    DrawBottomBorder(dc, {.from = x1, .to = x2, .edge = y, .style = u32(look.style), .colour = u32(look.colour)},
                     look.fullWidth, 0);
}

void DrawVerticalBorderLine(HDC dc, i32 x, i32 y1, i32 y2, const BorderLineLook& look) {
    if (look.style < i32(BorderThin) || look.style > i32(BorderSlantDashDot)) return;
    DrawRightBorder(dc, {.from = y1, .to = y2, .edge = x, .style = u32(look.style), .colour = u32(look.colour)},
                    look.fullWidth, 0);
}

// A window procedure gets no kind, so each class has its own entry that supplies it. The kind must
// fit the class, as it decides how the stored value is read.
LRESULT ColorPickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return PickerProc(kColor, h, m, w, l); }
LRESULT LinePickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return PickerProc(kLine, h, m, w, l); }
LRESULT ArrowPickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return PickerProc(kArrow, h, m, w, l); }
LRESULT MarkerPickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return PickerProc(kMarker, h, m, w, l); }
LRESULT PatternPickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return PickerProc(kPattern, h, m, w, l); }
LRESULT BorderPickerWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return PickerProc(kBorder, h, m, w, l); }
// The list classes named in kPickers need the entry of the same kind here, since the list's cells
// are turned into values by that kind.
LRESULT ColorPickerListWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(kColor, h, m, w, l); }
LRESULT LinePickerListWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(kLine, h, m, w, l); }
LRESULT ArrowPickerListWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(kArrow, h, m, w, l); }
LRESULT MarkerPickerListWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(kMarker, h, m, w, l); }
LRESULT PatternPickerListWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(kPattern, h, m, w, l); }
LRESULT BorderPickerListWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(kBorder, h, m, w, l); }
