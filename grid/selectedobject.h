// The selected drawing object of a sheet (one per sheet, -1 for none):
// selecting one repaints the object it replaces, or the cell selection when
// none was selected, and the new one; deselecting repaints the object and
// the cell selection.  Both update the Cut, Copy and Paste buttons through
// the host table.  Relies on the object view and the cell selection.
#pragma once

#include "platform/wintypes.h"

void SetSelectedObject(i32 book, i32 sheet, i32 index);
void SelectSheetObject(i32 index);
void DeselectObject();
