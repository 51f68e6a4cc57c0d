// Conditional formats: the rule that holds for a cell's current value.
#pragma once

#include "model/cellvalue.h"
#include "model/condformat.h"
#include "model/sheetgrid.h"

// The first conditional format of the sheet with an area holding the cell
// is the only one tried; its first rule that holds, or null.
const CondFormatRule* FindCondFormatRule(const SheetGrid* grid, i32 row, i32 col, const CellValue* value);
// The mixed ordering of empty, numbers, texts and booleans.
i32 CondValueGreater(const CellValue* a, const CellValue* b);
i32 CondValuesEqual(const CellValue* a, const CellValue* b);
