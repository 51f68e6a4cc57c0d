// PNG screenshots and pictures: round trips through memory and files, and
// damaged input refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "gdi_fixture.h"
#include "platform/png.h"

namespace {

TEST(GdiPng, SurfaceRoundTripsThroughMemory) {
    GdiSurface s;
    ASSERT_TRUE(GdiSurfaceInit(&s, 7, 5));
    // The channels are 3i, 5i and 7i, ending at 0x66AAEE for i = 34 without a carry, so each pixel
    // is distinct and swapped channels or rows show up.
    for (int i = 0; i < 35; i++) s.pixels[i] = u32(i * 0x030507) & 0xFFFFFF;
    u8* data = nullptr;
    size_t size = 0;
    // A null rectangle means the whole surface. The encoder allocates the buffer, and the caller
    // releases it with std::free.
    ASSERT_TRUE(PngEncodeSurface(&s, nullptr, &data, &size));
    ASSERT_GT(size, 8u);
    EXPECT_EQ(data[1], 'P');
    GdiSurface back;
    ASSERT_TRUE(PngDecodeSurface(data, size, &back));
    ASSERT_EQ(back.width, 7);
    ASSERT_EQ(back.height, 5);
    for (int i = 0; i < 35; i++) EXPECT_EQ(back.pixels[i], s.pixels[i]) << i;
    GdiSurfaceFree(&back);
    // A part of the surface.
    std::free(data);
    RECT part{2, 1, 5, 4};
    ASSERT_TRUE(PngEncodeSurface(&s, &part, &data, &size));
    ASSERT_TRUE(PngDecodeSurface(data, size, &back));
    EXPECT_EQ(back.width, 3);
    // Right and bottom are exclusive, so the part is 5 - 2 = 3 wide and its first pixel is column
    // 2 of row 1.
    EXPECT_EQ(back.pixels[0], s.pixels[1 * 7 + 2]);
    GdiSurfaceFree(&back);
    // Damaged bytes fail cleanly.
    for (size_t cut : {size_t(0), size_t(8), size / 2}) {
        GdiSurface bad;
        EXPECT_FALSE(PngDecodeSurface(data, cut, &bad)) << cut;
        // A failed decode leaves the surface without pixels, so there is nothing to free.
        EXPECT_EQ(bad.pixels, nullptr);
    }
    // The length stays right and only the content changes. PNG stores a CRC with each chunk, which
    // exposes such damage.
    data[size / 2] ^= 0x5A;
    GdiSurface bad;
    EXPECT_FALSE(PngDecodeSurface(data, size, &bad));
    std::free(data);
    GdiSurfaceFree(&s);
}

TEST(GdiPng, ScreenshotFilesOfSurfacesAndBitmaps) {
    char dir[] = "/tmp/gdi_png_XXXXXX";
    // mkdtemp writes the final name over the X characters, so dir has to be a writable array.
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/shot.png";
    GdiCanvasFixture f(6, 4, 24);
    SetPixel(f.dc, 1, 2, RGB(200, 100, 50));
    ASSERT_TRUE(PngWriteBitmapFile(path.c_str(), f.bitmap));
    GdiSurface back;
    ASSERT_TRUE(PngReadSurfaceFile(path.c_str(), &back));
    EXPECT_EQ(back.width, 6);
    // RGB(200, 100, 50) is C8, 64, 32 in hex, with red in the high byte of the surface pixel.
    EXPECT_EQ(back.pixels[2 * 6 + 1], 0xC86432u);
    EXPECT_EQ(back.pixels[0], 0xFFFFFFu);
    GdiSurfaceFree(&back);
    std::remove(path.c_str());
    std::string nowhere = std::string(dir) + "/missing/shot.png";
    GdiSurface s;
    ASSERT_TRUE(GdiSurfaceInit(&s, 2, 2));
    EXPECT_FALSE(PngWriteSurfaceFile(nowhere.c_str(), &s, nullptr));
    EXPECT_FALSE(PngReadSurfaceFile(nowhere.c_str(), &back));
    RECT outside{10, 10, 20, 20};
    // The rectangle shares no pixel with the 2 by 2 surface, so there is no picture to write.
    EXPECT_FALSE(PngWriteSurfaceFile(path.c_str(), &s, &outside));
    GdiSurfaceFree(&s);
    // rmdir removes only an empty directory, which is why the picture was deleted earlier.
    rmdir(dir);
}

} // namespace
