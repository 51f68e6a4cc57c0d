// Cell: one stored cell of a worksheet or macro sheet.
//
// A cell holds its position, cell-format index, its value (the constant or
// the last result) and its calculation state.  What most cells lack (a
// formula with its volatile flag and precedents, the cached display text
// with its colour, packed rich-text runs) lives in one CellDetail block that
// a plain cell does not have: its pointer is null.  Reach those parts
// through the accessors below.
//
// Calculation states:
//   0 CalcNeeded     the formula needs calculation (formula stored, marked
//                    dirty, read from a file that asks for it)
//   1 CalcRunning    being calculated: the recalculation holds it on its
//                    stack; meeting it again marks a circular reference
//   2 CalcDone       calculated; a cached display text is stale (set after
//                    evaluation, for constants, after a format change)
//   3 CalcDisplayed  calculated, display text and colour current
// A state of 2 or more counts as calculated everywhere.
//
// Invariants of a cell array, asserted in debug builds where it changes:
//   1. cells are sorted by row, then column, and no two share a position;
//   2. a cell has a formula exactly when its token byte count is not 0.
//
// The records are in model/cellrecord.h; this header gives the functions
// over them.
#pragma once

#include <cstdint>

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "foundation/richtext.h"
#include "model/cellrecord.h"
#include "model/cellvalue.h"
#include "model/formularecords.h"

// Records come from blocks of many (model/cellblocks.h), except under the
// address sanitizer: there each is a heap block of its own, so that its leak
// check still names a record that nobody freed (one in a block that other
// live records keep would go unseen).  The packed formula parts of read
// cells likewise come from model/formulaarena.h except under the sanitizer.
// NewCell gives a zeroed record, or null when memory runs out; FreeCell may
// be called on any thread.
#if defined(__SANITIZE_ADDRESS__)
constexpr i32 CellRecordsInBlocks = 0;
#else
constexpr i32 CellRecordsInBlocks = 1;
#endif
Cell* NewCell();
void FreeCell(Cell** slot);
void ClearCell(Cell* cell);
// 0 when memory ran out for part of what the cell holds (its formula, its
// text's runs): dst then holds less than src.
i32 CopyCell(Cell* dst, const Cell* src);
GM_ARRAY_OF_RECORDS(CellArray, Cell)
GM_ARRAY_RECORD_COPY(CellArray, Cell)

// Formula part.
// Counts the times a cell was given a formula part (CellFormulaPart, a copy
// of a formula cell): while it stands still no cell anywhere has gained a
// formula, so a walk that found none may be trusted again.
extern u64 CellFormulaGeneration;

// What the functions' range indexes (built over a range of cells to answer
// lookups without a scan) rely on.  An index is used only while the
// recalculation walk runs (RangeIndexesUsable), and only while the count of
// structural changes (cells added, removed, copied over, marked dirty; the
// walk's start and end) and the counts of results stored in its columns
// stand still.  Results are counted in hashed slots per (book, sheet,
// column): a shared slot only drops an index early.
extern u32 RangeIndexesUsable;
extern u64 CellStoreGeneration;
constexpr i32 CellResultSlots = 4096;
extern u64 CellResultWrites[CellResultSlots];
inline u64* CellResultSlot(i32 book, i32 sheet, i32 col) {
    return &CellResultWrites[u32(col + sheet * 131 + book * 8191) & u32(CellResultSlots - 1)];
}
// The results stored in the columns of area a (normalised) on (book,
// sheet), summed: what a kept answer over the area compares to tell that no
// result was stored in it since.
inline u64 AreaResultStamp(i32 book, i32 sheet, const Area& a) {
    u64 s = 0;
    for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) s += *CellResultSlot(book, sheet, c);
    return s;
}
// Counts every change that the recalculation's dependency index over the
// open workbooks relies on: a cell given a formula part or a copy of one, a
// formula removed, a formula cell cleared or freed, a changed volatile
// flag.  While it stands still, the formula
// cells of the open worksheets, their precedents and the cells listed in
// MarkedCells are those the index saw.
extern u64 CellDependencyGeneration;

// A formula cell of a worksheet of an open workbook, as the recalculation
// lists it.
struct MarkedCell {
    i32 book;
    i32 sheet;
    Cell* cell;
};
// The formula cells set back to state 0 since the recalculation last looked
// (SetCellCalcNeeded), together with those it found waiting.  Trusted only
// while CellDependencyGeneration and the open workbooks stand still.
extern GrowArray<MarkedCell> MarkedCells;
// Sets a cell of (book, sheet) to state 0 (needs calculation) and lists it
// for the next recalculation.  Every change of an existing cell's state to
// 0 goes through here: a cell set to 0 another way is not found by a
// recalculation that starts from the listed cells.
void SetCellCalcNeeded(i32 book, i32 sheet, Cell* cell);

// The changes of formula cells that the recalculation's dependency index
// takes in without looking at every formula again.  An edit that may give
// cells of an area formulas, change or remove them (a store, a paste, a
// clear) brackets the change with BeginFormulaChange and EndFormulaChange
// (FormulaChangeScope does both); the areas and the formula cells they held
// at the start are logged.  The log explains the moves of
// CellDependencyGeneration from `from` to `to`: a move that no bracket
// explains (a row insertion adjusting every formula, a sheet read from a
// file) ends it, and the index is built again.  Brackets nest: the
// outermost one ends the change, and all of it must lie in the areas
// named.  The recalculation starts the log (StartFormulaChangeLog) and reads
// it.
struct FormulaChangeArea {
    i32 book;
    i32 sheet;
    Area area;
};
struct FormulaChangeOld {
    const Cell* cell; // compared only: the cell may be gone
    u32 slot;         // its dependencySlot then
};
struct FormulaChangeLog {
    i32 open;
    u64 from;
    u64 to;
    GrowArray<FormulaChangeArea> areas;
    GrowArray<FormulaChangeOld> old;
};
extern FormulaChangeLog FormulaChanges;
// Counts the cells that SetCellCalcNeeded could not list.
extern u64 CellMarksLost;
// SetCellCalcNeeded of a cell known to hold a formula and to be calculated
// (the recalculation's spread of marks through its index).
inline void SetFormulaCellCalcNeeded(i32 book, i32 sheet, Cell* cell) {
    if (!GrowArrayAppend(&MarkedCells, MarkedCell{book, sheet, cell})) {
        ++CellDependencyGeneration;
        ++CellMarksLost;
    }
    cell->calcState = CalcNeeded;
}
void StartFormulaChangeLog();
void StopFormulaChangeLog();
void BeginFormulaChange(i32 book, i32 sheet, const Area* area);
void EndFormulaChange();
struct FormulaChangeScope {
    FormulaChangeScope(i32 book, i32 sheet, const Area* area) { BeginFormulaChange(book, sheet, area); }
    ~FormulaChangeScope() { EndFormulaChange(); }
    FormulaChangeScope(const FormulaChangeScope&) = delete;
    FormulaChangeScope& operator=(const FormulaChangeScope&) = delete;
};

i32 CellHasFormula(const Cell* cell);
// The cell's tokens; an empty token array when it has no formula.
const TokenArray* CellTokens(const Cell* cell);
// The formula part, or null when the cell has none.
const CellFormula* GetCellFormula(const Cell* cell);
// The formula part, made when missing (null when memory runs out).
CellFormula* CellFormulaPart(Cell* cell);
// Stores a copy of the tokens (a null or empty token array removes the
// formula group); 0 when memory runs out.
i32 SetCellFormula(Cell* cell, const TokenArray* tokens);
// The readers' store of a formula (CellArrayAppendNew's): a copy of the
// tokens and, on worksheets, the precedents: a copy of known (with its
// volatile flag) when given, else scanned.  0 when memory runs out.
i32 StoreReadFormula(Cell* cell, const TokenArray* tokens, const PrecedentRefArray* known, u32 isVolatile);
// Releases the formula group: tokens, volatile flag and precedents.
void ClearCellFormulaGroup(Cell* cell);
i32 CellIsVolatile(const Cell* cell);
void SetCellVolatile(Cell* cell, u32 on);
// The precedent list; null when the cell has no formula part.
PrecedentRefArray* CellPrecedents(Cell* cell);

// Cached display text (null when none).
const char16_t* CellDisplayText(const Cell* cell);
// Replaces the cached text with a copy (null removes it, and its colour);
// 0 when memory runs out.
i32 SetCellDisplayText(Cell* cell, const char16_t* text);
// The colour of the cached display text: the colour word of the format's
// font, or of the number-format section that formatted the value when it
// names one.  It is kept only beside a display text (set the text first):
// a cell without one answers FontColourAuto.
u32 CellDisplayColour(const Cell* cell);
// Always 1: giving the colour makes no block.
i32 SetCellDisplayColour(Cell* cell, u32 colour);

// Packed rich-text runs (null when none).
const u8* CellTextRuns(const Cell* cell);
// Takes ownership of a packed block (null removes the runs).
void SetCellTextRuns(Cell* cell, u8* packed);

i32 CompareCells(const Cell* a, const Cell* b);
// Binary search of a sorted cell array: 1 and the index of the cell at (row,
// col), else 0 and the insertion index.
i32 FindCellIndex(const CellArray* cells, i32 row, i32 col, i32* index);
// One more than the largest (smallest) column of the cells; 0 when empty.
i32 CellArrayMaxCol(const CellArray* cells);
i32 CellArrayMinCol(const CellArray* cells);
// The largest row and column of cells holding a formula or a non-empty value;
// (0, 0) when none.
void CellArrayUsedExtent(const CellArray* cells, CellPos* out);
// Whether a stored cell makes the sheet's used area: every cell but an empty
// one of a format alone on the sheet's last row or column.  The outside
// edges of whole columns and rows lie there: they show as any cell does,
// but a sheet is not taken to reach its end for them (its used range, its
// saved size, Ctrl+End).  In line, with the place tested first: the used
// range's walks ask it of every cell.
inline i32 CellMakesUsedArea(const Cell* cell) {
    return (cell->row != MaxRow && cell->column != MaxColumn) || cell->value.tag != ValEmpty || CellHasFormula(cell);
}
// The area of the cells that make the used area; 0, and out untouched, when
// no cell does.
i32 CellArrayUsedArea(const CellArray* cells, Area* out);
// The columns of every stored cell: those of the used area and those of the
// outside edges it passes over (first > last when there is no cell).
struct StoredColumns {
    i32 first = MaxColumn + 1;
    i32 last = -1;
};
// CellArrayUsedArea in the same walk, with the columns of every stored cell
// in stored (null: none asked).
i32 CellArrayUsedAreaAndColumns(const CellArray* cells, Area* out, StoredColumns* stored);

// The file readers' append: a new cell at a position with a copy of the
// value, a copy of the tokens (state 0, precedents scanned on worksheets)
// or none (state 2), the format index when the active workbook has it (else
// 0), and the runs cut to the text's length and packed.  Cells that arrive
// out of order go to their sorted place, replacing a cell at the same
// position.  Returns the cell, or null when memory runs out.
Cell* CellArrayAppendNew(CellArray* cells, CellPos at, i32 formatIndex, const CellValue* value,
                         const TokenArray* tokens, TextRunArray* runs);

// Debug check of invariant 1 over the whole array.
i32 CellArrayIsSorted(const CellArray* cells);
