// The workbook the editing benchmarks work on: one worksheet, made
// current, filled by a callback that gives each (row, column) its value
// (the callback's value is cleared after each cell).
#pragma once

#include "foundation/cellformat.h"
#include "foundation/memory.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"

template <class Fill> SheetGrid* MakeBenchBook(i32 rows, i32 columns, Fill fill) {
    Workbook* book = NewWorkbookRecord();
    SetWideString(&book->fileName, u"\\bench\\Book1.xlsx");
    CellFormat f;
    InitCellFormat(&f);
    CellFormatArrayIntern(&book->cellFormats, &f);
    Sheet* s = NewSheet();
    SetSheetName(s, u"Sheet1");
    s->type = SheetWorksheet;
    s->zoom = 100;
    s->content = NewSheetGrid();
    SheetArrayAppend(&book->sheets, s);
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = 0;
    SheetGrid* g = SheetGridOf(s);
    CellValue v{};
    for (i32 r = 0; r < rows; ++r)
        for (i32 c = 0; c < columns; ++c) {
            fill(r, c, &v);
            CellArrayAppendNew(&g->cells, {r, c}, 0, &v, nullptr, nullptr);
            ClearValue(&v);
        }
    return g;
}

inline void FreeBenchBooks() {
    ClearUndoStack();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}
