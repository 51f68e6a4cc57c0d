// The inverse of the incomplete beta ratio: the x in [0, 1] with
// I_x(a, b) = p.  The solvers start from an analytic approximation (the
// leading term of the small-shape series, or a normal approximation of the
// binomial count) and take Newton steps on the logarithm of the tail, the
// derivative being the binomial term.  Each solver also delivers 1 - x,
// computed on its own, in *complement, so that a root very close
// to 1 keeps its accuracy in the complement and exchanging the roles of the
// two shapes costs nothing.
#include <cmath>

#include "numeric/distributions.h"
#include "numeric/gammabeta.h"
#include "numeric/numconst.h"

namespace {

// Result x with complement y of a solver.
double Solved(double x, double y, double* complement) {
    *complement = y;
    return x;
}

// Computes the exchanged problem and swaps the result with its complement.
double ExchangedSmallShape(double a, double b, double p, double* complement) {
    double x = 0.0;
    double y = InverseBetaSmallShape(b, a, p, 1, &x);
    *complement = y;
    return x;
}

} // namespace

double BetaDistInverse(double p, double alpha, double beta, double A, double B) {
    return (B - A) * InverseBetaRatio(alpha, beta, p, nullptr) + A;
}

double InverseBetaRatio(double a, double b, double p, double* complement) {
    double unused = 0.0;
    if (complement == nullptr) complement = &unused;
    // The ends of the probability range have exact roots; the normal start
    // of the binomial solver could not take them (its quantile is infinite).
    if (p >= 1.0) return Solved(1.0, 0.0, complement);
    if (p <= 0.0) return Solved(0.0, 1.0, complement);
    if (a < b && b < 1.0) return InverseBetaSmallShape(a, b, p, 0, complement);
    if (b < a && a < 1.0) return ExchangedSmallShape(a, b, p, complement);
    if (a <= b && a < 1.0) return InverseBetaSmallShape(a, b, p, 0, complement);
    if (b < 1.0) return ExchangedSmallShape(a, b, p, complement);
    return InverseBinomialTail(a - 1.0, b, p, complement);
}

double InverseBetaSmallShape(double a, double b, double p, i32 c, double* complement) {
    double unused = 0.0;
    if (complement == nullptr) complement = &unused;
    if (c == 0 && p > b / (a + b)) {
        c = 1;
        p = 1.0 - p;
    } else if (c == 1 && p > a / (a + b) && p > 0.1) {
        c = 0;
        p = 1.0 - p;
    }
    double s = a + b;
    double m = a >= b ? b : a;
    double r = a >= b ? s / a : s / b;
    double b1 = b + 1.0;
    double h = s + 0.5;
    double g = ((a - 0.5) * a) / b1 + h * LogOnePlusMinusX((1.0 / b1) * a);
    auto newtonStep = [&](double x, double y, double bigP) {
        double d = s * x - a;
        double t = BinomialTerm({a, b, x, y, d}, 0.0, nullptr);
        return LogRatio(bigP, p) * (((y * x) * r) / (t * m)) * bigP;
    };

    if (c == 0) {
        double k = (b / s) * std::exp((g + (StirlingCorrection(s) - StirlingCorrection(b))) - LogGammaOnePlus(a));
        double e = LogRatio(p, k);
        if (e < a * (-711.0)) return Solved(0.0, 1.0, complement);
        double x = (1.0 / b1) * std::exp(e / a);
        if (x == 0.0) return Solved(0.0, 1.0, complement);
        if (x >= 0.5) x = 0.5;
        double y = 1.0 - x;
        double bigP = (1.0 - BetaSeriesSum(x, a, b)) * std::exp(std::log(b1 * x) * a) * k;
        double step = newtonStep(x, y, bigP);
        x = x - step;
        y = y + step;
        if (std::fabs(bigP - p) <= p * 1e-12) return Solved(x, y, complement);
        for (i32 n = 0;; n++) {
            if (std::fabs(step) <= 1e-10 * std::fmax(std::fmin(x, y), kTinyNormal)) break;
            if (n == kNewtonStepCap) return Solved(NAN, NAN, complement);
            if (b1 * x > 1.0) {
                bigP = BinomialTailUpper(-a, b, x, y, 0.0);
            } else if (x > 0.5) {
                bigP = IncompleteBetaSmallA(y, b, a, 1);
            } else {
                bigP = (1.0 - BetaSeriesSum(x, a, b)) * std::exp(std::log(b1 * x) * a) * k;
            }
            step = newtonStep(x, y, bigP);
            if (x < 0.5) {
                x = x - step;
                y = 1.0 - x;
            } else {
                y = y + step;
                x = 1.0 - y;
            }
            if (std::fabs(bigP - p) <= p * 1e-12) break;
        }
        return Solved(x, y, complement);
    }

    double e0 = -ExpMinusOne((g + StirlingCorrectionDiff(a, b)) - LogGammaOnePlus(a));
    double q0 = (1.0 - e0) * (a / s) + e0;
    double x, y, k2 = 0.0;
    if (b >= 1.0) {
        double x1 = (1.0 / b1) * std::exp(LogOnePlus((q0 - p) / (1.0 - q0)) / a);
        double e = std::log((b * p) / ((((1.0 - q0) * std::exp(std::log(b1) * a)) * a) * b)) / b;
        if (std::fabs(e) < 0.5) {
            x = -ExpMinusOne(e);
            y = 1.0 - x;
        } else {
            y = std::exp(e);
            x = 1.0 - y;
            if (y == 0.0) return Solved(x, 0.0, complement);
        }
        if (x1 > x && x1 < 1.0) {
            x = x1;
            y = 1.0 - x1;
        }
    } else {
        double a1 = a + 1.0;
        k2 = (a / s) * std::exp((((b - 0.5) * b) / a1 + (StirlingCorrection(s) - StirlingCorrection(a))) +
                                h * LogOnePlusMinusX((1.0 / a1) * b) - LogGammaOnePlus(b));
        double e = std::log(p / k2) / b;
        double z = e < 0.0 ? (1.0 / a1) * std::exp(e) : 0.5;
        if (z == 0.0) return Solved(1.0, 0.0, complement);
        if (z > 0.5) z = 0.5;
        double bigP = ((1.0 - BetaSeriesSum(z, b, a)) * std::exp(std::log(a1 * z) * b)) * k2;
        double d = s * (1.0 - z) - a;
        double t = BinomialTerm({a, b, 1.0 - z, z, d}, 0.0, nullptr);
        z = z - LogRatio(bigP, p) * (((z * (1.0 - z)) * r) / (t * m)) * bigP;
        y = z;
        x = 1.0 - z;
        if (z <= 0.0) return Solved(1.0, 0.0, complement);
        if (x < 0.25) {
            x = (1.0 / b1) * std::exp(LogOnePlus((q0 - p) / (1.0 - q0)) / a);
            y = 1.0 - x;
            if (x == 0.0) return Solved(0.0, 1.0, complement);
            double u = (1.0 - p) * BetaSeriesSum(x, a, b);
            t = BinomialTerm({a, b, x, y, s * x - a}, 0.0, nullptr);
            x = ((u + p) * LogOnePlus(u / p)) * (((y * x) * r) / (t * m)) + x;
            if (x <= 0.0) return Solved(0.0, 1.0, complement);
            y = 1.0 - x;
        }
    }
    double step = std::fmin(x, y);
    for (i32 n = 0;; n++) {
        if (std::fabs(step) <= 1e-10 * std::fmax(std::fmin(x, y), kTinyNormal)) break;
        if (n == kNewtonStepCap) return Solved(NAN, NAN, complement);
        double bigP;
        if (b < 1.0 && x > 0.5) {
            bigP = ((1.0 - BetaSeriesSum(y, b, a)) * std::exp(std::log((a + 1.0) * y) * b)) * k2;
        } else {
            double u = b1 * x;
            if (u > 1.0) {
                bigP = BinomialTailLower(-a, b, x, y, 0.0);
            } else {
                double w = (1.0 - q0) * BetaSeriesSum(x, a, b) + q0;
                bigP = w - (1.0 - w) * ExpMinusOne(std::log(u) * a);
            }
        }
        step = newtonStep(x, y, bigP);
        if (x > 0.5) {
            y = y - step;
            x = 1.0 - y;
            if (y <= 0.0) return Solved(1.0, 0.0, complement);
        } else {
            x = x + step;
            y = 1.0 - x;
            if (x <= 0.0) return Solved(0.0, 1.0, complement);
        }
        if (std::fabs(bigP - p) <= p * 1e-12) break;
    }
    return Solved(x, y, complement);
}

double InverseBinomialTailExchanged(double i, double j, double r, double* complement) {
    double x = 0.0;
    double t = InverseBinomialTail(j - 1.0, i + 1.0, r, &x);
    if (complement != nullptr) *complement = t;
    return x;
}

double InverseBinomialTail(double i, double j, double p, double* complement) {
    if (p > 0.5) return InverseBinomialTailExchanged(i, j, 1.0 - p, complement);
    double unused = 0.0;
    if (complement == nullptr) complement = &unused;
    double n = i + j;
    if (i == 0.0) {
        double e = LogOnePlus(-p) / n;
        if (std::fabs(e) >= 1.0) {
            double y = std::exp(e);
            return Solved(1.0 - y, y, complement);
        }
        double x = -ExpMinusOne(e);
        return Solved(x, 1.0 - x, complement);
    }
    if (j == 1.0) {
        double e = std::log(p) / n;
        if (std::fabs(e) < 1.0) {
            double y = -ExpMinusOne(e);
            return Solved(1.0 - y, y, complement);
        }
        double x = std::exp(e);
        return Solved(x, 1.0 - x, complement);
    }
    double z = InverseNormalCdf(p);
    double z2 = z * z;
    double w = 1.0 / n;
    double d = ((j - i) * (w * z2) + std::sqrt(w * j * i + z2 * 0.25) * z * 2.0) / ((w * z2 + 1.0) * 2.0);
    double q = (j - d) * w;
    double x = (d + i) * w;
    double delta = -(w * d);
    if (delta == 0.0) {
        delta = 1.0;
    } else if ((i < j ? i : j) > 1e50) {
        return Solved(x, q, complement);
    }
    for (i32 step = 0;; step++) {
        if (std::fabs(delta) * n <= 1e-11 * std::fmin(std::fabs(d), std::fmin(x, q) * n)) break;
        if (step == kNewtonStepCap) return Solved(NAN, NAN, complement);
        double bigP = BinomialTailUpper(i, j, x, q, d);
        double t = 0.0;
        if (!(bigP < 1e-320)) t = BinomialTerm({i, j, x, q, d}, 0.0, nullptr) / q * j;
        if (bigP < 1e-320 || t < 1e-320) {
            delta = delta * 0.5;
            d = delta * n + d;
            x = delta + x;
            q = q - delta;
            continue;
        }
        delta = ((LogRatio(bigP, p) * bigP) * 2.0 / (std::sqrt(std::log(p) / std::log(bigP)) + 1.0)) / t;
        if (delta + q <= 0.0) {
            delta = q * (-0.9999);
            d = d - delta * n;
            x = x - delta;
            q = delta + q;
            continue;
        }
        if (x - delta > 0.0) {
            d = d - delta * n;
            q = delta + q;
            x = x - delta;
            if (std::fabs(bigP - p) <= p * 1e-11) break;
            continue;
        }
        double x2 = std::exp(std::log(p / bigP) / (i + 1.0)) * x;
        delta = x2 - x;
        d = x2 * n - i;
        q = 1.0 - x2;
        x = x2;
    }
    return Solved(x, q, complement);
}
