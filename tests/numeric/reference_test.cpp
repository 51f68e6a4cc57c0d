// The special functions against independent high-precision values
// (reference_tables.inc, made by make_reference.py with mpmath).  Each row
// carries the relative tolerance the kernel promises there; every table
// also prints the largest relative error it saw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <span>

#include "numeric/bessel.h"
#include "numeric/distributions.h"
#include "numeric/gammabeta.h"

namespace {

// One row for a function of one argument. The bound belongs to the row, so a hard argument can
// carry a looser one without easing the check on its neighbours.
struct Ref1 {
    double x, expected, tol;
};
struct Ref2 {
    double a, b, expected, tol;
};
struct Ref3 {
    double a, b, c, expected, tol;
};
// Both tails are stored, because one cannot be had from the other by subtraction: with a lower
// tail of 1e-20 the upper one rounds to 1, and 1 minus that gives 0.
struct RefBeta {
    double x, a, b, lower, upper, tol;
};
// The shapes a and b and the probability p are the input; x and complement are the two results
// expected for them.
struct RefInverseBeta {
    double a, b, p, x, complement, tol;
};
struct RefGamma {
    double x, a, p, q, tol;
};
// The kind picks the function and with it the meaning of a to e. DensityT reads a and b and leaves
// the rest unused, while DensityBeta reads all five.
enum DensityKind { DensityT, DensityBetaFn, DensityChi, DensityLogNormal, DensityBeta };
// There is no tolerance column here; the loop over these rows applies one shared bound.
struct RefDensity {
    DensityKind kind;
    double a, b, c, d, e, expected;
};
enum BesselKind { BesselKindJ, BesselKindY, BesselKindI, BesselKindK };
struct RefBessel {
    BesselKind kind;
    int n;
    double x, expected, tol;
};

#include "tests/numeric/reference_tables.inc"

// A zero reference would mean a division by zero, so there the absolute size of the result is the
// error. Otherwise 1.001 against 1 gives 0.001. If both values are the same infinity the
// difference is NaN, which fails the check instead of passing it.
double RelativeError(double got, double expected) {
    if (expected == 0.0) return std::fabs(got);
    return std::fabs(got - expected) / std::fabs(expected);
}

// Tracks the largest relative error of one table and prints it at the end.
struct ErrorReport {
    const char* name;
    double worst = 0.0;
    explicit ErrorReport(const char* n) : name(n) {}
    // The arguments serve just the failure message. Those a function does not have keep their NAN
    // default and are printed as nan.
    void Check(double got, double expected, double tol, double arg1, double arg2 = NAN, double arg3 = NAN) {
        double e = RelativeError(got, expected);
        if (!(e <= worst)) worst = e;
        // A NaN error fails here too, because NaN <= tol is false. EXPECT rather than ASSERT lets
        // the remaining rows run, so the printed maximum covers the whole table.
        EXPECT_LE(e, tol) << name << "(" << arg1 << ", " << arg2 << ", " << arg3 << ") = " << got << ", expected "
                          << expected;
    }
    // Printing in the destructor ties the line to the end of the scope, so a report must live
    // exactly as long as its table is being checked. The line appears for passing tables too.
    ~ErrorReport() { std::printf("[ max rel err ] %-34s %.3g\n", name, worst); }
};

// Row cannot be deduced from an array argument through std::span, so callers name it, as in
// CheckTable1<Ref1>. The row type needs the members x, expected and tol.
template <class Row, class F> void CheckTable1(const char* name, std::span<const Row> rows, F f) {
    ErrorReport report(name);
    for (const Row& r : rows) report.Check(f(r.x), r.expected, r.tol, r.x);
}

// The row type is fixed to Ref2 here, so the array converts to the span and callers need no
// template argument.
template <class F> void CheckTable2(const char* name, std::span<const Ref2> rows, F f) {
    ErrorReport report(name);
    for (const Ref2& r : rows) report.Check(f(r.a, r.b), r.expected, r.tol, r.a, r.b);
}

TEST(GammaReference, LogGammaAndGamma) {
    CheckTable1<Ref1>("LogGamma", kLogGammaRef, LogGamma);
    CheckTable1<Ref1>("GammaFunction", kGammaRef, GammaFunction);
    CheckTable1<Ref1>("LogGammaOnePlus", kLogGammaOnePlusRef, LogGammaOnePlus);
}

TEST(GammaReference, AccurateLogarithmHelpers) {
    CheckTable1<Ref1>("LogOnePlus", kLogOnePlusRef, LogOnePlus);
    // This form has its own table because log(1 + x) - x cancels near zero: at x = 1e-8 the result
    // is about -5e-17, far below the rounding error of the two terms.
    CheckTable1<Ref1>("LogOnePlusMinusX", kLogOnePlusMinusXRef, LogOnePlusMinusX);
    CheckTable1<Ref1>("ExpMinusOne", kExpMinusOneRef, ExpMinusOne);
    CheckTable2("LogRatio", kLogRatioRef, LogRatio);
}

TEST(StirlingReference, RemainderDerivativesAndDifference) {
    CheckTable1<Ref1>("StirlingCorrection", kStirlingRef, StirlingCorrection);
    CheckTable1<Ref1>("StirlingCorrectionD1", kStirlingD1Ref, StirlingCorrectionD1);
    CheckTable1<Ref1>("StirlingCorrectionD3", kStirlingD3Ref, StirlingCorrectionD3);
    CheckTable1<Ref1>("StirlingCorrectionD5", kStirlingD5Ref, StirlingCorrectionD5);
    CheckTable1<Ref1>("StirlingCorrectionD7", kStirlingD7Ref, StirlingCorrectionD7);
    CheckTable2("StirlingCorrectionDiff", kStirlingDiffRef, StirlingCorrectionDiff);
}

TEST(BetaReference, IncompleteBetaRatioBothTails) {
    ErrorReport lower("IncompleteBetaRatio");
    ErrorReport upper("IncompleteBetaRatioUpper");
    for (const RefBeta& r : kBetaRef) {
        lower.Check(IncompleteBetaRatio(r.x, r.a, r.b), r.lower, r.tol, r.x, r.a, r.b);
        upper.Check(IncompleteBetaRatioUpper(r.x, r.a, r.b), r.upper, r.tol, r.x, r.a, r.b);
    }
}

TEST(BetaReference, InverseBetaRatioAndComplement) {
    ErrorReport root("InverseBetaRatio");
    ErrorReport complement("InverseBetaComplement");
    for (const RefInverseBeta& r : kInverseBetaRef) {
        double y = 0.0;
        // The complement comes back through the pointer and is checked on its own, since 1 - x
        // would keep few digits for a root close to 1.
        double x = InverseBetaRatio(r.a, r.b, r.p, &y);
        root.Check(x, r.x, r.tol, r.a, r.b, r.p);
        complement.Check(y, r.complement, r.tol, r.a, r.b, r.p);
    }
}

TEST(NormalReference, CdfAndInverse) {
    CheckTable1<Ref1>("NormalCdf", kNormalCdfRef, NormalCdf);
    CheckTable1<Ref1>("InverseNormalCdf", kInverseNormalRef, InverseNormalCdf);
}

TEST(IncompleteGammaReference, LowerAndUpper) {
    ErrorReport lower("IncompleteGammaLower");
    ErrorReport upper("IncompleteGammaUpper");
    for (const RefGamma& r : kIncompleteGammaRef) {
        lower.Check(IncompleteGammaLower(r.x, r.a), r.p, r.tol, r.x, r.a);
        upper.Check(IncompleteGammaUpper(r.x, r.a), r.q, r.tol, r.x, r.a);
    }
}

TEST(IncompleteGammaReference, PoissonCdfOfRealCounts) {
    // The kernel takes lambda - k as a third argument besides k and lambda, so the lambda wrapper
    // supplies it. A row holds k in a and the mean in b.
    CheckTable2("PoissonCdf", kPoissonCdfRef,
                [](double k, double lambda) { return PoissonCdf(k, lambda, lambda - k); });
}

TEST(IncompleteGammaReference, Inverses) {
    CheckTable2("InverseChiSquareUpperTail", kInverseChiRef,
                [](double p, double n) { return InverseChiSquareUpperTail(p, (i32)n); });
    CheckTable2("InverseGammaUpper", kInverseGammaUpperRef, InverseGammaUpper);
}

TEST(ErrorFunctionReference, ErfErfcAndDifference) {
    CheckTable1<Ref1>("ErrorFunction", kErfRef, ErrorFunction);
    // Tested apart from the error function because it must stay accurate where that one rounds to
    // 1: at 6 the complement is about 2.15e-17.
    CheckTable1<Ref1>("ComplementaryErrorFunction", kErfcRef, ComplementaryErrorFunction);
    CheckTable2("ErrorFunctionBetween", kErfBetweenRef, ErrorFunctionBetween);
}

TEST(ContinuousReference, StudentTAndF) {
    CheckTable2("TDistUpperTail", kTUpperRef, TDistUpperTail);
    ErrorReport f("FDistUpperTail");
    for (const Ref3& r : kFUpperRef) {
        // The argument is in a; b and c hold the two degrees of freedom as doubles and are cast
        // back to the integers the function takes.
        f.Check(FDistUpperTail(r.a, (i32)r.b, (i32)r.c), r.expected, r.tol, r.a, r.b, r.c);
    }
}

TEST(DiscreteReference, CumulativeSums) {
    ErrorReport binomial("BinomialCumulative");
    for (const Ref3& r : kBinomialCdfRef) {
        binomial.Check(BinomialCumulative((i32)r.a, (i32)r.b, r.c), r.expected, r.tol, r.a, r.b, r.c);
    }
    ErrorReport negative("NegBinomialCdf");
    for (const Ref3& r : kNegBinomialCdfRef) {
        negative.Check(NegBinomialCdf((i32)r.a, (i32)r.b, r.c), r.expected, r.tol, r.a, r.b, r.c);
    }
}

TEST(DensityReference, ClosedForms) {
    ErrorReport report("Densities");
    for (const RefDensity& r : kDensityRef) {
        double got = 0.0;
        switch (r.kind) {
            case DensityT: got = TDensity(r.a, r.b); break;
            case DensityBetaFn: got = BetaFunction(r.a, r.b); break;
            case DensityChi: got = ChiSquareDensity(r.a, (i32)r.b); break;
            case DensityLogNormal: got = LogNormalDensity(r.a, r.b, r.c); break;
            case DensityBeta: got = BetaDensity(r.a, r.b, r.c, r.d, r.e); break;
        }
        // One bound of 1e-13 serves all five functions. The message shows a, b and c, so d and e
        // of a DensityBeta row have to be looked up in the table.
        report.Check(got, r.expected, 1e-13, r.a, r.b, r.c);
    }
}

TEST(BesselReference, PublishedApproximationsAndRecurrences) {
    // Four reports are open at once, so rows of different kinds may stand in any order and each
    // function still gets its own maximum.
    ErrorReport j("BesselJ"), y("BesselY"), i("BesselI"), k("BesselK");
    for (const RefBessel& r : kBesselRef) {
        switch (r.kind) {
            case BesselKindJ: j.Check(BesselJ(r.n, r.x), r.expected, r.tol, r.n, r.x); break;
            case BesselKindY: y.Check(BesselY(r.n, r.x), r.expected, r.tol, r.n, r.x); break;
            case BesselKindI: i.Check(BesselI(r.n, r.x), r.expected, r.tol, r.n, r.x); break;
            case BesselKindK: k.Check(BesselK(r.n, r.x), r.expected, r.tol, r.n, r.x); break;
        }
    }
}

} // namespace
