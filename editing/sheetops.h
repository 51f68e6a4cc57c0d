// Sheet-list operations that keep every sheet index of the workbook right:
// removing a sheet and moving one, with the names, the extern-sheet table
// and the running macros renumbered; and the name operations that sheet
// removal and name changes share.
#pragma once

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
void MarkNameChanged(i32 book, i32 index);
// Every name of the workbook needs calculation again (the undo of a name
// change).
void MarkNamesChanged(i32 book);
// RenumberNameRefs over every name formula and every formula cell.
void RenumberNameRefsInBook(i32 book, i32 removed, i32 replacement);
