// The stylus on the sheet: what a press hits, selecting cells, rows,
// columns or the whole sheet, and extending the selection by dragging.
#pragma once

#include "grid/commentwindow.h"
#include "grid/hittest.h"
#include "platform/wintypes.h"

LRESULT MainWndLButtonDown(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
LRESULT MainWndMouseMove(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
LRESULT MainWndLButtonUp(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
// A double tap on a cell opens an edit of it when editing in the cell is
// allowed; it acts as a press elsewhere.
LRESULT MainWndLButtonDblClk(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
// Timer 1 repeats the last move of a drag that left the cells, so that the
// view goes on scrolling.
LRESULT MainWndTimer(HWND hwnd, UINT message, WPARAM id, LPARAM unused);
