// Cell entry: turning the typed text into stored cells.
#include "grid/cellentry.h"

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "model/tokenscan.h"
#include "foundation/font.h"
#include "foundation/numberformatlist.h"
#include "model/validation.h"
#include "grid/cellattr.h"
#include "grid/entryrules.h"
#include "grid/entryruns.h"
#include "grid/incelledit.h"
#include "grid/pointing.h"
#include "grid/selection.h"
#include "grid/storecell.h"
#include "model/appoptions.h"
#include "model/formularecords.h"
#include "model/sheet.h"
#include "model/cellinput.h"
#include "model/lifecycle_services.h"
#include "model/refoffset.h"
#include "model/sheetlists.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/control.h"
#include "platform/msgbox.h"
#include "platform/window.h"
#include "platform/wcrt.h"

extern HWND FormulaBarEdit __attribute__((weak));
struct CommandEntry;
// Edit > Undo of the shell; it pops the entry's own record.
void CmdEditUndo(u16 id, const CommandEntry* entry) __attribute__((weak));

namespace {

// Cells, column runs, array formulas, merged areas, hyperlinks and row
// records: what one entry can change.
constexpr u32 kEntryUndoWhat = 783;
constexpr u32 kTextNumberFormat = 49;

const char16_t kFormulaError[] = u"There is an error in the formula you entered";
const char16_t kArrayPartError[] = u"You cannot change part of an array";

bool StartsLikeFormula(char16_t c) {
    return c == u'=' || c == u'+' || c == u'-' || c == 0xFF1D || c == 0xFF0B || c == 0xFF0D || c == 0x30FC;
}

// A number format the typing may replace: General and the plain number,
// percent, fraction and scientific codes; currency, date and time codes,
// code 2 and every custom code stay.
bool IsReplaceableNumberFormat(u32 id) {
    return id != 2 && !(id >= 5 && id <= 8) && !(id >= 14 && id <= 22) && id < 49;
}

void RemoveArrayFormulasInside(SheetGrid* g, const Area* area) {
    for (i32 i = g->arrayFormulas.count - 1; i >= 0; --i) {
        const Area& a = g->arrayFormulas.data[i]->area;
        if (a.firstRow >= area->firstRow && a.lastRow <= area->lastRow && a.firstColumn >= area->firstColumn &&
            a.lastColumn <= area->lastColumn)
            ArrayFormulaArrayRemoveAt(&g->arrayFormulas, i);
    }
}

// The formula bar's whole text, owned by the caller.
char16_t* FormulaBarText() {
    const HWND bar = &FormulaBarEdit != nullptr ? FormulaBarEdit : nullptr;
    const i32 length = bar != nullptr ? GetWindowTextLengthW(bar) : 0;
    char16_t* text = nullptr;
    if (!AllocZeroed(&text, u32(length + 1) * u32(sizeof(char16_t)))) return nullptr;
    if (length > 0) GetWindowTextW(bar, text, length + 1);
    return text;
}

void EndEditState() {
    AppUiState.cellEditMode = 0;
    AppUiState.editInCell = 0;
    if (HideEditCaret != nullptr) HideEditCaret(0);
}

void ClearEditRuns() {
    TextRunArrayClear(&AppUiState.editRuns[0], 1);
    TextRunArrayClear(&AppUiState.editRuns[1], 1);
    AppUiState.editWord = 0;
    ResetEditGroup();
}

// The formula bar's runs go with a typed text: a run at the first
// character gives the whole cell its font, runs past the text are dropped.
void TakeEditRuns(Cell* scratch, const char16_t* text, i32* font) {
    TextRunArray* runs = &AppUiState.editRuns[0];
    if (runs->count == 0) return;
    TextRunArray own{};
    if (!TextRunArrayCopy(&own, runs)) return;
    if (own.count > 0 && own.data[0]->position == 0) {
        *font = own.data[0]->font;
        TextRun* first = TextRunArrayRemoveAt(&own, 0);
        FreeTextRun(&first);
    }
    TrimTextRuns(&own, text);
    SetCellTextRuns(scratch, PackTextRuns(&own));
    TextRunArrayClear(&own, 1);
}

// The data-validation pass over the stored cells of an entry; 1 when every
// cell passed or its alert accepted it.
i32 ValidateEnteredArea(i32 book, i32 sheet, const Area* area, i32* outcome) {
    SheetGrid* active = ActiveGrid();
    if (active == nullptr || book != CurrentBook || ActiveBook()->activeSheet != sheet) return 1;
    for (i32 row = area->firstRow; row <= area->lastRow; ++row) {
        for (i32 col = area->firstColumn; col <= area->lastColumn; ++col) {
            const i32 index = ValidationIndexAt(row, col);
            if (index < 0) continue;
            const ValidationRule* rule = &active->validations.data[index]->rule;
            if (!rule->showErrorAlert || rule->type == ValidateAny || rule->type > ValidateCustom) continue;
            Cell* c = FindCell(active, row, col);
            if (c == nullptr) continue;
            if (c->calcState < CalcDone) RecalcCell(book, sheet, c);
            if (CellPassesValidation(rule, c, row, col)) continue;
            i32 answer = 0;
            if (!ShowValidationError(rule, &answer)) {
                if (outcome != nullptr) *outcome = answer;
                return 0;
            }
        }
    }
    return 1;
}

bool HasFormulaBar() { return &FormulaBarEdit != nullptr && FormulaBarEdit != nullptr; }

// Takes back the entry a validation alert refused: the undo command when
// the program has it, else the record's own snapshot put back here.
void UndoRefusedEntry() {
    if (CmdEditUndo != nullptr) {
        CmdEditUndo(130, nullptr);
        return;
    }
}

}  // namespace

void AdoptEntryFormat(i32 book, i32 sheet, i32 row, i32 col, i32 kind, i32 category, i32 decimals,
                      i32 proposed, void* cellPointer, i32 lineFeed, i32 apostrophe, i32 font) {
    Cell* cell = static_cast<Cell*>(cellPointer);
    Workbook* b = BookAt(book);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (cell == nullptr || b == nullptr || g == nullptr) return;
    cell->format = u32(GetCellFormatIndex(g, row, col));
    const CellFormat* now = CellFormatAt(b, cell->format);
    if (now == nullptr) return;
    CellFormat f;
    CopyCellFormat(&f, now);
    SetCellFormatQuotePrefix(&f, apostrophe);
    const bool replaceable = IsReplaceableNumberFormat(f.numberFormat);
    switch (kind) {
        case CellInputFormula:
            if (proposed != -1 && proposed != 0 && replaceable) f.numberFormat = u32(proposed);
            if (TokensCallHyperlink(CellTokens(cell)) && b->fonts.count > 0) {
                const Font* base = b->fonts.data[0];
                const i32 link = FontArrayAddFace(&b->fonts, base->faceName, 0, 0, 1, 0, 0, base->height, 12);
                if (link >= 0) f.font = u32(link);
            }
            break;
        case CellInputText:
            if (lineFeed) SetCellFormatWrapText(&f, 1);
            if (font >= 0) f.font = u32(font);
            break;
        case CellInputNumber: {
            const i32 id = BuildNumberFormat(&b->numberFormats, category, decimals, nullptr);
            if (id > 0 && replaceable) f.numberFormat = u32(id);
            break;
        }
        default: break;
    }
    const i32 index = CellFormatArrayIntern(&b->cellFormats, &f);
    if (index >= 0) cell->format = u32(index);
}

i32 StoreCellInput(const char16_t* text, i32 a1, i32 array, i32 fill, i32 book, i32 sheet, const Area* area,
                   i32 validate, i32* outcome, i32 formulaRow, i32 formulaCol) {
    if (outcome != nullptr) *outcome = EntryStored;
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    Workbook* b = BookAt(book);
    if (s == nullptr || g == nullptr || b == nullptr || area == nullptr || IsNotGridSheet(s)) return 0;
    if (text == nullptr) text = u"";
    const i32 length = i32(wcslen(text));
    const i32 lineFeed = wcschr(text, u'\n') != nullptr;
    const i32 apostrophe = text[0] == u'\'';
    const i32 top = area->firstRow, left = area->firstColumn;
    const CellFormat* f = CellFormatAt(b, u32(GetCellFormatIndex(g, top, left)));
    i32 font = f != nullptr ? i32(f->font) : 0;

    double number = 0;
    u32 boolean = 0, error = 0;
    i32 kind = CellInputText, category = 0, decimals = 0, proposed = -1;
    if (f == nullptr || f->numberFormat != kTextNumberFormat)
        kind = ParseCellInput({CurrentLanguage, book, sheet, top, left, a1}, text, &number, &boolean, &error, &category,
                              &decimals, &proposed);
    if (kind == CellInputText && length > 1 && StartsLikeFormula(text[0])) {
        if (outcome != nullptr) *outcome = EntryBadFormula;
        return 0;
    }
    TokenArray tokens{};
    if (kind == CellInputFormula) {
        CompileFormula({CurrentLanguage, book, sheet, formulaRow, formulaCol, a1}, text, 'V', &tokens,
                       {.arrayFormula = array});
        if (tokens.tokenBytes == 0) {
            InitTokenArray(&tokens);
            if (outcome != nullptr) *outcome = EntryBadFormula;
            return 0;
        }
    }
    Cell* scratch = NewCell();
    if (scratch == nullptr) {
        InitTokenArray(&tokens);
        return 0;
    }
    switch (kind) {
        case CellInputText:
            SetString(&scratch->value, apostrophe ? text + 1 : text);
            TakeEditRuns(scratch, text, &font);
            break;
        case CellInputNumber: SetNumber(&scratch->value, number); break;
        case CellInputBoolean: scratch->value.tag = ValBoolean, scratch->value.boolean = boolean; break;
        case CellInputError: scratch->value.tag = ValError, scratch->value.error = error; break;
        default: break;
    }

    // The record is taken before anything changes, so that an undo puts
    // back exactly what the cells held.
    PushRangeUndo(UndoCellEntry, book, sheet, area, kEntryUndoWhat);
    RemoveArrayFormulasInside(g, area);
    if (array && kind == CellInputFormula) {
        ArrayFormula* af = NewArrayFormula();
        if (af != nullptr) {
            af->area = *area;
            if (!ArrayFormulaArrayAppend(&g->arrayFormulas, af)) FreeArrayFormula(&af);
        }
    }
    const CellPos origin = g->activeCell;
    for (i32 row = area->firstRow; row <= area->lastRow; ++row) {
        for (i32 col = area->firstColumn; col <= area->lastColumn; ++col) {
            scratch->row = row;
            scratch->column = u16(col);
            scratch->displayColour = kColourAutomatic;
            if (kind == CellInputFormula) {
                TokenArray own{};
                CopyTokenArray(&own, &tokens);
                if (fill)
                    OffsetFormulaReferences(OffsetCopy, &own, book, book, row - origin.row, col - origin.column,
                                            nullptr, 0, 0);
                SetCellFormula(scratch, &own);
                InitTokenArray(&own);
            }
            AdoptEntryFormat(book, sheet, row, col, kind, category, decimals, proposed, scratch, lineFeed,
                             apostrophe, font);
            StoreCell(book, sheet, scratch, 0, 0);
        }
    }
    FreeCell(&scratch);
    InitTokenArray(&tokens);

    if (kind == CellInputFormula && IsWorksheet(s)) {
        for (i32 row = area->firstRow; row <= area->lastRow; ++row)
            for (i32 col = area->firstColumn; col <= area->lastColumn; ++col) {
                Cell* c = FindCell(g, row, col);
                if (c != nullptr && c->calcState < CalcDone) RecalcCell(book, sheet, c);
            }
    }
    RecalcAfterRangeChange(book, sheet, area);
    if (FireSheetChange != nullptr) FireSheetChange(BookAt(book), SheetAt(book, sheet), area);
    AutoFitEnteredRows(book, sheet, area);
    if (book == CurrentBook && ActiveBook() != nullptr && ActiveBook()->activeSheet == sheet) InvalidateArea(area, 1);
    if (UpdateFormulaBar != nullptr) UpdateFormulaBar();
    b->dirty = 1;
    if (!validate || g->validations.count == 0) return 1;
    return ValidateEnteredArea(book, sheet, area, outcome);
}

i32 CommitCellEdit(i32 array, i32 fill) {
    EndPointMode();
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return 0;
    char16_t* text = FormulaBarText();
    if (text == nullptr) return 0;
    i32 row = 0, col = 0;
    GetActiveCell(g, &row, &col);
    Area area{row, row, col, col};
    if (array || fill) area = g->selection;
    AppUiState.cellEditMode = 1;
    i32 outcome = 0;
    const i32 stored = StoreCellInput(text, 1, array, fill, CurrentBook, b->activeSheet, &area, 1, &outcome,
                                      g->activeCell.row, g->activeCell.column);
    if (stored) {
        InvalidateActiveCellSpan();
        EndEditState();
        if (MainWindow != nullptr) SetFocus(MainWindow);
        if (text[0] == 0) DeleteHyperlinksInArea(g, &area, 2);
    } else if (outcome == EntryBadFormula) {
        MessageBoxW(MainWindow, kFormulaError, u"Gridmoor", MB_OK);
        AppUiState.cellEditMode = 2;
        ScrollActiveCellIntoView();
        if (HasFormulaBar()) SetFocus(FormulaBarEdit);
    } else if (outcome == EntryValidationRetry) {
        // The refused value goes back through the undo stack, so formats,
        // runs and lists of the area are as they were; the user corrects
        // the text.
        const u32 inCell = AppUiState.editInCell;
        AppUiState.cellEditMode = 0;
        UndoRefusedEntry();
        AppUiState.cellEditMode = 2;
        AppUiState.editInCell = inCell;
        if (HasFormulaBar()) {
            SetWindowTextW(FormulaBarEdit, text);
            ScrollActiveCellIntoView();
            SetFocus(FormulaBarEdit);
            SendMessageW(FormulaBarEdit, EM_SETSEL, 0, LPARAM(-1));
        }
        if (HideEditCaret != nullptr) HideEditCaret(i32(inCell));
        InvalidateActiveCellSpan();
    } else if (outcome == EntryValidationCancel) {
        EndEditState();
        UndoRefusedEntry();
        ScrollActiveCellIntoView();
        InvalidateActiveCellSpan();
        if (MainWindow != nullptr) SetFocus(MainWindow);
    }
    FreeBlock(&text);
    RunOnEntryMacro();
    if (stored && GetAutoHyperlink()) {
        const Cell* c = FindCell(g, g->activeCell.row, g->activeCell.column);
        if (c != nullptr && AutoHyperlinkCell(CurrentBook, b->activeSheet, c, 0)) InvalidateActiveCellSpan();
    }
    ClearEditRuns();
    return stored;
}

void ShowArrayPartError(HWND owner) { MessageBoxW(owner, kArrayPartError, u"Gridmoor", MB_OK); }

i32 ActiveCellInMultiCellArray() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    const ArrayFormula* af = ArrayFormulaArrayFindCell(&g->arrayFormulas, g->activeCell.row, g->activeCell.column);
    return af != nullptr && IsMultiCellArea(&af->area);
}

void CancelCellEdit() {
    EndPointMode();
    if (AppUiState.cellEditMode == 0) return;
    EndEditState();
    ClearEditRuns();
    SheetGrid* g = ActiveGrid();
    if (g != nullptr) InvalidateActiveCellSpan();
    if (UpdateFormulaBar != nullptr) UpdateFormulaBar();
    if (MainWindow != nullptr) SetFocus(MainWindow);
}

void BeginCellEdit() {
    const Workbook* b = ActiveBook();
    if (b == nullptr || !IsGridSheet(ActiveSheetOf(b)) || ActiveGrid() == nullptr) return;
    if (&FormulaBarEdit == nullptr || FormulaBarEdit == nullptr) return;
    AppUiState.endKeyMode = 0;
    if (UpdateFormulaBar != nullptr) UpdateFormulaBar();
    LoadActiveCellRuns();
    AppUiState.cellEditMode = 2;
    AppUiState.editInCell = IsEditDirectlyInCell() ? 1 : 0;
    ScrollActiveCellIntoView();
    SetFocus(FormulaBarEdit);
    const LRESULT end = GetWindowTextLengthW(FormulaBarEdit);
    SendMessageW(FormulaBarEdit, EM_SETSEL, WPARAM(end), end);
    if (HideEditCaret != nullptr) HideEditCaret(i32(AppUiState.editInCell));
    InvalidateActiveCellSpan();
}
