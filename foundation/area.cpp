// Area records and their arithmetic.
#include "foundation/area.h"

#include "foundation/memory.h"

Area* NewArea() {
    Area* a = nullptr;
    AllocZeroed(&a, sizeof(Area));
    return a;
}

void FreeArea(Area** slot) { FreeBlock(slot); }

void ClearArea(Area* a) {
    if (a == nullptr) return;
    *a = Area{};
}

void CopyArea(Area* dst, const Area* src) {
    if (src == nullptr) return;
    *dst = *src;
}

i32 AreasEqual(const Area* a, const Area* b) {
    return a->firstRow == b->firstRow && a->lastRow == b->lastRow && a->firstColumn == b->firstColumn &&
           a->lastColumn == b->lastColumn;
}

void SetAllRows(Area* a) {
    a->firstRow = 0;
    a->lastRow = MaxRow;
}

void SetAllColumns(Area* a) {
    a->firstColumn = 0;
    a->lastColumn = MaxColumn;
}

void SetWholeSheet(Area* a) {
    SetAllRows(a);
    SetAllColumns(a);
}

i32 IsWholeColumnArea(const Area* a) { return a->firstRow == 0 && a->lastRow == MaxRow; }
i32 IsWholeRowArea(const Area* a) { return a->firstColumn == 0 && a->lastColumn == MaxColumn; }
i32 IsSingleRowArea(const Area* a) { return a->firstRow == a->lastRow; }
i32 IsSingleCellArea(const Area* a) { return a->firstRow == a->lastRow && a->firstColumn == a->lastColumn; }
i32 IsMultiCellArea(const Area* a) { return !IsSingleCellArea(a); }
i32 AreaRowCount(const Area* a) { return a->lastRow - a->firstRow + 1; }
i32 AreaColumnCount(const Area* a) { return a->lastColumn - a->firstColumn + 1; }

i32 AreaContainsCell(const Area* a, i32 row, i32 col) {
    return a->firstRow <= row && row <= a->lastRow && a->firstColumn <= col && col <= a->lastColumn;
}

i32 AreaContainsCellPos(const Area* a, const CellPos* pos) { return AreaContainsCell(a, pos->row, pos->column); }

void OffsetArea(Area* a, i32 dRows, i32 dCols) {
    a->firstRow += dRows;
    a->lastRow += dRows;
    a->firstColumn += dCols;
    a->lastColumn += dCols;
}

void TransposeMoveArea(Area* a, i32 dRows, i32 dCols, i32 originRow, i32 originCol) {
    Area t;
    t.firstRow = a->firstColumn - originCol + originRow + dRows;
    t.lastRow = t.firstRow + (a->lastColumn - a->firstColumn);
    t.firstColumn = a->firstRow - originRow + originCol + dCols;
    t.lastColumn = t.firstColumn + (a->lastRow - a->firstRow);
    *a = t;
}

void GrowToCover(Area* a, const Area* b) {
    if (b->firstRow < a->firstRow) a->firstRow = b->firstRow;
    if (b->lastRow > a->lastRow) a->lastRow = b->lastRow;
    if (b->firstColumn < a->firstColumn) a->firstColumn = b->firstColumn;
    if (b->lastColumn > a->lastColumn) a->lastColumn = b->lastColumn;
}

i32 IntersectAreas(const Area* a, const Area* b, Area* out) {
    Area t;
    t.firstRow = a->firstRow > b->firstRow ? a->firstRow : b->firstRow;
    t.lastRow = a->lastRow < b->lastRow ? a->lastRow : b->lastRow;
    t.firstColumn = a->firstColumn > b->firstColumn ? a->firstColumn : b->firstColumn;
    t.lastColumn = a->lastColumn < b->lastColumn ? a->lastColumn : b->lastColumn;
    *out = t;
    return t.firstRow <= t.lastRow && t.firstColumn <= t.lastColumn;
}

i32 SubtractArea(const Area* a, const Area* b, Area* out) {
    Area src = *a;
    Area i;
    *out = src;
    if (!IntersectAreas(&src, b, &i)) return 1;
    if (AreasEqual(&i, &src)) return 0;
    if (i.firstRow == src.firstRow && i.lastRow == src.lastRow) {
        if (i.firstColumn == src.firstColumn)
            out->firstColumn = i.lastColumn + 1;
        else if (i.lastColumn == src.lastColumn)
            out->lastColumn = i.firstColumn - 1;
        return 1;
    }
    if (i.firstColumn == src.firstColumn && i.lastColumn == src.lastColumn) {
        if (i.firstRow == src.firstRow)
            out->firstRow = i.lastRow + 1;
        else if (i.lastRow == src.lastRow)
            out->lastRow = i.firstRow - 1;
    }
    return 1;
}

void NormalizeArea(Area* a) {
    if (a->lastRow < a->firstRow) {
        i32 t = a->firstRow;
        a->firstRow = a->lastRow;
        a->lastRow = t;
    }
    if (a->lastColumn < a->firstColumn) {
        i32 t = a->firstColumn;
        a->firstColumn = a->lastColumn;
        a->lastColumn = t;
    }
}

i32 CompareAreas(const Area* a, const Area* b) {
    if (a->firstRow != b->firstRow) return a->firstRow < b->firstRow ? -1 : 1;
    if (a->firstColumn != b->firstColumn) return a->firstColumn < b->firstColumn ? -1 : 1;
    return 0;
}

void ClearCellPos(CellPos* p) {
    if (p != nullptr) *p = CellPos{};
}

void CopyCellPos(CellPos* dst, const CellPos* src) {
    if (src != nullptr) *dst = *src;
}

void ClearCellPosPair(CellPos pair[2]) {
    ClearCellPos(&pair[0]);
    ClearCellPos(&pair[1]);
}

void CopyCellPosPair(CellPos dst[2], const CellPos src[2]) {
    CopyCellPos(&dst[0], &src[0]);
    CopyCellPos(&dst[1], &src[1]);
}

void ClearSheetSpan(SheetSpan* s) {
    if (s != nullptr) *s = SheetSpan{};
}
