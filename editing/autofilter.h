// Filtering a sheet's filter range: the AutoFilter (per-column conditions
// or a top/bottom threshold, rows failing any column hidden) and the
// advanced filter (rows selected by a criteria range, hidden in place or
// copied elsewhere).  The filter range is the sheet's _FilterDatabase name.
#pragma once

#include <string>
#include <vector>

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
i32 RunCustomAutoFilter(std::vector<std::u16string>* args);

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
void RunAdvancedFilter(const AdvancedFilterSpec* request);
