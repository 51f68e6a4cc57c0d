// The row scanner of the worksheet reader: the rows of a sheetData in their
// plain form scanned straight from the part's bytes, a large part's ahead
// on a thread of its own.  Internal to the worksheet reader
// (formats/ooxml/read_sheet*.cpp).
#pragma once

#include "formats/ooxml/sheetcells.h"

namespace xlsx_sheet {

// Scans the rows and stores them; then the reader gets the rest of the part
// from the first thing not scanned.
void ScanRows(SheetRead* s);

} // namespace xlsx_sheet
