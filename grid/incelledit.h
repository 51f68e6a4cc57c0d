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
