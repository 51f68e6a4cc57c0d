// TrueType subsetting: the table directory is read (from the collection's
// face when the file is a collection), the used glyphs are closed over their
// composite parts, and a new face is assembled from the tables a renderer
// needs, with a new glyf table holding only the kept outlines and a long
// loca table.  Every other glyph gets an empty entry.
#include "foundation/sfntsubset.h"

#include <algorithm>
#include <cstring>

namespace {

// A subset is built in one pass through SubsetTrueTypeFace: locate the face, check its table
// directory, collect the glyphs to keep, rebuild glyf and loca, then write directory and tables.
// All numbers in the file are big-endian, and the helpers read and write them bytewise. Validation
// comes first, so the later copies can take table ranges straight from the input. The checksum of
// the whole face goes in last, because it covers every byte written before it.
constexpr u32 Tag(char a, char b, char c, char d) {
    return u32(u8(a)) << 24 | u32(u8(b)) << 16 | u32(u8(c)) << 8 | u8(d);
}

// The tables of the new face; the others are left behind.
constexpr u32 kKeptTables[] = {Tag('O', 'S', '/', '2'), Tag('c', 'v', 't', ' '), Tag('f', 'p', 'g', 'm'),
                               Tag('g', 'l', 'y', 'f'), Tag('h', 'e', 'a', 'd'), Tag('h', 'h', 'e', 'a'),
                               Tag('h', 'm', 't', 'x'), Tag('l', 'o', 'c', 'a'), Tag('m', 'a', 'x', 'p'),
                               Tag('n', 'a', 'm', 'e'), Tag('p', 'r', 'e', 'p')};

// Composite glyph flags.
constexpr u16 kArgsAreWords = 0x0001;
constexpr u16 kHaveScale = 0x0008;
constexpr u16 kMoreComponents = 0x0020;
constexpr u16 kHaveXYScale = 0x0040;
constexpr u16 kHaveTwoByTwo = 0x0080;

// A read outside the file yields 0 instead of failing, so callers must reject a 0 that matters.
// Has compares by subtraction because at + n could overflow.
struct Reader {
    const std::vector<u8>& b;
    bool Has(size_t at, size_t n) const { return at <= b.size() && n <= b.size() - at; }
    u16 U16(size_t at) const { return Has(at, 2) ? u16(b[at] << 8 | b[at + 1]) : 0; }
    u32 U32(size_t at) const {
        return Has(at, 4) ? u32(b[at]) << 24 | u32(b[at + 1]) << 16 | u32(b[at + 2]) << 8 | b[at + 3] : 0;
    }
};

struct TableRef {
    u32 tag;
    size_t offset;
    size_t length;
};

void PutU16(std::vector<u8>* o, u32 v) {
    o->push_back(u8(v >> 8));
    o->push_back(u8(v));
}
void PutU32(std::vector<u8>* o, u32 v) {
    PutU16(o, v >> 16);
    PutU16(o, v & 0xFFFF);
}
void SetU32(std::vector<u8>* o, size_t at, u32 v) {
    (*o)[at] = u8(v >> 24), (*o)[at + 1] = u8(v >> 16), (*o)[at + 2] = u8(v >> 8), (*o)[at + 3] = u8(v);
}

// Sums big-endian 32-bit words, wrapping on overflow. A short last word is filled with zeros, so a
// five-byte table counts as two words and gives the same sum as its padded copy in the new face.
u32 Checksum(const u8* p, size_t n) {
    u32 sum = 0;
    for (size_t i = 0; i < n; i += 4) {
        u32 word = 0;
        for (size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < n ? p[i + k] : 0);
        sum += word;
    }
    return sum;
}

const TableRef* FindTable(const std::vector<TableRef>& tables, u32 tag) {
    for (const TableRef& t : tables)
        if (t.tag == tag) return &t;
    return nullptr;
}

} // namespace

i32 SubsetTrueTypeFace(const std::vector<u8>& file, i32 index, const std::vector<bool>& used, std::vector<u8>* out) {
    const Reader r{file};
    size_t base = 0;
    if (r.U32(0) == Tag('t', 't', 'c', 'f')) {
        const u32 faces = r.U32(8);
        if (index < 0 || u32(index) >= faces) return 0;
        // Only the face's directory is found through base. The table offsets in it count from the
        // start of the file, so base is not added to them.
        base = r.U32(12 + 4 * size_t(index));
    }
    const u32 version = r.U32(base);
    if (version != 0x00010000 && version != Tag('t', 'r', 'u', 'e')) return 0;
    const u16 count = r.U16(base + 4);
    if (!r.Has(base + 12, size_t(count) * 16)) return 0;
    std::vector<TableRef> tables;
    for (u16 i = 0; i < count; ++i) {
        const size_t at = base + 12 + size_t(i) * 16;
        TableRef t{r.U32(at), r.U32(at + 8), r.U32(at + 12)};
        // Each table is checked here, including those that will be left behind. The iterator
        // ranges copied further down depend on this.
        if (!r.Has(t.offset, t.length)) return 0;
        tables.push_back(t);
    }
    const TableRef* head = FindTable(tables, Tag('h', 'e', 'a', 'd'));
    const TableRef* maxp = FindTable(tables, Tag('m', 'a', 'x', 'p'));
    const TableRef* loca = FindTable(tables, Tag('l', 'o', 'c', 'a'));
    const TableRef* glyf = FindTable(tables, Tag('g', 'l', 'y', 'f'));
    // The minimum lengths cover the fields used below: the loca format at byte 50 of head and the
    // glyph count at byte 4 of maxp.
    if (head == nullptr || maxp == nullptr || loca == nullptr || glyf == nullptr || head->length < 54 ||
        maxp->length < 6)
        return 0;
    const u32 glyphs = r.U16(maxp->offset + 4);
    const bool longLoca = r.U16(head->offset + 50) != 0;
    // One entry more than there are glyphs, since a glyph ends where the next one starts.
    if (loca->length < (size_t(glyphs) + 1) * (longLoca ? 4 : 2)) return 0;
    auto outline = [&](u32 g, size_t* at, size_t* n) {
        // Short entries hold half the byte offset, so 150 means byte 300. A range that runs
        // backwards or past glyf is turned into an empty glyph, which keeps the copy below inside
        // the table.
        size_t from = longLoca ? r.U32(loca->offset + 4 * size_t(g)) : size_t(r.U16(loca->offset + 2 * size_t(g))) * 2;
        size_t to =
            longLoca ? r.U32(loca->offset + 4 * size_t(g) + 4) : size_t(r.U16(loca->offset + 2 * size_t(g) + 2)) * 2;
        if (to < from || to > glyf->length) from = to = 0;
        *at = glyf->offset + from;
        *n = to - from;
    };

    // The kept glyphs, closed over the parts of composites.
    std::vector<bool> keep(glyphs, false);
    std::vector<u32> pending;
    auto want = [&](u32 g) {
        if (g < glyphs && !keep[g]) {
            // Marking before queueing lets a glyph enter the queue once at most, so composites
            // that refer to each other in a circle still come to an end. Part numbers beyond the
            // glyph count are ignored.
            keep[g] = true;
            pending.push_back(g);
        }
    };
    want(0);
    for (size_t g = 0; g < used.size() && g < glyphs; ++g)
        if (used[g]) want(u32(g));
    while (!pending.empty()) {
        const u32 g = pending.back();
        pending.pop_back();
        size_t at = 0, n = 0;
        outline(g, &at, &n);
        // A negative contour count marks a composite; its parts follow the ten-byte glyph header.
        if (n < 10 || i16(r.U16(at)) >= 0) continue;
        size_t p = at + 10;
        for (;;) {
            if (p + 4 > at + n) break;
            const u16 flags = r.U16(p);
            want(r.U16(p + 2));
            // The step depends on the flags: with word arguments and separate x and y scales, a
            // part takes 4 + 4 + 4 = 12 bytes.
            p += 4 + ((flags & kArgsAreWords) ? 4 : 2);
            if (flags & kHaveScale)
                p += 2;
            else if (flags & kHaveXYScale)
                p += 4;
            else if (flags & kHaveTwoByTwo)
                p += 8;
            if (!(flags & kMoreComponents)) break;
        }
    }

    std::vector<u8> newGlyf, newLoca;
    for (u32 g = 0; g < glyphs; ++g) {
        // Written for dropped glyphs too: their start equals the next entry, which is what makes
        // them empty and keeps the numbering.
        PutU32(&newLoca, u32(newGlyf.size()));
        if (!keep[g]) continue;
        size_t at = 0, n = 0;
        outline(g, &at, &n);
        newGlyf.insert(newGlyf.end(), file.begin() + ptrdiff_t(at), file.begin() + ptrdiff_t(at + n));
        while (newGlyf.size() % 4 != 0) newGlyf.push_back(0);
    }
    PutU32(&newLoca, u32(newGlyf.size()));

    // The new face: the directory sorted by tag, then the tables, each on a
    // four-byte boundary.
    struct Piece {
        u32 tag;
        std::vector<u8> bytes;
    };
    std::vector<Piece> pieces;
    for (u32 tag : kKeptTables) {
        const TableRef* t = FindTable(tables, tag);
        if (tag == Tag('g', 'l', 'y', 'f')) {
            pieces.push_back({tag, std::move(newGlyf)});
        } else if (tag == Tag('l', 'o', 'c', 'a')) {
            pieces.push_back({tag, std::move(newLoca)});
        } else if (t != nullptr) {
            Piece p{tag, std::vector<u8>(file.begin() + ptrdiff_t(t->offset),
                                         file.begin() + ptrdiff_t(t->offset + t->length))};
            if (tag == Tag('h', 'e', 'a', 'd')) {
                // The field must be zero while the checksums are taken. Bytes 50 and 51 then
                // announce the long loca format, whichever one the source had.
                SetU32(&p.bytes, 8, 0); // checkSumAdjustment, set below
                p.bytes[50] = 0, p.bytes[51] = 1;
            }
            pieces.push_back(std::move(p));
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.tag < b.tag; });
    // No failure is possible from here on, so a call that returns 0 leaves out untouched.
    std::vector<u8>& o = *out;
    o.clear();
    const u16 n = u16(pieces.size());
    // The largest power of two not above the table count, for the directory's search fields.
    // Eleven tables give 8 and 3, written as 128, 3 and 48.
    u16 power = 1, log2 = 0;
    while (power * 2 <= n) power = u16(power * 2), ++log2;
    PutU32(&o, 0x00010000);
    PutU16(&o, n);
    PutU16(&o, power * 16u);
    PutU16(&o, log2);
    PutU16(&o, n * 16u - power * 16u);
    size_t offset = 12 + size_t(n) * 16;
    size_t headAt = 0;
    for (const Piece& p : pieces) {
        PutU32(&o, p.tag);
        PutU32(&o, Checksum(p.bytes.data(), p.bytes.size()));
        PutU32(&o, u32(offset));
        PutU32(&o, u32(p.bytes.size()));
        if (p.tag == Tag('h', 'e', 'a', 'd')) headAt = offset;
        // This rounding must match the padding in the loop below, or the directory would point at
        // the wrong bytes. A table of 5 bytes advances the offset by 8.
        offset += (p.bytes.size() + 3) & ~size_t(3);
    }
    for (const Piece& p : pieces) {
        o.insert(o.end(), p.bytes.begin(), p.bytes.end());
        while (o.size() % 4 != 0) o.push_back(0);
    }
    // With this value in place the words of the whole file add up to 0xB1B0AFBA.
    if (headAt != 0) SetU32(&o, headAt + 8, 0xB1B0AFBAu - Checksum(o.data(), o.size()));
    return 1;
}
