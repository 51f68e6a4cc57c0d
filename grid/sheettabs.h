// The strip of sheet tabs below the cells.
#pragma once

#include "platform/gdi.h"

void PaintSheetTabs(HDC dc);
// The tab under a point of the strip: 5 (HitSheetTab) with *sheet set when
// the point lies on a tab, the half-hidden one before the first shown tab
// included; 7 (HitBelowCells) elsewhere in the strip. The tabs overlap by
// their slopes, and a slope belongs to the tab drawn over it.
i32 HitTestSheetTab(i32 x, i32 y, i32* sheet);
// The nearest visible sheet before the given one in the current workbook,
// or -1.
i32 PrevVisibleSheet(i32 sheet);
// The pixels the tabs of the visible sheets from first through active take
// in the strip: each its text width in the bold tab font and half the tab
// margin, the active one the whole margin, rounded down to an even number.
i32 MeasureSheetTabs(i32 first, i32 active);
// Moves the active workbook's first shown tab until the active sheet's tab
// fits in the strip (or, before the first one, becomes the first).
void ScrollSheetTabsToActive();
