// Preset outlines of the symbols, stars and pointer callouts: the wave,
// the folded corner, the explosions, the lightning bolt, the bevel, the
// stars, the rectangular and oval callouts, the heart, the block arc and
// the smiley face.
#include <cmath>
#include <initializer_list>

#include "drawing/planegeometry.h"
#include "drawing/presetmath.h"
#include "drawing/presets.h"
#include "drawing/shapepath.h"
#include "foundation/muldiv.h"

namespace {

using namespace presetmath;

// The ellipse an arc is taken from: the size of its box and where the box
// stands in the shape.
struct EllipseBox {
    i32 w;
    i32 h;
    i32 dx;
    i32 dy;
};

// The arc from angle a1 to a2 of the ellipse, reversed on request.
void AddArc(ShapePath* path, const EllipseBox& box, double a1, double a2, bool reverse = false) {
    PointArray a{};
    AppendEllipseArcPoints(box.w, box.h, a1, a2, &a);
    if (reverse) PointArrayReverseRange(&a, 0, a.count);
    for (i32 k = 0; k < a.count; ++k) AddPathPoint(path, a.data[k].x + box.dx, a.data[k].y + box.dy);
    PointArrayClear(&a, 1);
}

void OvalText(ShapePath* path) {
    InflateRect(&path->textRect, i32(0.5 - 0.14644660940672624 * path->width),
                i32(0.5 - 0.14644660940672624 * path->height));
}

// A polygon from a table of (x, y) in 200ths of the width and height.
void TablePath(ShapePath* path, const i16 (*table)[2], i32 n) {
    const i32 w = path->width, h = path->height;
    BeginSubPath(path, PathFillStroke);
    for (i32 k = 0; k < n; ++k) AddPathPoint(path, Rnd(table[k][0], w, 200), Rnd(table[k][1], h, 200));
}

// clang-format off
constexpr i16 kExplosion1[24][2] = {
    {133, 0}, {130, 50}, {170, 41}, {153, 68}, {195, 75}, {163, 97}, {200, 122}, {155, 120},
    {168, 168}, {130, 135}, {122, 182}, {96, 139}, {79, 200}, {70, 145}, {43, 163}, {52, 130},
    {2, 135}, {33, 110}, {0, 80}, {42, 70}, {3, 21}, {66, 58}, {76, 21}, {100, 53}};
constexpr i16 kExplosion2[28][2] = {
    {136, 0}, {134, 53}, {165, 30}, {151, 60}, {200, 61}, {157, 87}, {168, 104}, {151, 113},
    {174, 144}, {135, 132}, {138, 160}, {112, 147}, {106, 173}, {91, 160}, {80, 181}, {69, 168},
    {45, 200}, {44, 169}, {12, 165}, {30, 141}, {0, 119}, {35, 107}, {11, 76}, {50, 72},
    {41, 34}, {79, 59}, {90, 18}, {106, 40}};
constexpr i16 kLightning[11][2] = {
    {78, 0}, {119, 56}, {101, 62}, {153, 110}, {136, 119}, {200, 200}, {93, 138}, {113, 128},
    {46, 90}, {70, 77}, {0, 35}};
// clang-format on

void BuildWavePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, B, 2700);
    u32 raw = 0;
    i32 s = 0, x0 = 0, x1 = 0;
    if (GetShapeProp(obj, PropAdjust1 + 1, &raw)) {
        const i32 v = i32(raw);
        if (v <= 10800) {
            s = 2 * (w / 2 - Rnd(R, v, 21600));
            x0 = s;
        } else {
            s = 2 * (Rnd(R, v, 21600) - w / 2);
            x1 = s;
        }
    }
    const i32 n = R - s + 1;
    BeginSubPath(path, PathFillStroke);
    if (n < 1) return;
    const i32 first = path->points.count;
    for (i32 i = 0; i < n; ++i) {
        const double t = n > 1 ? 2.0 * i / (n - 1) - 1 : 0;
        AddPathPoint(path, x0 + i, a - i32((t * t - 1) * a * t * 2.594033722438392 + 0.5));
    }
    for (i32 i = n - 1; i >= 0; --i) AddPathPoint(path, x1 + i, path->points.data[first + i].y + h - 2 * a - 1);
    InflateRect(&path->textRect, -s, -a);
}

void BuildFoldedCornerPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, w, 18900), f = Rnd(h, a, w), d = Rnd(w - a, 1, 4);
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, f}, {a + d, f}, {a, B}, {0, B}});
    Poly(path, PathShadedFace, {{a + d, f}, {R, f}, {a, B}});
    path->textRect.bottom -= Rnd(h, 1, 8);
}

void BuildExplosion1Path(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    TablePath(path, kExplosion1, 24);
    path->textRect.left += Rnd(w, 42, 200);
    path->textRect.top += Rnd(h, 58, 200);
    path->textRect.right -= Rnd(w, 47, 200);
    path->textRect.bottom -= Rnd(h, 70, 200);
}

void BuildExplosion2Path(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    TablePath(path, kExplosion2, 28);
    path->textRect.left += Rnd(w, 50, 200);
    path->textRect.top += Rnd(h, 59, 200);
    path->textRect.right -= Rnd(w, 65, 200);
    path->textRect.bottom -= Rnd(h, 53, 200);
}

void BuildLightningBoltPath(const DrawingObject*, ShapePath* path) {
    TablePath(path, kLightning, 11);
    InflateRect(&path->textRect, -Rnd(path->width, 2, 6), -Rnd(path->height, 2, 6));
}

void BuildBevelPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h;
    const i32 a = Adj(obj, 1, m, 2700);
    Poly(path, PathFillStroke, {{a, a}, {R - a, a}, {R - a, B - a}, {a, B - a}});
    Poly(path, PathFillStroke, {{0, 0}, {a, a}, {a, B - a}, {0, B}});
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R - a, a}, {a, a}});
    Poly(path, PathDarkFace, {{R - a, a}, {R, 0}, {R, B}, {R - a, B - a}});
    Poly(path, PathShadedFace, {{a, B - a}, {R - a, B - a}, {R, B}, {0, B}});
    InflateRect(&path->textRect, -a, -a);
}

struct Fraction {
    i32 num, den;
};

// A star of P points: 2P vertices alternating between the outer ellipse
// and an inner one, at polar angles through the box's proportions.
void BuildStar(const DrawingObject* obj, ShapePath* path, i32 points, i32 def, std::initializer_list<Fraction> f) {
    const i32 w = path->width, h = path->height, R = w - 1;
    const i32 a = Adj(obj, 1, R, def), iw = w - 2 * a, ih = Rnd(h, iw, w);
    const i32 V = points / 2, n = 2 * points;
    double theta[64] = {};
    i32 k = 1;
    for (const Fraction& fk : f) {
        theta[k] = std::atan2(double(Rnd(h, fk.num, fk.den)), double(w));
        theta[V - k] = std::atan2(double(h), double(Rnd(w, fk.num, fk.den)));
        ++k;
    }
    theta[V / 2] = std::atan2(double(h), double(w));
    theta[V] = kPi / 2;
    for (i32 j = 1; j < V; ++j) theta[2 * V - j] = kPi - theta[j];
    for (i32 j = 0; j < 2 * V; ++j) theta[j + 2 * V] = theta[j] + kPi;
    BeginSubPath(path, PathFillStroke);
    for (i32 j = 0; j < n; ++j) {
        Point p{};
        if (j % 2 == 0) {
            EllipsePointAtAngle(w, h, theta[j], &p);
        } else {
            EllipsePointAtAngle(iw, ih, theta[j], &p);
            p.x += (w - iw) / 2;
            p.y += (h - ih) / 2;
        }
        AddPathPoint(path, p.x, p.y);
    }
    InflateRect(&path->textRect, i32(-0.14644660940672624 * iw + 0.5) - a,
                i32(-0.2928932188134525 * ih + 0.5) - Rnd(h, a, w));
}

void BuildStar8Path(const DrawingObject* obj, ShapePath* path) { BuildStar(obj, path, 8, 2565, {{4, 10}}); }
void BuildStar16Path(const DrawingObject* obj, ShapePath* path) {
    BuildStar(obj, path, 16, 2700, {{2, 10}, {4, 10}, {27, 40}});
}
void BuildStar24Path(const DrawingObject* obj, ShapePath* path) {
    BuildStar(obj, path, 24, 2700, {{4, 30}, {8, 30}, {12, 30}, {17, 30}, {23, 30}});
}
void BuildStar32Path(const DrawingObject* obj, ShapePath* path) {
    BuildStar(obj, path, 32, 2700, {{6, 60}, {12, 60}, {18, 60}, {25, 60}, {32, 60}, {40, 60}, {49, 60}});
}

struct TipPlace {
    Point t;
    bool right, lower, vertical;
};

TipPlace PlaceTip(const DrawingObject* obj, i32 w, i32 h) {
    TipPlace p{};
    GetCalloutTipPoint(obj, w, h, &p.t);
    p.right = p.t.x > w / 2;
    p.lower = p.t.y > h / 2;
    p.vertical = (h != 0 && w != 0) && std::fabs(double(p.t.y - h / 2)) / h > std::fabs(double(p.t.x - w / 2)) / w;
    return p;
}

void BuildRectangularCalloutPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const TipPlace p = PlaceTip(obj, w, h);
    const Point T = p.t;
    if (p.right && p.lower && !p.vertical)
        Poly(path, PathFillStroke, {{0, B}, {0, 0}, {R, 0}, {R, Rnd(h, 7, 12)}, T, {R, Rnd(h, 5, 6)}, {R, B}});
    else if (p.right && p.lower)
        Poly(path, PathFillStroke, {{0, B}, {0, 0}, {R, 0}, {R, B}, {Rnd(w, 5, 6), B}, T, {Rnd(w, 7, 12), B}});
    else if (p.right && p.vertical)
        Poly(path, PathFillStroke, {{R, B}, {0, B}, {0, 0}, {Rnd(w, 7, 12), 0}, T, {Rnd(w, 5, 6), 0}, {R, 0}});
    else if (p.right)
        Poly(path, PathFillStroke, {{R, B}, {0, B}, {0, 0}, {R, 0}, {R, Rnd(h, 1, 6)}, T, {R, Rnd(h, 5, 12)}});
    else if (!p.lower && !p.vertical)
        Poly(path, PathFillStroke, {{R, 0}, {R, B}, {0, B}, {0, Rnd(h, 5, 12)}, T, {0, Rnd(h, 1, 6)}, {0, 0}});
    else if (!p.lower)
        Poly(path, PathFillStroke, {{R, 0}, {R, B}, {0, B}, {0, 0}, {Rnd(w, 1, 6), 0}, T, {Rnd(w, 5, 12), 0}});
    else if (p.vertical)
        Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, B}, {Rnd(w, 5, 12), B}, T, {Rnd(w, 1, 6), B}, {0, B}});
    else
        Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, B}, {0, B}, {0, Rnd(h, 5, 6)}, T, {0, Rnd(h, 7, 12)}});
}

void BuildOvalCalloutPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, cx = w / 2, cy = (h - 1) / 2;
    Point T{};
    GetCalloutTipPoint(obj, w, h, &T);
    const double theta = SafeAtan2(double(cy - T.y), double(T.x - cx));
    Point P{};
    EllipsePointAtAngle(w, h, theta, &P);
    const double dist = std::sqrt(double(P.x - cx) * (P.x - cx) + double(P.y - cy) * (P.y - cy));
    const double c = std::cos(theta), s = std::sin(theta);
    const double delta = SafeAtan2(0.2 * ((h / 2) * c * c + (w / 2) * s * s), dist);
    BeginSubPath(path, PathFillStroke);
    AddArc(path, {w, h, 0, 0}, theta + delta, theta - delta);
    AddPathPoint(path, T.x, T.y);
    OvalText(path);
}

void BuildHeartPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, B = h - 1;
    const double phi = std::atan2(double(Rnd(h, 6, 40)), double(Rnd(w, 9, 40)));
    const i32 ew = Rnd(w, 22, 40), eh = Rnd(h, 20, 40);
    BeginSubPath(path, PathFillStroke);
    AddArc(path, {ew, eh, w - ew, 0}, 2 * kPi - phi, kPi - phi);
    AddArc(path, {ew, eh, 0, 0}, phi, kPi + phi);
    AddPathPoint(path, w / 2, B);
    path->textRect.left += Rnd(w, 1, 4);
    path->textRect.top += Rnd(h, 1, 10);
    path->textRect.right -= Rnd(w, 1, 4);
    path->textRect.bottom -= Rnd(h, 2, 6);
}

void BuildBlockArcPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    u32 raw = 0;
    const double alpha = GetShapeProp(obj, PropAdjust1, &raw) ? i32(raw) / 65536.0 : -180.0;
    const double theta = EllipseParamToPolarAngle((alpha + 180) * 0.017453292519943295, w, h);
    const i32 iw = 2 * Adj(obj, 2, w, 5400), ih = Rnd(h, iw, w);
    BeginSubPath(path, PathFillStroke);
    AddArc(path, {w, h, 0, 0}, theta, kPi - theta);
    AddArc(path, {iw, ih, (w - iw) / 2, (h - ih) / 2}, theta, kPi - theta, true);
    path->textRect.bottom -= h / 2;
}

void BuildSmileyFacePath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    u32 raw = 0;
    const i32 s = GetShapeProp(obj, PropAdjust1, &raw) ? i32(raw) : 17550;
    BeginSubPath(path, PathFillStroke);
    AddEllipse(path, w, h, 0, 0);
    BeginSubPath(path, PathShadedFace);
    AddEllipse(path, Rnd(w, 1, 10), Rnd(h, 1, 10), Rnd(w, 6, 20), Rnd(h, 6, 20));
    BeginSubPath(path, PathShadedFace);
    AddEllipse(path, Rnd(w, 1, 10), Rnd(h, 1, 10), Rnd(w, 12, 20), Rnd(h, 6, 20));
    const double p1 = SafeAtan2(-Rnd(h, 8, 20), -(w / 2)), p2 = SafeAtan2(-Rnd(h, 8, 20), w / 2);
    BeginSubPath(path, PathStroke);
    const i32 first = path->points.count;
    AddArc(path, {Rnd(w, 7, 10), Rnd(h, 7, 10), Rnd(w, 3, 20), 0}, p1, p2);
    i32 ymin = 0, ymax = 0;
    for (i32 k = first; k < path->points.count; ++k) {
        const i32 y = path->points.data[k].y;
        if (k == first || y < ymin) ymin = y;
        if (k == first || y > ymax) ymax = y;
    }
    const i32 mid = (ymax + ymin) / 2;
    for (i32 k = first; k < path->points.count; ++k) {
        Point& p = path->points.data[k];
        p.y = Rnd(p.y - mid, s - 16534, 1024) + Rnd(h, 49, 64);
    }
    OvalText(path);
}

} // namespace

ShapePathBuilder FindSymbolPresetBuilder(i32 preset) {
    switch (preset) {
        case 58: return BuildStar8Path;
        case 59: return BuildStar16Path;
        case 60: return BuildStar32Path;
        case 61: return BuildRectangularCalloutPath;
        case 63: return BuildOvalCalloutPath;
        case 64: return BuildWavePath;
        case 65: return BuildFoldedCornerPath;
        case 71: return BuildExplosion1Path;
        case 72: return BuildExplosion2Path;
        case 73: return BuildLightningBoltPath;
        case 74: return BuildHeartPath;
        case 84: return BuildBevelPath;
        case 92: return BuildStar24Path;
        case 95: return BuildBlockArcPath;
        case 96: return BuildSmileyFacePath;
        default: return nullptr;
    }
}
