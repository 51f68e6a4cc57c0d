// Drawings in packages: the corpus of two other producers and a package
// written by hand open with every picture, shape, text box, connector,
// group member, comment box and control at its anchor; pictures are stored
// once per workbook; a missing, damaged or outside picture part leaves an
// empty frame and the open's note; a saved workbook keeps its objects for
// our reader and its images and comments for openpyxl.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "drawing/shapeaccessors.h"
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxchart.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/picture.h"
#include "tests/formats/ooxml/mixed_case_button.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

std::string U8(const char16_t* s) { return s == nullptr ? std::string("") : Utf16ToUtf8(s); }

std::string Formula(const TokenArray* t) {
    if (t->tokenBytes == 0) return "";
    return U8(FormulaToText(t, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
}

// One line per object: kind, corners (column,row), and what it carries.
std::string Describe(const Workbook* b, const DrawingObject* o) {
    char buf[160];
    snprintf(buf, sizeof buf, "t%d %d,%d-%d,%d", o->objectType, o->anchor[0].column.index, o->anchor[0].row.index,
             o->anchor[1].column.index, o->anchor[1].row.index);
    std::string s = buf;
    if (o->objectType == ObjPicture) {
        const i32 k = GetPictureIndex(o);
        s += k >= 1 && k <= b->pictures.count ? " pic" + std::to_string(b->pictures.data[k - 1]->format) : " empty";
    }
    if (o->objectType == ObjShape || o->objectType == ObjTextBox) s += " p" + std::to_string(o->presetType);
    if (o->objectType == ObjComment) {
        s += " note " + std::to_string(o->noteRow) + "," + std::to_string(o->noteColumn) + " " + U8(o->author) +
             (IsDrawingObjectHidden(o) ? " hidden" : " shown");
    }
    if (IsConnectorShape(o)) s += " connector";
    if (o->objectType != ObjComment && IsDrawingObjectHidden(o)) s += " hidden";
    for (u32 id : {u32(PropRotation), u32(PropLineWidth), u32(PropLineDashing)}) {
        u32 v = 0;
        if (GetShapeProp(o, id, &v)) s += " " + std::to_string(id) + "=" + std::to_string(v);
    }
    if (const u8* v = GetShapePropBlock(o, PropVertices)) {
        std::string points;
        for (u32 i = 0, n = u32(v[0]) | u32(v[1]) << 8; i < n; ++i)
            points += " " + std::to_string(v[6 + 4 * i] | v[7 + 4 * i] << 8) + "," +
                      std::to_string(v[8 + 4 * i] | v[9 + 4 * i] << 8);
        s += " path" + points;
    }
    if (o->text != nullptr && o->text[0] != 0) {
        std::string t = U8(o->text);
        for (size_t i = 0; (i = t.find("\r\n", i)) != std::string::npos;) t.replace(i, 2, "|");
        s += " '" + t + "'";
    }
    // Fonts of the text: the object's, then each run's position and font.
    auto font = [&](i32 i) {
        if (i < 0 || i >= b->fonts.count) return std::string("?");
        const Font* f = b->fonts.data[i];
        return std::to_string(f->height) + (IsFontBold(f) ? "b" : "") + U8(f->faceName);
    };
    if (o->textRuns != nullptr && (o->objectType == ObjShape || o->objectType == ObjTextBox)) {
        TextRunArray runs{};
        UnpackTextRuns(o->textRuns, &runs);
        s += " [" + font(o->fontIndex);
        for (i32 i = 0; i < runs.count; ++i)
            s += " " + std::to_string(runs.data[i]->position) + ":" + font(runs.data[i]->font);
        s += "]";
        TextRunArrayClear(&runs, 1);
    }
    for (i32 f = 0; f < 3; ++f)
        if (o->formulas[f].tokenBytes != 0) s += " f" + std::to_string(f) + "=" + Formula(&o->formulas[f]);
    return s;
}

std::vector<std::string> Objects(const Workbook* b, i32 sheet) {
    std::vector<std::string> out;
    const SheetGrid* g = SheetGridOf(b->sheets.data[sheet]);
    auto indexOf = [&](u32 shapeId) {
        for (i32 i = 0; i < g->drawingObjects.count; ++i)
            if (g->drawingObjects.data[i]->shapeId == shapeId) return i;
        return -1;
    };
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        std::string s = Describe(b, o);
        // A connector's ends: the objects (by index) and their sites.
        if (const ConnectorRule* r = ConnectorRuleArrayFind(&g->connectorRules, o->shapeId))
            s += " from " + std::to_string(indexOf(r->beginShape)) + ":" + std::to_string(r->beginSite) + " to " +
                 std::to_string(indexOf(r->endShape)) + ":" + std::to_string(r->endSite);
        out.push_back(s);
    }
    return out;
}

// Columns 64 pixels wide, as the grid gives them to the reader.
class DrawingPartsTest : public OoxmlReadTest {
  protected:
    void SetUp() override {
        OoxmlReadTest::SetUp();
        saved = Host.ColumnWidthPixels100;
        Host.ColumnWidthPixels100 = [](i32, i32, i32) { return 64; };
    }
    void TearDown() override {
        Host.ColumnWidthPixels100 = saved;
        OoxmlReadTest::TearDown();
    }
    decltype(Host.ColumnWidthPixels100) saved;
};

TEST_F(DrawingPartsTest, XlsxwriterCorpusOpensWithEveryObjectAtItsAnchor) {
    ASSERT_EQ(Read("drawings_xlsxwriter.xlsx"), 1);
    // Pictures of six kinds in B8 down (GIF keeps its bytes as kind 0), the
    // PNG once more in F8 sharing its stored picture, the chart in K8, two
    // text boxes, two comments (the second shown) and a button.
    const std::vector<std::string> want = {
        "t8 1,7-1,7 pic7",
        "t8 1,10-2,14 pic2",
        "t8 1,13-2,17 pic3",
        "t8 1,16-1,16 pic0",
        "t8 1,19-1,19 pic5",
        "t8 1,22-1,22 pic6",
        "t8 5,7-5,7 pic6",
        "t5 10,7-17,21",
        "t6 7,1-9,4 p1 'Boxed text'",
        "t6 7,7-10,13 p1 'First line|Second line'",
        "t25 1,0-3,3 note 0,0 Ann hidden 'A note on the title'",
        "t25 2,1-4,5 note 2,1 Bob shown 'Second note'",
        "t7 10,1-11,2 'Press me' f0=say_hello",
    };
    EXPECT_EQ(Objects(book, 0), want);
    EXPECT_EQ(book->pictures.count, 6);
    EXPECT_EQ(book->contentNotKept, 0u);
    const SheetGrid* g = Grid(0);
    const DrawingObject* box = g->drawingObjects.data[8];
    u32 v = 0;
    EXPECT_TRUE(GetShapeProp(box, PropFillColor, &v));
    EXPECT_EQ(ShapeColourRgb(v, book, 0), COLORREF(0x00FFFF)); // yellow, as BGR
    EXPECT_TRUE(GetShapeProp(box, PropLineColor, &v));
    EXPECT_EQ(ShapeColourRgb(v, book, 0), COLORREF(0xFF0000)); // blue
    // The second box's outline is lt1 (white) with shade 50%: mid grey.
    EXPECT_TRUE(GetShapeProp(g->drawingObjects.data[9], PropLineColor, &v));
    EXPECT_EQ(ShapeColourRgb(v, book, 0), COLORREF(0x808080));
    // Centred across by the body's anchorCtr, which is not read.
    EXPECT_EQ(box->textAlignH, 1);
    EXPECT_EQ(box->textAlignV, 1);
}

TEST_F(DrawingPartsTest, OpenpyxlCorpusOpensWithImagesAndComments) {
    ASSERT_EQ(Read("drawings_openpyxl.xlsx"), 1);
    const std::vector<std::string> want = {
        "t8 1,1-1,2 pic6",
        "t8 4,4-5,6 pic5",
        "t25 0,0-0,0 note 2,0 Carl hidden 'openpyxl note'",
        "t25 0,0-0,0 note 6,2 Dana hidden 'Line one\nline two'",
    };
    EXPECT_EQ(Objects(book, 0), want);
    EXPECT_EQ(book->pictures.count, 2);
    EXPECT_EQ(book->contentNotKept, 0u);
}

TEST_F(DrawingPartsTest, HandPackageShowsTheReadersRules) {
    ASSERT_EQ(Read("drawings_hand.xlsx"), 1);
    const std::vector<std::string> want = {
        "t30 1,1-3,4 p3 4=5898240 459=19050 462=6 'Inside'",    // ellipse with its fill, line and text
        "t6 4,1-6,4 p1 hidden 'Boxed'",                         // a text box keeps its kind whatever its outline
        "t30 1,5-2,8 p3",                                       // group members at their places in the group
        "t30 2,8-4,11 p5",                                      //
        "t30 14,1-16,4 p0 path 0,0 100,0 100,50 0,0",           // a freeform's points, its close a line back
        "t6 11,1-13,4 p1 'Hello|World' [220Arial 7:210bArial]", // the first run's font, then one run
        "t30 4,5-6,9 p34 connector from 0:3 to 4:0",            // bent connector
        "t8 1,10-2,12 pic6",                                    // one picture shown twice
        "t8 3,10-4,12 pic6",                                    //
        "t8 5,10-6,12 empty",                                   // missing part
        "t8 7,10-8,12 empty",                                   // damaged part
        "t8 9,10-10,12 empty",                                  // a target outside the package
        "t30 8,1-10,2 p1 'Choice shape'",                       // the choice of alternate content, not its fallback
        "t11 1,14-3,15 'Tick me' f1=$A$1",                      // VML check box
        "t16 4,14-5,16",                                        // VML spinner
        "t20 6,14-8,15 f2=$A$1:$A$4",                           // VML drop-down
    };
    EXPECT_EQ(Objects(book, 0), want);
    EXPECT_EQ(book->pictures.count, 1);
    // The empty frames are named once by the open.
    EXPECT_EQ(book->contentNotKept, ContentKinds(ContentNotKeptDrawings));
    const SheetGrid* g = Grid(0);
    const DrawingObject* oval = g->drawingObjects.data[0];
    u32 v = 0;
    EXPECT_TRUE(GetShapeProp(oval, PropFillColor, &v));
    EXPECT_EQ(ShapeColourRgb(v, book, 0), COLORREF(0x00FF00));
    EXPECT_TRUE(GetShapeProp(oval, PropLineColor, &v));
    EXPECT_EQ(ShapeColourRgb(v, book, 0), COLORREF(0x0000FF));
    EXPECT_EQ(oval->textAlignH, 3);
    EXPECT_EQ(oval->textAlignV, 1);
    EXPECT_EQ(U8(oval->name), "Oval 2");
    EXPECT_EQ(g->drawingObjects.data[1]->placement, PlaceMoveOnly);
    const DrawingObject* freeform = g->drawingObjects.data[4];
    const u8* segments = GetShapePropBlock(freeform, PropSegmentInfo);
    ASSERT_NE(segments, nullptr);
    std::vector<u32> codes;
    for (u32 i = 0, n = u32(segments[0]); i < n; ++i) codes.push_back(segments[6 + 2 * i] | segments[7 + 2 * i] << 8);
    EXPECT_EQ(codes, (std::vector<u32>{0x4000, 0xAC00, 1, 0xAC00, 1, 0xAC00, 1, 0xAC00, 0x8000}));
    EXPECT_TRUE(GetShapeProp(freeform, PropGeoRight, &v));
    EXPECT_EQ(v, 100u);
    EXPECT_TRUE(GetShapeProp(freeform, PropGeoBottom, &v));
    EXPECT_EQ(v, 50u);
    const DrawingObject* connector = g->drawingObjects.data[6];
    EXPECT_EQ(connector->placement, PlaceFixed);
    EXPECT_EQ(connector->shapeFlags & 0x80, 0x80u); // flipped vertically
    EXPECT_TRUE(GetShapeProp(connector, PropLineEndArrow, &v));
    EXPECT_EQ(v, 1u);
    EXPECT_TRUE(GetShapeProp(connector, PropConnectorStyle, &v));
    EXPECT_EQ(v, 1u);
    const DrawingObject* check = g->drawingObjects.data[13];
    EXPECT_EQ(check->value, 1);
    EXPECT_EQ(check->noThreeD, 1);
    EXPECT_EQ(g->drawingObjects.data[14]->value, 10); // 20 brought into 5..10
    EXPECT_EQ(g->drawingObjects.data[15]->dropLines, 8);
}

// An object keeps its place inside its cells through save and open: an
// offset that is not a whole number of EMU is written so that it reads back
// as the same fraction of the cell.
TEST_F(DrawingPartsTest, AnchorFractionsSurviveASave) {
    PackageParts parts = WorkbookParts({"S"});
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    auto corner = [](const char* name, i32 col, i32 colOff, i32 row, i32 rowOff) {
        return std::string("<xdr:") + name + "><xdr:col>" + std::to_string(col) + "</xdr:col><xdr:colOff>" +
               std::to_string(colOff) + "</xdr:colOff><xdr:row>" + std::to_string(row) + "</xdr:row><xdr:rowOff>" +
               std::to_string(rowOff) + "</xdr:rowOff></xdr:" + name + ">";
    };
    parts.push_back({u"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData/><drawing r:id=\"rId1\"/></worksheet>"});
    parts.push_back({u"xl/worksheets/_rels/sheet1.xml.rels",
                     "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                     "officeDocument/2006/relationships/drawing\" Target=\"../drawings/drawing1.xml\"/>"
                     "</Relationships>"});
    parts.push_back({u"xl/drawings/drawing1.xml",
                     "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                     "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><xdr:twoCellAnchor>" +
                         corner("from", 1, 596, 2, 2233) + corner("to", 3, 304800, 5, 0) +
                         "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"2\" name=\"R\"/><xdr:cNvSpPr/>"
                         "</xdr:nvSpPr><xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:sp>"
                         "<xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>"});
    ASSERT_TRUE(WritePackageParts(u"\\anchors.xlsx", parts));
    ASSERT_EQ(ReadXlsxFile(u"\\anchors.xlsx"), 1);
    const i32 first = CurrentBook;
    auto fractions = [](const Workbook* b) {
        const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
        if (g == nullptr || g->drawingObjects.count != 1) return std::string("no object");
        const AnchorCorner* a = g->drawingObjects.data[0]->anchor;
        return std::to_string(a[0].column.fraction) + "," + std::to_string(a[0].row.fraction) + " " +
               std::to_string(a[1].column.fraction) + "," + std::to_string(a[1].row.fraction);
    };
    const std::string before = fractions(book);
    ASSERT_EQ(before, "1,3 512,0");
    for (u32 type : {FileTypeXlsx, FileTypeXlsb}) {
        const char16_t* name = type == FileTypeXlsb ? u"\\saved.xlsb" : u"\\saved.xlsx";
        SCOPED_TRACE(U8(name));
        ASSERT_EQ(WriteXlsxFile(first, name, type), 1);
        Workbook* again = NewBook(type);
        ASSERT_EQ(ReadXlsxFile(name), 1);
        EXPECT_EQ(fractions(again), before);
        CurrentBook = first;
    }
}

// Media parts: every kind's stored form gives back the file it came from;
// bytes that are not of the named type are no picture.
TEST(MediaParts, StoredFormsGiveBackTheirFiles) {
    const std::string folder = std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/drawing_pictures/";
    const struct {
        const char* file;
        const char16_t* ext;
        u32 kind;
        const char* writtenExt;
    } cases[] = {
        {"red.png", u"png", PicturePng, "png"},  {"photo.jpg", u"JPG", PictureJpeg, "jpeg"},
        {"box.emf", u"emf", PictureEmf, "emf"},  {"box.wmf", u"wmf", PictureWmf, "wmf"},
        {"blue.bmp", u"bmp", PictureDib, "bmp"}, {"dot.gif", u"gif", PictureOther, "gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(folder + c.file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(bytes.empty());
        Picture* p = PictureFromMediaBytes(reinterpret_cast<const u8*>(bytes.data()), u32(bytes.size()), c.ext);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->format, c.kind);
        u8* back = nullptr;
        u32 size = 0;
        const char *ext = nullptr, *type = nullptr;
        ASSERT_EQ(MediaBytesOfPicture(p, &back, &size, &ext, &type), 1);
        EXPECT_STREQ(ext, c.writtenExt);
        // The placeable header of a WMF is rebuilt at 1440 units an inch.
        if (c.kind != PictureWmf) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(back), size), bytes);
        } else {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(back) + 22, size - 22), bytes.substr(22));
        }
        FreeBlock(&back);
        FreePicture(&p);
        // The same bytes under another type are refused.
        const char16_t* other = c.kind == PicturePng ? u"jpeg" : u"png";
        EXPECT_EQ(PictureFromMediaBytes(reinterpret_cast<const u8*>(bytes.data()), u32(bytes.size()), other), nullptr);
    }
}

// Targets resolve inside the package only.
TEST(MediaParts, TargetsResolveInsideThePackage) {
    const struct {
        const char16_t* target;
        const char* part;
    } cases[] = {
        {u"../media/image1.png", "xl/media/image1.png"},
        {u"/xl/media/a.png", "xl/media/a.png"},
        {u"./x/../b.png", "xl/drawings/b.png"},
        {u"../../../outside.png", ""},
        {u"file:///etc/passwd", ""},
        {u"http://host/a.png", ""},
        {u"", ""},
    };
    for (const auto& c : cases) {
        StrBuf out{};
        const i32 ok = XlsxPackagePartName(u"xl/drawings/drawing1.xml", c.target, &out);
        EXPECT_EQ(ok ? U8(StrBufCStr(&out)) : std::string(), c.part) << U8(c.target);
        StrBufClear(&out, 1);
    }
}

// Saving: the saved package holds the same objects for our reader, in the
// XML and the binary package, and openpyxl finds its images and comments.
class DrawingSaveTest : public DrawingPartsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DrawingSaveTest, SavedObjectsReadBackTheSame) {
    ASSERT_EQ(Read(GetParam()), 1);
    const i32 first = CurrentBook;
    const std::vector<std::string> before = Objects(book, 0);
    const i32 pictures = book->pictures.count;
    for (u32 type : {FileTypeXlsx, FileTypeXlsb}) {
        const std::string name = type == FileTypeXlsb ? "saved.xlsb" : "saved.xlsx";
        SCOPED_TRACE(name);
        ASSERT_EQ(WriteXlsxFile(first, Utf8ToUtf16("\\" + name).c_str(), type), 1);
        std::string out;
        EXPECT_EQ(RunCommand("unzip -tq '" + folder + "/" + name + "'", &out), 0) << out;
        Workbook* again = NewBook(type);
        ASSERT_EQ(ReadXlsxFile(Utf8ToUtf16("\\" + name).c_str()), 1);
        // Frames without a picture are not written.
        std::vector<std::string> kept = before;
        std::erase_if(kept, [](const std::string& o) { return o.ends_with(" empty"); });
        EXPECT_EQ(Objects(again, 0), kept);
        EXPECT_EQ(again->pictures.count, pictures);
        CurrentBook = first;
    }
}

TEST_P(DrawingSaveTest, OpenpyxlKeepsTheImagesAndCommentsOfTheSavedFile) {
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) GTEST_SKIP() << "no openpyxl";
    ASSERT_EQ(Read(GetParam()), 1);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\saved.xlsx", FileTypeXlsx), 1);
    const std::string script = std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/openpyxl_drawings.py";
    std::string before, after;
    ASSERT_EQ(RunCommand("(/usr/bin/python3 '" + script + "' '" + folder + "/saved.xlsx' 2>/dev/null)", &after), 0)
        << after;
    EXPECT_NE(after.find(" image "), std::string::npos) << after;
    // The hand-made package names parts that are not there, which openpyxl
    // refuses; the saved file holds only what was kept.
    if (std::string(GetParam()) == "drawings_hand.xlsx") return;
    ASSERT_EQ(
        RunCommand("(/usr/bin/python3 '" + script + "' '" + folder + "/" + GetParam() + "' 2>/dev/null)", &before), 0)
        << before;
    EXPECT_EQ(after, before);
    EXPECT_NE(after.find(" comment "), std::string::npos) << after;
}

// What the objects cannot hold, a picture's cropping and a shape's gradient
// or pattern fill, is named by the open; a file without them names nothing.
TEST_F(DrawingPartsTest, CroppingAndGradientFillsAreNamedAsNotKept) {
    ASSERT_EQ(Read("drawings_xlsxwriter.xlsx"), 1);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\plain.xlsx", FileTypeXlsx), 1);
    struct Case {
        const char* name;
        const char* mark; // the first place of the edit in drawing1.xml
        i32 after;        // the insert goes after the mark, else before it
        const char* insert;
        u32 expected;
    };
    const Case cases[] = {
        {"plain", "", 0, "", 0},
        {"cropped", "<a:stretch>", 0, "<a:srcRect l=\"12000\"/>", ContentNotKeptDrawingFormats},
        {"uncropped", "<a:stretch>", 0, "<a:srcRect/>", 0},
        {"gradient", "</a:prstGeom>", 1, "<a:gradFill><a:gsLst/></a:gradFill>", ContentNotKeptDrawingFormats},
        {"pattern", "</a:prstGeom>", 1, "<a:pattFill prst=\"pct5\"/>", ContentNotKeptDrawingFormats},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".xlsx";
        ASSERT_TRUE(RewritePackage("plain.xlsx", file, [&](const std::string& name, std::string& bytes) {
            if (name != "xl/drawings/drawing1.xml" || c.mark[0] == 0) return;
            const size_t at = bytes.find(c.mark);
            ASSERT_NE(at, std::string::npos);
            bytes.insert(at + (c.after ? std::string(c.mark).size() : 0), c.insert);
        }));
        Workbook* again = NewBook(FileTypeXlsx);
        ASSERT_EQ(ReadXlsxFile(Utf8ToUtf16("\\" + file).c_str()), 1);
        EXPECT_EQ(again->contentNotKept & ContentNotKeptDrawingFormats, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, DrawingSaveTest,
                         ::testing::Values("drawings_xlsxwriter.xlsx", "drawings_openpyxl.xlsx", "drawings_hand.xlsx"));

} // namespace

namespace {

// Each drawing object of the first sheet in order: its kind, its name and
// the text of its macro.
std::string ObjectsAndMacros(const Workbook* b, i32 bookIndex) {
    const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
    std::string out;
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        out += std::to_string(o->objectType) + " " + Utf16ToUtf8(o->name != nullptr ? o->name : u"");
        if (o->formulas[0].tokenBytes != 0)
            out += " " + Utf16ToUtf8(FormulaToText(&o->formulas[0], {.book = bookIndex,
                                                                    .flags = FormulaTextA1 | FormulaTextNoEquals}));
        out += "\n";
    }
    return out;
}

// A button's macro keeps the case of its name, and the objects keep their
// drawing order, through a save and an open in each package type.
TEST_F(OoxmlReadTest, MacroNamesAndTheDrawingOrderComeBack) {
    ASSERT_EQ(Read("drawings_xlsxwriter.xlsx"), 1);
    const i32 source = CurrentBook;
    ASSERT_NE(ObjectsAndMacros(book, source).find(" say_hello\n"), std::string::npos);
    // A second button whose macro is a procedure of a module, in mixed case.
    AddMixedCaseButton(CurrentBook, 0, Grid(0));
    const std::string before = ObjectsAndMacros(book, source);
    ASSERT_NE(before.find(" Module1.SayHello_Mixed\n"), std::string::npos) << before;
    ForEachPackageSave(source, "order",
                       [&](const Workbook* back) { EXPECT_EQ(ObjectsAndMacros(back, CurrentBook), before); });
}


// An object the program named by its kind and number ("Rectangle 2", as a
// macro's Shapes finds it) keeps that name through a save in each package
// type, whatever kind it is written as.
TEST_F(OoxmlReadTest, ObjectsKeepTheNamesTheProgramGaveThem) {
    PackageParts parts = WorkbookParts({"Sheet1"});
    parts.push_back({u"xl/worksheets/sheet1.xml",
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData/>"
                     "</worksheet>"});
    ASSERT_TRUE(WritePackageParts(u"\\plain.xlsx", parts));
    ASSERT_EQ(ReadXlsxFile(u"\\plain.xlsx"), 1);
    const i32 source = CurrentBook;
    struct Kind {
        i32 type, preset;
    };
    const Kind kinds[] = {{ObjShape, 1}, {ObjShape, 3}, {ObjRectangle, 0}, {ObjOval, 0},
                          {ObjTextBox, 0}, {ObjLine, 0}, {ObjChart, 0}};
    i32 row = 0;
    for (const Kind& k : kinds) {
        DrawingObject* o = NewDrawingObject();
        ASSERT_NE(o, nullptr);
        o->objectType = k.type;
        o->presetType = k.preset;
        if (k.type == ObjChart) {
            o->chart = NewChart();
            ASSERT_NE(o->chart, nullptr);
            InitChart(o->chart);
        }
        o->anchor[0] = {{1, 0}, {row, 0}};
        o->anchor[1] = {{3, 0}, {row + 2, 0}};
        ASSERT_GE(AddDrawingObject(source, 0, o, 1), 0);
        row += 3;
    }
    auto names = [](const Workbook* b) {
        std::vector<std::string> out;
        const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
        for (i32 i = 0; i < g->drawingObjects.count; ++i) out.push_back(U8(GetDrawingObjectName(g->drawingObjects.data[i])));
        return out;
    };
    const std::vector<std::string> before = names(book);
    ASSERT_EQ(before.front(), "Rectangle 1");
    ForEachPackageSave(source, "named", [&](const Workbook* back) { EXPECT_EQ(names(back), before); });
}
} // namespace
