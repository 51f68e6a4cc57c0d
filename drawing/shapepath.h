// Shape outline paths: the outline of one drawing object for one paint.
//
// A builder (one per preset outline) fills a ShapePath with sub-paths of
// integer pixel vertices relative to the object's rectangle (x from 0 to
// w - 1, y from 0 to h - 1; a few outlines leave the box) and narrows the
// text rectangle.  BuildShapePath picks the builder, maps the vertices onto
// the rectangle (flips, then offset) and draws each sub-path with the pen
// and brush its kind asks for.
//
// Invariants of a built path:
//   1. kinds and pointCounts hold subPathCount entries each.
//   2. The counts add up to points.count.  When memory runs out while a
//      path is built the two may disagree; drawing then stops at the first
//      sub-path whose vertices are not all present.
#pragma once

#include "foundation/arrays.h"
#include "model/drawingobject.h"
#include "platform/gdi.h"

struct Workbook;

// Sub-path kinds.
enum : i32 {
    PathStroke = 1,     // open polyline, line pen
    PathFill = 2,       // polygon filled without outline
    PathFillStroke = 3, // polygon, outline and fill as the object has them
    PathLineFill = 4,   // polygon filled with the line colour
    PathDarkFace = 5,   // as 3, the fill darkened to 142/255
    PathShadedFace = 6, // as 3, the fill shaded to 200/255
};

struct ShapePath {
    i32 width;
    i32 height;
    i32 subPathCount;
    IntArray kinds;
    IntArray pointCounts;
    PointArray points;
    RECT textRect;
};

// An empty path for a rectangle: its size, and the text rectangle the
// whole of it.
void InitShapePath(ShapePath* path, const RECT* rect);
void ClearShapePath(ShapePath* path);

using ShapePathBuilder = void (*)(const DrawingObject* obj, ShapePath* path);
// The builder of an object by its type and preset; null when it has none.
ShapePathBuilder FindShapePathBuilder(const DrawingObject* obj);
// Runs the builder only: vertices relative to the rectangle, not mapped.
// Returns 0 when the object has no builder.
i32 BuildShapeOutline(const DrawingObject* obj, ShapePath* path);
// Builds, maps and draws; frees the arrays and keeps textRect.
void BuildShapePath(const DrawingObject* obj, HDC dc, ShapePath* path, const RECT* rect, const Workbook* book);

// Adjust value property propertyId (or def) scaled by scale / 21600.
i32 GetShapeAdjustValue(const DrawingObject* obj, u32 propertyId, i32 scale, i32 def);
void MapShapePathToRect(const DrawingObject* obj, const RECT* rect, Point* points, i32 count);
// The line-end decoration of property PropLineStartArrow or PropLineEndArrow
// at the tip, pointing from the other point; nothing when the property is
// missing or unknown.
void AppendArrowheadPath(const DrawingObject* obj, u32 propertyId, ShapePath* path, Point from, Point tip);
// Route vertices of presets 32 to 36 in a w x h box for the object's
// rotation (0, 90, 180 or 270 degrees; any other rotation routes as 0).
i32 AppendStraightConnectorRoute(const DrawingObject* obj, i32 w, i32 h, PointArray* points);
i32 AppendBentConnector2Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points);
i32 AppendBentConnector3Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points);
i32 AppendBentConnector4Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points);
i32 AppendBentConnector5Route(const DrawingObject* obj, i32 w, i32 h, PointArray* points);
void AppendCurvedConnectorArrowheads(const DrawingObject* obj, ShapePath* path);
void GetCalloutTipPoint(const DrawingObject* obj, i32 w, i32 h, Point* out);
// The adjust handle of a callout's pointer: the point its first two adjust
// values place (the tip of a balloon or cloud callout, the start of a line
// callout's line) in pixels of the object's w x h rectangle, before flips.
// 0 for a shape without a pointer.
i32 GetCalloutHandlePoint(const DrawingObject* obj, i32 w, i32 h, Point* out);
// Sets those two adjust values so that the handle lies at the point.
void SetCalloutHandlePoint(DrawingObject* obj, i32 w, i32 h, Point at);

// Path-building helpers shared by the preset builders.
void BeginSubPath(ShapePath* path, i32 kind);
void AddPathPoint(ShapePath* path, i32 x, i32 y);
// Appends a sub-path holding copies of count vertices from index first.
void CopySubPath(ShapePath* path, i32 kind, i32 first, i32 count);
// Appends the ellipse outline of a p x q box moved by (dx, dy) to the open
// sub-path; returns the vertex count.
i32 AddEllipse(ShapePath* path, i32 p, i32 q, i32 dx, i32 dy);

// Builders of the basic presets, also used by object types.
void BuildRectanglePath(const DrawingObject* obj, ShapePath* path);
void BuildOvalPath(const DrawingObject* obj, ShapePath* path);
void BuildDiamondPath(const DrawingObject* obj, ShapePath* path);
void BuildArcPath(const DrawingObject* obj, ShapePath* path);
void BuildStraightConnectorPath(const DrawingObject* obj, ShapePath* path);
void BuildFreeformShapePath(const DrawingObject* obj, ShapePath* path);

// The preset builders of the other preset families: one table lookup.
ShapePathBuilder FindPresetBuilder(i32 preset);
