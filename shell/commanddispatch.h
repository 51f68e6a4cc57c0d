// Running a command by its id.  The dispatcher holds no table of its own:
// the program's command table (shell/commands.h) is installed at start-up,
// so the menus, the button bars and the keys look commands up and run them
// without depending on the table and the handler files it names.  Until a
// table is installed every id is unknown.
#pragma once

#include <span>

#include "shell/commandentry.h"
#include "platform/wintypes.h"

// Ids from here on activate an open workbook of the window list.
constexpr u16 kFirstWindowListId = 540;

// The table the lookups below search; it must outlive every lookup.
void InstallCommandTable(std::span<const CommandEntry> table);

const CommandEntry* FindCommand(u16 id);
// 0 for an unknown id and for a command whose handler is not built.
i32 IsCommandAvailable(u16 id);
// Calls the handler; 0 when the command is unknown or unavailable.
i32 RunCommand(u16 id);
