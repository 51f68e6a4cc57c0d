// The pixel edges of the main window's areas as the sheet view last laid
// them out, the marks that the scroll bars' ranges are stale, and the
// repaint of the cells.  Every part of the grid that places something in
// the window reads them; only the sheet view's layout writes the edges.
// Relies on the platform's window and the main window handle only.
#pragma once

#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/wintypes.h"

// The pixel edges of the main window's areas.
struct GridLayout {
    i32 viewTop, headerTop, cellsTop, cellsBottom, stripBottom, clientBottom;
    i32 left, cellsLeft, tabsLeft, tabsRight, cellsRight, clientRight;
};
extern GridLayout Layout;
extern i32 VScrollRangeDirty;
extern i32 HScrollRangeDirty;

// The height of the strip below the cells (tabs and horizontal scroll)
// and the width of the vertical scroll strip.
constexpr i32 kStripHeight = 16;
constexpr i32 kScrollWidth = 16;
// The sheet spinner left of the tabs.
constexpr i32 kTabScrollerWidth = 32;

// Repaints the cells of the main window.
void InvalidateGridRect();
// Repaints the strip of sheet tabs (a name or tab colour changed).
void InvalidateSheetTabs();
