// Shapes from macros: shapes, lines, labels and connectors added, filled,
// lined, named, connected and deleted, checked in the drawing objects.
#include <algorithm>
#include <string>

#include "drawing/connectionsites.h"
#include "drawing/shapeaccessors.h"
#include "foundation/muldiv.h"
#include "macro/objmodel/objmodel.h"
#include "model/drawinghelpers.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Tests in this group run macros that add or change shapes, then look at the same shapes in the
// first sheet's drawingObjects. That list is in stacking order, so a change of order also changes
// which shape an index means. The cases of one test build on each other's shapes.
class Shapes : public objtest::ObjectModelFixture {
  protected:
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
    // Counts from 0, so Object(0) is Shapes(1) in a macro. The index is not checked and must be
    // below the list's count.
    DrawingObject* Object(i32 i) { return Grid()->drawingObjects.data[i]; }
};

TEST_F(Shapes, AddedFilledAndLined) {
    // AddShape and AutoShapeType number shapes differently. AddShape takes the number kept in
    // presetType: 9 there reads back as AutoShapeType 10, while writing AutoShapeType 9 stores
    // preset 3. Several expected texts are values run together: "242-2" is weight 2, dash style 4,
    // arrowhead 2 and style -2. The unknown type 51 is ignored without an error and leaves 9.
    // Making characters 2 and 3 bold leaves 1 and 4 plain.
    const MacroCase cases[] = {
        {u"Set sh = ActiveSheet.Shapes.AddShape(1, 0, 0, 72, 36): s = sh.AutoShapeType & ActiveSheet.Shapes.Count",
         "11", 0},
        {u"Set sh = ActiveSheet.Shapes.AddShape(9, 10, 10, 50, 50): s = sh.AutoShapeType", "10", 0},
        {u"ActiveSheet.Shapes(1).Name = \"Box\": s = ActiveSheet.Shapes(\"box\").Name", "Box", 0},
        {u"ActiveSheet.Shapes(\"Box\").Fill.ForeColor.RGB = 255: s = ActiveSheet.Shapes(1).Fill.ForeColor.RGB", "255",
         0},
        {u"With ActiveSheet.Shapes(1).Line: .Weight = 2: .DashStyle = 4: .EndArrowheadStyle = 2: "
         u"s = .Weight & .DashStyle & .EndArrowheadStyle & .Style: End With",
         "242-2", 0},
        {u"ActiveSheet.Shapes(1).Line.ForeColor.RGB = RGB(0, 0, 255): s = ActiveSheet.Shapes(1).Line.ForeColor.RGB",
         "16711680", 0},
        {u"s = ActiveSheet.Shapes(1).Line.ForeColor.Parent.Weight & TypeName(ActiveSheet.Shapes(1).Fill.Parent)",
         "2Shape", 0},
        {u"ActiveSheet.Shapes(2).AutoShapeType = 9: s = ActiveSheet.Shapes(2).AutoShapeType", "9", 0},
        {u"ActiveSheet.Shapes(2).AutoShapeType = 51: s = ActiveSheet.Shapes(2).AutoShapeType", "9", 0},
        {u"ActiveSheet.Shapes(2).Visible = False: s = ActiveSheet.Shapes(2).Visible", "FALSE", 0},
        {u"Set t = ActiveSheet.Shapes.AddLabel(1, 0, 0, 80, 20).TextFrame: t.Characters.Text = \"Hello\": "
         u"t.Characters(1, 1).Text = \"J\": s = t.Characters.Text & t.Characters.Count & t.HorizontalAlignment",
         "Jello5-4131", 0},
        {u"ActiveSheet.Shapes(3).TextFrame.HorizontalAlignment = -4108: s = "
         u"ActiveSheet.Shapes(3).TextFrame.HorizontalAlignment",
         "-4108", 0},
        {u"With ActiveSheet.Shapes(3).TextFrame: .Characters(2, 2).Font.Bold = True: "
         u"s = .Characters(2).Font.Bold & .Characters(1, 1).Font.Bold & .Characters(4).Font.Bold: End With",
         "TRUEFALSEFALSE", 0},
        {u"ActiveSheet.Shapes.AddLabel 9, 0, 0, 1, 1", "", 5},
        {u"s = ActiveSheet.Shapes(9).Name", "", 9},
        {u"s = ActiveSheet.Shapes(1).ConnectorFormat.Type", "", 5},
        {u"s = ActiveSheet.Shapes(1).Shadow", "", 5},
    };
    for (const MacroCase& c : cases) Check(c);
    // Only the two shapes and the label are there; the AddLabel call refused with error 5 left no
    // object behind.
    ASSERT_EQ(Grid()->drawingObjects.count, 3);
    EXPECT_EQ(Object(0)->presetType, 1);
    // Line widths are stored in units of 12700 to the point, so a weight of 2 becomes 25400.
    EXPECT_EQ(GetShapeLineWidth(Object(0)), 25400);
    // The stored arrowhead is one less than the macro's number: EndArrowheadStyle 2 is kept as 1.
    EXPECT_EQ(GetShapeEndArrow(Object(0)), 1);
    EXPECT_EQ(Object(1)->presetType, 3);
    EXPECT_TRUE(IsDrawingObjectHidden(Object(1)));
    EXPECT_EQ(Narrow(Object(2)->text), "Jello");
    EXPECT_TRUE(Book()->dirty);
}

TEST_F(Shapes, StackingFlipsAndCopies) {
    // Shape 1 is a rectangle and shape 2 was added as preset 3, which reads as type 9. ZOrder 0
    // brings the rectangle to the front, so the types of shapes 2 and 1 give "19"; ZOrder 3 then
    // moves it back by one place. The copy goes on top: "313" is three shapes, type 1, position 3.
    const MacroCase cases[] = {
        {u"ActiveSheet.Shapes.AddShape 1, 0, 0, 10, 10: ActiveSheet.Shapes.AddShape 3, 0, 0, 10, 10: "
         u"ActiveSheet.Shapes(1).ZOrder 0: s = ActiveSheet.Shapes(2).AutoShapeType & "
         u"ActiveSheet.Shapes(1).AutoShapeType",
         "19", 0},
        {u"ActiveSheet.Shapes(2).ZOrder 3: s = ActiveSheet.Shapes(1).AutoShapeType", "1", 0},
        {u"ActiveSheet.Shapes(1).ZOrder 7", "", 5},
        {u"ActiveSheet.Shapes(1).Flip 0: s = ActiveSheet.Shapes(1).HorizontalFlip & ActiveSheet.Shapes(1).VerticalFlip",
         "TRUEFALSE", 0},
        {u"ActiveSheet.Shapes(1).Flip 2", "", 5},
        {u"Set d = ActiveSheet.Shapes(1).Duplicate: s = ActiveSheet.Shapes.Count & d.AutoShapeType & d.ZOrderPosition",
         "313", 0},
        {u"s = ActiveSheet.Shapes(1).FormControltype", "", 5},
    };
    for (const MacroCase& c : cases) Check(c);
    // Connector rules refer to shapes by shapeId, so a copy that kept its source's id would be
    // mistaken for it.
    EXPECT_NE(Object(0)->shapeId, Object(2)->shapeId);
}

TEST_F(Shapes, ConnectedAndDeleted) {
    // "TRUETRUE392" is Connector, BeginConnected, site 3, type 9 of the shape at the end, and
    // connector type 2. A connector cannot be joined to itself. Once a shape is deleted, a
    // variable that still holds it fails with error 91.
    const MacroCase cases[] = {
        {u"Set a = ActiveSheet.Shapes.AddShape(1, 0, 0, 40, 40): Set b = ActiveSheet.Shapes.AddShape(3, 100, 100, 40, "
         u"40): "
         u"Set k = ActiveSheet.Shapes.AddConnector(2, 20, 20, 120, 120): "
         u"k.ConnectorFormat.BeginConnect a, 3: k.ConnectorFormat.EndConnect b, 1: "
         u"s = k.Connector & k.ConnectorFormat.BeginConnected & k.ConnectorFormat.BeginConnectionSite & "
         u"k.ConnectorFormat.EndConnectedShape.AutoShapeType & k.ConnectorFormat.Type",
         "TRUETRUE392", 0},
        {u"ActiveSheet.Shapes(3).ConnectorFormat.EndDisconnect: s = ActiveSheet.Shapes(3).ConnectorFormat.EndConnected",
         "FALSE", 0},
        {u"s = ActiveSheet.Shapes(3).ConnectorFormat.EndConnectedShape.Name", "", 5},
        {u"ActiveSheet.Shapes(3).ConnectorFormat.BeginConnect ActiveSheet.Shapes(3), 1", "", 5},
        {u"ActiveSheet.Shapes(3).ConnectorFormat.Type = 1: s = ActiveSheet.Shapes(3).ConnectorFormat.Type", "1", 0},
        {u"ActiveSheet.Shapes.AddConnector 4, 0, 0, 1, 1", "", 5},
        {u"Set sh = ActiveSheet.Shapes(2): s = sh.Delete & ActiveSheet.Shapes.Count", "TRUE2", 0},
        {u"Set sh = ActiveSheet.Shapes(1): sh.Delete: s = sh.Name", "", 91},
    };
    for (const MacroCase& c : cases) Check(c);
    // The rule lives as long as its connector, even with both ends free. The end was released by
    // EndDisconnect, and the beginning was cleared when its shape was deleted.
    ASSERT_EQ(Grid()->connectorRules.count, 1);
    const ConnectorRule* rule = Grid()->connectorRules.data[0];
    // Both joined shapes are gone, so the connector has moved down to index 0.
    EXPECT_EQ(rule->connectorShape, Object(0)->shapeId);
    EXPECT_EQ(rule->beginShape, 0u);
    EXPECT_EQ(rule->endShape, 0u);
    EXPECT_EQ(Object(0)->presetType, 32);
}

} // namespace

namespace {

// Form controls and pictures are created through the ObjectFlows hook, so this fixture supplies a
// small one that adds a bare object of the wanted type between two anchor corners. With it in
// place, the macro's arguments and the stored objects can be checked without the program's own
// creation code.
class ShapesAdded : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        ObjectFlows.CreateDrawingObject = [](i32 book, i32 sheet, i32 type, const AnchorCorner anchor[2]) {
            DrawingObject* obj = NewDrawingObject();
            obj->objectType = type;
            obj->anchor[0] = anchor[0];
            obj->anchor[1] = anchor[1];
            // A negative result means the object was not added, and the caller then gets null.
            // Otherwise the object is fetched from the sheet's list by the index returned.
            const i32 at = AddDrawingObject(book, sheet, obj, 1);
            return at < 0 ? nullptr : SheetGridOf(SheetAt(book, sheet))->drawingObjects.data[at];
        };
    }
    void TearDown() override {
        // The hook table is global, so it goes back to its default state for the tests that
        // follow.
        ObjectFlows = ObjectModelFlows{};
        ObjectModelFixture::TearDown();
    }
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
    // Builds the path of a test picture as it is pasted between quotes in a macro; Basic strings
    // need no doubled backslashes.
    static std::u16string Picture(const char* name) {
        const std::string host = std::string(GM_SOURCE_DIR) + "/tests/drawing/data/" + name;
        std::u16string out;
        // The cast through u8 keeps a byte above 127 from being sign-extended into a wrong
        // character. Each byte becomes one character, so the path is expected to be plain ASCII.
        for (char c : host) out += c == '/' ? u'\\' : char16_t(u8(c));
        return out;
    }
};

TEST_F(ShapesAdded, FormControlsByType) {
    // The first text, "11", is one shape and control type 1; it has nothing to do with objectType
    // 11 checked below. An unknown type gives error 5, a text as position 13, and a missing height
    // 450.
    const MacroCase cases[] = {
        {u"Set sh = ActiveSheet.Shapes.AddFormControl(1, 0, 0, 80, 20): s = ActiveSheet.Shapes.Count & "
         u"sh.FormControlType",
         "11", 0},
        {u"ActiveSheet.Shapes.AddFormControl 10, 0, 0, 80, 20", "", 5},
        {u"ActiveSheet.Shapes.AddFormControl 0, \"x\", 0, 80, 20", "", 13},
        {u"ActiveSheet.Shapes.AddFormControl 0, 0, 0, 80", "", 450},
    };
    for (const MacroCase& c : cases) Check(c);
    // The three refused calls must not leave half-made objects on the sheet.
    ASSERT_EQ(Grid()->drawingObjects.count, 1);
    EXPECT_EQ(Grid()->drawingObjects.data[0]->objectType, 11);
}

TEST_F(ShapesAdded, PicturesFromFiles) {
    const std::u16string bmp = Picture("rgb24.bmp");
    // The text stops before width and height, so each case below adds its own size and whatever it
    // reads.
    const std::u16string add = u"ActiveSheet.Shapes.AddPicture \"" + bmp + u"\", False, True, 0, 0, ";
    // The joined text is a temporary that lives until Check returns, so the pointer from c_str()
    // stays valid for the whole call.
    Check({(add + u"-1, -1: s = ActiveSheet.Shapes.Count").c_str(), "1", 0});
    Check({(add + u"72, 36: s = ActiveSheet.Shapes.Count & ActiveSheet.Shapes(2).Name").c_str(), "2Picture 2", 0});
    // The same file is stored once.
    EXPECT_EQ(Book()->pictures.count, 1);
    EXPECT_EQ(Grid()->drawingObjects.data[0]->objectType, i32(ObjPicture));
    const std::u16string gif =
        u"ActiveSheet.Shapes.AddPicture \"" + Picture("rgb24.gif") + u"\", False, True, 0, 0, 1, 1";
    // A GIF file and a path that does not exist are both refused with error 5, and neither adds an
    // object, as the count of 2 below shows.
    Check({gif.c_str(), "", 5});
    Check({u"ActiveSheet.Shapes.AddPicture \"\\nowhere\\none.png\", False, True, 0, 0, 1, 1", "", 5});
    EXPECT_EQ(Grid()->drawingObjects.count, 2);
}

} // namespace

namespace {

// The sites of a connector's rule move to the nearest pair of the shapes it
// joins, whether the connector or a joined shape is rerouted.
TEST_F(Shapes, ConnectionSitesAndRerouting) {
    // Both ends start on site 1, so the facing sites checked below can only come from rerouting. A
    // rectangle has four sites, and RerouteConnections gives back no value, hence "4|Empty".
    Check({u"Set a = ActiveSheet.Shapes.AddShape(1, 0, 0, 40, 40): Set b = ActiveSheet.Shapes.AddShape(1, 200, 0, 40, "
           u"40)\n Set k = ActiveSheet.Shapes.AddConnector(1, 0, 0, 10, 10)\n"
           u" k.ConnectorFormat.BeginConnect a, 1: k.ConnectorFormat.EndConnect b, 1\n"
           u" s = a.ConnectionSiteCount & \"|\" & TypeName(k.RerouteConnections)",
           "4|Empty", 0});
    ASSERT_EQ(Grid()->connectorRules.count, 1);
    // This pointer is used again after the second rerouting, so the test relies on the rule being
    // changed in place and not replaced.
    const ConnectorRule* rule = Grid()->connectorRules.data[0];
    // b lies to the right of a: the sites that face each other are nearest.
    Point from{}, to{};
    ASSERT_TRUE(GetObjectConnectionSite(Object(0), rule->beginSite, &from));
    ASSERT_TRUE(GetObjectConnectionSite(Object(1), rule->endSite, &to));
    // The beginning sits on the right edge of a and the end on the left edge of b, the two sides
    // that face each other.
    EXPECT_EQ(from.x, Object(0)->rect.right);
    EXPECT_EQ(to.x, Object(1)->rect.left);
    // Moved below a, b is rerouted through a shape it joins.
    Check({u"ActiveSheet.Shapes(2).Left = 0: ActiveSheet.Shapes(2).Top = 200: ActiveSheet.Shapes(1).RerouteConnections",
           "", 0});
    // The points are copies, so they have to be fetched again after the shapes and sites change.
    ASSERT_TRUE(GetObjectConnectionSite(Object(0), rule->beginSite, &from));
    ASSERT_TRUE(GetObjectConnectionSite(Object(1), rule->endSite, &to));
    EXPECT_EQ(from.y, Object(0)->rect.bottom);
    EXPECT_EQ(to.y, Object(1)->rect.top);
    // A connector offers no sites of its own for others to join.
    Check({u"s = ActiveSheet.Shapes(3).ConnectionSiteCount", "0", 0});
}

} // namespace

namespace {

// The grid's geometry at 96 dots per inch: columns of 64 pixels and rows of
// 20, the grid line before column A and row 1 at -1, and a rectangle whose
// right and bottom edges lie one pixel past the second corner, as the view
// lays objects out.
constexpr i32 kColumn = 64, kRow = 20;
// Fractions are 1024ths of a column: column 1 with fraction 512 gives 64 - 1 + 32 = 95.
i32 GridX(i32 column, i32 fraction) { return column * kColumn - 1 + MulDivRound(fraction, kColumn, 1024); }
// Rows use 256ths: row 2 with fraction 128 gives 40 - 1 + 10 = 49.
i32 GridY(i32 row, i32 fraction) { return row * kRow - 1 + MulDivRound(fraction, kRow, 256); }

// Replaces the host's geometry hooks with fixed arithmetic, so positions do not depend on a
// window, a font or a zoom. Macro points become pixels, pixels become an anchor of cell and
// fraction, and LayoutObjectRect turns the anchor back into a rectangle. The forward and backward
// hooks have to agree on the -1 offset, or each read and write would shift the shape.
class ShapesOnAGrid : public Shapes {
  protected:
    void SetUp() override {
        Shapes::SetUp();
        AppHost h = Host;
        h.ColumnToX = [](i32, i32, i32 column, i32 fraction) { return GridX(column, fraction); };
        h.RowToY = [](i32, i32, i32 row, i32 fraction) { return GridY(row, fraction); };
        h.ColumnWidthPixels100 = [](i32, i32, i32) { return kColumn; };
        h.RowHeightPixels100 = [](i32, i32, i32) { return kRow; };
        // Moves an anchor by a number of pixels. Adding 1 cancels the offset of GridX: from column
        // 1, fraction 0, a move of 40 gives 63 + 1 + 40 = 104, which is column 1 with 40 pixels
        // left over, fraction 640.
        h.ScrollColumnPos = [](i32, i32, GridPos* p, i32 pixels) {
            i32 x = GridX(p->index, p->fraction) + 1 + pixels;
            // Stops at the sheet's left edge. A negative x would also give a negative column and
            // fraction in the division below.
            if (x < 0) x = 0;
            *p = {x / kColumn, MulDivRound(x % kColumn, 1024, kColumn)};
        };
        // The same for rows: from row 2, a move of 30 pixels gives 39 + 1 + 30 = 70, which is row
        // 3 with fraction 128.
        h.ScrollRowPos = [](i32, i32, GridPos* p, i32 pixels) {
            i32 y = GridY(p->index, p->fraction) + 1 + pixels;
            if (y < 0) y = 0;
            *p = {y / kRow, MulDivRound(y % kRow, 256, kRow)};
        };
        // A shape of 72 points at the origin is 96 pixels wide and ends at column 1, fraction 512,
        // so its left is -1 and its right is 95 + 1 = 96.
        h.LayoutObjectRect = [](i32, i32, DrawingObject* o) {
            o->rect = {GridX(o->anchor[0].column.index, o->anchor[0].column.fraction),
                       GridY(o->anchor[0].row.index, o->anchor[0].row.fraction),
                       GridX(o->anchor[1].column.index, o->anchor[1].column.fraction) + 1,
                       GridY(o->anchor[1].row.index, o->anchor[1].row.fraction) + 1};
        };
        InstallAppHost(h);
    }
};

// What is read is what a write places: a hundred moves change nothing.
TEST_F(ShapesOnAGrid, GeometryRoundTrips) {
    // One pixel is 0.75 points, so a hundred steps of 0.75 move the shape from 30 and 45 to
    // exactly 105 and 120. Moves past the sheet's edge stop at 0 and keep the size. The chart
    // shows the rounding to whole pixels: 10 points are 13.33 pixels, kept as 13 and read as 9.75,
    // while 20 points become 27 pixels, or 20.25.
    const MacroCase cases[] = {
        {u"Set sh = ActiveSheet.Shapes.AddShape(1, 0, 0, 72, 72)\n"
         u" s = sh.Left & \"/\" & sh.Top & \"/\" & sh.Width & \"/\" & sh.Height",
         "0/0/72/72", 0},
        {u"Set sh = ActiveSheet.Shapes.AddShape(1, 30, 45, 100.5, 51)\n"
         u" For i = 1 To 100: sh.Left = sh.Left: sh.Top = sh.Top: sh.IncrementLeft 0.75: sh.IncrementTop 0.75: Next\n"
         u" s = sh.Left & \"/\" & sh.Top & \"/\" & sh.Width & \"/\" & sh.Height",
         "105/120/100.5/51", 0},
        {u"Set sh = ActiveSheet.Shapes(2): sh.IncrementLeft -200: sh.IncrementTop -1000\n"
         u" s = sh.Left & \"/\" & sh.Top & \"/\" & sh.Width & \"/\" & sh.Height",
         "0/0/100.5/51", 0},
        {u"Set co = ActiveSheet.ChartObjects.Add(10, 20, 150, 75)\n"
         u" For i = 1 To 100: co.Left = co.Left: co.Top = co.Top + 0: Next\n"
         u" s = co.Left & \"/\" & co.Top & \"/\" & co.Width & \"/\" & co.Height",
         "9.75/20.25/150/75", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

// A connector's glued ends sit on their sites and follow the shapes.
TEST_F(ShapesOnAGrid, ConnectorsFollowTheirShapes) {
    // The connector is drawn far from both shapes, so its box can only match the sites if
    // connecting moves it.
    Check({u"Set a = ActiveSheet.Shapes.AddShape(1, 0, 0, 48, 48): Set b = ActiveSheet.Shapes.AddShape(1, 240, 0, 48, "
           u"48)\n Set k = ActiveSheet.Shapes.AddConnector(1, 300, 300, 310, 310)\n"
           u" k.ConnectorFormat.BeginConnect a, 4: k.ConnectorFormat.EndConnect b, 2",
           "", 0});
    Point from{}, to{};
    // Fetches the current sites and the connector's box on each call, since every step changes
    // them. A failed ASSERT leaves only this lambda, and the test goes on to its next step.
    auto ends = [&](const char* where) {
        ASSERT_TRUE(GetObjectConnectionSite(Object(0), Grid()->connectorRules.data[0]->beginSite, &from)) << where;
        ASSERT_TRUE(GetObjectConnectionSite(Object(1), Grid()->connectorRules.data[0]->endSite, &to)) << where;
        const RECT box = Object(2)->rect;
        // A connector may run in either direction, so its box is compared with the smaller and
        // larger coordinate. The right and bottom edges lie one pixel past the end point, hence
        // the - 1 below.
        EXPECT_EQ(std::min(from.x, to.x), box.left) << where;
        EXPECT_EQ(std::max(from.x, to.x), box.right - 1) << where;
        EXPECT_EQ(std::min(from.y, to.y), box.top) << where;
        EXPECT_EQ(std::max(from.y, to.y), box.bottom - 1) << where;
    };
    ends("connected");
    // Only the joined shape is moved here; the connector has to follow without being touched by
    // the macro.
    Check({u"ActiveSheet.Shapes(1).IncrementTop 60: ActiveSheet.Shapes(1).IncrementLeft 15", "", 0});
    ends("moved");
    Check({u"ActiveSheet.Shapes(2).Top = 300: ActiveSheet.Shapes(3).RerouteConnections", "", 0});
    ends("rerouted");
    // Sites are counted from 1 to the shape's count.
    const MacroCase refused[] = {
        {u"ActiveSheet.Shapes(3).ConnectorFormat.BeginConnect ActiveSheet.Shapes(1), 5", "", 5},
        {u"ActiveSheet.Shapes(3).ConnectorFormat.EndConnect ActiveSheet.Shapes(2), 0", "", 5},
    };
    // A rectangle has sites 1 to 4, so 5 and 0 fall just outside at either end.
    for (const MacroCase& c : refused) Check(c);
}

} // namespace
