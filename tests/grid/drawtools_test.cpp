// The stroke and connector tools under the stylus: a freeform by taps
// (closing on its first vertex or ending on a double tap), a scribble by
// dragging, a curve, connectors glued to the sites of the shapes they start
// and end on and following them, a connector end re-glued by its handle,
// and callouts drawn as a box with a pointer.
#include "grid/drawtools.h"

#include "drawing/connectionsites.h"
#include "drawing/freeform.h"
#include "drawing/shapepath.h"
#include "editing/objectmoves.h"
#include "grid/geometry.h"
#include "grid/mouse.h"
#include "grid/objselect.h"
#include "grid/panes.h"
#include "model/condformat.h"
#include "model/undo.h"
#include "grid/sheetview.h"
#include "model/drawinghelpers.h"
#include "model/units.h"
#include "editing/snapshotobjects.h"
#include "tests/grid/grid_fixture.h"

#include <cstdlib>
#include <vector>

namespace {

struct DrawTools : GridFixture {
    void SetUp() override {
        GridFixture::SetUp();
        Paint();
    }
    void TearDown() override {
        DisarmDrawTool();
        ClearUndoStack();
        ObjectDrag = ObjectDragState{};
        GridFixture::TearDown();
    }
    static LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }
    void Press(POINT p) { MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(p)); }
    void Move(POINT p) { MainWndMouseMove(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(p)); }
    void Release(POINT p) { MainWndLButtonUp(hwnd, WM_LBUTTONUP, 0, At(p)); }
    void Tap(POINT p) {
        Press(p);
        Release(p);
    }
    void DoubleTap(POINT p) {
        Tap(p);
        MainWndLButtonDblClk(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, At(p));
        Release(p);
    }
    void Drag(POINT a, POINT b) {
        Press(a);
        for (i32 k = 1; k <= 4; ++k) Move(POINT{a.x + (b.x - a.x) * k / 4, a.y + (b.y - a.y) * k / 4});
        Release(b);
    }
    DrawingObject* Obj(i32 i) { return Grid()->drawingObjects.data[i]; }
    i32 Count() { return Grid()->drawingObjects.count; }
    // Window and sheet pixels of the one pane.
    POINT Offset() {
        PaneView panes[4];
        GetPaneViews(panes);
        return POINT{panes[0].rect.left - ColumnToX(CurrentBook, 0, panes[0].firstColumn, 0),
                     panes[0].rect.top - RowToY(CurrentBook, 0, panes[0].firstRow, 0)};
    }
    POINT Window(POINT sheet) { return POINT{sheet.x + Offset().x, sheet.y + Offset().y}; }
    POINT Site(const DrawingObject* o, i32 n) {
        Point p{};
        GetObjectConnectionSite(o, n, &p);
        return POINT{p.x, p.y};
    }
    // A rectangle over sheet pixels a to b, drawn with the tool.
    DrawingObject* Rectangle(POINT a, POINT b) {
        ArmDrawTool(ObjRectangle);
        Drag(Window(a), Window(b));
        return Obj(Count() - 1);
    }
    // The freeform's outline points in sheet pixels.
    PointArray Outline(const DrawingObject* o) {
        PointArray pts{};
        BuildFreeformPath(o, o->rect.right - o->rect.left, o->rect.bottom - o->rect.top, &pts);
        for (i32 k = 0; k < pts.count; ++k) {
            pts.data[k].x += o->rect.left;
            pts.data[k].y += o->rect.top;
        }
        return pts;
    }
    const ConnectorRule* RuleOf(const DrawingObject* c) {
        return ConnectorRuleArrayFind(&Grid()->connectorRules, c->shapeId);
    }
    // The connector's begin and end points.
    void Ends(const DrawingObject* c, POINT* s, POINT* e) {
        const RECT last{c->rect.left, c->rect.top, c->rect.right - 1, c->rect.bottom - 1};
        RECT box;
        GetConnectorBox(c, &last, &box);
        *s = POINT{box.left, box.top};
        *e = POINT{box.right, box.bottom};
    }
    static void ExpectNear(POINT a, POINT b, i32 reach, const char* what) {
        EXPECT_LE(std::abs(a.x - b.x), reach) << what << ": x " << a.x << " vs " << b.x;
        EXPECT_LE(std::abs(a.y - b.y), reach) << what << ": y " << a.y << " vs " << b.y;
    }
};

std::vector<u16> Codes(const DrawingObject* o) {
    std::vector<u16> v;
    for (i32 k = 0; k < FreeformSegmentCount(o); ++k) v.push_back(FreeformSegment(o, k));
    return v;
}

TEST_F(DrawTools, AFreeformTakesAVertexPerTapAndEndsOnADoubleTap) {
    const POINT taps[] = {{60, 40}, {160, 50}, {120, 130}};
    ArmShapeTool(ToolFreeform);
    Tap(Window(taps[0]));
    Tap(Window(taps[1]));
    EXPECT_TRUE(DrawTool.active); // a release does not end it
    DoubleTap(Window(taps[2]));
    EXPECT_FALSE(DrawTool.active);
    ASSERT_EQ(Count(), 1);
    const DrawingObject* o = Obj(0);
    EXPECT_EQ(o->objectType, ObjPolygon);
    EXPECT_EQ(FreeformVertexCount(o), 3);
    EXPECT_EQ(FreeformPathKind(o), 4);
    EXPECT_EQ(Codes(o), (std::vector<u16>{0x4000, 0xAC00, 0x0001, 0xAC00, 0x0001, 0xAC00, 0x8000}));
    u32 right = 0, bottom = 0;
    GetShapeProp(o, PropGeoRight, &right);
    GetShapeProp(o, PropGeoBottom, &bottom);
    EXPECT_EQ(right, u32(o->rect.right - o->rect.left));
    EXPECT_EQ(bottom, u32(o->rect.bottom - o->rect.top));
    // The outline passes through the taps.
    PointArray pts = Outline(o);
    ASSERT_EQ(pts.count, 3);
    for (i32 k = 0; k < 3; ++k) ExpectNear(POINT{pts.data[k].x, pts.data[k].y}, taps[k], 1, "vertex");
    PointArrayClear(&pts, 1);
    EXPECT_EQ(Grid()->selectedObject, 0);
    // One undo step takes it away.
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoObjectDrawn);
}

TEST_F(DrawTools, ATapOnTheFirstVertexClosesTheFreeform) {
    const POINT taps[] = {{60, 40}, {160, 50}, {120, 130}};
    ArmShapeTool(ToolFreeform);
    for (const POINT& p : taps) Tap(Window(p));
    Tap(Window(POINT{taps[0].x + 3, taps[0].y - 2}));
    EXPECT_FALSE(DrawTool.active);
    ASSERT_EQ(Count(), 1);
    PointArray pts = Outline(Obj(0));
    ASSERT_EQ(pts.count, 4);
    EXPECT_EQ(pts.data[3].x, pts.data[0].x);
    EXPECT_EQ(pts.data[3].y, pts.data[0].y);
    PointArrayClear(&pts, 1);
}

TEST_F(DrawTools, StrokesOfFewerThanTwoPointsMakeNothing) {
    // One tap, then a tap outside the cells (on the column headers).
    ArmShapeTool(ToolFreeform);
    Tap(Window(POINT{80, 80}));
    Tap(POINT{Window(POINT{80, 80}).x, Layout.headerTop + 2});
    EXPECT_FALSE(DrawTool.active);
    // A scribble that never leaves its first point.
    ArmShapeTool(ToolScribble);
    Tap(Window(POINT{80, 80}));
    EXPECT_FALSE(DrawTool.active);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(DrawTools, AScribbleFollowsTheDragAsCurves) {
    ArmShapeTool(ToolScribble);
    // A right angle of 1-pixel steps: the reduction keeps its corner.
    Press(Window(POINT{40, 40}));
    for (i32 x = 41; x <= 140; ++x) Move(Window(POINT{x, 40}));
    for (i32 y = 41; y <= 120; ++y) Move(Window(POINT{140, y}));
    Release(Window(POINT{140, 120}));
    ASSERT_EQ(Count(), 1);
    const DrawingObject* o = Obj(0);
    EXPECT_EQ(o->objectType, ObjPolygon);
    EXPECT_EQ(FreeformVertexCount(o), 3 * 3 - 2);
    EXPECT_EQ(Codes(o), (std::vector<u16>{0x4000, 0xAF00, 0x2001, 0xAF00, 0x2001, 0xAC00, 0x8000}));
    // The curve's ends lie on the stroke's ends.
    PointArray pts = Outline(o);
    ASSERT_GT(pts.count, 3);
    ExpectNear(POINT{pts.data[0].x, pts.data[0].y}, POINT{40, 40}, 1, "start");
    ExpectNear(POINT{pts.data[pts.count - 1].x, pts.data[pts.count - 1].y}, POINT{140, 120}, 1, "end");
    PointArrayClear(&pts, 1);
}

TEST_F(DrawTools, ACurveIsAFreeformShapeWhoseBoundsHoldItsControlPoints) {
    ArmShapeTool(ToolCurve);
    Tap(Window(POINT{40, 100}));
    Tap(Window(POINT{100, 40}));
    DoubleTap(Window(POINT{130, 60}));
    ASSERT_EQ(Count(), 1);
    const DrawingObject* o = Obj(0);
    EXPECT_EQ(o->objectType, ObjShape);
    EXPECT_EQ(o->presetType, 0);
    EXPECT_EQ(FreeformVertexCount(o), 7);
    EXPECT_EQ(FreeformSegment(o, 1), 0xAD00);
    // The outgoing control point of the middle point rises above it.
    EXPECT_LT(o->rect.top, 40 - 1);
    u32 fill = 0;
    EXPECT_TRUE(GetShapeProp(o, PropFillBooleans, &fill));
    EXPECT_EQ(fill, 0x110000u);
}

TEST_F(DrawTools, AConnectorIsGluedToTheSitesItStartsAndEndsOn) {
    DrawingObject* a = Rectangle(POINT{30, 30}, POINT{110, 90});
    DrawingObject* b = Rectangle(POINT{250, 150}, POINT{330, 210});
    const u32 aId = a->shapeId, bId = b->shapeId;
    ArmShapeTool(201);
    // The sites are shown while the tool is armed.
    Paint();
    const POINT siteA = Site(a, 3), siteB = Site(b, 1);
    EXPECT_EQ(Pixel(Window(siteA).x - 2, Window(siteA).y), 0x0000FFu);
    // Pressed a few pixels off the right side of A, released near B's left.
    Drag(Window(POINT{siteA.x + 5, siteA.y - 4}), Window(POINT{siteB.x - 6, siteB.y + 3}));
    ASSERT_EQ(Count(), 3);
    DrawingObject* c = Obj(2);
    EXPECT_TRUE(IsConnectorShape(c));
    EXPECT_EQ(c->presetType, 32);
    const ConnectorRule* r = RuleOf(c);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->beginShape, aId);
    EXPECT_EQ(r->beginSite, 3);
    EXPECT_EQ(r->endShape, bId);
    EXPECT_EQ(r->endSite, 1);
    POINT s{}, e{};
    Ends(c, &s, &e);
    ExpectNear(s, siteA, 0, "begin");
    ExpectNear(e, siteB, 0, "end");
    // Moving B drags the connector's end along.
    DeselectObject();
    SelectSheetObject(1);
    const POINT inside = Window(POINT{290, 180});
    Drag(inside, POINT{inside.x + 40, inside.y + 60});
    Ends(c, &s, &e);
    ExpectNear(s, siteA, 0, "begin after the move");
    ExpectNear(e, Site(b, 1), 0, "end after the move");
    EXPECT_EQ(Site(b, 1).y, siteB.y + 60);
    // Undo of the move puts B and the connector back.
    RestoreObjectMoves(UndoStack.data[UndoStack.count - 1]);
    Ends(c, &s, &e);
    ExpectNear(e, siteB, 0, "end after undo");
    // Undo of the drawing removes the connector and its rule.
    UndoRecordArrayDelete(&UndoStack, UndoStack.count - 1);
    RemoveAddedObjects(&UndoStack.data[UndoStack.count - 1]->snapshot, 0);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Grid()->connectorRules.count, 0);
}

TEST_F(DrawTools, ElbowAndCurvedConnectorsAreRoutedBetweenTheirShapes) {
    struct Case {
        u16 tool;
        i32 style;
        i32 lowPreset, highPreset;
        u32 endArrow;
    };
    const Case cases[] = {{205, ConnectorBent, 33, 36, 1}, {209, ConnectorCurved, 37, 40, 1}, {203, 0, 32, 32, 1}};
    for (const Case& k : cases) {
        DrawingObject* a = Rectangle(POINT{30, 30}, POINT{110, 90});
        DrawingObject* b = Rectangle(POINT{250, 150}, POINT{330, 210});
        ArmShapeTool(k.tool);
        Drag(Window(Site(a, 2)), Window(Site(b, 0)));
        DrawingObject* c = Obj(Count() - 1);
        u32 style = 99, arrow = 0;
        EXPECT_TRUE(GetShapeProp(c, PropConnectorStyle, &style));
        EXPECT_EQ(style, u32(k.style)) << k.tool;
        EXPECT_GE(c->presetType, k.lowPreset) << k.tool;
        EXPECT_LE(c->presetType, k.highPreset) << k.tool;
        GetShapeProp(c, PropLineEndArrow, &arrow);
        EXPECT_EQ(arrow, k.endArrow) << k.tool;
        POINT s{}, e{};
        Ends(c, &s, &e);
        ExpectNear(s, Site(a, 2), 0, "begin");
        ExpectNear(e, Site(b, 0), 0, "end");
        DisarmDrawTool();
        while (Count() > 0) DeleteDrawingObjectAt(Grid(), Count() - 1);
    }
}

TEST_F(DrawTools, MovingAConnectorUngluesItAndItsEndHandleGluesItAgain) {
    DrawingObject* a = Rectangle(POINT{30, 30}, POINT{110, 90});
    DrawingObject* b = Rectangle(POINT{250, 150}, POINT{330, 210});
    ArmShapeTool(201);
    Drag(Window(Site(a, 3)), Window(Site(b, 1)));
    DrawingObject* c = Obj(2);
    // A connector dragged as a whole comes loose at both ends.
    POINT s{}, e{};
    Ends(c, &s, &e);
    const POINT middle = Window(POINT{(s.x + e.x) / 2, (s.y + e.y) / 2});
    Drag(middle, POINT{middle.x, middle.y + 30});
    const ConnectorRule* r = RuleOf(c);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->beginShape, 0u);
    EXPECT_EQ(r->endShape, 0u);
    EXPECT_EQ(r->endSite, -1);
    // Its end handle dropped near B's top site glues it there.
    const RECT& cr = c->rect;
    const POINT handle = Window(POINT{cr.right - 1, cr.bottom - 1});
    ASSERT_EQ(HandleAtPoint(handle), 8);
    const POINT top = Site(b, 0);
    Drag(handle, Window(POINT{top.x + 4, top.y - 5}));
    EXPECT_EQ(r->endShape, b->shapeId);
    EXPECT_EQ(r->endSite, 0);
    Ends(c, &s, &e);
    ExpectNear(e, top, 0, "glued end");
    EXPECT_EQ(ShapeHandles.count, 0);
}

TEST_F(DrawTools, LineShapesAndConnectorsKeepTheDirectionTheyWereDrawnIn) {
    // Drawn from right to left and upwards: both flips, so the end arrow
    // stays at the drag's end.
    for (u16 tool : {u16(195), u16(202)}) {
        ArmShapeTool(tool);
        Drag(Window(POINT{300, 200}), Window(POINT{150, 100}));
        const DrawingObject* o = Obj(Count() - 1);
        EXPECT_EQ(o->shapeFlags & (ShapeFlipH | ShapeFlipV), ShapeFlipH | ShapeFlipV) << tool;
        POINT s{}, e{};
        Ends(o, &s, &e);
        ExpectNear(s, POINT{300, 200}, 2, "start");
        ExpectNear(e, POINT{150, 100}, 2, "end");
    }
}

TEST_F(DrawTools, ACalloutIsABoxBesideTheDragsEndWithItsPointerFromTheStart) {
    const i32 D = MeasureDigitWidth(), R = TwipsToPixelsY(255);
    struct Case {
        u16 tool;
        i32 preset;
        i32 points;
        bool boxRightOfStart;
    };
    const Case cases[] = {{323, 180, 2, true}, {332, 41, 2, true}, {333, 42, 3, true}, {334, 43, 4, false}};
    for (const Case& k : cases) {
        ArmShapeTool(k.tool);
        const POINT from{60, 260}, to{140, 120};
        Drag(Window(from), Window(to));
        const DrawingObject* o = Obj(Count() - 1);
        EXPECT_EQ(o->presetType, k.preset);
        const i32 w = o->rect.right - o->rect.left - 1, h = o->rect.bottom - o->rect.top - 1;
        EXPECT_NEAR(w, 12 * D, 1) << k.tool;
        EXPECT_NEAR(h, 11 * R / 2, 1) << k.tool;
        // The pointer's start, in the box's 21600 space, lies below the box
        // and, unless the box stands left of the drag's end, left of it.
        u32 x1 = 0, y1 = 0, last = 0;
        EXPECT_TRUE(GetShapeProp(o, PropAdjust1, &x1));
        EXPECT_TRUE(GetShapeProp(o, PropAdjust1 + 1, &y1));
        if (k.boxRightOfStart) {
            EXPECT_LT(i32(x1), 0) << k.tool;
        }
        EXPECT_GT(i32(y1), 21600) << k.tool;
        EXPECT_TRUE(GetShapeProp(o, PropAdjust1 + u32(2 * k.points - 1), &last)) << k.tool;
        // A callout at right angles points straight up from the drag's
        // start when the drag is taller than wide.
        if (k.preset == 180) {
            u32 x2 = 0;
            GetShapeProp(o, PropAdjust1 + 2, &x2);
            EXPECT_EQ(x2, x1);
        }
        DisarmDrawTool();
        while (Count() > 0) DeleteDrawingObjectAt(Grid(), Count() - 1);
    }
}

TEST_F(DrawTools, ACalloutsPointerHandleMovesItsTip) {
    ArmShapeTool(332);
    Drag(Window(POINT{60, 260}), Window(POINT{140, 120}));
    DrawingObject* o = Obj(Count() - 1);
    const i32 w = o->rect.right - o->rect.left, h = o->rect.bottom - o->rect.top;
    Point tip{};
    ASSERT_TRUE(GetCalloutHandlePoint(o, w, h, &tip));
    // The handle sits on the drag's start, outside the box, and is shown.
    const POINT at = Window(POINT{o->rect.left + tip.x, o->rect.top + tip.y});
    ExpectNear(POINT{o->rect.left + tip.x, o->rect.top + tip.y}, POINT{60, 260}, 1, "tip");
    Paint();
    EXPECT_EQ(Pixel(at.x, at.y), 0xFFFF00u);
    ASSERT_EQ(HandleAtPoint(at), kPointerHandle);
    u32 before = 0;
    GetShapeProp(o, PropAdjust1, &before);
    const i32 steps = UndoStack.count;
    Drag(at, POINT{at.x + 30, at.y - 20});
    ASSERT_TRUE(GetCalloutHandlePoint(o, w, h, &tip));
    ExpectNear(POINT{o->rect.left + tip.x, o->rect.top + tip.y}, POINT{90, 240}, 1, "moved tip");
    // The box stays; one undo record keeps the callout as it was.
    EXPECT_EQ(o->rect.right - o->rect.left, w);
    ASSERT_EQ(UndoStack.count, steps + 1);
    const UndoRecord* r = UndoStack.data[UndoStack.count - 1];
    EXPECT_EQ(r->code, UndoObjectFormat);
    ASSERT_EQ(r->snapshot.drawingObjects.count, 1);
    u32 kept = 0;
    GetShapeProp(r->snapshot.drawingObjects.data[0], PropAdjust1, &kept);
    EXPECT_EQ(kept, before);
    // A shape without a pointer has no such handle.
    DrawingObject* box = Rectangle(POINT{300, 40}, POINT{380, 90});
    EXPECT_FALSE(GetCalloutHandlePoint(box, 80, 50, &tip));
}

} // namespace
