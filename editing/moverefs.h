// After a cut block is pasted, the formulas that referred into the cut
// block refer to where it went.  The reference operations of inserts and
// deletes own the full rewrite (3-D references, names, the lists of the
// sheet); this is the interface the paste calls.
#pragma once

#include "foundation/area.h"

// The references of the workbook's formulas that lie wholly inside from
// (on sheet fromSheet) move by the offset from from's top-left corner to
// to's (on sheet toSheet).  The cells of to itself were pasted with their
// references already moved and are left alone.  Returns the number of
// formulas changed.
i32 MoveReferencesForCut(i32 book, i32 fromSheet, const Area* from, i32 toSheet, const Area* to);
// The bounding area, on sheet toSheet, of the cells whose formulas
// MoveReferencesForCut would change (so that the paste's undo record can
// hold them); 0 when there are none.
i32 CutReferencesBounds(i32 book, i32 fromSheet, const Area* from, i32 toSheet, const Area* to, Area* bounds);
