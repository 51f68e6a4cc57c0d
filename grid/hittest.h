// What a window point of the active sheet hits: the zones of the main
// window (headers, cells, the tab strip and the room around them) and the
// cell, header or tab under the point.  Relies on the window's layout, the
// pane geometry of the selection and the tab strip.
#pragma once

#include "grid/hitzones.h"
#include "platform/wintypes.h"

// The zone under a window point of the active sheet; *row and *col get the
// cell or header under it, *tab the sheet of a tab (any may be null). On a
// chart sheet only the tab strip answers.
i32 HitTestSheetPoint(i32 x, i32 y, i32* row, i32* col, i32* tab = nullptr);
