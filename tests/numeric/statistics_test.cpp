// Least-squares factorisation, determinant, factorial, divisors, CRITBINOM
// and the season-length estimate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/memory.h"
#include "numeric/fitting.h"
#include "numeric/distributions.h"
#include "numeric/gammabeta.h"
#include "numeric/statistics.h"

namespace {

// One fit through the factorisation, as LINEST drives it.
struct Fit {
    int np;
    std::vector<double> d, rbar, thetab, tol, work, beta, rinv, covmat, sterr;
    std::vector<i32> lindep;
    QrFactorisation qr;
    explicit Fit(int n)
        : np(n), d(n), rbar(n * (n - 1) / 2 + 1), thetab(n), tol(n), work(n), beta(n), rinv(n * (n - 1) / 2 + 1),
          covmat(n * (n - 1) / 2 + n), sterr(n), lindep(n), qr{n, d.data(), rbar.data(), thetab.data(), 0.0} {}
    void Add(std::vector<double> x, double y) { QrIncludeRow(&qr, 1.0, x.data(), y); }
    void Solve(int observations) {
        QrSetTolerances(&qr, tol.data(), work.data());
        QrMarkSingular(&qr, lindep.data(), tol.data(), work.data());
        QrCoefficients(&qr, tol.data(), beta.data(), np);
        QrCovariance(&qr, np, rinv.data(), qr.sserr / (observations - np), covmat.data(), sterr.data());
    }
};

TEST(LeastSquares, ExactPlaneIsRecovered) {
    Fit f(3);
    double xs[][2] = {{1, 2}, {2, 1}, {3, 5}, {4, 3}, {5, 8}, {6, 2}};
    for (auto& x : xs) f.Add({1, x[0], x[1]}, 1 + 2 * x[0] + 3 * x[1]);
    f.Solve(6);
    EXPECT_NEAR(f.beta[0], 1, 1e-12);
    EXPECT_NEAR(f.beta[1], 2, 1e-13);
    EXPECT_NEAR(f.beta[2], 3, 1e-13);
    EXPECT_NEAR(f.qr.sserr, 0, 1e-20);
    for (int j = 0; j < 3; j++) EXPECT_EQ(f.lindep[j], 0);
}

TEST(LeastSquares, StandardErrorsOfASimpleLine) {
    // y against x = 1..5 with residuals: slope 1.1, intercept -0.1 (from the
    // normal equations), residual sum of squares 0.2 over 3 degrees of
    // freedom, standard error of the slope sqrt(0.2/3/10).
    Fit f(2);
    double ys[] = {1, 2, 3.5, 4, 5.5};
    for (int i = 0; i < 5; i++) f.Add({1, i + 1.0}, ys[i]);
    f.Solve(5);
    EXPECT_NEAR(f.beta[1], 1.1, 1e-14);
    EXPECT_NEAR(f.beta[0], -0.1, 1e-14);
    EXPECT_NEAR(f.qr.sserr, 0.2, 1e-14);
    EXPECT_NEAR(f.sterr[1], std::sqrt(0.2 / 3 / 10), 1e-14);
    EXPECT_NEAR(f.sterr[0], std::sqrt(0.2 / 3 * (1.0 / 5 + 9.0 / 10)), 1e-14);
}

TEST(LeastSquares, IdenticalColumnIsMarkedDependent) {
    Fit f(3);
    double xs[] = {1, 2, 4, 7, 8};
    for (double x : xs) f.Add({1, x, x}, 3 + 2 * x);
    f.Solve(5);
    EXPECT_EQ(f.lindep[2], 1);
    EXPECT_EQ(f.lindep[1], 0);
    EXPECT_EQ(f.beta[2], 0.0);
    EXPECT_NEAR(f.beta[1], 2, 1e-13);
    EXPECT_NEAR(f.beta[0], 3, 1e-13);
    // The dropped column takes no part in the errors of the others.
    EXPECT_EQ(f.sterr[2], 0.0);
    EXPECT_TRUE(std::isfinite(f.sterr[1]));
    EXPECT_TRUE(std::isfinite(f.sterr[0]));
}

TEST(LeastSquares, ZeroWeightChangesNothing) {
    Fit f(2);
    std::vector<double> x = {1, 5};
    QrIncludeRow(&f.qr, 0.0, x.data(), 7);
    EXPECT_EQ(f.d[0], 0.0);
    EXPECT_EQ(f.qr.sserr, 0.0);
}

// Pairs 9e8 away from zero: the two-pass moments against the same sums
// taken in long double (whose mean is off by far less than the spread).
TEST(PairedMoments, DataFarFromZeroKeepTheirSpread) {
    const double dx[] = {0.1, 0.7, 1.3, 2.9, 0.4, 3.3, 1.1, 0.05};
    const double dy[] = {0.3, 2.5, 0.9, 1.4, 4.1, 0.2, 3.7, 2.0};
    double x[8], y[8];
    long double mx = 0, my = 0;
    for (int i = 0; i < 8; i++) {
        x[i] = 9e8 + dx[i];
        y[i] = 9e8 - 3 * dy[i];
        mx += x[i];
        my += y[i];
    }
    mx /= 8;
    my /= 8;
    long double sxx = 0, syy = 0, sxy = 0;
    for (int i = 0; i < 8; i++) {
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    const PairedMoments m = PairedMomentsOf({x, 1, y, 1, 8});
    EXPECT_EQ(m.n, 8);
    EXPECT_NEAR(m.sxx, double(sxx), 1e-12 * double(sxx));
    EXPECT_NEAR(m.syy, double(syy), 1e-12 * double(syy));
    EXPECT_NEAR(m.sxy, double(sxy), 1e-12 * std::fabs(double(sxy)));
    const SimpleRegression r = SimpleRegressionOf({x, 1, y, 1, 8});
    double slope = 0, intercept = 0;
    SimpleRegressionLine(&r, 1, &slope, &intercept);
    EXPECT_NEAR(slope, double(sxy / sxx), 1e-12 * std::fabs(double(sxy / sxx)));
    // Every other pair through strides: x at even, y at odd places.
    double both[16];
    for (int i = 0; i < 8; i++) {
        both[2 * i] = x[i];
        both[2 * i + 1] = y[i];
    }
    const PairedMoments s = PairedMomentsOf({both, 2, both + 1, 2, 8});
    EXPECT_EQ(s.sxy, m.sxy);
    EXPECT_EQ(PairedMomentsOf({x, 1, y, 1, 0}).sxx, 0.0);
}

TEST(Determinant, CofactorsAndElimination) {
    double one[] = {4.5};
    EXPECT_EQ(MatrixDeterminant(one, 1), 4.5);
    EXPECT_EQ(MatrixDeterminant(one, 0), 0.0);
    double two[] = {1, 2, 3, 4};
    EXPECT_EQ(MatrixDeterminant(two, 2), -2.0);
    double three[] = {2, 0, 1, 1, 3, 2, 1, 1, 2};
    EXPECT_EQ(MatrixDeterminant(three, 3), 6.0);
    // Beyond the cofactor limit: a lower-triangular matrix with one row swap.
    for (int n : {8, 9, 12}) {
        std::vector<double> m(n * n, 0.0);
        double expect = 1;
        for (int i = 0; i < n; i++) {
            for (int j = 0; j <= i; j++) m[i * n + j] = (i == j) ? i + 2.0 : 0.5 * (i - j);
            expect *= i + 2.0;
        }
        for (int j = 0; j < n; j++) std::swap(m[j], m[n + j]);
        EXPECT_NEAR(MatrixDeterminant(m.data(), n), -expect, std::fabs(expect) * 1e-13) << n;
    }
}

TEST(Factorial, RangeEnds) {
    EXPECT_EQ(Factorial(0), 1.0);
    EXPECT_EQ(Factorial(1), 1.0);
    EXPECT_EQ(Factorial(5), 120.0);
    EXPECT_TRUE(std::isfinite(Factorial(170)));
    EXPECT_FALSE(std::isfinite(Factorial(171)));
}

TEST(Divisors, GcdLcmAndCritBinom) {
    EXPECT_EQ(Gcd(12, 18), 6.0);
    EXPECT_EQ(Gcd(7, 0), 7.0);
    EXPECT_EQ(Gcd(12, 18.9), 6.0);
    EXPECT_EQ(Gcd(1e15, 35), 5.0);
    EXPECT_EQ(Lcm(4, 6), 12.0);
    EXPECT_EQ(Lcm(4, 0.5), 0.0);
    EXPECT_EQ(CritBinomSearch(10, 0.5, 0.5), 5);
    EXPECT_EQ(CritBinomSearch(10, 0.5, 1.5), 10);
    EXPECT_EQ(CritBinomSearch(0, 0.5, 0.5), 0);
    EXPECT_EQ(CritBinomSearch(10, 0.5, 0.0), 0);
    // Beyond the range of the direct product the terms stay sound.
    EXPECT_EQ(CritBinomSearch(10000, 0.5, 0.5), 5000);
    EXPECT_EQ(CritBinomSearch(1000000, 0.3, 0.5), 300000);
    i32 k = CritBinomSearch(5000, 0.01, 0.975);
    EXPECT_GE(k, 60);
    EXPECT_LE(k, 65);
}

// The search term by term, k = 0, 1, 2, ..., as it went before the runs of
// zero terms and the settled sums were passed at once.
i32 CritBinomStepByStep(i32 n, double p, double alpha) {
    if (n < 1) return 0;
    double sum = 0.0;
    bool direct = true;
    for (i32 k = 0; k < n; k++) {
        double term = 0.0;
        if (direct) {
            term = BinomialProbability(k, n, p);
            if (!std::isfinite(term)) direct = false;
        }
        if (!direct) {
            const double i = k, j = double(n) - k;
            term = BinomialTerm({i, j, p, 1.0 - p, (i + j) * p - i}, 0.0, nullptr);
        }
        sum = sum + term;
        if (!(sum < alpha)) return k;
    }
    return n;
}

TEST(Divisors, CritBinomGivesWhatTheStepByStepSearchGives) {
    const i32 trials[] = {1, 2, 7, 100, 1029, 1030, 5000, 100000, 300000};
    const double ps[] = {0, 1e-9, 0.001, 0.3, 0.5, 0.97, 1 - 1e-9, 1};
    const double alphas[] = {0, 1e-300, 1e-12, 0.025, 0.5, 0.975, 1 - 1e-15, 1, 1.5};
    for (i32 n : trials)
        for (double p : ps)
            for (double alpha : alphas)
                EXPECT_EQ(CritBinomStepByStep(n, p, alpha), CritBinomSearch(n, p, alpha))
                    << n << " trials, p " << p << ", alpha " << alpha;
    // The largest count of trials ends at once.
    EXPECT_EQ(CritBinomSearch(2147483647, 1, 0.5), 2147483647);
    EXPECT_EQ(CritBinomSearch(2147483647, 1, 0), 0);
    const i32 half = CritBinomSearch(2147483647, 0.5, 0.5);
    EXPECT_GE(half, 1073741823 - 2);
    EXPECT_LE(half, 1073741823 + 2);
}

TEST(Seasonality, RepeatedPatternsAndShortSeries) {
    DoubleArray v = {};
    EXPECT_EQ(SeasonalityDetect(&v), 1);
    DoubleArrayAppend(&v, 3);
    DoubleArrayAppend(&v, 5);
    EXPECT_EQ(SeasonalityDetect(&v), 1);
    DoubleArrayClear(&v, 0);
    for (int r = 0; r < 4; r++)
        for (double x : {1.0, 2.0, 3.0}) DoubleArrayAppend(&v, x);
    EXPECT_EQ(SeasonalityDetect(&v), 3);
    DoubleArrayClear(&v, 0);
    // A rising series with a period of 4 on top.
    for (int i = 0; i < 24; i++) DoubleArrayAppend(&v, i * 0.5 + (i % 4 == 0 ? 6.0 : 0.0));
    EXPECT_EQ(SeasonalityDetect(&v), 4);
    DoubleArrayClear(&v, 1);
}

TEST(WorkBlocks, FailedAllocationsGiveNoNumber) {
    double two[] = {1, 2, 3, 4};
    SetAllocFailureCountdown(1);
    EXPECT_TRUE(std::isnan(MatrixDeterminant(two, 2)));
    DoubleArray v = {};
    for (double x : {1.0, 2.0, 1.0, 2.0}) DoubleArrayAppend(&v, x);
    SetAllocFailureCountdown(2);
    EXPECT_EQ(SeasonalityDetect(&v), 1);
    DoubleArrayClear(&v, 1);
    double y[] = {1, 2, 3}, x[] = {1, 2, 3}, out[2];
    u8 na[2];
    SetAllocFailureCountdown(3);
    EXPECT_EQ(LeastSquaresStatistics({.y = y, .x = x, .n = 3, .k = 1}, {}, out, na), 0);
    SetAllocFailureCountdown(0);
}

TEST(WorkBlocks, TooManyParametersAreRefusedBeforeAllocating) {
    // 50,000 variables would need triangles of some ten gigabytes; the size
    // must be refused, not wrapped into a small block.
    double y[] = {1, 2}, x[] = {1, 2}, out[2];
    u8 na[2];
    EXPECT_EQ(LeastSquaresStatistics({.y = y, .x = x, .n = 2, .k = 50000}, {}, out, na), 0);
}

} // namespace
