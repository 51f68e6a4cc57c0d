// Device contexts: the painter's state over a surface, a bitmap or a
// printer page, with SaveDC/RestoreDC, the colour and mode setters, the
// mapping of logical to device pixels, clipping and the device capabilities.
//
// A context's state (DcState) is everything SaveDC keeps: the selected
// objects, colours, modes, brush origin, current position, mapping and the
// own clip.  The own clip is kept in device pixels relative to the context's
// origin, as the customary interface defines it: IntersectClipRect and
// ExcludeClipRect convert their logical rectangles when they are called.
// The effective clip (surface pixels) is rebuilt lazily; see invariant 4 of
// gdi_objects.h.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/gdi_objects.h"
#include "platform/print.h"
#include "platform/raster.h"

namespace {

// Half the width of the plane that OwnClipOrAll uses for "no clip". It equals the coordinate
// limit, so the plane reaches as far as clamped coordinates do.
constexpr int kHuge = kCoordLimit;
// Borrowed from the caller of GdiSetScreenSurface and not freed here. GetDeviceCaps falls back to
// a fixed size while it is null.
GdiSurface* gScreen = nullptr;

// Built on first use and then shared by the memory contexts. The stock mark keeps GdiUnref and
// DeleteObject from freeing it when one of those contexts goes away.
GdiObject* DefaultBitmap() {
    // The 1x1 monochrome bitmap a new memory context starts with.
    static GdiObject* stock = [] {
        GdiObject* o = GdiNewObject(kGdiBitmap);
        o->stock = true;
        o->bitmap = GdiNewBitmap(1, 1, 1, true);
        return o;
    }();
    return stock;
}

// The new object is referenced before the old one is released, because both may be the same. An
// object with one reference and a pending delete goes 1, 2, 1 this way; the other order would
// reach 0 and free it while the slot still points at it.
void SetObject(HGDIOBJ* slot, HGDIOBJ object) {
    GdiRef(object);
    GdiObject* old = *slot;
    *slot = object;
    GdiUnref(old);
}

// Gives a new context its default pen, brush and font, each with a reference that DeleteDC drops
// again. The bitmap slot is left to CreateCompatibleDC. Once registered, the context passes
// GdiIsDC, so from here on it must be destroyed with DeleteDC.
DeviceContext* NewDC(i32 kind) {
    DeviceContext* dc = new (std::nothrow) DeviceContext;
    if (!dc) return nullptr;
    dc->kind = kind;
    SetObject(&dc->s.pen, GdiStock(BLACK_PEN));
    SetObject(&dc->s.brush, GdiStock(WHITE_BRUSH));
    SetObject(&dc->s.font, GdiStock(SYSTEM_FONT));
    GdiRegisterDC(dc);
    return dc;
}

// Takes one reference for each object slot of a state. The list must stay the same as in
// UnrefState: a slot missing here would be released too often, and one missing there would never
// be freed.
void RefState(const DcState& s) {
    GdiRef(s.pen);
    GdiRef(s.brush);
    GdiRef(s.font);
    GdiRef(s.palette);
    GdiRef(s.bitmap);
}

void UnrefState(const DcState& s) {
    GdiUnref(s.pen);
    GdiUnref(s.brush);
    GdiUnref(s.font);
    GdiUnref(s.palette);
    GdiUnref(s.bitmap);
}

// Worked out on each call, because a surface can be resized and a bitmap replaced while the
// context lives. GdiEffectiveClip compares the result with its cached bounds. A context with
// nothing to draw on gets an empty rectangle, which clips everything away.
RECT TargetBounds(DeviceContext* dc) {
    switch (dc->kind) {
        case kDcSurface:
            if (dc->surface) return RECT{0, 0, dc->surface->width, dc->surface->height};
            return RECT{0, 0, 0, 0};
        case kDcPrinter: return RECT{0, 0, dc->page.width, dc->page.height};
        default: {
            GdiBitmap* b = dc->s.bitmap ? dc->s.bitmap->bitmap : nullptr;
            return b ? RECT{0, 0, b->width, b->height} : RECT{0, 0, 0, 0};
        }
    }
}

// The own clip, or the whole device plane when there is none.
Region OwnClipOrAll(const DeviceContext* dc) {
    Region r;
    if (dc->s.hasClip)
        r = dc->s.clip;
    else
        RegionSetRect(&r, RECT{-kHuge, -kHuge, kHuge, kHuge});
    return r;
}

// Divides and rounds to nearest, with halves going away from zero: 7/2 gives 4 and -7/2 gives -4,
// so mirrored coordinates round alike. C++ division truncates toward zero, hence the step by the
// sign of the quotient. A zero divisor gives 0 instead of trapping.
i64 DivRound(i64 a, i64 b) {
    if (b == 0) return 0;
    i64 q = a / b, r = a % b;
    if (2 * (r < 0 ? -r : r) >= (b < 0 ? -b : b)) q += ((a < 0) == (b < 0)) ? 1 : -1;
    return q;
}

// Subtracts the window origin, scales by viewport extent over window extent, then adds the
// viewport origin. The products are 64-bit so that large coordinates do not overflow before
// clamping. With 100 units to 96 pixels and a negative vertical extent, y 50 becomes 50 * -96 /
// 100 = -48. The context's own origin on the surface is not included; GdiToSurface adds it.
POINT LogicalToDevice(const DeviceContext* dc, int x, int y) {
    const DcState& s = dc->s;
    // The text mode ignores the extents, so one unit is one pixel and nothing is rounded.
    if (s.mapMode == MM_TEXT)
        return POINT{ClampCoord(i64(x) - s.winOrg.x + s.vpOrg.x), ClampCoord(i64(y) - s.winOrg.y + s.vpOrg.y)};
    return POINT{ClampCoord(DivRound((i64(x) - s.winOrg.x) * s.vpExt.cx, s.winExt.cx) + s.vpOrg.x),
                 ClampCoord(DivRound((i64(y) - s.winOrg.y) * s.vpExt.cy, s.winExt.cy) + s.vpOrg.y)};
}

// The inverse of LogicalToDevice, with its own rounding, so a round trip need not return the
// starting value. At 254 units to 96 pixels, logical 1 maps to pixel 0, which maps back to logical
// 0.
POINT DeviceToLogical(const DeviceContext* dc, int x, int y) {
    const DcState& s = dc->s;
    if (s.mapMode == MM_TEXT)
        return POINT{ClampCoord(i64(x) - s.vpOrg.x + s.winOrg.x), ClampCoord(i64(y) - s.vpOrg.y + s.winOrg.y)};
    // FixIsotropic can round a viewport extent down to 0. There is then no scale to invert, and
    // both coordinates fall back to the window origin.
    if (s.vpExt.cx == 0 || s.vpExt.cy == 0) return POINT{s.winOrg.x, s.winOrg.y};
    return POINT{ClampCoord(DivRound((i64(x) - s.vpOrg.x) * s.winExt.cx, s.vpExt.cx) + s.winOrg.x),
                 ClampCoord(DivRound((i64(y) - s.vpOrg.y) * s.winExt.cy, s.vpExt.cy) + s.winOrg.y)};
}

// The corners are sorted after mapping, because a negative extent swaps them. At 96 pixels to 100
// units with y upward, top 0 and bottom 50 map to 0 and -48 and are returned as top -48, bottom 0.
// The region code and the overlap tests need left and top to be the smaller values.
RECT LogicalRectToDevice(const DeviceContext* dc, int l, int t, int r, int b) {
    POINT a = LogicalToDevice(dc, l, t), c = LogicalToDevice(dc, r, b);
    return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// Describes the effective clip and not the own clip, so a call that sets the own clip also
// rebuilds the cached region here.
int Complexity(DeviceContext* dc) { return RegionComplexity(GdiEffectiveClip(dc)); }

} // namespace

// ---------------------------------------------------------------------------
// Surfaces.

BOOL GdiSurfaceInit(GdiSurface* s, int width, int height) {
    *s = GdiSurface{};
    // The product is taken in 64 bits, and the limit of 2^28 pixels keeps the buffer within 1 GiB
    // and the stride within an i32. The surface was reset just before, so a failure leaves it
    // empty. That reset does not free pixels it already held; release those first with
    // GdiSurfaceFree.
    if (width <= 0 || height <= 0 || i64(width) * height > (i64(1) << 28)) return FALSE;
    s->pixels = static_cast<u32*>(std::malloc(size_t(width) * height * 4));
    if (!s->pixels) return FALSE;
    std::fill_n(s->pixels, size_t(width) * height, 0x00FFFFFFu);
    s->width = width;
    s->height = height;
    s->stride = width * 4;
    return TRUE;
}

// The new surface is built completely before the old pixels are released, so a failed resize
// leaves the old picture as it was.
BOOL GdiSurfaceResize(GdiSurface* s, int width, int height) {
    GdiSurface n;
    if (!GdiSurfaceInit(&n, width, height)) return FALSE;
    // For an empty surface h is 0, so nothing is copied and the call amounts to a first
    // allocation.
    int w = std::min(width, s->width), h = std::min(height, s->height);
    // Copied row by row because the strides differ when the width changes.
    for (int y = 0; y < h; y++)
        std::memcpy(reinterpret_cast<u8*>(n.pixels) + size_t(y) * n.stride,
                    reinterpret_cast<u8*>(s->pixels) + size_t(y) * s->stride, size_t(w) * 4);
    std::free(s->pixels);
    *s = n;
    return TRUE;
}

void GdiSurfaceFree(GdiSurface* s) {
    std::free(s->pixels);
    *s = GdiSurface{};
}

// Keeps the pointer and not a copy. The owner must set another surface or null before this one
// goes away, since GetDeviceCaps reads its size on later calls.
void GdiSetScreenSurface(GdiSurface* surface) { gScreen = surface; }
GdiSurface* GdiGetScreenSurface() { return gScreen; }

BOOL GdiSurfaceCopyRect(GdiSurface* dest, const GdiSurface* src, const RECT* rect) {
    // One clipped rectangle serves both surfaces, which is why their sizes must agree.
    if (!dest || !src || dest->width != src->width || dest->height != src->height) return FALSE;
    RECT r = rect ? *rect : RECT{0, 0, src->width, src->height};
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, src->width);
    r.bottom = std::min<LONG>(r.bottom, src->height);
    // Clipping can leave right below left: left 50 on a surface 40 wide gives 40 - 50 = -10. The
    // max turns that into 0 bytes; converted to size_t as it is, it would become an enormous
    // length. An empty rectangle therefore copies nothing and still returns TRUE.
    for (int y = r.top; y < r.bottom; y++)
        std::memcpy(reinterpret_cast<u8*>(dest->pixels) + size_t(y) * dest->stride + size_t(r.left) * 4,
                    reinterpret_cast<const u8*>(src->pixels) + size_t(y) * src->stride + size_t(r.left) * 4,
                    size_t(std::max<LONG>(0, r.right - r.left)) * 4);
    return TRUE;
}

BOOL GdiSurfaceZoom(GdiSurface* dest, const GdiSurface* src, int zoom) {
    if (!dest || !src || zoom < 1) return FALSE;
    // Limited to what both sides cover. Pixels of dest beyond the scaled picture keep their old
    // contents.
    int w = std::min(dest->width, src->width * zoom), h = std::min(dest->height, src->height * zoom);
    for (int y = 0; y < h; y++) {
        const u32* s =
            reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(src->pixels) + size_t(y / zoom) * src->stride);
        u32* d = reinterpret_cast<u32*>(reinterpret_cast<u8*>(dest->pixels) + size_t(y) * dest->stride);
        // Each destination pixel takes the source pixel at its coordinate divided by the zoom, so
        // at zoom 2 columns 0 and 1 both read source column 0.
        for (int x = 0; x < w; x++) d[x] = s[x / zoom];
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Creating and deleting contexts.

HDC GdiCreateSurfaceDC(GdiSurface* surface, POINT origin, HRGN visible) {
    if (!surface) return nullptr;
    DeviceContext* dc = NewDC(kDcSurface);
    if (!dc) return nullptr;
    // The surface is borrowed: it must outlive the context, and DeleteDC does not free it.
    dc->surface = surface;
    GdiSetSurfaceDCVisible(dc, origin, visible);
    return dc;
}

BOOL GdiSetSurfaceDCVisible(HDC dc, POINT origin, HRGN visible) {
    if (!GdiIsDC(dc) || dc->kind != kDcSurface) return FALSE;
    dc->origin = origin;
    dc->hasVisible = visible != nullptr;
    if (visible) {
        if (!GdiIsObjectOfKind(visible, kGdiRegion)) return FALSE;
        // The region is copied, so the caller may change or delete its own afterwards.
        dc->visible = *visible->region;
    } else {
        RegionSetEmpty(&dc->visible);
    }
    // The cache has to be marked here, because a moved origin or a new visible region can leave
    // the target bounds unchanged. The own clip needs no update: it is relative to the origin and
    // moves with it.
    dc->clipDirty = true;
    return TRUE;
}

void GdiSetDCOwner(HDC dc, void* owner) {
    if (GdiIsDC(dc)) dc->owner = owner;
}

// The owner is an opaque pointer that is stored and handed back, not used or freed by the context.
void* GdiGetDCOwner(HDC dc) { return GdiIsDC(dc) ? dc->owner : nullptr; }

// The argument is ignored; every memory context starts out alike. Until a larger bitmap is
// selected, its drawing area is the one pixel of the default bitmap.
HDC CreateCompatibleDC(HDC) {
    DeviceContext* dc = NewDC(kDcMemory);
    if (!dc) return nullptr;
    GdiObject* bm = DefaultBitmap();
    // Sets the slot without touching selectedInto, so several contexts can hold the shared default
    // bitmap at once.
    SetObject(&dc->s.bitmap, bm);
    return dc;
}

HDC GdiCreatePrinterDC(int physicalWidth, int physicalHeight, int offsetX, int offsetY) {
    // The margin counts on both sides: paper 2550 by 3300 with offsets of 75 leaves a page of 2400
    // by 3150. Margins that use up the paper are refused before anything is allocated.
    int w = physicalWidth - 2 * offsetX, h = physicalHeight - 2 * offsetY;
    if (offsetX < 0 || offsetY < 0 || w <= 0 || h <= 0) return nullptr;
    DeviceContext* dc = NewDC(kDcPrinter);
    if (!dc) return nullptr;
    if (!GdiSurfaceInit(&dc->page, w, h)) {
        // NewDC has already registered the context and taken references to its stock objects, so a
        // plain delete would leave a dead handle in the registry.
        DeleteDC(dc);
        return nullptr;
    }
    // Must agree with the resolution GetDeviceCaps reports for printers. SetMapMode takes its
    // scale from this field, and programs compute theirs from the reported one.
    dc->dpi = 300;
    dc->physical = SIZE{physicalWidth, physicalHeight};
    dc->physicalOffset = POINT{offsetX, offsetY};
    return dc;
}

// The page is part of the context, so the pointer is valid until DeleteDC. Other kinds of context
// give null.
GdiSurface* GdiPrinterPage(HDC dc) { return GdiIsDC(dc) && dc->kind == kDcPrinter ? &dc->page : nullptr; }

// Repaints the page white and leaves the context's state alone, so selected objects, mapping and
// clip carry over to the next page.
void GdiPrinterClearPage(HDC dc) {
    GdiSurface* p = GdiPrinterPage(dc);
    if (p && p->pixels) std::fill_n(p->pixels, size_t(p->width) * p->height, 0x00FFFFFFu);
}

BOOL DeleteDC(HDC dc) {
    if (!GdiIsDC(dc)) return FALSE;
    // Done while the handle is still registered and the page still exists.
    if (dc->kind == kDcPrinter) PlatformForgetPrintJob(dc);
    GdiUnregisterDC(dc);
    // Each saved state and the current one hold references of their own, so all of them are
    // released. This may be the moment when an object with a pending delete is really freed.
    for (const DcState& s : dc->saved) UnrefState(s);
    UnrefState(dc->s);
    // Releases the printer page. The surface of a surface context is left to its owner.
    GdiSurfaceFree(&dc->page);
    delete dc;
    return TRUE;
}

// Finds the pixels the context draws on: the borrowed surface, its own page or the selected
// bitmap. It returns false and leaves out alone when there are none, so callers must test the
// result before drawing.
bool GdiCanvasOf(DeviceContext* dc, Canvas* out) {
    switch (dc->kind) {
        case kDcSurface:
            if (!dc->surface || !dc->surface->pixels) return false;
            GdiCanvasOfSurface(dc->surface, out);
            return true;
        case kDcPrinter:
            if (!dc->page.pixels) return false;
            GdiCanvasOfSurface(&dc->page, out);
            return true;
        default:
            if (!dc->s.bitmap || !dc->s.bitmap->bitmap) return false;
            GdiCanvasOfBitmap(dc->s.bitmap->bitmap, out);
            return true;
    }
}

// Rebuilds the cached clip when a setter marked it dirty or when the target changed size. The
// comparison of bounds catches a resized surface, which sets no flag in the context. The reference
// points into the context and its contents change with the next rebuild.
const Region& GdiEffectiveClip(DeviceContext* dc) {
    RECT bounds = TargetBounds(dc);
    if (!dc->clipDirty && EqualRect(&bounds, &dc->effectiveBounds)) return dc->effective;
    dc->effectiveBounds = bounds;
    // Starts from what the window system allows, cut to the surface in case the visible region
    // reaches beyond it.
    if (dc->kind == kDcSurface && dc->hasVisible) {
        dc->effective = dc->visible;
        RegionIntersectRect(&dc->effective, bounds);
    } else {
        RegionSetRect(&dc->effective, bounds);
    }
    if (dc->s.hasClip) {
        // Works on a copy, because the stored clip must stay relative to the origin. With the
        // origin at 100,50 an own clip of 0,0,10,10 becomes 100,50,110,60. Combining with RGN_AND
        // means the painter's clip can narrow the visible part but not widen it.
        Region own = dc->s.clip;
        RegionOffset(&own, dc->origin.x, dc->origin.y);
        RegionCombine(&dc->effective, dc->effective, own, RGN_AND);
    }
    dc->clipDirty = false;
    return dc->effective;
}

// Gives surface pixels, the same coordinates GdiEffectiveClip uses, so a point from here can be
// tested against that region directly.
POINT GdiToSurface(const DeviceContext* dc, int x, int y) {
    POINT p = LogicalToDevice(dc, x, y);
    return POINT{ClampCoord(i64(p.x) + dc->origin.x), ClampCoord(i64(p.y) + dc->origin.y)};
}

// Scales a length, not a position, so the origins play no part. In the scaled modes the sign is
// dropped, because an extent may be negative merely to turn the axis round: 100 units at 96 pixels
// to 100 units give 96 on either axis.
int GdiScaleX(const DeviceContext* dc, int length) {
    if (dc->s.mapMode == MM_TEXT) return ClampCoord(length);
    i64 v = DivRound(i64(length) * dc->s.vpExt.cx, dc->s.winExt.cx);
    return ClampCoord(v < 0 ? -v : v);
}

int GdiScaleY(const DeviceContext* dc, int length) {
    if (dc->s.mapMode == MM_TEXT) return ClampCoord(length);
    i64 v = DivRound(i64(length) * dc->s.vpExt.cy, dc->s.winExt.cy);
    return ClampCoord(v < 0 ? -v : v);
}

GdiObject* GdiCurrentPen(DeviceContext* dc) { return dc->s.pen; }
GdiObject* GdiCurrentBrush(DeviceContext* dc) { return dc->s.brush; }
GdiObject* GdiCurrentFont(DeviceContext* dc) { return dc->s.font; }

// ---------------------------------------------------------------------------
// Saving and restoring.

int SaveDC(HDC dc) {
    if (!GdiIsDC(dc)) return 0;
    // The saved copy needs references of its own. Without them, replacing and deleting an object
    // after SaveDC would free something the saved state still points to.
    RefState(dc->s);
    dc->saved.push_back(dc->s);
    // The level is the depth after the push, counted from 1, which leaves 0 to mean failure.
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
    if (!GdiIsDC(dc)) return FALSE;
    int n = int(dc->saved.size());
    // A negative number counts back from the newest state. With three saved, -1 gives level 3 and
    // -3 gives level 1, while 0 and -4 both fail the range test below.
    int level = saved < 0 ? n + 1 + saved : saved;
    if (level < 1 || level > n) return FALSE;
    GdiObject* oldBitmap = dc->s.bitmap;
    // Levels above the wanted one are discarded with their references, which leaves the wanted
    // state at the back.
    while (int(dc->saved.size()) > level) {
        UnrefState(dc->saved.back());
        dc->saved.pop_back();
    }
    UnrefState(dc->s);
    // The references taken by SaveDC pass to the current state along with the move, so no GdiRef
    // is needed here.
    dc->s = std::move(dc->saved.back());
    dc->saved.pop_back();
    // SelectObject cleared this mark when the bitmap was replaced. It must be set again on return,
    // or another context could select the bitmap while this one draws on it.
    if (dc->s.bitmap != oldBitmap && dc->s.bitmap) dc->s.bitmap->selectedInto = dc;
    // The restored state may have another clip and another bitmap than the cached region was built
    // from.
    dc->clipDirty = true;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Colours and modes.

COLORREF SetTextColor(HDC dc, COLORREF color) {
    if (!GdiIsDC(dc)) return CLR_INVALID;
    COLORREF old = dc->s.textColor;
    // Stored as given, with any palette tag in the top byte. GdiResolveColor turns such a value
    // into plain RGB.
    dc->s.textColor = color;
    return old;
}
COLORREF GetTextColor(HDC dc) { return GdiIsDC(dc) ? dc->s.textColor : CLR_INVALID; }

COLORREF SetBkColor(HDC dc, COLORREF color) {
    if (!GdiIsDC(dc)) return CLR_INVALID;
    COLORREF old = dc->s.bkColor;
    dc->s.bkColor = color;
    return old;
}
COLORREF GetBkColor(HDC dc) { return GdiIsDC(dc) ? dc->s.bkColor : CLR_INVALID; }

int SetBkMode(HDC dc, int mode) {
    // Both valid modes are nonzero, so 0 can stand for failure.
    if (!GdiIsDC(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int old = dc->s.bkMode;
    dc->s.bkMode = mode;
    return old;
}
int GetBkMode(HDC dc) { return GdiIsDC(dc) ? dc->s.bkMode : 0; }

UINT SetTextAlign(HDC dc, UINT align) {
    // Failure is GDI_ERROR and not 0, because 0 is a valid alignment (left and top).
    if (!GdiIsDC(dc)) return GDI_ERROR;
    UINT old = dc->s.textAlign;
    dc->s.textAlign = align;
    return old;
}
UINT GetTextAlign(HDC dc) { return GdiIsDC(dc) ? dc->s.textAlign : GDI_ERROR; }

int SetROP2(HDC dc, int mode) {
    // The raster operation codes run without gaps from R2_BLACK to R2_WHITE, so a range test is
    // enough.
    if (!GdiIsDC(dc) || mode < R2_BLACK || mode > R2_WHITE) return 0;
    int old = dc->s.rop2;
    dc->s.rop2 = mode;
    return old;
}
int GetROP2(HDC dc) { return GdiIsDC(dc) ? dc->s.rop2 : 0; }

int SetPolyFillMode(HDC dc, int mode) {
    if (!GdiIsDC(dc) || (mode != ALTERNATE && mode != WINDING)) return 0;
    int old = dc->s.polyFillMode;
    dc->s.polyFillMode = mode;
    return old;
}
int GetPolyFillMode(HDC dc) { return GdiIsDC(dc) ? dc->s.polyFillMode : 0; }

int SetStretchBltMode(HDC dc, int mode) {
    if (!GdiIsDC(dc) || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    int old = dc->s.stretchMode;
    dc->s.stretchMode = mode;
    return old;
}
int GetStretchBltMode(HDC dc) { return GdiIsDC(dc) ? dc->s.stretchMode : 0; }

int SetTextCharacterExtra(HDC dc, int extra) {
    // Zero and negative spacing are legal, so failure is reported as the smallest int. Stored
    // values are clamped.
    if (!GdiIsDC(dc)) return int(0x80000000u);
    int old = dc->s.charExtra;
    dc->s.charExtra = ClampCoord(extra);
    return old;
}

COLORREF SetDCBrushColor(HDC dc, COLORREF color) {
    if (!GdiIsDC(dc)) return CLR_INVALID;
    COLORREF old = dc->s.dcBrushColor;
    // The stock DC_BRUSH is one object shared by all contexts, so its colour has to live in each
    // context's state, where SaveDC keeps it too.
    dc->s.dcBrushColor = color;
    return old;
}

COLORREF SetDCPenColor(HDC dc, COLORREF color) {
    if (!GdiIsDC(dc)) return CLR_INVALID;
    COLORREF old = dc->s.dcPenColor;
    dc->s.dcPenColor = color;
    return old;
}

COLORREF GetNearestColor(HDC dc, COLORREF color) {
    if (!GdiIsDC(dc)) return CLR_INVALID;
    Canvas c;
    // A palette colour is resolved to RGB first. The trip through the target's raw pixel format
    // then shows which colour the target can really hold. Without a target the resolved colour is
    // the answer.
    color = GdiResolveColor(dc, color);
    if (!GdiCanvasOf(dc, &c)) return color;
    return CanvasColorFromRaw(c, CanvasRawFromColor(c, color));
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) {
    if (!GdiIsDC(dc)) return FALSE;
    if (old) *old = dc->s.brushOrg;
    dc->s.brushOrg = POINT{x, y};
    return TRUE;
}

BOOL GetBrushOrgEx(HDC dc, POINT* out) {
    if (!GdiIsDC(dc) || !out) return FALSE;
    *out = dc->s.brushOrg;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Mapping.

int SetMapMode(HDC dc, int mode) {
    // Relies on the mode numbers being consecutive from MM_TEXT to MM_ANISOTROPIC.
    if (!GdiIsDC(dc) || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    DcState& s = dc->s;
    int old = s.mapMode;
    s.mapMode = mode;
    int d = dc->dpi;
    // Logical units to the inch, for example 254 tenths of a millimetre or 1440 twips. It stays 0
    // for the modes whose extents are not derived from the resolution.
    int units = 0;
    switch (mode) {
        case MM_TEXT:
            s.winExt = SIZE{1, 1};
            s.vpExt = SIZE{1, 1};
            break;
        case MM_LOMETRIC: units = 254; break;
        case MM_HIMETRIC: units = 2540; break;
        case MM_LOENGLISH: units = 100; break;
        case MM_HIENGLISH: units = 1000; break;
        case MM_TWIPS: units = 1440; break;
        default: break; // the scalable modes keep the extents they had
    }
    // So many units span one inch of pixels, and the negative vertical extent makes logical y grow
    // upward. At 300 dots per inch in MM_TWIPS, x 720 maps to 720 * 300 / 1440 = 150 pixels.
    if (units) {
        s.winExt = SIZE{units, units};
        s.vpExt = SIZE{d, -d};
    }
    dc->clipDirty = true;
    return old;
}
int GetMapMode(HDC dc) { return GdiIsDC(dc) ? dc->s.mapMode : 0; }

// Common end of the four origin setters. It hands out the old value before overwriting the field.
// The clip cache is left valid, because the clip is kept in pixels and does not follow the
// origins.
static BOOL SetPoint(HDC dc, POINT* field, int x, int y, POINT* old) {
    if (!GdiIsDC(dc)) return FALSE;
    if (old) *old = *field;
    *field = POINT{ClampCoord(x), ClampCoord(y)};
    return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) { return GdiIsDC(dc) && SetPoint(dc, &dc->s.vpOrg, x, y, old); }
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) { return GdiIsDC(dc) && SetPoint(dc, &dc->s.winOrg, x, y, old); }
// The handle is tested before SetPoint is called, because the arguments already read the context.
// The sum is formed in 64 bits and clamped, so a large offset cannot wrap round.
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
    return GdiIsDC(dc) &&
           SetPoint(dc, &dc->s.vpOrg, ClampCoord(i64(dc->s.vpOrg.x) + dx), ClampCoord(i64(dc->s.vpOrg.y) + dy), old);
}
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* old) {
    return GdiIsDC(dc) &&
           SetPoint(dc, &dc->s.winOrg, ClampCoord(i64(dc->s.winOrg.x) + dx), ClampCoord(i64(dc->s.winOrg.y) + dy), old);
}
BOOL GetViewportOrgEx(HDC dc, POINT* out) {
    if (!GdiIsDC(dc) || !out) return FALSE;
    *out = dc->s.vpOrg;
    return TRUE;
}
BOOL GetWindowOrgEx(HDC dc, POINT* out) {
    if (!GdiIsDC(dc) || !out) return FALSE;
    *out = dc->s.winOrg;
    return TRUE;
}

// In the isotropic mode one logical unit is as long on both axes: the
// viewport extent shrinks on the axis that would scale more.
static void FixIsotropic(DcState& s) {
    if (s.mapMode != MM_ISOTROPIC || !s.winExt.cx || !s.winExt.cy) return;
    // Compares the two scales without dividing: |vx/wx| against |vy/wy|, each multiplied by both
    // window extents. With window 100,100 and viewport 200,50 this is 20000 against 5000, so the
    // horizontal extent shrinks to 100 * 50 / 100 = 50.
    i64 ax = i64(s.vpExt.cx < 0 ? -s.vpExt.cx : s.vpExt.cx) * (s.winExt.cy < 0 ? -s.winExt.cy : s.winExt.cy);
    i64 ay = i64(s.vpExt.cy < 0 ? -s.vpExt.cy : s.vpExt.cy) * (s.winExt.cx < 0 ? -s.winExt.cx : s.winExt.cx);
    if (ax > ay) {
        // Together with the flip further down, this keeps the sign the viewport extent had, and so
        // the direction of the axis. With viewport 200 and window -100 the sign is -1, and the
        // later flip makes the result positive again.
        int sign = (s.vpExt.cx < 0) != (s.winExt.cx < 0) ? -1 : 1;
        s.vpExt.cx = LONG(sign * DivRound(i64(s.winExt.cx < 0 ? -s.winExt.cx : s.winExt.cx) *
                                              (s.vpExt.cy < 0 ? -s.vpExt.cy : s.vpExt.cy),
                                          s.winExt.cy < 0 ? -s.winExt.cy : s.winExt.cy));
        if (s.winExt.cx < 0) s.vpExt.cx = -s.vpExt.cx;
    } else if (ay > ax) {
        int sign = (s.vpExt.cy < 0) != (s.winExt.cy < 0) ? -1 : 1;
        s.vpExt.cy = LONG(sign * DivRound(i64(s.winExt.cy < 0 ? -s.winExt.cy : s.winExt.cy) *
                                              (s.vpExt.cx < 0 ? -s.vpExt.cx : s.vpExt.cx),
                                          s.winExt.cx < 0 ? -s.winExt.cx : s.winExt.cx));
        if (s.winExt.cy < 0) s.vpExt.cy = -s.vpExt.cy;
    }
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* old) {
    if (!GdiIsDC(dc)) return FALSE;
    if (old) *old = dc->s.vpExt;
    // The other modes have fixed extents. The request is ignored there but still counts as
    // success, and the old extent has been reported by then.
    if (dc->s.mapMode != MM_ISOTROPIC && dc->s.mapMode != MM_ANISOTROPIC) return TRUE;
    // A zero extent would leave the mapping without a usable scale, so the stored extents stay as
    // they were.
    if (x == 0 || y == 0) return FALSE;
    dc->s.vpExt = SIZE{x, y};
    FixIsotropic(dc->s);
    return TRUE;
}

BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* old) {
    if (!GdiIsDC(dc)) return FALSE;
    if (old) *old = dc->s.winExt;
    if (dc->s.mapMode != MM_ISOTROPIC && dc->s.mapMode != MM_ANISOTROPIC) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    dc->s.winExt = SIZE{x, y};
    // In MM_ISOTROPIC this adjusts the viewport extent as earlier calls left it, perhaps already
    // shrunk, and does not grow it back. Set the window extent first and the viewport extent after
    // it.
    FixIsotropic(dc->s);
    return TRUE;
}

BOOL GetViewportExtEx(HDC dc, SIZE* out) {
    if (!GdiIsDC(dc) || !out) return FALSE;
    *out = dc->s.vpExt;
    return TRUE;
}
BOOL GetWindowExtEx(HDC dc, SIZE* out) {
    if (!GdiIsDC(dc) || !out) return FALSE;
    *out = dc->s.winExt;
    return TRUE;
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
    if (!GdiIsDC(dc) || (!points && count)) return FALSE;
    // Converts in place. The results are relative to the context's origin, not to the surface it
    // paints on.
    for (int i = 0; i < count; i++) points[i] = LogicalToDevice(dc, points[i].x, points[i].y);
    return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
    if (!GdiIsDC(dc) || (!points && count)) return FALSE;
    for (int i = 0; i < count; i++) points[i] = DeviceToLogical(dc, points[i].x, points[i].y);
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
    if (!GdiIsDC(dc)) return FALSE;
    if (old) *old = dc->s.curPos;
    // Kept in logical units, so a later change of mapping moves the pixel this position stands
    // for.
    dc->s.curPos = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* out) {
    if (!GdiIsDC(dc) || !out) return FALSE;
    *out = dc->s.curPos;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Clipping.

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

// Takes the region in device pixels, without applying the mapping, and copies it, so the caller
// keeps ownership. A null region removes the own clip and is accepted with RGN_COPY alone.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode) {
    if (!GdiIsDC(dc) || mode < RGN_AND || mode > RGN_COPY) return RGN_ERROR;
    if (!region) {
        if (mode != RGN_COPY) return RGN_ERROR;
        // Having no clip differs from having an empty one: with hasClip set and an empty region
        // nothing can be painted.
        dc->s.hasClip = false;
        RegionSetEmpty(&dc->s.clip);
    } else {
        if (!GdiIsObjectOfKind(region, kGdiRegion)) return RGN_ERROR;
        if (mode == RGN_COPY) {
            dc->s.clip = *region->region;
        } else {
            // Without an own clip the whole plane is the starting point, so RGN_AND gives the
            // region itself and RGN_DIFF gives everything around it.
            Region base = OwnClipOrAll(dc);
            RegionCombine(&dc->s.clip, base, *region->region, mode);
        }
        dc->s.hasClip = true;
    }
    dc->clipDirty = true;
    return Complexity(dc);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!GdiIsDC(dc)) return RGN_ERROR;
    RECT r = LogicalRectToDevice(dc, left, top, right, bottom);
    Region base = OwnClipOrAll(dc);
    RegionIntersectRect(&base, r);
    dc->s.clip = std::move(base);
    // Set even when the intersection is empty, since an empty clip must shut out all painting and
    // not count as no clip.
    dc->s.hasClip = true;
    dc->clipDirty = true;
    return Complexity(dc);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!GdiIsDC(dc)) return RGN_ERROR;
    RECT r = LogicalRectToDevice(dc, left, top, right, bottom);
    Region base = OwnClipOrAll(dc);
    Region hole;
    RegionSetRect(&hole, r);
    // Cutting a hole out of one rectangle can leave several: 0,0,100,100 without 20,20,40,40
    // becomes a band above, two pieces beside the hole and a band below.
    RegionCombine(&dc->s.clip, base, hole, RGN_DIFF);
    dc->s.hasClip = true;
    dc->clipDirty = true;
    return Complexity(dc);
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
    if (!GdiIsDC(dc)) return RGN_ERROR;
    // Without an own clip there is nothing to move; the visible part set by the window system
    // stays where it is.
    if (dc->s.hasClip) {
        RegionOffset(&dc->s.clip, GdiScaleX(dc, dx) * (dx < 0 ? -1 : 1), GdiScaleY(dc, dy) * (dy < 0 ? -1 : 1));
        dc->clipDirty = true;
    }
    return Complexity(dc);
}

// Reports the bounding box of the effective clip in logical units, while the return value tells
// whether the real region is simpler or more complex than that box.
int GetClipBox(HDC dc, RECT* out) {
    if (!GdiIsDC(dc) || !out) return RGN_ERROR;
    const Region& eff = GdiEffectiveClip(dc);
    if (eff.rects.empty()) {
        *out = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    RECT b = eff.box;
    // The box is in surface pixels, so the origin comes off before the mapping is inverted. With
    // the origin at 100,50 in MM_TEXT, a box of 100,50,300,250 is reported as 0,0,200,200. The
    // corners are sorted afterwards, as an axis may be turned round.
    POINT a = DeviceToLogical(dc, b.left - dc->origin.x, b.top - dc->origin.y);
    POINT c = DeviceToLogical(dc, b.right - dc->origin.x, b.bottom - dc->origin.y);
    *out = RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
    return RegionComplexity(eff);
}

// Returns the clip the painter set, not the effective one, in pixels relative to the origin. The
// results are -1 for a bad handle, 0 for no own clip with out unchanged, and 1 when the clip was
// copied.
int GetClipRgn(HDC dc, HRGN out) {
    if (!GdiIsDC(dc) || !GdiIsObjectOfKind(out, kGdiRegion)) return -1;
    if (!dc->s.hasClip) return 0;
    *out->region = dc->s.clip;
    return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
    if (!GdiIsDC(dc)) return FALSE;
    POINT p = GdiToSurface(dc, x, y);
    return RegionContains(GdiEffectiveClip(dc), p.x, p.y);
}

BOOL RectVisible(HDC dc, const RECT* rect) {
    if (!GdiIsDC(dc) || !rect) return FALSE;
    RECT r = LogicalRectToDevice(dc, rect->left, rect->top, rect->right, rect->bottom);
    OffsetRect(&r, dc->origin.x, dc->origin.y);
    // Tests the single rectangles and not the bounding box, so a rectangle lying wholly in a hole
    // of the clip is not visible. Right and bottom edges are exclusive; rectangles that merely
    // touch do not overlap.
    for (const RECT& c : GdiEffectiveClip(dc).rects)
        if (c.left < r.right && r.left < c.right && c.top < r.bottom && r.top < c.bottom) return TRUE;
    return FALSE;
}

// ---------------------------------------------------------------------------
// Capabilities.

int GetDeviceCaps(HDC dc, int index) {
    // An invalid or null handle is not an error here; it is answered as the screen.
    bool valid = GdiIsDC(dc);
    bool printer = valid && dc->kind == kDcPrinter;
    int dpi = printer ? 300 : 96;
    int width, height;
    // A memory context reports the size of the screen, not that of its bitmap. The fixed size
    // applies while no screen surface is set.
    if (printer) {
        width = dc->page.width;
        height = dc->page.height;
    } else if (gScreen) {
        width = gScreen->width;
        height = gScreen->height;
    } else {
        width = 1024;
        height = 768;
    }
    switch (index) {
        case DRIVERVERSION: return 0x400;
        case TECHNOLOGY: return printer ? DT_RASPRINTER : DT_RASDISPLAY;
        // Millimetres are pixels * 25.4 / dpi, with both sides multiplied by ten to stay in
        // integers: 1024 pixels at 96 dpi give 260096 / 960, rounded to 271.
        case HORZSIZE: return int(DivRound(i64(width) * 254, i64(dpi) * 10));
        case VERTSIZE: return int(DivRound(i64(height) * 254, i64(dpi) * 10));
        case HORZRES: return width;
        case VERTRES: return height;
        case BITSPIXEL: {
            // A memory context answers with the depth of its selected bitmap, so the default
            // monochrome bitmap reports 1.
            if (valid && dc->kind == kDcMemory && dc->s.bitmap && dc->s.bitmap->bitmap)
                return dc->s.bitmap->bitmap->bpp;
            return 32;
        }
        case PLANES: return 1;
        case NUMCOLORS: return -1;
        case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP | RC_DIBTODEV;
        case LOGPIXELSX:
        case LOGPIXELSY: return dpi;
        case SIZEPALETTE:
        case NUMRESERVED: return 0;
        case COLORRES: return 24;
        // The whole paper, margins included, whereas HORZRES and VERTRES give the printable page.
        // The physical values are 0 for contexts that are not printers.
        case PHYSICALWIDTH: return printer ? int(dc->physical.cx) : 0;
        case PHYSICALHEIGHT: return printer ? int(dc->physical.cy) : 0;
        case PHYSICALOFFSETX: return printer ? int(dc->physicalOffset.x) : 0;
        case PHYSICALOFFSETY: return printer ? int(dc->physicalOffset.y) : 0;
        default: return 0;
    }
}
