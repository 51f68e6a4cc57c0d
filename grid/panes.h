// Scrolling the lower-right pane of the frozen panes with the two scroll
// controls and by pages; the panes' geometry itself is in panegeometry.h.
#pragma once

#include "grid/panegeometry.h"
#include "platform/window.h"
#include "platform/wintypes.h"

// The sheet's vertical and horizontal scroll controls (the shell makes them).
extern HWND VScrollControl;
extern HWND HScrollControl;

// The scroll controls' range, page and position from the active sheet,
// when the layout marked them stale.
void UpdateScrollRanges();

// Page scrolling of the scrolling pane.
void ScrollPageUp();
void ScrollPageDown();
void ScrollPageLeft();
void ScrollPageRight();
// A scroll control's code (SB_LINEUP .. SB_THUMBTRACK) applied to the
// active sheet; position is the thumb's.
void ScrollSheetVertically(i32 code, i32 position);
void ScrollSheetHorizontally(i32 code, i32 position);
