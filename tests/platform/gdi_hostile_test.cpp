// Values a damaged picture file can carry: extreme coordinates, widths,
// extents and sizes.  Every call must finish at once, touch nothing outside
// the target, and never overflow (the sanitizers watch the arithmetic).
#include <gtest/gtest.h>

#include <climits>

#include "gdi_fixture.h"

namespace {

// A call that walked its coordinates pixel by pixel would not end for
// hours; the test program's time-out catches that.
TEST(GdiHostile, ExtremeCoordinatesFinish) {
    GdiCanvasFixture f(64, 48);
    // The ends of the int range, where negating or subtracting overflows, large values that still
    // fit, and -1 and 30 to get partly visible shapes on the 64 by 48 canvas.
    const int big[] = {INT_MIN, -100000000, -1, 30, 100000000, INT_MAX};
    HPEN wide = CreatePen(PS_SOLID, INT_MAX, RGB(0, 0, 0));
    HPEN dashed = CreatePen(PS_DASHDOT, 1, RGB(0, 0, 0));
    for (HPEN pen : {static_cast<HPEN>(GetStockObject(BLACK_PEN)), wide, dashed}) {
        SelectObject(f.dc, pen);
        for (int a : big)
            for (int b : big) {
                MoveToEx(f.dc, a, b, nullptr);
                LineTo(f.dc, b, a);
                // With a and b swapped between the corners, one axis runs backwards whenever they
                // differ: a = -1, b = 30 gives x from -1 to 30 but y from 30 to -1. Equal values
                // give an empty shape.
                Rectangle(f.dc, a, b, b, a);
                Ellipse(f.dc, a, a, b, b);
                RoundRect(f.dc, a, b, b, a, a, b);
                Pie(f.dc, a, a, b, b, a, b, b, a);
                POINT tri[3] = {{a, b}, {b, a}, {a, a}};
                Polygon(f.dc, tri, 3);
                Polyline(f.dc, tri, 3);
                PatBlt(f.dc, a, b, b, a, PATINVERT);
                RECT r{a, b, b, a};
                FillRect(f.dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
                DrawFocusRect(f.dc, &r);
                // Source and target are the same context, and the size b by a can be negative,
                // which asks for a mirrored copy. The next call puts the extreme rectangle on the
                // source side.
                StretchBlt(f.dc, a, b, b, a, f.dc, 0, 0, 10, 10, SRCCOPY);
                StretchBlt(f.dc, 0, 0, 10, 10, f.dc, a, b, b, a, SRCINVERT);
                ExtTextOutW(f.dc, a, b, ETO_OPAQUE | ETO_CLIPPED, &r, u"Ab", 2, nullptr);
                IntersectClipRect(f.dc, a, b, b, a);
                ExcludeClipRect(f.dc, a, a, b, b);
                OffsetClipRgn(f.dc, a, b);
                // Drops the clip built by the three calls above, which would otherwise hide the
                // drawing that follows.
                SelectClipRgn(f.dc, nullptr);
                SetWindowOrgEx(f.dc, a, b, nullptr);
                OffsetViewportOrgEx(f.dc, a, b, nullptr);
                SetPixel(f.dc, a, b, 0);
                // Both origins go back to zero, or OffsetViewportOrgEx would add up from one round
                // to the next.
                SetWindowOrgEx(f.dc, 0, 0, nullptr);
                SetViewportOrgEx(f.dc, 0, 0, nullptr);
                HRGN rgn = CreateRectRgn(a, b, b, a);
                // Moves the region by its own coordinates, so INT_MAX + INT_MAX has to be handled
                // without wrapping.
                OffsetRgn(rgn, a, b);
                FillRgn(f.dc, rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                FrameRgn(f.dc, rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 2, 2);
                DeleteObject(rgn);
                rgn = CreateEllipticRgn(a, b, b, a);
                InvertRgn(f.dc, rgn);
                DeleteObject(rgn);
            }
    }
    // Takes the last test pen out of the context so that both can be deleted.
    SelectObject(f.dc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
    DeleteObject(dashed);
    // Scaling modes with extreme extents.
    SetMapMode(f.dc, MM_ANISOTROPIC);
    SetWindowExtEx(f.dc, 1, 1, nullptr);
    // One logical unit now spans INT_MAX pixels across, so a corner at 5 maps to 10737418235,
    // beyond 32 bits, and the y axis is flipped as well.
    SetViewportExtEx(f.dc, INT_MAX, INT_MIN, nullptr);
    Rectangle(f.dc, -5, -5, 5, 5);
    SetMapMode(f.dc, MM_TEXT);
}

TEST(GdiHostile, HugeFontsSpacingAndExtraStayBounded) {
    GdiCanvasFixture f(64, 48);
    LOGFONTW lf{};
    // A negative height asks for a character height of that magnitude, and INT_MIN has no positive
    // counterpart in an int.
    lf.lfHeight = INT_MIN;
    lf.lfWidth = INT_MAX;
    lf.lfEscapement = INT_MIN;
    lf.lfWeight = INT_MAX;
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(f.dc, font);
    int spacing[3] = {INT_MAX, INT_MIN, INT_MAX};
    EXPECT_TRUE(ExtTextOutW(f.dc, 0, 0, 0, nullptr, u"abc", 3, spacing));
    SetTextCharacterExtra(f.dc, INT_MAX);
    SIZE sz;
    EXPECT_TRUE(GetTextExtentPoint32W(f.dc, u"abcabc", 6, &sz));
    // Six extras of INT_MAX add up to about 12.9 thousand million. A wrapped sum could come out
    // negative, which this check would notice.
    EXPECT_GE(sz.cx, 0);
    SelectObject(f.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiHostile, OversizedBitmapsAreRefused) {
    BITMAPINFO info{};
    // At 4 bytes a pixel, 2^20 by 2^20 needs 2^42 bytes, a product that no longer fits in 32 bits.
    info.bmiHeader = BITMAPINFOHEADER{40, 1 << 20, 1 << 20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateBitmap(INT_MAX, 2, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1 << 20, 1 << 20), nullptr);
    // A colour count beyond the depth's table is cut to the table.
    struct {
        BITMAPINFOHEADER h;
        // One bit per pixel can use two colours, and only two follow the header. Reading the
        // 100000 it claims would run far past the struct.
        RGBQUAD colors[2];
    } mono{{40, 2, 2, 1, 1, BI_RGB, 0, 0, 0, 100000, 0}, {}};
    HBITMAP bm = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&mono), DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_NE(bm, nullptr);
    DeleteObject(bm);
}

} // namespace
