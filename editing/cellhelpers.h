// Small look-ups that the editing commands share: a cell format carried
// into another workbook, the sheet a new chart sheet is built from, and the
// grid, active-sheet and changed-flag accessors of the commands that move
// cells and objects.
#pragma once

#include "platform/wintypes.h"

// The index, in the destination workbook, of a cell format equal to the
// source's: its font and (custom) number format found or added there
// first.  0 when the source format does not exist.
i32 TranslateCellFormat(i32 sourceBook, i32 index, i32 destinationBook);
// The active sheet when it is a worksheet, else the first visible
// worksheet; the sheet count when there is none.
i32 FindChartSourceSheet(i32 book);

struct SheetGrid;
// The grid of a worksheet, or null.
SheetGrid* SheetGridAt(i32 book, i32 sheet);
// 1 when sheet is the active sheet of the current workbook.
i32 IsActiveSheetOf(i32 book, i32 sheet);
// Sets the workbook's changed flag, bringing its Save button alive the
// first time.
void MarkBookDirty(i32 book);
