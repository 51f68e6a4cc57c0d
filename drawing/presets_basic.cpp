// Preset outlines of the basic shapes, the straight and bent connectors, and
// the table that finds a preset's builder.
//
// Vertices are pixels relative to the object's rectangle (R = w - 1 the
// last column, B = h - 1 the last row); adjust values come in 21600 units
// and are scaled by GetShapeAdjustValue.
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "drawing/planegeometry.h"
#include "drawing/presetmath.h"
#include "drawing/presets.h"
#include "drawing/shapepath.h"
#include "foundation/muldiv.h"

namespace {

using namespace presetmath;

// Callers pass negative amounts to shrink the text rectangle. Each amount applies to both opposite
// sides, so dx = -10 makes the rectangle 20 narrower.
void Inflate(ShapePath* path, i32 dx, i32 dy) { InflateRect(&path->textRect, dx, dy); }

// An even-sized circle outline of d x d pixels whose four quarters are
// moved apart; q0 starts at the rightmost vertex.
void AddSplitCircle(ShapePath* path, i32 d, const Point move[4]) {
    PointArray e{};
    const i32 n = AppendEllipsePoints(d, d, &e);
    const i32 q = n / 4;
    for (i32 k = 0; k < e.count; ++k) {
        // Vertices are shared out by index: with n = 16, q is 4 and k = 0 to 3 belong to quarter
        // 0. A remainder when n is not a multiple of four goes to quarter 3, and with fewer than
        // four vertices everything moves with quarter 0, which also avoids dividing by zero.
        const i32 quarter = q > 0 ? (k / q < 4 ? k / q : 3) : 0;
        AddPathPoint(path, e.data[k].x + move[quarter].x, e.data[k].y + move[quarter].y);
    }
    PointArrayClear(&e, 1);
}

void BuildRoundedRectanglePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h;
    const i32 a = Adj(obj, 1, m, 3240);
    if (a == 0) {
        Poly(path, PathFillStroke, {{R, 0}, {0, 0}, {0, B}, {R, B}});
    } else {
        const i32 d = 2 * a;
        // The quarters come in the order upper right, upper left, lower left, lower right. With w
        // = 200, h = 100 and the default, a is 15 and d is 30, so the upper right quarter moves by
        // 170 and the lower ones by 70. The straight sides are the joins between the quarters.
        const Point move[4] = {{w - d, 0}, {0, 0}, {0, h - d}, {w - d, h - d}};
        BeginSubPath(path, PathFillStroke);
        AddSplitCircle(path, d, move);
    }
    // The text inset is the radius times the square root of one half, rounded to the nearest
    // pixel: a = 15 gives 11.
    const i32 t = i32(a * 0.7071067811865475 + 0.5);
    Inflate(path, -t, -t);
}

void BuildIsoscelesTrianglePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 10800);
    Poly(path, PathFillStroke, {{a, 0}, {R, B}, {0, B}});
    path->textRect.left += Rnd(w, 1, 4);
    path->textRect.top += h / 2;
    path->textRect.right -= Rnd(w, 1, 4);
}

void BuildRightTrianglePath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{0, 0}, {R, B}, {0, B}});
    path->textRect.top += h / 2;
    path->textRect.right -= w / 2;
}

void BuildParallelogramPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 5400);
    Poly(path, PathFillStroke, {{a, 0}, {R, 0}, {R - a, B}, {0, B}});
    const double t = w != 0 ? double(a) / w : 0.0;
    // The inset grows with the slant, from a tenth of the box at t = 0 to a half at t = 1, where
    // no room for text is left. For w = 200 and a = 50, t is 0.25, k is 0.25625 and 51 pixels go
    // from each side. The test for w != 0 above keeps the division defined.
    const double k = (0.7 - 0.3 * t) * t + 0.1;
    Inflate(path, -i32(w * k), -i32(h * k));
}

void BuildTrapezoidPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, R = w - 1, B = path->height - 1;
    const i32 a = Adj(obj, 1, w, 5400);
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R - a, B}, {a, B}});
    // The short side is at the bottom, from a to R - a. Insetting by a on both sides keeps the
    // text within that width at every height.
    Inflate(path, -a, 0);
}

void BuildHexagonPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, w, 5400);
    Poly(path, PathFillStroke, {{a, 0}, {R - a, 0}, {R, h / 2}, {R - a, B}, {a, B}, {0, h / 2}});
    Inflate(path, -Rnd(w, 1, 4), 0);
}

void BuildOctagonPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h;
    // Taken from the shorter side and used on both axes, so the corners are cut at 45 degrees
    // whatever the proportions. The text inset of a / 2 then puts each text corner on the cut
    // line, where x + y = a.
    const i32 a = Adj(obj, 1, m, 6300);
    Poly(path, PathFillStroke, {{a, 0}, {R - a, 0}, {R, a}, {R, B - a}, {R - a, B}, {a, B}, {0, B - a}, {0, a}});
    Inflate(path, -(a / 2), -(a / 2));
}

void BuildCrossPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h;
    const i32 a = Adj(obj, 1, m, 5400);
    Poly(path, PathFillStroke,
         {{a, 0},
          {R - a, 0},
          {R - a, a},
          {R, a},
          {R, B - a},
          {R - a, B - a},
          {R - a, B},
          {a, B},
          {a, B - a},
          {0, B - a},
          {0, a},
          {a, a}});
    Inflate(path, -a, -a);
}

void BuildStarPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 y38 = Rnd(h, 38, 100), y62 = Rnd(h, 62, 100), y76 = Rnd(h, 76, 100);
    Poly(path, PathFillStroke,
         {{w / 2, 0},
          {Rnd(w, 5, 8), y38},
          {R, y38},
          {Rnd(w, 68, 100), y62},
          {Rnd(w, 8, 10), B},
          {w / 2, y76},
          {Rnd(w, 2, 10), B},
          {Rnd(w, 32, 100), y62},
          {0, y38},
          {Rnd(w, 38, 100), y38}});
    // The text takes the star's body: the inner corners at 32 and 68 percent of the width, from
    // the height of the side points down to the lower inner corner.
    path->textRect.left += Rnd(w, 32, 100);
    path->textRect.top += y38;
    path->textRect.right -= Rnd(w, 32, 100);
    path->textRect.bottom -= B - y76;
}

void BuildRightArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 16200), b = Adj(obj, 2, B, 5400);
    Poly(path, PathFillStroke, {{R, h / 2}, {a, B}, {a, B - b}, {0, B - b}, {0, b}, {a, b}, {a, 0}});
    path->textRect.top += b;
    // Text may run halfway into the head. With the default b, a quarter of the height, the text's
    // right corners then just meet the head's sloping edges.
    path->textRect.right -= (w - a) / 2;
    path->textRect.bottom -= b;
}

void BuildPentagonPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 16200);
    Poly(path, PathFillStroke, {{0, 0}, {a, 0}, {R, h / 2}, {a, B}, {0, B}});
    path->textRect.right -= R - a;
}

void BuildCubePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h;
    const i32 a = Adj(obj, 1, m, 5400);
    Poly(path, PathFillStroke, {{0, a}, {R - a, a}, {R - a, B}, {0, B}});
    Poly(path, PathFillStroke, {{0, a}, {a, 0}, {R, 0}, {R - a, a}});
    Poly(path, PathShadedFace, {{R - a, a}, {R, 0}, {R, B - a}, {R - a, B}});
    // Text belongs to the front face alone, which starts a below the top and ends a before the
    // right edge.
    path->textRect.top += a;
    path->textRect.right -= a;
}

void BuildPlaquePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h;
    const i32 a = Adj(obj, 1, m, 3240);
    if (a == 0) {
        Poly(path, PathFillStroke, {{R, 0}, {0, 0}, {0, B}, {R, B}});
    } else {
        const i32 d = 2 * a;
        // The circle's centre is (a, a), so these moves put it on the corners: quarter 0 on the
        // lower left, 1 on the lower right, 2 on the upper right and 3 on the upper left. Quarter
        // 0 ends at (0, h - a) and quarter 3 starts at (0, a), so the outline has to visit them as
        // 0, 3, 2, 1, hence the exchange of 1 and 3 below.
        const Point move[4] = {{-a, h - a}, {w - a, h - a}, {w - a, -a}, {-a, -a}};
        BeginSubPath(path, PathFillStroke);
        const i32 first = path->points.count;
        AddSplitCircle(path, d, move);
        // Quarters 1 and 3 change places vertex by vertex, so the outline
        // runs through four inward quarter circles about the corners.
        const i32 q = (path->points.count - first) / 4;
        for (i32 i = 0; i < q; ++i) {
            Point& p1 = path->points.data[first + q + i];
            Point& p3 = path->points.data[first + 3 * q + i];
            const Point t = p1;
            p1 = p3;
            p3 = t;
        }
    }
    Inflate(path, -Rnd(a, 7, 10), -Rnd(a, 7, 10));
}

void BuildCanPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    // Halving first and doubling again makes d even, so the lid splits into two equal halves. For
    // h = 100 the default gives 25, so c = 12 and d = 24.
    const i32 c = Adj(obj, 1, h, 5400) / 2, d = 2 * c;
    if (c == 0) {
        Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, B}, {0, B}});
    } else {
        PointArray e{};
        const i32 n = AppendEllipsePoints(w, d, &e);
        BeginSubPath(path, PathFillStroke);
        // The ellipse starts at its rightmost vertex and passes over the top, so the first half is
        // the lid's back edge. The second half moves down by h - d, 76 in the same example, and
        // becomes the bottom curve; the jumps between the halves form the straight sides. The
        // stroke that follows repeats the second half unmoved, as the lid's front edge.
        for (i32 k = 0; k < e.count; ++k) AddPathPoint(path, e.data[k].x, e.data[k].y + (k >= n / 2 ? h - d : 0));
        BeginSubPath(path, PathStroke);
        for (i32 k = n / 2; k < e.count; ++k) AddPathPoint(path, e.data[k].x, e.data[k].y);
        PointArrayClear(&e, 1);
    }
    path->textRect.top += d;
    path->textRect.bottom -= c;
}

void BuildDonutPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    // The hole keeps the proportions of the box: w = 200 and h = 100 with a = 50 give a hole of
    // 100 by 50, centred by dx = 50 and dy = 25. The ring is therefore thinner along the shorter
    // axis.
    const i32 a = Adj(obj, 1, w, 5400), iw = w - 2 * a, ih = Rnd(h, iw, w);
    PointArray o{}, in{};
    AppendEllipsePoints(w, h, &o);
    AppendEllipsePoints(iw, ih, &in);
    const i32 dx = (w - iw) / 2, dy = (h - ih) / 2;
    BeginSubPath(path, PathFill);
    for (i32 k = 0; k < o.count; ++k) AddPathPoint(path, o.data[k].x, o.data[k].y);
    if (o.count > 0) AddPathPoint(path, o.data[0].x, o.data[0].y);
    // The inner run, closed and reversed, cuts the hole under the even-odd
    // fill rule.
    const i32 innerFirst = path->points.count;
    for (i32 k = 0; k < in.count; ++k) AddPathPoint(path, in.data[k].x + dx, in.data[k].y + dy);
    if (in.count > 0) AddPathPoint(path, in.data[0].x + dx, in.data[0].y + dy);
    PointArrayReverseRange(&path->points, innerFirst, path->points.count - innerFirst);
    // The rings are stroked as two further subpaths, because the filled one contains a link from
    // the outer to the inner run that must not be drawn. Repeating the first vertex closes each
    // ring.
    BeginSubPath(path, PathStroke);
    for (i32 k = 0; k < o.count; ++k) AddPathPoint(path, o.data[k].x, o.data[k].y);
    if (o.count > 0) AddPathPoint(path, o.data[0].x, o.data[0].y);
    BeginSubPath(path, PathStroke);
    for (i32 k = 0; k < in.count; ++k) AddPathPoint(path, in.data[k].x + dx, in.data[k].y + dy);
    if (in.count > 0) AddPathPoint(path, in.data[0].x + dx, in.data[0].y + dy);
    PointArrayClear(&o, 1);
    PointArrayClear(&in, 1);
    // The factor is (1 - sqrt(1/2)) / 2, the margin of the largest centred rectangle inside an
    // ellipse. The cast cuts toward zero, so w = 200 gives -28.
    Inflate(path, i32(0.5 - 0.14644660940672624 * w), i32(0.5 - 0.14644660940672624 * h));
}

void BuildChevronPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 16200);
    Poly(path, PathFillStroke, {{0, 0}, {a, 0}, {R, h / 2}, {a, B}, {0, B}, {R - a, h / 2}});
    path->textRect.right -= a / 2;
}

void BuildRegularPentagonPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, B = h - 1;
    Poly(path, PathFillStroke,
         {{w / 2, 0}, {w, Rnd(h, 4, 10)}, {Rnd(w, 8, 10), B}, {Rnd(w, 2, 10), B}, {0, Rnd(h, 4, 10)}});
    path->textRect.left += Rnd(w, 2, 10);
    path->textRect.top += Rnd(h, 1, 4);
    path->textRect.right -= Rnd(w, 2, 10);
}

// Straight and bent connectors: one stroke along the route, then the
// arrowheads at its two ends.
void BuildConnectorRoutePath(const DrawingObject* obj, ShapePath* path,
                             i32 (*route)(const DrawingObject*, i32, i32, PointArray*)) {
    PointArray r{};
    route(obj, path->width, path->height, &r);
    BeginSubPath(path, PathStroke);
    for (i32 k = 0; k < r.count; ++k) AddPathPoint(path, r.data[k].x, r.data[k].y);
    // An arrowhead needs a segment for its direction, so a route of fewer than two points gets
    // none. Each call passes the neighbouring point first and the tip second, which makes the
    // heads point outward at both ends.
    if (r.count >= 2) {
        const Point a = r.data[0], b = r.data[1], y = r.data[r.count - 2], z = r.data[r.count - 1];
        AppendArrowheadPath(obj, PropLineStartArrow, path, b, a);
        AppendArrowheadPath(obj, PropLineEndArrow, path, y, z);
    }
    PointArrayClear(&r, 1);
}

// This and the wrappers like it bind a route function, so that each fits the two-argument builder
// type that FindPresetBuilder returns.
void BuildConnector1Path(const DrawingObject* obj, ShapePath* path) {
    BuildConnectorRoutePath(obj, path, AppendStraightConnectorRoute);
}
void BuildBentConnector2Path(const DrawingObject* obj, ShapePath* path) {
    BuildConnectorRoutePath(obj, path, AppendBentConnector2Route);
}
void BuildBentConnector3Path(const DrawingObject* obj, ShapePath* path) {
    BuildConnectorRoutePath(obj, path, AppendBentConnector3Route);
}
void BuildBentConnector4Path(const DrawingObject* obj, ShapePath* path) {
    BuildConnectorRoutePath(obj, path, AppendBentConnector4Route);
}
void BuildBentConnector5Path(const DrawingObject* obj, ShapePath* path) {
    BuildConnectorRoutePath(obj, path, AppendBentConnector5Route);
}

// Curved connectors follow the route of a bent connector as quarter
// ellipses: from the route's first vertex through the middle of every inner
// segment to its last vertex, each quarter leaving along the segment its
// first point lies on and arriving along the one its second point lies on.
void BuildCurvedConnectorPath(const DrawingObject* obj, ShapePath* path,
                              i32 (*route)(const DrawingObject*, i32, i32, PointArray*)) {
    u32 rotation = 0;
    GetShapeProp(obj, PropRotation, &rotation);
    // Rotations are degrees in the upper 16 bits: 0x5A is 90, 0xB4 is 180 and 0x10E is 270. Only
    // exact quarter turns count as known; a fraction in the lower bits makes the rotation unknown.
    const bool known = rotation == 0 || rotation == 0x005A0000 || rotation == 0x00B40000 || rotation == 0x010E0000;
    // The two-segment curve takes a rotation it does not know as 90
    // degrees; the others route such rotations as 0.
    PointArray r{};
    bool startsVertical = rotation == 0x005A0000 || rotation == 0x010E0000;
    // The route function's address tells which connector is being built, so a different
    // two-segment route function would have to be named here as well.
    if (route == AppendBentConnector2Route && !known) {
        const i32 R = path->width - 1, B = path->height - 1;
        PointArrayAppend(&r, Point{R, 0});
        PointArrayAppend(&r, Point{R, B});
        PointArrayAppend(&r, Point{0, B});
        startsVertical = true;
    } else {
        route(obj, path->width, path->height, &r);
    }
    BeginSubPath(path, PathStroke);
    const i32 segments = r.count - 1;
    // Keeps an empty route away from r.data[0] and bounds the arrays below: five segments give two
    // ends and three midpoints, five entries in all.
    if (segments >= 1 && segments <= 5) {
        // The curve's points, and whether the route segment under each is
        // vertical: segments alternate, the first as the rotation says.
        Point pts[8];
        bool vertical[8];
        i32 n = 0;
        pts[n] = r.data[0];
        vertical[n++] = startsVertical;
        // Only inner segments give midpoints; the first and last are represented by the route's
        // ends. A route of three segments that starts horizontally gives its start, the middle of
        // segment 1 and its end, with vertical = false, true, false. The flags must alternate,
        // because a quarter ellipse turns from one direction to the other.
        for (i32 k = 1; k + 1 < segments; ++k) {
            const Point a = r.data[k], b = r.data[k + 1];
            pts[n] = Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
            vertical[n++] = startsVertical != (k % 2 == 1);
        }
        pts[n] = r.data[r.count - 1];
        vertical[n++] = startsVertical != ((segments - 1) % 2 == 1);
        for (i32 i = 0; i + 1 < n; ++i) {
            const Point A = pts[i], E = pts[i + 1];
            PointArray q{};
            AppendQuarterEllipsePoints(std::abs(E.x - A.x), std::abs(E.y - A.y), &q);
            const i32 skip = i == 0 ? 0 : 1; // the point two quarters share, once
            // The quarter's points run from (rx, 0) to (0, ry), so leaving horizontally reads them
            // backwards and leaving vertically reads them forwards. The signs turn the quarter
            // toward E, and skip drops the first point in reading order.
            if (!vertical[i]) {
                // Leaves A horizontally: about (A.x, E.y), from (0, ry) out.
                const i32 sx = E.x >= A.x ? 1 : -1, sy = A.y >= E.y ? 1 : -1;
                for (i32 j = q.count - 1 - skip; j >= 0; --j)
                    AddPathPoint(path, A.x + sx * q.data[j].x, E.y + sy * q.data[j].y);
            } else {
                // Leaves A vertically: about (E.x, A.y), from (rx, 0) in.
                const i32 sx = A.x >= E.x ? 1 : -1, sy = E.y >= A.y ? 1 : -1;
                for (i32 j = skip; j < q.count; ++j) AddPathPoint(path, E.x + sx * q.data[j].x, A.y + sy * q.data[j].y);
            }
            PointArrayClear(&q, 1);
        }
    }
    PointArrayClear(&r, 1);
    // The route is already released here; this call gets just the object and the path, so it comes
    // after the curve has been added.
    AppendCurvedConnectorArrowheads(obj, path);
}

void BuildCurvedConnector2Path(const DrawingObject* obj, ShapePath* path) {
    BuildCurvedConnectorPath(obj, path, AppendBentConnector2Route);
}
void BuildCurvedConnector3Path(const DrawingObject* obj, ShapePath* path) {
    BuildCurvedConnectorPath(obj, path, AppendBentConnector3Route);
}
void BuildCurvedConnector4Path(const DrawingObject* obj, ShapePath* path) {
    BuildCurvedConnectorPath(obj, path, AppendBentConnector4Route);
}
void BuildCurvedConnector5Path(const DrawingObject* obj, ShapePath* path) {
    BuildCurvedConnectorPath(obj, path, AppendBentConnector5Route);
}

// Line callouts: the box, the callout line of one to three segments from
// adjust pairs, the accent bar at the line's last x in the accent-bar
// variants, and the arrowheads.
struct LineCallout {
    i32 segments;
    bool boxOutlined, accentBar;
    // Pairs of x and y in 21600 units, one pair more than there are segments; the unused tail
    // stays zero. Values may lie outside 0 to 21600: with R = 150, -1440 is 10 pixels left of the
    // box and 23040 is 10 pixels past its right edge.
    i32 defaults[8];
};

// clang-format off
constexpr LineCallout kLineCallouts[12] = {
    {1, false, false, {0, 0, -1440, 4320}},
    {2, false, false, {0, 0, 0, 4320, -1440, 4320}},
    {3, false, false, {0, 0, 0, 0, 0, 4320, 23040, 4320}},
    {1, false, true, {0, 0, -1800, 4320}},
    {2, false, true, {0, 0, 0, 4320, -1800, 4320}},
    {3, false, true, {0, 0, 0, 0, 0, 4320, 23400, 4320}},
    {1, true, false, {0, 0, -1440, 4320}},
    {2, true, false, {0, 0, 0, 4320, -1440, 4320}},
    {3, true, false, {0, 0, 0, 0, 0, 4320, 23040, 4320}},
    {1, true, true, {0, 0, -1800, 4320}},
    {2, true, true, {0, 0, 0, 4320, -1800, 4320}},
    {3, true, true, {0, 0, 0, 0, 0, 4320, 23400, 4320}},
};
// clang-format on

void BuildLineCalloutPath(const DrawingObject* obj, ShapePath* path) {
    // The table is indexed by the object's own type, so presetType must be 41 to 52. Rows come in
    // threes by number of segments: 41 to 43 plain, 44 to 46 with the bar, 47 to 49 outlined, 50
    // to 52 with both. Type 47 reads row 6, one segment with an outlined box.
    const LineCallout& c = kLineCallouts[obj->presetType - 41];
    const i32 R = path->width - 1, B = path->height - 1;
    Poly(path, c.boxOutlined ? PathFillStroke : PathFill, {{0, 0}, {R, 0}, {R, B}, {0, B}});
    Point p[4];
    // Adjust values are numbered from 1, x before y, so point i reads 2i + 1 and 2i + 2. Three
    // segments need four points, which fills p exactly.
    for (i32 i = 0; i <= c.segments; ++i)
        p[i] = Point{Adj(obj, 2 * i + 1, R, c.defaults[2 * i]), Adj(obj, 2 * i + 2, B, c.defaults[2 * i + 1])};
    BeginSubPath(path, PathStroke);
    for (i32 i = 0; i <= c.segments; ++i) AddPathPoint(path, p[i].x, p[i].y);
    const Point last = p[c.segments], before = p[c.segments - 1];
    if (c.accentBar) Poly(path, PathStroke, {{last.x, 0}, {last.x, B}});
    AppendArrowheadPath(obj, PropLineStartArrow, path, p[1], p[0]);
    AppendArrowheadPath(obj, PropLineEndArrow, path, before, last);
}

} // namespace

ShapePathBuilder FindPresetBuilder(i32 preset) {
    // The cast turns negative numbers into large ones, so this one test rejects both ends: -1
    // becomes 4294967295. The text box, 202, is the single number above 188 with a builder.
    if (u32(preset) > 188u) return preset == PresetTextBox ? BuildRectanglePath : nullptr;
    switch (preset) {
        case 0: return BuildFreeformShapePath;
        case 1:
        case 109: return BuildRectanglePath;
        case 2: return BuildRoundedRectanglePath;
        case 3:
        case 120: return BuildOvalPath;
        case 4:
        case 110: return BuildDiamondPath;
        case 5: return BuildIsoscelesTrianglePath;
        case 6: return BuildRightTrianglePath;
        case 7: return BuildParallelogramPath;
        case 8: return BuildTrapezoidPath;
        case 9: return BuildHexagonPath;
        case 10: return BuildOctagonPath;
        case 11: return BuildCrossPath;
        case 12: return BuildStarPath;
        case 13: return BuildRightArrowPath;
        case 15: return BuildPentagonPath;
        case 16: return BuildCubePath;
        case 19: return BuildArcPath;
        case 20: return BuildStraightConnectorPath;
        case 21: return BuildPlaquePath;
        case 22: return BuildCanPath;
        case 23: return BuildDonutPath;
        case 32: return BuildConnector1Path;
        case 33: return BuildBentConnector2Path;
        case 34: return BuildBentConnector3Path;
        case 35: return BuildBentConnector4Path;
        case 36: return BuildBentConnector5Path;
        case 37: return BuildCurvedConnector2Path;
        case 38: return BuildCurvedConnector3Path;
        case 39: return BuildCurvedConnector4Path;
        case 40: return BuildCurvedConnector5Path;
        case 55: return BuildChevronPath;
        case 56: return BuildRegularPentagonPath;
        default:
            // The line callouts share one builder, which looks up the variant itself. Everything
            // else goes on to the other families, and their null reaches the caller, who must test
            // for it before calling.
            if (preset >= 41 && preset <= 52) return BuildLineCalloutPath;
            return FindMorePresetBuilder(preset);
    }
}
