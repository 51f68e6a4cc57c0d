// Area texts in A1 style.
#include "model/areatext.h"

#include "foundation/buffers.h"
#include "model/reftext.h"

static StrBuf AreaTextBuffer = {};

const char16_t* AreaToText(const Area* a, i32 flags) {
    StrBuf* s = &AreaTextBuffer;
    StrBufClear(s, 0);
    StrBufAppend(s, FormatA1CellRef(a->firstRow, a->firstColumn, flags, flags));
    if (!IsSingleCellArea(a)) {
        StrBufAppendChar(s, u':');
        StrBufAppend(s, FormatA1CellRef(a->lastRow, a->lastColumn, flags, flags));
    }
    return StrBufCStr(s);
}
