// Insert > Cells, Rows, Columns, Worksheet and Macro Sheet, and Edit >
// Delete: the cell commands ask through their dialog; rows and columns
// widen the selection and insert at once.
#include "shell/insertcmds.h"

#include "editing/cellcommands.h"
#include "editing/insertdelete.h"
#include "foundation/arrays.h"
#include "foundation/shellservices.h"
#include "grid/commenteditor.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"

namespace {

// A dialog-backed command run from the menu: one missing argument, the
// dialog shown.
void RunWithDialog(i32 (*command)(StrArray*, i32)) {
    StrArray args{};
    StrArrayAppend(&args, nullptr);
    command(&args, 1);
    StrArrayFree(&args, 1);
}

void AppendSheet(u32 type) {
    const Workbook* b = ActiveBook();
    if (b != nullptr) InsertSheetInCurrentBook(b->sheets.count, nullptr, type, 1, 1);
}

} // namespace

void CmdEditDelete(u16, const CommandEntry*) { RunWithDialog(DeleteCellsCommand); }
void CmdInsertCells(u16, const CommandEntry*) { RunWithDialog(InsertCellsCommand); }

void CmdInsertRows(u16, const CommandEntry*) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    Area rows = g->selection;
    rows.firstColumn = 0;
    rows.lastColumn = MaxColumn;
    InsertCellsDownOnActiveSheet(MainWindow, &rows);
}

void CmdInsertColumns(u16, const CommandEntry*) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    Area cols = g->selection;
    cols.firstRow = 0;
    cols.lastRow = MaxRow;
    InsertCellsRightOnActiveSheet(MainWindow, &cols);
}

void CmdInsertWorksheet(u16, const CommandEntry*) { AppendSheet(SheetWorksheet); }
void CmdInsertComment(u16, const CommandEntry*) { OpenCommentEditor(); }
void CmdInsertMacroSheet(u16, const CommandEntry*) { AppendSheet(SheetMacro); }
