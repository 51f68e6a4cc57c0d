// The handles of the selected drawing object.
#include "grid/objecthandles.h"

#include "drawing/shapepath.h"
#include "foundation/records.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

void ObjectHandleCentres(const RECT& r, POINT out[8]) {
    const i32 mx = (r.left + r.right - 1) / 2, my = (r.top + r.bottom - 1) / 2;
    const i32 x2 = r.right - 1, y2 = r.bottom - 1;
    const POINT c[8] = {{r.left, r.top}, {mx, r.top},  {x2, r.top}, {r.left, my},
                        {x2, my},        {r.left, y2}, {mx, y2},    {x2, y2}};
    for (int i = 0; i < 8; ++i) out[i] = c[i];
}

DrawingObject* SelectedDrawingObject() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr || g->selectedObject < 0 || g->selectedObject >= g->drawingObjects.count) return nullptr;
    return g->drawingObjects.data[g->selectedObject];
}

bool CalloutPointerHandle(const DrawingObject* o, Point* at) {
    const i32 w = o->rect.right - o->rect.left, h = o->rect.bottom - o->rect.top;
    if (!GetCalloutHandlePoint(o, w, h, at)) return false;
    if (o->shapeFlags & ShapeFlipH) at->x = w - 1 - at->x;
    if (o->shapeFlags & ShapeFlipV) at->y = h - 1 - at->y;
    return true;
}

void PaintObjectHandles(HDC dc, const RECT* screen) {
    if (dc == nullptr || screen == nullptr) return;
    POINT c[8];
    ObjectHandleCentres(*screen, c);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    for (const POINT& p : c) Rectangle(dc, p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    // A callout's pointer handle: a yellow diamond.
    Point at{};
    if (const DrawingObject* o = SelectedDrawingObject(); o != nullptr && CalloutPointerHandle(o, &at)) {
        HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
        if (yellow != nullptr) SelectObject(dc, yellow);
        const i32 x = screen->left + at.x, y = screen->top + at.y;
        const POINT diamond[4] = {{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}};
        Polygon(dc, diamond, 4);
        SelectObject(dc, oldBrush);
        if (yellow != nullptr) DeleteObject(yellow);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}
