// Cell display texts as the grid view shows them: the text of a cell's
// value through its number format, fitted to the width its column gives on
// a device context; the font a cell's text is shown in; and the fitting of
// row heights to the texts.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

struct Area;
struct Cell;

// The GDI font of the cell format's font at the sheet's zoom; null when the
// workbook, the sheet or the cell format does not exist.
HFONT StyleFontHandle(i32 book, i32 sheet, u32 cellFormat);
// Fills the cell's display text and font colour and sets its calculation
// state to 3.  Without a device context no width is known: numbers are
// formatted without a width limit and fill characters are not expanded.
void CellDisplayText(HDC dc, i32 book, i32 sheet, Cell* cell);
// The text the cell shows, computed afresh without a device context, as a
// heap string the caller frees; the cell's own cached text and state are
// left as they were.  Null for a sheet without a cell grid.
char16_t* GetCellDisplayText(i32 book, i32 sheet, Cell* cell);
// The same fitted to the cell's width on the device context as the sheet
// paints it: a number, a boolean or an error wider than the cell becomes
// '#' signs across it.
char16_t* GetCellShownText(HDC dc, i32 book, i32 sheet, Cell* cell);
// Sets the heights of the area's rows to fit the texts of their cells.
// Returns 1, or 0 when the sheet has no cell grid or nothing can be
// measured.
i32 AutoFitRange(i32 book, i32 sheet, const Area* area, i32 recordUndo, i32 unhide);
// Sets the widths of the area's columns to fit their cells' texts (at most
// 255 characters).  With widenOnly a column only grows, and one whose width
// the user set or that is hidden is left alone.
void AutoFitColumns(i32 book, i32 sheet, const Area* area, i32 undo, i32 widenOnly);
// AutoFitColumns over the active sheet's selection.
void AutoFitSelectedColumns(i32 undo);
