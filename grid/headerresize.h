// Resizing a column or a row by dragging its border in the header: a
// tracking line follows the stylus and the size is stored once, at the
// release, with one undo record.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

struct ColumnResizeState {
    i32 active;
    i32 column;  // the column whose right border is dragged
    i32 width;   // column units; what the release stores
    i32 anchorX; // the column's left edge as seen from the pointer
    i32 lastX;   // the tracking line
    i32 moved;
};
struct RowResizeState {
    i32 active;
    i32 row;    // the row whose bottom border is dragged
    i32 height; // twips
    i32 anchorY;
    i32 lastY;
    i32 moved;
};
extern ColumnResizeState ColumnResize;
extern RowResizeState RowResize;

constexpr i32 kMaxDragWidth = 65280; // 255 characters
constexpr i32 kMaxDragHeight = 8180; // 409 points

void ColumnResizeBegin(i32 column, i32 x);
void ColumnResizeMove(i32 x);
void ColumnResizeEnd();
void RowResizeBegin(i32 row, i32 y);
void RowResizeMove(i32 y);
void RowResizeEnd();
void InvalidateColumnResizeLine();
void InvalidateRowResizeLine();
// A press at (x, y) in the column (row) header that falls on a border
// starts a drag there; 1 when it did.
// The column (row) whose border lies under a header point, or -1: near a
// header's left (top) edge the nearest shown one before it; *edge gets the
// border's position.
i32 ColumnBorderAt(i32 column, i32 x, i32* edge);
i32 RowBorderAt(i32 row, i32 y, i32* edge);
i32 BeginColumnResizeAt(i32 column, i32 x);
i32 BeginRowResizeAt(i32 row, i32 y);
// The tracking line of a running drag, drawn by inverting, inside the
// cells rectangle.
void PaintResizeLines(HDC dc);
