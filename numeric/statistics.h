// Statistics kernels on doubles: the square-root-free Givens factorisation
// of least squares (Applied Statistics AS 274: INCLUD, TOLSET, SING, REGCF,
// COV, INV), the determinant by cofactor expansion, the factorial, the
// divisor functions of GCD and LCM, the critical value of CRITBINOM and the
// season length of an evenly spaced series.
//
// The factorisation with np parameters keeps d (np row multipliers), rbar
// (the strict upper triangle of the unit upper-triangular factor, np(np-1)/2
// values row by row: row i holds columns i+1 .. np-1), thetab (np, the
// rotated right-hand side) and sserr (the residual sum of squares).  Zeroed
// d, rbar and thetab start an empty fit.
#pragma once

#include "foundation/arrays.h"
#include "platform/wintypes.h"

// One factorisation as described above; the arrays belong to the caller.
struct QrFactorisation {
    i32 np = 0;
    double* d = nullptr;
    double* rbar = nullptr;
    double* thetab = nullptr;
    double sserr = 0.0;
};

void QrIncludeRow(QrFactorisation* f, double weight, double* xrow, double y);
void QrSetTolerances(const QrFactorisation* f, double* tol, double* work);
void QrMarkSingular(QrFactorisation* f, i32* lindep, const double* tol, double* work);
// Zeroes d of the parameters it finds singular.
void QrCoefficients(QrFactorisation* f, const double* tol, double* beta, i32 nreq);
void QrCovariance(const QrFactorisation* f, i32 nreq, double* rinv, double variance, double* covmat, double* sterr);
void QrInvertTriangle(i32 np, const double* rbar, i32 nreq, double* rinv, const double* d = nullptr);

// n x n doubles in row-major order.  NaN when a work block cannot be had.
double MatrixDeterminant(const double* a, i32 n);
double Factorial(i32 n);

double Gcd(double a, double b);
double Lcm(double a, double b);
i32 CritBinomSearch(i32 n, double p, double alpha);

// The mean and the sums of the second, third and fourth powers of the
// deviations from it, of n doubles.  Two passes: the mean, then the
// deviations with the mean corrected by their own mean, so that data far
// from zero (a mean of 9e8 and a spread of 1) keep the precision of their
// spread instead of losing it to cancellation.  The deviation of x is
// (x - mean) - shift; n 0 gives zeros.
struct CentralMoments {
    double mean, shift, sum2, sum3, sum4;
};
CentralMoments CentralMomentsOf(const double* xs, i32 n);
// The first pass alone, over n values the i-th at v[i * stride]: the mean
// and the mean of the differences from it.
void MeanAndShiftOf(const double* v, i32 stride, i32 n, double* mean, double* shift);
// The same two passes over n pairs: pair i is (x[i * xStride], y[i * yStride]).
// sxx, syy and sxy are the sums of the squared and crossed deviations, the
// deviation of x being (x - meanX) - shiftX (and so for y).
struct PairedSample {
    const double* x = nullptr;
    i32 xStride = 1;
    const double* y = nullptr;
    i32 yStride = 1;
    i32 n = 0;
};
struct PairedMoments {
    i32 n;
    double meanX, shiftX, meanY, shiftY, sxx, syy, sxy;
};
PairedMoments PairedMomentsOf(const PairedSample& s);

// The lag of the largest autocorrelation of the detrended series, at least 1.
i32 SeasonalityDetect(const DoubleArray* values);
// The order of the n entries of a timeline by date, equal dates by value:
// order[i] is the index of the entry at place i.  Entries of equal date and
// value keep their order.
void TimelineOrder(const double* dates, const double* values, i32 n, i32* order);
