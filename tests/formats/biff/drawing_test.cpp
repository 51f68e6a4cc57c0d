// Drawing objects through .xls: comments with their authors (read back by
// xlrd as well), shapes with names and texts, controls with their links,
// pictures stored once however often shown, connector rules, drawings and
// pictures larger than one record, and damaged drawing records.
#include <algorithm>
#include <string>
#include <vector>

#include "formats/biff/biff8drawing.h"
#include "drawing/freeform.h"
#include "drawing/picture.h"
#include "drawing/shapeaccessors.h"
#include "drawing/pictureinsert.h"
#include "formats/biff/biffrecords.h"
#include "foundation/memory.h"
#include "formula/compiler.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class BiffDrawingTest : public BiffTest {
  protected:
    void SetUp() override {
        BiffTest::SetUp();
        grid = AddSheet(book, u"Sheet1");
        AddSheet(book, u"Empty");
        book->activeSheet = 0;
    }
    DrawingObject* AddObject(i32 type, i32 col, i32 row, i32 col2, i32 row2) {
        return AddObjectAt({type, col, row, col2, row2, 0x6011, 100, 50});
    }
    i32 AddPicture(const std::string& bytes, u32 kind) {
        Picture* p = NewPicture();
        AllocBlock(&p->bytes, u32(bytes.size()));
        memcpy(p->bytes, bytes.data(), bytes.size());
        p->size = u32(bytes.size());
        p->format = kind;
        GrowArrayAppend(&book->pictures, p);
        return book->pictures.count;
    }
    static std::string Text(const char16_t* t) { return Utf8(t != nullptr ? t : u""); }
    SheetGrid* grid = nullptr;
};

std::string FakePng(size_t size) {
    std::string b = "\x89PNG\r\n\x1a\n";
    while (b.size() < size) b.push_back(char(b.size() * 7));
    return b;
}

TEST_F(BiffDrawingTest, CommentsComeBackAndXlrdReadsThem) {
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 2, 1, u"First line\nsecond"), 0);
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 0, 3, u"Caf\u00e9 \u4e2d"), 0);
    SetWideString(&FindCommentShape(grid, 2, 1)->author, u"Ann");
    SetWideString(&FindCommentShape(grid, 0, 3)->author, u"Bo");
    Workbook* again = SaveAndReopen("notes.xls");
    const SheetGrid* g = Grid(again, 0);
    const DrawingObject* a = FindCommentShape(g, 2, 1);
    const DrawingObject* b = FindCommentShape(g, 0, 3);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Text(a->text), "First line\nsecond");
    EXPECT_EQ(Text(a->author), "Ann");
    EXPECT_EQ(Text(b->text), "Caf\u00e9 \u4e2d");
    EXPECT_EQ(Text(b->author), "Bo");
    EXPECT_TRUE(IsDrawingObjectHidden(a));
    EXPECT_EQ(again->contentNotKept & (ContentNotKeptComments | ContentNotKeptDrawings), 0u);
    EXPECT_EQ(XlrdDump(HostPath("notes.xls")), ModelDump(again));
}

TEST_F(BiffDrawingTest, ShapesAndControlsKeepTheirKindsTextsAndLinks) {
    DrawingObject* box = AddObject(ObjTextBox, 1, 1, 4, 6);
    SetWideString(&box->text, u"Hello, \u03a9");
    SetWideString(&box->name, u"Box");
    box->textAlignH = 2;
    box->textAlignV = 1;
    SetShapeProp(box, PropFillColor, 0x00FF00);
    DrawingObject* shape = AddObject(ObjShape, 5, 1, 8, 4);
    shape->presetType = 5;
    DrawingObject* check = AddObject(ObjCheckBox, 1, 8, 3, 9);
    check->value = 1;
    check->formulas[1] = CompileReference(u"$C$20");
    SetWideString(&check->text, u"Tick");
    DrawingObject* spin = AddObject(ObjSpinner, 4, 8, 5, 10);
    spin->value = 7, spin->minValue = 1, spin->maxValue = 30, spin->increment = 2, spin->pageChange = 5;
    spin->formulas[1] = CompileReference(u"$D$20");
    DrawingObject* list = AddObject(ObjListBox, 6, 8, 8, 14);
    list->formulas[2] = CompileReference(u"$E$1:$E$5");
    list->itemCount = 5, list->selection = 2;
    DrawingObject* button = AddObject(ObjButton, 1, 16, 3, 18);
    SetWideString(&button->text, u"Run");
    button->formulas[0] = CompileReference(u"Sheet1!$A$1");

    Workbook* again = SaveAndReopen("shapes.xls");
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 6);
    const DrawingObject* o = g->drawingObjects.data[0];
    EXPECT_EQ(o->objectType, ObjTextBox);
    EXPECT_EQ(Text(o->text), "Hello, \u03a9");
    EXPECT_EQ(Text(o->name), "Box");
    EXPECT_EQ(o->textAlignH, 2);
    EXPECT_EQ(o->textAlignV, 1);
    u32 v = 0;
    EXPECT_TRUE(GetShapeProp(o, PropFillColor, &v));
    EXPECT_EQ(v, 0x00FF00u);
    EXPECT_EQ(o->anchor[0].column.index, 1);
    EXPECT_EQ(o->anchor[0].column.fraction, 100);
    EXPECT_EQ(o->anchor[0].row.fraction, 50);
    EXPECT_EQ(o->anchor[1].row.index, 6);
    EXPECT_EQ(o->shapeId, box->shapeId);
    EXPECT_EQ(g->drawingObjects.data[1]->objectType, ObjShape);
    EXPECT_EQ(g->drawingObjects.data[1]->presetType, 5);
    const DrawingObject* c = g->drawingObjects.data[2];
    EXPECT_EQ(c->objectType, ObjCheckBox);
    EXPECT_EQ(c->value, 1);
    EXPECT_EQ(Text(c->text), "Tick");
    EXPECT_EQ(Utf8(FormulaToText(&c->formulas[1], {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
              "$C$20");
    const DrawingObject* s = g->drawingObjects.data[3];
    EXPECT_EQ(s->objectType, ObjSpinner);
    EXPECT_EQ(std::vector<i32>({s->value, s->minValue, s->maxValue, s->increment, s->pageChange}),
              std::vector<i32>({7, 1, 30, 2, 5}));
    const DrawingObject* l = g->drawingObjects.data[4];
    EXPECT_EQ(l->objectType, ObjListBox);
    EXPECT_EQ(Utf8(FormulaToText(&l->formulas[2], {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
              "$E$1:$E$5");
    EXPECT_EQ(l->itemCount, 5);
    EXPECT_EQ(l->selection, 2);
    const DrawingObject* b = g->drawingObjects.data[5];
    EXPECT_EQ(b->objectType, ObjButton);
    EXPECT_EQ(Text(b->text), "Run");
    EXPECT_NE(b->formulas[0].tokenBytes, 0);
    EXPECT_EQ(Grid(again, 1)->drawingObjects.count, 0);
}

TEST_F(BiffDrawingTest, APictureShownTwiceIsStoredOnceAndKeepsItsBytes) {
    const std::string png = FakePng(20000); // more than one record
    const i32 index = AddPicture(png, 6);
    AddPicture(FakePng(300), 6); // not shown: not written
    for (i32 i = 0; i < 2; ++i) {
        DrawingObject* p = AddObject(ObjPicture, 1 + 4 * i, 1, 3 + 4 * i, 5);
        SetPictureIndex(p, index);
    }
    Workbook* again = SaveAndReopen("pictures.xls");
    ASSERT_EQ(again->pictures.count, 1);
    const Picture* p = again->pictures.data[0];
    EXPECT_EQ(p->format, 6u);
    ASSERT_EQ(p->size, png.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p->bytes), p->size), png);
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 2);
    for (i32 i = 0; i < 2; ++i) {
        EXPECT_EQ(g->drawingObjects.data[i]->objectType, ObjPicture);
        EXPECT_EQ(GetPictureIndex(g->drawingObjects.data[i]), 1);
    }
}

// Each kind of picture file goes into the file in a form BIFF8 holds (a
// WMF as the EMF it converts to, a core-header DIB as a PNG) and comes
// back decodable.
TEST_F(BiffDrawingTest, EveryKindOfPictureIsWrittenInAFormTheFileHolds) {
    const struct {
        const char* file;
        u32 kindBack;
    } cases[] = {{"sample.wmf", 2}, {"sample.emf", 2}, {"core24.bmp", 6},
                 {"rgb24.bmp", 7},  {"rgb.png", 6},    {"progressive.jpg", 5}};
    i32 column = 0;
    for (const auto& c : cases) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/drawing/data/" + c.file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(bytes.empty()) << c.file;
        const std::u16string path = WriteBytes(c.file, bytes);
        Picture* p = ReadPictureFile(path.c_str());
        ASSERT_NE(p, nullptr) << c.file;
        GrowArrayAppend(&book->pictures, p);
        SetPictureIndex(AddObject(ObjPicture, column, 1, column + 2, 6), book->pictures.count);
        column += 3;
    }
    Workbook* again = SaveAndReopen("kinds.xls");
    ASSERT_EQ(again->pictures.count, i32(std::size(cases)));
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, i32(std::size(cases)));
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const i32 index = GetPictureIndex(g->drawingObjects.data[i]);
        ASSERT_GE(index, 1) << cases[i].file;
        Picture* p = again->pictures.data[index - 1];
        EXPECT_EQ(p->format, cases[i].kindBack) << cases[i].file;
        DecodePicture(p);
        EXPECT_NE(p->bitmap, nullptr) << cases[i].file;
    }
}

TEST_F(BiffDrawingTest, ManyObjectsAndConnectorRulesSurviveTheContinuedDrawing) {
    // Enough shapes that the drawing passes 8,192 bytes and goes on in
    // CONTINUE records.
    std::vector<u32> ids;
    for (i32 i = 0; i < 150; ++i) {
        DrawingObject* o = AddObject(ObjRectangle, i % 20, i / 20 * 3, i % 20 + 1, i / 20 * 3 + 2);
        SetWideString(&o->name, (u"Rect " + Utf8ToUtf16(std::to_string(i))).c_str());
        ids.push_back(o->shapeId);
    }
    DrawingObject* line = AddObject(ObjShape, 2, 40, 6, 44);
    line->presetType = 32;
    line->shapeFlags |= ShapeConnector;
    ConnectorRule* rule = NewConnectorRule();
    rule->ruleId = 2;
    rule->beginShape = ids[0];
    rule->endShape = ids[1];
    rule->connectorShape = line->shapeId;
    rule->beginSite = 3;
    rule->endSite = 1;
    GrowArrayAppend(&grid->connectorRules, rule);

    Workbook* again = SaveAndReopen("many.xls");
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 151);
    for (i32 i = 0; i < 150; ++i) {
        EXPECT_EQ(g->drawingObjects.data[i]->shapeId, ids[size_t(i)]);
        EXPECT_EQ(Text(g->drawingObjects.data[i]->name), "Rect " + std::to_string(i));
    }
    ASSERT_EQ(g->connectorRules.count, 1);
    const ConnectorRule* r = g->connectorRules.data[0];
    EXPECT_EQ(std::vector<u32>(
                  {r->ruleId, r->beginShape, r->endShape, r->connectorShape, u32(r->beginSite), u32(r->endSite)}),
              std::vector<u32>({2, ids[0], ids[1], line->shapeId, 3, 1}));
}

// Freeforms of more points than one drawing record holds go whole: the
// shape record goes on in CONTINUE records (the sheet's first one still an
// MSODRAWING), and every point, segment and colour comes back, also for an
// object after them and with nothing for the save to warn of.
TEST_F(BiffDrawingTest, AFreeformTooLongForOneRecordGoesOnInContinueRecords) {
    std::vector<Point> zigzag, wave;
    for (i32 k = 0; k < 3000; ++k) zigzag.push_back({k * 5, (k % 2) * 400});
    zigzag.push_back({0, 0});
    for (i32 k = 0; k < 2500; ++k) wave.push_back({k * 4, (k % 7) * 50});
    DrawingObject* closed = AddObject(ObjPolygon, 1, 1, 6, 8);
    ASSERT_TRUE(SetStrokeGeometry(closed, zigzag.data(), i32(zigzag.size()), StrokeLines, 15000, 400));
    SetShapeFillColor(closed, 12);
    DrawingObject* open = AddObject(ObjPolygon, 7, 1, 9, 8);
    ASSERT_TRUE(SetStrokeGeometry(open, wave.data(), i32(wave.size()), StrokeCurve, 10000, 300));
    SetShapeProp(open, PropShapePath, 0);
    SetShapeLineColor(open, 10);
    AddObject(ObjRectangle, 1, 10, 3, 12);
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), 0u);
    const i32 first = CurrentBook;

    Workbook* again = SaveAndReopen("long.xls");
    // The records of the drawing as they follow one another.
    ByteBuf stream{};
    ASSERT_TRUE(BuildBiff8Stream(first, &stream));
    std::string seen;
    BiffStream walk;
    InitBiffStream(&walk, stream.data, u32(stream.count));
    while (BiffNextRecord(&walk))
        if (walk.id == BiffMsoDrawing || walk.id == BiffContinue || walk.id == 0x005D)
            seen += (walk.id == BiffMsoDrawing ? "D"
                     : walk.id == BiffContinue ? "C"
                                               : "O") +
                    std::to_string(walk.length) + " ";
    ByteBufClear(&stream, 1);
    EXPECT_EQ(seen.substr(0, 13), "D8224 C8224 C") << seen;
    EXPECT_NE(seen.find(" O26 C8224 C8224 C8224 C8224 C"), std::string::npos) << seen;

    const SheetGrid* before = Grid(BookAt(first), 0);
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 3);
    for (i32 i = 0; i < 2; ++i) {
        const DrawingObject* a = before->drawingObjects.data[i];
        const DrawingObject* b = g->drawingObjects.data[i];
        EXPECT_EQ(b->objectType, ObjPolygon);
        EXPECT_EQ(FreeformPathKind(b), FreeformPathKind(a));
        ASSERT_EQ(FreeformVertexCount(b), FreeformVertexCount(a));
        ASSERT_EQ(FreeformSegmentCount(b), FreeformSegmentCount(a));
        i32 same = 1;
        for (i32 k = 0; k < FreeformVertexCount(a); ++k) {
            Point p{}, q{};
            FreeformVertex(a, k, &p);
            FreeformVertex(b, k, &q);
            same &= p.x == q.x && p.y == q.y;
        }
        for (i32 k = 0; k < FreeformSegmentCount(a); ++k) same &= FreeformSegment(a, k) == FreeformSegment(b, k);
        EXPECT_TRUE(same) << i;
    }
    EXPECT_EQ(GetShapeFillColor(g->drawingObjects.data[0]), 12);
    EXPECT_EQ(GetShapeLineColor(g->drawingObjects.data[1]), 10);
    EXPECT_EQ(g->drawingObjects.data[2]->objectType, ObjRectangle);
    EXPECT_EQ(g->drawingObjects.data[2]->anchor[0].row.index, 10);
}

// Another writer may split a long shape record anywhere, also where one of
// its OfficeArt records ends (before the anchor, before the client data):
// the CONTINUE records right after a drawing record are its own.
TEST_F(BiffDrawingTest, AShapeRecordSplitAtAnyBoundaryOpensWhole) {
    std::vector<Point> zigzag;
    for (i32 k = 0; k < 3000; ++k) zigzag.push_back({k * 5, (k % 2) * 400});
    ASSERT_TRUE(SetStrokeGeometry(AddObject(ObjPolygon, 1, 1, 6, 8), zigzag.data(), 3000, StrokeLines, 15000, 400));
    AddObject(ObjRectangle, 1, 10, 3, 12);
    ByteBuf built{};
    ASSERT_TRUE(BuildBiff8Stream(CurrentBook, &built));
    const std::vector<u8> good(built.data, built.data + built.count);
    ByteBufClear(&built, 1);
    // The first shape record, joined, and where its records lie.
    BiffStream walk;
    InitBiffStream(&walk, good.data(), u32(good.size()));
    size_t from = 0, to = 0;
    std::vector<u8> shape;
    while (BiffNextRecord(&walk)) {
        if (walk.id == BiffMsoDrawing && shape.empty()) from = size_t(walk.body - good.data()) - 4;
        if (walk.id == BiffMsoDrawing || (walk.id == BiffContinue && !shape.empty() && to == 0))
            shape.insert(shape.end(), walk.body, walk.body + walk.length);
        if (walk.id == 0x005D && to == 0) to = size_t(walk.body - good.data()) - 4;
    }
    ASSERT_GT(shape.size(), 8224u);
    const u8 anchorHeader[] = {0, 0, 0x10, 0xF0, 18, 0, 0, 0};
    const size_t anchorAt =
        size_t(std::search(shape.begin(), shape.end(), anchorHeader, anchorHeader + 8) - shape.begin());
    ASSERT_LT(anchorAt, shape.size());
    for (size_t cut : {anchorAt, anchorAt + 8 + 18, size_t(8224 * 2)}) {
        // Records of at most 8,224 bytes, one of them ending at cut.
        std::vector<u8> stream(good.begin(), good.begin() + i64(from));
        auto put = [&](u32 id, size_t at, size_t n) {
            const u8 head[] = {u8(id), u8(id >> 8), u8(n), u8(n >> 8)};
            stream.insert(stream.end(), head, head + 4);
            stream.insert(stream.end(), shape.begin() + i64(at), shape.begin() + i64(at + n));
        };
        size_t at = 0;
        u32 id = BiffMsoDrawing;
        for (size_t end : {cut, shape.size()})
            while (at < end) {
                const size_t n = std::min<size_t>(end - at, 8224);
                put(id, at, n);
                at += n;
                id = BiffContinue;
            }
        stream.insert(stream.end(), good.begin() + i64(to), good.end());
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(17);
        i32 message = 0;
        ASSERT_TRUE(ReadBiff8StreamBytes(stream.data(), u32(stream.size()), &message)) << cut;
        const SheetGrid* g = Grid(BookAt(CurrentBook), 0);
        ASSERT_EQ(g->drawingObjects.count, 2) << cut;
        EXPECT_EQ(FreeformVertexCount(g->drawingObjects.data[0]), 3000) << cut;
        EXPECT_EQ(g->drawingObjects.data[0]->anchor[1].row.index, 8) << cut;
        EXPECT_EQ(g->drawingObjects.data[1]->objectType, ObjRectangle) << cut;
    }
}

// An FOPT record of the properties {id, value, complex data}, the complex
// data after the table in property order.
struct FoptProp {
    u16 id;
    u32 value;
    std::vector<u8> data;
};
std::vector<u8> Fopt(const std::vector<FoptProp>& props) {
    std::vector<u8> table, complex;
    auto put = [](std::vector<u8>* to, u32 v, i32 n) {
        for (i32 k = 0; k < n; ++k) to->push_back(u8(v >> (8 * k)));
    };
    for (const FoptProp& p : props) {
        put(&table, p.id, 2);
        put(&table, p.value, 4);
        complex.insert(complex.end(), p.data.begin(), p.data.end());
    }
    std::vector<u8> out;
    put(&out, 3 | u32(props.size()) << 4, 2);
    put(&out, 0xF00B, 2);
    put(&out, u32(table.size() + complex.size()), 4);
    out.insert(out.end(), table.begin(), table.end());
    out.insert(out.end(), complex.begin(), complex.end());
    return out;
}
// An array property's data: the header (count, count allocated, element
// size) and count elements of size bytes.
std::vector<u8> ArrayData(u16 count, u16 size) {
    std::vector<u8> d = {u8(count), u8(count >> 8), u8(count), u8(count >> 8), u8(size), u8(size >> 8)};
    for (u32 k = 0; k < u32(count) * (size == 0xFFF0 ? 4 : size); ++k) d.push_back(u8(k * 3 + 1));
    return d;
}
std::vector<u8> NameData(const std::u16string& name) {
    std::vector<u8> d;
    for (char16_t c : name + u'\0') d.insert(d.end(), {u8(c), u8(c >> 8)});
    return d;
}

// The arrays before a shape's name are sized however the writer counted
// them (peer A: its value without the 6-byte header for every array, or
// with the header for the vertices too): the names after them read as the
// file holds them.
TEST_F(BiffDrawingTest, ArraysSizedEitherWayLeaveTheNameAfterThemWhole) {
    // Each named, so that each is written with a property table.
    for (DrawingObject* o : {AddObject(ObjTextBox, 1, 1, 4, 6), AddObject(ObjShape, 5, 1, 8, 4),
                             AddObject(ObjShape, 5, 6, 8, 9)}) {
        SetWideString(&o->name, u"x");
        if (o->objectType == ObjShape) o->presetType = 1;
    }
    const auto elements = [](const std::vector<u8>& d) { return u32(d.size() - 6); };
    const std::vector<u8> segments = ArrayData(3, 2), guides = ArrayData(2, 4), vertices = ArrayData(4, 8),
                          halves = ArrayData(4, 0xFFF0), shades = ArrayData(2, 8);
    // Per object: the FOPT that stands in for the one written, the name.
    const std::vector<std::pair<std::vector<FoptProp>, std::string>> fopts = {
        {{{0x0080, 0, {}},
          {0x8000 | 0x146, elements(segments), segments},
          {0x8000 | 0x155, elements(guides), guides},
          {0x8000 | 0x156, elements(guides), guides},
          {0x8000 | 0x197, elements(shades), shades},
          {0xC380, 12, NameData(u"Frame")}},
         "Frame"},
        {{{0x8000 | 0x145, u32(vertices.size()), vertices},
          {0x8000 | 0x146, u32(segments.size()), segments},
          {0xC380, 14, NameData(u"MyRect")}},
         "MyRect"},
        {{{0x8000 | 0x145, elements(halves), halves},
          {0x8000 | 0x146, u32(segments.size()), segments},
          {0x8000 | 0x151, elements(halves), halves},
          {0xC380, 10, NameData(u"Half")}},
         "Half"},
    };
    ByteBuf built{};
    ASSERT_TRUE(BuildBiff8Stream(CurrentBook, &built));
    const std::vector<u8> good(built.data, built.data + built.count);
    ByteBufClear(&built, 1);
    // Each shape record with its FOPT replaced and its containers' lengths
    // moved by the difference.
    std::vector<u8> stream;
    BiffStream walk;
    InitBiffStream(&walk, good.data(), u32(good.size()));
    size_t shape = 0;
    while (BiffNextRecord(&walk)) {
        std::vector<u8> body(walk.body, walk.body + walk.length);
        const u8 header[] = {0x0B, 0xF0};
        const auto at = std::search(body.begin(), body.end(), header, header + 2);
        if (walk.id == BiffMsoDrawing && at != body.end() && shape < fopts.size()) {
            const size_t fopt = size_t(at - body.begin()) - 2;
            const u32 old = 8 + (body[fopt + 4] | body[fopt + 5] << 8 | body[fopt + 6] << 16);
            const std::vector<u8> repl = Fopt(fopts[shape].first);
            body.erase(body.begin() + i64(fopt), body.begin() + i64(fopt + old));
            body.insert(body.begin() + i64(fopt), repl.begin(), repl.end());
            // The lengths of the containers that hold the FOPT: the
            // drawing's, the group's and the shape's own.
            for (size_t k = 0; k + 8 <= fopt; k += 8) {
                const u32 type = body[k + 2] | body[k + 3] << 8, length = body[k + 4] | body[k + 5] << 8;
                if (type < 0xF002 || type > 0xF004) {
                    k += length;
                    continue;
                }
                if (k + 8 + length < fopt + old) continue;
                const u32 moved = length + u32(repl.size()) - old;
                body[k + 4] = u8(moved), body[k + 5] = u8(moved >> 8);
            }
            ++shape;
        }
        stream.insert(stream.end(), {u8(walk.id), u8(walk.id >> 8), u8(body.size()), u8(body.size() >> 8)});
        stream.insert(stream.end(), body.begin(), body.end());
    }
    ASSERT_EQ(shape, fopts.size());
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    book = NewBook(17);
    i32 message = 0;
    ASSERT_TRUE(ReadBiff8StreamBytes(stream.data(), u32(stream.size()), &message));
    const SheetGrid* g = Grid(BookAt(CurrentBook), 0);
    ASSERT_EQ(g->drawingObjects.count, i32(fopts.size()));
    for (size_t i = 0; i < fopts.size(); ++i) EXPECT_EQ(Text(g->drawingObjects.data[i]->name), fopts[i].second) << i;
    // The vertices come whole, however their size was counted.
    for (i32 i : {1, 2}) {
        const u8* v = GetShapePropBlock(g->drawingObjects.data[i], PropVertices);
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v[0], 4) << i;
    }
}

// Every byte of the drawing records changed in turn (to 0xFF and to 0):
// each copy opens or fails without reading outside its records.
TEST_F(BiffDrawingTest, ChangedDrawingBytesNeverReadOutsideTheirRecords) {
    DrawingObject* o = AddObject(ObjCheckBox, 1, 1, 3, 3);
    SetWideString(&o->text, u"text");
    SetWideString(&o->name, u"Named");
    o->formulas[1] = CompileReference(u"$A$1");
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 4, 4, u"note"), 0);
    SetPictureIndex(AddObject(ObjPicture, 5, 5, 7, 7), AddPicture(FakePng(100), 6));
    ByteBuf stream{};
    ASSERT_TRUE(BuildBiff8Stream(CurrentBook, &stream));
    const std::vector<u8> good(stream.data, stream.data + stream.count);
    ByteBufClear(&stream, 1);
    std::vector<std::pair<u32, u32>> bodies; // offset and length of each drawing record's body
    BiffStream walk;
    InitBiffStream(&walk, good.data(), u32(good.size()));
    while (BiffNextRecord(&walk))
        if (walk.id == BiffMsoDrawing || walk.id == BiffMsoDrawingGroup || walk.id == 0x005D || walk.id == 0x01B6 ||
            walk.id == BiffNote || walk.id == BiffContinue)
            bodies.emplace_back(u32(walk.body - good.data()), walk.length);
    ASSERT_GE(bodies.size(), 5u);
    ReadEachDamagedByte(good, bodies, 17, ReadBiff8StreamBytes);
}

// The file's grid ends at row 65535 and column 255: a comment of a cell
// past it, or an object that starts past it, is not written (the save says
// so) rather than written at the row or column its low bits give; an
// object that only ends past it ends at the grid's edge.
TEST_F(BiffDrawingTest, ObjectsPastTheGridAreLeftOutAndObjectsReachingPastItEndAtItsEdge) {
    auto note = [](i32 row, i32 col, const char16_t* text) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjComment;
        o->noteRow = row, o->noteColumn = col;
        SetWideString(&o->text, text);
        EXPECT_GE(CreateCommentShape(CurrentBook, 0, o), 0);
    };
    note(2, 1, u"kept");
    note(70000, 1, u"row past the grid");
    note(3, 300, u"column past the grid");
    SetWideString(&AddObject(ObjTextBox, 2, 80000, 4, 80006)->text, u"far down");
    const DrawingObject* farRight = AddObject(ObjRectangle, 400, 1, 402, 3);
    const DrawingObject* oval = AddObject(ObjOval, 250, 65530, 260, 65600);
    // A connector from the oval to the rectangle past the grid, and one
    // past the grid itself.
    auto connector = [&](i32 col, i32 row, u32 ruleId) {
        DrawingObject* line = AddObject(ObjShape, col, row, col + 2, row + 2);
        line->presetType = 32;
        line->shapeFlags |= ShapeConnector;
        ConnectorRule* rule = NewConnectorRule();
        rule->ruleId = ruleId;
        rule->beginShape = oval->shapeId;
        rule->endShape = farRight->shapeId;
        rule->connectorShape = line->shapeId;
        rule->beginSite = 2;
        rule->endSite = 0;
        GrowArrayAppend(&grid->connectorRules, rule);
        return line->shapeId;
    };
    const u32 inside = connector(5, 100, 2);
    connector(5, 90000, 4);
    EXPECT_NE(BiffContentNotHeld(CurrentBook, 17) & ContentNotKeptComments, 0u);
    EXPECT_NE(BiffContentNotHeld(CurrentBook, 17) & ContentNotKeptDrawings, 0u);

    Workbook* again = SaveAndReopen("pastgrid.xls");
    const SheetGrid* g = Grid(again, 0);
    std::vector<std::string> kept;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        char buf[96];
        snprintf(buf, sizeof buf, "%d %d,%d-%d,%d", o->objectType, o->anchor[0].column.index, o->anchor[0].row.index,
                 o->anchor[1].column.index, o->anchor[1].row.index);
        std::string line = buf;
        if (o->objectType == ObjComment)
            line += " note " + std::to_string(o->noteRow) + "," + std::to_string(o->noteColumn) + " " + Text(o->text);
        kept.push_back(line);
    }
    ASSERT_EQ(kept.size(), 3u) << ::testing::PrintToString(kept);
    EXPECT_NE(kept[0].find("note 2,1 kept"), std::string::npos) << kept[0];
    EXPECT_EQ(kept[1], std::to_string(ObjOval) + " 250,65530-255,65535");
    // The connector kept keeps its rule, joined at the oval only.
    ASSERT_EQ(g->connectorRules.count, 1);
    const ConnectorRule* r = g->connectorRules.data[0];
    EXPECT_EQ(std::vector<i64>({r->ruleId, r->beginShape, r->endShape, r->connectorShape, r->beginSite, r->endSite}),
              std::vector<i64>({2, oval->shapeId, 0, inside, 2, -1}));
    // A peer reads the one comment at its cell.
    EXPECT_EQ(XlrdDump(HostPath("pastgrid.xls")), ModelDump(again));
}

} // namespace
