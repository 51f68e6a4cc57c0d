// Painting one drawing object into a device context: shapes through their
// outline paths, pictures, charts, comment boxes and the form controls in
// the program's own classic 3-D or flat style.
//
// The caller has mapped the object onto the device (zoom, scrolling, pane
// offset) and set the clipping; rect is {left, top, right, bottom} there.
// The workbook whose fonts, palette and pictures are used is the active
// one, at the zoom of its active sheet.  Pens and brushes made for one
// object are deleted before the painter returns.
#pragma once

#include "model/drawingobject.h"
#include "platform/gdi.h"

struct Workbook;

// The book and zoom a paint draws for; ObjectPaintContextOfActiveSheet
// gives the active workbook at its active sheet's zoom.
struct ObjectPaintContext {
    i32 book;
    i32 sheet;
    i32 zoom;
};
ObjectPaintContext ObjectPaintContextOfActiveSheet();

void PaintDrawingObject(const DrawingObject* obj, HDC dc, const RECT* rect);
void PaintDrawingObjectFor(const ObjectPaintContext* context, const DrawingObject* obj, HDC dc, const RECT* rect);
void PaintShape(const DrawingObject* obj, HDC dc, const RECT* rect, const Workbook* book);

// What a control's scroll bar shows: the value within [min, max], its
// direction, whether it takes input, the arrow held down (0 none, 1 the
// first, 2 the last) and whether it is drawn flat.
struct ScrollBarLook {
    i32 min;
    i32 max;
    i32 value;
    bool vertical;
    bool enabled;
    i32 pressed;
    bool flat;
};
// A scroll bar in the controls' classic style: arrows at both ends and a
// square thumb at the value.
void DrawScrollBarControl(HDC dc, const RECT* r, const ScrollBarLook& look);
