// The find and replace engine.
//
// Order and distance: by rows the positions follow row-major order, by
// columns column-major order.  A search walks from the start position in
// its direction: first the rest of the current sheet, then (over the
// workbook) the other sheets in tab order after it and then before it, and
// last the current sheet's part before the start.  By rows the cell store
// is walked directly in its own order; by columns it is scanned whole and
// the nearest candidate kept.
#include "editing/findreplace.h"

#include "editing/sheetops.h"
#include <string>

#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "functions/criterion.h"
#include "model/cellinput.h"
#include "model/drawinghelpers.h"
#include "drawing/controlsync.h"
#include "model/host.h"
#include "model/lexer_number.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

FindOptions FindSettings = {nullptr, nullptr, nullptr, 0, 0, FindInFormulas, 0, 0, FindByRows, FindNext};

namespace {

constexpr i64 RowsPerColumn = i64(MaxRow) + 1;
constexpr i64 PositionCount = RowsPerColumn * (i64(MaxColumn) + 1);

void Message(const char16_t* text) { Host.ShowMessage(text, u"Gridmoor", MB_OK | MB_ICONEXCLAMATION); }

i32 HasWildcards(const char16_t* s) {
    for (; s != nullptr && *s; ++s)
        if (*s == u'*' || *s == u'?' || *s == u'~') return 1;
    return 0;
}

i32 EndsWithUnescapedStar(const char16_t* s) {
    const size_t n = s != nullptr ? wcslen(s) : 0;
    if (n == 0 || s[n - 1] != u'*') return 0;
    size_t tildes = 0;
    for (size_t i = n - 1; i > 0 && s[i - 1] == u'~'; --i) ++tildes;
    return tildes % 2 == 0;
}

char16_t FoldUnit(char16_t c, i32 matchCase) { return matchCase ? c : char16_t(towupper(c)); }

// The position of a literal needle in text from `from`, or npos.
size_t FindLiteral(const std::u16string& text, size_t from, const char16_t* needle, size_t m, i32 matchCase) {
    if (m == 0) return std::u16string::npos;
    for (size_t i = from; i + m <= text.size(); ++i) {
        size_t k = 0;
        while (k < m && FoldUnit(text[i + k], matchCase) == FoldUnit(needle[k], matchCase)) ++k;
        if (k == m) return i;
    }
    return std::u16string::npos;
}

// The cell's text by the look-in setting; null for none.
const char16_t* FindTextOf(i32 book, i32 sheet, Cell* cell) {
    if (FindSettings.lookIn == FindInFormulas) return CellEditText(book, cell);
    if (cell->calcState < CalcDisplayed) Host.MakeCellDisplayText(book, sheet, cell);
    const char16_t* shown = CellDisplayText(cell);
    return shown != nullptr ? shown : CellTextForEdit(book, cell, CurrentLanguage, 0);
}

struct Walk {
    i32 book;
    i32 sheet;
    SheetGrid* grid;
    i32 filtered;
    const Area* region; // null: the whole sheet
};

i32 Matches(const Walk& w, Cell* c) {
    if (w.region != nullptr && !AreaContainsCell(w.region, c->row, c->column)) return 0;
    if (w.filtered && RowHeightStored(w.grid, c->row) == 0) return 0;
    return CellMatchesFind(w.book, w.sheet, c);
}

Walk MakeWalk(i32 book, i32 sheet, const Area* region) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    return Walk{book, sheet, g, g != nullptr && IsSheetFiltered(book, sheet), region};
}

i32 Found(const Walk& w, const Cell* c, FindResult* out) {
    *out = FindResult{w.sheet, c->row, c->column};
    return 1;
}

// By rows: the first match among cells [from, to) walking forwards, or
// (to, from] backwards.
i32 WalkRows(const Walk& w, i32 from, i32 to, i32 forward, FindResult* out) {
    if (forward) {
        for (i32 i = from; i < to; ++i)
            if (Matches(w, w.grid->cells.data[i])) return Found(w, w.grid->cells.data[i], out);
    } else {
        for (i32 i = from; i > to; --i)
            if (Matches(w, w.grid->cells.data[i])) return Found(w, w.grid->cells.data[i], out);
    }
    return 0;
}

i64 ColumnKey(const Cell* c) { return i64(c->column) * RowsPerColumn + c->row; }

// By columns: among the matches whose key lies in (lo, hi), the nearest
// after ref going forwards (before it going backwards), ref itself last.
i32 NearestByColumns(const Walk& w, i64 lo, i64 hi, i64 ref, i32 forward, FindResult* out) {
    const Cell* best = nullptr;
    i64 bestDistance = PositionCount;
    for (i32 i = 0; i < w.grid->cells.count; ++i) {
        Cell* c = w.grid->cells.data[i];
        const i64 k = ColumnKey(c);
        if (k <= lo || k >= hi) continue;
        i64 d = forward ? k - ref - 1 : ref - k - 1;
        if (d < 0) d += PositionCount;
        if (d < bestDistance && Matches(w, c)) {
            bestDistance = d;
            best = c;
        }
    }
    return best != nullptr ? Found(w, best, out) : 0;
}

// A whole other sheet: the first match in its walking order.
i32 SearchWholeSheet(i32 book, i32 sheet, FindResult* out) {
    const Walk w = MakeWalk(book, sheet, nullptr);
    if (w.grid == nullptr || w.grid->cells.count == 0) return 0;
    const i32 forward = FindSettings.direction != FindPrevious;
    if (FindSettings.searchOrder == FindByColumns)
        return NearestByColumns(w, -1, PositionCount, forward ? 0 : PositionCount - 1, forward, out);
    return forward ? WalkRows(w, 0, w.grid->cells.count, 1, out) : WalkRows(w, w.grid->cells.count - 1, -1, 0, out);
}

i32 SearchOtherSheets(i32 book, i32 sheet, FindResult* out) {
    const Workbook* b = BookAt(book);
    const i32 n = b->sheets.count;
    const i32 forward = FindSettings.direction != FindPrevious;
    for (i32 step = 1; step < n; ++step) {
        const i32 s = forward ? (sheet + step) % n : (sheet - step + n) % n;
        if (IsGridSheet(b->sheets.data[s]) && SearchWholeSheet(book, s, out)) return 1;
    }
    return 0;
}

i32 PartlyInside(const Area* a, const Area* sel) {
    Area common{};
    return IntersectAreas(a, sel, &common) && !AreasEqual(&common, a);
}

const ArrayFormula* ArrayAt(const SheetGrid* g, i32 row, i32 col) {
    for (i32 i = 0; i < g->arrayFormulas.count; ++i)
        if (AreaContainsCell(&g->arrayFormulas.data[i]->area, row, col)) return g->arrayFormulas.data[i];
    return nullptr;
}

// The text with every match of the search text replaced, scanning on
// after each inserted replacement.
std::u16string ReplacedText(const char16_t* source) {
    std::u16string text = source != nullptr ? source : u"";
    const char16_t* search = FindSettings.searchText != nullptr ? FindSettings.searchText : u"";
    const std::u16string replace = FindSettings.replaceText != nullptr ? FindSettings.replaceText : u"";
    const i32 matchCase = i32(FindSettings.matchCase);
    if (!HasWildcards(search)) {
        const size_t m = wcslen(search);
        for (size_t i = FindLiteral(text, 0, search, m, matchCase); i != std::u16string::npos;
             i = FindLiteral(text, i + replace.size(), search, m, matchCase))
            text.replace(i, m, replace);
        return text;
    }
    const i32 toEnd = EndsWithUnescapedStar(search);
    std::u16string piece;
    for (size_t i = 0; i < text.size();) {
        size_t end = std::u16string::npos;
        for (size_t j = toEnd ? text.size() : i + 1; j <= text.size(); ++j) {
            piece.assign(text, i, j - i);
            if (WildcardMatch(search, piece.c_str(), matchCase)) {
                end = j;
                break;
            }
        }
        if (end == std::u16string::npos) {
            ++i;
            continue;
        }
        text.replace(i, end - i, replace);
        i += replace.size();
        if (replace.empty() && end == i) ++i;
    }
    return text;
}

} // namespace

void ClearFindOptions() {
    FreeBlock(&FindSettings.searchText);
    FreeBlock(&FindSettings.pattern);
    FreeBlock(&FindSettings.replaceText);
    FindSettings.matchCase = FindSettings.wholeCell = FindSettings.lookIn = FindSettings.replaceMode = 0;
    FindSettings.within = FindSettings.searchOrder = FindSettings.direction = 0;
}

void SetFindText(const char16_t* searchText, const char16_t* replaceText) {
    FreeBlock(&FindSettings.searchText);
    FreeBlock(&FindSettings.replaceText);
    SetWideString(&FindSettings.searchText, searchText);
    SetWideString(&FindSettings.replaceText, replaceText);
    PrepareFindPattern();
}

void PrepareFindPattern() {
    FreeBlock(&FindSettings.pattern);
    if (FindSettings.wholeCell) return;
    const char16_t* s = FindSettings.searchText;
    if (s == nullptr) {
        SetWideString(&FindSettings.pattern, u"**");
        return;
    }
    std::u16string p;
    if (s[0] != u'*') p += u'*';
    p += s;
    const size_t n = wcslen(s);
    const i32 endsWithStar = n > 0 && s[n - 1] == u'*';
    if (!endsWithStar) p += u'*';
    SetWideString(&FindSettings.pattern, p.c_str());
}

i32 CellMatchesFind(i32 book, i32 sheet, Cell* cell) {
    const char16_t* text = FindTextOf(book, sheet, cell);
    if (text == nullptr) return 0;
    return WildcardMatch(FindSettings.wholeCell ? FindSettings.searchText : FindSettings.pattern, text,
                         i32(FindSettings.matchCase));
}

i32 FindMatchingCell(i32 book, i32 sheet, const Area* selection, i32 startRow, i32 startColumn, FindResult* out) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || out == nullptr) return 0;
    const i32 wholeSheet = FindSettings.within == 1 || selection == nullptr || IsSingleCellOrMergedArea(g, selection);
    const Walk w = MakeWalk(book, sheet, wholeSheet ? nullptr : selection);
    const i32 forward = FindSettings.direction != FindPrevious;
    const i32 workbook = FindSettings.within == 1;
    if (FindSettings.searchOrder == FindByColumns) {
        const i64 start = i64(startColumn) * RowsPerColumn + startRow;
        if (forward) {
            if (NearestByColumns(w, start, PositionCount, start, 1, out)) return 1;
            if (workbook && SearchOtherSheets(book, sheet, out)) return 1;
            return NearestByColumns(w, -1, start, 0, 1, out);
        }
        if (NearestByColumns(w, -1, start, start, 0, out)) return 1;
        if (workbook && SearchOtherSheets(book, sheet, out)) return 1;
        return NearestByColumns(w, start, PositionCount, PositionCount - 1, 0, out);
    }
    i32 at = 0;
    const i32 exact = FindCellIndex(&g->cells, startRow, startColumn, &at);
    const i32 n = g->cells.count;
    if (forward) {
        const i32 after = exact ? at + 1 : at;
        if (WalkRows(w, after, n, 1, out)) return 1;
        if (workbook && SearchOtherSheets(book, sheet, out)) return 1;
        return WalkRows(w, 0, after, 1, out);
    }
    // Backwards the start cell itself comes last.
    if (WalkRows(w, at - 1, -1, 0, out)) return 1;
    if (workbook && SearchOtherSheets(book, sheet, out)) return 1;
    return WalkRows(w, n - 1, at - 1, 0, out);
}

namespace {

// Whether typed input would store the text as the text itself: not empty,
// no digit (numbers, dates, times, fractions and percentages all have
// one), no formula, error, sign or apostrophe at its start, no blank at
// either end, and not a boolean word.
i32 ReadsOnlyAsText(const std::u16string& text) {
    if (text.empty() || text.front() == u' ' || text.back() == u' ') return 0;
    switch (text.front()) {
        case u'=':
        case u'+':
        case u'-':
        case u'#':
        case u'\'':
        case u'@': return 0;
        default: break;
    }
    for (char16_t c : text)
        if ((c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19) || c < 0x20) return 0;
    u32 b = 0;
    return !MatchBooleanText(text.c_str(), &b);
}

// The replacement of one cell, recalculated at once or (Replace All) with
// the whole area afterwards.
i32 ReplaceCellText(i32 book, i32 sheet, const Cell* cell, i32 recalc) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const Workbook* b = BookAt(book);
    if (g == nullptr || cell == nullptr) return 0;
    const std::u16string text = FindSettings.wholeCell
                                    ? std::u16string(FindSettings.replaceText ? FindSettings.replaceText : u"")
                                    : ReplacedText(CellEditText(book, cell));
    const i32 row = cell->row, col = cell->column;
    const CellFormat* f = EntryCellFormat(b, u32(GetCellFormatIndex(g, row, col)));
    const i32 quote = f != nullptr && HasCellFormatQuotePrefix(f);
    if (!quote && text.size() > 1 && text[0] == u'=') {
        const i32 kind = ParseCellInput({CurrentLanguage, book, sheet, row, col, 1}, text.c_str());
        if (kind != CellInputFormula) {
            Message(u"There is an error in the formula you entered");
            return 0;
        }
    }
    if (ReadsOnlyAsText(text) && !CellHasFormula(cell) && CellTextRuns(cell) == nullptr) {
        // Plain text replacing a constant: the cell's value is swapped in
        // place, as the typed-input store would have stored it.
        Cell* c = const_cast<Cell*>(cell);
        ++CellStoreGeneration;
        ++*CellResultSlot(book, sheet, col);
        SetString(&c->value, text.c_str());
        SetCellDisplayText(c, nullptr);
        c->calcState = CalcDone;
        const Area one{row, row, col, col};
        DeleteHyperlinksInArea(g, &one, 0);
        if (IsWorksheet(SheetAt(book, sheet))) SyncControlsWithLinkedCell(book, sheet, &one, &c->value);
    } else {
        i32 outcome = 0;
        if (!StoreCellText({book, sheet, row, col}, text.c_str(), CurrentLanguage, quote, &outcome)) {
            if (outcome == EntryBadFormula) Message(u"There is an error in the formula you entered");
            return 0;
        }
    }
    if (recalc) {
        RecalcAfterCellChange(book, sheet, row, col);
        Host.UpdateFormulaBar();
    }
    MarkBookChanged(book);
    return 1;
}

} // namespace

i32 ReplaceInCell(i32 book, i32 sheet, const Cell* cell) { return ReplaceCellText(book, sheet, cell, 1); }

i32 ReplaceAllInSheet(i32 book, i32 sheet, const Area* selection, i32 showNotFound, i32* count) {
    if (count != nullptr) *count = 0;
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    const i32 wholeSheet = selection == nullptr || IsSingleCellOrMergedArea(g, selection);
    const Walk w = MakeWalk(book, sheet, wholeSheet ? nullptr : selection);
    i32 first = -1;
    for (i32 i = 0; i < g->cells.count && first < 0; ++i)
        if (Matches(w, g->cells.data[i])) first = i;
    if (first < 0) {
        if (showNotFound) Message(u"Not found");
        return showNotFound ? 0 : 1;
    }
    Area undoArea{};
    if (wholeSheet) {
        undoArea = Area{0, LastUsedRow(g), 0, LastUsedColumn(g)};
    } else {
        undoArea = *selection;
        i32 span[2] = {undoArea.firstRow, undoArea.lastRow};
        ClipSpanToLastUsedRow(g, span);
        undoArea.firstRow = span[0];
        undoArea.lastRow = span[1];
    }
    if (!PushRangeUndo(UndoReplace, book, sheet, &undoArea, SnapCellUndo)) return 0;
    Host.EnableUndoButton();
    i32 done = 0, result = 1;
    // A replacement may add or drop a cell (an emptied text): the walk
    // goes on from the replaced cell's position.
    for (i32 i = first; i < g->cells.count; ++i) {
        Cell* c = g->cells.data[i];
        if (!Matches(w, c)) continue;
        const ArrayFormula* af = wholeSheet ? nullptr : ArrayAt(g, c->row, c->column);
        if (af != nullptr && PartlyInside(&af->area, selection)) {
            Message(u"You cannot change part of an array");
            result = 0;
            break;
        }
        const i32 row = c->row, col = c->column;
        if (!ReplaceCellText(book, sheet, c, 0)) {
            result = 0;
            break;
        }
        ++done;
        // The cell usually stays where it was; a dropped or added cell sends
        // the walk looking for the position after it.
        if (i < g->cells.count && g->cells.data[i]->row == row && g->cells.data[i]->column == col) continue;
        FindCellIndex(&g->cells, row, col + 1, &i);
        --i;
    }
    if (count != nullptr) *count = done;
    if (done > 0) {
        RecalcAfterRangeChange(book, sheet, &undoArea);
        Host.UpdateFormulaBar();
    }
    const Workbook* b = BookAt(book);
    if (book == CurrentBook && b != nullptr && b->activeSheet == sheet) Host.InvalidateArea(&undoArea, 0);
    return result;
}
