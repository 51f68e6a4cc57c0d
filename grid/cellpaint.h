// Painting of one cell: its text in the rectangle of one grid cell (its
// own, a neighbour its text runs into, or one cell of a merged area), the
// cell borders in their 13 styles and the 18 fill patterns.
#pragma once

#include "foundation/area.h"
#include "grid/cellattr.h"
#include "platform/gdi.h"

// kind: 1 number, 2 text, 4 boolean, 16 error.  Returns 1 when the text
// runs on past the rectangle's right edge and the gridline there was
// blanked, else 0.
i32 PaintCell(HDC dc, const RECT* rect, const char16_t* text, const u8* runs, const Area* merged, u32 kind, i32 col,
              i32 row, i32 cellIndex, i32 paint, i32 shading, const CondFormatRule* rule);
// bottom is the first pixel row below the cell; right x is drawn.
void DrawBottomBorder(HDC dc, i32 left, i32 right, i32 bottom, u32 style, u32 colour, i32 extraLine, i32 shading);
void DrawRightBorder(HDC dc, i32 right, i32 top, i32 bottom, u32 style, u32 colour, i32 extraLine, i32 shading);
void FillPattern(HDC dc, u32 pattern, const RECT* rect, COLORREF foreground, COLORREF background);
// The 8 x 8 rows of fill patterns 2..18, leftmost pixel in the highest bit.
const u8* FillPatternRows(u32 pattern);
