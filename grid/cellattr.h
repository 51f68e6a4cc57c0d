// The resolved look of one cell: fill, the four borders with gridlines
// filled in, alignment and font, shared by the screen painter and printing;
// and the display text of a stored cell made through its number format.
#pragma once

#include "model/cell.h"
#include "model/workbook.h"
#include "platform/gdi.h"

struct CondFormatRule;

struct CellDrawAttributes {
    u32 cellFormat;
    u32 font;
    u32 horizontalAlign;
    u32 verticalAlign;
    u32 rotation;
    u32 wrap;
    u32 fillPattern;
    u32 patternColour;
    u32 backgroundColour;
    u32 topStyle, topColour;
    u32 bottomStyle, bottomColour;
    u32 leftStyle, leftColour;
    u32 rightStyle, rightColour;
    const Area* merged;         // the merged area holding the cell, or none
    const CondFormatRule* rule; // the conditional rule that applies, or none
};

constexpr u32 kGridlineColour = 22;

// The kind a stored cell's value is painted as: a number in the text
// number format paints as text.
u32 CellPaintKind(const Workbook* book, const Cell* cell);

// The cell format a position shows: the stored cell's, else the column
// run's, else the row record's, else 0.
u32 EffectiveCellFormat(const SheetGrid* grid, i32 row, i32 col);
const CellFormat* CellFormatAt(const Workbook* book, u32 index);
// 1 when the edge right of the cell lies inside a centre-across-selection
// span.
i32 IsInsideCentreAcrossSpan(i32 book, i32 sheet, i32 row, i32 col);
// Screen mode with the given gridline flag: missing bottom and right
// borders of a cell without fill become thin lines in colour 22.
void GetCellDrawAttributes(i32 book, i32 sheet, i32 row, i32 col, i32 gridlines, CellDrawAttributes* out);
// A colour index as RGB: 64 black, 65 white and 32767 black, else palette.
COLORREF ResolveColourIndex(const Workbook* book, u32 index);
