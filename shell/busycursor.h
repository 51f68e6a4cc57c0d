// The wait cursor over the main window while a long step (opening, saving,
// a macro) runs; nested steps count, the outermost restores the cursor.
#pragma once

#include "platform/wintypes.h"

// How many steps hold the wait cursor now.
extern i32 BusyCursorDepth;

// 1 takes the wait cursor for one more step, 0 gives one back; the last one
// back shows the normal cursor and repaints the window.
void SetBusyCursor(i32 on);
