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
GM_ARRAY_OF_RECORDS_PLAIN_CLEAR(SheetArray, Sheet)
