// The drawing objects of the active sheet on the screen: repainting them,
// the list arrow and input tip of the active cell, closing a control's
// drop-down list, and the window rectangle of an area.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

struct Area;

// Repaints object index of the active sheet with its handles and line.
void InvalidateDrawingObject(i32 index);
// Invalidates a rectangle in sheet pixels of the active sheet.
void InvalidateSheetRect(const RECT* rect);
void UpdateAllDrawingObjects(i32 book);

// The list-validation arrow and input tip of the active cell, after every
// change of the active cell.
void RefreshDrawingObjects();
void ShowValidationDropDown();
void RemoveValidationDropDown();
void CloseControlDropDown();
// Paints the input tip of the active sheet in the pane that shows its cell.
void PaintInputMessage(HDC dc);

// The window rectangle an area covers on a sheet, right and bottom
// exclusive.
i32 AreaToScreenRect(i32 book, i32 sheet, const Area* area, RECT* rect);
i32 AreaScreenRect(const Area* area, RECT* rect);
// The pixels of the area in every pane of the sheet that shows them.
void InvalidateSheetArea(i32 book, i32 sheet, const Area* area);
