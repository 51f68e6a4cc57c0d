// Sheet: one entry of a workbook's sheet list, addressed everywhere by
// (workbook index, sheet index); the sheet index is the tab order.
// Worksheets (type 16) and macro sheets (64) own a SheetGrid, chart sheets
// (32) a chart.
//
// The record and its questions are in model/sheetrecord.h; this header
// adds making and freeing a sheet with its content.
#pragma once

#include "foundation/growarray.h"
#include "foundation/pagesetup.h"
#include "model/sheetgrid.h"
#include "model/sheetrecord.h"

struct Chart;

// A zero-filled sheet with the page-setup defaults.
Sheet* NewSheet();
void FreeSheet(Sheet** slot);
void ClearSheet(Sheet* s);
// The sheet-level settings of src given to dst, whose name, type, content,
// visibility and code name stay its own: zoom, tab colour, protection and
// a page setup of its own (header, footer and printer settings copied, not
// shared, so that freeing either sheet leaves the other whole).
void CopySheetSettings(Sheet* dst, const Sheet* src);
// The sheet list's operations, each of which tells the name look-up that
// the list changed.
inline i32 SheetArrayReserve(SheetArray* a, i32 n) { return GrowArrayReserve(a, n); }
inline i32 SheetArrayAppend(SheetArray* a, Sheet* s) {
    SheetListChanged();
    return GrowArrayAppend(a, s);
}
inline i32 SheetArrayInsert(SheetArray* a, i32 index, Sheet* s) {
    SheetListChanged();
    return GrowArrayInsert(a, index, s);
}
inline Sheet* SheetArrayRemoveAt(SheetArray* a, i32 index) {
    SheetListChanged();
    return GrowArrayRemoveAt(a, index);
}
inline void SheetArrayClear(SheetArray* a, i32 release) {
    SheetListChanged();
    GrowArrayClearPlain(a, release);
}
inline void SheetArrayFree(SheetArray* a, i32 release) {
    SheetListChanged();
    GrowArrayClearRecords<Sheet>(a, release, FreeSheet);
}
inline void SheetArrayDelete(SheetArray* a, i32 index) {
    Sheet* s = SheetArrayRemoveAt(a, index);
    FreeSheet(&s);
}
