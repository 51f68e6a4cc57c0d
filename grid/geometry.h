// Sheet geometry: stored column widths and row heights turned into screen
// pixels at the sheet's zoom, positions along an axis, and the part
// geometry of the scroll bars the program draws itself.
//
// Sheet pixel coordinates start at -1 for the left edge of column 0 and
// the top edge of row 0, so the last pixel of a column (row) is its right
// (bottom) gridline.  Nothing is cached: every answer is computed from the
// stored sizes.
#pragma once

#include "model/anchor.h"
#include "foundation/muldiv.h"
#include "foundation/records.h"
#include "model/workbook.h"
#include "platform/wintypes.h"

constexpr i32 kColumnPadding = 5;

// The digit width of the current workbook's font 0 at zoom 100, at least 1.
i32 MeasureDigitWidth();
// A sheet's zoom in percent, 100 when it has none.
i32 SheetZoom(i32 book, i32 sheet);

i32 DefaultColumnWidth(i32 book, i32 sheet);
i32 ColumnWidthUnits(i32 book, i32 sheet, i32 col);
i32 ColumnUnitsToPixels(i32 book, i32 units);
i32 ColumnWidthPixels100(i32 book, i32 sheet, i32 col);
i32 ColumnWidthPixels(i32 book, i32 sheet, i32 col);
i32 StripColumnPadding(i32 px);
i32 ColumnTextWidthPixels(i32 book, i32 sheet, i32 col);
i32 ColumnTextWidthPixels100(i32 book, i32 sheet, i32 col);
i32 PixelsToColumnUnits100(i32 book, i32 px);
i32 PixelsToColumnUnits(i32 book, i32 sheet, i32 px);
i32 CharsToColumnUnits(i32 book, double chars);
double ColumnUnitsToChars(i32 book, i32 units);
double ColumnWidthChars(i32 book, i32 sheet, i32 col);

i32 RowHeightTwips(i32 book, i32 sheet, i32 row);
i32 RowHeightPixels100(i32 book, i32 sheet, i32 row);
i32 RowHeightPixels(i32 book, i32 sheet, i32 row);
// The pixels of the columns (rows) first to last together; 0 when last < first.
i32 ColumnSpanPixels(i32 book, i32 sheet, i32 first, i32 last);
i32 RowSpanPixels(i32 book, i32 sheet, i32 first, i32 last);
i32 RowHeightEmu(i32 book, i32 sheet, i32 row);
double RowHeightPoints(i32 book, i32 sheet, i32 row);

i32 ColumnToX(i32 book, i32 sheet, i32 col, i32 fraction);
i32 RowToY(i32 book, i32 sheet, i32 row, i32 fraction);
void ScrollColumnPos(i32 book, i32 sheet, GridPos* pos, i32 delta);
void ScrollRowPos(i32 book, i32 sheet, GridPos* pos, i32 delta);

// A scroll bar's range, page and position.
struct ScrollBarValues {
    i32 min, max, page, pos;
};
// Six edges along the bar: start, end of the first arrow, thumb start,
// thumb end, start of the second arrow, end.
void CalcScrollBarParts(const RECT* rect, i32 parts[6], const ScrollBarValues& values, i32 vertical);
