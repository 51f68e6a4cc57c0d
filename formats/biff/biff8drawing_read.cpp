// Reading the drawing objects of a BIFF8 workbook.  Every length and count
// comes from the file and is checked against the bytes that are there: an
// OfficeArt record that runs past its BIFF record ends the walk of that
// record, and an object that never got its anchor or its OBJ is dropped.
#include "formats/biff/biff8drawing.h"

#include <cstring>
#include <vector>

#include "formats/biff/biff8chart.h"
#include "formats/biff/biff8formula.h"
#include "formats/biff/biff8read.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

enum : u32 {
    OaDggContainer = 0xF000,
    OaBStoreContainer = 0xF001,
    OaDgContainer = 0xF002,
    OaSolverContainer = 0xF005,
    OaDg = 0xF008,
    OaBse = 0xF007,
    OaFsp = 0xF00A,
    OaFopt = 0xF00B,
    OaClientTextbox = 0xF00D,
    OaClientAnchor = 0xF010,
    OaClientData = 0xF011,
    OaConnectorRule = 0xF012,
    OaSpgr = 0xF009,
    OaSpgrContainer = 0xF003,
    OaChildAnchor = 0xF00F,
};

enum : u32 { BiffObj = 0x005D, BiffTxo = 0x01B6 };

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
u32 Get32(const u8* p) { return Get16(p) | (Get16(p + 2) << 16); }

// One OfficeArt record header inside a block: ver, instance, type, length.
struct OaHeader {
    u32 ver;
    u32 instance;
    u32 type;
    u32 length;
};

OaHeader ReadHeader(const u8* p) {
    const u32 vi = Get16(p);
    return OaHeader{vi & 0xF, vi >> 4, Get16(p + 2), Get32(p + 4)};
}

// The body of the current record and the CONTINUE records after it, in one
// block the caller frees; null when memory runs out.
u8* JoinContinued(BiffStream* s, u32* size) {
    u32 total = s->length;
    BiffStream probe = *s;
    while (BiffPeekNextId(&probe) == BiffContinue && BiffNextRecord(&probe)) total += probe.length;
    u8* block = nullptr;
    if (!AllocBlock(&block, total > 0 ? total : 1)) return nullptr;
    u32 at = 0;
    memcpy(block, s->body, s->length);
    at = s->length;
    while (BiffPeekNextId(s) == BiffContinue && BiffNextRecord(s)) {
        memcpy(block + at, s->body, s->length);
        at += s->length;
    }
    *size = at;
    return block;
}

// The BLIP header bytes before the picture data, by picture kind and BLIP
// instance (the second-digest forms carry 16 more).
u32 BlipHeaderSkip(u32 kind, u32 instance) {
    if (kind == 2 || kind == 3) return instance == 0x3D5 || instance == 0x217 ? 38 : 22;
    return instance == 0x46B || instance == 0x6E1 || instance == 0x7A9 ? 39 : 23;
}

void ReadBse(Workbook* book, const OaHeader& h, const u8* body) {
    Picture* picture = NewPicture();
    if (picture == nullptr) return;
    picture->format = h.instance;
    // A BSE without a BLIP keeps its place, so that later BLIP numbers
    // keep their meaning; it has no data.
    if (h.length != 36) {
        const u8* data = nullptr;
        u32 size = 0;
        if (h.instance == 2 || h.instance == 3 || h.instance == 5 || h.instance == 6 || h.instance == 7) {
            // btWin32, btMacOS, digest, then 18 bytes to the BLIP header.
            if (h.length >= 36 + 4) {
                const u32 blipInstance = Get16(body + 36) >> 4;
                const u32 skip = BlipHeaderSkip(h.instance, blipInstance);
                if (h.length >= 38 + skip) {
                    data = body + 36 + 2 + skip;
                    size = h.length - 38 - skip;
                }
            }
        } else {
            data = body;
            size = h.length;
        }
        if (data != nullptr && size > 0 && AllocBlock(&picture->bytes, size)) {
            memcpy(picture->bytes, data, size);
            picture->size = size;
        }
    }
    if (!GrowArrayAppend(&book->pictures, picture)) FreePicture(&picture);
}

// The drawing group's records; containers are entered.
void WalkGroup(Workbook* book, const u8* p, u32 size) {
    u32 at = 0;
    while (at + 8 <= size) {
        const OaHeader h = ReadHeader(p + at);
        at += 8;
        if (h.type == OaDggContainer || h.type == OaBStoreContainer) continue;
        if (h.length > size - at) break;
        if (h.type == OaBse) ReadBse(book, h, p + at);
        at += h.length;
    }
}

// The properties whose complex data is an array: a 6-byte header (element
// count, count allocated, element size, 0xFFF0 for 4-byte halves of 8-byte
// elements) and the elements.  Writers differ on whether a property's value
// counts that header: some leave it out for the vertices only, others for
// every array, others for none.
constexpr u32 kArrayProperties[] = {
    PropVertices, PropSegmentInfo,
    0x151, // connection sites
    0x152, // their directions
    0x155, // adjust handles
    0x156, // guides
    0x157, // text rectangles
    0x197, // fill shade colours
    0x1CF, // the line's dash pattern
    0x383, // wrap polygon
    0x54F, 0x58F, 0x5CF, 0x60F, // the dash patterns of each side's line
};

i32 IsArrayProperty(u32 number) {
    for (u32 p : kArrayProperties)
        if (p == number) return 1;
    return 0;
}

u32 ArrayElementSize(const u8* header) {
    const u32 size = Get16(header + 4);
    return size == 0xFFF0 ? 4 : size;
}

// The bytes an array property takes in the complex data at block (left
// bytes there): its value, or the value and the header when the value is
// just the elements that the header counts.
u32 ArrayBytes(u32 value, const u8* block, u32 left) {
    if (value == 0 || left < 6) return value;
    const u64 elements = u64(Get16(block)) * ArrayElementSize(block);
    return elements == value ? value + 6 : value;
}

// A property of the FOPT table; complex data is read from *complex on.
// Returns 0 when the complex data runs past the record.
i32 ReadProperty(DrawingObject* obj, u32 id, u32 value, const u8* data, u32 size, u32* complex) {
    const u32 number = id & 0xFFF;
    if ((id & PropComplex) == 0) {
        SetShapeProp(obj, id, value);
        return 1;
    }
    const u32 left = size - *complex;
    const u32 bytes = IsArrayProperty(number) ? ArrayBytes(value, data + *complex, left) : value;
    if (bytes > left) return 0;
    const u8* block = data + *complex;
    *complex += bytes;
    if (number == PropVertices || number == PropSegmentInfo) {
        if (bytes < 6) return 1;
        // The array must hold the elements its header counts.
        if (u64(Get16(block)) * ArrayElementSize(block) + 6 > bytes) return 1;
        u8* copy = nullptr;
        if (!AllocBlock(&copy, bytes)) return 1;
        memcpy(copy, block, bytes);
        SetShapePropBlock(obj, id, copy);
        return 1;
    }
    if (number == PropName) {
        const u32 count = bytes / 2;
        char16_t* name = nullptr;
        if (count == 0 || !AllocBlock(&name, (count + 1) * 2)) return 1;
        for (u32 i = 0; i < count; ++i) name[i] = char16_t(Get16(block + 2 * i));
        name[count] = 0;
        FreeBlock(&obj->name);
        obj->name = name;
        return 1;
    }
    // Other complex data (a picture's name, a description) is passed over
    // and its property not kept: a property with the complex flag and no
    // data would be written back as a broken table.
    return 1;
}

void ReadFopt(DrawingObject* obj, const OaHeader& h, const u8* body) {
    const u64 table = u64(h.instance) * 6;
    if (table > h.length) return;
    u32 complex = u32(table);
    const u8* data = body;
    for (u32 i = 0; i < h.instance; ++i) {
        const u32 id = Get16(body + 6 * i), value = Get32(body + 6 * i + 2);
        if (!ReadProperty(obj, id, value, data, h.length, &complex)) return;
    }
}

void ReadAnchor(DrawingObject* obj, const u8* body) {
    obj->placement = i32(Get16(body));
    for (i32 corner = 0; corner < 2; ++corner) {
        AnchorCorner* a = &obj->anchor[corner];
        a->column.index = i32(Get16(body + 2 + 8 * corner));
        a->column.fraction = i32(Get16(body + 4 + 8 * corner));
        a->row.index = i32(Get16(body + 6 + 8 * corner));
        a->row.fraction = i32(Get16(body + 8 + 8 * corner));
    }
    // A corner before the sheet's first row or column, which some writers
    // store as 0xFFFF (-1) for a comment box above row 1, starts at the
    // sheet's edge: a first corner past the second is no place to show.
    if (obj->anchor[0].row.index > obj->anchor[1].row.index) obj->anchor[0].row = {0, 0};
    if (obj->anchor[0].column.index > obj->anchor[1].column.index) obj->anchor[0].column = {0, 0};
}

void ReadRule(SheetGrid* g, const u8* body) {
    ConnectorRule* rule = NewConnectorRule();
    if (rule == nullptr) return;
    rule->ruleId = Get32(body);
    rule->beginShape = Get32(body + 4);
    rule->endShape = Get32(body + 8);
    rule->connectorShape = Get32(body + 12);
    rule->beginSite = i32(Get32(body + 16));
    rule->endSite = i32(Get32(body + 20));
    if (!GrowArrayAppend(&g->connectorRules, rule)) FreeConnectorRule(&rule);
}

// Where a group's frame stands, from its cell anchor.
void PlaceGroup(Biff8GroupFrame* f, const DrawingObject* obj) {
    f->x1 = obj->anchor[0].column.index + obj->anchor[0].column.fraction / 1024.0;
    f->y1 = obj->anchor[0].row.index + obj->anchor[0].row.fraction / 256.0;
    f->x2 = obj->anchor[1].column.index + obj->anchor[1].column.fraction / 1024.0;
    f->y2 = obj->anchor[1].row.index + obj->anchor[1].row.fraction / 256.0;
    f->placement = obj->placement;
    f->placed = 1;
}

// One corner word pair from a position in a group's coordinates: the
// shape takes the same share of the group's width (or height) as of its
// coordinates, measured through the sizes of the cells the group covers.
struct GroupAxis {
    double from, to; // where the group stands, in cells and fractions
    i32 low, high;   // the group's own coordinates
    i32 scale;       // fraction units of one cell
    i32 limit;       // the last cell
};

// Where the cells of one axis of a sheet are measured: its columns or its
// rows, in the sheet's pixels.
struct AxisCells {
    i32 book, sheet, columns;
};

i32 CellPixels(const AxisCells& c, i32 i) {
    const i32 px =
        c.columns ? Host.ColumnWidthPixels100(c.book, c.sheet, i) : Host.RowHeightPixels100(c.book, c.sheet, i);
    return px > 0 ? px : 0;
}

// The cell and fraction of a place that lies x pixels after the start of
// cell first, no further than cell last; -1 for the index when the cells
// from first to last measure nothing.
GridPos CellAtPixels(const AxisCells& c, i32 first, i32 last, double x, i32 scale) {
    double start = 0;
    i32 i = first;
    for (; i < last; ++i) {
        const i32 size = CellPixels(c, i);
        if (start + size > x) break;
        start += size;
    }
    const i32 size = CellPixels(c, i);
    double share = size > 0 ? (x - start) / size : 0;
    if (!(share >= 0)) share = 0;
    if (share > 1) share = 1;
    i32 fraction = i32(share * scale + 0.5);
    if (fraction >= scale) fraction = scale - 1;
    return {i, fraction};
}

GridPos GroupPart(const GroupAxis& a, const AxisCells& cells, i32 v) {
    const double from = a.from, to = a.to;
    const i32 low = a.low, high = a.high, scale = a.scale, limit = a.limit;
    double t = high != low ? double(v - low) / double(high - low) : 0.0;
    const i32 first = i32(from), last = to < limit ? i32(to) : limit;
    if (from >= 0 && last >= first) {
        // The frame's corners in pixels from the start of its first cell.
        double begin = (from - first) * CellPixels(cells, first), end = (to - last) * CellPixels(cells, last);
        for (i32 i = first; i < last; ++i) end += CellPixels(cells, i);
        if (end > begin) return CellAtPixels(cells, first, last, begin + t * (end - begin), scale);
    }
    // Cells that measure nothing (no sheet geometry): the share of the cells.
    double x = from + t * (to - from);
    if (!(x >= 0)) x = 0;
    if (x > limit) x = limit;
    i32 index = i32(x);
    i32 fraction = i32((x - index) * scale + 0.5);
    if (fraction >= scale) fraction = scale - 1;
    return {index, fraction};
}

// A child anchor (left, top, right, bottom in the group's coordinates)
// made into the cell anchor the sheet keeps, on sheet of book; 0 when the
// group has no place to map it into.
i32 ReadChildAnchor(const Biff8GroupFrame* f, DrawingObject* obj, const u8* body, i32 book, i32 sheet) {
    if (f == nullptr || !f->placed || !f->hasCoordinates) return 0;
    const i32 v[4] = {i32(Get32(body)), i32(Get32(body + 4)), i32(Get32(body + 8)), i32(Get32(body + 12))};
    obj->placement = f->placement;
    for (i32 corner = 0; corner < 2; ++corner) {
        obj->anchor[corner].column =
            GroupPart({f->x1, f->x2, f->left, f->right, 1024, 255}, {book, sheet, 1}, v[2 * corner]);
        obj->anchor[corner].row =
            GroupPart({f->y1, f->y2, f->top, f->bottom, 256, 65535}, {book, sheet, 0}, v[2 * corner + 1]);
    }
    return 1;
}

// One shape record: a new object when it reaches an anchor.  Shapes of a
// group are kept as separate shapes: their child anchors are mapped
// through the group's frame.
void ReadShapeRecord(Biff8Read* r, Biff8DrawingRead* d, const u8* p, u32 size) {
    SheetGrid* g = SheetGridOf(SheetAt(r->bookIndex, d->sheet));
    const u32 base = d->drawn;
    d->drawn += size;
    if (g == nullptr) return;
    DrawingObject* obj = NewDrawingObject();
    if (obj == nullptr) return;
    i32 anchored = 0, groupShape = 0;
    u32 at = 0;
    while (at + 8 <= size) {
        const OaHeader h = ReadHeader(p + at);
        while (d->depth > 0 && d->groups[d->depth - 1].end <= base + at) --d->depth;
        at += 8;
        if (h.type == OaSpgrContainer) {
            if (d->depth < kBiff8GroupDepth) {
                Biff8GroupFrame* f = &d->groups[d->depth++];
                *f = Biff8GroupFrame{};
                f->end = base + at + h.length;
            }
            continue;
        }
        if (h.type >= OaDgContainer && h.type <= OaSolverContainer) continue;
        if (h.length > size - at) break;
        const u8* body = p + at;
        at += h.length;
        i32 stop = 0;
        // The frame this shape is drawn in, and for a group's own shape the
        // frame it heads.
        Biff8GroupFrame* own = d->depth > 0 ? &d->groups[d->depth - 1] : nullptr;
        Biff8GroupFrame* parent = groupShape ? (d->depth > 1 ? &d->groups[d->depth - 2] : nullptr) : own;
        switch (h.type) {
            // The sheet's object numbers are counted from its objects.
            case OaDg: g->drawingId = i32(h.instance); break;
            case OaSpgr:
                if (h.length >= 16 && own != nullptr) {
                    groupShape = 1;
                    own->left = i32(Get32(body));
                    own->top = i32(Get32(body + 4));
                    own->right = i32(Get32(body + 8));
                    own->bottom = i32(Get32(body + 12));
                    own->hasCoordinates = 1;
                }
                break;
            case OaChildAnchor:
                if (h.length >= 16 && ReadChildAnchor(parent, obj, body, r->bookIndex, d->sheet)) {
                    anchored = 1;
                    if (groupShape && own != nullptr) PlaceGroup(own, obj);
                } else {
                    stop = 1;
                }
                break;
            case OaClientData:
            case OaClientTextbox:
            case 0xF013:
            case 0xF014:
            case 0xF015:
            case 0xF017:
            case 0xF118:
            case 0xF122:
            case 0xF150: break;
            case OaFsp:
                if (h.length >= 8) {
                    const u32 flags = Get32(body + 4);
                    if ((flags & 5) != 5) {
                        obj->shapeId = Get32(body);
                        obj->shapeFlags = flags;
                        obj->presetType = i32(h.instance);
                    }
                }
                break;
            case OaFopt: ReadFopt(obj, h, body); break;
            case OaClientAnchor:
                if (h.length >= 18) {
                    ReadAnchor(obj, body);
                    anchored = 1;
                    if (groupShape && own != nullptr) PlaceGroup(own, obj);
                }
                break;
            case OaConnectorRule:
                if (h.length >= 24) ReadRule(g, body);
                break;
            default: stop = 1; break;
        }
        if (stop) break;
    }
    if (!anchored || obj->shapeId == 0) {
        FreeDrawingObject(&obj);
        return;
    }
    obj->objectId = -1;
    d->pending = AddDrawingObject(r->bookIndex, d->sheet, obj, 0);
}

DrawingObject* ObjectAt(Biff8Read* r, const Biff8DrawingRead* d, i32 index) {
    SheetGrid* g = SheetGridOf(SheetAt(r->bookIndex, d->sheet));
    return g != nullptr && index >= 0 && index < g->drawingObjects.count ? g->drawingObjects.data[index] : nullptr;
}

// An object formula: u16 cce, four bytes, the tokens.
void ReadObjectFormula(DrawingObject* obj, i32 slot, const u8* body, u32 size) {
    if (size < 6) return;
    const u32 cce = Get16(body);
    if (cce == 0 || cce > size - 6) return;
    ReadBiff8Formula(&obj->formulas[slot], {body + 6, i32(cce)}, {});
}

void ReadObj(Biff8Read* r, Biff8DrawingRead* d) {
    DrawingObject* obj = ObjectAt(r, d, d->pending);
    d->textObject = -1;
    if (obj == nullptr) return;
    const i32 index = d->pending;
    d->pending = -1;
    const u8* p = r->s.body;
    const u32 size = r->s.length;
    SheetGrid* g = SheetGridOf(SheetAt(r->bookIndex, d->sheet));
    if (size == 0) {
        // An object of no kind the program keeps (a group): cleared, and
        // dropped when the sheet is read.
        ClearDrawingObject(obj);
        return;
    }
    u32 at = 0;
    while (at + 4 <= size) {
        const u32 ft = Get16(p + at), cb = Get16(p + at + 2);
        at += 4;
        // ftLbsData runs to the end of the record whatever its cb says.
        const u32 avail = size - at;
        const u32 n = ft == 0x13 ? avail : cb;
        if (n > avail) break;
        const u8* b = p + at;
        switch (ft) {
            case 0x00: at = size; continue;
            case 0x15:
                if (n >= 6) {
                    obj->objectType = i32(Get16(b));
                    if (obj->objectType == ObjRectangle && obj->presetType == 2) obj->objectType = ObjShape;
                    obj->objectId = i32(Get16(b + 2));
                    obj->objectFlags = Get16(b + 4);
                }
                break;
            case 0x04: ReadObjectFormula(obj, 0, b, n); break;
            case 0x0C:
                if (n >= 16) {
                    obj->value = i32(i16(Get16(b + 4)));
                    obj->minValue = i32(i16(Get16(b + 6)));
                    obj->maxValue = i32(i16(Get16(b + 8)));
                    obj->increment = i32(i16(Get16(b + 10)));
                    obj->pageChange = i32(i16(Get16(b + 12)));
                    obj->horizontal = i32(Get16(b + 14) & 1);
                    if (n >= 20 && (obj->objectType == ObjSpinner || obj->objectType == ObjScrollBar))
                        obj->noThreeD = i32((Get16(b + 18) >> 3) & 1);
                }
                break;
            case 0x0E:
            case 0x14: ReadObjectFormula(obj, 1, b, n); break;
            case 0x0F:
                if (n >= 6) obj->noThreeD = i32(Get16(b + 4) & 1);
                break;
            case 0x12:
                if (n >= 8) {
                    obj->value = i32(b[0]);
                    obj->noThreeD = i32(Get16(b + 6) & 1);
                }
                break;
            case 0x13: {
                // The input range: a size word, then the object formula.
                if (n < 2) break;
                const u32 fsize = Get16(b);
                u32 q = 2;
                if (fsize > 0 && fsize <= n - 2) {
                    ReadObjectFormula(obj, 2, b + 2, fsize);
                    q += fsize;
                }
                if (n >= q + 6) {
                    obj->itemCount = i32(Get16(b + q));
                    obj->selection = i32(Get16(b + q + 2));
                    obj->noThreeD = i32((b[q + 4] >> 3) & 1);
                    if (obj->objectType == ObjDropDown && n >= q + 10) obj->dropLines = i32(Get16(b + q + 10));
                    if (obj->objectType == ObjListBox) obj->dropLines = obj->pageChange;
                }
                at = size;
                continue;
            }
            default: break;
        }
        at += n;
    }
    obj->textAlignH = 1;
    obj->textAlignV = 0;
    if (obj->objectType == ObjListBox || obj->objectType == ObjDropDown) obj->fontIndex = GetTahomaFontIndex();
    if (obj->objectType == ObjChart) {
        // The chart comes in the substream that follows.
        if (obj->chart == nullptr) obj->chart = NewChart();
        d->chartObject = obj->chart != nullptr ? index : -1;
    }
    if (obj->objectType == ObjPicture) {
        const i32 picture = GetPictureIndex(obj);
        if (picture < 1 || picture > r->book->pictures.count) {
            DeleteDrawingObjectAt(g, index);
            return;
        }
    }
    d->textObject = index;
}

// The text of a TXO from its CONTINUE records.
char16_t* ReadTxoText(BiffStream* s, u32 count) {
    char16_t* text = nullptr;
    if (!AllocBlock(&text, (count + 1) * 2)) return nullptr;
    u32 got = 0;
    while (got < count && BiffPeekNextId(s) == BiffContinue && BiffNextRecord(s)) {
        if (s->length == 0) continue;
        const u32 wide = s->body[0] & 1;
        const u32 chars = (s->length - 1) / (wide ? 2 : 1);
        for (u32 i = 0; i < chars && got < count; ++i)
            text[got++] = wide ? char16_t(Get16(s->body + 1 + 2 * i)) : char16_t(s->body[1 + i]);
    }
    text[got] = 0;
    return text;
}

void ReadTxo(Biff8Read* r, Biff8DrawingRead* d) {
    DrawingObject* obj = ObjectAt(r, d, d->textObject);
    BiffField f = BiffBody(&r->s);
    const u32 flags = BiffU16(&f);
    BiffSkip(&f, 8);
    const u32 count = BiffU16(&f);
    const u32 runBytes = BiffU16(&f);
    if (f.bad || obj == nullptr) return;
    const u32 h = (flags >> 1) & 7, v = (flags >> 4) & 7;
    obj->textAlignH = h == 1 ? 1 : h == 2 ? 2 : h == 3 ? 3 : h == 4 ? 5 : obj->textAlignH;
    obj->textAlignV = v >= 1 && v <= 4 ? i32(v) - 1 : obj->textAlignV;
    if (count == 0) return;
    char16_t* text = ReadTxoText(&r->s, count);
    if (text == nullptr) return;
    FreeBlock(&obj->text);
    obj->text = text;
    if (runBytes == 0 || BiffPeekNextId(&r->s) != BiffContinue || !BiffNextRecord(&r->s)) return;
    const u8* p = r->s.body;
    const u32 size = r->s.length;
    if (size >= 8) obj->fontIndex = BiffFontIndexToInternal(i32(Get16(p + 2)));
    TextRunArray runs{};
    // The first and the closing run frame the runs of the text.
    for (u32 at = 8; size >= 16 && at + 8 <= size - 8; at += 8)
        TextRunArrayAppendRun(&runs, i32(Get16(p + at)), BiffFontIndexToInternal(i32(Get16(p + at + 2))));
    FreeBlock(&obj->textRuns);
    obj->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
}

void ReadNote(Biff8Read* r, Biff8DrawingRead* d) {
    BiffField f = BiffBody(&r->s);
    const u32 row = BiffU16(&f), col = BiffU16(&f);
    BiffU16(&f);
    const u32 id = BiffU16(&f);
    const u32 authorLength = BiffU16(&f);
    if (f.bad) return;
    SheetGrid* g = SheetGridOf(SheetAt(r->bookIndex, d->sheet));
    if (g == nullptr) return;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        DrawingObject* obj = g->drawingObjects.data[i];
        if (obj->objectType != ObjComment || obj->objectId != i32(id)) continue;
        obj->noteRow = i32(row);
        obj->noteColumn = i32(col & 0xFF);
        char16_t* author = BiffReadString8(&f, authorLength);
        if (author != nullptr) {
            FreeBlock(&obj->author);
            obj->author = author;
        }
        return;
    }
}

} // namespace

void InitBiff8DrawingRead(Biff8DrawingRead* d, i32 sheet) {
    d->sheet = sheet;
    d->pending = -1;
    d->textObject = -1;
    d->chartObject = -1;
    d->continueIsDrawing = 0;
    d->drawn = 0;
    d->depth = 0;
}

i32 Biff8ReadObjectChart(Biff8Read* r, Biff8DrawingRead* d) {
    DrawingObject* obj = ObjectAt(r, d, d->chartObject);
    d->chartObject = -1;
    if (obj == nullptr || obj->chart == nullptr) return BiffSkipSubstream(&r->s);
    obj->rect = RECT{};
    const i32 ok = Biff8ReadChartStream(r, obj->chart, nullptr);
    // A substream that ends early leaves an object without its chart.
    if (!ok) FreeChart(&obj->chart);
    return ok;
}

void Biff8ReadDrawingGroup(Biff8Read* r) {
    u32 size = 0;
    u8* block = JoinContinued(&r->s, &size);
    if (block == nullptr) return;
    WalkGroup(r->book, block, size);
    FreeBlock(&block);
}

i32 Biff8ReadDrawingRecord(Biff8Read* r, Biff8DrawingRead* d) {
    const u32 id = r->s.id;
    if (id == BiffMsoDrawing || (id == BiffContinue && d->continueIsDrawing)) {
        d->continueIsDrawing = 0;
        if (BiffPeekNextId(&r->s) != BiffContinue) {
            ReadShapeRecord(r, d, r->s.body, r->s.length);
            return 1;
        }
        // A shape record longer than one record (a long freeform) goes on
        // in the CONTINUE records right after it, wherever they split it: a
        // whole drawing record is followed by its OBJ or TXO, never by a
        // CONTINUE.
        std::vector<u8> joined(r->s.body, r->s.body + r->s.length);
        while (BiffPeekNextId(&r->s) == BiffContinue && BiffNextRecord(&r->s))
            joined.insert(joined.end(), r->s.body, r->s.body + r->s.length);
        ReadShapeRecord(r, d, joined.data(), u32(joined.size()));
        return 1;
    }
    d->continueIsDrawing = 0;
    switch (id) {
        case BiffObj:
            ReadObj(r, d);
            d->continueIsDrawing = 1;
            return 1;
        case BiffTxo:
            ReadTxo(r, d);
            d->continueIsDrawing = 1;
            return 1;
        case BiffNote: ReadNote(r, d); return 1;
        default: return 0;
    }
}

void Biff8FinishDrawings(Biff8Read* r, Biff8DrawingRead* d) {
    SheetGrid* g = SheetGridOf(SheetAt(r->bookIndex, d->sheet));
    if (g == nullptr) return;
    for (i32 i = g->drawingObjects.count - 1; i >= 0; --i) {
        DrawingObject* obj = g->drawingObjects.data[i];
        // An object whose OBJ never came has no kind and no number, a
        // cleared one nothing to show, a chart object without its substream
        // no chart.
        // A group's own frame (its shapes are kept one by one) is no object.
        if (obj->objectId <= 0 || obj->objectType == ObjGroup || (obj->objectType == ObjChart && obj->chart == nullptr)) {
            DeleteDrawingObjectAt(g, i);
            continue;
        }
        if (obj->objectType == ObjComment && obj->author == nullptr) SetWideString(&obj->author, u"");
    }
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        Host.LayoutObjectRect(r->bookIndex, d->sheet, g->drawingObjects.data[i]);
}
