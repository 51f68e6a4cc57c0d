// The comment box of the grid.
#pragma once

#include "platform/window.h"

// The static text or edit inside the open comment box; null when none is
// open.
extern HWND CommentChildWindow;
extern WNDPROC CommentEditOldProc;

// Destroys the open comment box, if any, without storing its text.
void CloseCommentBox();
