// Drawing-object moves with undo and connector following.
//
// A move shifts an object's anchor by pixel distances; the undo record
// keeps the object's place (a whole copy for a connector whose edges move)
// and whole copies of every connector glued to it, and the connectors
// follow: each glued end moves onto its connection site and the connector
// is routed again.
#pragma once

#include "model/drawingobject.h"
#include "model/undo.h"

// Pushes a sheet undo record (code 53 moved, 54 edges moved by a handle)
// that restores the object and its connectors; 0, with nothing pushed,
// when memory ran out.
i32 PushObjectUndo(i32 book, i32 sheet, const DrawingObject* obj, i32 code);
// Moves the edges of object index of the active sheet by pixel deltas; 0
// when the move would take it beyond one pixel outside the sheet.
i32 MoveObjectBy(i32 index, i32 dl, i32 dt, i32 dr, i32 db);
void UpdateConnectorsOfObject(i32 book, i32 sheet, i32 index, i32 moveFreeEnd);
void UpdateConnectorsOfActiveObject(i32 index);
// Puts back what PushObjectUndo kept (the replay of codes 53 and 54).
void RestoreObjectMoves(UndoRecord* record);
