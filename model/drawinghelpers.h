// The model's helpers for a sheet's drawing objects and filter state: the
// sheet's drawing id, empty AutoFilter columns, whether a sheet is filtered
// and where its filter database lies, and rectangle tests.
#pragma once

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
