// EMF and WMF playback onto a device context.  The play keeps an object
// table (pens, brushes, fonts, palettes), the window origin and, for a WMF,
// the scale to the bitmap; the context's state is saved before and
// restored after, so what the metafile selected is deselected before its
// objects are deleted.
#include "drawing/metafile.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "drawing/dib.h"
#include "model/workbook.h"
#include "platform/codepage.h"

namespace {

// Draws EMF and WMF pictures into a 24-bit bitmap by replaying their records through GDI.
// RenderMetafilePicture makes a white bitmap and passes its device context to PlayEmfRecords or
// PlayWmfRecords, which walk the bytes and hand each record to EmfRecord or WmfRecord. Both keep
// created objects in an ObjectTable that later records refer to by index. Record::Has guards the
// reads of record fields, and bitmaps in blit records pass through DibFits and CopyBlitDib before
// GDI sees them.
u16 LoadU16(const u8* p) { return u16(p[0] | p[1] << 8); }
i16 LoadI16(const u8* p) { return i16(LoadU16(p)); }
u32 LoadU32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }
i32 LoadI32(const u8* p) { return i32(LoadU32(p)); }

// The object table of one play.
struct ObjectTable {
    std::vector<HGDIOBJ> slots;

    // An index outside the table reads as an empty slot, so SelectSlot needs no range test for
    // damaged indexes.
    HGDIOBJ At(u32 i) const { return i < slots.size() ? slots[i] : nullptr; }
};

// A record being played: fields are read only inside its size.
struct Record {
    const u8* p;
    u32 size;

    // Compares by subtraction because offset + bytes can wrap: offset 24 with 0xFFFFFFF0 bytes
    // would add up to 8 and seem to fit.
    bool Has(u32 offset, u32 bytes) const { return offset <= size && bytes <= size - offset; }
};

// GDI does not delete a pen, brush or font that is selected into a context, so a stock object
// takes its place first. Palettes go through SelectPalette, as SelectObject does not accept them.
void DeselectIfCurrent(HDC dc, HGDIOBJ obj) {
    switch (GetObjectType(obj)) {
        case OBJ_PEN:
            if (GetCurrentObject(dc, OBJ_PEN) == obj) SelectObject(dc, GetStockObject(BLACK_PEN));
            break;
        case OBJ_BRUSH:
            if (GetCurrentObject(dc, OBJ_BRUSH) == obj) SelectObject(dc, GetStockObject(WHITE_BRUSH));
            break;
        case OBJ_FONT:
            if (GetCurrentObject(dc, OBJ_FONT) == obj) SelectObject(dc, GetStockObject(SYSTEM_FONT));
            break;
        case OBJ_PAL:
            if (GetCurrentObject(dc, OBJ_PAL) == obj)
                SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
            break;
        default: break;
    }
}

void DeleteSlot(HDC dc, ObjectTable* t, u32 i) {
    if (i >= t->slots.size() || t->slots[i] == nullptr) return;
    DeselectIfCurrent(dc, t->slots[i]);
    DeleteObject(t->slots[i]);
    // The null marks the slot as free for FindFreeObjectSlot and keeps DeleteAll from deleting the
    // handle twice.
    t->slots[i] = nullptr;
}

void DeleteAll(HDC dc, ObjectTable* t) {
    for (u32 i = 0; i < t->slots.size(); ++i) DeleteSlot(dc, t, i);
}

void SelectSlot(HDC dc, const ObjectTable& t, u32 i, BOOL forcePalette) {
    HGDIOBJ obj = t.At(i);
    if (obj == nullptr) return;
    if (GetObjectType(obj) == OBJ_PAL)
        SelectPalette(dc, static_cast<HPALETTE>(obj), forcePalette);
    else
        SelectObject(dc, obj);
}

// logPalette is a version word, a count word and 4 bytes per entry, so 256 entries need 1028
// available bytes. Gives null for an empty, oversized or cut table; the caller owns the palette
// returned.
HPALETTE PaletteFrom(const u8* logPalette, u32 available) {
    if (available < 4) return nullptr;
    const u32 count = LoadU16(logPalette + 2);
    if (count == 0 || count > 1024 || 4 + 4 * count > available) return nullptr;
    std::vector<u8> block(sizeof(LOGPALETTE) + 4 * count);
    LOGPALETTE* pal = reinterpret_cast<LOGPALETTE*>(block.data());
    pal->palVersion = 0x300;
    pal->palNumEntries = WORD(count);
    for (u32 i = 0; i < count; ++i) {
        const u8* e = logPalette + 4 + 4 * i;
        pal->palPalEntry[i] = PALETTEENTRY{e[0], e[1], e[2], e[3]};
    }
    return CreatePalette(pal);
}

// 1 when a blit's DIB (its header and table in bmi, its rows in bits) is
// whole and small enough to draw.
bool DibFits(const u8* bmi, u32 bmiBytes, u32 bitsBytes, u32 usage) {
    // Enough for the size field and for a whole core header. The next test puts a longer header
    // inside bmi before its fields, up to byte 36, are read.
    if (bmiBytes < 12) return false;
    const u32 hs = LoadU32(bmi);
    if (hs != 12 && (hs < 40 || hs > bmiBytes)) return false;
    if (hs > bmiBytes) return false;
    i64 width, height;
    u32 bits, used = 0;
    if (hs == 12) {
        width = LoadI16(bmi + 4);
        height = LoadI16(bmi + 6);
        bits = LoadU16(bmi + 10);
    } else {
        width = LoadI32(bmi + 4);
        height = LoadI32(bmi + 8);
        bits = LoadU16(bmi + 14);
        // Only uncompressed rows pass, which lets CopyBlitDib leave biCompression at 0 and makes
        // the row arithmetic below hold.
        if (LoadU32(bmi + 16) != 0) return false;
        used = LoadU32(bmi + 32);
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    // height is 64 bits wide, so negating the lowest 32-bit value does not overflow.
    const u64 rows = u64(height < 0 ? -height : height);
    if (width <= 0 || rows == 0 || u64(width) * rows > kMaxPicturePixels) return false;
    // A count of 0 means the full table for the depth: 16 entries at 4 bits, none above 8 bits.
    // The limit of 256 matches the room CopyBlitDib sets aside.
    u64 colours = used != 0 ? used : bits <= 8 ? (1u << bits) : 0;
    if (colours > 256) return false;
    const u64 entry = usage == DIB_PAL_COLORS ? 2 : hs == 12 ? 3 : 4;
    if (hs + colours * entry > bmiBytes) return false;
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, rounded up to 8 units of 32
    // bits, or 32 bytes a row. After the pixel limit above the 64-bit product cannot wrap.
    return (u64(width) * bits + 31) / 32 * 4 * rows <= bitsBytes;
}

// The DIB of a blit record copied to an aligned block: a 40-byte header
// (a core header is widened), its table, then its rows.
struct BlitDib {
    std::vector<u8> info;
    std::vector<u8> bits;
};

bool CopyBlitDib(const u8* bmi, u32 bmiBytes, const u8* bits, u32 bitsBytes, u32 usage, BlitDib* out) {
    // The code below relies on this check for its reads of header and table and for the 256-entry
    // buffer.
    if (!DibFits(bmi, bmiBytes, bitsBytes, usage)) return false;
    const u32 hs = LoadU32(bmi);
    out->info.assign(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    u32 bitCount, used = 0;
    if (hs == 12) {
        h.biWidth = LoadI16(bmi + 4);
        h.biHeight = LoadI16(bmi + 6);
        bitCount = LoadU16(bmi + 10);
    } else {
        h.biWidth = LoadI32(bmi + 4);
        h.biHeight = LoadI32(bmi + 8);
        bitCount = LoadU16(bmi + 14);
        used = LoadU32(bmi + 32);
    }
    h.biPlanes = 1;
    h.biBitCount = WORD(bitCount);
    const u32 colours = used != 0 ? used : bitCount <= 8 ? (1u << bitCount) : 0;
    // Above 8 bits a colour table is only an optional hint, so it is left out of the copy.
    h.biClrUsed = bitCount <= 8 ? colours : 0;
    memcpy(out->info.data(), &h, sizeof h);
    u8* table = out->info.data() + sizeof h;
    const u8* src = bmi + hs;
    for (u32 i = 0; i < h.biClrUsed; ++i) {
        if (usage == DIB_PAL_COLORS) {
            memcpy(table + 2 * i, src + 2 * i, 2);
        } else if (hs == 12) {
            // Three-byte entries become four-byte ones: source entry 2 sits at byte 6 and goes to
            // byte 8. The fourth byte is already 0 from the assign above.
            memcpy(table + 4 * i, src + 3 * i, 3);
        } else {
            memcpy(table + 4 * i, src + 4 * i, 4);
        }
    }
    out->bits.assign(bits, bits + bitsBytes);
    return true;
}

// ---- EMF -------------------------------------------------------------------

struct EmfPlay {
    HDC dc;
    ObjectTable table;
    bool haveHeader = false;
    i32 ox = 0, oy = 0;
};

// EMF handles count from 1, so handle 1 is slot 0. Handle 0 wraps to 0xFFFFFFFF, which lies
// outside the table and fails the range tests. The caller must first check that the record reaches
// byte 12.
u32 EmfSlot(const Record& r) { return LoadU32(r.p + 8) - 1; }

void EmfRecord(EmfPlay* s, u32 type, const Record& r) {
    HDC dc = s->dc;
    switch (type) {
        case 1: // EMR_HEADER
            // The table gets its size here, so create records ahead of the header find no slot and
            // are skipped. A second header is ignored, since reassigning the slots would lose
            // handles still alive.
            if (!s->haveHeader && r.Has(56, 2)) {
                s->table.slots.assign(LoadU16(r.p + 56), nullptr);
                s->haveHeader = true;
            }
            break;
        case 4:    // EMR_POLYLINE
        case 87: { // EMR_POLYLINE16
            if (!r.Has(24, 4)) break;
            const u32 count = LoadU32(r.p + 24);
            const u32 point = type == 4 ? 8 : 4;
            // Has(24, 4) above keeps size - 28 from wrapping, and the division bounds count before
            // count * point could wrap. A 44-byte record of 16-bit points can hold at most 4.
            if (count == 0 || count > (r.size - 28) / point || !r.Has(28, count * point)) break;
            std::vector<POINT> pts(count);
            for (u32 i = 0; i < count; ++i) {
                const u8* q = r.p + 28 + i * point;
                pts[i] = type == 4 ? POINT{LoadI32(q), LoadI32(q + 4)} : POINT{LoadI16(q), LoadI16(q + 2)};
            }
            Polyline(dc, pts.data(), int(count));
            break;
        }
        case 10: // EMR_SETWINDOWORGEX
            // The origin is not set on the context; the drawing cases that use it subtract it from
            // their coordinates themselves.
            if (r.Has(8, 8)) s->ox = LoadI32(r.p + 8), s->oy = LoadI32(r.p + 12);
            break;
        case 18:
            if (r.Has(8, 4)) SetBkMode(dc, int(LoadU32(r.p + 8)));
            break;
        case 20:
            if (r.Has(8, 4)) SetROP2(dc, int(LoadU32(r.p + 8)));
            break;
        case 22:
            if (r.Has(8, 4)) SetTextAlign(dc, LoadU32(r.p + 8));
            break;
        case 24:
            if (r.Has(8, 4)) SetTextColor(dc, LoadU32(r.p + 8));
            break;
        case 25:
            if (r.Has(8, 4)) SetBkColor(dc, LoadU32(r.p + 8));
            break;
        // A handle with the top bit set names a stock object and not a table slot; it is skipped
        // and the current object stays.
        case 37: // EMR_SELECTOBJECT
        case 48: // EMR_SELECTPALETTE
            if (r.Has(8, 4) && (LoadU32(r.p + 8) & 0x80000000u) == 0)
                SelectSlot(dc, s->table, EmfSlot(r), type == 48 ? TRUE : FALSE);
            break;
        case 38: { // EMR_CREATEPEN
            if (!r.Has(8, 20) || EmfSlot(r) >= s->table.slots.size()) break;
            LOGPEN pen{LoadU32(r.p + 12), POINT{LoadI32(r.p + 16), LoadI32(r.p + 20)}, LoadU32(r.p + 24)};
            // A record may name an index still in use, so the old object is deselected and deleted
            // before the new handle overwrites it.
            DeleteSlot(dc, &s->table, EmfSlot(r));
            s->table.slots[EmfSlot(r)] = CreatePenIndirect(&pen);
            break;
        }
        case 39: // EMR_CREATEBRUSHINDIRECT
            if (!r.Has(8, 12) || EmfSlot(r) >= s->table.slots.size()) break;
            DeleteSlot(dc, &s->table, EmfSlot(r));
            s->table.slots[EmfSlot(r)] = CreateSolidBrush(LoadU32(r.p + 16));
            break;
        case 40: // EMR_DELETEOBJECT
            if (r.Has(8, 4)) DeleteSlot(dc, &s->table, EmfSlot(r));
            break;
        case 43: // EMR_RECTANGLE
            if (r.Has(8, 16))
                Rectangle(dc, LoadI32(r.p + 8) - s->ox, LoadI32(r.p + 12) - s->oy, LoadI32(r.p + 16) - s->ox,
                          LoadI32(r.p + 20) - s->oy);
            break;
        case 49: // EMR_CREATEPALETTE
            if (!r.Has(8, 8) || EmfSlot(r) >= s->table.slots.size()) break;
            DeleteSlot(dc, &s->table, EmfSlot(r));
            s->table.slots[EmfSlot(r)] = PaletteFrom(r.p + 12, r.size - 12);
            break;
        case 52: RealizePalette(dc); break;
        case 76: // EMR_BITBLT, drawn without its source
            // Without a source context only raster operations that need no source can draw, such
            // as pattern fills.
            if (r.Has(24, 20))
                BitBlt(dc, LoadI32(r.p + 24) - s->ox, LoadI32(r.p + 28) - s->oy, LoadI32(r.p + 32), LoadI32(r.p + 36),
                       nullptr, 0, 0, LoadU32(r.p + 40));
            break;
        case 81: { // EMR_STRETCHDIBITS
            if (!r.Has(24, 56)) break;
            const u32 offBmi = LoadU32(r.p + 48), cbBmi = LoadU32(r.p + 52);
            const u32 offBits = LoadU32(r.p + 56), cbBits = LoadU32(r.p + 60);
            const u32 usage = LoadU32(r.p + 64);
            if (!r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits)) break;
            BlitDib dib;
            if (!CopyBlitDib(r.p + offBmi, cbBmi, r.p + offBits, cbBits, usage, &dib)) break;
            StretchDIBits(dc, LoadI32(r.p + 24) - s->ox, LoadI32(r.p + 28) - s->oy, LoadI32(r.p + 72),
                          LoadI32(r.p + 76), LoadI32(r.p + 32), LoadI32(r.p + 36), LoadI32(r.p + 40), LoadI32(r.p + 44),
                          dib.bits.data(), reinterpret_cast<const BITMAPINFO*>(dib.info.data()), usage,
                          LoadU32(r.p + 68));
            break;
        }
        case 82: { // EMR_EXTCREATEFONTINDIRECTW
            if (!r.Has(12, 92) || EmfSlot(r) >= s->table.slots.size()) break;
            const u8* f = r.p + 12;
            LOGFONTW font{};
            font.lfHeight = LoadI32(f);
            font.lfWidth = LoadI32(f + 4);
            font.lfEscapement = LoadI32(f + 8);
            font.lfOrientation = LoadI32(f + 12);
            font.lfWeight = LoadI32(f + 16);
            font.lfItalic = f[20];
            font.lfUnderline = f[21];
            font.lfStrikeOut = f[22];
            font.lfCharSet = f[23];
            font.lfOutPrecision = f[24];
            font.lfClipPrecision = f[25];
            font.lfQuality = f[26];
            font.lfPitchAndFamily = f[27];
            // Copies 31 units and ends the name itself, as the record's 32 may come without a
            // terminator.
            for (int i = 0; i < 31; ++i) font.lfFaceName[i] = char16_t(LoadU16(f + 28 + 2 * i));
            font.lfFaceName[31] = 0;
            DeleteSlot(dc, &s->table, EmfSlot(r));
            s->table.slots[EmfSlot(r)] = CreateFontIndirectW(&font);
            break;
        }
        case 84: { // EMR_EXTTEXTOUTW
            if (!r.Has(36, 40)) break;
            const u32 count = LoadU32(r.p + 44);
            if (count == 0 || count > (r.size - 76) / 2) break;
            std::vector<char16_t> text(count);
            for (u32 i = 0; i < count; ++i) text[i] = char16_t(LoadU16(r.p + 76 + 2 * i));
            RECT box{LoadI32(r.p + 56), LoadI32(r.p + 60), LoadI32(r.p + 64), LoadI32(r.p + 68)};
            ExtTextOutW(dc, LoadI32(r.p + 36) - s->ox, LoadI32(r.p + 40) - s->oy, LoadU32(r.p + 52), &box, text.data(),
                        count, nullptr);
            break;
        }
        default: break;
    }
}

// ---- WMF -------------------------------------------------------------------

struct WmfPlay {
    HDC dc;
    ObjectTable table;
    double sx, sy;
    i32 ox = 0, oy = 0;
    i32 saved = 0; // levels the metafile saved and has not restored
    i32 baseLevel = 0;

    // Positions lose the window origin before scaling and are cut toward 0: with ox = 100 and sx =
    // 0.5, x = 301 gives 100. W and H scale lengths, which have no origin.
    i32 X(i32 x) const { return i32(std::trunc((double(x) - ox) * sx)); }
    i32 Y(i32 y) const { return i32(std::trunc((double(y) - oy) * sy)); }
    i32 W(i32 w) const { return i32(std::trunc(double(w) * sx)); }
    i32 H(i32 h) const { return i32(std::trunc(double(h) * sy)); }
};

// WMF create records name no index: the object goes into the lowest free slot, and later records
// count on that number. Takes ownership of obj and deletes it when the table is full.
void WmfAdd(WmfPlay* s, HGDIOBJ obj) {
    if (obj == nullptr) return;
    if (FindFreeObjectSlot(s->table.slots.data(), u32(s->table.slots.size()), obj) == s->table.slots.size())
        DeleteObject(obj);
}

// Record parameters start at byte 6, after the 4-byte size and the function word. A count the
// record cannot hold gives an empty list, which the caller skips.
std::vector<POINT> WmfPoints(const WmfPlay* s, const Record& r) {
    std::vector<POINT> pts;
    if (!r.Has(6, 2)) return pts;
    const u32 count = LoadU16(r.p + 6);
    if (!r.Has(8, count * 4)) return pts;
    pts.resize(count);
    for (u32 i = 0; i < count; ++i) pts[i] = POINT{s->X(LoadI16(r.p + 8 + 4 * i)), s->Y(LoadI16(r.p + 10 + 4 * i))};
    return pts;
}

void WmfBlit(WmfPlay* s, const Record& r, u32 dib, u32 fields) {
    // fields: offset of the source height; the destination follows the
    // source rectangle.
    if (!r.Has(6, 4) || !r.Has(fields, 16) || !r.Has(dib, 4)) return;
    const u32 hs = LoadU32(r.p + dib);
    if (hs != 12 && hs != 40) return;
    if (!r.Has(dib, hs)) return;
    // The colour table as the DIB's own header gives it.
    const u32 bitCount = hs == 12 ? LoadU16(r.p + dib + 10) : LoadU16(r.p + dib + 14);
    const u32 used = hs == 12 ? 0 : LoadU32(r.p + dib + 32);
    const u32 colours = used != 0 ? used : bitCount <= 8 ? (1u << bitCount) : 0;
    // Checked before multiplying, so the table stays at 1024 bytes or less and hs + table cannot
    // wrap.
    if (colours > 256) return;
    const u32 table = colours * (hs == 12 ? 3 : 4);
    if (!r.Has(dib, hs + table)) return;
    // The rows follow the table directly: an 8-bit DIB at 28 with a 40-byte header and a full
    // table has its rows from 28 + 40 + 1024 = 1092.
    const u32 bits = dib + hs + table;
    BlitDib copy;
    if (!CopyBlitDib(r.p + dib, hs + table, r.p + bits, r.size - bits, DIB_RGB_COLORS, &copy)) return;
    const u8* f = r.p + fields;
    // WMF stores these parameters in reverse, height before width and y before x.
    const i32 srcH = LoadI16(f), srcW = LoadI16(f + 2), srcY = LoadI16(f + 4), srcX = LoadI16(f + 6);
    const i32 dstH = LoadI16(f + 8), dstW = LoadI16(f + 10), dstY = LoadI16(f + 12), dstX = LoadI16(f + 14);
    // StretchDIBits can mirror the picture when a height is negative, so only the size is passed
    // on.
    const i32 h = s->H(dstH);
    StretchDIBits(s->dc, s->X(dstX), s->Y(dstY), s->W(dstW), h < 0 ? -h : h, srcX, srcY, srcW, srcH, copy.bits.data(),
                  reinterpret_cast<const BITMAPINFO*>(copy.info.data()), DIB_RGB_COLORS, LoadU32(r.p + 6));
}

// Returns false at META_EOF.
bool WmfRecord(WmfPlay* s, u16 function, const Record& r) {
    HDC dc = s->dc;
    switch (function) {
        case 0x0000: return false;
        case 0x001E:
            SaveDC(dc);
            ++s->saved;
            break;
        case 0x0035: RealizePalette(dc); break;
        case 0x00F7:
            if (r.Has(6, 4)) WmfAdd(s, PaletteFrom(r.p + 6, r.size - 6));
            break;
        case 0x0102:
            if (r.Has(6, 2)) SetBkMode(dc, LoadU16(r.p + 6));
            break;
        case 0x0104:
            if (r.Has(6, 2)) SetROP2(dc, LoadU16(r.p + 6));
            break;
        case 0x0127: { // META_RESTOREDC, only within the levels it saved
            if (!r.Has(6, 2)) break;
            const i32 v = LoadI16(r.p + 6);
            // Negative values count back from the newest level: with 3 saved, -2 leaves 1.
            // Positive values are absolute: with baseLevel 1 and levels 2 and 3 saved, restoring 2
            // leaves 2 - 1 - 1 = 0. baseLevel itself is refused because PlayWmfRecords needs it at
            // the end.
            if (v < 0 && -v <= s->saved) {
                RestoreDC(dc, v);
                s->saved += v;
            } else if (v > s->baseLevel && v <= s->baseLevel + s->saved) {
                RestoreDC(dc, v);
                s->saved = v - s->baseLevel - 1;
            }
            break;
        }
        case 0x012D:
            if (r.Has(6, 2)) SelectSlot(dc, s->table, LoadU16(r.p + 6), FALSE);
            break;
        case 0x01F0:
            if (r.Has(6, 2)) DeleteSlot(dc, &s->table, LoadU16(r.p + 6));
            break;
        case 0x0201:
            if (r.Has(6, 4)) SetBkColor(dc, LoadU32(r.p + 6));
            break;
        case 0x0209:
            if (r.Has(6, 4)) SetTextColor(dc, LoadU32(r.p + 6));
            break;
        case 0x020B:
            if (r.Has(6, 4)) s->oy = LoadI16(r.p + 6), s->ox = LoadI16(r.p + 8);
            break;
        case 0x0234:
            if (r.Has(6, 2)) SelectSlot(dc, s->table, LoadU16(r.p + 6), FALSE);
            break;
        case 0x02FA: { // META_CREATEPENINDIRECT
            if (!r.Has(6, 10)) break;
            // The width scales with the picture; when it is cut to 0, GDI draws a line one pixel
            // wide.
            LOGPEN pen{LoadU16(r.p + 6), POINT{s->W(LoadU16(r.p + 8)), 0}, LoadU32(r.p + 12)};
            WmfAdd(s, CreatePenIndirect(&pen));
            break;
        }
        case 0x02FB: { // META_CREATEFONTINDIRECT
            if (!r.Has(6, 18)) break;
            LOGFONTW font{};
            font.lfHeight = LoadI16(r.p + 6);
            font.lfWidth = LoadI16(r.p + 8);
            font.lfEscapement = LoadI16(r.p + 10);
            font.lfOrientation = LoadI16(r.p + 12);
            font.lfWeight = LoadI16(r.p + 14);
            const u8* b = r.p + 16;
            font.lfItalic = b[0];
            font.lfUnderline = b[1];
            font.lfStrikeOut = b[2];
            font.lfCharSet = b[3];
            font.lfOutPrecision = b[4];
            font.lfClipPrecision = b[5];
            font.lfQuality = b[6];
            font.lfPitchAndFamily = b[7];
            u32 n = 0;
            while (24 + n < r.size && n < 32 && r.p[24 + n] != 0) ++n;
            const Workbook* book = ActiveBook();
            // Face names are bytes in a code page: the active workbook's when it has one,
            // otherwise 1252.
            const UINT cp = book != nullptr && book->textCodePage != 0 ? book->textCodePage : 1252;
            char16_t face[33] = {};
            const int got =
                n != 0 ? MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(r.p + 24), int(n), face, 31) : 0;
            for (int i = 0; i < got && i < 31; ++i) font.lfFaceName[i] = face[i];
            WmfAdd(s, CreateFontIndirectW(&font));
            break;
        }
        case 0x02FC:
            if (r.Has(8, 4)) WmfAdd(s, CreateSolidBrush(LoadU32(r.p + 8)));
            break;
        case 0x0324:
        case 0x0325: {
            const std::vector<POINT> pts = WmfPoints(s, r);
            if (pts.empty()) break;
            if (function == 0x0324)
                Polygon(dc, pts.data(), int(pts.size()));
            else
                Polyline(dc, pts.data(), int(pts.size()));
            break;
        }
        case 0x0418:
        case 0x041B: {
            if (!r.Has(6, 8)) break;
            const i32 bottom = s->Y(LoadI16(r.p + 6)), right = s->X(LoadI16(r.p + 8));
            const i32 top = s->Y(LoadI16(r.p + 10)), left = s->X(LoadI16(r.p + 12));
            if (function == 0x0418)
                Ellipse(dc, left, top, right, bottom);
            else
                Rectangle(dc, left, top, right, bottom);
            break;
        }
        case 0x061D:
            if (r.Has(6, 12))
                PatBlt(dc, s->X(LoadI16(r.p + 16)), s->Y(LoadI16(r.p + 14)), s->W(LoadI16(r.p + 12)),
                       s->H(LoadI16(r.p + 10)), LoadU32(r.p + 6));
            break;
        case 0x0A32: { // META_EXTTEXTOUT
            if (!r.Has(6, 8)) break;
            const u32 count = LoadU16(r.p + 10);
            if (count == 0 || !r.Has(14, count)) break;
            const Workbook* book = ActiveBook();
            const UINT cp = book != nullptr && book->textCodePage != 0 ? book->textCodePage : 1252;
            std::vector<char16_t> text(count);
            // In double-byte code pages the result can be shorter than count, so got and not count
            // goes to ExtTextOutW.
            const int got = MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(r.p + 14), int(count), text.data(),
                                                int(count));
            if (got > 0)
                ExtTextOutW(dc, s->X(LoadI16(r.p + 8)), s->Y(LoadI16(r.p + 6)), 0, nullptr, text.data(), UINT(got),
                            nullptr);
            break;
        }
        // Both layouts share WmfBlit; the second has one more word ahead of the source rectangle,
        // which moves the fields and the DIB by 2 bytes.
        case 0x0B41: WmfBlit(s, r, 26, 10); break;
        case 0x0F43: WmfBlit(s, r, 28, 12); break;
        default: break;
    }
    return true;
}

} // namespace

// Stores handle in the lowest empty slot and returns its index, or count when none is empty.
// handle must not be null, or the slot would still read as free.
u32 FindFreeObjectSlot(HGDIOBJ* table, u32 count, HGDIOBJ handle) {
    for (u32 i = 0; i < count; ++i) {
        if (table[i] == nullptr) {
            table[i] = handle;
            return i;
        }
    }
    return count;
}

void PlayEmfRecords(HDC dc, const u8* bytes, u32 length) {
    if (dc == nullptr || bytes == nullptr) return;
    EmfPlay s;
    s.dc = dc;
    const int level = SaveDC(dc);
    for (u32 at = 0; at + 8 <= length;) {
        const u32 type = LoadU32(bytes + at);
        const u32 size = LoadU32(bytes + at + 4);
        // A size of 0 would keep the walk from advancing, and one past the end would let a record
        // read beyond the bytes. Either ends the play with what is drawn so far.
        if (size < 8 || size > length - at) break;
        EmfRecord(&s, type, Record{bytes + at, size});
        at += size;
    }
    RestoreDC(dc, level);
    DeleteAll(dc, &s.table);
}

void PlayWmfRecords(HDC dc, const u8* bytes, u32 length, double sx, double sy) {
    if (dc == nullptr || bytes == nullptr || length < 26) return;
    WmfPlay s;
    s.dc = dc;
    s.sx = sx;
    s.sy = sy;
    // The 18-byte WMF header starts at byte 8 here, so its object count, at 10 within it, lies at
    // 18 and the first record at 26.
    s.table.slots.assign(LoadU16(bytes + 18), nullptr);
    s.baseLevel = SaveDC(dc);
    for (u32 at = 26; at + 6 <= length;) {
        // Sizes count 16-bit words and are doubled in 64 bits, because 0x80000003 words would wrap
        // to 6 bytes and pass. The shortest record, size and function alone, is 3 words.
        const u64 size = u64(LoadU32(bytes + at)) * 2;
        if (size < 6 || size > length - at) break;
        if (!WmfRecord(&s, LoadU16(bytes + at + 4), Record{bytes + at, u32(size)})) break;
        at += u32(size);
    }
    // Restoring an absolute level also drops the levels the metafile saved and left open.
    RestoreDC(dc, s.baseLevel);
    DeleteAll(dc, &s.table);
}

void RenderMetafilePicture(Picture* pic, const u8* bytes, u32 length, i32 width, i32 height) {
    if (pic == nullptr || bytes == nullptr) return;
    // A height given upside down counts by its size; the size of the
    // lowest height does not fit its type, so it is taken wide.
    const i64 tall = height < 0 ? -i64(height) : i64(height);
    // A size within the limits keeps scale 1. A width twice the limit gives sx = 0.5, and the two
    // axes are scaled independently.
    double sx = 1.0, sy = 1.0;
    if (width > kMetafileMaxWidth) {
        sx = double(kMetafileMaxWidth) / width;
        width = kMetafileMaxWidth;
    }
    if (tall > kMetafileMaxHeight) {
        sy = double(kMetafileMaxHeight) / double(tall);
        height = kMetafileMaxHeight;
    } else {
        height = i32(tall);
    }
    u8* bits = nullptr;
    HBITMAP bitmap = NewBitmap24(width, height, &bits);
    // Returning here leaves the picture's former bitmap in place.
    if (bitmap == nullptr) return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (pic->format == PictureEmf)
        PlayEmfRecords(dc, bytes, length);
    else if (pic->format == PictureWmf)
        PlayWmfRecords(dc, bytes, length, sx, sy);
    // Takes the bitmap out of the context before that is deleted, so pic gets one that is selected
    // nowhere.
    SelectObject(dc, old);
    DeleteDC(dc);
    // The old bitmap is released only now that its replacement is drawn; pic holds the new one
    // from here on.
    ReleasePictureBitmap(pic);
    pic->bitmap = bitmap;
}
