// Sheet deletion, visibility and renaming.  Each change pushes its undo
// record first; a refused one changes nothing and pushes nothing.
#include "editing/sheetlist.h"
#include "editing/refadjust.h"
#include "editing/keptformulas.h"

#include "editing/sheetops.h"
#include "formula/recalc.h"
#include "model/celldisplay.h"
#include "model/eventsink.h"
#include "model/externref.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

namespace {

void Swap(DrawingObjectArray* a, DrawingObjectArray* b) {
    const DrawingObjectArray t = *a;
    *a = *b;
    *b = t;
}

void Swap(ConnectorRuleArray* a, ConnectorRuleArray* b) {
    const ConnectorRuleArray t = *a;
    *a = *b;
    *b = t;
}

void Refuse(const char16_t* text) { Host.ShowMessage(text, u"Gridmoor", MB_OK | MB_ICONEXCLAMATION); }

i32 IsRefusedCharacter(char16_t c) {
    return c == u':' || c == 0xFF1A || c == u'\\' || c == u'/' || c == u'?' || c == u'*' || c == 0xFF0A;
}

// Deletes the sheet; with a record, the names as the removal left them go
// into it before any procedure sees the sheet gone.
void DeleteSheetKeepingNames(i32 book, i32 s, UndoRecord* record) {
    Workbook* b = BookAt(book);
    if (b == nullptr || s < 0 || s >= b->sheets.count) return;
    const i32 isCurrent = book == CurrentBook;
    if (isCurrent && s == b->activeSheet) MacroEvents.FireSheetDeactivate(b, b->sheets.data[s]);
    i32 active = b->activeSheet;
    if (s == active) {
        active = -1;
        for (i32 i = s + 1; i < b->sheets.count && active < 0; ++i)
            if (b->sheets.data[i]->hidden == 0) active = i - 1;
        for (i32 i = s - 1; i >= 1 && active < 0; --i)
            if (b->sheets.data[i]->hidden == 0) active = i;
        if (active < 0) active = 0;
    } else if (s < active) {
        --active;
    }
    RemoveSheetAndRenumber(book, s);
    if (record != nullptr) record->namesLeftKept = CopyDefinedNames(&record->namesLeft, &b->names);
    b->activeSheet = active < b->sheets.count ? active : b->sheets.count - 1;
    Host.RefreshMainWindow();
    Host.ScrollSheetTabsToActive();
    MarkBookChanged(book);
    Host.UpdateFormulaBar();
    if (isCurrent && b->activeSheet >= 0) MacroEvents.FireSheetActivate(b, b->sheets.data[b->activeSheet]);
}

} // namespace

void DeleteSheet(i32 book, i32 s) { DeleteSheetKeepingNames(book, s, nullptr); }

void DeleteSheetOfCurrentBook(i32 sheet) { DeleteSheet(CurrentBook, sheet); }

namespace {

// The extern-sheet entries of the book's own sheets that name the sheet
// keep its index when it goes, and its re-insertion by the undo would move
// them on: the record keeps them as (entry, first, last) triples.
i32 KeepEntriesNaming(UndoRecord* r, i32 sheet) {
    const Workbook* b = ActiveBook();
    i32 own = -1;
    for (i32 i = 0; i < b->externBooks.count && own < 0; ++i)
        if (b->externBooks.data[i]->bookNumber == 1) own = i;
    for (i32 x = 0; own >= 0 && x < b->externSheets.count; ++x) {
        const ExternSheet* xs = b->externSheets.data[x];
        if (xs->book != own || (xs->firstSheet != sheet && xs->lastSheet != sheet)) continue;
        if (!IntArrayAppend(&r->integers, x) || !IntArrayAppend(&r->integers, xs->firstSheet) ||
            !IntArrayAppend(&r->integers, xs->lastSheet))
            return 0;
    }
    return 1;
}

// The first of the sheet's own names in the book's list (-1: it has none):
// the delete takes them out, so that every name after it moves down.
i32 FirstOwnName(const Workbook* b, i32 sheet) {
    for (i32 i = 0; i < b->names.count; ++i)
        if (b->names.data[i]->scope == sheet + 1) return i;
    return -1;
}

// The formulas the delete rewrites keep their tokens in the record: those
// that refer to the sheet through one of the entries the record keeps turn
// into #REF!, and the names of the sheet's own names (and of every name
// after the first of them) are renumbered.  The names' own formulas come
// back with the names.
i32 KeepFormulasReferringTo(UndoRecord* r, i32 sheet) {
    const i32 firstOwn = FirstOwnName(ActiveBook(), sheet);
    if (r->integers.count == 0 && firstOwn < 0) return 1;
    const i32 book = CurrentBook;
    return KeepFormulasRewrittenBy(r, book, sheet, [r, book, firstOwn](TokenArray* t, const SavedFormula& at) {
        if (at.kind == SavedNameFormula) return 0;
        i32 rewritten = firstOwn >= 0 && RefersToNamesFrom(book, t, firstOwn);
        for (i32 i = 0; i + 2 < r->integers.count && !rewritten; i += 3)
            rewritten = MarkExternSheetRefsDeleted(r->integers.data[i], t);
        return rewritten;
    });
}

// What a deleted sheet's undo needs besides its content: its own words,
// every name as it is, the entries naming the sheet and the formulas
// referring to it or to its names.  0 (and the record dropped) when memory
// ran out.
i32 KeepSheetReferences(i32 sheet) {
    UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    if (KeepSheetWords(r, ActiveBook()->sheets.data[sheet]) && KeepWorkbookNames(r, CurrentBook) &&
        KeepEntriesNaming(r, sheet) && KeepFormulasReferringTo(r, sheet))
        return 1;
    DropTopUndoRecord();
    return 0;
}

} // namespace

i32 DeleteActiveSheetWithUndo() {
    Workbook* b = ActiveBook();
    if (b == nullptr || !OtherVisibleSheetExists()) return 0;
    i32 s = b->activeSheet;
    Sheet* sheet = b->sheets.data[s];
    // The sheet's and the workbook's procedures see the sheet before it goes;
    // what they changed is looked at again.
    MacroEvents.FireSheetBeforeDelete(b, sheet);
    b = ActiveBook();
    if (b == nullptr || !OtherVisibleSheetExists() || b->sheets.data[b->activeSheet] != sheet) return 0;
    s = b->activeSheet;
    if (IsChartSheet(sheet)) {
        if (!PushSheetUndo(CurrentBook, s, UndoDeleteChartSheet)) return 0;
        if (!KeepSheetReferences(s)) return 0;
        UndoRecord* r = UndoRecordArrayLast(&UndoStack);
        r->chart = static_cast<Chart*>(sheet->content);
        sheet->content = nullptr;
    } else {
        SheetGrid* g = SheetGridOf(sheet);
        Area a{0, MaxRow, 0, MaxColumn};
        i32 span[2] = {0, MaxRow};
        if (g != nullptr) ClipSpanToLastUsedRow(g, span);
        a.firstRow = span[0];
        a.lastRow = span[1];
        const i32 code = IsMacroSheet(sheet) ? UndoDeleteMacroSheet : UndoDeleteWorksheet;
        if (!PushRangeUndo(code, CurrentBook, s, &a, SnapRangeUndo)) return 0;
        // References to the sheet turn into #REF!: the names get theirs back.
        if (!KeepSheetReferences(s)) return 0;
        UndoRecord* r = UndoRecordArrayLast(&UndoStack);
        if (g != nullptr) {
            Swap(&r->snapshot.drawingObjects, &g->drawingObjects);
            Swap(&r->snapshot.connectorRules, &g->connectorRules);
        }
    }
    Host.EnableUndoButton();
    DeleteSheetKeepingNames(CurrentBook, s, UndoRecordArrayLast(&UndoStack));
    return 1;
}

i32 AnyOtherVisibleSheet(i32 book, i32 sheet) {
    const Workbook* b = BookAt(book);
    for (i32 i = 0; b != nullptr && i < b->sheets.count; ++i)
        if (i != sheet && b->sheets.data[i]->hidden == 0) return 1;
    return 0;
}

i32 OtherVisibleSheetExists() {
    const Workbook* b = ActiveBook();
    return b != nullptr && AnyOtherVisibleSheet(CurrentBook, b->activeSheet);
}

i32 AnyHiddenSheet() {
    const Workbook* b = ActiveBook();
    for (i32 i = 0; b != nullptr && i < b->sheets.count; ++i)
        if (b->sheets.data[i]->hidden == 1) return 1;
    return 0;
}

void SetSheetHidden(i32 book, i32 sheet, u32 state) {
    Workbook* b = BookAt(book);
    if (b == nullptr || sheet < 0 || sheet >= b->sheets.count) return;
    b->sheets.data[sheet]->hidden = state;
    MarkBookChanged(book);
    if (state != 0 && book == CurrentBook && sheet == b->activeSheet) {
        const i32 next = FindNeighbourVisibleSheet(book, sheet);
        if (next >= 0 && next != sheet) {
            MacroEvents.FireSheetDeactivate(b, b->sheets.data[sheet]);
            b->activeSheet = next;
            MacroEvents.FireSheetActivate(b, b->sheets.data[next]);
        }
    }
    Host.InvalidateSheetTabs();
    Host.RefreshMainWindow();
}

i32 HideActiveSheet(u32 state) {
    Workbook* b = ActiveBook();
    if (b == nullptr || !OtherVisibleSheetExists()) return 0;
    if (!PushSheetUndo(CurrentBook, b->activeSheet, UndoHideSheet)) return 0;
    Host.EnableUndoButton();
    SetSheetHidden(CurrentBook, b->activeSheet, state);
    return 1;
}

void UnhideSheet(i32 book, i32 sheet, i32 activate) {
    Workbook* b = BookAt(book);
    if (b == nullptr || sheet < 0 || sheet >= b->sheets.count) return;
    b->sheets.data[sheet]->hidden = 0;
    MarkBookChanged(book);
    if (activate && sheet != b->activeSheet) {
        if (book == CurrentBook) MacroEvents.FireSheetDeactivate(b, b->sheets.data[b->activeSheet]);
        b->activeSheet = sheet;
        if (book == CurrentBook) MacroEvents.FireSheetActivate(b, b->sheets.data[sheet]);
    }
    Host.InvalidateSheetTabs();
    Host.RefreshMainWindow();
}

void RefreshSheetView(i32 book, i32 sheet) {
    const Area all{0, MaxRow, 0, MaxColumn};
    MarkAreaCellsCalculated(book, sheet, &all);
    const Workbook* b = BookAt(book);
    if (book == CurrentBook && b != nullptr && b->activeSheet == sheet) Host.InvalidateGridRect();
}

void RefreshActiveSheetView() {
    if (const Workbook* b = ActiveBook()) RefreshSheetView(CurrentBook, b->activeSheet);
}

i32 ValidateSheetName(const char16_t* oldName, const char16_t* newName) {
    if (oldName != nullptr && _wcsicmp(oldName, newName) == 0) return 0;
    const size_t n = wcslen(newName);
    if (n < 1 || n > 31) {
        Refuse(u"Name must be 1-31 characters");
        return SheetNameBadLength;
    }
    i32 bad = newName[0] == u'[' || newName[0] == u'\'';
    for (size_t i = 0; i < n && !bad; ++i) bad = IsRefusedCharacter(newName[i]);
    if (bad) {
        Refuse(u"Name contains invalid characters");
        return SheetNameBadCharacters;
    }
    const Workbook* b = ActiveBook();
    if (b != nullptr && SheetArrayFindName(&b->sheets, newName) >= 0) {
        Refuse(u"Name must be unique");
        return SheetNameInUse;
    }
    return 0;
}

i32 RenameSheet(const char16_t* oldName, const char16_t* newName) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return -1;
    const i32 s = oldName != nullptr ? SheetArrayFindName(&b->sheets, oldName) : b->activeSheet;
    if (s < 0) return -1;
    Sheet* sheet = b->sheets.data[s];
    if (newName == nullptr) return 1;
    if (ValidateSheetName(sheet->name, newName) != 0) return -1;
    if (wcscmp(sheet->name, newName) == 0) return 1;
    if (!PushSheetUndo(CurrentBook, s, UndoRenameSheet)) return -1;
    Host.EnableUndoButton();
    SetSheetName(sheet, newName);
    RecalcAll(1);
    MarkBookChanged(CurrentBook);
    Host.InvalidateSheetTabs();
    Host.RefreshMainWindow();
    if (s == b->activeSheet) Host.UpdateFormulaBar();
    return 1;
}
