// The colours of a saved shape: its palette colours as the palette holds
// them, and the automatic ones as other programs show them (a white fill
// and a black outline), not as black throughout; each kind of object and
// each comment box back from a save as it was, with its colours.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "drawing/presets.h"
#include "drawing/shapeaccessors.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

// A palette colour as written: the colour it shows, and its index.
std::string Indexed(const char* rgb, i32 index) {
    return std::string("<a:srgbClr val=\"") + rgb +
           "\" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
           "xmlns:a14=\"http://schemas.microsoft.com/office/drawing/2010/main\" mc:Ignorable=\"a14\" "
           "a14:legacySpreadsheetColorIndex=\"" +
           std::to_string(index) + "\"/>";
}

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
        std::string xml;
    };
    const Case cases[] = {
        {0x8000041, 0x8000040,
         "<a:solidFill>" + Indexed("FFFFFF", 65) + "</a:solidFill><a:ln w=\"9525\"><a:solidFill>" +
             Indexed("000000", 64)},
        {0x8000000 + 10, 0x00336699,
         "<a:solidFill>" + Indexed("FF0000", 10) + "</a:solidFill><a:ln w=\"9525\"><a:solidFill><a:srgbClr "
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
        // Read back, each colour is the one the object held.
        const i32 first = CurrentBook;
        Workbook* again = NewBook(FileTypeXlsx);
        ASSERT_EQ(ReadXlsxFile(u"\\colours.xlsx"), 1);
        const DrawingObject* back = SheetGridOf(again->sheets.data[0])->drawingObjects.data[0];
        u32 fill = 0, line = 0;
        EXPECT_TRUE(GetShapeProp(back, PropFillColor, &fill));
        EXPECT_TRUE(GetShapeProp(back, PropLineColor, &line));
        EXPECT_EQ(fill, c.fill);
        EXPECT_EQ(line, c.line);
        CurrentBook = first;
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
        std::string xml;
        i32 filled;
    };
    // An object without a fill colour of its own is painted in the window's
    // colour, which DrawingML names as a system colour.
    const Case cases[] = {
        {"text box", ObjTextBox, 1, 0x8000009, 0x10000, "<a:solidFill>" + Indexed("FFFFFF", 9) + "</a:solidFill>", 1},
        {"AutoShape", ObjShape, 0, 0, 0, "<a:solidFill><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:solidFill>", 1},
        {"window colour", ObjRectangle, 1, 0x8000041, 0x110010,
         "<a:solidFill>" + Indexed("FFFFFF", 65) + "</a:solidFill>", 1},
        {"not filled", ObjShape, 1, 0x8000009, 0x110000, "<a:noFill/>", 0},
        {"red", ObjOval, 1, 0x8000000 + 10, 0x110010, "<a:solidFill>" + Indexed("FF0000", 10) + "</a:solidFill>", 1},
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
        EXPECT_EQ(xml.compare(geometry + 13, c.xml.size(), c.xml), 0) << xml;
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

// What a saved object must come back with: its kind, its fill and line
// (on or off, colour as stored: RGB, palette entry or none of its own) and
// its line width.
std::string Prop(const DrawingObject* o, u32 id) {
    u32 v = 0;
    char buf[16];
    if (!GetShapeProp(o, id, &v)) return "-";
    snprintf(buf, sizeof buf, "%08X", unsigned(v));
    return buf;
}

std::string Look(const DrawingObject* o) {
    auto prop = [&](u32 id) { return Prop(o, id); };
    return "t" + std::to_string(o->objectType) + " p" + std::to_string(o->presetType) +
           (IsConnectorShape(o) ? " connector" : "") + (ShapeHasFill(o) ? " filled " : " unfilled ") + prop(PropFillColor) +
           (ShapeHasLine(o) ? " lined " : " unlined ") + prop(PropLineColor) + " w" + prop(PropLineWidth);
}

// Each kind of object the drawing part holds comes back as that kind, with
// its colours as they were: an exact RGB value as that value, a palette
// entry as that entry (the window colours past the palette too), no colour
// of its own as none, and the colour of a fill or line that is off kept for
// when it is turned on; a picture keeps its frame.
TEST_F(DrawingColoursTest, ObjectsComeBackWithTheirKindsAndColours) {
    // A path of three points for the freeform and the polygon.
    static const u8 kVertices[] = {3, 0, 3, 0, 0xF0, 0xFF, 0, 0, 0, 0, 100, 0, 0, 0, 100, 0, 50, 0};
    static const u8 kSegments[] = {4, 0, 4, 0, 2, 0, 0x00, 0x40, 0x02, 0x00, 0x01, 0x60, 0x00, 0x80};
    struct Case {
        i32 type, preset;
        u32 fill, fillBooleans, line, lineBooleans, width; // 0: not set
        i32 path, connector;
    };
    const Case cases[] = {
        {ObjLine, 0, 0, 0, 0x00FF0000, 0, 0, 0, 0},
        {ObjRectangle, 0, 0x0000FF00, 0, 0x00FF0000, 0, 25400, 0, 0},
        {ObjOval, PresetOval, 0x08000000 + 10, 0x110010, 0x08000040, 0x80008, 0, 0, 0},
        {ObjArc, PresetArc, 0, 0, 0x000000FF, 0, 0, 0, 0},
        {ObjTextBox, PresetRectangle, 0x00FFFFFF, 0x100010, 0x00BCBCBC, 0, 9360, 0, 0},
        {ObjPolygon, 0, 0x08000041, 0x110000, 0x08000009, 0, 0, 1, 0},
        {ObjShape, PresetRectangle, 0, 0, 0, 0, 0, 0, 0},
        {ObjShape, PresetOval, 0x00336699, 0, 0, 0x80000, 0, 0, 0},
        {ObjShape, 0, 0x0000FF00, 0x110000, 0x000000FF, 0x80000, 0, 1, 0},
        {ObjShape, PresetStraightConnector, 0, 0, 0x00123456, 0, 0, 0, 1},
        {ObjPicture, 75, 0, 0x100000, 0x00A46534, 0x90000, 0, 0, 0},
    };
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/drawing_pictures/red.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    Picture* picture = PictureFromMediaBytes(reinterpret_cast<const u8*>(png.data()), u32(png.size()), u"png");
    ASSERT_NE(picture, nullptr);
    ComputePictureDigest(picture);
    const i32 stored = AddBookPicture(book, picture);
    ASSERT_GE(stored, 0);
    i32 row = 0;
    for (const Case& c : cases) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = c.type;
        o->presetType = c.preset;
        o->objectFlags = NewObjectFlags;
        o->anchor[0] = AnchorCorner{{1, 0}, {row, 0}};
        o->anchor[1] = AnchorCorner{{3, 0}, {row + 2, 0}};
        row += 3;
        if (c.fill != 0) SetShapeProp(o, PropFillColor, c.fill);
        if (c.fillBooleans != 0) SetShapeProp(o, PropFillBooleans, c.fillBooleans);
        if (c.line != 0) SetShapeProp(o, PropLineColor, c.line);
        if (c.lineBooleans != 0) SetShapeProp(o, PropLineBooleans, c.lineBooleans);
        if (c.width != 0) SetShapeProp(o, PropLineWidth, c.width);
        if (c.path) {
            u8* v = nullptr;
            u8* g = nullptr;
            ASSERT_TRUE(AllocBlock(&v, sizeof kVertices));
            ASSERT_TRUE(AllocBlock(&g, sizeof kSegments));
            memcpy(v, kVertices, sizeof kVertices);
            memcpy(g, kSegments, sizeof kSegments);
            SetShapePropBlock(o, PropComplex | PropPictureRef | PropVertices, v);
            SetShapePropBlock(o, PropComplex | PropPictureRef | PropSegmentInfo, g);
            SetShapeProp(o, PropGeoRight, 100);
            SetShapeProp(o, PropGeoBottom, 50);
        }
        if (c.connector) o->shapeFlags |= ShapeConnector;
        if (c.type == ObjPicture) SetPictureIndex(o, stored + 1);
        ASSERT_GE(AddDrawingObject(CurrentBook, 0, o, 1), 0);
    }
    std::vector<std::string> before;
    for (i32 i = 0; i < Grid(0)->drawingObjects.count; ++i) before.push_back(Look(Grid(0)->drawingObjects.data[i]));
    ForEachPackageSave(CurrentBook, "looks", [&](const Workbook* back) {
        const SheetGrid* g = SheetGridOf(back->sheets.data[0]);
        std::vector<std::string> after;
        for (i32 i = 0; i < g->drawingObjects.count; ++i) after.push_back(Look(g->drawingObjects.data[i]));
        EXPECT_EQ(after, before);
    });
}

// The boxes of comments in the VML drawing: whether a box prints, how it
// moves and sizes with its cells, and its colours come back from a save in
// each package type, and are read as other programs write them.
// The comment box of a cell, or null.
const DrawingObject* BoxOf(const Workbook* b, i32 row, i32 col) {
    const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType == ObjComment && o->noteRow == row && o->noteColumn == col) return o;
    }
    return nullptr;
}

// What a box must keep: printing, placement, fill (on or off, colour and
// back colour as stored), line (on or off, colour).  OfficeArt's hit-test
// and arrowhead flags beside "on" have no VML form.
std::string Box(const DrawingObject* o) {
    if (o == nullptr) return "none";
    auto prop = [&](u32 id) { return Prop(o, id); };
    return std::string(IsObjectPrintable(o) ? "printed" : "not-printed") + " place " + std::to_string(o->placement) +
           (ShapeHasFill(o) ? " filled " : " unfilled ") + prop(PropFillColor) + " back " + prop(PropFillBackColor) +
           (ShapeHasLine(o) ? " lined " : " unlined ") + prop(PropLineColor);
}

TEST_F(DrawingColoursTest, BoxesKeepPrintingPlacementAndColoursThroughASave) {
    constexpr u32 kAsNew = 0xFFFFFFFF; // the property as a new comment has it
    struct Case {
        i32 printed, placement;
        u32 fill, back, line, fillBooleans, lineBooleans;
    };
    const Case cases[] = {
        {0, PlaceMoveOnly, 0x00E1FFFF, 0x001E0000, 0x00000000, 0x100010, 0x180018}, // as one of an .xls
        {1, PlaceMoveAndSize, 0x08000000 + 10, kAsNew, 0x08000000 + 12, kAsNew, 0x80000}, // palette, no line
        {1, PlaceFixed, 0x00336699, kAsNew, kAsNew, 0x110000, kAsNew},                  // not filled
        {1, PlaceFixed, kAsNew, kAsNew, kAsNew, kAsNew, kAsNew},                        // a new comment
    };
    i32 row = 0;
    for (const Case& c : cases) {
        const i32 at = AddCommentToCell(CurrentBook, 0, row, 0, u"note");
        ASSERT_GE(at, 0);
        DrawingObject* o = Grid(0)->drawingObjects.data[at];
        SetObjectPrintable(o, c.printed);
        o->placement = c.placement;
        for (const auto& [id, v] : {std::pair{PropFillColor, c.fill}, {PropFillBackColor, c.back},
                                    {PropLineColor, c.line}, {PropFillBooleans, c.fillBooleans},
                                    {PropLineBooleans, c.lineBooleans}})
            if (v != kAsNew) SetShapeProp(o, id, v);
        row += 4;
    }
    std::vector<std::string> before;
    for (i32 r = 0; r < row; r += 4) before.push_back(Box(BoxOf(book, r, 0)));
    ForEachPackageSave(CurrentBook, "boxes", [&](const Workbook* back) {
        std::vector<std::string> after;
        for (i32 r = 0; r < row; r += 4) after.push_back(Box(BoxOf(back, r, 0)));
        EXPECT_EQ(after, before);
    });
    // As the VML says it: not printed, moving but not sizing, the colours in
    // the form with the palette index.
    const std::string vml = PartOf("boxes.xlsx", "xl/drawings/vmlDrawing1.vml");
    EXPECT_NE(vml.find("fillcolor=\"#ffffe1\" strokecolor=\"#000000\" o:insetmode=\"auto\"><v:fill "
                       "color2=\"#00001e\"/>"),
              std::string::npos)
        << vml;
    EXPECT_NE(vml.find("<x:ClientData ObjectType=\"Note\"><x:SizeWithCells/><x:Anchor>"), std::string::npos) << vml;
    EXPECT_NE(vml.find("<x:PrintObject>False</x:PrintObject>"), std::string::npos) << vml;
    EXPECT_NE(vml.find("fillcolor=\"#ff0000 [10]\""), std::string::npos) << vml;
    EXPECT_NE(vml.find("fillcolor=\"#ffffe1 [80]\""), std::string::npos) << vml;
}

// The forms other programs write: colour names, "#rgb", a stroke element's
// colour, no placement elements, the box not printed.
TEST_F(DrawingColoursTest, BoxesAreReadAsOtherProgramsWriteThem) {
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 0, 0, u"note"), 0);
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 4, 0, u"other"), 0);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\ours.xlsx", FileTypeXlsx), 1);
    ASSERT_TRUE(RewritePackage("ours.xlsx", "theirs.xlsx", [](const std::string& name, std::string& bytes) {
        if (name != "xl/drawings/vmlDrawing1.vml") return;
        const std::string shape = "<v:shape ";
        const size_t first = bytes.find(shape), second = bytes.find(shape, first + 1);
        ASSERT_NE(second, std::string::npos);
        const size_t end = bytes.find("</v:shape>", second) + 10;
        std::string b = bytes.substr(second, end - second);
        bytes.erase(second, end - second);
        const size_t length = bytes.find("</v:shape>", first) + 10 - first;
        std::string a = bytes.substr(first, length);
        auto swap = [](std::string& s, const std::string& from, const std::string& to) {
            const size_t at = s.find(from);
            ASSERT_NE(at, std::string::npos) << from << " in " << s;
            s.replace(at, from.size(), to);
        };
        // The first as peer A writes it: the line colour in the stroke.
        swap(a, "fillcolor=\"#ffffe1 [80]\" o:insetmode=\"auto\"", "fillcolor=\"#fc0\" stroked=\"t\"");
        swap(a, "<v:fill color2=\"#ffffe1 [80]\"/>", "<v:fill color2=\"yellow\"/><v:stroke color=\"#0000ff\"/>");
        swap(a, "<x:MoveWithCells/><x:SizeWithCells/>", "");
        swap(a, "<x:AutoFill>", "<x:PrintObject>False</x:PrintObject><x:AutoFill>");
        // The second with a named palette colour, not filled, no back colour.
        swap(b, "fillcolor=\"#ffffe1 [80]\"", "fillcolor=\"infoBackground [80]\" filled=\"f\"");
        swap(b, "<v:fill color2=\"#ffffe1 [80]\"/>", "<v:fill/>");
        bytes.replace(first, length, a);
        bytes.insert(bytes.find("</xml>"), b);
    }));
    Workbook* again = NewBook(FileTypeXlsx);
    ASSERT_EQ(ReadXlsxFile(u"\\theirs.xlsx"), 1);
    EXPECT_EQ(Box(BoxOf(again, 0, 0)), "not-printed place 0 filled 0000CCFF back 0000FFFF lined 00FF0000");
    EXPECT_EQ(Box(BoxOf(again, 4, 0)), "printed place 3 unfilled 08000050 back - lined -");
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
