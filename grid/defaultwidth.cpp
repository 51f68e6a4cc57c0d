// The default column width of the current workbook.
#include "grid/defaultwidth.h"

#include "grid/anchoring.h"
#include "grid/geometry.h"
#include "model/workbook.h"

void ComputeDefaultColumnWidth() {
    Workbook* book = ActiveBook();
    if (book == nullptr) return;
    const i32 d = MeasureDigitWidth();
    const u32 oldDigit = book->digitWidth;
    const auto oldWidth = book->defaultColumnWidth;
    book->digitWidth = u32(d);
    const i32 chars = i32(book->defaultColumnChars);
    book->defaultColumnWidth = ((chars * d + 12) / 8 * 2048) / d;
    // Objects laid out before the workbook's fonts were known (a reader's
    // AutoFilter arrows) move with the new widths.
    if (book->digitWidth != oldDigit || book->defaultColumnWidth != oldWidth)
        for (i32 s = 0; s < book->sheets.count; ++s) RelayoutObjects(CurrentBook, s);
}
