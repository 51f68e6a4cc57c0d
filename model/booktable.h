// The table of open workbooks: OpenWorkbooks, addressed by position
// everywhere, and CurrentBook, the active one (-1 when none is open), with
// the look-ups from a workbook index and a sheet index to their records.
//
// Relies only on the Workbook and Sheet records (model/workbookrecord.h,
// model/sheetrecord.h); making, freeing and removing workbooks lives above
// it (model/workbook.h, model/booklifecycle.h).
#pragma once

#include "foundation/growarray.h"
#include "model/sheetrecord.h"
#include "model/workbookrecord.h"

using WorkbookArray = GrowArray<Workbook*>;

extern WorkbookArray OpenWorkbooks;
extern i32 CurrentBook;
// The open workbook with that index, or null.
// (A count is never negative, so one unsigned test covers both ends.)
inline Workbook* BookAt(i32 index) {
    return u32(index) < u32(OpenWorkbooks.count) ? OpenWorkbooks.data[index] : nullptr;
}
// The sheet of an open workbook, or null.
inline Sheet* SheetAt(i32 book, i32 sheet) {
    const Workbook* b = BookAt(book);
    return b != nullptr && u32(sheet) < u32(b->sheets.count) ? b->sheets.data[sheet] : nullptr;
}
// The active workbook, its active sheet and that sheet's grid (null when
// there is none).
inline Workbook* ActiveBook() { return BookAt(CurrentBook); }
// The active workbook's active sheet, -1 when no workbook is open.
inline i32 ActiveSheetIndex() {
    const Workbook* b = ActiveBook();
    return b != nullptr ? b->activeSheet : -1;
}
Sheet* ActiveSheetOf(const Workbook* book);
SheetGrid* ActiveGrid();

// The first workbook whose file name after its last backslash equals the
// given name's, ignoring case; -1 for a null or empty name.
i32 FindWorkbookByName(const WorkbookArray* books, const char16_t* name);
