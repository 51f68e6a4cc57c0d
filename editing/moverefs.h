// The cells on the destination sheet whose formulas refer into a cut
// block, which a cut's paste moves (MoveCutReferences): their bounds let the
// paste's undo record hold them.
#pragma once

#include "foundation/area.h"

// The bounding area, on sheet toSheet, of the cells outside to whose
// formulas refer wholly inside from (on sheet fromSheet, the same sheet);
// 0 when there are none.
i32 CutReferencesBounds(i32 book, i32 fromSheet, const Area* from, i32 toSheet, const Area* to, Area* bounds);
