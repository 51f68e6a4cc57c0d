// Connector routing.  A connector is a type-30 shape with the connector
// flag whose preset is a line connector (32 straight, 33 to 36 bent, 37 to
// 40 curved).  Its ends may be glued to connection sites of other shapes
// by the sheet's connector rule; whenever a joined shape or the connector
// moves, RouteConnector chooses the preset, rotation, flips and adjust
// values so that the connector leaves and enters the joined shapes at
// right angles to their sides and keeps 24 pixels clear of them.  The
// route itself is never stored: it is computed from those properties
// whenever the connector is drawn.
#pragma once

#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"

// Connector styles (property 771); absent means the connector is not
// routed.
enum : i32 { ConnectorStraight = 0, ConnectorBent = 1, ConnectorCurved = 2 };

// Sides of a shape, as GetPointSide names them.
enum : i32 { kSideTop = 0, kSideBottom = 1, kSideLeft = 2, kSideRight = 3 };

// What the router decides for one connector.
struct ConnectorRoute {
    i32 preset;
    i32 rotation; // degrees: 0, 90, 180 or 270
    bool flipH, flipV;
    i32 a1, a2, a3;
};

// The two ends in sheet pixels, the boxes of the joined shapes and whether
// each end is joined.
struct ConnectorGeometry {
    POINT s, e;
    RECT S, E;
    i32 W, H;
    bool startJoined, endJoined;
    i32 startSide, endSide;
};
ConnectorRoute ChooseBentConnectorRoute(const ConnectorGeometry& g);

i32 RouteConnector(i32 book, i32 sheet, DrawingObject* obj);
i32 RouteConnectorOnActiveSheet(DrawingObject* obj);
// Re-routes one connector from its rule; 0 when it has none.
i32 RouteBentConnector(i32 book, i32 sheet, DrawingObject* obj);
// rect as the box of the connector's start (left, top) and end (right,
// bottom) points after its rotation and flips.
void GetConnectorBox(const DrawingObject* obj, const RECT* rect, RECT* box);
i32 GetPointSide(const RECT* shape, POINT point);
// The 3, 4, 5 or 6 points of presets 33 to 36 in a w x h box for the
// object's rotation.
i32 GetBentConnector2Points(const DrawingObject* obj, i32 w, i32 h, Point* points);
i32 GetBentConnector3Points(const DrawingObject* obj, i32 w, i32 h, Point* points);
i32 GetBentConnector4Points(const DrawingObject* obj, i32 w, i32 h, Point* points);
i32 GetBentConnector5Points(const DrawingObject* obj, i32 w, i32 h, Point* points);

// A connection site near the pointer while a connector's end is dragged,
// in sheet pixels.
struct ConnectionCandidate {
    u32 shapeId;
    i32 site;
    i32 x, y;
};
// Glues the dragged end (corner handle 1 top-left, 3 top-right, 6
// bottom-left, 8 bottom-right) to the nearest candidate: 1 and the offset
// by which the caller moves that corner.  Without a candidate the end is
// set free in the rule and 0 returned.
i32 AttachConnectorEnd(SheetGrid* grid, DrawingObject* obj, i32 handle, const ConnectionCandidate* candidates,
                       i32 count, POINT* offset);
// The drawing object of a sheet with that shape id, or null (and -1).
DrawingObject* FindObjectByShapeId(const SheetGrid* grid, u32 shapeId, i32* index);
