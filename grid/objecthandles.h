// The handles of the selected drawing object of the active sheet: the
// eight sizing handles around its window rectangle and a callout's pointer
// handle, where they lie and how they are painted.  Relies on the model's
// drawing objects and the callout geometry of shape paths only.
#pragma once

#include "foundation/arrays.h"
#include "model/drawingobject.h"
#include "platform/gdi.h"

// The selected object of the active sheet, or null.
DrawingObject* SelectedDrawingObject();
// The eight handle centres of a window rectangle, in handle order.
void ObjectHandleCentres(const RECT& r, POINT out[8]);
// A callout's pointer handle relative to its rectangle, flipped with it.
bool CalloutPointerHandle(const DrawingObject* o, Point* at);
// The handles of the selected object, whose window rectangle is screen.
void PaintObjectHandles(HDC dc, const RECT* screen);
