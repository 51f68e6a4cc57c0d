// Cell entry: the text of the formula bar stored into the active cell, an
// array-formula range or the whole selection, with its undo record,
// compilation, recalculation and the format the typing suggests.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

// Why StoreCellInput stored nothing.
enum : i32 {
    EntryStored = 0,
    EntryBadFormula = 1,
    EntryValidationRetry = 2,
    EntryValidationCancel = 3,
};

// 1 when the text was stored; 0 when the edit stays open or was cancelled.
i32 CommitCellEdit(i32 array, i32 fill);
// 1 stored, 0 not stored (*outcome says why; 0 with outcome 0 for a sheet
// that holds no cells).
i32 StoreCellInput(const char16_t* text, i32 a1, i32 array, i32 fill, i32 book, i32 sheet, const Area* area,
                   i32 validate, i32* outcome, i32 formulaRow, i32 formulaCol);
// The number format the typing suggests, adopted by a cell whose format in
// effect is General.
void AdoptEntryFormat(i32 book, i32 sheet, i32 row, i32 col, i32 kind, i32 category, i32 decimals,
                      i32 proposed, void* cell, i32 lineFeed, i32 apostrophe, i32 font);
void ShowArrayPartError(HWND owner);
// 1 when the active cell belongs to an array formula over several cells.
i32 ActiveCellInMultiCellArray();
// Closes an open edit without storing it: the cell shows its content again.
void CancelCellEdit();
// Opens an edit of the active cell with its content, the caret at its end
// (F2, a double tap on the cell).
void BeginCellEdit();
