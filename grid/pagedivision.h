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
#include "foundation/growarray.h"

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
// Every page of the division, empty ones too: a sheet with a cell at its
// far corner divides into some 30 million pages (and a hostile page setup
// into more than an i32 counts), so pages are numbered in 64 bits.
inline i64 SheetPageCount(const SheetPages* p) {
    return p->rowStarts.count < 2 || p->columnStarts.count < 2
               ? 0
               : i64(p->rowStarts.count - 1) * i64(p->columnStarts.count - 1);
}
// The row strip and column strip of page k of the sheet.
void SheetPageStrips(const SheetPages* p, i64 k, i32* rowStrip, i32* columnStrip);

// A page of a division by its row strip and column strip.
struct PagePlace {
    i32 rowStrip, columnStrip;
};
GM_ARRAY_OF_VALUES(PagePlaceArray, PagePlace)

// Where a printed object holds something: on the page of its top-left
// corner, where the PDF export draws it whole, or on every page its cells
// meet, as a printed page draws the part of it that lies on the page.
enum : i32 { ObjectsAtTheirCorner = 0, ObjectsOnEveryPageMet = 1 };

// The pages of the division that hold something, in page order, which are
// the pages printed and exported: a cell with a value or a formula, a cell, row or
// column whose format fills or borders it, the first cell of a merged
// area, or a printed object (by objects).  Title rows and columns,
// repeated on every page, gridlines, headings, headers and footers do not
// count.  A division none of whose pages holds anything keeps its first
// page.  The work goes with the cells, objects and strips of the sheet and
// the pages listed, never with the empty pages.  0 when memory ran out.
i32 SheetPagesWithContent(i32 book, i32 sheet, const SheetPages* p, i32 objects, PagePlaceArray* pages);
// How many pages SheetPagesWithContent lists, without listing them; -1
// when memory ran out.
i64 CountSheetPagesWithContent(i32 book, i32 sheet, const SheetPages* p, i32 objects);
// The number of pages the sheet prints on (those that hold something); 0
// for a sheet without a cell grid.
i32 CountSheetPages(i32 book, i32 sheet, i32 scope);
// The pages printing the sheet takes: a chart sheet 1, a sheet with cells
// at least 1; printSheet 0 prints the selection.
i32 CountPrintPages(i32 book, i32 sheet, i32 printSheet);
// The margin units of the Margins page: 0 centimetres, 1 inches,
// 2 millimetres, 3 points; any other unit counts as inches.
double InchesToMarginUnit(double inches, u32 unit);
double MarginUnitToInches(double value, u32 unit);
