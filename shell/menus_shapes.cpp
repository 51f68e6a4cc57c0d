// The owner-drawn AutoShapes items of Insert > More > Picture > AutoShapes.
#include "platform/gdi.h"
#include "platform/restemplate.h"
#include "shell/menus.h"
#include "shell/shell.h"

void DrawAutoShapeItem(HDC dc, u32 id, const RECT* rect, i32 selected) {
    const i32 index = AutoShapeImageIndex(id);
    if (index >= 0) {
        HBITMAP strip = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(41));
        if (strip != nullptr) {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, strip);
            BitBlt(dc, rect->left + 1, rect->top + 1, 16, 16, source, 0, index * 16, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        }
    }
    HPEN pen = selected ? CreatePen(PS_SOLID, 1, RGB(128, 128, 128)) : nullptr;
    HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? pen : GetStockObject(WHITE_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    if (pen != nullptr) DeleteObject(pen);
}
