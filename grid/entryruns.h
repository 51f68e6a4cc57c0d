// The format runs of the text being edited, kept in step with every change
// of the formula bar's text, and the copy its one-step undo puts back.
#pragma once

#include "foundation/richtext.h"
#include "platform/wintypes.h"

// The characters start..end (end exclusive) of a text of oldLength
// characters are replaced by inserted characters.
void ShiftTextRuns(TextRunArray* runs, i32 start, i32 end, i32 oldLength, i32 inserted);
// Records a change of the edit control's text before the control makes it.
void NoteEditChange(HWND edit, i32 start, i32 end, i32 inserted);
void EditNoteBackspace(HWND edit);
void EditNoteDeleteKey(HWND edit);
void EditNoteSelectionDelete(HWND edit);
// A paste into the control: the clipboard's text, when there is any, is
// noted as typed over the selection.
void EditPasteText(HWND edit);
// The run side of the control's undo: the runs before the last change
// group and the present ones change places.
void EditUndoRuns(HWND edit);
// The runs of the active cell, when it has any, become the edited runs.
void LoadActiveCellRuns();
// Forgets the change group (a commit or a cancel).
void ResetEditGroup();
