// Cell entry in the view: the formula bar's text committed into the active
// cell, an array-formula range or the whole selection through the store
// path of editing/storecell.h, the edit opened and closed, and the sheet's
// ON.ENTRY macro after an entry.
#pragma once

#include "foundation/records.h"
#include "platform/wintypes.h"

// 1 when the text was stored; 0 when the edit stays open or was cancelled.
i32 CommitCellEdit(i32 array, i32 fill);
// Tells the user that part of an array formula cannot be changed.
void ShowArrayPartError();
// 1 when the active cell belongs to an array formula over several cells.
i32 ActiveCellInMultiCellArray();
// Closes an open edit without storing it: the cell shows its content again.
void CancelCellEdit();
// Opens an edit of the active cell with its content, the caret at its end
// (F2, a double tap on the cell).
void BeginCellEdit();
// Runs the macro that ON.ENTRY registered for the active sheet; 1 when one
// ran.
i32 RunOnEntryMacro();
// Runs the ON.ENTRY or ON.DOUBLECLICK macro registered for the active sheet
// (or for every sheet) with the active cell as its caller; 1 when one ran.
i32 RunSheetMacroHook(const XlmEventHookArray* hooks);
