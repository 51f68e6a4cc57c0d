// The model's operations on a sheet's drawing objects: numbers, comments,
// cell buttons of AutoFilter and list validation, group boxes, deletion
// with connector rules and for undo.
#include <gtest/gtest.h>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/booklifecycle.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/validation.h"
#include "tests/model/drawingobjects_fixture.h"

namespace {

using DrawingObjects = DrawingObjectsFixture;

TEST_F(DrawingObjects, TheFirstObjectTakesTheNextDrawingIdAndNumbers) {
    Grid(1)->drawingId = 1;
    Grid(2)->drawingId = 3;
    const i32 first = AddShape(ObjRectangle, RECT{});
    const i32 second = AddShape(ObjOval, RECT{});
    EXPECT_EQ(Grid()->drawingId, 4);
    EXPECT_EQ(DrawingObjectTypeAt(Grid(), second), ObjOval);
    EXPECT_EQ(DrawingObjectTypeAt(Grid(), 2), 0);
    EXPECT_EQ(At(first)->objectId, 1);
    EXPECT_EQ(At(first)->shapeId, 4097u);
    EXPECT_EQ(At(second)->objectId, 2);
    EXPECT_EQ(At(second)->shapeId, 4098u);
    // A given id stays; a copied grid without its counter never repeats one.
    DrawingObject* o = NewDrawingObject();
    o->objectId = 40;
    AddDrawingObject(0, 0, o, 0);
    Grid()->lastObjectNumber = 0;
    EXPECT_EQ(At(AddShape(ObjLine, RECT{}))->objectId, 41);
}

TEST_F(DrawingObjects, ACommentIsAHiddenBoxAtItsCell) {
    const i32 index = AddCommentToCell(0, 0, 4, 2, u"Check this");
    ASSERT_EQ(index, 0);
    const DrawingObject* c = At(index);
    EXPECT_EQ(c->objectType, ObjComment);
    EXPECT_EQ(c->placement, PlaceFixed);
    EXPECT_EQ(c->objectFlags, 0x4011u);
    EXPECT_EQ(c->shapeFlags, 0xA00u);
    EXPECT_TRUE(IsDrawingObjectHidden(c));
    u32 v = 0;
    EXPECT_TRUE(GetShapeProp(c, PropFillColor, &v));
    EXPECT_EQ(v, 0x08000050u);
    EXPECT_TRUE(GetShapeProp(c, PropShadowBooleans, &v));
    EXPECT_EQ(v, 0x00030003u);
    EXPECT_EQ(std::u16string(c->text), u"Check this");
    EXPECT_EQ(c->textAlignH, 1);
    EXPECT_TRUE(BookAt(0)->dirty);
    EXPECT_EQ(FindCommentShape(Grid(), 4, 2), c);
    EXPECT_EQ(FindCommentShapeIndex(Grid(), 4, 3), -1);

    // The comment counts in the used range even without cells.
    Area used{};
    GetUsedRange(Grid(), &used);
    EXPECT_EQ(used.firstRow, 4);
    EXPECT_EQ(used.lastColumn, 2);

    // Clearing comments over an area takes only the ones inside.
    AddCommentToCell(0, 0, 9, 9, u"far");
    const Area cleared{0, 5, 0, 5};
    ClearSheetListsInArea(Grid(), &cleared, ListComments, 0);
    ASSERT_EQ(Grid()->drawingObjects.count, 1);
    EXPECT_EQ(At(0)->noteRow, 9);
}

TEST_F(DrawingObjects, GroupBoxesHoldWhollyContainedControls) {
    const i32 box = AddShape(ObjGroupBox, RECT{0, 0, 100, 100});
    const i32 first = AddShape(ObjOptionButton, RECT{10, 10, 50, 30});
    const i32 second = AddShape(ObjOptionButton, RECT{10, 40, 50, 60});
    const i32 straddling = AddShape(ObjOptionButton, RECT{90, 40, 150, 60});
    const i32 edge = AddShape(ObjCheckBox, RECT{0, 0, 100, 100});
    const DrawingObjectArray* all = &Grid()->drawingObjects;
    EXPECT_EQ(FindGroupBoxOfControl(all, first), box);
    EXPECT_EQ(OptionButtonGroupOf(all, first), box);
    EXPECT_EQ(OptionButtonGroupOf(all, second), -2);
    EXPECT_EQ(FindGroupBoxOfControl(all, straddling), -1);
    EXPECT_EQ(OptionButtonGroupOf(all, straddling), -1);
    EXPECT_EQ(FindGroupBoxOfControl(all, edge), box);
}

TEST_F(DrawingObjects, DeletingKeepsTheSelectionAndDetachesConnectors) {
    const i32 a = AddShape(ObjRectangle, RECT{});
    const i32 b = AddShape(ObjOval, RECT{});
    const i32 line = AddShape(ObjShape, RECT{}, ShapeConnector);
    ConnectorRule* rule = NewConnectorRule();
    *rule = ConnectorRule{7, At(a)->shapeId, At(b)->shapeId, At(line)->shapeId, 2, 3};
    GrowArrayAppend(&Grid()->connectorRules, rule);
    Grid()->selectedObject = line;

    DeleteDrawingObjectAt(Grid(), a);
    EXPECT_EQ(Grid()->selectedObject, line - 1);
    ASSERT_EQ(Grid()->connectorRules.count, 1);
    EXPECT_EQ(rule->beginShape, 0u);
    EXPECT_EQ(rule->beginSite, -1);
    EXPECT_EQ(rule->endSite, 3);

    DeleteDrawingObjectAt(Grid(), Grid()->selectedObject); // the connector
    EXPECT_EQ(Grid()->selectedObject, -1);
    EXPECT_EQ(Grid()->connectorRules.count, 0);
    DeleteDrawingObjectAt(Grid(), 0);
    EXPECT_EQ(Grid()->drawingObjects.count, 0);
    EXPECT_EQ(Grid()->drawingId, 0);
    DeleteDrawingObjectAt(Grid(), 0); // nothing left: ignored
}

TEST_F(DrawingObjects, UndoDeletesTheObjectsItListsAndKeepsTheirRules) {
    const i32 a = AddShape(ObjRectangle, RECT{});
    const i32 b = AddShape(ObjOval, RECT{});
    const i32 line = AddShape(ObjShape, RECT{}, ShapeConnector);
    for (u32 id : {7u, 8u}) {
        ConnectorRule* rule = NewConnectorRule();
        *rule = ConnectorRule{id, At(a)->shapeId, At(b)->shapeId, At(line)->shapeId + id, 0, 0};
        GrowArrayAppend(&Grid()->connectorRules, rule);
    }
    const u32 shapeOfB = At(b)->shapeId;
    // The record lists a and b (by their heads), as a drawing command would.
    ASSERT_TRUE(PushSheetUndo(0, 0, UndoObjectDeleted));
    UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    for (i32 i : {a, b}) {
        DrawingObject* head = NewDrawingObject();
        head->shapeId = At(i)->shapeId;
        GrowArrayAppend(&r->snapshot.drawingObjects, head);
    }
    DeleteObjectsForUndo(Grid());
    ASSERT_EQ(Grid()->drawingObjects.count, 1);
    EXPECT_EQ(At(0)->objectType, ObjShape);
    // Indexes in the order the objects had, each taken before its delete.
    ASSERT_EQ(r->integers.count, 2);
    EXPECT_EQ(r->integers.data[0], a);
    EXPECT_EQ(r->integers.data[1], b);
    // Both rules once each, though both ends named them.
    ASSERT_EQ(r->snapshot.connectorRules.count, 2);
    EXPECT_EQ(r->snapshot.connectorRules.data[0]->ruleId, 7u);
    EXPECT_EQ(r->snapshot.connectorRules.data[0]->endShape, shapeOfB);
}

} // namespace
