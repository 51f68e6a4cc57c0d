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

// A scroll bar in the controls' classic style: arrows at both ends (pressed
// 1 the first, 2 the last) and a square thumb at value within [min, max].
void DrawScrollBarControl(HDC dc, const RECT* r, i32 min, i32 max, i32 value, bool vertical, bool enabled, i32 pressed,
                          bool flat);
