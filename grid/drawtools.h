// Drawing a new object with an armed tool: the tool is armed by a command
// (a line, rectangle, oval or text box, a form control, a chart, an
// AutoShape), a press on the cells starts the rectangle, moves stretch it
// and the release creates the object, selected, with its defaults and an
// undo record that takes it away again.
#pragma once

#include "model/drawingobject.h"
#include "platform/gdi.h"

struct DrawToolState {
    i32 active;
    i32 type;     // object type to draw
    u16 tool;     // the AutoShape command id, 0 for the other tools
    i32 dragging; // a press started the rectangle
    AnchorCorner start;
    AnchorCorner current;
};
extern DrawToolState DrawTool;

// Deselects, then arms the tool for the object type; -1.
i32 ArmDrawTool(i32 type);
void DisarmDrawTool();
void DrawToolPress(POINT window);
void DrawToolMove(POINT window);
void EndDrawTool();
// The dotted rectangle between the press and the pointer while a tool
// drags, in every pane (the sheet painter calls it last).
void PaintDrawToolBand(HDC dc);

// The preset shape of AutoShape tool id (194 to 338), -1 outside.
i32 AutoShapePreset(u16 tool);

// A new object of the type on the sheet with its defaults (tool: the
// AutoShape command of a shape, else 0); minSize widens an anchor under 5
// pixels to its whole start column or row; text: the caption (null: the
// default caption); selected when select.  Null when it could not be
// added.
DrawingObject* CreateDrawingObject(i32 book, i32 sheet, i32 type, u16 tool, const AnchorCorner anchor[2], i32 minSize,
                                   const char16_t* text, i32 select);
