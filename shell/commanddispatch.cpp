// The command lookup over the installed table (shell/commanddispatch.h).
#include "shell/commanddispatch.h"

namespace {

std::span<const CommandEntry> InstalledCommands;

} // namespace

void InstallCommandTable(std::span<const CommandEntry> table) { InstalledCommands = table; }

const CommandEntry* FindCommand(u16 id) {
    for (const CommandEntry& e : InstalledCommands)
        if (e.id == id) return &e;
    return nullptr;
}

i32 IsCommandAvailable(u16 id) {
    const CommandEntry* e = FindCommand(id);
    return e != nullptr && e->handler != nullptr;
}

i32 RunCommand(u16 id) {
    const CommandEntry* e = FindCommand(id);
    if (e == nullptr || e->handler == nullptr) return 0;
    e->handler(id, e);
    return 1;
}
