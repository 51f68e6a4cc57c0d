// Areas: rectangles of cells on one sheet, and sheet spans.
//
// An Area is {first row, last row, first column, last column}, zero-based,
// rows 0..0xFFFFF and columns 0..16383.  It is normalised when first <= last
// in both directions; every operation here except NormalizeArea expects a
// normalised area.  Areas stand inline in other records or as heap records in
// an AreaArray, which owns them (foundation/arealist.h).
//
// A SheetSpan is the resolved form of an extern-sheet index: the workbook
// whose extern-sheet list was meant, the workbook the sheets lie in, and the
// first and last sheet (-2: a sheet missing from an external workbook).
#pragma once

#include "platform/wintypes.h"

constexpr i32 MaxRow = 0xFFFFF;
constexpr i32 MaxColumn = 16383;
constexpr i32 SheetRows = 1048576;
constexpr i32 SheetColumns = 16384;

struct Area {
    i32 firstRow;
    i32 lastRow;
    i32 firstColumn;
    i32 lastColumn;
};

struct CellPos {
    i32 row;
    i32 column;
};

struct SheetSpan {
    i32 referringBook;
    i32 book;
    i32 firstSheet;
    i32 lastSheet;
};

Area* NewArea();
void FreeArea(Area** slot);
void ClearArea(Area* a);
void CopyArea(Area* dst, const Area* src);
i32 AreasEqual(const Area* a, const Area* b);

void SetAllRows(Area* a);
void SetAllColumns(Area* a);
void SetWholeSheet(Area* a);
i32 IsWholeColumnArea(const Area* a);
i32 IsWholeRowArea(const Area* a);
i32 IsSingleRowArea(const Area* a);
i32 IsSingleCellArea(const Area* a);
i32 IsMultiCellArea(const Area* a);
i32 AreaRowCount(const Area* a);
i32 AreaColumnCount(const Area* a);
i32 AreaContainsCell(const Area* a, i32 row, i32 col);
i32 AreaContainsCellPos(const Area* a, const CellPos* pos);
void OffsetArea(Area* a, i32 dRows, i32 dCols);
// Transposes the area about the origin cell, then moves it by the deltas:
// cell (originRow + i, originCol + j) goes to (originRow + dRows + j,
// originCol + dCols + i).
void TransposeMoveArea(Area* a, i32 dRows, i32 dCols, i32 originRow, i32 originCol);
// Grows a to the smallest area that covers b as well.
void GrowToCover(Area* a, const Area* b);
// out = a ∩ b; 1 when it is not empty, else 0 with the inverted bounds kept.
i32 IntersectAreas(const Area* a, const Area* b, Area* out);
// out = a minus b as far as the rest stays one rectangle; 0 when b covers a.
i32 SubtractArea(const Area* a, const Area* b, Area* out);
void NormalizeArea(Area* a);
// Orders by first row, then first column: negative, 0 or positive.
i32 CompareAreas(const Area* a, const Area* b);

void ClearCellPos(CellPos* p);
void CopyCellPos(CellPos* dst, const CellPos* src);
// A pair of positions (a grid's pane origins).
void ClearCellPosPair(CellPos pair[2]);
void CopyCellPosPair(CellPos dst[2], const CellPos src[2]);
void ClearSheetSpan(SheetSpan* s);
