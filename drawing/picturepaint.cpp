// Picture objects on the screen and on paper.
#include "drawing/picturepaint.h"

#include "drawing/picture.h"
#include "drawing/shapeaccessors.h"
#include "model/picture.h"
#include "model/workbook.h"

// Draws one picture object in layers: a framed shape first gets a black-edged white rectangle,
// then the stored picture's bitmap is stretched over the same rectangle. PaintPictureObject only
// supplies the object's own rectangle; PaintPictureInRect does the work. DecodePicture has to run
// before pic->bitmap is looked at, and a bitmap still null after it gives an empty frame instead.
void PaintPictureInRect(HDC dc, const DrawingObject* obj, Workbook* book, const RECT* rect) {
    if (dc == nullptr || obj == nullptr || rect == nullptr) return;
    const bool framed = ShapeHasLine(obj) != 0;
    if (framed) {
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
    }
    // The object's index is 1-based: 1 is pictures.data[0], and 0 stops here with the frame alone.
    const i32 index = GetPictureIndex(obj);
    if (book == nullptr || index < 1 || index > book->pictures.count) return;
    Picture* pic = book->pictures.data[index - 1];
    if (pic == nullptr) return;
    DecodePicture(pic);
    BITMAP bm{};
    if (pic->bitmap == nullptr || GetObjectW(pic->bitmap, sizeof bm, &bm) == 0) {
        // A picture that cannot be shown still marks its place.
        if (!framed) {
            HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
        }
        return;
    }
    const i32 h = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, pic->bitmap);
    POINT origin{};
    SetBrushOrgEx(dc, 0, 0, &origin);
    StretchBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, src, 0, 0, bm.bmWidth, h,
               SRCCOPY);
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
    // A bitmap can be selected into only one context at a time, so the cached one has to leave src
    // before the context goes.
    SelectObject(src, old);
    DeleteDC(src);
}

void PaintPictureObject(HDC dc, const DrawingObject* obj, Workbook* book) {
    if (obj == nullptr) return;
    PaintPictureInRect(dc, obj, book, &obj->rect);
}
