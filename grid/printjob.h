// The pages of one printed sheet: the sheet divided into pages on the
// printer's paper (grid/pagedivision.h), each page with its print titles,
// its row and column headings when the page setup asks for them, its
// block of cells and objects, centred when asked, scaled by the page
// setup's scale or fit-to pages, in the page order of the page setup, with
// the header and the footer.
#pragma once

#include "grid/headerfooter.h"
#include "grid/pagedivision.h"
#include "grid/print.h"

// The printer's page: the paper and the printable area's place on it, in
// printer pixels.
struct PrinterPage {
    i32 physicalWidth, physicalHeight;
    i32 offsetX, offsetY;
    i32 printableWidth, printableHeight;
};

// The texts of the codes that do not change from page to page.
struct PrintDocumentTexts {
    std::u16string date, time, file, folder;
};
void GetPrintDocumentTexts(HDC dc, i32 book, PrintDocumentTexts* out);

// The fields of page (1-based within the sheet) of pages.
HeaderFooterFields HeaderFooterFieldsFor(i32 book, i32 sheet, i32 page, i32 pages, const PrintDocumentTexts& texts);

// Prints the active sheet of the current workbook (a worksheet, a macro
// sheet or a chart sheet); the number of pages printed, -1 when memory ran
// out before the pages could be chosen (nothing is printed then).  Pages
// that hold nothing are left out (SheetPagesWithContent; an object holds
// something on every page it meets), and the header and footer number the
// pages printed.  A sheet with nothing to print
// gives one page with its header and footer.
i32 PrintActiveSheet(HDC dc, i32 scope, const PrintUnits* units, const PrinterPage* page);
