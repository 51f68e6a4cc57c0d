// The strip of sheet tabs below the cells.
#pragma once

#include "platform/gdi.h"

void PaintSheetTabs(HDC dc);
// The nearest visible sheet before the given one in the current workbook,
// or -1.
i32 PrevVisibleSheet(i32 sheet);
