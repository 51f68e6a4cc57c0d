// Sheet-list operations that keep every sheet index of the workbook right:
// removing a sheet and moving one, with the names, the extern-sheet table
// and the running macros renumbered; and the name operations that sheet
// removal and name changes share.
#pragma once

#include <span>

#include "model/definedname.h"
#include "platform/wintypes.h"

// Removes sheet s from the list and frees it.  Names local to it go (their
// users name a workbook-level namesake, made without a formula when
// missing), later scopes come down by one, and 3-D references through an
// entry that names s become #REF!.
void RemoveSheetAndRenumber(i32 book, i32 sheet);
// Moves sheet from before the sheet at position to (0 .. sheet count) and
// makes it the active sheet.
void MoveSheet(i32 book, i32 from, i32 to);
// Where index lands when the item at from moves before position to.
i32 MoveIndex(i32 from, i32 to, i32 index);

// The workbook's changed flag (its Save button comes alive); no
// recalculation.
void MarkBookChanged(i32 book);
// Every name of the workbook needs calculation again (the undo of a name
// change).
void MarkNamesChanged(i32 book);
// RenumberNameRefs over every formula of the workbook that can name a
// defined name: the names', the cells' and array formulas', the drawing
// objects' and controls', the chart series', the validations' and the
// conditional formats'; the redirected cells are calculated at once, so a
// name that leaves the list goes through DeleteDefinedName instead.
void RenumberNameRefsInBook(i32 book, i32 removed, i32 replacement);
// RemapNameRefs over the same formulas.
void RemapNameRefsInBook(i32 book, std::span<const i32> places, i32 pastEnd);
// Takes the name at index out of the list; every formula that named it
// names the name at replacement (an index counted before the removal; -1
// for none, which reads as #NAME? and never names a name added later) and
// those after it keep naming theirs.  The formula cells it redirected are
// calculated once the name is out of the list.  The one way a name leaves
// the list: clearing a name's definition otherwise keeps its entry.
void DeleteDefinedName(i32 book, i32 index, i32 replacement);
// The undo of a sheet's delete, after the sheet is back at its place:
// before holds the names as they were before the delete, left as the
// delete left them.  The sheet's own names come back, with every name the
// delete changed and not changed since, at their old places; a stand-in
// the delete made for one of the sheet's names goes unless it was given a
// formula since; a name made since, or changed since, stays as it is (made
// ones after the others).  Every formula of the workbook names its names
// at their new places.  0 when memory ran out (nothing changed).  before
// is emptied of what the list took.
i32 PutBackNamesOfDeletedSheet(i32 book, i32 sheet, DefinedNameArray* before, const DefinedNameArray* left);
