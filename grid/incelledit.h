// The open edit shown inside the active cell: the formula bar's text in the
// cell's font over a white cell, with a caret of its own.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

// The formula bar's edit window, which holds the text of an open edit; the
// shell creates it at start-up and sets this (null until then).
extern HWND FormulaBarEdit;

void PaintInCellEdit(HDC dc);
// Repaints the active cell and the part of its row that a long edited text
// covers.
void InvalidateActiveCellSpan();
// The caret rectangle the last paint of the in-cell edit drew (client
// pixels of the main window).
RECT InCellCaretRect();
// Timer 8 of the formula bar: inverts the in-cell caret and sets the timer
// again while the edit is shown in the cell with an empty selection.
void BlinkInCellCaret();

// The stylus in the edited cell. A tap on the edited text (the active cell
// and the part of its row the text runs over) puts the caret at the nearest
// character boundary and shows the edit in the cell; a drag from there
// selects; a double tap selects the word (up to the blanks) under it.
// InCellSelectionAnchor is where the tap put the caret; InCellDragging is
// set from the tap until the stylus is lifted.
extern i32 InCellSelectionAnchor;
extern i32 InCellDragging;
// 1 when the point lies on the edited text's span and the caret was placed.
i32 PlaceEditCaretAtPoint(i32 x, i32 y);
// The selection from the anchor to the character under the point: the
// start above or left of the span, the end below or right of it.
void ExtendInCellSelection(i32 x, i32 y);
// 1 when the point lies on the span and the word under it was selected.
i32 SelectWordAtPoint(i32 x, i32 y);
