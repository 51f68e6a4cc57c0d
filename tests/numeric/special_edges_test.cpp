// Boundary behaviour of the special functions: exact values, the branch
// taken at each switch-over point, the degenerate exits, and the secondary
// results handed over through the module-level values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "numeric/bessel.h"
#include "numeric/distributions.h"
#include "numeric/gammabeta.h"

namespace {

// Unlike a helper with a guard for zero, this one needs a nonzero want. Checks whose expected
// value is 0 therefore use EXPECT_EQ or a bound on std::fabs.
double Rel(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

// The upper end follows from the range of a double: GammaFunction(171) is 170!, about 7.26e306,
// while 171! is about 1.24e309 and overflows to HUGE_VAL. At integers the results are compared
// exactly, as in 4! = 24.
TEST(GammaFunction, IntegersAreExactProductsAndTheRangeEnds) {
    EXPECT_EQ(GammaFunction(1), 1.0);
    EXPECT_EQ(GammaFunction(2), 1.0);
    EXPECT_EQ(GammaFunction(5), 24.0);
    EXPECT_TRUE(std::isfinite(GammaFunction(171)));
    EXPECT_EQ(GammaFunction(172), HUGE_VAL);
    EXPECT_EQ(GammaFunction(1e300), HUGE_VAL);
    EXPECT_EQ(GammaFunction(-1e300), 0.0);
    EXPECT_LT(Rel(GammaFunction(0.5), 1.772453850905516), 1e-15);
    // The reference is -2 sqrt(pi), which follows from the value sqrt(pi) at 0.5 through gamma(x)
    // = gamma(x + 1) / x.
    EXPECT_LT(Rel(GammaFunction(-0.5), -3.544907701811032), 1e-15);
    EXPECT_TRUE(std::isnan(GammaFunction(NAN)));
}

// The check past 171 compares a step of 1e-7 with the slope there, ln(171) - 1/342 = 5.1387, so a
// jump between the two branches would show at once.
TEST(LogGamma, ExactZerosAndSeriesBands) {
    EXPECT_EQ(LogGamma(1.0), 0.0);
    EXPECT_EQ(LogGamma(2.0), 0.0);
    // Inside the bands around 1 and 2 the Taylor series is used; at their
    // edges it meets the logarithm of the gamma function.
    EXPECT_LT(Rel(LogGamma(1.00001), std::log(GammaFunction(1.0000100000000001))), 1e-9);
    // The value is about -4.2e-6, so one rounding of 1.1e-16 in the gamma value near 1 already
    // costs some 3e-11 of it. The bound of 1e-9 leaves room for that loss on the reference side.
    EXPECT_LT(Rel(LogGamma(1.99999), std::log(GammaFunction(1.9999899999999999))), 1e-9);
    // Above 171 the Stirling series continues the logarithm of the gamma
    // function smoothly.
    EXPECT_LT(Rel(LogGamma(171.0000001) - LogGamma(171.0), 1e-7 * 5.1387), 1e-5);
    // The expected value lies about 1.26e-5 below zeta(3) = 1.2020569, so this pins a truncated
    // sum. Returning the full limit would fail the bound of 1e-7.
    EXPECT_LT(Rel(ZetaSum(3), 1.2020443), 1e-7);
}

TEST(AccurateHelpers, ZeroAndTinyArguments) {
    EXPECT_EQ(LogOnePlusMinusX(0.0), 0.0);
    EXPECT_EQ(ExpMinusOne(0.0), 0.0);
    // Taking std::exp(1e-20) - 1 would give 0, because the exponential rounds to 1; the argument
    // itself is the correctly rounded answer.
    EXPECT_EQ(ExpMinusOne(1e-20), 1e-20);
    EXPECT_EQ(ExpMinusOne(2.0), std::exp(2.0) - 1.0);
    EXPECT_EQ(LogOnePlusMinusX(1.5), std::log(2.5) - 1.5);
    // 0.19999999999999996 is what 1 - 0.8 gives in doubles. Writing 0.2 would feed the logarithm a
    // different number and could break the exact comparison.
    EXPECT_EQ(LogOnePlusMinusX(-0.8), std::log(0.19999999999999996) + 0.8);
}

TEST(StirlingCorrection, TableValuesAndRangeEnds) {
    // The value is 1 - ln(2 pi) / 2, the Stirling remainder of the gamma function at 1. The
    // argument is thus one less than the gamma argument, which also explains the x + 1 in the
    // leading term expected at 1e10.
    EXPECT_EQ(StirlingCorrection(0.0), 0.08106146679532726);
    // At the pole the result is a large finite number and not an infinity. NaN takes the same
    // exit, so this function does not pass NaN on.
    EXPECT_EQ(StirlingCorrection(-1.0), 1e308);
    EXPECT_EQ(StirlingCorrection(NAN), 1e308);
    EXPECT_EQ(StirlingCorrection(1e10), 1.0 / ((1e10 + 1.0) * 12.0));
    EXPECT_EQ(StirlingCorrectionD1(-1.0), -1e308);
    // The first argument is not one of two points to compare: the remainders at 0 and 7 differ by
    // about 0.07, yet the result for a first argument of 0 is exactly 0.
    EXPECT_EQ(StirlingCorrectionDiff(0.0, 7.0), 0.0);
    // Continuity of the derivatives across the switch to the series at 6 and
    // to the leading term at 1e10.
    for (auto d : {StirlingCorrectionD1, StirlingCorrectionD3}) {
        EXPECT_LT(Rel(d(5.9999999999), d(6.0)), 1e-9);
        // The two points are 1e-7 apart in relative terms. The first derivative falls like x^-2
        // and the third like x^-4, so they truly change by 2e-7 and 4e-7, just inside the bound.
        EXPECT_LT(Rel(d(9.999999e9), d(1e10)), 1e-6);
    }
}

TEST(IncompleteBetaRatio, EdgeValuesAndIdentities) {
    // An x outside 0 to 1 gives the limit on its side. A zero first shape puts the whole mass at
    // 0, so the lower ratio is 1; a zero second shape puts it at 1, so the ratio is 0. With both
    // zero there is no answer and NaN results.
    EXPECT_EQ(IncompleteBetaRatio(-0.1, 2, 3), 0.0);
    EXPECT_EQ(IncompleteBetaRatio(1.1, 2, 3), 1.0);
    EXPECT_EQ(IncompleteBetaRatio(0.4, 0, 3), 1.0);
    EXPECT_EQ(IncompleteBetaRatio(0.4, 2, 0), 0.0);
    EXPECT_TRUE(std::isnan(IncompleteBetaRatio(0.4, 0, 0)));
    EXPECT_EQ(IncompleteBetaRatioUpper(0.4, 0, 3), 0.0);
    EXPECT_TRUE(std::isnan(IncompleteBetaRatioUpper(0.4, 0, 0)));
    // The next three lines use closed forms: x for shapes 1 and 1, x^a when b is 1, and 1 - (1 -
    // x)^b when a is 1.
    EXPECT_LT(Rel(IncompleteBetaRatio(0.3, 1, 1), 0.3), 1e-15);
    EXPECT_LT(Rel(IncompleteBetaRatio(0.7, 3.5, 1), std::pow(0.7, 3.5)), 1e-14);
    EXPECT_LT(Rel(IncompleteBetaRatio(0.7, 1, 2.5), 1 - std::pow(0.3, 2.5)), 1e-14);
    EXPECT_LT(Rel(IncompleteBetaRatio(0.5, 7.3, 7.3), 0.5), 1e-14);
    // Reflection swaps the shapes: the ratio at x for (a, b) and the one at 1 - x for (b, a) add
    // up to 1. The bound allows less than two spacings of doubles just above 1.
    EXPECT_LT(std::fabs(IncompleteBetaRatio(0.2, 3, 4) + IncompleteBetaRatio(0.8, 4, 3) - 1), 4e-16);
    // The last two arguments are the ends of the interval, so 2.5 maps to (2.5 - 2) / (3 - 2) =
    // 0.5, the median for equal shapes.
    EXPECT_DOUBLE_EQ(BetaDistCdf(2.5, 2, 2, 2, 3), 0.5);
}

TEST(BinomialTailAsymptotic, AgreesWithTheContinuedFractionNearTheMean) {
    // a = 120, b = 150: counts i = 119, j = 150 in the binomial form.
    for (double x : {0.40, 0.42, 0.44, 0.46, 0.48}) {
        // This is 269 x - 119, the distance of the mean from the count. It runs from -11.4 at x =
        // 0.40 to 10.12 at 0.48, so the loop covers both sides of the mean.
        double d = ((120 + 150 - 1.0) * x - 120) + 1;
        // c chooses the tail; the two choices are complements, as the sum checked after this loop
        // shows.
        for (i32 c : {0, 1}) {
            double asym = BinomialTailAsymptotic(149, 119, d, c);
            double cf = BinomialTailFraction(119, 150, x, 1 - x, d, c);
            EXPECT_LT(Rel(asym, cf), 2e-14) << x << " " << c;
        }
        EXPECT_LT(std::fabs(BinomialTailAsymptotic(149, 119, d, 0) + BinomialTailAsymptotic(149, 119, d, 1) - 1),
                  1e-15);
    }
    EXPECT_EQ(IsEvenInteger(4), 1);
    EXPECT_EQ(IsEvenInteger(5), 0);
    EXPECT_EQ(IsEvenInteger(4.5), 0);
    // 4e15 is far beyond a 32-bit integer, so the parity test must not go through one.
    EXPECT_EQ(IsEvenInteger(4e15), 1);
}

TEST(BinomialTerm, DegenerateCasesSetTheFlag) {
    i32 degenerate = 0;
    // With both counts 0 the term itself is 1, which leaves the factor exp(0.5) from the second
    // argument.
    EXPECT_EQ(BinomialTerm({0, 0, 0.3, 0.7, 0}, 0.5, &degenerate), std::exp(0.5));
    EXPECT_EQ(degenerate, 1);
    // Cleared so that the next check proves the flag was set by the call with the negative count
    // and not left over from the one before.
    degenerate = 0;
    EXPECT_EQ(BinomialTerm({-2, 3, 0.3, 0.7, 0}, 0, &degenerate), 0.0);
    EXPECT_EQ(degenerate, 1);
    // The flag still holds 1 here, so the check after this call also proves that a regular term
    // writes 0. The last member is (i + j) x - i, here 7 * 0.3 - 3 = -0.9.
    EXPECT_GT(BinomialTerm({3, 4, 0.3, 0.7, 7 * 0.3 - 3}, 0, &degenerate), 0.0);
    EXPECT_EQ(degenerate, 0);
    // C(7, 3) 0.3^3 0.7^4
    EXPECT_LT(Rel(BinomialTerm({3, 4, 0.3, 0.7, 7 * 0.3 - 3}, 0, nullptr), 35 * 0.027 * 0.2401), 1e-14);
}

TEST(InverseBetaRatio, ClosedFormsAndComplements) {
    // For shapes 1 and 1 the root is p itself. The next two lines invert the other closed forms: 1
    // - (1 - p)^(1/b) when a is 1, and p^(1/a) when b is 1.
    EXPECT_LT(Rel(InverseBetaRatio(1, 1, 0.37, nullptr), 0.37), 1e-15);
    EXPECT_LT(Rel(InverseBetaRatio(1, 3, 0.4, nullptr), 1 - std::pow(0.6, 1.0 / 3)), 1e-15);
    EXPECT_LT(Rel(InverseBetaRatio(2.5, 1, 0.4, nullptr), std::pow(0.4, 1 / 2.5)), 1e-15);
    EXPECT_LT(Rel(InverseBetaRatio(2, 3, 0.5, nullptr), 0.3857275681323896), 1e-13);
    double complement = 0.0;
    // Near zero the ratio grows like the square root of x, so the root is of the order of 1e-600
    // and underflows. Its complement must still be written, as exactly 1.
    EXPECT_EQ(InverseBetaRatio(0.5, 3, 1e-300, &complement), 0.0);
    EXPECT_EQ(complement, 1.0);
    // The root lies about 1.2e-12 below 1, where doubles are 1.1e-16 apart. Read from x alone the
    // complement would keep about four digits, so the pointer is the accurate source and x is the
    // rounded difference.
    double x = InverseBetaRatio(0.3, 0.1, 0.95, &complement);
    EXPECT_EQ(x, 1.0 - complement);
    EXPECT_LT(Rel(complement, 1.18e-12), 0.01);
    // The standard root is stretched onto the interval from 10 to 20, which gives about 13.857.
    EXPECT_LT(Rel(BetaDistInverse(0.5, 2, 3, 10, 20), 10 + 10 * 0.3857275681323896), 1e-14);
}

TEST(InverseBetaRatio, ProbabilityOneGivesOneOnEveryPath) {
    double shapes[][2] = {{2, 3}, {1, 3}, {0.5, 0.5}, {3, 0.3}, {100, 200}};
    for (auto& s : shapes) {
        // Starts at an impossible value, so the expected 0 must have been written by the call.
        double complement = -1.0;
        EXPECT_EQ(InverseBetaRatio(s[0], s[1], 1.0, &complement), 1.0);
        EXPECT_EQ(complement, 0.0);
    }
}

TEST(InverseBetaRatio, ReproducesTheProbabilityOverManyShapes) {
    for (double a : {0.05, 0.5, 1.0, 3.0, 40.0, 1e3, 1e5}) {
        for (double b : {0.05, 0.5, 2.0, 70.0, 1e4}) {
            for (double p : {1e-8, 0.01, 0.3, 0.5, 0.8, 0.999}) {
                double y = 0.0;
                double x = InverseBetaRatio(a, b, p, &y);
                if (x == 0.0 || y == 0.0) continue; // the root underflows
                // Evaluate at whichever of x and 1 - x is held exactly, and
                // compare the smaller tail.
                double lower = x <= 0.5 ? IncompleteBetaRatio(x, a, b) : IncompleteBetaRatioUpper(y, b, a);
                // The upper tail at x equals the lower ratio at 1 - x with the shapes swapped. For
                // a root above one half, y is therefore passed with b and a in exchanged places.
                double upper = x <= 0.5 ? IncompleteBetaRatioUpper(x, a, b) : IncompleteBetaRatio(y, b, a);
                // The smaller tail is the sharper test. For p = 0.999 a relative error of 1e-9 in
                // the lower tail could hide an error of 1e-6 in the upper tail of 0.001.
                double err = p <= 0.5 ? Rel(lower, p) : Rel(upper, 1 - p);
                EXPECT_LT(err, 1e-9) << a << " " << b << " " << p << " x " << x << " y " << y;
            }
        }
    }
}

TEST(NormalCdf, BranchesAndTheDensityAtThePoint) {
    double density = -1.0;
    EXPECT_EQ(NormalCdfAndDensity(0.0, &density), 0.5);
    EXPECT_EQ(density, 0.39894228040143265);
    // Beyond 40 the density would be near 1e-348, less than the smallest double. It must be stored
    // as 0 all the same, or the caller would keep the density of the previous call.
    EXPECT_EQ(NormalCdfAndDensity(40.0000001, &density), 1.0);
    EXPECT_EQ(density, 0.0);
    EXPECT_EQ(NormalCdf(0.0), 0.5);
    EXPECT_EQ(NormalCdf(-41), 0.0);
    // The true value is about 2.9e-316, a subnormal number, so the lower tail must fade out
    // gradually and not be cut off where normal doubles end.
    EXPECT_GT(NormalCdf(-38), 0.0);
    EXPECT_LT(NormalCdf(-38), 3e-316);
    NormalCdfAndDensity(-2.0, &density);
    EXPECT_LT(Rel(density, std::exp(-2.0) * 0.3989422804014327), 1e-15);
    EXPECT_EQ(InverseNormalCdf(0.5), 0.0);
    EXPECT_EQ(InverseNormalCdf(0.25), -InverseNormalCdf(0.75));
    EXPECT_EQ(InverseNormalCdf(0.01), -InverseNormalCdf(0.99));
    EXPECT_EQ(InverseNormalDist(0.5, 3, 2), 3.0);
    // The point is one deviation above the mean, (5 - 3) / 2 = 1. Two different doubles are at
    // least about 1.1e-16 apart in relative terms, so a bound of 1e-16 in effect demands equality.
    EXPECT_LT(Rel(NormalDistCdf(5, 3, 2), NormalCdf(1.0)), 1e-16);
    EXPECT_LT(Rel(LogNormalCdf(std::exp(1.0), 0, 1), NormalCdf(1.0)), 1e-15);
    EXPECT_LT(Rel(NormalDensity(1, 0, 1), 0.24197072451914337), 1e-15);
}

TEST(IncompleteGamma, DocumentedValuesAndDegenerateCases) {
    for (i32 n : {1, 2, 7, 100}) EXPECT_EQ(ChiSquareUpperTail(0, n), 1.0);
    EXPECT_LT(Rel(ChiSquareUpperTail(1, 2), std::exp(-0.5)), 1e-15);
    EXPECT_LT(Rel(ChiSquareUpperTail(1, 1), 0.317310507863), 1e-11);
    EXPECT_LT(Rel(ChiSquareUpperTail(10, 1), 0.00156540225800), 1e-11);
    // A shape of 0 puts the whole mass at 0, so nothing lies above 3 and everything lies below it.
    EXPECT_EQ(IncompleteGammaUpper(3, 0), 0.0);
    EXPECT_EQ(IncompleteGammaLower(3, 0), 1.0);
    // This is the chi-square tail at 4 with one degree of freedom: half of each number, x / 2 = 2
    // and n / 2 = 0.5, gives the arguments here.
    EXPECT_LT(Rel(IncompleteGammaUpper(2, 0.5), 0.0455002638964), 1e-11);
    // Three routes to the probability of at most 3 events at mean 2.5. The third argument is
    // lambda - k = -0.5, and the upper tail counts from 4 on, so its complement belongs in the
    // list.
    for (double v : {PoissonLowerTail(3, 2.5, -0.5), PoissonCdf(3, 2.5, -0.5), 1 - PoissonUpperTail(3, 2.5, -0.5)}) {
        EXPECT_LT(Rel(v, 0.757576133133), 1e-11);
    }
    EXPECT_LT(Rel(PoissonCdf(25, 30, 5), 0.208357364667), 1e-11);
    // Far above the mean the lower tail's asymptotic branch is 1 - upper and
    // keeps only absolute accuracy; the distribution function keeps all.
    EXPECT_EQ(ChiSquareUpperTail(11709.30213307703, 10000), 0.0);
    // The chi-square tail at x with n degrees of freedom equals the Poisson distribution function
    // at k = n / 2 - 1 and lambda = x / 2. With n = 10000 that gives 4999, so this is the same
    // probability as in the line before, about 1e-30.
    double k = 4999, lambda = 11709.30213307703 / 2;
    EXPECT_LT(Rel(PoissonCdf(k, lambda, lambda - k), 1e-30), 1e-6);
}

TEST(PoissonTerm, DomainEdgesAndTheFlag) {
    // At count 0 the term is exp(-lambda), and the fourth argument is added to the exponent.
    EXPECT_EQ(PoissonTerm(0, 0.1, 0.1, 0.25, nullptr), std::exp(-0.1 + 0.25));
    i32 degenerate = 0;
    EXPECT_EQ(PoissonTerm(-1.5, 2, 3.5, 0, &degenerate), 0.0);
    EXPECT_EQ(degenerate, 1);
    EXPECT_EQ(PoissonLowerSum(-1.5, 2, 3.5, nullptr), 0.0);
    // A negative count does not by itself mean 0: -1.5 gives 0 with the flag set, but -0.5 at mean
    // 0 gives NaN.
    EXPECT_TRUE(std::isnan(PoissonTerm(-0.5, 0, 0.5, 0, nullptr)));
    degenerate = 0;
    // At mean 0 the whole mass sits at count 0, so the sum up to 3 is exactly 1 and is flagged as
    // degenerate.
    EXPECT_EQ(PoissonLowerSum(3, 0, -3, &degenerate), 1.0);
    EXPECT_EQ(degenerate, 1);
}

TEST(PoissonTails, TheAsymptoticBranchStartsAtCount21) {
    // 20.9 takes the sums, 21 the expansion; both agree with the reference.
    EXPECT_LT(Rel(PoissonCdf(20.9, 21.0, 0.1), 0.54913109425212290), 1e-13);
    // The counts 20.9 and 21 have different true values, 0.549 and 0.558, so each branch is held
    // to its own reference and not to the other branch.
    EXPECT_LT(Rel(PoissonCdf(21.0, 21.0, 0.0), 0.55768595547107724), 1e-13);
}

TEST(InverseChiSquare, DocumentedValues) {
    EXPECT_EQ(InverseChiSquareUpperTail(1, 5), 0.0);
    // An upper tail of 0 would need an infinite quantile. It is answered with NaN, like a
    // probability above 1 or zero degrees of freedom.
    EXPECT_TRUE(std::isnan(InverseChiSquareUpperTail(0, 5)));
    EXPECT_TRUE(std::isnan(InverseChiSquareUpperTail(1.5, 5)));
    EXPECT_TRUE(std::isnan(InverseChiSquareUpperTail(0.5, 0)));
    EXPECT_TRUE(std::isnan(InverseChiSquareUpperTail(NAN, 3)));
    // Two degrees of freedom have the closed form -2 ln(p), here -2 ln(0.05) = 5.99146.
    EXPECT_LT(Rel(InverseChiSquareUpperTail(0.05, 2), 5.99146454711), 1e-11);
    struct Case {
        double p;
        i32 n;
        double x;
    } cases[] = {{0.05, 1, 3.84145882069},  {0.3, 1, 1.07419417086},   {0.7, 1, 0.148471861833},
                 {0.5, 3, 2.36597388438},   {0.01, 30, 50.8921813115}, {0.999, 100, 61.9179392069},
                 {1e-10, 5, 55.5623985182}, {0.9999, 4, 0.0284184752}};
    for (const Case& c : cases) {
        double x = InverseChiSquareUpperTail(c.p, c.n);
        // The table has entries with as few as nine digits, hence the bound of 1e-8. The sharp
        // test is the way back through the tail function on the next line, held to 1e-13.
        EXPECT_LT(Rel(x, c.x), 1e-8) << c.p << " " << c.n;
        EXPECT_LT(Rel(ChiSquareUpperTail(x, c.n), c.p), 1e-13) << c.p << " " << c.n;
    }
    EXPECT_LT(Rel(ChiSquareInverseLower(0.3, 4), InverseChiSquareUpperTail(0.7, 4)), 1e-16);
}

TEST(ErrorFunction, ExactValuesAndTheSeam) {
    EXPECT_EQ(ErrorFunction(0), 0.0);
    EXPECT_EQ(ErrorFunction(6), 1.0);
    EXPECT_EQ(ErrorFunction(100), 1.0);
    EXPECT_EQ(ErrorFunction(-1.3), -ErrorFunction(1.3));
    // The slope at 4 is about 1.3e-7, so a step of 1e-7 changes the true value by some 1.3e-14. A
    // larger jump would come from the change of method there.
    EXPECT_LT(std::fabs(ErrorFunction(4.0) - ErrorFunction(4.0000001)), 1e-11);
    EXPECT_EQ(ComplementaryErrorFunction(0), 1.0);
    EXPECT_EQ(ComplementaryErrorFunction(1e-17), 1.0);
    // The true value is about 1e-342, below the smallest double.
    EXPECT_EQ(ComplementaryErrorFunction(28), 0.0);
    EXPECT_LT(Rel(ComplementaryErrorFunction(-1), 1.84270079295), 1e-11);
    EXPECT_LT(Rel(ErrorFunctionBetween(1, 2), 0.152621472069), 1e-11);
    // Swapped limits and limits mirrored about zero must agree to the last bit. For limits of
    // opposite sign the plain difference is expected, as nothing cancels there.
    EXPECT_EQ(ErrorFunctionBetween(2, 1), -ErrorFunctionBetween(1, 2));
    EXPECT_EQ(ErrorFunctionBetween(-2, -1), ErrorFunctionBetween(1, 2));
    EXPECT_EQ(ErrorFunctionBetween(-1, 2), ErrorFunction(2) - ErrorFunction(-1));
    EXPECT_GT(ErrorFunctionBetween(5, 6), 0.0);
}

TEST(ContinuousDistributions, DocumentedValues) {
    EXPECT_LT(Rel(FDistUpperTail(1, 1, 1), 0.5), 1e-15);
    EXPECT_LT(Rel(FDistUpperTail(2.5, 3, 5), 0.173927657937), 1e-11);
    EXPECT_LT(Rel(FDistUpperTail(2.5, 5, 3), 0.240536033841), 1e-11);
    // With 2 and 2 degrees of freedom the upper tail is 1 / (1 + x).
    EXPECT_LT(Rel(FDistUpperTail(0.7, 2, 2), 1 / 1.7), 1e-15);
    EXPECT_LT(Rel(FDistUpperTail(3, 1, 10), 0.113937412152), 1e-11);
    EXPECT_EQ(FDistUpperTail(0, 3, 4), 1.0);
    EXPECT_EQ(FDistUpperTail(-2, 3, 4), 1.0);
    EXPECT_EQ(TDistUpperTail(0, 0.5), 0.5);
    // At this many degrees of freedom the result must be bit for bit the normal tail formed by
    // subtraction, so a separately computed upper tail could fail here.
    EXPECT_EQ(TDistUpperTail(1.3, 2e30), 1 - NormalCdf(1.3));
    EXPECT_EQ(ExponentialCdf(0, 3), 0.0);
    EXPECT_LT(Rel(ExponentialCdf(0.5, 2), 1 - std::exp(-1.0)), 1e-15);
    EXPECT_LT(Rel(ExponentialDensity(0.5, 2), 2 * std::exp(-1.0)), 1e-15);
    // Shape 2 and scale 1.5 give x / scale = 2, so the distribution function is 1 - (1 + 2)
    // exp(-2).
    EXPECT_LT(Rel(GammaDistCdf(3, 2, 1.5), 1 - 3 * std::exp(-2.0)), 1e-15);
    EXPECT_LT(Rel(GammaDensity(3, 2, 1.5), 3 * std::exp(-2.0) / 2.25), 1e-15);
    EXPECT_LT(Rel(WeibullCdf(2, 1.5, 3), 1 - std::exp(-std::pow(2 / 3.0, 1.5))), 1e-15);
    EXPECT_LT(Rel(WeibullDensity(2, 1, 3), std::exp(-2 / 3.0) / 3), 1e-15);
}

TEST(SearchInverses, RootsAndFailures) {
    double x = 0;
    // The search returns 1 on success and hands the root over through the pointer, so ASSERT stops
    // the test before an unset x is compared. The probability is an upper tail here, whereas the
    // gamma and TInverseRoot searches take the lower one.
    ASSERT_EQ(FDistInverseRoot(0.173927657937, 3, 5, &x), 1);
    EXPECT_LT(Rel(x, 2.5), 1e-9);
    ASSERT_EQ(GammaInverseRoot(GammaDistCdf(4.2, 2.5, 1.3), 2.5, 1.3, &x), 1);
    EXPECT_LT(Rel(x, 4.2), 1e-9);
    ASSERT_EQ(TTwoTailInverseRoot(0.05, 10, &x), 1);
    EXPECT_LT(Rel(x, 2.228138851986274), 1e-12);
    ASSERT_EQ(TInverseRoot(0.5, 7, &x), 1);
    // The median is 0, so the bound is absolute; a relative error would divide by zero.
    EXPECT_LT(std::fabs(x), 1e-11);
    ASSERT_EQ(TInverseRoot(0.975, 1, &x), 1);
    EXPECT_LT(Rel(x, 12.7062), 1e-5);
    // Quantiles far out in the tails of few degrees of freedom are found too.
    ASSERT_EQ(TInverseRoot(0.999, 1, &x), 1);
    EXPECT_LT(Rel(x, 318.30883898555044), 1e-12);
    // A step past zero lands on zero: the F search never leaves the domain.
    ASSERT_EQ(FDistInverseRoot(0.99, 5, 5, &x), 1);
    EXPECT_GE(x, 0.0);
}

// The t quantiles of one and two degrees of freedom have closed forms:
// tan(pi (p - 1/2)) and (2p - 1) / sqrt(2p (1 - p)) for the lower tail p
// (the first written through the cotangent, exact in both tails).
TEST(SearchInverses, TQuantilesOfFewDegreesOfFreedomMatchTheirClosedForms) {
    const double pi = 3.14159265358979323846;
    auto lower = [&](double p, i32 df) {
        // For p = 0.975 this is 0.95 / sqrt(0.04875) = 4.3027.
        if (df == 2) return (2 * p - 1) / std::sqrt(2 * p * (1 - p));
        // At p = 1e-9 the difference p - 1/2 is rounded by up to 2.8e-17, which is 2.8e-8 of p and
        // far more than the 1e-12 asked below. The cotangent works on p or 1 - p directly.
        return p == 0.5 ? 0.0 : p < 0.5 ? -1 / std::tan(pi * p) : 1 / std::tan(pi * (1 - p));
    };
    const double ps[] = {1e-9, 1e-4, 0.001, 0.025, 0.3, 0.5, 0.6, 0.9, 0.975, 0.999, 0.9999, 0.999999};
    for (i32 df : {1, 2}) {
        for (double p : ps) {
            double x = 0;
            ASSERT_EQ(TInverseRoot(p, df, &x), 1) << p << " " << df;
            const double want = lower(p, df);
            // Happens at p = 0.5, where Rel cannot be used.
            if (want == 0)
                EXPECT_LT(std::fabs(x), 1e-11);
            else
                EXPECT_LT(Rel(x, want), 1e-12) << p << " " << df;
            // Two-tailed: 2 P(T > x) = q is the lower tail 1 - q/2.
            if (p < 0.5) {
                // A lower tail p = 0.025 corresponds to the two-tailed 0.05, whose root is the
                // positive quantile, hence -want. For p of one half or more, 2 p would not be a
                // proper two-tailed probability below 1.
                ASSERT_EQ(TTwoTailInverseRoot(2 * p, df, &x), 1) << p << " " << df;
                EXPECT_LT(Rel(x, -want), 1e-12) << p << " " << df;
            }
        }
    }
}

TEST(SearchInverses, GammaQuantilesExistForEveryShapeAndScale) {
    // The search from 2 alpha alone misses most of these (flat tails, steps
    // below zero); each must still come back as the true quantile.
    for (double a : {0.3, 0.5, 1.0, 2.0, 9.0, 100.0}) {
        for (double b : {0.5, 1.0, 10.0}) {
            for (double p : {0.001, 0.1, 0.5, 0.9, 0.999}) {
                // Starts below the domain, so the check for x >= 0 also shows that a root was
                // written.
                double x = -1;
                ASSERT_EQ(GammaInverseRoot(p, a, b, &x), 1) << a << " " << b << " " << p;
                EXPECT_GE(x, 0.0);
                EXPECT_LT(Rel(GammaDistCdf(x, a, b), p), 1e-9) << a << " " << b << " " << p;
            }
        }
    }
}

TEST(DiscreteDistributions, CountsAndProbabilities) {
    EXPECT_EQ(BinomialCoefficient(5, 2), 10.0);
    EXPECT_EQ(BinomialCoefficient(5, 3), 10.0);
    // A k outside 0 to n also gives 1 and not 0, so a caller that needs 0 there has to test k
    // itself.
    for (auto [n, k] : {std::pair<i64, i64>{9, 0}, {9, 9}, {5, 7}, {5, -1}}) EXPECT_EQ(BinomialCoefficient(n, k), 1.0);
    EXPECT_LT(Rel(BinomialCoefficient(60, 30), 118264581564861424.0), 1e-15);
    EXPECT_EQ(FallingFactorial(5, 2), 20.0);
    EXPECT_EQ(FallingFactorial(5, 0), 1.0);
    EXPECT_EQ(DoubleFactorial(7), 105.0);
    EXPECT_EQ(DoubleFactorial(8), 384.0);
    for (i32 n : {1, 0, -3}) EXPECT_EQ(DoubleFactorial(n), 1.0);
    EXPECT_LT(std::fabs(BinomialCumulative(20, 20, 0.3) - 1), 1e-15);
    EXPECT_EQ(BinomialCumulative(-1, 20, 0.3), 0.0);
    EXPECT_LT(Rel(BinomialProbability(3, 7, 0.3), 35 * 0.027 * 0.2401), 1e-15);
    // At mean 0 the count 0 is certain; the power 0^0 has to count as 1.
    EXPECT_EQ(PoissonProbability(0, 0), 1.0);
    EXPECT_EQ(PoissonProbability(2, 0), 0.0);
    EXPECT_EQ(PoissonCumulative(0, 0), 1.0);
    EXPECT_LT(Rel(PoissonProbability(3, 2.5), std::pow(2.5, 3) * std::exp(-2.5) / 6), 1e-14);
    EXPECT_LT(Rel(PoissonCumulative(3, 2.5), 0.757576133133), 1e-11);
    // Five marked items among 20 and a draw of 4: C(5,1) C(15,3) / C(20,4) = 5 * 455 / 4845.
    EXPECT_LT(Rel(HypergeometricProbability(1, 4, 5, 20), 2275.0 / 4845), 1e-15);
    // Two failures before the third success: C(4,2) = 6 orders, times 0.4^3 = 0.064 and 0.6^2 =
    // 0.36.
    EXPECT_LT(Rel(NegBinomialProbability(2, 3, 0.4), 6 * 0.064 * 0.36), 1e-15);
}

TEST(Densities, DocumentedValues) {
    EXPECT_EQ(TDistLower(0, 3), 0.5);
    EXPECT_EQ(TDistLower(0, 0.4), 0.5);
    EXPECT_LT(Rel(TDensity(0, 1), 1 / 3.141592653589793), 1e-15);
    // For shapes 2 and 2 the density is 6 x (1 - x), which is 1.5 in the middle.
    EXPECT_LT(Rel(BetaDensity(0.5, 2, 2, 0, 1), 1.5), 1e-14);
    EXPECT_EQ(BetaFunction(1, 1), 1.0);
    EXPECT_LT(Rel(ChiSquareDensity(2, 2), std::exp(-1.0) / 2), 1e-15);
    EXPECT_LT(Rel(ChiSquareCdf(2, 2), 1 - std::exp(-1.0)), 1e-15);
    EXPECT_EQ(HypergeometricCdf(-1, 4, 5, 20), 0.0);
    EXPECT_EQ(NegBinomialCdf(-1, 3, 0.4), 0.0);
    EXPECT_LT(std::fabs(HypergeometricCdf(4, 4, 5, 20) - 1), 1e-15);
    EXPECT_LT(Rel(NegBinomialCdf(1, 3, 0.4), 0.064 + 3 * 0.064 * 0.6), 1e-15);
    EXPECT_EQ(StandardNormalDensity(0), 0.39894228040143265);
    EXPECT_LT(Rel(LogNormalDensity(1, 0, 1), 0.3989422804014327), 1e-15);
}

// The upward recurrences of Y, K and J (x above the order) and the downward
// one of I, step by step as they went before runs of exchanging steps were
// passed at once.
double StepByStepUp(i32 n, double x, char kind) {
    const double tox = 2.0 / (kind == 'J' ? std::fabs(x) : x);
    double a = kind == 'Y' ? BesselY0(x) : kind == 'K' ? BesselK0(x) : BesselJ0(std::fabs(x));
    double b = kind == 'Y' ? BesselY1(x) : kind == 'K' ? BesselK1(x) : BesselJ1(std::fabs(x));
    // Y and K stop once they overflow. Without that, Y would become NaN: one more step makes both
    // values -inf, and the one after subtracts them from each other.
    for (i32 j = 1; j < n && (kind == 'J' || std::isfinite(b)); j++) {
        const double next = kind == 'K' ? a + j * tox * b : j * tox * b - a;
        a = b;
        b = next;
    }
    // J was computed at the absolute value of x; an odd order changes sign with x.
    return kind == 'J' && x < 0.0 && (n & 1) ? -b : b;
}

double StepByStepI(i32 n, double x) {
    const double tox = 2.0 / std::fabs(x);
    double bip = 0.0, ans = 0.0, bi = 1.0;
    for (i64 j = 2 * ((i64)n + (i64)std::sqrt(40.0 * n)); j > 0; j--) {
        double bim = bip + j * tox * bi;
        bip = bi;
        bi = bim;
        // Scales the running pair down before it can overflow. ans must shrink with it, or it
        // would no longer share their common factor.
        if (std::fabs(bi) > 1e10) {
            ans *= 1e-10;
            bi *= 1e-10;
            bip *= 1e-10;
        }
        // After the exchange bip holds order j and bi order j - 1, so order n is picked up here
        // and bi ends at order 0.
        if (j == n) ans = bip;
    }
    ans *= BesselI0(x) / bi;
    return (x < 0.0 && (n & 1)) ? -ans : ans;
}

TEST(Bessel, RunsOfExchangingStepsGiveWhatTheStepsGive) {
    // Compares bit patterns, so 0.0 and -0.0 count as different, while NaNs with different bits
    // count as the same.
    auto same = [](double a, double b) { return memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); };
    for (i32 n : {2, 3, 7, 100, 1001, 20000, 300001})
        for (double x : {1e300, -1e300, 1e200, 1e20, 1e12, 3e6, 40.0, 2.5}) {
            // The upward recurrence is the reference for J just where x exceeds the order; Y and K
            // need a positive x instead.
            if (std::fabs(x) > n) {
                EXPECT_PRED2(same, StepByStepUp(n, x, 'J'), BesselJ(n, x)) << "J " << n << " " << x;
            }
            if (x > 0) {
                EXPECT_PRED2(same, StepByStepUp(n, x, 'Y'), BesselY(n, x)) << "Y " << n << " " << x;
                EXPECT_PRED2(same, StepByStepUp(n, x, 'K'), BesselK(n, x)) << "K " << n << " " << x;
            }
            if ((n <= 20000 || std::fabs(x) > 1e12) && std::isfinite(BesselI0(x))) {
                EXPECT_PRED2(same, StepByStepI(n, x), BesselI(n, x)) << "I " << n << " " << x;
            }
        }
    // The largest order at the largest x ends at once.
    EXPECT_TRUE(std::isfinite(BesselJ(2147483647, 1e300)));
    EXPECT_TRUE(std::isfinite(BesselY(2147483647, 1e300)));
    EXPECT_EQ(BesselK(2147483647, 1e300), 0.0);
    EXPECT_EQ(BesselI(2147483647, 1e300), INFINITY);
    EXPECT_EQ(BesselI(2147483647, -1e300), -INFINITY);
}

TEST(Bessel, ExactValuesSymmetryAndBranches) {
    EXPECT_EQ(BesselJ(0, 0), 1.0);
    EXPECT_EQ(BesselI(0, 0), 1.0);
    for (i32 n : {1, 2, 5}) {
        EXPECT_EQ(BesselJ(n, 0), 0.0);
        EXPECT_EQ(BesselI(n, 0), 0.0);
    }
    EXPECT_EQ(BesselJ(2, -3.3), BesselJ(2, 3.3));
    EXPECT_EQ(BesselJ(3, -3.3), -BesselJ(3, 3.3));
    EXPECT_EQ(BesselI(3, -3.3), -BesselI(3, 3.3));
    // Orders far above x: the value is below the smallest number, with the
    // sign of its odd order at a negative x, and found without walking
    // every order down to 0.
    for (i32 n : {600, 601, 2147483647})
        for (double x : {1.5, -1.5, 40.0}) {
            EXPECT_EQ(BesselJ(n, x), 0.0) << n << " " << x;
            // 0.0 == -0.0 holds, so the equality check cannot see the sign and signbit must. For n
            // = 601 and x = -1.5 the result has to be -0.0, for n = 600 it has to be 0.0.
            EXPECT_EQ(bool(std::signbit(BesselJ(n, x))), x < 0 && (n & 1)) << n << " " << x;
            EXPECT_EQ(BesselI(n, x), 0.0) << n << " " << x;
            EXPECT_EQ(bool(std::signbit(BesselI(n, x))), x < 0 && (n & 1)) << n << " " << x;
        }
    EXPECT_EQ(BesselI1(-2.0), -BesselI1(2.0));
    EXPECT_FALSE(std::isfinite(BesselY(0, 0)));
    EXPECT_FALSE(std::isfinite(BesselK(0, 0)));
    // The downward and upward recurrences meet at x = n.
    EXPECT_LT(Rel(BesselJ(5, 5.0), BesselJ(5, 5.0001)), 1e-4);
}

TEST(NotANumber, PassesThroughEveryKernelTheBodiesCall) {
    const double n = NAN;
    // The failure message shows the position in this list, counted from 0: 5 is LogRatio with NaN
    // first, 6 the one with NaN second. An entry added in the middle shifts the later numbers.
    double one[] = {GammaFunction(n),
                    LogGamma(n),
                    LogOnePlus(n),
                    LogOnePlusMinusX(n),
                    ExpMinusOne(n),
                    LogRatio(n, 2),
                    LogRatio(2, n),
                    LogGammaOnePlus(n),
                    NormalCdf(n),
                    InverseNormalCdf(n),
                    NormalDensity(n, 0, 1),
                    LogNormalCdf(n, 0, 1),
                    ChiSquareUpperTail(n, 3),
                    IncompleteGammaUpper(n, 2),
                    IncompleteGammaUpper(2, n),
                    IncompleteGammaLower(n, 0.5),
                    IncompleteGammaLower(0.5, n),
                    PoissonCumulative(n, 3),
                    PoissonCumulative(3, n),
                    PoissonProbability(n, 2),
                    InverseChiSquareUpperTail(n, 4),
                    ErrorFunction(n),
                    ComplementaryErrorFunction(n),
                    ErrorFunctionBetween(n, 1),
                    ErrorFunctionBetween(1, n),
                    ExponentialCdf(n, 1),
                    GammaDistCdf(n, 2, 1),
                    GammaDistCdf(1, n, 1),
                    WeibullCdf(n, 1, 1),
                    FDistUpperTail(n, 3, 4),
                    TDistUpperTail(n, 3),
                    TDistUpperTail(1, n),
                    TDistUpperTail(n, 0.5),
                    IncompleteBetaRatio(n, 2, 3),
                    IncompleteBetaRatio(0.5, n, 3),
                    IncompleteBetaRatio(0.5, 2, n),
                    IncompleteBetaRatioUpper(n, 2, 3),
                    IncompleteBetaRatioUpper(0.5, 2, n),
                    BetaDistCdf(n, 2, 3, 0, 1),
                    InverseBetaRatio(2, 3, n, nullptr),
                    InverseBetaRatio(0.5, 0.3, n, nullptr),
                    BetaDistInverse(n, 2, 3, 0, 1),
                    TDistLower(n, 3),
                    ChiSquareCdf(n, 3),
                    BinomialProbability(3, 10, n),
                    BinomialCumulative(3, 10, n),
                    BesselJ(2, n),
                    BesselY(1, n),
                    BesselI(3, n),
                    BesselK(0, n)};
    for (size_t i = 0; i < sizeof one / sizeof one[0]; i++) EXPECT_TRUE(std::isnan(one[i])) << i;
}

} // namespace
