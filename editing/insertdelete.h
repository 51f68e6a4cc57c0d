// Inserting and deleting cells, whole rows and whole columns.
//
// An insert pushes the cells below (right of) an Area down (right) by its
// height (width); a delete pulls the cells below (right) up (left) over
// the deleted ones.  An Area over all 16,384 columns is a row operation,
// one over all 1,048,576 rows a column operation.  All of them go through
// one shifting engine, ShiftCells, which moves a region of a sheet and
// keeps in step everything that names positions on it: the cell store, row
// records, column runs, array formulas, merged areas, validations,
// conditional formats, hyperlinks, drawing objects, frozen panes, and the
// references of every formula, name, rule, object and chart series of the
// workbook (editing/refadjust.h).  Formulas of other workbooks are left
// as they are.
//
// Guarantees:
//   1. every refusal (no room, an array formula or merged area cut, the
//      AutoFilter guards) happens before the first change and pushes no
//      undo record;
//   2. with undo, one record holds what the operation destroys (the
//      pushed-off cells of an insert, the deleted cells with their lists
//      and objects), and the formulas whose references the shift rewrote,
//      so that undo gives back the sheet exactly;
//   3. the cell store stays sorted by row, then column.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

void InsertCellsDown(HWND owner, i32 book, i32 sheet, const Area* area, i32 undo);
void InsertCellsRight(HWND owner, i32 book, i32 sheet, const Area* area, i32 undo);
void InsertCellsDownOnActiveSheet(HWND owner, const Area* area);
void InsertCellsRightOnActiveSheet(HWND owner, const Area* area);
// The deletes push their undo record in any case (it takes the objects of
// the deleted cells) and drop it again without undo.
void DeleteCellsUp(i32 book, i32 sheet, const Area* area, i32 undo);
void DeleteCellsLeft(i32 book, i32 sheet, const Area* area, i32 undo);
// On a filtered sheet whose Area mixes hidden and visible rows: only the
// visible rows, as whole rows, run by run from the bottom.
void DeleteVisibleCellsUp(i32 book, i32 sheet, const Area* area, i32 undo);
void DeleteCellsUpOnActiveSheet(const Area* area);
void DeleteCellsLeftOnActiveSheet(const Area* area);
void DeleteVisibleCellsUpOnActiveSheet(const Area* area);

// Shows all rows of the sheet's filter range without undo and ends the
// filter mode.
void RemoveAutoFilter(i32 book, i32 sheet);
void ShowAutoFilterBlocksMessage();
