// Edit > Undo: the replay of the top undo record, and the Undo button.
#pragma once

#include "platform/wintypes.h"

struct CommandEntry;

// Command 130 (also Ctrl+Z).  While a cell is being edited it undoes the
// last change of the typed text and leaves the undo stack alone.
void CmdEditUndo(u16 id = 130, const CommandEntry* entry = nullptr);
// On the active sheet: the row records (column runs) inside the top
// record's area are replaced by the ones it saved.
void RestoreRowRecordsFromUndo();
void RestoreColumnRunsFromUndo();
void EnableUndoButton();
void DisableUndoButton();
