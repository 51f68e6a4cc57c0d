// Ellipse outlines, arcs, hit tests and Bezier sampling.
#include "drawing/planegeometry.h"

#include <cmath>

#include "foundation/numcompare.h"

namespace {

// Builds ellipse outlines, cuts arcs from them, tests points against lines and arcs, and samples
// Bezier curves. The outline starts as one stepped quarter, which AppendEllipsePoints mirrors into
// the other three without repeating points on the axes. Its points run in order of rising angle,
// and AppendEllipseArcPoints relies on that to find the arc's ends by binary search. Angles have y
// upwards while pixels have y downwards, so y is negated wherever the two meet.
constexpr double kPi = 3.141592653589793;

// How far a point is off the ellipse, 0 being exactly on it. The squared radii must not be 0.
double EllipseError(i32 x, i32 y, double rx2, double ry2) {
    return std::fabs(double(x) * x / rx2 + double(y) * y / ry2 - 1.0);
}

// A null array means count only, so callers keep their own count.
void Put(PointArray* points, i32 x, i32 y) {
    if (points != nullptr) PointArrayAppend(points, Point{x, y});
}

} // namespace

double SafeAtan2(double y, double x) {
    // The origin also lands here and gives -pi/2.
    if (x == 0.0) return y > 0.0 ? kPi / 2 : -kPi / 2;
    if (y == 0.0) return x > 0.0 ? 0.0 : kPi;
    return std::atan2(y, x);
}

// Turns the ellipse parameter into the angle seen from the centre, for half-axes p along x and q
// along y. With p = 20, q = 10 and theta = pi/4 it is atan2(0.707, 1.414), about 0.464. q must not
// be 0.
double EllipseParamToPolarAngle(double theta, double p, double q) {
    return SafeAtan2(std::sin(theta), p * std::cos(theta) / q);
}

// Walks from (rx, 0) to the y axis, each time going left, up or diagonally to whichever neighbour
// lies closest to the ellipse. Radii 2 and 2 give (2,0), (2,1), (1,2), (0,2). Returns the number
// of points, whether or not they were stored.
i32 AppendQuarterEllipsePoints(i32 rx, i32 ry, PointArray* points) {
    Put(points, rx, 0);
    if (rx < 1) return 1;
    // A flat ellipse (no height) is a straight run along its middle row.
    if (ry < 1) {
        for (i32 x = rx - 1; x >= 0; --x) Put(points, x, 0);
        return rx + 1;
    }
    const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
    i32 x = rx, y = 0, n = 1;
    while (x > 0) {
        const double eL = EllipseError(x - 1, y, rx2, ry2);
        const double eD = EllipseError(x - 1, y + 1, rx2, ry2);
        const double eU = EllipseError(x, y + 1, rx2, ry2);
        if (eL < eD) {
            if (eL < eU)
                --x;
            else
                ++y;
        } else if (eD <= eU) {
            --x;
            ++y;
        } else {
            ++y;
        }
        Put(points, x, y);
        ++n;
    }
    return n;
}

i32 AppendEllipsePoints(i32 w, i32 h, PointArray* points) {
    if (w < 1 || h < 1) return 0;
    const i32 rx = (w - 1) / 2, ry = (h - 1) / 2;
    PointArray q{};
    const i32 n = AppendQuarterEllipsePoints(rx, ry, &q);
    // Fewer stored points than steps means an append failed, and the mirroring below would read
    // past the end.
    if (q.count != n) {
        PointArrayClear(&q, 1);
        return 0;
    }
    const bool evenW = w % 2 == 0, evenH = h % 2 == 0;
    // An even size has two middle columns or rows, and the mirrored half is shifted by one to fill
    // the second. Width 6 has rx = 2 and ox = 3: x = 2 lands on column 5 and its mirror -3 on
    // column 0. Width 5 has ox = 2 and reaches 4 and 0.
    const i32 ox = (w - 1) / 2 + (evenW ? 1 : 0), oy = (h - 1) / 2;
    auto mx = [&](i32 x) { return evenW ? -x - 1 : -x; };
    auto my = [&](i32 y) { return evenH ? -y - 1 : -y; };
    i32 count = 0;
    auto emit = [&](i32 x, i32 y) {
        Put(points, x + ox, oy - y);
        ++count;
    };
    // Quarter 1: Q0 .. Q(n-1), rightmost up to the top.
    for (i32 k = 0; k < n; ++k) emit(q.data[k].x, q.data[k].y);
    // Quarter 2: top to leftmost, mirrored in x, in reverse order; with an
    // odd width the top point lies on the axis and is not repeated.
    for (i32 k = n - 1; k >= 0; --k) {
        if (!evenW && q.data[k].x == 0) continue;
        emit(mx(q.data[k].x), q.data[k].y);
    }
    // Quarter 3: leftmost to the bottom, mirrored in x and y; with an odd
    // height the leftmost point lies on the axis.
    for (i32 k = 0; k < n; ++k) {
        if (!evenH && q.data[k].y == 0) continue;
        emit(mx(q.data[k].x), my(q.data[k].y));
    }
    // Quarter 4: bottom back towards the rightmost point, mirrored in y.
    for (i32 k = n - 1; k >= 0; --k) {
        if (!evenW && q.data[k].x == 0) continue;
        // With an odd height this is the rightmost point, which quarter 1 has already placed.
        if (!evenH && q.data[k].y == 0) continue;
        emit(q.data[k].x, my(q.data[k].y));
    }
    PointArrayClear(&q, 1);
    return count;
}

// Binary search, so the points must run in order of rising angle from 0. Without a match it
// returns the last index tried, which is next to where the angle would fall. The result counts
// from first, not from the start of the array.
i32 FindEllipsePointByAngle(const Point* points, i32 first, i32 count, i32 cx, i32 cy, double angle) {
    i32 lo = 0, hi = count - 1, mid = 0;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        const Point p = points[first + mid];
        double a = SafeAtan2(double(cy - p.y), double(p.x - cx));
        // Brings the lower half into pi to 2 pi, so the angles keep rising along the outline.
        if (a < 0) a += kTwoPi;
        if (ApproxGreater(a, angle))
            hi = mid - 1;
        else if (ApproxLess(a, angle))
            lo = mid + 1;
        else
            break;
    }
    return mid;
}

i32 AppendEllipseArcPoints(i32 w, i32 h, double a1, double a2, PointArray* points) {
    // The outline is built even when only a count is wanted, because the search needs its points.
    PointArray all{};
    const i32 n = AppendEllipsePoints(w, h, &all);
    if (n == 0 || all.count != n) {
        PointArrayClear(&all, 1);
        return 0;
    }
    a1 = NormalizeAngle(a1);
    a2 = NormalizeAngle(a2);
    // Equal angles keep these limits and give the whole outline.
    i32 i1 = 0, i2 = n - 1;
    if (!ApproxEqual(a1, a2)) {
        // This centre is the same pixel that AppendEllipsePoints mirrors around, for odd and even
        // sizes alike.
        i1 = FindEllipsePointByAngle(all.data, 0, n, w / 2, (h - 1) / 2, a1);
        i2 = FindEllipsePointByAngle(all.data, 0, n, w / 2, (h - 1) / 2, a2);
    }
    i32 count = 0;
    if (i1 <= i2) {
        for (i32 k = i1; k <= i2; ++k, ++count) Put(points, all.data[k].x, all.data[k].y);
    } else {
        // The arc passes angle 0: with n = 16, i1 = 14 and i2 = 3 it takes 14, 15, then 0 to 3,
        // six points.
        for (i32 k = i1; k < n; ++k, ++count) Put(points, all.data[k].x, all.data[k].y);
        for (i32 k = 0; k <= i2; ++k, ++count) Put(points, all.data[k].x, all.data[k].y);
    }
    PointArrayClear(&all, 1);
    return count;
}

void EllipsePointAtAngle(i32 w, i32 h, double a, Point* out) {
    const i32 cx = w / 2, cy = (h - 1) / 2;
    a = NormalizeAngle(a);
    // The axis directions are settled first, because the tangent is 0 or unbounded there and the
    // formula below divides by its square.
    if (ApproxEqual(a, 0.0)) {
        *out = Point{w - 1, cy};
        return;
    }
    if (ApproxEqual(a, kPi / 2)) {
        *out = Point{cx, 0};
        return;
    }
    if (ApproxEqual(a, kPi)) {
        *out = Point{0, cy};
        return;
    }
    if (ApproxEqual(a, 3 * kPi / 2)) {
        *out = Point{cx, h - 1};
        return;
    }
    const double A = double(w) * w / 4, B = double(h) * h / 4, C = double(w) * h / 4;
    const double t = std::tan(a);
    // Solves the ellipse equation along the ray. For a 100 x 100 box at pi/4, A, B and C are 2500
    // and t is 1, so dx = dy = 35 and the point is (85, 14).
    const i32 dx = i32(std::floor(C / std::sqrt(t * t * A + B) + 0.5));
    const i32 dy = i32(std::floor(C / std::sqrt(B / (t * t) + A) + 0.5));
    // Squaring the tangent loses the signs, so the quadrant puts them back.
    if (a < kPi / 2)
        *out = Point{cx + dx, cy - dy};
    else if (a < kPi)
        *out = Point{cx - dx, cy - dy};
    else if (a < 3 * kPi / 2)
        *out = Point{cx - dx, cy + dy};
    else
        *out = Point{cx + dx, cy + dy};
}

i32 IsPointNearPolylineSegment(const Point* points, i32 i, Point p) {
    const Point A = points[i], B = points[i + 1];
    auto sq = [](double dx, double dy) { return dx * dx + dy * dy; };
    const double a = sq(B.x - p.x, B.y - p.y), b = sq(p.x - A.x, p.y - A.y), c = sq(B.x - A.x, B.y - A.y);
    // An obtuse angle at either end means the nearest point of the line lies outside the segment,
    // so there is no reach beyond the ends.
    if (c + b < a || c + a < b) return 0;
    // Squared height of the triangle over the segment: for (0,0) to (10,0) and p = (5,6), a = b =
    // 61 and c = 100, giving 61 - 25 = 36, within 64. Coinciding ends leave just the distance to
    // that point.
    const double d2 = c == 0 ? a : b - (c + b - a) * (c + b - a) / (4 * c);
    return d2 <= 64.0 ? 1 : 0;
}

i32 IsPointNearArc(Point a, Point c, Point b, Point p) {
    // The ellipse's centre is the box corner opposite c: a = (0,50), c = (0,0) and b = (100,0)
    // give (100,50).
    const Point o{b.x - c.x + a.x, b.y - c.y + a.y};
    const i32 rx = std::abs(a.x - b.x), ry = std::abs(a.y - b.y);
    // Only the quadrant that holds c counts; a point level with the centre on either axis has sign
    // 0 and is refused.
    if (SignOfInt(p.x - o.x) != SignOfInt(c.x - o.x) || SignOfInt(p.y - o.y) != SignOfInt(c.y - o.y)) return 0;
    const i32 dx = p.x - o.x, dy = p.y - o.y;
    return IsInsideEllipse(dx, dy, rx + 10, ry + 10) && !IsInsideEllipse(dx, dy, rx - 10, ry - 10) ? 1 : 0;
}

// Turns the control points into cubic coefficients and rounds to the nearest pixel; t = 0 gives
// the start and t = 1 the end.
void BezierPointAt(const Point* points, i32 i, double t, Point* out) {
    auto axis = [t](double p0, double p1, double p2, double p3) {
        const double c = 3 * (p1 - p0), b = 3 * (p2 - p1) - c, a = p3 - p0 - c - b;
        return i32(std::floor(((a * t + b) * t + c) * t + p0 + 0.5));
    };
    const Point* P = points + i;
    *out = Point{axis(P[0].x, P[1].x, P[2].x, P[3].x), axis(P[0].y, P[1].y, P[2].y, P[3].y)};
}

// About one sample per pixel of the longer side between the end points; the controls do not count.
// At least 2, since callers divide by n - 1.
static i32 BezierSampleCount(const Point* points, i32 i) {
    const i32 dx = std::abs(points[i + 3].x - points[i].x), dy = std::abs(points[i + 3].y - points[i].y);
    const i32 n = dx > dy ? dx : dy;
    return n < 2 ? 2 : n;
}

// Call with a null buffer first to learn how many points it must hold.
i32 SampleBezierPoints(const Point* points, i32 i, Point* buffer) {
    const i32 n = BezierSampleCount(points, i);
    if (buffer != nullptr)
        for (i32 k = 0; k < n; ++k) BezierPointAt(points, i, double(k) / (n - 1), &buffer[k]);
    return n;
}

i32 AppendBezierPoints(const Point* points, i32 i, PointArray* out) {
    const i32 n = BezierSampleCount(points, i);
    if (out == nullptr) return n;
    // The source may live in out itself: copy the four points first.
    const Point src[4] = {points[i], points[i + 1], points[i + 2], points[i + 3]};
    // Reserving everything at once means a failure appends nothing and returns 0.
    if (!PointArrayReserve(out, out->count + n)) return 0;
    for (i32 k = 0; k < n; ++k) {
        Point p;
        BezierPointAt(src, 0, double(k) / (n - 1), &p);
        PointArrayAppend(out, p);
    }
    return n;
}

// Swaps from both ends inwards, in place; a count of 0 or 1 changes nothing.
void PointArrayReverseRange(PointArray* points, i32 first, i32 count) {
    for (i32 a = first, b = first + count - 1; a < b; ++a, --b) {
        const Point t = points->data[a];
        points->data[a] = points->data[b];
        points->data[b] = t;
    }
}
