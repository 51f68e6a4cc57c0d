// The chart frames of drawing parts: each anchor of a worksheet drawing
// that holds a graphic frame naming a chart becomes a chart object at that
// anchor, and a chart sheet's drawing names the sheet's chart.  The drawing
// is walked first and its frames gathered, so that the chart parts are read
// only after the drawing part is closed (the package hands out one member at
// a time and the reader is shared).
#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/xlsxchart.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// 1 when a relationship type is the chart type.
i32 IsChartType(const char16_t* type) {
    const char* want = RelChart;
    for (; *type != 0 && char16_t(u8(*want)) == *type; ++type, ++want) {
    }
    return *type == 0 && *want == 0;
}

// One chart frame of a drawing: its anchor in EMU and its relationship Id.
struct ChartFrame {
    i32 kind; // 0 two cells, 1 one cell, 2 absolute
    i32 placement;
    i32 fromCol, fromRow, toCol, toRow;
    i64 fromColOff, fromRowOff, toColOff, toRowOff;
    i64 x, y, cx, cy;
    char16_t* relId;
    char16_t* name;
};
using FrameArray = GrowArray<ChartFrame>;

void FreeFrames(FrameArray* frames) {
    for (i32 i = 0; i < frames->count; ++i) {
        FreeBlock(&frames->data[i].relId);
        FreeBlock(&frames->data[i].name);
    }
    GrowArrayClearPlain(frames, 1);
}

const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (XlsxNameIs(XmlAttrName(r, i), name)) return XmlAttrValue(r, i);
    return nullptr;
}

i64 ParseLong(const char16_t* v) {
    if (v == nullptr) return 0;
    double d = XmlParseNumber(v);
    return d > 4e15 || d < -4e15 ? 0 : i64(d);
}

// A "from" or "to" corner: col, colOff, row, rowOff.
void ReadCorner(XmlReader* r, const char16_t* self, i32* col, i64* colOff, i32* row, i64* rowOff) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, self)) return;
        if (kind != XmlKindStartTag) continue;
        static const char16_t* const kNames[] = {u"col", u"colOff", u"row", u"rowOff"};
        i32 which = FindSortedName(kNames, 4, XmlNodeName(r));
        if (which < 0) continue;
        StrBuf text{};
        XlsxReadElementText(r, kNames[which], &text);
        const char16_t* t = StrBufCStr(&text);
        i64 v = ParseLong(t != nullptr ? t : u"0");
        switch (which) {
            case 0: *col = i32(v < 0 ? 0 : v >= SheetColumns ? SheetColumns - 1 : v); break;
            case 1: *colOff = v < 0 ? 0 : v; break;
            case 2: *row = i32(v < 0 ? 0 : v >= SheetRows ? SheetRows - 1 : v); break;
            case 3: *rowOff = v < 0 ? 0 : v; break;
        }
        StrBufClear(&text, 1);
    }
}

// One anchor element; a frame is kept when it holds a chart reference.
void ReadAnchor(XmlReader* r, const char16_t* self, i32 kind, FrameArray* frames) {
    ChartFrame f{};
    f.kind = kind;
    f.placement = PlaceMoveAndSize;
    if (kind == 0) {
        const char16_t* editAs = Attr(r, u"editAs");
        if (editAs != nullptr && XlsxNameIs(editAs, u"absolute")) f.placement = PlaceFixed;
        if (editAs != nullptr && XlsxNameIs(editAs, u"oneCell")) f.placement = PlaceMoveOnly;
    } else {
        f.placement = kind == 1 ? PlaceMoveOnly : PlaceFixed;
    }
    i32 inFrame = 0;
    for (;;) {
        i32 k = XmlNextToken(r);
        if (XlsxIsEndOf(r, k, self)) break;
        if (k == XmlKindEndTag && XlsxNameIs(XmlNodeName(r), u"graphicFrame")) inFrame = 0;
        if (k != XmlKindStartTag) continue;
        const char16_t* n = XmlNodeName(r);
        if (XlsxNameIs(n, u"from")) {
            ReadCorner(r, u"from", &f.fromCol, &f.fromColOff, &f.fromRow, &f.fromRowOff);
        } else if (XlsxNameIs(n, u"to")) {
            ReadCorner(r, u"to", &f.toCol, &f.toColOff, &f.toRow, &f.toRowOff);
        } else if (XlsxNameIs(n, u"pos") && !inFrame) {
            f.x = ParseLong(Attr(r, u"x"));
            f.y = ParseLong(Attr(r, u"y"));
        } else if (XlsxNameIs(n, u"ext") && !inFrame) {
            f.cx = ParseLong(Attr(r, u"cx"));
            f.cy = ParseLong(Attr(r, u"cy"));
        } else if (XlsxNameIs(n, u"graphicFrame")) {
            inFrame = 1;
        } else if (XlsxNameIs(n, u"cNvPr") && inFrame) {
            XlsxSetText(&f.name, Attr(r, u"name"));
        } else if (XlsxNameIs(n, u"chart") && inFrame) {
            XlsxSetText(&f.relId, Attr(r, u"id"));
        } else if (XlsxNameIs(n, u"sp") || XlsxNameIs(n, u"pic") || XlsxNameIs(n, u"grpSp") ||
                   XlsxNameIs(n, u"cxnSp")) {
            // Shapes and pictures belong to the drawing reader, which is
            // not there yet: the open names them.
            XlsxNoteNotKept(ContentNotKeptDrawings);
            XmlSkipElement(r, n[0] == u's' ? u"sp" : n[0] == u'p' ? u"pic" : n[1] == u'r' ? u"grpSp" : u"cxnSp");
        }
    }
    if (f.relId == nullptr || !GrowArrayAppend(frames, f)) {
        FreeBlock(&f.relId);
        FreeBlock(&f.name);
    }
}

// Gathers the chart frames of the drawing part; 0 when it is missing.
i32 ReadFrames(ZipArchive* a, XmlReader* r, const char16_t* target, FrameArray* frames) {
    StrBuf name{};
    XlsxResolvePartName(target, &name);
    i32 opened = ZipOpenPart(a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (!opened) return 0;
    XmlReaderInit(r, a->data, i32(a->size), 0);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* n = XmlNodeName(r);
        if (XlsxNameIs(n, u"twoCellAnchor"))
            ReadAnchor(r, u"twoCellAnchor", 0, frames);
        else if (XlsxNameIs(n, u"oneCellAnchor"))
            ReadAnchor(r, u"oneCellAnchor", 1, frames);
        else if (XlsxNameIs(n, u"absoluteAnchor"))
            ReadAnchor(r, u"absoluteAnchor", 2, frames);
    }
    ZipClosePart(a);
    return 1;
}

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
        target += 4;
    }
    StrBufAppend(out, target);
}

// Reads the chart part; a damaged part leaves the chart at its defaults.
void ReadChartOrReset(ZipArchive* a, XmlReader* r, const char16_t* target, Chart* chart, const StrArray* books,
                      const ThemeColourArray* theme) {
    if (!XlsxReadChartPart(a, r, target, chart, books, theme)) {
        ClearChart(chart);
        InitChart(chart);
    }
}

i32 ColumnWidthEmu(i32 sheet, i32 col) {
    i32 px = Host.ColumnWidthPixels100(CurrentBook, sheet, col);
    return ScreenDpiX > 0 ? MulDivRound(px, 914400, ScreenDpiX) : 0;
}

i32 RowHeightEmu(const SheetGrid* g, i32 row) { return TwipsToEmu(RowHeightStored(g, row)); }

// The cell position of an EMU offset from the start of a cell, walking on
// while the offset reaches past a cell.
GridPos ColumnPosOf(i32 sheet, i32 col, i64 emu) {
    for (; col < SheetColumns - 1; ++col) {
        i32 w = ColumnWidthEmu(sheet, col);
        if (w <= 0 || emu < w) break;
        emu -= w;
    }
    i32 w = ColumnWidthEmu(sheet, col);
    return GridPos{col, w > 0 ? i32(emu * 1024 / w < 1023 ? emu * 1024 / w : 1023) : 0};
}

GridPos RowPosOf(const SheetGrid* g, i32 row, i64 emu) {
    for (; row < SheetRows - 1; ++row) {
        i32 h = RowHeightEmu(g, row);
        if (h <= 0 || emu < h) break;
        emu -= h;
    }
    i32 h = RowHeightEmu(g, row);
    return GridPos{row, h > 0 ? i32(emu * 256 / h < 255 ? emu * 256 / h : 255) : 0};
}

void AnchorFromFrame(const ChartFrame& f, i32 sheet, const SheetGrid* g, AnchorCorner anchor[2]) {
    if (f.kind == 2) {
        anchor[0] = AnchorCorner{ColumnPosOf(sheet, 0, f.x), RowPosOf(g, 0, f.y)};
        anchor[1] = AnchorCorner{ColumnPosOf(sheet, 0, f.x + f.cx), RowPosOf(g, 0, f.y + f.cy)};
        return;
    }
    anchor[0] = AnchorCorner{ColumnPosOf(sheet, f.fromCol, f.fromColOff), RowPosOf(g, f.fromRow, f.fromRowOff)};
    if (f.kind == 1)
        anchor[1] = AnchorCorner{ColumnPosOf(sheet, f.fromCol, f.fromColOff + f.cx),
                                 RowPosOf(g, f.fromRow, f.fromRowOff + f.cy)};
    else
        anchor[1] = AnchorCorner{ColumnPosOf(sheet, f.toCol, f.toColOff), RowPosOf(g, f.toRow, f.toRowOff)};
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

void XlsxReadDrawingCharts(ZipArchive* a, XmlReader* r, const char16_t* target, const StrArray* books,
                           const ThemeColourArray* theme) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || target == nullptr) return;
    const i32 sheet = book->activeSheet;
    SheetGrid* g = SheetGridOf(ActiveSheetOf(book));
    if (g == nullptr) return;
    StrBuf relative{};
    RelativeTarget(target, &relative);
    FrameArray frames{};
    if (!ReadFrames(a, r, StrBufCStr(&relative), &frames) || frames.count == 0) {
        FreeFrames(&frames);
        StrBufClear(&relative, 1);
        return;
    }
    RelationshipArray rels{};
    XlsxReadPartRels(a, r, StrBufCStr(&relative), &rels);
    StrBufClear(&relative, 1);
    for (i32 i = 0; i < frames.count; ++i) {
        const ChartFrame& f = frames.data[i];
        const Relationship* rel = ChartRelationship(&rels, f.relId);
        if (rel == nullptr) continue;
        DrawingObject* o = NewDrawingObject();
        if (o == nullptr) break;
        o->objectType = ObjChart;
        o->placement = f.placement;
        o->objectFlags = 0x6011;
        AnchorFromFrame(f, sheet, g, o->anchor);
        for (const auto& p : kChartProps) SetShapeProp(o, p[0], p[1]);
        if (f.name != nullptr) XlsxSetText(&o->name, f.name);
        o->chart = NewChart();
        if (o->chart == nullptr) {
            FreeDrawingObject(&o);
            break;
        }
        ReadChartOrReset(a, r, rel->target, o->chart, books, theme);
        AddDrawingObject(CurrentBook, sheet, o, 1);
    }
    FreeRelationshipList(&rels, 1);
    FreeFrames(&frames);
}

void XlsxReadChartsheetChart(ZipArchive* a, XmlReader* r, const char16_t* drawingTarget, Chart* chart,
                             const StrArray* books, const ThemeColourArray* theme) {
    if (chart == nullptr || drawingTarget == nullptr) return;
    StrBuf relative{};
    RelativeTarget(drawingTarget, &relative);
    FrameArray frames{};
    ReadFrames(a, r, StrBufCStr(&relative), &frames);
    RelationshipArray rels{};
    if (frames.count > 0) XlsxReadPartRels(a, r, StrBufCStr(&relative), &rels);
    StrBufClear(&relative, 1);
    for (i32 i = 0; i < frames.count; ++i) {
        const Relationship* rel = ChartRelationship(&rels, frames.data[i].relId);
        if (rel == nullptr) continue;
        ReadChartOrReset(a, r, rel->target, chart, books, theme);
        break;
    }
    FreeRelationshipList(&rels, 1);
    FreeFrames(&frames);
}
