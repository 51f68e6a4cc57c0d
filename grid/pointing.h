// Pointing at cells while a formula is typed: a tap on a cell, a header or
// the select-all box, or an arrow key in the formula bar, writes the
// reference of the Area into the formula at the caret instead of leaving
// the entry.  Each further tap or key replaces the reference just written.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

struct PointDragState {
    i32 active;
    i32 mode; // 0 cells, 1 whole rows, 2 whole columns
    i32 anchorRow;
    i32 anchorColumn;
};
struct PointModeState {
    i32 active;
    i32 start; // the characters of the formula bar that hold the reference
    i32 end;
    Area area;
    PointDragState drag;
    CellPos anchor; // the corner the keys extend from
    CellPos corner; // the corner the keys move
};
extern PointModeState PointMode;

i32 IsFormulaStartChar(char16_t c);
i32 IsReferenceLeadChar(char16_t c);
// 1 and the insertion range when the formula bar holds a formula whose
// character before the caret may be followed by a reference.
i32 CanStartPointMode(i32* start, i32* end);
// Starts or continues point mode with the Area; point mode stays off when
// the text does not allow it (the caller then commits the edit).
void PointAtArea(const Area* area);
void ApplyPointArea();
void WritePointReference();
void InvalidatePointArea();
void EndPointMode();
void BeginPointDrag(i32 mode, i32 anchorRow, i32 anchorColumn);
// The stylus at a window point while the point drag runs.
void PointDragMove(i32 x, i32 y);
void EndPointDrag();
// The keyboard side, for the formula bar while a formula is entered: 1
// when the key was used for pointing.
i32 PointWithKey(UINT key, i32 shift, i32 ctrl);
// 1 when the bottom (or right) edge of the cell of the active sheet is part
// of the dotted outline around the pointed Area.
i32 IsPointOutlineEdge(i32 book, i32 sheet, i32 row, i32 col, i32 bottom);
