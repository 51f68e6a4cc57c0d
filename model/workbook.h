// Workbook: one open document, and the global list of open workbooks.
//
// Workbooks are addressed by their position in OpenWorkbooks; CurrentBook
// is the active one (-1 when none is open).  A workbook owns its sheets,
// names, number formats, cell formats, fonts, palette, external references,
// document properties, pictures and stored macro project.
//
// The record is in model/workbookrecord.h and the table of open workbooks
// in model/booktable.h; this header adds the life cycle of a workbook, which
// frees every part it owns, and the workbook-level helpers.
#pragma once

#include "foundation/cellformat.h"
#include "foundation/colour.h"
#include "foundation/font.h"
#include "foundation/growarray.h"
#include "foundation/numberformatlist.h"
#include "foundation/records.h"
#include "model/booktable.h"
#include "model/definedname.h"
#include "model/externref.h"
#include "model/sheet.h"
#include "model/workbookrecord.h"
#include "platform/timeclock.h"

Workbook* NewWorkbookRecord();
void FreeWorkbook(Workbook** slot);
// Releases everything the workbook owns; the palette keeps its colours.
void ClearWorkbook(Workbook* book);
GM_ARRAY_OF_RECORDS_PLAIN_CLEAR(WorkbookArray, Workbook)

i32 WorkbookHasMacroSheet(const Workbook* book);
i32 WorkbookHasMacros(const Workbook* book);
i32 IsWorkbookVisible(const Workbook* book);
i32 IsWorkbookNotShown(const Workbook* book);
i32 IsWorkbookHidden(const Workbook* book);
i32 IsWorkbookBackground(const Workbook* book);
i32 IsWorkbookNotBackground(const Workbook* book);
// Whether the workbook's macros may run: not for a workbook opened in the
// background (it only serves references), nor when the user declined them.
i32 WorkbookMacrosMayRun(const Workbook* book);
i32 FindNeighbourVisibleSheet(i32 book, i32 sheet);
i32 NeighbourVisibleSheetOfActive();

// Palette of a workbook.
void ResetWorkbookPalette(Workbook* book);
i32 PaletteNearestInTable(const Workbook* book, COLORREF rgb);
i32 PaletteNearestIndex(i32 book, COLORREF rgb);

// The screen font of a workbook's font at a zoom, or at the zoom of a sheet;
// the font of the active workbook at a resolution.  Null when there is no
// such font.
HFONT GetZoomedFontHandle(i32 book, i32 font, i32 zoom);
HFONT GetSheetFontHandle(i32 book, i32 font, i32 sheet);
HFONT GetFontHandleAtDpi(i32 font, i32 dpi);
