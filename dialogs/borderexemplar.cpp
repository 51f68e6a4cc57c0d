// The sample box of the Border page: shows the borders being edited around
// one cell, a row, a column or a block of the selection, and names the edge
// under a tap.  The page keeps the state and toggles the edge.
#include "dialogs/borderexemplar.h"

#include <initializer_list>

#include "dialogs/customcontrols.h"
#include "foundation/locale.h"
#include "grid/cellpaint.h"
#include "grid/gdiprims.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/message.h"
#include "platform/sysinfo.h"
#include "platform/wcrt.h"
#include "resources/format_texts.h"

namespace {

// Looked up on each call, so the sample follows the current language.
const char16_t* SampleText() { return kControlTexts.At(CurrentLanguage, kCtSample); }

// The edge code of each picked region t (0..31) of one layout.
struct EdgeRow {
    // The index t is 4 * row + column in a 4 by 4 grid, plus 16 for the part of the cell above its
    // diagonal. BorderEdgeAt computes it.
    i8 code[32];
};

// Built from the regions of each edge in code order.
EdgeRow MakeRow(std::initializer_list<std::initializer_list<i32>> edges) {
    EdgeRow r{};
    i32 e = 0;
    for (const auto& list : edges) {
        // The position of a list is its edge code, so an edge that a layout lacks still needs an
        // empty list to hold its place. The third entry below does this for code 4, which keeps
        // its last list at code 5.
        for (i32 t : list) r.code[t] = i8(e);
        ++e;
    }
    return r;
}

// Indexed by the BorderLayout value, so the entries must stay in the order of that enumeration. In
// each of them codes 0 to 3 are the top, left, bottom and right edges; 4 is the inner vertical
// edge and 5 the inner horizontal one.
const EdgeRow kEdgeOf[4] = {
    MakeRow({{1, 2, 16, 17, 18, 19, 21, 22},
             {0, 4, 5, 8, 20, 24, 25, 28},
             {9, 10, 12, 13, 14, 15, 29, 30},
             {3, 6, 7, 11, 23, 26, 27, 31}}),
    MakeRow({{16, 17, 18, 19},
             {0, 4, 8, 20, 24, 28},
             {12, 13, 14, 15},
             {3, 7, 11, 23, 27, 31},
             {1, 2, 5, 6, 9, 10, 21, 22, 25, 26, 29, 30}}),
    MakeRow({{1, 2, 16, 17, 18, 19},
             {0, 8, 20, 28},
             {12, 13, 14, 15, 29, 30},
             {3, 11, 23, 31},
             {},
             {4, 5, 6, 7, 9, 10, 21, 22, 24, 25, 26, 27}}),
    MakeRow({{16, 17, 18, 19},
             {0, 8, 20, 28},
             {12, 13, 14, 15},
             {3, 11, 23, 31},
             {1, 2, 9, 10, 21, 22, 29, 30},
             {4, 5, 6, 7, 24, 25, 26, 27}}),
};

const FormatDialogState* StateOf(HWND hwnd) {
    // The page's state is kept in the window's extra bytes at offset 0, which the window class has
    // to reserve. It is null until it is set there, and both the painting and the tap test for
    // that.
    return reinterpret_cast<const FormatDialogState*>(GetWindowLongW(hwnd, 0));
}

void Polyline3(HDC dc, POINT a, POINT b, POINT c) {
    const POINT p[3] = {a, b, c};
    Polyline(dc, p, 3);
}

void Stroke(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2) {
    // LineTo leaves out the end pixel: a stroke from T + 2 to T + 7 covers T + 2 to T + 6.
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void GreyBand(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    const RECT r{left, top, right, bottom};
    FillPattern(dc, 2, &r, RGB(0, 0, 0), RGB(255, 255, 255));
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const FormatDialogState* state = StateOf(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    RECT edge = client;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    // L, T, R and B bound the area inside the sunken edge; everything below is measured from them.
    const i32 L = client.left + GetSystemMetrics(SM_CXEDGE), R = client.right - GetSystemMetrics(SM_CXEDGE);
    const i32 T = client.top + GetSystemMetrics(SM_CYEDGE), B = client.bottom - GetSystemMetrics(SM_CYEDGE);
    const RECT sample{L, T, R, B};
    FillRect(dc, &sample, HBRUSH(GetStockObject(WHITE_BRUSH)));
    // Without a state only the empty box is shown. EndPaint must still be called, as it closes
    // what BeginPaint opened.
    if (state == nullptr) {
        EndPaint(hwnd, &ps);
        return;
    }
    HGDIOBJ oldPen = SelectObject(dc, DarkGreyPen());
    // The four corner marks, each an L shape that bends where two outer borders meet.
    Polyline3(dc, {L + 2, T + 6}, {L + 6, T + 6}, {L + 6, T + 1});
    Polyline3(dc, {L + 2, B - 7}, {L + 6, B - 7}, {L + 6, B - 2});
    Polyline3(dc, {R - 3, T + 6}, {R - 7, T + 6}, {R - 7, T + 1});
    Polyline3(dc, {R - 3, B - 7}, {R - 7, B - 7}, {R - 7, B - 2});
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(GetParent(hwnd), WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE text{};
    MeasureTextSpan(dc, nullptr, SampleText(), 0, i32(wcslen(SampleText())), &text);
    const i32 cx = text.cx, cy = text.cy;
    const BorderLayout layout = BorderSampleLayout(state);
    const bool columns = layout == kLayoutRow || layout == kLayoutBlock;
    const bool rows = layout == kLayoutColumn || layout == kLayoutBlock;
    // Several columns add T-shaped marks at the middle of the top and bottom sides, where the
    // inner vertical border ends. The rows branch does the same at the left and right.
    if (columns) {
        const i32 xm = L + (R - L) / 2;
        Stroke(dc, xm, T + 2, xm, T + 7);
        Stroke(dc, xm, B - 3, xm, B - 7);
        Stroke(dc, L + (R - L - 5) / 2 + 1, T + 6, L + (R - L + 5) / 2 + 1, T + 6);
        Stroke(dc, L + (R - L - 5) / 2 + 1, B - 7, L + (R - L + 5) / 2 + 1, B - 7);
    }
    if (rows) {
        const i32 ym = T + (B - T) / 2;
        Stroke(dc, L + 2, ym, L + 7, ym);
        Stroke(dc, R - 3, ym, R - 7, ym);
        Stroke(dc, L + 6, T + (B - T - 5) / 2 + 1, L + 6, T + (B - T + 5) / 2 + 1);
        Stroke(dc, R - 7, T + (B - T - 5) / 2 + 1, R - 7, T + (B - T + 5) / 2 + 1);
    }
    const i32 xc = L + (R - cx - L) / 2, yc = T + (B - cy - T) / 2;
    // Each half gets its own sample text, moved a little towards the inner border. With L 0, R 100
    // and a text 20 wide, x1 is (50 - 20 + 5) / 2 = 17 and x2 is (150 - 20 - 5) / 2 = 62.
    const i32 x1 = L + ((R - L) / 2 - cx + 5) / 2, x2 = L + (3 * (R - L) / 2 - cx - 5) / 2;
    const i32 y1 = T + ((B - T) / 2 - cy + 5) / 2, y2 = T + (3 * (B - T) / 2 - cy - 5) / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    auto say = [&](i32 x, i32 y) {
        ExtTextOutW(dc, x, y, 0, nullptr, SampleText(), UINT(wcslen(SampleText())), nullptr);
    };
    switch (layout) {
        case kLayoutSingle: say(xc, yc); break;
        case kLayoutRow: say(x1, yc), say(x2, yc); break;
        case kLayoutColumn: say(xc, y1), say(xc, y2); break;
        case kLayoutBlock: say(x1, y1), say(x2, y1), say(x1, y2), say(x2, y2); break;
    }
    if (oldFont != nullptr) SelectObject(dc, oldFont);

    // The edge drawing may change the text and background colours, so both are saved here and put
    // back after the last edge.
    const COLORREF oldText = GetTextColor(dc), oldBack = GetBkColor(dc);
    // An edge has three looks: a grey patterned band when its border is not known, nothing when it
    // is known with style 0, and otherwise a line in its own style and colour. For a horizontal
    // line a and b are x positions and at is y; for a vertical one the roles are swapped.
    auto edgeLine = [&](i32 which, bool horizontal, i32 a, i32 b, i32 at, const RECT& band) {
        const FormatBorder& e = state->borders[which];
        if (e.known == 0)
            GreyBand(dc, band.left, band.top, band.right, band.bottom);
        else if (e.style != 0 && horizontal)
            DrawHorizontalBorderLine(dc, a, b, at, {e.style, e.colour, 1});
        else if (e.style != 0)
            DrawVerticalBorderLine(dc, at, a, b, {e.style, e.colour, 1});
    };
    edgeLine(kBorderTop, true, L + 6, R - 7, T + 7, RECT{L + 6, T + 6, R - 6, T + 9});
    edgeLine(kBorderBottom, true, L + 6, R - 7, B - 6, RECT{L + 6, B - 9, R - 6, B - 6});
    edgeLine(kBorderLeft, false, T + 6, B - 7, L + 7, RECT{L + 6, T + 6, L + 9, B - 6});
    edgeLine(kBorderRight, false, T + 6, B - 7, R - 6, RECT{R - 9, T + 6, R - 6, B - 6});
    // The inner borders appear only in layouts that have them, which matches the edges that the
    // table offers for a tap.
    if (columns) {
        const i32 xv = L + (R - L - 3) / 2 + 1;
        edgeLine(kBorderInsideVertical, false, T + 6, B - 7, L + (R - L) / 2 + 1, RECT{xv, T + 6, xv + 3, B - 6});
    }
    if (rows) {
        const i32 yh = T + (B - T - 3) / 2;
        edgeLine(kBorderInsideHorizontal, true, L + 6, R - 7, T + (B - T) / 2 + 1, RECT{L + 6, yh + 1, R - 6, yh + 4});
    }
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    (void)oldPen; // the stock black pen is left selected
    EndPaint(hwnd, &ps);
}

} // namespace

BorderLayout BorderSampleLayout(const FormatDialogState* state) {
    // Mode 1 and a merged selection are shown as one cell, whatever the size of the selection, as
    // they have no inner borders to edit.
    if (state->mode == 1 || (state->merge.known != 0 && state->merge.value != 0)) return kLayoutSingle;
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return kLayoutSingle;
    const bool oneRow = g->selection.firstRow == g->selection.lastRow;
    const bool oneColumn = g->selection.firstColumn == g->selection.lastColumn;
    if (oneRow && oneColumn) return kLayoutSingle;
    if (oneRow) return kLayoutRow;
    if (oneColumn) return kLayoutColumn;
    return kLayoutBlock;
}

i32 BorderEdgeAt(BorderLayout layout, i32 width, i32 height, i32 x, i32 y) {
    // Multiplying x by height + 1 and y by width + 1 puts both on one scale from 0 to D, so the
    // diagonals become plain sums and differences without fractions. For a 99 by 49 box D is 5000,
    // and a tap at 50, 5 gives X 2500 and Y 500, hence column 2 and row 0.
    const i64 X = i64(x) * (height + 1), Y = i64(y) * (width + 1), D = i64(width + 1) * (height + 1);
    i32 c = i32((4 * X) / D), r = i32((4 * Y) / D);
    // A tap outside the box counts for the nearest outer cell, which keeps the table index in
    // range.
    if (c < 0) c = 0;
    if (c > 3) c = 3;
    if (r < 0) r = 0;
    if (r > 3) r = 3;
    i32 k = 4 * r + c;
    bool side = false;
    // Each cell is split by one diagonal, and side is true for the part above it. The diagonals
    // run on from cell to cell, so they form the borders between the zones of the edges. In the
    // example above k is 2 and 500 < 2500 - 2500 fails, so t stays 2, the top edge of a single
    // cell.
    switch (k) {
        case 0:
        case 5:
        case 10:
        case 15: side = Y < X; break;
        case 1:
        case 4: side = X + Y < D / 2; break;
        case 2:
        case 7: side = Y < X - D / 2; break;
        case 3:
        case 6:
        case 9:
        case 12: side = X + Y < D; break;
        case 8:
        case 13: side = Y - D / 2 < X; break;
        default: side = X + Y < (3 * D) / 2; break; // 11, 14
    }
    const i32 t = k + (side ? 16 : 0);
    return kEdgeOf[layout].code[t];
}

LRESULT BorderExemplarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(hwnd); return 0;
        case WM_LBUTTONDOWN: {
            const FormatDialogState* state = StateOf(hwnd);
            if (state == nullptr) return 0;
            RECT client;
            GetClientRect(hwnd, &client);
            const i32 x = i32(LOWORD(DWORD(lParam))), y = i32(HIWORD(DWORD(lParam)));
            // The layout is worked out afresh from the state, by the same function that Paint
            // uses, so the tap is matched against the picture on show.
            const i32 code = BorderEdgeAt(BorderSampleLayout(state), client.right, client.bottom, x, y);
            // The edge code travels in lParam under the control's id. Nothing is changed or
            // redrawn here; that is left to the parent page.
            SendMessageW(GetParent(hwnd), WM_COMMAND, WPARAM(kBorderExemplarId), LPARAM(code));
            return 0;
        }
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
