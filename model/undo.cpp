// Undo records, the undo stack and the pushers.
#include "model/undo.h"

#include <utility>

#include "foundation/memory.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/hyperlink.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "model/booktable.h"
#include "platform/msgbox.h"

// Entry 0 is the oldest record and the last entry is the one to undo next. Records on the stack
// belong to it.
UndoRecordArray UndoStack = {};

// The record the latest push took off the bottom of a full stack, and the
// record that push put on top.  It is kept until the next push, so that a
// command that drops its own record again (a later step refused) gives the
// stack back as it was, oldest record and all.
static UndoRecord* HeldOldest = nullptr;
// Used for comparison alone, not to reach the record, which the stack owns and may free.
static const UndoRecord* HeldFor = nullptr;

template <class T, class R> static void ClearOwnedList(GrowArray<T*>* list, void (*freeRecord)(R**)) {
    GrowArrayClearRecords(list, 1, freeRecord);
}

// Leaves an empty snapshot that can be filled again. The lists own their records, so each is
// cleared with the free function of its type.
void ReleaseRangeSnapshot(RangeSnapshot* snap) {
    snap->book = 0;
    snap->sheet = 0;
    snap->area = Area{};
    snap->visibleOnly = 0;
    snap->firstAddedObject = 0;
    {
        // The snapshot's cells are in no sheet.
        FormulaChangeScope unchanged(-1, -1, nullptr);
        CellArrayClear(&snap->cells, 1);
    }
    ArrayFormulaArrayClear(&snap->arrayFormulas, 1);
    ClearOwnedList(&snap->drawingObjects, FreeDrawingObject);
    ClearOwnedList(&snap->connectorRules, FreeConnectorRule);
    ClearOwnedList(&snap->validations, FreeDataValidation);
    AreaArrayClear(&snap->mergedAreas, 1);
    RowInfoArrayClear(&snap->rowRecords, 1);
    ColumnRunArrayClear(&snap->columnRuns, 1);
    ClearOwnedList(&snap->hyperlinks, FreeHyperlink);
    ClearOwnedList(&snap->condFormats, FreeCondFormat);
}

i32 CopyRowRecordsInArea(RowInfoArray* out, const SheetGrid* g, const Area* area) {
    i32 i = 0;
    // The rows stand in ascending order: the search gives the starting position and the loop ends
    // at the first row past the area. With records for rows 2, 5 and 9, an area of rows 3 to 8
    // copies row 5. Rows without a record add nothing.
    RowInfoArrayFind(&g->rows, area->firstRow, &i);
    for (; i < g->rows.count && g->rows.data[i]->row <= area->lastRow; ++i) {
        RowInfo* copy = NewRowInfo();
        if (copy == nullptr) return 0;
        CopyRowInfo(copy, g->rows.data[i]);
        if (!RowInfoArrayAppend(out, copy)) {
            // The copy belongs to out once it is appended; until then it has to be freed here.
            // Copies already appended stay in out, to be freed with it when the caller gives up.
            FreeRowInfo(&copy);
            return 0;
        }
    }
    return 1;
}

static i32 AppendColumnRunsInArea(ColumnRunArray* out, const SheetGrid* g, const Area* area) {
    // Adds one run for each column, both ends included, and leaves the joining of neighbours to
    // the merge after the loop.
    for (i32 c = area->firstColumn; c <= area->lastColumn; ++c) {
        if (!ColumnRunArrayAddRun(out, c, c, ColumnRunArrayGet(&g->columnRuns, c))) return 0;
    }
    ColumnRunArrayMerge(out);
    return 1;
}

SavedFormula* NewSavedFormula() {
    SavedFormula* f = nullptr;
    // Zeroed memory makes the token array a valid empty one, so a record that was never filled can
    // be freed like a full one.
    AllocZeroed(&f, sizeof(SavedFormula));
    return f;
}

void FreeSavedFormula(SavedFormula** slot) {
    if (*slot == nullptr) return;
    // The token buffer is a block of its own and must go before the record that points to it.
    ByteBufClear(&(*slot)->tokens.bytes, 1);
    FreeBlock(slot);
}

UndoRecord* NewUndoRecord() {
    UndoRecord* r = nullptr;
    AllocZeroed(&r, sizeof(UndoRecord));
    return r;
}

// Empties the record but keeps its block, so it can be filled again. What the record owns is
// released before the final assignment, which would otherwise lose the pointers.
void ClearUndoRecord(UndoRecord* r) {
    if (r == nullptr) return;
    ReleaseRangeSnapshot(&r->snapshot);
    FreeChart(&r->chart);
    r->chart = nullptr;
    FreeBlock(&r->nameText);
    ByteBufClear(&r->nameFormula.bytes, 1);
    IntArrayClear(&r->integers, 1);
    SavedFormulaArrayClear(&r->savedFormulas, 1);
    DefinedNameArrayFree(&r->names, 1);
    DefinedNameArrayFree(&r->namesLeft, 1);
    ClearSheetPageSetup(&r->pageSetup);
    FreeBlock(&r->codeName);
    AutoFilterColumnArrayClear(&r->filterColumns, 1);
    RangeSnapshot empty = {};
    UndoRecord zero = {};
    zero.snapshot = empty;
    *r = zero;
}

namespace {

// The chain stops at the first copy that fails and leaves dst partly filled; CopyUndoRecord then
// clears the whole record.
i32 CopySnapshot(RangeSnapshot* dst, const RangeSnapshot* src) {
    dst->book = src->book;
    dst->sheet = src->sheet;
    dst->area = src->area;
    dst->visibleOnly = src->visibleOnly;
    dst->firstAddedObject = src->firstAddedObject;
    i32 ok = 1;
    {
        // The copies stand in no sheet: the recalculation has nothing to
        // learn of them.
        FormulaChangeScope unchanged(-1, -1, nullptr);
        ok = CellArrayCopy(&dst->cells, &src->cells);
    }
    return ok && ArrayFormulaArrayCopy(&dst->arrayFormulas, &src->arrayFormulas) &&
           DrawingObjectArrayCopy(&dst->drawingObjects, &src->drawingObjects) &&
           GrowArrayCopyRecords(&dst->connectorRules, &src->connectorRules, NewConnectorRule, CopyConnectorRule,
                                FreeConnectorRule) &&
           GrowArrayCopyRecords(&dst->validations, &src->validations, NewDataValidation, CopyDataValidation,
                                FreeDataValidation) &&
           AreaArrayCopy(&dst->mergedAreas, &src->mergedAreas) &&
           RowInfoArrayCopy(&dst->rowRecords, &src->rowRecords) &&
           ColumnRunArrayCopy(&dst->columnRuns, &src->columnRuns) &&
           GrowArrayCopyRecords(&dst->hyperlinks, &src->hyperlinks, NewHyperlink, CopyHyperlink, FreeHyperlink) &&
           GrowArrayCopyRecords(&dst->condFormats, &src->condFormats, NewCondFormat, CopyCondFormat, FreeCondFormat);
}

i32 CopyTokensWhole(TokenArray* dst, const TokenArray* src) {
    CopyTokenArray(dst, src);
    // CopyTokenArray returns nothing, but leaves a count of 0 when memory runs out, so a different
    // count means failure. An empty source passes.
    return dst->bytes.count == src->bytes.count;
}

i32 CopySavedFormulas(SavedFormulaArray* dst, const SavedFormulaArray* src) {
    // With the room reserved first, the appends below need no new memory, so their results are not
    // tested.
    if (!SavedFormulaArrayReserve(dst, src->count)) return 0;
    for (i32 i = 0; i < src->count; ++i) {
        const SavedFormula* from = src->data[i];
        SavedFormula* f = NewSavedFormula();
        if (f == nullptr) return 0;
        *f = *from;
        // The struct assignment also copied the pointer to the source's token buffer. It is
        // dropped here, since otherwise both records would own one buffer and the copy below would
        // work on the source's bytes.
        f->tokens = TokenArray{};
        // The record joins dst before its tokens are copied, so a failure there leaves it where
        // the cleanup of dst will free it.
        SavedFormulaArrayAppend(dst, f);
        if (!CopyTokensWhole(&f->tokens, &from->tokens)) return 0;
    }
    return 1;
}

} // namespace

i32 KeepNameFormulas(UndoRecord* r, i32 book) {
    const Workbook* b = BookAt(book);
    // Having nothing to keep counts as success; 0 is left for memory running out.
    if (r == nullptr || b == nullptr) return 1;
    if (!SavedFormulaArrayReserve(&r->savedFormulas, r->savedFormulas.count + b->names.count)) return 0;
    for (i32 i = 0; i < b->names.count; ++i) {
        SavedFormula* f = NewSavedFormula();
        if (f == nullptr) return 0;
        f->kind = SavedNameFormula;
        // A name belongs to no sheet position, so -1 stands here and index gives its place in the
        // workbook's name list. Later restoring by index relies on that order.
        f->sheet = -1;
        f->index = i;
        SavedFormulaArrayAppend(&r->savedFormulas, f);
        if (!CopyTokensWhole(&f->tokens, &b->names.data[i]->formula)) return 0;
    }
    return 1;
}

i32 CopyDefinedNames(DefinedNameArray* dst, const DefinedNameArray* src) {
    // The old content goes first, so dst and src must be different arrays. The result is all or
    // nothing: any failure empties dst again.
    DefinedNameArrayFree(dst, 1);
    // CopyDefinedName says nothing of a failure: the allocator's count of
    // them tells.
    const i32 reports = OutOfMemoryReports();
    i32 ok = DefinedNameArrayReserve(dst, src->count);
    for (i32 i = 0; ok && i < src->count; ++i) {
        DefinedName* n = NewDefinedName();
        ok = n != nullptr;
        if (!ok) break;
        CopyDefinedName(n, src->data[i]);
        // Set after the copy, so that the new name carries the source's generation whatever
        // CopyDefinedName does with that field.
        n->generation = src->data[i]->generation;
        DefinedNameArrayAppend(dst, n);
    }
    if (ok && OutOfMemoryReports() == reports) return 1;
    DefinedNameArrayFree(dst, 1);
    return 0;
}

// On failure the record may be partly filled, and it is the caller who discards it. A sheet
// without a grid keeps just its page setup, tab colour and code name.
i32 KeepSheetWords(UndoRecord* r, const Sheet* s) {
    if (r == nullptr || s == nullptr) return 1;
    const i32 reports = OutOfMemoryReports();
    CopySheetPageSetup(&r->pageSetup, &s->pageSetup);
    r->tabColour = s->tabColour;
    i32 ok = SetWideString(&r->codeName, s->codeName);
    if (const SheetGrid* g = SheetGridOf(s)) {
        r->filterMode = g->filterMode;
        ok = ok && AutoFilterColumnArrayCopy(&r->filterColumns, &g->filterColumns);
    }
    return ok && OutOfMemoryReports() == reports;
}

void RestoreSheetWords(UndoRecord* r, Sheet* s) {
    if (r == nullptr || s == nullptr) return;
    // The parts that own memory are swapped, not copied, so a restore allocates nothing for them.
    // The sheet's former page setup, code name and filter columns move into the record and are
    // freed with it. The record therefore serves one restore: a second would bring the former
    // parts back.
    std::swap(s->pageSetup, r->pageSetup);
    std::swap(s->codeName, r->codeName);
    s->tabColour = r->tabColour;
    if (SheetGrid* g = SheetGridOf(s)) {
        g->filterMode = r->filterMode;
        AutoFilterColumnArraySwap(&g->filterColumns, &r->filterColumns);
    }
}

i32 KeepWorkbookNames(UndoRecord* r, i32 book) {
    const Workbook* b = BookAt(book);
    if (r == nullptr || b == nullptr) return 1;
    return CopyDefinedNames(&r->names, &b->names);
}

i32 CopyUndoRecord(UndoRecord* dst, const UndoRecord* src) {
    // Clearing first frees what dst owned, so dst must be a valid record and not src itself.
    ClearUndoRecord(dst);
    *dst = *src;
    // The assignment above carried over the plain fields, but also src's pointers. Each owning
    // field is reset before anything else can fail, or the clearing at the end would free what src
    // still owns. A new owning field needs a line here, a copy below and a release in
    // ClearUndoRecord.
    dst->snapshot = RangeSnapshot{};
    dst->chart = nullptr;
    dst->nameText = nullptr;
    dst->nameFormula = TokenArray{};
    dst->integers = IntArray{};
    dst->savedFormulas = SavedFormulaArray{};
    dst->names = DefinedNameArray{};
    dst->namesLeft = DefinedNameArray{};
    dst->pageSetup = SheetPageSetup{};
    dst->codeName = nullptr;
    dst->filterColumns = AutoFilterColumnArray{};
    // Several of the parts' copies say nothing of a failure: the
    // allocator's count of them tells.
    const i32 reports = OutOfMemoryReports();
    i32 ok = CopySnapshot(&dst->snapshot, &src->snapshot) && SetWideString(&dst->nameText, src->nameText) &&
             CopyTokensWhole(&dst->nameFormula, &src->nameFormula) && IntArrayCopy(&dst->integers, &src->integers) &&
             CopySavedFormulas(&dst->savedFormulas, &src->savedFormulas) &&
             CopyDefinedNames(&dst->names, &src->names) && CopyDefinedNames(&dst->namesLeft, &src->namesLeft) &&
             SetWideString(&dst->codeName, src->codeName) &&
             AutoFilterColumnArrayCopy(&dst->filterColumns, &src->filterColumns);
    if (ok) CopySheetPageSetup(&dst->pageSetup, &src->pageSetup);
    if (ok && src->chart != nullptr) {
        dst->chart = NewChart();
        ok = dst->chart != nullptr;
        if (ok) CopyChart(dst->chart, src->chart);
    }
    if (ok && OutOfMemoryReports() == reports) return 1;
    // No partial copy is handed back: dst ends up empty.
    ClearUndoRecord(dst);
    return 0;
}

void FreeUndoRecord(UndoRecord** slot) {
    if (*slot == nullptr) return;
    ClearUndoRecord(*slot);
    FreeBlock(slot);
}

// Stops one below the limit, which leaves room for the record about to be added.
void TrimUndoStack() {
    while (UndoStack.count >= UndoStackLimit) UndoRecordArrayDelete(&UndoStack, 0);
}

// Builds a record that is not yet on the stack, so the caller owns it until it is pushed. A sheet
// that is not found still gives a record, with book, code and sheet number alone.
UndoRecord* MakeSheetUndoRecord(i32 book, i32 sheet, i32 code) {
    UndoRecord* r = NewUndoRecord();
    if (r == nullptr) return nullptr;
    r->book = book;
    r->code = code;
    r->sheet = sheet;
    const Sheet* s = SheetAt(book, sheet);
    if (s != nullptr) {
        // At most 31 units are copied. Those after the name stay 0, because NewUndoRecord zeroed
        // the record.
        for (i32 i = 0; i < 31 && s->name[i] != 0; ++i) r->sheetName[i] = s->name[i];
        r->zoom = s->zoom;
        r->isProtected = static_cast<i32>(s->isProtected);
        r->protectionHash = s->protectionHash;
        const SheetGrid* g = SheetGridOf(s);
        if (g != nullptr) {
            r->gridOptions = g->options;
            r->ownColumnWidth = g->ownDefaultColumnWidth;
            r->defaultRowHeight = g->defaultRowHeight;
            r->defaultRowCustomHeight = static_cast<i32>(g->defaultRowCustomHeight);
            r->rowsHiddenByDefault = static_cast<i32>(g->rowsHiddenByDefault);
            r->paneOrigins[0] = g->paneOrigins[0];
            r->paneOrigins[1] = g->paneOrigins[1];
            r->visibleArea = g->visibleArea;
            r->activeCell = g->activeCell;
            r->selection = g->selection;
            r->drawingId = g->drawingId;
        }
    }
    // For these two codes the object must already be on the sheet: the last one in the list is
    // taken as the new one. The head carries its shape id and flags, not its content.
    if (code == UndoObjectDrawn || code == UndoPictureInserted) {
        r->snapshot.book = book;
        r->snapshot.sheet = sheet;
        const SheetGrid* g = SheetGridOf(s);
        if (g != nullptr && g->drawingObjects.count > 0) {
            // The replay finds the new object by its head: a record without
            // it could not take the object away again.
            DrawingObject* head = NewDrawingObject();
            if (head == nullptr) {
                FreeUndoRecord(&r);
                return nullptr;
            }
            const DrawingObject* last = g->drawingObjects.data[g->drawingObjects.count - 1];
            head->shapeId = last->shapeId;
            head->shapeFlags = last->shapeFlags;
            if (!GrowArrayAppend(&r->snapshot.drawingObjects, head)) {
                FreeDrawingObject(&head);
                FreeUndoRecord(&r);
                return nullptr;
            }
        }
    }
    return r;
}

// Takes over r whatever the outcome: on failure it is freed here, so callers must not touch it
// after a 0. A null r gives 0, which lets a failed MakeSheetUndoRecord be passed straight in.
i32 PushUndoRecord(UndoRecord* r) {
    if (r == nullptr) return 0;
    // The room for a full stack is taken before the oldest record goes, so
    // that a push that cannot be made leaves the stack as it was.
    if (!UndoRecordArrayReserve(&UndoStack, UndoStackLimit)) {
        FreeUndoRecord(&r);
        return 0;
    }
    // The previous command has kept its record: what it pushed off is gone.
    ForgetDisplacedUndoRecord();
    // The oldest record is taken off without being freed and stays in HeldOldest. With a limit of
    // 16, a full stack goes to 15 here and back to 16 with the append, which uses the room
    // reserved above.
    if (UndoStack.count >= UndoStackLimit) HeldOldest = UndoRecordArrayRemoveAt(&UndoStack, 0);
    TrimUndoStack();
    UndoRecordArrayAppend(&UndoStack, r);
    // Set only when this push displaced a record; null otherwise, so that DropTopUndoRecord has
    // nothing to give back.
    HeldFor = HeldOldest != nullptr ? r : nullptr;
    // A count of 1 after the append means the stack was empty, which is when the button has to be
    // turned on.
    if (UndoStack.count == 1) Host.EnableUndoButton();
    return 1;
}

void ForgetDisplacedUndoRecord() {
    // Freeing an empty slot does nothing, so this may be called whether or not a record is held.
    FreeUndoRecord(&HeldOldest);
    HeldFor = nullptr;
}

i32 PushSheetUndo(i32 book, i32 sheet, i32 code) { return PushUndoRecord(MakeSheetUndoRecord(book, sheet, code)); }

// Object is copied as it stands at the call, so the push has to come before the change that is to
// be undone.
i32 PushObjectCopyUndo(i32 book, i32 sheet, i32 code, const DrawingObject* object) {
    UndoRecord* r = MakeSheetUndoRecord(book, sheet, code);
    if (r == nullptr) return 0;
    DrawingObject* copy = NewDrawingObject();
    if (copy != nullptr) {
        CopyDrawingObject(copy, object);
        // The copy now belongs to r, and PushUndoRecord frees r itself if it fails, so no cleanup
        // follows on this path.
        if (GrowArrayAppend(&r->snapshot.drawingObjects, copy)) return PushUndoRecord(r);
        FreeDrawingObject(&copy);
    }
    FreeUndoRecord(&r);
    return 0;
}

void DropTopUndoRecord() {
    if (UndoStack.count == 0) return;
    // Decided before the delete, while the top record can still be compared with HeldFor. If the
    // top is not the record that displaced the oldest, nothing is given back.
    const bool giveBack = HeldOldest != nullptr && UndoRecordArrayLast(&UndoStack) == HeldFor;
    UndoRecordArrayDelete(&UndoStack, UndoStack.count - 1);
    if (giveBack) {
        // The room is there: the stack held 16 records a moment ago.
        if (UndoRecordArrayInsert(&UndoStack, 0, HeldOldest)) HeldOldest = nullptr;
        // After a successful insert HeldOldest is null and this just resets HeldFor. If the insert
        // failed, the held record is freed here.
        ForgetDisplacedUndoRecord();
    }
    if (UndoStack.count == 0) Host.DisableUndoButton();
}

void ChangeMadeWithoutUndo() {
    // ClearUndoStack leaves the button alone, so it is turned off separately. Both are done before
    // the message is shown.
    ClearUndoStack();
    Host.DisableUndoButton();
    Host.ShowMessage(UndoLostMessage, u"Gridmoor", MB_OK | MB_ICONEXCLAMATION);
}

i32 SnapshotRowRecords(i32 book, i32 sheet, const Area* area) {
    // The row records go into the top record, so the push for the command must come first; with an
    // empty stack there is nowhere to put them. A sheet without a grid has none to save and counts
    // as success.
    if (UndoStack.count == 0) return 0;
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 1;
    return CopyRowRecordsInArea(&UndoRecordArrayLast(&UndoStack)->snapshot.rowRecords, g, area);
}

i32 SnapshotColumnRuns(i32 book, i32 sheet, const Area* area) {
    // Follows the same order as SnapshotRowRecords: push first, then add the column runs to the
    // top record.
    if (UndoStack.count == 0) return 0;
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 1;
    return AppendColumnRunsInArea(&UndoRecordArrayLast(&UndoStack)->snapshot.columnRuns, g, area);
}

i32 PushAreaUndoWithRows(i32 code, i32 book, i32 sheet, const Area* area) {
    UndoRecord* r = MakeSheetUndoRecord(book, sheet, code);
    if (r == nullptr) return 0;
    r->snapshot.area = *area;
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    // The rows are copied before the push, so running out of memory frees the record and leaves
    // the stack unchanged. Just the row range of the area selects them; its columns play no part.
    if (g != nullptr && !CopyRowRecordsInArea(&r->snapshot.rowRecords, g, area)) {
        FreeUndoRecord(&r);
        return 0;
    }
    return PushUndoRecord(r);
}

i32 PushAreaUndoWithColumns(i32 code, i32 book, i32 sheet, const Area* area) {
    UndoRecord* r = MakeSheetUndoRecord(book, sheet, code);
    if (r == nullptr) return 0;
    r->snapshot.area = *area;
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    // The column runs likewise go in before the push, and here the column range alone decides what
    // is kept.
    if (g != nullptr && !AppendColumnRunsInArea(&r->snapshot.columnRuns, g, area)) {
        FreeUndoRecord(&r);
        return 0;
    }
    return PushUndoRecord(r);
}

namespace {

// The records of the workbook go; with renumber the workbook indexes above
// it in the others are lowered (it was closed).
void DropRecordsOf(i32 book, i32 renumber) {
    // The held record may belong to this workbook, and the loop below does not reach it to drop or
    // renumber it, so it is let go first.
    ForgetDisplacedUndoRecord();
    // Going from the top down, a delete moves just the records already looked at, so none is
    // skipped.
    for (i32 i = UndoStack.count - 1; i >= 0; --i) {
        UndoRecord* r = UndoStack.data[i];
        if (r->book == book) {
            UndoRecordArrayDelete(&UndoStack, i);
            continue;
        }
        if (!renumber) continue;
        // When workbook 1 closes, a record of workbook 3 becomes one of workbook 2, while workbook
        // 0 keeps its number. The snapshot holds its own book number and is tested separately.
        if (r->book > book) --r->book;
        if (r->snapshot.book > book) --r->snapshot.book;
    }
}

} // namespace

void DropUndoRecordsOfBook(i32 closed) { DropRecordsOf(closed, 1); }

void DropUndoRecordsOfSheetList(i32 book) {
    // The workbook stays open, so the other workbooks keep their numbers and no renumbering is
    // asked for.
    DropRecordsOf(book, 0);
    if (UndoStack.count == 0) Host.DisableUndoButton();
}

void ClearUndoStack() {
    // The held record is not on the stack, so clearing the stack alone would leave it allocated.
    ForgetDisplacedUndoRecord();
    UndoRecordArrayClear(&UndoStack, 1);
}
