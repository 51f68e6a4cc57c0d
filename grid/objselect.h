// Drawing objects under the stylus: finding the object at a window point,
// selecting one object per sheet, its eight handles, moving it and
// resizing it by a handle (flipping it when a handle passes the opposite
// edge), and the three pointer entry points the sheet's mouse handling
// calls before its cell selection.
//
// Handles are numbered 1 top-left, 2 top, 3 top-right, 4 left, 5 right,
// 6 bottom-left, 7 bottom, 8 bottom-right; a callout has a ninth, the
// adjust handle of its pointer.
#pragma once

#include "foundation/arrays.h"
#include "grid/selectedobject.h"
#include "model/drawingobject.h"
#include "platform/gdi.h"

// The drag in progress: 0 none, 1 moving the selected object, 2 dragging
// one of its handles.
struct ObjectDragState {
    i32 mode;
    POINT last; // window point of the last step
    i32 handle;
    // The drag's undo record is on the stack; -1: memory ran out for it and
    // the drag moves nothing.
    i32 undoPushed;
    // Where a callout's pointer handle was dragged from: the window point
    // of the press and the handle's point in the rectangle as shown.
    POINT pressedAt;
    Point pointerAt;
};
extern ObjectDragState ObjectDrag;

constexpr i32 kPointerHandle = 9;

// 1 when the window point lies on object index of the active sheet in a
// pane that shows it.
i32 ObjectHitAt(const DrawingObjectArray* objects, i32 index, POINT window);
// The selected object when hit, else the topmost hit that is not a group
// box, else the topmost group box hit; -1 for none.
i32 FindObjectAtPoint(POINT window);

// Refused (0) for a built-in list button or on a protected sheet; else the
// object is selected, or deselected when it was the selected one.
i32 SelectOrToggleObject(i32 index);

// The handle of the selected object under a window point, 0 for none.
i32 HandleAtPoint(POINT window);

void BeginObjectMove(POINT window);
void ObjectMoveDrag(POINT window);
void EndObjectMove();
void BeginHandleDrag(POINT window, i32 handle);
void HandleDragMove(POINT window);
void EndHandleDrag();
// Moves the selected object's edges by pixel deltas; 0 when the rectangle
// would leave the sheet (nothing changes).
i32 ResizeSelectedObject(i32 left, i32 top, i32 right, i32 bottom);

// The pointer on the sheet: 1 when the drawing layer took the event.
i32 ObjectLButtonDown(i32 x, i32 y, u32 keys);
i32 ObjectMouseMove(i32 x, i32 y);
i32 ObjectLButtonUp(i32 x, i32 y);
