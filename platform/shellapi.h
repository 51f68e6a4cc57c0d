// Services of the device's shell.
#pragma once

#include "platform/wintypes.h"

// The shell's standard out-of-memory notice, owned by the given window: a
// message box when a display runs, a line on standard error headless.
void SHShowOutOfMemory(HWND owner, UINT flags);
