// The owner-drawn AutoShapes items of Insert > More > Picture > AutoShapes,
// and bitmap 41, the vertical strip of their 139 images of 16 by 16 pixels.
//
// The images are drawn from a few outline primitives instead of being
// stored pixel by pixel: each category is one family of figures (lines,
// connectors, basic shapes, block arrows, flowchart symbols, stars and
// banners, callouts) and each item one member of it.
#include <cmath>

#include "foundation/memory.h"
#include "platform/gdi.h"
#include "platform/gdi_internal.h"
#include "platform/restemplate.h"
#include "shell/menus.h"
#include "shell/shell.h"

namespace {

constexpr i32 kSize = 16;
// Must equal the sum of the counts in kCategories (6 + 9 + 32 + 28 + 28 + 16 + 20 = 139): this
// number sizes the pixel block, while those counts decide how many images are drawn into it.
constexpr i32 kImageCount = 139;
constexpr i32 kStripBitmap = 41;
constexpr u32 kInk = 0x000000;
constexpr u32 kPaper = 0xFFFFFF;
constexpr u32 kFill = 0x6A8FD8;
constexpr double kPi = 3.14159265358979;

// A drawing surface laid over one image of the strip; it owns no memory. x runs right and y runs
// down, both from 0 to 15. Outlines are drawn in kInk first and Flood colours the inside
// afterwards, since the ink is what stops it.
struct Canvas {
    u32* bits; // one image, kSize by kSize
    void Plot(i32 x, i32 y) {
        // Points outside are dropped, so a figure may overhang its image. The images lie back to
        // back in memory: without the test an x of 16 would land in the next row and a y of 16 in
        // the next image.
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) bits[y * kSize + x] = kInk;
    }
    // Bresenham's line for all directions, both ends included. dy is kept negative, so err
    // balances the two axes. For (2, 13) to (13, 2), dx is 11, dy is -11 and err starts at 0; both
    // tests pass in each round, which gives a pure diagonal.
    void Line(i32 x0, i32 y0, i32 x1, i32 y1) {
        const i32 dx = x1 > x0 ? x1 - x0 : x0 - x1, sx = x0 < x1 ? 1 : -1;
        const i32 dy = y1 > y0 ? y0 - y1 : y1 - y0, sy = y0 < y1 ? 1 : -1;
        i32 err = dx + dy;
        for (;;) {
            Plot(x0, y0);
            // Tested after plotting, so a line of no length still leaves one pixel.
            if (x0 == x1 && y0 == y1) return;
            // Taken once for both tests, because the first branch changes err before the second
            // test runs.
            const i32 e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    void Polygon(const i32* xy, i32 points) {
        for (i32 i = 0; i < points; ++i) {
            // The remainder leads the last corner back to the first, so callers don't repeat the
            // starting point.
            const i32 j = (i + 1) % points;
            Line(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]);
        }
    }
    void Rect(i32 l, i32 t, i32 r, i32 b) {
        const i32 xy[8] = {l, t, r, t, r, b, l, b};
        Polygon(xy, 4);
    }
    // The outline of the ellipse inside (l, t)-(r, b) between two angles.
    void Ellipse(i32 l, i32 t, i32 r, i32 b, i32 fromDeg = 0, i32 toDeg = 360) {
        // The centre may fall between two pixels: 1 to 14 gives 7.5. Angles run counter-clockwise
        // from the right, as the sine is subtracted from a y that grows downwards; 0 to 180 is
        // therefore the upper half.
        const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, rx = (r - l) / 2.0, ry = (b - t) / 2.0;
        // Quarter-degree steps keep the outline unbroken: at a radius of 9.5 pixels one step moves
        // about 0.04 pixel. The loop needs fromDeg <= toDeg, so an arc across 0 degrees is passed
        // as 180 to 380.
        for (i32 a = fromDeg * 4; a <= toDeg * 4; ++a) {
            const double rad = a / 4.0 * kPi / 180.0;
            Plot(i32(std::lround(cx + rx * std::cos(rad))), i32(std::lround(cy - ry * std::sin(rad))));
        }
    }
    // n corners on an ellipse around the centre, the first at angle turn.
    void Regular(i32 n, double turn, double rx = 6.5, double ry = 6.5) {
        // Room for 12 corners; a larger n would write past the array. With the default radius of
        // 6.5 around 7.5, a corner at 90 degrees lands in row 1 and one at 270 degrees in row 14.
        i32 xy[2 * 12];
        for (i32 k = 0; k < n; ++k) {
            const double a = (turn + 360.0 * k / n) * kPi / 180.0;
            xy[2 * k] = i32(std::lround(7.5 + rx * std::cos(a)));
            xy[2 * k + 1] = i32(std::lround(7.5 - ry * std::sin(a)));
        }
        Polygon(xy, n);
    }
    // Fills the region of paper around a point.
    void Flood(i32 x, i32 y) {
        // The bounds are tested before the pixel is read. Ink stops the fill, and so does kFill
        // itself, so a start on an outline or in a region already filled does nothing.
        if (x < 0 || y < 0 || x >= kSize || y >= kSize || bits[y * kSize + x] != kPaper) return;
        // Coloured before the four calls, or the neighbours would come back to this pixel without
        // end. Only side neighbours are visited, so a diagonal outline one pixel thick holds the
        // fill in.
        bits[y * kSize + x] = kFill;
        Flood(x + 1, y);
        Flood(x - 1, y);
        Flood(x, y + 1);
        Flood(x, y - 1);
    }
    // A head at (x, y) pointing along (dx, dy).
    void Arrowhead(i32 x, i32 y, i32 dx, i32 dy) {
        // (dx, dy) is a unit step along one axis. Each barb goes three pixels back and two to a
        // side: at (12, 3) pointing up (0, -1) they end at (10, 6) and (14, 6).
        Line(x, y, x - 3 * dx + 2 * dy, y - 3 * dy - 2 * dx);
        Line(x, y, x - 3 * dx - 2 * dy, y - 3 * dy + 2 * dx);
    }
};

void DrawLine(Canvas& c, i32 i) {
    switch (i) {
        case 0: c.Line(2, 13, 13, 2); break;
        case 1:
            c.Line(2, 13, 13, 2);
            c.Line(13, 2, 9, 2);
            c.Line(13, 2, 13, 6);
            break;
        case 2:
            c.Line(2, 13, 13, 2);
            c.Line(13, 2, 9, 2);
            c.Line(13, 2, 13, 6);
            c.Line(2, 13, 6, 13);
            c.Line(2, 13, 2, 9);
            break;
        // The ellipse reaches down to 22, below the image, but the arc from 20 to 160 degrees uses
        // just its flat top, rows 3 to 9.
        case 3: c.Ellipse(1, 3, 14, 22, 20, 160); break;
        case 4: {
            // Five points joined by four lines; Polygon would also close the figure.
            const i32 xy[10] = {2, 12, 5, 3, 9, 9, 12, 2, 13, 13};
            for (i32 k = 0; k < 4; ++k) c.Line(xy[2 * k], xy[2 * k + 1], xy[2 * k + 2], xy[2 * k + 3]);
            break;
        }
        default:
            c.Ellipse(1, 4, 7, 12, 0, 200);
            c.Ellipse(6, 3, 12, 11, 180, 380);
            c.Line(12, 7, 14, 12);
            break;
    }
}

// Straight, elbow and curved connectors, each plain, with one head and
// with two.
void DrawConnector(Canvas& c, i32 i) {
    // The number of heads changes fastest: item 5 is kind 1 with two heads, the elbow.
    const i32 kind = i / 3, heads = i % 3;
    switch (kind) {
        case 0: c.Line(3, 12, 12, 3); break;
        case 1:
            c.Line(3, 12, 3, 7);
            c.Line(3, 7, 12, 7);
            c.Line(12, 7, 12, 3);
            break;
        // A quarter of a circle of radius 9 around (12, 12), from (12, 3) to (3, 12), the same two
        // ends as the straight connector.
        default: c.Ellipse(3, 3, 21, 21, 90, 180); break;
    }
    if (heads >= 1) {
        // The straight connector arrives diagonally, while Arrowhead handles directions along an
        // axis, so its head is one horizontal and one vertical stroke.
        if (kind == 0) {
            c.Line(12, 3, 8, 3);
            c.Line(12, 3, 12, 7);
        } else {
            c.Arrowhead(12, 3, 0, -1);
        }
    } else {
        // An end without a head gets a small square centred on the end of the line.
        c.Rect(11, 2, 13, 4);
    }
    if (heads == 2)
        c.Arrowhead(3, 13, 0, 1);
    else
        c.Rect(2, 11, 4, 13);
}

// Sixteen outlines, then the same filled.
void DrawBasicShape(Canvas& c, i32 i) {
    switch (i % 16) {
        case 0: c.Rect(2, 3, 13, 12); break;
        case 1: {
            const i32 xy[8] = {5, 3, 14, 3, 10, 12, 1, 12};
            c.Polygon(xy, 4);
            break;
        }
        case 2: {
            const i32 xy[8] = {5, 3, 10, 3, 14, 12, 1, 12};
            c.Polygon(xy, 4);
            break;
        }
        case 3: c.Regular(4, 90); break;
        case 4: {
            const i32 xy[16] = {4, 3, 11, 3, 13, 5, 13, 10, 11, 12, 4, 12, 2, 10, 2, 5};
            c.Polygon(xy, 8);
            break;
        }
        case 5: c.Regular(8, 22.5); break;
        case 6: c.Regular(3, 90); break;
        case 7: {
            const i32 xy[6] = {2, 2, 2, 13, 13, 13};
            c.Polygon(xy, 3);
            break;
        }
        case 8: c.Ellipse(1, 3, 14, 12); break;
        case 9: c.Regular(6, 0); break;
        case 10: {
            const i32 xy[24] = {5, 1, 10, 1, 10, 5, 14, 5, 14, 10, 10, 10, 10, 14, 5, 14, 5, 10, 1, 10, 1, 5, 5, 5};
            c.Polygon(xy, 12);
            break;
        }
        case 11: c.Regular(5, 90); break;
        case 12:
            c.Ellipse(3, 1, 12, 5);
            c.Line(3, 3, 3, 12);
            c.Line(12, 3, 12, 12);
            c.Ellipse(3, 10, 12, 14, 180, 360);
            break;
        case 13:
            c.Rect(1, 5, 10, 14);
            c.Line(1, 5, 5, 1);
            c.Line(10, 5, 14, 1);
            c.Line(5, 1, 14, 1);
            c.Line(14, 1, 14, 10);
            c.Line(10, 14, 14, 10);
            break;
        case 14:
            c.Rect(1, 1, 14, 14);
            c.Rect(4, 4, 11, 11);
            break;
        default: {
            const i32 xy[10] = {2, 2, 13, 2, 13, 9, 9, 13, 2, 13};
            c.Polygon(xy, 5);
            c.Line(9, 13, 9, 9);
            c.Line(9, 9, 13, 9);
            break;
        }
    }
    // The start must lie inside the outline and off its ink. Item 17, for example, is the
    // parallelogram of case 1 with its inside coloured.
    if (i >= 16) c.Flood(7, 8);
}

// Four directions, six proportions, and four arrows of several heads.
void DrawBlockArrow(Canvas& c, i32 i) {
    // The direction changes fastest: item 13 is direction 1 (left) of shape 3. Shapes 0 to 5 are
    // computed below, and shape 6 holds the four special arrows read from tables.
    const i32 dir = i % 4, shape = i / 4;
    if (shape == 6) {
        static constexpr i32 kDouble[20] = {1, 7, 5, 2, 5, 5, 10, 5, 10, 2, 14, 7, 10, 12, 10, 9, 5, 9, 5, 12};
        static constexpr i32 kQuad[40] = {7, 0,  10, 3,  8, 3,  8, 6,  12, 6,  12, 4, 15, 7, 12, 10, 12, 8, 8, 8,
                                          8, 12, 10, 12, 7, 15, 4, 12, 6,  12, 6,  8, 3,  8, 3,  10, 0,  7, 3, 4};
        static constexpr i32 kBent[18] = {2, 14, 2, 6, 9, 6, 9, 3, 14, 7, 9, 11, 9, 8, 4, 8, 4, 14};
        i32 xy[40];
        switch (dir) {
            case 0:
            case 1:
                // Direction 1 swaps x and y of each corner, which turns the horizontal double
                // arrow into a vertical one.
                for (i32 k = 0; k < 10; ++k) {
                    xy[2 * k] = dir == 0 ? kDouble[2 * k] : kDouble[2 * k + 1];
                    xy[2 * k + 1] = dir == 0 ? kDouble[2 * k + 1] : kDouble[2 * k];
                }
                c.Polygon(xy, 10);
                break;
            case 2:
                c.Polygon(kQuad, 20);
                c.Line(3, 4, 3, 6);
                c.Line(3, 6, 6, 6);
                c.Line(6, 6, 6, 3);
                c.Line(6, 3, 4, 3);
                c.Line(4, 3, 7, 0);
                break;
            default: c.Polygon(kBent, 9); break;
        }
        c.Flood(7, 7);
        return;
    }
    // shaft is the half width around row 7, from 1 to 3, and head the length of the head, 4 or 5.
    // Shape 4 gives 2 and 5: the shaft spans rows 5 to 9 and the head begins at column 9.
    const i32 shaft = 1 + shape % 3;
    const i32 head = 4 + shape / 3;
    i32 xy[14] = {1, 7 - shaft, 14 - head, 7 - shaft, 14 - head, 1, 14,
                  7, 14 - head, 13,        14 - head, 7 + shaft, 1, 7 + shaft};
    // Drawn pointing right, then turned left, up or down.
    for (i32 k = 0; k < 7; ++k) {
        // Both values are read before either is overwritten, as a turn swaps them. The tip (14, 7)
        // becomes (1, 7) for left, (7, 1) for up and (7, 14) for down.
        const i32 x = xy[2 * k], y = xy[2 * k + 1];
        xy[2 * k] = dir == 0 ? x : dir == 1 ? 15 - x : y;
        xy[2 * k + 1] = dir <= 1 ? y : dir == 2 ? 15 - x : x;
    }
    c.Polygon(xy, 7);
    // The arrow's axis stays on 7 in all four directions. The thinnest shaft has an inside one
    // pixel wide, exactly on that axis, so a start beside it would hit ink.
    c.Flood(7, 7);
}

// Fourteen symbols, then the same filled.
void DrawFlowchart(Canvas& c, i32 i) {
    switch (i % 14) {
        case 0: c.Rect(1, 4, 14, 11); break;
        case 1:
            c.Rect(1, 4, 14, 11);
            c.Line(3, 4, 3, 11);
            c.Line(12, 4, 12, 11);
            break;
        case 2:
            c.Rect(1, 4, 14, 11);
            c.Line(1, 6, 14, 6);
            break;
        // Unequal radii flatten the regular figure into a wide diamond.
        case 3: c.Regular(4, 90, 7, 5); break;
        case 4: {
            const i32 xy[8] = {4, 4, 14, 4, 11, 11, 1, 11};
            c.Polygon(xy, 4);
            break;
        }
        case 5: c.Regular(6, 0, 7, 4); break;
        case 6: {
            const i32 xy[8] = {1, 4, 14, 4, 11, 11, 4, 11};
            c.Polygon(xy, 4);
            break;
        }
        case 7: c.Ellipse(1, 4, 14, 11); break;
        case 8: c.Ellipse(3, 3, 12, 12); break;
        case 9: {
            const i32 xy[10] = {2, 2, 13, 2, 13, 9, 7, 13, 2, 9};
            c.Polygon(xy, 5);
            break;
        }
        case 10:
            c.Line(1, 4, 14, 4);
            c.Line(1, 4, 1, 11);
            c.Line(14, 4, 14, 9);
            c.Ellipse(1, 8, 8, 14, 180, 360);
            c.Ellipse(7, 6, 14, 12, 0, 180);
            c.Line(7, 9, 8, 11);
            break;
        case 11: {
            const i32 xy[10] = {4, 3, 14, 3, 14, 12, 1, 12, 1, 6};
            c.Polygon(xy, 5);
            break;
        }
        case 12: c.Regular(3, 270); break;
        default:
            c.Ellipse(2, 2, 13, 13);
            c.Line(2, 7, 13, 7);
            break;
    }
    // Filled from both halves: some symbols are split by a line.
    if (i >= 14) {
        // Item 27 is the circle split at row 7, which needs both starts. In an undivided symbol
        // the second call finds its pixel already coloured and returns at once.
        c.Flood(7, 6);
        c.Flood(7, 9);
    }
}

// Eight stars, then banners and scrolls.
void DrawStar(Canvas& c, i32 i) {
    if (i < 8) {
        // Entries 6 and 7 repeat the stars of 4 and 5 points, drawn with deeper notches and
        // filled.
        static constexpr i32 kPoints[8] = {4, 5, 6, 8, 10, 12, 4, 5};
        const i32 n = kPoints[i];
        // Two corners for each point of the star, so 24 corners hold the largest entry, 12. A
        // higher entry in kPoints needs a larger array.
        i32 xy[2 * 24];
        for (i32 k = 0; k < 2 * n; ++k) {
            // Even corners are tips at radius 7, odd ones the notches between them. Five points
            // give corners every 36 degrees: 90, 126, 162 and so on.
            const double r = k % 2 == 0 ? 7.0 : (i >= 6 ? 2.5 : 3.5);
            const double a = (90.0 + 180.0 * k / n) * kPi / 180.0;
            xy[2 * k] = i32(std::lround(7.5 + r * std::cos(a)));
            xy[2 * k + 1] = i32(std::lround(7.5 - r * std::sin(a)));
        }
        c.Polygon(xy, 2 * n);
        if (i >= 6) c.Flood(7, 7);
        return;
    }
    const i32 k = i - 8;
    if (k < 4) {
        // Odd items raise the middle panel by one pixel; items 2 and 3 repeat 0 and 1 filled. So k
        // = 3 has its panel at rows 3 to 9, coloured.
        const i32 up = k & 1;
        c.Rect(4, 4 - up, 11, 10 - up);
        c.Line(1, 6, 4, 6);
        c.Line(1, 6, 2, 9);
        c.Line(2, 9, 1, 12);
        c.Line(1, 12, 4, 10);
        c.Line(14, 6, 11, 6);
        c.Line(14, 6, 13, 9);
        c.Line(13, 9, 14, 12);
        c.Line(14, 12, 11, 10);
        if (k >= 2) c.Flood(7, 7);
    } else if (k < 6) {
        c.Rect(2, 3, 13, 12);
        c.Ellipse(0, 1, 4, 5);
        c.Ellipse(11, 10, 15, 14);
        if (k == 5) c.Flood(7, 7);
    } else {
        // An upper half arc followed by a lower one makes a wave; the same pair seven rows further
        // down is the bottom edge. The side lines join them at rows 4 and 11.
        c.Ellipse(1, 1, 8, 7, 0, 180);
        c.Ellipse(7, 1, 14, 7, 180, 360);
        c.Ellipse(1, 8, 8, 14, 0, 180);
        c.Ellipse(7, 8, 14, 14, 180, 360);
        c.Line(1, 4, 1, 11);
        c.Line(14, 4, 14, 11);
        if (k == 7) c.Flood(7, 8);
    }
}

// Four bodies, each with five tails.
void DrawCallout(Canvas& c, i32 i) {
    // The body changes fastest: item 14 is body 2, the ellipse, with tail 3.
    const i32 body = i % 4, tail = i / 4;
    switch (body) {
        case 0: c.Rect(1, 1, 14, 9); break;
        case 1: {
            const i32 xy[16] = {3, 1, 12, 1, 14, 3, 14, 7, 12, 9, 3, 9, 1, 7, 1, 3};
            c.Polygon(xy, 8);
            break;
        }
        case 2: c.Ellipse(1, 1, 14, 9); break;
        default:
            c.Ellipse(1, 2, 6, 8);
            c.Ellipse(4, 0, 10, 6);
            c.Ellipse(8, 2, 14, 9);
            c.Ellipse(3, 5, 10, 10);
            break;
    }
    // Each row is the start and end of one tail, x before y.
    static constexpr i32 kTails[5][4] = {
        {4, 10, 2, 14}, {8, 10, 10, 14}, {11, 10, 14, 14}, {3, 10, 1, 15}, {12, 10, 14, 15}};
    const i32* t = kTails[tail];
    c.Line(t[0], t[1], t[2], t[3]);
    // The last two tails get a foot four pixels long, turned inwards: tail 3 ends at (1, 15) and
    // its foot at (5, 15).
    if (tail >= 3) c.Line(t[2], t[3], t[2] + (tail == 3 ? 4 : -4), t[3]);
}

// One run of images in the strip; draw receives the item's position within its category, from 0 to
// count - 1.
struct Category {
    i32 count;
    void (*draw)(Canvas&, i32);
};
// The order fixes each image's place in the strip, and so the index that AutoShapeImageIndex must
// return: connectors start at 6, basic shapes at 15, block arrows at 47, flowchart symbols at 75,
// stars at 103 and callouts at 119.
constexpr Category kCategories[7] = {
    {6, DrawLine},       {9, DrawConnector}, {32, DrawBasicShape}, {28, DrawBlockArrow},
    {28, DrawFlowchart}, {16, DrawStar},     {20, DrawCallout},
};

// Registers the strip the first time it is needed.
HBITMAP LoadShapeStrip() {
    static bool registered = false;
    if (!registered) {
        u32* bits = nullptr;
        if (!AllocBlock(&bits, u32(kSize * kSize * kImageCount) * sizeof(u32))) return nullptr;
        // Set only once the block is there, so a failed allocation is tried again at the next
        // draw.
        registered = true;
        // Must come before any drawing, as Flood spreads over kPaper alone.
        for (i32 p = 0; p < kSize * kSize * kImageCount; ++p) bits[p] = kPaper;
        i32 image = 0;
        for (const Category& category : kCategories)
            for (i32 i = 0; i < category.count; ++i, ++image) {
                // Draws straight into the strip; image 15 starts at pixel 15 * 256 = 3840.
                Canvas canvas{bits + image * kSize * kSize};
                category.draw(canvas, i);
            }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kSize;
        // A negative height means rows stored from the top down, which matches Canvas and keeps
        // image 0 at the top of the strip.
        info.bmiHeader.biHeight = -kSize * kImageCount;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        GdiRegisterBitmapResource(kStripBitmap, &info, bits);
        FreeBlock(&bits);
    }
    // Gives a bitmap handle that the caller must delete.
    return LoadBitmapW(AppInstance, MAKEINTRESOURCEW(kStripBitmap));
}

} // namespace

void DrawAutoShapeItem(HDC dc, u32 id, const RECT* rect, i32 selected) {
    // For an id that is no AutoShape, or when the strip can't be loaded, the image is left out and
    // the frame is still drawn.
    const i32 index = AutoShapeImageIndex(id);
    HBITMAP strip = index >= 0 ? LoadShapeStrip() : nullptr;
    if (strip != nullptr) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, strip);
        // One pixel in from the corner, clear of the frame. Image 15 is copied from row 240 of the
        // strip.
        BitBlt(dc, rect->left + 1, rect->top + 1, kSize, kSize, source, 0, index * kSize, SRCCOPY);
        // GDI can't delete a bitmap or pen still selected into a device context, so the old object
        // goes back first, here and for the pen below.
        SelectObject(source, old);
        DeleteDC(source);
        DeleteObject(strip);
    }
    // Only the grey pen is created and later deleted; the white one is a stock object. If
    // CreatePen fails, the frame is white.
    HPEN pen = selected ? CreatePen(PS_SOLID, 1, RGB(128, 128, 128)) : nullptr;
    HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? pen : GetStockObject(WHITE_PEN));
    // Rectangle also fills its inside, so without the empty brush it would cover the image just
    // drawn.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    if (pen != nullptr) DeleteObject(pen);
}
