// AGGREGATE: nineteen aggregates over references, with hidden rows, error
// values and nested subtotals left out by option.
#include <cmath>

#include "foundation/arrays.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/walks.h"
#include "numeric/statistics.h"

namespace {

// Turns what the walk collected into one answer. Functions that need only running totals return
// from the first switch; the others leave it by its default, sort the kept numbers and work from
// those. k matters only to the large, small, percentile and quartile cases.
void AggregateResult(i32 f, double k, AggregateAccumulators* a, CellValue* result) {
    i32 n = a->numbers;
    DoubleArray* v = a->values;
    // The deviations about the mean again from the numbers themselves where
    // they were kept: the running sum loses the spread of data with a large
    // mean.
    double squares = a->sumSquaredDeviations;
    // The kept numbers stand in for the running sum only when there are as many of them as were
    // counted.
    if (v != nullptr && v->count == n &&
        (f == AggregateStdevSample || f == AggregateStdevPopulation || f == AggregateVarSample ||
         f == AggregateVarPopulation))
        squares = CentralMomentsOf(v->data, n).sum2;
    switch (f) {
        case AggregateAverage: return n == 0 ? SetErrDivZero(result) : SetNumber(result, a->mean);
        case AggregateCount: return SetNumber(result, n);
        case AggregateCountA: return SetNumber(result, a->nonEmpty);
        // With no numbers the maximum, minimum and product are 0, not whatever the accumulator
        // started from.
        case AggregateMax: return SetNumber(result, n == 0 ? 0 : a->maximum);
        case AggregateMin: return SetNumber(result, n == 0 ? 0 : a->minimum);
        case AggregateProduct: return SetNumber(result, n == 0 ? 0 : a->product);
        // The sample forms divide by n - 1 and so need two numbers: 2 and 4 have squares of 2, a
        // sample variance of 2 and a population variance of 1.
        case AggregateStdevSample:
            return n < 2 ? SetErrDivZero(result) : SetNumber(result, std::sqrt(squares / (n - 1)));
        case AggregateStdevPopulation:
            return n == 0 ? SetErrDivZero(result) : SetNumber(result, std::sqrt(squares / n));
        case AggregateSum: return SetNumber(result, a->sum);
        case AggregateVarSample: return n < 2 ? SetErrDivZero(result) : SetNumber(result, squares / (n - 1));
        case AggregateVarPopulation: return n == 0 ? SetErrDivZero(result) : SetNumber(result, squares / n);
        default: break;
    }
    // From here on v must not be null. The picks by position and the run search below need
    // ascending order, and n is read again because the array's own count bounds the indexes.
    DoubleArraySort(v);
    n = v->count;
    switch (f) {
        case AggregateMedian:
            if (n == 0) return SetErrNum(result);
            // Five numbers give index 2; four give the mean of indexes 1 and 2.
            return SetNumber(result, n % 2 ? v->data[(n + 1) / 2 - 1] : (v->data[n / 2 - 1] + v->data[n / 2]) * 0.5);
        case AggregateMode: {
            i32 bestLength = 0, bestStart = 0;
            // Equal numbers are neighbours after the sort, so each pass measures one run, from i
            // up to j. Only a longer run replaces the best, so a tie goes to the smallest number:
            // 1, 1, 2, 2 gives 1.
            for (i32 i = 0; i < n;) {
                i32 j = i + 1;
                while (j < n && !(v->data[j] > v->data[j - 1])) ++j;
                if (j - i > bestLength) {
                    bestLength = j - i;
                    bestStart = i;
                }
                i = j;
            }
            if (bestLength < 2) return SetErrNA(result);
            return SetNumber(result, v->data[bestStart]);
        }
        case AggregateLarge:
        case AggregateSmall: {
            double kk = std::trunc(k);
            // The test is made on the double, before the cast, and is worded so that a NaN fails
            // it too.
            if (!(kk > 0 && kk <= n)) return SetErrNum(result);
            i32 ik = i32(kk);
            // For 10, 20, 30 and k = 1, large reads index 2 and small reads index 0.
            return SetNumber(result, f == AggregateLarge ? v->data[n - ik] : v->data[ik - 1]);
        }
        case AggregatePercentileInc:
        case AggregateQuartileInc: {
            // A quartile is a percentile in quarter steps: k = 3.7 is cut to 3 and gives 0.75.
            double p = f == AggregatePercentileInc ? k : std::trunc(k) * 0.25, x = 0;
            return PercentileInclusiveOfNumbers(v, p, &x) ? SetNumber(result, x) : SetErrNum(result);
        }
        // Only the two exclusive forms get here, as FnAGGREGATE has refused codes outside the
        // range.
        default: {
            double p = f == AggregatePercentileExc ? k : std::trunc(k) * 0.25, x = 0;
            return PercentileExclusiveOfNumbers(v, p, &x) ? SetNumber(result, x) : SetErrNum(result);
        }
    }
}

} // namespace

void FnAGGREGATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x, o;
    if (argc < 1 || !NumberArgument(args, 0, result, ctx, &x)) return;
    i32 f = TruncToI32(x);
    if (!OptionalNumberArgument({args, argc, result, ctx}, 1, 0, &o)) return;
    i32 options = TruncToI32(o);
    // The options are bit flags, so the largest valid value is all three combined.
    if (f < AggregateAverage || f > AggregateQuartileExc || options < 0 ||
        options > (AggregateSkipHidden | AggregateSkipErrors | AggregateIncludeNested))
        return SetErrValue(result);
    DoubleArray values{};
    AggregateAccumulators acc{};
    acc.values = &values;
    double k = 0;
    // A negative value means no error; the error codes start at 0.
    i32 error = -1;
    if (f <= AggregateMode) {
        // The walk starts at the third argument.
        error = AggregateWalkArguments(ctx, options, args, argc, &acc);
    } else {
        // These functions take exactly one data argument and k. Empty arguments after them are
        // tolerated, a written one is not.
        i32 layout = argc >= 4 && args[2].tag != ValEmpty && args[3].tag != ValEmpty;
        for (i32 i = 4; i < argc && layout; ++i)
            if (args[i].tag != ValEmpty) layout = 0;
        if (!layout)
            error = ErrValue;
        else {
            error = AggregateWalkArgument(ctx, options, &args[2], &acc);
            // k is read only after a walk without error, so an error in the data wins over one in
            // k. NumberArgument has already set the result, but the kept numbers must still be
            // released.
            if (error < 0 && !NumberArgument(args, 3, result, ctx, &k)) {
                DoubleArrayClear(&values, 1);
                return;
            }
        }
    }
    if (error >= 0)
        SetError(result, u32(error));
    else
        AggregateResult(f, k, &acc, result);
    DoubleArrayClear(&values, 1);
}
