// Bitmaps: device bitmaps, DIB sections of 1, 4, 8, 16, 24 and 32 bits with
// info or core headers, and the copies between them and packed bits.
//
// Storage rows are padded to 4 bytes in every case.  A bottom-up DIB keeps
// its rows bottom first in memory, as its caller wrote them; row0 and pitch
// always address the top row first, so drawing never asks the order.  A
// header that asks for more than kMaxBitmapBytes, a zero width or height or
// an unknown depth fails instead of allocating.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>

#include "platform/gdi_objects.h"
#include "platform/raster.h"

namespace {

// The limit is inclusive: GdiNewBitmap compares stride times height with > before it allocates, so
// exactly 536870912 bytes still passes. It measures padded rows, not bare pixels.
constexpr size_t kMaxBitmapBytes = size_t(512) << 20;

// Bits are rounded up to whole 32-bit units. A row of 5 pixels at 24 bits is 120 bits, (120 + 31)
// / 32 = 4 units, so 16 bytes where the pixels fill 15.
int StrideOf(int width, int bpp) { return int(((i64(width) * bpp + 31) / 32) * 4); }

// Zero is not a depth here. GetDIBits gives a zero bit count its own meaning, so it has to handle
// that case before it calls this.
bool ValidDepth(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

// Needs bits, height, stride and topDown in place, and must run again whenever bits changes. With
// 3 bottom-up rows of 4 bytes, row0 is bits + 8 and pitch is -4, so row 1 is found at bits + 4 and
// row 2 at bits.
void SetRows(GdiBitmap* b) {
    if (b->topDown) {
        b->row0 = b->bits;
        b->pitch = b->stride;
    } else {
        b->row0 = b->bits + ptrdiff_t(b->height - 1) * b->stride;
        b->pitch = -ptrdiff_t(b->stride);
    }
}

// The standard tables that depth conversions produce.
void DefaultTable(int bpp, RGBQUAD* out, int* count) {
    if (bpp == 1) {
        out[0] = RGBQUAD{0, 0, 0, 0};
        out[1] = RGBQUAD{255, 255, 255, 0};
        *count = 2;
    } else if (bpp == 4) {
        static const u8 vga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                      {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                      {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                      {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        // The rows above are in red, green, blue order while RGBQUAD starts with blue, hence the
        // reversed column indexes.
        for (int i = 0; i < 16; i++) out[i] = RGBQUAD{vga[i][2], vga[i][1], vga[i][0], 0};
        *count = 16;
    } else if (bpp == 8) {
        int n = 0;
        // The first 216 entries are a 6 by 6 by 6 colour cube with steps of 51, blue changing
        // fastest, so a cube colour sits at r * 36 + g * 6 + b. For r = 1, g = 0, b = 2 that is
        // entry 38, with red 51 and blue 102.
        for (int r = 0; r < 6; r++)
            for (int g = 0; g < 6; g++)
                for (int b = 0; b < 6; b++) out[n++] = RGBQUAD{u8(b * 51), u8(g * 51), u8(r * 51), 0};
        for (int i = 0; n < 256; i++, n++) {
            u8 v = u8(8 + i * 10);
            out[n] = RGBQUAD{v, v, v, 0};
        }
        *count = 256;
    } else {
        *count = 0;
    }
}

// 16-bit pixels get five bits per channel, 24 and 32-bit pixels eight. Lower depths go through the
// colour table, so their masks are left alone. A BI_BITFIELDS header replaces these values later,
// in NewBitmapFromHeader.
void SetDefaultMasks(GdiBitmap* b) {
    if (b->bpp == 16) {
        b->masks[0] = 0x7C00;
        b->masks[1] = 0x03E0;
        b->masks[2] = 0x001F;
    } else if (b->bpp >= 24) {
        b->masks[0] = 0xFF0000;
        b->masks[1] = 0x00FF00;
        b->masks[2] = 0x0000FF;
    }
}

// A header read into one form, whichever form the caller gave.
struct DibHeader {
    int width = 0;
    int height = 0; // signed as given
    int bpp = 0;
    DWORD compression = BI_RGB;
    // After ReadHeader this is the real number of table entries: between 1 and 1 << bpp for depths
    // up to 8, and 0 above that.
    int colorsUsed = 0;
    int headerSize = 0;
    bool core = false;
    // Filled for BI_BITFIELDS alone; zero otherwise.
    u32 masks[3]{};
};

// Tells the header forms apart by their leading size field and then checks the result as a whole.
// On false, h may be partly filled and must not be used. On true, width is positive, height can be
// negated, and the depth is one that ValidDepth accepts.
bool ReadHeader(const BITMAPINFO* info, DibHeader* h) {
    if (!info) return false;
    DWORD size;
    std::memcpy(&size, info, 4);
    if (size == sizeof(BITMAPCOREHEADER)) {
        // Core headers hold 16-bit sizes and have no compression or colour count, so those members
        // keep their defaults and ReadHeader later assumes a full table.
        BITMAPCOREHEADER c;
        std::memcpy(&c, info, sizeof c);
        h->width = c.bcWidth;
        h->height = c.bcHeight;
        h->bpp = c.bcBitCount;
        h->core = true;
        h->headerSize = int(size);
    } else if (size >= sizeof(BITMAPINFOHEADER) && size <= 256) {
        const BITMAPINFOHEADER& i = info->bmiHeader;
        h->width = i.biWidth;
        h->height = i.biHeight;
        h->bpp = i.biBitCount;
        h->compression = i.biCompression;
        h->colorsUsed = int(i.biClrUsed);
        h->headerSize = int(size);
        if (h->compression == BI_BITFIELDS) {
            // The masks follow a 40-byte header, or sit inside a larger one.
            std::memcpy(h->masks, reinterpret_cast<const u8*>(info) + 40, 12);
        }
    } else {
        return false;
    }
    // INT32_MIN is refused because callers negate a negative height, and that value has no
    // positive counterpart in an int.
    if (h->width <= 0 || h->height == 0 || h->height == INT32_MIN || !ValidDepth(h->bpp)) return false;
    if (h->compression != BI_RGB && h->compression != BI_BITFIELDS) return false;
    if (h->compression == BI_BITFIELDS && h->bpp != 16 && h->bpp != 32) return false;
    if (h->bpp <= 8) {
        int full = 1 << h->bpp;
        // Zero means a full table, and counts out of range are treated the same way. At 8 bits, 0
        // and 300 both become 256 while 16 stays 16. This bound keeps ReadColorTable within a
        // 256-entry table.
        if (h->colorsUsed <= 0 || h->colorsUsed > full) h->colorsUsed = full;
    } else {
        h->colorsUsed = 0;
    }
    return true;
}

const u8* ColorTableOf(const BITMAPINFO* info, const DibHeader& h) {
    int extra = (h.compression == BI_BITFIELDS && h.headerSize == 40) ? 12 : 0;
    return reinterpret_cast<const u8*>(info) + h.headerSize + extra;
}

// Palette indexes take 2 bytes, core triples 3 and quads 4. A full 4-bit table is therefore 32, 48
// or 64 bytes.
int ColorTableBytes(const DibHeader& h, UINT usage) {
    int n = h.colorsUsed;
    if (usage == DIB_PAL_COLORS) return n * 2;
    return n * (h.core ? 3 : 4);
}

// Fills the table of b from the header's table (quads, triples, or palette
// indexes resolved through palette).
void ReadColorTable(GdiBitmap* b, const BITMAPINFO* info, const DibHeader& h, UINT usage, const GdiObject* palette) {
    const u8* t = ColorTableOf(info, h);
    b->colorCount = h.colorsUsed;
    for (int i = 0; i < h.colorsUsed; i++) {
        if (usage == DIB_PAL_COLORS) {
            u16 index;
            std::memcpy(&index, t + i * 2, 2);
            // An index beyond the palette, or a missing palette, yields black rather than failing
            // the whole table.
            PALETTEENTRY e{0, 0, 0, 0};
            if (palette && index < palette->entries.size()) e = palette->entries[index];
            b->colors[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
        } else if (h.core) {
            b->colors[i] = RGBQUAD{t[i * 3], t[i * 3 + 1], t[i * 3 + 2], 0};
        } else {
            // The fourth byte of a quad is dropped and stored as zero, so tables from all three
            // sources look alike.
            b->colors[i] = RGBQUAD{t[i * 4], t[i * 4 + 1], t[i * 4 + 2], 0};
        }
    }
}

// Allocates zeroed pixels and records the header, but leaves the standard colour table in place.
// For depths up to 8 the caller still has to run ReadColorTable.
GdiBitmap* NewBitmapFromHeader(const DibHeader& h) {
    GdiBitmap* b = GdiNewBitmap(h.width, h.height < 0 ? -h.height : h.height, h.bpp, h.height < 0);
    if (!b) return nullptr;
    b->isDib = true;
    if (h.compression == BI_BITFIELDS) {
        // This must follow GdiNewBitmap, which has already installed the default masks.
        for (int k = 0; k < 3; k++) b->masks[k] = h.masks[k];
    }
    BITMAPINFOHEADER& bh = b->header;
    bh.biSize = 40;
    bh.biWidth = h.width;
    // The signed height is kept here, although the bitmap's own height is positive, so that
    // GetDIBits can report the row order when asked for a description.
    bh.biHeight = h.height;
    bh.biPlanes = 1;
    bh.biBitCount = WORD(h.bpp);
    bh.biCompression = h.compression;
    bh.biSizeImage = DWORD(size_t(b->stride) * b->height);
    bh.biClrUsed = DWORD(h.colorsUsed);
    return b;
}

// Accepts a null or invalid DC and then falls back to the stock palette, so the calls that take an
// optional DC need no check of their own.
const GdiObject* PaletteOfDC(HDC dc) {
    if (dc && GdiIsDC(dc) && dc->s.palette) return dc->s.palette;
    return GdiStock(DEFAULT_PALETTE);
}

// Copies one row between canvases of any depths, colour by colour.
void ConvertRow(const Canvas& src, int sy, const Canvas& dst, int dy, int width) {
    if (src.bpp == dst.bpp && src.bpp >= 24) {
        std::memcpy(CanvasRow(dst, dy), CanvasRow(src, sy), size_t(width) * (src.bpp / 8));
        return;
    }
    u32 lastRaw = 0xFFFFFFFFu, lastOut = 0;
    for (int x = 0; x < width; x++) {
        u32 raw = CanvasLoad(src, x, sy);
        // The last conversion is remembered, so a run of equal pixels costs one colour lookup.
        if (raw != lastRaw) {
            lastRaw = raw;
            lastOut = CanvasRawFromColor(dst, CanvasColorFromRaw(src, raw));
        }
        CanvasStore(dst, x, dy, lastOut);
    }
}

// A canvas over caller-provided packed rows described by a header.
void CanvasOfPacked(const DibHeader& h, const RGBQUAD* table, int tableCount, u8* bits, Canvas* c) {
    int height = h.height < 0 ? -h.height : h.height;
    int stride = StrideOf(h.width, h.bpp);
    c->width = h.width;
    c->height = height;
    c->bpp = h.bpp;
    c->colors = table;
    c->colorCount = tableCount;
    if (h.height < 0) {
        c->row0 = bits;
        c->pitch = stride;
    } else {
        c->row0 = bits + ptrdiff_t(height - 1) * stride;
        c->pitch = -ptrdiff_t(stride);
    }
    if (h.bpp == 16) {
        if (h.compression == BI_BITFIELDS) {
            for (int k = 0; k < 3; k++) c->masks[k] = h.masks[k];
        } else {
            c->masks[0] = 0x7C00;
            c->masks[1] = 0x03E0;
            c->masks[2] = 0x001F;
        }
    }
}

} // namespace

// Takes a positive height, with the row order given separately. Returns null for bad sizes, excess
// bytes or lack of memory, and the caller owns the result until it gives it to WrapBitmap or
// GdiFreeBitmap.
GdiBitmap* GdiNewBitmap(int width, int height, int bpp, bool topDown) {
    if (width <= 0 || height <= 0 || !ValidDepth(bpp)) return nullptr;
    int stride = StrideOf(width, bpp);
    if (size_t(stride) * size_t(height) > kMaxBitmapBytes) return nullptr;
    GdiBitmap* b = new (std::nothrow) GdiBitmap;
    if (!b) return nullptr;
    // calloc leaves the pixels at zero, which with the standard tables is black. The block has to
    // be released with std::free, as GdiFreeBitmap does.
    b->bits = static_cast<u8*>(std::calloc(size_t(stride) * size_t(height), 1));
    if (!b->bits) {
        delete b;
        return nullptr;
    }
    b->width = width;
    b->height = height;
    b->bpp = bpp;
    b->stride = stride;
    b->ownsBits = true;
    b->topDown = topDown;
    // Comes after the geometry fields because row0 and pitch are derived from them.
    SetRows(b);
    SetDefaultMasks(b);
    if (bpp <= 8) DefaultTable(bpp, b->colors, &b->colorCount);
    return b;
}

void GdiFreeBitmap(GdiBitmap* bitmap) {
    if (!bitmap) return;
    // Pixels that belong to someone else are left alone; ownsBits decides.
    if (bitmap->ownsBits) std::free(bitmap->bits);
    delete bitmap;
}

GdiBitmap* GdiCopyBitmap(const GdiBitmap* src) {
    GdiBitmap* b = GdiNewBitmap(src->width, src->height, src->bpp, src->topDown);
    if (!b) return nullptr;
    // The struct assignment below overwrites the new pixel pointer with the source's, so it is
    // saved first and put back afterwards.
    u8* bits = b->bits;
    *b = *src;
    b->bits = bits;
    b->ownsBits = true;
    // The assignment also copied row0, which still points into the source's pixels until this
    // recomputes it.
    SetRows(b);
    // Rows can be copied as one block because the copy was created with the same row order.
    std::memcpy(b->bits, src->bits, size_t(src->stride) * src->height);
    return b;
}

// The canvas is a view: it points at the bitmap's pixels and colour table, so it must not outlive
// b. The colour count and masks are copied and don't follow later changes.
void GdiCanvasOfBitmap(GdiBitmap* b, Canvas* c) {
    c->row0 = b->row0;
    c->pitch = b->pitch;
    c->width = b->width;
    c->height = b->height;
    c->bpp = b->bpp;
    c->colors = b->colors;
    c->colorCount = b->colorCount;
    for (int k = 0; k < 3; k++) c->masks[k] = b->masks[k];
}

void GdiCanvasOfSurface(GdiSurface* s, Canvas* c) {
    c->row0 = reinterpret_cast<u8*>(s->pixels);
    c->pitch = s->stride;
    c->width = s->width;
    c->height = s->height;
    c->bpp = 32;
    c->colors = nullptr;
    c->colorCount = 0;
    c->masks[0] = 0xFF0000;
    c->masks[1] = 0x00FF00;
    c->masks[2] = 0x0000FF;
}

// Takes over b in every case. If no object can be made, b is freed here, so callers must not touch
// it after a null result. A null b passes straight through, which lets them forward a failed
// allocation.
static HBITMAP WrapBitmap(GdiBitmap* b) {
    if (!b) return nullptr;
    GdiObject* o = GdiNewObject(kGdiBitmap);
    if (!o) {
        GdiFreeBitmap(b);
        return nullptr;
    }
    o->bitmap = b;
    return o;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    if (planes != 1) return nullptr;
    // Device bitmaps are monochrome or screen-format.
    int bpp = bitCount == 1 ? 1 : 32;
    if (!ValidDepth(int(bitCount))) return nullptr;
    GdiBitmap* b = GdiNewBitmap(width, height, bpp, true);
    if (!b) return nullptr;
    if (bits) {
        // The caller's rows are padded to 2 bytes.
        int srcStride = int(((i64(width) * bitCount + 15) / 16) * 2);
        DibHeader h;
        h.width = width;
        h.height = -height;
        h.bpp = int(bitCount);
        RGBQUAD table[256];
        // For depths above 8 the count comes back as zero and the table goes unused.
        int count;
        DefaultTable(int(bitCount), table, &count);
        Canvas dst;
        GdiCanvasOfBitmap(b, &dst);
        for (int y = 0; y < height; y++) {
            // Rows are located with the 2-byte padding and converted one at a time. Three 24-bit
            // pixels take 10 bytes in this layout but 12 in a DIB, so one canvas over the whole
            // picture would drift from the second row on.
            const u8* row = static_cast<const u8*>(bits) + size_t(y) * srcStride;
            if (bpp == 1) {
                // The 2-byte padded source row can't exceed the 4-byte padded target row. At width
                // 10 it copies 2 of 4 bytes and the rest stay zero.
                std::memcpy(CanvasRow(dst, y), row, size_t(srcStride));
                continue;
            }
            Canvas src;
            CanvasOfPacked(h, table, count, const_cast<u8*>(row), &src);
            src.row0 = const_cast<u8*>(row);
            src.height = 1;
            ConvertRow(src, 0, dst, y, width);
        }
    }
    return WrapBitmap(b);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    int bpp = 32;
    // A monochrome result needs a memory DC with a monochrome bitmap selected. Any other DC, null
    // included, gives 32 bits.
    if (dc && GdiIsDC(dc) && dc->kind == kDcMemory && dc->s.bitmap && dc->s.bitmap->bitmap)
        bpp = dc->s.bitmap->bitmap->bpp == 1 ? 1 : 32;
    GdiBitmap* b = GdiNewBitmap(width, height, bpp, true);
    return WrapBitmap(b);
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
    // Cleared first, so every failure leaves the caller with a null pointer.
    if (bits) *bits = nullptr;
    DibHeader h;
    if (!ReadHeader(info, &h)) return nullptr;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return nullptr;
    GdiBitmap* b = NewBitmapFromHeader(h);
    if (!b) return nullptr;
    // The DC matters only here, to turn DIB_PAL_COLORS indexes into colours.
    if (h.bpp <= 8) ReadColorTable(b, info, h, usage, PaletteOfDC(dc));
    HBITMAP o = WrapBitmap(b);
    // Set after WrapBitmap, which frees b when it fails. The pointer is the start of memory, not
    // row0, so for a bottom-up section it addresses the bottom row. The memory stays the bitmap's
    // own.
    if (o && bits) *bits = b->bits;
    return o;
}

// Returns how many entries were changed, cut at the end of the table: with 16 colours, start 14
// and count 5 give 2. A start beyond the table or a bitmap without one gives 0.
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
    if (!GdiIsDC(dc) || !dc->s.bitmap || !colors) return 0;
    GdiBitmap* b = dc->s.bitmap->bitmap;
    if (!b || b->bpp > 8 || start >= UINT(b->colorCount)) return 0;
    UINT n = 0;
    for (; n < count && start + n < UINT(b->colorCount); n++) b->colors[start + n] = colors[n];
    return n;
}

// Uses the same limits as SetDIBColorTable; entries of the caller's array past the returned count
// are left untouched.
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
    if (!GdiIsDC(dc) || !dc->s.bitmap || !colors) return 0;
    GdiBitmap* b = dc->s.bitmap->bitmap;
    if (!b || b->bpp > 8 || start >= UINT(b->colorCount)) return 0;
    UINT n = 0;
    for (; n < count && start + n < UINT(b->colorCount); n++) colors[n] = b->colors[start + n];
    return n;
}

int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
    (void)dc;
    if (!GdiIsObjectOfKind(bitmap, kGdiBitmap) || !info) return 0;
    GdiBitmap* b = bitmap->bitmap;
    BITMAPINFOHEADER& ih = info->bmiHeader;
    // Core headers are smaller than this and are turned away, since the description is written
    // back into the full form.
    if (ih.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    if (ih.biBitCount == 0) {
        // Only the description of the bitmap is asked for.
        ih.biWidth = b->width;
        // A DIB section reports its signed height, so a top-down one comes back negative.
        ih.biHeight = b->isDib ? b->header.biHeight : b->height;
        ih.biPlanes = 1;
        ih.biBitCount = WORD(b->bpp);
        ih.biCompression = BI_RGB;
        ih.biSizeImage = DWORD(size_t(b->stride) * b->height);
        ih.biClrUsed = 0;
        return 1;
    }
    if (ih.biWidth == 0) ih.biWidth = b->width;
    if (ih.biHeight == 0) ih.biHeight = b->height;
    DibHeader h;
    // From the caller's header only the depth and the sign of the height count. The size is the
    // bitmap's own, and the header is rewritten to say so.
    h.width = b->width;
    h.height = ih.biHeight < 0 ? -b->height : b->height;
    h.bpp = ih.biBitCount;
    h.compression = BI_RGB;
    if (!ValidDepth(h.bpp)) return 0;
    ih.biWidth = b->width;
    ih.biHeight = h.height;
    ih.biPlanes = 1;
    ih.biCompression = BI_RGB;
    ih.biSizeImage = DWORD(size_t(StrideOf(b->width, h.bpp)) * b->height);
    RGBQUAD table[256];
    int count = 0;
    if (h.bpp <= 8) {
        // At equal depth the bitmap's own table goes out, so its indexes keep their colours. At
        // another depth the pixels are matched against the standard table.
        if (b->bpp == h.bpp) {
            count = b->colorCount;
            std::memcpy(table, b->colors, sizeof(RGBQUAD) * size_t(count));
        } else {
            DefaultTable(h.bpp, table, &count);
        }
        ih.biClrUsed = DWORD(count);
        if (usage == DIB_RGB_COLORS) std::memcpy(info->bmiColors, table, sizeof(RGBQUAD) * size_t(count));
    }
    // Without a buffer the call ends here, with the header and table already filled in.
    if (!bits) return int(b->height);
    if (start >= UINT(b->height)) return 0;
    // Subtracting from the height, which start is known to be below, avoids the overflow that
    // start + lines could have.
    if (lines > UINT(b->height) - start) lines = UINT(b->height) - start;
    Canvas src, dst;
    GdiCanvasOfBitmap(b, &src);
    DibHeader out = h;
    // The buffer holds just the requested lines, so its canvas has that height, not the bitmap's.
    out.height = h.height < 0 ? -int(lines) : int(lines);
    CanvasOfPacked(out, table, count, static_cast<u8*>(bits), &dst);
    for (UINT i = 0; i < lines; i++) {
        // Scan lines count from the bottom of a bottom-up picture.
        int sy = h.height < 0 ? int(start + i) : b->height - 1 - int(start + i);
        int dy = h.height < 0 ? int(i) : int(lines) - 1 - int(i);
        // For a bottom-up picture of height 10 with start 0 and 2 lines, the first pass copies row
        // 9 to canvas row 1, which is the first row in the buffer. The next copies row 8 to canvas
        // row 0.
        ConvertRow(src, sy, dst, dy, b->width);
    }
    return int(lines);
}

int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    if (!GdiIsObjectOfKind(bitmap, kGdiBitmap) || !bits) return 0;
    DibHeader h;
    if (!ReadHeader(info, &h)) return 0;
    GdiBitmap* b = bitmap->bitmap;
    // Serves as room for the colour table; its pixel members are not used.
    GdiBitmap tableHolder;
    if (h.bpp <= 8) ReadColorTable(&tableHolder, info, h, usage, PaletteOfDC(dc));
    int height = h.height < 0 ? -h.height : h.height;
    if (start >= UINT(height)) return 0;
    if (lines > UINT(height) - start) lines = UINT(height) - start;
    DibHeader part = h;
    part.height = h.height < 0 ? -int(lines) : int(lines);
    Canvas src, dst;
    CanvasOfPacked(part, tableHolder.colors, tableHolder.colorCount, const_cast<u8*>(static_cast<const u8*>(bits)),
                   &src);
    GdiCanvasOfBitmap(b, &dst);
    // Source and bitmap may differ in width; the extra columns of the wider one are ignored.
    int width = std::min(h.width, b->width);
    UINT done = 0;
    for (UINT i = 0; i < lines; i++) {
        int imageRow = h.height < 0 ? int(start + i) : height - 1 - int(start + i);
        // Rows below the bitmap's last one are skipped and not counted. With a bottom-up source of
        // height 10, start 4 and 3 lines, the image rows are 5, 4 and 3, so a bitmap of height 5
        // takes two of them.
        if (imageRow >= b->height) continue;
        int sy = h.height < 0 ? int(i) : int(lines) - 1 - int(i);
        ConvertRow(src, sy, dst, imageRow, width);
        done++;
    }
    return int(done);
}

// A temporary DIB section holding a copy of packed bits, for the calls that
// draw from caller memory.
HBITMAP GdiBitmapFromPacked(HDC dc, const void* bits, const BITMAPINFO* info, UINT usage) {
    DibHeader h;
    if (!bits || !ReadHeader(info, &h)) return nullptr;
    void* dest = nullptr;
    HBITMAP bm = CreateDIBSection(dc, info, usage, &dest, nullptr, 0);
    if (!bm) return nullptr;
    int height = h.height < 0 ? -h.height : h.height;
    // One block copy will do, because the section was built from the same header and so has the
    // same row order and padding. The caller's bits must cover the full height.
    std::memcpy(dest, bits, size_t(StrideOf(h.width, h.bpp)) * height);
    return bm;
}

// The distance from the header to the pixels of a packed DIB, or 0 for a bad header. A 40-byte
// header gives 40 + 12 = 52 with BI_BITFIELDS, and 40 + 1024 = 1064 with a full 8-bit table of
// quads.
int GdiPackedInfoBytes(const BITMAPINFO* info, UINT usage) {
    DibHeader h;
    if (!ReadHeader(info, &h)) return 0;
    int extra = (h.compression == BI_BITFIELDS && h.headerSize == 40) ? 12 : 0;
    return h.headerSize + extra + ColorTableBytes(h, usage);
}

int GdiGetBitmapObject(const GdiBitmap* b, int size, void* out) {
    BITMAP bm{0, b->width, b->height, b->stride, 1, WORD(b->bpp), b->isDib ? b->bits : nullptr};
    // Without a buffer, the answer is the size the caller should provide.
    if (!out) return b->isDib ? int(sizeof(DIBSECTION)) : int(sizeof(BITMAP));
    if (size >= int(sizeof(DIBSECTION)) && b->isDib) {
        DIBSECTION ds{};
        ds.dsBm = bm;
        ds.dsBmih = b->header;
        for (int k = 0; k < 3; k++) ds.dsBitfields[k] = b->masks[k];
        std::memcpy(out, &ds, sizeof ds);
        return int(sizeof ds);
    }
    // A DIB section asked with a buffer too small for DIBSECTION still gets the plain BITMAP,
    // provided that fits.
    if (size < int(sizeof(BITMAP))) return 0;
    std::memcpy(out, &bm, sizeof bm);
    return int(sizeof bm);
}

// ---------------------------------------------------------------------------
// Bitmap resources.

namespace {

// A plain delete would leave the pixel block behind, so owned bitmaps are released through
// GdiFreeBitmap.
struct BitmapFree {
    void operator()(GdiBitmap* b) const { GdiFreeBitmap(b); }
};
using OwnedBitmap = std::unique_ptr<GdiBitmap, BitmapFree>;

// The map is built on the first call, so registrations made while other static objects are being
// constructed find it ready.
std::map<int, OwnedBitmap>& BitmapResources() {
    static std::map<int, OwnedBitmap> resources;
    return resources;
}

} // namespace

BOOL GdiRegisterBitmapResource(int id, const BITMAPINFO* info, const void* bits) {
    DibHeader h;
    if (!bits || !ReadHeader(info, &h)) return FALSE;
    GdiBitmap* b = NewBitmapFromHeader(h);
    if (!b) return FALSE;
    // Resources hold real colours, so no palette is needed.
    if (h.bpp <= 8) ReadColorTable(b, info, h, DIB_RGB_COLORS, nullptr);
    std::memcpy(b->bits, bits, size_t(b->stride) * b->height);
    // The bits were copied, so the caller may drop its own. Registering an id again frees the
    // bitmap that was stored under it.
    BitmapResources()[id] = OwnedBitmap(b);
    return TRUE;
}

HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
    // The name is a number carried in a pointer, in the manner of MAKEINTRESOURCE; it is not read
    // as text.
    uintptr_t id = reinterpret_cast<uintptr_t>(name);
    if (id > 0xFFFF) return nullptr; // only numbered resources exist
    auto it = BitmapResources().find(int(id));
    if (it == BitmapResources().end()) return nullptr;
    const GdiBitmap* src = it->second.get();
    // The loaded bitmap is a separate copy in device form, monochrome or 32 bits. Drawing on it or
    // deleting it leaves the registered resource as it was.
    GdiBitmap* b = GdiNewBitmap(src->width, src->height, src->bpp == 1 ? 1 : 32, true);
    if (!b) return nullptr;
    Canvas from, to;
    GdiCanvasOfBitmap(const_cast<GdiBitmap*>(src), &from);
    GdiCanvasOfBitmap(b, &to);
    for (int y = 0; y < src->height; y++) ConvertRow(from, y, to, y, src->width);
    return WrapBitmap(b);
}
