// Test workbooks made by hand: a sheet of a given type and name appended to
// a workbook, with a cell store when the type has one.
#pragma once

#include "model/workbook.h"

inline void AppendTestSheet(Workbook* wb, const char16_t* name, u32 type) {
    Sheet* s = NewSheet();
    SetSheetName(s, name);
    s->zoom = 100;
    s->type = type;
    if (IsGridSheetType(type)) s->content = NewSheetGrid();
    SheetArrayAppend(&wb->sheets, s);
}
