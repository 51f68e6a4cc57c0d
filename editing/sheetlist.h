// The sheet-list commands on top of the renumbering of editing/sheetops.h:
// deleting a sheet with its undo record, hiding and showing sheets, and
// renaming one after checking the new name.  The active sheet index always
// names an existing sheet, and the last visible sheet can be neither
// deleted nor hidden.
#pragma once

#include "platform/wintypes.h"

// Deletes the sheet and chooses the new active sheet: the first visible
// sheet after it, else the nearest visible one before it.
void DeleteSheet(i32 book, i32 sheet);
void DeleteSheetOfCurrentBook(i32 sheet);
// Edit > Delete Sheet on the active sheet with undo; 0 (nothing changed)
// when no other sheet is visible.
i32 DeleteActiveSheetWithUndo();

// Whether a sheet other than the given one is visible.
i32 AnyOtherVisibleSheet(i32 book, i32 sheet);
i32 OtherVisibleSheetExists();
// Whether a sheet of the current workbook is hidden (state 1, the ones
// Unhide offers).
i32 AnyHiddenSheet();

// state 0 shown, 1 hidden, 2 hidden and not offered by Unhide.  Hiding the
// active sheet activates a visible neighbour.
void SetSheetHidden(i32 book, i32 sheet, u32 state);
// With undo, on the active sheet of the current workbook; 0 when it is the
// last visible sheet.
i32 HideActiveSheet(u32 state);
void UnhideSheet(i32 book, i32 sheet, i32 activate);

// Every cell's display text made again.
void RefreshSheetView(i32 book, i32 sheet);
void RefreshActiveSheetView();

// The checks of a new sheet name, in order; 0 when valid.
enum : i32 { SheetNameBadLength = 101, SheetNameBadCharacters = 102, SheetNameInUse = 103 };
// oldName: the sheet's present name (a change of case alone is valid).
// Shows the message of a refused name.
i32 ValidateSheetName(const char16_t* oldName, const char16_t* newName);
// Renames the sheet named oldName (null: the active sheet) of the current
// workbook, with undo.  1 done or nothing to do, -1 no such sheet or an
// invalid name (after its message).
i32 RenameSheet(const char16_t* oldName, const char16_t* newName);
