// Least squares by square-root-free Givens rotations (Miller's AS 274 after
// Gentleman's AS 75), the determinant, the factorial, GCD and LCM, the
// CRITBINOM search, the season-length estimate of the exponential smoothing
// functions and the central moments of a list.
//
// Index of element (i, k), k > i, of a packed strict upper triangle with np
// columns: i*(2np - i - 1)/2 + (k - i - 1).  The rows of the columns after
// column j form the tail of the triangle that starts at row j + 1, so a row
// can be folded into the factorisation of the later columns by passing that
// tail as a smaller factorisation.
#include <algorithm>
#include <cmath>

#include "foundation/memory.h"
#include "numeric/distributions.h"
#include "numeric/gammabeta.h"
#include "numeric/statistics.h"

namespace {

inline i32 RowStart(i32 np, i32 i) { return i * (2 * np - i - 1) / 2; }
inline i32 Packed(i32 np, i32 i, i32 k) { return RowStart(np, i) + (k - i - 1); }

} // namespace

void QrIncludeRow(QrFactorisation* f, double weight, double* xrow, double y) {
    i32 np = f->np;
    double *d = f->d, *rbar = f->rbar, *thetab = f->thetab;
    double w = weight;
    if (w == 0.0) return;
    for (i32 i = 0; i < np; i++) {
        if (w == 0.0) return;
        double xi = xrow[i];
        if (xi == 0.0) continue;
        double di = d[i];
        double dpi = di + w * xi * xi;
        double cbar = di / dpi;
        double sbar = w * xi / dpi;
        w = cbar * w;
        d[i] = dpi;
        i32 pos = RowStart(np, i);
        for (i32 k = i + 1; k < np; k++, pos++) {
            double xk = xrow[k];
            xrow[k] = xk - xi * rbar[pos];
            rbar[pos] = cbar * rbar[pos] + sbar * xk;
        }
        double yk = y;
        y = yk - xi * thetab[i];
        thetab[i] = cbar * thetab[i] + sbar * yk;
    }
    f->sserr = f->sserr + w * y * y;
}

void QrSetTolerances(const QrFactorisation* f, double* tol, double* work) {
    i32 np = f->np;
    const double *d = f->d, *rbar = f->rbar;
    for (i32 j = 0; j < np; j++) work[j] = std::sqrt(d[j]);
    for (i32 j = 0; j < np; j++) {
        double total = work[j];
        for (i32 r = 0; r < j; r++) total = total + std::fabs(rbar[Packed(np, r, j)]) * work[r];
        tol[j] = 1e-15 * total;
    }
}

void QrMarkSingular(QrFactorisation* f, i32* lindep, const double* tol, double* work) {
    i32 np = f->np;
    double *d = f->d, *rbar = f->rbar, *thetab = f->thetab;
    for (i32 j = 0; j < np; j++) work[j] = std::sqrt(d[j]);
    for (i32 j = 0; j < np; j++) {
        double t = tol[j];
        for (i32 r = 0; r < j; r++) {
            i32 pos = Packed(np, r, j);
            if (std::fabs(rbar[pos]) * work[r] < t) rbar[pos] = 0.0;
        }
        lindep[j] = 0;
        if (work[j] < t) {
            lindep[j] = 1;
            if (j < np - 1) {
                // The row of column j goes into the factorisation of the
                // columns after it; its first element there is rbar(j, j+1).
                // The row is folded in from a copy, so that row j itself
                // stays as it was; without memory for the copy it is folded
                // in place, which changes only values that involve the
                // dependent column.
                i32 np2 = np - j - 1;
                double* row = rbar + RowStart(np, j);
                double* x = nullptr;
                if (AllocBlock(&x, (u32)(sizeof(double) * np2))) {
                    for (i32 k = 0; k < np2; k++) x[k] = row[k];
                }
                double y = thetab[j];
                double weight = d[j];
                d[j] = 0.0;
                thetab[j] = 0.0;
                QrFactorisation rest = {np2, d + j + 1, rbar + RowStart(np, j + 1), thetab + j + 1, f->sserr};
                QrIncludeRow(&rest, weight, x ? x : row, y);
                f->sserr = rest.sserr;
                FreeBlock(&x);
            } else {
                f->sserr = f->sserr + d[j] * thetab[j] * thetab[j];
            }
            d[j] = 0.0;
            work[j] = 0.0;
            thetab[j] = 0.0;
        }
    }
}

void QrCoefficients(QrFactorisation* f, const double* tol, double* beta, i32 nreq) {
    i32 np = f->np;
    const double *rbar = f->rbar, *thetab = f->thetab;
    double* d = f->d;
    for (i32 i = nreq - 1; i >= 0; i--) {
        if (std::sqrt(d[i]) < tol[i]) {
            beta[i] = 0.0;
            d[i] = 0.0;
            continue;
        }
        beta[i] = thetab[i];
        for (i32 j = i + 1; j < nreq; j++) beta[i] = beta[i] - rbar[Packed(np, i, j)] * beta[j];
    }
}

// A column whose d is 0 was dropped as dependent on the ones before it: it
// takes no part in the inverse, and its row and column of the inverse are 0,
// so that the other coefficients keep the errors of the fit without it.
void QrInvertTriangle(i32 np, const double* rbar, i32 nreq, double* rinv, const double* d) {
    auto dropped = [&](i32 k) { return d != nullptr && d[k] == 0.0; };
    for (i32 r = nreq - 2; r >= 0; r--) {
        for (i32 c = nreq - 1; c > r; c--) {
            if (dropped(r) || dropped(c)) {
                rinv[Packed(nreq, r, c)] = 0.0;
                continue;
            }
            double total = 0.0;
            for (i32 k = r + 1; k < c; k++)
                if (!dropped(k)) total = total - rbar[Packed(np, r, k)] * rinv[Packed(nreq, k, c)];
            rinv[Packed(nreq, r, c)] = total - rbar[Packed(np, r, c)];
        }
    }
}

void QrCovariance(const QrFactorisation* f, i32 nreq, double* rinv, double variance, double* covmat, double* sterr) {
    i32 np = f->np;
    const double *d = f->d, *rbar = f->rbar;
    QrInvertTriangle(np, rbar, nreq, rinv, d);
    auto inv = [&](i32 r, i32 c) { return r == c ? 1.0 : rinv[Packed(nreq, r, c)]; };
    i32 pos = 0;
    for (i32 r = 0; r < nreq; r++) {
        for (i32 c = r; c < nreq; c++, pos++) {
            double total = 0.0;
            if (d[r] != 0.0 && d[c] != 0.0) {
                total = inv(r, c) / d[c];
                for (i32 k = c + 1; k < nreq; k++)
                    if (d[k] != 0.0) total = total + inv(r, k) * inv(c, k) / d[k];
            }
            covmat[pos] = total * variance;
            if (r == c) sterr[r] = std::sqrt(covmat[pos]);
        }
    }
}

namespace {

// Beyond this size the cofactor expansion (n! products) gives way to
// elimination with partial pivoting.
constexpr i32 kCofactorLimit = 8;

double EliminationDeterminant(const double* a, i32 n) {
    double* m = nullptr;
    if (!AllocBlock(&m, (u32)(sizeof(double) * n * n))) return NAN;
    for (i32 i = 0; i < n * n; i++) m[i] = a[i];
    double det = 1.0;
    for (i32 col = 0; col < n; col++) {
        i32 pivot = col;
        for (i32 r = col + 1; r < n; r++) {
            if (std::fabs(m[r * n + col]) > std::fabs(m[pivot * n + col])) pivot = r;
        }
        if (m[pivot * n + col] == 0.0) {
            det = 0.0;
            break;
        }
        if (pivot != col) {
            for (i32 k = 0; k < n; k++) {
                double t = m[col * n + k];
                m[col * n + k] = m[pivot * n + k];
                m[pivot * n + k] = t;
            }
            det = -det;
        }
        double p = m[col * n + col];
        det = det * p;
        for (i32 r = col + 1; r < n; r++) {
            double f = m[r * n + col] / p;
            for (i32 k = col; k < n; k++) m[r * n + k] = m[r * n + k] - f * m[col * n + k];
        }
    }
    FreeBlock(&m);
    return det;
}

} // namespace

double MatrixDeterminant(const double* a, i32 n) {
    if (n < 1) return 0.0;
    if (n == 1) return a[0];
    if (n > kCofactorLimit) return EliminationDeterminant(a, n);
    double* minor = nullptr;
    i32 m = n - 1;
    if (!AllocBlock(&minor, (u32)(sizeof(double) * m * m))) return NAN;
    double sum = 0.0;
    double sign = 1.0;
    for (i32 i = 0; i < n; i++) {
        i32 row = 0;
        for (i32 r = 0; r < n; r++) {
            if (r == i) continue;
            for (i32 c = 1; c < n; c++) minor[row * m + (c - 1)] = a[r * n + c];
            row++;
        }
        sum = (MatrixDeterminant(minor, m) * sign) * a[i * n] + sum;
        sign = -sign;
    }
    FreeBlock(&minor);
    return sum;
}

double Factorial(i32 n) {
    double r = 1.0;
    for (i32 x = n; x >= 2 && !std::isinf(r); x--) r = x * r;
    return r;
}

double Gcd(double a, double b) {
    b = std::floor(b);
    if (!(b > 0.0)) return a;
    double r;
    do {
        r = std::fmod(a, b);
        a = b;
        b = r;
    } while (r > 0.0);
    return a;
}

double Lcm(double a, double b) {
    b = std::floor(b);
    return (a * b) / Gcd(a, b);
}

namespace {

// The binomial term of k successes in n trials, accurately formed.
double BinomialTermAt(i32 k, i32 n, double p) {
    const double i = k, j = double(n) - k;
    return BinomialTerm({i, j, p, 1.0 - p, (i + j) * p - i}, 0.0, nullptr);
}

// The last k below the mode from k on whose term is 0 (too small to be a
// number), term k being 0: below the mode the terms grow, so such terms
// form one run from the start.
i32 LastZeroTermBelow(i32 k, i32 n, double p, double mode) {
    i64 zero = k, step = 1;
    i64 beyond = i64(mode); // a k at or past the run's end
    while (zero + step < beyond) {
        if (BinomialTermAt(i32(zero + step), n, p) != 0.0) {
            beyond = zero + step;
            break;
        }
        zero += step;
        step *= 2;
    }
    while (beyond - zero > 1) {
        const i64 mid = zero + (beyond - zero) / 2;
        (BinomialTermAt(i32(mid), n, p) == 0.0 ? zero : beyond) = mid;
    }
    return i32(zero);
}

} // namespace

i32 CritBinomSearch(i32 n, double p, double alpha) {
    if (n < 1) return 0;
    double sum = 0.0;
    // From about a thousand trials on, the binomial coefficient of the
    // direct product overflows while the powers underflow, and their product
    // is not a number; from there on the terms come from the accurately
    // formed binomial term, which also costs one step per term instead of
    // one per unit of k.  Those terms rise to the mode and fall after it:
    // a run of terms of 0 below it is passed at once, and past it a term
    // that leaves the sum as it was leaves every later one so, the sum then
    // staying below alpha to the end.  So a search costs the terms that
    // count, not the trials.
    bool direct = true;
    const double mode = std::floor((double(n) + 1) * p);
    for (i32 k = 0; k < n; k++) {
        double term = 0.0;
        if (direct) {
            term = BinomialProbability(k, n, p);
            if (!std::isfinite(term)) direct = false;
        }
        if (!direct) {
            term = BinomialTermAt(k, n, p);
            if (term == 0.0 && k + 1 < mode) {
                if (!(sum < alpha)) return k;
                k = LastZeroTermBelow(k, n, p, mode);
                continue;
            }
        }
        const double before = sum;
        sum = sum + term;
        if (!(sum < alpha)) return k;
        if (!direct && k > mode && sum == before) return n;
    }
    return n;
}

void TimelineOrder(const double* dates, const double* values, i32 n, i32* order) {
    for (i32 i = 0; i < n; ++i) order[i] = i;
    std::sort(order, order + n, [dates, values](i32 a, i32 b) {
        if (dates[a] != dates[b]) return dates[a] < dates[b];
        if (values[a] != values[b]) return values[a] < values[b];
        return a < b;
    });
}

i32 SeasonalityDetect(const DoubleArray* values) {
    i32 n = values->count;
    if (n <= 1) return 1;
    double* y = nullptr;
    double* lag = nullptr;
    if (!AllocBlock(&y, (u32)(sizeof(double) * n))) return 1;
    if (!AllocBlock(&lag, (u32)(sizeof(double) * (n - 1)))) {
        FreeBlock(&y);
        return 1;
    }
    for (i32 i = 0; i < n; i++) y[i] = values->data[i];
    double count = 0.0, mx = 0.0, my = 0.0, sxx = 0.0, sxy = 0.0;
    for (i32 i = 0; i < n; i++) {
        double x = i + 1.0;
        count = count + 1.0;
        double dx = x - mx;
        double r = 1.0 / count;
        mx = r * dx + mx;
        sxx = (x - mx) * dx + sxx;
        my = (y[i] - my) * r + my;
        sxy = (y[i] - my) * dx + sxy;
    }
    double slope = sxx == 0.0 ? 0.0 : sxy / sxx;
    for (i32 i = 1; i < n; i++) y[i] = y[i] - i * slope;
    double m = 0.0;
    for (i32 i = 0; i < n; i++) m = m + (y[i] - m) / (i + 1.0);
    for (i32 i = 0; i < n; i++) y[i] = y[i] - m;
    i32 best = 1;
    for (i32 l = 1; l < n; l++) {
        double s = 0.0;
        for (i32 t = 0; t <= n - 1 - l; t++) s = s + y[t] * y[t + l];
        lag[l - 1] = s / (n - l);
        if (lag[l - 1] > lag[best - 1]) best = l;
    }
    FreeBlock(&lag);
    FreeBlock(&y);
    return best;
}

// The mean is the sum over n, or a running mean where the sum overflows
// (numbers near the largest double).
void MeanAndShiftOf(const double* v, i32 stride, i32 n, double* mean, double* shift) {
    double sum = 0;
    for (i32 i = 0; i < n; ++i) sum += v[i64(i) * stride];
    *mean = sum / n;
    if (!std::isfinite(sum)) {
        *mean = 0;
        for (i32 i = 0; i < n; ++i) *mean += (v[i64(i) * stride] - *mean) / (i + 1);
    }
    double first = 0;
    for (i32 i = 0; i < n; ++i) first += v[i64(i) * stride] - *mean;
    *shift = first / n;
}

CentralMoments CentralMomentsOf(const double* xs, i32 n) {
    CentralMoments m{0, 0, 0, 0, 0};
    if (n <= 0) return m;
    MeanAndShiftOf(xs, 1, n, &m.mean, &m.shift);
    for (i32 i = 0; i < n; ++i) {
        double d = (xs[i] - m.mean) - m.shift, d2 = d * d;
        m.sum2 += d2;
        m.sum3 += d2 * d;
        m.sum4 += d2 * d2;
    }
    return m;
}

PairedMoments PairedMomentsOf(const PairedSample& s) {
    PairedMoments m{0, 0, 0, 0, 0, 0, 0, 0};
    if (s.n <= 0) return m;
    m.n = s.n;
    MeanAndShiftOf(s.x, s.xStride, s.n, &m.meanX, &m.shiftX);
    MeanAndShiftOf(s.y, s.yStride, s.n, &m.meanY, &m.shiftY);
    for (i32 i = 0; i < s.n; ++i) {
        double dx = (s.x[i64(i) * s.xStride] - m.meanX) - m.shiftX;
        double dy = (s.y[i64(i) * s.yStride] - m.meanY) - m.shiftY;
        m.sxx += dx * dx;
        m.syy += dy * dy;
        m.sxy += dx * dy;
    }
    return m;
}
