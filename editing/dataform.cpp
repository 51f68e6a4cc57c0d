// The data form's records on the sheet: loading one, committing the edited
// fields as typed input, deleting one, and the criteria search.
#include "editing/dataform.h"

#include "editing/entryrules.h"
#include "editing/sheetops.h"
#include "editing/storecell.h"
#include "formula/recalc.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "functions/criterion.h"
#include "model/cellinput.h"
#include "model/host.h"
#include "model/refoffset.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/valuetext.h"
#include "model/workbook.h"

namespace {


// Keeps a DataFormState in step with one list on a sheet. OpenDataForm fixes the list's bounds and
// loads the first record; the commit and delete functions then push an undo record, change the
// cells with updating set, adjust lastRow and finish through AfterWrite. Neither of them refreshes
// the field texts, so LoadDataFormRecord has to run after a commit, a deletion or a change of
// currentRow before edits are compared again. Searching reads the sheet and the criteria, and
// leaves currentRow to the caller.
SheetGrid* GridOf(const DataFormState* f) { return SheetGridOf(SheetAt(f->book, f->sheet)); }

// The text the sheet shows for a cell, made when stale.
std::u16string ShownTextOf(i32 book, i32 sheet, Cell* c) {
    if (c == nullptr) return u"";
    // The value must be current before the display text is made from it, hence recalculation
    // first. The edit text is the fallback when there is still no display text.
    if (CellHasFormula(c) && c->calcState < CalcDone) RecalcCell(book, sheet, c);
    if (c->calcState < CalcDisplayed) Host.MakeCellDisplayText(book, sheet, c);
    const char16_t* t = CellDisplayText(c);
    if (t == nullptr) t = CellTextForEdit(book, c, CurrentLanguage, 0);
    return t != nullptr ? std::u16string(t) : std::u16string();
}

// The locked flag of a format counts only while the sheet is protected; otherwise the answer is 0.
i32 LockedOnProtectedSheet(const DataFormState* f, i32 row, i32 col) {
    const Sheet* s = SheetAt(f->book, f->sheet);
    if (s == nullptr || !IsSheetProtected(s)) return 0;
    const CellFormat* fmt = EntryCellFormat(BookAt(f->book), u32(GetCellFormatIndex(GridOf(f), row, col)));
    return fmt != nullptr && IsCellFormatLocked(fmt);
}

// The formula of the cell above (row - 1) moved down to row; null when that
// cell holds none.  The caller frees the cell.
Cell* CarriedFormula(const DataFormState* f, i32 row, i32 col) {
    SheetGrid* g = GridOf(f);
    const Cell* above = row > 0 ? FindCell(g, row - 1, col) : nullptr;
    if (above == nullptr || !CellHasFormula(above)) return nullptr;
    Cell* c = NewCell();
    if (c == nullptr) return nullptr;
    CopyCell(c, above);
    CellFormula* part = CellFormulaPart(c);
    if (part != nullptr)
        OffsetFormulaReferences(&part->tokens, {.sourceBook = f->book, .targetBook = f->book, .dRow = 1});
    // The copy still has the position, format and result of the cell above. It takes its own
    // position and the format already in force there, and the old result is dropped so that it
    // cannot pass for this row's.
    c->row = row;
    c->column = u16(col);
    c->format = u32(GetCellFormatIndex(g, row, col));
    ClearValue(&c->value);
    c->calcState = CalcNeeded;
    return c;
}

// The new record has no row in the list yet: with lastRow 10, currentRow 11 is the new record.
i32 IsNewRecord(const DataFormState* f) { return f->currentRow > f->lastRow; }

Area RecordArea(const DataFormState* f) { return Area{f->currentRow, f->currentRow, f->firstColumn, f->lastColumn}; }

void AfterWrite(DataFormState* f, const Area& written) {
    // Recalculation comes before the row fitting and the repaint, so both work from the new
    // results.
    RecalcAfterRangeChange(f->book, f->sheet, &written);
    AutoFitEnteredRows(f->book, f->sheet, &written);
    MarkBookChanged(f->book);
    Host.UpdateFormulaBar();
    if (f->book == CurrentBook && BookAt(f->book)->activeSheet == f->sheet) Host.InvalidateArea(&written, 0);
}

} // namespace

i32 OpenDataForm(DataFormState* form, i32 book, i32 sheet) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    Area list = g->selection;
    if (IsSingleCellArea(&list)) {
        if (!ExpandToCurrentRegion(g, g->activeCell.row, g->activeCell.column, &list))
            list = Area{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    } else {
        ClipAreaToUsedCells(g, &list);
    }
    if (WarnIfAreaMeetsArray(g, &list) || AreaMeetsMergedCells(g, &list, 1)) return 0;
    // A record needs a row below the header, so a header on the last row is refused. This also
    // keeps currentRow within the sheet when it is set below.
    if (list.firstRow >= MaxRow) return 0;
    // The checks are all done before the first write to the form, so a return of 0 leaves its
    // earlier contents in place.
    form->book = book;
    form->sheet = sheet;
    form->headerRow = list.firstRow;
    form->lastRow = list.lastRow;
    form->firstColumn = list.firstColumn;
    form->lastColumn = list.lastColumn;
    // A list that is only a header opens on the new record: with header and last row both 4,
    // currentRow becomes 5, which is past lastRow.
    form->currentRow = list.firstRow + 1;
    form->updating = 0;
    form->criteriaMode = 0;
    form->fieldCount = AreaColumnCount(&list);
    form->firstShownField = 0;
    const size_t n = size_t(form->fieldCount);
    form->names.assign(n, u"");
    form->values.assign(n, u"");
    form->shown.assign(n, u"");
    form->criteria.assign(n, u"");
    form->readOnly.assign(n, 0);
    form->computed.assign(n, 0);
    for (i32 i = 0; i < form->fieldCount; ++i)
        form->names[size_t(i)] = ShownTextOf(book, sheet, FindCell(g, list.firstRow, list.firstColumn + i));
    LoadDataFormRecord(form);
    return 1;
}

void LoadDataFormRecord(DataFormState* form) {
    SheetGrid* g = GridOf(form);
    if (g == nullptr) return;
    const i32 row = form->currentRow;
    for (i32 i = 0; i < form->fieldCount; ++i) {
        const size_t k = size_t(i);
        const i32 col = form->firstColumn + i;
        form->readOnly[k] = 0;
        form->computed[k] = 0;
        if (!IsNewRecord(form)) {
            Cell* c = FindCell(g, row, col);
            form->values[k] = ShownTextOf(form->book, form->sheet, c);
            form->computed[k] = c != nullptr && CellHasFormula(c);
        } else {
            form->values[k].clear();
            // The carried cell is temporary: it supplies the text and is freed, and the sheet gets
            // the formula only when the record is committed.
            if (Cell* carried = CarriedFormula(form, row, col)) {
                const char16_t* t = CellEditText(form->book, carried);
                form->values[k] = t != nullptr ? t : u"";
                form->computed[k] = 1;
                FreeCell(&carried);
            }
        }
        // Keeps the loaded text as the baseline against which a commit detects edits.
        form->shown[k] = form->values[k];
        form->readOnly[k] = form->computed[k] || LockedOnProtectedSheet(form, row, col);
    }
}

// The header row is not counted: header 3 and last row 10 give 7 records.
i32 DataFormRecordCount(const DataFormState* form) { return form->lastRow - form->headerRow; }

i32 DataFormRowEmpty(const DataFormState* form, i32 row) {
    const SheetGrid* g = GridOf(form);
    // A row beyond the sheet is reported as not empty, so it cannot be mistaken for free space.
    if (g == nullptr || row > MaxRow) return 0;
    for (i32 col = form->firstColumn; col <= form->lastColumn; ++col) {
        const Cell* c = FindCell(g, row, col);
        if (c != nullptr && !CellIsEmpty(c)) return 0;
    }
    return 1;
}

i32 StoreDataFormField(DataFormState* form, i32 i, const char16_t* compareText) {
    const size_t k = size_t(i);
    // A null compareText counts as an empty text. The commit passes null for the computed fields
    // of a new record, whose formula text differs from it and so gets written.
    if (form->values[k] == (compareText != nullptr ? compareText : u"")) return 0;
    const i32 row = form->currentRow, col = form->firstColumn + i;
    // The field's text is not what is stored here: the formula is built again from the row above.
    // If that row no longer holds one, nothing is written.
    if (form->computed[k]) {
        Cell* carried = CarriedFormula(form, row, col);
        if (carried == nullptr) return 0;
        StoreCell(form->book, form->sheet, carried, 0, 0);
        FreeCell(&carried);
        return 1;
    }
    const std::u16string& text = form->values[k];
    StoreCellOptions options;
    options.language = CurrentLanguage;
    options.entry = 0;
    // A field never becomes a formula: what begins with '=' stays a text.
    options.forceText = !text.empty() && text[0] == u'=';
    options.site = CellPos{row, col};
    const Area one{row, row, col, col};
    return StoreCellInput(text.c_str(), form->book, form->sheet, &one, &options, nullptr);
}

i32 CommitDataFormRecord(DataFormState* form) {
    if (form->criteriaMode || GridOf(form) == nullptr) return 0;
    const i32 fresh = IsNewRecord(form);
    if (fresh && form->currentRow > MaxRow) return 0;
    i32 any = 0;
    for (i32 i = 0; i < form->fieldCount; ++i) {
        const size_t k = size_t(i);
        // Carried formulas alone do not make a new record worth storing; some other field needs
        // text. In an existing record only an edited, writable field counts.
        if (fresh ? !form->computed[k] && !form->values[k].empty()
                  : !form->readOnly[k] && form->values[k] != form->shown[k])
            any = 1;
    }
    if (!any) return 0;
    const Area record = RecordArea(form);
    // The snapshot must precede the first store, and if it cannot be taken no cell is touched.
    if (!PushRangeUndo(UndoCellEntry, form->book, form->sheet, &record, SnapCellUndo)) return 0;
    Host.EnableUndoButton();
    form->updating = 1;
    for (i32 i = 0; i < form->fieldCount; ++i) {
        const size_t k = size_t(i);
        // Fields of a new record are compared with the empty text, so those left blank are not
        // stored.
        if (fresh)
            StoreDataFormField(form, i, form->computed[k] ? nullptr : u"");
        else if (!form->readOnly[k])
            StoreDataFormField(form, i, form->shown[k].c_str());
    }
    form->updating = 0;
    // From here the record belongs to the list and IsNewRecord turns false for it. The area was
    // taken earlier and is not affected.
    if (fresh) ++form->lastRow;
    AfterWrite(form, record);
    return 1;
}

i32 DeleteDataFormRecord(DataFormState* form) {
    SheetGrid* g = GridOf(form);
    if (g == nullptr || IsNewRecord(form) || form->criteriaMode) return 0;
    // Covers the rows down to the end of the list, because each of them changes when the rows
    // below move up.
    const Area moved{form->currentRow, form->lastRow, form->firstColumn, form->lastColumn};
    if (!PushRangeUndo(UndoCellEntry, form->book, form->sheet, &moved, SnapCellUndo)) return 0;
    Host.EnableUndoButton();
    form->updating = 1;
    // Going downwards, each row is read before it is overwritten. With currentRow 5 and lastRow 8,
    // row 5 takes row 6, 6 takes 7, 7 takes 8, and 8 is emptied.
    for (i32 row = form->currentRow; row <= form->lastRow; ++row) {
        for (i32 col = form->firstColumn; col <= form->lastColumn; ++col) {
            Cell* c = NewCell();
            if (c == nullptr) break;
            const Cell* below = row < form->lastRow ? FindCell(g, row + 1, col) : nullptr;
            if (below != nullptr) {
                CopyCell(c, below);
                if (CellFormulaPart(c) != nullptr && CellHasFormula(c))
                    OffsetFormulaReferences(&CellFormulaPart(c)->tokens,
                                            {.sourceBook = form->book, .targetBook = form->book, .dRow = -1});
            } else {
                // A missing cell below, or the last row, is stored as an empty cell so that the
                // old contents are replaced.
                c->format = 0;
                c->calcState = CalcDone;
            }
            // The copy carries the position of the cell below and must be given its new one before
            // it is stored.
            c->row = row;
            c->column = u16(col);
            StoreCell(form->book, form->sheet, c, 0, 0);
            FreeCell(&c);
        }
    }
    // The emptied last row keeps no cells.
    i32 begin = 0, end = 0;
    // The cells are removed from the back, so a deletion does not shift the indexes still to be
    // visited. Those with contents or a format other than 0 stay.
    RowCellRange(g, form->lastRow, form->firstColumn, form->lastColumn, &begin, &end);
    for (i32 i = end - 1; i >= begin; --i)
        if (CellIsEmpty(g->cells.data[i]) && g->cells.data[i]->format == 0) CellArrayDelete(&g->cells, i);
    form->updating = 0;
    // Deleting the final record leaves currentRow one past the new lastRow, which is the new
    // record.
    --form->lastRow;
    if (form->currentRow > form->lastRow + 1) form->currentRow = form->lastRow + 1;
    AfterWrite(form, moved);
    return 1;
}

i32 DataFormRecordMatches(const DataFormState* form, i32 row) {
    SheetGrid* g = GridOf(form);
    if (g == nullptr) return 0;
    for (i32 i = 0; i < form->fieldCount; ++i) {
        const std::u16string& text = form->criteria[size_t(i)];
        if (text.empty()) continue;
        CellValue criterion{};
        double number = 0;
        u32 boolean = 0, error = 0;
        // The criterion is read like typed input, so a number is compared as a number. Text that
        // reads as no other value stays a string for MatchCriterion to interpret.
        switch (ParseCellInput({CurrentLanguage, form->book, form->sheet, row, form->firstColumn + i, 1}, text.c_str(),
                               {.number = &number, .boolean = &boolean, .errorCode = &error})) {
            case CellInputNumber: SetNumber(&criterion, number); break;
            case CellInputBoolean: SetBoolean(&criterion, boolean); break;
            case CellInputError: SetError(&criterion, error); break;
            default: SetString(&criterion, text.c_str()); break;
        }
        Cell* c = FindCell(g, row, form->firstColumn + i);
        if (c != nullptr && CellHasFormula(c) && c->calcState < CalcDone) RecalcCell(form->book, form->sheet, c);
        CellValue empty{};
        const i32 ok = MatchCriterion(&criterion, c != nullptr ? &c->value : &empty, 1);
        // Cleared before the early return, so a string criterion is released whether or not the
        // record matches.
        ClearValue(&criterion);
        if (!ok) return 0;
    }
    return 1;
}

i32 FindDataFormRecord(const DataFormState* form, i32 step) {
    // The current record itself is not tested. A step of 0 must not be passed, as the loop would
    // stay on one row. With no criteria set, the neighbouring record matches.
    const i32 first = form->headerRow + 1;
    for (i32 row = form->currentRow + step; row >= first && row <= form->lastRow; row += step)
        if (DataFormRecordMatches(form, row)) return row;
    return -1;
}
