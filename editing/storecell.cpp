// Storing cells: the one path from a typed text to stored cells, and the
// recalculation that follows a change.
#include "editing/storecell.h"

#include "drawing/controlsync.h"
#include "editing/entryrules.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "model/tokenscan.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/numberformatlist.h"
#include "model/cellinput.h"
#include "model/eventsink.h"
#include "model/formularecords.h"
#include "model/host.h"
#include "model/refoffset.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/drawingobject.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/wcrt.h"

namespace {

// The built-in number format "0.00", kept by typing like a currency code.
constexpr u32 kTwoDecimalsFormat = 2;
// The built-in currency codes 5-8 and date and time codes 14-22; the codes
// from 49 on are the text format and the workbook's own.
constexpr u32 kFirstCurrencyFormat = 5, kLastCurrencyFormat = 8;
constexpr u32 kFirstDateTimeFormat = 14, kLastDateTimeFormat = 22;
constexpr u32 kFirstOwnFormat = 49;

// "=", "+" and "-", also in their full-width forms, and the long vowel
// mark an IME gives for "-".
bool StartsLikeFormula(char16_t c) {
    return c == u'=' || c == u'+' || c == u'-' || c == 0xFF1D || c == 0xFF0B || c == 0xFF0D || c == 0x30FC;
}

// A number format the typing may replace: General and the plain number,
// percent, fraction and scientific codes; currency, date and time codes,
// "0.00" and every custom code stay.
bool IsReplaceableNumberFormat(u32 id) {
    return id != kTwoDecimalsFormat && !(id >= kFirstCurrencyFormat && id <= kLastCurrencyFormat) &&
           !(id >= kFirstDateTimeFormat && id <= kLastDateTimeFormat) && id < kFirstOwnFormat;
}

// The edit's runs go with a typed text: a run at the first character gives
// the whole cell its font, runs past the text are dropped.
void TakeEditRuns(Cell* scratch, const TextRunArray* runs, const char16_t* text, i32* font) {
    if (runs == nullptr || runs->count == 0) return;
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

// What the typed text asks of its cell's format: the kind of input with
// the number format its reading suggests (category, decimals, or a
// formula's proposed format, -1 for none), a line feed in the text, a
// leading apostrophe and the font its edit runs start with.
struct EntryTyping {
    i32 kind;
    i32 category;
    i32 decimals;
    i32 proposed;
    i32 lineFeed;
    i32 apostrophe;
    i32 font;
};

// The number format the typing suggests, adopted by a cell whose format in
// effect is General.
void AdoptEntryFormat(i32 book, i32 sheet, CellPos at, const EntryTyping& typed, Cell* cell) {
    const i32 row = at.row, col = at.column;
    const i32 kind = typed.kind, category = typed.category, decimals = typed.decimals, proposed = typed.proposed,
              lineFeed = typed.lineFeed, apostrophe = typed.apostrophe, font = typed.font;
    Workbook* b = BookAt(book);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (cell == nullptr || b == nullptr || g == nullptr) return;
    cell->format = u32(GetCellFormatIndex(g, row, col));
    const CellFormat* now = EntryCellFormat(b, cell->format);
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
                const i32 link = FontArrayAddFace(
                    &b->fonts, {.face = base->faceName, .underline = 1, .height = base->height, .colour = kLinkColour});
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

bool AreaHoldsNumber(const SheetGrid* g, const Area* area) {
    if (g == nullptr) return false;
    i32 index = 0;
    FindCellIndex(&g->cells, area->firstRow, area->firstColumn, &index);
    for (; index < g->cells.count; ++index) {
        const Cell* c = g->cells.data[index];
        if (c->row > area->lastRow) break;
        if (c->column >= area->firstColumn && c->column <= area->lastColumn && c->value.tag == ValNumber) return true;
    }
    return false;
}

bool SameValue(const CellValue& a, const CellValue& b) {
    if (a.tag != b.tag) return false;
    switch (a.tag) {
        case ValNumber: return a.number == b.number || (a.number != a.number && b.number != b.number);
        case ValString: return wcscmp(a.text, b.text) == 0;
        case ValBoolean: return a.boolean == b.boolean;
        case ValError: return a.error == b.error;
        case ValEmpty: return true;
        default: return false;
    }
}

// The values of the formula cells an entry may change that are on the
// screen, kept before the recalculation, so that afterwards only the cells
// whose values changed are painted again instead of the whole grid.
struct ShownFormulaValues {
    struct Shown {
        i32 row, column;
        CellValue value;
    };
    GrowArray<Shown> cells{};
    bool active = false;

    void Take(i32 book, i32 sheet, const SheetGrid* g) {
        const Workbook* b = ActiveBook();
        active =
            g != nullptr && book == CurrentBook && b != nullptr && b->activeSheet == sheet && g->condFormats.count == 0;
        if (!active) return;
        // The rows shown: the frozen ones and those of the scrolling pane;
        // only their stretches of the store are looked at.
        const Area& v = g->visibleArea;
        const i32 frozenRows = GetFrozenPanes(g) ? g->paneOrigins[1].row : 0;
        if (frozenRows > 0 && !TakeRows(g, 0, frozenRows - 1)) return;
        TakeRows(g, v.firstRow > frozenRows ? v.firstRow : frozenRows, v.lastRow);
    }
    // 0 when memory ran out (nothing is kept then).
    bool TakeRows(const SheetGrid* g, i32 firstRow, i32 lastRow) {
        const Area& v = g->visibleArea;
        i32 i = 0;
        FindCellIndex(&g->cells, firstRow, 0, &i);
        for (; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->row > lastRow) break;
            if (!CellHasFormula(c)) continue;
            const bool frozenColumn = GetFrozenPanes(g) && c->column < g->paneOrigins[1].column;
            if (!frozenColumn && (c->column < v.firstColumn || c->column > v.lastColumn)) continue;
            Shown shown{c->row, c->column, CellValue{}};
            CopyValue(&shown.value, &c->value);
            if (!GrowArrayAppend(&cells, shown)) {
                ClearValue(&shown.value);
                active = false;
                return false;
            }
        }
        return true;
    }
    void InvalidateChanged(const SheetGrid* g) {
        for (i32 i = 0; i < cells.count; ++i) {
            const Cell* c = FindCell(g, cells.data[i].row, cells.data[i].column);
            if (c != nullptr && SameValue(c->value, cells.data[i].value)) continue;
            const Area one{cells.data[i].row, cells.data[i].row, cells.data[i].column, cells.data[i].column};
            Host.InvalidateArea(&one, 1);
        }
    }
    ~ShownFormulaValues() {
        for (i32 i = 0; i < cells.count; ++i) ClearValue(&cells.data[i].value);
        GrowArrayClearPlain(&cells, 1);
    }
};

// What follows a user's entry once its cells are stored.
void FinishEntry(i32 book, i32 sheet, const Area* area, i32 kind) {
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    ShownFormulaValues shown;
    shown.Take(book, sheet, g);
    // The recalculation asks for the whole grid to be painted; an entry
    // paints the cells it changed and those whose shown values changed.
    const auto wholeGrid = Host.InvalidateGridRect;
    if (shown.active) Host.InvalidateGridRect = [] {};
    if (kind == CellInputFormula && IsWorksheet(s)) {
        for (i32 row = area->firstRow; row <= area->lastRow; ++row)
            for (i32 col = area->firstColumn; col <= area->lastColumn; ++col) {
                Cell* c = FindCell(g, row, col);
                if (c != nullptr && c->calcState < CalcDone) RecalcCell(book, sheet, c);
            }
    }
    RecalcAfterRangeChange(book, sheet, area);
    Host.InvalidateGridRect = wholeGrid;
    if (shown.active) {
        shown.InvalidateChanged(g);
        // The charts on the sheet may show the changed cells: each is
        // repainted (a chart whose data did not change is copied from the
        // image kept of it, not drawn again).
        const Workbook* b = BookAt(book);
        if (book == CurrentBook && b != nullptr && b->activeSheet == sheet)
            for (i32 i = 0; i < g->drawingObjects.count; ++i)
                if (g->drawingObjects.data[i]->objectType == ObjChart) Host.InvalidateDrawingObject(i);
    }
    MacroEvents.FireSheetChange(BookAt(book), s, area);
    // New numbers and dates widen a column whose width the user has not set,
    // so that they do not show as '#' signs.
    if (AreaHoldsNumber(g, area)) Host.AutoFitColumns(book, sheet, area, 0, 1);
    AutoFitEnteredRows(book, sheet, area);
    if (book == CurrentBook && ActiveBook() != nullptr && ActiveBook()->activeSheet == sheet)
        Host.InvalidateArea(area, 1);
    Host.UpdateFormulaBar();
    BookAt(book)->dirty = 1;
}

} // namespace

i32 StoreCellInput(const char16_t* text, i32 book, i32 sheet, const Area* area, const StoreCellOptions* options,
                   i32* outcome) {
    if (outcome != nullptr) *outcome = EntryStored;
    const StoreCellOptions defaults{};
    const StoreCellOptions& o = options != nullptr ? *options : defaults;
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    Workbook* b = BookAt(book);
    if (s == nullptr || g == nullptr || b == nullptr || area == nullptr || IsNotGridSheet(s)) return 0;
    if (text == nullptr) text = u"";
    const i32 length = i32(wcslen(text));
    const i32 lineFeed = wcschr(text, u'\n') != nullptr;
    // A quiet store keeps the apostrophe: only an entry sets the quote
    // prefix that stands for it.
    const i32 apostrophe = o.entry && text[0] == u'\'';
    const i32 top = area->firstRow, left = area->firstColumn;
    const CellFormat* f = EntryCellFormat(b, u32(GetCellFormatIndex(g, top, left)));
    i32 font = f != nullptr ? i32(f->font) : 0;

    double number = 0;
    u32 boolean = 0, error = 0;
    i32 kind = CellInputText, category = 0, decimals = 0, proposed = -1;
    if (o.forceText || (f != nullptr && f->numberFormat == kTextNumberFormat))
        kind = CellInputText;
    else if (o.number != nullptr) {
        kind = CellInputNumber, number = *o.number;
        if (o.typedFormat && ParseCellInput({o.language, book, sheet, top, left, o.a1}, text,
                                            {.formatKind = &category, .formatArg = &decimals}) != CellInputNumber)
            category = 0, decimals = 0;
    } else
        kind = ParseCellInput({o.language, book, sheet, top, left, o.a1}, text,
                              {.number = &number,
                               .boolean = &boolean,
                               .errorCode = &error,
                               .formatKind = &category,
                               .formatArg = &decimals,
                               .formatOut = &proposed},
                              o.exactNumbers);
    if (o.entry && kind == CellInputText && length > 1 && StartsLikeFormula(text[0])) {
        if (outcome != nullptr) *outcome = EntryBadFormula;
        return 0;
    }
    TokenArray tokens{};
    if (kind == CellInputFormula) {
        CompileFormula({o.language, book, sheet, o.site.row, o.site.column, o.a1}, text, 'V', &tokens,
                       {.arrayFormula = o.array, .exactNumbers = o.exactNumbers});
        if (tokens.tokenBytes == 0) {
            InitTokenArray(&tokens);
            if (outcome != nullptr) *outcome = EntryBadFormula;
            return 0;
        }
    }
    // The change of the area's formulas, with the scratch cell's and the
    // undo record's, which go into no sheet; it ends before the
    // recalculation, which takes it in.
    BeginFormulaChange(book, sheet, area);
    Cell* scratch = NewCell();
    if (scratch == nullptr) {
        InitTokenArray(&tokens);
        EndFormulaChange();
        return 0;
    }
    switch (kind) {
        case CellInputText:
            SetString(&scratch->value, apostrophe ? text + 1 : text);
            TakeEditRuns(scratch, o.runs, text, &font);
            break;
        case CellInputNumber: SetNumber(&scratch->value, number); break;
        case CellInputBoolean: scratch->value.tag = ValBoolean, scratch->value.boolean = boolean; break;
        case CellInputError: scratch->value.tag = ValError, scratch->value.error = error; break;
        default: break;
    }
    if (kind == CellInputText && scratch->value.tag != ValString) {
        // Memory ran out for the text: nothing is stored.
        FreeCell(&scratch);
        InitTokenArray(&tokens);
        EndFormulaChange();
        if (outcome != nullptr) *outcome = EntryOutOfMemory;
        return 0;
    }

    if (o.entry) {
        // The record is taken before anything changes, so that an undo
        // puts back exactly what the cells held; without it the entry is
        // refused and the text stays in the editor.
        if (!PushRangeUndo(UndoCellEntry, book, sheet, area, SnapCellUndo)) {
            FreeCell(&scratch);
            InitTokenArray(&tokens);
            EndFormulaChange();
            if (outcome != nullptr) *outcome = EntryOutOfMemory;
            return 0;
        }
        DeleteArrayFormulasInArea(g, area);
    }
    if (o.array && kind == CellInputFormula) {
        ArrayFormula* af = NewArrayFormula();
        if (af != nullptr) {
            af->area = *area;
            if (!ArrayFormulaArrayAppend(&g->arrayFormulas, af)) FreeArrayFormula(&af);
        }
    }
    bool lost = false;
    for (i32 row = area->firstRow; row <= area->lastRow; ++row) {
        for (i32 col = area->firstColumn; col <= area->lastColumn; ++col) {
            scratch->row = row;
            scratch->column = u16(col);
            SetCellDisplayColour(scratch, FontColourAuto);
            if (kind == CellInputFormula) {
                TokenArray own{};
                CopyTokenArray(&own, &tokens);
                if (o.fill)
                    OffsetFormulaReferences(&own, {.sourceBook = book,
                                                   .targetBook = book,
                                                   .dRow = row - o.site.row,
                                                   .dCol = col - o.site.column});
                SetCellFormula(scratch, &own);
                InitTokenArray(&own);
            }
            if (o.entry || (o.typedFormat && kind == CellInputNumber))
                AdoptEntryFormat(book, sheet, {row, col},
                                 {kind, category, decimals, proposed, lineFeed, apostrophe, font}, scratch);
            else
                scratch->format = u32(GetCellFormatIndex(g, row, col));
            StoreCell(book, sheet, scratch, 0, 0);
            // A cell the store could not make for lack of memory.
            lost = lost || (kind != CellInputNothing && FindCell(g, row, col) == nullptr);
        }
    }
    FreeCell(&scratch);
    InitTokenArray(&tokens);
    EndFormulaChange();
    if (!o.entry) return 1;
    if (lost) {
        // What was stored goes back with the record; the typed text stays
        // in the editor, to be entered again.
        if (outcome != nullptr) *outcome = EntryOutOfMemory;
        return 0;
    }

    FinishEntry(book, sheet, area, kind);
    if (!o.validate || g->validations.count == 0) return 1;
    return ValidateEnteredArea(book, sheet, area, outcome);
}

namespace {

i32 StoreOneCellQuietly(const SheetCell& at, const char16_t* text, StoreCellOptions* options, i32* outcome) {
    options->entry = 0;
    options->site = CellPos{at.row, at.column};
    const Area one{at.row, at.row, at.column, at.column};
    return StoreCellInput(text, at.book, at.sheet, &one, options, outcome);
}

} // namespace

i32 StoreCellText(const SheetCell& at, const char16_t* text, i32 language, i32 forceText, i32* outcome) {
    StoreCellOptions options;
    options.language = language;
    options.forceText = forceText;
    return StoreOneCellQuietly(at, text, &options, outcome);
}

i32 StoreCellField(const SheetCell& at, const char16_t* text, i32 language) {
    StoreCellOptions options;
    options.language = language;
    options.exactNumbers = 1;
    return StoreOneCellQuietly(at, text, &options, nullptr);
}

i32 StoreCellNumber(const SheetCell& at, double number, const char16_t* text, i32 language) {
    StoreCellOptions options;
    options.language = language;
    options.number = &number;
    return StoreOneCellQuietly(at, text, &options, nullptr);
}

i32 StoreCellTyped(const SheetCell& at, const char16_t* text, i32 language, const double* number) {
    StoreCellOptions options;
    options.language = language;
    options.number = number;
    options.typedFormat = 1;
    return StoreOneCellQuietly(at, text, &options, nullptr);
}

void StoreCell(i32 book, i32 sheet, const Cell* source, i32 recalc, i32 fitRow) {
    (void)fitRow; // row heights follow their contents once row fitting is part of the program
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr || source == nullptr) return;
    const Area one{source->row, source->row, source->column, source->column};
    Cell* stored = nullptr;
    {
        // Ends before the recalculation, which takes the change in.
        FormulaChangeScope change(book, sheet, &one);
        i32 index = 0;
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
            SetCellCalcNeeded(book, sheet, stored);
        } else {
            stored->calcState = stored->value.tag != ValEmpty ? CalcDone : CalcDisplayed;
        }
    }
    if (!IsWorksheet(s)) return;
    SyncControlsWithLinkedCell(book, sheet, &one, &stored->value);
    if (recalc) RecalcAfterCellStore(book, sheet, stored);
}
