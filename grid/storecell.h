// Storing cells and recalculation after a change: every change of cell
// contents writes each cell through StoreCell and then recalculates the
// changed area once.
#pragma once

#include "foundation/area.h"
#include "model/cell.h"

// Writes a copy of the source cell (read only, the caller's) into the sheet.
void StoreCell(i32 book, i32 sheet, const Cell* source, i32 recalc, i32 fitRow);
void RecalcAfterRangeChange(i32 book, i32 sheet, const Area* area);
void RecalcAfterCellStore(i32 book, i32 sheet, const Cell* cell);
void RecalcAfterCellChange(i32 book, i32 sheet, i32 row, i32 col);
// Parses the text as typed input and stores it (no undo, no recalculation).
void StoreCellText(i32 book, i32 sheet, i32 row, i32 col, const char16_t* text, i32 language, i32 forceText,
                   i32 parseFlag);
