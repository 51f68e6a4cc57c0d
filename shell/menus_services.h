// Services of the drawing objects, the comment editor and the program's own
// clipboard that the menus and the command predicates read.  They are weak
// references: until their subsystem is linked, no object reports a type or
// a comment, no drop-down list or comment editor is open to close, and the
// program holds no internal copy.
#pragma once

#include "model/sheetgrid.h"

// The type of drawing object index of the grid (5 chart, 8 picture, ...).
i32 DrawingObjectTypeAt(const SheetGrid* grid, i32 index) __attribute__((weak));
// The index of the comment object anchored to the cell, -1 when none.
i32 FindCommentShapeIndex(const SheetGrid* grid, i32 row, i32 column) __attribute__((weak));
void CloseControlDropDown() __attribute__((weak));
void CloseCommentEditor() __attribute__((weak));
// Whether the program's own copy is marked as being on the clipboard, and
// dropping that copy when another program has replaced the contents.
i32 InternalClipboardMarked() __attribute__((weak));
void ClearInternalClipboard() __attribute__((weak));
