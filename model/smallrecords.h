// Small records of the workbook model whose whole behaviour is their record
// family, and the device's current-folder routines.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/tokens.h"
#include "model/cellvalue.h"

struct Cell;

// One sector of the compound-file reader's cache.
struct CachedSector {
    u32 sector;
    u32 word;
    u8 data[512];
};
CachedSector* NewCachedSector();
void FreeCachedSector(CachedSector** slot);
void ClearCachedSector(CachedSector* s);
GM_ARRAY_OF_RECORDS(CachedSectorArray, CachedSector)
CachedSectorArray* NewCachedSectorArray(i32 initialCapacity);
void FreeCachedSectorArray(CachedSectorArray** a);

// The list, criteria and copy-to ranges of an advanced filter.
struct FilterRange {
    u32 present;
    SheetSpan span;
    Area area;
};
struct AdvancedFilterRanges {
    FilterRange list;
    FilterRange criteria;
    FilterRange copyTo;
};
void ClearAdvancedFilterRanges(AdvancedFilterRanges* r);

// A shared formula of a BIFF or binary workbook being read.
struct SharedFormula {
    i32 anchorRow;
    i32 anchorColumn;
    TokenArray tokens;
};
SharedFormula* NewSharedFormula();
void FreeSharedFormula(SharedFormula** slot);
void ClearSharedFormula(SharedFormula* f);
GM_ARRAY_OF_RECORDS(SharedFormulaArray, SharedFormula)

// A selection handle of a drawing object.
struct ShapeHandle {
    u32 objectId;
    u32 handle;
    i32 x;
    i32 y;
};
ShapeHandle* NewShapeHandle();
void FreeShapeHandle(ShapeHandle** slot);
void ClearShapeHandle(ShapeHandle* h);
GM_ARRAY_OF_RECORDS(ShapeHandleArray, ShapeHandle)

void ClearPointPair(WordPair* p);

// One item of SORT and SORTBY: its position before sorting and its key.
struct SortItem {
    u32 word;
    i32 position;
    CellValue* key; // borrowed
};
SortItem* NewSortItem();
void FreeSortItem(SortItem** slot);
void ClearSortItem(SortItem* s);
GM_ARRAY_OF_RECORDS(SortItemArray, SortItem)

// One entry of the recalculation stack.
struct RecalcStackEntry {
    i32 book;
    i32 sheet;
    Cell* cell; // borrowed
    u32 expanded;
};
RecalcStackEntry* NewRecalcStackEntry();
void FreeRecalcStackEntry(RecalcStackEntry** slot);
void ClearRecalcStackEntry(RecalcStackEntry* e);
GM_ARRAY_OF_RECORDS(RecalcStackEntryArray, RecalcStackEntry)

// One change applied to every cell of a range: mask and value words, a
// text, then the format attributes.
struct CellUpdate {
    u32 words[13];
    char16_t* text;
    u32 attributes[17];
};
void ClearCellUpdate(CellUpdate* u);

// The application options' sub-record: two words and a text.
struct OptionsSubRecord {
    u32 words[2];
    char16_t* text;
};
void ClearOptionsSubRecord(OptionsSubRecord* r);

// The device has no current folder: every relative path is taken from the
// root "\".
i32 GetCurrentFolder(i32 size, char16_t* buffer);
i32 SetCurrentFolder(const char16_t* path);
