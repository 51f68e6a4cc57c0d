// Pictures of every kind decoded to known pixels, and damaged or oversized
// pictures refused without a bitmap.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

#include "drawing/jpeg.h"
#include "drawing/picture.h"
#include "drawing/pictureinsert.h"
#include "tests/drawing/picture_fixture.h"

namespace {

// The twelve colours of the 4 x 3 fixtures, rows top to bottom.
constexpr COLORREF kBase[3][4] = {
    {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)},
    {RGB(0, 0, 0), RGB(128, 128, 128), RGB(255, 255, 0), RGB(0, 255, 255)},
    {RGB(255, 0, 255), RGB(64, 32, 16), RGB(200, 100, 50), RGB(0, 0, 0)},
};
// The four 8 x 8 blocks of the 16 x 16 JPEG fixtures.
constexpr COLORREF kBlocks[2][2] = {{RGB(255, 0, 0), RGB(0, 255, 0)}, {RGB(0, 0, 255), RGB(255, 255, 255)}};

// ReadPictureFile takes a device path, so the fixture's host path goes through DevicePath first.
// The picture comes back undecoded: tests call DecodePicture before they look at its bitmap, and
// they release it with FreePicture.
Picture* LoadFixture(const char* name) { return ReadPictureFile(DevicePath(FixturePath(name)).c_str()); }

} // namespace

// These formats lose nothing, so each pixel must equal its entry in kBase exactly. Row 0 is the
// top row on both sides, so a decoder that mixed up the row order would fail here.
TEST(PictureDecode, TwelveColourFixturesDecodeExactly) {
    for (const char* name :
         {"rgb24.bmp", "palette4.bmp", "core24.bmp", "rgb.png", "rgba16.png", "palette.png", "interlaced.png"}) {
        SCOPED_TRACE(name);
        Picture* p = LoadFixture(name);
        ASSERT_NE(p, nullptr);
        DecodePicture(p);
        ASSERT_NE(p->bitmap, nullptr);
        i32 w = 0, h = 0;
        BitmapSize(p->bitmap, &w, &h);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 3);
        for (i32 y = 0; y < 3; ++y)
            for (i32 x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(p->bitmap, x, y), kBase[y][x]) << x << "," << y;
        FreePicture(&p);
    }
}

TEST(PictureDecode, JpegsOfEveryCodingDecodeToTheirBlocks) {
    for (const char* name : {"blocks444.jpg", "progressive.jpg", "arith.jpg"}) {
        SCOPED_TRACE(name);
        Picture* p = LoadFixture(name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->format, PictureJpeg);
        DecodePicture(p);
        ASSERT_NE(p->bitmap, nullptr);
        // x and y take the values 1 and 6 inside each 8 x 8 block, so four points are read per
        // block, all one pixel or more from its edges. For block (1, 1) they lie at 9 and 14 on
        // each axis.
        for (i32 by = 0; by < 2; ++by)
            for (i32 bx = 0; bx < 2; ++bx)
                for (i32 y = 1; y < 7; y += 5)
                    for (i32 x = 1; x < 7; x += 5) {
                        const COLORREF c = PixelOf(p->bitmap, bx * 8 + x, by * 8 + y);
                        // JPEG is lossy, so each channel may differ by up to 12 from the block's
                        // colour.
                        EXPECT_TRUE(Near(c, kBlocks[by][bx], 12)) << std::hex << c << " at block " << bx << by;
                    }
        FreePicture(&p);
    }
}

TEST(PictureDecode, GreyAndSubsampledJpegs) {
    Picture* grey = LoadFixture("grey.jpg");
    DecodePicture(grey);
    ASSERT_NE(grey->bitmap, nullptr);
    // Walks the diagonal from the bottom left (0, 15) to the top right (15, 0) in steps of three.
    // Only the equality of the three channels is checked, not how bright the pixel is.
    for (i32 i = 0; i < 16; i += 3) {
        const COLORREF c = PixelOf(grey->bitmap, i, 15 - i);
        EXPECT_EQ(c & 255, (c >> 8) & 255);
        EXPECT_EQ(c & 255, (c >> 16) & 255);
    }
    FreePicture(&grey);
    // 17 x 9 at 4:2:0: two MCUs of 16 across, one down; only 17 x 9 kept.
    Picture* odd = LoadFixture("odd420.jpg");
    DecodePicture(odd);
    ASSERT_NE(odd->bitmap, nullptr);
    i32 w = 0, h = 0;
    BitmapSize(odd->bitmap, &w, &h);
    EXPECT_EQ(w, 17);
    EXPECT_EQ(h, 9);
    // (16, 8) is the last pixel of the last row. Its column is the first one of the second MCU, so
    // it fails if only the first MCU across is decoded or copied.
    EXPECT_TRUE(Near(PixelOf(odd->bitmap, 16, 8), RGB(0x33, 0x66, 0xCC), 8));
    EXPECT_TRUE(Near(PixelOf(odd->bitmap, 0, 0), RGB(0x33, 0x66, 0xCC), 8));
    FreePicture(&odd);
}

TEST(PictureDecode, LowDepthPicturesKeepTheirColours) {
    // Two-bit grey widens to a 4-bit DIB with the table 0, 85, 170, 255.
    std::vector<u8> png = ReadFixture("grey2.png");
    // The context takes the PNG bytes and their length. The output starts as null and is filled by
    // DecodePngToDib, which returns 0 on success; the block then belongs to the caller and is
    // freed below.
    PngContext ctx{png.data(), u32(png.size()), nullptr, 0, 0};
    ASSERT_EQ(DecodePngToDib(&ctx), 0);
    DibHeaderInfo h;
    ASSERT_TRUE(ParseDibHeader(ctx.output, ctx.outputSize, &h));
    EXPECT_EQ(h.bitCount, 4);
    EXPECT_EQ(h.colours, 4u);
    const u8* table = ctx.output + 40;
    // The colour table follows the 40-byte header with four bytes per entry. Only the first byte
    // of each entry, its blue, is compared.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table[4 * i], i * 85);
    // Four table entries of four bytes put the first pixel row at offset 40 + 16 = 56.
    const u8* row = ctx.output + 40 + 16;
    // Two pixels share a byte, the left one in the high half: 0x01 and 0x23 are the table indices
    // 0, 1, 2, 3 from left to right.
    EXPECT_EQ(row[0], 0x01);
    EXPECT_EQ(row[1], 0x23);
    FreeBlock(&ctx.output);
    // A 1-bit DIB 33 pixels wide: 8 bytes a row, both rows, both colours.
    Picture* mono = LoadFixture("mono33.bmp");
    ASSERT_TRUE(ParseDibHeader(mono->bytes, mono->size, &h));
    // 33 bits need five bytes, and DIB rows are padded to a multiple of four, which gives 8.
    EXPECT_EQ(h.rowBytes, 8u);
    DecodePicture(mono);
    ASSERT_NE(mono->bitmap, nullptr);
    EXPECT_EQ(PixelOf(mono->bitmap, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(mono->bitmap, 1, 0), RGB(255, 255, 255));
    // Column 32 is the first bit after the row's first four bytes, so this pixel and its neighbour
    // 31 show that a row is read past its first 32 bits and that row 1 starts at the right offset.
    EXPECT_EQ(PixelOf(mono->bitmap, 32, 1), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(mono->bitmap, 31, 1), RGB(255, 255, 255));
    FreePicture(&mono);
}

TEST(PictureDecode, MetafileFixturesDrawTheirRecords) {
    struct Spot {
        i32 x, y;
        COLORREF colour;
    };
    // EMF: red rectangle with a black outline, a stretched 2 x 1 DIB, a
    // green rectangle moved by the window origin, a blue polyline that the
    // origin does not move.
    const Spot emf[] = {
        {5, 5, RGB(255, 0, 0)},      {0, 0, RGB(0, 0, 0)},         {25, 20, RGB(0, 255, 0)}, {30, 0, RGB(0, 255, 0)},
        {31, 1, RGB(0, 255, 0)},     {32, 0, RGB(0, 0, 255)},      {33, 1, RGB(0, 0, 255)},  {10, 29, RGB(0, 0, 255)},
        {38, 5, RGB(255, 255, 255)}, {35, 20, RGB(255, 255, 255)},
    };
    const Spot wmf[] = {
        {5, 5, RGB(255, 0, 0)},
        {0, 0, RGB(0, 0, 0)},
        {25, 20, RGB(0, 255, 0)},
        {35, 5, RGB(255, 255, 255)},
    };
    // The two spot lists differ in length, so each case carries a pointer and a count.
    struct Case {
        const char* name;
        u32 kind;
        const Spot* spots;
        size_t count;
    } cases[] = {{"sample.emf", PictureEmf, emf, std::size(emf)}, {"sample.wmf", PictureWmf, wmf, std::size(wmf)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture* p = LoadFixture(c.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->format, c.kind);
        DecodePicture(p);
        ASSERT_NE(p->bitmap, nullptr);
        i32 w = 0, h = 0;
        BitmapSize(p->bitmap, &w, &h);
        EXPECT_EQ(w, 40);
        EXPECT_EQ(h, 30);
        for (size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(PixelOf(p->bitmap, c.spots[i].x, c.spots[i].y), c.spots[i].colour)
                << c.spots[i].x << "," << c.spots[i].y;
        FreePicture(&p);
    }
}

namespace {

// PNG stores its numbers with the high byte first: 13 becomes 00 00 00 0D. The shift must be
// signed, as the loop ends when it drops below zero.
void PutBe32(std::vector<u8>* v, u32 x) {
    for (int s = 24; s >= 0; s -= 8) v->push_back(u8(x >> s));
}

// A PNG signature and an IHDR of the size with a valid checksum, nothing
// more.
std::vector<u8> PngHeaderOnly(u32 width, u32 height) {
    std::vector<u8> v{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The length of the IHDR data: four bytes each for width and height and five single bytes.
    PutBe32(&v, 13);
    // A chunk's checksum covers its type and data but not its length, so the start is noted after
    // the length has been written.
    const size_t start = v.size();
    for (char c : std::string("IHDR")) v.push_back(u8(c));
    PutBe32(&v, width);
    PutBe32(&v, height);
    // Eight bits per channel, colour type 2 (RGB), then the standard compression and filter
    // methods and no interlacing.
    for (u8 b : {8, 2, 0, 0, 0}) v.push_back(b);
    // The sum runs over 17 bytes, four of type and 13 of data. Since it is valid, a refusal of
    // this header cannot be put down to a bad checksum.
    PutBe32(&v, u32(crc32(0, v.data() + start, uInt(v.size() - start))));
    return v;
}

// The JPEG fixture with its frame's size replaced.
std::vector<u8> JpegOfSize(u16 width, u16 height) {
    std::vector<u8> v = ReadFixture("blocks444.jpg");
    // Looks for the baseline frame marker FF C0. The bound keeps the highest index written, i + 8,
    // inside the data; without such a marker the bytes come back unchanged.
    for (size_t i = 0; i + 9 < v.size(); ++i)
        if (v[i] == 0xFF && v[i + 1] == 0xC0) {
            // The marker, a two-byte length and the precision byte come first, so the height sits
            // at offset 5 and the width at 7, both high byte first: 20000 is stored as 4E 20.
            v[i + 5] = u8(height >> 8), v[i + 6] = u8(height);
            v[i + 7] = u8(width >> 8), v[i + 8] = u8(width);
            break;
        }
    return v;
}

std::vector<u8> DibHeader(i32 width, i32 height, u16 bits, u32 extra) {
    std::vector<u8> v;
    // Header size, width and height as 32-bit values, low byte first. A negative height would keep
    // its bit pattern through the cast.
    for (u32 f : {40u, u32(width), u32(height)})
        for (int s = 0; s < 32; s += 8) v.push_back(u8(f >> s));
    // Bytes 12 to 15: one plane, then the bit count, each a 16-bit word with a zero high byte. The
    // fill that follows leaves the compression field at 0 and adds the extra bytes after the
    // 40-byte header.
    for (u32 b : {1u, 0u, u32(bits), 0u}) v.push_back(u8(b));
    while (v.size() < 40 + extra) v.push_back(0);
    return v;
}

} // namespace

TEST(PictureDecode, DamagedAndOversizedPicturesGiveNoBitmap) {
    std::vector<u8> png = ReadFixture("rgb.png");
    std::vector<u8> jpeg = ReadFixture("blocks444.jpg");
    std::vector<u8> bmp = ReadFixture("rgb24.bmp");
    // A stored DIB has no 14-byte file header, so it is dropped to match what ReadPictureFile
    // would keep.
    std::vector<u8> dib(bmp.begin() + 14, bmp.end());
    std::vector<u8> cutDib(dib.begin(), dib.end() - 4);
    std::vector<u8> cutPng(png.begin(), png.begin() + png.size() / 2);
    std::vector<u8> noScanJpeg(jpeg.begin(), jpeg.begin() + 20);
    std::vector<u8> progressiveHeader = JpegOfSize(20000, 20000);
    // 2^20 x 2^10 is 2^30 pixels, announced by a header with no pixel data behind it.
    std::vector<u8> wideDib = DibHeader(1 << 20, 1 << 10, 24, 0);
    // Four pixels of 7 bits fit in a four-byte row, so four rows need 16 bytes. The 64 supplied
    // are plenty, which leaves the depth as the reason to refuse.
    std::vector<u8> badDepth = DibHeader(4, 4, 7, 64);
    // A full table of 256 entries takes 1024 bytes and the uncompressed pixels 16, so 2048 extra
    // bytes do not run short.
    std::vector<u8> rle = DibHeader(4, 4, 8, 2048);
    // Byte 16 is the low byte of the compression field; 1 means 8-bit run-length coding.
    rle[16] = 1;
    struct Case {
        const char* what;
        u32 kind;
        std::vector<u8> bytes;
    } cases[] = {
        {"PNG cut in half", PicturePng, cutPng},
        {"PNG of 20000 x 20000", PicturePng, PngHeaderOnly(20000, 20000)},
        {"PNG of 0 x 5", PicturePng, PngHeaderOnly(0, 5)},
        {"JPEG without a scan", PictureJpeg, noScanJpeg},
        {"JPEG of 20000 x 20000 (400 megapixels)", PictureJpeg, progressiveHeader},
        {"JPEG of 0 x 16", PictureJpeg, JpegOfSize(0, 16)},
        {"DIB whose rows run past its end", PictureDib, cutDib},
        {"DIB of a gigapixel", PictureDib, wideDib},
        {"DIB of 7 bits", PictureDib, badDepth},
        {"run-length DIB", PictureDib, rle},
        {"EMF blob of noise", PictureEmf, std::vector<u8>(64, 0xFF)},
        {"WMF without a window extent", PictureWmf, std::vector<u8>(40, 0)},
        {"JPEG bytes called a PNG", PicturePng, jpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture* p = PictureOf(c.kind, c.bytes);
        DecodePicture(p);
        EXPECT_EQ(p->bitmap, nullptr);
        EXPECT_TRUE(p->undecodable); // the next paint does not try again
        i32 w = 0, h = 0;
        // A DIB's size is read from its header without decoding, so a refused DIB may still report
        // one. The other kinds have to decode first and must leave the width at 0.
        if (c.kind != PictureDib) GetPictureSize(p, &w, &h);
        EXPECT_EQ(w, 0);
        FreePicture(&p);
    }
}

TEST(PictureDecode, ACutJpegStillShowsWhatItHolds) {
    const std::vector<u8> whole = ReadFixture("blocks444.jpg");
    JpegContext ctx;
    u32 scan = 0;
    // The header is read only to learn where the entropy-coded data starts; the context is
    // released at once.
    ASSERT_TRUE(JpegReadHeader(&ctx, whole.data(), u32(whole.size()), &scan));
    JpegFreeContext(&ctx);
    // Half of the entropy-coded data and no end marker.
    const std::vector<u8> jpeg(whole.begin(), whole.begin() + scan + (whole.size() - scan) / 2);
    Picture* p = PictureOf(PictureJpeg, jpeg);
    DecodePicture(p);
    ASSERT_NE(p->bitmap, nullptr);
    // The top left block is coded first, so it lies in the half that was kept.
    EXPECT_TRUE(Near(PixelOf(p->bitmap, 2, 2), RGB(255, 0, 0), 12));
    FreePicture(&p);
}

TEST(PictureDecode, JpegHeaderGivesSizeAndFirstScanByte) {
    std::vector<u8> jpeg = ReadFixture("blocks444.jpg");
    JpegContext ctx;
    u32 headerLength = 0;
    ASSERT_TRUE(JpegReadHeader(&ctx, jpeg.data(), u32(jpeg.size()), &headerLength));
    EXPECT_EQ(ctx.width, 16);
    EXPECT_EQ(ctx.height, 16);
    ASSERT_GT(headerLength, 14u);
    // The SOS segment ends right before the first entropy-coded byte.
    size_t sos = 0;
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            sos = i;
            break;
        }
    // The segment's length field is stored high byte first and counts itself but not the two
    // marker bytes, hence the extra 2. A marker at 600 with length 12 puts the first coded byte at
    // 614.
    EXPECT_EQ(headerLength, sos + 2 + (jpeg[sos + 2] << 8 | jpeg[sos + 3]));
    JpegFreeContext(&ctx);
}

TEST(PictureDecode, PngConversionKeepsPixelsAndOrientation) {
    for (const char* name : {"rgb24.bmp", "sample.wmf"}) {
        SCOPED_TRACE(name);
        Picture* src = LoadFixture(name);
        Picture* png = NewPicture();
        // The source is not decoded by the test itself: the comparison below relies on the
        // conversion leaving src->bitmap filled.
        ASSERT_TRUE(ConvertPictureToPng(png, src));
        EXPECT_EQ(png->format, PicturePng);
        DecodePicture(png);
        ASSERT_NE(png->bitmap, nullptr);
        // Steps of 7 and 9 spread the twelve points over the 40 x 30 metafile, as far as (21, 18).
        for (i32 y = 0; y < 3; ++y)
            for (i32 x = 0; x < 4; ++x)
                EXPECT_EQ(PixelOf(png->bitmap, x * 7, y * 9), PixelOf(src->bitmap, x * 7, y * 9));
        u8 d[16];
        // The stored digest must be the MD4 of the new PNG bytes, not one carried over from the
        // source.
        ComputeMd4(png->bytes, png->size, d);
        EXPECT_TRUE(PictureDigestsEqual(d, png->digest));
        FreePicture(&png);
        FreePicture(&src);
    }
}

TEST(PictureDecode, BitmapsBecomePackedDibPictures) {
    Picture* src = LoadFixture("rgb.png");
    DecodePicture(src);
    Picture* copy = PictureFromBitmap(src->bitmap);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->format, PictureDib);
    // Four pixels of three bytes make 12, already a multiple of four, so rows have no padding.
    // There is no file header and no colour table.
    EXPECT_EQ(copy->size, 40u + 12 * 3); // rows of 12 bytes
    DecodePicture(copy);
    for (i32 y = 0; y < 3; ++y)
        for (i32 x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(copy->bitmap, x, y), kBase[y][x]);
    FreePicture(&copy);
    FreePicture(&src);
}
