// The page painters of printing: one page of a worksheet or macro sheet
// (its block of cells with fills, borders, gridlines and texts), and the
// page of a chart sheet.  The print command owns the job and the loop over
// pages; each page painter draws at the printer's resolution.
#pragma once

#include "foundation/area.h"
#include "grid/borderrun.h"
#include "platform/gdi.h"

struct Sheet;

struct PrintUnits {
    i32 printerX, printerY; // printer pixels per inch
    i32 screenX, screenY;   // screen pixels per inch
    i32 digitWidth;         // width of "0" in the printer context's font
};

// The cells a page may hold: from start to lastRow and lastCol (with
// wholeWidth, every column that fits, past lastCol).
struct SheetPageCells {
    CellPos start;
    i32 lastRow, lastCol;
    i32 wholeWidth = 0;
};
// Prints the page of cells up to the last row and column that fit in the
// rectangle.  next receives the first row and the first column not
// printed.  Starts and ends its own page.
void PrintSheetPage(HDC dc, const SheetPageCells& cells, CellPos* next, const RECT* rect, const PrintUnits* units);
// The active chart sheet on the page; the caller starts and ends the page.
void PrintChartSheetPage(HDC dc, const RECT* rect, const PrintUnits* units);
// The device lines that one screen line becomes on the printer.
// lineUnit is the number of device lines to one screen line.
void PrintBottomBorder(HDC dc, const BorderRun& run, i32 lineUnit);
void PrintRightBorder(HDC dc, const BorderRun& run, i32 lineUnit);

// The zoom at which a sheet's geometry comes out in printer pixels at the
// given scale (1.0 the sheet's own size).
i32 PrintZoomForScale(const PrintUnits* units, double scale);
// Holds a sheet's zoom at the printing zoom while a page is painted.
struct PrintZoomScope {
    Sheet* sheet;
    i32 saved; // the sheet's own zoom
    PrintZoomScope(i32 book, i32 sheet, i32 zoom);
    ~PrintZoomScope();
    PrintZoomScope(const PrintZoomScope&) = delete;
    PrintZoomScope& operator=(const PrintZoomScope&) = delete;
};

// A block of cells of the active sheet painted from (x, y) without regard
// to the page's edges: the print titles and the body of a page.  topEdge
// and leftEdge draw the gridlines above its first row and left of its
// first column.  Called while the sheet's zoom is the printing zoom.
struct PrintBlock {
    i32 firstRow, lastRow, firstColumn, lastColumn;
    i32 x, y;
    i32 topEdge, leftEdge;
};
void PrintCellBlock(HDC dc, const PrintBlock* block, const PrintUnits* units);
