// Typed property accessors, kind tests, flags, names, text size, linked
// references and positions of drawing objects.
#include "drawing/shapeaccessors.h"

#include <cstdio>

#include "foundation/locale.h"
#include "foundation/muldiv.h"
#include "foundation/memory.h"
#include "formula/compiler.h"
#include "model/host.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Text measuring in the sheet's Tahoma font and the sheet geometry are the
// grid view's, asked through the host table: without the grid view a text
// has no size and an anchor no position.

static u32 PropOr(const DrawingObject* obj, u32 id, u32 absent) {
    u32 v = 0;
    // A stored 0 is returned as 0; the fallback applies only when the object has no such property.
    return GetShapeProp(obj, id, &v) ? v : absent;
}

// An OfficeArt boolean is on when its flag and its use bit (16 places
// higher) agree; an absent property counts as on.
static i32 BooleanOn(const DrawingObject* obj, u32 id, u32 flag) {
    u32 v = 0;
    if (!GetShapeProp(obj, id, &v)) return 1;
    // Both bits clear counts as agreement too. For flag 0x8, 0x00180018 has bits 0x8 and 0x80000
    // set and is on, 0x00100010 has neither and is also on, while 0x00080000 has only the use bit
    // and is off.
    return ((v & flag) != 0) == ((v & (flag << 16)) != 0);
}

static u32 PaletteColor(i32 index) { return 0x08000000u + static_cast<u32>(index); }

i32 ShapeHasLine(const DrawingObject* obj) { return BooleanOn(obj, PropLineBooleans, 0x8); }
i32 GetShapeLineColor(const DrawingObject* obj) {
    // Keeps the low byte, which is the palette index of a value written by SetShapeLineColor. For
    // a stored RGB value that byte is the red channel, so painting goes through GetShapeLineRgb
    // instead.
    return static_cast<i32>(PropOr(obj, PropLineColor, PaletteColor(PaletteWindowText)) & 0xFF);
}
void SetShapeLineColor(DrawingObject* obj, i32 index) { SetShapeProp(obj, PropLineColor, PaletteColor(index)); }
i32 GetShapeLineWidth(const DrawingObject* obj) { return static_cast<i32>(PropOr(obj, PropLineWidth, DefaultLineWidthEmu)); }
void SetShapeLineWidth(DrawingObject* obj, i32 emu) { SetShapeProp(obj, PropLineWidth, static_cast<u32>(emu)); }

static void SetArrow(DrawingObject* obj, u32 id, i32 style) {
    // Style 0 is stored as no property at all, matching the getters, which report 0 for a missing
    // one.
    if (style == 0)
        RemoveShapeProp(obj, id);
    else
        SetShapeProp(obj, id, static_cast<u32>(style));
}
i32 GetShapeStartArrow(const DrawingObject* obj) { return static_cast<i32>(PropOr(obj, PropLineStartArrow, 0)); }
void SetShapeStartArrow(DrawingObject* obj, i32 style) { SetArrow(obj, PropLineStartArrow, style); }
i32 GetShapeEndArrow(const DrawingObject* obj) { return static_cast<i32>(PropOr(obj, PropLineEndArrow, 0)); }
void SetShapeEndArrow(DrawingObject* obj, i32 style) { SetArrow(obj, PropLineEndArrow, style); }

namespace {
// Dash style -> stored lineDashing (0: removed) and whether the end cap is
// stored round.
struct DashForm {
    u32 dashing;
    i32 roundCap;
};
// The index is the style itself, so entry 0 is a filler that SetShapeLineDash turns away before
// the lookup. Styles 2 and 3 share dashing 2 and differ by the end cap alone.
constexpr DashForm DashForms[9] = {{0, 0}, {0, 0}, {2, 0}, {2, 1}, {6, 0}, {8, 0}, {10, 0}, {7, 0}, {9, 0}};
} // namespace

i32 GetShapeLineDash(const DrawingObject* obj) {
    u32 booleans = 0, dashing = 0;
    // The boolean word must equal in full the value SetShapeLineDash writes for broken lines; with
    // other bits, or without a dashing value, the line is reported as solid.
    if (!GetShapeProp(obj, PropLineBooleans, &booleans) || booleans != 0x00180018 ||
        !GetShapeProp(obj, PropLineDashing, &dashing))
        return 1;
    switch (dashing) {
        case 2: {
            u32 cap = 1;
            // Only an end cap stored as 0 makes the dots round (3); a missing cap leaves them
            // square (2).
            return GetShapeProp(obj, PropLineEndCap, &cap) && cap == 0 ? 3 : 2;
        }
        // The remaining cases invert DashForms: style 5 is stored as 8, and 8 reads back as 5. A
        // change to the table needs the same change here.
        case 6: return 4;
        case 7: return 7;
        case 8: return 5;
        case 9: return 8;
        case 10: return 6;
        default: return 1;
    }
}

void SetShapeLineDash(DrawingObject* obj, i32 style) {
    if (obj == nullptr || style < 1 || style > 8) return;
    const DashForm& f = DashForms[style];
    if (f.dashing == 0)
        RemoveShapeProp(obj, PropLineDashing);
    else
        SetShapeProp(obj, PropLineDashing, f.dashing);
    // The cap is removed for the other styles so that going from round dots to square ones, both
    // dashing 2, does not still read back as 3.
    if (f.roundCap)
        SetShapeProp(obj, PropLineEndCap, 0);
    else
        RemoveShapeProp(obj, PropLineEndCap);
    // Replaces the whole boolean word, so choosing a dash style also turns the line on:
    // 0x00080000, which ShapeHasLine reads as off, becomes 0x00100010 or 0x00180018, both on.
    SetShapeProp(obj, PropLineBooleans, style == 1 ? 0x00100010u : 0x00180018u);
}

i32 ShapeHasFill(const DrawingObject* obj) { return BooleanOn(obj, PropFillBooleans, 0x10); }
i32 GetShapeFillColor(const DrawingObject* obj) {
    return static_cast<i32>(PropOr(obj, PropFillColor, PaletteColor(PaletteWindowBackground)) & 0xFF);
}
void SetShapeFillColor(DrawingObject* obj, i32 index) { SetShapeProp(obj, PropFillColor, PaletteColor(index)); }

COLORREF ShapeColourRgb(u32 stored, const Workbook* book, COLORREF automatic) {
    // Red sits in the low byte, so 0x000000FF is pure red. A palette value such as 0x0800000A
    // fails this test by its top byte and goes on to look up entry 10.
    if ((stored >> 24) == 0) return RGB(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
    const u32 index = stored & 0xFF;
    if (book == nullptr || index >= u32(PaletteSize)) return automatic;
    return book->palette[index];
}

u32 GetShapeLineValue(const DrawingObject* obj) { return PropOr(obj, PropLineColor, PaletteColor(PaletteWindowText)); }
u32 GetShapeFillValue(const DrawingObject* obj) {
    return PropOr(obj, PropFillColor, PaletteColor(PaletteWindowBackground));
}

COLORREF GetShapeLineRgb(const DrawingObject* obj, const Workbook* book, COLORREF automatic) {
    return ShapeColourRgb(GetShapeLineValue(obj), book, automatic);
}

COLORREF GetShapeFillRgb(const DrawingObject* obj, const Workbook* book, COLORREF automatic) {
    return ShapeColourRgb(GetShapeFillValue(obj), book, automatic);
}

static i32 InRange(i32 v, i32 lo, i32 hi) { return v >= lo && v <= hi; }
static i32 IsLineOrConnectorPreset(i32 preset) { return preset == 20 || InRange(preset, 32, 40); }

i32 IsLineOrConnector(const DrawingObject* obj) {
    return obj->objectType == ObjLine || (obj->objectType == ObjShape && IsLineOrConnectorPreset(obj->presetType));
}

i32 ShapeMayExtendBeyondBox(const DrawingObject* obj) {
    const i32 p = obj->presetType;
    // Includes the presets that have a callout handle in drawing/shapepath.cpp (41 to 52, 61 to
    // 63, 106, 178 to 181), since a callout's tip may lie outside its box.
    return p == 34 || p == 35 || p == 36 || InRange(p, 38, 52) || p == 61 || p == 62 || p == 63 || p == 99 ||
           p == 106 || InRange(p, 178, 181);
}

i32 ObjectTypeIsShapeLike(const DrawingObject* obj) {
    const i32 t = obj->objectType;
    return InRange(t, 1, 4) || InRange(t, 6, 9) || t == 11 || t == 12 || t == 14 || t == 30;
}

i32 ShapeTypeCanHaveText(const DrawingObject* obj) {
    return obj->presetType != 0 && !IsLineOrConnectorPreset(obj->presetType);
}

i32 ObjectCanHaveText(const DrawingObject* obj) {
    switch (obj->objectType) {
        case ObjTextBox:
        case ObjButton:
        case ObjCheckBox:
        case ObjOptionButton:
        case ObjLabel:
        case ObjGroupBox: return 1;
        case ObjShape: return ShapeTypeCanHaveText(obj);
        default: return 0;
    }
}

i32 IsDrawnObjectType(const DrawingObject* obj) {
    const i32 t = obj->objectType;
    return InRange(t, 1, 9) || t == 11 || t == 12 || t == 14 || InRange(t, 16, 20) || t == 30;
}

i32 IsShownOnSheet(const DrawingObject* obj) {
    return !IsDrawingObjectHidden(obj) && (IsDrawnObjectType(obj) || obj->objectType == ObjComment);
}

i32 IsCalloutShape(const DrawingObject* obj) {
    // Narrower than HasCalloutHandle in drawing/shapepath.cpp: presets 61 to 63 and 106 have a
    // movable tip but are not counted here.
    return obj->objectType == ObjShape && (InRange(obj->presetType, 41, 52) || InRange(obj->presetType, 178, 181));
}

i32 CanMoveAndSizeWithCells(const DrawingObject* obj) {
    const i32 t = obj->objectType;
    // Types 11, 12 and 17 to 20 are drawn according to IsDrawnObjectType, yet turned away here.
    return InRange(t, 1, 9) || t == 14 || t == 16 || t == 30;
}

i32 IsCommentOrFilterArrow(const DrawingObject* obj) {
    return obj->objectType == ObjComment || (obj->objectType == ObjDropDown && obj->placement == PlaceCellButton);
}

// The stored bit means disabled, so the argument is inverted and an object with clear flags is
// enabled.
void SetObjectEnabled(DrawingObject* obj, i32 enabled) { SetFlagBit(&obj->objectFlags, ObjectDisabled, !enabled); }
i32 IsObjectEnabled(const DrawingObject* obj) { return (obj->objectFlags & ObjectDisabled) == 0; }
i32 IsObjectDisabled(const DrawingObject* obj) { return (obj->objectFlags & ObjectDisabled) != 0; }
void SetObjectPrintable(DrawingObject* obj, i32 on) { SetFlagBit(&obj->objectFlags, ObjectPrintable, on); }
i32 IsObjectPrintable(const DrawingObject* obj) { return (obj->objectFlags & ObjectPrintable) != 0; }

namespace {
// Long enough for the longest type or preset word, a blank and an i32.
char16_t ObjectNameBuffer[256];
} // namespace

const char16_t* GetDrawingObjectName(const DrawingObject* obj) {
    ObjectNameBuffer[0] = 0;
    if (obj == nullptr) return ObjectNameBuffer;
    constexpr i32 room = sizeof(ObjectNameBuffer) / sizeof(ObjectNameBuffer[0]);
    if (obj->name != nullptr && obj->name[0] != 0) {
        i32 n = 0;
        for (; obj->name[n] != 0 && n < room - 1; ++n) ObjectNameBuffer[n] = obj->name[n];
        ObjectNameBuffer[n] = 0;
        return ObjectNameBuffer;
    }
    // Without a stored name the word comes from the object type, or from the preset for ObjShape;
    // preset 1 with text in it borrows the word of preset 202.
    const char16_t* word;
    if (obj->objectType != ObjShape)
        word = ObjectTypeName(CurrentLanguage, obj->objectType);
    else if (obj->presetType == 1 && obj->text != nullptr && obj->text[0] != 0)
        word = PresetShapeName(CurrentLanguage, 202);
    else
        word = PresetShapeName(CurrentLanguage, obj->presetType);
    i32 n = 0;
    // Stops at 240 units to keep 16 free: a blank, up to 11 characters for an i32 such as
    // -2147483648, and the terminator need 13.
    for (; word[n] != 0 && n < room - 16; ++n) ObjectNameBuffer[n] = word[n];
    ObjectNameBuffer[n++] = u' ';
    char digits[16];
    const i32 len = snprintf(digits, sizeof(digits), "%d", obj->objectId);
    for (i32 i = 0; i < len; ++i) ObjectNameBuffer[n++] = static_cast<char16_t>(digits[i]);
    ObjectNameBuffer[n] = 0;
    return ObjectNameBuffer;
}

void SetDefaultControlCaption(DrawingObject* obj, const char16_t* text) {
    if (obj == nullptr) return;
    if (text == nullptr) {
        switch (obj->objectType) {
            case ObjButton:
            case ObjCheckBox:
            case ObjOptionButton:
            case ObjLabel:
            case ObjGroupBox: text = GetDrawingObjectName(obj); break;
            default: return;
        }
    }
    char16_t* copy = nullptr;
    // Copies before freeing the old caption, so text may point at obj->text itself, and a failed
    // copy leaves the caption as it was. The copy also detaches a default name from the shared
    // name buffer.
    if (!SetWideString(&copy, text)) return;
    FreeBlock(&obj->text);
    obj->text = copy;
}

void MeasureObjectText(const DrawingObject* obj, i32* width, i32* height) {
    *width = 0;
    *height = 0;
    if (obj == nullptr) return;
    RECT r{};
    Host.MeasureTahomaText(&r, obj->text != nullptr ? obj->text : u"");
    *width = r.right - r.left;
    *height = r.bottom - r.top;
}

i32 EvalObjectLinkRef(const DrawingObject* obj, i32 book, i32 sheet, i32 slot, SheetSpan* refs, Area* area) {
    // Slot 0 is refused along with those past 2, and an empty formula returns before the evaluator
    // runs; refs and area are then left as they were.
    if (obj == nullptr || slot < 1 || slot > 2 || obj->formulas[slot].tokenBytes <= 0) return 0;
    return EvalTokensToReference({book, sheet, 0, 0}, &obj->formulas[slot], refs, area);
}

double AnchorColumnToPoints(i32 book, i32 sheet, const DrawingObject* obj) {
    if (obj == nullptr || ScreenDpiX <= 0) return 0;
    const GridPos& p = obj->anchor[0].column;
    // The fraction counts 1024ths of the column's width. A column at x 128, 64 pixels wide, with
    // fraction 512 gives 128 + 32 = 160 pixels, which is 120 points at 96 dpi.
    const i32 px = Host.ColumnToX(book, sheet, p.index, 0) +
                   MulDivRound(Host.ColumnWidthPixels100(book, sheet, p.index), p.fraction, 1024);
    return px * 72.0 / ScreenDpiX;
}

double AnchorRowToPoints(i32 book, i32 sheet, const DrawingObject* obj) {
    if (obj == nullptr || ScreenDpiY <= 0) return 0;
    const GridPos& p = obj->anchor[0].row;
    // Row fractions count 256ths, not 1024ths: a row at y 40, 20 pixels high, with fraction 128
    // gives 50 pixels, or 37.5 points at 96 dpi.
    const i32 px = Host.RowToY(book, sheet, p.index, 0) +
                   MulDivRound(Host.RowHeightPixels100(book, sheet, p.index), p.fraction, 256);
    return px * 72.0 / ScreenDpiY;
}

void SetFreeformExtent(DrawingObject* obj, const u8* vertices) {
    if (obj == nullptr || vertices == nullptr) return;
    // The 6-byte header holds little-endian words, the vertex count first and the element size at
    // offset 4. No length is passed in, so the caller must supply 6 + 4 * count bytes.
    const u32 count = u32(vertices[0]) | (u32(vertices[1]) << 8);
    const u32 elementSize = u32(vertices[4]) | (u32(vertices[5]) << 8);
    if (elementSize != 4 && elementSize != 0xFFF0) return;
    // Starting from 0 means negative coordinates do not lower the extent, and an empty array
    // stores 0 by 0.
    i32 right = 0, bottom = 0;
    for (u32 i = 0; i < count; ++i) {
        const u8* v = vertices + 6 + i * 4;
        // The cast through i16 keeps the sign: bytes 60 54 hex give 21600, and FF FF give -1
        // rather than 65535.
        const i32 x = static_cast<i16>(u16(v[0] | (v[1] << 8)));
        const i32 y = static_cast<i16>(u16(v[2] | (v[3] << 8)));
        if (x > right) right = x;
        if (y > bottom) bottom = y;
    }
    SetShapeProp(obj, PropGeoRight, static_cast<u32>(right));
    SetShapeProp(obj, PropGeoBottom, static_cast<u32>(bottom));
}
