// The text of a shape, text box or button painted with its runs: each run
// in its own font, size and colour, the words wrapped to the box, the lines
// placed by the object's horizontal alignment (left, centre, right,
// justify, distributed) and vertical alignment (top, centre, bottom,
// justify, distributed).
#pragma once

#include "model/drawingobject.h"
#include "platform/gdi.h"

// The workbook whose fonts and palette the text uses and the zoom its
// fonts are made at.
struct ObjectTextSpot {
    i32 book;
    i32 zoom;
};

// Draws obj's text into box, clipped to clip; the dc's text colour is used
// for fonts in the automatic colour.
void DrawObjectText(HDC dc, const DrawingObject* obj, const ObjectTextSpot& at, const RECT* box, const RECT* clip);
