// One entry of the command table (shell/commands.h): a command id, its
// handler and the handler's name.  Ids that share a handler tell the item
// by their distance from the range's first id.  The command files declare
// their handlers against this record without needing the table itself.
#pragma once

#include "platform/wintypes.h"

struct CommandEntry;
using CommandHandler = void (*)(u16 id, const CommandEntry* entry);

struct CommandEntry {
    u16 id;
    CommandHandler handler; // null while the command is not available
    const char16_t* name;   // the handler's name
};
