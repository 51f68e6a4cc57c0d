// Insert Comment on the active cell: the cell scrolled into view and the
// comment editor window (see commentwindow.h) opened beside it in the first
// pane that shows it.  Relies on the selection, the object view's window
// rectangles and the pane walk.
#pragma once

// Insert Comment: the active cell scrolled into view and its comment (new
// or the one it has) opened for typing.
void OpenCommentEditor();
