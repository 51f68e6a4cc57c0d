// The chart line styles and marker shapes: every line and marker of a chart,
// and the samples of the line and marker pickers, so that a style looks the
// same in both.
#pragma once

#include "model/chart.h"
#include "platform/gdi.h"
#include "platform/wintypes.h"

// Line style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none,
// 6 alternate pixels, 7 three pixels of four, 8 one pixel of four.  Weight
// -1 hairline, 0..2 narrow to wide; zoom in per cent.  colour is a palette
// index of the current workbook.
void DrawStyledPolyline(HDC dc, const ChartLineFormat& line, POINT from, POINT to, i32 zoom);
// A marker's look.  Style 1 square, 2 diamond, 3 triangle, 4 X, 5 star,
// 6 short bar, 7 long bar, 8 circle, 9 plus; a colour ChartAutoColour is
// the series' automatic colour, ChartNoColour none.
struct ChartMarkerLook {
    i32 style, lineColour, fillColour, seriesIndex, sizeTwips;
};
// A marker centred on (x, y).
void DrawChartMarker(HDC dc, const ChartMarkerLook& marker, i32 x, i32 y);
// The four sides of a rectangle (its right and bottom edges drawn) at the
// active sheet's zoom; the line's colour is replaced by autoColour when it
// equals autoMarker.
void DrawChartRectOutline(HDC dc, const ChartLineFormat& line, i32 autoMarker, i32 autoColour, const RECT& rect);
// A palette colour of the current workbook (the default palette without one).
COLORREF ChartPaletteColour(i32 index);
// The pixel width of a line weight at a zoom.
i32 ChartLineWidth(i32 weight, i32 zoom);
