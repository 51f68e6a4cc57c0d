// An array formula whose cells differ only by their own row or column
// numbers is evaluated once for its whole area: ROW() and COLUMN() without
// an argument then give the numbers of every cell of the area (a column of
// its rows, a row of its columns), so that the element of each cell is
// what that cell would get from its own evaluation.  The mark names the
// context of that one evaluation, so an evaluation made meanwhile for
// another cell (a precedent calculated when read) keeps its own numbers.
#pragma once

#include "foundation/area.h"
#include "model/evaluator_context.h"

struct AreaPositionsMark {
    const EvalContext* ctx; // the evaluation for the whole area; null when none runs
    Area area;
};
extern AreaPositionsMark AreaPositions;

// The area whose cells' numbers the evaluation of ctx stands for; null for
// an evaluation of one cell.
inline const Area* PositionsOf(const EvalContext* ctx) {
    return AreaPositions.ctx != nullptr && AreaPositions.ctx == ctx ? &AreaPositions.area : nullptr;
}

// Counts the element-by-element operations on two arrays whose sizes
// differ other than by a single row or column being repeated: positions
// past the smaller one's edge then give #N/A, which one evaluation for the
// whole area cannot reproduce cell by cell, so that evaluation is dropped.
extern u64 RaggedBroadcasts;
