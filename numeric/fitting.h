// The numeric cores of the fitting and order-statistic kernels of LINEST,
// LOGEST, TREND, GROWTH, FORECAST, INTERCEPT, PERCENTILE, QUARTILE and
// AGGREGATE.  The kernels that take the worksheet arguments convert and
// gather the numbers and shape the result; these routines do the arithmetic
// on plain doubles.
#pragma once

#include "foundation/arrays.h"
#include "numeric/statistics.h"
#include "platform/wintypes.h"

// One simple regression line over observations (x, y): the two-pass
// moments of the pairs (so that data far from zero keep the precision of
// their spread), plus the raw sums of x*y and x*x for a line through the
// origin.
struct SimpleRegression {
    PairedMoments m;
    double sumXY, sumXX;
};
SimpleRegression SimpleRegressionOf(const PairedSample& s);
// Slope and intercept: with a constant sxy/sxx and the mean of y less slope
// times the mean of x (no test of sxx: the values then come out
// non-finite); without, sum(xy)/sum(xx) and 0.
void SimpleRegressionLine(const SimpleRegression* r, i32 withConstant, double* slope, double* intercept);
// The line's value at x as FORECAST computes it: 1, or 0 with fewer than
// two observations or all x equal (the body's #DIV/0!).
i32 SimpleRegressionValueAt(const SimpleRegression* r, double x0, double* value);

// The n observations of a multiple regression on k variables: y[i], and
// variable j of observation i at x[i*obsStride + j*varStride].  The
// observations from tailFrom on (an array's tail) repeat the tailPeriod
// observations from tailFrom: i stands there for tailFrom + (i - tailFrom)
// % tailPeriod.
struct RegressionObservations {
    const double* y = nullptr;
    const double* x = nullptr;
    i32 obsStride = 1;
    i32 varStride = 1;
    i32 n = 0;
    i32 k = 1;
    i32 tailFrom = INT32_MAX;
    i32 tailPeriod = 1;
    i32 At(i32 i) const { return i < tailFrom ? i : tailFrom + (i - tailFrom) % tailPeriod; }
};

// The form of the fit and of its result: a constant term or a line through
// the origin, LINEST (logarithmic 0) or LOGEST (1), and 1 or 5 rows.
struct LeastSquaresForm {
    i32 withConstant = 1;
    i32 logarithmic = 0;
    i32 rows = 1;
};

// Multiple regression with its statistics, as LINEST and LOGEST return
// them: form.rows rows of k + 1 columns, row by row, into out;
// notAvailable marks the cells that hold #N/A.  Non-finite entries are left
// as they come (the body shows them as #NUM!).  Returns 0 when a work block
// cannot be had.
i32 LeastSquaresStatistics(const RegressionObservations& obs, const LeastSquaresForm& form, double* out,
                           u8* notAvailable);

// Percentiles of collected numbers, sorting them in place: 1 with the value,
// or 0 for the body's #NUM! (k outside the range, no numbers, or an
// exclusive rank outside 1 .. n).
i32 PercentileExclusiveOfNumbers(DoubleArray* numbers, double k, double* value);
i32 PercentileInclusiveOfNumbers(DoubleArray* numbers, double k, double* value);
// The same over n sorted numbers read by rank, at(i) the i-th (from 0).
template <class At> i32 PercentileExclusiveOfSorted(i64 n, double k, At at, double* value) {
    if (!(k > 0.0 && k < 1.0) || n < 1) return 0;
    const double h = (double(n) + 1.0) * k;
    if (!(h >= 1.0 && h <= double(n))) return 0;
    const i64 i = i64(h - 1.0);
    const double lo = at(i);
    *value = i == n - 1 ? lo : lo + (h - 1.0 - double(i)) * (at(i + 1) - lo);
    return 1;
}
template <class At> i32 PercentileInclusiveOfSorted(i64 n, double k, At at, double* value) {
    if (!(k >= 0.0 && k <= 1.0) || n < 1) return 0;
    const double h = (double(n) - 1.0) * k;
    const i64 i = i64(h);
    const double lo = at(i);
    *value = i == n - 1 ? lo : (h - double(i)) * (at(i + 1) - lo) + lo;
    return 1;
}

// The accumulators AGGREGATE fills while walking its references; all start
// at zero.  values, when not null, receives every number in visiting order.
struct AggregateAccumulators {
    double mean;
    i32 numbers;
    i32 nonEmpty;
    double maximum, minimum, product, sumSquaredDeviations, sum;
    DoubleArray* values;
};

void AggregateAddNumber(AggregateAccumulators* a, double x);
