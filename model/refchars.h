// Reference characters: the column letters and row digits of a cell's
// name, the characters a name may start with, and whether a path is
// absolute.  Shared by the reference readers and writers and the name and
// file code; depends on nothing else in the model.
//
// ColumnLetters and RowNumberText return shared buffers that the next call
// of the same routine overwrites.
#pragma once

#include "platform/wintypes.h"

i32 IsNameStartChar(char16_t c);
i32 IsAbsolutePath(const char16_t* text);
// "A" for 0 up to "XFD" for 16383; the decimal text of row + 1.
const char16_t* ColumnLetters(i32 column);
const char16_t* RowNumberText(i32 row);
