// The stylus on the sheet: what a press hits, selecting cells, rows,
// columns or the whole sheet, and extending the selection by dragging.
#pragma once

#include "platform/wintypes.h"

enum : i32 {
    HitNothing = 0,
    HitSelectAll = 1,
    HitColumnHeader = 2,
    HitRowHeader = 3,
    HitCell = 4,
    HitSheetTab = 5,
    HitRightOfCells = 6,
    HitBelowCells = 7,
    HitBelowRight = 8,
};

// A press on a commented cell: held for 500 ms (timer 2) it shows the
// comment in CommentPopup until the stylus leaves the cell or is lifted.
struct CommentHoldState {
    i32 timer; // 1 while timer 2 runs
    i32 row, column;
};
extern CommentHoldState CommentHold;
extern HWND CommentPopup;
// Stops the hold's timer and closes its popup.
void EndCommentHold(HWND hwnd);

// The zone under a window point of the active sheet; *row and *col get the
// cell or header under it, *tab the sheet of a tab (any may be null). On a
// chart sheet only the tab strip answers.
i32 HitTestSheetPoint(i32 x, i32 y, i32* row, i32* col, i32* tab = nullptr);

LRESULT MainWndLButtonDown(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
LRESULT MainWndMouseMove(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
LRESULT MainWndLButtonUp(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
// A double tap on a cell opens an edit of it when editing in the cell is
// allowed; it acts as a press elsewhere.
LRESULT MainWndLButtonDblClk(HWND hwnd, UINT message, WPARAM keys, LPARAM point);
// Timer 1 repeats the last move of a drag that left the cells, so that the
// view goes on scrolling.
LRESULT MainWndTimer(HWND hwnd, UINT message, WPARAM id, LPARAM unused);
