// The drawing objects of a printed page: every printable object of the
// active sheet whose anchored cells meet the page's block, painted at
// screen scale into a bitmap and stretched onto the page where its anchor
// falls among the printed rows and columns.
#pragma once

#include "foundation/area.h"
#include "platform/gdi.h"

// start is the page's first cell, out the first row and column not
// printed; rect the page's printable rectangle; screenZoom the sheet's own
// zoom, at which the objects' rectangles are laid out.  Called while the
// sheet's zoom is the printing zoom.
void PrintDrawingObjects(HDC dc, CellPos start, CellPos out, const RECT* rect, i32 screenZoom);
