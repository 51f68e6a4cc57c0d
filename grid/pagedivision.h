// The division of a sheet's printed range into pages of its paper, in
// points (1/72 inch): the paper and margins of the sheet's page setup, the
// print titles repeated on every page, the range printed (the selection,
// the print area, or the used cells with the printable objects), and the
// first row and column of every page.
//
// Invariants of a SheetPages:
//   1. rowStarts and columnStarts ascend strictly; each ends with the row
//      (column) after the range, so page strip i runs from starts[i] up to,
//      not including, starts[i + 1].
//   2. Every page strip holds at least one row (column), however tall (wide).
//   3. The range starts after the title rows and columns.
#pragma once

#include "foundation/arrays.h"
#include "foundation/area.h"

// What is exported or printed.
enum : i32 { PrintScopeSelection = 0, PrintScopeActiveSheet = 1, PrintScopeWorkbook = 2 };

struct SheetPages {
    double paperWidth, paperHeight; // points, orientation applied
    double leftMargin, rightMargin, topMargin, bottomMargin;
    double printableWidth, printableHeight;
    Area titleRows;    // firstRow -1: none
    Area titleColumns; // firstColumn -1: none
    double titleWidth, titleHeight;
    Area range;
    IntArray rowStarts;
    IntArray columnStarts;
    u32 downThenAcross; // page order: down the rows first
    u32 centreHorizontally, centreVertically;
    u32 printGridlines;
    double scale; // printed size / sheet size: the scale or the fit-to pages
    // The row and column headings' band when the page setup prints them
    // (points at the sheet's size), 0 otherwise.
    double headingWidth, headingHeight;
};

// The paper a printer offers when it is not the one of the page setup
// (points), and its least margins.
struct PrintPaper {
    double width, height;
    double leastLeft, leastTop, leastRight, leastBottom;
};

void ClearSheetPages(SheetPages* p);
double ColumnWidthPoints(i32 book, i32 sheet, i32 col);
// The last row and column of the used cells and of the printable objects
// that are not cell buttons or comments.
CellPos SheetPrintExtent(i32 book, i32 sheet);
// Title rows and columns of the sheet's Print_Titles name; each firstRow
// (firstColumn) is -1 when there are none.
void GetPrintTitles(i32 book, i32 sheet, Area* rows, Area* columns);
// The range printed for the scope; 0 for a sheet without a cell grid, and
// for one with nothing to print (no stored cell, no printed object) unless
// a selection or a print area names the range.
i32 GetPrintRange(i32 book, i32 sheet, i32 scope, Area* out);
// Divides the sheet into pages; 0 (and p empty) for a sheet without a grid.
// The room a page offers is the printable size divided by the scale: the
// page setup's scale (10 to 400 per cent), or with fit-to pages the largest
// one up to 100 per cent at which the range takes no more than the pages
// wide and tall asked for (0: any number).
i32 DivideSheetIntoPages(i32 book, i32 sheet, i32 scope, SheetPages* p);
// The same on a printer's paper in place of the page setup's.
i32 DivideSheetIntoPagesOn(i32 book, i32 sheet, i32 scope, const PrintPaper* paper, SheetPages* p);
// Row strips times column strips, at most the largest i32: a sheet of a
// million rows each taller than its page, by thousands of columns each
// wider than it, has more pages than an i32 counts.
inline i32 SheetPageCount(const SheetPages* p) {
    if (p->rowStarts.count < 2 || p->columnStarts.count < 2) return 0;
    const i64 pages = i64(p->rowStarts.count - 1) * (p->columnStarts.count - 1);
    return pages > 0x7FFFFFFF ? 0x7FFFFFFF : i32(pages);
}
// The row strip and column strip of page k of the sheet.
void SheetPageStrips(const SheetPages* p, i32 k, i32* rowStrip, i32* columnStrip);
// A page of a division by its row strip and column strip.
struct PagePlace {
    i32 rowStrip, columnStrip;
};
GM_ARRAY_OF_VALUES(PagePlaceArray, PagePlace)
// The pages of the division that hold something, in page order: a cell
// with a value or a formula, a cell, row or column whose format fills or
// borders it, the first cell of a merged area, or the top-left corner of a
// printed object.  Title rows and columns, repeated on every page, and
// gridlines do not count.  A division none of whose pages holds anything
// keeps its first page.  0 when memory ran out.  Pages are given by their
// strips, not their numbers, as a division may have more pages than an
// i32 numbers.
i32 SheetPagesWithContent(i32 book, i32 sheet, const SheetPages* p, PagePlaceArray* pages);
// The number of pages of the sheet; 0 for a sheet without a cell grid.
i32 CountSheetPages(i32 book, i32 sheet, i32 scope);
// The pages printing the sheet takes: a chart sheet 1, a sheet with cells
// at least 1; printSheet 0 prints the selection.
i32 CountPrintPages(i32 book, i32 sheet, i32 printSheet);
// The margin units of the Margins page: 0 centimetres, 1 inches,
// 2 millimetres, 3 points; any other unit counts as inches.
double InchesToMarginUnit(double inches, u32 unit);
double MarginUnitToInches(double value, u32 unit);
