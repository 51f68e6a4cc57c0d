// Drawing objects of OpenDocument files: the corpus made with python3-odf
// read into the sheets' objects, connector rules, pictures and charts; the
// files this program saves read back with the same objects by this program
// and by python3-odf; and the reading rules of shape geometry and paths.
#include <array>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "drawing/freeformgeometry.h"
#include "drawing/pictureinsert.h"
#include "drawing/shapeaccessors.h"
#include "formats/ods/odsgeometry.h"
#include "formats/ods/odsread.h"
#include "formula/formulatext.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/picture.h"
#include "model/sheetgrid.h"
#include "package/ziparchive.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

[[maybe_unused]] u32 Prop(const DrawingObject* o, u32 id) {
    u32 v = 0;
    return GetShapeProp(o, id, &v) ? v : 0xFFFFFFFFu;
}

[[maybe_unused]] std::string Hex(u32 v) {
    char b[16];
    snprintf(b, sizeof b, "%X", v);
    return b;
}

std::string Link(const DrawingObject* o) {
    if (o->formulas[1].tokenBytes == 0) return "";
    return OdsTest::Utf8(
        FormulaToText(&o->formulas[1], {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
}

// One line per object: what the tests compare across a save.
std::string Describe(const DrawingObject* o) {
    std::ostringstream s;
    s << "type " << o->objectType << " preset " << o->presetType;
    s << " flip " << ((o->shapeFlags & ShapeFlipH) ? "h" : "") << ((o->shapeFlags & ShapeFlipV) ? "v" : "");
    if (o->objectType != ObjComment)
        s << " at " << o->anchor[0].column.index << "," << o->anchor[0].row.index << " to " << o->anchor[1].column.index
          << "," << o->anchor[1].row.index;
    if (o->text != nullptr) s << " text '" << OdsTest::Utf8(o->text) << "'";
    switch (o->objectType) {
        case ObjCheckBox: s << " value " << o->value << " link " << Link(o); break;
        case ObjSpinner:
        case ObjScrollBar:
            s << " value " << o->value << " min " << o->minValue << " max " << o->maxValue << " page " << o->pageChange
              << " horizontal " << o->horizontal << " link " << Link(o);
            break;
        case ObjPicture: s << " picture " << GetPictureIndex(o); break;
        case ObjChart:
            if (o->chart != nullptr) s << " chart type " << o->chart->type << " series " << o->chart->series.count;
            break;
        default: break;
    }
    return s.str();
}

std::vector<std::string> Objects(SheetGrid* g) {
    std::vector<std::string> out;
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        out.push_back(Describe(g->drawingObjects.data[i]));
    return out;
}

} // namespace

class OdsDrawingTest : public OdsObjectTest {};

TEST_F(OdsDrawingTest, CorpusObjectsBecomeTheSheetsObjects) {
    ASSERT_EQ(Read("drawings.ods"), 1);
    const std::vector<std::string> expected = {
        "type 30 preset 1 flip h at 0,0 to 1,2 text 'Box'",
        "type 30 preset 3 flip  at 1,0 to 1,2",
        "type 6 preset 0 flip  at 2,0 to 3,3 text 'First\r\nSecond'",
        "type 8 preset 75 flip  at 3,0 to 3,1 picture 1",
        // A picture outside the package leaves an empty frame and a note.
        "type 8 preset 75 flip  at 4,0 to 4,2 picture -1",
        // From (2cm, 3cm) to (1cm, 1cm) of B2's row: 1cm down is two rows on.
        "type 1 preset 0 flip hv at 0,3 to 1,7",
        "type 30 preset 38 flip  at 1,1 to 1,3",
        "type 30 preset 0 flip  at 2,1 to 2,3",
        "type 2 preset 0 flip  at 3,1 to 3,3",
        // The group's shape is not read; the control without a form is not made.
        "type 11 preset 0 flip  at 5,1 to 6,2 text 'Tick me' value 1 link Shapes!B2",
        "type 17 preset 0 flip  at 6,1 to 7,2 value 7 min 5 max 50 page 3 horizontal 0 link Shapes!C2",
        "type 16 preset 0 flip  at 7,1 to 8,2 value 0 min 0 max 30000 page 0 horizontal 1 link ",
    };
    EXPECT_EQ(Objects(Grid(0)), expected);
    EXPECT_EQ(book->contentNotKept & ContentNotKeptDrawings, ContentKinds(ContentNotKeptDrawings));
    ASSERT_EQ(book->pictures.count, 1);
    EXPECT_EQ(book->pictures.data[0]->format, u32(PicturePng));

    const DrawingObjectArray& objects = Grid(0)->drawingObjects;
    // Line, fill and arrowheads from the graphic styles.
    EXPECT_EQ(Prop(objects.data[0], PropLineBooleans), 0x80008u);
    EXPECT_EQ(Prop(objects.data[0], PropFillBooleans), 0x110010u);
    EXPECT_EQ(Prop(objects.data[0], PropLineWidth), 36000u);
    EXPECT_EQ(Prop(objects.data[1], PropLineBooleans), 0x80000u);
    EXPECT_EQ(Prop(objects.data[1], PropFillBooleans), 0x110010u); // the background colour
    EXPECT_EQ(Prop(objects.data[5], PropLineEndArrow), 1u);
    EXPECT_EQ(objects.data[5]->textAlignH, 2);
    EXPECT_EQ(objects.data[5]->textAlignV, 1);
    // The connector joins the two shapes; glue point 3 is site 1.
    ASSERT_EQ(Grid(0)->connectorRules.count, 1);
    const ConnectorRule* rule = Grid(0)->connectorRules.data[0];
    EXPECT_EQ(rule->connectorShape, objects.data[6]->shapeId);
    EXPECT_EQ(rule->beginShape, objects.data[0]->shapeId);
    EXPECT_EQ(rule->endShape, objects.data[1]->shapeId);
    EXPECT_EQ(rule->beginSite, 1);
    EXPECT_EQ(rule->endSite, 2);
    EXPECT_EQ(rule->ruleId, 2u);
    // The freeform's path: (10,10) (20,10) (20,20) and back to the start.
    const u8* v = GetShapePropBlock(objects.data[7], PropVertices);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v[0], 4);
    EXPECT_EQ(Prop(objects.data[7], PropGeoRight), 20u);

    // The chart of the second table.
    ASSERT_EQ(Grid(1)->drawingObjects.count, 1);
    const Chart* chart = Grid(1)->drawingObjects.data[0]->chart;
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->type, ChartBar);
    EXPECT_EQ(Utf8(chart->titleText), "Sales");
    EXPECT_EQ(chart->legendShown, 1);
    EXPECT_EQ(chart->legendPlacement, LegendTop);
    EXPECT_TRUE(chart->axes[ChartAxisY].flags & LogScale);
    EXPECT_DOUBLE_EQ(chart->axes[ChartAxisY].minimum, 1.0);
    ASSERT_EQ(chart->series.count, 2);
    for (i32 i = 0; i < 2; ++i) {
        const ChartSeries* s = chart->series.data[i];
        EXPECT_EQ(s->valuesFormula.tokenBytes, 15) << i; // one area
        EXPECT_EQ(s->categoriesFormula.tokenBytes, 15) << i;
        EXPECT_EQ(s->nameFormula.tokenBytes, 9) << i;
    }
}

TEST_F(OdsDrawingTest, OutsideLinksAndDamagedObjectsLeaveNotes) {
    // A chart link outside the package and one to a missing object: the
    // frames stay charts at their defaults, the open notes them.
    const std::string cells =
        "<table:table-row><table:table-cell><draw:frame svg:width=\"2cm\" svg:height=\"2cm\"><draw:object "
        "xlink:href=\"../Object 1\"/></draw:frame></table:table-cell><table:table-cell><draw:frame "
        "svg:width=\"2cm\" svg:height=\"2cm\"><draw:object xlink:href=\"./Object 9\"/></draw:frame></table:table-cell>"
        "<table:table-cell><draw:frame><draw:image xlink:href=\"/etc/passwd\"/></draw:frame></table:table-cell>"
        "<table:table-cell><draw:frame><draw:image xlink:href=\"Pictures/none.png\"/></draw:frame></table:table-cell>"
        "<table:table-cell><draw:frame/></table:table-cell></table:table-row>";
    ASSERT_EQ(ReadParts(Content(cells)), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 4);
    EXPECT_EQ(Grid(0)->drawingObjects.data[0]->objectType, ObjChart);
    EXPECT_EQ(Grid(0)->drawingObjects.data[0]->chart->series.count, 0);
    EXPECT_EQ(book->contentNotKept & (ContentNotKeptCharts | ContentNotKeptDrawings),
              u32(ContentNotKeptCharts | ContentNotKeptDrawings));
    EXPECT_EQ(book->pictures.count, 0);

    StrBuf out{};
    struct Case {
        const char16_t* link;
        i32 ok;
    };
    for (const Case& c :
         {Case{u"Pictures/a.png", 1}, Case{u"./Object 1", 1}, Case{u"../a.png", 0}, Case{u"/a.png", 0},
          Case{u"http://x/a.png", 0}, Case{u"a/../../b", 0}, Case{u"a//b", 0}, Case{u"C:\\a.png", 0}, Case{u"", 0}})
        EXPECT_EQ(OdsPackagePartName(c.link, &out), c.ok) << Utf8(c.link);
    StrBufClear(&out, 1);
}

TEST_F(OdsDrawingTest, GeometryReadingRules) {
    struct Case {
        const char* geometry;
        i32 objectType, preset;
    };
    const Case cases[] = {
        {"draw:type=\"ellipse\" draw:enhanced-path=\"M 0 0 N\"", ObjShape, 3},
        {"draw:type=\"unknown-name\" draw:enhanced-path=\"M 0 0 L 21600 0 21600 21600 0 21600 Z N\"", ObjShape, 1},
        {"draw:type=\"non-primitive\" draw:enhanced-path=\"M 0 0 L 21600 0 21600 21600 0 21600 Z N\"", ObjRectangle, 0},
        {"draw:enhanced-path=\"M 0 0 L 21600 0 21600 21600 0 21600 Z N\"", ObjShape, 1},
        {"draw:type=\"non-primitive\" draw:enhanced-path=\"M ?f0 ?f3 L ?f11 ?f2 ?f1 ?f3 Z N\"", ObjShape, 5},
        {"draw:type=\"non-primitive\" draw:enhanced-path=\"M 5 5 L 7 7 N\"", ObjShape, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geometry);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        ASSERT_EQ(
            ReadParts(Content(std::string("<table:table-row><table:table-cell><draw:custom-shape svg:width=\"1cm\" "
                                          "svg:height=\"1cm\"><draw:enhanced-geometry ") +
                              c.geometry + "/></draw:custom-shape></table:table-cell></table:table-row>")),
            1);
        ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
        EXPECT_EQ(Grid(0)->drawingObjects.data[0]->objectType, c.objectType);
        EXPECT_EQ(Grid(0)->drawingObjects.data[0]->presetType, c.preset);
    }
    // Every written preset reads back as itself: the whole written geometry
    // is matched, not the first row whose beginning fits.
    std::string mismatched;
    for (i32 preset = 1; preset <= 202; ++preset) {
        OdsPresetGeometry g{};
        if (!OdsPresetGeometryOf(ObjShape, preset, &g) || preset == 1 || preset == 3 || preset == 19 || preset == 20 ||
            preset == 120)
            continue;
        DrawingObject o{};
        o.objectType = ObjShape;
        XmlReader* r = NewXmlReader();
        // The type as the writer gives it: a preset whose geometry an
        // earlier one writes too goes under its numbered name.
        const std::string type =
            OdsPresetSharesGeometry(preset) ? "mso-spt" + std::to_string(preset) : std::string("non-primitive");
        std::string xml = "<g type=\"" + type + "\" enhanced-path=\"" + g.path + "\"";
        if (g.textAreas != nullptr) xml += std::string(" text-areas=\"") + g.textAreas + "\"";
        if (g.modifiers != nullptr) xml += std::string(" modifiers=\"") + g.modifiers + "\"";
        xml += "/>";
        XmlReaderInit(r, reinterpret_cast<const u8*>(xml.data()), i32(xml.size()), 0);
        XmlNextToken(r);
        OdsReadGeometry(r, &o);
        FreeXmlReader(&r);
        EXPECT_EQ(o.objectType, ObjShape) << preset;
        if (o.presetType != preset) mismatched += " " + std::to_string(preset) + "->" + std::to_string(o.presetType);
        ClearDrawingObject(&o);
    }
    EXPECT_EQ(mismatched, "");
}

// A group is passed over with everything inside it, in a cell and on the
// sheet, however deep its groups go.
TEST_F(OdsDrawingTest, ShapesInsideGroupsAreNotRead) {
    const std::string shape = "<draw:custom-shape svg:width=\"1cm\" svg:height=\"1cm\"/>";
    const std::string nested = "<draw:g><draw:g>" + shape + "</draw:g>" + shape + "<draw:g/>" + shape + "</draw:g>";
    const std::string sheet = "<table:shapes>" + nested + shape + "</table:shapes>";
    const std::string cell =
        "<table:table-row><table:table-cell>" + nested + shape + "</table:table-cell></table:table-row>";
    const std::string content = Content(sheet + cell);
    ASSERT_EQ(ReadParts(content), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 2);
    for (i32 i = 0; i < 2; ++i) EXPECT_EQ(Grid(0)->drawingObjects.data[i]->objectType, ObjShape);
}

// A connector's ends are the objects of its table with those ids: shapes,
// text boxes, charts and pictures; a name of no object leaves its end free.
TEST_F(OdsDrawingTest, ConnectorsJoinTheObjectsTheyName) {
    const std::string cells =
        "<table:table-row><table:table-cell><draw:frame draw:id=\"pic\" svg:width=\"1cm\" svg:height=\"1cm\">"
        "<draw:image xlink:href=\"Pictures/none.png\"/></draw:frame></table:table-cell><table:table-cell>"
        "<draw:frame draw:id=\"box\" svg:width=\"1cm\" svg:height=\"1cm\"><draw:text-box><text:p>t</text:p>"
        "</draw:text-box></draw:frame></table:table-cell><table:table-cell><draw:custom-shape draw:id=\"shape\" "
        "svg:width=\"1cm\" svg:height=\"1cm\"/></table:table-cell></table:table-row><table:table-row>"
        "<table:table-cell><draw:connector draw:start-shape=\"pic\" draw:end-shape=\"shape\" "
        "draw:start-glue-point=\"1\" draw:end-glue-point=\"3\" svg:x1=\"0cm\" svg:y1=\"0cm\" svg:x2=\"1cm\" "
        "svg:y2=\"1cm\"/><draw:connector draw:start-shape=\"box\" draw:end-shape=\"elsewhere\" "
        "draw:end-glue-point=\"2\"/></table:table-cell></table:table-row>";
    ASSERT_EQ(ReadParts(Content(cells)), 1);
    const SheetGrid* g = Grid(0);
    ASSERT_EQ(g->drawingObjects.count, 5);
    ASSERT_EQ(g->connectorRules.count, 2);
    const ConnectorRule* first = g->connectorRules.data[0];
    const ConnectorRule* second = g->connectorRules.data[1];
    EXPECT_EQ(first->beginShape, g->drawingObjects.data[0]->shapeId);
    EXPECT_EQ(first->endShape, g->drawingObjects.data[2]->shapeId);
    EXPECT_EQ(first->beginSite, 3);
    EXPECT_EQ(first->endSite, 1);
    EXPECT_EQ(second->beginShape, g->drawingObjects.data[1]->shapeId);
    EXPECT_EQ(second->endShape, 0u);
    EXPECT_EQ(second->endSite, -1);
    EXPECT_EQ(second->ruleId, 4u);
}

// A graphic style of two property elements: the later one holds.
TEST_F(OdsDrawingTest, TheLaterPropertiesOfAGraphicStyleHold) {
    const std::string styles =
        "<style:style style:name=\"gr1\" style:family=\"graphic\"><style:graphic-properties draw:fill=\"solid\" "
        "draw:stroke=\"solid\"/><style:graphic-properties draw:fill=\"none\"/></style:style>";
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell><draw:custom-shape draw:style-name=\"gr1\" "
                                "svg:width=\"1cm\" svg:height=\"1cm\"/></table:table-cell></table:table-row>",
                                styles)),
              1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
    EXPECT_EQ(Prop(Grid(0)->drawingObjects.data[0], PropFillBooleans), 0x110000u);
    EXPECT_EQ(Prop(Grid(0)->drawingObjects.data[0], PropLineBooleans), 0x80008u);
}

// Which preset rows give a stretch point: all but the ones that have none.
TEST_F(OdsDrawingTest, PresetRowsWithoutAStretchPoint) {
    const std::set<i32> none = {1,   8,   13,  19,  23,  57,  61,  62,  63,  66,  67,  68,  71,  72,  73,  74,  76,
                                83,  89,  90,  91,  93,  95,  96,  99,  101, 106, 109, 110, 111, 112, 113, 114, 115,
                                116, 117, 118, 119, 121, 122, 125, 126, 127, 128, 130, 132, 133, 134, 177, 182, 184};
    std::string wrong;
    for (i32 preset = 1; preset <= 202; ++preset) {
        OdsPresetGeometry g{};
        if (!OdsPresetGeometryOf(ObjShape, preset, &g)) continue;
        const std::string expected = preset == 2 ? "10800" : none.count(preset) ? "" : "21600";
        if ((g.stretchPoint != nullptr ? g.stretchPoint : "") != expected) wrong += " " + std::to_string(preset);
    }
    EXPECT_EQ(wrong, "");
}

TEST_F(OdsDrawingTest, EnhancedPathsBecomeFreeformVertices) {
    struct Case {
        const char16_t* path;
        std::vector<i32> xs, ys, codes;
    };
    const Case cases[] = {
        {u"M 10 10 L 20 10 20 20 Z N",
         {10, 20, 20, 10},
         {10, 10, 20, 10},
         {0x4000, 0xAC00, 0x0001, 0xAC00, 0x0001, 0x4000}},
        {u"M 0 0 C 1 2 3 4 5 6 N", {0, 1, 3, 5}, {0, 2, 4, 6}, {0x4000, 0xAD00, 0x2001}},
        // An equation reference or a sign ends the parse; so does a first
        // command other than M.
        {u"M 1 1 L ?f0 2 N", {1}, {1}, {0x4000}},
        {u"M 1 1 L -2 2 N", {1}, {1}, {0x4000}},
        {u"L 1 1 N", {}, {}, {}},
        // Full-width digits and blanks count; large numbers keep 16 bits.
        {u"M \uFF11\uFF12\u3000685800 N", {12}, {685800 & 0xFFFF}, {0x4000}},
        {u"M 1 1 L 2", {1}, {1}, {0x4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.path));
        IntArray xs{}, ys{}, codes{};
        OdsParseEnhancedPath(c.path, &xs, &ys, &codes);
        EXPECT_EQ(std::vector<i32>(xs.data, xs.data + xs.count), c.xs);
        EXPECT_EQ(std::vector<i32>(ys.data, ys.data + ys.count), c.ys);
        EXPECT_EQ(std::vector<i32>(codes.data, codes.data + codes.count), c.codes);
        IntArrayClear(&xs, 1);
        IntArrayClear(&ys, 1);
        IntArrayClear(&codes, 1);
    }
}

// The objects of a file as this program keeps them, with the shapes that a
// save turns into their plain objects (a rectangle or oval preset becomes
// the rectangle or oval object) and the empty picture frames that a save
// does not keep left out.
std::vector<std::string> Comparable(SheetGrid* g) {
    std::vector<std::string> out;
    for (std::string line : Objects(g)) {
        if (line.find("picture -1") != std::string::npos) continue;
        if (line.rfind("type 30 preset 1 ", 0) == 0) line.replace(0, 17, "type 2 preset 0 ");
        if (line.rfind("type 30 preset 3 ", 0) == 0) line.replace(0, 17, "type 3 preset 0 ");
        out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(OdsDrawingTest, SavedObjectsReadBackTheSame) {
    ASSERT_EQ(Read("drawings.ods"), 1);
    const std::vector<std::string> before0 = Comparable(Grid(0)), before1 = Comparable(Grid(1));
    const ConnectorRule ruleBefore = *Grid(0)->connectorRules.data[0];
    // Chart details that the corpus does not set.
    Chart* edited = Grid(1)->drawingObjects.data[0]->chart;
    ChartSeries* series = edited->series.data[0];
    series->markerType = 3;
    series->markerSize = 100;
    series->labelShowsValue = 1;
    series->labelShowsCategory = 1;
    series->labelPosition = 5;
    edited->axes[ChartAxisY].majorTick = TickOutside;
    edited->titleFont = InternFontVariant(CurrentBook, 1, 280);
    ASSERT_EQ(Save("out.ods"), 1);
    ASSERT_EQ(Reopen("out.ods"), 1);
    EXPECT_EQ(Comparable(Grid(0)), before0);
    EXPECT_EQ(Comparable(Grid(1)), before1);
    EXPECT_EQ(book->contentNotKept & (ContentNotKeptCharts | ContentNotKeptDrawings), 0u);
    ASSERT_EQ(book->pictures.count, 1);
    // The connector still joins the box and the oval at the same sites.
    ASSERT_EQ(Grid(0)->connectorRules.count, 1);
    const ConnectorRule* rule = Grid(0)->connectorRules.data[0];
    const DrawingObject* start = nullptr;
    const DrawingObject* end = nullptr;
    for (i32 i = 0; i < Grid(0)->drawingObjects.count; ++i) {
        const DrawingObject* o = Grid(0)->drawingObjects.data[i];
        if (o->shapeId == rule->beginShape) start = o;
        if (o->shapeId == rule->endShape) end = o;
    }
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    // The rectangle and the oval shapes stay shapes of their presets.
    EXPECT_EQ(std::make_pair(start->objectType, start->presetType), std::make_pair(i32(ObjShape), 1));
    EXPECT_EQ(Utf8(start->text), "Box");
    EXPECT_EQ(std::make_pair(end->objectType, end->presetType), std::make_pair(i32(ObjShape), 3));
    EXPECT_EQ(rule->beginSite, ruleBefore.beginSite);
    EXPECT_EQ(rule->endSite, ruleBefore.endSite);
    const Chart* chart = Grid(1)->drawingObjects.data[0]->chart;
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(Utf8(chart->titleText), "Sales");
    EXPECT_EQ(chart->legendPlacement, LegendTop);
    EXPECT_TRUE(chart->axes[ChartAxisY].flags & LogScale);
    EXPECT_DOUBLE_EQ(chart->axes[ChartAxisY].minimum, 1.0);
    ASSERT_EQ(chart->series.count, 2);
    EXPECT_EQ(chart->series.data[1]->categoriesFormula.tokenBytes, 15);
    const ChartSeries* s = chart->series.data[0];
    EXPECT_EQ(s->markerType, 3);
    EXPECT_EQ(s->markerSize, 100);
    EXPECT_EQ(s->labelShowsValue, 1u);
    EXPECT_EQ(s->labelShowsCategory, 1u);
    EXPECT_EQ(s->labelPosition, 5u);
    EXPECT_EQ(chart->axes[ChartAxisY].majorTick, TickOutside);
    const Font* title = book->fonts.data[chart->titleFont];
    EXPECT_EQ(title->height, 280);
    EXPECT_GT(title->weight, 400);
}

TEST_F(OdsDrawingTest, SavedObjectsReadInPythonOdf) {
    ASSERT_EQ(Read("drawings.ods"), 1);
    ASSERT_EQ(Save("py.ods"), 1);
    const std::string dump = RunCommand("/usr/bin/python3 '" + std::string(GM_SOURCE_DIR) +
                                        "/tests/data/ods/dump_drawings.py' '" + HostPath("py.ods") + "' 2>&1");
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> expected = {
        "Data\tframe chart chart:bar 2",
        "Shapes\tconnector curve id0 id1",
        "Shapes\tcontrol checkbox",
        "Shapes\tcontrol value-range",
        "Shapes\tcontrol value-range",
        "Shapes\tcustom-shape M 0 0 L 2160",
        "Shapes\tcustom-shape M 0 0 L 2160",
        "Shapes\tcustom-shape M 10 10 L 20",
        "Shapes\tcustom-shape M ?f2 ?f8 A",
        "Shapes\tframe",
        "Shapes\tframe image 73",
        "Shapes\tframe text-box",
        "Shapes\tline",
    };
    EXPECT_EQ(lines, expected) << dump;
}

namespace {

DrawingObject* AddObject(i32 type, i32 preset, i32 col, i32 row, i32 col2, i32 row2) {
    DrawingObject* o = NewDrawingObject();
    o->objectType = type;
    o->presetType = preset;
    o->shapeFlags = 0xA00;
    o->anchor[0] = AnchorCorner{GridPos{col, 0}, GridPos{row, 0}};
    o->anchor[1] = AnchorCorner{GridPos{col2, 512}, GridPos{row2, 128}};
    const i32 at = AddDrawingObject(CurrentBook, 0, o, 0);
    return at >= 0 ? SheetGridOf(BookAt(CurrentBook)->sheets.data[0])->drawingObjects.data[at] : nullptr;
}

std::string ContentOf(const std::u16string& path) {
    ZipArchive a{};
    a.file = INVALID_HANDLE_VALUE;
    a.openIndex = -1;
    std::string text;
    if (ZipOpenArchive(&a, path.c_str()) && ZipOpenPart(&a, u"content.xml"))
        text.assign(reinterpret_cast<const char*>(a.data), a.size);
    ZipCloseArchive(&a);
    return text;
}

} // namespace

// A freeform whose segment list is damaged (its header counts codes of no
// size, as a damaged binary file can give) is saved with the codes its
// list holds: none.
TEST_F(OdsDrawingTest, AFreeformWithADamagedSegmentListIsSavedWithoutThem) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    DrawingObject* free = AddObject(ObjShape, 0, 1, 1, 2, 2);
    IntArray xs{}, ys{}, codes{};
    for (i32 v : {0, 100, 100}) IntArrayAppend(&xs, v);
    for (i32 v : {0, 0, 50}) IntArrayAppend(&ys, v);
    for (i32 v : {0x4000, 0x0001, 0x0001}) IntArrayAppend(&codes, v);
    BuildFreeformGeometry(free, &xs, &ys, &codes);
    u8* damaged = nullptr;
    ASSERT_TRUE(AllocBlock(&damaged, 6));
    const u8 header[6] = {200, 0, 6, 0, 0, 0}; // 200 codes of 0 bytes each
    memcpy(damaged, header, 6);
    SetShapePropBlock(free, PropSegmentInfoFlagged, damaged);
    ASSERT_EQ(Save("damaged.ods"), 1);
    EXPECT_NE(ContentOf(DevicePath("damaged.ods")).find("draw:enhanced-path=\"\""), std::string::npos);
}

TEST_F(OdsDrawingTest, WrittenElementsByObjectKind) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    DrawingObject* box = AddObject(ObjTextBox, 0, 1, 1, 3, 3);
    SetWideString(&box->text, u"one\r\rtwo");
    DrawingObject* check = AddObject(ObjCheckBox, 0, 0, 5, 1, 6);
    check->value = 2; // mixed: no state written
    DrawingObject* spin = AddObject(ObjSpinner, 0, 2, 5, 3, 6);
    spin->maxValue = 9;
    AddObject(ObjOptionButton, 0, 4, 5, 5, 6);
    AddObject(ObjListBox, 0, 4, 6, 5, 7);
    AddObject(ObjButton, 0, 4, 7, 5, 8);
    AddObject(ObjShape, 14, 6, 0, 7, 1); // no OpenDocument form
    DrawingObject* line = AddObject(ObjLine, 0, 0, 9, 2, 10);
    line->shapeFlags |= ShapeFlipH;
    SetShapeProp(line, PropLineEndArrow, 1);
    DrawingObject* free = AddObject(ObjShape, 0, 5, 9, 6, 10);
    IntArray xs{}, ys{}, codes{};
    for (i32 v : {0, 100, 100, 0, 0}) IntArrayAppend(&xs, v);
    for (i32 v : {0, 0, 50, 50, 0}) IntArrayAppend(&ys, v);
    for (i32 v : {0x4000, 0x0001, 0x0001, 0x0001, 0x0001}) IntArrayAppend(&codes, v);
    BuildFreeformGeometry(free, &xs, &ys, &codes);
    DrawingObject* rect = AddObject(ObjRectangle, 0, 8, 9, 9, 10);
    SetWideString(&rect->text, u"up\r\ndown");
    ASSERT_EQ(Save("kinds.ods"), 1);
    const std::string xml = ContentOf(DevicePath("kinds.ods"));
    ASSERT_FALSE(xml.empty());
    struct Case {
        const char* text;
        bool present;
    };
    const Case cases[] = {
        {"<text:p text:style-name=\"P2\"><text:span text:style-name=\"T2\">one</text:span></text:p>"
         "<text:p text:style-name=\"P2\"><text:span text:style-name=\"T2\"></text:span></text:p>"
         "<text:p text:style-name=\"P2\"><text:span text:style-name=\"T2\">two</text:span></text:p>",
         true},
        {"<form:checkbox", true},
        {"form:current-state", false},
        {"ooo:com.sun.star.form.component.SpinButton", true},
        {"form:max-value=\"9\"", true},
        {"form:page-step-size", false},
        {"draw:control=\"control3\"", true}, // the unwritten shape of the first row counts
        {"draw:marker-end=\"ah1\"", true},
        {"draw:marker-start", false},
        {"draw:enhanced-path=\"M 0 0 L 100 0 100 50 0 50 Z N\"", true},
        {"radio", false},
        {"listbox", false},
        {"button", false},
    };
    for (const Case& c : cases) EXPECT_EQ(xml.find(c.text) != std::string::npos, c.present) << c.text;
    // Six objects written of ten (the text box, two controls, the line,
    // the freeform and the rectangle); the reader finds them again.
    ASSERT_EQ(Reopen("kinds.ods"), 1);
    std::vector<i32> types;
    for (i32 i = 0; i < Grid(0)->drawingObjects.count; ++i)
        types.push_back(Grid(0)->drawingObjects.data[i]->objectType);
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<i32>{ObjLine, ObjRectangle, ObjTextBox, ObjCheckBox, ObjSpinner, ObjShape}));
    for (i32 i = 0; i < Grid(0)->drawingObjects.count; ++i) {
        const DrawingObject* o = Grid(0)->drawingObjects.data[i];
        if (o->objectType == ObjLine) {
            EXPECT_EQ(o->shapeFlags & (ShapeFlipH | ShapeFlipV), ShapeFlipH);
        }
        if (o->objectType == ObjRectangle) {
            EXPECT_EQ(Utf8(o->text), "up\r\ndown");
        }
        if (o->objectType == ObjTextBox) {
            EXPECT_EQ(Utf8(o->text), "one\r\n\r\ntwo");
        }
        if (o->objectType == ObjCheckBox) {
            EXPECT_EQ(o->value, 0);
        }
    }
}

// Connectors of every bend count are saved as the format's bent and curved
// connectors; text effects and action buttons as rectangles with their
// text; what has no form at all is named beforehand.
TEST_F(OdsDrawingTest, ShapesWithoutAFormOfTheirOwnAreKeptAnotherWay) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    EXPECT_EQ(OdsContentNotWritten(book), 0u);
    const i32 connectors[] = {33, 35, 36, 37, 39, 40};
    for (i32 k = 0; k < 6; ++k) {
        DrawingObject* c = AddObject(ObjShape, connectors[k], k, 0, k + 1, 2);
        c->shapeFlags |= ShapeConnector;
    }
    DrawingObject* effect = AddObject(ObjShape, 136, 0, 4, 2, 6); // plain text effect
    SetWideString(&effect->text, u"Fancy");
    DrawingObject* action = AddObject(ObjShape, 190, 3, 4, 4, 6); // action button "home"
    SetWideString(&action->text, u"Go");
    EXPECT_EQ(OdsContentNotWritten(book), u32(OdsLostTextEffects | OdsLostActionButtons));
    AddObject(ObjShape, 17, 6, 4, 7, 6); // a balloon: no form
    AddObject(ObjButton, 0, 8, 4, 9, 6);
    EXPECT_EQ(OdsContentNotWritten(book),
              u32(OdsLostTextEffects | OdsLostActionButtons | OdsLostShapes | OdsLostControls));
    ASSERT_EQ(Save("kept.ods"), 1);

    const std::string dump = RunCommand("/usr/bin/python3 '" + std::string(GM_SOURCE_DIR) +
                                        "/tests/data/ods/dump_drawings.py' '" + HostPath("kept.ods") + "' 2>&1");
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    const std::vector<std::string> expected = {
        "S\tconnector curve - -",       "S\tconnector curve - -",       "S\tconnector curve - -",
        "S\tconnector standard - -",    "S\tconnector standard - -",    "S\tconnector standard - -",
        "S\tcustom-shape M 0 0 L 2160", "S\tcustom-shape M 0 0 L 2160",
    };
    EXPECT_EQ(lines, expected) << dump;

    ASSERT_EQ(Reopen("kept.ods"), 1);
    std::vector<std::string> kept;
    for (i32 i = 0; i < Grid(0)->drawingObjects.count; ++i) {
        const DrawingObject* o = Grid(0)->drawingObjects.data[i];
        kept.push_back(std::to_string(o->objectType) + " " + std::to_string(o->presetType) + " " + Utf8(o->text));
    }
    std::sort(kept.begin(), kept.end());
    const std::vector<std::string> back = {"2 0 Fancy",    "2 0 Go",       "30 34 <null>", "30 34 <null>",
                                           "30 34 <null>", "30 38 <null>", "30 38 <null>", "30 38 <null>"};
    EXPECT_EQ(kept, back);
}

TEST_F(OdsDrawingTest, PicturesOfEachKindAreSavedInTheirFileForm) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    // A 2 by 1 bitmap of 24 bits: file header, info header, one padded row.
    std::vector<u8> bmp = {'B', 'M', 62, 0, 0, 0, 0, 0,  0, 0, 54, 0, 0,   0, 40, 0, 0,   0, 2, 0, 0,
                           0,   1,   0,  0, 0, 1, 0, 24, 0, 0, 0,  0, 0,   8, 0,  0, 0,   0, 0, 0, 0,
                           0,   0,   0,  0, 0, 0, 0, 0,  0, 0, 0,  0, 255, 0, 0,  0, 255, 0, 0, 0};
    Picture* pic = PictureFromFileBytes(PictureDib, bmp.data(), u32(bmp.size()));
    ASSERT_NE(pic, nullptr);
    const i32 index = AddWorkbookPicture(pic);
    ASSERT_EQ(index, 0);
    DrawingObject* o = AddObject(ObjPicture, 75, 1, 1, 2, 2);
    SetPictureIndex(o, index + 1);
    ASSERT_EQ(Save("bmp.ods"), 1);
    ASSERT_EQ(Reopen("bmp.ods"), 1);
    ASSERT_EQ(book->pictures.count, 1);
    EXPECT_EQ(book->pictures.data[0]->format, u32(PictureDib));
    ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
    EXPECT_EQ(GetPictureIndex(Grid(0)->drawingObjects.data[0]), 1);
    EXPECT_EQ(book->contentNotKept & ContentNotKeptDrawings, 0u);

    // A GIF picture, kept as its file's bytes, goes as a GIF file and back.
    const std::vector<u8> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0,
                                 1,   0,   1,   0,   0,   2,   2, 'D', 1, 0, ';'};
    Picture* g = PictureFromFileBytes(PictureOther, gif.data(), u32(gif.size()));
    ASSERT_NE(g, nullptr);
    const i32 gifIndex = AddWorkbookPicture(g);
    ASSERT_GE(gifIndex, 0);
    SetPictureIndex(AddObject(ObjPicture, 75, 3, 3, 4, 4), gifIndex + 1);
    ASSERT_EQ(Save("gif.ods"), 1);
    ASSERT_EQ(Reopen("gif.ods"), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 2);
    const i32 back = GetPictureIndex(Grid(0)->drawingObjects.data[1]) - 1;
    ASSERT_GE(back, 0);
    ASSERT_LT(back, book->pictures.count);
    EXPECT_EQ(book->pictures.data[back]->size, u32(gif.size()));
    EXPECT_EQ(memcmp(book->pictures.data[back]->bytes, gif.data(), gif.size()), 0);
    EXPECT_EQ(book->contentNotKept & ContentNotKeptDrawings, 0u);
}

// Control characters in objects' texts and names have no place in XML:
// they are left out, so that other programs can read the file.
TEST_F(OdsDrawingTest, ControlCharactersOfObjectTextsAreLeftOut) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell office:value-type=\"float\" "
                                "office:value=\"5\"/></table:table-row>")),
              1);
    DrawingObject* box = AddObject(ObjTextBox, 0, 1, 1, 3, 3);
    SetWideString(&box->text, u"one\x01two\x0Bthree");
    DrawingObject* rect = AddObject(ObjRectangle, 0, 4, 1, 5, 3);
    SetWideString(&rect->text, u"r\x02s");
    SetWideString(&rect->name, u"n\x03m");
    ASSERT_EQ(Save("controls.ods"), 1);
    const std::string script = "import sys, zipfile, xml.dom.minidom as m; z = zipfile.ZipFile(sys.argv[1]); "
                               "[m.parseString(z.read(n)) for n in z.namelist() if n.endswith('.xml')]; "
                               "print('well-formed')";
    const std::string check =
        RunCommand("/usr/bin/python3 -c \"" + script + "\" '" + HostPath("controls.ods") + "' 2>&1");
    EXPECT_EQ(check, "well-formed\n");
    ASSERT_EQ(Reopen("controls.ods"), 1);
    EXPECT_EQ(Value(0, 0, 0), "n:5");
    std::vector<std::string> texts;
    for (i32 i = 0; i < Grid(0)->drawingObjects.count; ++i) {
        const DrawingObject* o = Grid(0)->drawingObjects.data[i];
        texts.push_back(Utf8(o->text) + (o->name != nullptr ? " " + Utf8(o->name) : ""));
    }
    std::sort(texts.begin(), texts.end());
    // The rectangle's own name comes back without its control character.
    EXPECT_EQ(texts, (std::vector<std::string>{"onetwothree", "rs nm"}));
}

// A comment on a cell that a merged area covers is read, and kept through
// a save.
TEST_F(OdsDrawingTest, CommentsOfCoveredCellsAreKept) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell table:number-columns-spanned=\"2\" "
                                "office:value-type=\"string\"><text:p>x</text:p></table:table-cell>"
                                "<table:covered-table-cell><office:annotation><dc:creator>me</dc:creator><text:p>"
                                "note</text:p></office:annotation></table:covered-table-cell></table:table-row>")),
              1);
    auto notes = [this] {
        std::vector<std::string> out;
        for (i32 i = 0; i < Grid(0)->drawingObjects.count; ++i) {
            const DrawingObject* o = Grid(0)->drawingObjects.data[i];
            if (o->objectType == ObjComment)
                out.push_back(std::to_string(o->noteRow) + "," + std::to_string(o->noteColumn) + " " + Utf8(o->text) +
                              " " + Utf8(o->author));
        }
        return out;
    };
    EXPECT_EQ(notes(), (std::vector<std::string>{"0,1 note me"}));
    ASSERT_EQ(Save("covered.ods"), 1);
    ASSERT_EQ(Reopen("covered.ods"), 1);
    EXPECT_EQ(notes(), (std::vector<std::string>{"0,1 note me"}));
    EXPECT_EQ(Value(0, 0, 0), "s:x");
}

// A save keeps what OpenDocument holds of shapes and comments: rectangle,
// oval and arc shapes stay shapes of their presets, colours come back as the exact
// RGB values they were (an object without colours gains none), a comment
// keeps its fill and outline colours, that it is not printed and the corner
// of its box; and a solid fill of the window's colour stays light.
TEST_F(OdsDrawingTest, ShapesAndCommentsKeepTheirKindsColoursAndBoxes) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    DrawingObject* rect = AddObject(ObjShape, 1, 1, 1, 2, 3);
    SetShapeProp(rect, PropFillColor, 0x00A46534);
    SetShapeProp(rect, PropLineColor, 0x0000FF00);
    DrawingObject* oval = AddObject(ObjShape, 3, 3, 1, 4, 3);
    SetShapeProp(oval, PropFillColor, 0x0800000C);
    AddObject(ObjRectangle, 0, 5, 1, 6, 3);
    AddObject(ObjShape, 19, 7, 1, 8, 3);
    const i32 at = AddCommentToCell(CurrentBook, 0, 5, 0, u"A comment");
    ASSERT_GE(at, 0);
    DrawingObject* note = Grid(0)->drawingObjects.data[at];
    note->objectFlags &= ~ObjectPrintable;
    SetShapeProp(note, PropFillColor, 0x00E1FFFF);
    SetShapeProp(note, PropLineColor, 0x00FF0000);
    note->anchor[0] = AnchorCorner{GridPos{1, 0}, GridPos{6, 0}};
    note->anchor[1] = AnchorCorner{GridPos{2, 749}, GridPos{6, 218}};
    CellFormat window = *book->cellFormats.data[0];
    window.fillPattern = 1;
    window.patternColour = PaletteWindowBackground;
    CellValue v{};
    SetString(&v, u"x");
    CellArrayAppendNew(&Grid(0)->cells, {0, 0}, u32(CellFormatArrayIntern(&book->cellFormats, &window)), &v, nullptr,
                       nullptr);
    ClearValue(&v);

    ASSERT_EQ(Save("looks.ods"), 1);
    ASSERT_EQ(Reopen("looks.ods"), 1);
    const DrawingObjectArray& back = Grid(0)->drawingObjects;
    std::vector<std::string> kinds, colours;
    const DrawingObject* comment = nullptr;
    for (i32 i = 0; i < back.count; ++i) {
        const DrawingObject* o = back.data[i];
        if (o->objectType == ObjComment) {
            comment = o;
            continue;
        }
        kinds.push_back(std::to_string(o->objectType) + "/" + std::to_string(o->presetType));
        colours.push_back(Hex(Prop(o, PropFillColor)) + " " + Hex(Prop(o, PropLineColor)) + " " +
                          Hex(Prop(o, PropLineWidth)));
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"30/1", "30/3", "2/0", "30/19"}));
    // The oval's palette entry comes back as its colour; none is missing.
    const std::string entry12 = Hex(book->palette[12] & 0xFFFFFF);
    EXPECT_EQ(colours, (std::vector<std::string>{"A46534 FF00 FFFFFFFF", entry12 + " FFFFFFFF FFFFFFFF",
                                                  "FFFFFFFF FFFFFFFF FFFFFFFF", "FFFFFFFF FFFFFFFF FFFFFFFF"}));
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(Hex(Prop(comment, PropFillColor)) + " " + Hex(Prop(comment, PropLineColor)), "E1FFFF FF0000");
    EXPECT_FALSE(IsObjectPrintable(comment));
    EXPECT_EQ(comment->anchor[0].column.index, 1);
    EXPECT_EQ(comment->anchor[0].column.fraction, 0);
    EXPECT_EQ(comment->anchor[0].row.index, 6);
    EXPECT_EQ(comment->anchor[0].row.fraction, 0);
    const CellFormat* f = book->cellFormats.data[GetCellFormatIndex(Grid(0), 0, 0)];
    EXPECT_EQ(f->fillPattern == 0 || (book->palette[f->patternColour] & 0xFFFFFF) == 0xFFFFFF, true)
        << f->fillPattern << " " << f->patternColour;
}

namespace {

// A font as the tests compare it across workbooks.
std::string FontText(const Workbook* b, i32 index) {
    if (index < 0 || index >= b->fonts.count) return "<none>";
    const Font* f = b->fonts.data[index];
    return OdsTest::Utf8(f->faceName) + " " + std::to_string(f->height) + (f->weight > 400 ? " bold" : "") +
           (IsFontItalic(f) ? " italic" : "");
}

// An object's font and the fonts of its runs: "font | position:font ...".
std::string Fonts(const Workbook* b, const DrawingObject* o) {
    std::string s = FontText(b, o->fontIndex) + " |";
    TextRunArray runs{};
    UnpackTextRuns(o->textRuns, &runs);
    for (i32 i = 0; i < runs.count; ++i)
        s += " " + std::to_string(runs.data[i]->position) + ":" + FontText(b, runs.data[i]->font);
    TextRunArrayClear(&runs, 1);
    return s;
}

// What python3-odf sees of the texts of comments, frames and custom
// shapes in the file (a host path): a line per paragraph, each span as
// "text=weight size" of its text style, a paragraph without spans as
// "plain text"; "twice name" for an automatic style name given twice.
const char kDumpSpans[] = R"(import sys
from odf.opendocument import load
from odf import text, style, draw, office
from odf.namespaces import FONS
d = load(sys.argv[1])
props = {}
for s in d.automaticstyles.getElementsByType(style.Style):
    name = s.getAttribute('name')
    if name in props:
        print('twice ' + name)
    props[name] = ''
    for p in s.getElementsByType(style.TextProperties):
        props[name] = (p.attributes.get((FONS, 'font-weight')) or '') + ' ' + \
            (p.attributes.get((FONS, 'font-size')) or '')
for kind in (office.Annotation, draw.Frame, draw.CustomShape):
    for o in d.spreadsheet.getElementsByType(kind):
        for p in o.getElementsByType(text.P):
            spans = p.getElementsByType(text.Span)
            print(' | '.join(str(sp) + '=' + props.get(sp.getAttribute('stylename'), '?') for sp in spans)
                  if spans else 'plain ' + str(p))
)";

// The fonts of the objects of the first sheet, as Fonts gives them.
std::vector<std::string> ObjectFonts(const Workbook* b) {
    std::vector<std::string> out;
    const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) out.push_back(Fonts(b, g->drawingObjects.data[i]));
    return out;
}

std::string SpansSeen(const std::string& file) {
    std::ofstream(file + ".py") << kDumpSpans;
    return RunCommand("/usr/bin/python3 '" + file + ".py' '" + file + "' 2>&1");
}

} // namespace

// The character runs of a text box and of a shape go out as spans of their
// text styles and come back as runs of the same fonts.
TEST_F(OdsDrawingTest, CharacterRunsOfObjectTextsComeBack) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    const i32 base = FontArrayAddFace(&book->fonts, {.face = u"Liberation Serif", .height = 240});
    const i32 bold = FontArrayAddFace(&book->fonts, {.face = u"Liberation Serif", .bold = 1, .height = 240});
    const i32 big = FontArrayAddFace(&book->fonts, {.face = u"DejaVu Sans", .italic = 1, .height = 360});
    auto withRuns = [&](DrawingObject* o, const char16_t* text, std::initializer_list<std::pair<i32, i32>> list) {
        ASSERT_NE(o, nullptr);
        SetWideString(&o->text, text);
        o->fontIndex = base;
        TextRunArray runs{};
        for (const auto& [at, font] : list) TextRunArrayAppendRun(&runs, at, font);
        o->textRuns = PackTextRuns(&runs);
        TextRunArrayClear(&runs, 1);
    };
    // Runs inside a line, one starting a line, and one over a line break.
    withRuns(AddObject(ObjTextBox, 202, 1, 1, 4, 6), u"Plain bold\r\nBig & plain", {{6, bold}, {12, big}, {18, base}});
    withRuns(AddObject(ObjRectangle, 1, 6, 1, 9, 6), u"ab\r\ncd", {{1, big}, {5, bold}});
    const std::vector<std::string> before = ObjectFonts(book);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0], "Liberation Serif 240 | 6:Liberation Serif 240 bold 12:DejaVu Sans 360 italic "
                         "18:Liberation Serif 240");
    ASSERT_EQ(Save("runs.ods"), 1);

    // Another reader sees each piece in a span whose text style has the
    // piece's weight and size.
    EXPECT_EQ(SpansSeen(HostPath("runs.ods")), "Plain =normal 12pt | bold=bold 12pt\n"
                                               "Big & =normal 18pt | plain=normal 12pt\n"
                                               "a=normal 12pt | b=normal 18pt\n"
                                               "c=normal 18pt | d=bold 12pt\n");

    ASSERT_EQ(Reopen("runs.ods"), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 2);
    EXPECT_EQ(ObjectFonts(book), before);
    EXPECT_EQ(Utf8(Grid(0)->drawingObjects.data[0]->text), "Plain bold\r\nBig & plain");
}

// The character runs of a comment go out as spans of text styles of their
// own, apart from those of a shape's runs, and come back as runs of the
// same fonts; a comment in one font is written as plain paragraphs.
TEST_F(OdsDrawingTest, CharacterRunsOfCommentsComeBack) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell><office:annotation><dc:creator>me</dc:creator>"
                                "<text:p>plain</text:p><text:p>two</text:p></office:annotation></table:table-cell>"
                                "<table:table-cell><office:annotation><text:p>See bold</text:p><text:p>big plain"
                                "</text:p></office:annotation></table:table-cell></table:table-row>")),
              1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 2);
    DrawingObject* note = Grid(0)->drawingObjects.data[1];
    ASSERT_EQ(note->noteColumn, 1);
    ASSERT_EQ(Utf8(note->text), "See bold\r\nbig plain");
    const i32 own = note->fontIndex;
    const i32 bold = FontArrayAddFace(&book->fonts, {.face = u"Liberation Serif", .bold = 1, .height = 240});
    const i32 big = FontArrayAddFace(&book->fonts, {.face = u"DejaVu Sans", .height = 360});
    auto setRuns = [](DrawingObject* o, std::initializer_list<std::pair<i32, i32>> list) {
        TextRunArray runs{};
        for (const auto& [at, font] : list) TextRunArrayAppendRun(&runs, at, font);
        o->textRuns = PackTextRuns(&runs);
        TextRunArrayClear(&runs, 1);
    };
    setRuns(note, {{4, bold}, {10, big}, {13, own}});
    // A shape with runs of its own, whose text styles must not be the
    // comment's.
    DrawingObject* shape = AddObject(ObjRectangle, 1, 3, 1, 5, 4);
    ASSERT_NE(shape, nullptr);
    SetWideString(&shape->text, u"xy");
    setRuns(shape, {{1, big}});
    const std::vector<std::string> before = ObjectFonts(book);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[1], "Tahoma 160 | 4:Liberation Serif 240 bold 10:DejaVu Sans 360 13:Tahoma 160");
    ASSERT_EQ(Save("notes.ods"), 1);

    const std::string content = ContentOf(DevicePath("notes.ods"));
    const size_t annotation = content.find("<office:annotation draw:z-index=\"1\"");
    ASSERT_NE(annotation, std::string::npos);
    EXPECT_EQ(content.find("><dc:creator>me</dc:creator><text:p>plain</text:p><text:p>two</text:p>"
                           "</office:annotation>",
                           annotation),
              content.find('>', annotation));
    // Another reader sees each piece of the comment in a span whose text
    // style has its weight and size, and every style name once.
    EXPECT_EQ(SpansSeen(HostPath("notes.ods")), "plain plain\nplain two\n"
                                                "See =normal 8pt | bold=bold 12pt\n"
                                                "big=normal 18pt |  plain=normal 8pt\n"
                                                "x= | y=normal 18pt\n");

    ASSERT_EQ(Reopen("notes.ods"), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 3);
    EXPECT_EQ(ObjectFonts(book), before);
    EXPECT_EQ(Utf8(Grid(0)->drawingObjects.data[1]->text), "See bold\r\nbig plain");
    EXPECT_EQ(Utf8(Grid(0)->drawingObjects.data[0]->author), "me");
}

// The spans of a comment in a file python3-odf made become runs of the
// fonts of their text styles; a span without a style of a font keeps the
// comment's own.
TEST_F(OdsDrawingTest, CommentSpansOfAPythonOdfFileBecomeRuns) {
    const char script[] = R"(import sys
from odf.opendocument import OpenDocumentSpreadsheet
from odf import style, table, text, office, dc
d = OpenDocumentSpreadsheet()
b = style.Style(name='Tb', family='text')
b.addElement(style.TextProperties(fontweight='bold', fontsize='14pt', fontname='Liberation Sans'))
d.automaticstyles.addElement(b)
t = table.Table(name='S')
r = table.TableRow()
c = table.TableCell()
a = office.Annotation()
a.addElement(dc.Creator(text='peer'))
p = text.P(text='one ')
p.addElement(text.Span(stylename='Tb', text='two'))
p.addElement(text.Span(text=' three'))
a.addElement(p)
c.addElement(a)
r.addElement(c)
t.addElement(r)
d.spreadsheet.addElement(t)
d.save(sys.argv[1])
)";
    std::ofstream(HostPath("make.py")) << script;
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + HostPath("make.py") + "' '" + HostPath("peer.ods") + "' 2>&1"), "");
    ASSERT_EQ(Reopen("peer.ods"), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
    const DrawingObject* note = Grid(0)->drawingObjects.data[0];
    EXPECT_EQ(note->objectType, ObjComment);
    EXPECT_EQ(Utf8(note->text), "one two three");
    EXPECT_EQ(Utf8(note->author), "peer");
    EXPECT_EQ(Fonts(book, note), "Tahoma 160 | 4:Liberation Sans 280 bold 7:Tahoma 160");
}
