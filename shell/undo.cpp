// Edit > Undo: the top record of the undo stack is replayed by its code and
// then removed.  There is no redo.
#include "shell/undo.h"
#include "shell/messagetext.h"

#include "editing/autofilter.h"
#include "editing/objectmoves.h"
#include "editing/shiftcells.h"
#include "editing/sheetops.h"
#include "editing/snapshot.h"
#include "editing/snapshotobjects.h"
#include "editing/sort.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/incelledit.h"
#include "grid/objectview.h"
#include "grid/selection.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/chart.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/cmdband.h"
#include "platform/control.h"
#include "platform/message.h"
#include "platform/msgbox.h"
#include "shell/bookswitch.h"
#include "shell/cmdbands.h"
#include "shell/shell.h"
#include "shell/undobackup.h"

UndoReplayServices UndoServices = {RemoveSheetAndRenumber, MoveSheet, MarkNamesChanged, RestoreSnapshotObjects,
                                   RemoveAddedObjects};

namespace {

UndoRecord* TopRecord() { return UndoStack.count > 0 ? UndoRecordArrayLast(&UndoStack) : nullptr; }

SheetGrid* RecordGrid(const UndoRecord* r) { return SheetGridOf(SheetAt(r->book, r->sheet)); }

// The restore building blocks, on the record's sheet and area.
void Clear(const UndoRecord* r, u32 mask, i32 hyperlinkMode) {
    if (SheetGrid* g = RecordGrid(r)) ClearSheetListsInArea(g, &r->snapshot.area, mask, hyperlinkMode);
}

void Paste(const UndoRecord* r, u32 mask) {
    PasteSnapshot(&r->snapshot, r->book, r->sheet, &r->snapshot.area,
                  {.recalc = 1, .wholeHyperlinks = 1, .lists = mask, .keepOtherLists = 1});
}

void ObjectsBack(const UndoRecord* r) {
    if (UndoServices.RestoreSnapshotObjects != nullptr) UndoServices.RestoreSnapshotObjects(&r->snapshot);
}

void ObjectsOut(const UndoRecord* r, i32 from) {
    if (UndoServices.RemoveAddedObjects != nullptr) UndoServices.RemoveAddedObjects(&r->snapshot, from < 0 ? 0 : from);
}

// Whether the operations the record's replay cannot do without are there.
// A record is checked before anything of it is replayed, so that an undo
// that cannot be done changes nothing.  Steps that only tidy up (marking
// the names changed, removing objects a paste or fill may have added) are
// skipped when their operation is missing.
i32 CanReplay(const UndoRecord* r) {
    switch (r->code) {
        case UndoInsertWorksheet:
        case UndoInsertChartSheet:
        case UndoInsertOtherSheet:
        case UndoCopySheet: return UndoServices.RemoveSheetAndRenumber != nullptr;
        case UndoMoveSheet: return UndoServices.MoveSheet != nullptr;
        case UndoObjectDrawn:
        case UndoPictureInserted: return UndoServices.RemoveAddedObjects != nullptr;
        // The copy of a deleted object, taken when it was deleted.
        case UndoObjectDeleted: return r->snapshot.drawingObjects.count == 1 && RecordGrid(r) != nullptr;
        case UndoCut:
        case UndoDeleteCells:
        case UndoReinsertRows:
        case UndoReinsertColumns:
            return r->snapshot.drawingObjects.count == 0 || UndoServices.RestoreSnapshotObjects != nullptr;
        default: return 1;
    }
}

i32 SpansAllRows(const Area* a) { return a->firstRow == 0 && a->lastRow == MaxRow; }
i32 SpansAllColumns(const Area* a) { return a->firstColumn == 0 && a->lastColumn == MaxColumn; }

// A deleted object comes back at its old place in the sheet's list (its
// drawing order), with its text and anchors, and its connector rules with it.
void RestoreDeletedObject(const UndoRecord* r) {
    SheetGrid* g = RecordGrid(r);
    DrawingObject* copy = NewDrawingObject();
    if (g == nullptr || copy == nullptr) return;
    CopyDrawingObject(copy, r->snapshot.drawingObjects.data[0]);
    i32 index = r->integers.count > 0 ? r->integers.data[0] : g->drawingObjects.count;
    if (index < 0 || index > g->drawingObjects.count) index = g->drawingObjects.count;
    if (!DrawingObjectArrayInsert(&g->drawingObjects, index, copy)) {
        FreeDrawingObject(&copy);
        return;
    }
    if (g->selectedObject >= index) ++g->selectedObject;
    MergeConnectorRules(&g->connectorRules, &r->snapshot.connectorRules);
}

// An insert pushed the cells after the recorded selection away: they come
// back.  Whole rows and columns also lose the records of the inserted ones.
void UndoInsert(UndoRecord* r) {
    const Area& sel = r->selection;
    SheetGrid* g = RecordGrid(r);
    if (r->rowsFlag) {
        if (SpansAllColumns(&sel) && g != nullptr) DeleteRowRecordsInArea(g, &sel);
        const Area after{sel.lastRow + 1, MaxRow, sel.firstColumn, sel.lastColumn};
        ShiftCellsOnActiveSheet(&after, -AreaRowCount(&sel), 0, 0);
    } else {
        const Area after{sel.firstRow, sel.lastRow, sel.lastColumn + 1, MaxColumn};
        ShiftCellsOnActiveSheet(&after, 0, -AreaColumnCount(&sel), 0);
    }
    Paste(r, ListValidations | ListCondFormats);
    if (!r->rowsFlag && SpansAllRows(&sel)) RestoreColumnRunsFromUndo();
    RestoreShiftedFormulas(r);
    TidyRuleAreas(r->book, r->sheet);
}

// A delete pulled the cells after the recorded selection over it: they go
// back and the deleted ones are pasted where they were.
void UndoDelete(UndoRecord* r) {
    const Area& sel = r->selection;
    if (r->rowsFlag) {
        const i32 n = AreaRowCount(&sel);
        const Area moved{sel.firstRow, MaxRow - n, sel.firstColumn, sel.lastColumn};
        ShiftCellsOnActiveSheet(&moved, n, 0, 0);
    } else {
        const i32 n = AreaColumnCount(&sel);
        const Area moved{sel.firstRow, sel.lastRow, sel.firstColumn, MaxColumn - n};
        ShiftCellsOnActiveSheet(&moved, 0, n, 0);
    }
    ObjectsBack(r);
    Paste(r, u32(SnapOwnPositions) | ListValidations | ListCondFormats | ListHyperlinks);
    RestoreRowRecordsFromUndo();
    if (!r->rowsFlag && SpansAllRows(&sel)) RestoreColumnRunsFromUndo();
    RestoreShiftedFormulas(r);
    TidyRuleAreas(r->book, r->sheet);
}

// The names a moved block rewrote get their formulas back, while the
// names are those the record kept them of.
void RestoreKeptNames(UndoRecord* r) {
    const Workbook* b = BookAt(r->book);
    i32 names = 0;
    for (i32 i = 0; i < r->savedFormulas.count; ++i) names += r->savedFormulas.data[i]->kind == SavedNameFormula;
    if (b == nullptr || r->savedFormulas.count == 0 || names != b->names.count) return;
    RestoreShiftedFormulas(r);
    if (UndoServices.MarkNamesChanged != nullptr) UndoServices.MarkNamesChanged(r->book);
}

// The entries that named the deleted sheet name it again.
void RestoreEntriesNaming(const UndoRecord* r) {
    Workbook* b = BookAt(r->book);
    SheetListChanged();
    for (i32 i = 0; b != nullptr && i + 2 < r->integers.count; i += 3) {
        const i32 x = r->integers.data[i];
        if (x < 0 || x >= b->externSheets.count) continue;
        b->externSheets.data[x]->firstSheet = r->integers.data[i + 1];
        b->externSheets.data[x]->lastSheet = r->integers.data[i + 2];
    }
}

// The sheet's own names come back, and the names the delete changed,
// while what was set since stays (PutBackNamesOfDeletedSheet; without the
// list as the delete left it, the whole list as it was before the delete
// comes back), and every formula that referred to the sheet or to its
// names gets its tokens back.
void RestoreSheetReferences(UndoRecord* r) {
    Workbook* b = BookAt(r->book);
    if (b == nullptr) return;
    if (!r->namesLeftKept || !PutBackNamesOfDeletedSheet(r->book, r->sheet, &r->names, &r->namesLeft))
        DefinedNameArraySwap(&b->names, &r->names);
    NoteDefinedNamesEdited();
    RestoreShiftedFormulas(r);
    if (UndoServices.MarkNamesChanged != nullptr) UndoServices.MarkNamesChanged(r->book);
}

void UndoDeletedSheet(UndoRecord* r, u32 type) {
    if (!InsertSheetInCurrentBook(r->sheet, r->sheetName, type, 0, 0)) return;
    RestoreSheetWords(r, SheetAt(r->book, r->sheet));
    RestoreEntriesNaming(r);
    RestoreSheetReferences(r);
    ActivateSheet(r->book, r->sheet);
    if (type == SheetChart) {
        Sheet* s = SheetAt(r->book, r->sheet);
        if (s != nullptr && r->chart != nullptr) SwapCharts(static_cast<Chart*>(s->content), r->chart);
        return;
    }
    // The sheet's drawing objects and connector rules went into the record.
    if (SheetGrid* g = RecordGrid(r)) {
        UndoRecord* own = TopRecord();
        GrowArraySwap(&g->drawingObjects, &own->snapshot.drawingObjects);
        GrowArraySwap(&g->connectorRules, &own->snapshot.connectorRules);
    }
    Paste(r, u32(SnapOwnPositions) | ListValidations | ListCondFormats | ListHyperlinks);
    RestoreRowRecordsFromUndo();
    RestoreColumnRunsFromUndo();
}

void UndoName(UndoRecord* r) {
    Workbook* b = BookAt(r->book);
    if (b == nullptr || r->nameIndex < 0 || r->nameIndex >= b->names.count) return;
    DefinedName* n = b->names.data[r->nameIndex];
    switch (r->code) {
        case UndoNewName:
            // A removed name keeps its entry, so that name tokens keep their
            // indexes.
            ByteBufClear(&n->formula.bytes, 1);
            InitTokenArray(&n->formula);
            break;
        case UndoNameReplaced:
            n->flags = r->nameFlags;
            n->shortcut = r->nameShortWord;
            n->dirty = 0;
            n->scope = r->nameScope;
            NoteDefinedNamesEdited();
            [[fallthrough]];
        default: {
            TokenArray old = n->formula;
            n->formula = r->nameFormula;
            r->nameFormula = old;
            InitTokenArray(&r->nameFormula);
            break;
        }
    }
    if (UndoServices.MarkNamesChanged != nullptr) UndoServices.MarkNamesChanged(r->book);
    RecalcAll(1);
}

// Hides the sheet again after an unhide; another sheet becomes active when
// it was the active one.
void RehideSheet(const UndoRecord* r) {
    Workbook* b = BookAt(r->book);
    Sheet* s = SheetAt(r->book, r->sheet);
    if (b == nullptr || s == nullptr) return;
    s->hidden = 1;
    b->dirty = 1;
    if (r->book != CurrentBook || b->activeSheet != r->sheet) return;
    for (i32 step = 1; step < b->sheets.count; ++step) {
        const i32 next = (r->sheet + step) % b->sheets.count;
        if (IsSheetVisible(b->sheets.data[next])) {
            ActivateSheet(r->book, next);
            return;
        }
    }
}

// The count of out-of-memory notices when the replay began, and whether
// the replay has made a change that cannot be taken back (after which a
// failure no longer undoes it).
i32 ReplayReports = 0;
i32 ReplayCommitted = 0;

// The replays that stand alone: no view state, no recalculation.
i32 ReplayAlone(UndoRecord* r) {
    switch (r->code) {
        case UndoInsertWorksheet:
        case UndoInsertChartSheet:
        case UndoInsertOtherSheet:
        case UndoCopySheet:
            ActivateWorkbook(r->book);
            ActivateSheet(r->book, r->sheet);
            // A removed sheet cannot be taken back: the replay counts as
            // made from here on, whatever runs out later.
            if (OutOfMemoryReports() != ReplayReports) return 1;
            ReplayCommitted = 1;
            UndoServices.RemoveSheetAndRenumber(r->book, r->sheetPosition);
            Host.InvalidateSheetTabs();
            return 1;
        case UndoHideSheet:
            ActivateWorkbook(r->book);
            if (Sheet* s = SheetAt(r->book, r->sheet)) ShowSheet(s);
            ActivateSheet(r->book, r->sheet);
            return 1;
        case UndoHideWorkbook: UnhideWorkbook(r->book); return 1;
        case UndoUnhideWorkbook: HideWorkbook(r->book); return 1;
        case UndoFillJustify:
            ActivateWorkbook(r->book);
            ActivateSheet(r->book, r->sheet);
            Paste(r, 0);
            return 1;
        default: return 0;
    }
}

i32 ActivatesItsSheet(i32 code) {
    return !(code == UndoDeleteWorksheet || code == UndoDeleteChartSheet || code == UndoDeleteMacroSheet ||
             code == UndoUnhideSheet || code == UndoMoveSheet);
}

// A Format Object change: the record holds the object as it was.
void RestoreFormattedObject(UndoRecord* r) {
    SheetGrid* g = RecordGrid(r);
    if (g == nullptr || r->snapshot.drawingObjects.count == 0) return;
    DrawingObject* before = r->snapshot.drawingObjects.data[0];
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->shapeId == before->shapeId) {
            SwapDrawingObjects(g->drawingObjects.data[i], before);
            InvalidateGridRect();
            return;
        }
}

// A Format Chart change: the record holds the chart as it was, of the
// chart sheet or of the chart object with the recorded shape id.
void RestoreFormattedChart(UndoRecord* r) {
    Sheet* s = SheetAt(r->book, r->sheet);
    if (s == nullptr || r->chart == nullptr) return;
    if (s->type == SheetChart) {
        SwapCharts(static_cast<Chart*>(s->content), r->chart);
        InvalidateGridRect();
        return;
    }
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr || r->integers.count == 0) return;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        DrawingObject* o = g->drawingObjects.data[i];
        if (i32(o->shapeId) == r->integers.data[0] && o->chart != nullptr) {
            SwapCharts(o->chart, r->chart);
            InvalidateGridRect();
            return;
        }
    }
}

void Restore(UndoRecord* r) {
    const Area& area = r->snapshot.area;
    switch (r->code) {
        case UndoCellEntry:
        case UndoDataSeries:
        case UndoReplace:
        case UndoGoalSeek:
        case UndoPasteNames:
            Clear(r, ListArrayFormulas | ListMergedAreas | ListHyperlinks, 2);
            Paste(r, ListHyperlinks);
            break;
        case UndoDragCells:
            // A dragged block takes its validations and conditional formats
            // along (a value picked from a drop-down list keeps its cell's
            // in the record too).
            Clear(r,
                  ListArrayFormulas | ListMergedAreas | ListValidations | ListCondFormats | ListComments |
                      ListHyperlinks,
                  2);
            Paste(r, ListValidations | ListCondFormats | ListComments | ListHyperlinks);
            RestoreKeptNames(r);
            break;
        case UndoClear:
            Clear(r,
                  ListArrayFormulas | ListMergedAreas | ListValidations | ListCondFormats | ListComments |
                      ListHyperlinks,
                  2);
            Paste(r, ListValidations | ListCondFormats | ListComments | ListHyperlinks);
            RestoreRowRecordsFromUndo();
            break;
        case UndoCut:
            ObjectsBack(r);
            Paste(r, u32(SnapOwnPositions) | ListValidations | ListCondFormats | ListHyperlinks);
            RestoreRowRecordsFromUndo();
            if (SpansAllRows(&area)) RestoreColumnRunsFromUndo();
            break;
        case UndoPaste:
            ObjectsOut(r, r->snapshot.firstAddedObject);
            Clear(r,
                  ListArrayFormulas | ListMergedAreas | ListValidations | ListCondFormats | ListComments |
                      ListHyperlinks,
                  2);
            Paste(r, ListValidations | ListCondFormats | ListComments | ListHyperlinks);
            break;
        case UndoReinsertRows:
        case UndoReinsertColumns:
            r->rowsFlag = r->code == UndoReinsertRows;
            UndoDelete(r);
            break;
        case UndoDeleteCells: UndoDelete(r); break;
        case UndoDeleteWorksheet: UndoDeletedSheet(r, SheetWorksheet); break;
        case UndoDeleteMacroSheet: UndoDeletedSheet(r, SheetMacro); break;
        case UndoDeleteChartSheet: UndoDeletedSheet(r, SheetChart); break;
        case UndoRemoveInsertedRows:
        case UndoRemoveInsertedColumns:
            r->rowsFlag = r->code == UndoRemoveInsertedRows;
            UndoInsert(r);
            break;
        case UndoInsertCells: UndoInsert(r); break;
        case UndoNewName:
        case UndoNameReplaced:
        case UndoNameFormula: UndoName(r); break;
        case UndoFormatCells:
            Clear(r, ListArrayFormulas | ListMergedAreas | ListHyperlinks, 2);
            Paste(r, ListHyperlinks);
            RestoreRowRecordsFromUndo();
            InvalidateGridRect();
            if (SpansAllRows(&area)) RestoreColumnRunsFromUndo();
            break;
        case UndoRowHeight:
        case UndoHideRows:
        case UndoUnhideRows: RestoreRowRecordsFromUndo(); break;
        case UndoColumnWidth:
        case UndoHideColumns:
        case UndoUnhideColumns: RestoreColumnRunsFromUndo(); break;
        case UndoSort:
            if (IsPermutationSortUndo(r)) {
                UndoSortPermutation(r);
                break;
            }
            Clear(r, ListArrayFormulas | ListMergedAreas | ListComments | ListHyperlinks, 2);
            Paste(r, ListComments | ListHyperlinks);
            break;
        case UndoFillDown:
        case UndoFillRight:
        case UndoFillUp:
        case UndoFillLeft:
            ObjectsOut(r, 0);
            Clear(r, ListArrayFormulas | ListMergedAreas | ListValidations | ListComments | ListHyperlinks, 2);
            Paste(r, ListValidations | ListComments | ListHyperlinks);
            break;
        case UndoCommentAdded: Clear(r, ListComments, 0); break;
        case UndoCommentText:
            // The comment as it was comes back from the record's objects.
            Clear(r, ListComments, 0);
            ObjectsBack(r);
            break;
        case UndoUnhideSheet: RehideSheet(r); break;
        case UndoDataValidation:
            if (SheetGrid* g = RecordGrid(r)) {
                TrimValidationAreas(g, &area);
                PasteValidationsFromSnapshot(g, &r->snapshot, {});
            }
            break;
        case UndoCondFormat:
            if (SheetGrid* g = RecordGrid(r)) {
                TrimConditionalFormatAreas(g, &area);
                PasteCondFormatsFromSnapshot(g, &r->snapshot, {});
            }
            break;
        case UndoHyperlink:
            if (SheetGrid* g = RecordGrid(r)) DeleteHyperlinksInArea(g, &area, 2);
            Paste(r, ListHyperlinks);
            if (SpansAllRows(&area)) RestoreColumnRunsFromUndo();
            break;
        case UndoObjectDrawn:
        case UndoPictureInserted: ObjectsOut(r, 0); break;
        case UndoObjectFormat: RestoreFormattedObject(r); break;
        case UndoObjectDeleted: RestoreDeletedObject(r); break;
        case UndoObjectsMoved:
        case UndoObjectsResized: RestoreObjectMoves(r); break;
        case UndoChartFormat: RestoreFormattedChart(r); break;
        case UndoAutoFilter:
            RestoreRowRecordsFromUndo();
            UndoAutoFilterColumn(r);
            break;
        case UndoMoveSheet:
            // Back before the sheet that now stands at its old index.
            UndoServices.MoveSheet(r->book, r->sheetPosition, r->sheet > r->sheetPosition ? r->sheet + 1 : r->sheet);
            break;
        case UndoTextToColumns:
            Clear(r, 0, 0);
            Paste(r, 0);
            break;
        default:
            // The view-state codes restore through the common part alone;
            // the drawing-object codes wait for the objects' own operations.
            break;
    }
}

// The sheet's name, zoom, protection and the grid's view state as the
// record saw them.
void RestoreViewState(const UndoRecord* r) {
    Sheet* s = SheetAt(r->book, r->sheet);
    if (s == nullptr) return;
    if (r->code != UndoDeleteWorksheet && r->code != UndoDeleteChartSheet && r->code != UndoDeleteMacroSheet)
        SetSheetName(s, r->sheetName);
    s->zoom = r->zoom;
    s->isProtected = u32(r->isProtected);
    s->protectionHash = r->protectionHash;
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr) return;
    g->options = r->gridOptions;
    g->ownDefaultColumnWidth = r->ownColumnWidth;
    g->defaultRowHeight = r->defaultRowHeight;
    g->defaultRowCustomHeight = u32(r->defaultRowCustomHeight);
    g->rowsHiddenByDefault = u32(r->rowsHiddenByDefault);
    g->paneOrigins[0] = r->paneOrigins[0];
    g->paneOrigins[1] = r->paneOrigins[1];
    g->visibleArea = r->visibleArea;
    g->activeCell = r->activeCell;
    g->selection = r->selection;
    g->drawingId = r->drawingId;
    VScrollRangeDirty = 1;
    HScrollRangeDirty = 1;
    UpdateFormulaBar();
}

void PopRecord() {
    ForgetDisplacedUndoRecord();
    UndoRecordArrayDelete(&UndoStack, UndoStack.count - 1);
    if (UndoStack.count == 0) DisableUndoButton();
}

} // namespace

void CmdEditUndo(u16, const CommandEntry*) {
    if (OpenWorkbooks.count == 0) return;
    if (AppUiState.cellEditMode != 0) {
        if (FormulaBarEdit != nullptr) SendMessageW(FormulaBarEdit, WM_UNDO, 0, 0);
        InvalidateActiveCellSpan();
        return;
    }
    // When memory ran out the allocator's notice has said so.
    if (UndoTopRecord() == UndoNotPossible)
        ShowProgramMessage(MainWindow, u"Cannot undo this action.", u"Gridmoor", MB_OK | MB_ICONEXCLAMATION);
}

namespace {

// Replays r, which stands at the top of the stack; 1 when it stood alone.
i32 Replay(UndoRecord* r) {
    if (ReplayAlone(r)) return 1;
    ActivateWorkbook(r->book);
    if (ActivatesItsSheet(r->code)) ActivateSheet(r->book, r->sheet);
    Restore(r);
    if (r->code != UndoUnhideSheet) RestoreViewState(r);
    return 0;
}

} // namespace

i32 UndoTopRecord() {
    UndoRecord* r = TopRecord();
    if (r == nullptr) return UndoNothing;
    if (!CanReplay(r)) return UndoNotPossible;
    // Everything that can run out of memory before anything changes: the
    // replay works on a copy of the record (it hands parts of it over to
    // the sheet), and what it may change is kept aside.  When the replay
    // then meets a failure, the sheets are given back what was kept and
    // the record stays for another try.
    UndoRecord* work = NewUndoRecord();
    if (work == nullptr) return UndoNoMemory;
    UndoBackup backup{};
    if (!CopyUndoRecord(work, r) || !BackUpForUndo(&backup, r)) {
        FreeUndoRecord(&work);
        return UndoNoMemory;
    }
    UndoStack.data[UndoStack.count - 1] = work;
    ReplayReports = OutOfMemoryReports();
    ReplayCommitted = 0;
    const i32 alone = Replay(work);
    const i32 failed = OutOfMemoryReports() != ReplayReports && !ReplayCommitted;
    UndoStack.data[UndoStack.count - 1] = r;
    if (failed) {
        RollBackUndo(&backup, r, UndoServices.RemoveSheetAndRenumber);
        FreeUndoRecord(&work);
        RefreshMainWindow();
        InvalidateGridRect();
        return UndoNoMemory;
    }
    FreeUndoBackup(&backup);
    FreeUndoRecord(&work);
    PopRecord();
    if (alone) return UndoDone;
    RefreshMainWindow();
    RecalcAll(1);
    if (const Workbook* b = ActiveBook(); b != nullptr && IsWorksheet(ActiveSheetOf(b))) {
        InvalidateGridRect();
        RefreshDrawingObjects();
    }
    // The refresh above laid the objects out again on the grid the undo
    // restored.
    return UndoDone;
}

void RestoreRowRecordsFromUndo() {
    const UndoRecord* r = TopRecord();
    SheetGrid* g = ActiveGrid();
    if (r == nullptr || g == nullptr) return;
    DeleteRowRecordsInArea(g, &r->snapshot.area);
    for (i32 i = 0; i < r->snapshot.rowRecords.count; ++i) {
        const RowInfo* saved = r->snapshot.rowRecords.data[i];
        RowInfoArraySet(&g->rows, saved->row, &saved->props);
    }
}

void RestoreColumnRunsFromUndo() {
    const UndoRecord* r = TopRecord();
    SheetGrid* g = ActiveGrid();
    if (r == nullptr || g == nullptr) return;
    DeleteColumnRunsInArea(g, &r->snapshot.area);
    for (i32 i = 0; i < r->snapshot.columnRuns.count; ++i) {
        const ColumnRun* saved = r->snapshot.columnRuns.data[i];
        // A run of the defaults is no run at all.
        if (EqualColumnProps(&saved->props, &DefaultColumnProps)) continue;
        for (i32 c = saved->first; c <= saved->last; ++c) ColumnRunArraySet(&g->columnRuns, c, &saved->props);
    }
}

void EnableUndoButton() { SetStandardButton(130, 1); }
void DisableUndoButton() { SetStandardButton(130, 0); }
