// Chart line styles and markers.
#include "charts/lines.h"

#include <cstdlib>

#include "foundation/colour.h"
#include "model/units.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

// One bit per step along the line, highest bit first; a 1 draws.
constexpr u32 kStyleMasks[9] = {
    0xFFFFFFFFu, // solid (drawn with a pen)
    0x00FFFFFFu, // dash
    0x0F0F0F0Fu, // dot
    0x00FFF00Fu, // dash-dot
    0x0FFF0F0Fu, // dash-dot-dot
    0x00000000u, // none
    0xAAAAAAAAu, // alternate pixels
    0xEEEEEEEEu, // three pixels of four
    0x88888888u, // one pixel of four
};

// Only the automatic marker is replaced; a negative colour passes through, and DrawChartMarker
// takes it as no colour.
i32 Resolve(i32 colour, i32 series) { return colour == ChartAutoColour ? AutoSeriesColourIndex(series) : colour; }

} // namespace

COLORREF ChartPaletteColour(i32 index) {
    const Workbook* b = ActiveBook();
    // An index outside the palette gives black instead of reading past the array.
    if (index < 0 || index >= PaletteSize) return RGB(0, 0, 0);
    return b != nullptr ? b->palette[index] : DefaultPalette[index];
}

i32 ChartLineWidth(i32 weight, i32 zoom) {
    // A negative weight is a hairline, one pixel at any zoom.
    if (weight < 0) return 1;
    // Weight 0 is one point, or 20 twips, and each step adds a point: weight 2 at zoom 200 gives 3
    // * 20 * 200 / 100 = 120 twips.
    const i32 w = TwipsToPixelsY((weight + 1) * 20 * zoom / 100);
    // At least 1, which DrawStyledPolyline also needs because it divides by the width.
    return w < 1 ? 1 : w;
}

void DrawChartRectOutline(HDC dc, const ChartLineFormat& line, i32 autoMarker, i32 autoColour, const RECT& rect) {
    const i32 style = line.style, weight = line.weight;
    // The caller says which value means automatic and which colour replaces it.
    const i32 colour = line.colour == autoMarker ? autoColour : line.colour;
    const i32 left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    const Workbook* b = ActiveBook();
    const Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    const i32 zoom = s != nullptr && s->zoom > 0 ? s->zoom : 100;
    // The sides run round in a circle, each starting where the last one ended. This matters
    // because a line leaves out its end point, so the next side draws the corner. A pattern starts
    // anew on each side.
    DrawStyledPolyline(dc, {style, colour, weight}, {left, top}, {right, top}, zoom);
    DrawStyledPolyline(dc, {style, colour, weight}, {right, top}, {right, bottom}, zoom);
    DrawStyledPolyline(dc, {style, colour, weight}, {right, bottom}, {left, bottom}, zoom);
    DrawStyledPolyline(dc, {style, colour, weight}, {left, bottom}, {left, top}, zoom);
}

void DrawStyledPolyline(HDC dc, const ChartLineFormat& line, POINT from, POINT to, i32 zoom) {
    const i32 style = line.style, colour = line.colour, weight = line.weight;
    const i32 x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
    if (style < 0 || style > 8 || style == 5) return;
    const COLORREF c = ChartPaletteColour(colour);
    const i32 w = ChartLineWidth(weight, zoom);
    if (style == 0) {
        HPEN pen = CreatePen(PS_SOLID, w, c);
        HGDIOBJ old = SelectObject(dc, pen);
        const POINT pts[2] = {{x1, y1}, {x2, y2}};
        Polyline(dc, pts, 2);
        SelectObject(dc, old);
        DeleteObject(pen);
        return;
    }
    const i32 dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    // Steps go along the longer direction, so the line has no gaps; equal lengths count as
    // vertical.
    const bool xMajor = dx > dy;
    const i32 major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    if (major == 0) return;
    const i32 sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    // The pixels either side of the line: a width of 4 gives low 1 and high 2, that is offsets -1
    // to 2.
    const i32 low = (w - 1) / 2, high = w - low - 1;
    // e tells when to move sideways. It loses 2 * minor at each step and, once negative, the line
    // shifts by one and e regains 2 * major. For major 4 and minor 2 it starts at 6, and the shift
    // comes before the third pixel.
    i32 x = x1, y = y1, e = 2 * major - minor;
    for (i32 k = 0; k < major; ++k) {
        if (e < 0) {
            if (xMajor)
                y += sy;
            else
                x += sx;
            e += 2 * major;
        }
        // Each bit of the mask covers w steps, so dashes grow with the line's width. At width 2
        // the 32 bits repeat after 64 pixels.
        const u32 bit = 31u - u32((k / w) % 32);
        if ((kStyleMasks[style] >> bit) & 1u) {
            for (i32 a = -low; a <= high; ++a) {
                if (xMajor)
                    SetPixelV(dc, x, y + a, c);
                else
                    SetPixelV(dc, x + a, y, c);
            }
        }
        e -= 2 * minor;
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
}

void DrawChartMarker(HDC dc, const ChartMarkerLook& marker, i32 x, i32 y) {
    const i32 style = marker.style, lineColour = marker.lineColour, fillColour = marker.fillColour;
    const i32 seriesIndex = marker.seriesIndex, sizeTwips = marker.sizeTwips;
    if (style < 1 || style > 9) return;
    const i32 line = Resolve(lineColour, seriesIndex), fill = Resolve(fillColour, seriesIndex);
    HPEN pen = line >= 0 ? CreatePen(PS_SOLID, 1, ChartPaletteColour(line)) : nullptr;
    HBRUSH lineBrush = line >= 0 ? CreateSolidBrush(ChartPaletteColour(line)) : nullptr;
    HBRUSH fillBrush = fill >= 0 ? CreateSolidBrush(ChartPaletteColour(fill)) : nullptr;
    // Without a line colour the null pen is selected, so the shape or segments get no visible
    // line; the null brush likewise leaves the inside open.
    HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? HGDIOBJ(pen) : GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, fillBrush != nullptr ? HGDIOBJ(fillBrush) : GetStockObject(NULL_BRUSH));
    i32 s = TwipsToPixelsY(sizeTwips);
    if (s < 1) s = 1;
    // Half, quarter and eighth of the size, rounded: a size of 7 gives h 4, q 2 and e 1.
    const i32 h = (s + 1) / 2, q = (s + 2) / 4, e = (s + 4) / 8;
    const RECT box{x - h, y - h, x + h, y + h};
    // The X, star and plus fill their box only for an explicit colour.
    const bool explicitFill = fillColour >= 0 && fillColour != ChartAutoColour && fillBrush != nullptr;
    auto segment = [&](i32 ax, i32 ay, i32 bx, i32 by) {
        MoveToEx(dc, ax, ay, nullptr);
        LineTo(dc, bx, by);
    };
    switch (style) {
        case 1: Rectangle(dc, box.left, box.top, box.right, box.bottom); break;
        case 2: {
            const POINT p[4] = {{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}};
            Polygon(dc, p, 4);
            break;
        }
        case 3: {
            const POINT p[3] = {{x - h, y + h}, {x, y - h}, {x + h, y + h}};
            Polygon(dc, p, 3);
            break;
        }
        case 4:
        case 5:
            if (explicitFill) FillRect(dc, &box, fillBrush);
            segment(x - h, y - h, x + h, y + h);
            // Starts and ends one pixel higher because LineTo leaves out its last point and the
            // box excludes its bottom row; both diagonals thus cover the same rows.
            segment(x - h, y + h - 1, x + h, y - h - 1);
            if (style == 5) segment(x, y - h, x, y + h);
            break;
        case 6:
        case 7:
            if (lineBrush != nullptr) {
                // Styles 6 and 7 are the same bar, in the line colour, at half and at full width.
                const i32 half = style == 6 ? q : h;
                const RECT bar{x - half, y - e, x + half, y + e};
                FillRect(dc, &bar, lineBrush);
            }
            break;
        case 8: Ellipse(dc, box.left, box.top, box.right, box.bottom); break;
        case 9:
            if (explicitFill) FillRect(dc, &box, fillBrush);
            segment(x, y - h, x, y + h);
            segment(x - h, y, x + h, y);
            break;
        default: break;
    }
    // The old objects go back before the deletes. Stock objects never reach DeleteObject, since
    // the handles stay null where they were used.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    if (pen != nullptr) DeleteObject(pen);
    if (lineBrush != nullptr) DeleteObject(lineBrush);
    if (fillBrush != nullptr) DeleteObject(fillBrush);
}
