// Range arguments that must be one area on one sheet, and the row and
// column numbers of an area.
#pragma once

#include "formula/dispatch.h"

// One area on one sheet of one book.
struct SheetArea {
    i32 book = -1;
    i32 sheet = -1;
    Area area{};
};

// The one area and sheet of a reference argument (normalised): 1, else 0
// with the error in result (kindError for a value that is no reference,
// #REF! for an unresolved sheet, #VALUE! for several areas or sheets).
i32 OneAreaReference(CellValue* a, const EvalContext* ctx, SheetArea* out, CellValue* result, u32 kindError);
// The area cut to the last used row of its sheet (never above its first row).
Area LimitedArea(i32 book, i32 sheet, const Area& a);

// One-based row (column) numbers of an area: a number for one row (column),
// else an n x 1 (1 x n) array; #NUM! when the array cannot be made.
void RowNumbersOfArea(const Area* area, CellValue* result);
void ColumnNumbersOfArea(const Area* area, CellValue* result);
