// Blits and bitmaps: every ternary raster operation, stretching, depth
// conversion, pattern brushes, and DIB sections of every depth and header.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_fixture.h"

namespace {

// The result of a ternary operation, bit by bit from its index.
u32 Expected(u8 rop, u32 p, u32 s, u32 d) {
    u32 out = 0;
    for (int b = 0; b < 24; b++) {
        int idx = (((p >> b) & 1) << 2) | (((s >> b) & 1) << 1) | ((d >> b) & 1);
        out |= u32((rop >> idx) & 1) << b;
    }
    return out;
}

COLORREF FromRaw(u32 raw) { return RGB(u8(raw >> 16), u8(raw >> 8), u8(raw)); }

TEST(GdiBlit, EveryTernaryOperationFollowsItsTruthTable) {
    const u32 pat = 0x00F0CC33, src = 0x00AA55C3, dst = 0x000FF0A5;
    GdiCanvasFixture source(4, 1), dest(4, 1);
    source.bits[0] = src;
    HBRUSH brush = CreateSolidBrush(FromRaw(pat));
    SelectObject(dest.dc, brush);
    for (int rop = 0; rop < 256; rop++) {
        dest.bits[0] = dst;
        dest.bits[1] = dst;
        // The low word of the code is never looked at.
        ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 1, 1, source.dc, 0, 0, DWORD(rop) << 16));
        EXPECT_EQ(dest.At(0, 0), Expected(u8(rop), pat, src, dst)) << "rop " << rop;
        EXPECT_EQ(dest.At(1, 0), dst);
    }
    SelectObject(dest.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(GdiBlit, NamedOperationsAndPatBlt) {
    struct Case {
        DWORD rop;
        u32 expect; // pattern 0x00FF00, source 0x0000FF, dest 0xFF0000
    } cases[] = {
        {SRCCOPY, 0x0000FF},    {SRCPAINT, 0xFF00FF},  {SRCAND, 0x000000},    {SRCINVERT, 0xFF00FF},
        {NOTSRCCOPY, 0xFFFF00}, {DSTINVERT, 0x00FFFF}, {PATCOPY, 0x00FF00},   {PATINVERT, 0xFFFF00},
        {BLACKNESS, 0x000000},  {WHITENESS, 0xFFFFFF}, {MERGECOPY, 0x000000}, {SRCERASE, 0x0000FF},
    };
    GdiCanvasFixture source(2, 1), dest(2, 1);
    source.bits[0] = 0x0000FF;
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dest.dc, brush);
    for (const Case& c : cases) {
        dest.bits[0] = 0xFF0000;
        BitBlt(dest.dc, 0, 0, 1, 1, source.dc, 0, 0, c.rop);
        EXPECT_EQ(dest.At(0, 0), c.expect) << std::hex << c.rop;
    }
    // PatBlt takes no source; a source operation is refused.
    dest.bits[0] = 0xFF0000;
    EXPECT_TRUE(PatBlt(dest.dc, 0, 0, 1, 1, PATINVERT));
    EXPECT_EQ(dest.At(0, 0), 0xFFFF00u);
    EXPECT_TRUE(PatBlt(dest.dc, 0, 0, 1, 1, PATINVERT));
    EXPECT_EQ(dest.At(0, 0), 0xFF0000u);
    EXPECT_FALSE(PatBlt(dest.dc, 0, 0, 1, 1, SRCCOPY));
    EXPECT_FALSE(BitBlt(dest.dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dest.dc, 0, 0, 1, 1, nullptr, 0, 0, DSTINVERT));
    EXPECT_EQ(dest.At(0, 0), 0x00FFFFu);
    SelectObject(dest.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(GdiBlit, PatBltExcludesRightAndBottomAndTakesNegativeExtents) {
    GdiCanvasFixture f(20, 20);
    SelectObject(f.dc, GetStockObject(BLACK_BRUSH));
    PatBlt(f.dc, 2, 3, 5, 4, PATCOPY);
    RECT box = f.InkBox();
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.right, 7);
    EXPECT_EQ(box.bottom, 7);
    f.Clear(RGB(255, 255, 255));
    PatBlt(f.dc, 7, 7, -5, -4, PATCOPY);
    box = f.InkBox();
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(f.InkCount(), 20);
}

TEST(GdiBlit, StretchIsNearestNeighbourAndMirrors) {
    GdiCanvasFixture source(2, 2), dest(8, 4);
    source.bits[0] = 0x110000;
    source.bits[1] = 0x220000;
    source.bits[2] = 0x330000;
    source.bits[3] = 0x440000;
    StretchBlt(dest.dc, 0, 0, 8, 4, source.dc, 0, 0, 2, 2, SRCCOPY);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 8; x++) {
            u32 expect = 0x110000u * (1 + (x >= 4) + 2 * (y >= 2));
            EXPECT_EQ(dest.At(x, y), expect) << x << "," << y;
        }
    // A negative source extent runs leftwards from its origin pixel.
    StretchBlt(dest.dc, 0, 0, 8, 4, source.dc, 1, 0, -2, 2, SRCCOPY);
    EXPECT_EQ(dest.At(0, 0), 0x220000u);
    EXPECT_EQ(dest.At(7, 0), 0x110000u);
    StretchBlt(dest.dc, 7, 0, -8, 4, source.dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(dest.At(0, 3), 0x440000u);
    EXPECT_EQ(dest.At(7, 3), 0x330000u);
    // Shrinking samples pixel centres.
    GdiCanvasFixture wide(6, 1), narrow(2, 1);
    for (int x = 0; x < 6; x++) wide.bits[x] = u32(x) << 16;
    StretchBlt(narrow.dc, 0, 0, 2, 1, wide.dc, 0, 0, 6, 1, SRCCOPY);
    EXPECT_EQ(narrow.At(0, 0), 0x010000u);
    EXPECT_EQ(narrow.At(1, 0), 0x040000u);
}

TEST(GdiBlit, OverlappingCopyWithinOneBitmap) {
    for (int depth : {32, 24, 8}) {
        GdiCanvasFixture f(10, 10, depth);
        for (int y = 0; y < 10; y++)
            for (int x = 0; x < 10; x++) SetPixel(f.dc, x, y, depth == 8 ? RGB(0, 0, 0) : RGB(x, y, 7));
        SetPixel(f.dc, 1, 1, RGB(255, 255, 255));
        BitBlt(f.dc, 2, 2, 6, 6, f.dc, 0, 0, SRCCOPY);
        for (int y = 0; y < 6; y++)
            for (int x = 0; x < 6; x++) {
                COLORREF expect = depth == 8 ? (x == 1 && y == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0))
                                             : (x == 1 && y == 1 ? RGB(255, 255, 255) : RGB(x, y, 7));
                EXPECT_EQ(GetPixel(f.dc, x + 2, y + 2), expect) << depth << " " << x << "," << y;
            }
    }
}

TEST(GdiBlit, MonochromeSourcePaintsTextAndBackgroundColours) {
    const u8 rows[2][2] = {{0xA0, 0}, {0x50, 0}}; // word-aligned rows: 1010, 0101
    HBITMAP mono = CreateBitmap(4, 2, 1, 1, rows);
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, mono);
    GdiCanvasFixture dest(4, 2);
    SetTextColor(dest.dc, RGB(255, 0, 0));
    SetBkColor(dest.dc, RGB(0, 0, 255));
    BitBlt(dest.dc, 0, 0, 4, 2, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(dest.At(0, 0), 0x0000FFu); // 1 bit: background
    EXPECT_EQ(dest.At(1, 0), 0xFF0000u); // 0 bit: text
    EXPECT_EQ(dest.At(0, 1), 0xFF0000u);
    EXPECT_EQ(dest.At(1, 1), 0x0000FFu);
    // Colour into monochrome: the source background colour becomes 1.
    SetBkColor(dest.dc, RGB(0, 0, 255));
    BitBlt(mem, 0, 0, 4, 2, dest.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mem, 1, 0), RGB(0, 0, 0));
    SelectObject(mem, old);
    DeleteObject(mono);
    DeleteDC(mem);
}

TEST(GdiBlit, MaskThenPaintDrawsAGlyph) {
    // SRCAND with a mask then SRCPAINT with the image: the option glyphs.
    GdiCanvasFixture dest(2, 1), mask(2, 1), image(2, 1);
    dest.bits[0] = dest.bits[1] = 0x336699;
    mask.bits[0] = 0x000000;
    mask.bits[1] = 0xFFFFFF;
    image.bits[0] = 0xFF0000;
    image.bits[1] = 0x000000;
    BitBlt(dest.dc, 0, 0, 2, 1, mask.dc, 0, 0, SRCAND);
    BitBlt(dest.dc, 0, 0, 2, 1, image.dc, 0, 0, SRCPAINT);
    EXPECT_EQ(dest.At(0, 0), 0xFF0000u);
    EXPECT_EQ(dest.At(1, 0), 0x336699u);
}

TEST(GdiBrush, MonochromePatternIsAnchoredAtTheBrushOrigin) {
    // An 8x8 checkerboard: bit 1 where x + y is odd.
    u8 rows[8][2] = {};
    for (int y = 0; y < 8; y++) rows[y][0] = (y & 1) ? 0xAA : 0x55;
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bm);
    DeleteObject(bm); // the brush keeps its own copy
    GdiCanvasFixture f(16, 16);
    SetTextColor(f.dc, RGB(255, 0, 0));
    SetBkColor(f.dc, RGB(0, 0, 255));
    RECT r{0, 0, 16, 16};
    FillRect(f.dc, &r, brush);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) EXPECT_EQ(f.At(x, y), ((x + y) & 1) ? 0x0000FFu : 0xFF0000u);
    // Moving the origin by one pixel shifts the pattern by one.
    SetBrushOrgEx(f.dc, 1, 0, nullptr);
    FillRect(f.dc, &r, brush);
    EXPECT_EQ(f.At(0, 0), 0x0000FFu);
    EXPECT_EQ(f.At(1, 0), 0xFF0000u);
    DeleteObject(brush);
}

TEST(GdiBrush, ColourPatternAndSelectedBrushSurviveDeletion) {
    GdiCanvasFixture tile(8, 8);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) tile.bits[y * 8 + x] = ((x ^ y) & 1) ? 0xC0C0C0 : 0xFFFFFF;
    HBRUSH brush = CreatePatternBrush(tile.bitmap);
    GdiCanvasFixture f(16, 16);
    SelectObject(f.dc, brush);
    EXPECT_TRUE(DeleteObject(brush)); // selected: freed when released
    PatBlt(f.dc, 0, 0, 16, 16, PATCOPY);
    EXPECT_EQ(f.At(1, 0), 0xC0C0C0u);
    EXPECT_EQ(f.At(9, 8), 0xC0C0C0u);
    EXPECT_EQ(f.At(8, 8), 0xFFFFFFu);
    SelectObject(f.dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(brush), 0u);
}

TEST(GdiBrush, HatchBrushPaintsItsBackgroundOnlyWhenOpaque) {
    GdiCanvasFixture f(16, 16);
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
    SetBkColor(f.dc, RGB(255, 0, 0));
    RECT r{0, 0, 16, 16};
    FillRect(f.dc, &r, brush);
    int lines = 0, background = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            lines += f.At(x, y) == 0;
            background += f.At(x, y) == 0xFF0000u;
        }
    EXPECT_GT(lines, 0);
    EXPECT_EQ(lines + background, 256);
    f.Clear(RGB(255, 255, 255));
    SetBkMode(f.dc, TRANSPARENT);
    SelectObject(f.dc, brush);
    SelectObject(f.dc, GetStockObject(NULL_PEN));
    Rectangle(f.dc, 0, 0, 17, 17);
    EXPECT_EQ(f.InkCount(), lines);
    SelectObject(f.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(f.dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
}

// A DIB section of each depth: pixels land where the layout says.
TEST(GdiDib, DepthsAndRowOrder) {
    struct Case {
        int bpp;
        int height; // negative: top-down
    } cases[] = {{1, 4}, {4, 4}, {8, -4}, {16, 4}, {24, 4}, {24, -4}, {32, 4}, {32, -4}};
    for (const Case& c : cases) {
        struct {
            BITMAPINFOHEADER h;
            RGBQUAD colors[256];
        } info{};
        info.h.biSize = 40;
        info.h.biWidth = 5;
        info.h.biHeight = c.height;
        info.h.biPlanes = 1;
        info.h.biBitCount = WORD(c.bpp);
        for (int i = 0; i < 256; i++) info.colors[i] = RGBQUAD{u8(i), u8(i), u8(i), 0};
        if (c.bpp == 1) info.colors[1] = RGBQUAD{255, 255, 255, 0};
        if (c.bpp == 4) info.colors[15] = RGBQUAD{255, 255, 255, 0};
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bm = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bm, nullptr) << c.bpp;
        ASSERT_NE(bits, nullptr);
        HGDIOBJ old = SelectObject(dc, bm);
        SetPixel(dc, 0, 0, RGB(255, 255, 255));
        int stride = ((5 * c.bpp + 31) / 32) * 4;
        const u8* top = static_cast<const u8*>(bits) + (c.height > 0 ? 3 * stride : 0);
        const u8* other = static_cast<const u8*>(bits) + (c.height > 0 ? 0 : 3 * stride);
        EXPECT_NE(top[0], 0) << c.bpp << " " << c.height;
        EXPECT_EQ(other[0], 0) << c.bpp << " " << c.height;
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << c.bpp;
        EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0)) << c.bpp;
        DIBSECTION ds;
        EXPECT_EQ(GetObjectW(bm, sizeof ds, &ds), int(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmWidth, 5);
        EXPECT_EQ(ds.dsBm.bmHeight, 4);
        EXPECT_EQ(ds.dsBm.bmWidthBytes, stride);
        EXPECT_EQ(ds.dsBm.bmBitsPixel, c.bpp);
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        SelectObject(dc, old);
        DeleteObject(bm);
        DeleteDC(dc);
    }
}

TEST(GdiDib, CoreHeaderAndPaletteColoursAndBadHeaders) {
    struct {
        BITMAPCOREHEADER h;
        RGBTRIPLE colors[2];
    } core{{12, 3, 2, 1, 1}, {{0, 0, 255}, {0, 255, 0}}}; // red, green
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&core), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bm, nullptr);
    static_cast<u8*>(bits)[0] = 0x40; // bottom row: pixel 1 is entry 1
    HGDIOBJ old = SelectObject(dc, bm);
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 255, 0));
    SelectObject(dc, old);
    DeleteObject(bm);

    // Palette indexes resolve through the selected palette.
    struct {
        LOGPALETTE lp;
        PALETTEENTRY more[1];
    } pal{{0x300, 2, {{9, 8, 7, 0}}}, {{1, 2, 3, 0}}};
    HPALETTE hp = CreatePalette(&pal.lp);
    SelectPalette(dc, hp, TRUE);
    struct {
        BITMAPINFOHEADER h;
        WORD index[2];
    } pinfo{{40, 2, 1, 1, 8, BI_RGB, 0, 0, 0, 2, 0}, {1, 0}};
    bm = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&pinfo), DIB_PAL_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bm, nullptr);
    old = SelectObject(dc, bm);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3));
    SelectObject(dc, old);
    DeleteObject(bm);
    SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(hp);

    struct Bad {
        LONG w, h;
        WORD bpp;
        DWORD compression;
    } bad[] = {{0, 4, 24, BI_RGB}, {4, 0, 24, BI_RGB}, {4, 4, 7, BI_RGB}, {4, 4, 8, BI_RLE8}, {-3, 4, 24, BI_RGB}};
    for (const Bad& b : bad) {
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{40, b.w, b.h, 1, b.bpp, b.compression, 0, 0, 0, 0, 0};
        bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
    DeleteDC(dc);
}

TEST(GdiDib, GetDIBitsGivesBottomUpBgrRows) {
    GdiCanvasFixture f(3, 2);
    SetPixel(f.dc, 0, 0, RGB(1, 2, 3));
    SetPixel(f.dc, 2, 1, RGB(4, 5, 6));
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    u8 out[2 * 12];
    std::memset(out, 0xEE, sizeof out);
    SelectObject(f.dc, f.oldBitmap); // not selected while read
    EXPECT_EQ(GetDIBits(f.dc, f.bitmap, 0, 2, out, &info, DIB_RGB_COLORS), 2);
    f.oldBitmap = SelectObject(f.dc, f.bitmap);
    // Row 0 in memory is the bottom row of the picture.
    EXPECT_EQ(out[6], 6);
    EXPECT_EQ(out[7], 5);
    EXPECT_EQ(out[8], 4);
    EXPECT_EQ(out[12], 3);
    EXPECT_EQ(out[13], 2);
    EXPECT_EQ(out[14], 1);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 24u);
}

TEST(GdiDib, StretchDIBitsDrawsPackedBitsBottomUp) {
    struct {
        BITMAPINFOHEADER h;
        u8 bits[2][4];
    } packed{{40, 1, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0}, {{0, 0, 255, 0}, {255, 0, 0, 0}}};
    GdiCanvasFixture f(2, 4);
    StretchDIBits(f.dc, 0, 0, 2, 4, 0, 0, 1, 2, packed.bits, reinterpret_cast<BITMAPINFO*>(&packed.h), DIB_RGB_COLORS,
                  SRCCOPY);
    EXPECT_EQ(f.At(0, 0), 0x0000FFu); // the last row in memory is the top
    EXPECT_EQ(f.At(1, 3), 0xFF0000u);
}

TEST(GdiBitmap, CompatibleBitmapsAndSelectionRules) {
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP mono = CreateCompatibleBitmap(mem, 4, 4); // a new memory context holds 1x1 mono
    BITMAP bm;
    GetObjectW(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    HBITMAP colour = CreateCompatibleBitmap(nullptr, 4, 4);
    GetObjectW(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmWidthBytes, 16);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 4), nullptr);
    HDC other = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, colour);
    EXPECT_NE(old, nullptr);
    EXPECT_EQ(SelectObject(other, colour), nullptr); // one context at a time
    EXPECT_EQ(SelectObject(mem, old), colour);
    EXPECT_NE(SelectObject(other, colour), nullptr);
    DeleteDC(other);
    DeleteObject(colour);
    DeleteObject(mono);
    DeleteDC(mem);
    EXPECT_FALSE(DeleteObject(colour)); // a stale handle is refused
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN))); // stock objects stay
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
}

} // namespace

namespace {

TEST(GdiBitmap, BitmapResourcesLoadAsDeviceBitmaps) {
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colors[2];
        u8 rows[2][4];
    } mono{{40, 3, 2, 1, 1, BI_RGB, 0, 0, 0, 2, 0}, {{0, 0, 0, 0}, {255, 255, 255, 0}}, {{0x80}, {0x40}}};
    ASSERT_TRUE(GdiRegisterBitmapResource(23, reinterpret_cast<BITMAPINFO*>(&mono.h), mono.rows));
    HBITMAP bm = LoadBitmapW(nullptr, reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(23)));
    ASSERT_NE(bm, nullptr);
    BITMAP info;
    GetObjectW(bm, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidth, 3);
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, bm);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(mem, 1, 0), RGB(255, 255, 255)); // the bottom row comes first
    EXPECT_EQ(GetPixel(mem, 0, 1), RGB(255, 255, 255));
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    EXPECT_EQ(LoadBitmapW(nullptr, reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(9999))), nullptr);
}

} // namespace

namespace {

// Masks and indexed pictures are drawn into too: pen and brush colours take
// the nearest entry of the table, and raster operations work on the indexes.
TEST(GdiDib, DrawingIntoMonochromeAndIndexedSections) {
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colors[4];
    } info{{40, 16, -8, 1, 1, BI_RGB, 0, 0, 0, 2, 0}, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP mono = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, mono);
    PatBlt(dc, 0, 0, 16, 8, WHITENESS);
    EXPECT_EQ(static_cast<u8*>(bits)[0], 0xFF);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 0, 0, 8, 2); // rows 0 and 1, pixels 0..7
    EXPECT_EQ(static_cast<u8*>(bits)[0], 0x00);
    EXPECT_EQ(static_cast<u8*>(bits)[1], 0xFF);
    PatBlt(dc, 0, 0, 4, 1, DSTINVERT);
    EXPECT_EQ(static_cast<u8*>(bits)[0], 0xF0);
    SelectObject(dc, old);
    DeleteObject(mono);

    // 4 bits: a red pen picks the red entry.
    info.h = BITMAPINFOHEADER{40, 4, -2, 1, 4, BI_RGB, 0, 0, 0, 4, 0};
    info.colors[0] = RGBQUAD{255, 255, 255, 0};
    info.colors[1] = RGBQUAD{0, 0, 250, 0}; // nearly red
    info.colors[2] = RGBQUAD{0, 250, 0, 0};
    info.colors[3] = RGBQUAD{0, 0, 0, 0};
    HBITMAP four = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, four);
    EXPECT_EQ(SetPixel(dc, 1, 0, RGB(255, 0, 0)), RGB(250, 0, 0));
    EXPECT_EQ(static_cast<u8*>(bits)[0], 0x01);
    EXPECT_EQ(GetNearestColor(dc, RGB(10, 240, 10)), RGB(0, 250, 0));
    // Reading it back at 8 bits keeps the indexes and the table.
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colors[256];
    } out{};
    out.h.biSize = 40;
    out.h.biBitCount = 4;
    SelectObject(dc, old);
    u8 rows[2][4] = {};
    EXPECT_EQ(GetDIBits(dc, four, 0, 2, rows, reinterpret_cast<BITMAPINFO*>(&out), DIB_RGB_COLORS), 2);
    EXPECT_EQ(rows[1][0], 0x01); // bottom-up: the top row comes last
    EXPECT_EQ(out.colors[1].rgbRed, 250);
    DeleteObject(four);
    DeleteDC(dc);
}

} // namespace
