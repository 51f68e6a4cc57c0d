// Pixel formats, raster-operation truth tables and the row kernels.
//
// A kernel is one loop over a row, instantiated per pixel format and per
// operation, so the format and the operation are decided once per call and
// never per pixel.  The common operations have their own functors; every
// other index uses the generic truth-table functor, which is still one loop.
#include "platform/raster.h"

#include <algorithm>
#include <cstring>

namespace {

// ---------------------------------------------------------------------------
// Pixel formats: load and store a pixel value of a row.

struct Fmt32 {
    // The top byte of a 32-bit pixel is no part of its value. Load strips it, so whatever the
    // surface holds there reaches neither an operation nor a colour lookup.
    static constexpr u32 kMask = 0x00FFFFFF;
    static u32 Load(const u8* row, int x) {
        u32 v;
        std::memcpy(&v, row + size_t(x) * 4, 4);
        return v & kMask;
    }
    // All four bytes are written, the top one included, so the caller has to mask v first, as the
    // kernels and CanvasStore do.
    static void Store(u8* row, int x, u32 v) { std::memcpy(row + size_t(x) * 4, &v, 4); }
};

// The bytes lie in the order blue, green, red, which matches the (r << 16) | (g << 8) | b values
// of CanvasRawFromColor: pure red, 0xFF0000, is stored as 00 00 FF.
struct Fmt24 {
    static constexpr u32 kMask = 0x00FFFFFF;
    static u32 Load(const u8* row, int x) {
        const u8* p = row + size_t(x) * 3;
        return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16);
    }
    static void Store(u8* row, int x, u32 v) {
        u8* p = row + size_t(x) * 3;
        p[0] = u8(v);
        p[1] = u8(v >> 8);
        p[2] = u8(v >> 16);
    }
};

struct Fmt16 {
    static constexpr u32 kMask = 0xFFFF;
    static u32 Load(const u8* row, int x) {
        u16 v;
        std::memcpy(&v, row + size_t(x) * 2, 2);
        return v;
    }
    static void Store(u8* row, int x, u32 v) {
        u16 w = u16(v);
        std::memcpy(row + size_t(x) * 2, &w, 2);
    }
};

struct Fmt8 {
    static constexpr u32 kMask = 0xFF;
    static u32 Load(const u8* row, int x) { return row[x]; }
    static void Store(u8* row, int x, u32 v) { row[x] = u8(v); }
};

// Two pixels share a byte and the left one has the high nibble: pixel 5 is the low nibble of
// row[2]. Store rewrites the byte around the other nibble, so the neighbouring pixel survives.
struct Fmt4 {
    static constexpr u32 kMask = 0xF;
    static u32 Load(const u8* row, int x) {
        u8 b = row[x >> 1];
        return (x & 1) ? (b & 0xF) : (b >> 4);
    }
    static void Store(u8* row, int x, u32 v) {
        u8& b = row[x >> 1];
        if (x & 1)
            b = u8((b & 0xF0) | (v & 0xF));
        else
            b = u8((b & 0x0F) | ((v & 0xF) << 4));
    }
};

struct Fmt1 {
    static constexpr u32 kMask = 0x1;
    static u32 Load(const u8* row, int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1; }
    static void Store(u8* row, int x, u32 v) {
        // The leftmost pixel is the top bit. For x = 10 the byte is row[1] and the bit 0x80 >> 2 =
        // 0x20, the same one Load reaches by shifting right by 5.
        u8 bit = u8(0x80 >> (x & 7));
        if (v & 1)
            row[x >> 3] |= bit;
        else
            row[x >> 3] &= u8(~bit);
    }
};

// ---------------------------------------------------------------------------
// Operations: f(pattern, source, dest) on pixel values.

#define GM_ROP(name, expr)                                                                                             \
    struct name {                                                                                                      \
        static u32 Do(u32 p, u32 s, u32 d) {                                                                           \
            (void)p;                                                                                                   \
            (void)s;                                                                                                   \
            (void)d;                                                                                                   \
            return (expr);                                                                                             \
        }                                                                                                              \
    };
// These work on all 32 bits, so the inverting ones set bits above the pixel width; the kernel's &
// kMask removes them. The index that selects an operation has bit p * 4 + s * 2 + d set where the
// result is 1: s & ~d is 1 for rows 2 and 6, hence 0x44.
GM_ROP(OpBlack, 0u)
GM_ROP(OpWhite, ~0u)
GM_ROP(OpPat, p)
GM_ROP(OpNotPat, ~p)
GM_ROP(OpSrc, s)
GM_ROP(OpNotSrc, ~s)
GM_ROP(OpNotDst, ~d)
GM_ROP(OpPatXorDst, p ^ d)
GM_ROP(OpNotPatXorDst, ~(p ^ d))
GM_ROP(OpSrcXorDst, s ^ d)
GM_ROP(OpSrcAndDst, s& d)
GM_ROP(OpSrcOrDst, s | d)
GM_ROP(OpPatAndSrc, p& s)
GM_ROP(OpNotSrcOrDst, ~s | d)
GM_ROP(OpSrcAndNotDst, s & ~d)
GM_ROP(OpNotSrcAndDst, ~s& d)
GM_ROP(OpNotSrcOrDstNot, ~(s | d))
GM_ROP(OpPatOrNotSrcOrDst, p | ~s | d)
GM_ROP(OpPatAndDst, p& d)
GM_ROP(OpPatOrDst, p | d)
#undef GM_ROP

} // namespace

// Each set bit i of rop adds the bit positions where p, s and d equal the three binary digits of
// i, so all 32 positions are evaluated side by side. With 0x88, bits 3 and 7 are set, giving (~p &
// s & d) | (p & s & d), which is s & d. The result is not masked to a pixel width.
u32 RopEval(u8 rop, u32 p, u32 s, u32 d) {
    u32 r = 0;
    for (int i = 0; i < 8; i++) {
        if (!((rop >> i) & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r;
}

namespace {

// With the index as a template argument, RopEval is called with a constant, which the compiler can
// fold instead of testing eight bits for each pixel.
template <u8 R> struct OpTable {
    static u32 Do(u32 p, u32 s, u32 d) { return RopEval(R, p, s, d); }
};

// The row kernel.  Generic operations carry their index at run time.
template <class F, class Op>
void RowKernel(u8* row, int x0, int x1, const u32* pat, int pw, int phase, const u32* src, u8) {
    // phase must lie in [0, pw): k wraps only when it equals pw, so a larger start would run off
    // the end of the pattern row. PatternPhase supplies such a value.
    int k = phase;
    if (pw == 1) {
        u32 p = pat[0];
        for (int x = x0; x < x1; x++) {
            // Source values are counted from x0, not from the start of the row. Without a source,
            // s is 0, which has no effect on operations that ignore it.
            u32 s = src ? src[x - x0] : 0;
            F::Store(row, x, Op::Do(p, s, F::Load(row, x)) & F::kMask);
        }
        return;
    }
    for (int x = x0; x < x1; x++) {
        u32 s = src ? src[x - x0] : 0;
        F::Store(row, x, Op::Do(pat[k], s, F::Load(row, x)) & F::kMask);
        if (++k == pw) k = 0;
    }
}

// One instance per pixel format serves every index without a case in SelectForFormat. It is the
// kernel that really reads its rop argument, so callers must pass the same index they selected
// with.
template <class F> void RowGeneric(u8* row, int x0, int x1, const u32* pat, int pw, int phase, const u32* src, u8 rop) {
    int k = phase;
    for (int x = x0; x < x1; x++) {
        u32 s = src ? src[x - x0] : 0;
        F::Store(row, x, RopEval(rop, pat[k], s, F::Load(row, x)) & F::kMask);
        if (++k == pw) k = 0;
    }
}

// 32-bit fast paths: a solid copy is a fill, a source copy is a memcpy.
void Row32PatCopy(u8* row, int x0, int x1, const u32* pat, int pw, int phase, const u32*, u8) {
    // Values go in as whole words without kMask, so the pattern should already hold clean pixel
    // values. The destination is not read, as the result of 0xF0 does not depend on it.
    u32* p = reinterpret_cast<u32*>(row) + x0;
    int n = x1 - x0;
    if (pw == 1) {
        std::fill_n(p, n, pat[0]);
        return;
    }
    int k = phase;
    for (int i = 0; i < n; i++) {
        p[i] = pat[k];
        if (++k == pw) k = 0;
    }
}

// src must hold x1 - x0 values and must not overlap the row, as memcpy requires. x1 must not be
// below x0, because the difference is converted to an unsigned size.
void Row32SrcCopy(u8* row, int x0, int x1, const u32*, int, int, const u32* src, u8) {
    std::memcpy(row + size_t(x0) * 4, src, size_t(x1 - x0) * 4);
}

template <class F> RowFn SelectForFormat(u8 rop) {
    switch (rop) {
        case 0x00: return RowKernel<F, OpBlack>;
        case 0xFF: return RowKernel<F, OpWhite>;
        case 0xF0: return RowKernel<F, OpPat>;
        case 0x0F: return RowKernel<F, OpNotPat>;
        case 0xCC: return RowKernel<F, OpSrc>;
        case 0x33: return RowKernel<F, OpNotSrc>;
        case 0x55: return RowKernel<F, OpNotDst>;
        case 0x5A: return RowKernel<F, OpPatXorDst>;
        case 0xA5: return RowKernel<F, OpNotPatXorDst>;
        case 0x66: return RowKernel<F, OpSrcXorDst>;
        case 0x88: return RowKernel<F, OpSrcAndDst>;
        case 0xEE: return RowKernel<F, OpSrcOrDst>;
        case 0xC0: return RowKernel<F, OpPatAndSrc>;
        case 0xBB: return RowKernel<F, OpNotSrcOrDst>;
        case 0x44: return RowKernel<F, OpSrcAndNotDst>;
        case 0x22: return RowKernel<F, OpNotSrcAndDst>;
        case 0x11: return RowKernel<F, OpNotSrcOrDstNot>;
        case 0xFB: return RowKernel<F, OpPatOrNotSrcOrDst>;
        case 0xA0: return RowKernel<F, OpPatAndDst>;
        case 0xFA: return RowKernel<F, OpPatOrDst>;
        // 0xB8 is (p & ~s) | (s & d): the pattern shows where the source bit is 0 and the
        // destination stays where it is 1. 0xE2 is the reverse, (p & s) | (~s & d).
        case 0xB8: return RowKernel<F, OpTable<0xB8>>;
        case 0xE2: return RowKernel<F, OpTable<0xE2>>;
        default: return RowGeneric<F>;
    }
}

} // namespace

// The two plain copies at 32 bits are caught before the general table, since they need neither a
// load nor a mask. A depth not listed is handled as 1 bit per pixel.
RowFn RasterSelectRow(int bpp, u8 rop) {
    switch (bpp) {
        case 32:
            if (rop == 0xF0) return Row32PatCopy;
            if (rop == 0xCC) return Row32SrcCopy;
            return SelectForFormat<Fmt32>(rop);
        case 24: return SelectForFormat<Fmt24>(rop);
        case 16: return SelectForFormat<Fmt16>(rop);
        case 8: return SelectForFormat<Fmt8>(rop);
        case 4: return SelectForFormat<Fmt4>(rop);
        default: return SelectForFormat<Fmt1>(rop);
    }
}

// The source is irrelevant to a binary mode, so each of its four answers is written for both
// values of s. R2_XORPEN is 7, so t = 6, with bits 1 (p 0, d 1) and 2 (p 1, d 0) set; that fills
// bits 1, 3, 4 and 6, giving 0x5A. A mode out of range becomes R2_COPYPEN, which gives 0xF0.
u8 RopFromRop2(int rop2) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) rop2 = R2_COPYPEN;
    int t = rop2 - 1; // bit (p * 2 + d) of the binary truth table
    u8 r = 0;
    for (int i = 0; i < 8; i++) {
        int p = (i >> 2) & 1, d = i & 1;
        if ((t >> (p * 2 + d)) & 1) r |= u8(1 << i);
    }
    return r;
}

// ---------------------------------------------------------------------------
// Pixel values and colours.

u32 CanvasMask(const Canvas& c) {
    switch (c.bpp) {
        case 32:
        case 24: return 0x00FFFFFF;
        case 16: return 0xFFFF;
        case 8: return 0xFF;
        case 4: return 0xF;
        default: return 1;
    }
}

// The zero test is needed because __builtin_ctz has no defined result for 0.
static int MaskShift(u32 mask) { return mask ? __builtin_ctz(mask) : 0; }
static int MaskBits(u32 mask) { return mask ? __builtin_popcount(mask) : 0; }

u32 CanvasRawFromColor(const Canvas& c, COLORREF color) {
    u32 r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    switch (c.bpp) {
        case 32:
        case 24: return (r << 16) | (g << 8) | b;
        case 16: {
            u32 out = 0;
            u32 comp[3] = {r, g, b};
            for (int k = 0; k < 3; k++) {
                // The mask gives both the width and the place of a component, and the low bits
                // that do not fit are dropped. With a red mask of 0xF800, red 200 becomes 200 >> 3
                // = 25, then 25 << 11 = 0xC800. A zero mask contributes nothing.
                int bits = MaskBits(c.masks[k]);
                out |= ((comp[k] >> (8 - bits)) << MaskShift(c.masks[k])) & c.masks[k];
            }
            return out;
        }
        default: {
            if (c.colorCount <= 0) {
                // A table-less monochrome canvas: black 0, white 1.
                return (r + g + b) >= 384 ? 1u : 0u;
            }
            int best = 0;
            // -1 means no entry has been measured yet, so the first is taken whatever its
            // distance. The strict comparison below keeps the lowest index among equally near
            // colours, and an exact match ends the search.
            long bestDist = -1;
            for (int i = 0; i < c.colorCount; i++) {
                long dr = long(c.colors[i].rgbRed) - long(r);
                long dg = long(c.colors[i].rgbGreen) - long(g);
                long db = long(c.colors[i].rgbBlue) - long(b);
                long dist = dr * dr + dg * dg + db * db;
                if (bestDist < 0 || dist < bestDist) {
                    bestDist = dist;
                    best = i;
                    if (dist == 0) break;
                }
            }
            return u32(best) & CanvasMask(c);
        }
    }
}

COLORREF CanvasColorFromRaw(const Canvas& c, u32 raw) {
    switch (c.bpp) {
        case 32:
        case 24: return RGB(u8(raw >> 16), u8(raw >> 8), u8(raw));
        case 16: {
            u8 comp[3];
            for (int k = 0; k < 3; k++) {
                int bits = MaskBits(c.masks[k]);
                u32 v = (raw & c.masks[k]) >> MaskShift(c.masks[k]);
                // Narrow components are widened by repeating their high bits at the bottom, so
                // that full intensity reaches 255. For 5 bits, 31 gives 248 | 7 = 255 and 25 gives
                // 200 | 6 = 206. Components wider than 8 bits lose their low bits instead.
                if (bits <= 0)
                    comp[k] = 0;
                else if (bits >= 8)
                    comp[k] = u8(v >> (bits - 8));
                else
                    comp[k] = u8((v << (8 - bits)) | (v >> (2 * bits - 8 > 0 ? 2 * bits - 8 : 0)));
            }
            return RGB(comp[0], comp[1], comp[2]);
        }
        default: {
            if (c.colorCount <= 0) return raw ? RGB(255, 255, 255) : RGB(0, 0, 0);
            // An index at or beyond the end of the colour table reads as black, without touching
            // the table.
            if (int(raw) >= c.colorCount) return 0;
            const RGBQUAD& q = c.colors[raw];
            return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
        }
    }
}

u32 CanvasLoad(const Canvas& c, int x, int y) {
    const u8* row = CanvasRow(c, y);
    switch (c.bpp) {
        case 32: return Fmt32::Load(row, x);
        case 24: return Fmt24::Load(row, x);
        case 16: return Fmt16::Load(row, x);
        case 8: return Fmt8::Load(row, x);
        case 4: return Fmt4::Load(row, x);
        default: return Fmt1::Load(row, x);
    }
}

// The canvas is const because only the pixels behind its row pointer change. The 32-bit case alone
// masks here; the other formats cut the value down in their own Store. Neither this nor CanvasLoad
// checks x and y.
void CanvasStore(const Canvas& c, int x, int y, u32 raw) {
    u8* row = CanvasRow(c, y);
    switch (c.bpp) {
        case 32: Fmt32::Store(row, x, raw & Fmt32::kMask); break;
        case 24: Fmt24::Store(row, x, raw); break;
        case 16: Fmt16::Store(row, x, raw); break;
        case 8: Fmt8::Store(row, x, raw); break;
        case 4: Fmt4::Store(row, x, raw); break;
        default: Fmt1::Store(row, x, raw); break;
    }
}

// Everything is reset, so a tile that held a hatch can be reused. A mask left over from it would
// send the fills through MaskedRow with a mask that does not fit the 1x1 tile.
void PatternSolid(PatternTile* tile, u32 raw) {
    tile->w = tile->h = 1;
    tile->orgX = tile->orgY = 0;
    tile->raw.assign(1, raw);
    tile->mask.clear();
}

// ---------------------------------------------------------------------------
// Clipped spans.

void ClipBand(const Region& clip, int y, size_t* first, size_t* last) {
    const std::vector<RECT>& r = clip.rects;
    // Bands do not overlap, so bottoms rise with tops: the first rectangle
    // ending below y starts the only band that can hold y.
    auto it = std::upper_bound(r.begin(), r.end(), y, [](int yy, const RECT& rc) { return yy < rc.bottom; });
    size_t f = size_t(it - r.begin());
    // When y falls in a gap between bands or below the last one, both results are equal, and the
    // caller's loop runs zero times. With bands [0, 10) and [20, 30), y = 15 finds the second
    // band, whose top is greater than 15.
    if (f == r.size() || r[f].top > y) {
        *first = *last = f;
        return;
    }
    size_t l = f;
    while (l < r.size() && r[l].top == r[f].top) l++;
    *first = f;
    *last = l;
}

static inline int PatternPhase(int x, int org, int w) {
    // The % operator keeps the sign of the left operand, so pixels before the origin need w added:
    // x = -3 with w = 8 gives -3, then 5. w must not be 0.
    int k = (x - org) % w;
    return k < 0 ? k + w : k;
}

// Runs the kernel over the pixels of [x0, x1) that the tile's mask keeps.
static void MaskedRow(RowFn fn, u8* row, int x0, int x1, const u32* prow, const u8* mrow, int pw, int phase, u8 rop) {
    // k moves with x in both loops, so it stays the tile column of x, and each kept run starts
    // with the right phase. For a mask of 1 0 0 1 over [0, 8), the runs are [0, 1), [3, 5) and [7,
    // 8), with phases 0, 3 and 3.
    int x = x0, k = phase;
    while (x < x1) {
        while (x < x1 && !mrow[k]) {
            x++;
            if (++k == pw) k = 0;
        }
        int start = x, startPhase = k;
        while (x < x1 && mrow[k]) {
            x++;
            if (++k == pw) k = 0;
        }
        if (start < x) fn(row, start, x, prow, pw, startPhase, nullptr, rop);
    }
}

// Spans are drawn one after another, so pixels shared by two of them get the operation twice;
// under XOR they would return to their old value.
void RasterFillSpans(const Canvas& c, const Region& clip, u8 rop, const PatternTile& pat, const Span* spans,
                     size_t count) {
    if (rop == 0xAA || clip.rects.empty()) return; // the no-operation
    RowFn fn = RasterSelectRow(c.bpp, rop);
    const RECT& box = clip.box;
    for (size_t i = 0; i < count; i++) {
        const Span& s = spans[i];
        // Testing against the clip's bounding box first saves the band search and means a row
        // address is computed only for rows inside that box.
        if (s.y < box.top || s.y >= box.bottom || s.x1 <= box.left || s.x0 >= box.right) continue;
        size_t f, l;
        ClipBand(clip, s.y, &f, &l);
        u8* row = CanvasRow(c, s.y);
        size_t prowAt = size_t(PatternPhase(s.y, pat.orgY, pat.h)) * pat.w;
        const u32* prow = pat.raw.data() + prowAt;
        for (size_t k = f; k < l; k++) {
            int x0 = std::max<int>(s.x0, clip.rects[k].left);
            int x1 = std::min<int>(s.x1, clip.rects[k].right);
            if (x0 >= x1) continue;
            // The phase is taken from the clipped start, not from the span's own, so the pattern
            // stays anchored to the tile origin and continues unbroken across clip rectangles.
            int phase = PatternPhase(x0, pat.orgX, pat.w);
            if (pat.mask.empty())
                fn(row, x0, x1, prow, pat.w, phase, nullptr, rop);
            else
                MaskedRow(fn, row, x0, x1, prow, pat.mask.data() + prowAt, pat.w, phase, rop);
        }
    }
}

// Clip rectangles do not overlap, so each pixel is written at most once, which matters for
// operations that read the destination. An empty clip, or a rect with reversed edges, draws
// nothing.
void RasterFillRect(const Canvas& c, const Region& clip, u8 rop, const PatternTile& pat, const RECT& rect) {
    if (rop == 0xAA) return;
    RowFn fn = RasterSelectRow(c.bpp, rop);
    for (const RECT& cr : clip.rects) {
        int x0 = std::max<int>(rect.left, cr.left), x1 = std::min<int>(rect.right, cr.right);
        int y0 = std::max<int>(rect.top, cr.top), y1 = std::min<int>(rect.bottom, cr.bottom);
        if (x0 >= x1 || y0 >= y1) continue;
        int phase = PatternPhase(x0, pat.orgX, pat.w);
        for (int y = y0; y < y1; y++) {
            size_t prowAt = size_t(PatternPhase(y, pat.orgY, pat.h)) * pat.w;
            const u32* prow = pat.raw.data() + prowAt;
            if (pat.mask.empty())
                fn(CanvasRow(c, y), x0, x1, prow, pat.w, phase, nullptr, rop);
            else
                MaskedRow(fn, CanvasRow(c, y), x0, x1, prow, pat.mask.data() + prowAt, pat.w, phase, rop);
        }
    }
}
