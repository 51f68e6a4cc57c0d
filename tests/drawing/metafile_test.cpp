// The metafile players: scaling to the bitmap's limits, window origins,
// object slots, and records that reach past their data.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/metafile.h"
#include "drawing/picture.h"
#include "tests/drawing/picture_fixture.h"

namespace {

HBITMAP Play(const std::vector<u8>& wmf) {
    Picture* p = PictureOf(PictureWmf, wmf);
    DecodePicture(p);
    HBITMAP b = p->bitmap;
    p->bitmap = nullptr;
    FreePicture(&p);
    return b;
}

} // namespace

TEST(MetafilePlayers, LargeWmfsAreSqueezedAlongEachAxisAlone) {
    struct Case {
        i32 w, h, bitmapW, bitmapH;
    } cases[] = {{2000, 500, 1024, 500}, {2000, 1000, 1024, 768}, {300, 2000, 300, 768}, {40, 30, 40, 30}};
    for (const Case& c : cases) {
        WmfBuilder w(1);
        // A rectangle over the whole extent, black: its far corner must
        // land inside the bitmap.
        w.Record(0x020C, {c.h, c.w})
            .Record(0x02FC, {0, 0, 0, 0})
            .Record(0x012D, {0})
            .Record(0x041B, {c.h, c.w, 0, 0})
            .Record(0, {});
        HBITMAP b = Play(w.bytes);
        ASSERT_NE(b, nullptr);
        i32 bw = 0, bh = 0;
        BitmapSize(b, &bw, &bh);
        EXPECT_EQ(bw, c.bitmapW);
        EXPECT_EQ(bh, c.bitmapH);
        EXPECT_EQ(PixelOf(b, bw - 2, bh - 2), RGB(0, 0, 0));
        DeleteObject(b);
    }
}

TEST(MetafilePlayers, WmfWindowOriginMovesTheDrawing) {
    WmfBuilder w(1);
    w.Record(0x020C, {100, 100})
        .Record(0x020B, {200, 100}) // y, x
        .Record(0x02FC, {0, WmfBuilder::Lo(RGB(0, 0, 255)), WmfBuilder::Hi(RGB(0, 0, 255)), 0})
        .Record(0x012D, {0})
        .Record(0x041B, {250, 150, 200, 100})
        .Record(0, {});
    HBITMAP b = Play(w.bytes);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(PixelOf(b, 25, 25), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(b, 60, 60), RGB(255, 255, 255));
    DeleteObject(b);
}

TEST(MetafilePlayers, WmfObjectsTakeTheLowestFreeSlot) {
    // Pen into slot 0, deleted; the brush then takes slot 0 and selecting
    // slot 0 paints with it.
    WmfBuilder w(2);
    w.Record(0x020C, {20, 20})
        .Record(0x02FA, {0, 1, 0, 0, 0})
        .Record(0x01F0, {0})
        .Record(0x02FC, {0, WmfBuilder::Lo(RGB(0, 128, 0)), WmfBuilder::Hi(RGB(0, 128, 0)), 0})
        .Record(0x012D, {0})
        .Record(0x041B, {20, 20, 0, 0})
        .Record(0, {});
    HBITMAP b = Play(w.bytes);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(PixelOf(b, 10, 10), RGB(0, 128, 0));
    DeleteObject(b);
    HGDIOBJ table[2] = {};
    HGDIOBJ a = GetStockObject(BLACK_PEN), c = GetStockObject(WHITE_BRUSH);
    EXPECT_EQ(FindFreeObjectSlot(table, 2, a), 0u);
    EXPECT_EQ(FindFreeObjectSlot(table, 2, c), 1u);
    EXPECT_EQ(FindFreeObjectSlot(table, 2, a), 2u); // full: nothing stored
}

TEST(MetafilePlayers, RecordsThatReachPastTheirDataEndThePlay) {
    WmfBuilder w(1);
    w.Record(0x020C, {20, 20}).Record(0x02FC, {0, 0, 0, 0}).Record(0x012D, {0}).Record(0x041B, {20, 20, 0, 0});
    // A polygon that announces 1000 points in a record of four words.
    w.Record(0x0324, {1000});
    // A record claiming more words than there are.
    w.Record(0x041B, {20, 20, 0, 0});
    w.bytes[w.bytes.size() - 14] = 0xFF;
    HBITMAP b = Play(w.bytes);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(PixelOf(b, 10, 10), RGB(0, 0, 0));
    DeleteObject(b);
}

TEST(MetafilePlayers, EmfObjectsBeforeTheHeaderAndOutsideTheTableAreIgnored) {
    std::vector<u8> emf = ReadFixture("sample.emf");
    // Move the header's handle count to 1: the brushes of index 3 and the
    // pens of index 2 and 4 fall outside the table.
    emf[56] = 1;
    emf[57] = 0;
    HDC dc = CreateCompatibleDC(nullptr);
    u8* bits = nullptr;
    HBITMAP b = NewBitmap24(40, 30, &bits);
    HGDIOBJ old = SelectObject(dc, b);
    RECT all{0, 0, 40, 30};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PlayEmfRecords(dc, emf.data(), u32(emf.size()));
    SelectObject(dc, old);
    DeleteDC(dc);
    // Slot 0 (index 1, red) still works; the green one never existed.
    EXPECT_EQ(PixelOf(b, 5, 5), RGB(255, 0, 0));
    EXPECT_NE(PixelOf(b, 25, 20), RGB(0, 255, 0));
    DeleteObject(b);
}

TEST(MetafilePlayers, AnEmfLargerThanTheLimitIsCutNotScaled) {
    std::vector<u8> emf = ReadFixture("sample.emf");
    // Frame of 2000 x 1000 pixels.
    const u32 right = 20000, bottom = 10000;
    for (int s = 0; s < 4; ++s) emf[32 + s] = u8(right >> (8 * s)), emf[36 + s] = u8(bottom >> (8 * s));
    Picture* p = NewPicture();
    ASSERT_TRUE(BuildCompressedEmfBlob(p, emf.data(), u32(emf.size())));
    p->format = PictureEmf;
    DecodePicture(p);
    ASSERT_NE(p->bitmap, nullptr);
    i32 w = 0, h = 0;
    BitmapSize(p->bitmap, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(PixelOf(p->bitmap, 5, 5), RGB(255, 0, 0)); // same place as unscaled
    FreePicture(&p);
}

// Sizes at the limits of their type: an upside-down height counts by its
// size, the lowest one too, and is cut to the bitmap's limit like any large
// size; a negative width makes no bitmap.
TEST(MetafilePlayers, SizesAtTheLimitsOfTheirTypeAreCut) {
    const std::vector<u8> emf = ReadFixture("sample.emf");
    const struct {
        i32 width, height;
        i32 bitmapW, bitmapH; // 0: no bitmap
    } cases[] = {
        {40, INT32_MIN, 40, 768},
        {INT32_MAX, INT32_MAX, 1024, 768},
        {40, -30, 40, 30},
        {-5, 30, 0, 0},
    };
    for (const auto& c : cases) {
        Picture* p = PictureOf(PictureEmf, emf);
        RenderMetafilePicture(p, emf.data(), u32(emf.size()), c.width, c.height);
        i32 w = 0, h = 0;
        if (p->bitmap != nullptr) BitmapSize(p->bitmap, &w, &h);
        EXPECT_EQ(w, c.bitmapW) << c.width << " x " << c.height;
        EXPECT_EQ(h, c.bitmapH) << c.width << " x " << c.height;
        FreePicture(&p);
    }
}
