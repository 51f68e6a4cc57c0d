// The cache marks of cell display texts and the repaint of conditionally
// formatted areas.
#include "model/celldisplay.h"

#include "model/cell.h"
#include "model/condformat.h"
#include "model/host.h"
#include "model/numfmt.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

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

void RepaintConditionalFormatAreas() {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return;
    const Sheet* s = SheetAt(CurrentBook, b->activeSheet);
    if (s == nullptr || s->type != SheetWorksheet) return;
    const SheetGrid* g = SheetGridOf(s);
    if (g == nullptr) return;
    for (i32 i = 0; i < g->condFormats.count; ++i) {
        const CondFormat* f = g->condFormats.data[i];
        if (f->rules.count == 0) continue;
        for (i32 k = 0; k < f->areas.count; ++k) Host.InvalidateArea(f->areas.data[k], 0);
    }
}
