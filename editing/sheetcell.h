// A cell of a sheet of an open workbook, named by indexes: where the
// editing operations that write at one position (a stored text, a pasted
// snapshot cell, the first cell of a copied block) put what they write.
// It holds indexes only, so it stays valid only while no workbook or sheet
// is opened, closed or moved.
#pragma once

#include "platform/wintypes.h"

struct SheetCell {
    i32 book;
    i32 sheet;
    i32 row;
    i32 column;
};
