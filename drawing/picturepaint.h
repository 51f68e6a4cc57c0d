// Painting a picture object: its frame and its decoded bitmap stretched
// into the object's rectangle, which the caller has set to the rectangle on
// the device.
#pragma once

#include "model/drawingobject.h"
#include "platform/gdi.h"

struct Workbook;

void PaintPictureObject(HDC dc, const DrawingObject* obj, Workbook* book);
