// The connection sites of every kind of object and preset.
#include "drawing/connectionsites.h"

#include <cmath>
#include <initializer_list>

#include "drawing/freeform.h"
#include "drawing/planegeometry.h"
#include "drawing/presetmath.h"
#include "drawing/shapepath.h"
#include "foundation/muldiv.h"

namespace {

using namespace presetmath;

// Computes where connectors can attach to a drawing object: the number of sites and the position
// of each. GetObjectConnectionSite runs the whole path: it checks the site number against the
// count, lets the routine for the object's type place the point in an unflipped box with its
// origin at the top left, then flips and moves it into the rectangle and finally rotates it.
// Counting and placing are separate code and must agree on the number and order of sites. Right
// and bottom edges are exclusive, so the last pixel of a box is W - 1, H - 1. The placing routines
// leave the output untouched for a site number out of range.
i32 W(const DrawingObject* o) { return o->rect.right - o->rect.left; }
i32 H(const DrawingObject* o) { return o->rect.bottom - o->rect.top; }
// Properties are stored unsigned, and the cast brings back negative values. The default applies
// only when the property is absent, not when it is 0.
i32 PropOr(const DrawingObject* o, u32 id, i32 def) {
    u32 v = 0;
    return GetShapeProp(o, id, &v) ? i32(v) : def;
}

// The whole list is computed before one entry is taken, so every expression in it must be valid
// whichever site is asked for. A number outside the list leaves out alone.
void Pick(i32 n, std::initializer_list<Point> sites, Point* out) {
    if (n >= 0 && n < i32(sites.size())) *out = sites.begin()[n];
}

// The number of sites of each preset 1 to 202.
i32 PresetSites(i32 p) {
    // The special counts come first, then the ranges and the list of presets with four. A preset
    // found in none of them, such as 32 to 40, has no sites. A change here needs a matching change
    // in GetConnectionSite.
    switch (p) {
        case 20: return 2;
        case 19:
        case 85:
        case 86:
        case 87:
        case 88:
        case 125: return 3;
        case 12:
        case 22:
        case 61:
        case 62:
        case 132:
        case 133: return 5;
        case 5:
        case 6:
        case 7:
        case 16:
        case 56:
        case 90:
        case 99:
        case 111: return 6;
        case 73: return 7;
        case 3:
        case 23:
        case 57:
        case 69:
        case 70:
        case 84:
        case 89:
        case 96:
        case 120:
        case 123:
        case 124: return 8;
        case 63: return 9;
        default: break;
    }
    // For 41 to 52, 106 and 178 to 181 these are the rectangle's four sites and the tip of the
    // callout.
    if ((p >= 41 && p <= 52) || (p >= 101 && p <= 106) || (p >= 178 && p <= 181)) return 5;
    static constexpr i32 four[] = {1,   2,   4,   8,   9,   10,  11,  13,  15,  21,  53,  54,  55,  58,  59,  60,  64,
                                   65,  66,  67,  68,  71,  72,  74,  91,  92,  93,  94,  95,  97,  98,  112, 113, 114,
                                   115, 116, 117, 118, 119, 121, 122, 126, 127, 128, 130, 131, 134, 135, 176, 177, 202};
    for (i32 q : four)
        if (q == p) return 4;
    if ((p >= 76 && p <= 83) || (p >= 107 && p <= 110) || (p >= 182 && p <= 188)) return 4;
    return 0;
}

Point EllipseAt(i32 w, i32 h, double a) {
    Point p{};
    EllipsePointAtAngle(w, h, a, &p);
    return p;
}

} // namespace

i32 CountPolygonConnectionSites(const DrawingObject* obj) {
    const i32 kind = FreeformPathKind(obj), n = FreeformVertexCount(obj);
    // In these two kinds each vertex is a site.
    if (kind == 0 || kind == 1) return n;
    if (kind != 4) return 0;
    // The count starts at 1 for vertex 0, and c is the index of the last vertex used. With eight
    // vertices and the segments line, curve, line from k = 2 on, the count goes 1, 2, 3, 4 while c
    // goes 0, 1, 4, 5. A curve uses up three vertices, but only its end point is a site.
    i32 count = 1, c = 0;
    const i32 segments = FreeformSegmentCount(obj);
    for (i32 k = 2; k < segments; ++k) {
        const u16 code = FreeformSegment(obj, k);
        if (code == SegmentEnd) break;
        if (code == SegmentLineTo || code == SegmentMoveTo)
            ++count, ++c;
        else if (code == SegmentCurveTo)
            ++count, c += 3;
        else if (code == SegmentLinesTo) {
            // This segment takes all the vertices that are left: with n = 10 and c = 5 it adds
            // four sites, for vertices 6 to 9. The test keeps the count from shrinking when a path
            // has used more vertices than it has.
            count += n - c - 1 > 0 ? n - c - 1 : 0;
            c = n - 1;
        }
    }
    return count;
}

// Preset 0 is a free-form path and counts its vertices; numbers outside 1 to 202 have no sites.
i32 CountPresetConnectionSites(const DrawingObject* obj) {
    if (obj->presetType == 0) return CountPolygonConnectionSites(obj);
    return obj->presetType >= 1 && obj->presetType <= 202 ? PresetSites(obj->presetType) : 0;
}

i32 GetConnectionSiteCount(const DrawingObject* obj) {
    switch (obj->objectType) {
        case ObjLine: return 2;
        case ObjRectangle:
        case ObjChart:
        case ObjTextBox:
        case ObjButton:
        case ObjPicture:
        case ObjCheckBox:
        case ObjOptionButton:
        case ObjLabel:
        case ObjSpinner:
        case ObjScrollBar:
        case ObjListBox:
        case ObjGroupBox:
        case ObjDropDown: return 4;
        case ObjOval: return 8;
        case ObjArc: return 3;
        case ObjPolygon: return CountPolygonConnectionSites(obj);
        case ObjShape: return CountPresetConnectionSites(obj);
        // Types not listed have no sites, and GetObjectConnectionSite relies on this to turn them
        // away before its default case would treat them as rectangles.
        default: return 0;
    }
}

void GetLineConnectionSite(const DrawingObject* o, i32 n, Point* out) { Pick(n, {{0, 0}, {W(o) - 1, H(o) - 1}}, out); }

// The order is top, left, bottom, right, which other routines here build on. A box of 100 by 50
// gives (50, 0), (0, 25), (50, 49) and (99, 25).
void GetRectConnectionSite(const DrawingObject* o, i32 n, Point* out) {
    const i32 w = W(o), h = H(o);
    Pick(n, {{w / 2, 0}, {0, h / 2}, {w / 2, h - 1}, {w - 1, h / 2}}, out);
}

void GetOvalConnectionSite(const DrawingObject* o, i32 n, Point* out) {
    if (n < 0 || n > 7) return;
    // Even sites are the rectangle's, at half the number: site 4 is rectangle site 2, the bottom.
    if (n % 2 == 0) {
        GetRectConnectionSite(o, n / 2, out);
        return;
    }
    const i32 w = W(o), h = H(o);
    double a = 0;
    // Odd sites lie between their even neighbours, in the direction of the box's diagonals. In a
    // square, sites 1, 3, 5 and 7 are at 135, 225, 315 and 45 degrees.
    switch (n) {
        case 1: a = SafeAtan2(h, -w); break;
        case 3: a = SafeAtan2(h, w) + kPi; break;
        case 5: a = SafeAtan2(h, -w) + kPi; break;
        default: a = SafeAtan2(h, w); break;
    }
    *out = EllipseAt(w, h, a);
}

void GetArcConnectionSite(const DrawingObject* o, i32 n, Point* out) {
    if (n < 0 || n > 2) return;
    const i32 R = W(o) - 1, B = H(o) - 1;
    const i32 gR = PropOr(o, PropGeoRight, 21600), gB = PropOr(o, PropGeoBottom, 21600);
    // sx and sy are the half axes of the full ellipse in pixels, and ox and oy its centre. With no
    // properties set they are R and B, and the centre is (0, B).
    const i32 sx = Rnd(R, 21600, gR), sy = Rnd(B, 21600, gB);
    const i32 ox = Rnd(R, Raw(o, 3, 0), gR), oy = Rnd(B, Raw(o, 4, 21600), gB);
    Point p{sx, sy};
    // Sites 0 and 1 are the two ends of the arc. Site 2 skips this block, so p stays (sx, sy) and
    // the final shift turns it into the centre itself.
    if (n < 2) {
        // Angles are stored in 1/65536 of a degree and negated below, so the default start of -90
        // becomes a quarter turn the other way. The ellipse is placed in a box of 2 * sx by 2 *
        // sy, whose own centre the last line subtracts again.
        const double deg = n == 0 ? Raw(o, 1, -90 * 65536) / 65536.0 : Raw(o, 2, 0) / 65536.0;
        const double angle = deg * -kPi / 180;
        p = EllipseAt(2 * sx, 2 * sy, EllipseParamToPolarAngle(angle, 2.0 * sx, 2.0 * sy));
    }
    *out = Point{p.x + ox - sx, p.y + oy - sy};
}

// The walk mirrors the one in CountPolygonConnectionSites, and the two must treat each segment
// code alike.
void GetPolygonConnectionSite(const DrawingObject* o, i32 n, Point* out) {
    if (n < 0 || n >= CountPolygonConnectionSites(o)) return;
    const i32 kind = FreeformPathKind(o), count = FreeformVertexCount(o);
    i32 vertex = 0;
    if (kind == 0 || kind == 1) {
        vertex = n;
    } else if (kind == 4) {
        i32 site = 0;
        const i32 segments = FreeformSegmentCount(o);
        // The walk stops as soon as site reaches n. For a line followed by a curve, site 1 is
        // vertex 1 and site 2 is vertex 4, the end of the curve.
        for (i32 k = 2; k < segments && site < n; ++k) {
            const u16 code = FreeformSegment(o, k);
            if (code == SegmentEnd) break;
            if (code == SegmentLineTo || code == SegmentMoveTo)
                ++vertex, ++site;
            else if (code == SegmentCurveTo)
                vertex += 3, ++site;
            else if (code == SegmentLinesTo) {
                // From here on the sites are consecutive vertices, so the rest is one step: at
                // vertex 5 and site 3, site 6 is vertex 8.
                vertex += n - site;
                break;
            }
        }
    }
    // A path whose segments call for more vertices than it holds gets its last vertex.
    if (vertex >= count) vertex = count - 1;
    Point v{};
    FreeformVertex(o, vertex, &v);
    // The vertex is in the path's own coordinates and is scaled to the pixel box: x = 100 in a
    // path 200 wide lands at 50 in a box whose last pixel is 100.
    const i32 gR = PropOr(o, PropGeoRight, 0), gB = PropOr(o, PropGeoBottom, 0);
    *out = Point{Rnd(v.x, W(o) - 1, gR), Rnd(v.y, H(o) - 1, gB)};
}

void GetConnectionSite(const DrawingObject* o, i32 n, Point* out) {
    const i32 p = o->presetType;
    // Past this line n is within the preset's count, so the cases that test just some site numbers
    // can leave the others to their else branch.
    if (n < 0 || n >= CountPresetConnectionSites(o)) return;
    // w and h are sizes, R and B the last pixel inside the box, and m the shorter side, for
    // adjustments that must be equally deep both ways.
    const i32 w = W(o), h = H(o), R = w - 1, B = h - 1, m = w < h ? w : h;
    switch (p) {
        case 0: GetPolygonConnectionSite(o, n, out); return;
        case 3:
        case 23:
        case 57:
        case 96:
        case 120:
        case 123:
        case 124: GetOvalConnectionSite(o, n, out); return;
        case 5: {
            // a is the x of the apex, and sites 1 and 5 are the middles of the sloping sides. With
            // R = 100, B = 80 and a = 50 they are (25, 40) and (75, 40).
            const i32 a = Adj(o, 1, R, 10800);
            Pick(n, {{a, 0}, {a / 2, B / 2}, {0, B}, {R / 2, B}, {R, B}, {(a + R) / 2, B / 2}}, out);
            return;
        }
        case 6: Pick(n, {{0, 0}, {0, B / 2}, {0, B}, {R / 2, B}, {R, B}, {R / 2, B / 2}}, out); return;
        case 7: {
            const i32 a = Adj(o, 1, R, 5400), mid = w / 2;
            // While a is at most mid, the vertical centre line meets the flat top edge. Beyond
            // that it meets the slanted side: w = 100, h = 80 and a = 80 give y1 = 80 * 30 / 80 =
            // 30, and y4 = 50 from the other end.
            const i32 y1 = a <= mid ? 0 : Rnd(h, a - mid, a);
            const i32 y4 = a <= mid ? B : h - Rnd(h, a - mid, a);
            Pick(n, {{(a + w) / 2, 0}, {mid, y1}, {w - a / 2, h / 2}, {(w - a) / 2, B}, {mid, y4}, {a / 2, h / 2}},
                 out);
            return;
        }
        case 12:
            Pick(n, {{w / 2, 0}, {0, Rnd(h, 38, 100)}, {Rnd(w, 2, 10), B}, {Rnd(w, 8, 10), B}, {R, Rnd(h, 38, 100)}},
                 out);
            return;
        case 13:
        case 93: {
            const i32 a = Adj(o, 1, R, 16200);
            Pick(n, {{a, 0}, {0, h / 2}, {a, B}, {R, h / 2}}, out);
            return;
        }
        case 15: {
            // The halving puts the top and bottom sites in the middle of the straight edge that
            // runs from 0 to the adjustment.
            const i32 a = Adj(o, 1, R, 16200) / 2;
            Pick(n, {{a, 0}, {0, h / 2}, {a, B}, {R, h / 2}}, out);
            return;
        }
        case 16: {
            // The front face runs from (0, a) to (R - a, B), and sites 1 to 4 are the middles of
            // its sides. Sites 0 and 5 are on the outer edges of the top and the side face.
            const i32 a = Adj(o, 1, m, 5400);
            Pick(n,
                 {{(a + R) / 2, 0},
                  {(R - a) / 2, a},
                  {0, (a + B) / 2},
                  {(R - a) / 2, B},
                  {R - a, (a + B) / 2},
                  {R, (B - a) / 2}},
                 out);
            return;
        }
        case 19: GetArcConnectionSite(o, n, out); return;
        case 20: GetLineConnectionSite(o, n, out); return;
        case 22:
            // The extra site comes first, so the rectangle's sites follow one number later: site 1
            // here is the rectangle's top.
            if (n == 0)
                *out = Point{w / 2, Adj(o, 1, B, 5400)};
            else
                GetRectConnectionSite(o, n - 1, out);
            return;
        case 53: {
            const i32 b = Adj(o, 2, B, 2700);
            Pick(n, {{w / 2, b}, {Rnd(w, 1, 8), (h - b) / 2}, {w / 2, B}, {Rnd(w, 7, 8), (h - b) / 2}}, out);
            return;
        }
        case 54: {
            const i32 b = Adj(o, 2, B, 2700);
            // This is case 53 turned upside down, where y becomes h - 1 - y. Sites 0 and 2 trade
            // places, so that the numbering still starts at the top.
            Pick(n, {{w / 2, 0}, {Rnd(w, 1, 8), (b + h) / 2}, {w / 2, h - b - 1}, {Rnd(w, 7, 8), (b + h) / 2}}, out);
            return;
        }
        case 55: {
            const i32 a = Adj(o, 1, R, 16200);
            Pick(n, {{a / 2, 0}, {w - a - 1, h / 2}, {a / 2, B}, {R, h / 2}}, out);
            return;
        }
        case 56:
            Pick(n,
                 {{w / 2, 0},
                  {0, Rnd(h, 4, 10)},
                  {Rnd(w, 2, 10), B},
                  {w / 2, B},
                  {Rnd(w, 8, 10), B},
                  {R, Rnd(h, 4, 10)}},
                 out);
            return;
        case 63:
            // The ninth site is the callout's tip; the first eight are the oval's.
            if (n == 8)
                GetCalloutTipPoint(o, w, h, out);
            else
                GetOvalConnectionSite(o, n, out);
            return;
        case 66: {
            const i32 a = Adj(o, 1, R, 5400);
            Pick(n, {{a, 0}, {0, h / 2}, {a, B}, {R, h / 2}}, out);
            return;
        }
        case 67:
        case 68: {
            // The two presets differ only in the default of the adjustment.
            const i32 a = Adj(o, 1, B, p == 67 ? 16200 : 5400);
            Pick(n, {{w / 2, 0}, {0, a}, {w / 2, B}, {R, a}}, out);
            return;
        }
        case 69: {
            const i32 a = Adj(o, 1, R, 4320), b = Adj(o, 2, B, 5400);
            Pick(n, {{R - a, 0}, {w / 2, b}, {a, 0}, {0, h / 2}, {a, B}, {w / 2, B - b}, {R - a, B}, {R, h / 2}}, out);
            return;
        }
        case 70: {
            const i32 a = Adj(o, 1, R, 5400), b = Adj(o, 2, B, 4320);
            Pick(n, {{w / 2, 0}, {0, b}, {a, h / 2}, {0, B - b}, {w / 2, B}, {R, B - b}, {R - a, h / 2}, {R, b}}, out);
            return;
        }
        case 73:
            Pick(n,
                 {{Rnd(w, 78, 200), 0},
                  {0, Rnd(h, 35, 200)},
                  {Rnd(w, 46, 200), Rnd(h, 90, 200)},
                  {Rnd(w, 93, 200), Rnd(h, 138, 200)},
                  {R, B},
                  {Rnd(w, 153, 200), Rnd(h, 110, 200)},
                  {Rnd(w, 119, 200), Rnd(h, 56, 200)}},
                 out);
            return;
        case 74: {
            // Two ellipses of X by Y form the upper lobes. The right one is shifted by 18/40 of
            // the width, which with its own 22/40 reaches the right edge.
            const i32 X = (22 * w + 20) / 40, Y = ((h + 1) * 20) / 40;
            const double t = SafeAtan2((6 * h + 20) * 0.025, (9 * w + 20) * 0.025);
            auto side = [&](Point P, i32 k) {
                // side follows the line from a lobe point down to the bottom tip (w / 2, h - 1)
                // and returns where it crosses half height. With w = 100, h = 101, k = 0 and P =
                // (10, 20), d is 80 and x is 10 + 40 * 30 / 80 = 25. A point already level with
                // the tip has no such slope, so d = 0 must skip the division.
                const i32 d = h - P.y - 1;
                return Point{k + P.x + (d != 0 ? Rnd(w / 2 - k - P.x, h / 2 - P.y, d) : 0), h / 2};
            };
            switch (n) {
                case 0: *out = EllipseAt(X, Y, t); break;
                case 1: *out = side(EllipseAt(X, Y, t + kPi), 0); break;
                case 2: *out = Point{w / 2, B}; break;
                default: *out = side(EllipseAt(X, Y, 2 * kPi - t), Rnd(w, 18, 40)); break;
            }
            return;
        }
        case 77: {
            const i32 a = Adj(o, 1, R, 7200);
            Pick(n, {{(a + R) / 2, 0}, {0, h / 2}, {(a + R) / 2, B}, {R, h / 2}}, out);
            return;
        }
        case 78: {
            const i32 a = Adj(o, 1, R, 14400) / 2;
            Pick(n, {{a, 0}, {0, h / 2}, {a, B}, {R, h / 2}}, out);
            return;
        }
        case 79: {
            const i32 a = Adj(o, 1, B, 7200);
            Pick(n, {{w / 2, 0}, {0, (a + B) / 2}, {w / 2, B}, {R, (a + B) / 2}}, out);
            return;
        }
        case 80: {
            const i32 a = Adj(o, 1, B, 14400);
            Pick(n, {{w / 2, 0}, {0, a / 2}, {w / 2, B}, {R, a / 2}}, out);
            return;
        }
        case 84: {
            // The sites come in pairs, first on the outer edge and then a pixels further in, for
            // the left, bottom, right and top sides.
            const i32 a = Adj(o, 1, m, 2700);
            Pick(n,
                 {{0, h / 2},
                  {a, h / 2},
                  {w / 2, B},
                  {w / 2, B - a},
                  {R, h / 2},
                  {R - a, h / 2},
                  {w / 2, 0},
                  {w / 2, a}},
                 out);
            return;
        }
        case 85:
        case 87: Pick(n, {{R, 0}, {0, h / 2}, {R, B}}, out); return;
        case 86: Pick(n, {{0, 0}, {0, B}, {R, h / 2}}, out); return;
        // These are the points of case 86 with sites 1 and 2 exchanged, so the two cases cannot be
        // merged without renumbering sites.
        case 88: Pick(n, {{0, 0}, {R, h / 2}, {0, B}}, out); return;
        case 89: {
            const i32 pv = Raw(o, 1, 9257), qv = Raw(o, 2, 18514), rv = Raw(o, 3, 6171);
            // Each value is scaled by the width and by the height, so one adjustment yields both
            // an x and a y, and the two arms keep the same proportions.
            const i32 xp = Rnd(R, pv, 21600), yp = Rnd(B, pv, 21600), xq = Rnd(R, qv, 21600), yq = Rnd(B, qv, 21600);
            const i32 xr = Rnd(R, rv, 21600), yr = Rnd(B, rv, 21600);
            Pick(n,
                 {{(xp + R) / 2, 0},
                  {xp, yr},
                  {xr, yp},
                  {0, (yp + B) / 2},
                  {xr, B},
                  {(xr + xq) / 2, yq},
                  {xq, (yr + yq) / 2},
                  {R, yr}},
                 out);
            return;
        }
        case 90: {
            const i32 pv = Raw(o, 1, 9257), qv = Raw(o, 2, 18514), rv = Raw(o, 3, 7200);
            const i32 xp = Rnd(R, pv, 21600), yp = Rnd(B, pv, 21600), xq = Rnd(R, qv, 21600), yq = Rnd(B, qv, 21600);
            const i32 yr = Rnd(B, rv, 21600);
            // Site 2 is the middle of the left end of the horizontal arm. As 3 * h - 3 is 3 * B,
            // its y is the mean of B and 2 * B - 2 * yq + yp: for B = 200, yq = 170 and yp = 80
            // the mean of 200 and 140, which is 170.
            Pick(n,
                 {{(xp + R) / 2, 0},
                  {xp, yr},
                  {0, (3 * h - 2 * yq + yp - 3) / 2},
                  {xq / 2, B},
                  {xq, (yr + B) / 2},
                  {R, yr}},
                 out);
            return;
        }
        case 91: {
            const i32 a = Adj(o, 1, R, 15120), b = Adj(o, 2, B, 2700), k = Rnd(w, 8, 14);
            // mm is the part of k in the ratio b to q. When b equals q it is all of k, and site 2
            // moves to x = 0.
            const i32 q = Rnd(B, 6079, 21600), mm = Rnd(k, b, q);
            Pick(n, {{a, 0}, {a, Rnd(B, 12158, 21600)}, {(k - mm) / 2, B}, {R, q}}, out);
            return;
        }
        case 94: {
            const i32 a = Adj(o, 1, R, 16200), b = Adj(o, 2, B, 5400);
            // Site 1 sits at the bottom of the notch in the tail. With b = 0 its x is R - a, and
            // with b at half the height it is 0, meaning no notch.
            Pick(n, {{a, 0}, {Rnd(R - a, h / 2 - b, h / 2), h / 2}, {a, B}, {R, h / 2}}, out);
            return;
        }
        case 95: {
            // b2 and ih are the width and height of the inner ellipse, which keeps the proportions
            // of the box.
            const i32 b2 = 2 * Adj(o, 2, w, 5400), ih = Rnd(h, b2, w);
            u32 v = 0;
            // The half turn is added only to a stored angle; without the property the angle is 0.
            const double deg = GetShapeProp(o, PropAdjust1, &v) ? i32(v) / 65536.0 + 180 : 0;
            const double t = EllipseParamToPolarAngle(deg * kPi / 180, w, h);
            // mid takes the point at angle s on both ellipses and returns the middle between them,
            // the centre of the band. The inner point is first shifted to centre its ellipse in
            // the box: by 20 for w = 100 and b2 = 60.
            auto mid = [&](double s) {
                Point P = EllipseAt(b2, ih, s), Q = EllipseAt(w, h, s);
                P.x += (w - b2) / 2;
                P.y += (h - ih) / 2;
                return Point{(P.x + Q.x) / 2, (P.y + Q.y) / 2};
            };
            switch (n) {
                case 0: *out = Point{w / 2, 0}; break;
                case 1: *out = mid(kPi - t); break;
                case 2: *out = Point{w / 2, (h - ih) / 2}; break;
                default: *out = mid(t); break;
            }
            return;
        }
        case 97: {
            const i32 a = Adj(o, 1, R < B ? R : B, 2700);
            Pick(n, {{w / 2, 0}, {a, h / 2}, {w / 2, B}, {w - a - 1, h / 2}}, out);
            return;
        }
        case 98: {
            const i32 a = Adj(o, 1, R < B ? R : B, 2700);
            Pick(n, {{w / 2, a}, {0, h / 2}, {w / 2, h - a - 1}, {R, h / 2}}, out);
            return;
        }
        case 101:
            Pick(n,
                 {{Rnd(w, 17, 40), 0},
                  {Rnd(w, 11, 80), B},
                  {Rnd(w, 9, 20), Rnd(h, 17, 44)},
                  {Rnd(w, 29, 40), Rnd(h, 29, 44)},
                  {R, Rnd(h, 17, 44)}},
                 out);
            return;
        case 107:
        case 108: {
            // Preset 108 is 107 upside down, and its adjustments are measured from the other end:
            // the defaults 16200 and 2700 are 21600 less 5400 and 18900. Both ways y2 comes from
            // the same 2700, and site 2 of 108 mirrors site 0 of 107.
            const i32 q = Raw(o, 2, p == 107 ? 5400 : 16200), r = Raw(o, 3, p == 107 ? 18900 : 2700);
            if (p == 107) {
                const i32 y1 = Rnd(h, 21600 - r, 21600), y2 = Rnd(B, r + q - 21600, 21600);
                const i32 y3 = Rnd(B, (21600 - r) * 7 / 16 + (21600 - q) / 2, 21600);
                Pick(n, {{w / 2, y2 + y1}, {Rnd(R, 1, 8), y3}, {w / 2, B}, {Rnd(R, 7, 8), y3}}, out);
            } else {
                const i32 y1 = Rnd(h, r, 21600), y2 = Rnd(B, 21600 - r - q, 21600);
                const i32 y3 = Rnd(B, 21600 - (7 * r) / 16 - q / 2, 21600);
                Pick(n, {{w / 2, 0}, {Rnd(R, 1, 8), y3}, {w / 2, h - y2 - y1 - 1}, {Rnd(R, 7, 8), y3}}, out);
            }
            return;
        }
        case 182: {
            const i32 pv = Raw(o, 1, 6480), qv = Raw(o, 2, 8640);
            const i32 xp = Rnd(pv, R, 21600);
            // d is the share of the width left between the two outer insets, and a width of 0 must
            // not reach the division. With w = 200, xp = 60 and h = 100, d is 0.4 and k is 100 *
            // 0.4 * 1.48, cut to 59. Sites 1 and 3 then lie at y = 100 - 29 - 1 = 70.
            const double d = w != 0 ? double(w - 2 * xp) / w : 0;
            const i32 k = i32(h * d * ((d / 2 - 1.5) * d + 2));
            const i32 xq = Rnd(qv, R, 21600), mm = Rnd(h, xq - xp, w);
            Pick(n, {{w / 2, 0}, {0, h - k / 2 - 1}, {w / 2, h - ((3 * mm / 2) * 2) / 2 - 1}, {R, h - k / 2 - 1}}, out);
            return;
        }
        case 111:
            Pick(n,
                 {{Rnd(w, 6, 10), 0},
                  {Rnd(w, 5, 10), 0},
                  {Rnd(w, 1, 10), h / 2},
                  {Rnd(w, 4, 10), B},
                  {Rnd(w, 5, 10), B},
                  {Rnd(w, 9, 10), h / 2}},
                 out);
            return;
        case 114:
        case 115:
        case 118:
        case 130:
            // The rectangle's site is taken first, then the one side where the outline stays
            // inside the box is moved in. The other three sites remain as they are.
            GetRectConnectionSite(o, n, out);
            if (p == 114 && n == 2) *out = Point{w / 2, Rnd(h, 19, 20)};
            if (p == 115 && n == 2) *out = Point{w / 2, Rnd(h, 37, 40)};
            if (p == 118 && n == 0) *out = Point{w / 2, Rnd(h, 2, 20)};
            if (p == 130 && n == 3) *out = Point{Rnd(w, 5, 6), h / 2};
            return;
        case 119: Pick(n, {{w / 2, 0}, {Rnd(w, 2, 20), h / 2}, {w / 2, B}, {Rnd(w, 18, 20), h / 2}}, out); return;
        case 122: Pick(n, {{w / 2, Rnd(h, 2, 20)}, {0, h / 2}, {w / 2, Rnd(h, 18, 20)}, {R, h / 2}}, out); return;
        case 125: Pick(n, {{w / 2, 0}, {w / 2, h / 2}, {w / 2, B}}, out); return;
        case 127:
        case 128: Pick(n, {{w / 2, 0}, {Rnd(w, 2, 8), h / 2}, {w / 2, B}, {Rnd(w, 6, 8), h / 2}}, out); return;
        case 132:
            if (n == 0)
                *out = Point{w / 2, Rnd(h, 10, 32)};
            else
                GetRectConnectionSite(o, n - 1, out);
            return;
        case 133:
            // Site 3 is an extra one inside the box, which pushes the rectangle's right side from
            // 3 to 4.
            if (n == 3)
                *out = Point{Rnd(w, 4, 6), h / 2};
            else
                GetRectConnectionSite(o, n == 4 ? 3 : n, out);
            return;
        case 184: Pick(n, {{R, 0}, {0, h / 2}, {R, B}, {w - Adj(o, 1, R, 10800) - 1, h / 2}}, out); return;
        case 188: {
            const i32 a = Adj(o, 1, B, 1350);
            Pick(n, {{w / 2, a}, {0, h / 2}, {w / 2, h - a - 1}, {R, h / 2}}, out);
            return;
        }
        default: break;
    }
    // The fifth site of these presets is the callout's tip. Presets 99 and 102 to 105 also count
    // more than four sites but have no tip, so they go on to the last line, where every number
    // above 3 gives the right side.
    if ((p >= 41 && p <= 52) || p == 61 || p == 62 || p == 106 || (p >= 178 && p <= 181)) {
        if (n == 4)
            GetCalloutTipPoint(o, w, h, out);
        else
            GetRectConnectionSite(o, n, out);
        return;
    }
    // The presets whose sites are the rectangle's; the circular and curved
    // arrows snap to the rectangle's sites as well.
    GetRectConnectionSite(o, n < 4 ? n : 3, out);
}

void MapSitePointsToRect(const DrawingObject* obj, const RECT* rect, Point* points, i32 count) {
    const i32 R = rect->right - rect->left - 1, B = rect->bottom - rect->top - 1;
    for (i32 k = 0; k < count; ++k) {
        // Flipping mirrors within the box and so has to come before the shift to the rectangle. In
        // a box 100 wide at left 200, x = 10 becomes 89 and then 289.
        if (obj->shapeFlags & ShapeFlipH) points[k].x = R - points[k].x;
        if (obj->shapeFlags & ShapeFlipV) points[k].y = B - points[k].y;
        points[k].x += rect->left;
        points[k].y += rect->top;
    }
}

// The point must already be in the coordinates of the object's rectangle, since the turn is about
// that rectangle's centre; this is why it comes after MapSitePointsToRect.
void RotateSitePoint(const DrawingObject* obj, Point* p) {
    // A connector's rotation turns its route, not its box; lines ignore
    // theirs.
    if (obj->objectType == ObjLine ||
        (obj->objectType == ObjShape && (obj->presetType == 20 || (obj->presetType >= 32 && obj->presetType <= 40))))
        return;
    u32 v = 0;
    if (!GetShapeProp(obj, PropRotation, &v) || v == 0) return;
    // 16.16 degrees, clockwise on the screen, about the rectangle's centre.
    const double a = double(i32(v)) / 65536.0 * 3.14159265358979323846 / 180.0;
    // The last pixel is one less than the right and bottom edges, so a rectangle from 0 to 101 has
    // its centre at 50.
    const double cx = (obj->rect.left + obj->rect.right - 1) / 2.0, cy = (obj->rect.top + obj->rect.bottom - 1) / 2.0;
    const double dx = p->x - cx, dy = p->y - cy;
    // dx and dy were taken before p changes, so both results use the old point. A turn of 90
    // degrees about (50, 50) takes (50, 0), with dx = 0 and dy = -50, to (100, 50): the top site
    // ends up on the right.
    p->x = i32(std::lround(cx + dx * std::cos(a) - dy * std::sin(a)));
    p->y = i32(std::lround(cy + dx * std::sin(a) + dy * std::cos(a)));
}

i32 GetObjectConnectionSite(const DrawingObject* obj, i32 n, Point* out) {
    // A null object or a site number out of range returns 0 and leaves out unchanged.
    if (obj == nullptr || n < 0 || n >= GetConnectionSiteCount(obj)) return 0;
    Point p{};
    switch (obj->objectType) {
        case ObjLine: GetLineConnectionSite(obj, n, &p); break;
        case ObjOval: GetOvalConnectionSite(obj, n, &p); break;
        case ObjArc: GetArcConnectionSite(obj, n, &p); break;
        case ObjPolygon: GetPolygonConnectionSite(obj, n, &p); break;
        case ObjShape: GetConnectionSite(obj, n, &p); break;
        // Only the types that count four sites get here, since types without sites were turned
        // away above.
        default: GetRectConnectionSite(obj, n, &p); break;
    }
    MapSitePointsToRect(obj, &obj->rect, &p, 1);
    RotateSitePoint(obj, &p);
    *out = p;
    return 1;
}
