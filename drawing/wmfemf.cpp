// The WMF-to-EMF conversion.  The EMF is laid out as: the 108-byte header,
// the GDI comment holding the WMF, the translated records in the order of
// the WMF's, and the translation of META_EOF, which ends with EMR_EOF.  A
// reference device of 1366 x 673 pixels measuring 320 x 240 mm is assumed.
// The WMF comes from a file: every field is read inside its record, and a
// record of size 0 or reaching past the WMF ends every walk.
#include "drawing/wmfemf.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "drawing/picture.h"
#include "foundation/buffers.h"
#include "foundation/muldiv.h"

namespace {

u16 LoadU16(const u8* p) { return u16(p[0] | p[1] << 8); }
i32 LoadI16(const u8* p) { return i16(LoadU16(p)); }
u32 LoadU32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

struct Bounds {
    i32 left = 0, top = 0, right = 0, bottom = 0;
    bool seen = false;

    void Join(i32 l, i32 t, i32 r, i32 b) {
        if (!seen) {
            left = l, top = t, right = r, bottom = b;
            seen = true;
            return;
        }
        left = std::min(left, l), top = std::min(top, t);
        right = std::max(right, r), bottom = std::max(bottom, b);
    }
};

struct Conversion {
    const u8* wmf; // from its META_HEADER
    u32 wmfSize;
    std::vector<u8> slots; // 0 free, 1 used
    i32 winW = 0, winH = 0;
    std::vector<u32> palette;
    i32 penWidth = 1;
    Bounds bounds;
    u32 records = 2;
    ByteBuf emf{};
    bool ok = true;

    void U32(u32 v) { ok = ok && ByteBufAppendU32(&emf, v); }
    void U16(u32 v) { ok = ok && ByteBufAppendU16(&emf, v); }
    void Bytes(const u8* p, u32 n) { ok = ok && (n == 0 || ByteBufAppendBytes(&emf, p, i32(n))); }
    void Record(u32 type, std::initializer_list<u32> fields) {
        U32(type);
        U32(8 + 4 * u32(fields.size()));
        for (u32 f : fields) U32(f);
        ++records;
    }
    u32 TakeSlot() {
        for (u32 i = 0; i < slots.size(); ++i)
            if (slots[i] == 0) {
                slots[i] = 1;
                return i;
            }
        return u32(slots.size());
    }
};

// Calls visit(record, bytes) for each record after the META_HEADER until
// one of size 0 or one that reaches past the WMF; stops after META_EOF
// when visit returns false.
template <class Visit> void WalkRecords(const u8* wmf, u32 size, Visit visit) {
    for (u32 at = 18; at + 6 <= size;) {
        const u64 bytes = u64(LoadU32(wmf + at)) * 2;
        if (bytes < 6 || bytes > size - at) return;
        if (!visit(wmf + at, u32(bytes))) return;
        at += u32(bytes);
    }
}

void Blit(Conversion* c, const u8* r, u32 bytes, u32 d, u32 fields) {
    if (bytes < d + 12 || bytes < fields + 16) return;
    DibHeaderInfo h;
    if (!ParseDibHeader(r + d, bytes - d, &h)) return;
    const u32 headerAndTable = h.headerSize + h.tableBytes;
    const u8* f = r + fields;
    const i32 srcH = LoadI16(f), srcW = LoadI16(f + 2), srcY = LoadI16(f + 4), srcX = LoadI16(f + 6);
    const i32 dstH = LoadI16(f + 8), dstW = LoadI16(f + 10), dstY = LoadI16(f + 12), dstX = LoadI16(f + 14);
    const i32 absH = dstH < 0 ? -dstH : dstH;
    const u32 dib = bytes - d;
    c->U32(81);
    c->U32(80 + dib);
    for (i32 v : {dstX, dstY, dstX + dstW - 1, dstY + absH - 1, dstX, dstY, srcX, srcY, srcW, srcH}) c->U32(u32(v));
    c->U32(80);
    c->U32(headerAndTable);
    c->U32(80 + headerAndTable);
    c->U32(dib - headerAndTable);
    c->U32(0);
    c->U32(LoadU32(r + 6));
    c->U32(u32(dstW));
    c->U32(u32(dstH));
    c->Bytes(r + d, dib);
    ++c->records;
    c->bounds.Join(dstX, dstY, dstX + dstW - 1, dstY + absH - 1);
}

// Writes the EMF records of one WMF record; false after META_EOF.
bool Translate(Conversion* c, const u8* r, u32 bytes) {
    const u16 function = LoadU16(r + 4);
    auto word = [&](u32 offset) -> u32 { return offset + 2 <= bytes ? LoadU16(r + offset) : 0; };
    auto signedWord = [&](u32 offset) -> u32 { return offset + 2 <= bytes ? u32(LoadI16(r + offset)) : 0; };
    auto dword = [&](u32 offset) -> u32 { return offset + 4 <= bytes ? LoadU32(r + offset) : 0; };
    switch (function) {
        case 0x0201: c->Record(25, {dword(6)}); break;
        case 0x0106: c->Record(19, {word(6)}); break;
        case 0x0102: c->Record(18, {word(6)}); break;
        case 0x0103:
            c->Record(17, {word(6)});
            c->Record(11, {u32(c->winW), u32(c->winH)});
            c->Record(9, {u32(c->winW), u32(c->winH)});
            break;
        case 0x020B: c->Record(10, {signedWord(8), signedWord(6)}); break;
        case 0x020C: c->Record(9, {signedWord(8), signedWord(6)}); break;
        case 0x012D: c->Record(37, {word(6) + 1}); break;
        case 0x01F0: {
            const u32 slot = word(6);
            c->Record(40, {slot + 1});
            if (slot < c->slots.size()) c->slots[slot] = 0;
            break;
        }
        case 0x0234: c->Record(48, {word(6) + 1}); break;
        case 0x0035: c->Record(52, {}); break;
        case 0x00F7: {
            const u32 count = std::min<u32>(word(8), bytes >= 10 ? (bytes - 10) / 4 : 0);
            c->U32(49);
            c->U32(16 + 4 * count);
            c->U32(c->TakeSlot() + 1);
            c->U16(0x300);
            c->U16(count);
            c->Bytes(r + 10, 4 * count);
            ++c->records;
            break;
        }
        case 0x02FA:
            c->penWidth = i32(signedWord(8));
            c->Record(38, {c->TakeSlot() + 1, word(6), signedWord(8), signedWord(10), dword(12)});
            break;
        case 0x02FC: c->Record(39, {c->TakeSlot() + 1, word(6), dword(8), word(12)}); break;
        case 0x0325: {
            const u32 count = std::min<u32>(word(6), bytes >= 8 ? (bytes - 8) / 4 : 0);
            i32 l = 0, t = 0, rt = 0, b = 0;
            for (u32 i = 0; i < count; ++i) {
                const i32 x = LoadI16(r + 8 + 4 * i), y = LoadI16(r + 10 + 4 * i);
                if (i == 0) l = rt = x, t = b = y;
                l = std::min(l, x), rt = std::max(rt, x), t = std::min(t, y), b = std::max(b, y);
            }
            if (c->penWidth > 1) l -= c->penWidth, t -= c->penWidth, rt += c->penWidth, b += c->penWidth;
            c->U32(87);
            c->U32(28 + 4 * count);
            for (i32 v : {l, t, rt, b}) c->U32(u32(v));
            c->U32(count);
            c->Bytes(r + 8, 4 * count);
            ++c->records;
            if (count != 0) c->bounds.Join(l, t, rt, b);
            break;
        }
        case 0x0B41: Blit(c, r, bytes, 26, 10); break;
        case 0x0F43: Blit(c, r, bytes, 28, 12); break;
        case 0x0000: {
            c->Record(37, {0x80000007u});
            c->Record(37, {0x80000000u});
            c->Record(48, {0x8000000Fu});
            c->Record(75, {0, 5});
            for (u32 i = 0; i < c->slots.size(); ++i)
                if (c->slots[i] != 0) {
                    c->Record(40, {i + 1});
                    c->slots[i] = 0;
                }
            const u32 p = u32(c->palette.size());
            c->U32(14);
            c->U32(20 + 4 * p);
            c->U32(p);
            c->U32(16);
            for (u32 e : c->palette) c->U32(e);
            c->U32(20 + 4 * p);
            ++c->records;
            return false;
        }
        default: break;
    }
    return true;
}

void PutU32(ByteBuf* b, i32 offset, u32 v) { ByteBufPutU32(b, offset, v); }

} // namespace

i32 ConvertWmfToEmf(Picture* dst, const Picture* src) {
    if (dst == nullptr || src == nullptr || src->bytes == nullptr || src->size < 26) return 0;
    Conversion c;
    c.wmf = src->bytes + 8;
    const u64 declared = u64(LoadU32(src->bytes + 14)) * 2;
    c.wmfSize = u32(std::min<u64>(declared, src->size - 8));
    if (c.wmfSize < 18) return 0;
    c.slots.assign(LoadU16(src->bytes + 18), 0);
    const i32 width = LoadU16(src->bytes + 2), height = LoadU16(src->bytes + 4);
    WalkRecords(c.wmf, c.wmfSize, [&](const u8* r, u32 bytes) {
        const u16 function = LoadU16(r + 4);
        if (function == 0x020C && bytes >= 10) {
            const i32 h = LoadI16(r + 6);
            c.winH = h < 0 ? -h : h;
            c.winW = LoadI16(r + 8);
        } else if (function == 0x00F7 && bytes >= 10) {
            const u32 count = std::min<u32>(LoadU16(r + 8), (bytes - 10) / 4);
            for (u32 i = 0; i < count; ++i) c.palette.push_back(LoadU32(r + 10 + 4 * i));
        }
        return function != 0;
    });
    // The header; nBytes, nRecords and, when drawing was seen, the bounds
    // are filled at the end.
    const i32 w = MulDivRound(width, 1366, 32000), h = MulDivRound(height, 673, 24000);
    for (u32 v : {1u, 108u, 0u, 0u, u32(w - 1), u32(h - 1), 0u, 0u, u32(MulDivRound(c.winW * 100, 320, 1366)),
                  u32(MulDivRound(c.winH * 100, 240, 673)), 0x464D4520u, 0x10000u, 0u, 0u})
        c.U32(v);
    c.U16(u32(c.slots.size()) + 1);
    c.U16(0);
    for (u32 v : {0u, 0u, u32(c.palette.size()), 1366u, 673u, 320u, 240u, 0u, 0u, 0u, 320000u, 240000u}) c.U32(v);
    // The GDI comment carrying the WMF.
    const u32 s = c.wmfSize, pad = (4 - (36 + s) % 4) % 4;
    for (u32 v : {70u, 36 + s + pad, 24 + s, 0x43494447u, 0x80000001u}) c.U32(v);
    c.U16(0x0300);
    c.U16(0);
    c.U32(0); // checksum, below
    c.U32(0);
    c.U32(s);
    c.Bytes(c.wmf, s);
    const u8 zeros[3] = {};
    c.Bytes(zeros, pad);
    WalkRecords(c.wmf, c.wmfSize, [&](const u8* r, u32 bytes) { return Translate(&c, r, bytes); });
    if (!c.ok) {
        ByteBufClear(&c.emf, 1);
        return 0;
    }
    u32 sum = 0;
    const u32 length = u32(c.emf.count);
    for (u32 at = 0; at < length; at += 4) {
        u8 word[4] = {};
        std::memcpy(word, c.emf.data + at, std::min<u32>(4, length - at));
        sum += LoadU32(word);
    }
    PutU32(&c.emf, 132, 0u - sum);
    PutU32(&c.emf, 48, length);
    PutU32(&c.emf, 52, c.records);
    if (c.bounds.seen) {
        PutU32(&c.emf, 8, u32(c.bounds.left));
        PutU32(&c.emf, 12, u32(c.bounds.top));
        PutU32(&c.emf, 16, u32(c.bounds.right));
        PutU32(&c.emf, 20, u32(c.bounds.bottom));
    }
    const i32 made = BuildCompressedEmfBlob(dst, c.emf.data, length);
    ByteBufClear(&c.emf, 1);
    return made;
}
