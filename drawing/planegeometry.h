// Plane geometry of the drawing layer: the pixel-exact ellipse outline that
// every oval, rounded corner and arc is drawn from, arcs cut out of it by
// polar angle, the hit tests of lines and arcs, and cubic Bezier sampling.
//
// Angles are radians counter-clockwise with the y axis upwards; points are
// pixels with y growing downwards.  Every function is pure: it appends to
// the PointArray it is given, or only counts when that is null.
#pragma once

#include "foundation/arrays.h"

// atan2 with the axes settled exactly: x = 0 gives pi/2 for y > 0 and
// -pi/2 otherwise; y = 0 gives 0 for x > 0 and pi for x < 0.
double SafeAtan2(double y, double x);
double EllipseParamToPolarAngle(double theta, double p, double q);

// The first quadrant of an ellipse of integer radii about its centre, y up,
// from (rx, 0) to a point on the y axis.
i32 AppendQuarterEllipsePoints(i32 rx, i32 ry, PointArray* points);
// The outline inscribed in a w x h box, from the rightmost point
// counter-clockwise on the screen, in box coordinates.
i32 AppendEllipsePoints(i32 w, i32 h, PointArray* points);
// The run of that outline from the point nearest angle a1 to the point
// nearest a2 (wrapping through angle 0 when a1 lies after a2).
i32 AppendEllipseArcPoints(i32 w, i32 h, double a1, double a2, PointArray* points);
i32 FindEllipsePointByAngle(const Point* points, i32 first, i32 count, i32 cx, i32 cy, double angle);
// Where the ray from the box centre at a polar angle meets the ellipse.
void EllipsePointAtAngle(i32 w, i32 h, double angle, Point* out);

// Within 8 pixels of the segment from point i to point i + 1.
i32 IsPointNearPolylineSegment(const Point* points, i32 i, Point p);
// On the quarter-ellipse arc from a to b whose box corner on the bulging
// side is c, within 10 pixels.
i32 IsPointNearArc(Point a, Point c, Point b, Point p);

// Points i .. i + 3 are the start, the two controls and the end.
void BezierPointAt(const Point* points, i32 i, double t, Point* out);
i32 SampleBezierPoints(const Point* points, i32 i, Point* buffer);
i32 AppendBezierPoints(const Point* points, i32 i, PointArray* out);
void PointArrayReverseRange(PointArray* points, i32 first, i32 count);
