// Preset outlines of the rounded callout, the left-up and bent-up arrows,
// the sun, the double brace and the double wave.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "drawing/planegeometry.h"
#include "drawing/presetmath.h"
#include "drawing/presets.h"
#include "drawing/shapepath.h"
#include "foundation/muldiv.h"

namespace {

using namespace presetmath;

// The outline is one ellipse of 2 * rx by 2 * ry cut into four quarters, each moved into its
// corner of the box. The straight sides come from joining the quarters, and the tail is spliced in
// between two of them as two extra points.
void BuildRoundedRectangularCalloutPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 rx = Rnd(w, 1, 6), ry = Rnd(h, 1, 6);
    PointArray e{};
    const i32 n = AppendEllipsePoints(2 * rx, 2 * ry, &e);
    const i32 q = n / 4;
    // Offsets by quarter in the order the ellipse is traced: top right, top left, bottom left,
    // bottom right. The splice indices below rely on this order, so index q lies on the top side,
    // 2 * q on the left and 3 * q on the bottom.
    const Point move[4] = {{w - 2 * rx, 0}, {0, 0}, {0, h - 2 * ry}, {w - 2 * rx, h - 2 * ry}};
    for (i32 k = 0; k < e.count; ++k) {
        // Points left over when the count does not divide by four go to the last quarter, and q ==
        // 0 must not reach the division.
        const i32 quarter = q > 0 && k / q < 4 ? k / q : 3;
        e.data[k].x += move[quarter].x;
        e.data[k].y += move[quarter].y;
    }
    Point T{};
    GetCalloutTipPoint(obj, w, h, &T);
    const bool right = T.x > w / 2, lower = T.y > h / 2;
    // The offsets are scaled by the box size, so the box diagonals decide the side. With w = 200,
    // h = 100 and a tip at (160, 90), 40 / 100 beats 60 / 200 and the tail leaves the bottom side,
    // although the tip lies further out horizontally.
    const bool vertical = w != 0 && h != 0 && std::fabs(double(T.y - h / 2)) / h > std::fabs(double(T.x - w / 2)) / w;
    // Where the base point and the tip go in, and in which order.
    Point P{};
    // The tail needs only one base point P, because the end of the neighbouring corner quarter
    // serves as the other. tipFirst says whether the trace meets the tip or P first. For a tip at
    // the lower right, the trace leaves the bottom right corner, visits T, then P at 7/12 of the
    // height, and closes up the right side.
    i32 at = 0;
    bool tipFirst = false;
    if (right && lower && !vertical)
        P = {R, Rnd(h, 7, 12)}, at = e.count, tipFirst = true;
    else if (right && lower)
        P = {Rnd(w, 7, 12), B}, at = 3 * q, tipFirst = false;
    else if (right && !vertical)
        P = {R, Rnd(h, 5, 12)}, at = 0, tipFirst = false;
    else if (right)
        P = {Rnd(w, 7, 12), 0}, at = q, tipFirst = true;
    else if (lower && vertical)
        P = {Rnd(w, 5, 12), B}, at = 3 * q, tipFirst = true;
    else if (lower)
        P = {0, Rnd(h, 7, 12)}, at = 2 * q, tipFirst = false;
    else if (vertical)
        P = {Rnd(w, 5, 12), 0}, at = q, tipFirst = false;
    else
        P = {0, Rnd(h, 5, 12)}, at = 2 * q, tipFirst = true;
    if (at > e.count) at = e.count;
    // Both inserts use the same index, so the second one ends up in front of the first. That is
    // why the point to be visited later is inserted first.
    PointArrayInsert(&e, at, tipFirst ? P : T);
    PointArrayInsert(&e, at, tipFirst ? T : P);
    BeginSubPath(path, PathFillStroke);
    for (i32 k = 0; k < e.count; ++k) AddPathPoint(path, e.data[k].x, e.data[k].y);
    PointArrayClear(&e, 1);
    // The factor is (1 - 1 / sqrt(2)) / 2 of the corner diameter, the distance from a side to the
    // middle of a corner arc. A box 600 wide has a corner diameter of 200, and the text moves in
    // by 29.
    InflateRect(&path->textRect, i32(-0.14644660940672624 * Rnd(w, 2, 6)), i32(-0.14644660940672624 * Rnd(h, 2, 6)));
}

// The adjustments are 21600ths, applied to R for x and to B for y: a1 is where both heads begin,
// a2 the far edge of both shafts and a3 the depth of the heads. The shape is therefore symmetric
// about the box diagonal only when the box is square.
void BuildLeftUpArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a1 = Raw(obj, 1, 9257), a2 = Raw(obj, 2, 18514), a3 = Raw(obj, 3, 6171);
    const i32 X1 = Rnd(R, a1, 21600), X2 = Rnd(R, a2, 21600), X3 = Rnd(R, a3, 21600);
    const i32 Y1 = Rnd(B, a1, 21600), Y2 = Rnd(B, a2, 21600), Y3 = Rnd(B, a3, 21600);
    // Runs clockwise from the upper tip. R - X2 + X1 is X2 mirrored about that tip's axis, and B -
    // Y2 + Y1 is Y2 mirrored about the left tip's axis, so both shafts stay centred under their
    // heads.
    Poly(path, PathFillStroke,
         {{(w + X1 - 1) / 2, 0},
          {R, Y3},
          {X2, Y3},
          {X2, Y2},
          {X3, Y2},
          {X3, B},
          {0, (h + Y1 - 1) / 2},
          {X3, Y1},
          {X3, B - Y2 + Y1},
          {R - X2 + X1, B - Y2 + Y1},
          {R - X2 + X1, Y3},
          {X1, Y3}});
    // Finds where the shaft edge would cut the slanted side of the left head, so that text may
    // reach into the head. With h = 101, Y1 = 40, Y2 = 85 and X3 = 30, d is 40 - 70 = -30 and the
    // left side moves by -15 * 30 / -30 = 15. A flat head gives d == 0 and is left out to avoid
    // the division.
    const i32 d = Y1 - (h + Y1 - 1) / 2;
    if (d != 0) path->textRect.left += Rnd((h + Y1) / 2 - Y2, X3, d);
    path->textRect.top += B - Y2 + Y1;
    path->textRect.right -= R - X2;
    path->textRect.bottom -= B - Y2;
}

void BuildBentUpArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a1 = Raw(obj, 1, 9257), a2 = Raw(obj, 2, 18514), a3 = Raw(obj, 3, 7200);
    const i32 X1 = Rnd(R, a1, 21600), Xm = Rnd(R, (a1 + 21600) / 2, 21600), X2 = Rnd(R, a2, 21600);
    // X4 is the shaft's right edge mirrored about the tip axis Xm. Y4 gives the horizontal bar the
    // same share of the height as the shaft has of the width: with the defaults the shaft is 18514
    // - 12343 = 6171 wide and the bar is 21600 - 15429 = 6171 high.
    const i32 Y3 = Rnd(B, a3, 21600), X4 = Rnd(R, a1 - a2 + 21600, 21600), Y4 = Rnd(B, a1 + 2 * (21600 - a2), 21600);
    Poly(path, PathFillStroke, {{Xm, 0}, {R, Y3}, {X2, Y3}, {X2, B}, {0, B}, {0, Y4}, {X4, Y4}, {X4, Y3}, {X1, Y3}});
    // The text keeps to the horizontal bar by fixed fractions of the box, so these two lines do
    // not follow the adjustments.
    path->textRect.top += Rnd(h, 4, 6);
    path->textRect.right -= Rnd(w, 2, 14);
}

// A disc inset by a from the left and right, plus eight separate triangles. The vertical radius is
// the horizontal one scaled by h / w, so the disc keeps the proportions of the box.
void BuildSunPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, w, 5400), r = w / 2 - a, ry = Rnd(h, r, w), s = Rnd(h, 2, 10), u = Rnd(w, 2, 10);
    BeginSubPath(path, PathFillStroke);
    AddEllipse(path, 2 * r, 2 * ry, a, h / 2 - ry);
    // Takes a direction as (y, x) with y pointing up and gives the point on the ellipse that fills
    // the box. The diagonal rays have their tips there.
    auto P = [&](double y, double x) {
        Point p{};
        EllipsePointAtAngle(w, h, SafeAtan2(y, x), &p);
        return p;
    };
    // The same lookup on the disc. The result is relative to the disc's own bounding box, hence
    // the shift by its top left corner.
    auto D = [&](double y, double x) {
        Point p{};
        EllipsePointAtAngle(2 * r, 2 * ry, SafeAtan2(y, x), &p);
        return Point{p.x + a, p.y + h / 2 - ry};
    };
    const double hh = h / 2, hw = w / 2;
    // A tip in box coordinates and the two directions, again (y, x) with y up, in which the base
    // corners are looked up on the disc.
    struct Ray {
        Point tip;
        double ay, ax, by, bx;
    };
    // Counterclockwise from the ray that points right. Rays along the axes end at the middle of a
    // side, diagonal ones on the box ellipse. hh and hw hold already halved integers, so an odd
    // size loses its half here as it does in h / 2 and w / 2.
    const Ray rays[8] = {
        {{R, h / 2}, -double(s), hw, double(s), hw},   {P(hh, hw), double(s), hw, hh, double(u)},
        {{w / 2, 0}, hh, double(u), hh, -double(u)},   {P(hh, -hw), hh, -double(u), double(s), -hw},
        {{0, h / 2}, double(s), -hw, -double(s), -hw}, {P(-hh, -hw), -double(s), -hw, -hh, -double(u)},
        {{w / 2, B}, -hh, -double(u), -hh, double(u)}, {P(-hh, hw), -hh, double(u), -double(s), hw},
    };
    for (const Ray& ray : rays) {
        // Pulls a base corner a quarter of the way towards the tip, which leaves a gap between
        // disc and ray. A base x of 80 with a tip x of 100 becomes 85.
        auto toward = [&](Point p) { return Point{p.x + (ray.tip.x - p.x) / 4, p.y + (ray.tip.y - p.y) / 4}; };
        Poly(path, PathFillStroke, {ray.tip, toward(D(ray.ay, ray.ax)), toward(D(ray.by, ray.bx))});
    }
    // Brings the text down to the rectangle inscribed in the disc: 0.2929 is 1 - 1 / sqrt(2), and
    // a is the disc's own inset. For r = 100 the cast yields -28, from which a is then subtracted.
    InflateRect(&path->textRect, i32(0.5 - 0.2928932188134525 * r) - a,
                i32(0.5 - 0.2928932188134525 * ry) - Rnd(h, a, w));
}

// All eight curls are the same quarter circle of radius x, mirrored and moved. The smaller box
// side is the base of the adjustment, so the curls stay circular in an oblong box.
void BuildDoubleBracePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h, H = h / 2;
    const i32 x = Adj(obj, 1, m, 1878);
    PointArray q{};
    AppendQuarterEllipsePoints(x, x, &q);
    const i32 n = q.count;
    // Reverses and mirrors the quarter so that it runs from (2 * x, 0) down to (x, x), the upper
    // curl of the left brace. The loops below count up or down depending on whether a mirrored
    // copy must be walked forwards or backwards.
    auto V = [&](i32 j) { return Point{2 * x - q.data[n - 1 - j].x, x - q.data[n - 1 - j].y}; };
    // The fill is one closed region between the braces: down the left one in four curls, then up
    // the right one in four. It carries no stroke, since that would also draw the top and bottom
    // joining lines.
    BeginSubPath(path, PathFill);
    const i32 first = path->points.count;
    for (i32 j = 0; j < n; ++j) AddPathPoint(path, V(j).x, V(j).y);
    for (i32 j = n - 1; j >= 0; --j) AddPathPoint(path, 2 * x - V(j).x, H - V(j).y);
    for (i32 j = 0; j < n; ++j) AddPathPoint(path, 2 * x - V(j).x, H + V(j).y);
    for (i32 j = n - 1; j >= 0; --j) AddPathPoint(path, V(j).x, B - V(j).y);
    for (i32 j = 0; j < n; ++j) AddPathPoint(path, R - V(j).x, B - V(j).y);
    for (i32 j = n - 1; j >= 0; --j) AddPathPoint(path, R - 2 * x + V(j).x, H + V(j).y);
    for (i32 j = 0; j < n; ++j) AddPathPoint(path, R - 2 * x + V(j).x, H - V(j).y);
    for (i32 j = n - 1; j >= 0; --j) AddPathPoint(path, R - V(j).x, V(j).y);
    PointArrayClear(&q, 1);
    // Each brace is stroked as an open copy of its half of the fill. This relies on every loop
    // above adding exactly n points, left brace first; an extra point in between would shift both
    // copies.
    CopySubPath(path, PathStroke, first, 4 * n);
    CopySubPath(path, PathStroke, first + 4 * n, 4 * n);
    const i32 t = i32(x * 0.7071067811865475 + 0.5);
    InflateRect(&path->textRect, -(t + x), -t);
}

// Two periods of a cubic wave along the top, and the same wave back along the bottom. One edge may
// start further in than the other, which makes the shape lean.
void BuildDoubleWavePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, B, 1350);
    i32 sT = 0, sB = 0, e = R;
    u32 raw = 0;
    // The second adjustment is a position across the width with 10800 as the middle. Above it the
    // bottom edge starts further right, below it the top edge does, so at most one of sT and sB is
    // non-zero. With w = 201 and 16200, c is 150, e is 100 and sB is 100: the top covers x 0 to 99
    // and the bottom 101 to 200.
    if (GetShapeProp(obj, PropAdjust1 + 1, &raw)) {
        const i32 v = i32(raw);
        if (v > 10800) {
            const i32 c = Rnd(R, v, 21600);
            e = w + 2 * (w / 2 - c) - 1;
            sB = w - e - 1;
        } else {
            sT = 2 * (w / 2 - Rnd(R, v, 21600));
        }
    }
    // Length of one period in pixels, as each edge holds two. Very narrow or strongly leaning
    // shapes reach 0, and then the sub-path stays empty and k % p is never evaluated.
    const i32 p = (e - sT + 1) / 2;
    BeginSubPath(path, PathFillStroke);
    if (p < 1) return;
    auto y = [&](i32 i) {
        // s goes from -1 to 1 over a period, and the cubic is zero at both ends and in the middle.
        // Its extreme of about 0.385 times the constant is close to 1, so the wave swings by a to
        // either side. A period of one pixel would divide by zero and uses s = 0.
        const double s = p > 1 ? 2.0 * i / (p - 1) - 1 : 0;
        return i32((s * s - 1) * a * s * 2.594033722438392 + 0.5);
    };
    for (i32 k = 0; k < 2 * p; ++k) AddPathPoint(path, sT + k, a - y(k % p));
    // Goes from right to left so that the outline closes without crossing itself. It takes the
    // phase from the same k % p, which keeps the two edges parallel.
    for (i32 k = 2 * p; k >= 1; --k) AddPathPoint(path, sB + k, B - a - y(k % p));
    InflateRect(&path->textRect, -(sB + sT), -a);
}

// The eleven puffs of the cloud callout: size, centre (in 10000ths of the
// box) and the degrees of polar angle between which each rim shows.
struct Puff {
    i16 x, y, cx, cy;
    // The end may be smaller than the start: 303 and 82 describe the arc that passes through 0
    // degrees, on the right side of the puff.
    double s, t;
};
// clang-format off
constexpr Puff kPuffs[11] = {
    {2167, 3000, 6083, 1500, 40, 165},   {2250, 3125, 7750, 1563, 0, 156},   {2330, 3250, 8670, 2900, 303, 82},
    {3100, 4300, 8450, 4875, 275, 37},   {2600, 3750, 7300, 7000, 235, 65},  {3100, 4300, 5100, 7875, 202, 355},
    {3167, 3875, 2875, 7438, 203, 304},  {2100, 2688, 1250, 6800, 135.5, 292}, {2063, 2700, 1083, 4725, 101, 270},
    {3100, 4300, 2400, 3125, 47, 198},   {2667, 4250, 4333, 2375, 52, 150},
};
// clang-format on

void AddCentredEllipse(ShapePath* path, i32 pw, i32 ph, Point c) {
    AddEllipse(path, pw, ph, c.x - pw / 2, c.y - ph / 2);
}

// Fills come first, then the visible rims, then the three bubbles that lead to the tip. Filling
// and stroking in one loop would put the fill of a later puff after the rim of an earlier one.
void BuildCloudCalloutPath(const DrawingObject* obj, ShapePath* path) {
    constexpr double kDegree = 3.141592653589793 / 180;
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    // A plain rectangle under the middle of the cloud, filled so that no gap shows between the
    // puffs.
    Poly(path, PathFill,
         {{Rnd(w, 3, 20), Rnd(h, 3, 20)},
          {Rnd(w, 4, 5), Rnd(h, 3, 20)},
          {Rnd(w, 4, 5), Rnd(h, 4, 5)},
          {Rnd(w, 3, 20), Rnd(h, 4, 5)}});
    for (const Puff& p : kPuffs) {
        BeginSubPath(path, PathFill);
        AddCentredEllipse(path, Rnd(w, p.x, 10000), Rnd(h, p.y, 10000),
                          Point{Rnd(w, p.cx, 10000), Rnd(h, p.cy, 10000)});
    }
    for (const Puff& p : kPuffs) {
        // These must stay the same expressions as in the fill loop, including the halving in
        // AddCentredEllipse, or the rims drift away from the filled edges.
        const i32 pw = Rnd(w, p.x, 10000), ph = Rnd(h, p.y, 10000);
        const Point c{Rnd(w, p.cx, 10000), Rnd(h, p.cy, 10000)};
        PointArray a{};
        AppendEllipseArcPoints(pw, ph, EllipseParamToPolarAngle(p.s * kDegree, pw, ph),
                               EllipseParamToPolarAngle(p.t * kDegree, pw, ph), &a);
        BeginSubPath(path, PathStroke);
        for (i32 k = 0; k < a.count; ++k) AddPathPoint(path, a.data[k].x + c.x - pw / 2, a.data[k].y + c.y - ph / 2);
        PointArrayClear(&a, 1);
    }
    Point T{}, P{};
    GetCalloutTipPoint(obj, w, h, &T);
    // P is where the line from the centre to the tip meets the box ellipse. The y difference is
    // turned round because the angle counts y upwards while box coordinates count it downwards.
    EllipsePointAtAngle(w, h, SafeAtan2(h / 2 - T.y, T.x - w / 2), &P);
    // The bubbles sit 3/11 and 8/11 of the way from P to the tip, and the last one on the tip
    // itself. With P.x = 100 and T.x = 210 their centres are at 130, 180 and 210.
    const Point b1{P.x + Rnd(T.x - P.x, 3, 11), P.y + Rnd(T.y - P.y, 3, 11)};
    const Point b2{P.x + Rnd(T.x - P.x, 8, 11), P.y + Rnd(T.y - P.y, 8, 11)};
    BeginSubPath(path, PathFillStroke);
    AddCentredEllipse(path, Rnd(R, 1, 6), Rnd(B, 1, 6), b1);
    BeginSubPath(path, PathFillStroke);
    AddCentredEllipse(path, Rnd(R, 1, 9), Rnd(B, 1, 9), b2);
    BeginSubPath(path, PathFillStroke);
    AddCentredEllipse(path, Rnd(R, 1, 18), Rnd(B, 1, 18), T);
    InflateRect(&path->textRect, i32(0.5 - 0.14644660940672624 * w), i32(0.5 - 0.14644660940672624 * h));
}

// Has no adjustments; all proportions are fixed. Two half ellipses around (rx, ry) form the bend.
// For w = 400 the outer radius is 170 and the inner 60, so the left leg covers 0 to 110, the right
// one 230 to 340, and the head spreads from 180 to 399.
void BuildUTurnArrowPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 rx = Rnd(w, 17, 40), ry = Rnd(h, 17, 44), sx = Rnd(w, 3, 20), sy = Rnd(h, 5, 44);
    // Appends a quarter of the bend above its centre. up walks it from the side to the top,
    // otherwise from the top to the side; signX picks the left (-1) or right (1) half.
    auto quarter = [&](i32 qrx, i32 qry, bool up, i32 signX) {
        PointArray q{};
        AppendQuarterEllipsePoints(qrx, qry, &q);
        for (i32 j = 0; j < q.count; ++j) {
            const Point v = q.data[up ? j : q.count - 1 - j];
            AddPathPoint(path, rx + signX * v.x, ry - v.y);
        }
        PointArrayClear(&q, 1);
    };
    BeginSubPath(path, PathFillStroke);
    quarter(rx, ry, true, -1);
    quarter(rx, ry, false, 1);
    AddPathPoint(path, R, ry);
    AddPathPoint(path, Rnd(w, 29, 40), Rnd(h, 29, 44));
    AddPathPoint(path, Rnd(w, 9, 20), ry);
    // The inner bend is walked back from right to left, opposite to the outer one, so that both
    // belong to one closed outline.
    quarter(sx, sy, true, 1);
    quarter(sx, sy, false, -1);
    AddPathPoint(path, rx - sx, B);
    AddPathPoint(path, 0, B);
    path->textRect.top += ry;
    path->textRect.right -= Rnd(w, 6, 8);
}

// The curved ribbons: the band bends along the parabola f.
void BuildCurvedRibbon(const DrawingObject* obj, ShapePath* path, bool up) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a1 = Raw(obj, 1, 5400), a2 = Raw(obj, 2, up ? 16200 : 5400), a3 = Raw(obj, 3, up ? 2700 : 18900);
    // c1 and c14 bound the centre band; c9 and c2 lie 2700 units further in and bound the folds.
    // With a1 = 5400 the four are at 1/4, 3/8, 5/8 and 3/4 of the width.
    const i32 c1 = Rnd(R, a1, 21600), c9 = Rnd(R, a1 + 2700, 21600), c2 = Rnd(R, 18900 - a1, 21600),
              c14 = Rnd(R, 21600 - a1, 21600);
    // k is the depth of the bend and d the vertical step between centre band and tails. The
    // downward form measures a2 and a3 from the opposite side, so both sets of defaults give an
    // eighth of the height for each.
    const i32 k = up ? Rnd(h, a3, 21600) : Rnd(h, 21600 - a3, 21600);
    const i32 d = up ? Rnd(B, 21600 - a3 - a2, 21600) : Rnd(B, a3 + a2 - 21600, 21600);
    // Height of the notch in the tails, halfway between the tail's upper and lower edge at 1/8 of
    // the width. There f is 9/16 of k, which is where the sixteenths come from. The defaults give
    // 12319 upwards and 9281 downwards, mirror images within 21600.
    const i32 e = up ? Rnd(B, (9 * a3) / 16 + a2 / 2 - a3 - a2 + 21600, 21600)
                     : Rnd(B, (21600 - a2) / 2 + (7 * (21600 - a3)) / 16, 21600);
    // f is k at both sides and 0 in the middle. Adding it bows the band upwards and subtracting it
    // makes the band sag. A box one pixel wide has R == 0 and is treated as its own middle.
    auto f = [&](i32 x) {
        const double s = R != 0 ? 2.0 * x / R - 1 : 0;
        return i32(k * s * s);
    };
    // One point per pixel column, both ends included, to the left when from is greater than to.
    // The direction of each call is part of the closed outline.
    auto run = [&](i32 from, i32 to, auto y) {
        if (from <= to)
            for (i32 x = from; x <= to; ++x) AddPathPoint(path, x, y(x));
        else
            for (i32 x = from; x >= to; --x) AddPathPoint(path, x, y(x));
    };
    BeginSubPath(path, PathFillStroke);
    if (!up) {
        // The tail's edge goes on past c1 as far as c9, and the next run jumps back to c1. This
        // overlap is the fold, shaded further down. When bending upwards the overlaps lie on the
        // lower edge instead.
        run(0, c9, [&](i32 x) { return k - f(x); });
        run(c1, c14, [&](i32 x) { return k + d - f(x); });
        run(c2, R, [&](i32 x) { return k - f(x); });
        AddPathPoint(path, Rnd(R, 7, 8), e);
        run(R, c14, [&](i32 x) { return h - 1 - d - f(x); });
        run(c14, c1, [&](i32 x) { return h - 1 - f(x); });
        run(c1, 0, [&](i32 x) { return h - 1 - d - f(x); });
        AddPathPoint(path, Rnd(R, 1, 8), e);
        // Creases between centre band and tails. They need their own strokes because the outline
        // does not pass along them.
        Poly(path, PathStroke, {{c1, k + d - f(c1)}, {c1, h - 1 - d - f(c1)}});
        Poly(path, PathStroke, {{c14, k + d - f(c14)}, {c14, h - 1 - d - f(c14)}});
        BeginSubPath(path, PathShadedFace);
        run(c1, c9, [&](i32 x) { return k + d - f(x); });
        AddPathPoint(path, c9, k - f(c9));
        BeginSubPath(path, PathShadedFace);
        run(c2, c14, [&](i32 x) { return k + d - f(x); });
        AddPathPoint(path, c2, k - f(c2));
        path->textRect.bottom -= Rnd(h, 1, 40);
        path->textRect.top += Rnd(h, 1, 4);
    } else {
        run(0, c1, [&](i32 x) { return d + f(x); });
        run(c1, c14, [&](i32 x) { return f(x); });
        run(c14, R, [&](i32 x) { return d + f(x); });
        AddPathPoint(path, Rnd(R, 7, 8), e);
        run(R, c2, [&](i32 x) { return B - k + f(x); });
        run(c14, c1, [&](i32 x) { return B - k - d + f(x); });
        run(c9, 0, [&](i32 x) { return B - k + f(x); });
        AddPathPoint(path, Rnd(R, 1, 8), e);
        Poly(path, PathStroke, {{c1, d + f(c1)}, {c1, B - k - d + f(c1)}});
        Poly(path, PathStroke, {{c14, d + f(c14)}, {c14, B - k - d + f(c14)}});
        BeginSubPath(path, PathShadedFace);
        run(c1, c9, [&](i32 x) { return B - k - d + f(x); });
        AddPathPoint(path, c9, B - k + f(c9));
        BeginSubPath(path, PathShadedFace);
        run(c2, c14, [&](i32 x) { return B - k - d + f(x); });
        AddPathPoint(path, c2, B - k + f(c2));
        path->textRect.top += Rnd(h, 1, 40);
        path->textRect.bottom -= Rnd(h, 1, 4);
    }
    path->textRect.left += Rnd(w, 1, 4);
    path->textRect.right -= Rnd(w, 1, 4);
}

void BuildCurvedDownRibbonPath(const DrawingObject* obj, ShapePath* path) { BuildCurvedRibbon(obj, path, false); }
void BuildCurvedUpRibbonPath(const DrawingObject* obj, ShapePath* path) { BuildCurvedRibbon(obj, path, true); }

void BuildBentArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 15120), b = Adj(obj, 2, B, 2700);
    // s is the height of the tip and half the height of the head; b is how far the head stands out
    // above and below the bar. The outer bend is centred at (ox, oy + b), level with the lower end
    // of the head.
    const i32 ox = Rnd(w, 8, 14), s = Rnd(h, 6079, 21600), oy = Rnd(h, 12158, 21600) - b;
    // The inner radius grows with b, so that the upright shaft thins together with the bar. With b
    // at half of base, ix is half of ox and the shaft is ox / 2 wide; with b equal to base it has
    // no width left.
    const i32 base = Rnd(B, 6079, 21600), ix = base != 0 ? Rnd(ox, b, base) : 0;
    auto quarter = [&](i32 qrx, i32 qry, bool up) {
        PointArray q{};
        AppendQuarterEllipsePoints(qrx, qry, &q);
        for (i32 j = 0; j < q.count; ++j) {
            const Point v = q.data[up ? j : q.count - 1 - j];
            AddPathPoint(path, ox - v.x, oy + b - v.y);
        }
        PointArrayClear(&q, 1);
    };
    BeginSubPath(path, PathFillStroke);
    quarter(ox, oy, true);
    for (const Point& p : {Point{a, b}, Point{a, 0}, Point{R, s}, Point{a, 2 * s}, Point{a, 2 * s - b}})
        AddPathPoint(path, p.x, p.y);
    // Walked backwards, from the underside of the bar round to the right side of the shaft, to
    // return along the outer bend drawn first.
    quarter(ix, b, false);
    AddPathPoint(path, ox - ix, B);
    AddPathPoint(path, 0, B);
    path->textRect.left += w / 2;
    path->textRect.top += Rnd(h, 6, 46);
    path->textRect.right -= Rnd(w, 3, 20);
    path->textRect.bottom -= Rnd(h, 26, 46);
}

// An upward arrow on a double-headed horizontal one, symmetric about the middle. Only the upper
// arrow is set directly; the side heads and the lower shaft are derived from its proportions.
void BuildLeftRightUpArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a1 = Raw(obj, 1, 6480), a2 = Raw(obj, 2, 8640), x4 = Adj(obj, 3, B, 6171);
    const i32 c1 = Rnd(R, a1, 21600), c2 = Rnd(R, a2, 21600);
    const double r = w != 0 ? double(w - 2 * c1) / w : 0, q = h != 0 ? double(x4) / h : 0;
    // Height of the side heads from the relative width r of the upper head: 0 for r = 0, the full
    // height for r = 1, and about 0.59 of h for the default r = 0.4.
    const i32 e = i32((((0.5 * r - 1.5) * r + 2) * r) * h);
    // f is the thickness of the horizontal shaft, which loses height as the upper head stands out
    // further beyond its own shaft. mid and low place it evenly about B - e / 2, the height of the
    // side tips.
    const i32 f = e - 2 * ((3 * Rnd(h, c2 - c1, w)) / 2);
    const i32 g = i32((0.7 - 0.2 * q) * q * w);
    const i32 mid = B - (f + e) / 2, low = B - (e - f) / 2;
    Poly(path, PathFillStroke,
         {{w / 2, 0},
          {R - c1, x4},
          {R - c2, x4},
          {R - c2, mid},
          {R - g, mid},
          {R - g, B - e},
          {R, B - e / 2},
          {R - g, B},
          {R - g, low},
          {g, low},
          {g, B},
          {0, B - e / 2},
          {g, B - e},
          {g, mid},
          {c2, mid},
          {c2, x4},
          {c1, x4}});
    const i32 y12 = B - e / 2, y13 = B - e, y14 = mid;
    // Follows the slanted side of a head from its tip to the height of the shaft's edge, which
    // comes to about g * f / e. Text can thus reach into both heads. A head without height would
    // divide by zero.
    const i32 t = y13 != y12 ? Rnd(g, y14 - y12, y13 - y12) : 0;
    path->textRect.left += t;
    path->textRect.top += mid;
    path->textRect.right -= t;
    path->textRect.bottom -= h - low;
}

// Appends the vertices of a closed outline from index i to j, wrapping past
// its last vertex when i > j; returns how many.
i32 AddRun(ShapePath* path, const PointArray& o, i32 i, i32 j) {
    // Both ends are included: with 8 vertices, 6 to 1 appends 6, 7, 0, 1 and returns 4, and equal
    // indices append one vertex. i has to be a valid index, as it is read before any wrapping. The
    // test on n ends the loop if j is never met.
    i32 n = 0;
    if (o.count == 0) return 0;
    for (i32 k = i;; k = (k + 1) % o.count) {
        AddPathPoint(path, o.data[k].x, o.data[k].y);
        ++n;
        if (k == j || n > o.count) break;
    }
    return n;
}

// A ring with a bar from upper left to lower right. The ring is filled as one piece and the bar as
// another, and the strokes follow the outer rim and the two openings, so no line shows where bar
// and ring join.
void BuildNoSymbolPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1;
    const i32 a = Adj(obj, 1, R, 2700), iw = w - 2 * a, ih = Rnd(h, iw, w), tb = Rnd(h, a, w);
    PointArray O{}, I{};
    AppendEllipsePoints(w, h, &O);
    AppendEllipsePoints(iw, ih, &I);
    // u is the point of the inner ellipse in the direction of the box diagonal, v half the bar's
    // thickness in that direction. For w = h = 200 and a = 25 they are (53, 53) and (8, 8), so the
    // bar's upper left corners are sought near (-45, 61) and (-61, 45), with y up.
    const double ru = std::sqrt(double(iw) * iw * h * h + double(ih) * ih * w * w);
    const double rv = std::sqrt(double(tb) * tb * w * w + double(a) * a * h * h);
    const i32 ux = ru > 0 ? i32(double(iw) * ih * w / (2 * ru)) : 0,
              uy = ru > 0 ? i32(double(iw) * ih * h / (2 * ru)) : 0;
    const i32 vx = rv > 0 ? i32(double(tb) * a * w / (2 * rv)) : 0,
              vy = rv > 0 ? i32(double(tb) * a * h / (2 * rv)) : 0;
    auto nearest = [&](i32 x, i32 y) {
        double angle = SafeAtan2(y, x);
        // The search works with angles from 0 to a full turn, so negative ones from the lower half
        // move up by one turn: -54 degrees becomes 306.
        if (angle < 0) angle += 2 * 3.141592653589793;
        return FindEllipsePointByAngle(I.data, 0, I.count, iw / 2, ih / 2, angle);
    };
    // Counterclockwise order is iA, iB at the upper left, then iC, iD at the lower right. The runs
    // below count on it: A to B and C to D cross the ends of the bar, D to A and B to C go round
    // the two openings.
    const i32 iA = nearest(vx - ux, uy + vy), iB = nearest(-ux - vx, uy - vy);
    const i32 iC = nearest(ux - vx, -uy - vy), iD = nearest(ux + vx, vy - uy);
    // Only now do the points move into the ring. The search above takes iw / 2 and ih / 2 as the
    // centre, which fits the unshifted points alone.
    for (i32 k = 0; k < I.count; ++k) I.data[k].x += a, I.data[k].y += (h - ih) / 2;
    BeginSubPath(path, PathFill);
    for (i32 k = 0; k < O.count; ++k) AddPathPoint(path, O.data[k].x, O.data[k].y);
    if (O.count > 0) AddPathPoint(path, O.data[0].x, O.data[0].y);
    // The inner loop begins here in the shared point list. Both loops repeat their first point to
    // close, and the inner one is then reversed so that they wind in opposite directions and the
    // middle stays open.
    const i32 inner = path->points.count;
    for (i32 k = 0; k < I.count; ++k) AddPathPoint(path, I.data[k].x, I.data[k].y);
    if (I.count > 0) AddPathPoint(path, I.data[0].x, I.data[0].y);
    PointArrayReverseRange(&path->points, inner, path->points.count - inner);
    BeginSubPath(path, PathStroke);
    for (i32 k = 0; k < O.count; ++k) AddPathPoint(path, O.data[k].x, O.data[k].y);
    if (O.count > 0) AddPathPoint(path, O.data[0].x, O.data[0].y);
    BeginSubPath(path, PathFill);
    // Two short arcs in one sub-path; the straight lines joining them are the long sides of the
    // bar.
    AddRun(path, I, iA, iB);
    AddRun(path, I, iC, iD);
    // With an empty inner ellipse the indices refer to nothing, and I.data[iD] must not be read.
    if (I.count > 0) {
        BeginSubPath(path, PathStroke);
        AddRun(path, I, iD, iA);
        AddPathPoint(path, I.data[iD].x, I.data[iD].y);
        BeginSubPath(path, PathStroke);
        AddRun(path, I, iB, iC);
        AddPathPoint(path, I.data[iB].x, I.data[iB].y);
    }
    PointArrayClear(&O, 1);
    PointArrayClear(&I, 1);
    InflateRect(&path->textRect, i32(0.5 - 0.14644660940672624 * w), i32(0.5 - 0.14644660940672624 * h));
}

// The ribbons: a centre band with two tails and curled folds, all curls
// made of one small quarter ellipse.  Each run of the quarter is recorded
// so that the folds can copy it.
struct RibbonRuns {
    ShapePath* path;
    PointArray q{};
    // Absolute indices into path->points, by sub-path and run. They stay valid only as long as
    // nothing is inserted or removed before them.
    i32 start[4][4] = {};
    // Appends the quarter as the run places it; remembers where run r of
    // sub-path s begins.
    void Run(i32 s, i32 r, const QuarterRun& run) {
        start[s][r] = path->points.count;
        AddQuarterRun(path, q, run);
    }
    // Needs an earlier Run with the same s and r. It looks the point up through path for each step
    // and copies it before appending, since appending may move the array it is read from.
    void Copy(i32 s, i32 r) {
        for (i32 j = 0; j < q.count; ++j) {
            const Point v = path->points.data[start[s][r] + j];
            AddPathPoint(path, v.x, v.y);
        }
    }
};

void BuildRibbon(const DrawingObject* obj, ShapePath* path, bool up) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    // b is the step between the tails and the centre band. The upward form measures it from the
    // bottom, so it is turned into a distance by subtracting from B; both forms then use b alike.
    const i32 a = Adj(obj, 1, R, 5400), b = up ? B - Adj(obj, 2, B, 18900) : Adj(obj, 2, B, 2700);
    // Four quarter heights make up one step, so the curls meet at ry and at 3 * ry. For b = 40 the
    // rows are at 10, 11, 31 and 32, the neighbouring rows being one pixel apart.
    const i32 rx = Rnd(w, 1, 32), ry = Rnd(b, 1, 4), c = Rnd(w, 3, 32);
    RibbonRuns k{path};
    AppendQuarterEllipsePoints(rx, ry, &k.q);
    auto point = [&](i32 x, i32 y) { AddPathPoint(path, x, y); };
    if (!up) {
        // Sub-paths 0 and 2 are the tails and 1 is the centre band. The first index given to Run
        // is that number, and the folds find their curls by it, so renumbering a run means
        // changing the copies below too.
        BeginSubPath(path, PathFillStroke);
        point(a, B - b), point(0, B - b), point(Rnd(w, 1, 8), (h - b) / 2), point(0, 0);
        k.Run(0, 0, {false, a + c, 1, ry, -1});
        k.Run(0, 1, {true, a + c, 1, ry + 1, 1});
        k.Run(0, 2, {false, a + rx, -1, 3 * ry + 1, -1});
        BeginSubPath(path, PathFillStroke);
        k.Run(1, 0, {true, a + rx, -1, 3 * ry + 2, 1});
        k.Run(1, 1, {false, R - a - rx, 1, 3 * ry + 2, 1});
        k.Run(1, 2, {true, R - a - rx, 1, B - ry, 1});
        k.Run(1, 3, {false, a + rx, -1, B - ry, 1});
        BeginSubPath(path, PathFillStroke);
        point(R, 0), point(Rnd(w, 7, 8), (h - b) / 2), point(R, B - b), point(R - a, B - b);
        k.Run(2, 0, {true, R - a - rx, 1, 3 * ry + 1, -1});
        k.Run(2, 1, {false, R - a - c, -1, ry + 1, 1});
        k.Run(2, 2, {true, R - a - c, -1, ry, -1});
    } else {
        BeginSubPath(path, PathFillStroke);
        point(a, b), point(0, b), point(Rnd(w, 1, 8), b + (h - b) / 2), point(0, B);
        k.Run(0, 0, {false, a + c, 1, B - ry, 1});
        k.Run(0, 1, {true, a + c, 1, B - ry - 1, -1});
        k.Run(0, 2, {false, a + rx, -1, B - 3 * ry - 1, 1});
        BeginSubPath(path, PathFillStroke);
        k.Run(1, 0, {true, R - a - rx, 1, ry, -1});
        k.Run(1, 1, {false, a + rx, -1, ry, -1});
        k.Run(1, 2, {true, a + rx, -1, B - 3 * ry - 2, -1});
        k.Run(1, 3, {false, R - a - rx, 1, B - 3 * ry - 2, -1});
        BeginSubPath(path, PathFillStroke);
        point(R, B), point(Rnd(w, 7, 8), b + (h - b) / 2), point(R, b), point(R - a, b);
        k.Run(2, 0, {true, R - a - rx, 1, B - 3 * ry - 1, 1});
        k.Run(2, 1, {false, R - a - c, -1, B - ry - 1, -1});
        k.Run(2, 2, {true, R - a - c, -1, B - ry, 1});
    }
    // The folds: copies of curl runs closed by a corner point.
    BeginSubPath(path, PathShadedFace);
    i32 first = path->points.count;
    k.Copy(0, 1);
    k.Copy(0, 2);
    // The centre band starts at its bottom curls when hanging down and at its top ones when
    // pointing up, so the two curls next to the folds have different run numbers in the two forms.
    k.Copy(1, up ? 2 : 0);
    // The corner is built from this fold's own first and last point, which is why first is taken
    // anew for each fold. Without curl points there is nothing to read.
    if (path->points.count > first) point(path->points.data[first].x, path->points.data[path->points.count - 1].y);
    BeginSubPath(path, PathShadedFace);
    first = path->points.count;
    k.Copy(1, up ? 3 : 1);
    k.Copy(2, 0);
    k.Copy(2, 1);
    if (path->points.count > first) point(path->points.data[path->points.count - 1].x, path->points.data[first].y);
    // The quarter is shared by all runs and copies, and RibbonRuns does not release it, so this
    // has to follow the last Copy.
    PointArrayClear(&k.q, 1);
    path->textRect.left += a;
    path->textRect.right -= a;
    if (up)
        path->textRect.bottom -= b;
    else
        path->textRect.top += b;
}

void BuildDownRibbonPath(const DrawingObject* obj, ShapePath* path) { BuildRibbon(obj, path, false); }
void BuildUpRibbonPath(const DrawingObject* obj, ShapePath* path) { BuildRibbon(obj, path, true); }

// The four quarters of an even-sized circle outline, each a run of the
// outline taken through a vertex transform.
struct Quarters {
    // Owned here and released by the destructor, so BuildScroll can return early without clearing
    // anything.
    PointArray pts{};
    i32 n = 0;
    explicit Quarters(i32 d) {
        AppendEllipsePoints(d, d, &pts);
        n = pts.count / 4;
    }
    ~Quarters() { PointArrayClear(&pts, 1); }
    // The vertices keep their order whatever f does, so a mirroring f also reverses the sense in
    // which the arc is traced. Both limits are checked, and an empty outline emits nothing.
    template <class F> void Emit(ShapePath* path, i32 quarter, F f) const {
        for (i32 k = quarter * n; k < (quarter + 1) * n && k < pts.count; ++k) {
            const Point v = f(pts.data[k].x, pts.data[k].y);
            AddPathPoint(path, v.x, v.y);
        }
    }
    // Emits in the order given, so {3, 0} is a continuous half that passes the start of the
    // outline.
    template <class F> void Emit(ShapePath* path, std::initializer_list<i32> quarters, F f) const {
        for (i32 q : quarters) Emit(path, q, f);
    }
};

auto Move(i32 dx, i32 dy) {
    return [dx, dy](i32 x, i32 y) { return Point{x + dx, y + dy}; };
}

// Builds the sheet and its two rolls from one large and one small circle. The rolls and their
// curls are separate sub-paths, the curls shaded. The horizontal form repeats the parts with the
// roles of x and y exchanged.
void BuildScroll(const DrawingObject* obj, ShapePath* path, bool vertical) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R < B ? R : B, 2700);
    // Without a roll size there is nothing to curl, so the shape is a plain rectangle and the text
    // keeps the whole box.
    if (a == 0) {
        Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, B}, {0, B}});
        return;
    }
    // Halving first makes both diameters even: a = 25 gives r = 12, d = 24 and q = 6. An outline
    // of size d covers 0 to d - 1, which explains the terms with 2 * r - 1 below.
    const i32 r = a / 2, d = 2 * r, q = r / 2;
    const Quarters Q(d), P(2 * q);
    if (vertical) {
        BeginSubPath(path, PathFillStroke);
        Q.Emit(path, 0, Move(w - d, 0));
        // Mirrors the left half into the right side of a circle that starts at x = 2 * r - 1. The
        // arc then runs from top to bottom, whereas the unmirrored right half would run upwards
        // and twist the outline.
        Q.Emit(path, {1, 2}, [&](i32 x, i32 y) { return Point{4 * r - 2 - x, y}; });
        Q.Emit(path, 3, Move(w - d, 0));
        BeginSubPath(path, PathShadedFace);
        Q.Emit(path, 3, Move(2 * r - 1, 0));
        P.Emit(path, {1, 2}, Move(3 * r - q, r));
        BeginSubPath(path, PathFillStroke);
        Q.Emit(path, {0, 1}, Move(2 * r - 1, 0));
        Q.Emit(path, 0, [&](i32 x, i32 y) { return Point{x, B - y}; });
        Q.Emit(path, 3, [&](i32 x, i32 y) { return Point{x + w + 1 - 4 * r, y + h - 2 * r}; });
        AddPathPoint(path, w - 2 * r, 2 * r - 1);
        P.Emit(path, {1, 2}, [&](i32 x, i32 y) { return Point{x + 3 * r - q, 2 * r - 1 - y}; });
        BeginSubPath(path, PathFillStroke);
        const i32 first = path->points.count;
        P.Emit(path, {3, 0}, Move(r - q, h - 2 * r));
        AddPathPoint(path, 2 * r - 1, h - 2 * r);
        // Closes the curl level with its first point. A roll so small that the inner circle has no
        // points falls back to the top of the roll.
        AddPathPoint(path, 2 * r - 1, path->points.count > first ? path->points.data[first].y : h - 2 * r);
        BeginSubPath(path, PathShadedFace);
        Q.Emit(path, {1, 2, 3}, Move(0, h - 2 * r));
        P.Emit(path, {3, 0}, Move(r - q, h - 2 * r));
        // Three sides clear a full roll; the bottom needs only half of one, because the sheet
        // itself runs down to the middle of the lower roll and beyond.
        path->textRect.left += 2 * r;
        path->textRect.top += 2 * r;
        path->textRect.right -= 2 * r;
        path->textRect.bottom -= r;
        return;
    }
    BeginSubPath(path, PathFillStroke);
    // Mirrored top to bottom for the same reason as the mirrored half in the vertical form: the
    // arc must be traced in the direction of the rest of the outline.
    Q.Emit(path, {0, 1}, [&](i32 x, i32 y) { return Point{x, 4 * r - 2 - y}; });
    Q.Emit(path, {2, 3}, Move(0, h - 2 * r));
    BeginSubPath(path, PathShadedFace);
    Q.Emit(path, 3, Move(0, 2 * r - 1));
    P.Emit(path, {0, 1}, Move(2 * (r - q), 3 * r - q - 2));
    BeginSubPath(path, PathFillStroke);
    Q.Emit(path, {1, 2}, Move(0, 2 * r - 1));
    P.Emit(path, {0, 1}, [&](i32 x, i32 y) { return Point{2 * r - 1 - x, y + 3 * r - q - 1}; });
    AddPathPoint(path, 2 * r - 1, h - 2 * r);
    Q.Emit(path, 3, [&](i32 x, i32 y) { return Point{x + w - 2 * r, y + h + 1 - 4 * r}; });
    Q.Emit(path, 0, [&](i32 x, i32 y) { return Point{x + w - 2 * r, 2 * r - 1 - y}; });
    BeginSubPath(path, PathFillStroke);
    P.Emit(path, {2, 3}, Move(w - 2 * r, r - q));
    AddPathPoint(path, w + 2 * (q - r) - 1, 2 * r - 1);
    AddPathPoint(path, w - 2 * r, 2 * r - 1);
    BeginSubPath(path, PathShadedFace);
    Q.Emit(path, {3, 0, 1}, Move(w - 2 * r, 0));
    P.Emit(path, {2, 3}, Move(w - 2 * r, r - q));
    path->textRect.left += 2 * r;
    path->textRect.top += 2 * r;
    path->textRect.right -= r;
    path->textRect.bottom -= 2 * r;
}

void BuildVerticalScrollPath(const DrawingObject* obj, ShapePath* path) { BuildScroll(obj, path, true); }
void BuildHorizontalScrollPath(const DrawingObject* obj, ShapePath* path) { BuildScroll(obj, path, false); }

void BuildCircularArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    // The angles are degrees with 16 fraction bits, turned round in sign and converted to radians.
    // The default of -180 * 65536 becomes pi, so together with t2 = 0 the arrow covers the upper
    // half.
    const double t1 = -(Raw(obj, 1, -180 * 65536) / 65536.0) * kPi / 180, t2 = -(Raw(obj, 2, 0) / 65536.0) * kPi / 180;
    auto E = [&](double t) { return EllipseParamToPolarAngle(t, w, h); };
    // a3 is the inner radius in 21600ths of the box: 5400 gives an inner ellipse of half the width
    // and height.
    const i32 a3 = Raw(obj, 3, 5400), c = Rnd(R, a3, 21600), d1 = 2 * c, d2 = 2 * Rnd(B, a3, 21600);
    const i32 cx = w / 2, cy = h / 2;
    const double psi = E(t2);
    BeginSubPath(path, PathFillStroke);
    const i32 first = path->points.count;
    PointArray arc{};
    AppendEllipseArcPoints(w, h, E(t2), E(t1), &arc);
    for (i32 k = 0; k < arc.count; ++k) AddPathPoint(path, arc.data[k].x, arc.data[k].y);
    // Resets the length only, so the buffer is used again for the inner arc. That arc is then
    // appended backwards, which leaves its t2 end last, beside the head.
    arc.count = 0;
    AppendEllipseArcPoints(d1, d2, E(t2), E(t1), &arc);
    for (i32 k = arc.count - 1; k >= 0; --k)
        AddPathPoint(path, arc.data[k].x + (w - d1) / 2, arc.data[k].y + (h - d2) / 2);
    PointArrayClear(&arc, 1);
    // The head is measured from the first and last arc point, so it cannot be built when no point
    // was added.
    if (path->points.count == first) return;
    auto dist = [&](Point p) { return std::sqrt(double((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy))); };
    // Outer and inner radius at the t2 end. The head stands out from both by a quarter of the
    // outer one: 200 and 100 give corners at 50 and 250 from the centre, the latter outside the
    // box.
    const double r0 = dist(path->points.data[first]), r1 = dist(path->points.data[path->points.count - 1]);
    const double rho = r1 - r0 / 4;
    const Point A1{i32(rho * std::cos(psi)) + cx, cy - i32(rho * std::sin(psi))};
    const Point T{cx - i32(-1.25 * r0 * std::cos(psi)), cy - i32(1.25 * r0 * std::sin(psi))};
    const double f4 = E(t2 - 3 * kPi / 4), f5 = E(t2 - kPi / 4);
    const double d4x = std::cos(f4), d4y = -std::sin(f4), d5x = std::cos(f5), d5y = -std::sin(f5);
    // The arrow's point X is where two lines meet, one from T at t2 - 135 degrees and one from A1
    // at t2 - 45 degrees, solved by Cramer's rule. For t2 = 0 in a box of 400 by 400, corners
    // (250, 200) and (450, 200) meet near (350, 300).
    const double det = -d4x * d5y + d5x * d4y;
    // Stands in when the two lines are parallel, and the head then collapses onto its inner
    // corner.
    Point X = A1;
    if (det != 0) {
        const double ex = A1.x - T.x, ey = A1.y - T.y;
        const double sT = (ex * -d5y + d5x * ey) / det;
        X = Point{i32(T.x + sT * d4x), i32(T.y + sT * d4y)};
    }
    AddPathPoint(path, A1.x, A1.y);
    AddPathPoint(path, X.x, X.y);
    AddPathPoint(path, T.x, T.y);
    InflateRect(&path->textRect, i32(0.5 - 0.14644660940672624 * w), i32(0.5 - 0.14644660940672624 * h));
}

// The curved arrows: a band along a quarter ellipse (shaded where it
// turns away) and the arrow's head at its end.
struct CurvedArrowParts {
    i32 a1, a2, a3;
    std::vector<Point> q; // the quarter Q from (rx, 0) to the y axis
};

// Copies the quarter into a vector and releases the PointArray at once, so callers have nothing to
// clear. It may be empty.
std::vector<Point> QuarterOf(i32 rx, i32 ry) {
    PointArray a{};
    AppendQuarterEllipsePoints(rx, ry, &a);
    std::vector<Point> v(a.data, a.data + a.count);
    PointArrayClear(&a, 1);
    return v;
}

void Add(ShapePath* path, Point p) { AddPathPoint(path, p.x, p.y); }

// The band is two stacked quarter ellipses of height ry with the thickness t added, and 2 * ry + t
// comes to a2. With the defaults, ry is 7560 and t is 4320, which makes 19440. The head then spans
// a1 to 21600, overhanging the band by hy on either side.
void BuildCurvedRightOrLeftArrow(const DrawingObject* obj, ShapePath* path, bool right) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a1 = Raw(obj, 1, 12960), a2 = Raw(obj, 2, 19440), a3 = Raw(obj, 3, right ? 14400 : 7200);
    const i32 t = Rnd(B, (a2 - 10800) * 2 - a1, 21600), ry = Rnd(B, (a1 - a2 + 21600) / 2, 21600);
    const i32 hx = Rnd(R, a3, 21600), hy = Rnd(B, 21600 - a2, 21600);
    const std::vector<Point> Q = QuarterOf(R, ry);
    const i32 n = i32(Q.size());
    // i counts the points up to the height t / 2, where the lower edge of the far half crosses the
    // upper edge of the near half. k counts the points the near half needs to reach the head. Both
    // stop at n, so an empty quarter is harmless here.
    i32 i = 0, k = 0;
    while (i < n && Q[i].y < t / 2) ++i;
    while (k < n && (right ? Q[k].x > w - hx : Q[k].x > hx)) ++k;
    const i32 tipY = Rnd(B, (a1 + 21600) / 2, 21600);
    if (right) {
        std::vector<Point> U(n);
        for (i32 j = 0; j < n; ++j) U[j] = Point{R - Q[n - 1 - j].x, ry - Q[n - 1 - j].y};
        // Mirrors the upper quarter into the lower one. The extra 1 keeps the two halves from
        // sharing a row.
        auto L = [&](Point v) { return Point{v.x, 2 * ry + 1 - v.y}; };
        BeginSubPath(path, PathShadedFace);
        for (const Point& v : U) Add(path, v);
        // The shaded part follows the near half only as far as the crossing and then turns back
        // along the edge shifted by t, so it ends where the front band covers it.
        for (i32 j = n - 1; j >= n - i; --j) Add(path, L(U[j]));
        for (i32 j = n - i - 1; j >= 0; --j) Add(path, Point{U[j].x, U[j].y + t});
        BeginSubPath(path, PathFillStroke);
        // P ends up as the last band point before the head, and the head's corners hang from it.
        // The starting value counts only when k is 0.
        Point P{R, 0};
        for (i32 j = n - 1; j >= n - k; --j) Add(path, P = L(U[j]));
        Add(path, Point{P.x, P.y - hy});
        Add(path, Point{R, tipY});
        Add(path, Point{P.x, P.y + hy + t});
        for (i32 j = n - k; j <= n - 1; ++j) Add(path, Point{L(U[j]).x, L(U[j]).y + t});
    } else {
        // The front band begins on the shifted edge and changes to the mirrored one at the
        // crossing. Taking the smaller count keeps it from running past the head when the head
        // comes first.
        const i32 j0 = i < k ? i : k;
        std::vector<Point> V(n);
        for (i32 j = 0; j < n; ++j) V[j] = Point{Q[j].x, ry - Q[j].y};
        auto M = [&](Point v) { return Point{v.x, 2 * ry - v.y}; };
        BeginSubPath(path, PathShadedFace);
        for (const Point& v : V) Add(path, v);
        for (i32 j = n - 1; j >= 0; --j) Add(path, Point{V[j].x, V[j].y + t});
        BeginSubPath(path, PathFillStroke);
        for (i32 j = 0; j < j0; ++j) Add(path, Point{V[j].x, V[j].y + t});
        Point P{0, 0};
        for (i32 j = j0; j < k; ++j) Add(path, P = M(V[j]));
        Add(path, Point{P.x, P.y - hy});
        Add(path, Point{0, tipY});
        Add(path, Point{P.x, P.y + hy + t});
        for (i32 j = k - 1; j >= 0; --j) Add(path, Point{M(V[j]).x, M(V[j]).y + t});
    }
    path->textRect.left += Rnd(w, 3, 20);
    path->textRect.top += Rnd(h, 11, 60);
    path->textRect.right -= Rnd(w, 3, 20);
    path->textRect.bottom -= Rnd(h, 17, 60);
}

// The sideways construction with x and y exchanged: t and rx are now shares of the width, and 2 *
// rx + t comes to a2 of it.
void BuildCurvedUpOrDownArrow(const DrawingObject* obj, ShapePath* path, bool up) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a1 = Raw(obj, 1, 12960), a2 = Raw(obj, 2, 19440), a3 = Raw(obj, 3, up ? 7200 : 14400);
    const i32 t = Rnd(R, (a2 - 10800) * 2 - a1, 21600), rx = Rnd(R, (a1 - a2 + 21600) / 2, 21600);
    const i32 hy = Rnd(B, a3, 21600), hx = Rnd(R, 21600 - a2, 21600);
    const std::vector<Point> Q = QuarterOf(rx, B);
    const i32 n = i32(Q.size());
    // Counted from the end of Q on the y axis, because here the crossing is a matter of x. The
    // loops below therefore start at n - 1 or use n - k.
    i32 i = 0, k = 0;
    while (i < n && Q[n - 1 - i].x < t / 2) ++i;
    while (k < n && (up ? Q[n - 1 - k].y > hy : Q[n - 1 - k].y > h - hy)) ++k;
    const i32 tipX = Rnd(R, (a1 + 21600) / 2, 21600);
    if (up) {
        const i32 j0 = i < k ? i : k;
        std::vector<Point> V(n);
        for (i32 j = 0; j < n; ++j) V[j] = Point{rx - Q[j].x, Q[j].y};
        auto M = [&](Point v) { return Point{2 * rx - v.x, v.y}; };
        BeginSubPath(path, PathShadedFace);
        for (const Point& v : V) Add(path, v);
        for (i32 j = n - 1; j >= 0; --j) Add(path, Point{V[j].x + t, V[j].y});
        BeginSubPath(path, PathFillStroke);
        for (i32 j = n - 1; j >= n - j0; --j) Add(path, Point{V[j].x + t, V[j].y});
        Point P{0, 0};
        for (i32 j = n - j0 - 1; j >= n - k; --j) Add(path, P = M(V[j]));
        Add(path, Point{P.x - hx, P.y});
        Add(path, Point{tipX, 0});
        Add(path, Point{P.x + hx + t, P.y});
        for (i32 j = n - k; j <= n - 1; ++j) Add(path, Point{M(V[j]).x + t, M(V[j]).y});
    } else {
        std::vector<Point> U(n);
        for (i32 j = 0; j < n; ++j) U[j] = Point{rx - Q[j].x, B - Q[j].y};
        auto L = [&](Point v) { return Point{2 * rx + 1 - v.x, v.y}; };
        BeginSubPath(path, PathShadedFace);
        for (const Point& v : U) Add(path, v);
        for (i32 j = n - 1; j >= n - i; --j) Add(path, L(U[j]));
        for (i32 j = n - i - 1; j >= 0; --j) Add(path, Point{U[j].x + t, U[j].y});
        BeginSubPath(path, PathFillStroke);
        Point P{0, B};
        for (i32 j = n - 1; j >= n - k; --j) Add(path, P = L(U[j]));
        Add(path, Point{P.x - hx, P.y});
        Add(path, Point{tipX, B});
        Add(path, Point{P.x + hx + t, P.y});
        for (i32 j = n - k; j <= n - 1; ++j) Add(path, Point{L(U[j]).x + t, L(U[j]).y});
    }
    path->textRect.left += Rnd(w, 11, 60);
    path->textRect.top += Rnd(h, 3, 20);
    path->textRect.right -= Rnd(w, 17, 60);
    path->textRect.bottom -= Rnd(h, 3, 20);
}

void BuildCurvedRightArrowPath(const DrawingObject* obj, ShapePath* path) {
    BuildCurvedRightOrLeftArrow(obj, path, true);
}
void BuildCurvedLeftArrowPath(const DrawingObject* obj, ShapePath* path) {
    BuildCurvedRightOrLeftArrow(obj, path, false);
}
void BuildCurvedUpArrowPath(const DrawingObject* obj, ShapePath* path) { BuildCurvedUpOrDownArrow(obj, path, true); }
void BuildCurvedDownArrowPath(const DrawingObject* obj, ShapePath* path) { BuildCurvedUpOrDownArrow(obj, path, false); }

} // namespace

// The only way into the builders, which are otherwise local to this translation unit. A preset not
// listed gives a null pointer, so the result has to be tested before it is called.
ShapePathBuilder FindExtraPresetBuilder(i32 preset) {
    switch (preset) {
        case 53: return BuildDownRibbonPath;
        case 54: return BuildUpRibbonPath;
        case 57: return BuildNoSymbolPath;
        case 62: return BuildRoundedRectangularCalloutPath;
        case 91: return BuildBentArrowPath;
        case 182: return BuildLeftRightUpArrowPath;
        case 97: return BuildVerticalScrollPath;
        case 98: return BuildHorizontalScrollPath;
        case 99: return BuildCircularArrowPath;
        case 101: return BuildUTurnArrowPath;
        case 102: return BuildCurvedRightArrowPath;
        case 103: return BuildCurvedLeftArrowPath;
        case 104: return BuildCurvedUpArrowPath;
        case 105: return BuildCurvedDownArrowPath;
        case 106: return BuildCloudCalloutPath;
        case 107: return BuildCurvedDownRibbonPath;
        case 108: return BuildCurvedUpRibbonPath;
        case 89: return BuildLeftUpArrowPath;
        case 90: return BuildBentUpArrowPath;
        case 183: return BuildSunPath;
        case 186: return BuildDoubleBracePath;
        case 188: return BuildDoubleWavePath;
        default: return nullptr;
    }
}
