// Painting of picture objects (object type 8): an optional black frame,
// then the picture's cached bitmap stretched over the rectangle.  A picture
// that cannot be decoded leaves only the frame (an empty frame).
#pragma once

#include "model/drawingobject.h"
#include "platform/gdi.h"

struct Workbook;

// Paints into obj->rect of the context's coordinates, with the pictures of
// book (null: nothing but the frame).
void PaintPictureObject(HDC dc, const DrawingObject* obj, Workbook* book);
// The same into a rectangle the caller computed (a pane, a printed page).
void PaintPictureInRect(HDC dc, const DrawingObject* obj, Workbook* book, const RECT* rect);
