// Cell display texts: the cache marks of the display texts and the font a
// cell's text is shown in.
//
// A cell's calculation state doubles as the mark of its cached display
// text: 3 means calculated with the text current, 2 calculated with the
// text to be rebuilt at the next paint.
#pragma once

#include "foundation/area.h"
#include "platform/gdi.h"
#include "platform/wintypes.h"

// The GDI font of the cell format's font at the sheet's zoom; null when the
// workbook, the sheet or the cell format does not exist.
HFONT StyleFontHandle(i32 book, i32 sheet, u32 cellFormat);
// Every cell of the area in state 3 goes to state 2.
void MarkAreaCellsCalculated(i32 book, i32 sheet, const Area* area);
// The same on the active sheet of the current workbook.
void MarkActiveAreaCellsCalculated(const Area* area);
