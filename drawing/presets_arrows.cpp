// Preset outlines of the block arrows, the arrow callouts, and the brackets
// and braces.
#include <initializer_list>

#include "drawing/planegeometry.h"
#include "drawing/presetmath.h"
#include "drawing/presets.h"
#include "drawing/shapepath.h"
#include "foundation/muldiv.h"

namespace {

using namespace presetmath;

// Corners are listed in order round the outline, and a and b are already pixels. With R = 200, B =
// 100 and the default 5400, a quarter of 21600, the tip is (0, 50), the head's base lies at x = 50
// and the shaft runs from y = 25 to y = 75.
void BuildLeftArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 h = path->height, R = path->width - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 5400), b = Adj(obj, 2, B, 5400);
    Poly(path, PathFillStroke, {{0, h / 2}, {a, 0}, {a, b}, {R, b}, {R, B - b}, {a, B - b}, {a, B}});
    path->textRect.left += a / 2;
    path->textRect.top += b;
    path->textRect.bottom -= b;
}

void BuildDownArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, R = w - 1, B = path->height - 1;
    // a is measured from the top, so the default 16200 starts the head three quarters of the way
    // down: B = 100 gives a = 75. b is cut off both sides of the shaft.
    const i32 a = Adj(obj, 1, B, 16200), b = Adj(obj, 2, R, 5400);
    Poly(path, PathFillStroke, {{w / 2, B}, {0, a}, {b, a}, {b, 0}, {R - b, 0}, {R - b, a}, {R, a}});
    path->textRect.left += b;
    path->textRect.right -= b;
    path->textRect.bottom -= a / 2;
}

void BuildUpArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, R = w - 1, B = path->height - 1;
    const i32 a = Adj(obj, 1, B, 5400), b = Adj(obj, 2, R, 5400);
    Poly(path, PathFillStroke, {{w / 2, 0}, {R, a}, {R - b, a}, {R - b, B}, {b, B}, {b, a}, {0, a}});
    path->textRect.left += b;
    path->textRect.top += a / 2;
    path->textRect.right -= b;
}

void BuildLeftRightArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 h = path->height, R = path->width - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 4320), b = Adj(obj, 2, B, 5400);
    Poly(path, PathFillStroke,
         {{0, h / 2},
          {a, 0},
          {a, b},
          {R - a, b},
          {R - a, 0},
          {R, h / 2},
          {R - a, B},
          {R - a, B - b},
          {a, B - b},
          {a, B}});
    InflateRect(&path->textRect, -(a / 2), -b);
}

void BuildUpDownArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, R = w - 1, B = path->height - 1;
    // The first value is the shaft's edge across the width and the second the length of a head
    // down the height, the other way round from BuildLeftRightArrowPath, where the first is the
    // head's length.
    const i32 a = Adj(obj, 1, R, 5400), b = Adj(obj, 2, B, 4320);
    Poly(path, PathFillStroke,
         {{w / 2, 0},
          {R, b},
          {R - a, b},
          {R - a, B - b},
          {R, B - b},
          {w / 2, B},
          {0, B - b},
          {a, B - b},
          {a, b},
          {0, b}});
    InflateRect(&path->textRect, -a, -(b / 2));
}

void BuildQuadArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, w, 6480), b = Adj(obj, 2, w, 8640), c = Adj(obj, 3, h, 4320);
    // The side heads reuse the values of the upper and lower ones, carried to the other axis by
    // the ratio of height to width, so the shape stretches with its box. For w = 200 and h = 100
    // the defaults give a = 60, b = 80, c = 20, and from them cx = 40, ay = 30, by = 40.
    const i32 cx = Rnd(w, c, h), ay = Rnd(h, a, w), by = Rnd(h, b, w);
    Poly(path, PathFillStroke,
         {{w / 2, 0}, {R - a, c},       {R - b, c},       {R - b, by},     {R - cx, by},   {R - cx, ay},
          {R, h / 2}, {R - cx, B - ay}, {R - cx, B - by}, {R - b, B - by}, {R - b, B - c}, {R - a, B - c},
          {w / 2, B}, {a, B - c},       {b, B - c},       {b, B - by},     {cx, B - by},   {cx, B - ay},
          {0, h / 2}, {cx, ay},         {cx, by},         {b, by},         {b, c},         {a, c}});
    InflateRect(&path->textRect, -b, -by);
}

void BuildStripedRightArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 a = Adj(obj, 1, R, 16200), b = Adj(obj, 2, B, 5400);
    // The tail is cut in thirty-seconds of the width: for w = 320 the first bar covers x = 0 to
    // 10, the second 20 to 40, and the arrow proper starts at 50. These positions do not follow a,
    // so a has to lie right of the last one for the shaft to run forward.
    Poly(path, PathFillStroke, {{0, b}, {Rnd(w, 1, 32), b}, {Rnd(w, 1, 32), B - b}, {0, B - b}});
    Poly(path, PathFillStroke,
         {{Rnd(w, 2, 32), b}, {Rnd(w, 4, 32), b}, {Rnd(w, 4, 32), B - b}, {Rnd(w, 2, 32), B - b}});
    Poly(path, PathFillStroke,
         {{Rnd(w, 5, 32), b}, {a, b}, {a, 0}, {R, h / 2}, {a, B}, {a, B - b}, {Rnd(w, 5, 32), B - b}});
    path->textRect.left += Rnd(w, 2, 10);
    path->textRect.top += b;
    path->textRect.right -= (w - a - 1) / 2;
    path->textRect.bottom -= b;
}

void BuildNotchedRightArrowPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, hh = h / 2;
    const i32 a = Adj(obj, 1, R, 16200), b = Adj(obj, 2, B, 5400);
    // The notch is as deep as the head's slope travels over half the shaft's height, which keeps
    // its edges parallel to the head's. With R = 200, a = 150, hh = 50 and b = 25 it is 50 * 25 /
    // 50 = 25 pixels deep.
    Poly(path, PathFillStroke,
         {{R, hh}, {a, B}, {a, B - b}, {0, B - b}, {Rnd(w - a - 1, hh - b, hh), hh}, {0, b}, {a, b}, {a, 0}});
    InflateRect(&path->textRect, -Rnd(w, 1, 8), -Rnd(h, 1, 4));
}

// The arrow callouts: the scaled adjust values and their complements.
struct CalloutScale {
    i32 R, B;
    i32 X(i32 a) const { return Rnd(R, a, 21600); }
    // The complement is scaled by itself, not taken as R - X(a), so the two round separately and
    // need not add up to R. With R = 100 and a = 5400, X gives 25 and Xc gives 75.
    i32 Xc(i32 a) const { return Rnd(R, 21600 - a, 21600); }
    i32 Y(i32 a) const { return Rnd(B, a, 21600); }
    i32 Yc(i32 a) const { return Rnd(B, 21600 - a, 21600); }
};

// Draws all seven arrow callouts; preset picks the outline and defaults supplies the four adjust
// defaults. In each outline a1 is the edge of the text box, a2 the outer corners of the head, a3
// the base of the head and a4 the edge of the shaft between box and head. The shape holds together
// while a3 lies nearer the tip than a1 and a2 farther from the centre line than a4.
void BuildArrowCalloutPath(const DrawingObject* obj, ShapePath* path, const i32 defaults[4], i32 preset) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const CalloutScale s{R, B};
    // The values stay in 21600 units here, because one value may be scaled along either axis and
    // from either end, which a single pixel count could not serve.
    const i32 a1 = Raw(obj, 1, defaults[0]), a2 = Raw(obj, 2, defaults[1]), a3 = Raw(obj, 3, defaults[2]),
              a4 = Raw(obj, 4, defaults[3]);
    RECT& t = path->textRect;
    switch (preset) {
        case 77:
            Poly(path, PathFillStroke,
                 {{R, B},
                  {s.X(a1), B},
                  {s.X(a1), s.Yc(a4)},
                  {s.X(a3), s.Yc(a4)},
                  {s.X(a3), s.Yc(a2)},
                  {0, h / 2},
                  {s.X(a3), s.Y(a2)},
                  {s.X(a3), s.Y(a4)},
                  {s.X(a1), s.Y(a4)},
                  {s.X(a1), 0},
                  {R, 0}});
            t.left += s.X(a1);
            break;
        case 78:
            Poly(path, PathFillStroke,
                 {{0, 0},
                  {s.X(a1), 0},
                  {s.X(a1), s.Y(a4)},
                  {s.X(a3), s.Y(a4)},
                  {s.X(a3), s.Y(a2)},
                  {R, h / 2},
                  {s.X(a3), s.Yc(a2)},
                  {s.X(a3), s.Yc(a4)},
                  {s.X(a1), s.Yc(a4)},
                  {s.X(a1), B},
                  {0, B}});
            // a1 is the box's right edge here, so the rest of the width is taken off: R = 300 with
            // the default 14400 keeps 200 and removes 100.
            t.right -= R - s.X(a1);
            break;
        case 79:
            Poly(path, PathFillStroke,
                 {{0, B},
                  {0, s.Y(a1)},
                  {s.X(a4), s.Y(a1)},
                  {s.X(a4), s.Y(a3)},
                  {s.X(a2), s.Y(a3)},
                  {w / 2, 0},
                  {s.Xc(a2), s.Y(a3)},
                  {s.Xc(a4), s.Y(a3)},
                  {s.Xc(a4), s.Y(a1)},
                  {R, s.Y(a1)},
                  {R, B}});
            t.top += s.Y(a1);
            break;
        case 80:
            Poly(path, PathFillStroke,
                 {{R, 0},
                  {R, s.Y(a1)},
                  {s.Xc(a4), s.Y(a1)},
                  {s.Xc(a4), s.Y(a3)},
                  {s.Xc(a2), s.Y(a3)},
                  {w / 2, B},
                  {s.X(a2), s.Y(a3)},
                  {s.X(a4), s.Y(a3)},
                  {s.X(a4), s.Y(a1)},
                  {0, s.Y(a1)},
                  {0, 0}});
            t.bottom -= B - s.Y(a1);
            break;
        case 81:
            Poly(path, PathFillStroke,
                 {{s.X(a1), 0},
                  {s.Xc(a1), 0},
                  {s.Xc(a1), s.Y(a4)},
                  {s.Xc(a3), s.Y(a4)},
                  {s.Xc(a3), s.Y(a2)},
                  {R, h / 2},
                  {s.Xc(a3), s.Yc(a2)},
                  {s.Xc(a3), s.Yc(a4)},
                  {s.Xc(a1), s.Yc(a4)},
                  {s.Xc(a1), B},
                  {s.X(a1), B},
                  {s.X(a1), s.Yc(a4)},
                  {s.X(a3), s.Yc(a4)},
                  {s.X(a3), s.Yc(a2)},
                  {0, h / 2},
                  {s.X(a3), s.Y(a2)},
                  {s.X(a3), s.Y(a4)},
                  {s.X(a1), s.Y(a4)}});
            InflateRect(&t, -s.X(a1), 0);
            break;
        case 82:
            Poly(path, PathFillStroke,
                 {{0, s.Yc(a1)},
                  {0, s.Y(a1)},
                  {s.X(a4), s.Y(a1)},
                  {s.X(a4), s.Y(a3)},
                  {s.X(a2), s.Y(a3)},
                  {w / 2, 0},
                  {s.Xc(a2), s.Y(a3)},
                  {s.Xc(a4), s.Y(a3)},
                  {s.Xc(a4), s.Y(a1)},
                  {R, s.Y(a1)},
                  {R, s.Yc(a1)},
                  {s.Xc(a4), s.Yc(a1)},
                  {s.Xc(a4), s.Yc(a3)},
                  {s.Xc(a2), s.Yc(a3)},
                  {w / 2, B},
                  {s.X(a2), s.Yc(a3)},
                  {s.X(a4), s.Yc(a3)},
                  {s.X(a4), s.Yc(a1)}});
            InflateRect(&t, 0, -s.Y(a1));
            break;
        // Reached for 83, and for a number without a case of its own. a1 to a4 are scaled along
        // both axes, so the box is inset by equal fractions of width and height, not by equal
        // pixels.
        default:
            Poly(path, PathFillStroke,
                 {{s.X(a1), s.Y(a1)},   {s.X(a4), s.Y(a1)},   {s.X(a4), s.Y(a3)},   {s.X(a2), s.Y(a3)},
                  {w / 2, 0},           {s.Xc(a2), s.Y(a3)},  {s.Xc(a4), s.Y(a3)},  {s.Xc(a4), s.Y(a1)},
                  {s.Xc(a1), s.Y(a1)},  {s.Xc(a1), s.Y(a4)},  {s.Xc(a3), s.Y(a4)},  {s.Xc(a3), s.Y(a2)},
                  {R, h / 2},           {s.Xc(a3), s.Yc(a2)}, {s.Xc(a3), s.Yc(a4)}, {s.Xc(a1), s.Yc(a4)},
                  {s.Xc(a1), s.Yc(a1)}, {s.Xc(a4), s.Yc(a1)}, {s.Xc(a4), s.Yc(a3)}, {s.Xc(a2), s.Yc(a3)},
                  {w / 2, B},           {s.X(a2), s.Yc(a3)},  {s.X(a4), s.Yc(a3)},  {s.X(a4), s.Yc(a1)},
                  {s.X(a1), s.Yc(a1)},  {s.X(a1), s.Yc(a4)},  {s.X(a3), s.Yc(a4)},  {s.X(a3), s.Yc(a2)},
                  {0, h / 2},           {s.X(a3), s.Y(a2)},   {s.X(a3), s.Y(a4)},   {s.X(a1), s.Y(a4)}});
            InflateRect(&t, -s.X(a1), -s.Y(a1));
            break;
    }
}

// Defaults are shared where only the axes are exchanged: 79 uses those of 77, 80 those of 78, and
// 82 those of 81. kCallout78 is kCallout77 mirrored along the arrow, 21600 - 7200 = 14400 and
// 21600 - 3600 = 18000, with the crosswise values kept.
constexpr i32 kCallout77[4] = {7200, 5400, 3600, 8100}, kCallout78[4] = {14400, 5400, 18000, 8100};
constexpr i32 kCallout81[4] = {5400, 5400, 2700, 8100}, kCallout83[4] = {5400, 8100, 2700, 9450};

void BuildLeftArrowCalloutPath(const DrawingObject* o, ShapePath* p) { BuildArrowCalloutPath(o, p, kCallout77, 77); }
void BuildRightArrowCalloutPath(const DrawingObject* o, ShapePath* p) { BuildArrowCalloutPath(o, p, kCallout78, 78); }
void BuildUpArrowCalloutPath(const DrawingObject* o, ShapePath* p) { BuildArrowCalloutPath(o, p, kCallout77, 79); }
void BuildDownArrowCalloutPath(const DrawingObject* o, ShapePath* p) { BuildArrowCalloutPath(o, p, kCallout78, 80); }
void BuildLeftRightArrowCalloutPath(const DrawingObject* o, ShapePath* p) {
    BuildArrowCalloutPath(o, p, kCallout81, 81);
}
void BuildUpDownArrowCalloutPath(const DrawingObject* o, ShapePath* p) { BuildArrowCalloutPath(o, p, kCallout81, 82); }
void BuildQuadArrowCalloutPath(const DrawingObject* o, ShapePath* p) { BuildArrowCalloutPath(o, p, kCallout83, 83); }

// A run of the quarter ellipse Q(rx, ry).
void AddQuarter(ShapePath* path, i32 rx, i32 ry, const QuarterRun& run) {
    PointArray q{};
    AppendQuarterEllipsePoints(rx, ry, &q);
    // The quarter's points go from (rx, 0) to (0, ry) about the origin. The run's flag takes them
    // in that order when true and backwards when false, and its number pairs are the offset and
    // sign for x, then for y.
    AddQuarterRun(path, q, run);
    PointArrayClear(&q, 1);
}

// Brackets and braces: filled on their open side, stroked along the curve.
void FillThenStroke(ShapePath* path, i32 first) {
    // Counted before the copy adds points of its own. Fill and stroke are two subpaths because the
    // straight side across the opening bounds the fill but must not show as a line.
    const i32 n = path->points.count - first;
    CopySubPath(path, PathStroke, first, n);
}

void BuildLeftBracketPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 r = Adj(obj, 1, h, 1620);
    BeginSubPath(path, PathFill);
    const i32 first = path->points.count;
    // The curve goes from (R, 0) round to (0, r), and the second run goes from (0, B - r) round to
    // (R, B). The straight back is simply the join between the two runs.
    AddQuarter(path, R, r, {false, R, -1, r, -1});
    AddQuarter(path, R, r, {true, R, -1, B - r, 1});
    FillThenStroke(path, first);
    path->textRect.left += Rnd(w, 3, 10);
    path->textRect.top += Rnd(h, 1, 40);
    path->textRect.bottom -= Rnd(h, 1, 40);
}

void BuildRightBracketPath(const DrawingObject* obj, ShapePath* path) {
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1;
    const i32 r = Adj(obj, 1, h, 1620);
    BeginSubPath(path, PathFill);
    const i32 first = path->points.count;
    AddQuarter(path, R, r, {false, 0, 1, r, -1});
    AddQuarter(path, R, r, {true, 0, 1, B - r, 1});
    FillThenStroke(path, first);
    path->textRect.top += Rnd(h, 1, 40);
    path->textRect.right -= Rnd(w, 3, 10);
    path->textRect.bottom -= Rnd(h, 1, 40);
}

void BuildBrace(const DrawingObject* obj, ShapePath* path, bool left) {
    // The brace is laid out in 2 * hw, not R, so that mirrored and unmirrored quarters meet
    // exactly at x = hw. With R = 9, hw is 4, and mirroring about 9 would give 9 - 4 = 5, a step
    // of one pixel.
    const i32 w = path->width, h = path->height, R = w - 1, B = h - 1, hw = R / 2;
    const i32 r = Adj(obj, 1, B, 1620), c = Adj(obj, 2, B, 10800);
    BeginSubPath(path, PathFill);
    const i32 first = path->points.count;
    // Left: the outer quarters mirrored (2hw - qx), the middle ones not.
    const i32 ox = left ? 2 * hw : 0, sx = left ? -1 : 1, mx = left ? 0 : 2 * hw, msx = left ? 1 : -1;
    // For the left brace the runs go from (2hw, 0) to (hw, r), from (hw, c - r) to the tip (0, c),
    // back to (hw, c + r), and from (hw, B - r) to (2hw, B). Their order and alternating flags
    // keep the curve continuous. c should stay at least 2r from both ends, or the straight parts
    // turn back on themselves.
    AddQuarter(path, hw, r, {false, ox, sx, r, -1});
    AddQuarter(path, hw, r, {true, mx, msx, c - r, 1});
    AddQuarter(path, hw, r, {false, mx, msx, c + r, -1});
    AddQuarter(path, hw, r, {true, ox, sx, B - r, 1});
    FillThenStroke(path, first);
    if (left)
        path->textRect.left += Rnd(w, 13, 20);
    else
        path->textRect.right -= Rnd(w, 13, 20);
    path->textRect.top += Rnd(h, 1, 40);
    path->textRect.bottom -= Rnd(h, 1, 40);
}

void BuildLeftBracePath(const DrawingObject* obj, ShapePath* path) { BuildBrace(obj, path, true); }
void BuildRightBracePath(const DrawingObject* obj, ShapePath* path) { BuildBrace(obj, path, false); }

} // namespace

ShapePathBuilder FindArrowPresetBuilder(i32 preset) {
    // Numbers 77 to 83 must agree with the cases of BuildArrowCalloutPath, as the wrappers pass
    // them on as constants. Null means only that this family lacks the preset; 13, for one, is in
    // FindPresetBuilder's own table.
    switch (preset) {
        case 66: return BuildLeftArrowPath;
        case 67: return BuildDownArrowPath;
        case 68: return BuildUpArrowPath;
        case 69: return BuildLeftRightArrowPath;
        case 70: return BuildUpDownArrowPath;
        case 76: return BuildQuadArrowPath;
        case 77: return BuildLeftArrowCalloutPath;
        case 78: return BuildRightArrowCalloutPath;
        case 79: return BuildUpArrowCalloutPath;
        case 80: return BuildDownArrowCalloutPath;
        case 81: return BuildLeftRightArrowCalloutPath;
        case 82: return BuildUpDownArrowCalloutPath;
        case 83: return BuildQuadArrowCalloutPath;
        case 85: return BuildLeftBracketPath;
        case 86: return BuildRightBracketPath;
        case 87: return BuildLeftBracePath;
        case 88: return BuildRightBracePath;
        case 93: return BuildStripedRightArrowPath;
        case 94: return BuildNotchedRightArrowPath;
        default: return nullptr;
    }
}
