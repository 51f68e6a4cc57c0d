// The anchor of a drawing object: two corners on the grid, each a column
// position and a row position with fractions of the cell.  A creator may
// receive the corners in any order; the order then says how the object is
// flipped, and NormalizeObjectAnchor makes the first corner the top-left one.
#pragma once

#include "foundation/records.h"
#include "platform/wintypes.h"

struct AnchorCorner {
    GridPos column;
    GridPos row;
};
void ClearAnchorCorner(AnchorCorner* a);
void CopyAnchorCorner(AnchorCorner* dst, const AnchorCorner* src);

// The two corners of an object (first, second).
void ClearObjectAnchor(AnchorCorner anchor[2]);
void CopyObjectAnchor(AnchorCorner dst[2], const AnchorCorner src[2]);
// 1 when the first corner lies right of (below) the second.
i32 IsAnchorFlippedH(const AnchorCorner anchor[2]);
i32 IsAnchorFlippedV(const AnchorCorner anchor[2]);
void NormalizeObjectAnchor(AnchorCorner anchor[2]);
// The shape-flag bits (ShapeFlipH, ShapeFlipV) that the corner order implies
// under a rotation in 16.16 degrees; rotations other than the four right
// angles imply none.
u32 GetAnchorFlipFlags(const AnchorCorner anchor[2], i32 rotation);
