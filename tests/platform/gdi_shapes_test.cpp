// Lines, shapes and fills drawn into a DIB section: end points, edges,
// pen widths and styles, polygon fill rules, binary raster operations.
#include <gtest/gtest.h>

#include "gdi_fixture.h"

namespace {

// Pixels read back through f.At are compared as 0xRRGGBB, while RGB() builds a COLORREF with red
// in the low byte. Black and white look the same in both orders, but RGB(255, 0, 0) is the
// COLORREF 0x0000FF and is expected back as 0xFF0000.
constexpr u32 kBlack = 0x000000;
constexpr u32 kWhite = 0xFFFFFF;

TEST(GdiLines, LineLeavesOutItsEndPoint) {
    GdiCanvasFixture f(20, 20);
    // lastDrawn is one step before b along the path, and end repeats b. For the leftward line from
    // x = 10 to x = 2 the last drawn pixel is x = 3, so the omitted pixel follows the drawing
    // direction and is not simply the right or bottom one.
    struct Case {
        POINT a, b, lastDrawn, end;
    } cases[] = {
        {{2, 5}, {10, 5}, {9, 5}, {10, 5}},
        {{10, 7}, {2, 7}, {3, 7}, {2, 7}},
        {{4, 1}, {4, 12}, {4, 11}, {4, 12}},
        {{1, 1}, {8, 8}, {7, 7}, {8, 8}},
    };
    for (const Case& c : cases) {
        f.Clear(RGB(255, 255, 255));
        MoveToEx(f.dc, c.a.x, c.a.y, nullptr);
        LineTo(f.dc, c.b.x, c.b.y);
        EXPECT_EQ(f.At(c.a.x, c.a.y), kBlack);
        EXPECT_EQ(f.At(c.lastDrawn.x, c.lastDrawn.y), kBlack);
        EXPECT_EQ(f.At(c.end.x, c.end.y), kWhite);
        POINT pos;
        // The current position moves to b although b's pixel stays white. The next LineTo would
        // start there and draw it, so chained lines touch a shared vertex once.
        GetCurrentPositionEx(f.dc, &pos);
        EXPECT_EQ(pos.x, c.b.x);
        EXPECT_EQ(pos.y, c.b.y);
    }
}

TEST(GdiLines, PolylineOfEqualPointsDrawsNothing) {
    GdiCanvasFixture f(10, 10);
    POINT pts[2] = {{4, 4}, {4, 4}};
    Polyline(f.dc, pts, 2);
    // The start is also the end point, and the end point is left out, so no pixel remains.
    EXPECT_EQ(f.InkCount(), 0);
}

TEST(GdiLines, PolylineDrawsSharedVerticesOnceAndLeavesOutTheLast) {
    GdiCanvasFixture f(20, 20);
    // R2_NOT inverts the destination and ignores the pen colour. A pixel visited twice goes back
    // to white, which makes double drawing visible.
    SetROP2(f.dc, R2_NOT);
    POINT pts[3] = {{2, 2}, {10, 2}, {10, 10}};
    Polyline(f.dc, pts, 3);
    // Inverting twice would restore white at the corner.
    EXPECT_EQ(f.At(10, 2), kBlack);
    EXPECT_EQ(f.At(10, 9), kBlack);
    EXPECT_EQ(f.At(10, 10), kWhite);
    // The first segment covers x = 2 to 9 and the second y = 2 to 9, so 8 + 8 = 16. The corner
    // (10, 2) belongs to the second segment only.
    EXPECT_EQ(f.InkCount(), 16);
}

TEST(GdiLines, WidePenIsCentredOnThePath) {
    GdiCanvasFixture f(30, 30);
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(f.dc, pen);
    MoveToEx(f.dc, 5, 10, nullptr);
    LineTo(f.dc, 20, 10);
    // The old pen goes back first because GDI does not delete a pen that is still selected into a
    // device context.
    SelectObject(f.dc, old);
    DeleteObject(pen);
    RECT box = f.InkBox();
    // Three pixels centred on row 10 are rows 9, 10 and 11. The bottom and right of the ink box
    // are exclusive, hence 12 here and 20 for a last column of 19.
    EXPECT_EQ(box.top, 9);
    EXPECT_EQ(box.bottom, 12);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 20); // flat caps: the end point stays out
}

TEST(GdiLines, DashedPenLeavesGapsAndOpaqueModeFillsThem) {
    GdiCanvasFixture f(60, 4);
    HPEN pen = CreatePen(PS_DASH, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(f.dc, pen);
    SetBkMode(f.dc, TRANSPARENT);
    MoveToEx(f.dc, 0, 1, nullptr);
    LineTo(f.dc, 60, 1);
    // Taken before the second line is drawn, because InkCount() without arguments would count that
    // line as well.
    int drawn = f.InkCount();
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 60);
    SetBkMode(f.dc, OPAQUE);
    SetBkColor(f.dc, RGB(255, 0, 0));
    MoveToEx(f.dc, 0, 2, nullptr);
    LineTo(f.dc, 60, 2);
    int black = 0, red = 0;
    for (int x = 0; x < 60; x++) {
        black += f.At(x, 2) == kBlack;
        red += f.At(x, 2) == 0xFF0000;
    }
    // Both lines start at x = 0 with the same pen and length, so the dashes must cover the same
    // number of pixels. Only the gaps differ, and a sum of 60 proves that no pixel kept the white
    // background.
    EXPECT_EQ(black, drawn);
    EXPECT_EQ(black + red, 60);
    SelectObject(f.dc, old);
    DeleteObject(pen);
}

TEST(GdiShapes, RectangleOutlineLiesInsideTheBox) {
    GdiCanvasFixture f(20, 20);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(f.dc, brush);
    // Right and bottom are exclusive: the box covers columns 2 to 11 and rows 3 to 8. The one
    // pixel outline takes the outermost of these, which leaves columns 3 to 10 and rows 4 to 7 for
    // the red fill.
    Rectangle(f.dc, 2, 3, 12, 9);
    EXPECT_EQ(f.At(2, 3), kBlack);
    EXPECT_EQ(f.At(11, 8), kBlack);
    EXPECT_EQ(f.At(12, 5), kWhite);
    EXPECT_EQ(f.At(5, 9), kWhite);
    EXPECT_EQ(f.At(3, 4), 0xFF0000u);
    EXPECT_EQ(f.At(10, 7), 0xFF0000u);
    RECT box = f.InkBox();
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.right, 12);
    EXPECT_EQ(box.bottom, 9);
    SelectObject(f.dc, old);
    DeleteObject(brush);
}

TEST(GdiShapes, NullPenFillIsOnePixelSmallerAtRightAndBottom) {
    GdiCanvasFixture f(20, 20);
    SelectObject(f.dc, GetStockObject(NULL_PEN));
    SelectObject(f.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(f.dc, 2, 2, 10, 8);
    RECT box = f.InkBox();
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 2);
    // With no outline the fill covers columns 2 to 8 and rows 2 to 6, so the exclusive edges are 9
    // and 7 instead of the 10 and 8 passed in.
    EXPECT_EQ(box.right, 9);
    EXPECT_EQ(box.bottom, 7);
    f.Clear(RGB(255, 255, 255));
    Ellipse(f.dc, 2, 2, 10, 8);
    box = f.InkBox();
    // Only upper limits are checked for the ellipse, since its curve need not reach the same edges
    // as the rectangle.
    EXPECT_LE(box.right, 9);
    EXPECT_LE(box.bottom, 7);
}

TEST(GdiShapes, NullPenAndNullBrushDrawNothing) {
    GdiCanvasFixture f(20, 20);
    SelectObject(f.dc, GetStockObject(NULL_PEN));
    SelectObject(f.dc, GetStockObject(NULL_BRUSH));
    Rectangle(f.dc, 2, 2, 10, 8);
    Ellipse(f.dc, 2, 2, 10, 8);
    POINT tri[3] = {{1, 1}, {15, 1}, {8, 15}};
    Polygon(f.dc, tri, 3);
    MoveToEx(f.dc, 0, 0, nullptr);
    LineTo(f.dc, 19, 19);
    // One count after four drawing calls is enough, because nothing is cleared in between and a
    // pixel from any of them would remain.
    EXPECT_EQ(f.InkCount(), 0);
}

TEST(GdiShapes, FillRectExcludesRightAndBottom) {
    GdiCanvasFixture f(20, 20);
    RECT r{3, 4, 9, 7};
    FillRect(f.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Columns 3 to 8 and rows 4 to 6 are filled. FillRect uses no pen, so no outline changes the
    // count.
    EXPECT_EQ(f.InkCount(), 6 * 3);
    RECT box = f.InkBox();
    EXPECT_EQ(box.right, 9);
    EXPECT_EQ(box.bottom, 7);
    // A brush handle of a system colour index plus one.
    f.Clear(RGB(255, 255, 255));
    // The added one keeps system colour index 0 distinct from a null brush handle.
    FillRect(f.dc, &r, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(f.At(3, 4), 0x000080u);
}

TEST(GdiShapes, EllipseStaysInsideItsBoxAndIsSymmetric) {
    GdiCanvasFixture f(40, 40);
    SelectObject(f.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(f.dc, 5, 7, 25, 21);
    RECT box = f.InkBox();
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.top, 7);
    EXPECT_EQ(box.right, 25);
    EXPECT_EQ(box.bottom, 21);
    for (int y = 7; y < 21; y++)
        for (int x = 5; x < 25; x++) {
            // The mirror of a column is the first plus the last column minus x: 5 + 24 - 5 = 24.
            // Rows use 7 + 20 in the same way. Using the exclusive edges 25 and 21 here would
            // shift the mirror by one pixel.
            EXPECT_EQ(f.Ink(x, y), f.Ink(5 + 24 - x, y)) << x << "," << y;
            EXPECT_EQ(f.Ink(x, y), f.Ink(x, 7 + 20 - y)) << x << "," << y;
        }
    EXPECT_FALSE(f.Ink(5, 7)); // corners are outside
}

TEST(GdiShapes, EllipseOutlineSurroundsTheFill) {
    GdiCanvasFixture f(40, 40);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(f.dc, red);
    Ellipse(f.dc, 4, 4, 30, 24);
    // The box covers columns 4 to 29 and rows 4 to 23. The first probe is near its centre, and the
    // next four are where the outline touches the four sides.
    EXPECT_EQ(f.At(17, 14), 0xFF0000u);
    EXPECT_EQ(f.At(4, 14), kBlack);
    EXPECT_EQ(f.At(29, 14), kBlack);
    EXPECT_EQ(f.At(17, 4), kBlack);
    EXPECT_EQ(f.At(17, 23), kBlack);
    // Every outline row is closed: no fill pixel touches white.
    for (int y = 1; y < 39; y++)
        for (int x = 1; x < 39; x++)
            if (f.At(x, y) == 0xFF0000u) {
                // The loops run from 1 to 38 so that the four neighbours stay inside the 40 by 40
                // canvas. Diagonal neighbours are not compared.
                EXPECT_NE(f.At(x - 1, y), kWhite);
                EXPECT_NE(f.At(x + 1, y), kWhite);
                EXPECT_NE(f.At(x, y - 1), kWhite);
                EXPECT_NE(f.At(x, y + 1), kWhite);
            }
    // Selecting a stock brush takes the red one out of the device context, so that it can be
    // deleted.
    SelectObject(f.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

TEST(GdiShapes, PolygonFillsAlternateAndExcludesRightAndBottom) {
    GdiCanvasFixture f(30, 30);
    SelectObject(f.dc, GetStockObject(NULL_PEN));
    SelectObject(f.dc, GetStockObject(BLACK_BRUSH));
    POINT square[4] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    Polygon(f.dc, square, 4);
    // Without a pen the square fills columns and rows 2 to 11, which is 10 * 10 pixels.
    EXPECT_EQ(f.InkCount(), 100);
    // A donut: the inner square of a second polygon is a hole.
    f.Clear(RGB(255, 255, 255));
    POINT rings[8] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {5, 5}, {15, 5}, {15, 15}, {5, 15}};
    // The counts split the eight points into two closed figures of one call. Both must be filled
    // together: a ray from (10, 10) then crosses two edges, an even number, so the point is
    // outside. Two separate Polygon calls would fill the centre.
    int counts[2] = {4, 4};
    PolyPolygon(f.dc, rings, counts, 2);
    EXPECT_TRUE(f.Ink(2, 2));
    EXPECT_FALSE(f.Ink(10, 10));
    EXPECT_EQ(f.InkCount(), 400 - 100);
    // A self-crossing star leaves its centre empty under the alternate rule.
    f.Clear(RGB(255, 255, 255));
    POINT star[5] = {{15, 1}, {24, 28}, {1, 10}, {29, 10}, {6, 28}};
    Polygon(f.dc, star, 5);
    EXPECT_FALSE(f.Ink(15, 15));
    EXPECT_TRUE(f.Ink(15, 5));
    // The star winds twice around its centre, which is even for the alternate rule but not zero
    // for the winding rule. The second star is drawn over the first without clearing, as the
    // centre was still empty.
    SetPolyFillMode(f.dc, WINDING);
    Polygon(f.dc, star, 5);
    EXPECT_TRUE(f.Ink(15, 15));
}

TEST(GdiShapes, RoundRectArcPieAndChordDrawInsideTheBox) {
    GdiCanvasFixture f(40, 40);
    SelectObject(f.dc, GetStockObject(GRAY_BRUSH));
    RoundRect(f.dc, 2, 2, 30, 20, 8, 8);
    RECT box = f.InkBox();
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 30);
    // The 8 by 8 corner ellipse cuts off the corner pixel, while (15, 2) lies on the straight part
    // of the top edge.
    EXPECT_FALSE(f.Ink(2, 2));
    EXPECT_TRUE(f.Ink(15, 2));
    f.Clear(RGB(255, 255, 255));
    // The last four numbers are two points that give directions from the centre (20, 20): (40, 20)
    // points right and (20, 0) points up. The curve runs counterclockwise from the first to the
    // second, so swapping them would select the other three quarters.
    Pie(f.dc, 0, 0, 40, 40, 40, 20, 20, 0); // the upper right quarter
    EXPECT_TRUE(f.Ink(28, 12));
    EXPECT_FALSE(f.Ink(10, 30));
    f.Clear(RGB(255, 255, 255));
    Arc(f.dc, 0, 0, 40, 40, 40, 20, 20, 0);
    EXPECT_GT(f.InkCount(), 10);
    EXPECT_FALSE(f.Ink(10, 30));
    f.Clear(RGB(255, 255, 255));
    Chord(f.dc, 0, 0, 40, 40, 40, 20, 20, 0);
    // The chord joins (40, 20) and (20, 0), so the filled side has x - y above 20. (22, 18) gives
    // 4 and is cut off; (32, 8) gives 24 and is filled.
    EXPECT_FALSE(f.Ink(22, 18)); // the chord cuts off the centre
    EXPECT_TRUE(f.Ink(32, 8));
}

TEST(GdiShapes, DrawEdgeDrawsTwoBordersAndAdjusts) {
    GdiCanvasFixture f(20, 20);
    RECT r{2, 2, 18, 18};
    // BF_ADJUST shrinks r by the two one-pixel borders on each side: left becomes 2 + 2 = 4 and
    // bottom 18 - 2 = 16.
    DrawEdge(f.dc, &r, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(r.left, 4);
    EXPECT_EQ(r.bottom, 16);
    EXPECT_EQ(f.At(2, 5), 0x808080u);   // outer top-left: shadow
    EXPECT_EQ(f.At(3, 5), 0x000000u);   // inner top-left: dark shadow
    EXPECT_EQ(f.At(17, 5), 0xFFFFFFu);  // outer bottom-right: highlight
    EXPECT_EQ(f.At(10, 10), 0xC0C0C0u); // middle: button face
}

// Every binary mode on a table of pen and destination pixels.
TEST(GdiRop2, EveryModeFollowsItsTruthTable) {
    // These values pair set and clear pen bits with set and clear destination bits, so all four
    // rows of the truth table are reached.
    const u32 pens[2] = {0x00FF00F0, 0x0012A5C3};
    const u32 dests[2] = {0x000FF00F, 0x00C35A96};
    for (int mode = R2_BLACK; mode <= R2_WHITE; mode++)
        for (u32 penRaw : pens)
            for (u32 destRaw : dests) {
                GdiCanvasFixture f(4, 1);
                // The destination pixel (1, 0) is written straight into the bitmap, so its value
                // does not depend on any drawing call.
                f.bits[1] = destRaw;
                HPEN pen = CreatePen(PS_SOLID, 1, RGB(u8(penRaw >> 16), u8(penRaw >> 8), u8(penRaw)));
                HGDIOBJ old = SelectObject(f.dc, pen);
                SetROP2(f.dc, mode);
                MoveToEx(f.dc, 1, 0, nullptr);
                // A line from x = 1 to x = 2 draws just one pixel, because the end point is left
                // out. The neighbour at x = 2 must therefore stay white.
                LineTo(f.dc, 2, 0);
                u32 expect = 0;
                for (int b = 0; b < 24; b++) {
                    int p = (penRaw >> b) & 1, d = (destRaw >> b) & 1;
                    // mode - 1 is a four-bit truth table indexed by pen * 2 + destination.
                    // R2_XORPEN is 7, and 6 is binary 0110: bits 1 and 2 are set, so the result is
                    // 1 exactly where pen and destination differ.
                    expect |= u32(((mode - 1) >> (p * 2 + d)) & 1) << b;
                }
                EXPECT_EQ(f.At(1, 0), expect) << "mode " << mode;
                EXPECT_EQ(f.At(2, 0), kWhite);
                SelectObject(f.dc, old);
                DeleteObject(pen);
            }
}

TEST(GdiRop2, XorDrawingTwiceRestoresThePicture) {
    GdiCanvasFixture f(40, 40);
    HBRUSH red = CreateSolidBrush(RGB(200, 30, 60));
    RECT r{5, 5, 30, 25};
    FillRect(f.dc, &r, red);
    // A copy is needed because f.bits is the live picture that the following calls change.
    std::vector<u32> before(f.bits, f.bits + 40 * 40);
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 255, 255));
    SelectObject(f.dc, pen);
    SelectObject(f.dc, GetStockObject(NULL_BRUSH));
    SetROP2(f.dc, R2_XORPEN);
    for (int pass = 0; pass < 2; pass++) {
        Rectangle(f.dc, 3, 3, 33, 28); // the selection ring
        POINT drag[3] = {{0, 39}, {20, 10}, {39, 30}};
        Polyline(f.dc, drag, 3);
        MoveToEx(f.dc, 12, 2, nullptr);
        LineTo(f.dc, 12, 38);
        if (pass == 0) {
            EXPECT_NE(std::vector<u32>(f.bits, f.bits + 1600), before);
            // The three pixel pen centred on the left edge at x = 3 covers columns 2 to 4. Column
            // 4 is still white background, as the red fill starts at 5.
            EXPECT_EQ(f.At(4, 15), 0xFFFFFFu ^ 0xFFFFFFu); // white XOR white
        }
    }
    // XOR does not depend on order, so the places where ring, drag line and vertical line overlap
    // cancel out too, provided both passes touch the same pixels.
    EXPECT_EQ(std::vector<u32>(f.bits, f.bits + 1600), before);
    SelectObject(f.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteObject(red);
}

TEST(GdiPixels, SetPixelAndGetPixelRoundTripAndRespectTheClip) {
    GdiCanvasFixture f(10, 10);
    EXPECT_EQ(SetPixel(f.dc, 3, 4, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(f.dc, 3, 4), RGB(10, 20, 30));
    // 10, 20 and 30 are 0A, 14 and 1E in hexadecimal, with red in the highest of the three bytes.
    EXPECT_EQ(f.At(3, 4), 0x0A141Eu);
    EXPECT_EQ(GetPixel(f.dc, 10, 4), CLR_INVALID);
    IntersectClipRect(f.dc, 0, 0, 2, 2);
    // (5, 5) is inside the bitmap but outside the 2 by 2 clip, and the return value reports that
    // nothing was set.
    EXPECT_EQ(SetPixel(f.dc, 5, 5, 0), CLR_INVALID);
    EXPECT_EQ(f.At(5, 5), kWhite);
}

TEST(GdiMath, MulDivRoundsHalfAwayFromZero) {
    // 10 * 3 / 4 is 7.5 and gives 8, and -5 / 2 is -2.5 and gives -3. A zero divisor or a result
    // beyond 32 bits gives -1. 0x40000000 * 2 does not fit a signed 32-bit integer, but after
    // dividing by 4 the result does, so the product must be held in a wider type.
    struct Case {
        int a, b, c, expect;
    } cases[] = {
        {10, 3, 4, 8},  {5, 1, 2, 3}, {-5, 1, 2, -3}, {5, -1, 2, -3},      {7, 1, 0, -1},
        {1, 1, 3, 0},   {2, 1, 3, 1}, {-2, 1, 3, -1}, {1 << 30, 8, 4, -1}, {0x40000000, 2, 4, 0x20000000},
        {-7, -7, 7, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expect) << c.a << "*" << c.b << "/" << c.c;
}

TEST(GdiMath, RectangleHelpers) {
    RECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, out;
    EXPECT_TRUE(IntersectRect(&out, &a, &b));
    EXPECT_EQ(out.left, 5);
    EXPECT_EQ(out.right, 10);
    RECT c{20, 20, 30, 30};
    EXPECT_FALSE(IntersectRect(&out, &a, &c));
    // A failed intersection also empties out, so the result of the earlier call does not linger
    // there.
    EXPECT_TRUE(IsRectEmpty(&out));
    // Positive amounts grow and negative ones shrink, on both sides: x goes from 0..10 to -2..12
    // and y from 0..10 to 1..9.
    InflateRect(&a, 2, -1);
    EXPECT_EQ(a.left, -2);
    EXPECT_EQ(a.top, 1);
    EXPECT_EQ(a.right, 12);
    EXPECT_EQ(a.bottom, 9);
    EXPECT_TRUE(PtInRect(&b, POINT{5, 5}));
    EXPECT_FALSE(PtInRect(&b, POINT{15, 5}));
}

} // namespace
