// The walk over the values behind reference and array operands, and the SUM
// attribute built on it.  A formula cell the walk meets still waiting is
// calculated through the engine table (Engine.EnsureCellCalculated), as the
// evaluator does, so that the walk does not call the recalculation back.
#include "formula/valuewalk.h"

#include <cmath>
#include <cstring>

#include "formula/columnblocks.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/numbercollect.h"
#include "model/workbook.h"

namespace {

// Visits the stored values of area on (book, sheet), row by row, cut to the
// sheet's last used row; empty positions are skipped since every walk
// skips empty cells.
i32 WalkArea(i32 book, i32 sheet, const Area* src, ValueVisitor visit, void* state) {
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr) return 1;
    Area a = *src;
    NormalizeArea(&a);
    // The columns' blocks, where they serve: the same values in the same
    // order, read from contiguous runs instead of the cells.
    if (RangeIndexesUsable && i64(a.lastColumn) - a.firstColumn < WidestBlockArea) {
        ColumnBlockView views[WidestBlockArea];
        if (ColumnBlockAreaEntries(book, sheet, a, views)) {
            CellValue number{};
            number.tag = ValNumber;
            return ForEntriesInWalkOrder(views, a.lastColumn - a.firstColumn + 1, [&](i32 c, i32 i) {
                const ColumnBlockView& v = views[c];
                if (v.kinds[i] != BlockNumber) return visit(v.cells[i], state);
                number.number = v.values[i];
                return visit(&number, state);
            });
        }
    }
    i32 span[2] = {a.firstRow, a.lastRow};
    ClipSpanToLastUsedRow(g, span);
    a.lastRow = span[1];
    i32 i = 0;
    FindCellNear(&g->cells, a.firstRow, a.firstColumn, &i);
    for (; i < g->cells.count; ++i) {
        Cell* cell = g->cells.data[i];
        if (cell->row > a.lastRow) break;
        if (cell->column < a.firstColumn) continue;
        if (cell->column > a.lastColumn) {
            // Skip to the next row's first column.
            if (cell->row >= a.lastRow) break;
            // The next row's first column: a few steps in place, then a
            // binary search.
            i32 j = i + 1, k = 0;
            while (k < 8 && j < g->cells.count &&
                   (g->cells.data[j]->row == cell->row ||
                    (g->cells.data[j]->row == cell->row + 1 && g->cells.data[j]->column < a.firstColumn))) {
                ++j;
                ++k;
            }
            if (k == 8) FindCellIndex(&g->cells, cell->row + 1, a.firstColumn, &j);
            i = j - 1;
            continue;
        }
        if (cell->calcState < CalcDone && CellHasFormula(cell)) {
            Engine.EnsureCellCalculated(book, sheet, cell);
            if (i >= g->cells.count || g->cells.data[i] != cell) return 1;
        }
        if (cell->value.tag == ValEmpty) continue;
        if (!visit(&cell->value, state)) return 0;
    }
    return 1;
}

struct SumState {
    double total;
    CellValue* error;
};
i32 VisitSum(const CellValue* v, void* p) {
    SumState* s = static_cast<SumState*>(p);
    if (v->tag == ValNumber)
        s->total += v->number;
    else if (v->tag == ValError) {
        CopyValue(s->error, v);
        return 0;
    }
    return 1;
}

// The sums of areas taken during the recalculation walk, shared by every
// formula that sums the same area of a worksheet (ten thousand cells of
// =SUM($A$1:$A$1000) walk the thousand cells once).  A sum stands on the
// rules of the functions' range indexes: only while the walk runs, and
// while neither the cell store's generation, nor the sheet's cell count,
// nor the counts of results stored in the area's columns moved since it
// was taken (after its own walk, which may have calculated cells of the
// area).  Its value is what the walk gave, the walk's order and all.
constexpr i32 SumMemoSlots = 256;
constexpr i64 SmallestMemoArea = 32;
constexpr i32 WidestMemoArea = 64;

struct AreaSumMemo {
    i32 kind = AreaSumAttribute;
    i32 book = -1, sheet = -1, lastSheet = -1; // sheet to lastSheet: the area's sheets
    Area area{};
    u64 store = 0, results = 0;
    i64 cellCount = -1; // over the sheets
    u32 error = 0; // an error's index plus one, else 0: total holds the sum
    double total = 0;
};
AreaSumMemo SumMemos[SumMemoSlots];

AreaSumMemo* SumMemoSlot(const AreaPlanes& p, const Area& a, i32 kind) {
    u64 h = (u64(u32(kind)) * 1000003u + u32(p.book)) * 1000003u + u32(p.firstSheet);
    // One sheet's areas keep the slots they had before spans of sheets.
    if (p.lastSheet != p.firstSheet) h = h * 1000003u + u32(p.lastSheet);
    h = h * 1000003u + u32(a.firstRow);
    h = h * 1000003u + u32(a.lastRow);
    h = h * 1000003u + u32(a.firstColumn);
    h = h * 1000003u + u32(a.lastColumn);
    return &SumMemos[(h ^ (h >> 29)) & (SumMemoSlots - 1)];
}
AreaSumMemo* SumMemoSlot(i32 book, i32 sheet, const Area& a, i32 kind = AreaSumAttribute) {
    return SumMemoSlot(AreaPlanes{book, sheet, sheet}, a, kind);
}

// 1 when sums of area a may be shared now (during the walk, an area neither
// small nor wide).
i32 MemoSized(const Area& a) {
    const i64 rows = i64(a.lastRow) - a.firstRow + 1, cols = i64(a.lastColumn) - a.firstColumn + 1;
    return RangeIndexesUsable && cols <= WidestMemoArea && rows * cols >= SmallestMemoArea;
}

// The memo slot for summing area (normalised) on (book, sheet) now, or null
// when sums may not be shared (outside the walk, a small or wide area, a
// macro sheet, whose cells change as its macros run).
AreaSumMemo* SumMemoFor(i32 book, i32 sheet, const Area& a, SheetGrid** grid, i32 kind = AreaSumAttribute) {
    if (!MemoSized(a)) return nullptr;
    const Sheet* s = SheetAt(book, sheet);
    *grid = s != nullptr && IsWorksheet(s) ? GridOfSheet(book, sheet) : nullptr;
    return *grid != nullptr ? SumMemoSlot(book, sheet, a, kind) : nullptr;
}

i32 SumMemoGood(const AreaSumMemo* m, i32 book, i32 sheet, const Area& a, const SheetGrid* g,
                i32 kind = AreaSumAttribute) {
    return m->kind == kind && m->book == book && m->sheet == sheet && m->lastSheet == sheet &&
           AreasEqual(&m->area, &a) && m->store == CellStoreGeneration &&
           m->cellCount == g->cells.count && m->results == AreaResultStamp(book, sheet, a);
}

// Sliding windows: when the sums walked one after the other are of one
// column's areas of one height, each the same number of rows further down
// than the last, and their sums are not exact, the next windows at that
// step are summed together with this one, side by side over the column's
// block (each window's additions the walk's own, in its order), and kept
// for their formulas as any kept sum is.
constexpr i32 LongestSumStep = 64;
struct LastWindow {
    i32 book = -1, sheet = -1;
    Area area{-1, -1, -1, -1};
    i32 step = 0; // the step of the windows summed ahead, else 0
    i32 rest = 0;  // windows left to sum one by one, after windows whose sums were exact
};
LastWindow LastSummed;
// After a window whose sum was exact (one subtraction), the next ones are
// summed one by one for a while before the windows are tried again.
constexpr i32 ExactRest = 64;

// 1 with v the sum of area a when the windows were summed here.
i32 SumWindows(CellValue* v, const EvalContext* ctx, const Area& a) {
    const LastWindow last = LastSummed;
    LastSummed = LastWindow{ctx->workbook, ctx->sheet, a, 0, 0};
    const i32 height = a.lastRow - a.firstRow + 1, step = a.firstRow - last.area.firstRow;
    if (a.firstColumn != a.lastColumn || height < SmallestMemoArea || last.book != ctx->workbook ||
        last.sheet != ctx->sheet || last.area.firstColumn != a.firstColumn || last.area.lastColumn != a.lastColumn ||
        last.area.lastRow - last.area.firstRow + 1 != height || step < 1 || step > LongestSumStep ||
        (last.step != 0 && step != last.step))
        return 0;
    if (last.rest > 0) {
        LastSummed.rest = last.rest - 1;
        return 0;
    }
    double sums[MostWindows];
    u32 errors[MostWindows];
    const AreaResultStart start = StartAreaResult(ctx);
    const ColumnWindows windows{.book = ctx->workbook,
                                .sheet = ctx->sheet,
                                .column = a.firstColumn,
                                .firstRow = a.firstRow,
                                .lastRow = a.lastRow,
                                .step = step,
                                .count = MostWindows};
    if (!ColumnBlockWindowSums(windows, sums, errors)) {
        LastSummed.rest = ExactRest;
        return 0;
    }
    for (i32 k = MostWindows - 1; k >= 0; --k) {
        CellValue out{};
        if (errors[k] != 0)
            SetError(&out, errors[k] - 1);
        else
            SetNumber(&out, sums[k]);
        const Area w{a.firstRow + k * step, a.lastRow + k * step, a.firstColumn, a.lastColumn};
        KeepAreaResult(AreaSumAttribute, ctx, &w, start, &out);
        if (k == 0) SwapValues(v, &out);
        ClearValue(&out);
    }
    LastSummed.area = Area{a.firstRow + (MostWindows - 1) * step, a.lastRow + (MostWindows - 1) * step, a.firstColumn,
                           a.lastColumn};
    LastSummed.step = step;
    return 1;
}

// Sums area a of the context's sheet into v (a number, or the first error
// met), through the memo where it may serve.
void SumArea(CellValue* v, const EvalContext* ctx) {
    Area a = *v->area;
    NormalizeArea(&a);
    SheetGrid* g = nullptr;
    AreaSumMemo* memo = SumMemoFor(ctx->workbook, ctx->sheet, a, &g);
    if (memo != nullptr && SumMemoGood(memo, ctx->workbook, ctx->sheet, a, g)) {
        if (memo->error != 0)
            SetError(v, memo->error - 1);
        else
            SetNumber(v, memo->total);
        return;
    }
    if (memo != nullptr && SumWindows(v, ctx, a)) return;
    CellValue err{};
    SumState s{0, &err};
    // The columns' blocks, where they serve: the walk's sum without the walk.
    const i32 served = ColumnBlockSum(ctx->workbook, ctx->sheet, a, &s.total, &err);
    if (served != 0) {
        if (memo != nullptr)
            *memo = AreaSumMemo{.book = ctx->workbook,
                                .sheet = ctx->sheet,
                                .lastSheet = ctx->sheet,
                                .area = a,
                                .store = CellStoreGeneration,
                                .results = AreaResultStamp(ctx->workbook, ctx->sheet, a),
                                .cellCount = g->cells.count,
                                .error = served == 2 ? err.error + 1 : 0,
                                .total = s.total};
        if (served == 2) {
            SwapValues(v, &err);
            ClearValue(&err);
            return;
        }
        SetNumber(v, s.total);
        return;
    }
    // A walk during which cells came or went (a calculation on the way
    // changed the sheet) is not kept.
    const u64 store = CellStoreGeneration;
    const i32 cellCount = g != nullptr ? g->cells.count : -1;
    const i32 whole = WalkArea(ctx->workbook, ctx->sheet, v->area, VisitSum, &s);
    if (memo != nullptr && (whole || err.tag == ValError) && CellStoreGeneration == store &&
        g == GridOfSheet(ctx->workbook, ctx->sheet) && g->cells.count == cellCount) {
        *memo = AreaSumMemo{.book = ctx->workbook,
                            .sheet = ctx->sheet,
                            .lastSheet = ctx->sheet,
                            .area = a,
                            .store = store,
                            .results = AreaResultStamp(ctx->workbook, ctx->sheet, a),
                            .cellCount = cellCount,
                            .error = whole ? 0 : err.error + 1,
                            .total = s.total};
    }
    if (!whole) {
        SwapValues(v, &err);
        ClearValue(&err);
        return;
    }
    SetNumber(v, s.total);
}

} // namespace

namespace {

// The sheets' summed cell counts and result stamps over area a, with the
// first sheet's grid: 0 when one of the sheets is not a worksheet with
// cells.
struct PlanesNow {
    const SheetGrid* grid;
    i64 cellCount;
    u64 results;
};
i32 TakePlanesNow(const AreaPlanes& p, const Area& a, PlanesNow* now) {
    *now = PlanesNow{nullptr, 0, 0};
    for (i32 s = p.firstSheet; s <= p.lastSheet; ++s) {
        const Sheet* sheet = SheetAt(p.book, s);
        const SheetGrid* g = sheet != nullptr && IsWorksheet(sheet) ? GridOfSheet(p.book, s) : nullptr;
        if (g == nullptr) return 0;
        if (s == p.firstSheet) now->grid = g;
        now->cellCount += g->cells.count;
        now->results += AreaResultStamp(p.book, s, a);
    }
    return p.firstSheet <= p.lastSheet;
}

} // namespace

i32 FindPlanesResult(i32 kind, const AreaPlanes& p, const Area* area, CellValue* out) {
    Area a = *area;
    NormalizeArea(&a);
    if (!MemoSized(a)) return 0;
    const AreaSumMemo* m = SumMemoSlot(p, a, kind);
    if (m->kind != kind || m->book != p.book || m->sheet != p.firstSheet || m->lastSheet != p.lastSheet ||
        !AreasEqual(&m->area, &a) || m->store != CellStoreGeneration)
        return 0;
    PlanesNow now{};
    if (!TakePlanesNow(p, a, &now) || m->cellCount != now.cellCount || m->results != now.results) return 0;
    if (m->error != 0)
        SetError(out, m->error - 1);
    else
        SetNumber(out, m->total);
    return 1;
}

i32 FindAreaResult(i32 kind, const EvalContext* ctx, const Area* area, CellValue* out) {
    return FindPlanesResult(kind, AreaPlanes{ctx->workbook, ctx->sheet, ctx->sheet}, area, out);
}

AreaResultStart StartPlanesResult(const AreaPlanes& p) {
    AreaResultStart start{CellStoreGeneration, nullptr, 0};
    for (i32 s = p.firstSheet; s <= p.lastSheet; ++s) {
        const SheetGrid* g = GridOfSheet(p.book, s);
        if (g == nullptr) return AreaResultStart{CellStoreGeneration, start.grid, -1};
        if (s == p.firstSheet) start.grid = g;
        start.cellCount += g->cells.count;
    }
    return start;
}

AreaResultStart StartAreaResult(const EvalContext* ctx) {
    return StartPlanesResult(AreaPlanes{ctx->workbook, ctx->sheet, ctx->sheet});
}

void KeepPlanesResult(i32 kind, const AreaPlanes& p, const Area* area, const AreaResultStart& start,
                      const CellValue* result) {
    if (result->tag != ValNumber && result->tag != ValError) return;
    Area a = *area;
    NormalizeArea(&a);
    PlanesNow now{};
    // Kept only when no cell came or went while it was taken.
    if (!MemoSized(a) || !TakePlanesNow(p, a, &now) || now.grid != start.grid ||
        CellStoreGeneration != start.store || now.cellCount != start.cellCount)
        return;
    *SumMemoSlot(p, a, kind) = AreaSumMemo{.kind = kind,
                                           .book = p.book,
                                           .sheet = p.firstSheet,
                                           .lastSheet = p.lastSheet,
                                           .area = a,
                                           .store = start.store,
                                           .results = now.results,
                                           .cellCount = start.cellCount,
                                           .error = result->tag == ValError ? result->error + 1 : 0,
                                           .total = result->tag == ValNumber ? result->number : 0};
}

void KeepAreaResult(i32 kind, const EvalContext* ctx, const Area* area, const AreaResultStart& start,
                    const CellValue* result) {
    KeepPlanesResult(kind, AreaPlanes{ctx->workbook, ctx->sheet, ctx->sheet}, area, start, result);
}

i32 SumReferenceListByBlocks(const CellValue* refList, CellValue* result, const EvalContext* ctx) {
    if (!RangeIndexesUsable || refList->tag != ValRefList) return 0;
    SheetSpan span{ctx->workbook, 0, 0, 0};
    if (!ResolveExternSheet(i32(refList->refs->externSheet), &span) || span.firstSheet < 0) return 0;
    Workbook* wb = BookAt(span.book);
    if (wb == nullptr) return 0;
    // Blocks read nothing that the walk would calculate, so a refusal part
    // of the way leaves the walk from the start to do.
    double total = 0;
    for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
        if (s >= wb->sheets.count || !IsGridSheet(wb->sheets.data[s])) continue;
        for (i32 k = 0; k < refList->refs->areas.count; ++k) {
            Area a = *refList->refs->areas.data[k];
            NormalizeArea(&a);
            CellValue err{};
            const i32 served = ColumnBlockSum(span.book, s, a, &total, &err);
            if (served == 0) return 0;
            if (served == 2) {
                SwapValues(result, &err);
                ClearValue(&err);
                return 1;
            }
        }
    }
    SetNumber(result, total);
    return 1;
}

namespace {

i32 SameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

inline void FoldOne(TailFold fold, double x, double* v, i64* n) {
    ++*n;
    switch (fold) {
        case TailSum: *v += x; break;
        case TailSumSquares: *v += x * x; break;
        case TailProduct: *v *= x; break;
        case TailMean: *v = (x - *v) / double(*n) + *v; break;
    }
}

// The exponent of the lowest set bit of a finite x other than 0.
i32 LowestBitExponent(double x) {
    int e = 0;
    const double f = std::frexp(x, &e);
    const u64 m = u64(std::fabs(std::ldexp(f, 53)));
    return e - 53 + __builtin_ctzll(m);
}

// A sum of rows times the terms of xs[0 .. k) (each x, or x * x for the
// squares) onto *v whose every step is exact: every term and *v multiples of one power of two, and no partial
// sum too large to hold every bit.  Then each step's sum is the exact one
// and the whole is *v + rows * (the row's sum), computed exactly.  0 when
// that does not hold (nothing changed).
i32 ExactRowSums(TailFold fold, const double* xs, i32 k, u64 rows, double* v) {
    auto term = [&](i32 i) { return fold == TailSum ? xs[i] : xs[i] * xs[i]; };
    i32 low = INT32_MAX;
    double spread = std::fabs(*v), width = 0;
    if (!std::isfinite(*v)) return 0;
    if (*v != 0) low = LowestBitExponent(*v);
    for (i32 i = 0; i < k; ++i) {
        const double t = term(i);
        if (!std::isfinite(t)) return 0;
        if (t == 0) continue;
        const i32 e = LowestBitExponent(t);
        if (e < low) low = e;
        width += std::fabs(t);
    }
    if (low == INT32_MAX || width == 0) return 0;
    // Rounded bounds, so kept well inside the exact range.
    spread += double(rows) * width;
    if (!(spread * (1 + 1e-9) < std::ldexp(1.0, 52 + low))) return 0;
    double row = 0;
    for (i32 i = 0; i < k; ++i) row += term(i);
    *v = *v + double(rows) * row;
    return 1;
}

// The rows of a sum (of the terms x, or x * x) that leave every step inside
// the binade of *v, taken at once: with u the binade's spacing and *v = m u,
// each step adds round(t / u) u exactly when its sum before rounding stays
// in the binade (and t / u is no tie), so a row adds the same whole number
// of u to m each time, and the rows for which every step stays inside
// follow from m.  The number of rows taken (at most rows), 0 when not even
// the first row stays inside; *v as the steps would leave it.
u64 LeapSumRows(TailFold fold, const double* xs, i32 k, u64 rows, double* v) {
    const double a = std::fabs(*v);
    if (!std::isfinite(a) || a < 0x1p-1020 || a >= 0x1p1020) return 0;
    const double sign = *v < 0 ? -1 : 1;
    const i32 e = std::ilogb(a);
    const double u = std::ldexp(1.0, e - 52);
    const i64 m = i64(a / u);
    constexpr i64 low = i64(1) << 52, high = i64(1) << 53;
    // m + P_i, the row's i-th start, must lie in [2^52 - floor(f_i),
    // 2^53 - floor(f_i) - 1] for every step i of f_i = t_i / u.
    i64 step = 0, least = INT64_MIN, most = INT64_MAX;
    for (i32 i = 0; i < k; ++i) {
        const double t = fold == TailSum ? xs[i] : xs[i] * xs[i];
        const double f = sign * t / u;
        if (!(std::fabs(f) < 0x1p53)) return 0;
        const double whole = std::floor(f), part = f - whole;
        if (part == 0.5) return 0;
        const i64 w = i64(whole);
        if (low - w - step > least) least = low - w - step;
        if (high - w - 1 - step < most) most = high - w - 1 - step;
        step += part < 0.5 ? w : w + 1;
        if (step > high || step < -high) return 0;
    }
    if (m < least || m > most) return 0;
    u64 taken = rows;
    if (step > 0 && u64((most - m) / step) + 1 < taken) taken = u64((most - m) / step) + 1;
    if (step < 0 && u64((m - least) / -step) + 1 < taken) taken = u64((m - least) / -step) + 1;
    *v = sign * (double(m + i64(taken) * step) * u);
    return taken;
}

} // namespace

i32 FoldTailRows(TailFold fold, const double* xs, i32 k, u64 rows, double* v, i64* n) {
    if (k <= 0 || rows == 0) return 1;
    const i32 sum = fold == TailSum || fold == TailSumSquares;
    if (sum && ExactRowSums(fold, xs, k, rows, v)) {
        *n += i64(rows) * k;
        return 1;
    }
    // Row by row, with the value the row before this one started from, and
    // a sum's rows inside one binade at once.  A walk too long to go to its
    // end looks for a shortcut in its first rows.
    double previousStart = *v;
    i32 walkedBefore = 0; // the row before this one was walked
    const u64 budget = u64(k) * rows > MaxTailWalk ? u64(k) * 64 : MaxTailWalk;
    u64 walked = 0;
    for (u64 done = 0; done < rows;) {
        if (sum) {
            const u64 leapt = LeapSumRows(fold, xs, k, rows - done, v);
            if (leapt) {
                done += leapt;
                *n += i64(leapt) * k;
                walkedBefore = 0;
                continue;
            }
        }
        if ((walked += u64(k)) > budget) return 0;
        ArrayElementVisits += u64(k);
        const double start = *v;
        i32 still = 1;
        for (i32 i = 0; i < k; ++i) {
            const double was = *v;
            FoldOne(fold, xs[i], v, n);
            if (!SameBits(*v, was)) still = 0;
        }
        ++done;
        const u64 left = rows - done;
        // A mean's steps shrink as its count grows: a row whose every step
        // left it as it was leaves every later one so.  The other folds are
        // the same map of the value for every row.
        if (still || (fold != TailMean && SameBits(*v, start))) {
            *n += i64(left) * k;
            return 1;
        }
        if (fold != TailMean && walkedBefore && SameBits(*v, previousStart)) {
            // Two rows back where they began: the value alternates.
            *n += i64(left) * k;
            if (left % 2) *v = start;
            return 1;
        }
        previousStart = start;
        walkedBefore = 1;
    }
    return 1;
}

i32 TailRowNumbers(const ValueMatrix* m, i32 booleans, DoubleArray* xs, const CellValue** error) {
    const u64 from = u64(ArrayHeldRows(m)) * m->columns;
    *error = nullptr;
    i32 room = 1;
    for (u32 c = 0; c < m->columns && *error == nullptr; ++c) {
        const CellValue* e = m->elements.data[from + c];
        ++ArrayElementVisits;
        if (e->tag == ValError)
            *error = e;
        else if ((e->tag == ValNumber || (e->tag == ValBoolean && booleans)) &&
                 !DoubleArrayAppend(xs, e->tag == ValNumber ? e->number : e->boolean ? 1 : 0))
            room = 0;
    }
    return room;
}

i32 FoldArrayPlaces(const CellValue* v, TailFold fold, double* total, i64* count, CellValue* error) {
    const ValueMatrix* m = v->array;
    const i32 heldCount = i32(u64(ArrayHeldRows(m)) * m->columns);
    for (i32 i = 0; i < m->elements.count && i < heldCount; ++i) {
        const CellValue* e = m->elements.data[i];
        if (m->tailRows) ++ArrayElementVisits;
        if (e->tag == ValNumber) {
            FoldOne(fold, e->number, total, count);
        } else if (e->tag == ValError) {
            CopyValue(error, e);
            return 0;
        }
    }
    if (!m->tailRows) return 1;
    // The tail's row: its numbers up to its first error, once for every
    // row of the tail (an error there is met in its first row).
    DoubleArray row{};
    const CellValue* stop = nullptr;
    const i32 failed = !TailRowNumbers(m, 0, &row, &stop);
    if (failed || !FoldTailRows(fold, row.data, row.count, stop ? 1 : m->tailRows, total, count)) {
        DoubleArrayClear(&row, 1);
        RefuseArray(error);
        return 0;
    }
    DoubleArrayClear(&row, 1);
    if (stop == nullptr) return 1;
    CopyValue(error, stop);
    return 0;
}

i32 WalkReferenceValues(CellValue* slot, const EvalContext* ctx, ValueVisitor visit, void* state, CellValue* error) {
    switch (slot->tag) {
        case ValArray: {
            // An element of an array's tail stands for every row of it.
            ValueMatrix* m = slot->array;
            for (i32 i = 0; i < m->elements.count; ++i)
                for (u64 w = ArrayPlaceWeight(m, i); w > 0; --w)
                    if (!visit(m->elements.data[i], state)) return 0;
            return 1;
        }
        case ValArea:
            if (SheetAt(ctx->workbook, ctx->sheet) == nullptr) {
                SetErrRef(error);
                return 0;
            }
            return WalkArea(ctx->workbook, ctx->sheet, slot->area, visit, state);
        case ValRefList: {
            SheetSpan span{ctx->workbook, 0, 0, 0};
            if (!ResolveExternSheet(i32(slot->refs->externSheet), &span) || span.firstSheet < 0) {
                SetErrRef(error);
                return 0;
            }
            Workbook* wb = BookAt(span.book);
            for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
                if (wb == nullptr || s >= wb->sheets.count || !IsGridSheet(wb->sheets.data[s])) continue;
                for (i32 k = 0; k < slot->refs->areas.count; ++k)
                    if (!WalkArea(span.book, s, slot->refs->areas.data[k], visit, state)) return 0;
            }
            return 1;
        }
        default: return 1;
    }
}

void SumOneValue(CellValue* v, const EvalContext* ctx) {
    switch (v->tag) {
        case ValString:
        case ValBoolean: CoerceValue(v, ValNumber, ctx); return;
        case ValRefList: {
            CellValue out{};
            if (!SumReferenceListByBlocks(v, &out, ctx)) SumReferenceList(v, &out, ctx);
            SwapValues(v, &out);
            ClearValue(&out);
            return;
        }
        case ValArea:
        case ValArray: {
            CellValue err{};
            SumState s{0, &err};
            if (v->tag == ValArea && SheetAt(ctx->workbook, ctx->sheet) == nullptr) {
                SetErrRef(v);
                return;
            }
            if (v->tag == ValArea) {
                SumArea(v, ctx);
                return;
            }
            if (ArrayHasTail(v)) {
                double total = 0;
                i64 count = 0;
                if (FoldArrayPlaces(v, TailSum, &total, &count, &err))
                    SetNumber(v, total);
                else
                    SwapValues(v, &err);
                ClearValue(&err);
                return;
            }
            if (!WalkReferenceValues(v, ctx, VisitSum, &s, &err)) {
                SwapValues(v, &err);
                ClearValue(&err);
                return;
            }
            SetNumber(v, s.total);
            return;
        }
        default: return;
    }
}
