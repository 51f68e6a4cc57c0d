// Inserting picture files: the extension rules, one stored picture per
// workbook, the new object's anchors and its undo record, and painting.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawing/picture.h"
#include "drawing/pictureinsert.h"
#include "drawing/picturepaint.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "platform/msgbox.h"
#include "tests/drawing/picture_fixture.h"

namespace {

// The device path of a committed fixture, in the form ReadPictureFile and InsertPictureFromFile
// take.
std::u16string Fixture(const char* name) { return DevicePath(FixturePath(name)); }

// Writes the bytes under the test's temporary directory, replacing an earlier file of that name.
// The result is a host path, so callers pass it through DevicePath before reading.
std::string TempFile(const char* name, const std::vector<u8>& bytes) {
    const std::string path = std::string(::testing::TempDir()) + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

} // namespace

TEST(PictureInsert, ExtensionsChooseTheKind) {
    struct Case {
        const char* file;
        u32 kind;
        i32 stripped; // bytes the stored form leaves out
    } cases[] = {{"rgb24.bmp", PictureDib, 14},
                 {"rgb.png", PicturePng, 0},
                 {"blocks444.jpg", PictureJpeg, 0},
                 {"sample.wmf", PictureWmf, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Picture* p = ReadPictureFile(Fixture(c.file).c_str());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->format, c.kind);
        // A BMP loses its 14-byte file header. A WMF loses its 22-byte placeable header but gains
        // the 8-byte prefix, which also comes to 14. The signed 64-bit casts keep the subtraction
        // from wrapping.
        EXPECT_EQ(i64(p->size), i64(ReadFixture(c.file).size()) - c.stripped);
        FreePicture(&p);
    }
    // The same bytes under other names.
    const std::vector<u8> jpeg = ReadFixture("blocks444.jpg");
    for (const char* name : {"a.JPEG", "b.jfif", "c.Jpe", "d.dib"}) {
        Picture* p = ReadPictureFile(DevicePath(TempFile(name, jpeg)).c_str());
        ASSERT_NE(p, nullptr) << name;
        // The kind follows from the extension alone, in any mix of cases: JPEG bytes named .dib
        // are stored as a DIB, and the mismatch would only show on decoding.
        EXPECT_EQ(p->format, name[0] == 'd' ? PictureDib : PictureJpeg);
        FreePicture(&p);
    }
    // An unknown extension, none at all, or a known one that is not the last: each gives null
    // although the bytes are a good JPEG.
    for (const char* name : {"e.gif", "noextension", "f.jpg.txt"})
        EXPECT_EQ(ReadPictureFile(DevicePath(TempFile(name, jpeg)).c_str()), nullptr) << name;
    EXPECT_EQ(ReadPictureFile(u""), nullptr);
    EXPECT_EQ(ReadPictureFile(Fixture("missing.png").c_str()), nullptr);
}

TEST(PictureInsert, WmfSizeComesFromTheBoundingBoxRightAndBottom) {
    std::vector<u8> wmf = ReadFixture("sample.wmf");
    // left 100, right 500, bottom 300
    wmf[6] = 100;
    // Right and bottom are 16-bit words at offsets 10 and 12 of the placeable header, low byte
    // first: 500 is F4 01.
    wmf[10] = u8(500 & 255), wmf[11] = u8(500 >> 8);
    wmf[12] = u8(300 & 255), wmf[13] = u8(300 >> 8);
    Picture* p = ReadPictureFile(DevicePath(TempFile("box.wmf", wmf)).c_str());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->bytes[0], 8);
    // 500 * 635 / 24 is about 13229. Had left been subtracted, 400 would give about 10583, so the
    // nonzero left edge shows that it is ignored.
    EXPECT_EQ(p->bytes[2] | p->bytes[3] << 8, MulDivRound(500, 635, 24));
    EXPECT_EQ(p->bytes[4] | p->bytes[5] << 8, MulDivRound(300, 635, 24));
    // The header follows the prefix: its type word 1 and header size 9.
    EXPECT_EQ(p->bytes[8], 1);
    EXPECT_EQ(p->bytes[10], 9);
    FreePicture(&p);
}

TEST_F(PictureBookFixture, InsertingTheSameFileTwiceStoresOnePicture) {
    SheetGrid* g = ActiveGrid();
    // CellPos holds the row first and then the column, both counted from zero.
    g->activeCell = CellPos{2, 1}; // B3
    ASSERT_EQ(InsertPictureFromFile(CurrentBook, 0, Fixture("sample.emf").c_str()), 1);
    g->activeCell = CellPos{10, 3};
    ASSERT_EQ(InsertPictureFromFile(CurrentBook, 0, Fixture("sample.emf").c_str()), 1);
    EXPECT_EQ(Book()->pictures.count, 1);
    ASSERT_EQ(g->drawingObjects.count, 2);
    const DrawingObject* a = g->drawingObjects.data[0];
    const DrawingObject* b = g->drawingObjects.data[1];
    // Picture indices count from 1, so both objects refer to the single stored picture.
    EXPECT_EQ(GetPictureIndex(a), 1);
    EXPECT_EQ(GetPictureIndex(b), 1);
    EXPECT_EQ(a->objectType, ObjPicture);
    EXPECT_EQ(a->shapeFlags, 0xA00u);
    EXPECT_EQ(a->objectFlags, 0x6011u);
    EXPECT_EQ(a->placement, PlaceMoveOnly);
    EXPECT_NE(a->shapeId, b->shapeId);
    EXPECT_EQ(b->objectId, a->objectId + 1);
    // 40 x 30 pixels from B3 on columns of 64 and rows of 20 pixels: the
    // second corner is the last pixel, 39 right and 29 down.
    EXPECT_EQ(a->anchor[0].column.index, 1);
    EXPECT_EQ(a->anchor[0].row.index, 2);
    EXPECT_EQ(a->anchor[1].column.index, 1);
    // Fractions are in 1/1024 of the column's width: 39 of 64 pixels is 624.
    EXPECT_EQ(a->anchor[1].column.fraction, 39 * 1024 / 64);
    EXPECT_EQ(a->anchor[1].row.index, 3);
    // 29 pixels down is one full row of 20 and 9 more, so the corner lies in row 3. Row fractions
    // are in 1/256: 9 * 256 / 20 is 115 in whole numbers.
    EXPECT_EQ(a->anchor[1].row.fraction, 9 * 256 / 20);
    ASSERT_EQ(UndoStack.count, 2);
    EXPECT_EQ(UndoStack.data[1]->code, UndoPictureInserted);
    EXPECT_TRUE(Book()->dirty);
}

// Memory running out anywhere in an insert: no picture and the stack as it
// was, or the picture with its record, or (the record alone could not be
// kept) the picture with the stack emptied and the user told that it
// cannot be undone.
TEST_F(PictureBookFixture, APictureInsertThatRunsOutOfMemoryNeverLeavesAWrongRecord) {
    // Static so that the message handler below, a lambda without captures, can reach it.
    static std::u16string shown;
    const auto saved = Host.ShowMessage;
    Host.ShowMessage = [](const char16_t* text, const char16_t*, u32) -> i32 {
        shown += text;
        return IDOK;
    };
    SheetGrid* g = ActiveGrid();
    bool done = false;
    i32 kept = 0, withoutUndo = 0;
    // Each round lets the failure strike one allocation later. The loop ends with the first round
    // that reports no shortage, when the insert has run to its end; the upper bound only stops a
    // runaway.
    for (i32 n = 1; !done && n < 100000; ++n) {
        ClearUndoStack();
        // One older record on the stack tells the outcomes apart: a count of 1 means untouched, 2
        // means the insert was recorded, 0 means the stack was emptied.
        ASSERT_TRUE(PushSheetUndo(CurrentBook, 0, UndoZoom));
        DrawingObjectArrayClear(&g->drawingObjects, 0);
        shown.clear();
        const i32 reports = OutOfMemoryReports();
        SetAllocFailureCountdown(n);
        InsertPictureFromFile(CurrentBook, 0, Fixture("sample.emf").c_str());
        // Switched off before the checks, so that a countdown not yet used up cannot hit later
        // allocations.
        SetAllocFailureCountdown(0);
        done = OutOfMemoryReports() == reports;
        if (g->drawingObjects.count == 0) {
            EXPECT_EQ(UndoStack.count, 1) << n;
        } else if (UndoStack.count == 2) {
            EXPECT_EQ(UndoStack.data[1]->code, UndoPictureInserted) << n;
            EXPECT_EQ(shown, u"") << n;
            ++kept;
        } else {
            EXPECT_EQ(UndoStack.count, 0) << n;
            EXPECT_EQ(shown, UndoLostMessage) << n;
            ++withoutUndo;
        }
    }
    EXPECT_TRUE(done);
    // Without these two counts the test could pass although one of the outcomes with a picture
    // never came up.
    EXPECT_GT(kept, 0);
    EXPECT_GT(withoutUndo, 0);
    Host.ShowMessage = saved;
}

TEST_F(PictureBookFixture, OnlyTheActiveSheetTakesAPicture) {
    // The workbook has one sheet, so 5 is not the active one. Neither this nor the missing file
    // may leave a picture in the workbook's store.
    EXPECT_EQ(InsertPictureFromFile(CurrentBook, 5, Fixture("rgb.png").c_str()), 0);
    EXPECT_EQ(InsertPictureFromFile(CurrentBook, 0, Fixture("nothing.png").c_str()), 0);
    EXPECT_EQ(Book()->pictures.count, 0);
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 0);
}

TEST(PictureInsert, SizesOfDibsComeFromTheirHeadersAndOthersFromDecoding) {
    Picture* core = ReadPictureFile(Fixture("core24.bmp").c_str());
    i32 w = 0, h = 0;
    GetPictureSize(core, &w, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(core->bitmap, nullptr); // not decoded
    FreePicture(&core);
    Picture* jpeg = ReadPictureFile(Fixture("odd420.jpg").c_str());
    GetPictureSize(jpeg, &w, &h);
    EXPECT_EQ(w, 17);
    EXPECT_EQ(h, 9);
    EXPECT_NE(jpeg->bitmap, nullptr);
    FreePicture(&jpeg);
}

TEST_F(PictureBookFixture, PicturesPaintStretchedAndDamagedOnesAsAnEmptyFrame) {
    AddWorkbookPicture(ReadPictureFile(Fixture("rgb.png").c_str()));
    // Only the first byte matches the PNG signature, so this picture cannot be decoded. It is
    // added second and gets index 2.
    AddWorkbookPicture(PictureOf(PicturePng, std::vector<u8>(30, 0x89)));
    u8* bits = nullptr;
    HBITMAP target = NewBitmap24(40, 20, &bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    RECT all{0, 0, 40, 20};
    // Grey differs from the black frame and from the picture's colours at the points checked
    // below.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    DrawingObject obj{};
    obj.objectType = ObjPicture;
    SetShapeProp(&obj, PropLineBooleans, 0x00080000); // no line
    SetPictureIndex(&obj, 1);
    // Twice the picture's 4 x 3 pixels. PaintPictureObject takes the target from the object, while
    // PaintPictureInRect below is given its own.
    obj.rect = RECT{0, 0, 8, 6};
    PaintPictureObject(dc, &obj, Book());
    SetPictureIndex(&obj, 2);
    const RECT damaged{20, 0, 30, 10};
    PaintPictureInRect(dc, &obj, Book(), &damaged);
    // A bitmap can be selected into only one device context at a time, so it must be released here
    // before PixelOf selects it into its own.
    SelectObject(dc, old);
    DeleteDC(dc);
    // Each pixel of the 4 x 3 picture covers 2 x 2.
    EXPECT_EQ(PixelOf(target, 0, 0), RGB(255, 0, 0));
    // Halving the target position gives the source pixel: (3, 1) comes from (1, 0), and (7, 5)
    // from the last one, (3, 2).
    EXPECT_EQ(PixelOf(target, 3, 1), RGB(0, 255, 0));
    EXPECT_EQ(PixelOf(target, 7, 5), RGB(0, 0, 0));
    EXPECT_NE(PixelOf(target, 9, 2), RGB(0, 0, 0)); // outside
    // The damaged picture: a frame, its inside untouched.
    EXPECT_EQ(PixelOf(target, 20, 5), RGB(0, 0, 0));
    // (35, 5) lies outside both targets and still has the background's grey, so equality means
    // nothing was filled in.
    EXPECT_EQ(PixelOf(target, 25, 5), PixelOf(target, 35, 5));
    // The object lives on the stack, so only what it holds is released, not the object itself.
    ClearDrawingObject(&obj);
    DeleteObject(target);
}
