// Recalculation: formula cells are brought up to date in dependency order.
//
// Storing a formula scans it for the areas it refers to (its precedents)
// and for volatility.  After cells change, the cells and defined names that
// depend on them are marked; RecalcAll spreads the marks through names and
// cells until nothing changes and then calculates every marked cell of
// every open workbook, each after the not yet calculated cells it refers
// to.  Chains of precedents are followed on an explicit stack, never by
// recursion, so a chain of any length needs no more native stack than one
// cell.  A cell that is read while it is being calculated closes a cycle:
// it contributes its present value and the active workbook's circular flag
// is set; there is no iteration.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/cell.h"
#include "model/smallrecords.h"

// RecalcStackEntry {book, sheet, cell, expanded} is the record of the
// recalculation stack (model/smallrecords.h).

i32 CellHasNoFormula(const Cell* cell);
i32 CellIsFormulaOrNonNumber(const Cell* cell);
i32 CellIsConstantText(const Cell* cell);
i32 CellIsEmpty(const Cell* cell);
i32 CellIsNonEmpty(const Cell* cell);

i32 ScanFormulaPrecedents(Cell* cell);
// The precedents of the tokens, in token order without repeats, and whether
// they make the formula volatile; what ScanFormulaPrecedents stores.
void ScanTokenPrecedents(const TokenArray* tokens, PrecedentRefArray* list, u32* isVolatile);
void AddPrecedentUnique(PrecedentRefArray* list, const PrecedentRef* ref);
i32 RecalcCell(i32 book, i32 sheet, Cell* cell);
void EnsureCellCalculated(i32 book, i32 sheet, Cell* cell);
void RecalcAll(u32 fireEvents);
void MarkDependentsDirty(i32 book, i32 sheet, const Area* changed);
void MarkDependentNamesDirty(i32 book, i32 sheet, const Area* changed);
// After the name at index was added, redefined or removed: in automatic
// calculation the name is marked and the formulas that name its text are
// calculated (a formula typed before the name existed names the
// placeholder entry it made, and a sheet's own name stands in for the
// workbook's namesake); their rows and the conditional formats repaint.
// Between HoldNameChanges and ReleaseNameChanges (a command that makes
// many names) that calculation waits for the release, once for all; a
// change made while formulas are calculated (a function called from a
// cell) leaves its marks to the next calculation.  In manual calculation
// nothing is marked: every request for a calculation calculates every
// formula.
void MarkNameChanged(i32 book, i32 index);
void HoldNameChanges();
void ReleaseNameChanges();

// Calculation requests.  The Mark forms set the formula cells that are up
// to date (state 2 or 3) to state 0: those of an area or a whole sheet of a
// grid sheet, of every worksheet of a workbook, of every open workbook.  The
// Calculate forms mark, recalculate (fireEvents as for RecalcAll) and
// repaint the grid.
void MarkRangeDirty(i32 book, i32 sheet, const Area* area);
void MarkSheetDirty(i32 book, i32 sheet);
void MarkWorkbookDirty(i32 book);
void MarkAllWorkbooksDirty();
void CalculateRange(i32 book, i32 sheet, const Area* area, u32 fireEvents);
void CalculateSheet(i32 book, i32 sheet, u32 fireEvents);
void CalculateWorkbook(i32 book, u32 fireEvents);
void CalculateAllWorkbooks(u32 fireEvents);

// How many cells the last RecalcAll evaluated, and how many times the
// dependency index was built from every formula (for the tests and the
// benchmarks).
extern i64 RecalcEvaluatedCount;
extern i64 DependencyIndexBuilds;
// How many recalculations calculated a change along the order of the last
// whole calculation, spreading its marks on the way (for the tests).
extern i64 RecalcAlongOrderRuns;
// How many times a cell of an array formula evaluated the formula (the
// other cells of its area took their element of that result).
extern u64 ArrayFormulaEvaluations;
// The most entries the stack of one cell's calculation has held since the
// start (for the tests: it grows with the cells waited for, not with their
// square).
extern i64 RecalcStackPeak;
// How many formulas the spread from changed cells has visited since the
// start (for the tests: it stays within a bound proportional to the
// formulas, however their areas overlap).
extern i64 RecalcSpreadVisits;
// 1 (the default): an array formula over several cells whose result is the
// same for every cell is evaluated once and its cells take their elements;
// 0 makes every cell evaluate it (the tests compare the two).
extern u32 ArrayResultSharing;
// The heap the dependency index holds (for the benchmarks).
i64 DependencyIndexBytes();
// A whole calculation leaves the dependency index to the first change that
// needs it.  While the program waits for input it makes it ahead
// (MakeWaitingDependencyIndex), so that the first edit after an open of a
// large workbook does not wait for it; DependencyIndexWaiting says whether
// there is one to make.
i32 DependencyIndexWaiting();
void MakeWaitingDependencyIndex();
