// Cache marks of display texts and the font of a cell's text.
#include "model/celldisplay.h"

#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

HFONT StyleFontHandle(i32 book, i32 sheet, u32 cellFormat) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || i32(cellFormat) >= b->cellFormats.count) return nullptr;
    return GetSheetFontHandle(book, i32(b->cellFormats.data[cellFormat]->font), sheet);
}

void MarkAreaCellsCalculated(i32 book, i32 sheet, const Area* area) {
    const Sheet* s = SheetAt(book, sheet);
    SheetGrid* grid = s ? SheetGridOf(s) : nullptr;
    if (grid == nullptr || area == nullptr) return;
    // Cells are sorted by row, then column: start at the area's top-left
    // position and stop at the first cell below the area.
    i32 index = 0;
    FindCellIndex(&grid->cells, area->firstRow, area->firstColumn, &index);
    for (i32 k = index; k < grid->cells.count; ++k) {
        Cell* cell = grid->cells.data[k];
        if (cell->row > area->lastRow) break;
        if (cell->column >= area->firstColumn && cell->column <= area->lastColumn && cell->calcState == CalcDisplayed)
            cell->calcState = CalcDone;
    }
}

void MarkActiveAreaCellsCalculated(const Area* area) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    MarkAreaCellsCalculated(CurrentBook, b->activeSheet, area);
}
