// Averages, counts, deviation statistics, FREQUENCY, GCD and AND; extremes,
// median, modes, k-th values, kurtosis and skewness, variances and
// deviations, the trimmed mean and STANDARDIZE.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "foundation/arrays.h"
#include "formula/columnblocks.h"
#include "formula/valuewalk.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "functions/refs.h"
#include "functions/numberwalk.h"
#include "functions/walks.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheet.h"
#include "model/cell.h"
#include "model/workbook.h"
#include "numeric/statistics.h"

namespace {

constexpr WalkPolicy AveragePolicy{DirectToNumber, 0, 0, 0, 0};
constexpr WalkPolicy AverageAPolicy{DirectToNumber, 1, 1, 0, 0};

i32 SpreadOfArguments(const BodyCall& call, const WalkPolicy& rule, i32 moments, CentralMoments* m, double* absSum,
                      i64* n);

struct Running {
    i32 n;
    double m, M;
};

// The terms of the geometric and harmonic means, of positive numbers.
i32 LogTerm(double x, double* t, CellValue* result) {
    if (!(x > 0)) {
        SetErrNum(result);
        return 0;
    }
    *t = std::log(x);
    return 1;
}

i32 ReciprocalTerm(double x, double* t, CellValue* result) {
    if (!(x > 0)) {
        SetErrNum(result);
        return 0;
    }
    *t = 1 / x;
    return 1;
}

i32 VisitCollect(double x, void* p, CellValue* result) {
    if (!DoubleArrayAppend(static_cast<DoubleArray*>(p), x)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

i32 VisitAnd(double x, void* p, CellValue*) {
    Running* r = static_cast<Running*>(p);
    ++r->n;
    if (x == 0) r->m = 0;
    return 1;
}

// Sliding windows: when the formulas walked one after the other average
// areas of one size, each the same number of rows further down than the
// last (=AVERAGE(A1:A1000), =AVERAGE(A2:A1001), ...), the running means of
// the next windows at that step are taken together with this one, side by
// side over the columns' blocks: each window's mean is the very sequence
// of steps its own walk takes, but the steps of different windows overlap
// in the processor, where one window's steps wait on each other.  The
// means taken ahead are kept for their formulas as any kept average is.
constexpr i32 WindowsAhead = 8;
constexpr i32 SmallestWindow = 32;
constexpr i32 LongestStep = 64;

struct LastWindow {
    AreaPlanes planes{-1, -1, -1};
    Area area{-1, -1, -1, -1};
    i32 step = 0; // the step of the windows taken ahead, else 0
};
LastWindow LastAveraged[2]; // AVERAGE, AVERAGEA

// The entries of area a of one sheet in the walk's order, as the running
// means read them: one column's block as it stands, several columns'
// merged row by row.  0 when blocks do not serve.
struct WalkEntries {
    const double* values;
    const u8* kinds;
    const i32* rows;
    const CellValue* const* cells;
    i32 count;
    std::vector<double> mergedValues;
    std::vector<u8> mergedKinds;
    std::vector<i32> mergedRows;
    std::vector<const CellValue*> mergedCells;
};
i32 TakeWalkEntries(i32 book, i32 sheet, const Area& a, WalkEntries* e) {
    ColumnBlockView views[WidestBlockArea];
    if (!ColumnBlockAreaEntries(book, sheet, a, views)) return 0;
    const i32 width = a.lastColumn - a.firstColumn + 1;
    if (width == 1) {
        e->values = views[0].values;
        e->kinds = views[0].kinds;
        e->rows = views[0].rows;
        e->cells = views[0].cells;
        e->count = views[0].count;
        return 1;
    }
    e->mergedValues.clear();
    e->mergedKinds.clear();
    e->mergedRows.clear();
    e->mergedCells.clear();
    try {
        ForEntriesInWalkOrder(views, width, [&](i32 c, i32 i) {
            e->mergedValues.push_back(views[c].values[i]);
            e->mergedKinds.push_back(views[c].kinds[i]);
            e->mergedRows.push_back(views[c].rows[i]);
            e->mergedCells.push_back(views[c].cells[i]);
            return 1;
        });
    } catch (const std::bad_alloc&) {
        return 0;
    }
    e->values = e->mergedValues.data();
    e->kinds = e->mergedKinds.data();
    e->rows = e->mergedRows.data();
    e->cells = e->mergedCells.data();
    e->count = i32(e->mergedRows.size());
    return 1;
}

// 1 when the mean of area (normalised) over the sheets of planes was taken
// here with those of the next windows, result set; 0 when the caller walks.
// With withA set, the mean of AVERAGEA: text counts 0, booleans 1 and 0, the
// sum is t = t + x and the mean t / n.  The walk goes sheet by sheet, so
// each window's running mean goes on from one sheet's entries to the next
// sheet's, and the first error met on any sheet ends it.
i32 AverageWindows(const Area& a, const AreaPlanes& planes, const AreaResultStart& start, CellValue* result,
                   i32 withA) {
    LastWindow& latest = LastAveraged[withA != 0];
    const LastWindow last = latest;
    latest = LastWindow{planes, a, 0};
    const i32 height = a.lastRow - a.firstRow + 1, width = a.lastColumn - a.firstColumn + 1;
    if (!RangeIndexesUsable || width > WidestBlockArea || i64(height) * width < SmallestWindow) return 0;
    const i32 step = a.firstRow - last.area.firstRow;
    if (last.planes.book != planes.book || last.planes.firstSheet != planes.firstSheet ||
        last.planes.lastSheet != planes.lastSheet || last.area.firstColumn != a.firstColumn ||
        last.area.lastColumn != a.lastColumn || last.area.lastRow - last.area.firstRow + 1 != height || step < 1 ||
        step > LongestStep || (last.step != 0 && step != last.step) ||
        i64(a.lastRow) + i64(WindowsAhead - 1) * step > MaxRow)
        return 0;
    const Area every{a.firstRow, a.lastRow + (WindowsAhead - 1) * step, a.firstColumn, a.lastColumn};
    // n as the walk's count (exact as a double), m = (x - m) / n + m; for
    // AVERAGEA m is the sum (adding 0 past a window's end changes no sum
    // from +0).  ended[k] when the window met its first error, a copy of it
    // in errors[k].  A sheet's entries are read before the next sheet's
    // block is taken, which may take the earlier one's place; blocks that do
    // not serve a sheet leave the whole walk to the caller.
    double m[WindowsAhead] = {}, n[WindowsAhead] = {};
    i32 ended[WindowsAhead] = {};
    CellValue errors[WindowsAhead] = {};
    auto dropErrors = [&] {
        for (CellValue& v : errors) ClearValue(&v);
    };
    WalkEntries e{};
    for (i32 s = planes.firstSheet; s <= planes.lastSheet; ++s) {
        if (!TakeWalkEntries(planes.book, s, every, &e)) {
            dropErrors();
            return 0;
        }
        const double* values = e.values;
        const u8* kinds = e.kinds;
        const i32* rows = e.rows;
        // Each window's entries on this sheet, up to its first error; none
        // for a window ended on an earlier sheet.
        i32 from[WindowsAhead], stop[WindowsAhead];
        i32 longest = 0;
        for (i32 k = 0; k < WindowsAhead; ++k) {
            from[k] = i32(std::lower_bound(rows, rows + e.count, a.firstRow + k * step) - rows);
            const i32 end = i32(std::lower_bound(rows, rows + e.count, a.lastRow + k * step + 1) - rows);
            stop[k] = ended[k] ? from[k] : end;
            for (i32 i = from[k]; i < stop[k]; ++i)
                if (kinds[i] == BlockError) {
                    stop[k] = i;
                    ended[k] = 1;
                    CopyValue(&errors[k], e.cells[i]);
                    break;
                }
            longest = std::max(longest, stop[k] - from[k]);
        }
        for (i32 j = 0; withA && j < longest; ++j) {
#pragma GCC unroll 8
            for (i32 k = 0; k < WindowsAhead; ++k) {
                const i32 i = from[k] + j;
                const i32 take = i < stop[k];
                m[k] += take ? (kinds[i] == BlockTrue ? 1.0 : values[i]) : 0.0;
                n[k] += take;
            }
        }
        for (i32 j = 0; !withA && j < longest; ++j) {
#pragma GCC unroll 8
            for (i32 k = 0; k < WindowsAhead; ++k) {
                const i32 i = from[k] + j;
                const i32 take = i < stop[k] && kinds[i] == BlockNumber;
                const double x = take ? values[i] : 0;
                const double c = n[k] + 1;
                const double next = (x - m[k]) / c + m[k];
                m[k] = take ? next : m[k];
                n[k] = take ? c : n[k];
            }
        }
    }
    for (i32 k = WindowsAhead - 1; k >= 0; --k) {
        CellValue out{};
        if (ended[k])
            SwapValues(&out, &errors[k]);
        else if (n[k] == 0)
            SetErrDivZero(&out);
        else
            SetNumber(&out, withA ? m[k] / n[k] : m[k]);
        const Area w{a.firstRow + k * step, a.lastRow + k * step, a.firstColumn, a.lastColumn};
        if (k == 0)
            SwapValues(result, &out);
        else
            KeepPlanesResult(withA ? AreaAverageA : AreaAverage, planes, &w, start, &out);
        ClearValue(&out);
    }
    dropErrors();
    // The next window not taken ahead comes one step after the last taken.
    latest.area = Area{a.firstRow + (WindowsAhead - 1) * step, a.lastRow + (WindowsAhead - 1) * step, a.firstColumn,
                       a.lastColumn};
    latest.step = step;
    return 1;
}

// The worksheets of a 3-D reference list of one area, as AverageWindows
// takes them: 0 when the list is not one area on worksheets only.
i32 RefListPlanes(const CellValue* v, const EvalContext* ctx, AreaPlanes* planes) {
    if (v->tag != ValRefList || v->refs->areas.count != 1) return 0;
    SheetSpan span{ctx->workbook, 0, 0, 0};
    if (!ResolveExternSheet(i32(v->refs->externSheet), &span) || span.firstSheet < 0 ||
        span.lastSheet < span.firstSheet)
        return 0;
    for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
        const Sheet* sheet = SheetAt(span.book, s);
        if (sheet == nullptr || !IsWorksheet(sheet)) return 0;
    }
    *planes = AreaPlanes{span.book, span.firstSheet, span.lastSheet};
    return 1;
}

} // namespace

namespace {

// AVERAGE (withA 0) and AVERAGEA (1).  One area alone: the average another
// formula took of it, or the windows, may serve.  AVERAGE keeps a running
// mean; AVERAGEA divides the sum.
void AverageOfArguments(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 withA) {
    const auto kind = withA ? AreaAverageA : AreaAverage;
    // One area alone, on the context's sheet or on the sheets of a 3-D
    // reference.
    AreaPlanes planes{ctx->workbook, ctx->sheet, ctx->sheet};
    const Area* area = nullptr;
    if (argc == 1 && args[0].tag == ValArea && SheetAt(ctx->workbook, ctx->sheet) != nullptr)
        area = args[0].area;
    else if (argc == 1 && RefListPlanes(&args[0], ctx, &planes))
        area = args[0].refs->areas.data[0];
    if (area != nullptr && FindPlanesResult(kind, planes, area, result)) return;
    const AreaResultStart start = StartPlanesResult(planes);
    if (area != nullptr) {
        Area a = *area;
        NormalizeArea(&a);
        if (AverageWindows(a, planes, start, result, withA)) {
            KeepPlanesResult(kind, planes, area, start, result);
            return;
        }
    }
    i64 n = 0;
    double m = 0;
    const BodyCall call{args, argc, result, ctx};
    if (withA ? SumOfArguments(call, AverageAPolicy, &n, &m) : RunningMeanOfArguments(call, AveragePolicy, &n, &m)) {
        if (n == 0)
            SetErrDivZero(result);
        else
            SetNumber(result, withA ? m / double(n) : m);
    }
    if (area != nullptr) KeepPlanesResult(kind, planes, area, start, result);
}

} // namespace

void FnAVERAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    AverageOfArguments(args, argc, result, ctx, 0);
}

void FnAVERAGEA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    AverageOfArguments(args, argc, result, ctx, 1);
}

void FnAVEDEV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CentralMoments m;
    double d = 0;
    i64 n = 0;
    if (SpreadOfArguments({args, argc, result, ctx}, AveragePolicy, MomentsAbsolute, &m, &d, &n))
        n == 0 ? SetErrNum(result) : SetNumber(result, d / double(n));
}

void FnDEVSQ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CentralMoments m;
    double unused = 0;
    i64 n = 0;
    if (SpreadOfArguments({args, argc, result, ctx}, AveragePolicy, 0, &m, &unused, &n))
        n == 0 ? SetErrNum(result) : SetNumber(result, m.sum2);
}

void FnGEOMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i64 n = 0;
    double m = 0;
    if (!RunningMeanOfTerms({args, argc, result, ctx}, AveragePolicy, LogTerm, &n, &m)) return;
    if (n == 0) return SetErrNum(result);
    SetNumber(result, std::exp(m));
}

void FnHARMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i64 n = 0;
    double m = 0;
    if (!RunningMeanOfTerms({args, argc, result, ctx}, AveragePolicy, ReciprocalTerm, &n, &m)) return;
    if (n == 0) return SetErrNA(result);
    SetNumber(result, 1 / m);
}

void FnAND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    constexpr WalkPolicy policy{DirectToBoolean, 0, 1, 1, 0};
    Running r{0, 1, 0};
    if (!WalkArgumentValuesOnce({args, argc, result, ctx}, policy, VisitAnd, &r)) return;
    if (r.n == 0) return SetErrValue(result);
    SetBoolean(result, r.m != 0);
}

void FnCOUNT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CountArgumentValues(a, n, r, c, 0); }
void FnCOUNTA(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CountArgumentValues(a, n, r, c, 1); }

void FnCOUNTBLANK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrRef(result);
    SheetArea ref;
    if (!OneAreaReference(&args[0], ctx, &ref, result, ErrRef)) return;
    double whole =
        (double(ref.area.lastRow) - ref.area.firstRow + 1) * (double(ref.area.lastColumn) - ref.area.firstColumn + 1);
    Area limited = LimitedArea(ref.book, ref.sheet, ref.area);
    double kept =
        (double(limited.lastRow) - limited.firstRow + 1) * (double(limited.lastColumn) - limited.firstColumn + 1);
    CellValue arr{};
    AreaToArray(&arr, ref.book, ref.sheet, &limited);
    if (arr.tag != ValArray) {
        if (arr.tag == ValError)
            SwapValues(result, &arr);
        else
            SetErrValue(result);
        ClearValue(&arr);
        return;
    }
    i32 empty = 0;
    for (i32 i = 0; i < arr.array->elements.count; ++i) empty += arr.array->elements.data[i]->tag == ValEmpty;
    ClearValue(&arr);
    SetNumber(result, whole - kept + empty);
}

namespace {

void Covariance(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 sample) {
    if (argc < 2) return SetErrValue(result);
    for (i32 k = 0; k < 2; ++k) {
        if (args[k].tag == ValEmpty) return SetErrValue(result);
        CoerceValue(&args[k], ValArray, ctx);
        if (args[k].tag != ValArray) return CopyValue(result, &args[k]);
    }
    const ValueMatrix *a = args[0].array, *b = args[1].array;
    if (u64(a->rows) * a->columns != u64(b->rows) * b->columns) return SetErrNA(result);
    NumberPairs pairs;
    if (!GatherAlignedPairs(&args[0], &args[1], &pairs, result)) return;
    PairedMoments m{};
    if (!PairedMomentsOfPairs(pairs, 0, &m)) return RefuseArray(result);
    if (sample) {
        if (m.n < 2) return SetErrDivZero(result);
        SetNumber(result, m.sxy / (m.n - 1));
    } else {
        if (m.n == 0) return SetErrDivZero(result);
        SetNumber(result, m.sxy / m.n);
    }
}

} // namespace

void FnCOVAR(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Covariance(a, n, r, c, 0); }
void FnCOVARIANCE_P(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Covariance(a, n, r, c, 0); }
void FnCOVARIANCE_S(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Covariance(a, n, r, c, 1); }

namespace {

// The numbers of a reference or array argument of FREQUENCY into out; 0
// with the error in result.
i32 FrequencyNumbers(CellValue* a, const EvalContext* ctx, DoubleArray* out, CellValue* result) {
    constexpr WalkPolicy policy{DirectRefused, 0, 0, 0, 0};
    return WalkArgumentValues({a, 1, result, ctx}, policy, VisitCollect, out);
}

} // namespace

void FnFREQUENCY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    CellValue* binsArg = &args[1];
    if (binsArg->tag == ValString || binsArg->tag == ValBoolean || binsArg->tag == ValError || binsArg->tag == ValEmpty)
        return SetErrValue(result);
    // The bins give the result's rows, written out place by place; the
    // numbers of the data's tail count for every row of it.
    ExpandArrayTail(binsArg);
    if (binsArg->tag == ValError) return CopyValue(result, binsArg);
    RankedNumbers tail;
    if (ArrayHasTail(&args[0])) TakeTailCountsOf(args[0].array, &tail);
    DoubleArray bins{};
    DoubleArray& data = tail.xs;
    if (!FrequencyNumbers(binsArg, ctx, &bins, result)) {
        DoubleArrayClear(&bins, 1);
        return;
    }
    if (bins.count == 0) DoubleArrayAppend(&bins, 0.0);
    CellValue* dataArg = &args[0];
    i32 ok = 1;
    if (dataArg->tag == ValString || dataArg->tag == ValBoolean || dataArg->tag == ValEmpty) {
        SetErrValue(result);
        ok = 0;
    } else if (dataArg->tag == ValError) {
        CopyValue(result, dataArg);
        ok = 0;
    } else {
        ok = FrequencyNumbers(dataArg, ctx, &data, result);
    }
    if (ok) {
        i32 b = bins.count;
        // Counts per row; the last row takes values above every bin.
        IntArray counts{};
        for (i32 k = 0; k <= b; ++k) IntArrayAppend(&counts, 0);
        if (counts.count != b + 1) {
            SetErrNum(result);
        } else {
            auto binOf = [&](double x) {
                i32 best = -1;
                for (i32 k = 0; k < b; ++k)
                    if (x <= bins.data[k] && (best < 0 || bins.data[k] < bins.data[best])) best = k;
                return best < 0 ? b : best;
            };
            for (i32 i = 0; i < data.count; ++i) ++counts.data[binOf(data.data[i])];
            std::vector<double> more(tail.more.empty() ? 0 : size_t(b) + 1);
            for (const auto& [x, weight] : tail.more) more[size_t(binOf(x))] += weight;
            SetEmptyArray(result, u32(b + 1), 1);
            for (i32 k = 0; k <= b; ++k) {
                CellValue* e = NewCellValue();
                if (e == nullptr) break;
                SetNumber(e, more.empty() ? counts.data[k] : counts.data[k] + more[size_t(k)]);
                CellValueArrayAppend(&result->array->elements, e);
            }
            if (result->array->elements.count != b + 1) SetErrNum(result);
        }
        IntArrayClear(&counts, 1);
    }
    DoubleArrayClear(&bins, 1);
    DoubleArrayClear(&data, 1);
}

namespace {

struct GcdState {
    double g;
    i32 seen;
};

// A number of GCD; 0 with #NUM! for a negative one.
i32 GcdNumber(GcdState* s, double x, CellValue* result) {
    if (!(x >= 0)) {
        SetErrNum(result);
        return 0;
    }
    s->g = Gcd(s->g, x);
    s->seen = 1;
    return 1;
}

// An element of a converted reference or of an array.
i32 GcdElement(GcdState* s, const CellValue* e, CellValue* result, const EvalContext* ctx) {
    switch (e->tag) {
        case ValNumber: return GcdNumber(s, e->number, result);
        case ValString: {
            CellValue t{};
            CopyValue(&t, e);
            CoerceValue(&t, ValNumber, ctx);
            i32 ok = t.tag == ValNumber;
            if (!ok) {
                if (t.tag == ValError)
                    SwapValues(result, &t);
                else
                    SetErrValue(result);
            }
            ClearValue(&t);
            return ok;
        }
        case ValBoolean: SetErrValue(result); return 0;
        case ValError: CopyValue(result, e); return 0;
        default: return 1;
    }
}

} // namespace

void FnGCD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    GcdState s{0, 0};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            case ValEmpty: break;
            case ValNumber:
                if (!GcdNumber(&s, a->number, result)) return;
                break;
            case ValString: {
                double x;
                if (!NumberArgument(args, i, result, ctx, &x) || !GcdNumber(&s, x, result)) return;
                break;
            }
            case ValBoolean: return SetErrValue(result);
            case ValError: return CopyValue(result, a);
            case ValArray: {
                // A row of a tail that leaves the divisor as it was leaves
                // it so for every later row.
                auto visit = [&](const CellValue* e) { return GcdElement(&s, e, result, ctx); };
                if (!WalkArrayPlacesToRest(a->array, visit, &s, result)) return;
                break;
            }
            case ValArea:
            case ValRefList: {
                SheetArea ref;
                if (!OneAreaReference(a, ctx, &ref, result, ErrValue)) return;
                Area limited = LimitedArea(ref.book, ref.sheet, ref.area);
                CellValue arr{};
                AreaToArray(&arr, ref.book, ref.sheet, &limited);
                if (arr.tag != ValArray) {
                    if (arr.tag == ValError)
                        SwapValues(result, &arr);
                    else
                        SetErrValue(result);
                    ClearValue(&arr);
                    return;
                }
                i32 ok = 1;
                for (i32 k = 0; k < arr.array->elements.count && ok; ++k)
                    ok = GcdElement(&s, arr.array->elements.data[k], result, ctx);
                ClearValue(&arr);
                if (!ok) return;
                break;
            }
            default: break;
        }
    }
    if (!s.seen) return SetErrNA(result);
    SetNumber(result, s.g);
}

namespace {

constexpr WalkPolicy AllValuesRule{DirectToNumber, 1, 1, 0, 0};
constexpr WalkPolicy RangeRule{DirectToNumber, 0, 0, 0, 1};
constexpr WalkPolicy ModeRule{DirectRefused, 0, 0, 0, 0};

i32 Collect(double x, void* state, CellValue* result) {
    if (!DoubleArrayAppend(static_cast<DoubleArray*>(state), x)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

// The counted numbers of the arguments; 0 with the error in result.
i32 CollectNumbers(CellValue* args, i32 argc, const EvalContext* ctx, const WalkPolicy& rule, DoubleArray* out,
                   CellValue* result) {
    return WalkArgumentValues({args, argc, result, ctx}, rule, Collect, out);
}

// The argument checks of the modes: one area on one sheet, and a single
// cell that holds no number refused.
i32 ModeArgumentsValid(CellValue* args, i32 argc, const EvalContext* ctx, CellValue* result) {
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        const Area* area = nullptr;
        i32 book = ctx->workbook, sheet = ctx->sheet;
        if (a->tag == ValRefList) {
            if (a->refs->areas.count != 1) {
                SetErrValue(result);
                return 0;
            }
            SheetSpan span{};
            span.referringBook = ctx->workbook;
            if (!ResolveExternSheet(i32(a->refs->externSheet), &span) || span.firstSheet != span.lastSheet) {
                SetErrRef(result);
                return 0;
            }
            book = span.book;
            sheet = span.firstSheet;
            area = a->refs->areas.data[0];
        } else if (a->tag == ValArea) {
            area = a->area;
        }
        if (area && area->firstRow == area->lastRow && area->firstColumn == area->lastColumn) {
            CellValue v{};
            ReadCellValue(book, sheet, area->firstRow, area->firstColumn, &v);
            u32 tag = v.tag;
            if (tag == ValError) SwapValues(result, &v);
            ClearValue(&v);
            if (tag == ValError) return 0;
            if (tag != ValNumber) {
                SetErrValue(result);
                return 0;
            }
        }
    }
    return 1;
}

// The numbers of the modes, sorted, a tail's counted as RankedNumbers
// counts them; 0 with the error in result.
using ModeNumbers = RankedNumbers;

i32 CollectModeNumbers(CellValue* args, i32 argc, const EvalContext* ctx, ModeNumbers* out, CellValue* result) {
    if (!ModeArgumentsValid(args, argc, ctx, result)) return 0;
    TakeTailCounts(args, argc, out);
    if (!CollectNumbers(args, argc, ctx, ModeRule, &out->xs, result)) return 0;
    SortRankedNumbers(out);
    return 1;
}

// run(value, length) for every run of equal numbers, in ascending order.
template <class Run> void ForModeRuns(const ModeNumbers& m, Run run) {
    const double* xs = m.xs.data;
    size_t e = 0;
    for (i32 i = 0; i < m.xs.count;) {
        i32 j = i + 1;
        while (j < m.xs.count && !(xs[j] > xs[j - 1])) ++j;
        double length = j - i;
        while (e < m.more.size() && m.more[e].first < xs[i]) ++e;
        while (e < m.more.size() && !(m.more[e].first > xs[j - 1])) length += m.more[e++].second;
        run(xs[i], length);
        i = j;
    }
}

enum VarianceForm { VarSample, VarPopulation };

// The numbers of the deviation statistics and their central moments, a
// tail's rows folded as the numbers written out would be: 0 with result
// set.
i32 SpreadOfArguments(const BodyCall& call, const WalkPolicy& rule, i32 moments, CentralMoments* m, double* absSum,
                      i64* n) {
    RepeatedNumbers r;
    i32 done = CollectRepeatedNumbers(call, rule, &r);
    if (done && r.repeats.empty()) {
        *m = CentralMomentsOf(r.xs.data, r.xs.count);
        *n = r.xs.count;
        *absSum = 0;
        if (moments & MomentsAbsolute)
            for (i32 i = 0; i < r.xs.count; ++i) *absSum += std::fabs((r.xs.data[i] - m->mean) - m->shift);
    } else if (done && !RepeatedMomentsOf(r, moments, m, absSum, n)) {
        RefuseArray(call.result);
        done = 0;
    }
    DoubleArrayClear(&r.xs, 1);
    return done;
}

void Variance(const BodyCall& call, const WalkPolicy& rule, VarianceForm form, i32 root) {
    CentralMoments m;
    double unused = 0;
    i64 n = 0;
    if (SpreadOfArguments(call, rule, 0, &m, &unused, &n)) {
        if (form == VarSample ? n < 2 : n < 1)
            SetErrDivZero(call.result);
        else {
            double v = m.sum2 / double(form == VarSample ? n - 1 : n);
            SetNumber(call.result, root ? std::sqrt(v) : v);
        }
    }
}

void Skew(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 population) {
    CentralMoments m;
    double unused = 0;
    i64 n = 0;
    if (SpreadOfArguments({args, argc, result, ctx}, NumbersRule, MomentsHigher, &m, &unused, &n)) {
        if (n <= 2)
            SetErrDivZero(result);
        else {
            double dev = std::sqrt(m.sum2 / (population ? n : n - 1));
            if (dev == 0)
                SetErrDivZero(result);
            else {
                double t = m.sum3;
                if (population)
                    SetNumber(result, t / (dev * dev * dev) / n);
                else
                    SetNumber(result, n / (dev * dev * dev) * t / ((n - 2.0) * (n - 1.0)));
            }
        }
    }
}

} // namespace

void FnMAX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 1, 0);
}
void FnMIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 0, 0);
}
void FnMAXA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 1, 1);
}
void FnMINA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 0, 1);
}

void FnMEDIAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Without a tail, the numbers alone (most calls).
    if (!AnyArrayTail(args, argc)) {
        DoubleArray xs{};
        if (CollectNumbers(args, argc, ctx, NumbersRule, &xs, result)) {
            const i32 n = xs.count;
            if (n == 0) {
                SetErrNum(result);
            } else {
                DoubleArraySort(&xs);
                SetNumber(result, n % 2 ? xs.data[(n - 1) / 2] : (xs.data[n / 2 - 1] + xs.data[n / 2]) * 0.5);
            }
        }
        DoubleArrayClear(&xs, 1);
        return;
    }
    RankedNumbers xs;
    TakeTailCounts(args, argc, &xs);
    if (CollectNumbers(args, argc, ctx, NumbersRule, &xs.xs, result)) {
        if (const i64 n = RankedCount(xs); n == 0) {
            SetErrNum(result);
        } else {
            SortRankedNumbers(&xs);
            SetNumber(result, n % 2 ? RankedNumberAt(xs, (n - 1) / 2)
                                    : (RankedNumberAt(xs, n / 2 - 1) + RankedNumberAt(xs, n / 2)) * 0.5);
        }
    }
    DoubleArrayClear(&xs.xs, 1);
}

void FnMODE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ModeNumbers numbers;
    if (CollectModeNumbers(args, argc, ctx, &numbers, result)) {
        double best = 0, value = 0;
        ForModeRuns(numbers, [&](double x, double length) {
            if (length > best) {
                best = length;
                value = x;
            }
        });
        if (best < 2)
            SetErrNA(result);
        else
            SetNumber(result, value);
    }
    DoubleArrayClear(&numbers.xs, 1);
}

void FnMODE_SNGL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnMODE(args, argc, result, ctx);
}

void FnMODE_MULT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ModeNumbers numbers;
    if (CollectModeNumbers(args, argc, ctx, &numbers, result)) {
        double longest = 0, count = 0;
        i32 rows = 0;
        ForModeRuns(numbers, [&](double, double length) {
            count += length;
            if (length > longest) {
                longest = length;
                rows = 0;
            }
            rows += length == longest;
        });
        if (count < 2 || longest < 2)
            SetErrNA(result);
        else {
            SetEmptyArray(result, u32(rows), 1);
            ForModeRuns(numbers, [&](double x, double length) {
                if (length != longest || result->tag != ValArray) return;
                CellValue* e = NewCellValue();
                if (!e) return SetErrNum(result);
                SetNumber(e, x);
                CellValueArrayAppend(&result->array->elements, e);
            });
        }
    }
    DoubleArrayClear(&numbers.xs, 1);
}

void FnLARGE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    KthValueOfArguments(args, result, ctx, 1);
}
void FnSMALL(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    KthValueOfArguments(args, result, ctx, 0);
}

void FnKURT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CentralMoments m;
    double unused = 0;
    i64 count = 0;
    // The moments about the mean: sums of raw powers lose every digit of
    // the spread for data with a large mean.
    if (SpreadOfArguments({args, argc, result, ctx}, NumbersRule, MomentsHigher, &m, &unused, &count)) {
        const double n = double(count);
        if (count <= 3)
            SetErrDivZero(result);
        else {
            double v = m.sum2 / (n - 1);
            if (v == 0)
                SetErrDivZero(result);
            else {
                double q = m.sum4 / (v * v);
                SetNumber(result, n * (n + 1) * q / ((n - 1) * (n - 2) * (n - 3)) -
                                      3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3)));
            }
        }
    }
}

void FnSKEW(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) { Skew(args, argc, result, ctx, 0); }
void FnSKEW_P(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Skew(args, argc, result, ctx, 1);
}

void VarianceOfArguments(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 numbersOnly,
                         i32 correction) {
    Variance({args, argc, result, ctx}, numbersOnly ? NumbersRule : AllValuesRule,
             correction ? VarSample : VarPopulation, 0);
}

void FnVAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    VarianceOfArguments(args, argc, result, ctx, 1, 1);
}
void FnVAR_S(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) { FnVAR(args, argc, result, ctx); }
void FnVARP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    VarianceOfArguments(args, argc, result, ctx, 1, 0);
}
void FnVAR_P(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) { FnVARP(args, argc, result, ctx); }
void FnVARA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    VarianceOfArguments(args, argc, result, ctx, 0, 1);
}
void FnVARPA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    VarianceOfArguments(args, argc, result, ctx, 0, 0);
}
void FnSTDEV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance({args, argc, result, ctx}, NumbersRule, VarSample, 1);
}
void FnSTDEV_S(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnSTDEV(args, argc, result, ctx);
}
void FnSTDEVP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance({args, argc, result, ctx}, NumbersRule, VarPopulation, 1);
}
void FnSTDEV_P(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnSTDEVP(args, argc, result, ctx);
}
void FnSTDEVA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance({args, argc, result, ctx}, AllValuesRule, VarSample, 1);
}
void FnSTDEVPA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance({args, argc, result, ctx}, AllValuesRule, VarPopulation, 1);
}

namespace {

// The running mean m = m + (x - m) / j of the numbers of ranks from .. to
// (sorted) among r's, the tail's equal numbers folded as FoldTailRows folds
// a mean: 0 when that walk would be too long.
i32 MeanOfRanks(const RankedNumbers& r, i64 from, i64 to, double* mean) {
    double m = 0;
    i64 j = 0, rank = 0;
    const double* xs = r.xs.data;
    size_t e = 0;
    i32 at = 0;
    while (rank <= to && (at < r.xs.count || e < r.more.size())) {
        if (e < r.more.size() && (at >= r.xs.count || r.more[e].first < xs[at])) {
            const double x = r.more[e].first;
            const i64 count = i64(r.more[e++].second);
            const i64 lo = std::max(rank, from), hi = std::min(rank + count, to + 1);
            if (lo < hi && !FoldTailRows(TailMean, &x, 1, u64(hi - lo), &m, &j)) return 0;
            rank += count;
        } else {
            if (rank >= from) {
                ++j;
                m = m + (xs[at] - m) / double(j);
            }
            ++at;
            ++rank;
        }
    }
    *mean = m;
    return 1;
}

} // namespace

void FnTRIMMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (AnyArrayTail(args, argc < 1 ? argc : 1)) {
        RankedNumbers r;
        TakeTailCounts(args, 1, &r);
        if (CollectNumbers(args, 1, ctx, RangeRule, &r.xs, result)) {
            CoerceValue(&args[1], ValNumber, ctx);
            if (args[1].tag != ValNumber)
                CopyValue(result, &args[1]);
            else {
                const double p = args[1].number;
                const i64 n = RankedCount(r);
                double m = 0;
                if (p < 0 || p >= 1 || n == 0)
                    SetErrNum(result);
                else {
                    SortRankedNumbers(&r);
                    const i64 k = i64(std::trunc(double(n) * p * 0.5));
                    if (MeanOfRanks(r, k, n - k - 1, &m))
                        SetNumber(result, m);
                    else
                        RefuseArray(result);
                }
            }
        }
        DoubleArrayClear(&r.xs, 1);
        return;
    }
    DoubleArray xs{};
    if (CollectNumbers(args, argc < 1 ? argc : 1, ctx, RangeRule, &xs, result)) {
        CoerceValue(&args[1], ValNumber, ctx);
        if (args[1].tag != ValNumber)
            CopyValue(result, &args[1]);
        else {
            double p = args[1].number;
            i32 n = xs.count;
            if (p < 0 || p >= 1 || n == 0)
                SetErrNum(result);
            else {
                DoubleArraySort(&xs);
                i32 k = i32(std::trunc(n * p * 0.5));
                double m = 0;
                i32 j = 0;
                for (i32 i = k; i <= n - k - 1; ++i) {
                    ++j;
                    m = m + (xs.data[i] - m) / j;
                }
                SetNumber(result, m);
            }
        }
    }
    DoubleArrayClear(&xs, 1);
}

void FnSTANDARDIZE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double v[3];
    for (i32 i = 0; i < 3; ++i) {
        CoerceValue(&args[i], ValNumber, ctx);
        if (args[i].tag != ValNumber) {
            CopyValue(result, &args[i]);
            return;
        }
        v[i] = args[i].number;
    }
    if (v[2] <= 0)
        SetErrNum(result);
    else
        SetNumber(result, (v[0] - v[1]) / v[2]);
}
