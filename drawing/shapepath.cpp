// Building and mapping shape outline paths; the helpers the preset
// builders share (adjust values, arrowheads, connector routes, callout tip)
// and the builders of the plain object types.  Picking a builder and
// drawing the path is drawing/shapebuild.cpp.
#include "drawing/shapepath.h"

#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "drawing/freeform.h"
#include "drawing/planegeometry.h"
#include "drawing/shapeaccessors.h"
#include "foundation/muldiv.h"
#include "model/units.h"
#include "model/workbook.h"

// Turns a drawing object into a path of point runs, each with a kind telling how it is painted.
// InitShapePath sets the size, a builder calls BeginSubPath and then AddPathPoint with coordinates
// measured from the box corner, MapShapePathToRect flips and shifts the points once, and
// ClearShapePath empties the arrays. The connector route functions append bare vertices to a point
// array instead, turned by the object's rotation. Callout tips and bent routes come from adjust
// values in 21600ths of the box, with defaults for missing ones. Points are later cast to GDI
// points, so both types must have the same layout.
static_assert(sizeof(Point) == sizeof(POINT) && std::is_same_v<decltype(POINT::x), i32>,
              "path vertices are drawn as GDI points");

namespace {

u32 PropOr(const DrawingObject* obj, u32 id, u32 absent) {
    u32 v = 0;
    return GetShapeProp(obj, id, &v) ? v : absent;
}

// Degrees in 16.16 fixed point: 0x005A0000 has 90 in its high word.
constexpr u32 kRot90 = 0x005A0000, kRot180 = 0x00B40000, kRot270 = 0x010E0000;

// A coordinate of a canonical connector route: 0, the full extent, or an
// adjust fraction (property 327 + k, 10800 when missing).
struct RouteCoord {
    i32 kind; // 0 zero, 1 full, 2 adjust
    i32 adjust;
};

i32 Along(RouteCoord c, i32 extent) {
    switch (c.kind) {
        case 0: return 0;
        case 1: return extent;
        default: return MulDivRound(extent, c.adjust, 21600);
    }
}

// Routes are written for an unrotated connector and turned here, each fraction scaled by the side
// it lands on. At 90 degrees in a 101 by 51 box, (0, 0), (full, 0), (full, full) become (100, 0),
// (100, 50), (0, 50). Rotations other than exactly 90, 180 or 270 leave the route unturned. With a
// null points the call only reports the vertex count.
i32 RouteVertices(const DrawingObject* obj, i32 w, i32 h, const RouteCoord (*route)[2], i32 n, PointArray* points) {
    const i32 R = w - 1, B = h - 1;
    const u32 rotation = PropOr(obj, PropRotation, 0);
    for (i32 k = 0; k < n; ++k) {
        const RouteCoord fx = route[k][0], fy = route[k][1];
        Point p;
        switch (rotation) {
            case kRot90: p = Point{R - Along(fy, R), Along(fx, B)}; break;
            case kRot180: p = Point{R - Along(fx, R), B - Along(fy, B)}; break;
            case kRot270: p = Point{Along(fy, R), B - Along(fx, B)}; break;
            default: p = Point{Along(fx, R), Along(fy, B)}; break;
        }
        if (points != nullptr) PointArrayAppend(points, p);
    }
    return n;
}

RouteCoord Adj(const DrawingObject* obj, i32 k) {
    return RouteCoord{2, i32(PropOr(obj, PropAdjust1 + u32(k - 1), 10800))};
}

constexpr RouteCoord kZero{0, 0}, kFull{1, 0};

} // namespace

// Overwrites the arrays without clearing them, so a path in use must go through ClearShapePath
// first.
void InitShapePath(ShapePath* path, const RECT* rect) {
    *path = ShapePath{};
    path->width = rect->right - rect->left;
    path->height = rect->bottom - rect->top;
    path->textRect = *rect;
}

void ClearShapePath(ShapePath* path) {
    IntArrayClear(&path->kinds, 1);
    IntArrayClear(&path->pointCounts, 1);
    PointArrayClear(&path->points, 1);
    path->subPathCount = 0;
}

void BeginSubPath(ShapePath* path, i32 kind) {
    if (!IntArrayAppend(&path->kinds, kind)) return;
    // The two arrays must stay equally long, as entries with the same index describe one sub-path;
    // a failed second append therefore undoes the first.
    if (!IntArrayAppend(&path->pointCounts, 0)) {
        IntArrayPop(&path->kinds);
        return;
    }
    path->subPathCount = path->kinds.count;
}

void AddPathPoint(ShapePath* path, i32 x, i32 y) {
    // A point needs a sub-path to belong to. The count goes up only after the append succeeds,
    // which keeps the sum of the counts equal to the number of points.
    if (path->pointCounts.count == 0) return;
    if (PointArrayAppend(&path->points, Point{x, y}) < 0) return;
    ++path->pointCounts.data[path->pointCounts.count - 1];
}

void CopySubPath(ShapePath* path, i32 kind, i32 first, i32 count) {
    BeginSubPath(path, kind);
    for (i32 k = 0; k < count; ++k) {
        // Copied out first because adding a point can move the array being read.
        const Point p = path->points.data[first + k];
        AddPathPoint(path, p.x, p.y);
    }
}

i32 AddEllipse(ShapePath* path, i32 p, i32 q, i32 dx, i32 dy) {
    PointArray e{};
    const i32 n = AppendEllipsePoints(p, q, &e);
    for (i32 k = 0; k < e.count; ++k) AddPathPoint(path, e.data[k].x + dx, e.data[k].y + dy);
    PointArrayClear(&e, 1);
    return n;
}

i32 GetShapeAdjustValue(const DrawingObject* obj, u32 propertyId, i32 scale, i32 def) {
    u32 v = 0;
    // The default is in the same 21600ths as the stored value and is scaled too: 5400 at scale 100
    // gives 25.
    const i32 value = GetShapeProp(obj, propertyId, &v) ? i32(v) : def;
    return MulDivRound(value, scale, 21600);
}

void MapShapePathToRect(const DrawingObject* obj, const RECT* rect, Point* points, i32 count) {
    const bool flipH = (obj->shapeFlags & ShapeFlipH) != 0, flipV = (obj->shapeFlags & ShapeFlipV) != 0;
    const i32 R = rect->right - rect->left - 1, B = rect->bottom - rect->top - 1;
    for (i32 k = 0; k < count; ++k) {
        // Mirroring works on box coordinates and so comes before the shift. In a rect from 10 to
        // 60, R is 49 and x 0 becomes 49, then 59, the last column inside.
        if (flipH) points[k].x = R - points[k].x;
        if (flipV) points[k].y = B - points[k].y;
        points[k].x += rect->left;
        points[k].y += rect->top;
    }
}

void AppendArrowheadPath(const DrawingObject* obj, u32 propertyId, ShapePath* path, Point from, Point tip) {
    const i32 fromX = from.x, fromY = from.y, tipX = tip.x, tipY = tip.y;
    const u32 style = PropOr(obj, propertyId, 0);
    if (style < 1 || style > 5) return;
    if (style == 4) {
        BeginSubPath(path, PathLineFill);
        AddEllipse(path, 10, 10, tipX - 5, tipY - 5);
        return;
    }
    // Screen y grows downwards, so the y difference is reversed to get an ordinary angle. In put,
    // p runs along the line with the tip at 0 and negative values behind it, and q runs across.
    // From (0, 0) to (100, 0), put(-9, -5) gives (91, -5). Sizes are in pixels and do not follow
    // the line width.
    const double theta = SafeAtan2(double(fromY - tipY), double(tipX - fromX));
    const double s = std::sin(theta), c = std::cos(theta);
    auto put = [&](double p, double q) { AddPathPoint(path, i32(tipX + p * c + q * s), i32(tipY - p * s + q * c)); };
    // Style 5 is the open form of style 1: the same three points, stroked and not filled.
    BeginSubPath(path, style == 5 ? PathStroke : PathLineFill);
    switch (style) {
        case 1:
        case 5:
            put(-9, -5);
            put(0, 0);
            put(-9, 5);
            break;
        case 2:
            put(-9, -5);
            put(0, 0);
            put(-9, 5);
            put(-5, 0);
            break;
        default:
            put(-5, -5);
            put(0, 0);
            put(-5, 5);
            put(-10, 0);
            break;
    }
}

i32 AppendStraightConnectorRoute(const DrawingObject* obj, i32 w, i32 h, PointArray* points) {
    const RouteCoord r[][2] = {{kZero, kZero}, {kFull, kFull}};
    return RouteVertices(obj, w, h, r, 2, points);
}

i32 AppendBentConnector2Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points) {
    const RouteCoord r[][2] = {{kZero, kZero}, {kFull, kZero}, {kFull, kFull}};
    return RouteVertices(obj, w, h, r, 3, points);
}

i32 AppendBentConnector3Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points) {
    // In a 101 by 51 box, unrotated and without a stored adjust value, the route is (0, 0), (50,
    // 0), (50, 50), (100, 50).
    const RouteCoord a1 = Adj(obj, 1);
    const RouteCoord r[][2] = {{kZero, kZero}, {a1, kZero}, {a1, kFull}, {kFull, kFull}};
    return RouteVertices(obj, w, h, r, 4, points);
}

i32 AppendBentConnector4Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points) {
    const RouteCoord a1 = Adj(obj, 1), a2 = Adj(obj, 2);
    const RouteCoord r[][2] = {{kZero, kZero}, {a1, kZero}, {a1, a2}, {kFull, a2}, {kFull, kFull}};
    return RouteVertices(obj, w, h, r, 5, points);
}

i32 AppendBentConnector5Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points) {
    // Before rotation, the first and third values place the two upright legs and the second the
    // level leg between them.
    const RouteCoord a1 = Adj(obj, 1), a2 = Adj(obj, 2), a3 = Adj(obj, 3);
    const RouteCoord r[][2] = {{kZero, kZero}, {a1, kZero}, {a1, a2}, {a3, a2}, {a3, kFull}, {kFull, kFull}};
    return RouteVertices(obj, w, h, r, 6, points);
}

void AppendCurvedConnectorArrowheads(const DrawingObject* obj, ShapePath* path) {
    if (path->subPathCount == 0) return;
    const i32 n = path->pointCounts.data[0];
    if (n < 2) return;
    const Point* p = path->points.data;
    // All four points are copied before the first arrowhead is added, as its new points can move
    // the array p points into. Directions are taken from up to 10 points along, since rounding to
    // pixels would skew an angle between close neighbours: of 40 points, number 10 aims the start
    // and 29 the end.
    const Point first = p[0], firstFrom = p[n - 1 < 10 ? n - 1 : 10];
    const Point last = p[n - 1], lastFrom = p[n - 11 > 0 ? n - 11 : 0];
    AppendArrowheadPath(obj, PropLineStartArrow, path, firstFrom, first);
    AppendArrowheadPath(obj, PropLineEndArrow, path, lastFrom, last);
}

void GetCalloutTipPoint(const DrawingObject* obj, i32 w, i32 h, Point* out) {
    const i32 a = i32(PropOr(obj, PropAdjust1, 1350)), b = i32(PropOr(obj, PropAdjust1 + 1, 25920));
    *out = Point{MulDivRound(w, a, 21600), MulDivRound(h, b, 21600)};
}

namespace {

// How a callout's first two adjust values scale: by the whole width and
// height for the balloon and cloud callouts, by the last pixel for the
// line callouts; their values when the shape has none.
bool CalloutScalesByExtent(i32 preset) { return preset == 61 || preset == 62 || preset == 63 || preset == 106; }
bool HasCalloutHandle(const DrawingObject* obj) {
    const i32 p = obj->presetType;
    return obj->objectType == ObjShape && ((p >= 41 && p <= 52) || CalloutScalesByExtent(p) || (p >= 178 && p <= 181));
}
Point CalloutHandleDefault(i32 preset) {
    if (CalloutScalesByExtent(preset)) return Point{1350, 25920};
    if (preset >= 178) return Point{-1800, 0};
    return Point{0, 0};
}

} // namespace

i32 GetCalloutHandlePoint(const DrawingObject* obj, i32 w, i32 h, Point* out) {
    if (obj == nullptr || !HasCalloutHandle(obj)) return 0;
    const Point d = CalloutHandleDefault(obj->presetType);
    // Negative defaults survive the trip through u32 and back: -1800 over 108 pixels gives -9.
    const i32 a = i32(PropOr(obj, PropAdjust1, u32(d.x))), b = i32(PropOr(obj, PropAdjust1 + 1, u32(d.y)));
    const bool whole = CalloutScalesByExtent(obj->presetType);
    *out = Point{MulDivRound(whole ? w : w - 1, a, 21600), MulDivRound(whole ? h : h - 1, b, 21600)};
    return 1;
}

void SetCalloutHandlePoint(DrawingObject* obj, i32 w, i32 h, Point at) {
    if (obj == nullptr || !HasCalloutHandle(obj)) return;
    const bool whole = CalloutScalesByExtent(obj->presetType);
    const i32 sx = whole ? w : w - 1, sy = whole ? h : h - 1;
    // The inverse of GetCalloutHandlePoint, using the same extents, or a tip stored and read back
    // would shift. In a 160 by 100 box with preset 61, (10, 120) stores 1350 and 25920, the
    // defaults.
    SetShapeProp(obj, PropAdjust1, u32(MulDivRound(at.x, 21600, sx)));
    SetShapeProp(obj, PropAdjust1 + 1, u32(MulDivRound(at.y, 21600, sy)));
}

// The builders of the plain types.

void BuildRectanglePath(const DrawingObject*, ShapePath* path) {
    const i32 R = path->width - 1, B = path->height - 1;
    BeginSubPath(path, PathFillStroke);
    AddPathPoint(path, 0, 0);
    AddPathPoint(path, R, 0);
    AddPathPoint(path, R, B);
    AddPathPoint(path, 0, B);
}

void BuildOvalPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height;
    BeginSubPath(path, PathFillStroke);
    AddEllipse(path, w, h, 0, 0);
    // The factor is half of 1 - 1/sqrt(2), which leaves the rectangle inscribed in the ellipse. A
    // width of 100 gives -14 on each side, so the text keeps 72.
    InflateRect(&path->textRect, i32(0.5 - 0.14644660940672624 * w), i32(0.5 - 0.14644660940672624 * h));
}

void BuildDiamondPath(const DrawingObject*, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    BeginSubPath(path, PathFillStroke);
    AddPathPoint(path, w / 2, 0);
    AddPathPoint(path, R, h / 2);
    AddPathPoint(path, w / 2, B);
    AddPathPoint(path, 0, h / 2);
    InflateRect(&path->textRect, -MulDivRound(w, 1, 4), -MulDivRound(h, 1, 4));
}

void BuildArcPath(const DrawingObject* obj, ShapePath* path) {
    const i32 R = path->width - 1, B = path->height - 1;
    const i32 gR = i32(PropOr(obj, PropGeoRight, 21600)), gB = i32(PropOr(obj, PropGeoBottom, 21600));
    // The geometry extents set the units, in which the radius is 21600 and the centre defaults to
    // (0, 21600). With nothing stored, the radii are R and B and the centre is (0, B), so a
    // quarter ellipse fills the box.
    const i32 rx = MulDivRound(R, 21600, gR), ry = MulDivRound(B, 21600, gB);
    const i32 cx = MulDivRound(R, i32(PropOr(obj, PropAdjust1 + 2, 0)), gR);
    const i32 cy = MulDivRound(B, i32(PropOr(obj, PropAdjust1 + 3, 21600)), gB);
    u32 v = 0;
    const double a1 = GetShapeProp(obj, PropAdjust1, &v) ? i32(v) / 65536.0 : -90.0;
    const double a2 = GetShapeProp(obj, PropAdjust1 + 1, &v) ? i32(v) / 65536.0 : 0.0;
    // Stored angles are 16.16 degrees running the other way round, so the sign flips and the ends
    // swap: the defaults -90 and 0 become a start of 0 and an end of a quarter turn.
    const double start = EllipseParamToPolarAngle(a2 * -0.017453292519943295, 2.0 * rx, 2.0 * ry);
    const double end = EllipseParamToPolarAngle(a1 * -0.017453292519943295, 2.0 * rx, 2.0 * ry);
    PointArray arc{};
    AppendEllipseArcPoints(2 * rx, 2 * ry, start, end, &arc);
    // The fill closes through the centre as a wedge while only the arc itself is stroked, so the
    // two need separate sub-paths; the stroke comes second to lie on top.
    BeginSubPath(path, PathFill);
    for (i32 k = 0; k < arc.count; ++k) AddPathPoint(path, arc.data[k].x + cx - rx, arc.data[k].y + cy - ry);
    AddPathPoint(path, cx, cy);
    BeginSubPath(path, PathStroke);
    for (i32 k = 0; k < arc.count; ++k) AddPathPoint(path, arc.data[k].x + cx - rx, arc.data[k].y + cy - ry);
    PointArrayClear(&arc, 1);
}

void BuildStraightConnectorPath(const DrawingObject* obj, ShapePath* path) {
    const i32 R = path->width - 1, B = path->height - 1;
    BeginSubPath(path, PathStroke);
    AddPathPoint(path, 0, 0);
    AddPathPoint(path, R, B);
    // Each head takes the far end as its starting point, so it points outwards.
    AppendArrowheadPath(obj, PropLineStartArrow, path, {R, B}, {0, 0});
    AppendArrowheadPath(obj, PropLineEndArrow, path, {0, 0}, {R, B});
}

void BuildFreeformShapePath(const DrawingObject* obj, ShapePath* path) {
    PointArray pts{};
    BuildFreeformPath(obj, path->width, path->height, &pts);
    // The fill goes first so the outline lies over it. The outline is its own open run, because
    // PathFillStroke would also draw an edge from the last point to the first.
    BeginSubPath(path, PathFill);
    for (i32 k = 0; k < pts.count; ++k) AddPathPoint(path, pts.data[k].x, pts.data[k].y);
    BeginSubPath(path, PathStroke);
    for (i32 k = 0; k < pts.count; ++k) AddPathPoint(path, pts.data[k].x, pts.data[k].y);
    PointArrayClear(&pts, 1);
}
