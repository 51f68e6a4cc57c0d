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

struct Cell;

// Fills the cell's display text and font colour and sets its calculation
// state to 3.  Without a device context no width is known: numbers are
// formatted without a width limit and fill characters are not expanded.
void CellDisplayText(HDC dc, i32 book, i32 sheet, Cell* cell);
// The text the cell shows, computed afresh without a device context, as a
// heap string the caller frees; the cell's own cached text and state are
// left as they were.  Null for a sheet without a cell grid.
char16_t* GetCellDisplayText(i32 book, i32 sheet, Cell* cell);
// Invalidates every area of every conditional format with rules on the
// active sheet of the current workbook.
void RepaintConditionalFormatAreas();
// Sets the heights of the area's rows to fit the texts of their cells.
// Returns 1, or 0 when the sheet has no cell grid or nothing can be
// measured.
i32 AutoFitRange(i32 book, i32 sheet, const Area* area, i32 recordUndo, i32 unhide);
