// GDI objects: the registry of live handles, references from contexts,
// stock objects, pens, brushes, palettes, SelectObject, DeleteObject and
// GetObjectW, and the system colours.
//
// References (see gdi_objects.h): a context references every object of its
// current state and of each saved state.  DeleteObject of a referenced object
// marks it; the last GdiUnref frees it, so a context never holds freed
// memory however the program orders its calls.
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

#include "platform/font.h"
#include "platform/gdi_objects.h"

namespace {

// Holds the addresses of live objects. A handle is looked up by address before anything is read
// through it, so an unknown pointer can be refused without touching its memory. As a local static
// the set exists from its first use, whatever the order of static initialisation.
std::unordered_set<const void*>& Registry() {
    static std::unordered_set<const void*> live;
    return live;
}

// Contexts apart from objects, so that one is never taken for the other.
std::unordered_set<const void*>& ContextRegistry() {
    static std::unordered_set<const void*> live;
    return live;
}

// One more than the highest stock number, DC_PEN. Number 9 belongs to no stock object, so its slot
// stays null.
constexpr int kStockCount = 20;
GdiObject* gStock[kStockCount];
GdiObject* gSysBrush[COLOR_COUNT];

// The order is that of the COLOR_ indices, because GetSysColor and the system brushes index this
// table directly.
const COLORREF kSysColors[COLOR_COUNT] = {
    RGB(192, 192, 192), // scroll bar
    RGB(0, 128, 128),   // background
    RGB(0, 0, 128),     // active caption
    RGB(128, 128, 128), // inactive caption
    RGB(192, 192, 192), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // caption text
    RGB(192, 192, 192), // active border
    RGB(192, 192, 192), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(0, 0, 128),     // highlight
    RGB(255, 255, 255), // highlight text
    RGB(192, 192, 192), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // grey text
    RGB(0, 0, 0),       // button text
    RGB(192, 192, 192), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(0, 0, 0),       // 3-D dark shadow
    RGB(223, 223, 223), // 3-D light
    RGB(0, 0, 0),       // tooltip text
    RGB(255, 255, 225), // tooltip background
    RGB(192, 192, 192), // static background
    RGB(0, 0, 0),       // static text
};

// The stock mark set here and in the other makers keeps DeleteObject and GdiUnref from ever
// freeing these shared objects.
GdiObject* MakeStockPen(UINT style, COLORREF color) {
    GdiObject* o = GdiNewObject(kGdiPen);
    o->stock = true;
    o->penStyle = style;
    o->penColor = color;
    return o;
}

GdiObject* MakeStockBrush(UINT style, COLORREF color) {
    GdiObject* o = GdiNewObject(kGdiBrush);
    o->stock = true;
    o->brushStyle = style;
    o->brushColor = color;
    return o;
}

GdiObject* MakeStockFont(const char16_t* face, int height, bool fixed) {
    GdiObject* o = GdiNewObject(kGdiFont);
    o->stock = true;
    o->logfont.lfHeight = height;
    o->logfont.lfWeight = FW_NORMAL;
    o->logfont.lfPitchAndFamily = fixed ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
    // Copies at most LF_FACESIZE - 1 characters, which leaves the last place of the array for the
    // terminator.
    for (int i = 0; face[i] && i < LF_FACESIZE - 1; i++) o->logfont.lfFaceName[i] = face[i];
    return o;
}

// Fills both tables in one go. It must not call GdiStock or GetSysColorBrush: those go through
// EnsureStock and would enter the running call_once again.
void MakeStock() {
    gStock[WHITE_BRUSH] = MakeStockBrush(BS_SOLID, RGB(255, 255, 255));
    gStock[LTGRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(192, 192, 192));
    gStock[GRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(128, 128, 128));
    gStock[DKGRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(64, 64, 64));
    gStock[BLACK_BRUSH] = MakeStockBrush(BS_SOLID, RGB(0, 0, 0));
    gStock[NULL_BRUSH] = MakeStockBrush(BS_NULL, 0);
    gStock[WHITE_PEN] = MakeStockPen(PS_SOLID, RGB(255, 255, 255));
    gStock[BLACK_PEN] = MakeStockPen(PS_SOLID, RGB(0, 0, 0));
    gStock[NULL_PEN] = MakeStockPen(PS_NULL, 0);
    gStock[OEM_FIXED_FONT] = MakeStockFont(u"Courier New", -13, true);
    gStock[ANSI_FIXED_FONT] = MakeStockFont(u"Courier New", -13, true);
    gStock[ANSI_VAR_FONT] = MakeStockFont(u"Tahoma", -11, false);
    gStock[SYSTEM_FONT] = MakeStockFont(u"Tahoma", -11, false);
    gStock[DEVICE_DEFAULT_FONT] = MakeStockFont(u"Tahoma", -11, false);
    gStock[SYSTEM_FIXED_FONT] = MakeStockFont(u"Courier New", -13, true);
    gStock[DEFAULT_GUI_FONT] = MakeStockFont(u"Tahoma", -11, false);
    // The DC pen and brush stand for the colours the context keeps.
    gStock[DC_BRUSH] = MakeStockBrush(BS_SOLID, RGB(255, 255, 255));
    gStock[DC_PEN] = MakeStockPen(PS_SOLID, 0);
    GdiObject* pal = GdiNewObject(kGdiPalette);
    pal->stock = true;
    static const u8 system20[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                       {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                       {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                       {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                       {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    // These entries are what palette-index colours mean in a context that has no palette selected.
    for (const auto& c : system20) pal->entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    gStock[DEFAULT_PALETTE] = pal;
    for (int i = 0; i < COLOR_COUNT; i++) gSysBrush[i] = MakeStockBrush(BS_SOLID, kSysColors[i]);
}

// Every lookup in the tables goes through here first. If several threads arrive together, one
// builds the objects and the others wait until both tables are filled.
void EnsureStock() {
    static std::once_flag once;
    std::call_once(once, MakeStock);
}

} // namespace

bool GdiIsObject(HGDIOBJ object) { return object && Registry().count(object) != 0; }

// The registry test comes first, so the kind is read from live objects alone.
bool GdiIsObjectOfKind(HGDIOBJ object, i32 kind) { return GdiIsObject(object) && object->kind == kind; }

bool GdiIsDC(HDC dc) { return dc && ContextRegistry().count(dc) != 0; }

void GdiRegisterObject(GdiObject* object) { Registry().insert(object); }
void GdiRegisterDC(DeviceContext* dc) { ContextRegistry().insert(dc); }
void GdiUnregisterDC(DeviceContext* dc) { ContextRegistry().erase(dc); }

// Creates and registers an object of the given kind; the caller fills in the rest. Null means
// memory ran out, and nothing is left registered then.
GdiObject* GdiNewObject(i32 kind) {
    GdiObject* o = new (std::nothrow) GdiObject;
    if (!o) return nullptr;
    o->kind = kind;
    // A region object gets its storage here or is not created at all, so code that has checked the
    // kind may use the region pointer without testing it.
    if (kind == kGdiRegion) {
        o->region = new (std::nothrow) Region;
        if (!o->region) {
            delete o;
            return nullptr;
        }
    }
    GdiRegisterObject(o);
    return o;
}

// Frees an object with everything it owns, without looking at the reference count. The callers
// must know that no context holds it. Leaving the registry comes first, so the handle stops being
// valid before its memory goes.
void GdiFreeObject(GdiObject* o) {
    Registry().erase(o);
    GdiFreeBitmap(o->pattern);
    GdiFreeBitmap(o->bitmap);
    delete o->region;
    if (o->font) FontRelease(o->font);
    delete o;
}

void GdiRef(GdiObject* o) {
    if (o) o->refs++;
}

// At the last reference a bitmap becomes free for another context. The object itself is freed just
// when DeleteObject has asked for it. A pen selected once and then deleted has one reference and
// the pending mark; replacing it in the context brings the count to 0 and frees it here.
void GdiUnref(GdiObject* o) {
    if (!o) return;
    if (--o->refs <= 0) {
        o->refs = 0;
        if (o->kind == kGdiBitmap) o->selectedInto = nullptr;
        if (o->deletePending && !o->stock) GdiFreeObject(o);
    }
}

GdiObject* GdiStock(int which) {
    EnsureStock();
    if (which < 0 || which >= kStockCount) return nullptr;
    return gStock[which];
}

HGDIOBJ GetStockObject(int which) { return GdiStock(which); }

COLORREF GetSysColor(int index) {
    // The result 0 is also plain black, so callers cannot tell a bad index from a black entry.
    if (index < 0 || index >= COLOR_COUNT) return 0;
    return kSysColors[index];
}

// The brush is shared and carries the stock mark, so a program that deletes it does no harm to
// others.
HBRUSH GetSysColorBrush(int index) {
    EnsureStock();
    if (index < 0 || index >= COLOR_COUNT) return nullptr;
    return gSysBrush[index];
}

// ---------------------------------------------------------------------------
// Pens and brushes.

HPEN CreatePen(int style, int width, COLORREF color) {
    // Bits outside the style mask are dropped, and styles beyond PS_INSIDEFRAME are refused.
    UINT s = UINT(style) & PS_STYLE_MASK;
    if (s > PS_INSIDEFRAME) return nullptr;
    GdiObject* o = GdiNewObject(kGdiPen);
    if (!o) return nullptr;
    o->penStyle = s;
    // Width 0 means the thinnest line, so it is stored as one; negative widths are treated the
    // same way.
    o->penWidth = width < 1 ? 1 : width;
    o->penColor = color;
    return o;
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen) return nullptr;
    // The width is a POINT by definition, of which the x member alone counts.
    return CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiObject* o = GdiNewObject(kGdiBrush);
    if (!o) return nullptr;
    o->brushStyle = BS_SOLID;
    o->brushColor = color;
    return o;
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    GdiObject* o = GdiNewObject(kGdiBrush);
    if (!o) return nullptr;
    o->brushStyle = BS_HATCHED;
    o->brushColor = color;
    o->hatch = hatch;
    return o;
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    if (!GdiIsObjectOfKind(bitmap, kGdiBitmap)) return nullptr;
    // The brush gets its own copy of the pixels, so the program may draw on the bitmap or delete
    // it without changing the brush.
    GdiBitmap* copy = GdiCopyBitmap(bitmap->bitmap);
    if (!copy) return nullptr;
    GdiObject* o = GdiNewObject(kGdiBrush);
    if (!o) {
        // No brush exists yet to own the copy, so it has to be released here.
        GdiFreeBitmap(copy);
        return nullptr;
    }
    o->brushStyle = BS_PATTERN;
    o->pattern = copy;
    return o;
}

HBITMAP GdiBitmapFromPacked(HDC dc, const void* bits, const BITMAPINFO* info, UINT usage);
int GdiPackedInfoBytes(const BITMAPINFO* info, UINT usage);

HBRUSH CreateDIBPatternBrushPt(const void* packed, UINT usage) {
    if (!packed) return nullptr;
    const BITMAPINFO* info = static_cast<const BITMAPINFO*>(packed);
    // A packed DIB is the header with its colour table, followed at once by the rows. The byte
    // size of the first part is therefore the offset of the pixels, and a result of 0 or less
    // means an unusable header.
    int offset = GdiPackedInfoBytes(info, usage);
    if (offset <= 0) return nullptr;
    HBITMAP bm = GdiBitmapFromPacked(nullptr, static_cast<const u8*>(packed) + offset, info, usage);
    if (!bm) return nullptr;
    HBRUSH b = CreatePatternBrush(bm);
    if (b) b->brushStyle = BS_DIBPATTERNPT;
    // The bitmap was just a step on the way: the brush holds a copy. It is deleted whether or not
    // the brush could be made.
    DeleteObject(bm);
    return b;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    switch (brush->lbStyle) {
        case BS_SOLID: return CreateSolidBrush(brush->lbColor);
        // Hands out the shared stock brush and not a new object; deleting it later has no effect.
        case BS_NULL: return GdiStock(NULL_BRUSH);
        case BS_HATCHED: return CreateHatchBrush(int(brush->lbHatch), brush->lbColor);
        // For this style lbHatch carries a bitmap handle, and for the packed DIB below it carries
        // a pointer, with the colour usage in the low word of lbColor.
        case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
        case BS_DIBPATTERNPT:
            return CreateDIBPatternBrushPt(reinterpret_cast<const void*>(brush->lbHatch), brush->lbColor & 0xFFFF);
        default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Palettes.

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    // An empty palette is refused, so the palettes made here have at least one entry.
    if (!palette || palette->palNumEntries == 0) return nullptr;
    GdiObject* o = GdiNewObject(kGdiPalette);
    if (!o) return nullptr;
    o->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return o;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* out) {
    if (!GdiIsObjectOfKind(palette, kGdiPalette)) return 0;
    UINT n = UINT(palette->entries.size());
    // Without a buffer the call asks for the total number of entries.
    if (!out) return n;
    UINT done = 0;
    // Stops at the end of the palette and returns what was copied: start 18 and count 5 on 20
    // entries give 2.
    for (; done < count && start + done < n; done++) out[done] = palette->entries[start + done];
    return done;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
    // Stock palettes are shared by all contexts and must not change. For others the change is seen
    // at once by contexts that have the palette selected, as GdiResolveColor reads the entries on
    // each call.
    if (!GdiIsObjectOfKind(palette, kGdiPalette) || palette->stock || !entries) return 0;
    UINT n = UINT(palette->entries.size());
    UINT done = 0;
    for (; done < count && start + done < n; done++) palette->entries[start + done] = entries[done];
    return done;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
    if (!GdiIsObjectOfKind(palette, kGdiPalette) || palette->entries.empty()) return CLR_INVALID;
    UINT best = 0;
    long bestDist = -1;
    for (size_t i = 0; i < palette->entries.size(); i++) {
        const PALETTEENTRY& e = palette->entries[i];
        long dr = long(e.peRed) - GetRValue(color), dg = long(e.peGreen) - GetGValue(color),
             db = long(e.peBlue) - GetBValue(color);
        // Squared distance in RGB. The largest value is 3 * 255 * 255 = 195075, so it fits a
        // 32-bit long.
        long d = dr * dr + dg * dg + db * db;
        // A negative bestDist means nothing has been compared yet. The strict comparison lets the
        // lowest index win among equal entries.
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = UINT(i);
        }
    }
    return best;
}

// The devices are true-colour, so selecting only records which palette
// PALETTEINDEX colours and DIB_PAL_COLORS tables refer to; the background
// flag changes nothing.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
    if (!GdiIsDC(dc) || !GdiIsObjectOfKind(palette, kGdiPalette)) return nullptr;
    // An empty slot stands for the default palette. Returning that palette gives the caller a
    // handle it can select again later.
    HPALETTE old = dc->s.palette ? dc->s.palette : GdiStock(DEFAULT_PALETTE);
    // Referenced before the previous palette is released, since both may be the same object.
    GdiRef(palette);
    GdiObject* prev = dc->s.palette;
    dc->s.palette = palette;
    GdiUnref(prev);
    return old;
}

UINT RealizePalette(HDC dc) { return GdiIsDC(dc) ? 0 : GDI_ERROR; }

// The top byte tells how a colour is meant: 0 is plain RGB, 1 a palette index in the low word, 2
// an RGB value with a tag to strip. With the default palette 0x01000003 means entry 3, which is
// RGB(128, 128, 0). An index past the end gives black, and unknown tags are treated as RGB.
COLORREF GdiResolveColor(const DeviceContext* dc, COLORREF color) {
    u32 tag = color >> 24;
    if (tag == 0) return color;
    if (tag == 2) return color & 0xFFFFFF;
    if (tag == 1) {
        const GdiObject* pal = dc && dc->s.palette ? dc->s.palette : GdiStock(DEFAULT_PALETTE);
        u32 index = color & 0xFFFF;
        if (index < pal->entries.size()) {
            const PALETTEENTRY& e = pal->entries[index];
            return RGB(e.peRed, e.peGreen, e.peBlue);
        }
        return 0;
    }
    return color & 0xFFFFFF;
}

// ---------------------------------------------------------------------------
// Selection and deletion.

int GdiGetBitmapObject(const GdiBitmap* b, int size, void* out);

// Puts an object into the slot of its kind and returns the one it replaces. The context takes a
// reference to the new object and gives up that to the old one. Palettes and regions go to their
// own functions.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (!GdiIsDC(dc) || !GdiIsObject(object)) return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (object->kind) {
        case kGdiPen: slot = &dc->s.pen; break;
        case kGdiBrush: slot = &dc->s.brush; break;
        case kGdiFont: slot = &dc->s.font; break;
        case kGdiPalette: return SelectPalette(dc, object, FALSE);
        case kGdiRegion: {
            // A region is copied into the clip and not held by the context. The return value is
            // the complexity code cast to a handle, so it must not be selected or deleted.
            int r = SelectClipRgn(dc, object);
            return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(r));
        }
        case kGdiBitmap:
            if (dc->kind != kDcMemory) return nullptr;
            // A bitmap can be selected into one memory context at a time; other contexts are
            // refused until it is replaced there.
            if (object->selectedInto && object->selectedInto != dc) return nullptr;
            slot = &dc->s.bitmap;
            break;
        default: return nullptr;
    }
    HGDIOBJ old = *slot;
    // Needed for more than speed: for a bitmap the code below would set selectedInto and then
    // clear it again through old, as both are the same object.
    if (old == object) return old;
    GdiRef(object);
    *slot = object;
    if (object->kind == kGdiBitmap) {
        object->selectedInto = dc;
        if (old) old->selectedInto = nullptr;
        // The context's own clip stays; its extent follows the new bitmap.
        dc->clipDirty = true;
    }
    GdiUnref(old);
    return old;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!GdiIsObject(object)) return FALSE;
    // Programs may delete stock objects like any other; the call succeeds and changes nothing.
    if (object->stock) return TRUE;
    // A context or a saved state still uses the object. It stays registered and usable until the
    // last GdiUnref frees it.
    if (object->refs > 0) {
        object->deletePending = true;
        return TRUE;
    }
    GdiFreeObject(object);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
    // The handle may belong to either registry, so contexts are looked up first. The cast is just
    // for the lookup; the context is read after it has been found.
    if (GdiIsDC(reinterpret_cast<HDC>(object))) {
        return reinterpret_cast<HDC>(object)->kind == kDcMemory ? OBJ_MEMDC : OBJ_DC;
    }
    if (!GdiIsObject(object)) return 0;
    switch (object->kind) {
        case kGdiPen: return OBJ_PEN;
        case kGdiBrush: return OBJ_BRUSH;
        case kGdiFont: return OBJ_FONT;
        case kGdiBitmap: return OBJ_BITMAP;
        case kGdiRegion: return OBJ_REGION;
        case kGdiPalette: return OBJ_PAL;
        default: return 0;
    }
}

// The handle returned carries no new reference, so it stays the context's. Regions are not
// reported here, because a context keeps a copy of its clip and no region object.
HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    if (!GdiIsDC(dc)) return nullptr;
    switch (type) {
        case OBJ_PEN: return dc->s.pen;
        case OBJ_BRUSH: return dc->s.brush;
        case OBJ_FONT: return dc->s.font;
        case OBJ_BITMAP: return dc->s.bitmap;
        case OBJ_PAL: return dc->s.palette ? dc->s.palette : GdiStock(DEFAULT_PALETTE);
        default: return nullptr;
    }
}

// With a null buffer each kind reports the size it needs. Pens, brushes and palettes need room for
// the whole result and otherwise return 0.
int GetObjectW(HGDIOBJ object, int size, void* out) {
    if (!GdiIsObject(object)) return 0;
    switch (object->kind) {
        case kGdiPen: {
            LOGPEN lp{object->penStyle, POINT{object->penWidth, 0}, object->penColor};
            if (!out) return int(sizeof lp);
            if (size < int(sizeof lp)) return 0;
            std::memcpy(out, &lp, sizeof lp);
            return int(sizeof lp);
        }
        case kGdiBrush: {
            LOGBRUSH lb{object->brushStyle, object->brushColor, ULONG_PTR(object->hatch)};
            if (!out) return int(sizeof lb);
            if (size < int(sizeof lb)) return 0;
            std::memcpy(out, &lb, sizeof lb);
            return int(sizeof lb);
        }
        case kGdiFont: {
            if (!out) return int(sizeof(LOGFONTW));
            // Unlike the other kinds, a font description is cut to the size given, and the number
            // of bytes copied is returned.
            int n = size < int(sizeof(LOGFONTW)) ? size : int(sizeof(LOGFONTW));
            if (n <= 0) return 0;
            std::memcpy(out, &object->logfont, size_t(n));
            return n;
        }
        case kGdiBitmap: return GdiGetBitmapObject(object->bitmap, size, out);
        case kGdiPalette: {
            // A palette reports its number of entries and not the colours; those come from
            // GetPaletteEntries.
            WORD count = WORD(object->entries.size());
            if (!out) return int(sizeof count);
            if (size < int(sizeof count)) return 0;
            std::memcpy(out, &count, sizeof count);
            return int(sizeof count);
        }
        default: return 0;
    }
}

BOOL GdiFlush() { return TRUE; }
