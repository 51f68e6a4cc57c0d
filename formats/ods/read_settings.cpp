// settings.xml: the view of each table that the OpenDocument settings
// conventions keep in the "Tables" map of the first view of
// "ooo:view-settings" (the frozen panes, the first column and row of the
// panes, the zoom and the tab colour), given to the sheets of those names
// once the tables are read.  Any other setting is passed over.
#include "formats/ods/odsread.h"

#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

// In code-unit order.
constexpr const char16_t* kItems[] = {
    u"HorizontalSplitMode",
    u"HorizontalSplitPosition",
    u"PositionBottom",
    u"PositionLeft",
    u"PositionRight",
    u"PositionTop",
    u"TabColor",
    u"VerticalSplitMode",
    u"VerticalSplitPosition",
    u"ZoomValue",
};
enum {
    HSplitMode,
    HSplitPosition,
    PosBottom,
    PosLeft,
    PosRight,
    PosTop,
    TabColour,
    VSplitMode,
    VSplitPosition,
    Zoom,
    ItemCount
};
static_assert(sizeof(kItems) / sizeof(kItems[0]) == ItemCount);

struct TableView {
    i32 given[ItemCount];
    i32 value[ItemCount];
};

i32 Clamp(i32 v, i32 low, i32 high) { return v < low ? low : v > high ? high : v; }

void ApplyView(OdsRead* rd, Sheet* sheet, const TableView& v) {
    if (v.given[Zoom] && v.value[Zoom] > 0) sheet->zoom = Clamp(v.value[Zoom], 10, 400);
    // Red, green and blue from the high byte down; a negative value is no
    // colour.
    if (v.given[TabColour] && v.value[TabColour] >= 0) {
        const u32 c = u32(v.value[TabColour]);
        sheet->tabColour =
            u32(PaletteNearestIndex(rd->book, COLORREF(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16))));
    }
    SheetGrid* g = SheetGridOf(sheet);
    if (g == nullptr) return;
    auto at = [&](i32 k) { return v.given[k] && v.value[k] > 0 ? v.value[k] : 0; };
    // A frozen split stands at the first scrolling column or row; the
    // frozen part starts at the first place its pane shows.
    const i32 splitColumn = v.value[HSplitMode] == 2 ? Clamp(at(HSplitPosition), 0, SheetColumns - 1) : 0;
    const i32 splitRow = v.value[VSplitMode] == 2 ? Clamp(at(VSplitPosition), 0, SheetRows - 1) : 0;
    const i32 left = Clamp(at(PosLeft), 0, SheetColumns - 1), top = Clamp(at(PosTop), 0, SheetRows - 1);
    SetFrozenPanes(g, splitColumn > 0 || splitRow > 0);
    struct Axis {
        i32 split, first, shown, limit;
        i32 *fixed, *scroll, *visible;
    };
    const Axis axes[] = {
        {splitColumn, left, at(PosRight), SheetColumns - 1, &g->paneOrigins[0].column, &g->paneOrigins[1].column,
         &g->visibleArea.firstColumn},
        {splitRow, top, at(PosBottom), SheetRows - 1, &g->paneOrigins[0].row, &g->paneOrigins[1].row,
         &g->visibleArea.firstRow},
    };
    for (const Axis& a : axes) {
        if (a.split > 0) {
            *a.fixed = a.first < a.split ? a.first : 0;
            *a.scroll = a.split;
            *a.visible = Clamp(a.shown, a.split, a.limit);
        } else {
            *a.fixed = *a.scroll = *a.visible = a.first;
        }
    }
}

// 1 when the start tag has config:name of that value.
i32 NameIs(const XmlReader* r, const char16_t* value) { return OdsNameIs(OdsAttr(r, u"name"), value); }

// The items of one table's entry, standing on its start tag.
void ReadTableEntry(OdsRead* rd) {
    XmlReader* r = rd->xml;
    StrBuf name = {}, text = {};
    StrBufAppend(&name, OdsAttr(r, u"name"));
    TableView v{};
    for (i32 depth = 0;;) {
        const i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        const char16_t* element = XmlNodeName(r);
        if (kind == XmlKindEndTag && OdsNameIs(element, u"config-item-map-entry") && depth-- == 0) break;
        if (kind != XmlKindStartTag) continue;
        if (OdsNameIs(element, u"config-item-map-entry")) ++depth;
        if (depth > 0 || !OdsNameIs(element, u"config-item")) continue;
        const i32 k = FindSortedName(kItems, ItemCount, OdsAttr(r, u"name"));
        StrBufClear(&text, 0);
        for (;;) {
            const i32 t = XmlNextToken(r);
            if (OdsIsEndOf(r, t, u"config-item")) break;
            if (t == XmlKindText) StrBufAppend(&text, XmlNodeText(r));
        }
        if (k < 0 || text.count == 0) continue;
        v.given[k] = 1;
        v.value[k] = XmlParseInt(StrBufCStr(&text));
    }
    Workbook* book = BookAt(rd->book);
    const i32 s = book != nullptr && name.count > 0 ? SheetArrayFindName(&book->sheets, StrBufCStr(&name)) : -1;
    if (s >= 0) ApplyView(rd, book->sheets.data[s], v);
    StrBufClear(&name, 1);
    StrBufClear(&text, 1);
}

// The first view's entry, standing on its start tag: its Tables map.
void ReadFirstView(OdsRead* rd) {
    XmlReader* r = rd->xml;
    for (i32 depth = 0;;) {
        const i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) return;
        const char16_t* element = XmlNodeName(r);
        if (kind == XmlKindEndTag && OdsNameIs(element, u"config-item-map-entry") && depth-- == 0) return;
        if (kind != XmlKindStartTag) continue;
        if (OdsNameIs(element, u"config-item-map-entry")) {
            ++depth;
        } else if (depth == 0 && OdsNameIs(element, u"config-item-map-named") && NameIs(r, u"Tables")) {
            for (;;) {
                const i32 k = XmlNextToken(r);
                if (OdsIsEndOf(r, k, u"config-item-map-named")) break;
                if (k == XmlKindStartTag && OdsNameIs(XmlNodeName(r), u"config-item-map-entry")) ReadTableEntry(rd);
            }
        }
    }
}

} // namespace

void OdsReadSettings(OdsRead* rd) {
    if (!ZipOpenPart(rd->zip, u"settings.xml")) return;
    XmlReader* r = rd->xml;
    XmlReaderInit(r, rd->zip->data, i32(rd->zip->size), 0);
    i32 inViews = 0;
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind == XmlKindEndTag && OdsNameIs(XmlNodeName(r), u"config-item-set")) inViews = 0;
        if (kind != XmlKindStartTag) continue;
        const char16_t* element = XmlNodeName(r);
        if (OdsNameIs(element, u"config-item-set")) {
            inViews = NameIs(r, u"ooo:view-settings");
        } else if (inViews && OdsNameIs(element, u"config-item-map-indexed") && NameIs(r, u"Views")) {
            // Only the first view counts.
            for (;;) {
                const i32 k = XmlNextToken(r);
                if (OdsIsEndOf(r, k, u"config-item-map-indexed")) break;
                if (k != XmlKindStartTag || !OdsNameIs(XmlNodeName(r), u"config-item-map-entry")) continue;
                ReadFirstView(rd);
                XmlSkipElement(r, u"config-item-map-indexed");
                break;
            }
        }
    }
    ZipClosePart(rd->zip);
}
