// Connection sites: the numbered points of an object's outline to which
// connector ends snap.  The connector rules of a sheet store a site by its
// number, so site n of a shape is always the same point of its outline.
// Sites are computed in pixels relative to the object's rectangle as if it
// were not flipped, then mapped into sheet pixels.
#pragma once

#include "foundation/arrays.h"
#include "model/drawingobject.h"

i32 GetConnectionSiteCount(const DrawingObject* obj);
i32 CountPresetConnectionSites(const DrawingObject* obj);
i32 CountPolygonConnectionSites(const DrawingObject* obj);

// Site n relative to the object's rectangle; a number outside the count
// leaves the point unchanged.
void GetLineConnectionSite(const DrawingObject* obj, i32 n, Point* out);
void GetRectConnectionSite(const DrawingObject* obj, i32 n, Point* out);
void GetOvalConnectionSite(const DrawingObject* obj, i32 n, Point* out);
void GetArcConnectionSite(const DrawingObject* obj, i32 n, Point* out);
void GetPolygonConnectionSite(const DrawingObject* obj, i32 n, Point* out);
// The sites of a preset shape.
void GetConnectionSite(const DrawingObject* obj, i32 n, Point* out);

void MapSitePointsToRect(const DrawingObject* obj, const RECT* rect, Point* points, i32 count);
// Turns a site point in sheet pixels by the object's rotation about the
// centre of its rectangle (connectors, whose rotation turns their route,
// are left alone).
void RotateSitePoint(const DrawingObject* obj, Point* p);
// Site n of an object in sheet pixels (its rect), flipped and rotated with
// the object: 1 when it has that site.
i32 GetObjectConnectionSite(const DrawingObject* obj, i32 n, Point* out);
