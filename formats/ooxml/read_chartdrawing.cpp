// The chart frames of drawing parts: each anchor of a worksheet drawing
// that holds a graphic frame naming a chart becomes a chart object at that
// anchor, and a chart sheet's drawing names the sheet's chart.  The drawing
// is walked first and its frames gathered, so that the chart parts are read
// only after the drawing part is closed (the package hands out one member at
// a time and the reader is shared).
#include "formats/ooxml/ooxml_uri.h"

#include <cstring>

#include "drawing/presets.h"
#include "drawing/shapeaccessors.h"
#include "formats/ooxml/xlsxchart.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "foundation/font.h"
#include "foundation/muldiv.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// 1 when a relationship type is the given type.
i32 IsType(const char16_t* type, const char* want) {
    // The terminator of want differs from every non-zero character of type, so a shorter want ends
    // the loop at its own end and is not read past it. The strings match when both have reached
    // their terminators.
    for (; *type != 0 && char16_t(u8(*want)) == *type; ++type, ++want) {
    }
    return *type == 0 && *want == 0;
}
i32 IsChartType(const char16_t* type) { return IsType(type, RelChart); }

// The ids under which the path blocks are stored.
constexpr u32 kVertexBlockId = PropComplex | PropPictureRef | PropVertices;
constexpr u32 kSegmentBlockId = PropComplex | PropPictureRef | PropSegmentInfo;

// A copy of an array block (6-byte header, count elements of 2 or 4 bytes).
u8* CopyBlock(const u8* b) {
    if (b == nullptr) return nullptr;
    // The header is little-endian: bytes 0 and 1 hold the count, bytes 4 and 5 the element size.
    // The size 0xFFF0 is a marker for elements of 4 bytes, not a length, so it must not enter the
    // product. Five points with that marker take 6 + 5 * 4 = 26 bytes.
    const u32 count = u32(b[0]) | u32(b[1]) << 8;
    const u32 size = u32(b[4]) | u32(b[5]) << 8;
    const u32 bytes = 6 + count * (size == 0xFFF0 ? 4 : size);
    u8* c = nullptr;
    if (!AllocBlock(&c, bytes)) return nullptr;
    memcpy(c, b, bytes);
    return c;
}

// What one anchor holds.
enum : i32 { ItemChart, ItemPicture, ItemShape, ItemConnector };

// One object of an anchor: a chart frame, a picture, a shape or a
// connector, with its place inside the anchor when it is a group member.
struct Item {
    i32 what;
    // The relationship id of the chart or the picture, null when the file gives none. It is
    // resolved later against the drawing's relationships.
    char16_t* relId;
    char16_t* name;
    char16_t* text;
    char16_t* macro;
    i32 objectId;
    // Kept whole beside objectId, which holds the low ten bits, because connector ends and control
    // ids are matched on the full number.
    i32 shapeId; // the whole "id" of cNvPr
    i32 objectType;
    i32 preset;
    u32 flips;
    i32 rotation; // 16.16 degrees, 0 for none
    i32 hidden;
    i32 lineWidth; // EMU, 0 when not given
    i32 dash;      // -1 when not given
    // Colours as the object's properties hold them (XlsxReadShapeColour).
    i32 fillSet, fillOn;
    u32 fill;
    // Set once the shape's own properties have settled the line. ReadStyle fills in the line from
    // the style when this is still 0; fillSet works the same way for the fill.
    i32 lineSet, lineOn;
    u32 line;
    // The colours of a fill or line that is off, as the hidden fill and
    // line extensions keep them; set when given.
    i32 hiddenFillSet, hiddenLineSet;
    u32 hiddenFill, hiddenLine;
    i32 legacy; // a shape of the older drawing kinds ("noChangeArrowheads")
    i32 headArrow, tailArrow;
    i32 alignH, alignV;
    i32 connectorStyle;
    i32 inGroup;
    i64 x, y, cx, cy; // EMU from the anchor's first corner (group members)
    // The value -1 leaves the object's own font index alone, whereas 0 is a real font, the first
    // of the workbook.
    i32 font;         // of the text's first run, -1 without runs
    u8* runs;         // the other runs, packed
    i32 custom;       // a freeform: its path blocks and extent
    u8* vertices;
    u8* segments;
    i32 geoRight, geoBottom;
    i32 beginId, beginSite, endId, endSite; // a connector's ends: cNvPr ids, 0 when free
};

// One anchor of a drawing: its corners in EMU and what it holds.
struct ChartFrame {
    i32 kind; // 0 two cells, 1 one cell, 2 absolute
    // The placement follows from the anchor kind and, for two-cell anchors, from "editAs".
    i32 placement;
    i32 printed; // -1 as the object kind has it
    // The "to" corner counts for kind 0 alone. Kinds 1 and 2 get their second corner from cx and
    // cy, and kind 2 measures from the first cell with x and y.
    i32 fromCol, fromRow, toCol, toRow;
    i64 fromColOff, fromRowOff, toColOff, toRowOff;
    i64 x, y, cx, cy;
    GrowArray<Item> items;
};
using FrameArray = GrowArray<ChartFrame>;

// An Item owns its blocks but is copied as a plain struct, so exactly one copy may be freed. Once
// an item has been appended to a frame, the frame's copy is the owner.
void FreeItem(Item* it) {
    FreeBlock(&it->runs);
    FreeBlock(&it->vertices);
    FreeBlock(&it->segments);
    FreeBlock(&it->relId);
    FreeBlock(&it->name);
    FreeBlock(&it->text);
    FreeBlock(&it->macro);
}

// The blocks inside the items go first, because clearing the array releases just the array itself.
void FreeFrame(ChartFrame* f) {
    for (i32 k = 0; k < f->items.count; ++k) FreeItem(&f->items.data[k]);
    GrowArrayClearPlain(&f->items, 1);
}

void FreeFrames(FrameArray* frames) {
    for (i32 i = 0; i < frames->count; ++i) FreeFrame(&frames->data[i]);
    GrowArrayClearPlain(frames, 1);
}

i64 ParseLong(const char16_t* v) {
    if (v == nullptr) return 0;
    double d = XmlParseNumber(v);
    // A magnitude above 4e15 becomes 0 instead of being clamped, which keeps huge numbers out of
    // the conversion to i64. Fractions are cut off towards zero.
    return d > 4e15 || d < -4e15 ? 0 : i64(d);
}

// A "from" or "to" corner: col, colOff, row, rowOff.
void ReadCorner(XmlReader* r, const char16_t* self, i32* col, i64* colOff, i32* row, i64* rowOff) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, self)) return;
        if (kind != XmlKindStartTag) continue;
        // The names must stay in sorted order for FindSortedName, and the switch below depends on
        // their positions: a new name shifts the case numbers.
        static const char16_t* const kNames[] = {u"col", u"colOff", u"row", u"rowOff"};
        i32 which = FindSortedName(kNames, 4, XmlNodeName(r));
        if (which < 0) continue;
        StrBuf text{};
        XlsxReadElementText(r, kNames[which], &text);
        const char16_t* t = StrBufCStr(&text);
        i64 v = ParseLong(t != nullptr ? t : u"0");
        switch (which) {
            // Cell indexes are clamped into the sheet, so later walks over columns and rows start
            // at a cell that exists: -3 becomes 0, and a number past the end becomes the last
            // column. Offsets have just a lower bound here, as ColumnPosOf and RowPosOf carry a
            // long one into the following cells.
            case 0: *col = i32(v < 0 ? 0 : v >= SheetColumns ? SheetColumns - 1 : v); break;
            case 1: *colOff = v < 0 ? 0 : v; break;
            case 2: *row = i32(v < 0 ? 0 : v >= SheetRows ? SheetRows - 1 : v); break;
            case 3: *rowOff = v < 0 ? 0 : v; break;
        }
        StrBufClear(&text, 1);
    }
}

struct NamedPreset {
    const char16_t* name;
    i32 preset;
};

// A missing or unknown name gives 0, the same as "none", so no arrow property is set for it.
i32 ArrowOfName(const char16_t* v) {
    if (v == nullptr) return 0;
    static constexpr NamedPreset kArrows[] = {{u"arrow", 5}, {u"diamond", 3}, {u"none", 0},
                                              {u"oval", 4},  {u"stealth", 2}, {u"triangle", 1}};
    for (const auto& a : kArrows)
        if (wcscmp(v, a.name) == 0) return a.preset;
    return 0;
}

// The transform of a group: child coordinates to the coordinates around it.
struct GroupMap {
    i64 off[2], ext[2], chOff[2], chExt[2];
};

// Goes from the innermost open group (depth - 1) out to the first, since each map leads to the
// coordinates of the group around it. With off 100, ext 500, chOff 0 and chExt 1000, a child
// position of 200 becomes 100 + 200 * 500 / 1000 = 200. A group without a child extent puts its
// members at its own offset, which also avoids a division by zero.
i64 MapAxis(const GroupMap* maps, i32 depth, i32 axis, i64 v) {
    for (i32 d = depth - 1; d >= 0; --d) {
        const GroupMap& m = maps[d];
        v = m.off[axis] + (m.chExt[axis] > 0 ? (v - m.chOff[axis]) * m.ext[axis] / m.chExt[axis] : 0);
    }
    return v;
}

// Lengths are scaled through the same maps but take no offsets. A group without a child extent
// makes the length 0.
i64 ScaleAxis(const GroupMap* maps, i32 depth, i32 axis, i64 v) {
    for (i32 d = depth - 1; d >= 0; --d) {
        const GroupMap& m = maps[d];
        v = m.chExt[axis] > 0 ? v * m.ext[axis] / m.chExt[axis] : 0;
    }
    return v;
}

// An "xfrm": flips, offset and extent.
void ReadXfrm(XmlReader* r, const char16_t* self, u32* flips, GroupMap* box) {
    i64 *off = box->off, *ext = box->ext, *chOff = box->chOff, *chExt = box->chExt;
    // The flips are attributes of the "xfrm" tag itself, so they are read before the loop moves
    // the reader to its children. Callers with no use for flips pass null. Bits are added to
    // *flips, so the caller starts it at 0.
    if (flips != nullptr) {
        const char16_t* h = XlsxAttr(r, u"flipH");
        const char16_t* v = XlsxAttr(r, u"flipV");
        if (h != nullptr && XmlParseBool(h)) *flips |= ShapeFlipH;
        if (v != nullptr && XmlParseBool(v)) *flips |= ShapeFlipV;
    }
    for (XlsxElementName name; XlsxNextChild(r, self, &name);) {
        const char16_t* n = name.text;
        i64* pair = XlsxNameIs(n, u"off")     ? off
                    : XlsxNameIs(n, u"ext")   ? ext
                    : XlsxNameIs(n, u"chOff") ? chOff
                    : XlsxNameIs(n, u"chExt") ? chExt
                                              : nullptr;
        if (pair == nullptr) continue;
        // Positions carry "x" and "y", extents "cx" and "cy". Comparing the chosen pointer tells
        // the two sorts apart. A missing attribute is read as 0.
        const i32 isExt = pair == ext || pair == chExt;
        pair[0] = ParseLong(XlsxAttr(r, isExt ? u"cx" : u"x"));
        pair[1] = ParseLong(XlsxAttr(r, isExt ? u"cy" : u"y"));
    }
}

// DrawingML preset dashes as OfficeArt line dashings.
i32 DashingOfName(const char16_t* v) {
    static constexpr NamedPreset kDashes[] = {
        {u"dash", 6},       {u"dashDot", 8},       {u"dot", 5},    {u"lgDash", 7},
        {u"lgDashDot", 9},  {u"lgDashDotDot", 10}, {u"solid", 0},  {u"sysDash", 1},
        {u"sysDashDot", 3}, {u"sysDashDotDot", 4}, {u"sysDot", 2},
    };
    for (const auto& d : kDashes)
        if (v != nullptr && wcscmp(v, d.name) == 0) return d.preset;
    return -1;
}

// A line without a colour of its own is black.
constexpr u32 kBlackLine = 0x08000000u + 8;

// A line's properties (self: "ln", or a hidden line): on or off, colour,
// width, dash, arrowheads.
void ReadLine(XmlReader* r, const char16_t* self, Item* it, const ThemeColourArray* theme) {
    // Gathered over the whole element and judged after the loop, so "noFill" wins over a colour
    // wherever the two stand.
    i32 off = 0, coloured = 0;
    u32 colour = 0;
    if (const char16_t* w = XlsxAttr(r, u"w")) {
        const i64 v = ParseLong(w);
        // A width of zero, below zero or above 20116800 is ignored, and lineWidth keeps what it
        // had.
        if (v > 0 && v <= 20116800) it->lineWidth = i32(v);
    }
    for (XlsxElementName name; XlsxNextChild(r, self, &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"noFill"))
            off = 1;
        else if (XlsxNameIs(n, u"solidFill")) {
            colour = XlsxReadShapeColour(r, u"solidFill", theme);
            coloured = 1;
        } else if (XlsxNameIs(n, u"headEnd"))
            it->headArrow = ArrowOfName(XlsxAttr(r, u"type"));
        else if (XlsxNameIs(n, u"tailEnd"))
            it->tailArrow = ArrowOfName(XlsxAttr(r, u"type"));
        else if (XlsxNameIs(n, u"prstDash"))
            it->dash = DashingOfName(XlsxAttr(r, u"val"));
        else if (XlsxNameIs(n, u"extLst"))
            XmlSkipElement(r, n);
        else if (XlsxNameIs(n, u"gradFill") || XlsxNameIs(n, u"pattFill")) {
            // The gradient or pattern is reported as lost and no colour is taken from it. The line
            // then counts as uncoloured: black for a shape, left to the style for a connector.
            XlsxNoteNotKept(ContentNotKeptDrawingFormats);
            XmlSkipElement(r, n);
        }
    }
    // Three outcomes. "noFill" turns the line off. A colour, or any item other than a connector,
    // turns it on, in black if no colour was given. A connector without a colour leaves lineSet at
    // 0, so that ReadStyle can still take the colour from "lnRef".
    if (off) {
        it->lineSet = 1;
        it->lineOn = 0;
    } else if (coloured || it->what != ItemConnector) {
        it->lineSet = 1;
        it->lineOn = 1;
        it->line = coloured ? colour : kBlackLine;
    }
}

// An array block of the files: u16 count, count again, element size, then
// the elements.
u8* ArrayBlock(const GrowArray<u16>& values, i32 perElement, u32 elementSize) {
    const u32 count = u32(values.count / perElement);
    u8* b = nullptr;
    if (!AllocZeroed(&b, 6 + 2 * u32(values.count))) return nullptr;
    b[0] = u8(count);
    b[1] = u8(count >> 8);
    b[2] = b[0];
    b[3] = b[1];
    b[4] = u8(elementSize);
    b[5] = u8(elementSize >> 8);
    for (i32 i = 0; i < values.count; ++i) {
        // Values are written low byte first by hand, so the layout does not depend on the machine.
        // CopyBlock reads the header in the same order.
        b[6 + 2 * i] = u8(values.data[i]);
        b[7 + 2 * i] = u8(values.data[i] >> 8);
    }
    return b;
}

// "custGeom": the points and segments of all its paths.
void ReadCustomGeometry(XmlReader* r, Item* it) {
    // Set before anything is read, so the item counts as a freeform even if no path follows.
    // ReadShapeProps may afterwards turn the object type into a polygon for the older kinds.
    it->custom = 1;
    it->objectType = ObjShape;
    it->preset = 0;
    GrowArray<u16> points{}, segments{};
    // figureStart is an index in points, not in values: the point's x lies at twice that index and
    // its y one further. inPathList keeps out whatever stands in "custGeom" before the path list.
    i32 figureStart = 0, inPathList = 0;
    auto addPoint = [&](const XmlReader* rd) {
        const char16_t* x = XlsxAttr(rd, u"x");
        const char16_t* y = XlsxAttr(rd, u"y");
        const i64 vx = ParseLong(x), vy = ParseLong(y);
        // The extent starts at 0 and grows to the largest coordinate met, held within the range of
        // i32. Negative coordinates do not move it.
        if (vx > it->geoRight) it->geoRight = i32(vx > 0x7FFFFFFF ? 0x7FFFFFFF : vx);
        if (vy > it->geoBottom) it->geoBottom = i32(vy > 0x7FFFFFFF ? 0x7FFFFFFF : vy);
        GrowArrayAppend(&points, u16(vx));
        GrowArrayAppend(&points, u16(vy));
    };
    // The loop depends on XlsxNextChild handing over nested elements too: "path", "moveTo" and
    // "pt" all arrive here although they lie at different depths. The segment words are appended
    // at the command's start tag, its points as the "pt" tags after it come by.
    for (XlsxElementName name; XlsxNextChild(r, u"custGeom", &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"pathLst")) {
            inPathList = 1;
        } else if (!inPathList) {
            continue;
        } else if (XlsxNameIs(n, u"path")) {
            figureStart = points.count / 2;
        } else if (XlsxNameIs(n, u"moveTo")) {
            GrowArrayAppend(&segments, u16(0x4000));
            // The point of this "moveTo" has not been read yet, so the present number of points is
            // the index it is about to get.
            figureStart = points.count / 2;
        } else if (XlsxNameIs(n, u"lnTo")) {
            GrowArrayAppend(&segments, u16(0xAC00));
            GrowArrayAppend(&segments, u16(0x0001));
        } else if (XlsxNameIs(n, u"cubicBezTo")) {
            GrowArrayAppend(&segments, u16(0xAD00));
            GrowArrayAppend(&segments, u16(0x2001));
        } else if (XlsxNameIs(n, u"close")) {
            // Closing is stored as one more line, back to where the figure began. After the points
            // 0,0 then 10,0 then 10,10 with figureStart 0, it adds a line segment and the point
            // 0,0 again.
            GrowArrayAppend(&segments, u16(0xAC00));
            GrowArrayAppend(&segments, u16(0x0001));
            if (figureStart * 2 + 1 < points.count) {
                // Both values are copied out before appending, because an append may move the
                // array they come from.
                const u16 x = points.data[figureStart * 2], y = points.data[figureStart * 2 + 1];
                GrowArrayAppend(&points, x);
                GrowArrayAppend(&points, y);
            }
        } else if (XlsxNameIs(n, u"pt")) {
            addPoint(r);
        }
    }
    // Without a path list nothing was appended, so there is nothing to release. The block pointers
    // stay as they were, and the geometry properties are written later only if both blocks exist.
    if (!inPathList) return;
    // One last pair of words ends the segment list after the final path.
    GrowArrayAppend(&segments, u16(0xAC00));
    GrowArrayAppend(&segments, u16(0x8000));
    // A second "custGeom" in the same shape would otherwise lose the blocks made for the first.
    FreeBlock(&it->vertices);
    FreeBlock(&it->segments);
    it->vertices = ArrayBlock(points, 2, 0xFFF0);
    it->segments = ArrayBlock(segments, 1, 2);
    GrowArrayClearPlain(&points, 1);
    GrowArrayClearPlain(&segments, 1);
}

// The "extLst" of shape properties: the fill and line a shape keeps while
// they are off.
void ReadHiddenProps(XmlReader* r, Item* it, const ThemeColourArray* theme) {
    for (XlsxElementName name; XlsxNextChild(r, u"extLst", &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"hiddenFill")) {
            for (XlsxElementName fill; XlsxNextChild(r, u"hiddenFill", &fill);)
                if (XlsxNameIs(fill.text, u"solidFill")) {
                    it->hiddenFill = XlsxReadShapeColour(r, u"solidFill", theme);
                    it->hiddenFillSet = 1;
                }
        } else if (XlsxNameIs(n, u"hiddenLine")) {
            // Read into a scratch item because ReadLine sets on or off, dash and arrows as well,
            // and those of the visible line must not change. The scratch item gets no blocks from
            // ReadLine, so it needs no freeing.
            Item line{};
            line.what = ItemConnector; // no colour given, none taken
            ReadLine(r, n, &line, theme);
            if (line.lineSet && line.lineOn) {
                it->hiddenLine = line.line;
                it->hiddenLineSet = 1;
                // A width given for the hidden line replaces the one read so far. When the hidden
                // line has none, the shape's own width stays.
                if (line.lineWidth > 0) it->lineWidth = line.lineWidth;
            }
        }
    }
}

// "spPr" of a shape or connector; a group member's xfrm gives its place.
void ReadShapeProps(XmlReader* r, Item* it, const GroupMap* maps, i32 depth, const ThemeColourArray* theme) {
    for (XlsxElementName name; XlsxNextChild(r, u"spPr", &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"xfrm")) {
            GroupMap box{};
            const i64 *off = box.off, *ext = box.ext;
            // "rot" is in 1/60000 degree.
            if (const char16_t* rot = XlsxAttr(r, u"rot")) {
                // The remainder takes off whole turns, 21600000 being 360 degrees. A quarter turn
                // of 5400000 becomes 5400000 * 65536 / 60000 = 5898240, which is 90 in 16.16.
                // Multiplying before dividing keeps the fraction.
                const i64 v = ParseLong(rot) % 21600000;
                it->rotation = i32(v * 65536 / 60000);
            }
            ReadXfrm(r, n, &it->flips, &box);
            // Outside a group the anchor alone places the object, so offset and extent are dropped
            // and just flips and rotation are kept.
            if (depth > 0) {
                it->inGroup = 1;
                // The position is mapped out through every open group, then made relative to the
                // outermost group's offset, which stands for the anchor's first corner. With an
                // outermost offset of 1000, ext 2000, chOff 0 and chExt 4000, a child at 400 maps
                // to 1200 and is stored as 200; a width of 800 is stored as 400.
                it->x = MapAxis(maps, depth, 0, off[0]) - maps[0].off[0];
                it->y = MapAxis(maps, depth, 1, off[1]) - maps[0].off[1];
                it->cx = ScaleAxis(maps, depth, 0, ext[0]);
                it->cy = ScaleAxis(maps, depth, 1, ext[1]);
            }
        } else if (XlsxNameIs(n, u"prstGeom")) {
            const char16_t* prst = XlsxAttr(r, u"prst");
            if (it->what == ItemConnector) {
                // An unknown outline makes a straight connector. The style is 0 for straight, 1
                // for the bent connector named here and 2 for everything else.
                const i32 p = XlsxPresetOfName(prst);
                it->preset = p >= 0 ? p : PresetStraightConnector;
                it->connectorStyle = it->preset == PresetStraightConnector ? 0
                                     : it->preset == PresetBentConnector3  ? 1
                                                                           : 2;
            } else if (it->objectType == ObjTextBox) {
                // A text box keeps its kind whatever its outline.
            } else if (prst != nullptr && wcscmp(prst, u"line") == 0) {
                // A line is an object kind of its own with no preset outline, whether or not the
                // older locks are present.
                it->objectType = ObjLine;
                it->preset = 0;
            } else if (it->legacy && prst != nullptr && wcscmp(prst, u"rect") == 0) {
                // The older kinds come back as such; a rectangle, oval or
                // arc without their locks is the shape of that outline.
                it->objectType = ObjRectangle;
                it->preset = 0;
            } else if (it->legacy && prst != nullptr && wcscmp(prst, u"ellipse") == 0) {
                it->objectType = ObjOval;
                it->preset = PresetOval;
            } else if (it->legacy && prst != nullptr && wcscmp(prst, u"arc") == 0) {
                it->objectType = ObjArc;
                it->preset = PresetArc;
            } else {
                // An unknown outline leaves the rectangle that ReadItem put in as the default.
                const i32 p = XlsxPresetOfName(prst);
                if (p >= 0) it->preset = p;
            }
            // The adjustments inside the outline are passed over, so the loop does not meet them
            // as properties of the shape.
            XmlSkipElement(r, u"prstGeom");
        } else if (XlsxNameIs(n, u"noFill")) {
            // fillSet is raised for "no fill" as well. Without it ReadStyle would take the fill
            // for missing and switch it on from the style.
            it->fillSet = 1;
            it->fillOn = 0;
        } else if (XlsxNameIs(n, u"solidFill")) {
            it->fill = XlsxReadShapeColour(r, u"solidFill", theme);
            it->fillSet = 1;
            it->fillOn = 1;
        } else if (XlsxNameIs(n, u"ln")) {
            ReadLine(r, n, it, theme);
        } else if (XlsxNameIs(n, u"custGeom") && it->what == ItemShape) {
            ReadCustomGeometry(r, it);
            if (it->legacy) it->objectType = ObjPolygon;
        } else if (XlsxNameIs(n, u"extLst")) {
            ReadHiddenProps(r, it, theme);
        } else if (XlsxNameIs(n, u"gradFill") || XlsxNameIs(n, u"pattFill")) {
            // A plain fill is all a shape keeps.
            XlsxNoteNotKept(ContentNotKeptDrawingFormats);
            XmlSkipElement(r, n);
        } else if (XlsxNameIs(n, u"custGeom") || XlsxNameIs(n, u"blipFill") ||
                   XlsxNameIs(n, u"effectLst") || XlsxNameIs(n, u"scene3d") || XlsxNameIs(n, u"sp3d")) {
            // Skipped whole, because the loop also sees nested elements and could mistake
            // something inside them for a property of the shape. A "custGeom" gets here when the
            // item is not a plain shape.
            XmlSkipElement(r, n);
        }
    }
}

// "style": the references fill in what the shape's own properties left.
void ReadStyle(XmlReader* r, Item* it, const ThemeColourArray* theme) {
    // This has to run after ReadShapeProps, because fillSet and lineSet tell it what the shape
    // left open. An idx of 0 means the part is off; a missing idx counts as on.
    for (XlsxElementName name; XlsxNextChild(r, u"style", &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"fillRef") && it->what == ItemShape) {
            const char16_t* idx = XlsxAttr(r, u"idx");
            const i32 none = idx != nullptr && XmlParseInt(idx) == 0;
            const u32 c = XlsxReadShapeColour(r, u"fillRef", theme);
            if (!it->fillSet) {
                it->fillSet = 1;
                it->fillOn = !none;
                it->fill = c;
            }
        } else if (XlsxNameIs(n, u"lnRef")) {
            const char16_t* idx = XlsxAttr(r, u"idx");
            const i32 none = idx != nullptr && XmlParseInt(idx) == 0;
            const u32 c = XlsxReadShapeColour(r, u"lnRef", theme);
            if (!it->lineSet) {
                it->lineSet = 1;
                it->lineOn = !none;
                it->line = c;
            }
        } else if (XlsxNameIs(n, u"effectRef") || XlsxNameIs(n, u"fontRef")) {
            XmlSkipElement(r, n);
        }
    }
}

// The character properties of a run ("rPr"): the font they make in the
// workbook, starting from its first font.
i32 ReadRunProps(XmlReader* r, const ThemeColourArray* theme) {
    Workbook* book = BookAt(CurrentBook);
    // Font 0 stands in when there is no workbook or no font to start from.
    if (book == nullptr || book->fonts.count == 0) return 0;
    const Font* base = book->fonts.data[0];
    // The buffer starts zeroed and at most 31 characters are copied, so the name keeps its
    // terminator. A longer name is cut.
    char16_t face[32] = {};
    for (i32 i = 0; base->faceName != nullptr && base->faceName[i] != 0 && i < 31; ++i) face[i] = base->faceName[i];
    // Height and colour are inherited from the first font, while bold, italic, strike-out,
    // underline and script start off even if that font has them.
    i32 bold = 0, italic = 0, strike = 0, script = 0, height = base->height;
    u32 underline = 0, colour = base->colour;
    if (const char16_t* v = XlsxAttr(r, u"b")) bold = XmlParseBool(v);
    if (const char16_t* v = XlsxAttr(r, u"i")) italic = XmlParseBool(v);
    if (const char16_t* v = XlsxAttr(r, u"u")) underline = wcscmp(v, u"none") != 0 ? 1 : 0;
    if (const char16_t* v = XlsxAttr(r, u"strike"))
        strike = wcscmp(v, u"sngStrike") == 0 || wcscmp(v, u"dblStrike") == 0;
    if (const char16_t* v = XlsxAttr(r, u"sz")) {
        const i32 sz = XmlParseInt(v);
        // "sz" is in hundredths of a point and the height in twentieths, hence the division by 5:
        // 1100 for 11 points becomes 220. A size outside 100 to 400000 keeps the base height.
        if (sz >= 100 && sz <= 400000) height = sz / 5;
    }
    if (const char16_t* v = XlsxAttr(r, u"baseline")) {
        const i32 b = XmlParseInt(v);
        // A raised baseline gives 1 and a lowered one 2; the amount of the shift is not kept.
        script = b > 0 ? 1 : b < 0 ? 2 : 0;
    }
    for (XlsxElementName name; XlsxNextChild(r, u"rPr", &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"latin")) {
            const char16_t* t = XlsxAttr(r, u"typeface");
            i32 i = 0;
            for (; t != nullptr && t[i] != 0 && i < 31; ++i) face[i] = t[i];
            // The buffer still holds the base font's name, so a shorter name has to be ended by
            // hand: "Arial" written over "Times New Roman" would otherwise read "Arial New Roman".
            // An empty typeface leaves the base name in place.
            if (t != nullptr && t[0] != 0) face[i] = 0;
        } else if (XlsxNameIs(n, u"solidFill")) {
            colour = u32(XlsxReadColourIndex(r, u"solidFill", theme));
        } else if (XlsxNameIs(n, u"extLst") || XlsxNameIs(n, u"ln") || XlsxNameIs(n, u"gradFill") ||
                   XlsxNameIs(n, u"effectLst") || XlsxNameIs(n, u"highlight") || XlsxNameIs(n, u"hlinkClick")) {
            // Skipping matters here: an outline ("ln") can hold a "solidFill" of its own, which
            // the loop would take for the colour of the text.
            XmlSkipElement(r, n);
        }
    }
    const i32 f = FontArrayAddFace(&book->fonts, {.face = face,
                                                  .bold = bold,
                                                  .italic = italic,
                                                  .underline = underline,
                                                  .strikeout = strike,
                                                  .script = script,
                                                  .height = height,
                                                  .colour = colour});
    // If the font could not be added, the run falls back to the workbook's first font.
    return f >= 0 ? f : 0;
}

// "txBody": the paragraphs' texts joined by CR LF, the last paragraph's
// alignment, and the fonts of the runs: the first run's becomes the
// object's font, the others the packed runs.
void ReadTextBody(XmlReader* r, const char16_t* self, Item* it, const ThemeColourArray* theme) {
    static constexpr NamedPreset kVertical[] = {{u"b", 2}, {u"ctr", 1}, {u"dist", 3}, {u"just", 3}, {u"t", 0}};
    static constexpr NamedPreset kHorizontal[] = {{u"ctr", 2}, {u"dist", 5}, {u"just", 5},    {u"justLow", 5},
                                                  {u"l", 1},   {u"r", 3},    {u"thaiDist", 5}};
    StrBuf text{};
    TextRunArray runs{};
    i32 paragraphs = 0, inText = 0, runFont = 0, inRun = 0;
    for (;;) {
        i32 k = XmlNextToken(r);
        if (XlsxIsEndOf(r, k, self)) break;
        if (k != XmlKindStartTag && k != XmlKindEndTag && k != XmlKindText) continue;
        XlsxElementName name(r);
        const char16_t* n = k == XmlKindText ? u"" : name.text;
        if (k == XmlKindStartTag && XlsxNameIs(n, u"bodyPr")) {
            if (const char16_t* a = XlsxAttr(r, u"anchor"))
                for (const auto& v : kVertical)
                    if (wcscmp(a, v.name) == 0) it->alignV = v.preset;
        } else if (k == XmlKindStartTag && XlsxNameIs(n, u"p")) {
            // The break goes in front of each paragraph after the first, so three paragraphs get
            // two breaks and the text does not end in one. Empty paragraphs still count.
            if (paragraphs++ > 0) StrBufAppend(&text, u"\r\n");
            // Reset at each paragraph, so a last paragraph without "algn" comes out as 1 instead
            // of keeping the alignment of the one before.
            it->alignH = 1;
            // The font of a run carries over within a paragraph but not into the next, which
            // starts at the first font again.
            runFont = 0;
        } else if (k == XmlKindStartTag && XlsxNameIs(n, u"pPr")) {
            if (const char16_t* a = XlsxAttr(r, u"algn"))
                for (const auto& v : kHorizontal)
                    if (wcscmp(a, v.name) == 0) it->alignH = v.preset;
            // Skipped once the alignment is taken, so nothing nested in the paragraph properties
            // reaches the branches below.
            XmlSkipElement(r, u"pPr");
        } else if (k == XmlKindStartTag && XlsxNameIs(n, u"r")) {
            // A run without properties keeps the font of the run before it.
            inRun = 1;
        } else if (k == XmlKindEndTag && XlsxNameIs(n, u"r")) {
            inRun = 0;
        } else if (k == XmlKindStartTag && XlsxNameIs(n, u"rPr") && inRun) {
            runFont = ReadRunProps(r, theme);
        } else if (k == XmlKindStartTag && XlsxNameIs(n, u"t") && inRun) {
            inText = 1;
            // The run starts at the length the text has now, so this must come before the
            // characters are added. The runs "ab" and "cd" start at 0 and 2.
            TextRunArrayAppendRun(&runs, text.count, runFont);
        } else if (k == XmlKindEndTag && XlsxNameIs(n, u"t")) {
            inText = 0;
        } else if (k == XmlKindText && inText) {
            // Text is taken inside "t" alone, so white space between elements stays out. Appending
            // lets one "t" arrive in several pieces.
            StrBufAppend(&text, XmlNodeText(r));
        } else if (k == XmlKindStartTag && (XlsxNameIs(n, u"extLst") || XlsxNameIs(n, u"lstStyle") ||
                                            XlsxNameIs(n, u"endParaRPr") || XlsxNameIs(n, u"fld"))) {
            // A field ("fld") is passed over together with the text it shows.
            XmlSkipElement(r, n);
        }
    }
    // An empty body still gives an empty string, not null, so TakeBaseFontOfRuns below has a text
    // to work with.
    XlsxSetText(&it->text, StrBufCStr(&text) != nullptr ? StrBufCStr(&text) : u"");
    // The first run's font has to be taken off before packing, since PackTextRuns packs what is
    // left in the array.
    it->font = TakeBaseFontOfRuns(&runs, it->text);
    if (it->font >= 0) {
        // Releases the runs of an earlier body of the same item before the pointer is replaced.
        FreeBlock(&it->runs);
        it->runs = PackTextRuns(&runs);
    }
    TextRunArrayClear(&runs, 1);
    StrBufClear(&text, 1);
}

// The non-visual properties: id and name, text-box flag, connections.
void ReadNonVisual(XmlReader* r, const char16_t* self, Item* it) {
    for (XlsxElementName name; XlsxNextChild(r, self, &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"cNvPr")) {
            if (const char16_t* id = XlsxAttr(r, u"id")) {
                it->shapeId = XmlParseInt(id);
                // The object id keeps ten bits, so 1025 becomes 1 and two shapes can end up with
                // the same one. Matching must therefore use shapeId.
                it->objectId = it->shapeId & 0x3FF;
            }
            XlsxSetText(&it->name, XlsxAttr(r, u"name"));
            if (const char16_t* h = XlsxAttr(r, u"hidden")) it->hidden = XmlParseBool(h);
        } else if (XlsxNameIs(n, u"stCxn") || XlsxNameIs(n, u"endCxn")) {
            const char16_t* id = XlsxAttr(r, u"id");
            const char16_t* idx = XlsxAttr(r, u"idx");
            const i32 shape = id != nullptr ? XmlParseInt(id) : 0;
            const i32 site = idx != nullptr ? XmlParseInt(idx) : 0;
            // The branch admits two names, "stCxn" and "endCxn", so the first letter is enough to
            // tell which end this is.
            if (n[0] == u's') {
                it->beginId = shape;
                it->beginSite = site;
            } else {
                it->endId = shape;
                it->endSite = site;
            }
        } else if (XlsxNameIs(n, u"spLocks")) {
            const char16_t* v = XlsxAttr(r, u"noChangeArrowheads");
            // ReadShapeProps uses this flag to choose between the older object kinds and plain
            // shapes, so the non-visual properties have to be read before "spPr".
            if (v != nullptr && XmlParseBool(v)) it->legacy = 1;
        } else if (XlsxNameIs(n, u"cNvSpPr")) {
            const char16_t* tb = XlsxAttr(r, u"txBox");
            if (tb != nullptr && XmlParseBool(tb)) {
                // Set before "spPr" is read, where a text box is then kept from taking another
                // kind from its preset outline. The element is not skipped, so the loop goes on to
                // the locks inside it.
                it->objectType = ObjTextBox;
                it->preset = PresetRectangle;
            }
        } else if (XlsxNameIs(n, u"extLst") || XlsxNameIs(n, u"hlinkClick") || XlsxNameIs(n, u"hlinkHover")) {
            XmlSkipElement(r, n);
        }
    }
}

// Where an item is read: its frame, the maps of the groups open around it
// (depth of them) and the theme of its colours.
struct ItemPlace {
    ChartFrame* frame;
    const GroupMap* maps;
    i32 depth;
    const ThemeColourArray* theme;
};

// One "sp", "cxnSp", "pic" or "graphicFrame".
void ReadItem(XmlReader* r, const char16_t* self, i32 what, const ItemPlace& place) {
    ChartFrame* f = place.frame;
    const GroupMap* maps = place.maps;
    const i32 depth = place.depth;
    const ThemeColourArray* theme = place.theme;
    // Zero means "not given" for most fields. The font and the dash need -1 because 0 is a real
    // value for both, and the rectangle is the outline of a shape that names none.
    Item it{};
    it.what = what;
    it.objectType = ObjShape;
    it.preset = PresetRectangle;
    it.font = -1;
    it.dash = -1;
    // "macro" is an attribute of the item's own tag and has to be read before the loop moves the
    // reader on.
    XlsxSetText(&it.macro, XlsxAttr(r, u"macro"));
    i32 legacyShape = 0;
    for (XlsxElementName name; XlsxNextChild(r, self, &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"compatSp")) {
            legacyShape = 1;
        } else if (XlsxNameIs(n, u"nvSpPr") || XlsxNameIs(n, u"nvCxnSpPr") || XlsxNameIs(n, u"nvPicPr") ||
                   XlsxNameIs(n, u"nvGraphicFramePr")) {
            ReadNonVisual(r, n, &it);
        } else if (XlsxNameIs(n, u"spPr")) {
            ReadShapeProps(r, &it, maps, depth, theme);
        } else if (XlsxNameIs(n, u"style")) {
            ReadStyle(r, &it, theme);
        } else if (XlsxNameIs(n, u"txBody")) {
            ReadTextBody(r, u"txBody", &it, theme);
        } else if (XlsxNameIs(n, u"blip")) {
            XlsxSetText(&it.relId, XlsxAttr(r, u"embed"));
        } else if (XlsxNameIs(n, u"srcRect") && what == ItemPicture) {
            // A cropped picture is shown whole.
            for (const char16_t* side : {u"l", u"t", u"r", u"b"})
                if (const char16_t* v = XlsxAttr(r, side); v != nullptr && XmlParseInt(v) != 0)
                    XlsxNoteNotKept(ContentNotKeptDrawingFormats);
        } else if (XlsxNameIs(n, u"chart") && what == ItemChart) {
            XlsxSetText(&it.relId, XlsxAttr(r, u"id"));
        } else if (XlsxNameIs(n, u"xfrm") && what == ItemChart) {
            GroupMap box{};
            const i64 *off = box.off, *ext = box.ext;
            // Frames of charts are read without flips. As for shapes, the offset and extent matter
            // inside a group only.
            ReadXfrm(r, n, nullptr, &box);
            if (depth > 0) {
                it.inGroup = 1;
                it.x = MapAxis(maps, depth, 0, off[0]) - maps[0].off[0];
                it.y = MapAxis(maps, depth, 1, off[1]) - maps[0].off[1];
                it.cx = ScaleAxis(maps, depth, 0, ext[0]);
                it.cy = ScaleAxis(maps, depth, 1, ext[1]);
            }
        } else if (XlsxNameIs(n, u"extLst")) {
            XmlSkipElement(r, n);
        }
    }
    // A frame that names no chart (an object of another program) and a
    // picture without its part are not objects of ours; a frame that names
    // a control's shape of the legacy drawing is that control, read there.
    if ((what == ItemChart || what == ItemPicture) && it.relId == nullptr) {
        // The control's frame is left out silently because it is not lost, whereas other frames
        // without a chart are reported.
        if (!(what == ItemChart && legacyShape)) XlsxNoteNotKept(ContentNotKeptDrawings);
        FreeItem(&it);
        return;
    }
    // A successful append hands the item's blocks over to the frame, so the local copy must not be
    // freed then. On failure it is still the owner.
    if (!GrowArrayAppend(&f->items, it)) FreeItem(&it);
}

// A "grpSp": its members, each at its place inside the anchor.  Nested
// groups are walked in one loop with a level per open group, so that no
// nesting a file holds can use up the stack; a group whose transform finds
// no free map (past the deepest kept) places its members as its parent's.
void ReadGroup(XmlReader* r, ChartFrame* f, GroupMap* maps, const ThemeColourArray* theme) {
    // 1 for each open group that set a map, the outermost first.
    ByteBuf mappedAt{};
    u8 none = 0;
    ByteBufAppendBytes(&mappedAt, &none, 1);
    i32 depth = 0; // maps in use: the open groups that set one
    while (mappedAt.count > 0) {
        const i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (XlsxIsEndOf(r, kind, u"grpSp")) {
            // Taking a group off the stack gives back its map if it had set one. Subtracting the
            // flag keeps depth right for groups that got none.
            depth -= mappedAt.data[--mappedAt.count];
            continue;
        }
        if (kind != XmlKindStartTag) continue;
        XlsxElementName name(r);
        const char16_t* n = name.text;
        // Fetched anew for each token, because opening a nested group appends to the buffer and
        // may move it.
        u8* mapped = &mappedAt.data[mappedAt.count - 1];
        if (XlsxNameIs(n, u"grpSpPr")) {
            for (;;) {
                i32 k2 = XmlNextToken(r);
                if (XlsxIsEndOf(r, k2, u"grpSpPr")) break;
                if (k2 == XmlKindStartTag && XlsxNameIs(XmlNodeName(r), u"xfrm")) {
                    GroupMap m{};
                    ReadXfrm(r, u"xfrm", nullptr, &m);
                    // A group that already has a map writes to its own slot again. With one mapped
                    // group outside, the first transform of a nested group goes to slot 1 and
                    // makes depth 2; a second one computes 2 - 1 = 1 and replaces it.
                    const i32 at = depth - *mapped;
                    // The limit is the size of the array in ReadAnchor, and the two must change
                    // together. Past it the flag stays 0, so closing the group takes nothing off
                    // depth.
                    if (at < 8) {
                        maps[at] = m;
                        depth = at + 1;
                        *mapped = 1;
                    }
                }
            }
        } else if (XlsxNameIs(n, u"grpSp")) {
            if (!ByteBufAppendBytes(&mappedAt, &none, 1)) break;
        } else if (XlsxNameIs(n, u"sp")) {
            ReadItem(r, n, ItemShape, {f, maps, depth, theme});
        } else if (XlsxNameIs(n, u"cxnSp")) {
            ReadItem(r, n, ItemConnector, {f, maps, depth, theme});
        } else if (XlsxNameIs(n, u"pic")) {
            ReadItem(r, n, ItemPicture, {f, maps, depth, theme});
        } else if (XlsxNameIs(n, u"graphicFrame")) {
            ReadItem(r, n, ItemChart, {f, maps, depth, theme});
        } else if (XlsxNameIs(n, u"extLst") || XlsxNameIs(n, u"nvGrpSpPr")) {
            XmlSkipElement(r, n);
        }
    }
    ByteBufClear(&mappedAt, 1);
}

// One anchor element and what it holds.
void ReadAnchor(XmlReader* r, const char16_t* self, i32 kind, FrameArray* frames, const ThemeColourArray* theme) {
    ChartFrame f{};
    f.kind = kind;
    // Two-cell anchors keep this value unless "editAs" says otherwise. The other kinds overwrite
    // it below.
    f.placement = PlaceMoveAndSize;
    f.printed = -1;
    if (kind == 0) {
        const char16_t* editAs = XlsxAttr(r, u"editAs");
        if (editAs != nullptr && XlsxNameIs(editAs, u"absolute")) f.placement = PlaceFixed;
        if (editAs != nullptr && XlsxNameIs(editAs, u"oneCell")) f.placement = PlaceMoveOnly;
    } else {
        f.placement = kind == 1 ? PlaceMoveOnly : PlaceFixed;
    }
    // One set of maps serves all groups of the anchor. Items directly in the anchor are read with
    // depth 0, so the maps are not consulted for them.
    GroupMap maps[8] = {};
    for (XlsxElementName name; XlsxNextChild(r, self, &name);) {
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"from")) {
            ReadCorner(r, u"from", &f.fromCol, &f.fromColOff, &f.fromRow, &f.fromRowOff);
        } else if (XlsxNameIs(n, u"to")) {
            ReadCorner(r, u"to", &f.toCol, &f.toColOff, &f.toRow, &f.toRowOff);
        } else if (XlsxNameIs(n, u"pos")) {
            f.x = ParseLong(XlsxAttr(r, u"x"));
            f.y = ParseLong(XlsxAttr(r, u"y"));
        } else if (XlsxNameIs(n, u"ext")) {
            f.cx = ParseLong(XlsxAttr(r, u"cx"));
            f.cy = ParseLong(XlsxAttr(r, u"cy"));
        } else if (XlsxNameIs(n, u"graphicFrame")) {
            ReadItem(r, n, ItemChart, {&f, maps, 0, theme});
        } else if (XlsxNameIs(n, u"sp")) {
            ReadItem(r, n, ItemShape, {&f, maps, 0, theme});
        } else if (XlsxNameIs(n, u"cxnSp")) {
            ReadItem(r, n, ItemConnector, {&f, maps, 0, theme});
        } else if (XlsxNameIs(n, u"pic")) {
            ReadItem(r, n, ItemPicture, {&f, maps, 0, theme});
        } else if (XlsxNameIs(n, u"grpSp")) {
            ReadGroup(r, &f, maps, theme);
        } else if (XlsxNameIs(n, u"clientData")) {
            const char16_t* p = XlsxAttr(r, u"fPrintsWithSheet");
            // A "clientData" without the attribute means printed. An anchor with no "clientData"
            // keeps -1, which leaves the flags of the new object as they are.
            f.printed = p == nullptr || XmlParseBool(p) ? 1 : 0;
        }
    }
    // An anchor with no usable item is dropped here. After a successful append the array owns the
    // items, so the local frame is freed in the other cases alone.
    if (f.items.count == 0 || !GrowArrayAppend(frames, f)) FreeFrame(&f);
}

// The anchors of a choice of alternate content; the fallback repeats them
// for programs that do not know the choice.
void ReadAlternateContent(XmlReader* r, FrameArray* frames, const ThemeColourArray* theme) {
    i32 inChoice = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"AlternateContent")) return;
        // Leaving the choice closes the gate, so an anchor outside it is not gathered.
        if (kind == XmlKindEndTag && XlsxNameIs(XmlNodeName(r), u"Choice")) inChoice = 0;
        if (kind != XmlKindStartTag) continue;
        XlsxElementName name(r);
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"Choice") && !inChoice)
            inChoice = 1;
        else if (XlsxNameIs(n, u"Fallback"))
            XmlSkipElement(r, u"Fallback");
        else if (inChoice && XlsxNameIs(n, u"twoCellAnchor"))
            ReadAnchor(r, u"twoCellAnchor", 0, frames, theme);
        else if (inChoice && XlsxNameIs(n, u"oneCellAnchor"))
            ReadAnchor(r, u"oneCellAnchor", 1, frames, theme);
        else if (inChoice && XlsxNameIs(n, u"absoluteAnchor"))
            ReadAnchor(r, u"absoluteAnchor", 2, frames, theme);
    }
}

// Gathers the anchors of the drawing part; 0 when it is missing.
i32 ReadFrames(ZipArchive* a, XmlReader* r, const char16_t* target, FrameArray* frames, const ThemeColourArray* theme) {
    if (!XlsxOpenTargetPart(a, r, target)) return 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        XlsxElementName name(r);
        const char16_t* n = name.text;
        if (XlsxNameIs(n, u"twoCellAnchor"))
            ReadAnchor(r, u"twoCellAnchor", 0, frames, theme);
        else if (XlsxNameIs(n, u"oneCellAnchor"))
            ReadAnchor(r, u"oneCellAnchor", 1, frames, theme);
        else if (XlsxNameIs(n, u"absoluteAnchor"))
            ReadAnchor(r, u"absoluteAnchor", 2, frames, theme);
        else if (XlsxNameIs(n, u"AlternateContent"))
            ReadAlternateContent(r, frames, theme);
    }
    // The part is closed before returning, because the callers open the relationships, charts and
    // pictures of the same package next.
    ZipClosePart(a);
    return 1;
}

// The result points into rels and is good for as long as that list lives. An id that is unknown,
// has no target or names something other than a chart gives null.
const Relationship* ChartRelationship(const RelationshipArray* rels, const char16_t* id) {
    const Relationship* rel = FindRelationshipById(rels, id);
    if (rel == nullptr || rel->target == nullptr || rel->type == nullptr || !IsChartType(rel->type)) return nullptr;
    return rel;
}

// A Target as the rest of the read names parts: an absolute one
// ("/xl/drawings/drawing1.xml") in the relative form ("../drawings/...").
void RelativeTarget(const char16_t* target, StrBuf* out) {
    StrBufClear(out, 0);
    if (wcsncmp(target, u"/xl/", 4) == 0) {
        StrBufAppend(out, u"../");
        // Steps over the four characters of "/xl/" that "../" has replaced. A target without that
        // prefix is passed on unchanged.
        target += 4;
    }
    StrBufAppend(out, target);
}

// Reads the chart part; a damaged part leaves the chart at its defaults.
void ReadChartOrReset(ZipArchive* a, XmlReader* r, const char16_t* target, Chart* chart, const StrArray* books,
                      const ThemeColourArray* theme) {
    if (!XlsxReadChartPart(a, r, target, chart, books, theme)) {
        // The failed read may have filled part of the chart, so it is emptied before the defaults
        // go in.
        ClearChart(chart);
        InitChart(chart);
    }
}

i32 ColumnWidthEmu(i32 sheet, i32 col) {
    i32 px = Host.ColumnWidthPixels100(CurrentBook, sheet, col);
    // Pixels become EMU at 914400 to the inch: 64 pixels at 96 dpi are 609600. An unknown
    // resolution gives 0, which ColumnPosOf handles.
    return ScreenDpiX > 0 ? MulDivRound(px, 914400, ScreenDpiX) : 0;
}

i32 RowHeightEmu(const SheetGrid* g, i32 row) { return TwipsToEmu(RowHeightStored(g, row)); }

// The cell position of an EMU offset from the start of a cell, walking on
// while the offset reaches past a cell.
GridPos ColumnPosOf(i32 sheet, i32 col, i64 emu) {
    // With columns 609600 wide, an offset of 700000 from column 2 moves on to column 3 with 90400
    // left. The walk stops at the sheet's last column even if some offset remains.
    for (; col < SheetColumns - 1; ++col) {
        i32 w = ColumnWidthEmu(sheet, col);
        if (w <= 0 || emu < w) break;
        emu -= w;
    }
    i32 w = ColumnWidthEmu(sheet, col);
    // The place within the column is in 1024ths: 90400 * 1024 / 609600 gives 151. The limit of
    // 1023 catches an offset beyond the last column, and a column without width gives 0 instead of
    // a division by zero.
    return GridPos{col, w > 0 ? i32(emu * 1024 / w < 1023 ? emu * 1024 / w : 1023) : 0};
}

GridPos RowPosOf(const SheetGrid* g, i32 row, i64 emu) {
    for (; row < SheetRows - 1; ++row) {
        i32 h = RowHeightEmu(g, row);
        if (h <= 0 || emu < h) break;
        emu -= h;
    }
    i32 h = RowHeightEmu(g, row);
    // Rows are divided into 256ths, not 1024ths: 127000 into a row of 254000 gives 128. The upper
    // limit is 255.
    return GridPos{row, h > 0 ? i32(emu * 256 / h < 255 ? emu * 256 / h : 255) : 0};
}

void AnchorFromFrame(const ChartFrame& f, i32 sheet, const SheetGrid* g, AnchorCorner anchor[2]) {
    if (f.kind == 2) {
        // An absolute anchor is measured from the top left cell of the sheet, both corners alike.
        anchor[0] = AnchorCorner{ColumnPosOf(sheet, 0, f.x), RowPosOf(g, 0, f.y)};
        anchor[1] = AnchorCorner{ColumnPosOf(sheet, 0, f.x + f.cx), RowPosOf(g, 0, f.y + f.cy)};
        return;
    }
    // Offsets of cell anchors go through the same walk, so one that is longer than its cell lands
    // in a later cell.
    anchor[0] = AnchorCorner{ColumnPosOf(sheet, f.fromCol, f.fromColOff), RowPosOf(g, f.fromRow, f.fromRowOff)};
    if (f.kind == 1)
        anchor[1] = AnchorCorner{ColumnPosOf(sheet, f.fromCol, f.fromColOff + f.cx),
                                 RowPosOf(g, f.fromRow, f.fromRowOff + f.cy)};
    else
        anchor[1] = AnchorCorner{ColumnPosOf(sheet, f.toCol, f.toColOff), RowPosOf(g, f.toRow, f.toRowOff)};
}

// A group member's corners: its place from the anchor's first corner.
void AnchorOfMember(const ChartFrame& f, const Item& it, i32 sheet, const SheetGrid* g, AnchorCorner anchor[2]) {
    // The starting point is the anchor's first corner as AnchorFromFrame takes it: the sheet's
    // origin plus x and y for an absolute anchor, the "from" cell and its offsets otherwise.
    const i32 col = f.kind == 2 ? 0 : f.fromCol, row = f.kind == 2 ? 0 : f.fromRow;
    const i64 colOff = f.kind == 2 ? f.x : f.fromColOff, rowOff = f.kind == 2 ? f.y : f.fromRowOff;
    // A member left of or above the corner is moved to it. Its size is added to the moved
    // position, so x -500 with cx 2000 covers 0 to 2000.
    const i64 x = it.x < 0 ? 0 : it.x, y = it.y < 0 ? 0 : it.y;
    anchor[0] = AnchorCorner{ColumnPosOf(sheet, col, colOff + x), RowPosOf(g, row, rowOff + y)};
    anchor[1] = AnchorCorner{ColumnPosOf(sheet, col, colOff + x + it.cx), RowPosOf(g, row, rowOff + y + it.cy)};
}

// The fill and line a shape or picture is given.  The window's own
// colours are those of an object without a colour of its own, and the thin
// line that of one without a width: they leave the property absent.  A
// line or connector has no inside: its fill is not read.
void SetFillAndLine(DrawingObject* o, const Item& it) {
    // Removing the property matters when one was set before: a freeform gets a fill colour ahead
    // of this call, and an automatic fill has to take it away again.
    auto colour = [&](u32 id, u32 value) {
        if (value == ShapeColourAutomatic)
            RemoveShapeProp(o, id);
        else
            SetShapeProp(o, id, value);
    };
    // The test looks at the object, not the item, so the caller sets the object's type and flags
    // before calling.
    if (it.fillSet && !IsLineOrConnector(o)) {
        // The two values differ in the low half alone, which carries on or off. The same pattern
        // holds for the line below.
        SetShapeProp(o, PropFillBooleans, it.fillOn ? 0x00110010 : 0x00110000);
        if (it.fillOn) colour(PropFillColor, it.fill);
        // A fill that is off still records its colour when the file gave one in the extension.
        if (!it.fillOn && it.hiddenFillSet) colour(PropFillColor, it.hiddenFill);
    }
    if (it.lineSet) {
        SetShapeProp(o, PropLineBooleans, it.lineOn ? 0x00080008 : 0x00080000);
        if (it.lineOn) colour(PropLineColor, it.line);
        if (!it.lineOn && it.hiddenLineSet) colour(PropLineColor, it.hiddenLine);
    }
    if (it.lineWidth > 0 && it.lineWidth != DefaultLineWidthEmu) SetShapeProp(o, PropLineWidth, u32(it.lineWidth));
}

// The shape properties every chart object carries (fill, line and
// protection as a new chart object has them).
// clang-format off
constexpr u32 kChartProps[][2] = {
    {127, 0x1040104}, {191, 0x80008}, {385, 0x800004E}, {387, 0x800004D}, {447, 0x110010},
    {448, 0x800004D}, {511, 0x80008}, {575, 0x20000}, {959, 0x80000},
};
// clang-format on

} // namespace

void XlsxReadDrawingCharts(ZipArchive* a, XmlReader* r, const char16_t* target, const XlsxDrawingInputs& in) {
    const StrArray* books = in.books;
    const ThemeColourArray* theme = in.theme;
    XlsxMediaCache* media = in.media;
    const IntArray* controlIds = in.controlIds;
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || target == nullptr) return;
    // The objects go to the active sheet of the current workbook, so the caller must have made the
    // sheet being read the active one.
    const i32 sheet = book->activeSheet;
    SheetGrid* g = SheetGridOf(ActiveSheetOf(book));
    if (g == nullptr) return;
    StrBuf relative{};
    RelativeTarget(target, &relative);
    FrameArray frames{};
    if (!ReadFrames(a, r, StrBufCStr(&relative), &frames, theme) || frames.count == 0) {
        // Freed here too, since this path returns before the common clean-up at the end.
        FreeFrames(&frames);
        StrBufClear(&relative, 1);
        return;
    }
    RelationshipArray rels{};
    XlsxReadPartRels(a, r, StrBufCStr(&relative), &rels);
    // The folder of the drawing, against which its targets resolve.
    StrBuf drawingPart{};
    // Picture targets are relative to the drawing part, so its full name is worked out while the
    // relative form is still at hand.
    XlsxResolvePartName(StrBufCStr(&relative), &drawingPart);
    StrBufClear(&relative, 1);
    // The file's ids of the objects made, and their shape ids, for the
    // connectors' ends.
    GrowArray<i32> fileIds{}, shapeIds{};
    // These point at items inside frames, so frames must neither grow nor be freed until the
    // connector rules are made.
    GrowArray<const Item*> connectors{};
    GrowArray<u32> connectorShapes{};
    for (i32 i = 0; i < frames.count; ++i) {
        const ChartFrame& f = frames.data[i];
        for (i32 m = 0; m < f.items.count; ++m) {
            const Item& it = f.items.data[m];
            i32 control = 0;
            // A shape whose id is among controlIds is passed over, so that no second object is
            // made for the control. Without a list the loop does not run.
            for (i32 c = 0; controlIds != nullptr && c < controlIds->count && it.what == ItemShape; ++c)
                control |= controlIds->data[c] == it.shapeId;
            if (control) continue;
            const Relationship* rel = nullptr;
            if (it.what == ItemChart && (rel = ChartRelationship(&rels, it.relId)) == nullptr) {
                // Reported and left out before an object is made, so there is nothing to undo.
                XlsxNoteNotKept(ContentNotKeptDrawings);
                continue;
            }
            DrawingObject* o = NewDrawingObject();
            if (o == nullptr) break;
            o->placement = f.placement;
            if (it.inGroup)
                AnchorOfMember(f, it, sheet, g, o->anchor);
            else
                AnchorFromFrame(f, sheet, g, o->anchor);
            if (it.name != nullptr) XlsxSetText(&o->name, it.name);
            if (it.what == ItemChart) {
                o->objectType = ObjChart;
                o->objectFlags = NewObjectFlags;
                for (const auto& p : kChartProps) SetShapeProp(o, p[0], p[1]);
                o->chart = NewChart();
                if (o->chart == nullptr) {
                    // The object has not been added to the sheet yet, so it has to be freed here.
                    // The break leaves this anchor's items, and the next anchor is still tried.
                    FreeDrawingObject(&o);
                    break;
                }
                ReadChartOrReset(a, r, rel->target, o->chart, books, theme);
                // NewObjectFlags stands unless the file says not to print, so both -1 and 1 need
                // no change here.
                if (f.printed == 0) o->objectFlags &= ~ObjectPrintable;
                AddDrawingObject(CurrentBook, sheet, o, 1);
                continue;
            }
            o->shapeFlags = 0x00000A00 | it.flips;
            // Files often carry an empty macro attribute, and that must not be compiled as a
            // formula.
            if (it.macro != nullptr && it.macro[0] != 0)
                XlsxCompileFormula(it.macro, &o->formulas[0], {.externBooks = books});
            if (it.what == ItemPicture) {
                o->objectType = ObjPicture;
                o->presetType = 75;
                o->objectFlags = NewObjectFlags;
                const Relationship* image = FindRelationshipById(&rels, it.relId);
                // Stays -1 when the relationship is missing, is not an image or its part cannot be
                // read. All these cases end in the empty frame below.
                i32 index = -1;
                if (image != nullptr && image->target != nullptr && image->type != nullptr &&
                    IsType(image->type, RelImage)) {
                    StrBuf part{};
                    if (XlsxPackagePartName(StrBufCStr(&drawingPart), image->target, &part))
                        index = XlsxReadImagePart(a, StrBufCStr(&part), media);
                    StrBufClear(&part, 1);
                }
                // A missing or damaged picture leaves an empty frame.
                if (index >= 0)
                    SetPictureIndex(o, index + 1);
                else
                    XlsxNoteNotKept(ContentNotKeptDrawings);
                SetFillAndLine(o, it);
            } else {
                o->objectType = it.what == ItemConnector ? ObjShape : it.objectType;
                o->presetType = it.preset;
                if (it.what == ItemConnector) {
                    // Set before SetFillAndLine, which must recognise the object as a connector to
                    // leave out the fill.
                    o->shapeFlags |= ShapeConnector;
                    SetShapeProp(o, PropConnectorStyle, u32(it.connectorStyle));
                }
                if (it.custom) {
                    SetShapeProp(o, PropTextBooleans, 0x00080008);
                    SetShapeProp(o, PropGeometryBooleans, 0x00010001);
                    // Written ahead of SetFillAndLine on purpose: this is a starting colour, and
                    // the item's own fill replaces or removes it.
                    SetShapeProp(o, PropFillColor, 0x08000009);
                    SetShapeProp(o, PropGroupBooleans, 0x00080000);
                    if (it.vertices != nullptr && it.segments != nullptr) {
                        SetShapeProp(o, PropGeoRight, u32(it.geoRight));
                        SetShapeProp(o, PropGeoBottom, u32(it.geoBottom));
                        SetShapeProp(o, PropShapePath, 4);
                        // The object gets a copy because FreeFrames releases the item's own blocks
                        // at the end. The packed runs further down are copied for the same reason.
                        SetShapePropBlock(o, kVertexBlockId, CopyBlock(it.vertices));
                        SetShapePropBlock(o, kSegmentBlockId, CopyBlock(it.segments));
                    }
                }
                SetFillAndLine(o, it);
                // Zero is a real dash, solid, and is written. The value -1 leaves the property
                // out.
                if (it.dash >= 0) SetShapeProp(o, PropLineDashing, u32(it.dash));
                if (it.rotation != 0) SetShapeProp(o, PropRotation, u32(it.rotation));
                if (it.headArrow != 0) SetShapeProp(o, PropLineStartArrow, u32(it.headArrow));
                if (it.tailArrow != 0) SetShapeProp(o, PropLineEndArrow, u32(it.tailArrow));
                if (it.text != nullptr && it.text[0] != 0) XlsxSetText(&o->text, it.text);
                if (it.font >= 0) o->fontIndex = it.font;
                if (it.runs != nullptr) o->textRuns = CopyPackedRuns(it.runs);
                o->textAlignH = it.alignH;
                o->textAlignV = it.alignV;
            }
            if (it.hidden) SetDrawingObjectVisible(o, 0);
            // Both tests are needed because -1 must change nothing.
            if (f.printed == 1) o->objectFlags |= ObjectPrintable;
            if (f.printed == 0) o->objectFlags &= ~ObjectPrintable;
            const i32 at = AddDrawingObject(CurrentBook, sheet, o, 1);
            if (at < 0) continue;
            // Read back after adding, because the ids that connector rules use are those the sheet
            // holds, not the file's.
            const u32 shapeId = g->drawingObjects.data[at]->shapeId;
            // If the second append fails, the first is taken back, so the two lists keep the same
            // length. The connector lists below do likewise.
            if (it.shapeId > 0 && GrowArrayAppend(&fileIds, it.shapeId) && !GrowArrayAppend(&shapeIds, i32(shapeId)))
                --fileIds.count;
            if (it.what == ItemConnector && (it.beginId > 0 || it.endId > 0) && GrowArrayAppend(&connectors, &it) &&
                !GrowArrayAppend(&connectorShapes, shapeId))
                --connectors.count;
        }
    }
    // A connector's rule: the shapes its ends are attached to, by the ids
    // the sheet gave them.
    auto shapeOf = [&](i32 fileId) -> u32 {
        // Runs after all objects have been added, so a connector may name a shape that comes later
        // in the drawing. The first entry wins when ids repeat. A free end has id 0, which is not
        // recorded in the list, and so gives 0.
        for (i32 k = 0; k < fileIds.count; ++k)
            if (fileIds.data[k] == fileId) return u32(shapeIds.data[k]);
        return 0;
    };
    for (i32 k = 0; k < connectors.count; ++k) {
        const Item& it = *connectors.data[k];
        ConnectorRule* rule = NewConnectorRule();
        if (rule == nullptr) break;
        rule->connectorShape = connectorShapes.data[k];
        rule->beginShape = shapeOf(it.beginId);
        rule->endShape = shapeOf(it.endId);
        // An end without a shape gets site -1, since 0 is a valid site number.
        rule->beginSite = rule->beginShape != 0 ? it.beginSite : -1;
        rule->endSite = rule->endShape != 0 ? it.endSite : -1;
        // Computed from the count before the append, so the rules get even ids in order: 4 for the
        // first on a sheet, then 6 and 8. Rules already on the sheet are counted in.
        rule->ruleId = u32(2 * (g->connectorRules.count + 2));
        if (!GrowArrayAppend(&g->connectorRules, rule)) FreeConnectorRule(&rule);
    }
    GrowArrayClearPlain(&fileIds, 1);
    GrowArrayClearPlain(&shapeIds, 1);
    GrowArrayClearPlain(&connectors, 1);
    GrowArrayClearPlain(&connectorShapes, 1);
    StrBufClear(&drawingPart, 1);
    FreeRelationshipList(&rels, 1);
    // Released last, since the connectors and their rules read the items up to this point.
    FreeFrames(&frames);
}

void XlsxReadChartsheetChart(ZipArchive* a, XmlReader* r, const char16_t* drawingTarget, Chart* chart,
                             const StrArray* books, const ThemeColourArray* theme) {
    if (chart == nullptr || drawingTarget == nullptr) return;
    StrBuf relative{};
    RelativeTarget(drawingTarget, &relative);
    FrameArray frames{};
    // The result can be ignored: a missing part leaves no frames, the loop does not run and the
    // chart stays as the caller passed it.
    ReadFrames(a, r, StrBufCStr(&relative), &frames, theme);
    RelationshipArray rels{};
    if (frames.count > 0) XlsxReadPartRels(a, r, StrBufCStr(&relative), &rels);
    StrBufClear(&relative, 1);
    for (i32 i = 0; i < frames.count; ++i) {
        const ChartFrame& f = frames.data[i];
        const Relationship* rel = nullptr;
        // The search goes on past chart frames whose relationship does not lead to a chart, and
        // stops at the first that does.
        for (i32 m = 0; m < f.items.count && rel == nullptr; ++m)
            if (f.items.data[m].what == ItemChart) rel = ChartRelationship(&rels, f.items.data[m].relId);
        if (rel == nullptr) continue;
        ReadChartOrReset(a, r, rel->target, chart, books, theme);
        // A chart sheet has one chart, so the first one found is read and later frames are left
        // alone.
        break;
    }
    FreeRelationshipList(&rels, 1);
    FreeFrames(&frames);
}
