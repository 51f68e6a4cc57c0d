// Services of the device's shell.
#pragma once

#include "platform/wintypes.h"

// The shell's standard out-of-memory notice, owned by the given window.
// Until the window system shows it as a box it goes to standard error.
void SHShowOutOfMemory(HWND owner, UINT flags);
