// The page painters of printing: one page of a worksheet or macro sheet
// (its block of cells with fills, borders, gridlines and texts), and the
// page of a chart sheet.  The print command owns the job and the loop over
// pages; each page painter draws at the printer's resolution.
#pragma once

#include "foundation/area.h"
#include "platform/gdi.h"

struct PrintUnits {
    i32 printerX, printerY; // printer pixels per inch
    i32 screenX, screenY;   // screen pixels per inch
    i32 digitWidth;         // width of "0" in the printer context's font
};

// Prints the page that starts at start and ends at the last row and column
// that fit in the rectangle (with wholeWidth, every column that fits, past
// lastCol).  next receives the first row and the first column not printed.
// Starts and ends its own page.
void PrintSheetPage(HDC dc, CellPos start, i32 lastRow, i32 lastCol, CellPos* next, const RECT* rect,
                    const PrintUnits* units, i32 wholeWidth);
// The active chart sheet on the page; the caller starts and ends the page.
void PrintChartSheetPage(HDC dc, const RECT* rect, const PrintUnits* units);
// The device lines that one screen line becomes on the printer.
void PrintBottomBorder(HDC dc, i32 left, i32 right, i32 bottom, u32 style, u32 colour, i32 lineUnit);
void PrintRightBorder(HDC dc, i32 right, i32 top, i32 bottom, u32 style, u32 colour, i32 lineUnit);
