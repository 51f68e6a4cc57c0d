// The drawing order and the anchoring of the objects of content.xml: each
// object element carries its place in the sheet's drawing order
// (draw:z-index), and whether it is fixed on the page (the table's
// shapes), moves with its cell, or also sizes with it (an end cell).
#include <algorithm>
#include <vector>

#include "formats/ods/odsread.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

OdsObjectMark OdsMarkObject(const OdsRead* rd) {
    OdsObjectMark m{0, -1, 0};
    const SheetGrid* g = SheetGridOf(SheetAt(rd->book, rd->sheet));
    m.first = g != nullptr ? g->drawingObjects.count : 0;
    const char16_t* z = OdsAttr(rd->xml, u"z-index");
    if (z != nullptr && z[0] >= u'0' && z[0] <= u'9') {
        i64 n = 0;
        for (const char16_t* p = z; *p >= u'0' && *p <= u'9' && n < (1 << 30); ++p) n = n * 10 + (*p - u'0');
        m.z = i32(n);
    }
    m.endCell = OdsAttr(rd->xml, u"end-cell-address") != nullptr;
    return m;
}

void OdsPlaceMarkedObjects(OdsRead* rd, const OdsObjectMark& mark, i32 onPage) {
    SheetGrid* g = SheetGridOf(SheetAt(rd->book, rd->sheet));
    for (i32 i = mark.first; g != nullptr && i < g->drawingObjects.count; ++i) {
        DrawingObject* o = g->drawingObjects.data[i];
        // The readers make objects that move and size with their cells;
        // comments and controls keep their own way.
        if (o->objectType != ObjComment && o->placement == PlaceMoveAndSize) {
            if (onPage)
                o->placement = PlaceFixed;
            else if (!mark.endCell)
                o->placement = PlaceMoveOnly;
        }
        if (mark.z >= 0) GrowArrayAppend(&rd->objectOrder, OdsObjectZ{rd->sheet, i, mark.z});
    }
}

void OdsRestoreDrawingOrder(OdsRead* rd) {
    Workbook* book = BookAt(rd->book);
    std::stable_sort(rd->objectOrder.data, rd->objectOrder.data + rd->objectOrder.count,
                     [](const OdsObjectZ& a, const OdsObjectZ& b) { return a.sheet < b.sheet; });
    std::vector<DrawingObject*> sorted;
    for (i32 i = 0; book != nullptr && i < rd->objectOrder.count;) {
        const i32 sheet = rd->objectOrder.data[i].sheet;
        i32 end = i;
        while (end < rd->objectOrder.count && rd->objectOrder.data[end].sheet == sheet) ++end;
        SheetGrid* g = SheetGridOf(SheetAt(rd->book, sheet));
        OdsObjectZ* first = rd->objectOrder.data + i;
        const i32 n = end - i;
        i = end;
        if (g == nullptr || n != g->drawingObjects.count) continue;
        std::stable_sort(first, first + n, [](const OdsObjectZ& a, const OdsObjectZ& b) { return a.z < b.z; });
        sorted.clear();
        std::vector<char> seen(size_t(n), 0);
        for (i32 k = 0; k < n; ++k) {
            const i32 at = first[k].object;
            if (at < 0 || at >= n || seen[size_t(at)]) break;
            seen[size_t(at)] = 1;
            sorted.push_back(g->drawingObjects.data[at]);
        }
        if (i32(sorted.size()) != n) continue;
        for (i32 k = 0; k < n; ++k) g->drawingObjects.data[k] = sorted[size_t(k)];
    }
    GrowArrayClearPlain(&rd->objectOrder, 0);
}
