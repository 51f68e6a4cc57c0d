// Storing a path read from a file (an OpenDocument enhanced path, OOXML
// custom geometry) on a drawing object as the geometry of a freeform shape:
// the vertex array (0xC145), the segment codes (0xC146), the extent (322,
// 323) and the complex path kind (324 = 4).  Only the low 16 bits of each
// coordinate and code are stored.
#pragma once

#include "foundation/arrays.h"
#include "model/drawingobject.h"

constexpr u32 PropVerticesFlagged = 0xC145;
constexpr u32 PropSegmentInfoFlagged = 0xC146;

// The vertices of xs and ys (ys holding at least as many as xs), and the
// largest x and y (from 0) as the extent; 0 when memory ran out.
i32 SetShapeVertices(DrawingObject* obj, const IntArray* xs, const IntArray* ys);
i32 SetShapeSegmentInfo(DrawingObject* obj, const IntArray* codes);
// Stores the path and empties the three lists; the codes get the closing
// escape and end codes first.
void BuildFreeformGeometry(DrawingObject* obj, IntArray* xs, IntArray* ys, IntArray* codes);
