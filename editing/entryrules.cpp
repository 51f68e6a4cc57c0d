// The checks and follow-ups of cell entry and of clearing contents.
#include "editing/entryrules.h"

#include "drawing/controlsync.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "model/lexer_number.h"
#include "model/textrecognition.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "editing/changerecalc.h"
#include "model/celldisplay.h"
#include "model/coercion.h"
#include "model/columnruns.h"
#include "model/drawinghelpers.h"
#include "model/eventsink.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

// Guards cell entry and clearing, and does the work that follows them: protection and merged-area
// checks, validation rules with their message, row fitting, and turning typed addresses into
// hyperlinks. ClearContentsWithUndo shows the expected order: checks first, then the undo record,
// then the change, and the macro event last. Several checks show their own message, so a caller
// only has to stop. Validation formulas are evaluated against the current book's active sheet,
// while the clearing and link functions take the book and sheet as arguments.
const CellFormat* EntryCellFormat(const Workbook* b, u32 index) {
    if (b == nullptr || b->cellFormats.count == 0) return nullptr;
    // An index past the table falls back to format 0.
    return b->cellFormats.data[index < u32(b->cellFormats.count) ? index : 0];
}

namespace {

const char16_t kProtectedCell[] = u"Cell is protected.\nUnprotect sheet first.";
const char16_t kNotValid[] = u"The value you entered is not valid.";
const char16_t kContinue[] = u"Continue?";

// Above this many positions the protection guard looks at the records that
// meet the area instead of at every position.
constexpr i64 kPositionWalkLimit = 1 << 20;

// A hyperlink inserted, pasted, read or made from a typed address (not by
// the HYPERLINK function).
constexpr u32 kStoredLink = 1;

bool FormatLocked(const Workbook* b, i32 index) {
    const CellFormat* f = EntryCellFormat(b, u32(index));
    // Without a format to look at, the position counts as unlocked.
    return f != nullptr && IsCellFormatLocked(f);
}

// Both ends are inclusive, so 2 to 4 and 4 to 6 overlap.
bool Overlaps(i32 a0, i32 a1, i32 b0, i32 b1) { return a0 <= b1 && b0 <= a1; }

// A huge area: a position takes its cell's format, else its column run's,
// else its row record's, else format 0; every one of these that can meet
// the area is looked at once.
bool LargeAreaHasLockedFormat(const Workbook* b, const SheetGrid* g, const Area* a) {
    for (i32 i = 0; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->row < a->firstRow || c->row > a->lastRow || c->column < a->firstColumn || c->column > a->lastColumn)
            continue;
        if (FormatLocked(b, i32(c->format))) return true;
    }
    i32 coveredColumns = 0;
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* r = g->columnRuns.data[i];
        if (!Overlaps(r->first, r->last, a->firstColumn, a->lastColumn)) continue;
        const i32 from = r->first > a->firstColumn ? r->first : a->firstColumn;
        const i32 to = r->last < a->lastColumn ? r->last : a->lastColumn;
        // Counts the part of the run inside the area: for columns 0 to 9, a run over 8 to 12 adds
        // 2. The sum is right only while runs do not overlap one another.
        coveredColumns += to - from + 1;
        if (FormatLocked(b, r->props.format)) return true;
    }
    // When runs cover each column, no position falls through to a row record or to format 0, and
    // the runs have all proved unlocked.
    if (coveredColumns >= a->lastColumn - a->firstColumn + 1) return false;
    i32 formattedRows = 0;
    for (i32 i = 0; i < g->rows.count; ++i) {
        const RowInfo* r = g->rows.data[i];
        // A row record without a custom format supplies none to its cells, so it must not count as
        // covering its row.
        if (r->row < a->firstRow || r->row > a->lastRow || !r->props.customFormat) continue;
        ++formattedRows;
        if (FormatLocked(b, i32(r->props.format))) return true;
    }
    if (formattedRows >= a->lastRow - a->firstRow + 1) return false;
    // At least one row and one column are covered by neither kind of record, so format 0 decides
    // there.
    return FormatLocked(b, 0);
}

bool ValuesMatch(const CellValue* a, const CellValue* b) {
    // Kinds must agree, so the number 1 does not match the text "1". Empty values end in the
    // default case and match nothing, not even each other.
    if (a->tag != b->tag) return false;
    switch (a->tag) {
        case ValNumber: return a->number == b->number;
        case ValString: return a->text != nullptr && b->text != nullptr && wcscmp(a->text, b->text) == 0;
        case ValBoolean: return a->boolean == b->boolean;
        case ValError: return a->error == b->error;
        default: return false;
    }
}

// An explicit list: the items of a string constant separated by NULs.
bool InExplicitList(const ValidationRule* rule, const CellValue* x) {
    if (x->tag != ValString && x->tag != ValNumber) return false;
    const TokenArray* t = &rule->formula1;
    // The list is one string token: 0x17, a u16 length, the characters.
    const u8* d = t->bytes.data;
    if (t->tokenBytes < 3 || d == nullptr || d[0] != tStr) return false;
    const u32 length = u32(d[1]) | (u32(d[2]) << 8);
    // The declared length is checked against the bytes present before any character is read: 3
    // characters need 3 + 6 = 9 bytes.
    if (3 + length * 2 > u32(t->tokenBytes)) return false;
    const u8* p = d + 3;
    u32 i = 0;
    char16_t item[256];
    // The bound is inclusive so that the last item, which no separator follows, gets its turn. For
    // a, NUL, b the length is 3: the first pass stops at 1 and moves to 2, the second ends at 3
    // and moves to 4, which ends the loop.
    while (i <= length) {
        u32 n = 0;
        bool leading = true;
        for (; i < length; ++i) {
            const char16_t c = char16_t(p[i * 2] | (p[i * 2 + 1] << 8));
            if (c == 0) break;
            // Leading spaces, ordinary and full-width, are dropped; trailing ones stay and count
            // in the comparison.
            if (leading && (c == 0x20 || c == 0x3000)) continue;
            leading = false;
            // Characters past 255 are read but not kept, which leaves room for the terminator.
            if (n < 255) item[n++] = c;
        }
        item[n] = 0;
        ++i; // past the separator
        if (x->tag == ValString) {
            if (x->text != nullptr && wcscmp(x->text, item) == 0) return true;
        } else {
            double v = 0;
            // Items are compared with a number by value, so 5 matches an item written 5.0.
            if (ParseNumberText(item, &v) && v == x->number) return true;
        }
    }
    return false;
}

bool InReferencedCells(const ValidationRule* rule, const CellValue* x, i32 row, i32 col) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return false;
    SheetSpan span{};
    Area area{};
    // The rule's formula is evaluated from the entered cell's position, so relative references
    // follow that cell.
    if (!EvalTokensToReference({CurrentBook, b->activeSheet, row, col}, &rule->formula1, &span, &area)) return false;
    const SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, span.firstSheet));
    if (g == nullptr) return false;
    for (i32 i = 0; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        // Cells are kept in row order, so nothing after this one can lie in the area.
        if (c->row > area.lastRow) break;
        if (c->row < area.firstRow || c->column < area.firstColumn || c->column > area.lastColumn) continue;
        if (ValuesMatch(&c->value, x)) return true;
    }
    return false;
}

// The length of the value's text; -1 for an error or an empty value.
i32 ValueTextLength(const CellValue* x) {
    switch (x->tag) {
        case ValNumber: {
            // Measures the text of the value itself, not the cell's display text, so number
            // formats do not change the length.
            const char16_t* t = NumberToText(x->number, 15);
            return t != nullptr ? i32(wcslen(t)) : 0;
        }
        case ValString: return x->text != nullptr ? i32(wcslen(x->text)) : 0;
        case ValBoolean: {
            // Two texts per language, the false one first: language 1 with a true value reads
            // entry 3.
            const char16_t* t = BooleanTexts[CurrentLanguage * 2 + (x->boolean ? 1 : 0)];
            return t != nullptr ? i32(wcslen(t)) : 0;
        }
        default: return -1;
    }
}

// A custom rule's formula evaluated for a cell of the active sheet: it
// holds when it gives TRUE.
bool CustomRuleHolds(const TokenArray* tokens, i32 row, i32 col) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || tokens == nullptr || tokens->tokenBytes == 0) return false;
    CellValue result{};
    EvalContext ctx{CurrentBook, b->activeSheet, row, col, 0};
    // Only a Boolean true holds; a formula that gives the number 1 fails, as does one that cannot
    // be evaluated.
    const bool holds =
        CheckEvalStackThenEvaluate(tokens, &result, &ctx) && result.tag == ValBoolean && result.boolean != 0;
    ClearValue(&result);
    return holds;
}

bool StartsWithNoCase(const char16_t* text, const char16_t* prefix) {
    // The end of the text is tested before the letters, so a text shorter than the prefix fails
    // without being read past its terminator.
    for (; *prefix != 0; ++text, ++prefix)
        if (*text == 0 || towupper(*text) != towupper(*prefix)) return false;
    return true;
}

// The hyperlink look: font 0's face and height, single underline, blue.
void GiveLinkLook(Workbook* b, Cell* cell) {
    const CellFormat* now = EntryCellFormat(b, cell->format);
    if (now == nullptr || b->fonts.count == 0) return;
    const Font* base = b->fonts.data[0];
    const i32 font = FontArrayAddFace(
        &b->fonts, {.face = base->faceName, .underline = 1, .height = base->height, .colour = kLinkColour});
    if (font < 0) return;
    CellFormat f;
    // Other cells may use the same format record, so a copy is changed and interned instead of the
    // record itself. If the font or format cannot be added, the cell keeps its old look.
    CopyCellFormat(&f, now);
    f.font = u32(font);
    const i32 index = CellFormatArrayIntern(&b->cellFormats, &f);
    if (index >= 0) cell->format = u32(index);
    // Steps back one state so that the display text is made again under the new format; the value
    // needs no recalculation.
    if (cell->calcState == CalcDisplayed) cell->calcState = CalcDone;
}

} // namespace

i32 AreaHasProtectedCell(i32 book, i32 sheet, const Area* area) {
    const Sheet* s = SheetAt(book, sheet);
    const SheetGrid* g = SheetGridOf(s);
    const Workbook* b = BookAt(book);
    if (s == nullptr || g == nullptr || b == nullptr || area == nullptr || !IsSheetProtected(s)) return 0;
    // Widened before multiplying, so a very large area cannot overflow. 1000 by 1000 stays below
    // the limit of 1048576 and is walked; 2000 by 1000 goes to the record scan.
    const i64 positions = i64(area->lastRow - area->firstRow + 1) * i64(area->lastColumn - area->firstColumn + 1);
    bool locked = false;
    if (positions > kPositionWalkLimit) {
        locked = LargeAreaHasLockedFormat(b, g, area);
    } else {
        for (i32 row = area->firstRow; row <= area->lastRow && !locked; ++row)
            for (i32 col = area->firstColumn; col <= area->lastColumn && !locked; ++col)
                locked = FormatLocked(b, GetCellFormatIndex(g, row, col));
    }
    if (!locked) return 0;
    Host.ShowMessage(kProtectedCell, u"Gridmoor", MB_OK);
    return 1;
}

i32 FilteredRangeHasHiddenParts(i32 book, i32 sheet, const Area* area) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    // Rows or columns hidden on a sheet without a filter do not count here.
    if (g == nullptr || area == nullptr || !IsSheetFiltered(book, sheet)) return 0;
    return CountHiddenRows(g, area->firstRow, area->lastRow) != 0 ||
           CountHiddenColumns(g, area->firstColumn, area->lastColumn) != 0;
}

void ShowMergedCellError() { Host.ShowMessage(u"You cannot change part of a merged cell", u"Gridmoor", MB_OK); }

i32 RangeSplitsMergedCell(i32 book, i32 sheet, const Area* area) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || area == nullptr) return 0;
    for (i32 i = 0; i < g->mergedAreas.count; ++i) {
        Area cut{};
        if (!IntersectAreas(g->mergedAreas.data[i], area, &cut)) continue;
        const i32 rows = CountHiddenRows(g, cut.firstRow, cut.lastRow);
        const i32 cols = CountHiddenColumns(g, cut.firstColumn, cut.lastColumn);
        // Only a partly hidden merge is refused. If 2 of the 4 merged rows inside the area are
        // hidden, the message appears; with 0 or 4 hidden, the rows raise no objection. Columns
        // are judged the same way.
        if ((rows > 0 && rows < AreaRowCount(&cut)) || (cols > 0 && cols < AreaColumnCount(&cut))) {
            ShowMergedCellError();
            return 1;
        }
    }
    return 0;
}

i32 ValidationIndexAt(i32 row, i32 col) {
    const SheetGrid* g = ActiveGrid();
    return g != nullptr ? FindValidationAt(g, row, col) : -1;
}

i32 CellPassesValidation(const ValidationRule* rule, const Cell* cell, i32 row, i32 col) {
    const CellValue* x = &cell->value;
    switch (rule->type) {
        case ValidateWhole:
            // The cast drops the fraction, so 2.5 compares with 2 and fails while 3 passes.
            return x->tag == ValNumber && x->number == double(i64(x->number)) &&
                   CheckValidationNumber(rule, row, col, x->number);
        case ValidateDecimal:
        case ValidateDate:
        case ValidateTime: return x->tag == ValNumber && CheckValidationNumber(rule, row, col, x->number);
        case ValidateList: return rule->explicitList ? InExplicitList(rule, x) : InReferencedCells(rule, x, row, col);
        case ValidateTextLength: {
            const i32 length = ValueTextLength(x);
            // Errors and empty values give -1 and fail, but an empty string has length 0 and is
            // tested against the rule.
            return length >= 0 && CheckValidationNumber(rule, row, col, double(length));
        }
        case ValidateCustom: return CustomRuleHolds(&rule->formula1, row, col);
        default: return 1;
    }
}

i32 ShowValidationError(const ValidationRule* rule, i32* outcome) {
    const char16_t* message =
        rule->errorMessage != nullptr && rule->errorMessage[0] != 0 ? rule->errorMessage : kNotValid;
    const char16_t* caption = rule->errorTitle != nullptr && rule->errorTitle[0] != 0 ? rule->errorTitle : u"Gridmoor";
    char16_t* text = nullptr;
    const i32 length = i32(wcslen(message));
    // The 16 extra characters must hold two line breaks, the 9 of the question and the terminator,
    // 12 in all. A longer question needs more room.
    if (!AllocZeroed(&text, u32(length + 16) * u32(sizeof(char16_t)))) return 1;
    wcscpy(text, message);
    u32 flags = MB_RETRYCANCEL | MB_ICONSTOP;
    // Any style other than 1 or 2 keeps the stop box, whose buttons offer no way to accept the
    // value.
    if (rule->alertStyle == 1) {
        wcscat(text, u"\n\n");
        wcscat(text, kContinue);
        flags = MB_YESNOCANCEL | MB_ICONEXCLAMATION;
    } else if (rule->alertStyle == 2) {
        flags = MB_OKCANCEL | MB_ICONINFORMATION;
    }
    const i32 answer = Host.ShowMessage(text, caption, flags);
    FreeBlock(&text);
    // OK and Yes fall through to the final return and accept the value. The outcome is written
    // only on refusal, so the caller should set it beforehand.
    if (answer == IDCANCEL) {
        if (outcome != nullptr) *outcome = EntryValidationCancel;
        return 0;
    }
    if (answer == IDRETRY || answer == IDNO) {
        if (outcome != nullptr) *outcome = EntryValidationRetry;
        return 0;
    }
    return 1;
}

void AutoFitEnteredRows(i32 book, i32 sheet, const Area* area) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || area == nullptr) return;
    // Stops at the last used row, so an area that spans whole columns does not visit the empty
    // rows below the data.
    const i32 last = area->lastRow < LastUsedRow(g) ? area->lastRow : LastUsedRow(g);
    for (i32 row = area->firstRow; row <= last; ++row) {
        RowProps props{};
        GetRowRecord(g, row, &props);
        // A height the user fixed is left alone.
        if (props.customHeight) continue;
        const Area one{row, row, 0, MaxColumn};
        Host.AutoFitRange(book, sheet, &one, 0, 0);
    }
}

void ClearCellContentsInArea(i32 book, i32 sheet, const Area* area, i32 hyperlinkMode) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || area == nullptr) return;
    i32 begin = 0;
    bool cleared = false;
    // Opened before any formula is removed and closed after the last one, with the recalculation
    // following once the cells have their final contents.
    BeginFormulaChange(book, sheet, area);
    // Cells are sorted by row and then column, so the walk can start at the area's first corner
    // and stop after its last row.
    FindCellIndex(&g->cells, area->firstRow, area->firstColumn, &begin);
    for (i32 i = begin; i < g->cells.count; ++i) {
        Cell* c = g->cells.data[i];
        if (c->row > area->lastRow) break;
        if (c->column < area->firstColumn || c->column > area->lastColumn) continue;
        // Cells that are already empty do not count as cleared, so clearing them alone leaves
        // linked controls untouched.
        if (!CellHasFormula(c) && c->value.tag == ValEmpty) continue;
        cleared = true;
        ClearCellFormulaGroup(c);
        ClearValue(&c->value);
        SetCellTextRuns(c, nullptr);
        SetCellDisplayText(c, nullptr);
        // An empty cell has nothing left to calculate or to show, so it is marked as finished. The
        // cell itself stays in the grid and keeps its format.
        c->calcState = CalcDisplayed;
    }
    EndFormulaChange();
    RecalcAfterRangeChange(book, sheet, area);
    DeleteArrayFormulasInArea(g, area);
    DeleteHyperlinksInArea(g, area, hyperlinkMode);
    // The form controls linked to the emptied cells show the empty value.
    if (cleared && IsWorksheet(SheetAt(book, sheet))) {
        const CellValue empty{};
        SyncControlsWithLinkedCell(book, sheet, area, &empty);
    }
}

void ClearRangeContents(i32 book, i32 sheet, const Area* area, i32 hyperlinkMode) {
    ClearCellContentsInArea(book, sheet, area, hyperlinkMode);
    // Fitted after the clearing, since the removed contents may have been what made a row tall.
    AutoFitEnteredRows(book, sheet, area);
    Workbook* b = BookAt(book);
    if (b != nullptr) b->dirty = 1;
    if (book == CurrentBook) {
        Host.InvalidateGridRect();
        Host.UpdateFormulaBar();
    }
}

i32 ClearContentsWithUndo() {
    const Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || !IsGridSheet(ActiveSheetOf(b))) return 0;
    const Area area = g->selection;
    if (AreaHasProtectedCell(CurrentBook, b->activeSheet, &area)) return 0;
    if (WarnIfAreaSplitsArray(g, &area)) return 0;
    // Comes after the checks, so a refused command leaves no undo record, and before the clearing,
    // so the snapshot still has the old contents. Without a snapshot nothing is cleared.
    if (!PushRangeUndo(UndoClear, CurrentBook, b->activeSheet, &area, SnapAllButObjects)) return 0;
    ClearRangeContents(CurrentBook, b->activeSheet, &area, 2);
    MacroEvents.FireSheetChange(BookAt(CurrentBook), SheetAt(CurrentBook, b->activeSheet), &area);
    return 1;
}

i32 ClassifyLinkText(const char16_t* text) {
    if (text == nullptr || text[0] == 0) return -1;
    // Every scheme and "www." begins with one of these letters (any case):
    // a text that begins with another plain letter or sign can only be a
    // mail address, which a file of many texts finds out in one pass.
    const char16_t first = text[0];
    const char16_t lower = first >= u'A' && first <= u'Z' ? char16_t(first + 32) : first;
    if (first >= 0x80 || lower == u'f' || lower == u'h' || lower == u'm' || lower == u'w') {
        // The position in this table is returned as the link kind, so reordering it changes the
        // kinds callers receive.
        static const char16_t* const kSchemes[] = {u"ftp://", u"http://", u"https://", u"mailto:"};
        for (i32 i = 0; i < 4; ++i)
            if (StartsWithNoCase(text, kSchemes[i])) return i;
        if (StartsWithNoCase(text, u"www.") && text[4] != 0)
            return LinkWww;
    }
    // The search starts at the second character, so an @ at the very beginning does not make a
    // mail address.
    return wcschr(text + 1, u'@') != nullptr ? LinkMailAddress : -1;
}

namespace {

// The link of a cell that looks like an address; replace: the cell may have
// a stored link of its own already, which the new one replaces.
i32 LinkAddressCell(i32 book, i32 sheet, const Cell* cell, i32 recordUndo, bool replace) {
    // Formula results are left alone even when they look like an address; only constant text
    // becomes a link.
    if (cell == nullptr || CellHasFormula(cell) || cell->value.tag != ValString) return 0;
    const char16_t* text = cell->value.text;
    const i32 kind = ClassifyLinkText(text);
    if (kind < 0) return 0;
    Workbook* b = BookAt(book);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (b == nullptr || g == nullptr) return 0;
    const CellFormat* f = EntryCellFormat(b, cell->format);
    // A quote prefix marks the entry as literal text, so it gets no link.
    if (f != nullptr && HasCellFormatQuotePrefix(f)) return 0;
    // Texts that bring their own scheme are used as they are; the other two kinds need one put in
    // front to form a complete target.
    const char16_t* prefix = kind == LinkWww ? u"http://" : kind == LinkMailAddress ? u"mailto:" : u"";
    const Area area{cell->row, cell->row, i32(cell->column), i32(cell->column)};
    // Without its record the text stays plain.
    if (recordUndo && !PushRangeUndo(UndoCellEntry, book, sheet, &area, SnapCells)) return 0;
    // The one stored link of the cell is replaced.
    for (i32 i = replace ? g->hyperlinks.count - 1 : -1; i >= 0; --i) {
        Hyperlink* h = g->hyperlinks.data[i];
        // Only a link whose area is exactly this cell is replaced; one that spans more cells
        // stays.
        if (h->kind == kStoredLink && h->area.firstRow == area.firstRow && h->area.lastRow == area.lastRow &&
            h->area.firstColumn == area.firstColumn && h->area.lastColumn == area.lastColumn) {
            Hyperlink* gone = GrowArrayRemoveAt(&g->hyperlinks, i);
            FreeHyperlink(&gone);
        }
    }
    Hyperlink* link = NewHyperlink();
    if (link == nullptr) {
        // Takes back the record pushed above, so a failed attempt does not leave an undo step
        // behind.
        if (recordUndo) DropTopUndoRecord();
        return 0;
    }
    char16_t* target = nullptr;
    const i32 length = i32(wcslen(prefix) + wcslen(text));
    if (!AllocZeroed(&target, u32(length + 1) * u32(sizeof(char16_t)))) {
        FreeHyperlink(&link);
        if (recordUndo) DropTopUndoRecord();
        return 0;
    }
    wcscpy(target, prefix);
    wcscat(target, text);
    link->kind = kStoredLink;
    link->area = area;
    // From here the target goes with the link, which is why a failed append below frees only the
    // link.
    link->target = target;
    if (!GrowArrayAppend(&g->hyperlinks, link)) {
        FreeHyperlink(&link);
        if (recordUndo) DropTopUndoRecord();
        return 0;
    }
    // The cell passed in is read-only and may be a copy, so the look is given to the one in the
    // grid.
    Cell* stored = FindCell(g, cell->row, cell->column);
    if (stored != nullptr) GiveLinkLook(b, stored);
    b->dirty = 1;
    return 1;
}

} // namespace

i32 AutoHyperlinkCell(i32 book, i32 sheet, const Cell* cell, i32 recordUndo) {
    return LinkAddressCell(book, sheet, cell, recordUndo, true);
}

i32 AutoHyperlinkReadCell(i32 book, i32 sheet, const Cell* cell) {
    // Takes no undo record and skips the search through existing links, which keeps reading many
    // cells quick. The cell must therefore not have a stored link yet.
    return LinkAddressCell(book, sheet, cell, 0, false);
}
