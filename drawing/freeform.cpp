// Freehand stroke reduction and the points of freeform outlines.
#include "drawing/freeform.h"

#include <cmath>
#include <cstring>

#include "drawing/freeformgeometry.h"
#include "drawing/planegeometry.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"

namespace {

// Thins freehand strokes, stores them on a drawing object as freeform geometry, and turns stored
// geometry back into points scaled to a rectangle. SetStrokeGeometry packs vertices and segment
// codes into array blocks and hands them to the object; CountFreeformPoints and BuildFreeformPath
// read them back and must change together, since one gives the number of points the other appends.
// An array block is a 6-byte header (count, count again, element size, 16 bits each, low byte
// first) followed by its elements.
u16 ReadU16(const u8* p) { return u16(p[0] | (p[1] << 8)); }

u32 PropOr(const DrawingObject* obj, u32 id, u32 absent) {
    u32 v = 0;
    return GetShapeProp(obj, id, &v) ? v : absent;
}

// The element size of an array block: 0xFFF0 stands for 4 bytes.
i32 ElementSize(const u8* block) {
    const u16 e = ReadU16(block + 4);
    return e == 0xFFF0 ? 4 : e;
}

// An index FreeformVertex refuses leaves v at (0, 0). The factor is w - 1 so that a vertex on the
// extent falls on the last column: x = 200 of an extent of 200 in a width of 101 gives 100.
Point Scaled(const DrawingObject* obj, i32 k, i32 w, i32 h) {
    Point v{};
    FreeformVertex(obj, k, &v);
    const i32 gr = i32(PropOr(obj, PropGeoRight, 0)), gb = i32(PropOr(obj, PropGeoBottom, 0));
    return Point{MulDivRound(v.x, w - 1, gr), MulDivRound(v.y, h - 1, gb)};
}

// Both counts are 16-bit fields, hence the limit. Only the low byte of the element size is written
// and the zeroed allocation supplies the high one, so elementSize must stay below 256.
u8* NewArrayBlock(i32 count, i32 elementSize) {
    u8* block = nullptr;
    if (count < 0 || count > 0xFFFF || !AllocZeroed(&block, u32(6 + count * elementSize))) return nullptr;
    block[0] = u8(count);
    block[1] = u8(count >> 8);
    block[2] = u8(count);
    block[3] = u8(count >> 8);
    block[4] = u8(elementSize);
    return block;
}

} // namespace

double DotProduct(Point a, Point b) { return double(a.x) * b.x + double(a.y) * b.y; }
double VectorLengthSquared(Point v) { return DotProduct(v, v); }
double VectorLength(Point v) { return std::sqrt(VectorLengthSquared(v)); }

// Splits the run i..j at the point farthest from its chord, marks that point in keep and recurses
// on both halves. The ends i and j are not marked here; the caller has to do that.
void ReduceStrokeRun(const PointArray* points, i32 i, i32 j, u8* keep) {
    if (j <= i + 1) return;
    const Point* P = points->data;
    const Point v{P[j].x - P[i].x, P[j].y - P[i].y};
    // L is the squared chord length, so t / L below runs from 0 to 1 along the chord. When both
    // ends coincide, t is 0 and the first branch is taken, which keeps the division from meeting L
    // = 0.
    const double L = DotProduct(v, v);
    double worst = -1;
    i32 at = -1;
    for (i32 k = i + 1; k < j; ++k) {
        const Point u{P[k].x - P[i].x, P[k].y - P[i].y};
        const double t = DotProduct(u, v);
        double d;
        // One measure throughout: the plain distance, to the nearer end
        // outside the chord and to the foot of the perpendicular inside.
        if (t <= 0)
            d = VectorLength(u);
        else if (L <= t)
            d = VectorLength(Point{P[k].x - P[j].x, P[k].y - P[j].y});
        else {
            const double r = t / L;
            const Point f{i32(v.x * r + P[i].x), i32(v.y * r + P[i].y)};
            d = VectorLength(Point{P[k].x - f.x, P[k].y - f.y});
        }
        if (d > worst) {
            worst = d;
            at = k;
        }
    }
    if (at >= 0 && worst > 5.0) {
        keep[at] = 1;
        ReduceStrokeRun(points, i, at, keep);
        ReduceStrokeRun(points, at, j, keep);
    }
}

// Works on a copy in two passes, thinning by distance and then ReduceStrokeRun: x = 0, 3, 6, 7 on
// one line thins to 0, 6, 7 and reduces to 0, 7. When an allocation fails the stroke stays as it
// was and its old count is returned.
i32 SimplifyStroke(PointArray* points) {
    const i32 n = points->count;
    if (n < 2) return n;
    PointArray thin{};
    if (!PointArrayReserve(&thin, n)) return n;
    PointArrayAppend(&thin, points->data[0]);
    i32 last = 0;
    for (i32 i = 1; i < n; ++i) {
        const Point d{points->data[i].x - points->data[last].x, points->data[i].y - points->data[last].y};
        if (VectorLengthSquared(d) >= 25.0) {
            PointArrayAppend(&thin, points->data[i]);
            last = i;
        }
    }
    // The stroke's end is kept even when it lies closer than 5 pixels to the last kept point,
    // which also gives thin at least two points.
    if (last != n - 1) PointArrayAppend(&thin, points->data[n - 1]);
    const i32 m = thin.count;
    u8* keep = nullptr;
    if (!AllocZeroed(&keep, u32(m))) {
        PointArrayClear(&thin, 1);
        return n;
    }
    keep[0] = keep[m - 1] = 1;
    ReduceStrokeRun(&thin, 0, m - 1, keep);
    points->count = 0;
    for (i32 i = 0; i < m; ++i)
        if (keep[i]) PointArrayAppend(points, thin.data[i]);
    FreeBlock(&keep);
    PointArrayClear(&thin, 1);
    return points->count;
}

i32 FreeformVertexCount(const DrawingObject* obj) {
    const u8* b = GetShapePropBlock(obj, PropVertices);
    return b != nullptr ? ReadU16(b) : 0;
}

// Two element layouts are understood, a pair of 32-bit or of 16-bit signed values. Another size, a
// missing block or an index outside the count gives 0 and a zero point.
i32 FreeformVertex(const DrawingObject* obj, i32 k, Point* out) {
    const u8* b = GetShapePropBlock(obj, PropVertices);
    *out = Point{};
    if (b == nullptr || k < 0 || k >= ReadU16(b)) return 0;
    const i32 e = ElementSize(b);
    const u8* p = b + 6 + k * e;
    if (e == 8) {
        i32 x, y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + 4, 4);
        *out = Point{x, y};
    } else if (e == 4) {
        *out = Point{i16(ReadU16(p)), i16(ReadU16(p + 2))};
    } else {
        return 0;
    }
    return 1;
}

i32 FreeformPathKind(const DrawingObject* obj) { return i32(PropOr(obj, PropShapePath, 1)); }

i32 FreeformSegmentCount(const DrawingObject* obj) {
    const u8* b = GetShapePropBlock(obj, PropSegmentInfo);
    return b != nullptr && ElementSize(b) == 2 ? ReadU16(b) : 0;
}

u16 FreeformSegment(const DrawingObject* obj, i32 k) {
    const u8* b = GetShapePropBlock(obj, PropSegmentInfo);
    if (b == nullptr || ElementSize(b) != 2 || k < 0 || k >= ReadU16(b)) return 0;
    return ReadU16(b + 6 + 2 * k);
}

i32 CountFreeformPoints(const DrawingObject* obj, i32 w, i32 h) {
    const i32 n = FreeformVertexCount(obj);
    if (n == 0) return 0;
    switch (FreeformPathKind(obj)) {
        case 0: return n;
        case 1: return n + 1;
        case 4: break;
        default: return 0;
    }
    i32 count = 1;
    const i32 segments = FreeformSegmentCount(obj);
    if (segments < 3) return count;
    i32 c = 0;
    // Starts at 2 because a stored list begins with the move to vertex 0, already counted, and an
    // escape code. Codes matching no branch, such as the escapes, add nothing.
    for (i32 k = 2; k < segments; ++k) {
        const u16 code = FreeformSegment(obj, k);
        if (code == SegmentEnd) break;
        if (code == SegmentLineTo || code == SegmentMoveTo) {
            if (c + 1 >= n) break;
            ++count;
            ++c;
        } else if (code == SegmentLinesTo) {
            // Takes in the remaining vertices: with n = 5 and c = 1 it adds 3 and leaves c at 4.
            count += n - c - 1;
            c = n - 1;
        } else if (code == SegmentCurveTo) {
            if (c + 3 >= n) break;
            Point q[4];
            for (i32 j = 0; j < 4; ++j) q[j] = Scaled(obj, c + j, w, h);
            // The null output asks for the count alone. The curve's first sample is the current
            // point, counted before, hence the - 1.
            count += SampleBezierPoints(q, 0, nullptr) - 1;
            c += 3;
        }
    }
    return count;
}

void BuildFreeformPath(const DrawingObject* obj, i32 w, i32 h, PointArray* points) {
    const i32 n = FreeformVertexCount(obj);
    if (n == 0) return;
    const i32 kind = FreeformPathKind(obj);
    if (kind == 0 || kind == 1) {
        for (i32 k = 0; k < n; ++k) PointArrayAppend(points, Scaled(obj, k, w, h));
        if (kind == 1) PointArrayAppend(points, Scaled(obj, 0, w, h));
        return;
    }
    if (kind != 4) return;
    PointArrayAppend(points, Scaled(obj, 0, w, h));
    const i32 segments = FreeformSegmentCount(obj);
    if (segments < 3) return;
    i32 c = 0;
    // A vertex index past the block ends the walk: the counts above stop at
    // the same place, so count and points agree for any damaged code list.
    for (i32 k = 2; k < segments; ++k) {
        const u16 code = FreeformSegment(obj, k);
        if (code == SegmentEnd) break;
        if (code == SegmentLineTo || code == SegmentMoveTo) {
            if (c + 1 >= n) break;
            PointArrayAppend(points, Scaled(obj, ++c, w, h));
        } else if (code == SegmentLinesTo) {
            while (c + 1 < n) PointArrayAppend(points, Scaled(obj, ++c, w, h));
        } else if (code == SegmentCurveTo) {
            if (c + 3 >= n) break;
            Point q[4];
            for (i32 j = 0; j < 4; ++j) q[j] = Scaled(obj, c + j, w, h);
            // The curve's samples begin with the current point, so it is dropped first to avoid a
            // double; this mirrors the - 1 in CountFreeformPoints.
            if (points->count > 0) --points->count;
            AppendBezierPoints(q, 0, points);
            c += 3;
        }
    }
}

u8* NewVertexBlock(const Point* points, i32 count) {
    u8* block = NewArrayBlock(count, 4);
    if (block == nullptr) return nullptr;
    for (i32 k = 0; k < count; ++k) {
        u8* p = block + 6 + 4 * k;
        // Only the low 16 bits are kept: 70000 is stored as 4464.
        const u16 x = u16(i16(points[k].x)), y = u16(i16(points[k].y));
        p[0] = u8(x);
        p[1] = u8(x >> 8);
        p[2] = u8(y);
        p[3] = u8(y >> 8);
    }
    return block;
}

u8* NewSegmentBlock(const u16* codes, i32 count) {
    u8* block = NewArrayBlock(count, 2);
    if (block == nullptr) return nullptr;
    for (i32 k = 0; k < count; ++k) {
        block[6 + 2 * k] = u8(codes[k]);
        block[7 + 2 * k] = u8(codes[k] >> 8);
    }
    return block;
}

// For points at x = 0, 60, 120 the vertices are 0, 20, 40, 60, 80, 110, 120.
void AppendStrokeCurveVertices(const Point* p, i32 n, PointArray* out) {
    if (n < 2 || !PointArrayReserve(out, out->count + 3 * n - 2)) return;
    // Inner points get control points on either side along the chord of
    // their neighbours; the last point's incoming one lies a sixth of the
    // way back to the point before it, and the first point's outgoing one
    // halfway to the second point's incoming one.
    auto incoming = [&](i32 k) {
        // Tested first because the last point has no p[k + 1]; with n = 2 this already applies to
        // point 1.
        if (k == n - 1) return Point{(5 * p[k].x + p[k - 1].x + 3) / 6, (5 * p[k].y + p[k - 1].y + 3) / 6};
        const Point d{(p[k + 1].x - p[k - 1].x + 3) / 6, (p[k + 1].y - p[k - 1].y + 3) / 6};
        return Point{p[k].x - d.x, p[k].y - d.y};
    };
    const Point second = incoming(1);
    PointArrayAppend(out, p[0]);
    PointArrayAppend(out, Point{(p[0].x + second.x) / 2, (p[0].y + second.y) / 2});
    for (i32 k = 1; k < n; ++k) {
        const Point in = incoming(k);
        PointArrayAppend(out, in);
        PointArrayAppend(out, p[k]);
        // Mirrors the incoming control point about p[k], so the curve runs through the point
        // without a kink.
        if (k < n - 1) PointArrayAppend(out, Point{2 * p[k].x - in.x, 2 * p[k].y - in.y});
    }
}

i32 SetStrokeGeometry(DrawingObject* obj, const Point* points, i32 n, u16 kind, i32 width, i32 height) {
    if (obj == nullptr || points == nullptr || n < 2) return 0;
    PointArray vertices{};
    if (kind == StrokeLines) {
        for (i32 k = 0; k < n; ++k) PointArrayAppend(&vertices, points[k]);
    } else {
        AppendStrokeCurveVertices(points, n, &vertices);
    }
    const i32 wanted = kind == StrokeLines ? n : 3 * n - 2;
    // 0x4000, a pair per segment, then the closing escape and the end.
    GrowArray<u16> codes{};
    GrowArrayAppend(&codes, u16(SegmentMoveTo));
    for (i32 k = 1; k < n; ++k) {
        GrowArrayAppend(&codes, kind == StrokeLines ? u16(0xAC00) : kind);
        GrowArrayAppend(&codes, kind == StrokeLines ? u16(SegmentLineTo) : u16(SegmentCurveTo));
    }
    GrowArrayAppend(&codes, u16(0xAC00));
    GrowArrayAppend(&codes, u16(SegmentEnd));
    i32 done = 0;
    // A failed append shows as a short count. The codes are one move, n - 1 pairs and two closing
    // codes, 2n + 1 in all. The limit in NewArrayBlock also makes curve strokes of more than 21845
    // points fail.
    if (vertices.count == wanted && codes.count == 2 * n + 1) {
        u8* v = NewVertexBlock(vertices.data, vertices.count);
        u8* g = NewSegmentBlock(codes.data, codes.count);
        // The element size of the files' own freeforms: 4-byte points.
        if (v != nullptr) {
            // Replaces the 4 written by NewArrayBlock with 0xFFF0, low byte first, which
            // ElementSize reads as 4 again.
            v[4] = 0xF0;
            v[5] = 0xFF;
        }
        if (v != nullptr && g != nullptr && SetShapePropBlock(obj, PropVerticesFlagged, v)) {
            // The object holds the block now; clearing the pointer keeps FreeBlock below from
            // releasing it.
            v = nullptr;
            if (SetShapePropBlock(obj, PropSegmentInfoFlagged, g)) {
                g = nullptr;
                done = SetShapeProp(obj, PropGeoRight, u32(width)) && SetShapeProp(obj, PropGeoBottom, u32(height)) &&
                       SetShapeProp(obj, PropShapePath, 4);
            }
        }
        FreeBlock(&v);
        FreeBlock(&g);
    }
    // Vertices and codes are removed together, so a failure does not leave one without the other.
    if (!done) {
        RemoveShapeProp(obj, PropVerticesFlagged);
        RemoveShapeProp(obj, PropSegmentInfoFlagged);
    }
    PointArrayClear(&vertices, 1);
    GrowArrayClearPlain(&codes, 1);
    return done;
}
