// Regions, clipping, SaveDC/RestoreDC, mapping, capabilities, and contexts
// onto a window's part of the screen surface.
#include <gtest/gtest.h>

#include "gdi_fixture.h"

namespace {

// The two squares cover 100 pixels each and share the 5 by 5 block from (5,5) to (9,9). Every
// expected count follows from that: AND 25, OR 100 + 100 - 25 = 175, XOR 175 - 25 = 150, DIFF 100
// - 25 = 75, and COPY takes the first source alone, 100.
TEST(GdiRegion, CombineTableAndQueries) {
    struct Case {
        int mode;
        int pixels;
        int kind;
        POINT in, out;
    } cases[] = {
        {RGN_AND, 25, SIMPLEREGION, {7, 7}, {2, 2}},     {RGN_OR, 175, COMPLEXREGION, {2, 2}, {12, 2}},
        {RGN_XOR, 150, COMPLEXREGION, {2, 2}, {7, 7}},   {RGN_DIFF, 75, COMPLEXREGION, {2, 2}, {7, 7}},
        {RGN_COPY, 100, SIMPLEREGION, {7, 7}, {12, 12}},
    };
    for (const Case& c : cases) {
        // The destination must already be a region, since CombineRgn replaces the contents of an
        // existing handle. The empty rectangle merely provides one.
        HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), d = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.kind) << c.mode;
        EXPECT_TRUE(PtInRegion(d, c.in.x, c.in.y)) << c.mode;
        EXPECT_FALSE(PtInRegion(d, c.out.x, c.out.y)) << c.mode;
        int n = 0;
        // The scan runs one pixel past the union on each side, from -1 to 15. Right and bottom
        // edges are exclusive, so a region that wrongly included column 15 would raise the count.
        for (int y = -1; y < 16; y++)
            for (int x = -1; x < 16; x++) n += PtInRegion(d, x, y) ? 1 : 0;
        EXPECT_EQ(n, c.pixels) << c.mode;
        DeleteObject(a);
        DeleteObject(b);
        DeleteObject(d);
    }
}

TEST(GdiRegion, SamePixelsGiveEqualRegions) {
    // Two ways to build one L shape.
    HRGN a = CreateRectRgn(0, 0, 10, 5), b = CreateRectRgn(0, 5, 5, 10), l1 = CreateRectRgn(0, 0, 0, 0);
    // The top bar of 10 by 5 joined with the 5 by 5 block under its left half.
    CombineRgn(l1, a, b, RGN_OR);
    HRGN full = CreateRectRgn(0, 0, 10, 10), hole = CreateRectRgn(5, 5, 10, 10), l2 = CreateRectRgn(0, 0, 0, 0);
    // The same L cut the other way, as the full square less its lower right quarter.
    CombineRgn(l2, full, hole, RGN_DIFF);
    // Equality is about the covered pixels, so the order of construction must leave no trace in
    // the stored region.
    EXPECT_TRUE(EqualRgn(l1, l2));
    RECT box;
    EXPECT_EQ(GetRgnBox(l1, &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 10);
    // The L now spans x 3 to 12 and y 4 to 13, with its notch at x 8 to 12 and y 9 to 13.
    OffsetRgn(l2, 3, 4);
    EXPECT_FALSE(EqualRgn(l1, l2));
    EXPECT_TRUE(PtInRegion(l2, 3, 4));
    // In row 10 the lower limb covers x 3 to 7, so this probe touches it with the single pixel 7.
    // The other one starts at 8 and lies wholly in the notch.
    RECT probe{7, 10, 9, 11};
    RECT miss{8, 10, 9, 11};
    EXPECT_FALSE(RectInRegion(l2, &miss));
    EXPECT_TRUE(RectInRegion(l2, &probe));
    // Empty and elliptic regions.
    HRGN empty = CreateRectRgn(5, 5, 5, 9);
    // Left equals right, so the width is zero and the height of 4 doesn't count.
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    HRGN ell = CreateEllipticRgn(0, 0, 20, 10);
    EXPECT_TRUE(PtInRegion(ell, 10, 5));
    EXPECT_FALSE(PtInRegion(ell, 0, 0));
    // Without a destination there is nowhere to put the result, which is reported as RGN_ERROR.
    EXPECT_EQ(CombineRgn(nullptr, a, b, RGN_OR), RGN_ERROR);
    for (HRGN r : {a, b, l1, full, hole, l2, empty, ell}) DeleteObject(r);
}

TEST(GdiClip, IntersectAndExcludeMakeAClipWithHoles) {
    GdiCanvasFixture f(30, 30);
    IntersectClipRect(f.dc, 5, 5, 25, 25);
    EXPECT_EQ(ExcludeClipRect(f.dc, 10, 10, 15, 15), COMPLEXREGION);
    RECT all{0, 0, 30, 30};
    FillRect(f.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The clip is a 20 by 20 square less a 5 by 5 hole, so 375 pixels turn black although the fill
    // covers the canvas.
    EXPECT_EQ(f.InkCount(), 400 - 25);
    EXPECT_FALSE(f.Ink(4, 10));
    EXPECT_FALSE(f.Ink(12, 12));
    EXPECT_TRUE(f.Ink(24, 24));
    EXPECT_FALSE(f.Ink(25, 24));
    RECT box;
    // The box spans the outer edges only. The hole shows in the return value, not in the
    // rectangle.
    EXPECT_EQ(GetClipBox(f.dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 25);
    EXPECT_FALSE(PtVisible(f.dc, 12, 12));
    EXPECT_TRUE(PtVisible(f.dc, 6, 6));
    // No clip again.
    EXPECT_EQ(SelectClipRgn(f.dc, nullptr), SIMPLEREGION);
    // The canvas has to be white again, or the 375 old black pixels would be counted with the new
    // ones.
    f.Clear(RGB(255, 255, 255));
    FillRect(f.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(f.InkCount(), 900);
}

TEST(GdiClip, EveryPrimitiveStaysInsideTheClip) {
    GdiCanvasFixture f(40, 40);
    HRGN clip = CreateRectRgn(10, 10, 30, 30);
    SelectClipRgn(f.dc, clip);
    DeleteObject(clip); // the context keeps a copy
    // A width of 5 spreads the stroke to both sides of the line, so clipping the end points alone
    // would not be enough.
    HPEN pen = CreatePen(PS_SOLID, 5, RGB(0, 0, 0));
    SelectObject(f.dc, pen);
    SelectObject(f.dc, GetStockObject(GRAY_BRUSH));
    MoveToEx(f.dc, 0, 0, nullptr);
    LineTo(f.dc, 39, 39);
    Rectangle(f.dc, 0, 0, 40, 40);
    Ellipse(f.dc, 0, 0, 40, 40);
    POINT tri[3] = {{0, 20}, {40, 0}, {40, 40}};
    Polygon(f.dc, tri, 3);
    PatBlt(f.dc, 0, 0, 40, 40, DSTINVERT);
    // The pen has to leave the context before it is deleted.
    SelectObject(f.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    RECT box = f.InkBox();
    EXPECT_GE(box.left, 10);
    EXPECT_GE(box.top, 10);
    EXPECT_LE(box.right, 30);
    EXPECT_LE(box.bottom, 30);
    // Needed to give the four checks above a meaning: with nothing drawn InkBox returns {40, 40,
    // 0, 0}, which passes all of them.
    EXPECT_GT(f.InkCount(), 0);
}

TEST(GdiState, RestoreDCBringsBackObjectsColoursModesClipAndOrigin) {
    GdiCanvasFixture f(20, 20);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(f.dc, red);
    SetTextColor(f.dc, RGB(1, 2, 3));
    SetBkMode(f.dc, TRANSPARENT);
    SetROP2(f.dc, R2_XORPEN);
    // SaveDC returns the depth of the stack after the push, and that number later names the state
    // for RestoreDC.
    int level = SaveDC(f.dc);
    EXPECT_EQ(level, 1);
    SelectObject(f.dc, GetStockObject(WHITE_PEN));
    SetTextColor(f.dc, RGB(9, 9, 9));
    SetBkMode(f.dc, OPAQUE);
    SetROP2(f.dc, R2_COPYPEN);
    SetBrushOrgEx(f.dc, 3, 4, nullptr);
    IntersectClipRect(f.dc, 0, 0, 2, 2);
    SetWindowOrgEx(f.dc, 5, 5, nullptr);
    EXPECT_EQ(SaveDC(f.dc), 2);
    SetTextColor(f.dc, RGB(7, 7, 7));
    // A negative argument counts back from the top, so -1 pops the state saved last and the colour
    // is 9,9,9 again.
    EXPECT_TRUE(RestoreDC(f.dc, -1));
    EXPECT_EQ(GetTextColor(f.dc), RGB(9, 9, 9));
    // A positive argument names an absolute level. Going back to level 1 also removes it from the
    // stack, so no saved state remains.
    EXPECT_TRUE(RestoreDC(f.dc, level));
    EXPECT_EQ(GetCurrentObject(f.dc, OBJ_PEN), red);
    EXPECT_EQ(GetTextColor(f.dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(f.dc), TRANSPARENT);
    EXPECT_EQ(GetROP2(f.dc), R2_XORPEN);
    POINT org;
    GetBrushOrgEx(f.dc, &org);
    EXPECT_EQ(org.x, 0);
    GetWindowOrgEx(f.dc, &org);
    EXPECT_EQ(org.x, 0);
    RECT box;
    EXPECT_EQ(GetClipBox(f.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 20);
    EXPECT_FALSE(RestoreDC(f.dc, 1)); // nothing saved any more
    EXPECT_FALSE(RestoreDC(f.dc, -1));
    // A pen deleted while a saved state holds it lives until restored away.
    SaveDC(f.dc);
    SelectObject(f.dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(red));
    RestoreDC(f.dc, -1);
    // The restored state still has R2_XORPEN, and red XORed with white would give 0x00FFFF. Copy
    // mode makes the pen's own colour readable.
    SetROP2(f.dc, R2_COPYPEN);
    MoveToEx(f.dc, 0, 0, nullptr);
    LineTo(f.dc, 5, 0);
    EXPECT_EQ(f.At(1, 0), 0xFF0000u);
    // This takes the pen out of its last holder, so the pending deletion completes and the handle
    // has no type any more.
    SelectObject(f.dc, GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetObjectType(red), 0u);
}

TEST(GdiMapping, OriginsAndExtentsMoveAndScaleDrawing) {
    GdiCanvasFixture f(40, 40);
    SetWindowOrgEx(f.dc, 10, 0, nullptr);
    SetViewportOrgEx(f.dc, 0, 5, nullptr);
    // Device position is logical minus window origin plus viewport origin: x = 12 - 10 + 0 = 2 and
    // y = 0 - 0 + 5 = 5.
    SetPixel(f.dc, 12, 0, 0);
    EXPECT_EQ(f.At(2, 5), 0u);
    // Clear fills in logical coordinates, so both origins must be back at zero for it to reach the
    // whole canvas.
    SetWindowOrgEx(f.dc, 0, 0, nullptr);
    SetViewportOrgEx(f.dc, 0, 0, nullptr);
    f.Clear(RGB(255, 255, 255));
    // The mode comes before the extents, because MM_TEXT has a fixed scale and does not take new
    // ones.
    SetMapMode(f.dc, MM_ANISOTROPIC);
    SetWindowExtEx(f.dc, 100, 100, nullptr);
    // Each axis scales by viewport over window extent: x = 50 * 20 / 100 = 10 and y = 50 * 40 /
    // 100 = 20.
    SetViewportExtEx(f.dc, 20, 40, nullptr);
    RECT r{0, 0, 50, 50};
    FillRect(f.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT box = f.InkBox();
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 20);
    POINT p{50, 50};
    LPtoDP(f.dc, &p, 1);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    DPtoLP(f.dc, &p, 1);
    EXPECT_EQ(p.x, 50);
    SetMapMode(f.dc, MM_TEXT);
    p = POINT{50, 50};
    LPtoDP(f.dc, &p, 1);
    EXPECT_EQ(p.x, 50);
}

TEST(GdiCaps, ScreenAndPrinterResolutions) {
    HDC mem = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(mem, TECHNOLOGY), DT_RASDISPLAY);
    DeleteDC(mem);
    // Letter paper at 300 dots per inch with a quarter-inch border.
    HDC printer = GdiCreatePrinterDC(2550, 3300, 75, 75);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(printer, PHYSICALWIDTH), 2550);
    EXPECT_EQ(GetDeviceCaps(printer, PHYSICALHEIGHT), 3300);
    EXPECT_EQ(GetDeviceCaps(printer, PHYSICALOFFSETX), 75);
    // The printable size is the paper less the border on both sides: 2550 - 2 * 75 = 2400 across
    // and 3300 - 2 * 75 = 3150 down.
    EXPECT_EQ(GetDeviceCaps(printer, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(printer, VERTRES), 3150);
    EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
    RECT r{0, 0, 10, 10};
    FillRect(printer, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    GdiSurface* page = GdiPrinterPage(printer);
    ASSERT_NE(page, nullptr);
    // Logical (0,0) lands on the first pixel of the page, so the page surface starts at the
    // printable corner and not at the paper's edge.
    EXPECT_EQ(page->pixels[0] & 0xFFFFFF, 0u);
    GdiPrinterClearPage(printer);
    EXPECT_EQ(page->pixels[0] & 0xFFFFFF, 0xFFFFFFu);
    DeleteDC(printer);
    // Two borders of 60 leave 100 - 120 = -20 pixels across, so no context is made.
    EXPECT_EQ(GdiCreatePrinterDC(100, 100, 60, 0), nullptr);
}

// What BeginPaint does: a context at the window's client origin, limited
// to the update region of the window.
TEST(GdiSurfaceDC, WindowContextIsTranslatedAndLimitedToItsVisiblePart) {
    GdiSurface screen;
    ASSERT_TRUE(GdiSurfaceInit(&screen, 100, 80));
    GdiSetScreenSurface(&screen);
    HRGN visible = CreateRectRgn(20, 10, 60, 40);
    HRGN update = CreateRectRgn(20, 10, 40, 40);
    // The result is x 20 to 39 and y 10 to 39, in screen coordinates. The destination may be one
    // of the sources.
    CombineRgn(visible, visible, update, RGN_AND);
    HDC dc = GdiCreateSurfaceDC(&screen, POINT{20, 10}, visible);
    DeleteObject(visible);
    DeleteObject(update);
    ASSERT_NE(dc, nullptr);
    GdiSetDCOwner(dc, &screen);
    EXPECT_EQ(GdiGetDCOwner(dc), &screen);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 100);
    RECT box;
    // The box comes back in client coordinates, the screen edges less the origin: 40 - 20 = 20 and
    // 40 - 10 = 30.
    GetClipBox(dc, &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 30);
    SaveDC(dc);
    SelectClipRgn(dc, nullptr); // never wider than the visible part
    RECT all{-50, -50, 200, 200};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RestoreDC(dc, -1);
    // The row length of 100 is fixed here, so this reader holds only while the screen is 100
    // pixels wide. Reads after a resize spell out their own row length.
    auto px = [&](int x, int y) { return screen.pixels[y * 100 + x] & 0xFFFFFF; };
    EXPECT_EQ(px(20, 10), 0u);
    EXPECT_EQ(px(39, 39), 0u);
    // This and the next two checks look just outside the right, left and top edges of the visible
    // part.
    EXPECT_EQ(px(40, 20), 0xFFFFFFu);
    EXPECT_EQ(px(19, 20), 0xFFFFFFu);
    EXPECT_EQ(px(25, 9), 0xFFFFFFu);
    // The client origin maps logical (0,0).
    SetPixel(dc, 2, 3, RGB(255, 0, 0));
    EXPECT_EQ(px(22, 13), 0xFF0000u);
    // Re-aimed at the whole screen.
    GdiSetSurfaceDCVisible(dc, POINT{0, 0}, nullptr);
    SetPixel(dc, 90, 70, RGB(0, 255, 0));
    EXPECT_EQ(px(90, 70), 0x00FF00u);
    // A blit from the screen context into a bitmap.
    GdiCanvasFixture f(4, 4);
    // Source coordinates go through the new origin, so (20,10) is a screen position and the red
    // pixel at (22,13) arrives at (2,3).
    BitBlt(f.dc, 0, 0, 4, 4, dc, 20, 10, SRCCOPY);
    EXPECT_EQ(f.At(2, 3), 0xFF0000u);
    // A smaller screen: the context's clip follows it.
    ASSERT_TRUE(GdiSurfaceResize(&screen, 50, 40));
    // The rectangle is far larger than the surface, so the clip alone keeps the fill within 50 by
    // 40.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(screen.pixels[49 + 39 * 50] & 0xFFFFFF, 0x808080u);
    ASSERT_TRUE(GdiSurfaceResize(&screen, 100, 80));
    // The grey fill covered the old red pixel. A fresh one is needed to show that the next resize
    // keeps contents and fills the added area with white.
    SetPixel(dc, 22, 13, RGB(255, 0, 0));
    DeleteDC(dc);
    // The surface is a local variable, so the context and the screen setting that refer to it must
    // be gone before it is freed.
    GdiSetScreenSurface(nullptr);
    ASSERT_TRUE(GdiSurfaceResize(&screen, 120, 90));
    EXPECT_EQ(screen.pixels[22 + 13 * 120] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(screen.pixels[119 + 89 * 120] & 0xFFFFFF, 0xFFFFFFu);
    GdiSurface zoomed;
    ASSERT_TRUE(GdiSurfaceInit(&zoomed, 240, 180));
    EXPECT_TRUE(GdiSurfaceZoom(&zoomed, &screen, 2));
    // At factor 2 the pixel (22,13) becomes the block x 44 to 45, y 26 to 27, and this reads its
    // far corner.
    EXPECT_EQ(zoomed.pixels[45 + 27 * 240] & 0xFFFFFF, 0xFF0000u);
    GdiSurfaceFree(&zoomed);
    GdiSurfaceFree(&screen);
}

} // namespace
