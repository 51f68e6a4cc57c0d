// Moving drawing objects by pixels: the sheet's edge, connectors glued at
// one or both ends following their shapes, bent connectors routed again
// between moved shapes, and undo putting shapes and connectors back.
#include "drawing/connectionsites.h"
#include "drawing/connectors.h"
#include "drawing/presets.h"
#include "editing/objectmoves.h"
#include "grid/anchoring.h"
#include "grid/objectview.h"
#include "foundation/muldiv.h"
#include "model/host.h"
#include "model/undo.h"
#include "tests/grid/grid_fixture.h"

namespace {

class ObjectMoves : public GridFixture {
  protected:
    AppHost saved;
    void SetUp() override {
        GridFixture::SetUp();
        saved = Host;
        AppHost h = Host;
        h.ScrollColumnPos = ScrollColumnPos;
        h.ScrollRowPos = ScrollRowPos;
        h.InvalidateDrawingObject = InvalidateDrawingObject;
        InstallAppHost(h);
        ClearUndoStack();
    }
    void TearDown() override {
        ClearUndoStack();
        InstallAppHost(saved);
        GridFixture::TearDown();
    }
    DrawingObject* Add(i32 type, i32 preset, POINT a, POINT b) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->presetType = preset;
        o->shapeId = u32(1025 + Grid()->drawingObjects.count);
        AnchorCornerFromPoint(CurrentBook, 0, &a, &o->anchor[0]);
        AnchorCornerFromPoint(CurrentBook, 0, &b, &o->anchor[1]);
        GrowArrayAppend(&Grid()->drawingObjects, o);
        LayoutObjectRect(CurrentBook, 0, o);
        return o;
    }
    DrawingObject* Connector(POINT a, POINT b, u32 begin, i32 beginSite, u32 end, i32 endSite) {
        DrawingObject* c = Add(ObjShape, PresetStraightConnector, a, b);
        c->shapeFlags |= ShapeConnector;
        ConnectorRule* r = NewConnectorRule();
        r->ruleId = u32(Grid()->connectorRules.count + 1);
        r->connectorShape = c->shapeId;
        r->beginShape = begin;
        r->beginSite = beginSite;
        r->endShape = end;
        r->endSite = endSite;
        GrowArrayAppend(&Grid()->connectorRules, r);
        // Glue both ends exactly onto their sites.
        for (i32 i = 0; i < Grid()->drawingObjects.count; ++i) UpdateConnectorsOfObject(CurrentBook, 0, i, 0);
        return c;
    }
    i32 IndexOf(const DrawingObject* o) {
        for (i32 i = 0; i < Grid()->drawingObjects.count; ++i)
            if (Grid()->drawingObjects.data[i] == o) return i;
        return -1;
    }
    POINT Site(const DrawingObject* o, i32 n) {
        Point p{};
        GetObjectConnectionSite(o, n, &p);
        return POINT{p.x, p.y};
    }
    // The connector's begin and end points from its box.
    void Ends(const DrawingObject* c, POINT* s, POINT* e) {
        const RECT last{c->rect.left, c->rect.top, c->rect.right - 1, c->rect.bottom - 1};
        RECT box;
        GetConnectorBox(c, &last, &box);
        *s = POINT{box.left, box.top};
        *e = POINT{box.right, box.bottom};
    }
};

TEST_F(ObjectMoves, AMoveStopsOnePixelOutsideTheSheet) {
    DrawingObject* r = Add(ObjRectangle, 0, POINT{10, 10}, POINT{60, 40});
    const RECT before = r->rect;
    EXPECT_EQ(MoveObjectBy(0, -before.left - 2, 0, -before.left - 2, 0), 0);
    EXPECT_EQ(r->rect.left, before.left);
    EXPECT_EQ(MoveObjectBy(0, -before.left - 1, 0, -before.left - 1, 0), 1);
    EXPECT_EQ(r->rect.left, -1);
    EXPECT_EQ(r->rect.right - r->rect.left, before.right - before.left);
    EXPECT_EQ(book->dirty, 1u);
}

TEST_F(ObjectMoves, AConnectorGluedAtBothEndsFollowsEitherShape) {
    DrawingObject* a = Add(ObjRectangle, 0, POINT{20, 20}, POINT{80, 60});
    DrawingObject* b = Add(ObjRectangle, 0, POINT{200, 100}, POINT{260, 140});
    // From a's right site (3) to b's left site (1).
    DrawingObject* c = Connector(Site(a, 3), Site(b, 1), a->shapeId, 3, b->shapeId, 1);
    ASSERT_EQ(MoveObjectBy(IndexOf(b), -150, 80, -150, 80), 1);
    POINT s, e;
    Ends(c, &s, &e);
    EXPECT_EQ(s.x, Site(a, 3).x);
    EXPECT_EQ(s.y, Site(a, 3).y);
    EXPECT_EQ(e.x, Site(b, 1).x);
    EXPECT_EQ(e.y, Site(b, 1).y);
    // b now lies left of a's right side and below it: the begin end stays
    // the top-right corner, so the connector is flipped horizontally.
    EXPECT_LT(Site(b, 1).x, Site(a, 3).x);
    EXPECT_EQ(c->shapeFlags & (ShapeFlipH | ShapeFlipV), ShapeFlipH);
    ASSERT_EQ(MoveObjectBy(IndexOf(a), 0, 200, 0, 200), 1);
    Ends(c, &s, &e);
    EXPECT_EQ(s.x, Site(a, 3).x);
    EXPECT_EQ(s.y, Site(a, 3).y);
    EXPECT_EQ(e.x, Site(b, 1).x);
    EXPECT_EQ(e.y, Site(b, 1).y);
    EXPECT_EQ(c->shapeFlags & (ShapeFlipH | ShapeFlipV), ShapeFlipH | ShapeFlipV);
}

TEST_F(ObjectMoves, AConnectorGluedAtItsBeginOnlyMovesAsAWhole) {
    DrawingObject* a = Add(ObjRectangle, 0, POINT{20, 20}, POINT{80, 60});
    const POINT s0 = Site(a, 3);
    DrawingObject* c = Connector(s0, POINT{s0.x + 90, s0.y + 40}, a->shapeId, 3, 0, -1);
    const i32 w = c->rect.right - c->rect.left, h = c->rect.bottom - c->rect.top;
    ASSERT_EQ(MoveObjectBy(IndexOf(a), 30, 50, 30, 50), 1);
    POINT s, e;
    Ends(c, &s, &e);
    EXPECT_EQ(s.x, Site(a, 3).x);
    EXPECT_EQ(s.y, Site(a, 3).y);
    EXPECT_EQ(c->rect.right - c->rect.left, w);
    EXPECT_EQ(c->rect.bottom - c->rect.top, h);
    EXPECT_EQ(c->shapeFlags & (ShapeFlipH | ShapeFlipV), 0u);
}

TEST_F(ObjectMoves, ABentConnectorIsRoutedAgainBetweenMovedShapes) {
    DrawingObject* a = Add(ObjRectangle, 0, POINT{20, 20}, POINT{80, 60});
    DrawingObject* b = Add(ObjRectangle, 0, POINT{200, 100}, POINT{260, 140});
    DrawingObject* c = Connector(Site(a, 3), Site(b, 1), a->shapeId, 3, b->shapeId, 1);
    SetShapeProp(c, PropConnectorStyle, ConnectorBent);
    ASSERT_EQ(MoveObjectBy(IndexOf(b), 0, 10, 0, 10), 1);
    // Right side to left side, end right of and below the start: three
    // segments with the elbow halfway through the gap.
    EXPECT_EQ(c->presetType, PresetBentConnector3);
    u32 rotation = 1, a1 = 0;
    GetShapeProp(c, PropRotation, &rotation);
    GetShapeProp(c, PropAdjust1, &a1);
    EXPECT_EQ(rotation, 0u);
    EXPECT_EQ(c->shapeFlags & (ShapeFlipH | ShapeFlipV), 0u);
    const i32 W = c->rect.right - c->rect.left - 1;
    EXPECT_EQ(i32(a1), MulDivRound((a->rect.right + b->rect.left) / 2 - c->rect.left, 21600, W));
    // b moved left of a: the route turns round, leaving a to the right and
    // entering b from its left.
    ASSERT_EQ(MoveObjectBy(IndexOf(b), -200, 150, -200, 150), 1);
    // b moved below and left of a: five segments, flipped so that the route
    // still starts at a, with the first elbow a detour right of a.
    EXPECT_EQ(c->presetType, PresetBentConnector5);
    EXPECT_EQ(c->shapeFlags & ShapeFlipH, ShapeFlipH);
    GetShapeProp(c, PropAdjust1, &a1);
    EXPECT_LT(i32(a1), 0);
}

TEST_F(ObjectMoves, UndoPutsTheShapeAndItsConnectorsBack) {
    DrawingObject* a = Add(ObjRectangle, 0, POINT{20, 20}, POINT{80, 60});
    DrawingObject* b = Add(ObjRectangle, 0, POINT{200, 100}, POINT{260, 140});
    DrawingObject* c = Connector(Site(a, 3), Site(b, 1), a->shapeId, 3, b->shapeId, 1);
    const RECT aBefore = a->rect, cBefore = c->rect;
    const AnchorCorner anchorBefore = a->anchor[0];
    const u32 flagsBefore = c->shapeFlags;
    PushObjectUndo(CurrentBook, 0, a, UndoObjectsMoved);
    ASSERT_EQ(UndoStack.count, 1);
    UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    ASSERT_EQ(r->snapshot.drawingObjects.count, 2); // the place of a, the connector whole
    ASSERT_EQ(MoveObjectBy(IndexOf(a), 100, 150, 100, 150), 1);
    ASSERT_NE(c->rect.top, cBefore.top);
    RestoreObjectMoves(r);
    EXPECT_EQ(a->rect.left, aBefore.left);
    EXPECT_EQ(a->rect.bottom, aBefore.bottom);
    EXPECT_EQ(a->anchor[0].column.index, anchorBefore.column.index);
    EXPECT_EQ(a->anchor[0].row.fraction, anchorBefore.row.fraction);
    EXPECT_EQ(c->rect.left, cBefore.left);
    EXPECT_EQ(c->rect.top, cBefore.top);
    EXPECT_EQ(c->rect.right, cBefore.right);
    EXPECT_EQ(c->shapeFlags, flagsBefore);
}

TEST_F(ObjectMoves, UndoOfAConnectorsHandleRestoresItsGlue) {
    DrawingObject* a = Add(ObjRectangle, 0, POINT{20, 20}, POINT{80, 60});
    DrawingObject* b = Add(ObjRectangle, 0, POINT{200, 100}, POINT{260, 140});
    DrawingObject* c = Connector(Site(a, 3), Site(b, 1), a->shapeId, 3, b->shapeId, 1);
    PushObjectUndo(CurrentBook, 0, c, UndoObjectsResized);
    UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    ASSERT_EQ(r->snapshot.connectorRules.count, 1);
    // The end is dragged away from every site: it comes loose.
    POINT offset{};
    EXPECT_EQ(AttachConnectorEnd(Grid(), c, 8, nullptr, 0, &offset), 0);
    EXPECT_EQ(Grid()->connectorRules.data[0]->endShape, 0u);
    EXPECT_EQ(Grid()->connectorRules.data[0]->endSite, -1);
    RestoreObjectMoves(r);
    EXPECT_EQ(Grid()->connectorRules.data[0]->endShape, b->shapeId);
    EXPECT_EQ(Grid()->connectorRules.data[0]->endSite, 1);
    // Dropped near a site, the end glues to the nearest candidate; the
    // offset runs from the end's own pixel, the rectangle's last one.
    const i32 ex = c->rect.right - 1, ey = c->rect.bottom - 1;
    const ConnectionCandidate near[] = {{a->shapeId, 2, ex + 40, ey}, {b->shapeId, 0, ex + 3, ey - 2}};
    EXPECT_EQ(AttachConnectorEnd(Grid(), c, 8, near, 2, &offset), 1);
    EXPECT_EQ(Grid()->connectorRules.data[0]->endSite, 0);
    EXPECT_EQ(offset.x, 3);
    EXPECT_EQ(offset.y, -2);
}

} // namespace
