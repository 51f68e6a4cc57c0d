// The chart line styles and marker shapes: every line and marker of a chart,
// and the samples of the line and marker pickers, so that a style looks the
// same in both.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

// Line style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none,
// 6 alternate pixels, 7 three pixels of four, 8 one pixel of four.  Weight
// -1 hairline, 0..2 narrow to wide; zoom in per cent.  colour is a palette
// index of the current workbook.
void DrawStyledPolyline(HDC dc, i32 style, i32 x1, i32 y1, i32 x2, i32 y2, i32 colour, i32 weight, i32 zoom);
// Marker 1 square, 2 diamond, 3 triangle, 4 X, 5 star, 6 short bar, 7 long
// bar, 8 circle, 9 plus, centred on (x, y); colour 77 is the series' automatic
// colour, -1 none.
void DrawChartMarker(HDC dc, i32 style, i32 x, i32 y, i32 lineColour, i32 fillColour, i32 seriesIndex, i32 sizeTwips);
// The four sides of a rectangle at the active sheet's zoom; colour is
// replaced by autoColour when it equals autoMarker.
void DrawChartRectOutline(HDC dc, i32 style, i32 weight, i32 colour, i32 autoMarker, i32 autoColour, i32 left, i32 top,
                          i32 right, i32 bottom);
// A palette colour of the current workbook (the default palette without one).
COLORREF ChartPaletteColour(i32 index);
// The pixel width of a line weight at a zoom.
i32 ChartLineWidth(i32 weight, i32 zoom);
