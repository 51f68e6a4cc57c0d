// Cell display texts: the cache marks of the display texts.  The texts
// themselves are made where they are measured, by the grid view
// (grid/celldisplay.h).
//
// A cell's calculation state doubles as the mark of its cached display
// text: 3 means calculated with the text current, 2 calculated with the
// text to be rebuilt at the next paint.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

// Every cell of the area in state 3 goes to state 2.
void MarkAreaCellsCalculated(i32 book, i32 sheet, const Area* area);
// The same on the active sheet of the current workbook.
void MarkActiveAreaCellsCalculated(const Area* area);
// Invalidates every area of every conditional format with rules on the
// active sheet of the current workbook.
void RepaintConditionalFormatAreas();
