// Range snapshots: copying a rectangular part of a sheet with the per-sheet
// lists that meet it, and pasting such a copy back into a sheet.  The undo
// records and the program's own clipboard are built on them.  The record
// and its what-mask bits are the model's (model/undo.h).
#pragma once

#include "foundation/area.h"
#include "model/condformat.h"
#include "model/undo.h"

// Paste modes.
enum : i32 {
    PasteAll = 1,
    PasteFormulas = 2,
    PasteValues = 3,
    PasteFormats = 4,
    PasteComments = 5,
    PasteAllButBorders = 6,
    PasteValidation = 7,
    PasteValuesAndFormats = 8,
};
// Paste operations.
enum : i32 {
    PasteOpNone = 1,
    PasteOpAdd = 2,
    PasteOpSubtract = 3,
    PasteOpMultiply = 4,
    PasteOpDivide = 5,
};

// Pastes the snapshot over dest, repeating it in tiles of its own size.
void PasteSnapshot(const RangeSnapshot* snap, i32 book, i32 sheet, const Area* dest, i32 what, i32 recalc,
                   i32 operation, i32 skipBlanks, i32 transpose, i32 cut, i32 wholeHyperlinks, u32 mask);
// Pastes one snapshot position (sr, sc) to (dr, dc).
void PasteSnapshotCell(const RangeSnapshot* snap, i32 what, i32 sr, i32 sc, i32 book, i32 sheet, i32 dr, i32 dc,
                       i32 recalc, i32 operation, i32 skipBlanks, i32 transpose, i32 cut, u32 mask);
// Every source rule overwrites the destination rule with its connector id,
// or is appended; 0 when memory ran out.
i32 MergeConnectorRules(ConnectorRuleArray* dst, const ConnectorRuleArray* src);
i32 CellFormatIndexAt(i32 book, i32 sheet, i32 row, i32 col);
// Moves the cells of a sorted batch into the sorted store in one pass; no
// batch cell may share a position with a stored one.  The batch is left
// empty.
void MergeCellsIntoStore(SheetGrid* g, CellArray* batch);
// Moves the cells of an area of the active sheet by a number of rows or
// columns, with everything that refers to them; 0 when the sheet holds no
// cells.
i32 ShiftCellsOnActiveSheet(const Area* area, i32 dRow, i32 dCol, i32 flag);
