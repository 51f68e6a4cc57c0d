// Recalculation after a change of cell contents.
#include "editing/changerecalc.h"

#include "formula/recalc.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "model/workbookopen.h"

void RecalcAfterRangeChange(i32 book, i32 sheet, const Area* area) {
    if (!IsWorksheet(SheetAt(book, sheet)) || area == nullptr) return;
    if (CalculationManual == 0) {
        MarkDependentsDirty(book, sheet, area);
        MarkDependentNamesDirty(book, sheet, area);
    }
    RecalcAll(1);
    // Conditional formats may change with any value: their cells repaint.
    if (CalculationManual == 0 && book == CurrentBook && ActiveBook() != nullptr && ActiveBook()->activeSheet == sheet)
        Host.InvalidateGridRect();
}

void RecalcAfterCellStore(i32 book, i32 sheet, const Cell* cell) {
    if (cell != nullptr) RecalcAfterCellChange(book, sheet, cell->row, cell->column);
}

void RecalcAfterCellChange(i32 book, i32 sheet, i32 row, i32 col) {
    const Area one{row, row, col, col};
    RecalcAfterRangeChange(book, sheet, &one);
}
