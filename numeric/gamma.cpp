// The gamma function, its logarithm, the logarithm and exponential helpers
// that keep their accuracy near zero, and the Stirling remainder with its
// derivatives.
//
// Every chain is evaluated in the order written in the comments, because the
// results are compared bit for bit with the device's own arithmetic; the
// constants are the shortest decimals that read back to the doubles used.
// The continued fractions rescale their convergents by 2^256 instead of
// normalising at every step.  They converge for every argument the callers
// pass; a generous step cap only guards against arguments no caller passes
// (infinities), giving a NaN there rather than a hang.
#include "numeric/gammabeta.h"

#include <cmath>

#include "numeric/numconst.h"

namespace {

// Coefficients of y^0 .. y^13 of the Taylor polynomial of 1/Gamma(2+y).
constexpr double kInverseGammaPoly[14] = {1.0,
                                          -0.4227843350984668,
                                          -0.23309373642178288,
                                          0.1910911013876384,
                                          -0.02455249000564128,
                                          -0.017645244547851414,
                                          0.008023273027855346,
                                          -0.000804329819255744,
                                          -0.000360837876648255,
                                          0.000145596568617526,
                                          -1.7545539395205e-05,
                                          -2.591225267689e-06,
                                          1.337767384067e-06,
                                          -1.99542863674e-07};

// (zeta(n+2) - 1)/(n+2) for n = 0 .. 39.
constexpr double kLogGammaOnePlusCoef[40] = {
    0.3224670334241132,     0.0673523010531981,     0.020580808427784546,   0.007385551028673986,
    0.0028905103307415234,  0.001192753911703261,   0.0005096695247430425,  0.00022315475845357939,
    9.945751278180853e-05,  4.492623673813314e-05,  2.050721277567069e-05,  9.439488275268397e-06,
    4.374866789907488e-06,  2.039215753801366e-06,  9.55141213040742e-07,   4.492469198764566e-07,
    2.1207184805554665e-07, 1.0043224823968099e-07, 4.7698101693639804e-08, 2.2711094608943164e-08,
    1.0838659214896955e-08, 5.183475041970047e-09,  2.4836745438024785e-09, 1.1921401405860912e-09,
    5.731367241678862e-10,  2.7595228851242334e-10, 1.330476437424449e-10,  6.4229645638381e-11,
    3.1044247747322276e-11, 1.5021384080754142e-11, 7.275974480239079e-12,  3.527742476575915e-12,
    1.711991790559618e-12,  8.315385841420285e-13,  4.04220052528944e-13,   1.9664756310966165e-13,
    9.573630387838556e-14,  4.6640760264283744e-14, 2.2737369600659724e-14, 1.1091399470834522e-14};

constexpr double kEulerGamma = 0.5772156649015329;

} // namespace

double GammaFunction(double x) {
    if (std::isnan(x)) return x;
    // Beyond these bounds the result overflows (above) or underflows to zero
    // (below) in double precision; the factor loops would only waste time.
    if (x >= 172.0) return HUGE_VAL;
    if (x < -200.0) {
        if (x > -2147483648.0 && x == (double)(i32)x) return 1.0;
        return 0.0;
    }
    i32 ix = (i32)x;
    if (x == (double)ix) {
        double result = 1.0;
        if (x > 2.0) {
            for (double f = 2.0; f < x; f = f + 1.0) result = f * result;
        }
        return result;
    }
    i32 n = x < 1.5 ? (i32)(x - 2.5) : (i32)(x - 1.5);
    double y = x - (double)(n + 2);
    double p = kInverseGammaPoly[13];
    for (i32 k = 12; k >= 0; k--) p = p * y + kInverseGammaPoly[k];
    if (n >= 1) {
        double num = x - 1.0;
        for (i32 k = 2; k <= n; k++) num = num * (x - (double)k);
        return num / p;
    }
    if (n == 0) return 1.0 / p;
    for (i32 k = 0; k >= n + 1; k--) p = p * (x - (double)k);
    return 1.0 / p;
}

double ZetaSum(double s) {
    double sum = 0.0;
    for (i32 k = 1; k <= 199; k++) sum = sum + std::pow((double)k, -s);
    return sum;
}

double LogGammaLarge(double x) {
    const double d0 = -0.0016331235920050082, d1 = 0.0008364453370338596, d2 = -0.0005951894757572819,
                 d3 = 0.0007936505750541542, d4 = -0.0027777777773546303, d5 = 0.08333333333333309,
                 d6 = 0.9189385332046728;
    double v = 1.0 / x;
    double t = v * v;
    double s = (((((d0 * t + d1) * t + d2) * t + d3) * t + d4) * t + d5) * v + d6;
    return ((x - 0.5) * std::log(x) - x) + s;
}

double LogGamma(double x) {
    if (x >= 0.99999 && x <= 1.00001 && x != 1.0) {
        double d = x - 1.0;
        double e = kPi * d;
        double z3 = ZetaSum(3), z5 = ZetaSum(5), z7 = ZetaSum(7), z9 = ZetaSum(9), z11 = ZetaSum(11);
        double r = std::pow(e, 2) * 0.08333333333333333;
        r = r - d * kEulerGamma;
        r = r - std::pow(d, 3) * z3 * 0.3333333333333333;
        r = r + std::pow(e, 4) * 0.002777777777777778;
        r = r - std::pow(d, 5) * z5 * 0.2;
        r = r + std::pow(e, 6) * 0.0001763668430335097;
        r = r - std::pow(d, 7) * z7 * 0.14285714285714285;
        r = r + std::pow(e, 8) * 1.3227513227513228e-05;
        r = r - std::pow(d, 9) * z9 * 0.1111111111111111;
        r = r + std::pow(e, 10) * 1.0688899577788467e-06;
        r = r - std::pow(d, 11) * z11 * 0.09090909090909091;
        return r;
    }
    if (x >= 1.99999 && x <= 2.00001 && x != 2.0) {
        double e = x - 2.0;
        double z3 = ZetaSum(3), z5 = ZetaSum(5), z7 = ZetaSum(7), z9 = ZetaSum(9), z11 = ZetaSum(11);
        double r = (1.0 - z5) * 0.2 * std::pow(e, 5);
        r = r + (1.0 - z9) * 0.1111111111111111 * std::pow(e, 9);
        r = r + (1.0 - z3) * 0.3333333333333333 * std::pow(e, 3);
        r = r + (std::pow(kPi, 8) - 9450.0) * 1.3227513227513228e-05 * std::pow(e, 8);
        r = r + (std::pow(kPi, 4) - 90.0) * 0.002777777777777778 * std::pow(e, 4);
        r = r + (std::pow(kPi, 2) - 6.0) * 0.08333333333333333 * std::pow(e, 2);
        r = r + (std::pow(kPi, 6) - 945.0) * 0.0001763668430335097 * std::pow(e, 6);
        r = r + (1.0 - z7) * 0.14285714285714285 * std::pow(e, 7);
        r = r + (std::pow(kPi, 10) - 93555.0) * 1.0688899577788467e-06 * std::pow(e, 10);
        r = r + (1.0 - z11) * 0.09090909090909091 * std::pow(e, 11);
        r = r + e * 0.42278433509846713;
        return r;
    }
    if (x <= 171.0) return std::log(GammaFunction(x));
    return LogGammaLarge(x);
}

double LogSeriesFraction(double x, double i, double d) {
    double c1 = 2.0 * d;
    double c2 = i + d;
    double c4 = c2 + d;
    double a1 = c2;
    double b1 = i * (c2 - i * x);
    double b2 = d * d * x;
    double a2 = c4 * c2 - b2;
    b2 = c4 * b1 - i * b2;
    for (i32 step = 0; std::fabs(a2 * b1 - a1 * b2) > std::fabs(a2 * b1 * 1e-15); step++) {
        if (step == kSeriesStepCap) return NAN;
        double c3 = c2 * c2 * x;
        c2 = c2 + d;
        c4 = c4 + d;
        a1 = c4 * a2 - c3 * a1;
        b1 = c4 * b2 - c3 * b1;
        c3 = c1 * c1 * x;
        c1 = c1 + d;
        c4 = c4 + d;
        a2 = c4 * a1 - c3 * a2;
        b2 = c4 * b1 - c3 * b2;
        if (b2 > kTwoPow256) {
            a1 *= kTwoPowMinus256;
            b1 *= kTwoPowMinus256;
            a2 *= kTwoPowMinus256;
            b2 *= kTwoPowMinus256;
        } else if (b2 < kTwoPowMinus256) {
            a1 *= kTwoPow256;
            b1 *= kTwoPow256;
            a2 *= kTwoPow256;
            b2 *= kTwoPow256;
        }
    }
    return a2 / b2;
}

double LogGammaOnePlus(double a) {
    double l = 2.2737368458246524e-13 * LogSeriesFraction(a * (-0.5), 42.0, 1.0);
    for (i32 n = 39; n >= 0; n--) l = kLogGammaOnePlusCoef[n] - a * l;
    return (a * l - kEulerGamma) * a - LogOnePlusMinusX(a);
}

double LogOnePlusMinusX(double x) {
    if (std::fabs(x) < 0.01) {
        double r = x / (x + 2.0);
        double y = r * r;
        return ((((0.2222222222222222 * y + 0.2857142857142857) * y + 0.4) * y + 0.6666666666666666) * y - x) * r;
    }
    if (x < -0.79149064 || x > 1.0) return std::log(x + 1.0) - x;
    double r = x / (x + 2.0);
    double y = r * r;
    return (2.0 * y * LogSeriesFraction(y, 3.0, 2.0) - x) * r;
}

double LogOnePlus(double x) {
    if (std::fabs(x) > 0.5) return std::log(x + 1.0);
    double r = x / (x + 2.0);
    double y = r * r;
    return 2.0 * r * LogSeriesFraction(y, 1.0, 2.0);
}

double LogRatio(double x, double y) {
    double v = 1.0 / y;
    double d = (x - y) * v;
    if (std::fabs(d) >= 0.5) return std::log(v * x);
    return LogOnePlus(d);
}

double ExpMinusOne(double x) {
    if (!(std::fabs(x) < 2.0)) return std::exp(x) - 1.0;
    double a1 = 24.0;
    double b1 = 2.0 * (12.0 - x * (6.0 - x));
    double x2 = x * x / 4.0;
    double a2 = 8.0 * (15.0 + x2);
    double b2 = 120.0 - x * (60.0 - x * (12.0 - x));
    double c = 7.0;
    for (i32 step = 0; std::fabs(a2 * b1 - a1 * b2) > std::fabs(a2 * b1 * 1e-14); step++) {
        if (step == kSeriesStepCap) return NAN;
        a1 = c * a2 + x2 * a1;
        b1 = c * b2 + x2 * b1;
        c = c + 2.0;
        a2 = x2 * a2 + c * a1;
        b2 = x2 * b2 + c * b1;
        c = c + 2.0;
        if (b2 > kTwoPow256) {
            a1 *= kTwoPowMinus256;
            b1 *= kTwoPowMinus256;
            a2 *= kTwoPowMinus256;
            b2 *= kTwoPowMinus256;
        }
    }
    return x * a2 / b2;
}

// ---------------------------------------------------------------------------
// Stirling remainder

double StirlingCorrectionStep(double x) {
    double y = 1.0 / (2.0 * x + 3.0);
    double y2 = y * y;
    return LogSeriesFraction(y2, 3.0, 2.0) * y2;
}

double StirlingCorrection(double x) {
    if (x >= 1e10) return 1.0 / ((x + 1.0) * 12.0);
    if (x >= 6.0) {
        const double k1 = 0.08333333333333333, k2 = 0.03333333333333333, k3 = 0.009523809523809525,
                     k4 = 0.007142857142857143, k5 = 0.010101010101010102, k6 = 0.02301032301032301,
                     k7 = 0.07692307692307693, k8 = 0.35068606896459315, k9 = 1.6769998201671115;
        double x1 = x + 1.0;
        double x2 = 1.0 / (x1 * x1);
        double t = k8 - x2 * k9;
        t = k7 - t * x2;
        t = k6 - t * x2;
        t = k5 - t * x2;
        t = k4 - t * x2;
        t = k3 - t * x2;
        t = k2 - t * x2;
        double x3 = t * x2;
        return (1.0 - x3) / x1 * k1;
    }
    if (x == 5.0) return 0.013876128823070748;
    if (x == 4.0) return 0.016644691189821193;
    if (x == 3.0) return 0.020790672103765093;
    if (x == 2.0) return 0.02767792568499834;
    if (x == 1.0) return 0.0413406959554093;
    if (x == 0.0) return 0.08106146679532726;
    if (x > -1.0) {
        double acc = 0.0;
        while (x < 6.0) {
            acc = StirlingCorrectionStep(x) + acc;
            x = x + 1.0;
        }
        return StirlingCorrection(x) + acc;
    }
    return 1e308;
}

namespace {

struct StirlingDerivative {
    double k;
    double f;
    double e[9];
    i32 p;
    double (*step)(double);
};

double StirlingDerivativeAt(const StirlingDerivative& sd, double x) {
    if (x >= 1e10) return std::pow(x + 1.0, -(sd.k + 1.0)) * sd.f;
    if (x >= 6.0) {
        double x1 = x + 1.0;
        double x2 = 1.0 / (x1 * x1);
        double t = sd.e[7] - x2 * sd.e[8];
        for (i32 j = 6; j >= 0; j--) t = sd.e[j] - t * x2;
        for (i32 j = 0; j < sd.p; j++) t = t * x2;
        return t * -0.08333333333333333;
    }
    if (x > -1.0) {
        double acc = 0.0;
        while (x < 6.0) {
            acc = sd.step(x) + acc;
            x = x + 1.0;
        }
        return StirlingDerivativeAt(sd, x) + acc;
    }
    return -1e308;
}

const StirlingDerivative kStirlingD1 = {1.0,
                                        -0.08333333333333333,
                                        {1.0, 0.1, 0.04761904761904762, 0.049999999999999996, 0.09090909090909091,
                                         0.2531135531135531, 1.0, 5.260291034468898, 28.508996942840895},
                                        1,
                                        StirlingCorrectionStepD1};
const StirlingDerivative kStirlingD3 = {
    3.0,
    -0.5,
    {6.0, 2.0, 2.0, 3.6, 10.0, 39.48571428571428, 210.0, 1430.79916137554, 9750.076954451586},
    2,
    StirlingCorrectionStepD3};
const StirlingDerivative kStirlingD5 = {
    5.0,
    -10.0,
    {120.0, 84.0, 144.0, 396.0, 1560.0000000000002, 8292.0, 57120.0, 489333.3131904347, 4095032.320869666},
    3,
    StirlingCorrectionStepD5};
const StirlingDerivative kStirlingD7 = {7.0,
                                        -420.0,
                                        {5040.0, 6048.0, 15840.000000000002, 61776.0, 327600.0, 2255424.0, 19535040.0,
                                         205519991.53998256, 2072086354.3600512},
                                        4,
                                        StirlingCorrectionStepD7};

} // namespace

double StirlingCorrectionD1(double x) { return StirlingDerivativeAt(kStirlingD1, x); }
double StirlingCorrectionD3(double x) { return StirlingDerivativeAt(kStirlingD3, x); }
double StirlingCorrectionD5(double x) { return StirlingDerivativeAt(kStirlingD5, x); }
double StirlingCorrectionD7(double x) { return StirlingDerivativeAt(kStirlingD7, x); }

double StirlingCorrectionStepD1(double x) {
    double p = (x + 1.0) * (x + 2.0);
    return (StirlingCorrectionStep(x) - 1.0 / (p * 4.0)) / (x + 1.5);
}

double StirlingCorrectionStepD3(double x) {
    double p = (x + 1.0) * (x + 2.0);
    return -((2.0 * x + 3.0) * std::pow(p, -3.0));
}

double StirlingCorrectionStepD5(double x) {
    double p = (x + 1.0) * (x + 2.0);
    return ((5.0 * x + 15.0) * x + 12.0) * (2.0 * x + 3.0) * std::pow(p, -5.0) * (-6.0);
}

double StirlingCorrectionStepD7(double x) {
    double p = (x + 1.0) * (x + 2.0);
    return ((((14.0 * x + 84.0) * x + 196.0) * x + 210.0) * x + 87.0) * (2.0 * x + 3.0) * std::pow(p, -7.0) * (-120.0);
}

double StirlingCorrectionDiff(double a, double b) {
    if (a > 0.03 * (a + b)) return StirlingCorrection(a + b) - StirlingCorrection(b);
    double m = a * 0.5 + b;
    double a2 = a * a;
    return ((((StirlingCorrectionD7(m) * a2 * 0.005952380952380952 + StirlingCorrectionD5(m)) * a2 * 0.0125 +
              StirlingCorrectionD3(m)) *
             a2 * 0.041666666666666664) +
            StirlingCorrectionD1(m)) *
           a;
}
