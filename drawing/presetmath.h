// The small sums the preset outlines and their connection sites share: an
// adjust value scaled or raw, a rounded ratio, and a straight-line
// sub-path from a list of points.
#pragma once

#include <initializer_list>

#include "drawing/shapepath.h"
#include "foundation/muldiv.h"
#include "model/drawingobject.h"

namespace presetmath {

inline constexpr double kPi = 3.141592653589793;

// Adjust value n (1 to 10) of the shape in the given scale, def when unset.
inline i32 Adj(const DrawingObject* obj, i32 n, i32 scale, i32 def) {
    return GetShapeAdjustValue(obj, PropAdjust1 + u32(n - 1), scale, def);
}
// Adjust value n as stored, def when unset.
inline i32 Raw(const DrawingObject* obj, i32 n, i32 def) {
    u32 v = 0;
    return GetShapeProp(obj, PropAdjust1 + u32(n - 1), &v) ? i32(v) : def;
}
inline i32 Rnd(i32 v, i32 k, i32 n) { return MulDivRound(v, k, n); }

// A sub-path of the given kind through the points in order.
inline void Poly(ShapePath* path, i32 kind, std::initializer_list<Point> pts) {
    BeginSubPath(path, kind);
    for (const Point& p : pts) AddPathPoint(path, p.x, p.y);
}

// Where a run of a quarter ellipse's points goes: up (in order) or down
// (reversed), each point (qx, qy) placed at (ox + sx qx, oy + sy qy), with
// sx and sy +1 or -1.
struct QuarterRun {
    bool up;
    i32 ox;
    i32 sx;
    i32 oy;
    i32 sy;
};
// Appends the quarter's points q as the run places them.
inline void AddQuarterRun(ShapePath* path, const PointArray& q, const QuarterRun& run) {
    for (i32 j = 0; j < q.count; ++j) {
        const Point p = q.data[run.up ? j : q.count - 1 - j];
        AddPathPoint(path, run.ox + run.sx * p.x, run.oy + run.sy * p.y);
    }
}

} // namespace presetmath
