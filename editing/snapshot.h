// Range snapshots: copying a rectangular part of a sheet with the per-sheet
// lists that meet it, and pasting such a copy back into a sheet.  The undo
// records and the program's own clipboard are built on them.  The record
// and its what-mask bits are the model's (model/undo.h).
#pragma once

#include "editing/sheetcell.h"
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

// How a paste is made.  The defaults paste everything plainly, with no
// recalculation and none of the per-sheet lists.
struct PasteOptions {
    i32 what = PasteAll;           // a paste mode
    i32 recalc = 0;                // recalculate what the pasted cells feed
    i32 operation = PasteOpNone;   // a paste operation, combining with the cells there
    i32 skipBlanks = 0;            // empty snapshot positions leave the cells there alone
    i32 transpose = 0;             // snapshot rows become destination columns
    i32 cut = 0;                   // the references move as for a cut, not a copy
    i32 wholeHyperlinks = 0;       // hyperlinks come back whole, not clipped to the tile
    u32 lists = 0;                 // what-mask of the lists put back, and SnapOwnPositions
    // A plain paste's tiles keep the lists not put back (an undo clears what
    // it restores itself).
    i32 keepOtherLists = 0;
};

// Pastes the snapshot over dest, repeating it in tiles of its own size.
void PasteSnapshot(const RangeSnapshot* snap, i32 book, i32 sheet, const Area* dest, const PasteOptions& opts);
// Pastes one snapshot position to a cell.
void PasteSnapshotCell(const RangeSnapshot* snap, CellPos from, const SheetCell& to, const PasteOptions& opts);
i32 CellFormatIndexAt(i32 book, i32 sheet, i32 row, i32 col);
// Moves the cells of an area of the active sheet by a number of rows or
// columns, with everything that refers to them; 0 when the sheet holds no
// cells.
i32 ShiftCellsOnActiveSheet(const Area* area, i32 dRow, i32 dCol, i32 flag);
