// Column blocks: a worksheet column's values laid out for the aggregates of
// the recalculation walk (the rules are in the header).
#include "formula/columnblocks.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "model/cell.h"
#include "model/coercion.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

i64 ColumnBlockBuilds = 0;

namespace {

constexpr i32 BlockSlots = 64;
static_assert(BlockSlots >= WidestBlockArea, "the columns of an area take slots of their own");
// The blocks together hold no more cells and rows than this (a column of a
// million numbers is two million); past it all are dropped.
constexpr i64 MostBlockCells = i64(1) << 23;

struct ColumnBlock {
    i32 book = -1, sheet = -1, column = -1;
    const SheetGrid* grid = nullptr;
    i32 built = 0;
    u64 stamp = 0;
    u64 store = 0, results = 0;
    i32 cellCount = -1;
    // Rows read by walks over areas of the column since the block was last
    // good: a block is taken once they reach the column's rows.
    i64 requested = 0;
    i64 held = 0; // its cells and rows, counted in HeldCells
    // Requests the block served since it was taken, and how many blocks of
    // the column in a row went stale before serving one: each doubles the
    // rows the walks must read before the next is taken.
    i64 served = 0;
    i32 wasted = 0;
    // Every partial sum exact: its numbers are multiples of 2^lowBit and
    // their magnitudes sum to magnitude, below 2^(53 + lowBit).
    i32 exact = 0;
    i32 lowBit = 0;
    double magnitude = 0;
    std::vector<i32> rows;
    std::vector<i32> rowStart; // per row to the last used and one more: its first cell at or after
    std::vector<double> values;
    std::vector<u8> kinds;
    std::vector<const CellValue*> cells;
    std::vector<i32> numbersBefore; // one more than the cells
    std::vector<double> sumsBefore; // one more than the cells, when exact
    // When the column as a whole is not exact: its runs of cells that are,
    // each cell's run, and the sums within its run up to and including it.
    struct Run {
        i32 start;
        i32 exact;
        i32 lowBit;
        double magnitude;
    };
    std::vector<Run> runs;
    std::vector<i32> runOf;
    std::vector<double> sumsWithin;
    std::vector<i32> pending;                // cells of formulas not calculated
    std::vector<std::pair<i32, u32>> errors; // cell, error index plus one
    std::vector<std::pair<std::u16string, ColumnBlockTally>> tallies;
};

ColumnBlock* Blocks = nullptr;
i64 HeldCells = 0;
u64 BlockStamps = 0;
// How many times every block was dropped to make room (views taken before
// then are gone).
u64 BlocksDropped = 0;
// The bytes the tallies hold, and at most how many.
i64 HeldTallyBytes = 0;
constexpr i64 MostTallyBytes = i64(256) << 20;

void Empty(ColumnBlock* b) {
    HeldCells -= b->held;
    b->held = 0;
    b->built = 0;
    b->rows = {};
    b->rowStart = {};
    b->values = {};
    b->kinds = {};
    b->cells = {};
    b->numbersBefore = {};
    b->sumsBefore = {};
    b->runs = {};
    b->runOf = {};
    b->sumsWithin = {};
    b->pending = {};
    b->errors = {};
    for (const auto& t : b->tallies) HeldTallyBytes -= t.second.held;
    b->tallies = {};
}

// The exponent of the lowest set bit of x (not 0, finite).
i32 LowestBit(double x) {
    i32 e = 0;
    const double m = std::frexp(std::fabs(x), &e);
    const u64 whole = u64(std::ldexp(m, 53));
    return e - 53 + __builtin_ctzll(whole);
}

// Whether sums of numbers that are multiples of 2^low, their magnitudes
// summing to magnitude (itself summed without rounding when it is below
// the bound, since every partial sum is then a multiple of 2^low under
// it), never round.
i32 SumsExact(i32 low, double magnitude) { return std::isfinite(magnitude) && magnitude < std::ldexp(1.0, 53 + low); }

// Splits an inexact column into the longest runs of cells, one after the
// other, whose partial sums are exact (a number that is not finite is a run
// of its own that is not), with the sums within each run; kept only when
// the runs are long enough to serve.
void MakeRuns(ColumnBlock* b) {
    const size_t n = b->rows.size();
    b->runOf.resize(n);
    b->sumsWithin.resize(n);
    i32 low = 1 << 20;
    double magnitude = 0, s = 0;
    auto start = [&](size_t i, i32 exact) {
        b->runs.push_back(ColumnBlock::Run{i32(i), exact, 0, 0});
        low = 1 << 20;
        magnitude = 0;
        s = 0;
    };
    start(0, 1);
    for (size_t i = 0; i < n; ++i) {
        const double x = b->kinds[i] == BlockNumber ? b->values[i] : 0;
        if (!std::isfinite(x)) {
            if (size_t(b->runs.back().start) != i) start(i, 0);
            b->runs.back().exact = 0;
            b->runOf[i] = i32(b->runs.size()) - 1;
            b->sumsWithin[i] = x;
            start(i + 1, 1);
            continue;
        }
        if (x != 0) {
            const i32 l = std::min(low, LowestBit(x));
            if (!SumsExact(l, magnitude + std::fabs(x))) start(i, 1);
            low = std::min(low, LowestBit(x));
            magnitude += std::fabs(x);
            b->runs.back().lowBit = low;
            b->runs.back().magnitude = magnitude;
        }
        s += x;
        b->runOf[i] = i32(b->runs.size()) - 1;
        b->sumsWithin[i] = s;
    }
    if (b->runs.size() * 64 > n) {
        b->runs = {};
        b->runOf = {};
        b->sumsWithin = {};
    }
}

// The sum of the block's cells [first, end) when every partial sum of it
// is exact, with a power 2^low that divides its numbers and a bound on
// their magnitudes: 1, else 0.
i32 ExactSum(const ColumnBlock* b, i32 first, i32 end, double* sum, i32* low, double* magnitude) {
    if (first >= end) {
        *sum = 0;
        *low = 1 << 20;
        *magnitude = 0;
        return 1;
    }
    if (b->exact) {
        *sum = b->sumsBefore[size_t(end)] - b->sumsBefore[size_t(first)];
        *low = b->magnitude != 0 ? b->lowBit : 1 << 20;
        *magnitude = b->magnitude;
        return 1;
    }
    if (b->runs.empty()) return 0;
    const i32 run = b->runOf[size_t(first)];
    if (run != b->runOf[size_t(end) - 1] || !b->runs[size_t(run)].exact) return 0;
    const ColumnBlock::Run& r = b->runs[size_t(run)];
    *sum = b->sumsWithin[size_t(end) - 1] - (first == r.start ? 0.0 : b->sumsWithin[size_t(first) - 1]);
    *low = r.magnitude != 0 ? r.lowBit : 1 << 20;
    *magnitude = r.magnitude;
    return 1;
}

// Visits the cells of column col of g in row order.
template <class Visit> void ForColumnCells(const SheetGrid* g, i32 col, i32 lastRow, Visit visit) {
    const CellArray* cells = &g->cells;
    // A sheet of few columns is read straight through; a wide one row by
    // row, each row's cell found by a search.
    if (i64(cells->count) <= 16 * (i64(lastRow) + 1)) {
        for (i32 i = 0; i < cells->count; ++i)
            if (cells->data[i]->column == col) visit(cells->data[i]);
        return;
    }
    i32 row = 0;
    while (row <= lastRow) {
        i32 i = 0;
        const i32 found = FindCellIndex(cells, row, col, &i);
        if (found) visit(cells->data[i]);
        if (found) ++i;
        if (i >= cells->count) break;
        const Cell* next = cells->data[i];
        row = next->row > row ? next->row : row + 1;
    }
}

// Takes column col of g into b; 0 when a value of it has a kind the
// aggregates do not meet in cells (the block is not made).
i32 Build(ColumnBlock* b, const SheetGrid* g, i32 col) {
    Empty(b);
    const i32 lastRow = LastUsedRow(g);
    if (HeldCells + 3 * (i64(lastRow) + 1) > MostBlockCells) {
        for (i32 k = 0; k < BlockSlots; ++k) {
            Empty(&Blocks[k]);
            Blocks[k].requested = 0;
        }
        ++BlocksDropped;
    }
    try {
        i32 odd = 0;
        ForColumnCells(g, col, lastRow, [&](const Cell* c) {
            const i32 at = i32(b->rows.size());
            if (c->calcState < CalcDone && CellHasFormulaFast(c)) {
                b->pending.push_back(at);
                b->rows.push_back(c->row);
                b->values.push_back(0);
                b->kinds.push_back(BlockText);
                b->cells.push_back(&c->value);
                return;
            }
            const CellValue* v = &c->value;
            u8 kind;
            double x = 0;
            switch (v->tag) {
                case ValEmpty: return;
                case ValNumber:
                    kind = BlockNumber;
                    x = v->number;
                    break;
                case ValString: kind = BlockText; break;
                case ValBoolean: kind = v->boolean ? BlockTrue : BlockFalse; break;
                case ValError:
                    kind = BlockError;
                    b->errors.emplace_back(at, v->error + 1);
                    break;
                default: odd = 1; return;
            }
            b->rows.push_back(c->row);
            b->values.push_back(x);
            b->kinds.push_back(kind);
            b->cells.push_back(v);
        });
        if (odd) {
            Empty(b);
            return 0;
        }
        const size_t n = b->rows.size();
        b->rowStart.resize(size_t(lastRow) + 2);
        size_t at = 0;
        for (i32 r = 0; r <= lastRow + 1; ++r) {
            while (at < n && b->rows[at] < r) ++at;
            b->rowStart[size_t(r)] = i32(at);
        }
        b->numbersBefore.resize(n + 1);
        i32 numbers = 0, low = 1 << 20, finite = 1;
        double magnitude = 0;
        for (size_t i = 0; i < n; ++i) {
            b->numbersBefore[i] = numbers;
            if (b->kinds[i] != BlockNumber) continue;
            ++numbers;
            const double x = b->values[i];
            if (!std::isfinite(x)) {
                finite = 0;
                continue;
            }
            if (x == 0) continue;
            low = std::min(low, LowestBit(x));
            magnitude += std::fabs(x);
        }
        b->numbersBefore[n] = numbers;
        b->exact = finite && (magnitude == 0 || SumsExact(low, magnitude));
        b->lowBit = magnitude == 0 ? 0 : low;
        b->magnitude = magnitude;
        if (b->exact) {
            b->sumsBefore.resize(n + 1);
            double s = 0;
            for (size_t i = 0; i < n; ++i) {
                b->sumsBefore[i] = s;
                s += b->values[i];
            }
            b->sumsBefore[n] = s;
        } else {
            MakeRuns(b);
        }
    } catch (const std::bad_alloc&) {
        Empty(b);
        return 0;
    }
    b->held = i64(2 * b->rows.size() + b->rowStart.size() + b->runOf.size());
    HeldCells += b->held;
    b->grid = g;
    b->store = CellStoreGeneration;
    b->cellCount = g->cells.count;
    b->results = *CellResultSlot(b->book, b->sheet, col);
    b->built = 1;
    b->stamp = ++BlockStamps;
    ++ColumnBlockBuilds;
    return 1;
}

struct BlockRange {
    ColumnBlock* block;
    i32 first, end; // the block's cells of the rows asked
};

// The block of column col of (book, sheet) for rows span (cut to the last
// used row), with the cells of those rows, when one serves: none of them a
// formula cell waiting for calculation.
// The slot of a column: the columns of one sheet next to each other take
// slots next to each other, so that the columns of an area (at most
// BlockSlots wide) never share one and their views stand side by side; the
// first columns of the first sheets of a book lie apart.
ColumnBlock* BlockSlot(i32 book, i32 sheet, i32 col) {
    return &Blocks[(u32(sheet) * 16 + u32(book) * 8 + u32(col)) & (BlockSlots - 1)];
}

// 1 when b holds column col of (book, sheet) of grid g as its cells stand.
bool BlockCurrent(const ColumnBlock* b, const SheetGrid* g, i32 book, i32 sheet, i32 col) {
    return b->book == book && b->sheet == sheet && b->column == col && b->built && b->grid == g &&
           b->store == CellStoreGeneration && b->cellCount == g->cells.count &&
           b->results == *CellResultSlot(book, sheet, col);
}

// The range of rows span of block b in *out, when no cell of it waits for
// calculation.
i32 RangeOfRows(ColumnBlock* b, const i32 span[2], BlockRange* out) {
    const i32 top = i32(b->rowStart.size()) - 1;
    out->block = b;
    out->first = b->rowStart[size_t(std::min(span[0], top))];
    out->end = b->rowStart[size_t(std::min(span[1] + 1, top))];
    if (!b->pending.empty()) {
        const auto p = std::lower_bound(b->pending.begin(), b->pending.end(), out->first);
        if (p != b->pending.end() && *p < out->end) return 0;
    }
    ++b->served;
    return 1;
}

// The worksheet grid of (book, sheet), or null.
const SheetGrid* WorksheetGridAt(i32 book, i32 sheet) {
    const Sheet* s = SheetAt(book, sheet);
    return s != nullptr && IsWorksheet(s) ? GridOfSheet(book, sheet) : nullptr;
}

i32 BlockRows(i32 book, i32 sheet, i32 col, const i32 span[2], BlockRange* out) {
    if (!RangeIndexesUsable) return 0;
    const SheetGrid* g = WorksheetGridAt(book, sheet);
    if (g == nullptr) return 0;
    try {
        if (Blocks == nullptr) Blocks = new ColumnBlock[BlockSlots];
    } catch (const std::bad_alloc&) {
        return 0;
    }
    ColumnBlock* b = BlockSlot(book, sheet, col);
    if (b->book != book || b->sheet != sheet || b->column != col) {
        Empty(b);
        b->book = book;
        b->sheet = sheet;
        b->column = col;
        b->requested = 0;
        b->wasted = 0;
    }
    if (!BlockCurrent(b, g, book, sheet, col)) {
        if (b->built) {
            b->wasted = b->served == 0 ? std::min(b->wasted + 1, 16) : 0;
            Empty(b);
            b->requested = 0;
        }
        const i64 rows = i64(LastUsedRow(g)) + 1;
        if (b->requested < rows << b->wasted) {
            b->requested += i64(span[1]) - span[0] + 1;
            return 0;
        }
        if (!Build(b, g, col)) {
            b->requested = 0;
            return 0;
        }
        b->served = 0;
    }
    return RangeOfRows(b, span, out);
}

// BlockRows of a block already taken, which neither counts toward a
// block's taking nor takes another column's place.
i32 HeldBlockRows(i32 book, i32 sheet, i32 col, const i32 span[2], BlockRange* out) {
    if (!RangeIndexesUsable || Blocks == nullptr) return 0;
    const SheetGrid* g = WorksheetGridAt(book, sheet);
    ColumnBlock* b = BlockSlot(book, sheet, col);
    if (g == nullptr || !BlockCurrent(b, g, book, sheet, col)) return 0;
    return RangeOfRows(b, span, out);
}

// The first error among the range's cells: its cell (else end) and index.
i32 FirstError(const BlockRange& r, u32* error) {
    const auto& list = r.block->errors;
    if (list.empty()) return r.end;
    const auto e = std::lower_bound(list.begin(), list.end(), std::make_pair(r.first, u32(0)));
    if (e == list.end() || e->first >= r.end) return r.end;
    *error = e->second;
    return e->first;
}

// The rows of area a on (book, sheet) as the walk takes them; 0 without a
// grid.
i32 AreaRows(i32 book, i32 sheet, const Area& a, i32 span[2]) {
    const SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr || a.firstRow > a.lastRow || a.firstColumn > a.lastColumn) return 0;
    span[0] = a.firstRow;
    span[1] = a.lastRow;
    ClipSpanToLastUsedRow(g, span);
    return 1;
}

} // namespace

namespace {

void ViewOf(const BlockRange& r, ColumnBlockView* out) {
    const ColumnBlock* b = r.block;
    out->values = b->values.data() + r.first;
    out->kinds = b->kinds.data() + r.first;
    out->rows = b->rows.data() + r.first;
    out->cells = b->cells.data() + r.first;
    out->count = r.end - r.first;
    out->first = r.first;
    out->total = i32(b->rows.size());
    out->exact = b->exact;
    out->stamp = b->stamp;
}

// The view of one column's rows through rows (BlockRows, which may take the
// block, or HeldBlockRows, which only reads a block already taken).
using BlockRowsOf = i32 (*)(i32 book, i32 sheet, i32 col, const i32 span[2], BlockRange* out);
i32 ColumnView(BlockRowsOf rows, i32 book, i32 sheet, const Area& column, ColumnBlockView* out) {
    i32 span[2];
    BlockRange r{};
    if (!AreaRows(book, sheet, column, span) || !rows(book, sheet, column.firstColumn, span, &r)) return 0;
    ViewOf(r, out);
    return 1;
}

} // namespace

i32 ColumnBlockEntries(i32 book, i32 sheet, i32 col, i32 firstRow, i32 lastRow, ColumnBlockView* out) {
    return ColumnView(BlockRows, book, sheet, Area{firstRow, lastRow, col, col}, out);
}

i32 ColumnBlockHeldEntries(i32 book, i32 sheet, i32 col, i32 firstRow, i32 lastRow, ColumnBlockView* out) {
    return ColumnView(HeldBlockRows, book, sheet, Area{firstRow, lastRow, col, col}, out);
}

i32 ColumnBlockAreaEntries(i32 book, i32 sheet, const Area& a, ColumnBlockView* views) {
    i32 span[2];
    if (i64(a.lastColumn) - a.firstColumn + 1 > WidestBlockArea || !AreaRows(book, sheet, a, span)) return 0;
    i32 served = 1;
    const u64 dropped = BlocksDropped;
    for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) {
        BlockRange r{};
        if (!BlockRows(book, sheet, c, span, &r))
            served = 0;
        else if (served)
            ViewOf(r, &views[c - a.firstColumn]);
    }
    // A block taken for a later column may have dropped the earlier ones.
    return served && BlocksDropped == dropped;
}

i32 ColumnBlockSum(i32 book, i32 sheet, const Area& a, double* total, CellValue* error) {
    i32 span[2];
    if (i64(a.lastColumn) - a.firstColumn + 1 > WidestBlockArea || !AreaRows(book, sheet, a, span)) return 0;
    // A total of -0 would become +0 by an addition of nothing.
    if (*total == 0 && std::signbit(*total)) return 0;
    if (a.firstColumn == a.lastColumn) {
        BlockRange r{};
        if (!BlockRows(book, sheet, a.firstColumn, span, &r)) return 0;
        u32 code = 0;
        if (FirstError(r, &code) < r.end) {
            SetError(error, code - 1);
            return 2;
        }
        const ColumnBlock* b = r.block;
        double sum = 0, magnitude = 0;
        i32 low = 0;
        if (*total == 0 && ExactSum(b, r.first, r.end, &sum, &low, &magnitude)) {
            *total = sum;
            return 1;
        }
        // In row order, as the walk adds them; text and booleans add 0.
        double t = *total;
        const double* v = b->values.data();
        for (i32 i = r.first; i < r.end; ++i) t += v[i];
        *total = t;
        return 1;
    }
    // Several columns: the first error in the walk's order (the smallest
    // row, then column), else a sum that is exact in every order.
    i32 errorRow = -1;
    u32 errorCode = 0;
    i32 low = 1 << 20;
    double magnitude = 0, sum = 0;
    if (*total != 0) {
        if (!std::isfinite(*total)) return 0;
        low = LowestBit(*total);
        magnitude = std::fabs(*total);
    }
    i32 allExact = 1, served = 1;
    for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) {
        BlockRange r{};
        // Every column is asked, so that each counts the rows read.
        if (!BlockRows(book, sheet, c, span, &r)) served = 0;
        if (!served) continue;
        const ColumnBlock* b = r.block;
        u32 code = 0;
        const i32 at = FirstError(r, &code);
        if (at < r.end && (errorRow < 0 || b->rows[size_t(at)] < errorRow)) {
            errorRow = b->rows[size_t(at)];
            errorCode = code;
        }
        if (errorRow >= 0) continue;
        double part = 0, bound = 0;
        i32 partLow = 0;
        if (!allExact || !ExactSum(b, r.first, r.end, &part, &partLow, &bound)) {
            allExact = 0;
            continue;
        }
        low = std::min(low, partLow);
        magnitude += bound;
        sum += part;
    }
    if (!served) return 0;
    if (errorRow >= 0) {
        SetError(error, errorCode - 1);
        return 2;
    }
    if (!allExact || (magnitude != 0 && !SumsExact(low, magnitude))) return 0;
    *total += sum;
    return 1;
}

i32 ColumnBlockWindowSums(const ColumnWindows& windows, double* sums, u32* errors) {
    const i32 book = windows.book, sheet = windows.sheet, col = windows.column;
    const i32 firstRow = windows.firstRow, lastRow = windows.lastRow, step = windows.step, count = windows.count;
    if (count < 1 || count > MostWindows || step < 1 || firstRow > lastRow ||
        i64(lastRow) + i64(count - 1) * step > MaxRow)
        return 0;
    i32 span[2];
    BlockRange r{};
    if (!AreaRows(book, sheet, Area{firstRow, lastRow + (count - 1) * step, col, col}, span) ||
        !BlockRows(book, sheet, col, span, &r))
        return 0;
    const ColumnBlock* b = r.block;
    const i32 top = i32(b->rowStart.size()) - 1;
    i32 from[MostWindows], end[MostWindows];
    for (i32 k = 0; k < count; ++k) {
        i32 w[2] = {firstRow + k * step, lastRow + k * step};
        ClipSpanToLastUsedRow(b->grid, w);
        from[k] = b->rowStart[size_t(std::min(w[0], top))];
        end[k] = b->rowStart[size_t(std::min(w[1] + 1, top))];
        BlockRange one{r.block, from[k], end[k]};
        errors[k] = 0;
        FirstError(one, &errors[k]);
        if (errors[k] != 0) end[k] = from[k];
        // A first window whose sum is exact takes its one subtraction.
        double exact = 0, bound = 0;
        i32 low = 0;
        if (k == 0 && errors[0] == 0 && ExactSum(b, from[0], end[0], &exact, &low, &bound)) return 0;
    }
    // Each window from 0 in row order, as the walk adds; the windows side
    // by side over the entries all of them have, then each its own rest.
    i32 shortest = end[0] - from[0];
    for (i32 k = 1; k < count; ++k) shortest = std::min(shortest, end[k] - from[k]);
    double t[MostWindows] = {};
    const double* v = b->values.data();
    if (count == MostWindows) {
        for (i32 j = 0; j < shortest; ++j) {
#pragma GCC unroll 8
            for (i32 k = 0; k < MostWindows; ++k) t[k] += v[from[k] + j];
        }
    } else {
        for (i32 j = 0; j < shortest; ++j)
            for (i32 k = 0; k < count; ++k) t[k] += v[from[k] + j];
    }
    for (i32 k = 0; k < count; ++k) {
        double x = t[k];
        for (i32 i = from[k] + shortest; i < end[k]; ++i) x += v[i];
        sums[k] = x;
    }
    return 1;
}

i32 ColumnBlockCount(i32 book, i32 sheet, const Area& a, i32 all, i64* count) {
    i32 span[2];
    if (i64(a.lastColumn) - a.firstColumn + 1 > WidestBlockArea || !AreaRows(book, sheet, a, span)) return 0;
    i64 n = 0;
    i32 served = 1;
    for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) {
        BlockRange r{};
        if (!BlockRows(book, sheet, c, span, &r)) served = 0;
        if (served)
            n +=
                all ? r.end - r.first : r.block->numbersBefore[size_t(r.end)] - r.block->numbersBefore[size_t(r.first)];
    }
    *count = n;
    return served;
}

ColumnBlockTally* ColumnBlockTallyFor(i32 book, i32 sheet, i32 col, u64 stamp, const std::u16string& key) {
    if (Blocks == nullptr) return nullptr;
    ColumnBlock* b = BlockSlot(book, sheet, col);
    if (!b->built || b->stamp != stamp || b->book != book || b->sheet != sheet || b->column != col) return nullptr;
    for (auto& t : b->tallies)
        if (t.first == key) return &t.second;
    // A few criteria per column; past them the oldest goes.
    try {
        if (b->tallies.size() >= 8) {
            HeldTallyBytes -= b->tallies.front().second.held;
            b->tallies.erase(b->tallies.begin());
        }
        b->tallies.emplace_back(key, ColumnBlockTally{});
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return &b->tallies.back().second;
}

i32 ColumnBlockTallyReserve(ColumnBlockTally* t, i64 bytes) {
    if (HeldTallyBytes + bytes > MostTallyBytes) return 0;
    HeldTallyBytes += bytes;
    t->held += bytes;
    return 1;
}

void ReleaseColumnBlocks() {
    delete[] Blocks;
    Blocks = nullptr;
    HeldCells = 0;
    HeldTallyBytes = 0;
}
