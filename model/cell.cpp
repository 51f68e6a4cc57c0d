// Cell records, the binary search over a cell array and the readers' append.
#include "model/cell.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/font.h"
#include "foundation/memory.h"
#include "model/cellblocks.h"
#include "model/formulaarena.h"
#include "model/formulaengine.h"
#include "model/booktable.h"
#include "model/gridrecord.h"
#include "platform/wcrt.h"

static const TokenArray EmptyTokens = {};

Cell* NewCell() {
    if constexpr (CellRecordsInBlocks) return TakeCellRecord();
    Cell* c = nullptr;
    AllocZeroed(&c, sizeof(Cell));
    return c;
}

void FreeCell(Cell** slot) {
    if (*slot == nullptr) return;
    ClearCell(*slot);
    if constexpr (CellRecordsInBlocks) {
        GiveBackCellRecord(*slot);
        *slot = nullptr;
    } else {
        FreeBlock(slot);
    }
}

// Keeps the detail's address in the record; 0 when it does not fit there.
static i32 SetDetail(Cell* cell, CellDetail* d) {
    const uintptr_t a = uintptr_t(d);
    assert((a & 7) == 0);
    if ((a >> 47) != 0) return 0;
    cell->detailWords = a >> 3;
    return 1;
}

static void FreeDetail(Cell* cell) {
    CellDetail* d = CellDetailOf(cell);
    if (d == nullptr) return;
    ClearCellFormula(&d->formula);
    FreeBlock(&d->displayText);
    FreeBlock(&d->textRuns);
    if (cell->detailInArena)
        GiveBackFormulaArenaPart(d);
    else
        FreeBlock(&d);
    cell->detailWords = 0;
    cell->detailInArena = 0;
}

// Drops the detail block once it holds nothing, so that a cell that lost its
// formula, text cache and runs is plain again.
static void TrimDetail(Cell* cell) {
    CellDetail* d = CellDetailOf(cell);
    if (d == nullptr) return;
    if (d->formula.tokens.tokenBytes != 0 || d->formula.tokens.bytes.data != nullptr ||
        d->formula.precedents.count != 0 || d->formula.isVolatile || d->displayText != nullptr ||
        d->textRuns != nullptr)
        return;
    FreeDetail(cell);
}

static CellDetail* DetailOf(Cell* cell) {
    CellDetail* d = CellDetailOf(cell);
    if (d != nullptr) return d;
    if (!AllocZeroed(&d, sizeof(CellDetail))) return nullptr;
    d->displayColour = FontColourAuto;
    if (!SetDetail(cell, d)) {
        FreeBlock(&d);
        ReportOutOfMemory();
        return nullptr;
    }
    return d;
}

void ClearCell(Cell* cell) {
    if (cell == nullptr) return;
    if (CellHasFormula(cell)) ++CellDependencyGeneration;
    FreeDetail(cell);
    ClearValue(&cell->value);
    cell->row = 0;
    cell->column = 0;
    cell->format = 0;
    cell->calcState = CalcNeeded;
    cell->detailInArena = 0;
}

i32 CopyCell(Cell* dst, const Cell* src) {
    if (src == nullptr) return 1;
    ++CellStoreGeneration;
    assert(src->calcState <= CalcDisplayed);
    dst->row = src->row;
    dst->column = src->column;
    dst->format = src->format;
    dst->calcState = src->calcState;
    dst->detailInArena = 0;
    CopyValue(&dst->value, &src->value);
    dst->detailWords = 0;
    const CellDetail* s = CellDetailOf(src);
    if (s == nullptr) return 1;
    CellDetail* d = DetailOf(dst);
    if (d == nullptr) return 0;
    if (s->formula.tokens.tokenBytes != 0 || s->formula.tokens.bytes.data != nullptr) {
        ++CellFormulaGeneration;
        ++CellDependencyGeneration;
    }
    CopyCellFormula(&d->formula, &s->formula);
    SetWideString(&d->displayText, s->displayText);
    d->textRuns = CopyPackedRuns(s->textRuns);
    d->displayColour = s->displayColour;
    // The formula and the text's runs are what the cell holds; the display
    // text is made again when it is missing.
    return d->formula.tokens.bytes.count == s->formula.tokens.bytes.count &&
           (s->textRuns == nullptr || d->textRuns != nullptr);
}

i32 CellHasFormula(const Cell* cell) {
    const CellDetail* d = CellDetailOf(cell);
    return d != nullptr && d->formula.tokens.tokenBytes != 0;
}

const TokenArray* CellTokens(const Cell* cell) {
    const CellDetail* d = CellDetailOf(cell);
    return d != nullptr ? &d->formula.tokens : &EmptyTokens;
}

const CellFormula* GetCellFormula(const Cell* cell) {
    const CellDetail* d = CellDetailOf(cell);
    return d != nullptr ? &d->formula : nullptr;
}

u64 CellFormulaGeneration = 0;
u64 CellDependencyGeneration = 0;
GrowArray<MarkedCell> MarkedCells = {};
u32 RangeIndexesUsable = 0;
u64 CellStoreGeneration = 0;
u64 CellResultWrites[CellResultSlots] = {};

u64 CellMarksLost = 0;
FormulaChangeLog FormulaChanges = {};

void SetCellCalcNeeded(i32 book, i32 sheet, Cell* cell) {
    if (cell == nullptr) return;
    // A cell already at 0 is listed (or found by the next full look).
    if (cell->calcState != CalcNeeded && CellHasFormula(cell) &&
        !GrowArrayAppend(&MarkedCells, MarkedCell{book, sheet, cell})) {
        ++CellDependencyGeneration;
        ++CellMarksLost;
    }
    cell->calcState = CalcNeeded;
}

// ---- the log of formula changes ---------------------------------------------

namespace {

// Beyond these the index is built again rather than brought up to date.
constexpr i32 MaxLoggedCells = 1 << 18;
constexpr i32 MaxLoggedAreas = 1 << 16;

struct OpenChange {
    i32 depth;
    i32 logged; // the change is logged (the log was current at its start)
    u64 start;  // CellDependencyGeneration at the start
    u64 marksLost;
    u64 epoch;   // of the log at the start
    i32 areasAt; // the log's counts at the start
    i32 oldAt;
};
OpenChange Change = {};
u64 LogEpoch = 0;

// Lists the area and the formula cells it holds now; 0 when the log is
// full.
i32 LogArea(i32 book, i32 sheet, const Area* area) {
    Sheet* s = SheetAt(book, sheet);
    if (s == nullptr || !IsWorksheet(s) || area == nullptr) return 1;
    SheetGrid* g = SheetGridOf(s);
    if (g == nullptr) return 1;
    Area a = *area;
    NormalizeArea(&a);
    FormulaChangeLog* log = &FormulaChanges;
    if (log->areas.count >= MaxLoggedAreas || !GrowArrayAppend(&log->areas, FormulaChangeArea{book, sheet, a}))
        return 0;
    const CellArray* cells = &g->cells;
    i32 i = 0;
    FindCellIndex(cells, a.firstRow, a.firstColumn, &i);
    while (i < cells->count) {
        const Cell* c = cells->data[i];
        if (c->row > a.lastRow) break;
        if (c->column > a.lastColumn) {
            if (c->row >= a.lastRow) break;
            FindCellIndex(cells, c->row + 1, a.firstColumn, &i);
            continue;
        }
        if (c->column >= a.firstColumn && CellHasFormula(c)) {
            if (log->old.count >= MaxLoggedCells ||
                !GrowArrayAppend(&log->old, FormulaChangeOld{c, CellDetailOf(c)->formula.dependencySlot}))
                return 0;
        }
        ++i;
    }
    return 1;
}

} // namespace

void StopFormulaChangeLog() {
    FormulaChangeLog* log = &FormulaChanges;
    log->open = 0;
    ++LogEpoch;
    const i32 release = log->old.capacity > 4096 || log->areas.capacity > 256;
    GrowArrayClearPlain(&log->areas, release);
    GrowArrayClearPlain(&log->old, release);
}

void StartFormulaChangeLog() {
    StopFormulaChangeLog();
    FormulaChanges.open = 1;
    FormulaChanges.from = FormulaChanges.to = CellDependencyGeneration;
}

void BeginFormulaChange(i32 book, i32 sheet, const Area* area) {
    FormulaChangeLog* log = &FormulaChanges;
    if (Change.depth++ == 0) {
        Change.start = CellDependencyGeneration;
        Change.marksLost = CellMarksLost;
        Change.epoch = LogEpoch;
        Change.logged = log->open && log->to == CellDependencyGeneration;
        Change.areasAt = log->areas.count;
        Change.oldAt = log->old.count;
        if (log->open && !Change.logged) StopFormulaChangeLog();
    }
    if (Change.logged && log->open && Change.epoch == LogEpoch && !LogArea(book, sheet, area)) StopFormulaChangeLog();
}

void EndFormulaChange() {
    if (Change.depth <= 0 || --Change.depth > 0) return;
    FormulaChangeLog* log = &FormulaChanges;
    // The log started again inside the change (a recalculation built the
    // index): what the change did before that is not in it.
    if (Change.epoch != LogEpoch) {
        if (log->open) StopFormulaChangeLog();
        return;
    }
    if (!Change.logged || !log->open) return;
    if (CellDependencyGeneration == Change.start) {
        GrowArrayTruncate(&log->areas, Change.areasAt);
        GrowArrayTruncate(&log->old, Change.oldAt);
        return;
    }
    if (CellMarksLost != Change.marksLost || log->to != Change.start) {
        StopFormulaChangeLog();
        return;
    }
    log->to = CellDependencyGeneration;
}

// Moves a packed formula part's tokens and precedents to storage of their
// own, which may grow; when memory runs out the formula is removed rather
// than left in storage that must not grow.
static void UnpackFormula(CellFormula* f) {
    CellFormula own{};
    CopyTokenArray(&own.tokens, &f->tokens);
    const i32 ok =
        own.tokens.tokenBytes == f->tokens.tokenBytes && PrecedentRefArrayCopy(&own.precedents, &f->precedents);
    own.isVolatile = f->isVolatile;
    own.dependencySlot = f->dependencySlot;
    ClearCellFormula(f);
    if (!ok) {
        ClearCellFormula(&own);
        return;
    }
    *f = own;
}

CellFormula* CellFormulaPart(Cell* cell) {
    ++CellFormulaGeneration;
    ++CellDependencyGeneration;
    CellDetail* d = DetailOf(cell);
    if (d == nullptr) return nullptr;
    if (d->formula.packed) UnpackFormula(&d->formula);
    return &d->formula;
}

void ClearCellFormulaGroup(Cell* cell) {
    CellDetail* d = CellDetailOf(cell);
    if (d == nullptr) return;
    ++CellDependencyGeneration;
    ClearCellFormula(&d->formula);
    TrimDetail(cell);
}

i32 SetCellFormula(Cell* cell, const TokenArray* tokens) {
    ClearCellFormulaGroup(cell);
    if (tokens == nullptr || tokens->tokenBytes == 0) return 1;
    CellFormula* f = CellFormulaPart(cell);
    if (f == nullptr) return 0;
    CopyTokenArray(&f->tokens, tokens);
    if (f->tokens.tokenBytes == 0) {
        TrimDetail(cell);
        return 0;
    }
    return 1;
}

// A new detail block for a formula part packed with its tokens and
// precedents: the block, the precedents after it, then the token bytes.
static i32 StorePackedFormula(Cell* cell, const TokenArray* tokens, const PrecedentRefArray* precedents,
                              u32 isVolatile) {
    const u32 np = u32(precedents->count), nb = u32(tokens->bytes.count);
    const u64 size = sizeof(CellDetail) + u64(np) * sizeof(PrecedentRef) + nb;
    if (size > UINT32_MAX) return 0;
    // Under the address sanitizer a heap block, so that its leak check
    // still names a part nobody freed.
    CellDetail* d = nullptr;
    if constexpr (CellRecordsInBlocks) d = static_cast<CellDetail*>(TakeFormulaArenaPart(u32(size)));
    const i32 inArena = d != nullptr;
    if (d == nullptr && !AllocBlock(&d, u32(size))) return 0;
    if (!SetDetail(cell, d)) {
        if (inArena)
            GiveBackFormulaArenaPart(d);
        else
            FreeBlock(&d);
        ReportOutOfMemory();
        return 0;
    }
    cell->detailInArena = inArena;
    *d = CellDetail{};
    d->displayColour = FontColourAuto;
    CellFormula* f = &d->formula;
    PrecedentRef* list = reinterpret_cast<PrecedentRef*>(d + 1);
    u8* bytes = reinterpret_cast<u8*>(list + np);
    if (np > 0) {
        memcpy(static_cast<void*>(list), precedents->data, np * sizeof(PrecedentRef));
        f->precedents = PrecedentRefArray{list, i32(np), i32(np)};
    }
    memcpy(bytes, tokens->bytes.data, nb);
    f->tokens = TokenArray{tokens->tokenBytes, tokens->extraBytes, ByteBuf{bytes, i32(nb), i32(nb)}};
    f->isVolatile = isVolatile != 0;
    f->packed = 1;
    ++CellFormulaGeneration;
    ++CellDependencyGeneration;
    return 1;
}

i32 StoreReadFormula(Cell* cell, const TokenArray* tokens, const PrecedentRefArray* known, u32 isVolatile) {
    const Sheet* active = ActiveSheetOf(ActiveBook());
    const i32 worksheet = active != nullptr && IsWorksheet(active);
    if (known != nullptr && tokens != nullptr && tokens->tokenBytes != 0 && CellDetailOf(cell) == nullptr) {
        const PrecedentRefArray none{};
        return StorePackedFormula(cell, tokens, worksheet ? known : &none, worksheet ? isVolatile : 0);
    }
    if (!SetCellFormula(cell, tokens)) return 0;
    if (!CellHasFormula(cell) || !worksheet) return 1;
    CellFormula* f = &CellDetailOf(cell)->formula;
    if (known != nullptr) {
        if (known->count > 0 && !PrecedentRefArrayCopy(&f->precedents, known)) return 0;
        f->isVolatile = isVolatile != 0;
        return 1;
    }
    // A file's formulas come mostly alike: room for as many precedents as
    // the last one had, the list cut to its size after, is one allocation
    // where growing by one made several.
    static i32 lastCount = 1;
    PrecedentRefArray* p = &f->precedents;
    if (p->capacity == 0) PrecedentRefArrayReserve(p, lastCount > 0 ? lastCount : 1);
    Engine.ScanFormulaPrecedents(cell);
    p = CellPrecedents(cell);
    if (p != nullptr) lastCount = p->count < 64 ? p->count : 64;
    if (p != nullptr && p->count < p->capacity) {
        if (p->count == 0) {
            PrecedentRefArrayClear(p, 1);
        } else if (ReallocBlock(&p->data, u32(p->count) * u32(sizeof(PrecedentRef)))) {
            p->capacity = p->count;
        }
    }
    return 1;
}

i32 CellIsVolatile(const Cell* cell) {
    const CellDetail* d = CellDetailOf(cell);
    return d != nullptr && d->formula.isVolatile != 0;
}

void SetCellVolatile(Cell* cell, u32 on) {
    const CellDetail* had = CellDetailOf(cell);
    if (!on && had == nullptr) return;
    if (had != nullptr && (had->formula.isVolatile != 0) == (on != 0)) return;
    // The flag alone changes: a packed part stays packed.
    ++CellFormulaGeneration;
    ++CellDependencyGeneration;
    CellDetail* d = DetailOf(cell);
    if (d != nullptr) d->formula.isVolatile = on != 0;
}

PrecedentRefArray* CellPrecedents(Cell* cell) {
    CellDetail* d = CellDetailOf(cell);
    return d != nullptr ? &d->formula.precedents : nullptr;
}

const char16_t* CellDisplayText(const Cell* cell) {
    const CellDetail* d = CellDetailOf(cell);
    return d != nullptr ? d->displayText : nullptr;
}

i32 SetCellDisplayText(Cell* cell, const char16_t* text) {
    if (CellDetail* had = CellDetailOf(cell)) {
        FreeBlock(&had->displayText);
        if (text == nullptr) had->displayColour = FontColourAuto;
    }
    if (text == nullptr) {
        TrimDetail(cell);
        return 1;
    }
    CellDetail* d = DetailOf(cell);
    return d != nullptr && SetWideString(&d->displayText, text);
}

u32 CellDisplayColour(const Cell* cell) {
    const CellDetail* d = CellDetailOf(cell);
    return d != nullptr ? d->displayColour : FontColourAuto;
}

i32 SetCellDisplayColour(Cell* cell, u32 colour) {
    // A displayed cell without a text (an empty one) would otherwise get a
    // block for a colour that nothing shows.
    CellDetail* d = CellDetailOf(cell);
    if (d != nullptr && d->displayText != nullptr) d->displayColour = colour;
    return 1;
}

const u8* CellTextRuns(const Cell* cell) {
    const CellDetail* d = CellDetailOf(cell);
    return d != nullptr ? d->textRuns : nullptr;
}

void SetCellTextRuns(Cell* cell, u8* packed) {
    if (CellDetail* had = CellDetailOf(cell)) FreeBlock(&had->textRuns);
    if (packed == nullptr) {
        TrimDetail(cell);
        return;
    }
    CellDetail* d = DetailOf(cell);
    if (d == nullptr) {
        FreeBlock(&packed);
        return;
    }
    d->textRuns = packed;
}

i32 CompareCells(const Cell* a, const Cell* b) {
    if (a->row != b->row) return a->row < b->row ? -1 : 1;
    if (a->column != b->column) return a->column < b->column ? -1 : 1;
    return 0;
}

// A column one past the last (16384) gives the key of the next row's start.
static inline i64 CellKey(i32 row, i32 col) { return i64(row) * SheetColumns + col; }
static inline i64 CellKeyOf(const Cell* c) { return CellKey(c->row, c->column); }

// The binary search over the cells sorted by (row, column), started from a
// guess: the rows of a sheet are filled fairly evenly and the columns of a
// row are mostly adjacent from the left, so a guess interpolated from the
// row and the column, then moved by the column distance within the row it
// found, lands on or near the cell.  From
// the guess the search gallops outward to a bracket and bisects it.  Each
// probe of a plain bisection touches a cell record far from the last one,
// which at a million cells costs more than the comparison; here the probes
// after the first two stay close together.  The result is that of the plain
// search: the cell's index, or the index of the first cell after (row, col).
i32 FindCellIndex(const CellArray* cells, i32 row, i32 col, i32* index) {
    const i32 n = cells->count;
    Cell* const* data = cells->data;
    const i64 target = CellKey(row, col);
    if (n == 0 || target < CellKeyOf(data[0])) {
        *index = 0;
        return 0;
    }
    const Cell* firstCell = data[0];
    const Cell* lastCell = data[n - 1];
    const i64 last = CellKeyOf(lastCell);
    if (target >= last) {
        *index = target == last ? n - 1 : n;
        return target == last;
    }
    // The first guess: where the row would start if every row between the
    // first and the last held the same number of cells, plus the column
    // within that many (tables start at the left).
    const double rows = double(lastCell->row - firstCell->row + 1);
    const double perRow = double(n) / rows;
    const i32 beyondAverage = col >= perRow;
    double within = beyondAverage ? perRow - 1 : double(col);
    i64 guess = i64(double(row - firstCell->row) * perRow + within);
    if (guess < 0) guess = 0;
    if (guess > n - 1) guess = n - 1;
    i64 k = CellKeyOf(data[guess]);
    // Within the row, move by the column distance; a column beyond the
    // average row's cells is more often empty, and galloping from the row's
    // last expected cell finds it without a far probe.
    if (k != target && data[guess]->row == row && !(beyondAverage && k < target)) {
        i64 second = guess + (col - i32(data[guess]->column));
        if (second < 0) second = 0;
        if (second > n - 1) second = n - 1;
        if (second != guess) {
            guess = second;
            k = CellKeyOf(data[guess]);
        }
    }
    if (k == target) {
        *index = i32(guess);
        return 1;
    }
    // Bracket [low, high]: key(low - 1) < target <= key(high), where the
    // key before the first cell counts as smaller than every target.
    i64 low, high;
    if (k < target) {
        i64 below = guess, step = 1;
        high = guess + 1;
        while (high < n - 1 && CellKeyOf(data[high]) < target) {
            below = high;
            step *= 2;
            high = guess + step;
        }
        if (high > n - 1) high = n - 1;
        low = below + 1;
    } else {
        i64 above = guess, step = 1;
        low = guess - 1;
        while (low >= 0 && CellKeyOf(data[low]) > target) {
            above = low;
            step *= 2;
            low = guess - step;
        }
        if (low < 0) low = 0;
        high = above;
    }
    while (low <= high) {
        i64 mid = (low + high) / 2;
        i64 m = CellKeyOf(data[mid]);
        if (m == target) {
            *index = i32(mid);
            return 1;
        }
        if (m < target)
            low = mid + 1;
        else
            high = mid - 1;
    }
    *index = i32(low);
    return 0;
}

i32 CellArrayMaxCol(const CellArray* cells) {
    if (cells->count == 0) return 0;
    i32 m = 0;
    for (i32 i = 0; i < cells->count; ++i)
        if (cells->data[i]->column > m) m = cells->data[i]->column;
    return m + 1;
}

i32 CellArrayMinCol(const CellArray* cells) {
    if (cells->count == 0) return 0;
    i32 m = MaxColumn;
    for (i32 i = 0; i < cells->count; ++i)
        if (cells->data[i]->column < m) m = cells->data[i]->column;
    return m + 1;
}

void CellArrayUsedExtent(const CellArray* cells, CellPos* out) {
    out->row = 0;
    out->column = 0;
    for (i32 i = 0; i < cells->count; ++i) {
        const Cell* c = cells->data[i];
        if (!CellHasFormula(c) && c->value.tag == ValEmpty) continue;
        if (c->row > out->row) out->row = c->row;
        if (c->column > out->column) out->column = c->column;
    }
}

namespace {

// A cell of the outside edges into the stored columns, when they are asked.
inline void NoteStoredColumn(StoredColumns* stored, const Cell* c) {
    if (stored == nullptr) return;
    if (c->column < stored->first) stored->first = c->column;
    if (c->column > stored->last) stored->last = c->column;
}

// The walk of both: the edges are looked at only where the used area passes
// them over, so that without stored the walk is the used area's alone.
inline i32 UsedAreaWalk(const CellArray* cells, Area* out, StoredColumns* stored) {
    i32 first = 0, last = cells->count - 1;
    while (first <= last && !CellMakesUsedArea(cells->data[first])) NoteStoredColumn(stored, cells->data[first++]);
    while (last >= first && !CellMakesUsedArea(cells->data[last])) NoteStoredColumn(stored, cells->data[last--]);
    if (first > last) return 0;
    Area a{cells->data[first]->row, cells->data[last]->row, MaxColumn, 0};
    for (i32 i = first; i <= last; ++i) {
        const Cell* c = cells->data[i];
        if (!CellMakesUsedArea(c)) {
            NoteStoredColumn(stored, c);
            continue;
        }
        if (c->column < a.firstColumn) a.firstColumn = c->column;
        if (c->column > a.lastColumn) a.lastColumn = c->column;
    }
    *out = a;
    if (stored != nullptr) {
        if (a.firstColumn < stored->first) stored->first = a.firstColumn;
        if (a.lastColumn > stored->last) stored->last = a.lastColumn;
    }
    return 1;
}

} // namespace

i32 CellArrayUsedArea(const CellArray* cells, Area* out) { return UsedAreaWalk(cells, out, nullptr); }

i32 CellArrayUsedAreaAndColumns(const CellArray* cells, Area* out, StoredColumns* stored) {
    return UsedAreaWalk(cells, out, stored);
}

i32 CellArrayIsSorted(const CellArray* cells) {
    for (i32 i = 1; i < cells->count; ++i)
        if (CompareCells(cells->data[i - 1], cells->data[i]) >= 0) return 0;
    return 1;
}

Cell* CellArrayAppendNew(CellArray* cells, CellPos at, i32 formatIndex, const CellValue* value,
                         const TokenArray* tokens, TextRunArray* runs) {
    ++CellStoreGeneration;
    const Workbook* book = ActiveBook();
    const i32 formats = book != nullptr ? book->cellFormats.count : 0;
    const i32 withFormula = tokens != nullptr && tokens->tokenBytes != 0;
    Cell* cell = NewCell();
    if (cell == nullptr) return nullptr;
    // The format and the state first, one after the other: their word is
    // then read back from the one write before it, not from several.
    cell->format = formatIndex >= 0 && formatIndex < formats ? u32(formatIndex) : 0;
    cell->calcState = withFormula ? CalcNeeded : CalcDone;
    cell->row = at.row;
    cell->column = u16(at.column);
    CopyValue(&cell->value, value);
    if (withFormula) StoreReadFormula(cell, tokens, nullptr, 0);
    if (runs != nullptr && runs->count > 0) {
        TrimTextRuns(runs, value != nullptr && value->tag == ValString ? value->text : nullptr);
        SetCellTextRuns(cell, PackTextRuns(runs));
    }

    // The fast path: cells in row and column order go to the end.
    const Cell* last = CellArrayLast(cells);
    if (last == nullptr || CompareCells(last, cell) < 0) {
        if (!CellArrayAppend(cells, cell)) {
            FreeCell(&cell);
            return nullptr;
        }
        return cell;
    }
    i32 index;
    if (FindCellIndex(cells, at.row, at.column, &index)) {
        FreeCell(&cells->data[index]);
        cells->data[index] = cell;
        return cell;
    }
    if (!CellArrayInsert(cells, index, cell)) {
        FreeCell(&cell);
        return nullptr;
    }
    assert(index == 0 || CompareCells(cells->data[index - 1], cell) < 0);
    return cell;
}
