// GDI text and shape primitives.
#include "grid/gdiprims.h"

#include "foundation/memory.h"
#include "platform/wcrt.h"

HPEN DarkGreyPen() {
    static HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    return pen;
}

HPEN LightGreyPen() {
    static HPEN pen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    return pen;
}

i32 TextWidth(HDC dc, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return 0;
    SIZE size{};
    GetTextExtentPoint32W(dc, text, int(wcslen(text)), &size);
    return size.cx;
}

void MeasureTextSpan(HDC dc, HFONT alternative, const char16_t* text, i32 start, i32 count, SIZE* out) {
    *out = SIZE{0, 0};
    if (text == nullptr || count <= 0) return;
    // Line breaks take no room: measure the span without them.
    char16_t small[256];
    char16_t* work = small;
    if (count > 255 && !AllocBlock(&work, size_t(count + 1) * sizeof(char16_t))) return;
    i32 n = 0;
    for (i32 i = 0; i < count; ++i) {
        const char16_t c = text[start + i];
        if (c != u'\r' && c != u'\n') work[n++] = c;
    }
    work[n] = 0;
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SIZE size{};
    if (alternative != nullptr) {
        HGDIOBJ old = SelectObject(dc, alternative);
        GetTextExtentPoint32W(dc, work, n, &size);
        SelectObject(dc, old);
    } else {
        GetTextExtentPoint32W(dc, work, n, &size);
    }
    out->cx = size.cx;
    out->cy = tm.tmHeight;
    if (work != small) FreeBlock(&work);
}

i32 CharIndexAtX(HDC dc, const char16_t* text, i32 x) {
    if (text == nullptr || x < 1) return 0;
    const i32 length = i32(wcslen(text));
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    if (x >= size.cx) return length;
    i32 lo = 0, hi = length;
    while (hi - lo > 1) {
        const i32 mid = (lo + hi) / 2;
        GetTextExtentPoint32W(dc, text, mid, &size);
        if (size.cx <= x) lo = mid;
        else hi = mid;
    }
    SIZE a{}, b{};
    GetTextExtentPoint32W(dc, text, lo, &a);
    GetTextExtentPoint32W(dc, text, hi, &b);
    return b.cx - x < x - a.cx ? hi : lo;
}

void DrawLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2, HPEN pen) {
    HGDIOBJ old = SelectObject(dc, pen);
    POINT points[2] = {{x1, y1}, {x2, y2}};
    Polyline(dc, points, 2);
    SelectObject(dc, old);
}

void DrawXorLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2) {
    const int mode = SetROP2(dc, R2_XORPEN);
    DrawLine(dc, x1, y1, x2, y2, HPEN(GetStockObject(WHITE_PEN)));
    SetROP2(dc, mode);
}

void SetClipRect(HDC dc, const RECT* rect) {
    HRGN region = CreateRectRgnIndirect(rect);
    SelectClipRgn(dc, region);
    DeleteObject(region);
}

void FillLightGrey(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, HBRUSH(GetStockObject(LTGRAY_BRUSH)));
}

void DrawHeaderBox(HDC dc, i32 left, i32 top, i32 right, i32 bottom, i32 highlighted) {
    HPEN white = HPEN(GetStockObject(WHITE_PEN));
    HPEN edge = highlighted ? HPEN(GetStockObject(BLACK_PEN)) : DarkGreyPen();
    // The end points are not drawn, so each line runs one pixel further.
    DrawLine(dc, left, top, left, bottom - 1, white);
    DrawLine(dc, left + 1, top, right - 1, top, white);
    DrawLine(dc, right - 1, top, right - 1, bottom, edge);
    DrawLine(dc, left, bottom - 1, right - 1, bottom - 1, edge);
    if (right - left > 2 && bottom - top > 2) FillLightGrey(dc, left + 1, top + 1, right - 1, bottom - 1);
}
