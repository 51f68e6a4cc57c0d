// The model's helpers for a sheet's drawing objects and filter state:
// object numbers and the sheet's drawing id, comment boxes, the in-cell
// drop-down arrows of AutoFilter and of list validations with the input
// tip, deleting objects (also for undo), the filter queries, group boxes
// of controls, and rectangle tests.  Showing them is the grid view's
// (grid/objectview.h).
//
// Numbers: an object's id is the sheet's last object number + 1; its shape
// id is the object id + (drawing id << 10), given once when it is 0.
#pragma once

#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "platform/wintypes.h"

// Gives the grid a drawing id one more than the largest of the workbook's
// worksheets (1 when none has one) when it has none.
void EnsureSheetDrawingId(i32 book, SheetGrid* grid);
// A shape id from an object id and the sheet's drawing id.
u32 ShapeIdFor(i32 drawingId, i32 objectId);
void ClearAutoFilterTopItems(AutoFilterColumn* c);
void CopyAutoFilterTopItems(AutoFilterColumn* dst, const AutoFilterColumn* src);
// Appends a column with no criteria and the top-10 defaults; 0 when out of
// memory.
i32 AddEmptyAutoFilterColumn(i32 book, i32 sheet);
i32 IsSheetFiltered(i32 book, i32 sheet);
i32 GetFilterDatabaseArea(i32 book, i32 sheet, Area* area);
i32 IntersectRectangles(RECT* out, const RECT* a, const RECT* b);
i32 RectanglesEqual(const RECT* a, const RECT* b);
i32 IsEmptyRectangle(const RECT* r);

// The next object number of the grid (one more than the largest in use).
i32 NextObjectNumber(SheetGrid* grid);
// The font "Tahoma" 8 pt with automatic colour in the current workbook,
// added when missing; -1 without a workbook or memory.
i32 GetTahomaFontIndex();
// A cell button (the drop-down arrow of a list validation or an
// AutoFilter column) over the cell; null when out of memory.
DrawingObject* NewCellButton(i32 col, i32 row);

// Gives the object its numbers when they are 0, appends it to the sheet's
// objects (the sheet owns it from then on; on failure it is freed) and,
// with layout set, computes its rectangle; its index, or -1.
i32 AddDrawingObject(i32 book, i32 sheet, DrawingObject* obj, i32 layout);
// Turns an object with its cell, text and shape flags set into a hidden
// comment box beside the cell and adds it; its index, or -1.
i32 CreateCommentShape(i32 book, i32 sheet, DrawingObject* obj);
i32 AddCommentToCell(i32 book, i32 sheet, i32 row, i32 col, const char16_t* text);
DrawingObject* FindCommentShape(const SheetGrid* grid, i32 row, i32 col);
i32 FindCommentShapeIndex(const SheetGrid* grid, i32 row, i32 col);
void DeleteCommentsInArea(SheetGrid* grid, const Area* area);

// The object type of object index; 0, like an object of no drawn kind,
// when there is none.
i32 DrawingObjectTypeAt(const SheetGrid* grid, i32 index);

// One arrow and one empty filter column per column of the header row; 0
// when memory ran out (what was made stays).
i32 CreateAutoFilterButtons(i32 book, i32 sheet, const Area* headerArea);
// Frees the filter columns and every cell button but the validation arrow.
void RemoveAutoFilter(SheetGrid* grid);
// The number of cell buttons before the object with that id, the
// validation arrow not counted: the index of an arrow's filter column.
i32 DrawingObjectOrdinal(const SheetGrid* grid, i32 objectId);

i32 FindGroupBoxOfControl(const DrawingObjectArray* objects, i32 index);
// The group box of option button index, or -2 when an earlier option
// button shares it.
i32 OptionButtonGroupOf(const DrawingObjectArray* objects, i32 index);

// Deletes object index keeping the selected-object index on the same
// object; the sheet's drawing id goes back to 0 with its last object.
void ShiftSelectedObjectOnDelete(SheetGrid* grid, i32 index);
// Deletes object index with the connector rules it is the connector of,
// detaching the rules that begin or end at it.
void DeleteDrawingObjectAt(SheetGrid* grid, i32 index);
// Deletes the objects listed in the top undo record, keeping their indexes
// and the connector rules attached to them in the record; 0, with nothing
// deleted, when memory ran out.
i32 DeleteObjectsForUndo(SheetGrid* grid);
