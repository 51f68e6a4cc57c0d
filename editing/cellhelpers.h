// Small look-ups that the paste and the chart commands share: a cell
// format carried into another workbook, and the sheet a new chart sheet is
// built from.
#pragma once

#include "platform/wintypes.h"

// The index, in the destination workbook, of a cell format equal to the
// source's: its font and (custom) number format found or added there
// first.  0 when the source format does not exist.
i32 TranslateCellFormat(i32 sourceBook, i32 index, i32 destinationBook);
// The active sheet when it is a worksheet, else the first visible
// worksheet; the sheet count when there is none.
i32 FindChartSourceSheet(i32 book);
