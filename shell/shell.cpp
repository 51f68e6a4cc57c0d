// The program-wide handles of shell/shell.h: the program instance, the
// main window's children that start-up creates, and the clipboard format of
// the program's own copies.  Plain data with no code, so that the bars, the
// menus and the status bar reach them without depending on start-up.
#include "shell/shell.h"

HINSTANCE AppInstance = nullptr;
HWND ScrollCorner = nullptr;
HWND SheetSpinner = nullptr;
HWND StatusBar = nullptr;
u32 OwnClipboardFormat = 0;
