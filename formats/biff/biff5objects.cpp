// The drawing objects of BIFF5/7 worksheets: one OBJ record of the older
// kind per object (a fixed common part, then a part by type), IMDATA with a
// picture's data, COORDLIST with a polygon's points, and NOTE records that
// carry the comments' texts.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/freeform.h"
#include "drawing/picture.h"
#include "drawing/shapeaccessors.h"
#include "drawing/shapepath.h"
#include "formats/biff/biff8chart.h"
#include "formats/biff/biff8drawing.h"
#include "formats/biff/biff8formula.h"
#include "formats/biff/biff8read.h"
#include "formats/biff/biff8write.h"
#include "formats/registry.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/picture.h"
#include "model/qualifiedref.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

enum : u32 { BiffObj = 0x005D, BiffImData = 0x007F, BiffCoordList = 0x00A9 };
// The bytes one IMDATA or CONTINUE record carries.
constexpr u32 ImDataChunk = 2068;
constexpr u32 CommonBytes = 34;
// The flags word of a BIFF5 OBJ record (its placement lies in bits 1 and
// 2); the program keeps the locked, printable and disabled bits in
// objectFlags, whose locked bit is bit 0.
enum : u32 {
    ObjSelected = 0x0001,
    ObjLocked = 0x0010,
    ObjHidden = 0x0100,
    ObjWrittenAlways = 0x0200, // set in every OBJ record the writer makes
    ObjPrintable = 0x0400,
    ObjDisabled = 0x2000,
    ObjCellButton = 0x8000,
};
constexpr u32 kObjectLockedFlag = 1;
// A polygon's points span 0 to PolygonSpace each way of its rectangle.
// The COORDLIST record that holds them goes on in CONTINUE records, each
// record at most OldRecordBytes long (the older versions' record size);
// the polygon's OBJ counts at most MaxPolygonPoints of them.
constexpr i32 PolygonSpace = 0x4000;
constexpr u32 OldRecordBytes = 2080;
constexpr i32 MaxPolygonPoints = 0xFFFF;

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
i32 GetI16(const u8* p) { return i32(i16(Get16(p))); }

// ---- reading ----

// The bytes of one OBJ record with checked access: reads past the end give 0.
struct ObjBytes {
    const u8* p;
    u32 n;
    u32 U8(u32 at) const { return at < n ? p[at] : 0; }
    u32 U16(u32 at) const { return at + 2 <= n ? Get16(p + at) : 0; }
    i32 I16(u32 at) const { return at + 2 <= n ? GetI16(p + at) : 0; }
};

// An object formula at at: u16 cce, four bytes, the tokens.  Returns the
// offset after it (with the pad byte of an odd cce).
u32 ReadFormulaAt(Biff8Read* r, const ObjBytes& b, u32 at, TokenArray* out) {
    const u32 cce = b.U16(at);
    if (cce == 0 || at + 6 + cce > b.n) return at + 6;
    ReadBiff5Formula(out, {b.p + at + 6, i32(cce)}, &r->externs, {});
    return at + 6 + cce + (cce & 1);
}

// A formula field: u16 size, then the formula; the offset after the field.
u32 ReadFormulaField(Biff8Read* r, const ObjBytes& b, u32 at, TokenArray* out) {
    const u32 size = b.U16(at);
    if (size == 0) return at + 2;
    ReadFormulaAt(r, b, at + 2, out);
    return at + 2 + size;
}

// Text of count bytes in the workbook's code page; the offset after it,
// padded to even.
u32 ReadTextAt(Biff8Read* r, const ObjBytes& b, u32 at, u32 count, char16_t** out) {
    if (count == 0 || at + count > b.n) return at + count + (count & 1);
    char16_t* text = BiffAnsiBytesToWide(b.p + at, count, r->bookIndex);
    FreeBlock(out);
    *out = text;
    return at + count + (count & 1);
}

// The line bytes of an older object: colour, style (0 solid, 1 dash, 2
// dot, 3 dash dot, 4 dash dot dot, 5 to 8 grey patterns drawn solid here,
// 0xFF none) and weight (0 hairline, 1 single, 2 double, 3 triple).
void ReadLineBytes(DrawingObject* o, u32 colour, u32 style, u32 weight) {
    SetShapeProp(o, PropLineColor, colour + 0x08000000);
    SetShapeProp(o, PropLineBooleans, style == 0xFF ? 0x00080000 : 0x00080008);
    static constexpr i32 kDashes[5] = {0, 4, 2, 5, 6};
    if (style >= 1 && style <= 4) SetShapeLineDash(o, kDashes[style]);
    static constexpr i32 kWidths[4] = {3175, 0, 25400, 38100};
    if (weight <= 3 && kWidths[weight] != 0) SetShapeLineWidth(o, kWidths[weight]);
}

void ReadFillBlock(DrawingObject* o, const ObjBytes& b) {
    SetShapeProp(o, PropFillColor, b.U8(35) + 0x08000000);
    SetShapeProp(o, PropFillBooleans, b.U8(36) != 0 ? 0x00110010 : 0x00110000);
    ReadLineBytes(o, b.U8(38), b.U8(39), b.U8(40));
}

void ReadTextAlignment(DrawingObject* o, u32 flags) {
    const u32 h = (flags >> 1) & 7, v = (flags >> 4) & 7;
    o->textAlignH = h == 1 ? 1 : h == 2 ? 2 : h == 3 ? 3 : h == 4 ? 5 : 1;
    o->textAlignV = v >= 1 && v <= 4 ? i32(v) - 1 : 0;
}

// The name at at, when offset 30 gives it a length: its length byte, its
// bytes and a pad to an even offset.  Returns the offset after it.
u32 ReadNameAt(Biff8Read* r, DrawingObject* o, const ObjBytes& b, u32 at) {
    if (b.U16(30) == 0) return at;
    const u32 n = b.U8(at);
    char16_t* name = nullptr;
    ReadTextAt(r, b, at + 1, n, &name);
    if (name != nullptr) FreeBlock(&o->name), o->name = name;
    at += 1 + n;
    return at + (at & 1);
}

// Text boxes, buttons and labels: name, macro, text and runs after 70.
void ReadTextObject(Biff8Read* r, DrawingObject* o, const ObjBytes& b) {
    ReadTextAlignment(o, b.U16(54));
    const u32 textLength = b.U16(44);
    const u32 runBytes = o->objectType == ObjLabel ? 16 : b.U16(48);
    u32 at = ReadNameAt(r, o, b, 70);
    if (b.U16(26) != 0) at = ReadFormulaAt(r, b, at, &o->formulas[0]);
    at = ReadTextAt(r, b, at, textLength, &o->text);
    const u32 runs = runBytes >= 16 ? runBytes / 8 - 2 : 0;
    o->fontIndex = BiffFontIndexToInternal(i32(b.U16(50)));
    if (runBytes >= 8 && b.n >= runBytes) {
        const u32 start = b.n - runBytes;
        o->fontIndex = BiffFontIndexToInternal(i32(b.U16(start + 2)));
        TextRunArray list{};
        for (u32 i = 0; i < runs; ++i)
            TextRunArrayAppendRun(&list, i32(b.U16(start + 8 + 8 * i)),
                                  BiffFontIndexToInternal(i32(b.U16(start + 8 + 8 * i + 2))));
        FreeBlock(&o->textRuns);
        o->textRuns = PackTextRuns(&list);
        TextRunArrayClear(&list, 1);
    }
}

void ReadScrollPart(DrawingObject* o, const ObjBytes& b) {
    o->value = b.I16(48);
    o->minValue = b.I16(50);
    o->maxValue = b.I16(52);
    o->increment = b.I16(54);
    o->pageChange = b.I16(56);
    o->horizontal = i32(b.U16(58) & 1);
}

void ReadLine(DrawingObject* o, const ObjBytes& b) {
    ReadLineBytes(o, b.U8(34), b.U8(35), b.U8(36));
    // The low bits of the arrow word: this writer adds 0x0110 to the code.
    switch (b.U8(38) & 0xF) {
        case 1: SetShapeEndArrow(o, 5); break;
        case 2: SetShapeEndArrow(o, 1); break;
        case 3: SetShapeStartArrow(o, 5), SetShapeEndArrow(o, 5); break;
        case 4: SetShapeStartArrow(o, 1), SetShapeEndArrow(o, 1); break;
        default: break;
    }
    static constexpr u32 kFlips[4] = {0, ShapeFlipH, ShapeFlipH | ShapeFlipV, ShapeFlipV};
    o->shapeFlags |= kFlips[b.U8(40) & 3];
}

DrawingObject* ReadObj(Biff8Read* r, const ObjBytes& b) {
    if (b.n < CommonBytes) return nullptr;
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return nullptr;
    o->objectType = i32(b.U16(4));
    o->objectId = i32(b.U16(6));
    o->shapeFlags = NewShapeFlags;
    const u32 flags = b.U16(8);
    static constexpr i32 kPlacement[4] = {PlaceFixed, PlaceCellButton, PlaceMoveOnly, PlaceMoveAndSize};
    o->placement = kPlacement[(flags >> 1) & 3];
    o->objectFlags = ((flags & ObjDisabled) ? ObjectDisabled : 0) + ((flags & ObjPrintable) ? ObjectPrintable : 0) +
                     ((flags & ObjLocked) ? kObjectLockedFlag : 0);
    SetDrawingObjectVisible(o, (flags & ObjHidden) == 0);
    for (i32 corner = 0; corner < 2; ++corner) {
        o->anchor[corner].column = {i32(b.U16(10 + 8 * corner)), i32(b.U16(12 + 8 * corner))};
        o->anchor[corner].row = {i32(b.U16(14 + 8 * corner)), i32(b.U16(16 + 8 * corner))};
    }
    const i32 macro = b.U16(26) != 0;
    switch (o->objectType) {
        case ObjLine:
            ReadLine(o, b);
            if (const u32 at = ReadNameAt(r, o, b, 42); macro) ReadFormulaAt(r, b, at, &o->formulas[0]);
            break;
        case ObjRectangle:
        case ObjOval:
        case ObjArc:
            ReadFillBlock(o, b);
            if (o->objectType == ObjRectangle && (b.U8(42) & 1)) o->objectType = ObjShape, o->presetType = 2;
            if (const u32 at = ReadNameAt(r, o, b, 44); macro) ReadFormulaAt(r, b, at, &o->formulas[0]);
            break;
        case ObjTextBox:
            ReadFillBlock(o, b);
            ReadTextObject(r, o, b);
            break;
        case ObjButton:
        case ObjLabel: ReadTextObject(r, o, b); break;
        case ObjChart:
            if (const u32 at = ReadNameAt(r, o, b, 62); macro) ReadFormulaAt(r, b, at, &o->formulas[0]);
            break;
        case ObjPicture:
            if (const u32 at = ReadNameAt(r, o, b, 60); macro) ReadFormulaAt(r, b, at, &o->formulas[0]);
            break;
        case ObjPolygon:
            ReadFillBlock(o, b);
            SetShapeProp(o, PropShapePath, (b.U8(45) & 1) ? 1 : 0);
            if (const u32 at = ReadNameAt(r, o, b, 66); macro) ReadFormulaAt(r, b, at, &o->formulas[0]);
            break;
        case ObjCheckBox:
        case ObjOptionButton: {
            ReadFillBlock(o, b);
            u32 at = ReadNameAt(r, o, b, o->objectType == ObjCheckBox ? 76 : 88);
            at = ReadFormulaField(r, b, at, &o->formulas[0]);
            at = ReadFormulaField(r, b, at, &o->formulas[1]);
            const u32 n = b.U16(at);
            at = ReadTextAt(r, b, at + 2, n, &o->text);
            o->value = i32(b.U8(at));
            o->noThreeD = i32(b.U16(at + 6) & 1);
            o->fontIndex = GetTahomaFontIndex();
            break;
        }
        case ObjSpinner:
        case ObjScrollBar: {
            ReadScrollPart(o, b);
            o->noThreeD = i32((b.U16(62) >> 3) & 1);
            u32 at = ReadFormulaField(r, b, ReadNameAt(r, o, b, 64), &o->formulas[0]);
            ReadFormulaField(r, b, at, &o->formulas[1]);
            break;
        }
        case ObjListBox:
        case ObjDropDown: {
            ReadScrollPart(o, b);
            const i32 font = BiffFontIndexToInternal(i32(b.U16(82)));
            const Workbook* book = r->book;
            o->fontIndex = font >= 0 && font < book->fonts.count ? font : GetTahomaFontIndex();
            u32 at = ReadNameAt(r, o, b, o->objectType == ObjListBox ? 88 : 110);
            at = ReadFormulaField(r, b, at, &o->formulas[0]);
            at = ReadFormulaField(r, b, at, &o->formulas[1]);
            at = ReadFormulaField(r, b, at, &o->formulas[2]);
            o->itemCount = i32(b.U16(at));
            o->selection = i32(b.U16(at + 2));
            o->noThreeD = i32((b.U16(at + 4) >> 3) & 1);
            if (o->objectType == ObjDropDown) o->dropLines = i32(b.U16(at + 10));
            break;
        }
        case ObjGroupBox: {
            u32 at = ReadFormulaField(r, b, ReadNameAt(r, o, b, 82), &o->formulas[0]);
            const u32 n = b.U16(at);
            at = ReadTextAt(r, b, at + 2, n, &o->text);
            o->noThreeD = i32(b.U16(at + 4) & 1);
            o->fontIndex = GetTahomaFontIndex();
            break;
        }
        default: break;
    }
    return o;
}

void ReadImData(Biff8Read* r, Biff8DrawingRead* d) {
    SheetGrid* g = SheetGridOf(SheetAt(r->bookIndex, d->sheet));
    BiffField f = BiffBody(&r->s);
    const u32 format = BiffU16(&f);
    BiffU16(&f);
    const u32 size = BiffU32(&f);
    if (f.bad || g == nullptr || g->drawingObjects.count == 0) return;
    // The data runs on through CONTINUE records; the size is checked
    // against what is there.
    std::vector<u8> data(r->s.body + 8, r->s.body + r->s.length);
    while (data.size() < size && BiffPeekNextId(&r->s) == BiffContinue && BiffNextRecord(&r->s))
        data.insert(data.end(), r->s.body, r->s.body + r->s.length);
    if (data.size() < size || size == 0) return;
    Picture* p = NewPicture();
    if (p == nullptr || !AllocBlock(&p->bytes, size)) {
        FreePicture(&p);
        return;
    }
    memcpy(p->bytes, data.data(), size);
    p->size = size;
    p->format = format == 2 ? 3 : 7;
    ComputePictureDigest(p);
    if (!GrowArrayAppend(&r->book->pictures, p)) {
        FreePicture(&p);
        return;
    }
    DrawingObject* o = g->drawingObjects.data[g->drawingObjects.count - 1];
    if (o->objectType == ObjPicture) SetPictureIndex(o, r->book->pictures.count);
}

void ReadCoordList(Biff8Read* r, Biff8DrawingRead* d) {
    SheetGrid* g = SheetGridOf(SheetAt(r->bookIndex, d->sheet));
    if (g == nullptr || g->drawingObjects.count == 0) return;
    DrawingObject* o = g->drawingObjects.data[g->drawingObjects.count - 1];
    // A long list goes on in CONTINUE records.
    std::vector<u8> data(r->s.body, r->s.body + r->s.length);
    while (BiffPeekNextId(&r->s) == BiffContinue && BiffNextRecord(&r->s))
        data.insert(data.end(), r->s.body, r->s.body + r->s.length);
    const u32 points = u32(std::min<size_t>(data.size() / 4, MaxPolygonPoints));
    if (points == 0) return;
    u8* block = nullptr;
    if (!AllocBlock(&block, 6 + 4 * points)) return;
    block[0] = u8(points), block[1] = u8(points >> 8);
    block[2] = u8(points), block[3] = u8(points >> 8);
    block[4] = 4, block[5] = 0;
    memcpy(block + 6, data.data(), 4 * points);
    SetShapePropBlock(o, PropVertices | PropComplex | PropPictureRef, block);
    SetShapeProp(o, PropGeoRight, 0x4000);
    SetShapeProp(o, PropGeoBottom, 0x4000);
}

} // namespace

void ReadOldNoteRecord(const BiffStream* s, i32 book, i32 sheet, i32* textObject) {
    BiffField f = BiffBody(s);
    const u32 row = BiffU16(&f), col = BiffU16(&f), length = BiffU16(&f);
    if (f.bad) return;
    // The first record of a long note holds its start; the length counts
    // the whole note.
    const u32 here = std::min(length, BiffLeft(&f));
    char16_t* text = BiffReadAnsi(&f, here, book);
    if (text == nullptr) return;
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    // A long note goes on in NOTE records of row 0xFFFF.
    if (row == 0xFFFF) {
        DrawingObject* last = g != nullptr && *textObject >= 0 && *textObject < g->drawingObjects.count
                                  ? g->drawingObjects.data[*textObject]
                                  : nullptr;
        if (last != nullptr && last->objectType == ObjComment) {
            std::u16string joined = last->text != nullptr ? last->text : u"";
            joined += text;
            char16_t* whole = nullptr;
            if (SetWideString(&whole, joined.c_str())) FreeBlock(&last->text), last->text = whole;
        }
        FreeBlock(&text);
        return;
    }
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) {
        FreeBlock(&text);
        return;
    }
    o->shapeFlags = NewShapeFlags;
    o->noteRow = i32(row);
    o->noteColumn = i32(col & 0xFF);
    o->text = text;
    *textObject = CreateCommentShape(book, sheet, o);
}

namespace {

// ---- writing ----

void Put16(std::vector<u8>* b, u32 at, u32 v) {
    if (b->size() < at + 2) b->resize(at + 2);
    (*b)[at] = u8(v);
    (*b)[at + 1] = u8(v >> 8);
}
void Put32(std::vector<u8>* b, u32 at, u32 v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}
void Put8(std::vector<u8>* b, u32 at, u32 v) {
    if (b->size() < at + 1) b->resize(at + 1);
    (*b)[at] = u8(v);
}
void Append16(std::vector<u8>* b, u32 v) { Put16(b, u32(b->size()), v); }

// An object formula: u16 cce, four zero bytes, the tokens, a pad byte for
// an odd cce; empty for an empty slot.
std::vector<u8> Formula(Biff8Write* s, i32 sheet, const TokenArray* tokens) {
    std::vector<u8> out;
    if (tokens == nullptr || tokens->tokenBytes == 0) return out;
    RawFormula raw{};
    EncodeBiff5FormulaOrNa(&raw, tokens, s->book, sheet, {}, &s->externs);
    const u32 cce = u32(raw.tokenBytes);
    if (cce > 0 && raw.bytes.data != nullptr) {
        Append16(&out, cce);
        out.insert(out.end(), 4, 0);
        out.insert(out.end(), raw.bytes.data, raw.bytes.data + cce);
        if (cce & 1) out.push_back(0);
    }
    InitTokenArray(&raw);
    return out;
}

void AppendField(std::vector<u8>* b, const std::vector<u8>& formula) {
    Append16(b, u32(formula.size()));
    b->insert(b->end(), formula.begin(), formula.end());
}

// Text in the code page, padded to even; its byte length.
u32 AppendText(Biff8Write* s, std::vector<u8>* b, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return 0;
    const char* bytes = BiffWideToAnsi(s->book, text);
    u32 n = u32(strlen(bytes));
    // The length is counted in 16 bits: a longer text is cut, and the
    // save names it.
    if (n > 0xFFFF) n = 0xFFFF, ++BiffCutTexts;
    b->insert(b->end(), bytes, bytes + n);
    if (n & 1) b->push_back(0);
    return n;
}

void AppendRuns(std::vector<u8>* b, const DrawingObject* o, u32 textLength) {
    TextRunArray runs{};
    UnpackTextRuns(o->textRuns, &runs);
    auto run = [&](u32 position, u32 font) {
        Append16(b, position);
        Append16(b, font);
        b->insert(b->end(), 4, 0);
    };
    run(0, u32(BiffFontIndexFromInternal(o->fontIndex)));
    for (i32 i = 0; i < runs.count; ++i)
        run(u32(runs.data[i]->position), u32(BiffFontIndexFromInternal(runs.data[i]->font)));
    run(textLength, 0);
    TextRunArrayClear(&runs, 1);
}

u32 RunBlockBytes(const DrawingObject* o) {
    TextRunArray runs{};
    UnpackTextRuns(o->textRuns, &runs);
    const u32 n = u32(runs.count);
    TextRunArrayClear(&runs, 1);
    return 8 * n + 16;
}

u32 AlignmentFlags(const DrawingObject* o) {
    const u32 h = o->textAlignH == 1 ? 2 : o->textAlignH == 2 ? 4 : o->textAlignH == 3 ? 6 : o->textAlignH == 5 ? 8 : 0;
    const u32 v = o->textAlignV >= 0 && o->textAlignV <= 3 ? u32(o->textAlignV + 1) << 4 : 0;
    return 0x0200 + h + v;
}

// The colour byte of an older object: a palette entry or system colour as
// it stands, an RGB colour (which the older objects cannot hold) as the
// nearest colour of the workbook's palette.
u32 OldColourOf(const Workbook* book, const DrawingObject* o, u32 propId, u32 automatic) {
    u32 v = 0;
    if (!GetShapeProp(o, propId, &v)) return automatic;
    if (v & 0x08000000) {
        const u32 index = v & 0xFF;
        // Palette entries and the two system colours above them stay as they are.
        const u32 highest = PaletteWindowBackground;
        return index <= highest ? index : automatic <= highest ? automatic : u32(PaletteWindowText);
    }
    const i32 r = GetRValue(v), g = GetGValue(v), bl = GetBValue(v);
    u32 best = automatic;
    i64 bestDistance = -1;
    for (u32 k = 8; k < 64 && k < u32(PaletteSize); ++k) {
        const COLORREF c = book->palette[k];
        const i64 dr = r - GetRValue(c), dg = g - GetGValue(c), db = bl - GetBValue(c);
        const i64 d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = k;
    }
    return best;
}

// The line style byte: none, solid or the nearest of the four dashes the
// older objects have.
u32 OldLineStyleOf(const DrawingObject* o) {
    if (!ShapeHasLine(o)) return 0xFF;
    u32 dashing = 0;
    if (!GetShapeProp(o, PropLineDashing, &dashing)) return 0;
    // By OfficeArt dashing: the system and the longer dashes, dots, dash
    // dots and dash dot dots each go as the one the older objects have.
    static constexpr u8 kStyles[11] = {0, 1, 2, 3, 4, 2, 1, 1, 3, 3, 4};
    // Round dots and the long dashes have no form of their own here.
    if (dashing == 5 || dashing == 7 || dashing == 9 || dashing == 10) NoteSaveOmission(ContentNotKeptLineStyles);
    return dashing < 11 ? kStyles[dashing] : 0;
}

// The line weight byte: hairline below half a point, single below 1.5
// points, double below 2.5, else triple.
u32 OldLineWeightOf(const DrawingObject* o) {
    const i32 emu = GetShapeLineWidth(o);
    return emu < 6350 ? 0 : emu < 19050 ? 1 : emu < 31750 ? 2 : 3;
}

// Colour, style, weight and automatic flag of a line, from at.
void PutLineBytes(std::vector<u8>* b, u32 at, const DrawingObject* o, u32 colour) {
    Put8(b, at, colour);
    Put8(b, at + 1, OldLineStyleOf(o));
    Put8(b, at + 2, OldLineWeightOf(o));
    Put8(b, at + 3, ShapeHasLine(o) && colour >= u32(PaletteSize) ? 1 : 0);
}

void PutFillBlock(std::vector<u8>* b, const DrawingObject* o, const Workbook* book) {
    const i32 fill = i32(OldColourOf(book, o, PropFillColor, u32(GetShapeFillColor(o)))),
              line = i32(OldColourOf(book, o, PropLineColor, u32(GetShapeLineColor(o))));
    const i32 filled = ShapeHasFill(o);
    Put8(b, 34, 9);
    Put8(b, 35, u32(fill));
    Put8(b, 36, filled ? 1 : 0);
    Put8(b, 37, filled && fill >= PaletteSize ? 1 : 0);
    PutLineBytes(b, 38, o, u32(line));
}

u32 ArrowWord(const DrawingObject* o, u32* direction) {
    const i32 start = GetShapeStartArrow(o), end = GetShapeEndArrow(o);
    if (start == 0 && end == 0) return 0;
    if (start == 0) return end == 5 ? 1 : 2;
    if (end == 0) {
        *direction ^= 2;
        return start == 5 ? 1 : 2;
    }
    return end == 5 ? 3 : 4;
}

i32 FirstOfGroup(const SheetGrid* g, i32 at) { return OptionButtonGroupOf(&g->drawingObjects, at) != -2; }

const TokenArray* GroupLinkOf(const SheetGrid* g, i32 at) {
    const i32 group = FindGroupBoxOfControl(&g->drawingObjects, at);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType == ObjOptionButton && FindGroupBoxOfControl(&g->drawingObjects, i) == group &&
            o->formulas[1].tokenBytes != 0)
            return &o->formulas[1];
    }
    return nullptr;
}

i32 NextButtonOf(const SheetGrid* g, i32 at) {
    const i32 group = FindGroupBoxOfControl(&g->drawingObjects, at);
    const i32 n = g->drawingObjects.count;
    for (i32 step = 1; step < n; ++step) {
        const i32 i = (at + step) % n;
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType == ObjOptionButton && FindGroupBoxOfControl(&g->drawingObjects, i) == group)
            return o->objectId;
    }
    return g->drawingObjects.data[at]->objectId;
}

// A freeform: the older polygon, or a shape of its own vertices.
i32 IsFreeform(const DrawingObject* o) {
    return o->objectType == ObjPolygon || (o->objectType == ObjShape && o->presetType == 0);
}

// The older object a preset shape is written as: the rounded rectangle, the
// rectangle and the oval have one of their own; 0 for the other presets,
// which go as the polygons of their outlines.
i32 OldTypeOfPreset(const DrawingObject* o) {
    if (o->objectType != ObjShape) return 0;
    switch (o->presetType) {
        case 1:
        case 2: return ObjRectangle;
        case 3: return ObjOval;
        default: return 0;
    }
}

// One polygon of an object written as polygons: its points in the
// polygon space and whether it is closed.
struct PolygonPiece {
    std::vector<Point> points;
    i32 closed;
};

// The polygon an object is written as, one of several pieces, with the
// object id its OBJ record takes (-1: the object's own).
struct ObjPiece {
    const PolygonPiece* piece = nullptr;
    i32 objectId = -1;
};

std::vector<u8> ObjRecord(Biff8Write* s, i32 sheet, const SheetGrid* g, i32 at, u32 number, ObjPiece part = {}) {
    const PolygonPiece* piece = part.piece;
    const i32 objectId = part.objectId;
    const DrawingObject* o = g->drawingObjects.data[at];
    // A rounded rectangle is a rectangle with its rounded bit; other preset
    // shapes go as polygons of their outlines.
    const i32 rounded = o->objectType == ObjShape && o->presetType == 2;
    const i32 plain = OldTypeOfPreset(o);
    // A rectangle with text is the text box the older objects have for it.
    const i32 texted = o->text != nullptr && o->text[0] != 0;
    const i32 shaped = plain != 0 ? plain : o->objectType;
    const i32 type = piece != nullptr                     ? ObjPolygon
                     : shaped == ObjRectangle && texted && !rounded ? ObjTextBox
                                                        : shaped;
    std::vector<u8> b(CommonBytes, 0);
    Put32(&b, 0, number);
    Put16(&b, 4, u32(type));
    Put16(&b, 6, u32(objectId >= 0 ? objectId : o->objectId));
    static constexpr u32 kPlacementBits[4] = {6, 2, 4, 0};
    u32 flags = ObjWrittenAlways + kPlacementBits[o->placement & 3];
    if (o->placement == PlaceCellButton) flags += ObjCellButton;
    if (o->objectFlags & ObjectDisabled) flags += ObjDisabled;
    if (o->objectFlags & ObjectPrintable) flags += ObjPrintable;
    if (IsDrawingObjectHidden(o)) flags += ObjHidden;
    if (o->objectFlags & kObjectLockedFlag) flags += ObjLocked;
    if (g->selectedObject == at) flags += ObjSelected;
    Put16(&b, 8, flags);
    for (i32 corner = 0; corner < 2; ++corner) {
        Put16(&b, 10 + 8 * u32(corner), u32(o->anchor[corner].column.index));
        Put16(&b, 12 + 8 * u32(corner), u32(o->anchor[corner].column.fraction));
        Put16(&b, 14 + 8 * u32(corner), u32(o->anchor[corner].row.index));
        Put16(&b, 16 + 8 * u32(corner), u32(o->anchor[corner].row.fraction));
    }
    const std::vector<u8> macro = ObjectTypeIsShapeLike(o) ? Formula(s, sheet, &o->formulas[0]) : std::vector<u8>{};
    if (!macro.empty()) Put16(&b, 26, u32(macro.size()));
    // The name where the type's fixed part ends: its length byte, its
    // bytes in the code page and a pad to an even offset; its length also
    // at 30.
    auto placeName = [&](u32 offset) {
        b.resize(offset);
        const char* name = o->name != nullptr && o->name[0] != 0 ? BiffWideToAnsi(s->book, o->name) : "";
        u32 n = u32(strlen(name));
        if (n > 255) n = 255, ++BiffCutTexts;
        Put16(&b, 30, n);
        if (n == 0) return;
        b.push_back(u8(n));
        b.insert(b.end(), name, name + n);
        if (b.size() & 1) b.push_back(0);
    };
    // The name and the macro formula after the fixed part; without a
    // macro, an empty name-and-formula word, which readers expect there.
    auto placeMacro = [&](u32 offset) {
        b.resize(std::max<size_t>(b.size(), offset));
        placeName(offset);
        b.insert(b.end(), macro.begin(), macro.end());
    };
    auto endMacro = [&](u32 offset) {
        placeMacro(offset);
        if (macro.empty()) b.insert(b.end(), 2, 0);
    };
    auto textPart = [&](u32 offset) {
        // Macro, text and runs after the fixed part.
        placeMacro(offset);
        const u32 n = AppendText(s, &b, o->text);
        Put16(&b, 44, n);
        Put16(&b, 48, n > 0 ? RunBlockBytes(o) : 0);
        if (n > 0) AppendRuns(&b, o, n);
    };
    switch (type) {
        case ObjLine: {
            const u32 line = OldColourOf(BookAt(s->book), o, PropLineColor, u32(GetShapeLineColor(o)));
            u32 direction = 0;
            const u32 flips = o->shapeFlags & (ShapeFlipH | ShapeFlipV);
            direction = flips == ShapeFlipH ? 1 : flips == ShapeFlipV ? 3 : flips != 0 ? 2 : 0;
            const u32 arrow = ArrowWord(o, &direction);
            PutLineBytes(&b, 34, o, line);
            Put16(&b, 38, 0x0110 + arrow);
            Put8(&b, 40, direction);
            endMacro(42);
            break;
        }
        case ObjRectangle:
        case ObjOval:
        case ObjArc:
            PutFillBlock(&b, o, BookAt(s->book));
            Put8(&b, 42, rounded ? 1 : 0);
            endMacro(44);
            break;
        case ObjPolygon:
            // The points follow in a COORDLIST record.
            PutFillBlock(&b, o, BookAt(s->book));
            Put8(&b, 45, piece != nullptr && piece->closed ? 1 : 0);
            Put16(&b, 46, piece != nullptr ? u32(piece->points.size()) : 0);
            endMacro(66);
            break;
        case ObjTextBox:
            PutFillBlock(&b, o, BookAt(s->book));
            Put16(&b, 54, AlignmentFlags(o));
            textPart(70);
            break;
        case ObjButton: {
            Put32(&b, 34, 0x00014343);
            Put32(&b, 38, 0x01010040);
            Put16(&b, 54, AlignmentFlags(o));
            if (o->text == nullptr || o->text[0] == 0) Put16(&b, 50, u32(BiffFontIndexFromInternal(o->fontIndex)));
            textPart(70);
            break;
        }
        case ObjChart:
            Put32(&b, 34, 0x01014140);
            Put32(&b, 38, 0x01010040);
            endMacro(62);
            break;
        case ObjPicture: {
            const i32 index = GetPictureIndex(o);
            const Workbook* book = BookAt(s->book);
            const Picture* p = index >= 1 && index <= book->pictures.count ? book->pictures.data[index - 1] : nullptr;
            Put32(&b, 34, 0x00000909);
            Put32(&b, 38, 0x0001FF08);
            Put16(&b, 44, p != nullptr && p->format == 3 ? 2 : 9);
            Put16(&b, 54, 1);
            endMacro(60);
            break;
        }
        case ObjCheckBox:
        case ObjOptionButton: {
            Put32(&b, 34, 0x00000909);
            Put32(&b, 38, 0x0001FF40);
            Put16(&b, 54, 0x0200);
            placeName(type == ObjCheckBox ? 76 : 88);
            const i32 first = FirstOfGroup(g, at);
            std::vector<u8> link;
            if (type == ObjCheckBox) {
                link = Formula(s, sheet, &o->formulas[1]);
            } else if (first) {
                link = Formula(s, sheet, GroupLinkOf(g, at));
            }
            AppendField(&b, Formula(s, sheet, &o->formulas[0]));
            AppendField(&b, link);
            const size_t lengthAt = b.size();
            Append16(&b, 0);
            Put16(&b, u32(lengthAt), AppendText(s, &b, o->text));
            Append16(&b, u32(o->value));
            b.insert(b.end(), 4, 0);
            Append16(&b, o->noThreeD ? 3 : 2);
            if (type == ObjOptionButton) {
                Append16(&b, u32(NextButtonOf(g, at)));
                Append16(&b, first ? 1 : 0);
            }
            break;
        }
        case ObjLabel:
            Put32(&b, 34, 0x00004109);
            Put32(&b, 38, 0x0001FF40);
            Put16(&b, 54, 0x0200);
            textPart(70);
            break;
        case ObjSpinner:
        case ObjScrollBar:
        case ObjListBox:
        case ObjDropDown: {
            const i32 arrow = type == ObjDropDown && o->placement == PlaceCellButton;
            Put32(&b, 34, type == ObjListBox || type == ObjDropDown ? 0x00010909 : 0x00010909);
            Put32(&b, 38,
                  type == ObjSpinner     ? 0x01010040
                  : type == ObjScrollBar ? 0x00010008
                  : arrow                ? 0x0001FF08
                                         : 0x0001FF40);
            Put16(&b, 48, u32(o->value));
            Put16(&b, 50, u32(o->minValue));
            Put16(&b, 52, u32(o->maxValue));
            Put16(&b, 54, u32(o->increment));
            Put16(&b, 56, u32(o->pageChange));
            Put16(&b, 58, u32(o->horizontal));
            Put16(&b, 60, 16);
            if (type == ObjSpinner || type == ObjScrollBar) {
                Put16(&b, 62, (o->noThreeD ? 8 : 0) + (type == ObjScrollBar ? 1 : 0));
                placeName(64);
                AppendField(&b, Formula(s, sheet, &o->formulas[0]));
                AppendField(&b, Formula(s, sheet, &o->formulas[1]));
                break;
            }
            if (type == ObjDropDown) {
                Put16(&b, 62, arrow ? 1 : 0);
                if (!arrow) Put32(&b, 68, 0x00010000);
                if (arrow) Put32(&b, 72, 0x00000301);
            }
            Put16(&b, 82, u32(BiffFontIndexFromInternal(o->fontIndex)));
            if (arrow) {
                Put32(&b, 88, 0x00080002);
                Put32(&b, 92, 0x00000057);
            }
            placeName(type == ObjListBox ? 88 : 110);
            AppendField(&b, Formula(s, sheet, &o->formulas[0]));
            AppendField(&b, Formula(s, sheet, &o->formulas[1]));
            AppendField(&b, Formula(s, sheet, &o->formulas[2]));
            Append16(&b, u32(o->itemCount));
            Append16(&b, u32(o->selection));
            if (type == ObjListBox) {
                Append16(&b, o->noThreeD ? 8 : 0);
                break;
            }
            Append16(&b, arrow ? 0x0301 : o->noThreeD ? 8 : 0);
            Append16(&b, 0);
            u32 state = 0;
            if (arrow) {
                const i32 column = DrawingObjectOrdinal(g, o->objectId);
                const i32 condition = column >= 0 && column < g->filterColumns.count &&
                                      IsFilterColumnActive(g->filterColumns.data[column]);
                state = condition ? 10 : 2;
            }
            Append16(&b, state);
            Append16(&b, u32(o->dropLines));
            Append16(&b, arrow ? 0x0057 : 8);
            Append16(&b, 0);
            break;
        }
        case ObjGroupBox: {
            Put32(&b, 34, 0x00000909);
            Put32(&b, 38, 0x01010040);
            Put16(&b, 54, 0x0200);
            placeName(82);
            AppendField(&b, Formula(s, sheet, &o->formulas[0]));
            const size_t lengthAt = b.size();
            Append16(&b, 0);
            Put16(&b, u32(lengthAt), AppendText(s, &b, o->text));
            b.insert(b.end(), 4, 0);
            Append16(&b, o->noThreeD ? 1 : 0);
            break;
        }
        default: break;
    }
    return b;
}

// The pieces with no more points than a polygon holds: a longer open
// piece goes as several, each starting on the last point of the one
// before; a longer closed one, whose fill a split would change, keeps
// evenly picked points, the first and the last among them (*thinned set).
std::vector<PolygonPiece> FitPieces(const std::vector<PolygonPiece>& pieces, i32* thinned) {
    std::vector<PolygonPiece> out;
    for (const PolygonPiece& piece : pieces) {
        const size_t n = piece.points.size();
        if (n <= size_t(MaxPolygonPoints)) {
            out.push_back(piece);
        } else if (!piece.closed) {
            for (size_t at = 0; at + 1 < n; at += MaxPolygonPoints - 1) {
                const size_t end = std::min(n, at + MaxPolygonPoints);
                out.push_back({{piece.points.begin() + i64(at), piece.points.begin() + i64(end)}, 0});
            }
        } else {
            PolygonPiece kept{{}, 1};
            for (i64 k = 0; k < MaxPolygonPoints; ++k)
                kept.points.push_back(piece.points[size_t(k * i64(n - 1) / (MaxPolygonPoints - 1))]);
            out.push_back(kept);
            *thinned = 1;
        }
    }
    return out;
}

// The polygons an object is written as: a freeform's path, or each
// sub-path of a preset shape's outline (flips applied, since the older
// objects have none); empty for the other objects.
std::vector<PolygonPiece> PolygonPieces(const DrawingObject* o, i32* thinned = nullptr) {
    std::vector<PolygonPiece> pieces;
    if (IsFreeform(o)) {
        PointArray points{};
        BuildFreeformPath(o, PolygonSpace, PolygonSpace, &points);
        PolygonPiece piece{{points.data, points.data + points.count}, Biff8FreeformCloses(o)};
        PointArrayClear(&points, 1);
        if (!piece.points.empty()) pieces.push_back(piece);
    } else if (o->objectType == ObjShape && OldTypeOfPreset(o) == 0) {
        const RECT box{0, 0, PolygonSpace, PolygonSpace};
        ShapePath path{};
        InitShapePath(&path, &box);
        if (BuildShapeOutline(o, &path)) {
            i32 at = 0;
            for (i32 k = 0; k < path.subPathCount; ++k) {
                const i32 n = path.pointCounts.data[k];
                if (at + n > path.points.count) break;
                PolygonPiece piece{{path.points.data + at, path.points.data + at + n},
                                   path.kinds.data[k] != PathStroke};
                at += n;
                for (Point& p : piece.points) {
                    if (o->shapeFlags & ShapeFlipH) p.x = PolygonSpace - p.x;
                    if (o->shapeFlags & ShapeFlipV) p.y = PolygonSpace - p.y;
                    p.x = std::clamp(p.x, 0, PolygonSpace);
                    p.y = std::clamp(p.y, 0, PolygonSpace);
                }
                if (piece.points.size() >= 2) pieces.push_back(piece);
            }
        }
        ClearShapePath(&path);
    }
    i32 fitted = 0;
    pieces = FitPieces(pieces, &fitted);
    if (thinned != nullptr) *thinned = fitted;
    return pieces;
}

// The 24-bit rows of a picture's decoded bitmap behind a 12-byte core
// header; empty when it cannot be decoded or is too large for the header.
std::vector<u8> CoreDibOf(Picture* p) {
    std::vector<u8> out;
    DecodePicture(p);
    if (p->bitmap == nullptr) return out;
    u8* dib = nullptr;
    u32 size = 0;
    if (!BitmapToDib(p->bitmap, &dib, &size)) return out;
    DibHeaderInfo info{};
    if (ParseDibHeader(dib, size, &info) && info.bitCount == 24 && info.width > 0 && info.width <= 0xFFFF &&
        info.height != 0 && (info.height < 0 ? -info.height : info.height) <= 0xFFFF) {
        const u32 height = u32(info.height < 0 ? -info.height : info.height);
        const u32 rows = info.rowBytes * height;
        if (info.headerSize + rows <= size) {
            out.resize(12);
            Put32(&out, 0, 12);
            Put16(&out, 4, u32(info.width));
            Put16(&out, 6, height);
            Put16(&out, 8, 1);
            Put16(&out, 10, 24);
            // The core header has no top-down form: rows go bottom-up.
            const u8* bits = dib + info.headerSize;
            for (u32 r = 0; r < height; ++r) {
                const u32 from = info.height < 0 ? height - 1 - r : r;
                out.insert(out.end(), bits + from * info.rowBytes, bits + (from + 1) * info.rowBytes);
            }
        }
    }
    FreeBlock(&dib);
    return out;
}

// IMDATA: format 2 (a WMF behind its 8-byte prefix) or 9 (a DIB), then
// the data, continued in CONTINUE records.
void PutImData(BiffWriter* w, u32 format, const u8* bytes, u32 size) {
    if (bytes == nullptr || size == 0) return;
    std::vector<u8> head(8, 0);
    Put16(&head, 0, format);
    Put16(&head, 2, 1);
    Put32(&head, 4, size);
    // The data, then one pad byte that the size leaves out: a reader that
    // wants more bytes than the size says finds them.
    std::vector<u8> data(bytes, bytes + size);
    data.push_back(0);
    const u32 total = u32(data.size());
    BiffBeginRecord(w, BiffImData);
    BiffPutBytes(w, head.data(), 8);
    const u32 first = std::min(total, ImDataChunk);
    BiffPutBytes(w, data.data(), i32(first));
    BiffEndRecord(w);
    for (u32 at = first; at < total; at += ImDataChunk) {
        BiffBeginRecord(w, BiffContinue);
        BiffPutBytes(w, data.data() + at, i32(std::min(ImDataChunk, total - at)));
        BiffEndRecord(w);
    }
}

// An OBJ record whose body is longer than the largest record goes on in
// CONTINUE records.  Up to that size the body stays one record, past the
// older versions' 2,080 bytes: other programs read a text that goes on in a
// CONTINUE only in part, or not at all, and read the long record whole.
void PutObjRecord(BiffWriter* w, const std::vector<u8>& body) {
    u32 id = BiffObj;
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(body.size() - at, kBiffMaxBody);
        BiffBeginRecord(w, id);
        BiffPutBytes(w, body.data() + at, i32(n));
        BiffEndRecord(w);
        at += n;
        id = BiffContinue;
    } while (at < body.size());
}

// COORDLIST: the points as i16 pairs, going on in CONTINUE records.
void PutCoordList(BiffWriter* w, const std::vector<Point>& points) {
    constexpr size_t PerRecord = OldRecordBytes / 4;
    size_t at = 0;
    u32 id = BiffCoordList;
    do {
        const size_t n = std::min(points.size() - at, PerRecord);
        BiffBeginRecord(w, id);
        for (size_t k = at; k < at + n; ++k) {
            BiffPutU16(w, u32(points[k].x));
            BiffPutU16(w, u32(points[k].y));
        }
        BiffEndRecord(w);
        at += n;
        id = BiffContinue;
    } while (at < points.size());
}

// The pictures this writer gives as stored: a WMF, or a DIB with the
// 12-byte core header.
i32 WritesAsStored(const Picture* p) {
    if (p == nullptr || p->bytes == nullptr || p->size < 12) return 0;
    return p->format == 3 || (p->format == 7 && Get16(p->bytes) == 12);
}

} // namespace

i32 Biff5ReadObjectRecord(Biff8Read* r, Biff8DrawingRead* d) {
    switch (r->s.id) {
        case BiffObj: {
            // A long OBJ goes on in CONTINUE records.
            std::vector<u8> body(r->s.body, r->s.body + r->s.length);
            while (BiffPeekNextId(&r->s) == BiffContinue && BiffNextRecord(&r->s))
                body.insert(body.end(), r->s.body, r->s.body + r->s.length);
            const ObjBytes b{body.data(), u32(body.size())};
            DrawingObject* o = ReadObj(r, b);
            if (o == nullptr) return 1;
            // A chart's substream follows (Biff8ReadObjectChart reads it);
            // an object that never gets it is dropped at the sheet's end.
            if (o->objectType == ObjChart) o->chart = NewChart();
            const i32 at = AddDrawingObject(r->bookIndex, d->sheet, o, 0);
            if (at >= 0 && o->objectType == ObjChart && o->chart != nullptr) d->chartObject = at;
            return 1;
        }
        case BiffImData: ReadImData(r, d); return 1;
        case BiffCoordList: ReadCoordList(r, d); return 1;
        case BiffNote: ReadOldNoteRecord(&r->s, r->bookIndex, d->sheet, &d->textObject); return 1;
        default: return 0;
    }
}

ContentKinds Biff5DrawingsNotHeld(const SheetGrid* g) {
    ContentKinds bits = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType == ObjComment || o->validationList || (o->objectType == ObjChart && o->chart == nullptr))
            continue;
        u32 rotation = 0;
        if (GetShapeProp(o, PropRotation, &rotation) && rotation != 0) bits |= ContentNotKeptShapeTexts;
        const i32 plain = OldTypeOfPreset(o);
        const i32 rounded = o->objectType == ObjShape && o->presetType == 2;
        // Only rectangles (as text boxes) and the text objects hold text.
        const i32 texted = o->text != nullptr && o->text[0] != 0;
        if (texted && (rounded || plain == ObjOval || o->objectType == ObjOval || o->objectType == ObjArc ||
                       o->objectType == ObjLine || o->objectType == ObjPolygon))
            bits |= ContentNotKeptShapeTexts;
        // Freeforms and preset shapes go as polygons; a closed outline of
        // more points than a polygon holds loses some of them.
        i32 thinned = 0;
        const i32 polygons = !PolygonPieces(o, &thinned).empty();
        if (thinned) bits |= ContentNotKeptFreeformPoints;
        if (o->objectType <= ObjDropDown || plain != 0) continue;
        // A preset shape's polygons have no text.
        if (polygons) {
            if (o->text != nullptr && o->text[0] != 0) bits |= ContentNotKeptShapeTexts;
            continue;
        }
        bits |= ContentNotKeptDrawings;
    }
    return bits;
}

void Biff5RegisterObjectFormulas(Biff8Write* s, i32 sheet) {
    const SheetGrid* g = SheetGridOf(SheetAt(s->book, sheet));
    if (g == nullptr) return;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        for (const TokenArray& t : g->drawingObjects.data[i]->formulas) Formula(s, sheet, &t);
}

void Biff5WriteObjects(Biff8Write* s, i32 sheet) {
    Workbook* book = BookAt(s->book);
    const SheetGrid* g = SheetGridOf(SheetAt(s->book, sheet));
    if (g == nullptr) return;
    BiffWriter* w = &s->w;
    u32 number = 0;
    i32 extraId = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) extraId = std::max(extraId, g->drawingObjects.data[i]->objectId);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        // A comment's NOTE records stand in its place in the drawing
        // order, which the reader takes from the order of the records.
        if (o->objectType == ObjComment) {
            WriteOldNote(w, s->book, o, 16383, 255);
            continue;
        }
        // Comments and charts without their chart get no OBJ record, nor
        // does the program's own list-validation arrow.  A preset shape
        // the older objects have no kind for goes as the polygons of its
        // outline, a freeform as its polygon.
        const i32 plain = OldTypeOfPreset(o);
        const std::vector<PolygonPiece> pieces = PolygonPieces(o);
        if ((o->objectType > ObjDropDown && plain == 0 && pieces.empty()) ||
            (o->objectType == ObjChart && o->chart == nullptr) || o->validationList)
            continue;
        if (!pieces.empty()) {
            for (size_t k = 0; k < pieces.size(); ++k) {
                // Pieces after the first take object numbers of their own.
                const i32 id = k == 0 ? o->objectId : ++extraId;
                PutObjRecord(w, ObjRecord(s, sheet, g, i, ++number, {&pieces[k], id}));
                PutCoordList(w, pieces[k].points);
            }
            continue;
        }
        Picture* picture = nullptr;
        if (o->objectType == ObjPicture) {
            const i32 index = GetPictureIndex(o);
            picture = index >= 1 && index <= book->pictures.count ? book->pictures.data[index - 1] : nullptr;
        }
        PutObjRecord(w, ObjRecord(s, sheet, g, i, ++number));
        // A chart's substream follows its OBJ.
        if (o->objectType == ObjChart) {
            WriteBiffBof(s, BofChart);
            Biff5WriteChart(s, sheet, o->chart, nullptr);
            WriteEmptyRecord(w, BiffEof);
            continue;
        }
        // A WMF or a core-header DIB goes as stored, any other picture as
        // the rows of its decoded bitmap; one that cannot be decoded gets no
        // IMDATA.
        if (picture != nullptr && WritesAsStored(picture)) {
            PutImData(w, picture->format == PictureWmf ? 2 : 9, picture->bytes, picture->size);
        } else if (picture != nullptr) {
            const std::vector<u8> dib = CoreDibOf(picture);
            PutImData(w, 9, dib.data(), u32(dib.size()));
        }
    }
}

void WriteOldNoteRecords(BiffWriter* w, i32 book, const SheetGrid* g, i32 lastRow, i32 lastCol) {
    for (i32 i = 0; i < g->drawingObjects.count; ++i) WriteOldNote(w, book, g->drawingObjects.data[i], lastRow, lastCol);
}

void WriteOldNote(BiffWriter* w, i32 book, const DrawingObject* o, i32 lastRow, i32 lastCol) {
    if (o->objectType != ObjComment || o->text == nullptr || o->text[0] == 0) return;
    // A note on a cell the version cannot hold goes with its cell.
    if (o->noteRow < 0 || o->noteRow > lastRow || o->noteColumn < 0 || o->noteColumn > lastCol) return;
    const char* bytes = BiffWideToAnsi(book, o->text);
    const u32 n = u32(strlen(bytes));
    // A note longer than one record goes on in NOTE records of row
    // 0xFFFF.
    constexpr u32 Chunk = 2048;
    for (u32 at = 0; at < n || at == 0; at += Chunk) {
        const u32 take = std::min(Chunk, n - at);
        BiffBeginRecord(w, BiffNote);
        BiffPutU16(w, at == 0 ? u32(o->noteRow) : 0xFFFF);
        BiffPutU16(w, at == 0 ? u32(o->noteColumn) : 0);
        BiffPutU16(w, at == 0 ? n : take);
        BiffPutBytes(w, bytes + at, i32(take));
        BiffEndRecord(w);
        if (n == 0) break;
    }
}
