// What the foundation needs of the application shell: the globals the shell
// fills at start-up.
#pragma once

#include "platform/wintypes.h"

// The main window; null until the shell has created it.
extern HWND MainWindow;
