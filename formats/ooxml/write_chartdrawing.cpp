// The drawing parts that hold charts and the parts of chart sheets: a
// worksheet's chart objects as graphic frames at their anchors, a chart
// sheet as its sheet part (XML or binary), a drawing with one frame that
// covers the sheet, and the relationships between them.  Every chart goes
// to a chart part of its own.
#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxchart.h"
#include "foundation/memory.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/units.h"
#include "platform/wcrt.h"

namespace {

constexpr const char* kDrawingType = "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr const char* kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr const char* NsChart = "http://schemas.openxmlformats.org/drawingml/2006/chart";

void AddOverride(XlsxSaveState* s, const char* folder, i32 n, const char* type) {
    StrBuf t{};
    StrBufAppendAscii(&t, "<Override PartName=\"/xl/");
    StrBufAppendAscii(&t, folder);
    StrBufAppendInt(&t, n);
    StrBufAppendAscii(&t, ".xml\" ContentType=\"");
    StrBufAppendAscii(&t, type);
    StrBufAppendAscii(&t, "\"/>");
    StrBufCStr(&t);
    if (!StrArrayAppend(&s->overrides, t.data)) StrBufClear(&t, 1);
}

void BeginNumberedPart(ZipWriter* w, const char16_t* prefix, i32 n, const char16_t* suffix, i32 xml) {
    StrBuf name{};
    StrBufAppend(&name, prefix);
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, suffix);
    if (xml)
        ZipBeginXmlPart(w, StrBufCStr(&name), 8);
    else
        ZipBeginPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
}

// A relationships part of one relationship "rId1".
void WriteSingleRels(ZipWriter* w, const char16_t* prefix, i32 n, const char16_t* suffix, const char* type,
                     const char* targetPrefix, i32 target) {
    BeginNumberedPart(w, prefix, n, suffix, 1);
    PartWriteAscii(w, "<Relationships");
    PartWriteAttr(w, "xmlns", NsPackageRelationships);
    PartWriteAscii(w, "><Relationship Id=\"rId1\"");
    PartWriteAttr(w, "Type", type);
    PartWriteAscii(w, " Target=\"");
    PartWriteAscii(w, targetPrefix);
    PartWriteInt(w, target);
    PartWriteAscii(w, ".xml\"/></Relationships>");
    ZipEndPart(w);
}

void WriteFrame(ZipWriter* w, i32 id, const char16_t* name, i32 k, i32 noGroup) {
    PartWriteAscii(w, "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr");
    PartWriteAttrInt(w, "id", id);
    if (name != nullptr && name[0] != 0) {
        PartWriteAttrText(w, "name", name);
    } else {
        PartWriteAscii(w, " name=\"Chart ");
        PartWriteInt(w, id - 1);
        PartWriteAscii(w, "\"");
    }
    PartWriteAscii(w, "/><xdr:cNvGraphicFramePr>");
    PartWriteAscii(w, noGroup ? "<a:graphicFrameLocks noGrp=\"1\"/>" : "<a:graphicFrameLocks/>");
    PartWriteAscii(w, "</xdr:cNvGraphicFramePr></xdr:nvGraphicFramePr><xdr:xfrm><a:off x=\"0\" y=\"0\"/>"
                      "<a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic>");
    PartWriteAscii(w, "<a:graphicData");
    PartWriteAttr(w, "uri", NsChart);
    PartWriteAscii(w, "><c:chart");
    PartWriteAttr(w, "xmlns:c", NsChart);
    PartWriteAttr(w, "xmlns:r", NsOfficeRelationships);
    PartWriteAscii(w, " r:id=\"rId");
    PartWriteInt(w, k);
    PartWriteAscii(w, "\"/></a:graphicData></a:graphic></xdr:graphicFrame>");
}

void BeginDrawing(ZipWriter* w, i32 d) {
    BeginNumberedPart(w, u"xl/drawings/drawing", d, u".xml", 1);
    PartWriteAscii(w, "<xdr:wsDr");
    PartWriteAttr(w, "xmlns:xdr", NsSpreadsheetDrawing);
    PartWriteAttr(w, "xmlns:a", NsDrawingMain);
    PartWriteAscii(w, ">");
}

i32 IsWrittenChart(const DrawingObject* o) { return o != nullptr && o->objectType == ObjChart && o->chart != nullptr; }

// A cell fraction in EMU: columns in 1/1024 of the width, rows in 1/256 of
// the height.
i64 ColumnOffsetEmu(i32 book, i32 sheet, const GridPos& p) {
    const i32 px = Host.ColumnWidthPixels100(book, sheet, p.index);
    const i32 dpi = ScreenDpiX > 0 ? ScreenDpiX : 96;
    return i64(px) * 914400 / dpi * p.fraction / 1024;
}

i64 RowOffsetEmu(const SheetGrid* g, const GridPos& p) {
    return i64(TwipsToEmu(RowHeightStored(g, p.index))) * p.fraction / 256;
}

void WriteCorner(ZipWriter* w, const char* element, i32 book, i32 sheet, const SheetGrid* g, const AnchorCorner& c) {
    PartWriteAscii(w, "<xdr:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, "><xdr:col>");
    PartWriteInt(w, c.column.index);
    PartWriteAscii(w, "</xdr:col><xdr:colOff>");
    PartWriteAscii(w, FormatXmlNumber(double(ColumnOffsetEmu(book, sheet, c.column))));
    PartWriteAscii(w, "</xdr:colOff><xdr:row>");
    PartWriteInt(w, c.row.index);
    PartWriteAscii(w, "</xdr:row><xdr:rowOff>");
    PartWriteAscii(w, FormatXmlNumber(double(RowOffsetEmu(g, c.row))));
    PartWriteAscii(w, "</xdr:rowOff></xdr:");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
}

void WriteChartsheetXml(XlsxSaveState* s, const Sheet* sheet, i32 sheetIndex, i32 n) {
    ZipWriter* w = &s->zip;
    BeginNumberedPart(w, u"xl/chartsheets/sheet", n, u".xml", 1);
    PartWriteAscii(w, "<chartsheet");
    PartWriteAttr(w, "xmlns", NsSpreadsheetMain);
    PartWriteAttr(w, "xmlns:r", NsOfficeRelationships);
    PartWriteAscii(w, ">");
    const i32 codeName = sheet->codeName != nullptr;
    const i32 tab = sheet->tabColour != 0 && sheet->tabColour < 64;
    if (codeName || tab) {
        PartWriteAscii(w, "<sheetPr");
        if (codeName) PartWriteAttrText(w, "codeName", sheet->codeName);
        if (tab) {
            PartWriteAscii(w, "><tabColor");
            XlsxWriteColourAttr(w, sheet->tabColour);
            PartWriteAscii(w, "/></sheetPr>");
        } else {
            PartWriteAscii(w, "/>");
        }
    }
    const Workbook* book = BookAt(s->book);
    PartWriteAscii(w, "<sheetViews><sheetView");
    if (book != nullptr && book->activeSheet == sheetIndex) PartWriteAttr(w, "tabSelected", "1");
    PartWriteAscii(w, " zoomScale=\"87\" workbookViewId=\"0\" zoomToFit=\"1\"/></sheetViews>");
    if (sheet->isProtected) {
        PartWriteAscii(w, "<sheetProtection");
        if ((sheet->protectionHash & 0xFFFF) != 0) {
            char hex[8];
            snprintf(hex, sizeof hex, "%04X", unsigned(sheet->protectionHash & 0xFFFF));
            PartWriteAttr(w, "password", hex);
        }
        PartWriteAscii(w, " content=\"1\" objects=\"1\"/>");
    }
    const SheetPageSetup* p = &sheet->pageSetup;
    PartWriteAscii(w, "<pageMargins");
    PartWriteAttrNumber(w, "left", p->leftMargin);
    PartWriteAttrNumber(w, "right", p->rightMargin);
    PartWriteAttrNumber(w, "top", p->topMargin);
    PartWriteAttrNumber(w, "bottom", p->bottomMargin);
    PartWriteAttrNumber(w, "header", p->headerMargin);
    PartWriteAttrNumber(w, "footer", p->footerMargin);
    PartWriteAscii(w, "/><drawing r:id=\"rId1\"/></chartsheet>");
    ZipEndPart(w);
}

void WriteChartsheetBin(XlsxSaveState* s, const Sheet* sheet, i32 sheetIndex, i32 n) {
    ZipWriter* w = &s->zip;
    const Workbook* book = BookAt(s->book);
    BeginNumberedPart(w, u"xl/chartsheets/sheet", n, u".bin", 0);
    XlsbRecord(w, 129, 0);
    const char16_t* code = sheet->codeName != nullptr ? sheet->codeName : u"";
    const u32 codeLength = u32(wcslen(code));
    XlsbRecord(w, 651, (codeLength + 7) * 2);
    PartWriteU8(w, 1);
    PartWriteU8(w, 0);
    if (sheet->tabColour == 0 || sheet->tabColour >= 64 || book == nullptr) {
        PartWriteU8(w, 0);
        PartWriteU8(w, 64);
        PartWriteU16(w, 0);
        PartWriteU32(w, 0);
    } else {
        PartWriteBinColour(w, book->palette, i32(sheet->tabColour));
    }
    PartWriteU32(w, codeLength);
    for (u32 i = 0; i < codeLength; ++i) PartWriteU16(w, code[i]);
    XlsbRecord(w, 139, 0);
    XlsbRecord(w, 141, 10);
    PartWriteU8(w, book != nullptr && book->activeSheet == sheetIndex ? 1 : 0);
    PartWriteU8(w, 0);
    PartWriteU32(w, 100);
    PartWriteU32(w, 0);
    XlsbRecord(w, 142, 0);
    XlsbRecord(w, 140, 0);
    XlsbRecord(w, 669, 10);
    PartWriteU16(w, sheet->isProtected ? (sheet->protectionHash & 0xFFFF) : 0);
    PartWriteU32(w, sheet->isProtected ? 1 : 0);
    PartWriteU32(w, sheet->isProtected ? 1 : 0);
    const SheetPageSetup* p = &sheet->pageSetup;
    XlsbRecord(w, 476, 48);
    for (double m : {p->leftMargin, p->rightMargin, p->topMargin, p->bottomMargin, p->headerMargin, p->footerMargin})
        PartWriteDouble(w, m);
    XlsbRecord(w, 550, 12);
    PartWriteU32(w, 4);
    for (char16_t ch : u"rId1")
        if (ch != 0) PartWriteU16(w, ch);
    XlsbRecord(w, 130, 0);
    ZipEndPart(w);
}

} // namespace

i32 SheetHasChartObjects(const SheetGrid* g) {
    if (g == nullptr) return 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (IsWrittenChart(g->drawingObjects.data[i])) return 1;
    return 0;
}

void XlsxWriteSheetChartDrawing(XlsxSaveState* s, i32 sheet, i32 d, i32* chartCounter) {
    const Workbook* book = BookAt(s->book);
    const Sheet* sh = book != nullptr ? book->sheets.data[sheet] : nullptr;
    const SheetGrid* g = SheetGridOf(sh);
    if (g == nullptr) return;
    ZipWriter* w = &s->zip;
    const i32 first = *chartCounter;
    AddOverride(s, "drawings/drawing", d, kDrawingType);
    BeginDrawing(w, d);
    i32 k = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsWrittenChart(o)) continue;
        ++k;
        PartWriteAscii(w, "<xdr:twoCellAnchor");
        if (o->placement == PlaceFixed) PartWriteAttr(w, "editAs", "absolute");
        if (o->placement == PlaceMoveOnly) PartWriteAttr(w, "editAs", "oneCell");
        PartWriteAscii(w, ">");
        AnchorCorner corners[2] = {o->anchor[0], o->anchor[1]};
        NormalizeObjectAnchor(corners);
        WriteCorner(w, "from", s->book, sheet, g, corners[0]);
        WriteCorner(w, "to", s->book, sheet, g, corners[1]);
        WriteFrame(w, k + 1, o->name, k, 0);
        PartWriteAscii(w, "<xdr:clientData/></xdr:twoCellAnchor>");
    }
    PartWriteAscii(w, "</xdr:wsDr>");
    ZipEndPart(w);

    BeginNumberedPart(w, u"xl/drawings/_rels/drawing", d, u".xml.rels", 1);
    PartWriteAscii(w, "<Relationships");
    PartWriteAttr(w, "xmlns", NsPackageRelationships);
    PartWriteAscii(w, ">");
    for (i32 j = 1; j <= k; ++j) {
        PartWriteAscii(w, "<Relationship Id=\"rId");
        PartWriteInt(w, j);
        PartWriteAscii(w, "\"");
        PartWriteAttr(w, "Type", RelChart);
        PartWriteAscii(w, " Target=\"../charts/chart");
        PartWriteInt(w, first + j);
        PartWriteAscii(w, ".xml\"/>");
    }
    PartWriteAscii(w, "</Relationships>");
    ZipEndPart(w);

    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsWrittenChart(o)) continue;
        const i32 c = ++*chartCounter;
        AddOverride(s, "charts/chart", c, kChartType);
        XlsxWriteChart(w, c, s->book, o->chart);
    }
}

void XlsxWriteChartsheetParts(XlsxSaveState* s, i32 sheet, i32 n, i32 d, i32 c) {
    const Workbook* book = BookAt(s->book);
    const Sheet* sh = book != nullptr ? book->sheets.data[sheet] : nullptr;
    if (sh == nullptr) return;
    ZipWriter* w = &s->zip;
    const i32 binary = s->fileType == FileTypeXlsb;
    if (binary)
        WriteChartsheetBin(s, sh, sheet, n);
    else
        WriteChartsheetXml(s, sh, sheet, n);
    WriteSingleRels(w, u"xl/chartsheets/_rels/sheet", n, binary ? u".bin.rels" : u".xml.rels", RelDrawing,
                    "../drawings/drawing", d);
    AddOverride(s, "drawings/drawing", d, kDrawingType);
    BeginDrawing(w, d);
    PartWriteAscii(w, "<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"9316983\" cy=\"6087241\"/>");
    WriteFrame(w, 2, u"Chart 1", 1, 1);
    PartWriteAscii(w, "<xdr:clientData/></xdr:absoluteAnchor></xdr:wsDr>");
    ZipEndPart(w);
    WriteSingleRels(w, u"xl/drawings/_rels/drawing", d, u".xml.rels", RelChart, "../charts/chart", c);
    AddOverride(s, "charts/chart", c, kChartType);
    // A chart sheet without a chart (out of memory when it was made) still
    // gets a complete, empty chart.
    Chart empty{};
    const Chart* chart = static_cast<const Chart*>(sh->content);
    if (chart == nullptr) {
        InitChart(&empty);
        chart = &empty;
    }
    XlsxWriteChart(w, c, s->book, chart);
    ClearChart(&empty);
}

void XlsxWriteSheetDrawingRef(XlsxSaveState* s, const SheetGrid* g) {
    s->sheetDrawing = 0;
    if (!SheetHasChartObjects(g)) return;
    s->sheetDrawing = ++s->drawingCounter;
    StrBuf target{};
    StrBufAppend(&target, u"../drawings/drawing");
    StrBufAppendInt(&target, s->sheetDrawing);
    StrBufAppend(&target, u".xml");
    const i32 k = XlsxAddRelLine(&s->sheetRelLines, RelDrawing, StrBufCStr(&target), nullptr);
    StrBufClear(&target, 1);
    ZipWriter* w = &s->zip;
    if (s->fileType == FileTypeXlsb) {
        char id[16];
        const i32 n = snprintf(id, sizeof id, "rId%d", k);
        XlsbRecord(w, 550, u32(4 + 2 * n));
        PartWriteU32(w, u32(n));
        for (i32 i = 0; i < n; ++i) PartWriteU16(w, u8(id[i]));
    } else {
        PartWriteAscii(w, "<drawing r:id=\"rId");
        PartWriteInt(w, k);
        PartWriteAscii(w, "\"/>");
    }
}
