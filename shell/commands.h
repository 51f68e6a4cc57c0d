// The command table of the main window: every command id with its handler
// (the entries are shell/commandentry.h).  Start-up installs it in the
// dispatcher (shell/commanddispatch.h), which runs the commands.
#pragma once

#include "shell/commandentry.h"
#include "shell/commanddispatch.h"
#include "platform/wintypes.h"

// The 297 commands of the menus, bars and keys, and the two AutoFilter
// dialogs that the drop-down list opens.
constexpr i32 kCommandCount = 299;
extern const CommandEntry CommandTable[kCommandCount];
