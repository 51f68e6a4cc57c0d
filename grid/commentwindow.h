// Comment windows over the sheet: the editor that Insert Comment opens on
// the active cell, and the window the stylus's hold on a commented cell
// shows.  Both are child windows of the class "Comment" at the cell's right
// edge and top, 15 by 5 widths of "0" in the workbook's first font.
#pragma once

#include "platform/wintypes.h"

// Creates the comment window for the cell's window rectangle in one pane:
// popup 0 the editor, 1 the hold's read-only window (kept in
// CommentPopup).  Only the first pane that shows the cell gets one.
void CommentWindowInPane(i32 popup, const RECT* cell, const RECT* pane);
// The size of "0" in the first font of the current workbook's sheet,
// measured on w's device context: the unit comment windows are sized in.
SIZE CommentWindowUnit(HWND w, i32 sheet);
// A pane walk creates one comment window, in the first pane that shows the
// cell; this lets the next walk create one again.
void ResetCommentPaneWalk();
// A press on a commented cell: held for 500 ms (timer 2) it shows the
// comment in CommentPopup until the stylus leaves the cell or is lifted.
constexpr UINT_PTR kCommentHoldTimer = 2;
struct CommentHoldState {
    i32 timer; // 1 while timer 2 runs
    i32 row, column;
};
extern CommentHoldState CommentHold;
extern HWND CommentPopup;
// Stops the hold's timer and closes its popup.
void EndCommentHold(HWND hwnd);
// The editor window, null when none is open.
extern HWND CommentEditor;
// Closes the editor when one is open, keeping what was typed in it.
void CloseCommentEditor();
