// The open edit shown inside the active cell: the formula bar's text in the
// cell's font over a white cell, with a caret of its own.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

void PaintInCellEdit(HDC dc);
// Repaints the active cell and the part of its row that a long edited text
// covers.
void InvalidateActiveCellSpan();
