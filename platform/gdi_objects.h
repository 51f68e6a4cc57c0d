// The records behind GDI handles, shared by the GDI's own files only.
//
// Invariants:
//  1. Every live object and context is registered; a handle that is not
//     registered is refused, so a stale handle fails instead of touching
//     freed memory.
//  2. An object counts its references from contexts (current state and
//     every saved state).  DeleteObject of a referenced object only marks
//     it; the last release frees it.  Stock objects are never freed.
//  3. A bitmap is selected into at most one memory context at a time.
//  4. A context's effective clip is in surface pixels and always lies
//     inside its target; it is rebuilt from the visible part, the own clip
//     and the origin whenever one of them changes (clipDirty) or the target
//     changes size (a resized screen).
#pragma once

#include <vector>

#include "platform/gdi_internal.h"

enum GdiKind : i32 {
    kGdiPen = 1,
    kGdiBrush = 2,
    kGdiFont = 3,
    kGdiBitmap = 4,
    kGdiRegion = 5,
    kGdiPalette = 6,
};

// A set of non-overlapping rectangles in bands (see GdiRegionRects).
struct Region {
    std::vector<RECT> rects;
    RECT box{0, 0, 0, 0};
};

// Pixel storage of a bitmap.  row(y) = row0 + y * pitch for the top row 0,
// whatever the order in memory.
struct GdiBitmap {
    int width = 0;
    int height = 0;
    int bpp = 0;
    int stride = 0;     // bytes per row
    u8* bits = nullptr; // the first row in memory
    u8* row0 = nullptr;
    ptrdiff_t pitch = 0;
    bool ownsBits = false;
    bool isDib = false;
    bool topDown = true;
    RGBQUAD colors[256]{};
    int colorCount = 0;
    u32 masks[3]{}; // 16 bpp: red, green, blue masks
    BITMAPINFOHEADER header{};
};

struct FontInstance;

struct GdiObject {
    i32 kind = 0;
    bool stock = false;
    bool deletePending = false;
    i32 refs = 0;
    // Pens.
    UINT penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF penColor = 0;
    // Brushes.
    UINT brushStyle = BS_SOLID;
    COLORREF brushColor = 0;
    int hatch = 0;
    GdiBitmap* pattern = nullptr; // a copy of the bitmap of a pattern brush
    // Bitmaps.
    GdiBitmap* bitmap = nullptr;
    struct DeviceContext* selectedInto = nullptr;
    // Regions.
    Region* region = nullptr;
    // Fonts.
    LOGFONTW logfont{};
    FontInstance* font = nullptr;
    // Palettes.
    std::vector<PALETTEENTRY> entries;
};

enum DcKind : i32 {
    kDcSurface = 1, // onto a GdiSurface: windows and the screen
    kDcMemory = 2,  // onto the selected bitmap
    kDcPrinter = 3, // onto its own page surface at 300 dpi
};

struct DcState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HPALETTE palette = nullptr;
    HBITMAP bitmap = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    UINT textAlign = 0;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int charExtra = 0;
    COLORREF dcBrushColor = 0xFFFFFF;
    COLORREF dcPenColor = 0;
    POINT brushOrg{0, 0};
    POINT curPos{0, 0};
    int mapMode = MM_TEXT;
    POINT vpOrg{0, 0};
    POINT winOrg{0, 0};
    SIZE vpExt{1, 1};
    SIZE winExt{1, 1};
    bool hasClip = false;
    Region clip; // device pixels relative to the context's origin
};

struct DeviceContext {
    i32 kind = 0;
    DcState s;
    std::vector<DcState> saved;
    GdiSurface* surface = nullptr; // surface and printer contexts
    GdiSurface page{};             // printer contexts own their page
    POINT origin{0, 0};
    bool hasVisible = false;
    Region visible; // surface pixels
    bool clipDirty = true;
    Region effective;                 // surface pixels, inside the target
    RECT effectiveBounds{0, 0, 0, 0}; // the target's size it was made for
    void* owner = nullptr;
    int dpi = 96;
    SIZE physical{0, 0}; // printers: the paper
    POINT physicalOffset{0, 0};
};

// The drawing target of a context: a view of its pixels.
struct Canvas {
    u8* row0 = nullptr;
    ptrdiff_t pitch = 0;
    int width = 0;
    int height = 0;
    int bpp = 32;
    const RGBQUAD* colors = nullptr; // indexed depths
    int colorCount = 0;
    u32 masks[3]{};
};

// Coordinates are kept within +-kCoordLimit once mapped, whatever a file
// asks for, so that no arithmetic on them overflows; every loop over pixels
// is bounded by the clip, which lies inside the target.
constexpr int kCoordLimit = 1 << 27;
inline int ClampCoord(i64 v) { return v < -kCoordLimit ? -kCoordLimit : (v > kCoordLimit ? kCoordLimit : int(v)); }

// Registry and references (invariants 1 and 2).
bool GdiIsObject(HGDIOBJ object);
bool GdiIsObjectOfKind(HGDIOBJ object, i32 kind);
bool GdiIsDC(HDC dc);
void GdiRegisterObject(GdiObject* object);
void GdiRegisterDC(DeviceContext* dc);
void GdiUnregisterDC(DeviceContext* dc);
void GdiRef(GdiObject* object);
void GdiUnref(GdiObject* object);
void GdiFreeObject(GdiObject* object);
GdiObject* GdiNewObject(i32 kind);

// Contexts.
bool GdiCanvasOf(DeviceContext* dc, Canvas* out);
const Region& GdiEffectiveClip(DeviceContext* dc);
// Logical to surface coordinates of one point and of a length.
POINT GdiToSurface(const DeviceContext* dc, int x, int y);
int GdiScaleX(const DeviceContext* dc, int length);
int GdiScaleY(const DeviceContext* dc, int length);
// The current objects, with the DC pen and brush resolved.
GdiObject* GdiCurrentPen(DeviceContext* dc);
GdiObject* GdiCurrentBrush(DeviceContext* dc);
GdiObject* GdiCurrentFont(DeviceContext* dc);
GdiObject* GdiStock(int which);
// Resolves PALETTEINDEX and PALETTERGB colours through the selected palette.
COLORREF GdiResolveColor(const DeviceContext* dc, COLORREF color);

// Bitmaps.
GdiBitmap* GdiNewBitmap(int width, int height, int bpp, bool topDown);
void GdiFreeBitmap(GdiBitmap* bitmap);
GdiBitmap* GdiCopyBitmap(const GdiBitmap* bitmap);
void GdiCanvasOfBitmap(GdiBitmap* bitmap, Canvas* out);
void GdiCanvasOfSurface(GdiSurface* surface, Canvas* out);

// Region arithmetic (region.cpp).
void RegionSetRect(Region* r, const RECT& rect);
void RegionSetEmpty(Region* r);
void RegionCombine(Region* out, const Region& a, const Region& b, int mode);
void RegionOffset(Region* r, int dx, int dy);
void RegionIntersectRect(Region* r, const RECT& rect);
int RegionComplexity(const Region& r);
// Builds a region from horizontal spans: spans[i] = {y, x0, x1} rows in any order.
struct Span {
    int y;
    int x0;
    int x1;
};
void RegionFromSpans(Region* r, std::vector<Span>& spans);
bool RegionContains(const Region& r, int x, int y);
