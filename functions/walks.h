// The statistics kernels that take worksheet arguments: they convert the
// arguments, walk the values behind references and arrays, and write a
// number, an array or an error value into the caller's result.  The
// arithmetic itself is in fitting.h and statistics.h.
#pragma once

#include "formula/valuewalk.h"
#include "model/evaluator_context.h"
#include "foundation/area.h"
#include "model/cellvalue.h"
#include "model/numbercollect.h"
#include "numeric/fitting.h"

struct SheetGrid;

// The number gatherings of the fitting kernels and of SUBTOTAL are both
// filled by the model's number collection.
using FitWorkRecord = NumberCollector;
using SubtotalAccumulator = NumberCollector;

// The pairs of numbers at equal indexes of two arrays of equal element
// count, kept for the two passes of the paired moments.  Pairs from index
// tail on (when tail >= 0) are those of the arrays' tail row, which stands
// for tailRows rows.
struct NumberPairs {
    DoubleArray a{}, b{};
    i32 tail = -1;
    u64 tailRows = 0;
    ~NumberPairs() {
        DoubleArrayClear(&a, 1);
        DoubleArrayClear(&b, 1);
    }
    // x from the first array, y from the second.
    PairedSample Sample() const { return {a.data, 1, b.data, 1, a.count}; }
};
// Walks the arrays together by index: an error element of a, then one of
// b, becomes the result (0); a pair of two numbers is kept, any other pair
// is passed over.  #NUM! when memory runs out.
i32 GatherNumberPairs(const CellValue* a, const CellValue* b, NumberPairs* out, CellValue* result);

// The rows of two arrays of one shape walked together (ArrayElement):
// rows 0 .. held - 1 one by one, then, when tailRows is not 0, row held for
// the tailRows rows of the arrays' tails.
struct AlignedRows {
    u32 held, columns;
    u64 tailRows;
    u32 Made() const { return tailRows ? held + 1 : held; }
    u64 Weight(u32 r) const { return r == held ? tailRows : 1; }
};
// Two arrays made whole (ExpandArrayTail): 0 with the error in result when
// either cannot be.
i32 ExpandBothTails(CellValue* a, CellValue* b, CellValue* result);
// Aligns a and b, arrays of as many places each: arrays of two shapes are
// made whole first (0 with the error in result when they cannot be), to be
// walked by index.  The rows read are counted in ArrayElementVisits.
i32 AlignArrayRows(CellValue* a, CellValue* b, AlignedRows* rows, CellValue* result);
// GatherNumberPairs over arrays that may have a tail: the tail's pairs
// once, for its rows.
i32 GatherAlignedPairs(CellValue* a, CellValue* b, NumberPairs* out, CellValue* result);
// Folds term(x, y) of every pair into *v (v = v + term), the tail's pairs
// once for each of its rows: 0 when that walk would be too long.
template <class Term> i32 FoldPairTerms(const NumberPairs& p, Term term, double* v) {
    const i32 tail = p.tail < 0 ? p.a.count : p.tail;
    for (i32 i = 0; i < tail; ++i) *v += term(p.a.data[i], p.b.data[i]);
    if (tail == p.a.count) return 1;
    DoubleArray terms{};
    if (!DoubleArrayReserve(&terms, p.a.count - tail)) return 0;
    for (i32 i = tail; i < p.a.count; ++i) DoubleArrayAppend(&terms, term(p.a.data[i], p.b.data[i]));
    i64 n = 0;
    const i32 done = FoldTailRows(TailSum, terms.data, terms.count, p.tailRows, v, &n);
    DoubleArrayClear(&terms, 1);
    return done;
}
// The numbers of one array (its elements in order, the tail's row once for
// its rows) into both lists of out; the first error element becomes the
// result (0), and so does #NUM! when memory runs out.
i32 GatherArrayNumbers(const CellValue* a, NumberPairs* out, CellValue* result);
// The places the pairs stand for.
inline i64 PairPlaces(const NumberPairs& p) {
    return p.tail < 0 ? p.a.count : p.tail + i64(p.a.count - p.tail) * i64(p.tailRows);
}
// The mean and the mean deviation from it of the first (which 0) or second
// numbers of the pairs of n places, as MeanAndShiftOf takes them; 0 when a
// fold over the tail is too long to walk.
i32 MeanAndShiftOfPairs(const NumberPairs& p, i32 which, i64 n, double* mean, double* shift);
// The paired moments of pairs, x from the second array when yFirst; 0 when
// a fold over the tail is too long to walk (refused).
i32 PairedMomentsOfPairs(const NumberPairs& p, i32 yFirst, PairedMoments* m);

// FORECAST and INTERCEPT: the least-squares line of the pairs of numbers
// at x.  knownY and knownX are converted in place.
void LinearForecast(double x, CellValue* knownY, CellValue* knownX, CellValue* result, const EvalContext* ctx);
// VAR, VARA (correction 1) and VARP, VARPA (0); numbersOnly 1 for VAR and
// VARP, whose references skip text and booleans.
void VarianceOfArguments(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 numbersOnly,
                         i32 correction);
// LINEST (logarithmic 0) and LOGEST (1): known y's, known x's, const, stats.
void LeastSquaresFit(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 logarithmic);
// TREND (0) and GROWTH (1): known y's, known x's, new x's, const.
void TrendFit(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 logarithmic);

// PERCENTILE.EXC and QUARTILE.EXC (k strictly inside 0 .. 1), PERCENTILE
// and QUARTILE (k in 0 .. 1).  data is converted in place.
void PercentileExclusive(CellValue* data, double k, CellValue* result, const EvalContext* ctx);
void PercentileOfArgument(CellValue* data, double k, CellValue* result, const EvalContext* ctx);

// AGGREGATE's option bits.
enum : i32 {
    AggregateSkipHidden = 1,
    AggregateSkipErrors = 2,
    AggregateIncludeNested = 4,
};
// The function numbers of AGGREGATE (all) and SUBTOTAL (up to
// AggregateVarPopulation; the same plus SubtotalSkipHidden leave hidden
// rows out).
enum : i32 {
    AggregateAverage = 1,
    AggregateCount = 2,
    AggregateCountA = 3,
    AggregateMax = 4,
    AggregateMin = 5,
    AggregateProduct = 6,
    AggregateStdevSample = 7,
    AggregateStdevPopulation = 8,
    AggregateSum = 9,
    AggregateVarSample = 10,
    AggregateVarPopulation = 11,
    AggregateMedian = 12,
    AggregateMode = 13,
    AggregateLarge = 14,
    AggregateSmall = 15,
    AggregatePercentileInc = 16,
    AggregateQuartileInc = 17,
    AggregatePercentileExc = 18,
    AggregateQuartileExc = 19,
};
constexpr i32 SubtotalSkipHidden = 100;
// The reference arguments of AGGREGATE (from the third on) into the
// accumulators: -1, or the error index that is the function's result.
i32 AggregateWalkArguments(const EvalContext* ctx, i32 options, CellValue* args, i32 argc, AggregateAccumulators* acc);
i32 AggregateWalkArgument(const EvalContext* ctx, i32 options, const CellValue* arg, AggregateAccumulators* acc);
// The stored cells of area on grid, row by row; always -1.
i32 AggregateArea(i32 book, SheetGrid* grid, i32 options, const Area* area, AggregateAccumulators* acc);

// The reference arguments of SUBTOTAL (from the second on) into acc: 1 when
// all were collected, 0 with the error in result and the numbers freed.
i32 SubtotalCollectArguments(i32 functionNumber, CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx,
                             SubtotalAccumulator* acc);

// DCOUNT (countNonNumbers 0) and DCOUNTA (1): database, field, criteria.
void DatabaseCount(CellValue* args, CellValue* result, const EvalContext* ctx, i32 countNonNumbers);
