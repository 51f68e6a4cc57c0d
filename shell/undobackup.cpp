// The backup an undo's replay is taken back from when memory runs out half
// way (shell/undobackup.h).
#include "shell/undobackup.h"

#include <utility>

#include "formula/recalc.h"
#include "foundation/memory.h"
#include "grid/selection.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/chart.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"

namespace {

// The replays that move cells with everything that refers to them rewrite
// formulas all over the workbook.
i32 ShiftsCells(i32 code) {
    switch (code) {
        case UndoReinsertRows:
        case UndoReinsertColumns:
        case UndoInsertCells:
        case UndoRemoveInsertedRows:
        case UndoRemoveInsertedColumns:
        case UndoDeleteCells: return 1;
        default: return 0;
    }
}

i32 RestoresDeletedSheet(i32 code) {
    return code == UndoDeleteWorksheet || code == UndoDeleteChartSheet || code == UndoDeleteMacroSheet;
}

i32 TouchesNames(i32 code) {
    return ShiftsCells(code) || code == UndoNewName || code == UndoNameReplaced || code == UndoNameFormula ||
           code == UndoDragCells;
}

// The replays that re-create a deleted sheet change no existing one; those
// that stand alone change the sheet list or a window, but no content (a
// justify pastes into its sheet).
i32 TouchesItsSheet(i32 code) {
    switch (code) {
        case UndoDeleteWorksheet:
        case UndoDeleteChartSheet:
        case UndoDeleteMacroSheet:
        case UndoInsertWorksheet:
        case UndoInsertChartSheet:
        case UndoInsertOtherSheet:
        case UndoCopySheet:
        case UndoHideWorkbook:
        case UndoUnhideWorkbook:
        case UndoNewName:
        case UndoNameReplaced:
        case UndoNameFormula: return 0;
        default: return 1;
    }
}

void FreeBackupSheet(UndoBackupSheet* s) {
    {
        // The copies stand in no sheet.
        FormulaChangeScope unchanged(-1, -1, nullptr);
        FreeSheetGrid(&s->grid);
    }
    FreeChart(&s->chart);
}

i32 BackUpSheet(UndoBackup* backup, i32 index) {
    const Sheet* s = SheetAt(backup->book, index);
    if (s == nullptr) return 1;
    UndoBackupSheet copy{};
    copy.sheet = index;
    copy.head = *s;
    // Only the sheet's plain words are kept: the blocks it owns stay its own.
    copy.head.content = nullptr;
    copy.head.codeName = nullptr;
    copy.head.pageSetup.header = nullptr;
    copy.head.pageSetup.footer = nullptr;
    copy.head.pageSetup.printerSettings = nullptr;
    if (const SheetGrid* g = SheetGridOf(s)) {
        FormulaChangeScope unchanged(-1, -1, nullptr);
        copy.grid = NewSheetGrid();
        if (copy.grid == nullptr) return 0;
        CopySheetGrid(copy.grid, g);
        // The words CopySheetGrid leaves to the sheet it makes.
        copy.grid->filterMode = g->filterMode;
        copy.grid->selectedObject = g->selectedObject;
        copy.grid->lastObjectNumber = g->lastObjectNumber;
        copy.grid->calcByColumns = g->calcByColumns;
    } else if (IsChartSheet(s) && s->content != nullptr) {
        copy.chart = NewChart();
        if (copy.chart == nullptr) return 0;
        CopyChart(copy.chart, static_cast<const Chart*>(s->content));
    }
    if (GrowArrayAppend(&backup->sheets, copy)) return 1;
    FreeBackupSheet(&copy);
    return 0;
}

i32 BackUpNames(UndoBackup* backup) {
    const Workbook* b = BookAt(backup->book);
    if (!GrowArrayReserve(&backup->names, b->names.count)) return 0;
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        UndoBackupName copy{n->flags, n->shortcut, n->dirty, n->scope, {}};
        CopyTokenArray(&copy.formula, &n->formula);
        GrowArrayAppend(&backup->names, copy);
        if (copy.formula.bytes.count != n->formula.bytes.count) return 0;
    }
    return 1;
}

} // namespace

i32 BackUpForUndo(UndoBackup* backup, const UndoRecord* r) {
    *backup = UndoBackup{};
    const Workbook* b = BookAt(r->book);
    if (b == nullptr) return 1;
    backup->book = r->book;
    backup->sheetCount = b->sheets.count;
    backup->currentBook = CurrentBook;
    backup->activeSheet = b->activeSheet;
    backup->bookDirty = b->dirty;
    // Some copies say nothing of a failure: the allocator's count tells.
    const i32 reports = OutOfMemoryReports();
    i32 ok = 1;
    if (ShiftsCells(r->code)) {
        for (i32 i = 0; ok && i < b->sheets.count; ++i) ok = BackUpSheet(backup, i);
    } else if (TouchesItsSheet(r->code)) {
        ok = BackUpSheet(backup, r->sheet);
    }
    if (ok && TouchesNames(r->code)) ok = BackUpNames(backup);
    if (ok && RestoresDeletedSheet(r->code)) ok = backup->keptWholeNames = CopyDefinedNames(&backup->wholeNames, &b->names);
    if (ok && OutOfMemoryReports() == reports) return 1;
    FreeUndoBackup(backup);
    return 0;
}

void RollBackUndo(UndoBackup* backup, const UndoRecord* r, void (*removeSheet)(i32 book, i32 sheet)) {
    Workbook* b = BookAt(backup->book);
    if (b == nullptr) return FreeUndoBackup(backup);
    // A deleted sheet the replay put back goes again.
    if (b->sheets.count > backup->sheetCount && removeSheet != nullptr) removeSheet(backup->book, r->sheet);
    // Which names there are goes back after that removal, which renumbers
    // the formulas as the delete did.
    if (backup->keptWholeNames) DefinedNameArraySwap(&b->names, &backup->wholeNames);
    NoteDefinedNamesEdited();
    for (i32 i = 0; i < backup->sheets.count; ++i) {
        UndoBackupSheet* kept = &backup->sheets.data[i];
        Sheet* s = SheetAt(backup->book, kept->sheet);
        if (s == nullptr) continue;
        if (SheetGrid* g = SheetGridOf(s); g != nullptr && kept->grid != nullptr) std::swap(*g, *kept->grid);
        if (IsChartSheet(s) && s->content != nullptr && kept->chart != nullptr)
            SwapCharts(static_cast<Chart*>(s->content), kept->chart);
        SetSheetName(s, kept->head.name);
        s->zoom = kept->head.zoom;
        s->hidden = kept->head.hidden;
        s->isProtected = kept->head.isProtected;
        s->protectionHash = kept->head.protectionHash;
    }
    for (i32 i = 0; i < backup->names.count && i < b->names.count; ++i) {
        DefinedName* n = b->names.data[i];
        UndoBackupName* kept = &backup->names.data[i];
        n->flags = kept->flags;
        n->shortcut = kept->shortcut;
        n->dirty = kept->dirty;
        n->scope = kept->scope;
        std::swap(n->formula, kept->formula);
    }
    b->dirty = backup->bookDirty;
    // The cells the recalculation knew are gone: it looks at every formula
    // again.
    ++CellDependencyGeneration;
    ++CellStoreGeneration;
    FreeUndoBackup(backup);
    if (CurrentBook != backup->currentBook) ActivateWorkbook(backup->currentBook);
    if (b->activeSheet != backup->activeSheet) ActivateSheet(backup->book, backup->activeSheet);
    MarkWorkbookDirty(backup->book);
    RecalcAll(1);
}

void FreeUndoBackup(UndoBackup* backup) {
    for (i32 i = 0; i < backup->sheets.count; ++i) FreeBackupSheet(&backup->sheets.data[i]);
    GrowArrayClearPlain(&backup->sheets, 1);
    for (i32 i = 0; i < backup->names.count; ++i) ByteBufClear(&backup->names.data[i].formula.bytes, 1);
    GrowArrayClearPlain(&backup->names, 1);
    DefinedNameArrayFree(&backup->wholeNames, 1);
    backup->keptWholeNames = 0;
}
