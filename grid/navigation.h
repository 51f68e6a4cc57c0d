// Moving the active cell and changing the selection of the active sheet
// from the keyboard.  Every movement skips hidden rows and columns; the
// plain movements step over merged areas as a whole.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

void NavigateLeft(i32 shift, i32 ctrl);
void NavigateRight(i32 shift, i32 ctrl);
void NavigateUp(i32 shift, i32 ctrl);
void NavigateDown(i32 shift, i32 ctrl);
// Home goes to the first scrollable column of the row, Ctrl+Home to the
// first scrollable cell (the first after frozen panes), Home in END mode to
// the last used cell; with Shift the selection stretches there instead.
void NavigateHome(i32 shift, i32 ctrl);
// End switches the END-key mode; Ctrl+End goes to the last used cell.
void NavigateEnd(i32 shift, i32 ctrl);
// Where Home and Ctrl+End go from a selection and its active cell: with
// shift the new selection in *out, without it the new active cell in
// *cell (the other is the one given).  The last used cell lies on shown
// rows and columns, and formatting given to every column does not count
// as use.  Home without Ctrl ends the END mode.
void NavTargetHome(const Area* selection, CellPos active, Area* out, CellPos* cell, i32 shift, i32 ctrl);
void NavTargetCtrlEnd(const Area* selection, CellPos active, Area* out, CellPos* cell, i32 shift);
void NavigatePageUp(i32 shift, i32 ctrl);
void NavigatePageDown(i32 shift, i32 ctrl);
// Alt+PageUp and Alt+PageDown: a page of columns left and right.
void NavigatePageLeft(i32 shift);
void NavigatePageRight(i32 shift);
// The previous and next sheet that is not hidden (Ctrl+PageUp, PageDown).
void ActivatePrevSheet();
void ActivateNextSheet();

void MoveActiveCellDown();
void MoveActiveCellUp();
void MoveActiveCellRight();
void MoveActiveCellLeft();
// The active cell moves inside a multi-cell selection, wrapping around.
void NextCellInSelectionDown();
void NextCellInSelectionUp();
void NextCellInSelectionRight();
void NextCellInSelectionLeft();

// Single steps on a position of the active sheet.
void StepUp(CellPos* pos);
void StepDown(CellPos* pos);
void StepLeft(CellPos* pos);
void StepRight(CellPos* pos);
// The data-edge searches of Ctrl+arrow; 0 when there is nowhere to go.
i32 FindDataEdgeUp(i32 book, i32 sheet, CellPos* pos);
i32 FindDataEdgeDown(i32 book, i32 sheet, CellPos* pos);
i32 FindDataEdgeLeft(i32 book, i32 sheet, CellPos* pos);
i32 FindDataEdgeRight(i32 book, i32 sheet, CellPos* pos);

i32 VisibleRowAtOrAbove(i32 row);
i32 VisibleRowAtOrBelow(i32 row);
i32 VisibleColumnAtOrLeft(i32 col);
i32 VisibleColumnAtOrRight(i32 col);

// Switches the END-key mode off and updates its indicator.
void ClearEndKeyMode();
