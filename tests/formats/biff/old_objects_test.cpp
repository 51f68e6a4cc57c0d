// Drawing objects of BIFF5/7 files: shapes, controls with their links and
// texts, pictures kept as stored, and comments (also those longer than one
// NOTE record) come back after a save in BIFF5 and BIFF7; damaged OBJ
// records never read past themselves.
#include <string>
#include <vector>

#include "drawing/freeform.h"
#include "drawing/picture.h"
#include "drawing/pictureinsert.h"
#include "drawing/shapeaccessors.h"
#include "formats/biff/biff8write.h"
#include "formats/biff/biffrecords.h"
#include "formula/compiler.h"
#include "foundation/memory.h"
#include "package/cfbreader.h"
#include "foundation/locale.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/picture.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class OldObjectsTest : public BiffTest, public ::testing::WithParamInterface<u32> {
  protected:
    void SetUp() override {
        BiffTest::SetUp();
        grid = AddSheet(book, u"Sheet1");
        AddSheet(book, u"Other");
        book->activeSheet = 0;
    }
    DrawingObject* AddObject(i32 type, i32 col, i32 row, i32 col2, i32 row2) {
        return AddObjectAt({type, col, row, col2, row2, 0x11, 128, 64});
    }
    std::string FormulaText(const TokenArray* t) {
        if (t->tokenBytes == 0) return "-";
        return Utf8(FormulaToText(t, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }
    Workbook* SaveAndReopenOld(const std::string& name) {
        EXPECT_EQ(WriteBiff5Book(CurrentBook, DevicePath(name).c_str(), GetParam()).code, FormatDone);
        Workbook* again = NewBook(13);
        HANDLE h = CreateFileW(DevicePath(name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        std::u16string path = DevicePath(name);
        FormatInput input{path.c_str(), h, nullptr, 13};
        EXPECT_EQ(ReadBiffCompoundBook(again, &input).code, FormatDone);
        CloseHandle(h);
        return again;
    }
    static std::string Text(const char16_t* t) { return Utf8(t != nullptr ? t : u""); }
    SheetGrid* grid = nullptr;
};

TEST_P(OldObjectsTest, ShapesControlsPicturesAndCommentsComeBack) {
    DrawingObject* box = AddObject(ObjTextBox, 1, 1, 4, 5);
    SetWideString(&box->text, u"Caf\u00e9 box");
    box->textAlignH = 2;
    box->textAlignV = 1;
    SetShapeFillColor(box, 13);
    DrawingObject* button = AddObject(ObjButton, 5, 1, 7, 3);
    SetWideString(&button->text, u"Go");
    SetWideString(&button->name, u"Button 2");
    button->formulas[0] = CompileReference(u"Sheet1!$A$1");
    DrawingObject* check = AddObject(ObjCheckBox, 1, 6, 3, 7);
    SetWideString(&check->text, u"Tick");
    check->value = 1;
    check->formulas[1] = CompileReference(u"Other!$B$2");
    DrawingObject* list = AddObject(ObjListBox, 4, 6, 6, 12);
    list->formulas[2] = CompileReference(u"$E$1:$E$4");
    list->itemCount = 4, list->selection = 3;
    DrawingObject* spin = AddObject(ObjSpinner, 7, 6, 8, 8);
    spin->value = 5, spin->minValue = 1, spin->maxValue = 9, spin->increment = 1, spin->pageChange = 2;
    spin->formulas[1] = CompileReference(u"$F$1");
    DrawingObject* line = AddObject(ObjLine, 1, 14, 4, 16);
    SetShapeEndArrow(line, 1);
    line->shapeFlags |= ShapeFlipV;
    DrawingObject* round = AddObject(ObjShape, 5, 14, 7, 16);
    round->presetType = 2;
    // A DIB with the short core header, kept as stored.
    Picture* p = NewPicture();
    const u8 dib[] = {12, 0, 0, 0, 2, 0, 2, 0, 1, 0, 24, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0};
    AllocBlock(&p->bytes, sizeof dib);
    memcpy(p->bytes, dib, sizeof dib);
    p->size = sizeof dib;
    p->format = 7;
    GrowArrayAppend(&book->pictures, p);
    SetPictureIndex(AddObject(ObjPicture, 9, 1, 11, 4), book->pictures.count);
    std::u16string longNote(3000, u'n');
    longNote[2999] = u'!';
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 3, 3, longNote.c_str()), 0);
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 0, 0, u"short"), 0);

    Workbook* again = SaveAndReopenOld("objects.xls");
    const SheetGrid* g = Grid(again, 0);
    std::vector<const DrawingObject*> shapes;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->objectType != ObjComment) shapes.push_back(g->drawingObjects.data[i]);
    ASSERT_EQ(shapes.size(), 8u);
    EXPECT_EQ(shapes[0]->objectType, ObjTextBox);
    EXPECT_EQ(Text(shapes[0]->text), "Caf\u00e9 box");
    EXPECT_EQ(shapes[0]->textAlignH, 2);
    EXPECT_EQ(shapes[0]->textAlignV, 1);
    EXPECT_EQ(GetShapeFillColor(shapes[0]), 13);
    EXPECT_EQ(shapes[0]->anchor[0].column.fraction, 128);
    EXPECT_EQ(shapes[0]->anchor[1].row.index, 5);
    EXPECT_EQ(shapes[1]->objectType, ObjButton);
    EXPECT_EQ(Text(shapes[1]->text), "Go");
    EXPECT_EQ(Text(shapes[1]->name), "Button 2");
    EXPECT_EQ(FormulaText(&shapes[1]->formulas[0]), "Sheet1!$A$1");
    EXPECT_EQ(shapes[2]->objectType, ObjCheckBox);
    EXPECT_EQ(Text(shapes[2]->text), "Tick");
    EXPECT_EQ(shapes[2]->value, 1);
    EXPECT_EQ(FormulaText(&shapes[2]->formulas[1]), "Other!$B$2");
    EXPECT_EQ(shapes[3]->objectType, ObjListBox);
    EXPECT_EQ(FormulaText(&shapes[3]->formulas[2]), "$E$1:$E$4");
    EXPECT_EQ(shapes[3]->itemCount, 4);
    EXPECT_EQ(shapes[3]->selection, 3);
    EXPECT_EQ(shapes[4]->objectType, ObjSpinner);
    EXPECT_EQ(std::vector<i32>({shapes[4]->value, shapes[4]->minValue, shapes[4]->maxValue, shapes[4]->pageChange}),
              std::vector<i32>({5, 1, 9, 2}));
    EXPECT_EQ(FormulaText(&shapes[4]->formulas[1]), "$F$1");
    EXPECT_EQ(shapes[5]->objectType, ObjLine);
    EXPECT_EQ(GetShapeEndArrow(shapes[5]), 1);
    EXPECT_EQ(shapes[5]->shapeFlags & (ShapeFlipH | ShapeFlipV), ShapeFlipV);
    EXPECT_EQ(shapes[6]->objectType, ObjShape);
    EXPECT_EQ(shapes[6]->presetType, 2);
    EXPECT_EQ(shapes[7]->objectType, ObjPicture);
    ASSERT_EQ(GetPictureIndex(shapes[7]), 1);
    ASSERT_EQ(again->pictures.count, 1);
    EXPECT_EQ(std::vector<u8>(again->pictures.data[0]->bytes, again->pictures.data[0]->bytes + sizeof dib),
              std::vector<u8>(dib, dib + sizeof dib));
    // The picture read carries the digest of its bytes, by which the store
    // knows it again.
    u8 digest[16];
    ComputeMd4(dib, sizeof dib, digest);
    EXPECT_EQ(std::vector<u8>(again->pictures.data[0]->digest, again->pictures.data[0]->digest + 16),
              std::vector<u8>(digest, digest + 16));
    const DrawingObject* note = FindCommentShape(g, 3, 3);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Text(note->text), Utf8(longNote.c_str()));
    ASSERT_NE(FindCommentShape(g, 0, 0), nullptr);
    EXPECT_EQ(Text(FindCommentShape(g, 0, 0)->text), "short");
}

// Arcs and freeforms keep their fill and outline colours; a freeform keeps
// its points and whether it is closed; a preset shape the older objects do
// not have goes as the polygon of its outline, flips applied.
TEST_P(OldObjectsTest, ArcsFreeformsAndPresetShapesKeepTheirOutlinesAndColours) {
    DrawingObject* arc = AddObject(ObjArc, 1, 1, 3, 4);
    SetShapeFillColor(arc, 13);
    SetShapeLineColor(arc, 10);
    DrawingObject* freeform = AddObject(ObjPolygon, 4, 1, 7, 5);
    const Point corners[] = {{0, 0}, {100, 0}, {100, 50}, {40, 80}, {0, 0}};
    ASSERT_TRUE(SetStrokeGeometry(freeform, corners, 5, StrokeLines, 100, 80));
    SetShapeFillColor(freeform, 12);
    SetShapeLineColor(freeform, 17);
    DrawingObject* diamond = AddObject(ObjShape, 8, 1, 10, 4);
    diamond->presetType = 4;
    SetShapeFillColor(diamond, 11);
    DrawingObject* triangle = AddObject(ObjShape, 8, 6, 10, 9);
    triangle->presetType = 5;
    triangle->shapeFlags |= ShapeFlipV;

    Workbook* again = SaveAndReopenOld("shapes.xls");
    // Each OBJ without a macro ends with the empty name-and-formula word
    // after its fixed part (44 bytes for an arc, 66 for a polygon); each
    // polygon's points follow in a COORDLIST.
    {
        CfbReader cfb;
        PrepareCfbReader(&cfb);
        ASSERT_TRUE(CfbOpenFile(&cfb, DevicePath("shapes.xls").c_str()));
        ASSERT_TRUE(CfbOpenStream(&cfb, CfbFindStream(&cfb, 0, u"Book")));
        std::vector<u8> stream(cfb.streamSize);
        CfbRead(&cfb, stream.data(), i32(stream.size()));
        CfbCloseFile(&cfb);
        std::string seen;
        for (size_t at = 0; at + 4 <= stream.size();) {
            const u8* p = stream.data() + at;
            const u32 id = p[0] | (p[1] << 8), length = p[2] | (p[3] << 8);
            if (id == 0x005D && length >= 6) seen += std::to_string(p[8]) + ":" + std::to_string(length) + " ";
            if (id == 0x00A9) seen += "points:" + std::to_string(length / 4) + " ";
            at += 4 + length;
        }
        EXPECT_EQ(seen.substr(0, 25), "4:46 9:68 points:5 9:68 p");
    }
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 4);
    const DrawingObject* const* back = g->drawingObjects.data;
    EXPECT_EQ(back[0]->objectType, ObjArc);
    EXPECT_EQ(GetShapeFillColor(back[0]), 13);
    EXPECT_EQ(GetShapeLineColor(back[0]), 10);
    EXPECT_TRUE(ShapeHasLine(back[0]));

    EXPECT_EQ(back[1]->objectType, ObjPolygon);
    EXPECT_EQ(GetShapeFillColor(back[1]), 12);
    EXPECT_EQ(GetShapeLineColor(back[1]), 17);
    EXPECT_EQ(FreeformPathKind(back[1]), 1);
    ASSERT_EQ(FreeformVertexCount(back[1]), 5);
    // The points in the polygon space of the object's rectangle.
    Point p{};
    FreeformVertex(back[1], 2, &p);
    EXPECT_NEAR(p.x, 0x4000, 2);
    EXPECT_NEAR(p.y, 0x4000 * 50 / 80, 2);
    EXPECT_EQ(back[1]->anchor[1].column.index, 7);

    // The diamond's four corners (and the closing one).
    EXPECT_EQ(back[2]->objectType, ObjPolygon);
    EXPECT_EQ(GetShapeFillColor(back[2]), 11);
    EXPECT_EQ(FreeformPathKind(back[2]), 1);
    EXPECT_GE(FreeformVertexCount(back[2]), 4);
    EXPECT_EQ(back[2]->anchor[0].column.index, 8);
    // The flipped triangle points down: its apex is at the bottom.
    EXPECT_EQ(back[3]->objectType, ObjPolygon);
    i32 lowest = 0, apexX = -1;
    for (i32 k = 0; k < FreeformVertexCount(back[3]); ++k) {
        FreeformVertex(back[3], k, &p);
        if (p.y > lowest) lowest = p.y, apexX = p.x;
    }
    EXPECT_GT(lowest, 0x3F00);
    EXPECT_NEAR(apexX, 0x2000, 0x100);
}

// Every kind of object keeps its name, and a freeform of the shape kind (as
// the newer files and OpenDocument give them) is one polygon, not one for
// its fill and one for its outline; a rectangle or oval preset is the
// rectangle or oval of the older files.
TEST_P(OldObjectsTest, ObjectsKeepTheirNamesAndAFreeformIsOnePolygon) {
    struct Case {
        i32 type, preset;
        const char16_t* name;
        i32 typeBack;
    };
    const Case cases[] = {
        {ObjLine, 0, u"Line 1", ObjLine},          {ObjRectangle, 0, u"Box", ObjRectangle},
        {ObjOval, 0, u"Round one", ObjOval},       {ObjArc, 0, u"Arc 4", ObjArc},
        {ObjTextBox, 0, u"TextBox 8", ObjTextBox}, {ObjShape, 1, u"MyRect", ObjRectangle},
        {ObjShape, 3, u"MyOval", ObjOval},         {ObjShape, 0, u"Freeform 2", ObjPolygon},
        {ObjShape, 4, u"Diamond 9", ObjPolygon},   {ObjCheckBox, 0, u"Check Box 3", ObjCheckBox},
        {ObjSpinner, 0, u"Spinner 5", ObjSpinner}, {ObjListBox, 0, u"List 6", ObjListBox},
        {ObjGroupBox, 0, u"Group 7", ObjGroupBox}, {ObjLabel, 0, u"Label", ObjLabel},
    };
    i32 row = 1;
    for (const Case& c : cases) {
        DrawingObject* o = AddObject(c.type, 1, row, 3, row + 2);
        o->presetType = c.preset;
        SetWideString(&o->name, c.name);
        if (c.type == ObjShape && c.preset == 0) {
            const Point corners[] = {{0, 0}, {100, 0}, {100, 50}, {40, 80}, {0, 0}};
            ASSERT_TRUE(SetStrokeGeometry(o, corners, 5, StrokeLines, 100, 80));
        }
        if (c.type == ObjLine) o->formulas[0] = CompileReference(u"Sheet1!$A$1");
        if (c.type == ObjTextBox) SetWideString(&o->text, u"Hello");
        row += 3;
    }
    Workbook* again = SaveAndReopenOld("names.xls");
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, i32(std::size(cases)));
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        SCOPED_TRACE(Utf8(cases[i].name));
        EXPECT_EQ(o->objectType, cases[i].typeBack);
        EXPECT_EQ(Text(o->name), Utf8(cases[i].name));
    }
    // The name stands before the macro, which still reads.
    EXPECT_EQ(FormulaText(&g->drawingObjects.data[0]->formulas[0]), "Sheet1!$A$1");
    EXPECT_EQ(Text(g->drawingObjects.data[4]->text), "Hello");
    EXPECT_EQ(FreeformVertexCount(g->drawingObjects.data[7]), 5);
}

// The records of the "Book" stream of a saved file: id and length.
std::vector<std::pair<u32, u32>> BookRecords(const std::u16string& path) {
    std::vector<std::pair<u32, u32>> out;
    CfbReader cfb;
    PrepareCfbReader(&cfb);
    if (!CfbOpenFile(&cfb, path.c_str())) return out;
    if (CfbOpenStream(&cfb, CfbFindStream(&cfb, 0, u"Book"))) {
        std::vector<u8> stream(cfb.streamSize);
        CfbRead(&cfb, stream.data(), i32(stream.size()));
        for (size_t at = 0; at + 4 <= stream.size();) {
            const u8* p = stream.data() + at;
            out.emplace_back(u32(p[0] | (p[1] << 8)), u32(p[2] | (p[3] << 8)));
            at += 4 + out.back().second;
        }
    }
    CfbCloseFile(&cfb);
    return out;
}

// The points a polygon of the older files holds for a freeform.
std::vector<Point> PolygonPointsOf(const DrawingObject* o) {
    PointArray points{};
    BuildFreeformPath(o, 0x4000, 0x4000, &points);
    std::vector<Point> out(points.data, points.data + points.count);
    PointArrayClear(&points, 1);
    return out;
}

std::vector<Point> VerticesOf(const DrawingObject* o) {
    std::vector<Point> out(size_t(FreeformVertexCount(o)));
    for (size_t k = 0; k < out.size(); ++k) FreeformVertex(o, i32(k), &out[k]);
    return out;
}

bool SamePoint(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SamePoint);
}

// Freeforms of thousands of points keep every one: the COORDLIST goes on in
// CONTINUE records of at most 2,080 bytes, and the save has nothing to warn
// of.
TEST_P(OldObjectsTest, LongFreeformsKeepEveryPointInContinuedCoordinateLists) {
    std::vector<Point> zigzag, wave;
    for (i32 k = 0; k < 3000; ++k) zigzag.push_back({k * 5, (k % 2) * 400});
    zigzag.push_back({0, 0});
    for (i32 k = 0; k < 2500; ++k) wave.push_back({k * 4, (k % 7) * 50});
    DrawingObject* closed = AddObject(ObjPolygon, 1, 1, 6, 8);
    ASSERT_TRUE(SetStrokeGeometry(closed, zigzag.data(), i32(zigzag.size()), StrokeLines, 15000, 400));
    DrawingObject* open = AddObject(ObjPolygon, 7, 1, 9, 8);
    ASSERT_TRUE(SetStrokeGeometry(open, wave.data(), i32(wave.size()), StrokeLines, 10000, 300));
    SetShapeProp(open, PropShapePath, 0);
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, GetParam()), 0u);
    const std::vector<Point> closedPoints = PolygonPointsOf(closed), openPoints = PolygonPointsOf(open);

    Workbook* again = SaveAndReopenOld("long.xls");
    std::string lists;
    u32 previous = 0;
    for (const auto& [id, length] : BookRecords(DevicePath("long.xls"))) {
        if (id == 0x00A9 || (id == BiffContinue && previous == 0x00A9)) {
            EXPECT_LE(length, 2080u);
            lists += std::to_string(length) + (id == 0x00A9 ? "L " : "C ");
            previous = 0x00A9;
        } else {
            previous = id;
        }
    }
    EXPECT_EQ(lists.substr(0, 16), "2080L 2080C 2080") << lists;
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 2);
    EXPECT_EQ(FreeformPathKind(g->drawingObjects.data[0]), 1);
    EXPECT_EQ(FreeformPathKind(g->drawingObjects.data[1]), 0);
    EXPECT_TRUE(SamePoints(VerticesOf(g->drawingObjects.data[0]), closedPoints));
    EXPECT_TRUE(SamePoints(VerticesOf(g->drawingObjects.data[1]), openPoints));
    EXPECT_EQ(closedPoints.size(), 3001u);
}

// An outline of more points than a polygon holds (65,535: these curves
// span the whole polygon space) goes as several polygons when open, each
// starting where the one before ends; a closed one keeps evenly picked
// points, and the save names what is lost.
TEST_P(OldObjectsTest, OutlinesLongerThanAPolygonSplitWhenOpenAndWarnWhenClosed) {
    const Point zigzag[] = {{0, 0}, {1000, 400}, {0, 800}, {1000, 1200}, {0, 1600}, {1000, 2000}, {0, 2400}};
    DrawingObject* open = AddObject(ObjPolygon, 1, 1, 4, 8);
    ASSERT_TRUE(SetStrokeGeometry(open, zigzag, 7, StrokeCurve, 1000, 2400));
    const std::vector<Point> points = PolygonPointsOf(open);
    ASSERT_GT(points.size(), 65535u);
    ASSERT_LT(points.size(), 2u * 65535u);
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, GetParam()), 0u);

    Workbook* again = SaveAndReopenOld("open.xls");
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 2);
    const std::vector<Point> a = VerticesOf(g->drawingObjects.data[0]), b = VerticesOf(g->drawingObjects.data[1]);
    ASSERT_EQ(a.size(), 65535u);
    ASSERT_EQ(b.size(), points.size() - 65535 + 1);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), points.begin(), SamePoint));
    EXPECT_TRUE(std::equal(b.begin(), b.end(), points.begin() + 65534, SamePoint));
    EXPECT_NE(g->drawingObjects.data[0]->objectId, g->drawingObjects.data[1]->objectId);
    EXPECT_EQ(g->drawingObjects.data[1]->anchor[1].row.index, 8);

    // The same outline closed on its first point.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    book = NewBook(GetParam());
    grid = AddSheet(book, u"Sheet1");
    std::vector<Point> loop(zigzag, zigzag + 7);
    loop.back() = {0, 0};
    DrawingObject* closed = AddObject(ObjPolygon, 1, 1, 4, 8);
    ASSERT_TRUE(SetStrokeGeometry(closed, loop.data(), 7, StrokeCurve, 1000, 2000));
    const std::vector<Point> ring = PolygonPointsOf(closed);
    ASSERT_GT(ring.size(), 65535u);
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, GetParam()), ContentKinds(ContentNotKeptFreeformPoints));
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), 0u);
    again = SaveAndReopenOld("closed.xls");
    g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 1);
    const std::vector<Point> kept = VerticesOf(g->drawingObjects.data[0]);
    ASSERT_EQ(kept.size(), 65535u);
    EXPECT_TRUE(SamePoint(kept.front(), ring.front()));
    EXPECT_TRUE(SamePoint(kept.back(), ring.back()));
    EXPECT_EQ(FreeformPathKind(g->drawingObjects.data[0]), 1);
}

// A picture the older file cannot hold as stored (a PNG) goes as the rows of
// its decoded bitmap and comes back as a DIB of the same size.
TEST_P(OldObjectsTest, APngGoesAsItsDecodedRows) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/drawing/data/rgb.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::u16string path = WriteBytes("rgb.png", bytes);
    Picture* p = ReadPictureFile(path.c_str());
    ASSERT_NE(p, nullptr);
    GrowArrayAppend(&book->pictures, p);
    SetPictureIndex(AddObject(ObjPicture, 1, 1, 3, 4), book->pictures.count);
    i32 width = 0, height = 0;
    GetPictureSize(p, &width, &height);
    Workbook* again = SaveAndReopenOld("png.xls");
    ASSERT_EQ(again->pictures.count, 1);
    Picture* back = again->pictures.data[0];
    EXPECT_EQ(back->format, u32(PictureDib));
    i32 w = 0, h = 0;
    GetPictureSize(back, &w, &h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    DecodePicture(back);
    EXPECT_NE(back->bitmap, nullptr);
}

// Every byte of the OBJ, IMDATA and NOTE records changed in turn: each copy
// opens or fails without reading outside its records.
TEST_P(OldObjectsTest, ChangedObjectBytesNeverReadOutsideTheirRecords) {
    DrawingObject* d = AddObject(ObjDropDown, 1, 1, 3, 2);
    d->formulas[2] = CompileReference(u"$A$1:$A$3");
    DrawingObject* o = AddObject(ObjOptionButton, 1, 4, 3, 5);
    SetWideString(&o->text, u"Opt");
    o->formulas[1] = CompileReference(u"$B$1");
    DrawingObject* t = AddObject(ObjTextBox, 4, 4, 6, 6);
    SetWideString(&t->text, u"text");
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 2, 2, u"note"), 0);
    ByteBuf stream{};
    ASSERT_TRUE(BuildBiffStream(CurrentBook, GetParam() == 13 ? 5 : 7, GetParam(), &stream));
    const std::vector<u8> good(stream.data, stream.data + stream.count);
    ByteBufClear(&stream, 1);
    std::vector<std::pair<u32, u32>> bodies;
    BiffStream walk;
    InitBiffStream(&walk, good.data(), u32(good.size()));
    while (BiffNextRecord(&walk))
        if (walk.id == 0x005D || walk.id == BiffNote) bodies.emplace_back(u32(walk.body - good.data()), walk.length);
    ASSERT_GE(bodies.size(), 4u);
    ReadEachDamagedByte(good, bodies, 13, ReadBiff5StreamBytes);
}

// The records of the "Book" stream of a saved file with their bodies.
std::vector<std::pair<u32, std::vector<u8>>> BookRecordBodies(const std::u16string& path) {
    std::vector<std::pair<u32, std::vector<u8>>> out;
    CfbReader cfb;
    PrepareCfbReader(&cfb);
    if (!CfbOpenFile(&cfb, path.c_str())) return out;
    if (CfbOpenStream(&cfb, CfbFindStream(&cfb, 0, u"Book"))) {
        std::vector<u8> stream(cfb.streamSize);
        CfbRead(&cfb, stream.data(), i32(stream.size()));
        for (size_t at = 0; at + 4 <= stream.size();) {
            const u8* p = stream.data() + at;
            const u32 length = u32(p[2] | (p[3] << 8));
            if (at + 4 + length > stream.size()) break;
            out.emplace_back(u32(p[0] | (p[1] << 8)), std::vector<u8>(p + 4, p + 4 + length));
            at += 4 + length;
        }
    }
    CfbCloseFile(&cfb);
    return out;
}

// The line bytes of rectangles, ovals and lines (colour, style, weight,
// automatic flag) for each outline, and the outline read back: the style
// byte is 0 solid, 1 dash, 2 dot, 3 dash dot, 4 dash dot dot, 0xFF none;
// the weight 0 hairline to 3 triple.
TEST_P(OldObjectsTest, OutlineStylesWeightsAndColoursGoInTheLineBytes) {
    struct Case {
        i32 type;
        i32 dash;  // 0: no line; else the interface's dash style
        i32 width; // EMU; 0 for the default
        i32 colour;
        u32 bytes[4];
        i32 dashBack, widthBack;
    };
    const Case cases[] = {
        {ObjRectangle, 1, 0, 10, {10, 0, 1, 0}, 1, 9525},
        {ObjOval, 1, 0, 64, {64, 0, 1, 1}, 1, 9525},
        {ObjRectangle, 4, 12700, 12, {12, 1, 1, 0}, 4, 9525},
        {ObjOval, 2, 3175, 17, {17, 2, 0, 0}, 2, 3175},
        {ObjRectangle, 3, 0, 10, {10, 2, 1, 0}, 2, 9525}, // round dots: dots
        {ObjOval, 5, 25400, 10, {10, 3, 2, 0}, 5, 25400},
        {ObjRectangle, 6, 38100, 10, {10, 4, 3, 0}, 6, 38100},
        {ObjRectangle, 7, 0, 10, {10, 1, 1, 0}, 4, 9525}, // long dash: dash
        {ObjOval, 8, 0, 10, {10, 3, 1, 0}, 5, 9525},      // long dash dot: dash dot
        {ObjRectangle, 0, 0, 10, {10, 0xFF, 1, 0}, 0, 9525},
        {ObjLine, 1, 0, 10, {10, 0, 1, 0}, 1, 9525},
        {ObjLine, 4, 25400, 64, {64, 1, 2, 1}, 4, 25400},
        {ObjLine, 6, 3175, 12, {12, 4, 0, 0}, 6, 3175},
        {ObjLine, 0, 0, 12, {12, 0xFF, 1, 0}, 0, 9525},
    };
    i32 row = 1;
    for (const Case& c : cases) {
        DrawingObject* o = AddObject(c.type, 1, row, 3, row + 2);
        row += 3;
        SetShapeLineColor(o, c.colour);
        if (c.dash == 0)
            SetShapeProp(o, PropLineBooleans, 0x00080000);
        else if (c.dash != 1)
            SetShapeLineDash(o, c.dash);
        if (c.width != 0) SetShapeLineWidth(o, c.width);
    }
    Workbook* again = SaveAndReopenOld("lines.xls");
    std::vector<std::vector<u8>> objs;
    for (const auto& [id, body] : BookRecordBodies(DevicePath("lines.xls")))
        if (id == 0x005D) objs.push_back(body);
    ASSERT_EQ(objs.size(), std::size(cases));
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, i32(std::size(cases)));
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const std::vector<u8>& b = objs[k];
        const size_t at = c.type == ObjLine ? 34 : 38;
        ASSERT_GE(b.size(), at + 4);
        EXPECT_EQ(std::vector<u32>({b[at], b[at + 1], b[at + 2], b[at + 3]}),
                  std::vector<u32>(std::begin(c.bytes), std::end(c.bytes)))
            << k;
        const DrawingObject* o = g->drawingObjects.data[k];
        EXPECT_EQ(o->objectType, c.type) << k;
        EXPECT_EQ(ShapeHasLine(o), c.dash != 0) << k;
        if (c.dash != 0) {
            EXPECT_EQ(GetShapeLineDash(o), c.dashBack) << k;
        }
        EXPECT_EQ(GetShapeLineWidth(o), c.widthBack) << k;
        EXPECT_EQ(GetShapeLineColor(o), c.colour) << k;
    }
}

// An object whose texts fit the largest record (8,224 bytes) keeps one OBJ
// record, as other programs read it; a longer one goes on in CONTINUE
// records after the OBJ.  Both come back whole with their runs.
TEST_P(OldObjectsTest, LongObjectTextsGoOnInContinueRecords) {
    std::u16string text;
    for (i32 k = 0; k < 9000; ++k) text += char16_t(u'a' + k % 26);
    DrawingObject* box = AddObject(ObjTextBox, 1, 1, 6, 9);
    SetWideString(&box->text, text.c_str());
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 10, 0);
    TextRunArrayAppendRun(&runs, 8500, 0);
    box->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    DrawingObject* label = AddObject(ObjLabel, 7, 1, 9, 3);
    SetWideString(&label->text, text.substr(0, 2100).c_str());
    DrawingObject* after = AddObject(ObjRectangle, 1, 12, 3, 14);
    SetShapeFillColor(after, 13);
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, GetParam()), 0u);

    Workbook* again = SaveAndReopenOld("long_text.xls");
    std::string seen;
    u32 previous = 0;
    for (const auto& [id, body] : BookRecordBodies(DevicePath("long_text.xls"))) {
        if (id == 0x005D || (id == BiffContinue && previous == 0x005D)) {
            EXPECT_LE(body.size(), kBiffMaxBody);
            seen += (id == 0x005D ? "O" : "C") + std::to_string(body.size()) + " ";
            previous = 0x005D;
        } else {
            previous = id;
        }
    }
    // 70 bytes before the text box's text, 9000 of text, 32 of runs; the
    // label's 70 and 2100 bytes, 16 of runs.
    EXPECT_EQ(seen, "O8224 C878 O2186 O46 ") << seen;
    const SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->drawingObjects.count, 3);
    EXPECT_EQ(Text(g->drawingObjects.data[0]->text).size(), text.size());
    EXPECT_EQ(Text(g->drawingObjects.data[0]->text), Utf8(text.c_str()));
    TextRunArray back{};
    UnpackTextRuns(g->drawingObjects.data[0]->textRuns, &back);
    ASSERT_EQ(back.count, 2);
    EXPECT_EQ(back.data[1]->position, 8500);
    TextRunArrayClear(&back, 1);
    EXPECT_EQ(Text(g->drawingObjects.data[1]->text), Utf8(text.substr(0, 2100).c_str()));
    EXPECT_EQ(g->drawingObjects.data[2]->objectType, ObjRectangle);
    EXPECT_EQ(GetShapeFillColor(g->drawingObjects.data[2]), 13);
}

INSTANTIATE_TEST_SUITE_P(Versions, OldObjectsTest, ::testing::Values(13u, 15u));

} // namespace

namespace {

// What each BIFF type leaves out of a save, for the Save flow's warning.
class BiffNotHeldTest : public BiffTest {
  protected:
    void SetUp() override {
        BiffTest::SetUp();
        AddSheet(book, u"Sheet1");
        book->activeSheet = 0;
    }
    DrawingObject* Add(i32 type, i32 preset) {
        DrawingObject* o = AddObjectAt({type, 1, 1, 3, 3, 0x11, 0, 0});
        o->presetType = preset;
        return o;
    }
};

TEST_F(BiffNotHeldTest, TheSaveNamesWhatTheTypeCannotHold) {
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13), 0u);
    ASSERT_GE(AddCommentToCell(CurrentBook, 0, 0, 0, u"note"), 0);
    Add(ObjRectangle, 0);
    Add(ObjShape, 4); // a diamond: a polygon in BIFF5
    for (u32 type : {13u, 15u, 17u}) EXPECT_EQ(BiffContentNotHeld(CurrentBook, type), 0u) << type;
    // The plain versions keep the comments only.
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 7), ContentKinds(ContentNotKeptDrawings));
    DrawingObject* labelled = Add(ObjShape, 5);
    SetWideString(&labelled->text, u"label");
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13), ContentKinds(ContentNotKeptShapeTexts));
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), 0u);
    Add(ObjShape, 9999); // no outline known
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 15), u32(ContentNotKeptShapeTexts | ContentNotKeptDrawings));
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 22), 0u); // not a BIFF type
    // A rectangle with text goes as a text box; an oval has nowhere for it.
    SetWideString(&Add(ObjRectangle, 0)->text, u"boxed");
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), 0u);
    SetWideString(&Add(ObjOval, 0)->text, u"round");
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13), u32(ContentNotKeptShapeTexts | ContentNotKeptDrawings));
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), 0u);
}

// A text box's text goes on in CONTINUE records, so the older files hold
// it up to the 65,535 bytes its length counts; a longer one is cut, and the
// save names it.  BIFF8 counts a shape's text in 16 bits too.
TEST_F(BiffNotHeldTest, AnObjectTextLongerThanItsCountIsNamed) {
    DrawingObject* box = Add(ObjTextBox, 0);
    std::u16string text(9000, u'x');
    SetWideString(&box->text, text.c_str());
    for (u32 type : {13u, 15u, 17u}) EXPECT_EQ(BiffContentNotHeld(CurrentBook, type), 0u) << type;
    text.assign(70000, u'x');
    FreeBlock(&box->text);
    SetWideString(&box->text, text.c_str());
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13), ContentKinds(ContentNotKeptLongTexts));
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 15), ContentKinds(ContentNotKeptLongTexts));
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), ContentKinds(ContentNotKeptShapeTexts));
}

// A text with a character that the 8-bit code page of the older files has
// no place for (here U+03A9 in code page 1252) is named by the save, wherever
// it stands; the same text in BIFF8 is kept, and the Cyrillic code page of
// a Russian interface holds Cyrillic texts.
TEST_F(BiffNotHeldTest, TextsOutsideTheCodePageAreNamed) {
    struct Case {
        const char* where;
        void (*put)(Workbook*, i32 book);
    };
    static const Case cases[] = {
        {"cell",
         [](Workbook* b, i32) {
             CellValue v{};
             SetString(&v, u"Ohm \u03a9");
             CellArrayAppendNew(&SheetGridOf(b->sheets.data[0])->cells, {2, 1}, 0, &v, nullptr, nullptr);
             ClearValue(&v);
         }},
        {"formula",
         [](Workbook* b, i32 book) {
             TokenArray t{};
             CompileFormula(FormulaSite{0, book, 0, 0, 0, 1}, u"=\"\u03a9\"&1", 'V', &t, CompileMode{});
             CellValue v{};
             SetNumber(&v, 1);
             CellArrayAppendNew(&SheetGridOf(b->sheets.data[0])->cells, {0, 0}, 0, &v, &t, nullptr);
             InitTokenArray(&t);
         }},
        {"sheet name", [](Workbook* b, i32) { SetSheetName(b->sheets.data[0], u"\u03a9 data"); }},
        {"comment", [](Workbook*, i32 book) { AddCommentToCell(book, 0, 4, 4, u"see \u03a9"); }},
        {"shape text",
         [](Workbook*, i32) {
             DrawingObject* o = AddObjectAt({ObjTextBox, 1, 1, 3, 3, 0x11, 0, 0});
             SetWideString(&o->text, u"\u03a9");
         }},
        {"name",
         [](Workbook* b, i32) {
             DefinedName* n = NewDefinedName();
             SetWideString(&n->name, u"Total\u03a9");
             n->formula = CompileReference(u"Sheet1!$A$1");
             DefinedNameArrayAppend(&b->names, n);
         }},
        {"format code",
         [](Workbook* b, i32) {
             NumberFormat* f = NewNumberFormat();
             f->id = 170;
             char16_t* code = nullptr;
             SetWideString(&code, u"0.00 \"\u03a9\"");
             f->text = code;
             NumberFormatArrayAppend(&b->numberFormats, f);
         }},
        {"header", [](Workbook* b, i32) { SetWideString(&b->sheets.data[0]->pageSetup.header, u"&C\u03a9"); }},
    };
    for (const Case& c : cases) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(13);
        AddSheet(book, u"Sheet1");
        book->activeSheet = 0;
        // Texts the code page holds are no loss.
        CellValue v{};
        SetString(&v, u"Caf\u00e9 \u00df");
        CellArrayAppendNew(&Grid(book, 0)->cells, {1, 1}, 0, &v, nullptr, nullptr);
        ClearValue(&v);
        EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13), 0u) << c.where;
        c.put(book, CurrentBook);
        for (u32 type : {13u, 15u})
            EXPECT_EQ(BiffContentNotHeld(CurrentBook, type), ContentKinds(ContentNotKeptCodePageText)) << c.where << type;
        // The plain versions have no sheet names and no shapes.
        const std::string where = c.where;
        if (where != "shape text" && where != "sheet name") {
            EXPECT_EQ(BiffContentNotHeld(CurrentBook, 7) & ContentNotKeptCodePageText, ContentKinds(ContentNotKeptCodePageText))
                << c.where;
        }
        EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), 0u) << c.where;
        // The check leaves the workbook's own code page.
        EXPECT_EQ(book->textCodePage, 1252u);
    }

    // A book read from BIFF8 (UTF-16) goes in the interface language's page,
    // or in the page that holds its texts when that one does not; texts no
    // one page holds are named.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    book = NewBook(17);
    book->codePage = book->textCodePage = 1200;
    AddSheet(book, u"\u041b\u0438\u0441\u0442");
    book->activeSheet = 0;
    const i32 language = CurrentLanguage;
    CurrentLanguage = 17; // Russian: code page 1251
    const ContentKinds russian = BiffContentNotHeld(CurrentBook, 13);
    CurrentLanguage = 0;
    const ContentKinds english = BiffContentNotHeld(CurrentBook, 13);
    CellValue thai{};
    SetString(&thai, u"\u0e01");
    CellArrayAppendNew(&Grid(book, 0)->cells, {0, 0}, 0, &thai, nullptr, nullptr);
    ClearValue(&thai);
    const ContentKinds mixed = BiffContentNotHeld(CurrentBook, 13);
    CurrentLanguage = language;
    EXPECT_EQ(russian, 0u);
    EXPECT_EQ(english, 0u);
    EXPECT_EQ(mixed, ContentKinds(ContentNotKeptCodePageText));
    EXPECT_EQ(book->textCodePage, 1200u);
    // Document properties outside the 8-bit page go in UTF-16: no loss.
    SetWideString(&book->properties[0], u"\u4e2d\u6587");
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 17), 0u);
}

// A cell text longer than its record holds (255 bytes in BIFF2-4, one
// record in BIFF5/7) is cut on save, so the check names it; a text that
// fits, or a BIFF8 save, is no loss.
TEST_F(BiffNotHeldTest, TextsCutToTheirRecordsAreNamed) {
    struct Case {
        i32 length;
        u32 type;
        u32 expected;
    };
    const Case cases[] = {
        {255, 7, 0},  {256, 7, ContentNotKeptLongTexts},  {256, 11, ContentNotKeptLongTexts},
        {300, 13, 0}, {9000, 13, ContentNotKeptLongTexts}, {9000, 15, ContentNotKeptLongTexts},
        {9000, 17, 0},
    };
    for (const Case& c : cases) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(13);
        AddSheet(book, u"Sheet1");
        book->activeSheet = 0;
        const std::u16string text(size_t(c.length), u'x');
        CellValue v{};
        SetString(&v, text.c_str());
        CellArrayAppendNew(&Grid(book, 0)->cells, {0, 0}, 0, &v, nullptr, nullptr);
        ClearValue(&v);
        EXPECT_EQ(BiffContentNotHeld(CurrentBook, c.type), c.expected) << c.length << " " << c.type;
    }
}

} // namespace
