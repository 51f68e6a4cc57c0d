// Services of the comment editor and of the program's own clipboard that
// the menus and the command predicates read; an entry left null (as in
// tests that install nothing) does nothing.  The drawing objects' type and
// comment look-ups are the model's (model/drawinghelpers.h).
#pragma once

#include "grid/objectview.h"
#include "model/drawinghelpers.h"

struct MenuServices {
    void (*CloseCommentEditor)();
    // Whether the program's own copy is marked as being on the clipboard,
    // and dropping that copy when another program has replaced the
    // contents.
    i32 (*InternalClipboardMarked)();
    void (*ClearInternalClipboard)();
};
extern MenuServices MenuLinks;
