// The program started for a benchmark as it starts for the user, on a
// 1024 x 768 screen, with its first workbook, and its messages handled
// until it waits.
#pragma once

#include "platform/testhooks.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "shell/tables.h"

inline void StartBenchProgram() {
    TestResetWindowSystem(1024, 768);
    InstallProgramTables();
    RegisterWindowClasses();
    CreateMainWindow();
    InitApplication(u"", SW_SHOW);
    bool quit = false;
    int code = 0;
    TestPumpUntilIdle(&quit, &code);
}
