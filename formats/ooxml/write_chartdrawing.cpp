// The drawing parts that hold charts and the parts of chart sheets: a
// worksheet's chart objects as graphic frames at their anchors, a chart
// sheet as its sheet part (XML or binary), a drawing with one frame that
// covers the sheet, and the relationships between them.  Every chart goes
// to a chart part of its own.
#include "drawing/presets.h"
#include "drawing/shapeaccessors.h"
#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxchart.h"
#include "formats/ooxml/xlsxdrawing.h"
#include "formats/ooxml/xlsbrecords.h"
#include "foundation/memory.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "foundation/font.h"
#include "foundation/richtext.h"
#include "model/picture.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <cstring>

namespace {

constexpr const char* kDrawingType = "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr const char* kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr const char* NsChart = "http://schemas.openxmlformats.org/drawingml/2006/chart";

// Builds one content type line and hands it to s->overrides, which are kept for later output. On
// success the array takes over the string, so only a failed append frees it here. The part name
// starts with a slash, while the same part's zip name in BeginNumberedPart has none; apart from
// that both must agree. For folder "drawings/drawing" and n 3 it names /xl/drawings/drawing3.xml.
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

// Begins a part whose name is put together from three pieces, and leaves it open: the caller
// writes the content and must call ZipEndPart. The 8 is the zip method number for deflate. The xml
// flag picks the call that begins an XML part; the binary chart sheet passes 0.
void BeginNumberedPart(ZipWriter* w, const char16_t* prefix, i32 n, const char16_t* suffix, i32 xml) {
    StrBuf name{};
    StrBufAppend(&name, prefix);
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, suffix);
    if (xml)
        ZipBeginXmlPart(w, StrBufCStr(&name), 8);
    else
        ZipBeginPart(w, StrBufCStr(&name), 8);
    // The name is needed only while the part is begun, so it is freed before any content is
    // written.
    StrBufClear(&name, 1);
}

// The name of a part numbered n: prefix, n, suffix.
struct NumberedPartName {
    const char16_t* prefix;
    i32 n;
    const char16_t* suffix;
};

// A relationships part of one relationship "rId1" to targetPrefix, target,
// ".xml".
void WriteSingleRels(ZipWriter* w, const NumberedPartName& part, const char* type, const char* targetPrefix,
                     i32 target) {
    // The target is relative to the folder of the part that owns the relationships, hence prefixes
    // such as "../charts/chart". With that prefix and target 5 the line points to
    // ../charts/chart5.xml. The id is fixed at rId1, so the owning part has to refer to exactly
    // that id, as both chart sheet forms and their drawing do.
    BeginNumberedPart(w, part.prefix, part.n, part.suffix, 1);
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

// Writes the frame that shows a chart. id is the object's number within the drawing, while k is
// the number of the relationship that leads to the chart part; the two count separately and must
// not be swapped. The offsets and extents are zero because the enclosing anchor gives the place
// and size. noGroup adds the lock against grouping, which the single frame of a chart sheet uses.
void WriteFrame(ZipWriter* w, i32 id, const char16_t* name, i32 k, i32 noGroup) {
    PartWriteAscii(w, "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr");
    PartWriteAttrInt(w, "id", id);
    PartWriteAttrText(w, "name", name);
    PartWriteAscii(w, "/><xdr:cNvGraphicFramePr>");
    PartWriteAscii(w, noGroup ? "<a:graphicFrameLocks noGrp=\"1\"/>" : "<a:graphicFrameLocks/>");
    PartWriteAscii(w, "</xdr:cNvGraphicFramePr></xdr:nvGraphicFramePr><xdr:xfrm><a:off x=\"0\" y=\"0\"/>"
                      "<a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic>");
    PartWriteAscii(w, "<a:graphicData");
    PartWriteAttr(w, "uri", NsChart);
    PartWriteAscii(w, "><c:chart");
    PartWriteAttr(w, "xmlns:c", NsChart);
    PartWriteAttr(w, "xmlns:r", NsDocRelationships);
    PartWriteAscii(w, " r:id=\"rId");
    PartWriteInt(w, k);
    PartWriteAscii(w, "\"/></a:graphicData></a:graphic></xdr:graphicFrame>");
}

// Opens the drawing part and its root element with the xdr and a prefixes that the writers below
// use without declaring them again. The caller adds the anchors, closes xdr:wsDr and ends the
// part.
void BeginDrawing(ZipWriter* w, i32 d) {
    BeginNumberedPart(w, u"xl/drawings/drawing", d, u".xml", 1);
    PartWriteAscii(w, "<xdr:wsDr");
    PartWriteAttr(w, "xmlns:xdr", NsSpreadsheetDrawing);
    PartWriteAttr(w, "xmlns:a", NsDrawingMain);
    PartWriteAscii(w, ">");
}

i32 IsWrittenChart(const DrawingObject* o) { return o != nullptr && o->objectType == ObjChart && o->chart != nullptr; }

// Writes the chart sheet in XML. The schema fixes the order of the children: properties, views,
// protection, margins, then the drawing reference. A new element has to go in at its place in that
// order, not at the end.
void WriteChartsheetXml(XlsxSaveState* s, const Sheet* sheet, i32 sheetIndex, i32 n) {
    ZipWriter* w = &s->zip;
    BeginNumberedPart(w, u"xl/chartsheets/sheet", n, u".xml", 1);
    PartWriteAscii(w, "<chartsheet");
    PartWriteAttr(w, "xmlns", NsSpreadsheetMain);
    PartWriteAttr(w, "xmlns:r", NsDocRelationships);
    PartWriteAscii(w, ">");
    const i32 codeName = sheet->codeName != nullptr;
    // Colour 0 counts as no tab colour, and so does an index at or past the palette's size. The
    // binary form applies the same test before it writes a tab colour.
    const i32 tab = sheet->tabColour != 0 && sheet->tabColour < PaletteSize;
    // The element is left out when it would be empty. The code name is an attribute, so it has to
    // be written before the tag is closed for the tabColor child; without a tab colour the tag
    // closes itself.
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
        // The hash is 16 bits and written as four hexadecimal digits with leading zeros, so 0x0A3F
        // becomes "0A3F". A zero hash means protection without a password, and then the attribute
        // is left out.
        if ((sheet->protectionHash & 0xFFFF) != 0) {
            char hex[8];
            snprintf(hex, sizeof hex, "%04X", unsigned(sheet->protectionHash & 0xFFFF));
            PartWriteAttr(w, "password", hex);
        }
        PartWriteAscii(w, " content=\"1\" objects=\"1\"/>");
    }
    XlsxWritePageMargins(w, &sheet->pageSetup);
    PartWriteAscii(w, "<drawing r:id=\"rId1\"/></chartsheet>");
    ZipEndPart(w);
}

// Writes the same sheet as WriteChartsheetXml, but as binary records. Each record states its
// length before its content, so a field added or resized below needs the length in its XlsbRecord
// call changed too, or a reader loses its place in all that follows.
void WriteChartsheetBin(XlsxSaveState* s, const Sheet* sheet, i32 sheetIndex, i32 n) {
    ZipWriter* w = &s->zip;
    const Workbook* book = BookAt(s->book);
    BeginNumberedPart(w, u"xl/chartsheets/sheet", n, u".bin", 0);
    XlsbRecord(w, BrtBeginSheet, 0);
    const char16_t* code = sheet->codeName != nullptr ? sheet->codeName : u"";
    const u32 codeLength = u32(wcslen(code));
    // The 14 fixed bytes are two of flags, eight of colour and four of name length, and each
    // character of the code name adds two. For "Chart1" that is (6 + 7) * 2 = 26 bytes.
    XlsbRecord(w, BrtCsProp, (codeLength + 7) * 2);
    PartWriteU8(w, 1);
    PartWriteU8(w, 0);
    // Both branches have to fill the eight colour bytes counted in the record length. Without a
    // usable tab colour they are written by hand: one byte, one palette index, two bytes and four
    // bytes.
    if (sheet->tabColour == 0 || sheet->tabColour >= PaletteSize || book == nullptr) {
        PartWriteU8(w, 0);
        PartWriteU8(w, PaletteWindowText);
        PartWriteU16(w, 0);
        PartWriteU32(w, 0);
    } else {
        PartWriteBinColour(w, book->palette, i32(sheet->tabColour));
    }
    PartWriteU32(w, codeLength);
    for (u32 i = 0; i < codeLength; ++i) PartWriteU16(w, code[i]);
    XlsbRecord(w, BrtBeginCsViews, 0);
    // The ten bytes are two single bytes, the first of which marks the active sheet as selected,
    // and two 32-bit values.
    XlsbRecord(w, BrtBeginCsView, 10);
    PartWriteU8(w, book != nullptr && book->activeSheet == sheetIndex ? 1 : 0);
    PartWriteU8(w, 0);
    PartWriteU32(w, 100);
    PartWriteU32(w, 0);
    XlsbRecord(w, BrtEndCsView, 0);
    XlsbRecord(w, BrtEndCsViews, 0);
    // This record is written for an unprotected sheet too, with zeros throughout. Its ten bytes
    // are the 16-bit password hash and two 32-bit switches that follow isProtected.
    XlsbRecord(w, BrtCsProtection, 10);
    PartWriteU16(w, sheet->isProtected ? (sheet->protectionHash & 0xFFFF) : 0);
    PartWriteU32(w, sheet->isProtected ? 1 : 0);
    PartWriteU32(w, sheet->isProtected ? 1 : 0);
    const SheetPageSetup* p = &sheet->pageSetup;
    // Six doubles of eight bytes make the 48. The order left, right, top, bottom, header, footer
    // is part of the record, as nothing in it labels the values.
    XlsbRecord(w, BrtMargins, 48);
    for (double m : {p->leftMargin, p->rightMargin, p->topMargin, p->bottomMargin, p->headerMargin, p->footerMargin})
        PartWriteDouble(w, m);
    // The 12 bytes are the 32-bit character count 4 and the four characters of rId1 at two bytes
    // each. The id has to match the one WriteSingleRels gives the drawing.
    XlsbRecord(w, BrtDrawing, 12);
    PartWriteU32(w, 4);
    // The loop runs over the whole array of the literal, including its closing zero, which must
    // not be written because the count above says four.
    for (char16_t ch : u"rId1")
        if (ch != 0) PartWriteU16(w, ch);
    XlsbRecord(w, BrtEndSheet, 0);
    ZipEndPart(w);
}

} // namespace

// Tells whether the sheet has an object for its drawing part. In spite of the name, pictures and
// shapes count as well as charts. Form controls do not, so XlsxWriteSheetDrawingRef looks for them
// separately.
i32 SheetHasChartObjects(const SheetGrid* g) {
    if (g == nullptr) return 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (IsDrawingPartObject(g->drawingObjects.data[i])) return 1;
    return 0;
}

// The one test of what goes into a drawing part as an object of its own.
// XlsxWriteSheetChartDrawing numbers the objects that pass, WrittenIdOf counts them again to find
// a number, and SheetHasChartObjects decides by it whether the part is needed. All three have to
// use this same test, or connectors would name the wrong shapes. Validation lists, cell buttons,
// charts without content and pictures without a stored image are left out.
i32 IsDrawingPartObject(const DrawingObject* o) {
    if (o == nullptr || o->validationList || o->placement == PlaceCellButton) return 0;
    switch (o->objectType) {
        case ObjChart: return o->chart != nullptr;
        // Picture indexes count from 1, so anything lower means there is no stored picture.
        // XlsxWriteDrawingObject takes 1 off to get the place in the book's picture list.
        case ObjPicture: return GetPictureIndex(o) >= 1;
        case ObjLine:
        case ObjRectangle:
        case ObjOval:
        case ObjArc:
        case ObjTextBox:
        case ObjPolygon:
        case ObjShape: return 1;
        default: return 0;
    }
}

namespace {

// A colour of the properties: an RGB value, or a palette index, where the
// indexes past the palette stand for the automatic colour (black lines and
// text, white fills).
void WriteRgb(ZipWriter* w, const Workbook* book, u32 value, COLORREF automatic = 0) {
    // Values from 0x08000000 up are palette indexes with that amount added: 0x08000005 is entry 5.
    // An index past the palette, or a missing book, gives the automatic colour.
    u32 index = value >= 0x08000000u ? value - 0x08000000u : value;
    COLORREF c = book != nullptr && index < PaletteSize ? book->palette[index] : automatic;
    // A small RGB value such as 5 also passes the palette lookup above, so this line has to come
    // after it and put the RGB value back.
    if (value < 0x08000000u) c = value & 0xFFFFFF;
    char hex[8];
    // A COLORREF holds red in its lowest byte, while the markup wants red first, so the bytes are
    // written from the low end up. The value 0x0000FF becomes "FF0000". Six digits and the closing
    // zero fit the buffer.
    snprintf(hex, sizeof hex, "%02X%02X%02X", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
             unsigned((c >> 16) & 0xFF));
    PartWriteAscii(w, "<a:srgbClr val=\"");
    PartWriteAscii(w, hex);
    PartWriteAscii(w, "\"/>");
}

// A shape's colour: an RGB value as it stands; a palette entry, or one of
// the window colours past the palette, as the colour it shows with its
// index as the legacy colour index, which brings the entry back.
void WriteShapeColour(ZipWriter* w, const Workbook* book, u32 value, COLORREF automatic) {
    // For an RGB value this subtraction wraps round to a large number, so the test below looks at
    // the value itself first. Plain RGB values and indexes above 255 go to WriteRgb without a
    // legacy index.
    const u32 index = value - 0x08000000u;
    if (value < 0x08000000u || index > 0xFF) {
        WriteRgb(w, book, value, automatic);
        return;
    }
    const COLORREF c = book != nullptr && index < PaletteSize ? book->palette[index] : automatic;
    PartWriteAscii(w, "<a:srgbClr val=\"");
    PartWriteRgbHex(w, c);
    PartWriteAscii(w, "\"");
    // The markup compatibility attributes let a reader that does not know the 2010 namespace skip
    // the index and use the plain colour. For 0x08000041 the index written is 65. The namespaces
    // are declared on the element itself, so it can stand anywhere in the drawing.
    PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
    PartWriteAttr(w, "xmlns:a14", NsDrawing2010);
    PartWriteAscii(w, " mc:Ignorable=\"a14\"");
    PartWriteAttrInt(w, "a14:legacySpreadsheetColorIndex", i32(index));
    PartWriteAscii(w, "/>");
}

// The fill or line colour (property id) of an object; one without a colour
// of its own is painted in the window's colours, which DrawingML names as
// system colours.
void WriteObjectColour(ZipWriter* w, const Workbook* book, const DrawingObject* o, u32 id) {
    // The same property id decides both which colour is read and which default applies: white or
    // the window colour for a fill, black or the window text colour for a line.
    const i32 fill = id == PropFillColor;
    u32 value = 0;
    if (GetShapeProp(o, id, &value))
        WriteShapeColour(w, book, value, fill ? RGB(255, 255, 255) : 0);
    else
        PartWriteAscii(w, fill ? "<a:sysClr val=\"window\" lastClr=\"FFFFFF\"/>"
                               : "<a:sysClr val=\"windowText\" lastClr=\"000000\"/>");
}

// The fill as the shape is painted: filled unless its fill flag, with its
// use bit, says otherwise.
void WriteFill(ZipWriter* w, const Workbook* book, const DrawingObject* o) {
    if (!ShapeHasFill(o)) {
        PartWriteAscii(w, "<a:noFill/>");
        return;
    }
    PartWriteAscii(w, "<a:solidFill>");
    WriteObjectColour(w, book, o, PropFillColor);
    PartWriteAscii(w, "</a:solidFill>");
}

// An arrowhead: its kind at the middle width and length, or the plain end.
void WriteLineEnd(ZipWriter* w, const char* element, u32 kind) {
    static const char* const kArrows[] = {"none", "triangle", "stealth", "diamond", "oval", "arrow"};
    PartWriteAscii(w, "<a:");
    PartWriteAscii(w, element);
    // Kind 2, for example, gives "stealth". Kind 0 and kinds past the table write the bare
    // element, which stands for a plain end, so an unknown kind never indexes the table.
    if (kind > 0 && kind < 6) {
        PartWriteAscii(w, " type=\"");
        PartWriteAscii(w, kArrows[kind]);
        PartWriteAscii(w, "\" w=\"med\" len=\"med\"");
    }
    PartWriteAscii(w, "/>");
}

// The outline: its width in EMU (the default 9525 too), colour, dash,
// round joins and both ends; a shape without a line says so.
void WriteLine(ZipWriter* w, const Workbook* book, const DrawingObject* o) {
    if (!ShapeHasLine(o)) {
        PartWriteAscii(w, "<a:ln><a:noFill/></a:ln>");
        return;
    }
    u32 head = 0, tail = 0, dash = 0;
    // The limit of 10 is the last entry of the dash table below, so an accepted dash can index it
    // directly. Without the property, or with a larger value, no dash element is written and the
    // line shows solid.
    const i32 hasDash = GetShapeProp(o, PropLineDashing, &dash) && dash <= 10;
    // Both arrow kinds start at 0 and keep it when the object has no such property, which gives
    // plain ends.
    GetShapeProp(o, PropLineStartArrow, &head);
    GetShapeProp(o, PropLineEndArrow, &tail);
    const i32 width = GetShapeLineWidth(o);
    PartWriteAscii(w, "<a:ln");
    // Widths are in EMU, 12700 to the point. DrawingML allows at most 20116800, which is 1584
    // points; a width outside that range or not above zero is written as 9525, three quarters of a
    // point.
    PartWriteAttrInt(w, "w", width > 0 && width <= 20116800 ? width : 9525);
    // The children of a:ln have a fixed order in the schema: fill, dash, join, head end, tail end.
    // The calls below follow it.
    PartWriteAscii(w, "><a:solidFill>");
    WriteObjectColour(w, book, o, PropLineColor);
    PartWriteAscii(w, "</a:solidFill>");
    static const char* const kDashes[] = {"solid", "sysDash", "sysDot",  "sysDashDot", "sysDashDotDot", "dot",
                                          "dash",  "lgDash",  "dashDot", "lgDashDot",  "lgDashDotDot"};
    if (hasDash) {
        PartWriteAscii(w, "<a:prstDash val=\"");
        PartWriteAscii(w, kDashes[dash]);
        PartWriteAscii(w, "\"/>");
    }
    PartWriteAscii(w, "<a:round/>");
    WriteLineEnd(w, "headEnd", head);
    WriteLineEnd(w, "tailEnd", tail);
    PartWriteAscii(w, "</a:ln>");
}

// The colours of a fill or line that is off, which later programs keep in
// the hidden fill and line extensions: an object whose line is turned off
// keeps the colour it gets when the line is turned on again.
void WriteHiddenProps(ZipWriter* w, const Workbook* book, const DrawingObject* o) {
    // A line or connector has no inside, so it never gets a hidden fill even though its fill is
    // off. When neither colour needs keeping the function returns before it opens the list, so no
    // empty extension list is written.
    const i32 hiddenFill = !ShapeHasFill(o) && !IsLineOrConnector(o), hiddenLine = !ShapeHasLine(o);
    if (!hiddenFill && !hiddenLine) return;
    PartWriteAscii(w, "<a:extLst>");
    if (hiddenFill) {
        PartWriteAscii(w, "<a:ext uri=\"{909E8E84-426E-40DD-AFC4-6F175D3DCCD1}\"><a14:hiddenFill");
        PartWriteAttr(w, "xmlns:a14", NsDrawing2010);
        PartWriteAscii(w, "><a:solidFill>");
        WriteObjectColour(w, book, o, PropFillColor);
        PartWriteAscii(w, "</a:solidFill></a14:hiddenFill></a:ext>");
    }
    if (hiddenLine) {
        PartWriteAscii(w, "<a:ext uri=\"{91240B29-F687-4F45-9708-019B960494DF}\"><a14:hiddenLine");
        // The a14 prefix is declared on the extension's own element, because the drawing's root
        // declares only xdr and a.
        PartWriteAttr(w, "xmlns:a14", NsDrawing2010);
        const i32 width = GetShapeLineWidth(o);
        PartWriteAttrInt(w, "w", width > 0 && width <= 20116800 ? width : DefaultLineWidthEmu);
        PartWriteAscii(w, "><a:solidFill>");
        WriteObjectColour(w, book, o, PropLineColor);
        PartWriteAscii(w, "</a:solidFill></a14:hiddenLine></a:ext>");
    }
    PartWriteAscii(w, "</a:extLst>");
}

void WriteI64(ZipWriter* w, i64 v) {
    char buf[24];
    snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    PartWriteAscii(w, buf);
}

// Writes rotation, flips, position and size. The anchor around the object also gives its place on
// the sheet by cells; the rectangle here is the same place in absolute units.
void WriteXfrm(ZipWriter* w, const DrawingObject* o) {
    PartWriteAscii(w, "<a:xfrm");
    u32 rotation = 0;
    if (GetShapeProp(o, PropRotation, &rotation) && rotation != 0) {
        // The property is a signed 16.16 fixed-point angle in degrees, and DrawingML counts
        // 60000ths of a degree. For 45 degrees, 2949120 * 60000 / 65536 = 2700000. The product
        // does not fit 32 bits, hence the i64.
        i64 rot = i64(i32(rotation)) * 60000 / 65536 % 21600000;
        // The remainder keeps the sign of the angle, so a turn to the left is brought into the
        // range from 0 to below a full circle: -90 degrees gives -5400000 and is written as
        // 16200000.
        if (rot < 0) rot += 21600000;
        PartWriteAttrInt(w, "rot", i32(rot));
    }
    if (o->shapeFlags & ShapeFlipH) PartWriteAscii(w, " flipH=\"1\"");
    if (o->shapeFlags & ShapeFlipV) PartWriteAscii(w, " flipV=\"1\"");
    // The object's rectangle on the sheet, from screen pixels to EMU.
    const i64 dx = ScreenDpiX > 0 ? ScreenDpiX : 96, dy = ScreenDpiY > 0 ? ScreenDpiY : 96;
    const RECT& r = o->rect;
    // An inch is 914400 EMU, so at 96 dots per inch one pixel is 9525. Zero and negative values
    // become 0, as an extent must not be negative. The widths below are subtracted in 64 bits so
    // that extreme coordinates cannot overflow.
    auto emu = [](i64 px, i64 dpi) { return px > 0 ? px * 914400 / dpi : 0; };
    PartWriteAscii(w, "><a:off x=\"");
    WriteI64(w, emu(r.left, dx));
    PartWriteAscii(w, "\" y=\"");
    WriteI64(w, emu(r.top, dy));
    PartWriteAscii(w, "\"/><a:ext cx=\"");
    WriteI64(w, emu(i64(r.right) - r.left, dx));
    PartWriteAscii(w, "\" cy=\"");
    WriteI64(w, emu(i64(r.bottom) - r.top, dy));
    PartWriteAscii(w, "\"/></a:xfrm>");
}

// The empty adjustment list leaves the preset shape at its default proportions.
void WriteGeometry(ZipWriter* w, const char16_t* prst) {
    PartWriteAscii(w, "<a:prstGeom");
    PartWriteAttrText(w, "prst", prst);
    PartWriteAscii(w, "><a:avLst/></a:prstGeom>");
}

// Reads a 16-bit little-endian number byte by byte, so the offset need not be aligned. The block
// must reach at least to at + 1.
u32 Block16(const u8* b, u32 at) { return u32(b[at]) | u32(b[at + 1]) << 8; }

// A freeform's path from its vertex and segment blocks: moves, lines,
// curves and closes, in the coordinates of its extent.  0 when the object
// has no path.
i32 WriteCustomGeometry(ZipWriter* w, const DrawingObject* o) {
    const u8* v = GetShapePropBlock(o, PropVertices);
    const u8* g = GetShapePropBlock(o, PropSegmentInfo);
    if (v == nullptr || g == nullptr) return 0;
    // Each block starts with a six-byte header: the number of elements in the first two bytes and
    // the element size in the last two. The elements follow from offset 6.
    const u32 points = Block16(v, 0), segments = Block16(g, 0);
    // The size 0xFFF0 is a special mark for four-byte elements, that is points of two 16-bit
    // coordinates. Points of another size, and segments that are not two bytes, are refused. All
    // refusals come before the first output, because the caller writes a preset geometry in their
    // place when this returns 0.
    const u32 pointSize = Block16(v, 4) == 0xFFF0 ? 4 : Block16(v, 4);
    if (pointSize != 4 || Block16(g, 4) != 2) return 0;
    u32 right = 0, bottom = 0;
    GetShapeProp(o, PropGeoRight, &right);
    GetShapeProp(o, PropGeoBottom, &bottom);
    PartWriteAscii(w, "<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l=\"0\" t=\"0\" r=\"r\" b=\"b\"/>"
                      "<a:pathLst><a:path");
    // The extent sets the coordinate system of the path. Where the object gives none, or zero,
    // 21600 is used, the customary extent of such shapes.
    PartWriteAttrInt(w, "w", i32(right > 0 ? right : 21600));
    PartWriteAttrInt(w, "h", i32(bottom > 0 ? bottom : 21600));
    PartWriteAscii(w, ">");
    u32 next = 0;
    auto point = [&]() {
        // next runs through the vertices across all segments and is never set back, so each
        // segment goes on where the last one stopped. The test keeps it within the counted
        // vertices when the segments ask for more.
        if (next >= points) return;
        PartWriteAscii(w, "<a:pt");
        PartWriteAttrInt(w, "x", i32(Block16(v, 6 + 4 * next)));
        PartWriteAttrInt(w, "y", i32(Block16(v, 8 + 4 * next)));
        PartWriteAscii(w, "/>");
        ++next;
    };
    i32 open = 0;
    for (u32 i = 0; i < segments; ++i) {
        const u32 code = Block16(g, 6 + 2 * i);
        // The top three bits are the kind and the low 13 the count, with 0 taken as 1. The code
        // 0x2003 is kind 1 with count 3: three curves, which use nine points. The code 0x4000 is
        // kind 2, a move that uses one point whatever its count.
        const u32 kind = code >> 13, count = (code & 0x1FFF) != 0 ? (code & 0x1FFF) : 1;
        switch (kind) {
            case 0: // lines
                for (u32 k = 0; k < count; ++k) {
                    PartWriteAscii(w, "<a:lnTo>");
                    point();
                    PartWriteAscii(w, "</a:lnTo>");
                }
                break;
            case 1: // curves of three points
                for (u32 k = 0; k < count; ++k) {
                    PartWriteAscii(w, "<a:cubicBezTo>");
                    point();
                    point();
                    point();
                    PartWriteAscii(w, "</a:cubicBezTo>");
                }
                break;
            case 2:
                PartWriteAscii(w, "<a:moveTo>");
                point();
                PartWriteAscii(w, "</a:moveTo>");
                open = 1;
                break;
            case 3:
                // A close is written only for a figure that a move has started, so a second close
                // in a row adds nothing.
                if (open) PartWriteAscii(w, "<a:close/>");
                open = 0;
                break;
            default: break; // end, and the escapes that lead a line or curve
        }
    }
    PartWriteAscii(w, "</a:path></a:pathLst></a:custGeom>");
    return 1;
}

// An object without a name of its own is written under the name the
// program shows for it (its kind and number), which a macro finds it by.
void WriteNames(ZipWriter* w, i32 id, const DrawingObject* o) {
    PartWriteAscii(w, "<xdr:cNvPr");
    PartWriteAttrInt(w, "id", id);
    if (IsDrawingObjectHidden(o)) PartWriteAscii(w, " hidden=\"1\"");
    PartWriteAttrText(w, "name", GetDrawingObjectName(o));
    PartWriteAscii(w, "/>");
}

// A run's character properties from its font.
void WriteRunProps(ZipWriter* w, const Workbook* book, i32 fontIndex) {
    // A font index outside the book's list is allowed and gives run properties with the language
    // alone, leaving size, face and colour to the reader's defaults.
    const Font* f =
        book != nullptr && fontIndex >= 0 && fontIndex < book->fonts.count ? book->fonts.data[fontIndex] : nullptr;
    PartWriteAscii(w, "<a:rPr lang=\"en-US\"");
    if (f == nullptr) {
        PartWriteAscii(w, "/>");
        return;
    }
    // Font heights are in twentieths of a point and sz in hundredths, so the factor is 5: a height
    // of 200 is 10 points and is written as 1000.
    PartWriteAttrInt(w, "sz", f->height * 5);
    if (IsFontBold(f)) PartWriteAscii(w, " b=\"1\"");
    if (IsFontItalic(f)) PartWriteAscii(w, " i=\"1\"");
    if (IsFontUnderlined(f)) PartWriteAscii(w, " u=\"sng\"");
    if (IsFontStrikeout(f)) PartWriteAscii(w, " strike=\"sngStrike\"");
    if (IsFontSuperscript(f)) PartWriteAscii(w, " baseline=\"30000\"");
    if (IsFontSubscript(f)) PartWriteAscii(w, " baseline=\"-25000\"");
    PartWriteAscii(w, ">");
    // The font's colour is a palette index, so 0x08000000 is added before WriteRgb, which would
    // otherwise take it for an RGB value. An index past the palette is the automatic colour, and
    // then no fill is written. The fill has to come before the typeface in the schema's order.
    if (f->colour < PaletteSize) {
        PartWriteAscii(w, "<a:solidFill>");
        WriteRgb(w, book, 0x08000000u + f->colour);
        PartWriteAscii(w, "</a:solidFill>");
    }
    if (f->faceName != nullptr && f->faceName[0] != 0) {
        PartWriteAscii(w, "<a:latin");
        PartWriteAttrText(w, "typeface", f->faceName);
        PartWriteAscii(w, "/>");
    }
    PartWriteAscii(w, "</a:rPr>");
}

// The size of a run's font for an empty paragraph's end mark.
void WriteEndParagraph(ZipWriter* w, const Workbook* book, i32 fontIndex) {
    PartWriteAscii(w, "<a:endParaRPr lang=\"en-US\"");
    if (book != nullptr && fontIndex >= 0 && fontIndex < book->fonts.count)
        PartWriteAttrInt(w, "sz", book->fonts.data[fontIndex]->height * 5);
    PartWriteAscii(w, "/>");
}

// The text as paragraphs (one a line) of runs, one a font; the body's
// insets, and an empty paragraph's end mark in the size of its font.
void WriteTextBody(ZipWriter* w, const Workbook* book, const DrawingObject* o) {
    // Both tables are indexed by the alignment values of the object, and a value outside them
    // falls back to entry 0. Several horizontal alignments share "l", as the entries 0, 1 and 4
    // show.
    static const char* const kVertical[] = {"t", "ctr", "b", "just"};
    static const char* const kHorizontal[] = {"l", "l", "ctr", "r", "l", "just"};
    PartWriteAscii(w, "<xdr:txBody><a:bodyPr vertOverflow=\"clip\" wrap=\"square\" lIns=\"27432\" tIns=\"22860\" "
                      "rIns=\"0\" bIns=\"0\" rtlCol=\"0\" anchor=\"");
    PartWriteAscii(w, kVertical[o->textAlignV >= 0 && o->textAlignV < 4 ? o->textAlignV : 0]);
    PartWriteAscii(w, "\" upright=\"1\"/><a:lstStyle/>");
    const char* algn = kHorizontal[o->textAlignH >= 0 && o->textAlignH < 6 ? o->textAlignH : 0];
    TextRunArray runs{};
    if (o->textRuns != nullptr) UnpackTextRuns(o->textRuns, &runs);
    const char16_t* text = o->text != nullptr ? o->text : u"";
    const i32 length = i32(wcslen(text));
    // A text body needs at least one paragraph, so empty text gets one with only an end mark. This
    // path leaves early and has to free the unpacked runs itself.
    if (length == 0) {
        PartWriteAscii(w, "<a:p><a:endParaRPr lang=\"en-US\"/></a:p></xdr:txBody>");
        TextRunArrayClear(&runs, 1);
        return;
    }
    // The font at a position, and where the next run starts.
    auto fontAt = [&](i32 pos, i32* next) {
        // Text before the first run has the object's own font. The last run in the list that
        // starts at or before pos wins, so the runs are expected in order of position. With runs
        // at 0 and 4 in a text of 10 characters, position 0 gives the first font and next 4, and
        // position 4 gives the second font and next 10.
        i32 font = o->fontIndex;
        *next = length;
        for (i32 i = 0; i < runs.count; ++i) {
            if (runs.data[i]->position <= pos)
                font = runs.data[i]->font;
            else if (runs.data[i]->position < *next)
                *next = runs.data[i]->position;
        }
        return font;
    };
    i32 pos = 0;
    for (;;) {
        // Each turn of the loop takes one line, from pos up to but not including its break. The
        // break characters themselves are not written, since the paragraph stands for them.
        i32 end = pos;
        while (end < length && text[end] != u'\r' && text[end] != u'\n') ++end;
        PartWriteAscii(w, "<a:p><a:pPr algn=\"");
        PartWriteAscii(w, algn);
        PartWriteAscii(w, "\" rtl=\"0\"><a:defRPr sz=\"1000\"/></a:pPr>");
        for (i32 at = pos; at < end;) {
            i32 next = 0;
            const i32 font = fontAt(at, &next);
            // A run that goes on past the line is cut at the line's end, because a run cannot span
            // paragraphs; the next line asks for its font again. The second test makes sure that
            // at moves forward.
            if (next > end || next <= at) next = end;
            PartWriteAscii(w, "<a:r>");
            WriteRunProps(w, book, font);
            PartWriteAscii(w, "<a:t xml:space=\"preserve\">");
            PartWriteEscapedTextN(w, text + at, next - at);
            PartWriteAscii(w, "</a:t></a:r>");
            at = next;
        }
        // An empty line has no run that could carry a font size, so the end mark carries it and
        // the line keeps its height.
        if (end == pos) {
            i32 next = 0;
            WriteEndParagraph(w, book, fontAt(pos, &next));
        }
        PartWriteAscii(w, "</a:p>");
        if (end >= length) break;
        // A return followed by a line feed counts as one break. For "A\r\nB" the loop stops at 1,
        // steps over to 2 and goes on at 3. Text that ends in a break gets a last empty paragraph,
        // as the loop runs once more with pos at the length.
        if (text[end] == u'\r' && end + 1 < length && text[end + 1] == u'\n') ++end;
        pos = end + 1;
    }
    TextRunArrayClear(&runs, 1);
    PartWriteAscii(w, "</xdr:txBody>");
}

// The id a drawn object gets in its drawing part (objects numbered from 2
// in order), 0 when the shape is not written there.
i32 WrittenIdOf(const SheetGrid* g, u32 shapeId) {
    // The count starts at 1 and rises before the comparison, just as in
    // XlsxWriteSheetChartDrawing, so the first written object is 2. With a chart, a button and a
    // rectangle in the list, the rectangle is 3, because the button is not counted. A shape id of
    // 0 names no shape and gives 0.
    i32 id = 1;
    for (i32 i = 0; shapeId != 0 && i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsDrawingPartObject(o)) continue;
        ++id;
        if (o->shapeId == shapeId) return id;
    }
    return 0;
}

// The ends of a connector attached to shapes.
void WriteConnections(ZipWriter* w, const SheetGrid* g, const DrawingObject* o) {
    const ConnectorRule* rule = g != nullptr ? ConnectorRuleArrayFind(&g->connectorRules, o->shapeId) : nullptr;
    // A negative site means this end is not attached. An end attached to a shape that is not in
    // the drawing part also gives 0, so the file never refers to an id that is not there. Past the
    // early return at least one end is not 0, which also proves that rule is not null.
    const i32 begin = rule != nullptr && rule->beginSite >= 0 ? WrittenIdOf(g, rule->beginShape) : 0;
    const i32 end = rule != nullptr && rule->endSite >= 0 ? WrittenIdOf(g, rule->endShape) : 0;
    if (begin == 0 && end == 0) {
        PartWriteAscii(w, "<xdr:cNvCxnSpPr/>");
        return;
    }
    PartWriteAscii(w, "<xdr:cNvCxnSpPr>");
    if (begin != 0) {
        PartWriteAscii(w, "<a:stCxn");
        PartWriteAttrInt(w, "id", begin);
        PartWriteAttrInt(w, "idx", rule->beginSite);
        PartWriteAscii(w, "/>");
    }
    if (end != 0) {
        PartWriteAscii(w, "<a:endCxn");
        PartWriteAttrInt(w, "id", end);
        PartWriteAttrInt(w, "idx", rule->endSite);
        PartWriteAscii(w, "/>");
    }
    PartWriteAscii(w, "</xdr:cNvCxnSpPr>");
}

// The media part number of a stored picture, taken on first use.
i32 MediaNumber(XlsxSaveState* s, i32 storeIndex) {
    // A picture used by several objects is stored once: the search returns the number it already
    // has. The number is the slot in s->media plus 1, and XlsxWriteMediaParts names the files by
    // the same count, so slots must not be removed or reordered. 0 means that the list could not
    // grow.
    for (i32 i = 0; i < s->media.count; ++i)
        if (s->media.data[i] == storeIndex) return i + 1;
    if (!GrowArrayAppend(&s->media, storeIndex)) return 0;
    return s->media.count;
}

const char* MediaExt(const Picture* p) {
    u8* bytes = nullptr;
    u32 size = 0;
    const char *ext = nullptr, *type = nullptr;
    if (!MediaBytesOfPicture(p, &bytes, &size, &ext, &type)) return nullptr;
    // The picture is put into its file form here only to learn the extension, and the bytes are
    // freed at once. The extension is still used afterwards, so it must not point into them.
    FreeBlock(&bytes);
    return ext;
}

} // namespace

// Writes one object other than a chart, without its anchor, in one of three forms: picture,
// connector or general shape. id is the object's number in the drawing, and rels collects the
// relationship lines that the caller writes once the part is closed. Only pictures add to it.
void XlsxWriteDrawingObject(XlsxSaveState* s, i32 sheet, const DrawingObject* o, i32 id, StrArray* rels) {
    ZipWriter* w = &s->zip;
    const Workbook* book = BookAt(s->book);
    if (o->objectType == ObjPicture) {
        const i32 store = GetPictureIndex(o) - 1;
        const char* ext = book != nullptr && store >= 0 && store < book->pictures.count
                              ? MediaExt(book->pictures.data[store])
                              : nullptr;
        // Only a picture that has a file form takes a media number. When n stays 0 the picture
        // element is still written, without an image reference, so the object keeps its place and
        // its id.
        const i32 n = ext != nullptr ? MediaNumber(s, store) : 0;
        PartWriteAscii(w, "<xdr:pic><xdr:nvPicPr>");
        WriteNames(w, id, o);
        PartWriteAscii(w,
                       "<xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr><xdr:blipFill>");
        if (n > 0) {
            StrBuf target{};
            StrBufAppend(&target, u"../media/image");
            StrBufAppendInt(&target, n);
            StrBufAppendChar(&target, u'.');
            for (const char* e = ext; *e != 0; ++e) StrBufAppendChar(&target, char16_t(*e));
            // The returned number becomes the rId of the image within this drawing. It shares its
            // count with the charts of the same drawing, whose lines go into the same list.
            const i32 k = XlsxAddRelLine(rels, RelImage, StrBufCStr(&target), nullptr);
            StrBufClear(&target, 1);
            PartWriteAscii(w, "<a:blip");
            PartWriteAttr(w, "xmlns:r", NsDocRelationships);
            PartWriteAscii(w, " r:embed=\"rId");
            PartWriteInt(w, k);
            PartWriteAscii(w, "\"/>");
        }
        PartWriteAscii(w, "<a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr>");
        WriteXfrm(w, o);
        WriteGeometry(w, u"rect");
        // A picture's fill (behind its clear parts) and frame, when it has
        // them: one without either shows as other programs show pictures.
        u32 v = 0;
        // v is only a place to put the value; what counts is whether the object has the property
        // at all. WriteFill and WriteLine then read the values again.
        if (GetShapeProp(o, PropFillBooleans, &v) || GetShapeProp(o, PropFillColor, &v)) WriteFill(w, book, o);
        if (GetShapeProp(o, PropLineBooleans, &v) || GetShapeProp(o, PropLineColor, &v) ||
            GetShapeProp(o, PropLineWidth, &v))
            WriteLine(w, book, o);
        WriteHiddenProps(w, book, o);
        PartWriteAscii(w, "</xdr:spPr></xdr:pic>");
        return;
    }
    if (IsConnectorShape(o)) {
        PartWriteAscii(w, "<xdr:cxnSp macro=\"\"><xdr:nvCxnSpPr>");
        WriteNames(w, id, o);
        const Sheet* sh =
            book != nullptr && sheet >= 0 && sheet < book->sheets.count ? book->sheets.data[sheet] : nullptr;
        // The ends are looked up in the grid of the object's own sheet, as the ids they refer to
        // hold within one drawing only.
        WriteConnections(w, SheetGridOf(sh), o);
        PartWriteAscii(w, "</xdr:nvCxnSpPr><xdr:spPr>");
        WriteXfrm(w, o);
        WriteGeometry(w, o->objectType == ObjLine
                             ? u"line"
                             : XlsxPresetName(o->presetType != 0 ? o->presetType : PresetStraightConnector));
        PartWriteAscii(w, "<a:noFill/>");
        WriteLine(w, book, o);
        WriteHiddenProps(w, book, o);
        PartWriteAscii(w, "</xdr:spPr></xdr:cxnSp>");
        return;
    }
    // The older kinds (lines, rectangles, ovals, arcs, polygons and text
    // boxes) say so by their locks, which brings their kind back; a line
    // has no inside.
    const i32 t = o->objectType;
    const i32 textBox = t == ObjTextBox;
    PartWriteAscii(w, "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr>");
    WriteNames(w, id, o);
    PartWriteAscii(w, textBox ? "<xdr:cNvSpPr txBox=\"1\">" : "<xdr:cNvSpPr>");
    PartWriteAscii(w, t == ObjLine    ? "<a:spLocks noChangeShapeType=\"1\"/>"
                      : t != ObjShape ? "<a:spLocks noChangeArrowheads=\"1\"/>"
                                      : "<a:spLocks/>");
    PartWriteAscii(w, "</xdr:cNvSpPr></xdr:nvSpPr><xdr:spPr>");
    WriteXfrm(w, o);
    const char16_t* prst = t == ObjOval    ? u"ellipse"
                           : t == ObjArc   ? u"arc"
                           : t == ObjLine  ? u"line"
                           : t == ObjShape ? XlsxPresetName(o->presetType)
                                           : u"rect";
    // The object's own path is tried first for all kinds but lines. It writes nothing when it
    // returns 0, so exactly one geometry element comes out. A polygon without a path falls back to
    // a rectangle.
    if (t == ObjLine || !WriteCustomGeometry(w, o)) WriteGeometry(w, prst);
    if (t == ObjLine)
        PartWriteAscii(w, "<a:noFill/>");
    else
        WriteFill(w, book, o);
    WriteLine(w, book, o);
    WriteHiddenProps(w, book, o);
    PartWriteAscii(w, "</xdr:spPr>");
    // A text box gets a body even without text, while other shapes get one only when they have
    // text, and lines never do.
    if (t != ObjLine && ((o->text != nullptr && o->text[0] != 0) || textBox)) WriteTextBody(w, book, o);
    PartWriteAscii(w, "</xdr:sp>");
}

namespace {

// The hidden fill and line of a control, which later programs keep for
// the legacy drawing.
void WriteHiddenFill(ZipWriter* w, const char* content) {
    // Unlike WriteHiddenProps, this does not declare a14. It relies on the declaration that
    // WriteControlAnchors puts on the mc:Choice element, so it works only inside that element. The
    // content is written as it stands and must be complete markup.
    PartWriteAscii(w, "<a:ext uri=\"{909E8E84-426E-40DD-AFC4-6F175D3DCCD1}\"><a14:hiddenFill>");
    PartWriteAscii(w, content);
    PartWriteAscii(w, "</a14:hiddenFill></a:ext>");
}

void WriteHiddenLine(ZipWriter* w, const char* content) {
    PartWriteAscii(w, "<a:ext uri=\"{91240B29-F687-4F45-9708-019B960494DF}\"><a14:hiddenLine w=\"9525\">");
    PartWriteAscii(w, content);
    PartWriteAscii(w, "<a:miter lim=\"800000\"/><a:headEnd/><a:tailEnd/></a14:hiddenLine></a:ext>");
}

constexpr const char* kPlainLine = "<a:ln w=\"9525\"><a:miter lim=\"800000\"/><a:headEnd/><a:tailEnd/></a:ln>";
constexpr const char* kNoLine = "<a:ln><a:noFill/></a:ln>";

// The one-run text of a check box, option button, label or group box.
struct OneRunBody {
    const char* wrap;
    // The bottom inset in EMU, already as text: "18288" is 1.44 points, the same as the fixed top
    // inset, and "0" leaves no space.
    const char* bottom;
    const char* anchor;
};

void WriteOneRunBody(ZipWriter* w, const Workbook* book, const DrawingObject* o, const OneRunBody& b) {
    // No body is written for empty text, unlike WriteTextBody. All the text goes into a single run
    // in the object's own font; its text runs are not looked at.
    if (o->text == nullptr || o->text[0] == 0) return;
    PartWriteAscii(w, "<xdr:txBody><a:bodyPr vertOverflow=\"clip\"");
    PartWriteAttr(w, "wrap", b.wrap);
    PartWriteAscii(w, " lIns=\"27432\" tIns=\"18288\" rIns=\"0\"");
    PartWriteAttr(w, "bIns", b.bottom);
    PartWriteAttr(w, "anchor", b.anchor);
    PartWriteAscii(w, " upright=\"1\"/><a:lstStyle/><a:p><a:pPr algn=\"l\" rtl=\"0\"><a:defRPr sz=\"1000\"/></a:pPr>"
                      "<a:r>");
    WriteRunProps(w, book, o->fontIndex);
    PartWriteAscii(w, "<a:t>");
    PartWriteEscapedText(w, o->text);
    PartWriteAscii(w, "</a:t></a:r></a:p></xdr:txBody>");
}

// A control's shape properties and text by its kind.
void WriteControlShape(ZipWriter* w, const Workbook* book, const DrawingObject* o) {
    // The caller has opened xdr:spPr and written the transform and geometry. Each case has to add
    // the fill and line, close xdr:spPr exactly once, and only then write the text, which is a
    // sibling of the properties and not a part of them.
    switch (o->objectType) {
        case ObjButton:
            PartWriteAscii(w, "<a:noFill/>");
            PartWriteAscii(w, kPlainLine);
            PartWriteAscii(w, "</xdr:spPr>");
            WriteTextBody(w, book, o);
            break;
        case ObjCheckBox:
        case ObjOptionButton: {
            WriteFill(w, book, o);
            WriteLine(w, book, o);
            PartWriteAscii(w, "<a:extLst>");
            // The hidden line is written in either case, the hidden fill only when no fill shows.
            // The mc and a14 prefixes in these strings come from the elements around the control
            // in WriteControlAnchors.
            if (!ShapeHasFill(o))
                WriteHiddenFill(w, "<a:solidFill><a:srgbClr val=\"FFFFFF\" mc:Ignorable=\"a14\" "
                                   "a14:legacySpreadsheetColorIndex=\"65\"/></a:solidFill>");
            WriteHiddenLine(w, "<a:solidFill><a:srgbClr val=\"000000\" mc:Ignorable=\"a14\" "
                               "a14:legacySpreadsheetColorIndex=\"64\"/></a:solidFill>");
            PartWriteAscii(w, "</a:extLst></xdr:spPr>");
            WriteOneRunBody(w, book, o, {"square", "18288", "ctr"});
            break;
        }
        case ObjLabel:
            PartWriteAscii(w, "<a:noFill/>");
            PartWriteAscii(w, kNoLine);
            PartWriteAscii(w, "<a:extLst>");
            WriteHiddenFill(w, "<a:noFill/>");
            WriteHiddenLine(w, "<a:noFill/>");
            PartWriteAscii(w, "</a:extLst></xdr:spPr>");
            WriteOneRunBody(w, book, o, {"square", "0", "t"});
            break;
        case ObjSpinner:
        case ObjScrollBar:
            PartWriteAscii(w, "<a:noFill/>");
            PartWriteAscii(w, kPlainLine);
            PartWriteAscii(w, "</xdr:spPr>");
            break;
        case ObjGroupBox:
            PartWriteAscii(w, "<a:noFill/>");
            PartWriteAscii(w, kPlainLine);
            PartWriteAscii(w, "<a:extLst>");
            WriteHiddenFill(w, "<a:noFill/>");
            PartWriteAscii(w, "</a:extLst></xdr:spPr>");
            WriteOneRunBody(w, book, o, {"none", "0", "t"});
            break;
        default: // list box, drop-down
            PartWriteAscii(w, "<a:noFill/>");
            PartWriteAscii(w, kNoLine);
            PartWriteAscii(w, "<a:extLst>");
            WriteHiddenLine(w, "<a:noFill/>");
            PartWriteAscii(w, "</a:extLst></xdr:spPr>");
            break;
    }
}

// The form controls as later programs find them in the drawing part: each
// a hidden shape (in a binary package a graphic frame) in alternate content
// that requires the 2010 drawing extensions, naming the VML shape
// (XlsxVmlShapeId) that draws it.
void WriteControlAnchors(XlsxSaveState* s, i32 sheet, const SheetGrid* g) {
    // The shapes written here refer to shapes of the sheet's VML part, so without that part there
    // is nothing they could name.
    if (s->sheetVml == 0) return;
    const Workbook* book = BookAt(s->book);
    ZipWriter* w = &s->zip;
    i32 k = 0;
    // NextCtrlPropControl moves both i and k forward and returns null after the last control,
    // which ends the loop. k is the control's running number, from which XlsxVmlShapeId makes the
    // shape id.
    for (i32 i = 0; const DrawingObject* o = NextCtrlPropControl(g, &i, &k);) {
        const i32 id = XlsxVmlShapeId(s, k);
        PartWriteAscii(w, "<mc:AlternateContent");
        PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
        PartWriteAscii(w, "><mc:Choice");
        PartWriteAttr(w, "xmlns:a14", NsDrawing2010);
        PartWriteAscii(w, " Requires=\"a14\"><xdr:twoCellAnchor");
        // An anchor without editAs moves and sizes with its cells, so only the other two
        // placements are named. The same holds for the anchors of the ordinary objects.
        if (o->placement == PlaceFixed) PartWriteAttr(w, "editAs", "absolute");
        if (o->placement == PlaceMoveOnly) PartWriteAttr(w, "editAs", "oneCell");
        PartWriteAscii(w, ">");
        XlsxWriteAnchorCorners(s, sheet, g, o, "xdr:from", "xdr:to");
        if (s->fileType == FileTypeXlsb) {
            PartWriteAscii(w, "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr");
            PartWriteAttrInt(w, "id", id);
            PartWriteAttrText(w, "name", GetDrawingObjectName(o));
            PartWriteAscii(w, "/><xdr:cNvGraphicFramePr><a:graphicFrameLocks/></xdr:cNvGraphicFramePr>"
                              "</xdr:nvGraphicFramePr><xdr:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/>"
                              "</xdr:xfrm><a:graphic><a:graphicData");
            PartWriteAttr(w, "uri", NsDrawingCompatibility2010);
            PartWriteAscii(w, "><com14:compatSp");
            PartWriteAttr(w, "xmlns:com14", NsDrawingCompatibility2010);
            // The reference is the text _x0000_s followed by the id, so 1025 gives _x0000_s1025.
            // It has to be the name of the control's VML shape, as it is what ties the two
            // together.
            PartWriteAscii(w, " spid=\"_x0000_s");
            PartWriteInt(w, id);
            PartWriteAscii(w, "\"/></a:graphicData></a:graphic></xdr:graphicFrame>");
        } else {
            PartWriteAscii(w, "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr");
            PartWriteAttrInt(w, "id", id);
            PartWriteAttrText(w, "name", GetDrawingObjectName(o));
            PartWriteAscii(w, " hidden=\"1\"><a:extLst><a:ext uri=\"{63B3BB69-23CF-44E3-9099-C40C66FF867C}\">"
                              "<a14:compatExt spid=\"_x0000_s");
            PartWriteInt(w, id);
            PartWriteAscii(w, "\"/></a:ext></a:extLst></xdr:cNvPr><xdr:cNvSpPr/></xdr:nvSpPr>"
                              "<xdr:spPr bwMode=\"auto\"><a:xfrm");
            if (o->shapeFlags & ShapeFlipH) PartWriteAscii(w, " flipH=\"1\"");
            if (o->shapeFlags & ShapeFlipV) PartWriteAscii(w, " flipV=\"1\"");
            PartWriteAscii(w, "><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/></a:xfrm>"
                              "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>");
            WriteControlShape(w, book, o);
            PartWriteAscii(w, "</xdr:sp>");
        }
        PartWriteAscii(w, (o->objectFlags & ObjectPrintable) ? "<xdr:clientData/>"
                                                             : "<xdr:clientData fPrintsWithSheet=\"0\"/>");
        // The empty fallback means that a reader without the 2010 extensions finds no second copy
        // of the control here.
        PartWriteAscii(w, "</xdr:twoCellAnchor></mc:Choice><mc:Fallback/></mc:AlternateContent>");
    }
}

} // namespace

// Writes the drawing part d of a sheet, then its relationships, then the chart parts. The zip
// takes one part at a time, so the relationship lines and the chart list are gathered while the
// drawing is open and written after it is closed. sheet must be a valid index into the book.
// chartCounter runs on across sheets and stands at the last chart number used when this returns.
void XlsxWriteSheetChartDrawing(XlsxSaveState* s, i32 sheet, i32 d, i32* chartCounter) {
    const Workbook* book = BookAt(s->book);
    const Sheet* sh = book != nullptr ? book->sheets.data[sheet] : nullptr;
    const SheetGrid* g = SheetGridOf(sh);
    if (g == nullptr) return;
    ZipWriter* w = &s->zip;
    AddOverride(s, "drawings/drawing", d, kDrawingType);
    BeginDrawing(w, d);
    StrArray rels{};
    IntArray charts{};
    // Ids start at 2 because the counter rises before its first use. WrittenIdOf repeats this
    // count, so a change here has to be made there too.
    i32 id = 1;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsDrawingPartObject(o)) continue;
        ++id;
        PartWriteAscii(w, "<xdr:twoCellAnchor");
        if (o->placement == PlaceFixed) PartWriteAttr(w, "editAs", "absolute");
        if (o->placement == PlaceMoveOnly) PartWriteAttr(w, "editAs", "oneCell");
        PartWriteAscii(w, ">");
        XlsxWriteAnchorCorners(s, sheet, g, o, "xdr:from", "xdr:to");
        if (IsWrittenChart(o)) {
            // The number this chart will get once the loop below writes it; it has to be worked
            // out before the chart joins the list. With the counter at 3, the first chart is named
            // chart4.xml and the second chart5.xml, and the loop then takes 4 and 5 in the same
            // order.
            const i32 c = *chartCounter + charts.count + 1;
            StrBuf target{};
            StrBufAppend(&target, u"../charts/chart");
            StrBufAppendInt(&target, c);
            StrBufAppend(&target, u".xml");
            const i32 k = XlsxAddRelLine(&rels, RelChart, StrBufCStr(&target), nullptr);
            StrBufClear(&target, 1);
            GrowArrayAppend(&charts, i);
            WriteFrame(w, id, GetDrawingObjectName(o), k, 0);
        } else {
            XlsxWriteDrawingObject(s, sheet, o, id, &rels);
        }
        PartWriteAscii(w, (o->objectFlags & ObjectPrintable) ? "<xdr:clientData/></xdr:twoCellAnchor>"
                              : "<xdr:clientData fPrintsWithSheet=\"0\"/></xdr:twoCellAnchor>");
    }
    // The controls come last and use VML ids instead of the running ids, so they do not shift the
    // numbers that connectors refer to.
    WriteControlAnchors(s, sheet, g);
    PartWriteAscii(w, "</xdr:wsDr>");
    ZipEndPart(w);

    // A drawing of shapes alone refers to no part: it has no relationships.
    if (rels.count > 0) {
        BeginNumberedPart(w, u"xl/drawings/_rels/drawing", d, u".xml.rels", 1);
        PartWriteAscii(w, "<Relationships");
        PartWriteAttr(w, "xmlns", NsPackageRelationships);
        PartWriteAscii(w, ">");
        // The lines are complete relationship elements and go out in the order in which they were
        // added, which is the order of their ids.
        for (i32 j = 0; j < rels.count; ++j) PartWriteText(w, rels.data[j]);
        PartWriteAscii(w, "</Relationships>");
        ZipEndPart(w);
    }
    StrArrayFree(&rels, 1);

    for (i32 j = 0; j < charts.count; ++j) {
        const DrawingObject* o = g->drawingObjects.data[charts.data[j]];
        // The counter moves only here, once for each chart, in the order in which the frames were
        // written; this is what makes the targets above true.
        const i32 c = ++*chartCounter;
        AddOverride(s, "charts/chart", c, kChartType);
        XlsxWriteChart(w, c, s->book, o->chart);
    }
    IntArrayClear(&charts, 1);
}

namespace {

// A picture in its file form: its bytes (the caller's to free), their
// count, the file extension and the content type.
struct MediaFile {
    u8* bytes;
    u32 size;
    const char* ext;
    const char* type;
};

// The file form of the picture of media slot i; 0 when the slot names no
// picture or the picture has no file form.
i32 MediaBytesOfSlot(const XlsxSaveState* s, const Workbook* book, i32 i, MediaFile* out) {
    // A slot holds an index into the book's picture list. On success out->bytes is a block the
    // caller has to free; after 0 the caller has nothing to use or free.
    const i32 k = s->media.data[i];
    if (k < 0 || k >= book->pictures.count) return 0;
    return MediaBytesOfPicture(book->pictures.data[k], &out->bytes, &out->size, &out->ext, &out->type);
}

} // namespace

// Has to run after all drawings are written, since the slots are filled as picture objects are
// met. A slot without a file form is skipped, but its number is not given to the next one: the
// names use i + 1, so they stay equal to the numbers from MediaNumber.
void XlsxWriteMediaParts(XlsxSaveState* s) {
    const Workbook* book = BookAt(s->book);
    if (book == nullptr) return;
    for (i32 i = 0; i < s->media.count; ++i) {
        MediaFile m{};
        if (!MediaBytesOfSlot(s, book, i, &m)) continue;
        u8* bytes = m.bytes;
        const u32 size = m.size;
        const char* ext = m.ext;
        StrBuf name{};
        StrBufAppend(&name, u"xl/media/image");
        StrBufAppendInt(&name, i + 1);
        StrBufAppendChar(&name, u'.');
        for (const char* e = ext; *e != 0; ++e) StrBufAppendChar(&name, char16_t(*e));
        // Compressed pictures gain nothing from deflate.
        ZipBeginPart(&s->zip, StrBufCStr(&name), ext[0] == 'p' || ext[0] == 'j' ? 0 : 8);
        StrBufClear(&name, 1);
        PartWriteBytes(&s->zip, bytes, i32(size));
        ZipEndPart(&s->zip);
        FreeBlock(&bytes);
    }
}

// Writes one content type line for each file extension in use, as the package allows only one for
// an extension. Like XlsxWriteMediaParts it needs the finished list of media.
void XlsxWriteMediaDefaults(XlsxSaveState* s) {
    const Workbook* book = BookAt(s->book);
    if (book == nullptr) return;
    const char* written[8] = {};
    i32 n = 0;
    for (i32 i = 0; i < s->media.count; ++i) {
        MediaFile m{};
        if (!MediaBytesOfSlot(s, book, i, &m)) continue;
        u8* bytes = m.bytes;
        const char *ext = m.ext, *type = m.type;
        // Only the extension and type are wanted, so the bytes go at once. written keeps the
        // extension pointers for later turns, so they have to outlive the bytes.
        FreeBlock(&bytes);
        i32 seen = 0;
        for (i32 j = 0; j < n; ++j) seen |= strcmp(written[j], ext) == 0;
        // Pictures with an extension already listed are passed over: two PNG pictures give one
        // line. The second test keeps n within the eight places of the table.
        if (seen || n == 8) continue;
        written[n++] = ext;
        PartWriteAscii(&s->zip, "<Default");
        PartWriteAttr(&s->zip, "Extension", ext);
        PartWriteAttr(&s->zip, "ContentType", type);
        PartWriteAscii(&s->zip, "/>");
    }
}

// Writes the five parts of a chart sheet one after the other: the sheet, its relationships, the
// drawing, its relationships and the chart. The caller gives out the numbers n, d and c for sheet,
// drawing and chart. They may differ from each other, as worksheets take drawing and chart numbers
// too.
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
    WriteSingleRels(w, {u"xl/chartsheets/_rels/sheet", n, binary ? u".bin.rels" : u".xml.rels"}, RelDrawing,
                    "../drawings/drawing", d);
    AddOverride(s, "drawings/drawing", d, kDrawingType);
    BeginDrawing(w, d);
    PartWriteAscii(w, "<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"9316983\" cy=\"6087241\"/>");
    // The frame has id 2, the first id in the sheets' drawings too. The relationship number 1 has
    // to match the rId1 that WriteSingleRels writes below.
    WriteFrame(w, 2, u"Chart 1", 1, 1);
    PartWriteAscii(w, "<xdr:clientData/></xdr:absoluteAnchor></xdr:wsDr>");
    ZipEndPart(w);
    WriteSingleRels(w, {u"xl/drawings/_rels/drawing", d, u".xml.rels"}, RelChart, "../charts/chart", c);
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
    // Runs on both paths. When the sheet has a chart of its own, empty is still all zero and holds
    // nothing; the sheet's chart stays with the sheet and is not cleared here.
    ClearChart(&empty);
}

// Decides whether the sheet needs a drawing part, takes a number for it and writes the reference
// into the sheet. s->sheetDrawing is set to 0 first, so the number of an earlier sheet does not
// carry over to a sheet without a drawing.
void XlsxWriteSheetDrawingRef(XlsxSaveState* s, const SheetGrid* g) {
    s->sheetDrawing = 0;
    // Form controls are repeated in the drawing part (of the binary package
    // too, as graphic frames).
    i32 controls = 0;
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count && !controls; ++i)
        controls = IsCtrlPropControl(g->drawingObjects.data[i]);
    if (!SheetHasChartObjects(g) && !controls) return;
    // The counter runs through the whole package, so each drawing part has a name of its own:
    // after two drawings this sheet gets 3 and refers to drawing3.xml.
    s->sheetDrawing = ++s->drawingCounter;
    XlsxWriteDrawingRef(s, {RelDrawing, u"drawing", u".xml", BrtDrawing, "drawing"}, s->sheetDrawing);
}
