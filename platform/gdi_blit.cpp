// Blits: PatBlt, BitBlt, StretchBlt, MaskBlt and the calls that draw packed
// DIB bits, with every ternary raster operation.
//
// A blit maps each destination pixel to one source pixel (nearest
// neighbour, sampled at the pixel centre, deterministic; the aspect is not
// kept; a negative extent on one side mirrors).  Source pixels are turned
// into destination pixel values row by row, then one kernel combines them
// with the pattern and the destination.  Depth rules:
//  - a monochrome device bitmap as source paints 0 bits in the destination
//    context's text colour and 1 bits in its background colour;
//  - a colour source into a monochrome destination gives 1 where the pixel
//    equals the source context's background colour, 0 elsewhere;
//  - every other pair converts colour by colour (indexed destinations take
//    the nearest entry of their table).
// Destination pixels whose source pixel lies outside the source are left
// alone.  A blit without a source context takes only operations that use
// no source.
#include <algorithm>
#include <cstring>

#include "platform/gdi_objects.h"
#include "platform/raster.h"

bool GdiBrushTile(DeviceContext* dc, const Canvas& c, PatternTile* tile);
HBITMAP GdiBitmapFromPacked(HDC dc, const void* bits, const BITMAPINFO* info, UINT usage);
int GdiPackedInfoBytes(const BITMAPINFO* info, UINT usage);

namespace {

struct SourceMap {
    Canvas canvas;
    bool monoDevice = false; // monochrome device bitmap: text and background colours
    u32 indexMap[256];       // indexed sources: pixel value to destination value
    bool mapped = false;
    COLORREF srcBk = 0;
};

bool IsMonoDevice(DeviceContext* dc) {
    return dc->kind == kDcMemory && dc->s.bitmap && dc->s.bitmap->bitmap && dc->s.bitmap->bitmap->bpp == 1 &&
           !dc->s.bitmap->bitmap->isDib;
}

void PrepareSource(DeviceContext* src, DeviceContext* dst, const Canvas& dc, SourceMap* m) {
    m->monoDevice = IsMonoDevice(src);
    m->srcBk = GdiResolveColor(src, src->s.bkColor);
    const Canvas& sc = m->canvas;
    if (sc.bpp <= 8) {
        int n = 1 << sc.bpp;
        for (int v = 0; v < n; v++) {
            if (dc.bpp == 1 && sc.bpp == 1) {
                m->indexMap[v] = u32(v);
            } else if (m->monoDevice) {
                COLORREF c = v ? dst->s.bkColor : dst->s.textColor;
                m->indexMap[v] = CanvasRawFromColor(dc, GdiResolveColor(dst, c));
            } else if (dc.bpp == 1) {
                m->indexMap[v] = CanvasColorFromRaw(sc, u32(v)) == m->srcBk ? 1u : 0u;
            } else {
                m->indexMap[v] = CanvasRawFromColor(dc, CanvasColorFromRaw(sc, u32(v)));
            }
        }
        m->mapped = true;
    }
}

// Destination values of source row sy sampled at columns xs[0..n).
void ConvertSourceRow(const SourceMap& m, const Canvas& dc, int sy, const int* xs, int n, u32* out) {
    const Canvas& sc = m.canvas;
    if (m.mapped) {
        for (int i = 0; i < n; i++) out[i] = m.indexMap[CanvasLoad(sc, xs[i], sy)];
        return;
    }
    const u8* row = CanvasRow(sc, sy);
    if (sc.bpp == 32 && dc.bpp >= 24) {
        for (int i = 0; i < n; i++) {
            u32 v;
            std::memcpy(&v, row + size_t(xs[i]) * 4, 4);
            out[i] = v & 0x00FFFFFF;
        }
        return;
    }
    if (sc.bpp == 24 && dc.bpp >= 24) {
        for (int i = 0; i < n; i++) {
            const u8* p = row + size_t(xs[i]) * 3;
            out[i] = u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16);
        }
        return;
    }
    u32 lastRaw = 0xFFFFFFFFu, lastOut = 0;
    for (int i = 0; i < n; i++) {
        u32 raw = CanvasLoad(sc, xs[i], sy);
        if (raw != lastRaw) {
            lastRaw = raw;
            COLORREF c = CanvasColorFromRaw(sc, raw);
            lastOut = dc.bpp == 1 ? (c == m.srcBk ? 1u : 0u) : CanvasRawFromColor(dc, c);
        }
        out[i] = lastOut;
    }
}

int PhaseOf(int x, int org, int w) {
    int k = (x - org) % w;
    return k < 0 ? k + w : k;
}

// The source column (or row) for destination index i of n, over a source
// run of length sn starting at s0, mirrored when asked.
inline int Sample(int i, int n, int s0, int sn, bool mirror) {
    int k = int((i64(2 * i + 1) * sn) / (i64(2) * n));
    return mirror ? s0 + sn - 1 - k : s0 + k;
}

// The first pixel of a run from a to b.  A stretch with a negative extent
// runs leftwards from a and includes a (x + w - 1 with -w mirrors the run
// x .. x + w - 1); other calls take the normalised rectangle.
inline int RunStart(int a, int b, bool stretch) {
    if (b >= a) return a;
    return stretch ? b + 1 : b;
}

BOOL Blit(HDC dest, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs, DWORD rop, bool stretch) {
    if (!GdiIsDC(dest)) return FALSE;
    u8 r = RopIndex(rop);
    bool useSrc = RopUsesSource(r);
    if (useSrc && !GdiIsDC(src)) return FALSE;
    Canvas dc;
    if (!GdiCanvasOf(dest, &dc)) return FALSE;
    const Region& clip = GdiEffectiveClip(dest);
    if (r == 0xAA || clip.rects.empty()) return TRUE;
    POINT d0 = GdiToSurface(dest, x, y);
    POINT d1 = GdiToSurface(dest, ClampCoord(i64(x) + w), ClampCoord(i64(y) + h));
    bool mirrorX = d1.x < d0.x, mirrorY = d1.y < d0.y;
    int dx0 = RunStart(d0.x, d1.x, stretch), dy0 = RunStart(d0.y, d1.y, stretch);
    int dw = int(std::abs(i64(d1.x) - d0.x)), dh = int(std::abs(i64(d1.y) - d0.y));
    if (dw == 0 || dh == 0) return TRUE;

    SourceMap m;
    int sx0 = 0, sy0 = 0, sw = dw, sh = dh;
    if (useSrc) {
        if (!GdiCanvasOf(src, &m.canvas)) return FALSE;
        if (!stretch) {
            ws = w;
            hs = h;
        }
        POINT s0 = GdiToSurface(src, xs, ys);
        POINT s1 = GdiToSurface(src, ClampCoord(i64(xs) + ws), ClampCoord(i64(ys) + hs));
        if (s1.x < s0.x) mirrorX = !mirrorX;
        if (s1.y < s0.y) mirrorY = !mirrorY;
        sx0 = RunStart(s0.x, s1.x, stretch);
        sy0 = RunStart(s0.y, s1.y, stretch);
        sw = int(std::abs(i64(s1.x) - s0.x));
        sh = int(std::abs(i64(s1.y) - s0.y));
        if (sw == 0 || sh == 0) return TRUE;
        PrepareSource(src, dest, dc, &m);
    }

    PatternTile pat;
    if (RopUsesPattern(r) && !GdiBrushTile(dest, dc, &pat)) {
        // The null brush paints nothing where the pattern matters.
        return TRUE;
    }
    RowFn fn = RasterSelectRow(dc.bpp, r);

    // Only the destination columns and rows inside the clip are visited.
    int vc0 = std::max(0, int(clip.box.left) - dx0), vc1 = std::min(dw, int(clip.box.right) - dx0);
    int vr0 = std::max(0, int(clip.box.top) - dy0), vr1 = std::min(dh, int(clip.box.bottom) - dy0);
    if (vc0 >= vc1 || vr0 >= vr1) return TRUE;
    // Source columns of the visible destination columns; columns falling
    // outside the source are not painted.
    std::vector<int> cols(static_cast<size_t>(useSrc ? vc1 - vc0 : 0));
    int firstCol = vc0, lastCol = vc1;
    if (useSrc) {
        firstCol = vc1;
        lastCol = vc0;
        for (int i = vc0; i < vc1; i++) {
            int sx = Sample(i, dw, sx0, sw, mirrorX);
            cols[size_t(i - vc0)] = sx;
            if (sx >= 0 && sx < m.canvas.width) {
                firstCol = std::min(firstCol, i);
                lastCol = std::max(lastCol, i + 1);
            }
        }
        if (firstCol >= lastCol) return TRUE;
    }
    std::vector<u32> srcRow(static_cast<size_t>(vc1 - vc0));
    // Same scale and format: source rows are read in place (the source is
    // never the destination's own pixels here; see BlitSafe).
    bool direct = useSrc && !mirrorX && sw == dw && m.canvas.bpp == 32 && dc.bpp == 32;
    for (int j = vr0; j < vr1; j++) {
        int ty = dy0 + j;
        int sy = 0;
        if (useSrc) {
            sy = Sample(j, dh, sy0, sh, mirrorY);
            if (sy < 0 || sy >= m.canvas.height) continue;
        }
        size_t f, l;
        ClipBand(clip, ty, &f, &l);
        if (f == l) continue;
        bool converted = false;
        u8* row = CanvasRow(dc, ty);
        const u32* prow = pat.raw.data() + size_t(PhaseOf(ty, pat.orgY, pat.h)) * pat.w;
        for (size_t k = f; k < l; k++) {
            int a = std::max<int>(dx0 + firstCol, clip.rects[k].left);
            int b = std::min<int>(dx0 + lastCol, clip.rects[k].right);
            if (a >= b) continue;
            const u32* s = nullptr;
            if (useSrc) {
                if (direct) {
                    s = reinterpret_cast<const u32*>(CanvasRow(m.canvas, sy)) + cols[size_t(a - dx0 - vc0)];
                } else {
                    if (!converted) {
                        ConvertSourceRow(m, dc, sy, cols.data() + (firstCol - vc0), lastCol - firstCol,
                                         srcRow.data() + (firstCol - vc0));
                        converted = true;
                    }
                    s = srcRow.data() + (a - dx0 - vc0);
                }
            }
            fn(row, a, b, prow, pat.w, PhaseOf(a, pat.orgX, pat.w), s, r);
        }
    }
    return TRUE;
}

// Rows are visited top to bottom, so a copy within one bitmap downwards
// would read rows already written: copy the source first.
BOOL BlitSafe(HDC dest, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs, DWORD rop, bool stretch) {
    if (GdiIsDC(src) && GdiIsDC(dest) && RopUsesSource(RopIndex(rop))) {
        Canvas a, b;
        if (GdiCanvasOf(src, &a) && GdiCanvasOf(dest, &b) && a.row0 == b.row0) {
            // A copy of the same depth, colours and kind as the source.
            GdiBitmap* tmp = GdiNewBitmap(a.width, a.height, a.bpp, true);
            GdiObject* bm = tmp ? GdiNewObject(kGdiBitmap) : nullptr;
            HDC copy = bm ? CreateCompatibleDC(nullptr) : nullptr;
            if (!copy) {
                if (bm) {
                    bm->bitmap = tmp;
                    DeleteObject(bm);
                } else {
                    GdiFreeBitmap(tmp);
                }
                return FALSE;
            }
            bm->bitmap = tmp;
            tmp->isDib =
                !(src->kind == kDcMemory && src->s.bitmap && src->s.bitmap->bitmap && !src->s.bitmap->bitmap->isDib);
            tmp->colorCount = a.colorCount;
            for (int k = 0; k < a.colorCount; k++) tmp->colors[k] = a.colors[k];
            for (int k = 0; k < 3; k++) tmp->masks[k] = a.masks[k];
            Canvas c;
            GdiCanvasOfBitmap(tmp, &c);
            for (int yy = 0; yy < a.height; yy++) std::memcpy(CanvasRow(c, yy), CanvasRow(a, yy), size_t(tmp->stride));
            HGDIOBJ old = SelectObject(copy, bm);
            // The copy keeps the source's colours and coordinates.
            copy->s.bkColor = src->s.bkColor;
            copy->s.textColor = src->s.textColor;
            copy->s.mapMode = src->s.mapMode;
            copy->s.vpOrg = src->s.vpOrg;
            copy->s.winOrg = src->s.winOrg;
            copy->s.vpExt = src->s.vpExt;
            copy->s.winExt = src->s.winExt;
            copy->origin = src->origin;
            BOOL ok = Blit(dest, x, y, w, h, copy, xs, ys, ws, hs, rop, stretch);
            SelectObject(copy, old);
            DeleteObject(bm);
            DeleteDC(copy);
            return ok;
        }
    }
    return Blit(dest, x, y, w, h, src, xs, ys, ws, hs, rop, stretch);
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int xs, int ys, DWORD rop) {
    return BlitSafe(dest, x, y, w, h, src, xs, ys, w, h, rop, false);
}

BOOL StretchBlt(HDC dest, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs, DWORD rop) {
    return BlitSafe(dest, x, y, w, h, src, xs, ys, ws, hs, rop, true);
}

BOOL PatBlt(HDC dc, int x, int y, int w, int h, DWORD rop) {
    if (RopUsesSource(RopIndex(rop))) return FALSE;
    return Blit(dc, x, y, w, h, nullptr, 0, 0, 0, 0, rop, false);
}

// Each pixel takes the foreground operation (high byte of the low word's
// index) where the mask is 1 and the background operation (bits 24-31)
// where it is 0.
BOOL MaskBlt(HDC dest, int x, int y, int w, int h, HDC src, int xs, int ys, HBITMAP mask, int xm, int ym, DWORD rop) {
    u8 fore = RopIndex(rop), back = u8(rop >> 24);
    if (!mask) return BitBlt(dest, x, y, w, h, src, xs, ys, DWORD(fore) << 16);
    if (!GdiIsObjectOfKind(mask, kGdiBitmap) || mask->bitmap->bpp != 1 || !GdiIsDC(dest)) return FALSE;
    // Paint the two operations into copies, then choose per pixel.
    Canvas dc;
    if (!GdiCanvasOf(dest, &dc)) return FALSE;
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBITMAP ba = CreateCompatibleBitmap(nullptr, w, h), bb = CreateCompatibleBitmap(nullptr, w, h);
    BOOL ok = a && b && ba && bb;
    if (ok) {
        HGDIOBJ oa = SelectObject(a, ba), ob = SelectObject(b, bb);
        BitBlt(a, 0, 0, w, h, dest, x, y, SRCCOPY);
        BitBlt(b, 0, 0, w, h, dest, x, y, SRCCOPY);
        SelectObject(a, dest->s.brush);
        SelectObject(b, dest->s.brush);
        a->s.brushOrg = b->s.brushOrg = POINT{dest->s.brushOrg.x - x, dest->s.brushOrg.y - y};
        a->s.textColor = b->s.textColor = dest->s.textColor;
        a->s.bkColor = b->s.bkColor = dest->s.bkColor;
        BitBlt(a, 0, 0, w, h, src, xs, ys, DWORD(fore) << 16);
        BitBlt(b, 0, 0, w, h, src, xs, ys, DWORD(back) << 16);
        Canvas mc, ca, cb;
        GdiCanvasOfBitmap(mask->bitmap, &mc);
        GdiCanvasOf(a, &ca);
        GdiCanvasOf(b, &cb);
        const Region& clip = GdiEffectiveClip(dest);
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                POINT t = GdiToSurface(dest, x + i, y + j);
                if (!RegionContains(clip, t.x, t.y)) continue;
                int mx = xm + i, my = ym + j;
                bool on = mx >= 0 && my >= 0 && mx < mc.width && my < mc.height && CanvasLoad(mc, mx, my);
                COLORREF c = CanvasColorFromRaw(on ? ca : cb, CanvasLoad(on ? ca : cb, i, j));
                CanvasStore(dc, t.x, t.y, CanvasRawFromColor(dc, c));
            }
        SelectObject(a, oa);
        SelectObject(b, ob);
    }
    DeleteDC(a);
    DeleteDC(b);
    DeleteObject(ba);
    DeleteObject(bb);
    return ok;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    if (!GdiIsDC(dc)) return 0;
    HBITMAP bm = GdiBitmapFromPacked(dc, bits, info, usage);
    if (!bm) return 0;
    HDC mem = CreateCompatibleDC(nullptr);
    if (!mem) {
        DeleteObject(bm);
        return 0;
    }
    HGDIOBJ old = SelectObject(mem, bm);
    GdiBitmap* b = bm->bitmap;
    // The source rectangle of a bottom-up picture is measured from its
    // bottom row.
    int top = b->topDown ? ySrc : b->height - ySrc - hSrc;
    BOOL ok = StretchBlt(dc, xDest, yDest, wDest, hDest, mem, xSrc, top, wSrc, hSrc, rop);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    return ok ? hSrc : 0;
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT startScan, UINT lines,
                      const void* bits, const BITMAPINFO* info, UINT usage) {
    if (!info || !bits || lines == 0) return 0;
    // The bits hold scan lines [startScan, startScan + lines) of the picture.
    int infoBytes = GdiPackedInfoBytes(info, usage);
    if (infoBytes < int(sizeof(BITMAPINFOHEADER))) return 0;
    std::vector<u8> header(static_cast<size_t>(infoBytes));
    std::memcpy(header.data(), info, size_t(infoBytes));
    BITMAPINFO* part = reinterpret_cast<BITMAPINFO*>(header.data());
    part->bmiHeader.biHeight = info->bmiHeader.biHeight > 0 ? LONG(lines) : -LONG(lines);
    int y = ySrc - int(startScan);
    int done = StretchDIBits(dc, xDest, yDest, int(w), int(h), xSrc, y, int(w), int(h), bits, part, usage, SRCCOPY);
    return done ? int(lines) : 0;
}
