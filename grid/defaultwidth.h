// The default column width of a workbook, worked out from the digit width
// of its font 0, and the re-layout of its sheets' objects when either
// changes.  Relies on the sheet geometry and the object anchoring.
#pragma once

// Stores the digit width and the default column width of the current
// workbook (the workbook lifecycle calls it for every new workbook).
void ComputeDefaultColumnWidth();
