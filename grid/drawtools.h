// Drawing a new object with an armed tool: the tool is armed by a command
// (a line, rectangle, oval or text box, a form control, a chart, an
// AutoShape), a press on the cells starts the rectangle, moves stretch it
// and the release creates the object, selected, with its defaults and an
// undo record that takes it away again.  The stroke tools gather points
// instead (by taps or by dragging) and make a freeform of them; connectors
// snap their ends to the connection sites of the shapes they start and end
// on and are glued there.
#pragma once

#include "drawing/connectors.h"
#include "foundation/arrays.h"
#include "model/drawingobject.h"
#include "platform/gdi.h"

// The stroke tools: the curve and the freeform take a vertex per tap and
// end on a double tap, a tap on the first vertex or a tap outside the
// cells; the scribble follows the stylus from press to release.
enum : u16 { ToolCurve = 197, ToolFreeform = 198, ToolScribble = 199 };

struct DrawToolState {
    i32 active;
    i32 type;     // object type to draw
    u16 tool;     // the AutoShape command id, 0 for the other tools
    i32 dragging; // a press started the drawing
    i32 pressed;  // the stylus is down (the stroke tools draw only then)
    AnchorCorner start;
    AnchorCorner current;
    PointArray stroke; // sheet pixel points of the stroke tools
    // Indexes into ShapeHandles of the sites a connector's ends snapped to,
    // -1 for a free end.
    i32 startHandle;
    i32 endHandle;
};
extern DrawToolState DrawTool;

// The connection sites of every object of the active sheet, in sheet
// pixels, while a connector is drawn or one of its ends is dragged.
extern GrowArray<ConnectionCandidate> ShapeHandles;
void BuildShapeHandles();
void FreeShapeHandles();
// The site nearest to a sheet point within 16 pixels, -1 for none; a site
// of the object with shape id skip does not count.
i32 FindNearestShapeHandle(POINT sheet, u32 skip);

// Deselects, then arms the tool for the object type; -1.
i32 ArmDrawTool(i32 type);
// Arms AutoShape tool id (194 to 338).
void ArmShapeTool(u16 tool);
void DisarmDrawTool();
void DrawToolPress(POINT window);
void DrawToolMove(POINT window);
// The release of the stylus: the curve and the freeform go on drawing,
// every other tool ends.
void DrawToolRelease(POINT window);
void EndDrawTool();
// 1 while the curve or the freeform tool has begun drawing.
i32 IsDrawingByTaps();
// The dotted rectangle between the press and the pointer while a tool
// drags, the stroke drawn so far and, while a connector is drawn or its end
// dragged, the connection sites it can snap to, in every pane (the sheet
// painter calls it last).
void PaintDrawToolBand(HDC dc);

// The preset shape of AutoShape tool id (194 to 338), -1 outside.
i32 AutoShapePreset(u16 tool);
i32 IsConnectorTool(u16 tool);

// What a new object is made from: the tool and the two corners of the drag
// (start first), the stroke of a stroke tool in sheet pixels, and the
// sites a connector's ends are glued to.
struct NewObjectRequest {
    i32 book;
    i32 sheet;
    i32 type;
    u16 tool; // the AutoShape command of a shape, else 0
    AnchorCorner anchor[2];
    i32 minSize;          // an anchor under 5 pixels widens to its start column or row
    const char16_t* text; // the caption; null for the default caption
    const PointArray* stroke;
    const ConnectionCandidate* startSite;
    const ConnectionCandidate* endSite;
    i32 select;
};
// The new object on the sheet with its defaults; null when it could not be
// added.
DrawingObject* CreateDrawingObject(const NewObjectRequest& request);
