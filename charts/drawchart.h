// Drawing a chart into a rectangle of any device context: the screen, a
// bitmap, a printer page or a PDF page.
#pragma once

#include "platform/gdi.h"

struct Chart;

// For the screen and for pictures: lengths at the screen's resolution,
// fonts at the active sheet's zoom.
void DrawChart(Chart* chart, HDC hdc, const RECT* rect);
// For a device of another resolution (a printer or a PDF page at dpiX x
// dpiY pixels per inch): the gaps, units and tick lengths are scaled to the
// device and the fonts are made at its vertical resolution; line widths and
// the plot inset stay in screen pixels.
void DrawChartOnDevice(Chart* chart, HDC hdc, const RECT* rect, i32 dpiX, i32 dpiY);

// The screen painter's entry: the drawing DrawChart makes, taken from the
// image kept of the last drawing of the same chart when neither the chart
// record, the values its series give, the palette, the zoom nor the size
// changed since.  So a repaint of the sheet draws afresh only the charts
// whose data changed.  A chart whose chart area is not filled is always
// drawn afresh (the cells show through it).
void DrawChartOnScreen(Chart* chart, HDC hdc, const RECT* rect);
// Forgets every kept image.
void FreeChartImages();
// The number of drawings DrawChartOnScreen made afresh so far.
i32 ChartImageRenders();
