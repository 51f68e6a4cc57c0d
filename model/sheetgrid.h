// SheetGrid: the content of a worksheet or macro sheet.
//
// The stored cells are one CellArray sorted by row, then column; a position
// without a cell is empty.  Its cell format comes from the column run that
// covers its column (even format 0), else from its row record when that
// carries a format, else 0.  Rows are visible by a default (the
// rows-hidden-by-default flag) plus exceptions (the row records' hidden
// flag); a hidden row has stored height 0.
//
// Invariants, asserted in debug builds where they are kept:
//   1. cells sorted by (row, column), at most one per position;
//   2. column runs sorted by first column and disjoint, equal neighbours
//      merged after every ColumnRunArraySet;
//   3. row records sorted by row, at most one per row.
//
// Cells are reached with FindCellIndex and walked row by row with two
// searches per row (the insertion indexes of (r, c1) and (r, c2 + 1)), so a
// walk touches only stored cells.  File readers append in order with
// CellArrayAppendNew.
//
// The record is in model/gridrecord.h; this header gives the functions
// over it.
#pragma once

#include "foundation/arealist.h"
#include "foundation/records.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/filterstate.h"
#include "model/formularecords.h"
#include "model/gridrecord.h"

// The input tip of the record (model/gridrecord.h).
void ClearGridSubRecord(InputTip* t);
void CopyGridSubRecord(InputTip* dst, const InputTip* src);

struct Workbook;

SheetGrid* NewSheetGrid();
void FreeSheetGrid(SheetGrid** slot);
void ClearSheetGrid(SheetGrid* g);
void CopySheetGrid(SheetGrid* dst, const SheetGrid* src);
// The grid head: default row height, its custom flag, rows hidden by default.
void ClearSheetGridHead(SheetGrid* g);
void CopySheetGridHead(SheetGrid* dst, const SheetGrid* src);

void SetShowFormulas(SheetGrid* g, i32 on);
u32 EnableShowFormulas(SheetGrid* g);
void DisableShowFormulas(SheetGrid* g);
void ToggleShowFormulas(SheetGrid* g);
i32 GetShowFormulas(const SheetGrid* g);
i32 IsNotShowFormulas(const SheetGrid* g);
void SetShowGridlines(SheetGrid* g, i32 on);
u32 EnableShowGridlines(SheetGrid* g);
void DisableShowGridlines(SheetGrid* g);
void ToggleShowGridlines(SheetGrid* g);
i32 GetShowGridlines(const SheetGrid* g);
i32 IsNotShowGridlines(const SheetGrid* g);
void SetShowHeaders(SheetGrid* g, i32 on);
u32 EnableShowHeaders(SheetGrid* g);
void DisableShowHeaders(SheetGrid* g);
void ToggleShowHeaders(SheetGrid* g);
i32 GetShowHeaders(const SheetGrid* g);
i32 IsNotShowHeaders(const SheetGrid* g);
void SetFrozenPanes(SheetGrid* g, i32 on);
u32 EnableFrozenPanes(SheetGrid* g);
void DisableFrozenPanes(SheetGrid* g);
void ToggleFrozenPanes(SheetGrid* g);
i32 GetFrozenPanes(const SheetGrid* g);
i32 IsNotFrozenPanes(const SheetGrid* g);
void SetShowZeros(SheetGrid* g, i32 on);
u32 EnableShowZeros(SheetGrid* g);
void DisableShowZeros(SheetGrid* g);
void ToggleShowZeros(SheetGrid* g);
i32 GetShowZeros(const SheetGrid* g);
i32 IsNotShowZeros(const SheetGrid* g);
void SetUseBookColumnWidth(SheetGrid* g);
void ClearUseBookColumnWidth(SheetGrid* g);
i32 HasOwnDefaultColumnWidth(const SheetGrid* g);
// The width of a column without one of its own: the workbook's or the
// sheet's default (1/256 of the digit width).
i32 SheetDefaultColumnWidth(const Workbook* book, const SheetGrid* g);
// The width a file gets for a column run: its own with the custom-width
// flag, else the default it shows with (a run holding only a format has no
// width, which a file would read as a hidden column).
i32 ColumnRunFileWidth(const Workbook* book, const SheetGrid* g, const ColumnProps* p);

void SetAutoFilterMode(SheetGrid* g);
void SetAdvancedFilterMode(SheetGrid* g);
void ClearFilterMode(SheetGrid* g);
i32 IsAutoFilterMode(const SheetGrid* g);
i32 IsAdvancedFilterMode(const SheetGrid* g);
i32 IsAnyFilterMode(const SheetGrid* g);
i32 AnyFilterColumnActive(const SheetGrid* g);
// 1 when a filter hides rows: an advanced filter, or an AutoFilter with a
// criterion on one of its columns (the buttons alone filter nothing).
i32 IsFilterApplied(const SheetGrid* g);
void ClearAutoFilterState(SheetGrid* g);
void CopyAutoFilterState(SheetGrid* dst, const SheetGrid* src);

// The cell stored at (row, col), or null.
Cell* FindCell(const SheetGrid* g, i32 row, i32 col);
// The cell at (row, col), inserted at its sorted place when missing; null
// when memory runs out.
Cell* GetOrInsertCell(SheetGrid* g, i32 row, i32 col);
// A new empty cell of the format at a place, appended to a batch for
// MergeCellsIntoStore (made in row-then-column order); 0 when memory ran out.
i32 AppendEmptyCell(CellArray* batch, CellPos at, i32 format);
// Moves the cells of a sorted batch into the sorted store in one pass; no
// batch cell may share a position with a stored one.  The batch is left
// empty.
void MergeCellsIntoStore(SheetGrid* g, CellArray* batch);
// Removes and frees the cell at (row, col); 1 when there was one.
i32 DeleteCellAt(SheetGrid* g, i32 row, i32 col);
// The index range [*begin, *end) of the cells of one row between two
// columns.
void RowCellRange(const SheetGrid* g, i32 row, i32 c1, i32 c2, i32* begin, i32* end);

void GetRowRecord(const SheetGrid* g, i32 row, RowProps* out);
// The format a place shows: its cell's, else the one PositionFormatIndex
// gives.
i32 GetCellFormatIndex(const SheetGrid* g, i32 row, i32 col);
// The format a place shows without a cell of its own: its column's where the
// column has a format of its own (a run of format 0 gives only a width or a
// flag), else its row's where the row has one, else 0.
i32 PositionFormatIndex(const ColumnRunArray* runs, const RowInfoArray* rows, i32 row, i32 col);
void GetActiveCell(const SheetGrid* g, i32* row, i32* col);
i32 IsInArrayFormula(const SheetGrid* g, i32 row, i32 col);
i32 IsCellEmpty(const SheetGrid* g, i32 row, i32 col);
i32 CountHiddenRows(const SheetGrid* g, i32 from, i32 to);
i32 CountHiddenColumns(const SheetGrid* g, i32 from, i32 to);
i32 LastUsedRow(const SheetGrid* g);
i32 LastUsedColumn(const SheetGrid* g);
i32 LastUsedColumnForMove(const SheetGrid* g);
void GetUsedRange(const SheetGrid* g, Area* out);
// span is {first row, last row}.
void ClipSpanToLastUsedRow(const SheetGrid* g, i32 span[2]);
void ClipAreaToUsedCells(const SheetGrid* g, Area* area);
i32 ExpandToCurrentRegion(const SheetGrid* g, i32 row, i32 col, Area* out);

i32 RowHeightStored(const SheetGrid* g, i32 row);
i32 IsRowShown(const SheetGrid* g, i32 row);
i32 IsRowHidden(const SheetGrid* g, i32 row);
i32 IsColumnHiddenOrZero(const Workbook* book, const SheetGrid* g, i32 col);
i32 IsColumnShown(const Workbook* book, const SheetGrid* g, i32 col);
i32 NextShownRow(const SheetGrid* g, i32 row, i32* out);
i32 PrevShownRow(const SheetGrid* g, i32 row, i32* out);
i32 NextShownColumn(const SheetGrid* g, i32 col, i32* out);
i32 PrevShownColumn(const SheetGrid* g, i32 col, i32* out);
i32 ShownRowsFromTop(const SheetGrid* g, i32 row);
i32 ShownColumnsFromLeft(const SheetGrid* g, i32 col);
i32 AdvanceShownRows(const SheetGrid* g, i32 n, i32 row);
i32 AdvanceShownColumns(const SheetGrid* g, i32 n, i32 col);

void DeleteRowRecordsInArea(SheetGrid* g, const Area* area);
void DeleteColumnRunsInArea(SheetGrid* g, const Area* area);
// span is {first row, last row} in each of these.
void ShowRowsInSpan(SheetGrid* g, RowInfoArray* rows, const i32 span[2]);
void HideRowsInSpan(SheetGrid* g, const i32 span[2]);
void RebaseRowsToHiddenDefault(SheetGrid* g, i32 from, i32 to);
void RebaseRowsToShownDefault(SheetGrid* g, i32 from, i32 to);
void RebaseRowsOutsideToHiddenDefault(SheetGrid* g, const i32 span[2]);
void RebaseRowsOutsideToShownDefault(SheetGrid* g, const i32 span[2]);
