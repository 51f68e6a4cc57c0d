// Small drawing and measuring routines of the grid painter and the cell
// painter.  Each restores every object and mode it selects.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

// The shared pens of the painters, made on first use.
HPEN DarkGreyPen();   // RGB 128,128,128
HPEN LightGreyPen();  // RGB 192,192,192

i32 TextWidth(HDC dc, const char16_t* text);
// Width and height of text[start, start + count) without its CR and LF
// characters: the height in the selected font, the width in the
// alternative font when one is given.  count 0 gives 0 x 0.
void MeasureTextSpan(HDC dc, HFONT alternative, const char16_t* text, i32 start, i32 count, SIZE* out);
// The number of leading characters whose width is nearest to x.
i32 CharIndexAtX(HDC dc, const char16_t* text, i32 x);

// A two-point polyline; the end point itself is not drawn.
void DrawLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2, HPEN pen);
// DrawLine with the white pen in XOR mode: drawing it twice restores.
void DrawXorLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2);
void SetClipRect(HDC dc, const RECT* rect);
void FillLightGrey(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
void DrawHeaderBox(HDC dc, i32 left, i32 top, i32 right, i32 bottom, i32 highlighted);
