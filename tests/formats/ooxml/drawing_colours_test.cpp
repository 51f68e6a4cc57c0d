// The colours of a saved shape: its palette colours as the palette holds
// them, and the automatic ones as other programs show them (a white fill
// and a black outline), not as black throughout.
#include <gtest/gtest.h>

#include <cstring>

#include "formats/ooxml/write_package.h"
#include "drawing/presets.h"
#include "drawing/shapeaccessors.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

class DrawingColoursTest : public OoxmlReadTest {
  protected:
    void SetUp() override {
        OoxmlReadTest::SetUp();
        Sheet* s = NewSheet();
        s->type = SheetWorksheet;
        s->zoom = 100;
        s->content = NewSheetGrid();
        SetSheetName(s, u"Sheet1");
        SheetArrayAppend(&book->sheets, s);
        book->activeSheet = 0;
    }
};

TEST_F(DrawingColoursTest, AutomaticColoursAreWrittenAsTheyShow) {
    struct Case {
        u32 fill, line;
        const char* xml;
    };
    const Case cases[] = {
        {0x8000041, 0x8000040,
         "<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill><a:ln w=\"9525\"><a:solidFill><a:srgbClr "
         "val=\"000000\"/>"},
        {0x8000000 + 10, 0x00336699,
         "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill><a:ln w=\"9525\"><a:solidFill><a:srgbClr "
         "val=\"996633\"/></a:solidFill><a:round/><a:headEnd/><a:tailEnd/></a:ln>"},
    };
    book->palette[10] = RGB(255, 0, 0);
    for (const Case& c : cases) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjRectangle;
        o->anchor[0] = AnchorCorner{{1, 0}, {1, 0}};
        o->anchor[1] = AnchorCorner{{3, 0}, {4, 0}};
        SetShapeProp(o, PropFillColor, c.fill);
        SetShapeProp(o, PropFillBooleans, 0x110010);
        SetShapeProp(o, PropLineColor, c.line);
        SetShapeProp(o, PropLineBooleans, 0x80008);
        ASSERT_GE(AddDrawingObject(CurrentBook, 0, o, 0), 0);
        ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\colours.xlsx", FileTypeXlsx), 1);
        const std::string xml = PartOf("colours.xlsx", "xl/drawings/drawing1.xml");
        EXPECT_NE(xml.find(c.xml), std::string::npos) << xml;
        DeleteDrawingObjectAt(Grid(0), 0);
    }
}

// A shape is filled unless its fill flag and that flag's use bit say it is
// not: a text box as the drawing tools make it (only the hit-test flag in
// use) and an AutoShape without fill properties are saved white, and read
// back filled.
TEST_F(DrawingColoursTest, FillsAreWrittenAsTheShapeIsPainted) {
    struct Case {
        const char* what;
        i32 type;
        i32 hasColour;
        u32 colour, booleans;
        const char* xml;
        i32 filled;
    };
    const char* white = "<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>";
    const Case cases[] = {
        {"text box", ObjTextBox, 1, 0x8000009, 0x10000, white, 1},
        {"AutoShape", ObjShape, 0, 0, 0, white, 1},
        {"window colour", ObjRectangle, 1, 0x8000041, 0x110010, white, 1},
        {"not filled", ObjShape, 1, 0x8000009, 0x110000, "<a:noFill/>", 0},
        {"red", ObjOval, 1, 0x8000000 + 10, 0x110010, "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>", 1},
    };
    book->palette[10] = RGB(255, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingObject* o = NewDrawingObject();
        o->objectType = c.type;
        o->presetType = c.type == ObjShape ? PresetRectangle : 0;
        o->anchor[0] = AnchorCorner{{1, 0}, {1, 0}};
        o->anchor[1] = AnchorCorner{{3, 0}, {4, 0}};
        if (c.hasColour) SetShapeProp(o, PropFillColor, c.colour);
        if (c.booleans != 0) SetShapeProp(o, PropFillBooleans, c.booleans);
        ASSERT_GE(AddDrawingObject(CurrentBook, 0, o, 0), 0);
        ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\fills.xlsx", FileTypeXlsx), 1);
        const std::string xml = PartOf("fills.xlsx", "xl/drawings/drawing1.xml");
        const size_t shape = xml.find("<xdr:spPr>");
        ASSERT_NE(shape, std::string::npos) << xml;
        const size_t geometry = xml.find("</a:prstGeom>", shape);
        ASSERT_NE(geometry, std::string::npos) << xml;
        EXPECT_EQ(xml.compare(geometry + 13, strlen(c.xml), c.xml), 0) << xml;
        DeleteDrawingObjectAt(Grid(0), 0);

        const i32 first = CurrentBook;
        Workbook* again = NewBook(FileTypeXlsx);
        ASSERT_EQ(ReadXlsxFile(u"\\fills.xlsx"), 1);
        const SheetGrid* g = SheetGridOf(again->sheets.data[0]);
        ASSERT_EQ(g->drawingObjects.count, 1);
        EXPECT_EQ(ShapeHasFill(g->drawingObjects.data[0]), c.filled);
        CurrentBook = first;
    }
}

} // namespace

namespace {

// Peer A writes a package without a theme part and keeps a text box's theme
// colours: they mean the colours of the default theme, not black.
TEST_F(OoxmlReadTest, ThemeColoursOfAPackageWithoutATheme) {
    ASSERT_EQ(Read("peer_a_scheme_colours.xlsx"), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
    const DrawingObject* box = Grid(0)->drawingObjects.data[0];
    u32 fill = 0;
    ASSERT_TRUE(GetShapeProp(box, PropFillColor, &fill));
    const COLORREF shown = fill >= 0x08000000u ? book->palette[fill - 0x08000000u] : fill;
    EXPECT_EQ(shown, RGB(255, 255, 255));
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\again.xlsx", FileTypeXlsx), 1);
    const std::string xml = PartOf("again.xlsx", "xl/drawings/drawing1.xml");
    EXPECT_NE(xml.find("<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"), std::string::npos) << xml;
    // The theme this program writes holds the same colours.
    const std::string theme = PartOf("again.xlsx", "xl/theme/theme1.xml");
    EXPECT_NE(theme.find("<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>"), std::string::npos);
    EXPECT_NE(theme.find("<a:accent1><a:srgbClr val=\"5B9BD5\"/></a:accent1>"), std::string::npos);
}

} // namespace
