// Freehand strokes and freeform paths.
//
// A freeform keeps its outline as OfficeArt geometry: vertices (325) and
// segment codes (326) in the array form of the files, the extent of the
// vertex space (322, 323) and a path kind (324: 0 open, 1 or absent closed,
// 4 by segment codes).  Freehand strokes are thinned and reduced before a
// freeform is made of them.
#pragma once

#include "foundation/arrays.h"
#include "model/drawingobject.h"

// Segment codes understood.
enum : u16 {
    SegmentLineTo = 0x0001,
    SegmentLinesTo = 0x0003,
    SegmentCurveTo = 0x2001,
    SegmentMoveTo = 0x4000,
    SegmentEnd = 0x8000,
};

double DotProduct(Point a, Point b);
double VectorLengthSquared(Point v);
double VectorLength(Point v);

// Thins a stroke to points at least 5 pixels apart and reduces it so that
// no dropped point lay more than 5 pixels off the kept chord; returns the
// new count.
i32 SimplifyStroke(PointArray* points);
void ReduceStrokeRun(const PointArray* points, i32 i, i32 j, u8* keep);

// Vertex count of the freeform, and vertex k in the vertex space.
i32 FreeformVertexCount(const DrawingObject* obj);
i32 FreeformVertex(const DrawingObject* obj, i32 k, Point* out);
i32 FreeformPathKind(const DrawingObject* obj);
// Segment count and code k (0 past the end).
i32 FreeformSegmentCount(const DrawingObject* obj);
u16 FreeformSegment(const DrawingObject* obj, i32 k);

// The number of points BuildFreeformPath appends for a w x h rectangle.
i32 CountFreeformPoints(const DrawingObject* obj, i32 w, i32 h);
// Appends the points of the freeform scaled into a w x h rectangle.
void BuildFreeformPath(const DrawingObject* obj, i32 w, i32 h, PointArray* points);
// Makes a vertex block of the array form (16-bit x and y) for points; the
// caller hands it to SetShapePropBlock.  Null when memory runs out.
u8* NewVertexBlock(const Point* points, i32 count);
u8* NewSegmentBlock(const u16* codes, i32 count);

// How a drawn stroke is stored: straight segments (the freeform tool), or
// one cubic curve per segment led by the escape of the curve tool or of the
// scribble tool.
enum : u16 { StrokeLines = 0, StrokeCurve = 0xAD00, StrokeScribble = 0xAF00 };
// The 3n - 2 vertices of the smooth path through n points: point k is
// vertex 3k, with its incoming control point before it and its outgoing one
// after it.  Appends nothing for fewer than 2 points.
void AppendStrokeCurveVertices(const Point* points, i32 n, PointArray* out);
// Stores n >= 2 stroke points, already relative to the object's rectangle
// of width x height pixels, as the object's freeform geometry: vertices,
// segment codes, extent and the path kind by segments.  0 when memory runs
// out (the object keeps no half-made geometry).
i32 SetStrokeGeometry(DrawingObject* obj, const Point* points, i32 n, u16 kind, i32 width, i32 height);
