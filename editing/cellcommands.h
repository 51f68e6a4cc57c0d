// The Delete and Insert cell commands: how the cells of the selection make
// room or close the gap (shift left or right, up or down, entire rows or
// columns), asked through their dialog or given as an argument.
//
// The dialog-backed commands share one shape: an argument list of texts
// (null for a missing argument) and a show-dialog flag in, 1 done, 0
// cancelled, -1 an invalid argument out.
#pragma once

#include "foundation/arrays.h"

enum : i32 {
    ShiftHorizontal = 1, // left for a delete, right for an insert
    ShiftVertical = 2,   // up for a delete, down for an insert
    ShiftEntireRows = 3,
    ShiftEntireColumns = 4,
};

i32 DeleteCellsCommand(StrArray* args, i32 showDialog);
i32 InsertCellsCommand(StrArray* args, i32 showDialog);
// The choice is the digit value of the first character of the shift text.
i32 ParseShiftChoice(HWND owner, const StrArray* args, i32* choice);
// A stored cell with a value below (right of) the active sheet's selection
// within its columns (rows).
i32 HasValuesBelowSelection();
i32 HasValuesRightOfSelection();
