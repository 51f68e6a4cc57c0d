// Drawing objects on printed pages.
#include "grid/objectprint.h"

#include "drawing/objectpaint.h"
#include "drawing/shapeaccessors.h"
#include "foundation/muldiv.h"
#include "grid/geometry.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

// The printed distance from the page's first column (row) to an anchor
// position; negative for a position before it.
i32 PrintedOffset(i32 book, i32 sheet, i32 first, const GridPos& pos, i32 unit, i32 (*size)(i32, i32, i32)) {
    i32 d = 0;
    for (i32 k = first; k < pos.index; ++k) d += size(book, sheet, k);
    for (i32 k = pos.index; k < first; ++k) d -= size(book, sheet, k);
    return d + MulDivRound(size(book, sheet, pos.index), pos.fraction, unit);
}

bool IsPrinted(const DrawingObject* o) {
    return !IsDrawingObjectHidden(o) && IsDrawnObjectType(o) && IsObjectPrintable(o) && o->placement != PlaceCellButton;
}

} // namespace

void PrintDrawingObjects(HDC dc, CellPos start, CellPos out, const RECT* rect, i32 screenZoom) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || dc == nullptr) return;
    const i32 book = CurrentBook, sheet = b->activeSheet;
    const ObjectPaintContext context{book, sheet, screenZoom};
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsPrinted(o)) continue;
        const AnchorCorner* a = o->anchor;
        const i32 top = a[0].row.index < a[1].row.index ? a[0].row.index : a[1].row.index;
        const i32 bottom = a[0].row.index < a[1].row.index ? a[1].row.index : a[0].row.index;
        const i32 left = a[0].column.index < a[1].column.index ? a[0].column.index : a[1].column.index;
        const i32 right = a[0].column.index < a[1].column.index ? a[1].column.index : a[0].column.index;
        if (top >= out.row || bottom < start.row || left >= out.column || right < start.column) continue;
        const i32 w = o->rect.right - o->rect.left, h = o->rect.bottom - o->rect.top;
        if (w <= 0 || h <= 0) continue;
        const RECT dest{rect->left + PrintedOffset(book, sheet, start.column, a[0].column, 1024, ColumnWidthPixels),
                        rect->top + PrintedOffset(book, sheet, start.row, a[0].row, 256, RowHeightPixels),
                        rect->left + PrintedOffset(book, sheet, start.column, a[1].column, 1024, ColumnWidthPixels),
                        rect->top + PrintedOffset(book, sheet, start.row, a[1].row, 256, RowHeightPixels)};
        HDC mem = CreateCompatibleDC(dc);
        HBITMAP bitmap = mem != nullptr ? CreateCompatibleBitmap(dc, w, h) : nullptr;
        if (bitmap != nullptr) {
            HGDIOBJ old = SelectObject(mem, bitmap);
            const RECT all{0, 0, w, h};
            FillRect(mem, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
            PaintDrawingObjectFor(&context, o, mem, &all);
            const i32 dw = dest.right - dest.left, dh = dest.bottom - dest.top;
            if (dw > 0 && dh > 0) StretchBlt(dc, dest.left, dest.top, dw, dh, mem, 0, 0, w, h, SRCCOPY);
            SelectObject(mem, old);
            DeleteObject(bitmap);
        }
        if (mem != nullptr) DeleteDC(mem);
    }
}
