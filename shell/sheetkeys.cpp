// Key actions the keyboard shares with the shortcuts and the commands.
#include "shell/sheetkeys.h"

#include "grid/selection.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/window.h"
#include "shell/shell.h"

void HideEditCaret(i32 hide) {
    if (FormulaBarEdit == nullptr) return;
    if (hide)
        HideCaret(FormulaBarEdit);
    else
        ShowCaret(FormulaBarEdit);
}

void SelectEntireRows() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    Area a = g->selection;
    SetAllColumns(&a);
    SetSelection(&a, 1, g->activeCell.row, g->activeCell.column, 0);
}

void SelectEntireColumns() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    Area a = g->selection;
    SetAllRows(&a);
    SetSelection(&a, 1, g->activeCell.row, g->activeCell.column, 0);
}
