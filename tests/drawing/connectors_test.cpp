// Connection sites of objects and presets, the side of a shape a point lies
// on, the connector box, and the routes chosen for free and joined ends.
#include <gtest/gtest.h>

#include "drawing/connectionsites.h"
#include "drawing/connectors.h"
#include <cstring>

#include "drawing/freeform.h"
#include "drawing/freeformgeometry.h"
#include "drawing/presets.h"
#include "foundation/muldiv.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

struct ObjectOwner {
    DrawingObject* obj = NewDrawingObject();
    ~ObjectOwner() { FreeDrawingObject(&obj); }
};

Point SiteOf(const DrawingObject* o, i32 n) {
    Point p{-99, -99};
    GetObjectConnectionSite(o, n, &p);
    return p;
}

} // namespace

TEST(ConnectionSites, RectangleSitesAndFlips) {
    ObjectOwner o;
    o.obj->objectType = ObjRectangle;
    o.obj->rect = RECT{100, 50, 110, 56};
    ASSERT_EQ(GetConnectionSiteCount(o.obj), 4);
    const Point want[] = {{105, 50}, {100, 53}, {105, 55}, {109, 53}};
    for (i32 n = 0; n < 4; ++n) {
        EXPECT_EQ(SiteOf(o.obj, n).x, want[n].x) << n;
        EXPECT_EQ(SiteOf(o.obj, n).y, want[n].y) << n;
    }
    o.obj->shapeFlags = ShapeFlipH;
    EXPECT_EQ(SiteOf(o.obj, 1).x, 109);
    EXPECT_EQ(SiteOf(o.obj, 3).x, 100);
    EXPECT_EQ(SiteOf(o.obj, 4).x, -99); // no such site
}

TEST(ConnectionSites, CountsByKind) {
    struct Case {
        i32 type, preset, count;
    };
    const Case cases[] = {{ObjLine, 0, 2},    {ObjOval, 0, 8},   {ObjArc, 0, 3},    {ObjComment, 0, 0},
                          {ObjGroup, 0, 0},   {ObjShape, 32, 0}, {ObjShape, 40, 0}, {ObjShape, 12, 5},
                          {ObjShape, 5, 6},   {ObjShape, 63, 9}, {ObjShape, 73, 7}, {ObjShape, 150, 0},
                          {ObjShape, 202, 4}, {ObjShape, 45, 5}, {ObjShape, 84, 8}, {ObjButton, 0, 4}};
    for (const Case& c : cases) {
        ObjectOwner o;
        o.obj->objectType = c.type;
        o.obj->presetType = c.preset;
        EXPECT_EQ(GetConnectionSiteCount(o.obj), c.count) << c.type << " " << c.preset;
    }
}

TEST(ConnectionSites, OvalDiagonalsAndPresetSites) {
    ObjectOwner o;
    o.obj->objectType = ObjOval;
    o.obj->rect = RECT{0, 0, 41, 41};
    const Point up = SiteOf(o.obj, 7); // upper right, 45 degrees
    EXPECT_EQ(up.x - 20, 20 - up.y);
    EXPECT_GT(up.x, 30);
    o.obj->objectType = ObjShape;
    o.obj->presetType = 5; // isosceles triangle, apex at a quarter of the width
    SetShapeProp(o.obj, PropAdjust1, 5400);
    EXPECT_EQ(SiteOf(o.obj, 0).x, 10);
    EXPECT_EQ(SiteOf(o.obj, 0).y, 0);
    EXPECT_EQ(SiteOf(o.obj, 5).x, 25);
    o.obj->presetType = 45; // a callout: site 4 is its tip
    SetShapeProp(o.obj, PropAdjust1, -5400);
    SetShapeProp(o.obj, PropAdjust1 + 1, 43200);
    EXPECT_EQ(SiteOf(o.obj, 4).x, -9); // scaled with truncation toward zero
    EXPECT_EQ(SiteOf(o.obj, 4).y, 82);
}

TEST(ConnectionSites, AFreeformsVerticesAreItsSites) {
    ObjectOwner o;
    o.obj->objectType = ObjPolygon;
    o.obj->rect = RECT{0, 0, 101, 51};
    const Point v[] = {{0, 0}, {100, 0}, {100, 50}, {50, 25}, {0, 50}};
    SetShapePropBlock(o.obj, PropVertices, NewVertexBlock(v, 5));
    SetShapeProp(o.obj, PropGeoRight, 100);
    SetShapeProp(o.obj, PropGeoBottom, 50);
    SetShapeProp(o.obj, PropShapePath, 0);
    ASSERT_EQ(GetConnectionSiteCount(o.obj), 5);
    EXPECT_EQ(SiteOf(o.obj, 3).x, 50);
    EXPECT_EQ(SiteOf(o.obj, 3).y, 25);
}

TEST(ConnectorRouting, SidesAndBoxes) {
    const RECT s{0, 0, 90, 90};
    EXPECT_EQ(GetPointSide(&s, POINT{45, 10}), kSideTop);
    EXPECT_EQ(GetPointSide(&s, POINT{45, 80}), kSideBottom);
    EXPECT_EQ(GetPointSide(&s, POINT{45, 45}), kSideRight); // the middle band is right
    EXPECT_EQ(GetPointSide(&s, POINT{20, 45}), kSideLeft);
    ObjectOwner c;
    c.obj->objectType = ObjShape;
    c.obj->presetType = PresetBentConnector3;
    c.obj->shapeFlags = ShapeConnector;
    SetShapeProp(c.obj, PropRotation, 0x5A0000);
    const RECT r{10, 20, 110, 70};
    RECT box;
    GetConnectorBox(c.obj, &r, &box);
    EXPECT_EQ(box.left, 110);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 70);
    c.obj->shapeFlags |= ShapeFlipV;
    GetConnectorBox(c.obj, &r, &box);
    EXPECT_EQ(box.top, 70);
    Point pts[6];
    SetShapeProp(c.obj, PropRotation, 0);
    EXPECT_EQ(GetBentConnector3Points(c.obj, 21, 11, pts), 4);
    EXPECT_EQ(pts[1].x, 10);
    EXPECT_EQ(pts[2].y, 10);
}

TEST(ConnectorRouting, FreeEnds) {
    struct Case {
        POINT s, e;
        i32 preset, rotation;
        bool h, v;
    };
    const Case cases[] = {
        {{0, 0}, {100, 50}, 34, 0, false, false},   {{100, 0}, {0, 50}, 34, 180, false, true},
        {{100, 50}, {0, 0}, 34, 180, false, false}, {{0, 50}, {100, 0}, 34, 0, false, true},
        {{0, 0}, {50, 100}, 34, 90, true, false},   {{50, 100}, {0, 0}, 34, 270, true, false},
    };
    for (const Case& c : cases) {
        ConnectorGeometry g{};
        g.s = c.s;
        g.e = c.e;
        g.W = std::abs(c.e.x - c.s.x);
        g.H = std::abs(c.e.y - c.s.y);
        const ConnectorRoute r = ChooseBentConnectorRoute(g);
        EXPECT_EQ(r.preset, c.preset);
        EXPECT_EQ(r.rotation, c.rotation);
        EXPECT_EQ(r.flipH, c.h);
        EXPECT_EQ(r.flipV, c.v);
        EXPECT_EQ(r.a1, 10800);
    }
}

TEST(ConnectorRouting, JoinedEndsKeepClearOfTheShapes) {
    // Only the start is joined, on its top side, and the end lies below:
    // the route first leaves 24 pixels above the start shape.
    ConnectorGeometry g{};
    g.S = RECT{100, 100, 200, 160};
    g.startJoined = true;
    g.s = POINT{150, 100};
    g.startSide = GetPointSide(&g.S, g.s);
    g.e = POINT{300, 260};
    g.W = 150;
    g.H = 160;
    const ConnectorRoute r = ChooseBentConnectorRoute(g);
    EXPECT_EQ(r.preset, 34);
    EXPECT_EQ(r.rotation, 270);
    EXPECT_FALSE(r.flipH);
    EXPECT_TRUE(r.flipV);
    EXPECT_EQ(r.a1, -MulDivRound(24, 21600, 160));
}

TEST(ConnectorRouting, StylesDecideWhetherAndHowToRoute) {
    SheetGrid* g = NewSheetGrid();
    Sheet* s = NewSheet();
    s->type = SheetWorksheet;
    s->content = g;
    Workbook* b = NewWorkbookRecord();
    SheetArrayAppend(&b->sheets, s);
    WorkbookArrayAppend(&OpenWorkbooks, b);
    const i32 book = OpenWorkbooks.count - 1;
    DrawingObject* c = NewDrawingObject();
    c->objectType = ObjShape;
    c->presetType = PresetStraightConnector;
    c->shapeFlags = ShapeConnector;
    c->shapeId = 1030;
    c->rect = RECT{0, 0, 101, 51};
    GrowArrayAppend(&g->drawingObjects, c);
    ConnectorRule* rule = NewConnectorRule();
    rule->connectorShape = 1030;
    GrowArrayAppend(&g->connectorRules, rule);
    EXPECT_EQ(RouteConnector(book, 0, c), 0); // no style: left alone
    SetShapeProp(c, PropConnectorStyle, ConnectorStraight);
    EXPECT_EQ(RouteConnector(book, 0, c), 0);
    EXPECT_EQ(c->presetType, PresetStraightConnector);
    SetShapeProp(c, PropConnectorStyle, ConnectorCurved);
    EXPECT_EQ(RouteConnector(book, 0, c), 1);
    EXPECT_EQ(c->presetType, 38); // the bent 34 made curved
    WorkbookArrayFree(&OpenWorkbooks, 1);
}

TEST(FreeformGeometry, VerticesSegmentsAndExtent) {
    ObjectOwner o;
    IntArray xs{}, ys{}, codes{};
    for (i32 v : {0, 100, 100}) IntArrayAppend(&xs, v);
    for (i32 v : {0, 0, 50}) IntArrayAppend(&ys, v);
    ASSERT_EQ(SetShapeVertices(o.obj, &xs, &ys), 1);
    const u8* v = GetShapePropBlock(o.obj, 325);
    ASSERT_NE(v, nullptr);
    const u8 want[18] = {3, 0, 3, 0, 0xF0, 0xFF, 0, 0, 0, 0, 100, 0, 0, 0, 100, 0, 50, 0};
    EXPECT_EQ(std::memcmp(v, want, 18), 0);
    u32 right = 0, bottom = 0;
    GetShapeProp(o.obj, PropGeoRight, &right);
    GetShapeProp(o.obj, PropGeoBottom, &bottom);
    EXPECT_EQ(right, 100u);
    EXPECT_EQ(bottom, 50u);
    IntArrayAppend(&codes, 0x4000);
    IntArrayAppend(&codes, 0x0002);
    BuildFreeformGeometry(o.obj, &xs, &ys, &codes);
    EXPECT_EQ(xs.count + ys.count + codes.count, 0);
    const u8* s = GetShapePropBlock(o.obj, 326);
    ASSERT_NE(s, nullptr);
    const u8 seg[14] = {4, 0, 4, 0, 2, 0, 0x00, 0x40, 0x02, 0x00, 0x00, 0xAC, 0x00, 0x80};
    EXPECT_EQ(std::memcmp(s, seg, 14), 0);
    i32 n = 0;
    for (i32 i = 0; i < o.obj->props.count; ++i) n += (o.obj->props.data[i]->id & 0xFFF) == 325;
    EXPECT_EQ(n, 1); // the second call replaced the first vertices
    u32 kind = 0;
    GetShapeProp(o.obj, PropShapePath, &kind);
    EXPECT_EQ(kind, 4u);
    // All coordinates negative: the extent stays 0.
    for (i32 v2 : {-5, -7}) IntArrayAppend(&xs, v2), IntArrayAppend(&ys, v2);
    SetShapeVertices(o.obj, &xs, &ys);
    GetShapeProp(o.obj, PropGeoRight, &right);
    EXPECT_EQ(right, 0u);
    IntArrayClear(&xs, 1);
    IntArrayClear(&ys, 1);
}

TEST(FreeformPaths, StrokesAndPointCounts) {
    PointArray line{};
    for (i32 k = 0; k < 100; ++k) PointArrayAppend(&line, Point{k, 0});
    EXPECT_EQ(SimplifyStroke(&line), 2);
    PointArrayClear(&line, 1);
    PointArray bend{};
    for (i32 k = 0; k <= 50; ++k) PointArrayAppend(&bend, Point{k, k <= 25 ? k * 10 / 25 : (50 - k) * 10 / 25});
    EXPECT_EQ(SimplifyStroke(&bend), 3);
    EXPECT_EQ(bend.data[1].y, 10);
    PointArrayClear(&bend, 1);
    PointArray close{};
    PointArrayAppend(&close, Point{0, 0});
    PointArrayAppend(&close, Point{3, 0});
    EXPECT_EQ(SimplifyStroke(&close), 2);
    PointArrayClear(&close, 1);

    ObjectOwner o;
    o.obj->objectType = ObjShape;
    const Point v[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    SetShapePropBlock(o.obj, PropVertices, NewVertexBlock(v, 4));
    SetShapeProp(o.obj, PropGeoRight, 100);
    SetShapeProp(o.obj, PropGeoBottom, 100);
    EXPECT_EQ(CountFreeformPoints(o.obj, 51, 51), 5); // closed by default
    PointArray pts{};
    BuildFreeformPath(o.obj, 51, 51, &pts);
    ASSERT_EQ(pts.count, 5);
    EXPECT_EQ(pts.data[2].x, 50);
    EXPECT_EQ(pts.data[4].x, pts.data[0].x);
    PointArrayClear(&pts, 1);
    const u16 codes[] = {0x4000, 0xAD00, 0x2001, 0xAC00, 0x8000};
    SetShapePropBlock(o.obj, PropSegmentInfo, NewSegmentBlock(codes, 5));
    SetShapeProp(o.obj, PropShapePath, 4);
    BuildFreeformPath(o.obj, 51, 51, &pts);
    EXPECT_EQ(pts.count, CountFreeformPoints(o.obj, 51, 51));
    EXPECT_EQ(pts.count, 50);
    EXPECT_EQ(pts.data[pts.count - 1].x, 50);
    PointArrayClear(&pts, 1);
    o.obj->rect = RECT{0, 0, 1, 51};
    BuildFreeformPath(o.obj, 1, 51, &pts);
    for (i32 k = 0; k < pts.count; ++k) EXPECT_EQ(pts.data[k].x, 0);
    PointArrayClear(&pts, 1);
}

TEST(FreeformPaths, SegmentCodesPastTheVerticesStopTheWalk) {
    // A damaged file: more line and curve codes than there are vertices.
    ObjectOwner o;
    o.obj->objectType = ObjPolygon;
    const Point v[3] = {{0, 0}, {10, 0}, {10, 10}};
    SetShapePropBlock(o.obj, PropVertices, NewVertexBlock(v, 3));
    SetShapeProp(o.obj, PropGeoRight, 10);
    SetShapeProp(o.obj, PropGeoBottom, 10);
    SetShapeProp(o.obj, PropShapePath, 4);
    const u16 codes[] = {0x4000, 0xAD00, 0x0001, 0x0001, 0x0001, 0x2001, 0x0001, 0x8000};
    SetShapePropBlock(o.obj, PropSegmentInfo, NewSegmentBlock(codes, 8));
    PointArray pts{};
    BuildFreeformPath(o.obj, 11, 11, &pts);
    EXPECT_EQ(pts.count, CountFreeformPoints(o.obj, 11, 11));
    EXPECT_EQ(pts.count, 3);
    PointArrayClear(&pts, 1);
    o.obj->rect = RECT{0, 0, 11, 11};
    EXPECT_LE(GetConnectionSiteCount(o.obj), 8);
    Point site{};
    for (i32 n = 0; n < GetConnectionSiteCount(o.obj); ++n) GetObjectConnectionSite(o.obj, n, &site);
}

TEST(ConnectionSites, ARotatedShapeTurnsItsSitesWithIt) {
    // A 41 x 21 rectangle centred on (120, 60); sites top, left, bottom,
    // right.
    ObjectOwner o;
    o.obj->objectType = ObjShape;
    o.obj->presetType = 1;
    o.obj->rect = RECT{100, 50, 141, 71};
    struct Case {
        u32 rotation;
        Point site0, site3;
    };
    const Case cases[] = {{0, {120, 50}, {140, 60}},
                          {0x005A0000, {130, 60}, {120, 80}},
                          {0x00B40000, {120, 70}, {100, 60}},
                          {0x010E0000, {110, 60}, {120, 40}}};
    for (const Case& c : cases) {
        SetShapeProp(o.obj, PropRotation, c.rotation);
        EXPECT_EQ(SiteOf(o.obj, 0).x, c.site0.x) << std::hex << c.rotation;
        EXPECT_EQ(SiteOf(o.obj, 0).y, c.site0.y) << std::hex << c.rotation;
        EXPECT_EQ(SiteOf(o.obj, 3).x, c.site3.x) << std::hex << c.rotation;
        EXPECT_EQ(SiteOf(o.obj, 3).y, c.site3.y) << std::hex << c.rotation;
    }
    // A line ignores its rotation, and so do its ends.
    o.obj->presetType = 20;
    SetShapeProp(o.obj, PropRotation, 0x005A0000);
    EXPECT_EQ(SiteOf(o.obj, 1).x, 140);
    EXPECT_EQ(SiteOf(o.obj, 1).y, 70);
}

TEST(FreeformPaths, StrokesBecomeLinesOrCurvesThroughTheirPoints) {
    const Point pts[] = {{0, 0}, {60, 30}, {120, 0}};
    ObjectOwner o;
    o.obj->objectType = ObjPolygon;
    ASSERT_TRUE(SetStrokeGeometry(o.obj, pts, 3, StrokeLines, 121, 31));
    EXPECT_EQ(FreeformVertexCount(o.obj), 3);
    const u8* block = GetShapePropBlock(o.obj, PropVertices);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[4] | block[5] << 8, 0xFFF0); // 4-byte points, as files write them
    u32 right = 0, bottom = 0, kind = 0;
    GetShapeProp(o.obj, PropGeoRight, &right);
    GetShapeProp(o.obj, PropGeoBottom, &bottom);
    GetShapeProp(o.obj, PropShapePath, &kind);
    EXPECT_EQ(right, 121u);
    EXPECT_EQ(bottom, 31u);
    EXPECT_EQ(kind, 4u);
    const u16 lines[] = {0x4000, 0xAC00, 0x0001, 0xAC00, 0x0001, 0xAC00, 0x8000};
    ASSERT_EQ(FreeformSegmentCount(o.obj), 7);
    for (i32 k = 0; k < 7; ++k) EXPECT_EQ(FreeformSegment(o.obj, k), lines[k]) << k;
    // The smooth path: the inner point's control points lie along the
    // chord of its neighbours, d = (p2 - p0 + 3) / 6; the last incoming one
    // a sixth of the way back; the first outgoing one halfway to the second
    // point's incoming one.
    ASSERT_TRUE(SetStrokeGeometry(o.obj, pts, 3, StrokeScribble, 121, 31));
    const Point want[] = {{0, 0}, {20, 15}, {40, 30}, {60, 30}, {80, 30}, {110, 5}, {120, 0}};
    ASSERT_EQ(FreeformVertexCount(o.obj), 7);
    for (i32 k = 0; k < 7; ++k) {
        Point v{};
        FreeformVertex(o.obj, k, &v);
        EXPECT_EQ(v.x, want[k].x) << k;
        EXPECT_EQ(v.y, want[k].y) << k;
    }
    const u16 curves[] = {0x4000, 0xAF00, 0x2001, 0xAF00, 0x2001, 0xAC00, 0x8000};
    for (i32 k = 0; k < 7; ++k) EXPECT_EQ(FreeformSegment(o.obj, k), curves[k]) << k;
    // What is painted starts and ends on the stroke's ends, scaled from the
    // extent onto the last pixel.
    PointArray path{};
    BuildFreeformPath(o.obj, 121, 31, &path);
    ASSERT_GT(path.count, 2);
    EXPECT_EQ(path.data[0].x, 0);
    EXPECT_EQ(path.data[path.count - 1].x, MulDivRound(120, 120, 121));
    EXPECT_EQ(path.count, CountFreeformPoints(o.obj, 121, 31));
    PointArrayClear(&path, 1);
    EXPECT_FALSE(SetStrokeGeometry(o.obj, pts, 1, StrokeLines, 1, 1));
}
