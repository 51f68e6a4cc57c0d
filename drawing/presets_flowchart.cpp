// Preset outlines of the flowchart symbols, and of the callouts of type 90,
// the moon, the double bracket and the four-point star.  None of the
// flowchart symbols reads an adjust value.
#include <initializer_list>

#include "drawing/planegeometry.h"
#include "drawing/presetmath.h"
#include "drawing/presets.h"
#include "drawing/shapepath.h"
#include "foundation/muldiv.h"

namespace {

using namespace presetmath;

struct Outline {
    PointArray pts{};
    Outline(i32 w, i32 h) { AppendEllipsePoints(w, h, &pts); }
    Outline(i32 w, i32 h, double a1, double a2) { AppendEllipseArcPoints(w, h, a1, a2, &pts); }
    ~Outline() { PointArrayClear(&pts, 1); }
    i32 Count() const { return pts.count; }
    i32 Quarter(i32 k) const { return pts.count >= 4 ? (k / (pts.count / 4) < 4 ? k / (pts.count / 4) : 3) : 0; }
};

// An even-sized ellipse with its quarters moved; the rounded corners of the
// terminator, the alternate process and the direct access storage.
void AddMovedQuarters(ShapePath* path, const Outline& e, const Point move[4]) {
    for (i32 k = 0; k < e.Count(); ++k) {
        const Point m = move[e.Quarter(k)];
        AddPathPoint(path, e.pts.data[k].x + m.x, e.pts.data[k].y + m.y);
    }
}

void OvalText(ShapePath* path) {
    InflateRect(&path->textRect, i32(0.5 - 0.14644660940672624 * path->width),
                i32(0.5 - 0.14644660940672624 * path->height));
}

void BuildFlowchartDataPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, R = w - 1, B = path->height - 1;
    Poly(path, PathFillStroke, {{Rnd(w, 2, 10), 0}, {R, 0}, {Rnd(w, 8, 10), B}, {0, B}});
    InflateRect(&path->textRect, -Rnd(w, 2, 10), 0);
}

void BuildFlowchartPredefinedProcessPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, R = w - 1, B = path->height - 1;
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, B}, {0, B}});
    Poly(path, PathStroke, {{Rnd(w, 6, 50), 0}, {Rnd(w, 6, 50), B}});
    Poly(path, PathStroke, {{Rnd(w, 44, 50), 0}, {Rnd(w, 44, 50), B}});
    InflateRect(&path->textRect, -Rnd(w, 6, 50), 0);
}

void BuildFlowchartInternalStoragePath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, B}, {0, B}});
    Poly(path, PathStroke, {{Rnd(w, 2, 10), 0}, {Rnd(w, 2, 10), B}});
    Poly(path, PathStroke, {{0, Rnd(h, 2, 10)}, {R, Rnd(h, 2, 10)}});
    path->textRect.left += Rnd(w, 2, 10);
    path->textRect.top += Rnd(h, 2, 10);
}

void BuildFlowchartDocumentPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke,
         {{0, 0}, {R, 0}, {R, Rnd(h, 8, 10)}, {Rnd(w, 17, 20), Rnd(h, 8, 10)}, {Rnd(w, 1, 4), B}, {0, Rnd(h, 37, 40)}});
    path->textRect.bottom -= Rnd(h, 2, 10);
}

void BuildFlowchartMultidocumentPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke,
         {{0, Rnd(h, 14, 80)},
          {Rnd(w, 26, 30), Rnd(h, 14, 80)},
          {Rnd(w, 26, 30), Rnd(h, 17, 20)},
          {Rnd(w, 13, 20), Rnd(h, 17, 20)},
          {Rnd(w, 2, 10), B},
          {0, Rnd(h, 38, 40)}});
    Poly(path, PathFillStroke,
         {{Rnd(w, 2, 30), Rnd(h, 7, 80)},
          {Rnd(w, 28, 30), Rnd(h, 7, 80)},
          {Rnd(w, 28, 30), Rnd(h, 15, 20)},
          {Rnd(w, 26, 30), Rnd(h, 15, 20)},
          {Rnd(w, 26, 30), Rnd(h, 14, 80)},
          {Rnd(w, 2, 30), Rnd(h, 14, 80)}});
    Poly(path, PathFillStroke,
         {{Rnd(w, 4, 30), 0},
          {R, 0},
          {R, Rnd(h, 13, 20)},
          {Rnd(w, 28, 30), Rnd(h, 13, 20)},
          {Rnd(w, 28, 30), Rnd(h, 7, 80)},
          {Rnd(w, 4, 30), Rnd(h, 7, 80)}});
    path->textRect.top += Rnd(h, 2, 10);
    path->textRect.right -= Rnd(w, 2, 10);
    path->textRect.bottom -= Rnd(h, 2, 10);
}

void BuildFlowchartTerminatorPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const i32 d = 2 * Rnd(w, 3, 20), e = h / 2 * 2;
    const Outline o(d, e);
    const Point move[4] = {{w - d, 0}, {0, 0}, {0, 0}, {w - d, 0}};
    BeginSubPath(path, PathFillStroke);
    AddMovedQuarters(path, o, move);
    InflateRect(&path->textRect, -Rnd(w, 1, 20), -Rnd(h, 3, 20));
}

void BuildFlowchartPreparationPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke,
         {{Rnd(w, 2, 10), 0}, {Rnd(w, 8, 10), 0}, {R, h / 2}, {Rnd(w, 8, 10), B}, {Rnd(w, 2, 10), B}, {0, h / 2}});
    InflateRect(&path->textRect, -Rnd(w, 2, 10), 0);
}

void BuildFlowchartManualInputPath(const DrawingObject*, ShapePath* path) {
    const i32 h = path->height, R = path->width - 1, B = h - 1;
    Poly(path, PathFillStroke, {{0, Rnd(h, 2, 10)}, {R, 0}, {R, B}, {0, B}});
    path->textRect.top += Rnd(h, 2, 10);
}

void BuildFlowchartManualOperationPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, R = w - 1, B = path->height - 1;
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {Rnd(w, 8, 10), B}, {Rnd(w, 2, 10), B}});
    InflateRect(&path->textRect, -Rnd(w, 2, 10), 0);
}

void BuildFlowchartCardPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{Rnd(w, 2, 10), 0}, {R, 0}, {R, B}, {0, B}, {0, Rnd(h, 2, 10)}});
    path->textRect.top += Rnd(h, 2, 10);
}

void BuildFlowchartPunchedTapePath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const i32 b = 2 * (w / 4), a = 2 * Rnd(h, 1, 10);
    const Outline o(b, a);
    const i32 n = o.Count(), half = n / 2;
    BeginSubPath(path, PathFillStroke);
    const i32 first = path->points.count;
    for (i32 k = 0; k < half; ++k) AddPathPoint(path, o.pts.data[k].x + w / 2, o.pts.data[k].y);
    for (i32 k = n - 1; k >= half; --k) AddPathPoint(path, o.pts.data[k].x, o.pts.data[k].y);
    const i32 dy = Rnd(h, 16, 20), made = path->points.count - first;
    for (i32 k = made - 1; k >= 0; --k) {
        const Point p = path->points.data[first + k];
        AddPathPoint(path, p.x, p.y + dy);
    }
    path->textRect.top += Rnd(h, 2, 10);
    path->textRect.bottom -= Rnd(h, 2, 10);
}

void BuildFlowchartSummingJunctionPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    BeginSubPath(path, PathFillStroke);
    AddEllipse(path, w, h, 0, 0);
    auto P = [&](double a) {
        Point p{};
        EllipsePointAtAngle(w, h, a, &p);
        return p;
    };
    const double t = SafeAtan2(h / 2, w / 2), f = SafeAtan2(h / 2, -(w / 2));
    Poly(path, PathStroke, {P(t), P(t + kPi)});
    Poly(path, PathStroke, {P(f), P(f + kPi)});
    OvalText(path);
}

void BuildFlowchartOrPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    BeginSubPath(path, PathFillStroke);
    AddEllipse(path, w, h, 0, 0);
    Poly(path, PathStroke, {{0, h / 2}, {w, h / 2}});
    Poly(path, PathStroke, {{w / 2, 0}, {w / 2, h}});
    OvalText(path);
}

void BuildFlowchartCollatePath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {0, B}, {R, B}});
    InflateRect(&path->textRect, -(w / 4), -(h / 4));
}

void BuildFlowchartSortPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{w / 2, 0}, {R, h / 2}, {w / 2, B}, {0, h / 2}});
    Poly(path, PathStroke, {{0, h / 2}, {w, h / 2}});
    InflateRect(&path->textRect, -Rnd(w, 1, 4), -Rnd(h, 1, 4));
}

void BuildFlowchartExtractPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{w / 2, 0}, {R, B}, {0, B}});
    path->textRect.left += Rnd(w, 1, 4);
    path->textRect.top += h / 2;
    path->textRect.right -= Rnd(w, 1, 4);
}

void BuildFlowchartMergePath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {w / 2, B}});
    path->textRect.left += Rnd(w, 1, 4);
    path->textRect.right -= Rnd(w, 1, 4);
    path->textRect.bottom -= h / 2;
}

void BuildFlowchartStoredDataPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const i32 c = Rnd(w, 1, 6), d = 2 * c, e = h / 2 * 2;
    const Outline o(d, e);
    BeginSubPath(path, PathFillStroke);
    for (i32 k = 0; k < o.Count(); ++k) {
        const Point p = o.pts.data[k];
        const i32 q = o.Quarter(k);
        if (q == 0 || q == 3)
            AddPathPoint(path, w - 1 + c - p.x, p.y);
        else
            AddPathPoint(path, p.x, p.y);
    }
    InflateRect(&path->textRect, -Rnd(w, 1, 6), 0);
}

// An arc followed by points at the heights of its last and first vertices.
void ArcThenCorners(ShapePath* path, const Outline& arc, i32 dx, std::initializer_list<i32> xs, bool middle) {
    BeginSubPath(path, PathFillStroke);
    for (i32 k = 0; k < arc.Count(); ++k) AddPathPoint(path, arc.pts.data[k].x + dx, arc.pts.data[k].y);
    if (arc.Count() == 0) return;
    const i32 yLast = arc.pts.data[arc.Count() - 1].y, yFirst = arc.pts.data[0].y;
    const i32* x = xs.begin();
    AddPathPoint(path, x[0], yLast);
    if (middle) AddPathPoint(path, x[1], path->height / 2);
    AddPathPoint(path, x[middle ? 2 : 1], yFirst);
}

void BuildFlowchartSequentialAccessStoragePath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const Outline arc(w, h, SafeAtan2(-(h / 2), w / 2), 3 * kPi / 2);
    ArcThenCorners(path, arc, 0, {Rnd(w, 29, 30), Rnd(w, 29, 30)}, false);
    OvalText(path);
}

void BuildFlowchartMagneticDiskPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const i32 a = Rnd(h, 10, 64);
    const Outline o(w, 2 * a);
    const i32 n = o.Count();
    BeginSubPath(path, PathFillStroke);
    for (i32 k = 0; k < n; ++k) AddPathPoint(path, o.pts.data[k].x, o.pts.data[k].y + (k >= n / 2 ? h - 2 * a : 0));
    BeginSubPath(path, PathStroke);
    for (i32 k = n / 2; k < n; ++k) AddPathPoint(path, o.pts.data[k].x, o.pts.data[k].y);
    path->textRect.top += 2 * a;
    path->textRect.bottom -= a;
}

void BuildFlowchartDirectAccessStoragePath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const i32 c = Rnd(w, 2, 12), d = 2 * c, e = 2 * (h / 2);
    const Outline o(d, e);
    const Point move[4] = {{w - d, 0}, {0, 0}, {0, 0}, {w - d, 0}};
    BeginSubPath(path, PathFillStroke);
    AddMovedQuarters(path, o, move);
    BeginSubPath(path, PathStroke);
    for (i32 k = 0; k < o.Count(); ++k) {
        const i32 q = o.Quarter(k);
        if (q == 1 || q == 2) AddPathPoint(path, o.pts.data[k].x + w - d, o.pts.data[k].y);
    }
    path->textRect.left += c;
    path->textRect.right -= d;
}

void BuildFlowchartDisplayPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const i32 c = Rnd(w, 1, 6), d = 2 * c, e = 2 * (h / 2);
    const Outline arc(d, e, 3 * kPi / 2, kPi / 2);
    ArcThenCorners(path, arc, w - d - 1, {c, 0, c}, true);
    InflateRect(&path->textRect, -c, 0);
}

void BuildFlowchartDelayPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    const Outline arc(w, h, 3 * kPi / 2, kPi / 2);
    ArcThenCorners(path, arc, 0, {0, 0}, false);
    path->textRect.top += Rnd(h - 1, 3, 20);
    path->textRect.right -= Rnd(w - 1, 3, 20);
    path->textRect.bottom -= Rnd(h - 1, 3, 20);
}

void BuildFlowchartAlternateProcessPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, m = w < h ? w : h;
    const i32 x = Rnd(m, 5, 40), d = 2 * x;
    const Outline o(d, d);
    const Point move[4] = {{w - d, 0}, {0, 0}, {0, h - d}, {w - d, h - d}};
    BeginSubPath(path, PathFillStroke);
    AddMovedQuarters(path, o, move);
    const i32 t = i32(x * 0.7071067811865475 + 0.5);
    InflateRect(&path->textRect, -t, -t);
}

void BuildFlowchartOffPageConnectorPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    Poly(path, PathFillStroke, {{0, 0}, {R, 0}, {R, Rnd(h, 8, 10)}, {w / 2, B}, {0, Rnd(h, 8, 10)}});
    path->textRect.bottom -= (2 * h + 5) / 10;
}

// Callouts of type 90: the box and a straight line that may leave it.
void BuildCallout90(const DrawingObject* obj, ShapePath* path, bool border) {
    const i32 R = path->width - 1, B = path->height - 1;
    const i32 a = Adj(obj, 1, R, -1800), b = Adj(obj, 2, B, 0), c = Adj(obj, 3, R, -1800), d = Adj(obj, 4, B, 0);
    Poly(path, border ? PathFillStroke : PathFill, {{0, 0}, {R, 0}, {R, B}, {0, B}});
    Poly(path, PathStroke, {{a, b}, {c, d}});
    AppendArrowheadPath(obj, PropLineStartArrow, path, {c, d}, {a, b});
    AppendArrowheadPath(obj, PropLineEndArrow, path, {a, b}, {c, d});
}
void BuildCallout90Path(const DrawingObject* obj, ShapePath* path) { BuildCallout90(obj, path, false); }
void BuildBorderCallout90Path(const DrawingObject* obj, ShapePath* path) { BuildCallout90(obj, path, true); }

void BuildMoonPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1;
    const i32 a = Adj(obj, 1, R, 10800);
    const Outline outer(2 * w, h, kPi / 2, 3 * kPi / 2), inner(2 * (w - a), h, kPi / 2, 3 * kPi / 2);
    BeginSubPath(path, PathFillStroke);
    for (i32 k = 0; k < outer.Count(); ++k) AddPathPoint(path, outer.pts.data[k].x, outer.pts.data[k].y);
    for (i32 k = inner.Count() - 1; k >= 0; --k) AddPathPoint(path, inner.pts.data[k].x + a, inner.pts.data[k].y);
    path->textRect.right -= w / 2;
}

void BuildDoubleBracketPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, m = w < h ? w : h;
    const i32 x = Adj(obj, 1, m, 3240);
    PointArray q{};
    AppendQuarterEllipsePoints(x, x, &q);
    const i32 n = q.count;
    // V runs from (x, 0) to (0, x): the quarter taken downwards.
    auto V = [&](i32 j) { return Point{x - q.data[n - 1 - j].x, x - q.data[n - 1 - j].y}; };
    BeginSubPath(path, PathFill);
    const i32 first = path->points.count;
    for (i32 j = 0; j < n; ++j) AddPathPoint(path, V(j).x, V(j).y);
    for (i32 j = n - 1; j >= 0; --j) AddPathPoint(path, V(j).x, B - V(j).y);
    for (i32 j = 0; j < n; ++j) AddPathPoint(path, R - V(j).x, B - V(j).y);
    for (i32 j = n - 1; j >= 0; --j) AddPathPoint(path, R - V(j).x, V(j).y);
    PointArrayClear(&q, 1);
    CopySubPath(path, PathStroke, first, 2 * n);
    CopySubPath(path, PathStroke, first + 2 * n, 2 * n);
    const i32 t = i32(x * 0.7071067811865475 + 0.5);
    InflateRect(&path->textRect, -t, -t);
}

void BuildStar4Path(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1;
    const i32 a = Adj(obj, 1, R, 8100), x2 = w - 2 * a, y2 = Rnd(h, x2, w);
    const double phi = SafeAtan2(h, w);
    const double angles[8] = {0, phi, kPi / 2, kPi - phi, kPi, kPi + phi, 3 * kPi / 2, 2 * kPi - phi};
    BeginSubPath(path, PathFillStroke);
    for (i32 k = 0; k < 8; ++k) {
        Point p{};
        if (k % 2 == 0) {
            EllipsePointAtAngle(w, h, angles[k], &p);
        } else {
            EllipsePointAtAngle(x2, y2, angles[k], &p);
            p.x += (w - x2) / 2;
            p.y += (h - y2) / 2;
        }
        AddPathPoint(path, p.x, p.y);
    }
    InflateRect(&path->textRect, i32(0.5 - 0.14644660940672624 * x2) - a,
                i32(0.5 - 0.2928932188134525 * y2) - Rnd(h, a, w));
}

} // namespace

ShapePathBuilder FindFlowchartPresetBuilder(i32 preset) {
    switch (preset) {
        case 111: return BuildFlowchartDataPath;
        case 112: return BuildFlowchartPredefinedProcessPath;
        case 113: return BuildFlowchartInternalStoragePath;
        case 114: return BuildFlowchartDocumentPath;
        case 115: return BuildFlowchartMultidocumentPath;
        case 116: return BuildFlowchartTerminatorPath;
        case 117: return BuildFlowchartPreparationPath;
        case 118: return BuildFlowchartManualInputPath;
        case 119: return BuildFlowchartManualOperationPath;
        case 121: return BuildFlowchartCardPath;
        case 122: return BuildFlowchartPunchedTapePath;
        case 123: return BuildFlowchartSummingJunctionPath;
        case 124: return BuildFlowchartOrPath;
        case 125: return BuildFlowchartCollatePath;
        case 126: return BuildFlowchartSortPath;
        case 127: return BuildFlowchartExtractPath;
        case 128: return BuildFlowchartMergePath;
        case 130: return BuildFlowchartStoredDataPath;
        case 131: return BuildFlowchartSequentialAccessStoragePath;
        case 132: return BuildFlowchartMagneticDiskPath;
        case 133: return BuildFlowchartDirectAccessStoragePath;
        case 134: return BuildFlowchartDisplayPath;
        case 135: return BuildFlowchartDelayPath;
        case 176: return BuildFlowchartAlternateProcessPath;
        case 177: return BuildFlowchartOffPageConnectorPath;
        case 178:
        case 179: return BuildCallout90Path;
        case 180:
        case 181: return BuildBorderCallout90Path;
        case 184: return BuildMoonPath;
        case 185: return BuildDoubleBracketPath;
        case 187: return BuildStar4Path;
        default: return nullptr;
    }
}
