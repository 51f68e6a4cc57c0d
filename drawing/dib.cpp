// Device-independent bitmaps: the packed DIB header check, the 24-bit
// bottom-up DIB sections every decoder fills, and the conversions between
// packed DIBs and bitmaps.
#include "drawing/dib.h"

#include <cstring>

#include "foundation/memory.h"

namespace {

u16 LoadU16(const u8* p) { return u16(p[0] | p[1] << 8); }
u32 LoadU32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

// A BITMAPINFO with room for a full 256-entry table.
struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

void FillInfo24(BITMAPINFOHEADER* h, i32 width, i32 height) {
    memset(h, 0, sizeof *h);
    h->biSize = 40;
    h->biWidth = width;
    h->biHeight = height;
    h->biPlanes = 1;
    h->biBitCount = 24;
}

} // namespace

HBITMAP NewBitmap24(i32 width, i32 height, u8** bits) {
    *bits = nullptr;
    if (width <= 0 || height <= 0 || u64(width) * u64(height) > kMaxPicturePixels) return nullptr;
    BITMAPINFO info{};
    FillInfo24(&info.bmiHeader, width, height);
    void* rows = nullptr;
    HBITMAP b = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &rows, nullptr, 0);
    if (b == nullptr) return nullptr;
    *bits = static_cast<u8*>(rows);
    return b;
}

i32 ParseDibHeader(const u8* block, u32 size, DibHeaderInfo* out) {
    memset(out, 0, sizeof *out);
    if (block == nullptr || size < 12) return 0;
    const u32 hs = LoadU32(block);
    i64 width = 0, height = 0;
    u32 bits = 0, colours = 0, tableBytes = 0, compression = 0;
    if (hs == 12) {
        width = i16(LoadU16(block + 4));
        height = i16(LoadU16(block + 6));
        bits = LoadU16(block + 10);
        colours = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
        tableBytes = colours * 3;
    } else if (hs == 40 || hs == 52 || hs == 56 || hs == 64 || hs == 108 || hs == 124) {
        // The longer headers begin with the 40-byte one; their colour
        // masks and colour spaces are not needed for uncompressed rows.
        if (size < hs) return 0;
        width = i32(LoadU32(block + 4));
        height = i32(LoadU32(block + 8));
        bits = LoadU16(block + 14);
        compression = LoadU32(block + 16);
        const u32 used = LoadU32(block + 32);
        if (used > 256) return 0;
        colours = used != 0 ? used : bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
        tableBytes = colours * 4;
    } else {
        return 0;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
    if (compression != 0) return 0;
    const i64 rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || u64(width) * u64(rows) > kMaxPicturePixels) return 0;
    const u64 rowBytes = (u64(width) * bits + 31) / 32 * 4;
    if (u64(hs) + tableBytes + rowBytes * u64(rows) > size) return 0;
    out->headerSize = hs;
    out->width = i32(width);
    out->height = i32(height);
    out->bitCount = i32(bits);
    out->colours = colours;
    out->tableBytes = tableBytes;
    out->rowBytes = u32(rowBytes);
    out->compression = compression;
    return 1;
}

HBITMAP DibToBitmap(const u8* dib, u32 size) {
    DibHeaderInfo h;
    if (!ParseDibHeader(dib, size, &h)) return nullptr;
    DibInfo info{};
    info.header.biSize = 40;
    info.header.biWidth = h.width;
    info.header.biHeight = h.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = WORD(h.bitCount);
    const u32 shown = h.bitCount <= 8 ? (h.colours < (1u << h.bitCount) ? h.colours : 1u << h.bitCount) : 0;
    info.header.biClrUsed = shown;
    const u8* table = dib + h.headerSize;
    const u32 step = h.headerSize == 12 ? 3 : 4;
    for (u32 i = 0; i < shown; ++i)
        info.colours[i] = RGBQUAD{table[i * step], table[i * step + 1], table[i * step + 2], 0};
    const u8* rows = table + h.tableBytes;
    const u32 rowCount = u32(h.height < 0 ? -h.height : h.height);
    void* srcBits = nullptr;
    HBITMAP source =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &srcBits, nullptr, 0);
    if (source == nullptr) return nullptr;
    memcpy(srcBits, rows, size_t(h.rowBytes) * rowCount);
    // A bottom-up 24-bit DIB already is the bitmap pictures keep.
    if (h.bitCount == 24 && h.height > 0) return source;
    u8* dstBits = nullptr;
    HBITMAP target = NewBitmap24(h.width, i32(rowCount), &dstBits);
    if (target != nullptr) {
        HDC src = CreateCompatibleDC(nullptr);
        HDC dst = CreateCompatibleDC(nullptr);
        HGDIOBJ oldSrc = SelectObject(src, source);
        HGDIOBJ oldDst = SelectObject(dst, target);
        BitBlt(dst, 0, 0, h.width, i32(rowCount), src, 0, 0, SRCCOPY);
        SelectObject(src, oldSrc);
        SelectObject(dst, oldDst);
        DeleteDC(src);
        DeleteDC(dst);
    }
    DeleteObject(source);
    return target;
}

i32 BitmapToDib(HBITMAP bitmap, u8** block, u32* size) {
    *block = nullptr;
    *size = 0;
    BITMAP bm{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof bm, &bm) == 0) return 0;
    const i32 width = bm.bmWidth;
    const i32 height = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    if (width <= 0 || height <= 0 || u64(width) * u64(height) > kMaxPicturePixels) return 0;
    const u32 stride = (u32(width) * 3 + 3) & ~3u;
    u8* out = nullptr;
    if (!AllocZeroed(&out, 40 + stride * u32(height))) return 0;
    BITMAPINFO info{};
    FillInfo24(&info.bmiHeader, width, height);
    HDC dc = CreateCompatibleDC(nullptr);
    const int got = GetDIBits(dc, bitmap, 0, UINT(height), out + 40, &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    if (got != height) {
        FreeBlock(&out);
        return 0;
    }
    BITMAPINFOHEADER h{};
    FillInfo24(&h, width, height);
    memcpy(out, &h, 40);
    *block = out;
    *size = 40 + stride * u32(height);
    return 1;
}
