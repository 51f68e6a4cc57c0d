// The Insert menu's cell, row, column and sheet commands, and Edit >
// Delete.
#pragma once

#include "platform/wintypes.h"

struct CommandEntry;

void CmdEditDelete(u16 id, const CommandEntry* entry);
void CmdInsertCells(u16 id, const CommandEntry* entry);
void CmdInsertRows(u16 id, const CommandEntry* entry);
void CmdInsertColumns(u16 id, const CommandEntry* entry);
void CmdInsertWorksheet(u16 id, const CommandEntry* entry);
// Opens the active cell's comment (a new one when it has none) for typing.
void CmdInsertComment(u16 id, const CommandEntry* entry);
void CmdInsertMacroSheet(u16 id, const CommandEntry* entry);
