// Resolving extern-sheet indexes into sheet spans and back.
#pragma once

#include "foundation/area.h"

// span.referringBook is set by the caller; fills the workbook and the sheets
// of entry index of that workbook's extern-sheet list, first <= last.  0 when
// the workbook or a sheet cannot be found.
i32 ResolveExternSheet(i32 index, SheetSpan* span);
// Finds or adds, in the referring workbook, the extern book and extern
// sheet that denote the span; 1 and the index, else 0.
i32 GetExternSheetForSpan(const SheetSpan* span, i32* outIndex);
