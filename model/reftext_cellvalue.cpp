// The value of a cell by position, calculated first when it needs it.
#include "model/qualifiedref.h"
#include "model/formulaengine.h"
#include "model/reftext.h"
#include "model/cellvalue.h"
#include "model/workbook.h"

void GetCalculatedCellValue(i32 book, i32 sheet, Cell* cell, CellValue* value) {
    Engine.EnsureCellCalculated(book, sheet, cell);
    CopyValue(value, &cell->value);
}

void GetCellValue(i32 book, i32 sheet, i32 row, i32 column, CellValue* value) {
    SheetGrid* grid = SheetGridOf(SheetAt(book, sheet));
    Cell* cell = grid != nullptr ? FindCell(grid, row, column) : nullptr;
    if (cell == nullptr) {
        ClearValue(value);
        return;
    }
    GetCalculatedCellValue(book, sheet, cell, value);
}
