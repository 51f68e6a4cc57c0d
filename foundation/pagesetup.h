// Page setup of a sheet, its resolved print titles and the table of paper
// sizes by which paper codes are shown and measured.
#pragma once

#include "foundation/area.h"
#include "foundation/records.h"

struct SheetPageSetup {
    u32 inchUnits; // margins shown in inches (locale measures in U.S. units)
    u32 paper;     // platform paper code
    u32 landscape;
    u32 scale; // per cent
    u32 fitToPages;
    u32 fitWidth;
    u32 fitHeight;
    u32 horizontalResolution;
    u32 verticalResolution;
    u32 useFirstPageNumber;
    u32 firstPageNumber;
    double leftMargin; // inches
    double rightMargin;
    double topMargin;
    double bottomMargin;
    double headerMargin;
    double footerMargin;
    u32 centreHorizontally;
    u32 centreVertically;
    char16_t* header;
    char16_t* footer;
    u32 printGridlines;
    u32 printHeadings;
    u32 blackAndWhite;
    u32 draft;
    u32 comments;   // 0 none, 1 at the end, 2 as displayed
    u32 cellErrors; // 0 as displayed, 1 blank, 2 dash, 3 #N/A
    u32 pageOrder;  // 0 over then down
    u32 copies;
    u32 rowGutter; // the outline-gutter record, kept as read
    u32 columnGutter;
    u32 rowOutlineLevels;
    u32 columnOutlineLevels;
    PrinterSettings* printerSettings; // owned, or null
};

void SetPageSetupDefaults(SheetPageSetup* p);
void ClearSheetPageSetup(SheetPageSetup* p);
// Copies every field into an empty destination; the printer settings are
// copied only when the source has them.
void CopySheetPageSetup(SheetPageSetup* dst, const SheetPageSetup* src);

// A sheet's resolved Print_Titles: title rows, then title columns.
struct PrintTitleRange {
    u32 present;
    SheetSpan span;
    Area area;
};
struct PrintTitles {
    PrintTitleRange rows;
    PrintTitleRange columns;
};
void ClearPrintTitles(PrintTitles* t);

struct PaperSize {
    u32 code;
    const char16_t* name;
    i32 width;  // twips
    i32 height; // twips
};
constexpr i32 PaperSizeCount = 116;
extern const PaperSize PaperSizes[PaperSizeCount];
// The row of that code, or -1.
i32 FindPaperSize(u32 code);
// A side of a paper of the table in points: a side of a whole number of
// millimetres (within the half twip the table rounds to) is that many
// millimetres exactly, so that A4 is 595.28 by 841.89 points; any other
// side is its twips exactly.
double PaperSidePoints(i32 twips);
