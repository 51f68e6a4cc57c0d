// Simple and multiple regression, percentiles and the AGGREGATE
// accumulators.  The simple regression takes its means and sums of squares
// in two passes over the pairs; the AGGREGATE accumulators keep running
// (Welford) values.
#include <cmath>
#include <utility>

#include "foundation/memory.h"
#include "numeric/fitting.h"
#include "numeric/statistics.h"

SimpleRegression SimpleRegressionOf(const PairedSample& s) {
    SimpleRegression r{PairedMomentsOf(s), 0, 0};
    for (i32 i = 0; i < s.n; ++i) {
        double x = s.x[i64(i) * s.xStride], y = s.y[i64(i) * s.yStride];
        r.sumXY = r.sumXY + x * y;
        r.sumXX = r.sumXX + x * x;
    }
    return r;
}

void SimpleRegressionLine(const SimpleRegression* r, i32 withConstant, double* slope, double* intercept) {
    if (withConstant) {
        const PairedMoments& m = r->m;
        *slope = m.sxy / m.sxx;
        *intercept = (m.meanY + m.shiftY) - *slope * (m.meanX + m.shiftX);
    } else {
        *slope = r->sumXY / r->sumXX;
        *intercept = 0.0;
    }
}

i32 SimpleRegressionValueAt(const SimpleRegression* r, double x0, double* value) {
    const PairedMoments& m = r->m;
    if (m.n < 2 || m.sxx == 0.0) return 0;
    *value = ((((x0 - m.meanX) - m.shiftX) / m.sxx) * m.sxy + m.shiftY) + m.meanY;
    return 1;
}

namespace {

// The work blocks of one factorisation, released together.
struct QrWork {
    double *d = nullptr, *rbar = nullptr, *thetab = nullptr, *tol = nullptr, *work = nullptr;
    double *beta = nullptr, *rinv = nullptr, *covmat = nullptr, *sterr = nullptr, *xrow = nullptr;
    double* y = nullptr;
    double* centre = nullptr;
    i32* lindep = nullptr;

    i32 Alloc(i32 np, i32 n) {
        // The triangles grow with the square of the parameter count: sizes
        // that do not fit a block are refused before they can wrap.
        i64 vec64 = i64(sizeof(double)) * np;
        i64 tri64 = i64(sizeof(double)) * (i64(np) * (np - 1) / 2);
        if (np < 1 || n < 0 || tri64 + vec64 > 0x7FFFFFFF || i64(sizeof(double)) * n > 0x7FFFFFFF) return 0;
        u32 vec = (u32)vec64;
        u32 tri = (u32)tri64;
        return AllocZeroed(&d, vec) && AllocZeroed(&rbar, tri) && AllocZeroed(&thetab, vec) && AllocZeroed(&tol, vec) &&
               AllocZeroed(&work, vec) && AllocZeroed(&beta, vec) && AllocZeroed(&rinv, tri) &&
               AllocZeroed(&covmat, tri + vec) && AllocZeroed(&sterr, vec) && AllocZeroed(&xrow, vec) &&
               AllocZeroed(&y, (u32)(sizeof(double) * n)) && AllocZeroed(&centre, 2 * vec) &&
               AllocZeroed(&lindep, (u32)(sizeof(i32) * np));
    }
    ~QrWork() {
        FreeBlock(&d);
        FreeBlock(&rbar);
        FreeBlock(&thetab);
        FreeBlock(&tol);
        FreeBlock(&work);
        FreeBlock(&beta);
        FreeBlock(&rinv);
        FreeBlock(&covmat);
        FreeBlock(&sterr);
        FreeBlock(&xrow);
        FreeBlock(&y);
        FreeBlock(&centre);
        FreeBlock(&lindep);
    }
};

// MeanAndShiftOf over variable j of the n observations, read by xv(i, j).
template <class Xv> void MeanAndShiftOfVariable(Xv xv, i32 j, i32 n, double* mean, double* shift) {
    double sum = 0;
    for (i32 i = 0; i < n; ++i) sum += xv(i, j);
    *mean = sum / n;
    if (!std::isfinite(sum)) {
        *mean = 0;
        for (i32 i = 0; i < n; ++i) *mean += (xv(i, j) - *mean) / (i + 1);
    }
    double first = 0;
    for (i32 i = 0; i < n; ++i) first += xv(i, j) - *mean;
    *shift = first / n;
}

} // namespace

i32 LeastSquaresStatistics(const RegressionObservations& obs, const LeastSquaresForm& form, double* out,
                           u8* notAvailable) {
    const i32 n = obs.n, k = obs.k;
    const i32 withConstant = form.withConstant, logarithmic = form.logarithmic, rows = form.rows;
    i32 np = withConstant ? k + 1 : k;
    QrWork w;
    if (!w.Alloc(np, n)) return 0;
    const i32 tail = obs.tailFrom < n;
    if (tail)
        for (i32 i = 0; i < n; i++) w.y[i] = logarithmic ? std::log(obs.y[obs.At(i)]) : obs.y[obs.At(i)];
    else
        for (i32 i = 0; i < n; i++) w.y[i] = logarithmic ? std::log(obs.y[i]) : obs.y[i];
    auto xv = [&](i32 i, i32 j) {
        return obs.x[(i64)(tail ? obs.At(i) : i) * obs.obsStride + (i64)j * obs.varStride];
    };
    // With a constant the fit is made to the data less their means (two
    // passes, as the moment statistics take them), so that data far from
    // zero keep the precision of their spread; the slopes, the residuals and
    // the sums of squares are the same, and the constant and its standard
    // error are taken back to the data as they are.  centre holds the mean
    // and the shift of each x (k pairs) and then of y.
    double* centre = w.centre;
    if (withConstant) {
        for (i32 j = 0; j < k; j++)
            if (tail)
                MeanAndShiftOfVariable(xv, j, n, &centre[2 * j], &centre[2 * j + 1]);
            else
                MeanAndShiftOf(obs.x + (i64)j * obs.varStride, obs.obsStride, n, &centre[2 * j], &centre[2 * j + 1]);
        MeanAndShiftOf(w.y, 1, n, &centre[2 * k], &centre[2 * k + 1]);
        for (i32 i = 0; i < n; i++) w.y[i] = (w.y[i] - centre[2 * k]) - centre[2 * k + 1];
    }
    auto centred = [&](i32 i, i32 j) {
        return withConstant ? (xv(i, j) - centre[2 * j]) - centre[2 * j + 1] : xv(i, j);
    };
    QrFactorisation qr = {np, w.d, w.rbar, w.thetab, 0.0};
    for (i32 i = 0; i < n; i++) {
        i32 c = 0;
        if (withConstant) w.xrow[c++] = 1.0;
        for (i32 j = 0; j < k; j++) w.xrow[c++] = centred(i, j);
        QrIncludeRow(&qr, 1.0, w.xrow, w.y[i]);
    }
    QrSetTolerances(&qr, w.tol, w.work);
    QrMarkSingular(&qr, w.lindep, w.tol, w.work);
    QrCoefficients(&qr, w.tol, w.beta, np);
    const double sserr = qr.sserr;
    // A dependent column dropped from the fit gives its degree of freedom
    // back; the errors of the others are those of the fit without it.
    i32 ndep = 0;
    for (i32 j = 0; j < np; j++) ndep += w.lindep[j];
    const double df = (double)(n - np + ndep);
    QrCovariance(&qr, np, w.rinv, sserr / df, w.covmat, w.sterr);
    if (withConstant) {
        // b0 = b0' + mean(y) - sum of b_j mean(x_j); its variance is g' C g
        // with g = (1, -mean(x_1), ..., -mean(x_k)) and C the covariance of
        // the centred fit (upper triangle by rows).
        double b0 = w.beta[0] + centre[2 * k + 1];
        for (i32 j = 0; j < k; j++) b0 = b0 - w.beta[j + 1] * centre[2 * j + 1];
        b0 = b0 + centre[2 * k];
        for (i32 j = 0; j < k; j++) b0 = b0 - w.beta[j + 1] * centre[2 * j];
        auto g = [&](i32 p) { return p == 0 ? 1.0 : -(centre[2 * (p - 1)] + centre[2 * (p - 1) + 1]); };
        auto cov = [&](i32 r, i32 c) {
            if (r > c) std::swap(r, c);
            return w.covmat[r * np - r * (r - 1) / 2 + (c - r)];
        };
        double v0 = 0.0;
        for (i32 r = 0; r < np; r++)
            for (i32 c = 0; c < np; c++) v0 = v0 + g(r) * g(c) * cov(r, c);
        w.beta[0] = b0;
        w.sterr[0] = std::sqrt(v0 < 0.0 ? 0.0 : v0);
    }

    i32 cols = k + 1;
    for (i32 i = 0; i < rows * cols; i++) {
        out[i] = 0.0;
        notAvailable[i] = 0;
    }
    for (i32 c = 0; c < np; c++) {
        double b = w.beta[np - 1 - c];
        out[c] = logarithmic ? std::exp(b) : b;
    }
    if (!withConstant) out[k] = logarithmic ? 1.0 : 0.0;
    if (rows < 5) return 1;

    for (i32 c = 0; c < np; c++) out[cols + c] = w.sterr[np - 1 - c];
    if (!withConstant) notAvailable[cols + k] = 1;

    double mean = 0.0;
    for (i32 i = 0; i < n; i++) mean = mean + (w.y[i] - mean) / (i + 1.0);
    double total = 0.0;
    for (i32 i = 0; i < n; i++) {
        double dv = withConstant ? w.y[i] - mean : w.y[i];
        total = total + dv * dv;
    }
    double regression;
    if (withConstant) {
        regression = total - sserr;
    } else {
        regression = 0.0;
        for (i32 i = 0; i < n; i++) {
            double fitted = 0.0;
            for (i32 j = 0; j < k; j++) fitted = fitted + w.beta[j] * xv(i, j);
            regression = regression + fitted * fitted;
        }
    }
    out[2 * cols] = regression / total;
    out[2 * cols + 1] = std::sqrt(sserr / df);
    out[3 * cols] = (regression / sserr) * df / (double)(k - ndep);
    out[3 * cols + 1] = df;
    out[4 * cols] = regression;
    out[4 * cols + 1] = sserr;
    for (i32 r = 2; r < 5; r++) {
        for (i32 c = 2; c < cols; c++) notAvailable[r * cols + c] = 1;
    }
    return 1;
}

i32 PercentileExclusiveOfNumbers(DoubleArray* numbers, double k, double* value) {
    DoubleArraySort(numbers);
    const double* v = numbers->data;
    return PercentileExclusiveOfSorted(numbers->count, k, [v](i64 i) { return v[i]; }, value);
}

i32 PercentileInclusiveOfNumbers(DoubleArray* numbers, double k, double* value) {
    DoubleArraySort(numbers);
    const double* v = numbers->data;
    return PercentileInclusiveOfSorted(numbers->count, k, [v](i64 i) { return v[i]; }, value);
}

void AggregateAddNumber(AggregateAccumulators* a, double x) {
    a->numbers = a->numbers + 1;
    a->nonEmpty = a->nonEmpty + 1;
    double dx = x - a->mean;
    a->mean = dx / a->numbers + a->mean;
    a->sumSquaredDeviations = (x - a->mean) * dx + a->sumSquaredDeviations;
    if (a->numbers == 1) {
        a->maximum = x;
        a->minimum = x;
        a->product = x;
    } else {
        if (x > a->maximum) a->maximum = x;
        if (x < a->minimum) a->minimum = x;
        a->product = a->product * x;
    }
    a->sum = a->sum + x;
    if (a->values) DoubleArrayAppend(a->values, x);
}
