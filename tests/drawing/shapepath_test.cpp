// Outlines of preset shapes as point tables, the ellipse outline and its
// arcs, arrowheads, connector routes under rotation, and the mapping of
// flipped objects onto their rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drawing/planegeometry.h"
#include "drawing/presets.h"
#include "drawing/shapepath.h"

// Stands outside the unnamed namespace so that argument-dependent lookup finds it next to Point.
// The comparisons inside EXPECT_EQ and std::find are made from other namespaces and would not
// compile without that.
inline bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

namespace {

// Frees the object when a test ends, also when a failed ASSERT returns early. It must not be
// copied, since both copies would free the same object.
struct ObjectOwner {
    DrawingObject* obj = NewDrawingObject();
    ~ObjectOwner() { FreeDrawingObject(&obj); }
};

using Pts = std::vector<Point>;

// An outline copied out of a ShapePath, so it stays valid after the path is cleared. kinds[k]
// describes how the points in subs[k] are drawn.
struct Built {
    std::vector<i32> kinds;
    std::vector<Pts> subs;
    RECT text;
};

// Builds the outline in a w by h rectangle at the origin. The rectangle's right and bottom are
// exclusive, so a box 10 wide has its last column at 9. Flips are not applied here;
// MapShapePathToRect does that as a later step.
Built Build(const DrawingObject* obj, i32 w, i32 h) {
    const RECT r{0, 0, w, h};
    ShapePath path;
    InitShapePath(&path, &r);
    BuildShapeOutline(obj, &path);
    Built b;
    // The path keeps the points of all sub-paths in one array and only their counts separately, so
    // the running offset marks where each sub-path begins.
    i32 at = 0;
    for (i32 k = 0; k < path.subPathCount; ++k) {
        b.kinds.push_back(path.kinds.data[k]);
        b.subs.emplace_back(path.points.data + at, path.points.data + at + path.pointCounts.data[k]);
        at += path.pointCounts.data[k];
    }
    // The counts must use up the point array exactly; a surplus or a shortfall means that a
    // builder added points without closing its sub-path's count properly.
    EXPECT_EQ(at, path.points.count);
    b.text = path.textRect;
    ClearShapePath(&path);
    return b;
}

// Collects the whole ellipse of a w by h box, as a reference for shapes that are assembled from
// ellipse pieces.
Pts Ellipse(i32 w, i32 h) {
    PointArray a{};
    AppendEllipsePoints(w, h, &a);
    Pts out(a.data, a.data + a.count);
    PointArrayClear(&a, 1);
    return out;
}

// Writes points as text such as "(0,0)(9,0)", so that a single comparison covers both order and
// length and a failure prints readable coordinates.
std::string Show(const Pts& p) {
    std::string s;
    for (const Point& q : p) s += "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ")";
    return s;
}

} // namespace

TEST(EllipseOutline, SmallBoxesAndQuarterCounts) {
    EXPECT_EQ(Show(Ellipse(1, 1)), "(0,0)");
    // The order is top right, top left, bottom left, bottom right: counter-clockwise on a screen
    // whose y grows downwards.
    EXPECT_EQ(Show(Ellipse(2, 2)), "(1,0)(0,0)(0,1)(1,1)");
    // With a null array the functions only count. A box of 10 has quarters of radius 4 that share
    // no point, giving 4 * n. A box of 11 has radius 5 and a middle column and row, so each of the
    // four axis points belongs to two quarters and is counted once, giving 4 * n - 4. With only
    // the width odd, two points are shared.
    const i32 n10 = AppendQuarterEllipsePoints(4, 4, nullptr);
    EXPECT_EQ(AppendEllipsePoints(10, 10, nullptr), i32(Ellipse(10, 10).size()));
    EXPECT_EQ(i32(Ellipse(10, 10).size()), 4 * n10);
    const i32 n11 = AppendQuarterEllipsePoints(5, 5, nullptr);
    EXPECT_EQ(i32(Ellipse(11, 11).size()), 4 * n11 - 4);
    EXPECT_EQ(i32(Ellipse(11, 10).size()), 4 * AppendQuarterEllipsePoints(5, 4, nullptr) - 2);
    const Pts e = Ellipse(21, 15);
    // The outline starts at the rightmost column in the middle row, (15 - 1) / 2 = 7.
    EXPECT_EQ(e.front(), (Point{20, 7}));
    for (const Point& p : e) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 20);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 14);
    }
}

TEST(EllipseOutline, ArcsRunCounterClockwiseAndWrap) {
    PointArray a{};
    const i32 n = AppendEllipseArcPoints(21, 21, 0, 3.141592653589793 / 2, &a);
    // Guards the indexing below, which needs a first and a last point.
    ASSERT_GT(n, 2);
    EXPECT_EQ(a.data[0], (Point{20, 10}));
    EXPECT_EQ(a.data[n - 1], (Point{10, 0}));
    PointArrayClear(&a, 1);
    const i32 all = AppendEllipsePoints(21, 21, nullptr);
    // With the start angle beyond the end angle, the arc runs on through the full turn. Together
    // the two arcs cover the ellipse once, but both contain the two end points, hence all - n + 2.
    const i32 back = AppendEllipseArcPoints(21, 21, 3.141592653589793 / 2, 0, &a);
    EXPECT_EQ(back, all - n + 2);
    EXPECT_EQ(a.data[0], (Point{10, 0}));
    EXPECT_EQ(a.data[back - 1], (Point{20, 10}));
    PointArrayClear(&a, 1);
}

TEST(PlaneGeometry, AnglesHitTestsAndBezier) {
    // Two zeros give minus a right angle here, where the standard atan2 gives zero, so the two
    // functions cannot be swapped for each other.
    EXPECT_DOUBLE_EQ(SafeAtan2(0, 0), -3.141592653589793 / 2);
    EXPECT_DOUBLE_EQ(SafeAtan2(0, -1), 3.141592653589793);
    const Point seg[2] = {{0, 0}, {100, 0}};
    // A point 8 pixels beside the segment still hits and one 9 pixels away does not. The point at
    // (103, 0) misses although it is only 3 pixels past the end, so the sideways tolerance does
    // not lengthen the segment.
    EXPECT_EQ(IsPointNearPolylineSegment(seg, 0, Point{50, 8}), 1);
    EXPECT_EQ(IsPointNearPolylineSegment(seg, 0, Point{50, 9}), 0);
    EXPECT_EQ(IsPointNearPolylineSegment(seg, 0, Point{103, 0}), 0);
    // Equal end points still give two samples, even though the control points lie elsewhere.
    const Point same[4] = {{5, 5}, {9, 1}, {1, 9}, {5, 5}};
    EXPECT_EQ(SampleBezierPoints(same, 0, nullptr), 2);
    const Point curve[4] = {{0, 0}, {0, 30}, {30, 30}, {30, 0}};
    // The function is not told how large the buffer is, so the buffer must have room for every
    // sample; this curve needs 30 of the 64.
    Point buf[64];
    const i32 n = SampleBezierPoints(curve, 0, buf);
    EXPECT_EQ(n, 30);
    EXPECT_EQ(buf[0], (Point{0, 0}));
    EXPECT_EQ(buf[n - 1], (Point{30, 0}));
}

// Outlines of a sample of presets at given adjust values, as point tables.
TEST(PresetOutlines, PointTables) {
    struct Case {
        i32 preset;
        i32 w, h;
        std::vector<std::pair<u32, u32>> props;
        i32 kind;
        Pts points;
        RECT text;
    };
    // Adjust values are fractions of 21600 applied to the last column or row: in preset 5, 5400
    // over a width of 21 puts the apex at 20 * 5400 / 21600 = 5. Rotations hold whole degrees in
    // the upper 16 bits, so 0x5A0000 is 90. A rotated connector's route is already turned: at 180
    // degrees each point of the unrotated route (x, y) appears as (20 - x, 10 - y).
    const Case cases[] = {
        {1, 10, 6, {}, PathFillStroke, {{0, 0}, {9, 0}, {9, 5}, {0, 5}}, {0, 0, 10, 6}},
        {4, 20, 10, {}, PathFillStroke, {{10, 0}, {19, 5}, {10, 9}, {0, 5}}, {5, 3, 15, 7}},
        {5, 21, 11, {{PropAdjust1, 5400}}, PathFillStroke, {{5, 0}, {20, 10}, {0, 10}}, {5, 5, 16, 11}},
        {7, 41, 21, {}, PathFillStroke, {{10, 0}, {40, 0}, {30, 20}, {0, 20}}, {10, 5, 31, 16}},
        {8, 40, 20, {{PropAdjust1, 2160}}, PathFillStroke, {{0, 0}, {39, 0}, {35, 19}, {4, 19}}, {4, 0, 36, 20}},
        {10,
         40,
         20,
         {},
         PathFillStroke,
         {{6, 0}, {33, 0}, {39, 6}, {39, 13}, {33, 19}, {6, 19}, {0, 13}, {0, 6}},
         {3, 3, 37, 17}},
        {13,
         41,
         21,
         {{PropAdjust1, 10800}, {PropAdjust1 + 1, 0}},
         PathFillStroke,
         {{40, 10}, {20, 20}, {20, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 0}},
         {0, 0, 31, 21}},
        {15, 41, 21, {}, PathFillStroke, {{0, 0}, {30, 0}, {40, 10}, {30, 20}, {0, 20}}, {0, 0, 31, 21}},
        {55, 41, 21, {}, PathFillStroke, {{0, 0}, {30, 0}, {40, 10}, {30, 20}, {0, 20}, {10, 10}}, {0, 0, 26, 21}},
        {56, 50, 40, {}, PathFillStroke, {{25, 0}, {50, 16}, {40, 39}, {10, 39}, {0, 16}}, {10, 10, 40, 40}},
        {33, 11, 21, {}, PathStroke, {{0, 0}, {10, 0}, {10, 20}}, {0, 0, 11, 21}},
        {34, 21, 11, {{PropAdjust1, 5400}}, PathStroke, {{0, 0}, {5, 0}, {5, 10}, {20, 10}}, {0, 0, 21, 11}},
        // Negative adjust values leave the box; the scaling truncates.
        {34, 21, 11, {{PropAdjust1, -10800}}, PathStroke, {{0, 0}, {-9, 0}, {-9, 10}, {20, 10}}, {0, 0, 21, 11}},
        {35,
         21,
         11,
         {{PropAdjust1 + 1, 21600}},
         PathStroke,
         {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 10}},
         {0, 0, 21, 11}},
        {34,
         21,
         11,
         {{PropRotation, 0x5A0000}, {PropAdjust1, 5400}},
         PathStroke,
         {{20, 0}, {20, 3}, {0, 3}, {0, 10}},
         {0, 0, 21, 11}},
        {34,
         21,
         11,
         {{PropRotation, 0xB40000}, {PropAdjust1, 5400}},
         PathStroke,
         {{20, 10}, {15, 10}, {15, 0}, {0, 0}},
         {0, 0, 21, 11}},
        {34,
         21,
         11,
         {{PropRotation, 0x10E0000}, {PropAdjust1, 5400}},
         PathStroke,
         {{0, 10}, {0, 7}, {20, 7}, {20, 0}},
         {0, 0, 21, 11}},
    };
    for (const Case& c : cases) {
        // Names the preset in each failure, as the expectations themselves show only values.
        SCOPED_TRACE(c.preset);
        ObjectOwner o;
        o.obj->objectType = ObjShape;
        o.obj->presetType = c.preset;
        for (const auto& [id, v] : c.props) SetShapeProp(o.obj, id, v);
        const Built b = Build(o.obj, c.w, c.h);
        // Presets may add further sub-paths, such as shaded faces; only the first is compared
        // here, and it has to exist before it is indexed.
        ASSERT_GE(b.kinds.size(), 1u);
        EXPECT_EQ(b.kinds[0], c.kind);
        EXPECT_EQ(Show(b.subs[0]), Show(c.points));
        EXPECT_EQ(b.text.left, c.text.left);
        EXPECT_EQ(b.text.top, c.text.top);
        EXPECT_EQ(b.text.right, c.text.right);
        EXPECT_EQ(b.text.bottom, c.text.bottom);
    }
}

TEST(PresetOutlines, RoundedRectangleCubeCanAndDonut) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = PresetRoundedRectangle;
    // With no rounding each corner shrinks to a single point, which shows the order of the
    // corners: top right first, then counter-clockwise.
    SetShapeProp(o.obj, PropAdjust1, 0);
    Built b = Build(o.obj, 30, 20);
    EXPECT_EQ(Show(b.subs[0]), "(29,0)(0,0)(0,19)(29,19)");
    SetShapeProp(o.obj, PropAdjust1, 4320); // a = 4 of min(30, 20)
    b = Build(o.obj, 30, 20);
    // The radius is 20 * 4320 / 21600 = 4, so the corners are the quarters of an ellipse 8 pixels
    // across and the point count matches it. The quarters are moved apart by 30 - 8 = 22 across
    // and 20 - 8 = 12 down.
    const Pts circle = Ellipse(8, 8);
    ASSERT_EQ(b.subs[0].size(), circle.size());
    // The quarters sit in the four corners: top-right first.
    EXPECT_EQ(b.subs[0][0], (Point{circle[0].x + 22, circle[0].y}));
    EXPECT_EQ(b.subs[0].back(), (Point{circle.back().x + 22, circle.back().y + 12}));
    EXPECT_EQ(b.text.left, 3);

    o.obj->presetType = 16; // cube, side faces shaded
    // The object is reused, so the adjust value of the previous shape has to go before the cube
    // can show its default depth.
    RemoveShapeProp(o.obj, PropAdjust1);
    b = Build(o.obj, 40, 40);
    ASSERT_EQ(b.kinds.size(), 3u);
    EXPECT_EQ(b.kinds[2], PathShadedFace);
    EXPECT_EQ(Show(b.subs[2]), "(29,10)(39,0)(39,29)(29,39)");

    o.obj->presetType = 22; // can without depth is a plain rectangle from the top-left
    SetShapeProp(o.obj, PropAdjust1, 0);
    b = Build(o.obj, 20, 30);
    EXPECT_EQ(Show(b.subs[0]), "(0,0)(19,0)(19,29)(0,29)");

    o.obj->presetType = 23;
    RemoveShapeProp(o.obj, PropAdjust1);
    b = Build(o.obj, 40, 40);
    ASSERT_EQ(b.kinds.size(), 3u);
    EXPECT_EQ(b.kinds[0], PathFill);
    // One filled sub-path holds the outer ellipse, the hole half its size and two more points. It
    // is fill only, so its outline is not stroked along with it.
    EXPECT_EQ(b.subs[0].size(), Ellipse(40, 40).size() + Ellipse(20, 20).size() + 2);
}

TEST(PresetOutlines, NoBuilderLeavesTheWholeTextRectangle) {
    // Presets without a builder, including the invalid -1, must give an empty path and leave the
    // text rectangle as InitShapePath set it, so text can still be laid out.
    for (i32 preset : {14, 17, 100, 150, 189, -1}) {
        ObjectOwner o;
        o.obj->objectType = ObjShape;
        o.obj->presetType = preset;
        const Built b = Build(o.obj, 30, 20);
        EXPECT_TRUE(b.kinds.empty()) << preset;
        EXPECT_EQ(b.text.right, 30);
    }
    ObjectOwner group;
    group.obj->objectType = ObjGroup;
    EXPECT_TRUE(Build(group.obj, 10, 10).kinds.empty());
}

TEST(PresetOutlines, ArcObjectWithoutPropertiesIsTheQuarterAboutTheBottomLeft) {
    ObjectOwner o;
    o.obj->objectType = ObjArc;
    const Built b = Build(o.obj, 21, 11);
    ASSERT_EQ(b.kinds.size(), 2u);
    EXPECT_EQ(b.kinds[0], PathFill);
    EXPECT_EQ(b.kinds[1], PathStroke);
    // The ellipse box is 40 x 20 about (0, 10): its rightmost vertex lies
    // one pixel inside the rectangle's last column and above its last row.
    EXPECT_EQ(b.subs[1].front(), (Point{19, 9}));
    EXPECT_EQ(b.subs[1].back(), (Point{0, 0}));
    EXPECT_EQ(b.subs[0].back(), (Point{0, 10})); // the centre closes the pie slice
    o.obj->shapeFlags = ShapeFlipH;
    // Build is not used here because the mapping changes the points in place and needs the path
    // itself.
    const RECT r{0, 0, 21, 11};
    ShapePath path;
    InitShapePath(&path, &r);
    BuildShapeOutline(o.obj, &path);
    MapShapePathToRect(o.obj, &r, path.points.data, path.points.count);
    // The last point of the first sub-path is the centre of the pie slice. Flipping moves it from
    // (0, 10) to (20 - 0, 10).
    EXPECT_EQ(path.points.data[path.pointCounts.data[0] - 1], (Point{20, 10})); // centred bottom right
    ClearShapePath(&path);
}

TEST(Arrowheads, LineEndsAndUnknownStyles) {
    ObjectOwner o;
    o.obj->objectType = ObjLine;
    SetShapeProp(o.obj, PropLineEndArrow, 1);
    // A rectangle one pixel high makes the line run flat from (0,0) to (100,0), so the head's tip
    // must be (100,0) and its base lies 9 pixels back and 5 to either side.
    Built b = Build(o.obj, 101, 1);
    ASSERT_EQ(b.kinds.size(), 2u);
    EXPECT_EQ(b.kinds[1], PathLineFill);
    EXPECT_EQ(Show(b.subs[1]), "(91,-5)(100,0)(91,5)");
    SetShapeProp(o.obj, PropLineStartArrow, 5);
    b = Build(o.obj, 101, 1);
    ASSERT_EQ(b.kinds.size(), 3u);
    // The start arrow's sub-path comes before the end arrow's, so index 1 now holds the open,
    // stroked head.
    EXPECT_EQ(b.kinds[1], PathStroke);
    // Truncation toward zero of the rotated offsets.
    EXPECT_EQ(Show(b.subs[1]), "(9,5)(0,0)(9,-4)");
    // Style 6 is unknown and style 0 means no arrow; neither adds a sub-path, so only the line is
    // left.
    SetShapeProp(o.obj, PropLineStartArrow, 6);
    SetShapeProp(o.obj, PropLineEndArrow, 0);
    EXPECT_EQ(Build(o.obj, 101, 1).kinds.size(), 1u);
}

TEST(ShapeMapping, FlipsMirrorVerticesInTheirRectangle) {
    ObjectOwner o;
    o.obj->objectType = ObjLine;
    o.obj->shapeFlags = ShapeFlipH;
    Point p[2] = {{0, 0}, {9, 19}};
    const RECT r{100, 200, 110, 220};
    MapShapePathToRect(o.obj, &r, p, 2);
    // A horizontal flip counts back from the last column, 110 - 1 = 109, so x 0 becomes 109 and 9
    // becomes 100. The rows are only shifted by 200.
    EXPECT_EQ(p[0], (Point{109, 200}));
    EXPECT_EQ(p[1], (Point{100, 219}));
    o.obj->shapeFlags = ShapeFlipH | ShapeFlipV;
    Point q[1] = {{0, 0}};
    MapShapePathToRect(o.obj, &r, q, 1);
    EXPECT_EQ(q[0], (Point{109, 219}));
}

TEST(PresetOutlines, ArrowsCalloutsAndSymbolsAsPointTables) {
    struct Case {
        i32 preset;
        i32 w, h;
        std::vector<std::pair<u32, u32>> props;
        i32 sub;
        const char* points;
    };
    // Preset 66 with a second adjust value of 10800 has a shaft of no thickness, and the doubled
    // points on row 10 are kept. For the callout, preset 61, the tip scales with the full width
    // and not with the last column: 40 * 20000 / 21600 is 37 and 40 * 30000 / 21600 rounds to 56,
    // below the box. The last row puts the tip inside the box at (20,20), where the tail cuts into
    // the left edge.
    const Case cases[] = {
        {66, 41, 21, {}, 0, "(0,10)(10,0)(10,5)(40,5)(40,15)(10,15)(10,20)"},
        {66, 41, 21, {{PropAdjust1 + 1, 10800}}, 0, "(0,10)(10,0)(10,10)(40,10)(40,10)(10,10)(10,20)"},
        {67, 21, 41, {}, 0, "(10,40)(0,30)(5,30)(5,0)(15,0)(15,30)(20,30)"},
        {68, 21, 41, {}, 0, "(10,0)(20,10)(15,10)(15,40)(5,40)(5,10)(0,10)"},
        {73, 200, 200, {}, 0, "(78,0)(119,56)(101,62)(153,110)(136,119)(200,200)(93,138)(113,128)(46,90)(70,77)(0,35)"},
        {65, 40, 40, {}, 1, "(36,35)(39,35)(35,39)"},
        {77, 41, 41, {}, 0, "(40,40)(13,40)(13,25)(7,25)(7,30)(0,20)(7,10)(7,15)(13,15)(13,0)(40,0)"},
        {61,
         40,
         40,
         {{PropAdjust1, 20000}, {PropAdjust1 + 1, 30000}},
         0,
         "(0,39)(0,0)(39,0)(39,39)(33,39)(37,56)(23,39)"},
        {61, 40, 40, {{PropAdjust1, 10800}, {PropAdjust1 + 1, 10800}}, 0, "(39,0)(39,39)(0,39)(0,17)(20,20)(0,7)(0,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        ObjectOwner o;
        o.obj->objectType = ObjShape;
        o.obj->presetType = c.preset;
        for (const auto& [id, v] : c.props) SetShapeProp(o.obj, id, v);
        const Built b = Build(o.obj, c.w, c.h);
        // Ends the test before a missing sub-path is indexed.
        ASSERT_GT(i32(b.subs.size()), c.sub);
        EXPECT_EQ(Show(b.subs[c.sub]), c.points);
    }
}

TEST(PresetOutlines, StarsBracketsAndWaves) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    // The number n counts vertices, not spikes. Only the first element spells out std::pair; it
    // fixes the type that the other braced pairs take.
    for (const auto& [preset, n] : {std::pair{58, 16}, {59, 32}, {92, 48}, {60, 64}}) {
        o.obj->presetType = preset;
        const Built b = Build(o.obj, 101, 81);
        ASSERT_EQ(b.subs.size(), 1u);
        EXPECT_EQ(i32(b.subs[0].size()), n) << preset;
        EXPECT_EQ(b.subs[0][0], (Point{100, 40})); // starts at the rightmost point
    }
    // A bracket is filled on its open side and stroked along its curve.
    o.obj->presetType = 85;
    Built b = Build(o.obj, 11, 61);
    ASSERT_EQ(b.kinds.size(), 2u);
    EXPECT_EQ(b.kinds[0], PathFill);
    EXPECT_EQ(b.kinds[1], PathStroke);
    EXPECT_EQ(Show(b.subs[0]), Show(b.subs[1]));
    EXPECT_EQ(b.subs[0].front(), (Point{10, 0}));
    EXPECT_EQ(b.subs[0].back(), (Point{10, 60}));
    // The wave without its skew spans the full width on both edges.
    o.obj->presetType = 64;
    b = Build(o.obj, 50, 40);
    ASSERT_EQ(b.subs.size(), 1u);
    // One point for each of the 50 columns on both edges: indexes 0 to 49 run right along the
    // first edge and the rest run back to column 0.
    EXPECT_EQ(b.subs[0].size(), 100u);
    EXPECT_EQ(b.subs[0].front().x, 0);
    EXPECT_EQ(b.subs[0][49].x, 49);
    EXPECT_EQ(b.subs[0].back().x, 0);
}

TEST(PresetOutlines, CurvedConnectorsJoinTheRouteThroughItsSegmentMiddles) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = 37;
    Built b = Build(o.obj, 21, 11);
    ASSERT_EQ(b.kinds.size(), 1u);
    PointArray q{};
    // A box of 21 by 11 has radii 20 and 10. The quarter runs in the opposite direction to the
    // connector, so the loop reads it from its end and mirrors y.
    AppendQuarterEllipsePoints(20, 10, &q);
    ASSERT_EQ(b.subs[0].size(), size_t(q.count));
    for (i32 j = 0; j < q.count; ++j) // Q(R, B) taken downwards as (qx, B - qy)
        EXPECT_EQ(b.subs[0][j], (Point{q.data[q.count - 1 - j].x, 10 - q.data[q.count - 1 - j].y}));
    PointArrayClear(&q, 1);
    o.obj->presetType = 38;
    b = Build(o.obj, 41, 21);
    const Pts& c = b.subs[0];
    EXPECT_EQ(c.front(), (Point{0, 0}));
    EXPECT_EQ(c.back(), (Point{40, 20}));
    // The route's middle segment is crossed at its centre, which for a box of 41 by 21 is (20,
    // 10).
    EXPECT_NE(std::find(c.begin(), c.end(), Point{20, 10}), c.end());
    // The pieces of the curve meet in common points, and each of these must appear only once.
    for (size_t k = 1; k < c.size(); ++k) EXPECT_FALSE(c[k] == c[k - 1]) << k;
    // Rotated by 180 degrees the curve runs back from the bottom right.
    SetShapeProp(o.obj, PropRotation, 0xB40000);
    b = Build(o.obj, 41, 21);
    EXPECT_EQ(b.subs[0].front(), (Point{40, 20}));
    EXPECT_EQ(b.subs[0].back(), (Point{0, 0}));
    // Arrowheads follow the curve's ends.
    SetShapeProp(o.obj, PropLineEndArrow, 1);
    EXPECT_EQ(Build(o.obj, 41, 21).kinds.size(), 2u);
}

TEST(PresetOutlines, LineCalloutsDefaultTailsLeaveTheBox) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = 44; // one segment, no border, accent bar
    Built b = Build(o.obj, 121, 61);
    ASSERT_EQ(b.kinds.size(), 3u);
    EXPECT_EQ(b.kinds[0], PathFill);
    // The tail starts on the box's left edge and runs to x = -9, where the accent bar stands over
    // the full height, rows 0 to 60. Outline points may therefore be negative.
    EXPECT_EQ(Show(b.subs[1]), "(0,0)(-9,12)");
    EXPECT_EQ(Show(b.subs[2]), "(-9,0)(-9,60)");
    o.obj->presetType = 49; // three segments with border: the tail ends right of the box
    b = Build(o.obj, 121, 61);
    EXPECT_EQ(b.kinds[0], PathFillStroke);
    // Three segments need four vertices, and the last one must lie beyond column 120, the box's
    // last.
    EXPECT_EQ(b.subs[1].size(), 4u);
    EXPECT_GT(b.subs[1].back().x, 120);
}

TEST(PresetOutlines, FlowchartSymbolsAndCallout90) {
    struct Case {
        i32 preset;
        i32 w, h;
        i32 sub;
        const char* points;
    };
    // Each row checks just one sub-path, since symbols such as the cross keep their inner lines in
    // separate ones. For preset 178 both vertices of the default tail fall on (-7,0), and they are
    // kept as a segment of no length.
    const Case cases[] = {
        {111, 50, 20, 0, "(10,0)(49,0)(40,19)(0,19)"},
        {125, 40, 20, 0, "(0,0)(39,0)(0,19)(39,19)"}, // an hourglass
        {124, 40, 20, 1, "(0,10)(40,10)"},            // the cross reaches column w
        {124, 40, 20, 2, "(20,0)(20,20)"},
        {177, 40, 50, 0, "(0,0)(39,0)(39,40)(20,49)(0,40)"},
        {118, 40, 50, 0, "(0,10)(39,0)(39,49)(0,49)"},
        {178, 101, 51, 1, "(-7,0)(-7,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        ObjectOwner o;
        o.obj->objectType = ObjShape;
        o.obj->presetType = c.preset;
        const Built b = Build(o.obj, c.w, c.h);
        ASSERT_GT(i32(b.subs.size()), c.sub);
        EXPECT_EQ(Show(b.subs[c.sub]), c.points);
    }
    // The terminator's ends are half circles of the box's height.
    ObjectOwner t;
    t.obj->objectType = ObjShape;
    t.obj->presetType = 116;
    const Built b = Build(t.obj, 100, 30);
    ASSERT_EQ(b.kinds.size(), 1u);
    // The starting values lie outside the box on the wrong side, so the first point replaces both.
    i32 minX = 1000, maxX = -1000;
    for (const Point& p : b.subs[0]) minX = p.x < minX ? p.x : minX, maxX = p.x > maxX ? p.x : maxX;
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 99);
}

TEST(PresetOutlines, SunRoundedCalloutArrowsAndDoubleShapes) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = 183;
    Built b = Build(o.obj, 100, 100);
    ASSERT_EQ(b.kinds.size(), 9u); // the disc and eight rays
    // The disc takes half the box and is centred in it, so its points are those of a 50 pixel
    // ellipse moved by (100 - 50) / 2 = 25.
    const Pts disc = Ellipse(50, 50);
    ASSERT_EQ(b.subs[0].size(), disc.size());
    EXPECT_EQ(b.subs[0][0], (Point{disc[0].x + 25, disc[0].y + 25}));
    EXPECT_EQ(b.subs[1][0], (Point{99, 50})); // the first ray points right
    o.obj->presetType = 62;
    b = Build(o.obj, 60, 60);
    ASSERT_EQ(b.kinds.size(), 1u);
    EXPECT_EQ(b.subs[0].size(), Ellipse(20, 20).size() + 2);
    Point tip{};
    // The tip is computed apart from the outline, so the two must agree exactly: the tip has to be
    // one of the outline's vertices.
    GetCalloutTipPoint(o.obj, 60, 60, &tip);
    EXPECT_NE(std::find(b.subs[0].begin(), b.subs[0].end(), tip), b.subs[0].end());
    o.obj->presetType = 89;
    EXPECT_EQ(Build(o.obj, 80, 80).subs[0].size(), 12u);
    o.obj->presetType = 90;
    EXPECT_EQ(Build(o.obj, 80, 80).subs[0].size(), 9u);
    o.obj->presetType = 188;
    b = Build(o.obj, 81, 40);
    EXPECT_EQ(b.subs[0].size(), 4u * 40);
    o.obj->presetType = 186; // filled between its halves, each half outlined
    b = Build(o.obj, 60, 60);
    ASSERT_EQ(b.kinds.size(), 3u);
    EXPECT_EQ(b.kinds[0], PathFill);
    // Between them the two stroked halves use as many points as the filled shape, with none added
    // for the open sides.
    EXPECT_EQ(b.subs[1].size() + b.subs[2].size(), b.subs[0].size());
}

TEST(PresetOutlines, CloudCalloutRibbonsAndUTurn) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = 106;
    Built b = Build(o.obj, 200, 100);
    // The order fixes the indexes used below: 0 is the rectangle, 1 to 11 the puffs, 12 to 22
    // their rims and 23 to 25 the bubbles.
    ASSERT_EQ(b.kinds.size(), 26u); // a rectangle, eleven puffs, eleven rims, three bubbles
    EXPECT_EQ(b.kinds[0], PathFill);
    EXPECT_EQ(b.kinds[12], PathStroke);
    EXPECT_EQ(b.kinds[25], PathFillStroke);
    Point tip{};
    GetCalloutTipPoint(o.obj, 200, 100, &tip);
    i32 minX = 1 << 20, maxX = -(1 << 20);
    for (const Point& p : b.subs[25]) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    // The last bubble is centred on the callout tip; its centre is taken from its extremes, and
    // halving whole pixels can be off by one.
    EXPECT_NEAR((minX + maxX) / 2, tip.x, 1);
    for (i32 preset : {107, 108}) {
        o.obj->presetType = preset;
        b = Build(o.obj, 101, 60);
        ASSERT_EQ(b.kinds.size(), 5u) << preset;
        // Over a last column of 100 the band's edges lie at a quarter and three quarters, 25 and
        // 75. The folds end at three and five eighths, 37.5 and 62.5, rounded up to 38 and 63.
        EXPECT_EQ(b.subs[1][0].x, 25) << preset;
        EXPECT_EQ(b.subs[2][0].x, 75) << preset;
        EXPECT_EQ(b.kinds[3], PathShadedFace);
        EXPECT_EQ(b.subs[3].back().x, 38) << preset;
        EXPECT_EQ(b.subs[4].back().x, 63) << preset;
    }
    o.obj->presetType = 101;
    b = Build(o.obj, 80, 88);
    EXPECT_EQ(b.subs[0].front(), (Point{0, 34}));
    EXPECT_EQ(b.subs[0].back(), (Point{0, 87}));
}

TEST(PresetOutlines, NoSymbolBentArrowAndLeftRightUpArrow) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = 57;
    Built b = Build(o.obj, 80, 80);
    ASSERT_EQ(b.kinds.size(), 5u); // ring, its rim, the bar, the two halves of the hole
    EXPECT_EQ(b.kinds[0], PathFill);
    EXPECT_EQ(b.kinds[2], PathFill);
    // The ring is made like the donut's, here with a hole of 60 in a box of 80: both ellipses and
    // two more points in one filled sub-path.
    EXPECT_EQ(b.subs[0].size(), Ellipse(80, 80).size() + Ellipse(60, 60).size() + 2);
    EXPECT_EQ(b.subs[3].front(), b.subs[3].back()); // each half of the hole is closed
    o.obj->presetType = 91;
    b = Build(o.obj, 70, 70);
    EXPECT_EQ(b.subs[0].back(), (Point{0, 69}));
    o.obj->presetType = 182;
    b = Build(o.obj, 100, 60);
    // Fixes the vertex count first, because the tips are looked up by index.
    ASSERT_EQ(b.subs[0].size(), 17u);
    EXPECT_EQ(b.subs[0][0], (Point{50, 0}));
    EXPECT_EQ(b.subs[0][6].x, 99); // the right arrow's tip
    EXPECT_EQ(b.subs[0][11].x, 0); // the left arrow's tip
}

TEST(PresetOutlines, RibbonsFoldAtTheirCurls) {
    for (i32 preset : {53, 54}) {
        ObjectOwner o;
        o.obj->objectType = ObjShape;
        o.obj->presetType = preset;
        const Built b = Build(o.obj, 160, 60);
        ASSERT_EQ(b.kinds.size(), 5u) << preset;
        // Curls of rnd(160 / 32) by a quarter of the band offset (7 pixels).
        const size_t n = AppendQuarterEllipsePoints(5, 2, nullptr);
        // All counts follow from the size n of one curl, so a curl of another radius or a lost
        // joining point changes them.
        EXPECT_EQ(b.subs[0].size(), 3 * n + 4) << preset;
        EXPECT_EQ(b.subs[1].size(), 4 * n) << preset;
        EXPECT_EQ(b.subs[2].size(), 3 * n + 4) << preset;
        EXPECT_EQ(b.kinds[3], PathShadedFace);
        EXPECT_EQ(b.subs[3].size(), 3 * n + 1) << preset;
        EXPECT_EQ(b.subs[4].size(), 3 * n + 1) << preset;
    }
}

TEST(PresetOutlines, ScrollsRollAtTheirEnds) {
    for (i32 preset : {97, 98}) {
        ObjectOwner o;
        o.obj->objectType = ObjShape;
        o.obj->presetType = preset;
        Built b = Build(o.obj, 120, 90);
        ASSERT_EQ(b.kinds.size(), 5u) << preset;
        EXPECT_EQ(b.kinds[1], PathShadedFace);
        EXPECT_EQ(b.kinds[4], PathShadedFace);
        // The value 89 * 2700 / 21600 is 11.1, rounded to 11 and halved as a whole number to 5, so
        // the inset is 10 and not 11. Both presets measure the roll on the shorter side, the
        // height of 90 less one.
        EXPECT_EQ(b.text.left, 10) << preset; // 2r with r = rnd(89 * 2700 / 21600) / 2
        // Without a roll the scroll is a plain rectangle with its whole text area.
        SetShapeProp(o.obj, PropAdjust1, 0);
        b = Build(o.obj, 120, 90);
        ASSERT_EQ(b.kinds.size(), 1u);
        EXPECT_EQ(Show(b.subs[0]), "(0,0)(119,0)(119,89)(0,89)");
        EXPECT_EQ(b.text.left, 0);
    }
}

TEST(PresetOutlines, CircularArrowEndsInItsHead) {
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = 99;
    const Built b = Build(o.obj, 100, 100);
    ASSERT_EQ(b.kinds.size(), 1u);
    // The outer arc from the right round the top to the left, the inner arc
    // back, then the head's three vertices.
    EXPECT_EQ(b.subs[0].front(), (Point{99, 49}));
    // The head's three vertices end the list with the tip between its two corners, which makes the
    // tip the last but one.
    const Point tip = b.subs[0][b.subs[0].size() - 2];
    EXPECT_GT(tip.y, 49); // the head points down past the arc's end
}

TEST(PresetOutlines, CurvedArrowsPointTheirHeadsAtTheTip) {
    struct Case {
        i32 preset;
        Point tip;
    };
    // Defaults 12960 and 19440: the tip at 17280/21600 of the far side.
    const Case cases[] = {{102, {99, 79}}, {103, {0, 79}}, {104, {79, 0}}, {105, {79, 99}}};
    for (const Case& c : cases) {
        ObjectOwner o;
        o.obj->objectType = ObjShape;
        o.obj->presetType = c.preset;
        const Built b = Build(o.obj, 100, 100);
        ASSERT_EQ(b.kinds.size(), 2u) << c.preset;
        EXPECT_EQ(b.kinds[0], PathShadedFace);
        // The tip is searched for in the second sub-path, as only its presence matters and not its
        // index; the first sub-path is the shaded face.
        EXPECT_NE(std::find(b.subs[1].begin(), b.subs[1].end(), c.tip), b.subs[1].end()) << c.preset;
    }
}
