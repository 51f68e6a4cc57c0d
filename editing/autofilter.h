// Filtering a sheet's filter range: the AutoFilter (per-column conditions
// or a top/bottom threshold, rows failing any column hidden) and the
// advanced filter (rows selected by a criteria range, hidden in place or
// copied elsewhere).  The filter range is the sheet's _FilterDatabase name.
#pragma once

#include <string>
#include <vector>

#include "editing/sheetcell.h"
#include "foundation/area.h"
#include "model/filterstate.h"
#include "platform/wintypes.h"

// Shows every row of the area; the row records keep whichever form of
// visibility needs fewer records.
void UnhideRows(i32 book, i32 sheet, const Area* area, i32 undo);
// Shows the filter range's rows, then hides the rows below its header that
// fail a column.  No undo.
void ApplyAutoFilter(i32 book, i32 sheet);
void ApplyAutoFilterToActiveSheet();
// AutoFilter on the area (its first row the header): arrows and one empty
// column record per column, and the _FilterDatabase name.  1 done.
i32 TurnOnAutoFilter(i32 book, i32 sheet, const Area* area);
// Off: rows shown, arrows and records gone.
void TurnOffAutoFilter(i32 book, i32 sheet);

struct SheetGrid;

struct CustomFilter {
    i32 field; // 0-based column of the filter range
    FilterCriterion condition1;
    FilterCriterion condition2;
    u32 orJoin;
};
void ClearCustomFilter(CustomFilter* f);
// args: field (1-based), condition 1 ("operator value"), operation ("1"
// AND, "2" OR; absent AND), condition 2; absent entries are empty texts.
// On the active sheet, switching AutoFilter on for the selection first.
// 1 applied, -1 invalid field or operation (nothing changed).
// With a dialog, it shows the texts and rewrites them on OK (1), or is
// cancelled (0: nothing changes, result 0).
using CustomFilterDialogFn = i32 (*)(std::vector<std::u16string>* args);
i32 RunCustomAutoFilter(std::vector<std::u16string>* args, CustomFilterDialogFn dialog = nullptr);
// The arguments that open the Custom AutoFilter dialog on a column (0-based
// within the filter range): its number, its conditions' texts ("=" when it
// has none) and "2" or "1" by its or-join.
std::vector<std::u16string> CustomFilterArgsOf(const SheetGrid* g, i32 field);
// The threshold of a column in top mode from its count and percent
// settings and the numbers of the column below the header.
void SetTopThreshold(i32 book, i32 sheet, i32 field);

// An undo record that puts back the column's conditions and the rows of
// the filter range as they are now; 1 pushed (or no such column), 0 when
// memory ran out: nothing pushed.
i32 PushAutoFilterColumnUndo(i32 book, i32 sheet, i32 field);
struct UndoRecord;
// Its replay of the column (the rows come back with the record's row
// records).
void UndoAutoFilterColumn(const UndoRecord* r);

// The column (0-based within the filter range) that the next Custom or Top
// 10 AutoFilter command opens its dialog for; the AutoFilter drop-down sets
// it before it sends the command.  -1: the active cell's column.  The
// command sets it back to -1.
extern i32 AutoFilterDialogColumn;
// That column, or the active cell's column within the filter range of the
// active sheet; -1 when neither lies in it.
i32 TakeAutoFilterDialogColumn();

struct SheetRange {
    i32 book;
    i32 sheet;
    Area area;
};
struct AdvancedFilterSpec {
    i32 action; // 1 in place, 2 copy to another location
    SheetRange list;
    i32 hasCriteria;
    SheetRange criteria;
    i32 hasCopyTo;
    SheetRange copyTo; // only its top-left cell counts
    i32 uniqueRecords;
};
// In place the rows come back with one Undo; a copy's overwritten cells
// likewise.
void RunAdvancedFilter(const AdvancedFilterSpec* request);
// The rows of the list that a filter selects, in order: the header, then
// the data rows that satisfy the criteria (none: every row), only the first
// of equal rows when unique is set.
std::vector<i32> SelectFilterRows(i32 book, i32 sheet, const Area* list, const SheetRange* criteria, i32 unique);
// Copies those rows of the list (formats, formulas unchanged and values) to
// the destination cell downwards, with one undo record over the written
// area, which it returns.
Area CopyFilterRows(i32 book, i32 sheet, const Area* list, const std::vector<i32>& rows, const SheetCell& dest);
