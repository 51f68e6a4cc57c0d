// Storing cells and recalculation after a change.
#include "grid/storecell.h"

#include "formula/compiler.h"
#include "formula/recalc.h"
#include "grid/cellattr.h"
#include "model/cellinput.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/workbook.h"
#include "model/workbookopen.h"

void StoreCell(i32 book, i32 sheet, const Cell* source, i32 recalc, i32 fitRow) {
    (void)fitRow;  // row heights follow their contents once row fitting is part of the program
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr || source == nullptr) return;
    const Area one{source->row, source->row, source->column, source->column};
    i32 index = 0;
    Cell* stored = nullptr;
    if (FindCellIndex(&g->cells, source->row, source->column, &index)) {
        stored = g->cells.data[index];
        ClearCell(stored);
        DeleteHyperlinksInArea(g, &one, 0);
    } else {
        stored = NewCell();
        if (stored == nullptr) return;
        if (!CellArrayInsert(&g->cells, index, stored)) {
            FreeCell(&stored);
            return;
        }
    }
    CopyCell(stored, source);
    stored->row = source->row;
    stored->column = source->column;
    if (CellHasFormula(stored)) {
        if (IsWorksheet(s)) ScanFormulaPrecedents(stored);
        stored->calcState = CalcNeeded;
    } else {
        stored->calcState = stored->value.tag != ValEmpty ? CalcDone : CalcDisplayed;
    }
    if (!IsWorksheet(s)) return;
    if (recalc) RecalcAfterCellStore(book, sheet, stored);
}

void RecalcAfterRangeChange(i32 book, i32 sheet, const Area* area) {
    if (!IsWorksheet(SheetAt(book, sheet)) || area == nullptr) return;
    if (CalculationManual == 0) {
        MarkDependentsDirty(book, sheet, area);
        MarkDependentNamesDirty(book, sheet, area);
    }
    RecalcAll(1);
    // Conditional formats may change with any value: their cells repaint.
    if (CalculationManual == 0 && book == CurrentBook && ActiveBook() != nullptr &&
        ActiveBook()->activeSheet == sheet)
        Host.InvalidateGridRect();
}

void RecalcAfterCellStore(i32 book, i32 sheet, const Cell* cell) {
    if (cell != nullptr) RecalcAfterCellChange(book, sheet, cell->row, cell->column);
}

void RecalcAfterCellChange(i32 book, i32 sheet, i32 row, i32 col) {
    const Area one{row, row, col, col};
    RecalcAfterRangeChange(book, sheet, &one);
}

void StoreCellText(i32 book, i32 sheet, i32 row, i32 col, const char16_t* text, i32 language, i32 forceText,
                   i32 parseFlag) {
    (void)parseFlag;
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr) return;
    Cell* scratch = NewCell();
    if (scratch == nullptr) return;
    scratch->row = row;
    scratch->column = u16(col);
    scratch->format = u32(GetCellFormatIndex(g, row, col));
    scratch->displayColour = kColourAutomatic;
    const CellFormat* f = CellFormatAt(b, scratch->format);
    if (text == nullptr) text = u"";
    if (!forceText && (f == nullptr || f->numberFormat != 49)) {
        double number = 0;
        u32 boolean = 0, error = 0;
        i32 kind = 0, arg = 0, out = 0;
        switch (ParseCellInput(language, book, sheet, text, &number, &boolean, &error, &kind, &arg, &out, 1, row, col)) {
            case 1: {
                TokenArray tokens{};
                CompileFormula(language, book, sheet, text, 'V', 0, 0, 1, row, col, row, col, &tokens, 0);
                SetCellFormula(scratch, &tokens);
                InitTokenArray(&tokens);  // releases the bytes
                break;
            }
            case 2: SetString(&scratch->value, text); break;
            case 3: SetNumber(&scratch->value, number); break;
            case 4: scratch->value.tag = ValBoolean, scratch->value.boolean = boolean; break;
            case 5: scratch->value.tag = ValError, scratch->value.error = error; break;
            default: break;
        }
    } else {
        SetString(&scratch->value, text);
    }
    StoreCell(book, sheet, scratch, 0, 0);
    FreeCell(&scratch);
}
