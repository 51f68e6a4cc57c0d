// The Page Setup sheet of the active sheet: Page, Margins and, for sheets
// with cells, Sheet.  The pages edit a copy of the sheet's page setup and
// the texts of its print area and print titles; OK puts the copy in place
// and sets the built-in names Print_Area and Print_Titles, Cancel throws
// the copies away.
#pragma once

#include <string>

#include "foundation/area.h"
#include "foundation/pagesetup.h"
#include "platform/dialog.h"
#include "platform/wintypes.h"

// Margin units of the Margins page, as the page setup's inchUnits word
// holds them (0 and 1 keep their meaning of centimetres and inches).
enum : u32 {
    kMarginCentimetres = 0,
    kMarginInches = 1,
    kMarginMillimetres = 2,
    kMarginPoints = 3,
};

// What the Sheet page reads: the areas of the active sheet that the three
// reference fields give (present 0: the field was empty).
struct PrintRanges {
    i32 areaPresent;
    Area area;
    i32 rowsPresent;
    Area rows;
    i32 columnsPresent;
    Area columns;
};

struct PageSetupRecord {
    SheetPageSetup* setup; // the copy the pages edit
    PrintRanges ranges;
    i32 hasCells; // the Sheet page is shown
};

// The kinds of reference the Sheet page's fields take.
enum : i32 {
    kPrintAreaField = 0,
    kTitleRowsField = 1,
    kTitleColumnsField = 2,
};
// Reads a field's text as one cell or area of the active sheet (with or
// without that sheet's name): whole rows for the title rows, whole columns
// for the title columns.  0 when it is none of that.
i32 ParsePrintRangeText(const char16_t* text, i32 kind, Area* out);

// An area as the reference fields show it: whole rows as $1:$3, whole
// columns as $A:$B, else $A$1:$B$2.
std::u16string PrintRangeText(const Area& a);

INT_PTR PageSetupPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR PageSetupMarginsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR PageSetupSheetPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The command: the sheet for the active sheet, applied on OK; 1 OK, 0
// cancelled.
i32 RunPageSetupCommand();
