// The zones of the main window a stylus press can hit: the headers, the
// cells, the tab strip and the room around them.  Relies on nothing but the
// integer types.
#pragma once

#include "platform/wintypes.h"

enum : i32 {
    HitNothing = 0,
    HitSelectAll = 1,
    HitColumnHeader = 2,
    HitRowHeader = 3,
    HitCell = 4,
    HitSheetTab = 5,
    HitRightOfCells = 6,
    HitBelowCells = 7,
    HitBelowRight = 8,
};
