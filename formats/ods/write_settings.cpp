// settings.xml: the view of each table as the OpenDocument settings
// conventions keep it, in the "Tables" map of the first view of
// "ooo:view-settings": frozen panes (a split mode of 2 with the first
// scrolling column or row), the first column and row each pane shows, the
// zoom and the tab colour.
#include "formats/ods/odswrite.h"

#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

void WriteItem(ZipWriter* z, const char* name, const char* type, i32 value) {
    PartWriteAscii(z, "<config:config-item config:name=\"");
    PartWriteAscii(z, name);
    PartWriteAscii(z, "\" config:type=\"");
    PartWriteAscii(z, type);
    PartWriteAscii(z, "\">");
    PartWriteInt(z, value);
    PartWriteAscii(z, "</config:config-item>");
}

void WriteTableView(OdsWrite* w, const Sheet* sheet) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, "<config:config-item-map-entry");
    PartWriteAttrText(z, "config:name", sheet->name);
    PartWriteAscii(z, ">");
    const SheetGrid* g = SheetGridOf(sheet);
    if (g != nullptr) {
        // Only frozen panes are kept, as in the other formats.
        const i32 frozen = (g->options & GridFrozenPanes) != 0;
        const CellPos& fixed = g->paneOrigins[0];
        const CellPos& scroll = g->paneOrigins[1];
        const i32 columns = frozen && scroll.column > fixed.column;
        const i32 rows = frozen && scroll.row > fixed.row;
        const i32 left = g->visibleArea.firstColumn, top = g->visibleArea.firstRow;
        WriteItem(z, "HorizontalSplitMode", "short", columns ? 2 : 0);
        WriteItem(z, "VerticalSplitMode", "short", rows ? 2 : 0);
        WriteItem(z, "HorizontalSplitPosition", "int", columns ? scroll.column : 0);
        WriteItem(z, "VerticalSplitPosition", "int", rows ? scroll.row : 0);
        WriteItem(z, "ActiveSplitRange", "short", columns ? 3 : 2);
        WriteItem(z, "PositionLeft", "int", columns ? fixed.column : left);
        WriteItem(z, "PositionRight", "int", columns ? (left > scroll.column ? left : scroll.column) : 0);
        WriteItem(z, "PositionTop", "int", rows ? fixed.row : top);
        WriteItem(z, "PositionBottom", "int", rows ? (top > scroll.row ? top : scroll.row) : 0);
    }
    WriteItem(z, "ZoomType", "short", 0);
    WriteItem(z, "ZoomValue", "int", sheet->zoom >= 10 && sheet->zoom <= 400 ? sheet->zoom : 100);
    if (sheet->tabColour != 0 && sheet->tabColour < u32(PaletteSize)) {
        // The colour as red, green and blue from the high byte down.
        const COLORREF c = w->wb->palette[sheet->tabColour];
        WriteItem(z, "TabColor", "int", i32(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)));
    }
    PartWriteAscii(z, "</config:config-item-map-entry>");
}

} // namespace

void OdsWriteSettings(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    ZipBeginXmlPart(z, u"settings.xml", 8);
    PartWriteAscii(z, "<office:document-settings");
    PartWriteAttr(z, "xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    PartWriteAttr(z, "xmlns:config", "urn:oasis:names:tc:opendocument:xmlns:config:1.0");
    PartWriteAttr(z, "office:version", "1.2");
    PartWriteAscii(z, "><office:settings><config:config-item-set config:name=\"ooo:view-settings\">"
                      "<config:config-item-map-indexed config:name=\"Views\"><config:config-item-map-entry>"
                      "<config:config-item config:name=\"ViewId\" config:type=\"string\">view1</config:config-item>"
                      "<config:config-item-map-named config:name=\"Tables\">");
    for (i32 s = 0; s < w->wb->sheets.count; ++s) WriteTableView(w, w->wb->sheets.data[s]);
    PartWriteAscii(z, "</config:config-item-map-named></config:config-item-map-entry>"
                      "</config:config-item-map-indexed></config:config-item-set></office:settings>"
                      "</office:document-settings>");
    ZipEndPart(z);
}
