// Insert > Name > Paste > Paste List: the visible names of the workbook and
// of the sheet, sorted, written into cells with their definitions.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

// Two columns (name, definition) on a worksheet, five on a macro sheet
// (with the macro kind, shortcut key and category).  1 done (also with no
// names), 0 refused (not a grid sheet, or the target cuts an array formula
// or a merged area, after its message).  written, when given, receives the
// area written.
i32 PasteNameList(i32 book, i32 sheet, const Area* area, i32 undo, Area* written);
