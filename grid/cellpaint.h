// Painting of one cell: its text in the rectangle of one grid cell (its
// own, a neighbour its text runs into, or one cell of a merged area), the
// cell borders in their 13 styles and the 18 fill patterns.
#pragma once

#include "foundation/area.h"
#include "grid/borderrun.h"
#include "grid/cellattr.h"
#include "platform/gdi.h"

// The text painted in one grid cell (col, row) and where it comes from:
// the stored cell at cellIndex, its own or a neighbour whose text runs
// into this cell, or the top-left cell of merged.
struct CellPaintText {
    const char16_t* text = nullptr;
    const u8* runs = nullptr;     // rich-text runs, or null
    const Area* merged = nullptr; // the merged area the cell lies in, or null
    u32 kind = 0;                 // ValNumber, ValString, ValBoolean or ValError
    i32 col = 0, row = 0;
    i32 cellIndex = -1;
    i32 paint = 1;   // 0: leave the gridline of an overflow alone
    i32 shading = 0; // the cell lies in the shaded selection
    const CondFormatRule* rule = nullptr;
};
// Returns 1 when the text runs on past the rectangle's right edge and the
// gridline there was blanked, else 0.
i32 PaintCell(HDC dc, const RECT* rect, const CellPaintText& cell);
// For a bottom border, edge is the first pixel row below the cell and the
// run's right end is drawn; for a right border, edge is the column x.
void DrawBottomBorder(HDC dc, const BorderRun& run, i32 extraLine, i32 shading);
void DrawRightBorder(HDC dc, const BorderRun& run, i32 extraLine, i32 shading);
void FillPattern(HDC dc, u32 pattern, const RECT* rect, COLORREF foreground, COLORREF background);
// The 8 x 8 rows of fill patterns 2..18, leftmost pixel in the highest bit.
const u8* FillPatternRows(u32 pattern);
