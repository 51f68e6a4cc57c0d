// The commands that open the formatting sheets.  Format Cells formats the
// cells of the selection; while a cell is edited, or with an object or a
// chart sheet active, the sheets for those are not part of the program
// yet and the command does nothing.
#include "shell/formatcmds.h"

#include "dialogs/formatcells.h"
#include "model/appoptions.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

void CmdFormatCells(u16, const CommandEntry*) {
    Workbook* b = ActiveBook();
    if (b == nullptr || AppUiState.cellEditMode != 0) return;
    const Sheet* s = ActiveSheetOf(b);
    if (s == nullptr || !IsGridSheet(s)) return;
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || g->selectedObject >= 0) return;
    RunFormatCellsCommand();
}
