// The colours of a saved shape: its palette colours as the palette holds
// them, and the automatic ones as other programs show them (a white fill
// and a black outline), not as black throughout.
#include <gtest/gtest.h>

#include "formats/ooxml/write_package.h"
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

} // namespace
