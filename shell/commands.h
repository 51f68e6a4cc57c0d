// Command dispatch of the main window: the table of command ids and their
// handlers (the entries are shell/commandentry.h).
#pragma once

#include "shell/commandentry.h"
#include "platform/wintypes.h"

// The 297 commands of the menus, bars and keys, and the two AutoFilter
// dialogs that the drop-down list opens.
constexpr i32 kCommandCount = 299;
// Ids from here on activate an open workbook of the window list.
constexpr u16 kFirstWindowListId = 540;
extern const CommandEntry CommandTable[kCommandCount];

const CommandEntry* FindCommand(u16 id);
// 0 for an unknown id and for a command whose handler is not built.
i32 IsCommandAvailable(u16 id);
// Calls the handler; 0 when the command is unknown or unavailable.
i32 RunCommand(u16 id);
