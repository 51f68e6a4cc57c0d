// Picture objects without the picture store's decoders: the frame alone,
// as a damaged picture shows.
#include "drawing/picturepaint.h"

#include "drawing/shapeaccessors.h"

void PaintPictureObject(HDC dc, const DrawingObject* obj, Workbook*) {
    if (!ShapeHasLine(obj)) return;
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, obj->rect.left, obj->rect.top, obj->rect.right, obj->rect.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}
