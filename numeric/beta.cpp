// The regularized incomplete beta ratio I_x(a, b), built on the identity
// between the beta distribution and binomial tails: for X binomial with
// i + j trials and probability p, P(X > i) = I_p(i+1, j), extended to real
// counts.  One accurately formed binomial term (Stirling's formula with its
// remainder, no large factorial or power ever formed) is multiplied by the
// sum of the ratios of neighbouring terms, taken by a power series for small
// shapes, by a continued fraction after a few explicit terms, or by the
// uniform asymptotic expansion when both counts are large and the point is
// near the mean.
//
// Every routine takes a complement flag and sums the small tail of the two,
// so that results near 1 keep their accuracy in the complement.
#include <cmath>

#include "numeric/gammabeta.h"
#include "numeric/numconst.h"

namespace {

// Truncation toward zero into a 64-bit count; NaN and counts beyond the
// range (which no caller reaches) are held at the ends.
i64 TruncCount(double v) {
    if (!(v == v)) return 0;
    if (v >= 9.0e18) return (i64)9000000000000000000LL;
    if (v <= -9.0e18) return -(i64)9000000000000000000LL;
    return (i64)v;
}

} // namespace

double IncompleteBetaRatio(double x, double a, double b) {
    if (std::isnan(x) || std::isnan(a) || std::isnan(b)) return NAN;
    if (a == 0.0) return b == 0.0 ? NAN : 1.0;
    if (b == 0.0 || x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    if (a < 1.0 && b < 1.0) return IncompleteBetaSmallA(x, a, b, 0);
    if (a < 1.0 && (b + 1.0) * x <= 1.0) return IncompleteBetaSmallA(x, a, b, 0);
    if (b < 1.0 && a <= (a + 1.0) * x) return IncompleteBetaSmallA(1.0 - x, b, a, 1);
    if (a < 1.0) return BinomialTailUpper(-a, b, x, 1.0 - x, 0.0);
    if (b < 1.0) return BinomialTailLower(-b, a, 1.0 - x, x, 0.0);
    return BinomialTailUpper(a - 1.0, b, x, 1.0 - x, ((a + b - 1.0) * x - a) + 1.0);
}

double IncompleteBetaRatioUpper(double x, double a, double b) {
    if (std::isnan(x) || std::isnan(a) || std::isnan(b)) return NAN;
    if (a == 0.0) return b == 0.0 ? NAN : 0.0;
    if (b == 0.0 || x <= 0.0) return 1.0;
    if (x >= 1.0) return 0.0;
    if (a < 1.0 && b < 1.0) return IncompleteBetaSmallA(x, a, b, 1);
    if (a < 1.0 && (b + 1.0) * x <= 1.0) return IncompleteBetaSmallA(x, a, b, 1);
    if (b < 1.0 && a <= (a + 1.0) * x) return IncompleteBetaSmallA(1.0 - x, b, a, 0);
    if (a < 1.0) return BinomialTailLower(-a, b, x, 1.0 - x, 0.0);
    if (b < 1.0) return BinomialTailUpper(-b, a, 1.0 - x, x, 0.0);
    return BinomialTailLower(a - 1.0, b, x, 1.0 - x, ((a + b - 1.0) * x - a) + 1.0);
}

double BetaDistCdf(double x, double alpha, double beta, double A, double B) {
    return IncompleteBetaRatio((x - A) / (B - A), alpha, beta);
}

double BinomialTailLower(double i, double j, double p, double q, double d) {
    double m = i < j ? i : j;
    if (m > 50.0 && std::fabs(d) < 0.1 * m) return BinomialTailAsymptotic(j - 1.0, i, d, 0);
    return BinomialTailFraction(i, j, p, q, d, 0);
}

double BinomialTailUpper(double i, double j, double p, double q, double d) {
    double m = i < j ? i : j;
    if (m > 50.0 && std::fabs(d) < 0.1 * m) return BinomialTailAsymptotic(j - 1.0, i, d, 1);
    return BinomialTailFraction(i, j, p, q, d, 1);
}

double BetaSeriesSum(double x, double a, double b) {
    double term = x;
    double s = x / (a + 1.0);
    double k = 2.0;
    for (i32 step = 0; std::fabs(term) > std::fabs(s * 5e-16); step++) {
        if (step == kSeriesStepCap) return NAN;
        term = -(((b - k) / k) * term * x);
        s = term / (k + a) + s;
        k = k + 1.0;
    }
    return (b - 1.0) * s * a;
}

double IncompleteBetaSmallA(double x, double a, double b, i32 c) {
    if (x > 0.5) {
        double t = a;
        a = b;
        b = t;
        x = 1.0 - x;
        c = 1 - c;
    }
    double l = ((a - 0.5) / (b + 1.0) + std::log((b + 1.0) * x)) * a + (a + b + 0.5) * LogOnePlusMinusX(a / (b + 1.0)) -
               LogGammaOnePlus(a);
    double s = BetaSeriesSum(x, a, b);
    if (c == 0) {
        return (b / (a + b)) * (1.0 - s) * std::exp((StirlingCorrection(a + b) - StirlingCorrection(b)) + l);
    }
    double e = -ExpMinusOne(StirlingCorrectionDiff(a, b) + l);
    double w = (1.0 - e) * s + e;
    return (a / (a + b)) * (1.0 - w) + w;
}

double BinomialTerm(const BinomialPoint& b, double g, i32* degenerate) {
    const double i = b.i, j = b.j, p = b.p, q = b.q, d = b.d;
    i32 unused = 0;
    if (degenerate == nullptr) degenerate = &unused;
    if (i == 0.0 && j <= 0.0) {
        *degenerate = 1;
        return std::exp(g);
    }
    if (!(i > -1.0 && j >= 0.0)) {
        *degenerate = 1;
        return 0.0;
    }
    *degenerate = 0;
    double c1 = (i + 1.0) + j;
    double m, k, s, e;
    if (p < q) {
        m = i;
        k = j;
        s = p;
        e = d;
    } else {
        m = j;
        k = i;
        s = q;
        e = -d;
    }
    double u = (e - (1.0 - s)) / (m + 1.0);
    double v = -((e + s) / (k + 1.0));
    if (u < -0.79149064) {
        if (m == 0.0) return std::exp(LogOnePlus(-s) * k + g);
        if (s == 0.0 && m > 0.0) {
            *degenerate = 1;
            return 0.0;
        }
        double c4 = StirlingCorrection(i + j) - StirlingCorrection(i) - StirlingCorrection(j);
        return std::sqrt(c1 / ((k + 1.0) * (m + 1.0) * kTwoPi)) *
               std::exp(((c4 + (std::log(s * c1 / (m + 1.0)) - u) * m) - u) + LogOnePlusMinusX(v) * k - v + g);
    }
    double c4 = StirlingCorrection(i + j) - StirlingCorrection(i) - StirlingCorrection(j);
    return std::sqrt((c1 / (k + 1.0)) / ((m + 1.0) * kTwoPi)) *
           std::exp(c4 + (LogOnePlusMinusX(v) * k - v) + (LogOnePlusMinusX(u) * m - u) + g);
}

double BinomialTailFraction(double i, double j, double p, double q, double d, i32 c) {
    double i1;
    if (i > -1.0 && i < 0.0) {
        i1 = -i;
        i = i1 - 1.0;
    } else {
        i1 = i + 1.0;
    }
    double w = (i + 3.0) + j;
    double tol;
    i32 exchanged = 0;
    if (i < 0.0) {
        tol = 1e-15;
    } else {
        tol = 1e-14;
        if ((p > q && w * q >= j + 1.0) || (p <= q && w * p <= i + 2.0)) {
            double oj = j;
            i = oj - 1.0;
            j = i1;
            i1 = oj;
            double t = p;
            p = q;
            q = t;
            d = 1.0 - d;
            exchanged = 1;
        }
    }
    double v;
    if (i > -1.0 && (j <= 0.0 || p == 0.0)) {
        v = 1.0;
    } else {
        double t;
        i32 degenerate = 0;
        if ((i > -1.0 && i < 0.0) || (i == -1.0 && i1 > 0.0)) {
            double u = (j + i1) * p;
            t = BinomialTerm({i1, j, p, q, u - i1}, 0.0, &degenerate) * i1 / u;
            d = (j + i) * p - i;
        } else {
            t = BinomialTerm({i, j, p, q, d}, 0.0, &degenerate);
        }
        if (degenerate || t == 0.0) {
            v = t;
        } else {
            i64 n;
            if (i > 0.0) {
                n = TruncCount((double)TruncCount(6.0 * std::sqrt(p + 0.5) * std::exp(std::log(q * p * w) / 3.0)) - d);
                if ((double)n > i) n = TruncCount(i);
            } else {
                n = TruncCount(i);
            }
            if (n < 0) n = 0;
            double nd = (double)n;
            double a1 = 0.0, b1 = 1.0, q1 = q + 1.0;
            double a2 = (i - nd) * q, b2 = (nd + d) + 1.0;
            double e1 = 0.0, e2 = a2, e4 = b2;
            for (i32 step = 0; std::fabs(a2 * b1 - a1 * b2) > std::fabs(a2 * b1 * tol); step++) {
                if (step == kSeriesStepCap) return NAN;
                e1 = e1 + 1.0;
                e2 = e2 - q;
                double e3 = e2 * e1;
                e4 = e4 + q1;
                a1 = e4 * a2 + e3 * a1;
                b1 = e4 * b2 + e3 * b1;
                e1 = e1 + 1.0;
                e2 = e2 - q;
                e3 = e2 * e1;
                e4 = e4 + q1;
                a2 = e3 * a2 + e4 * a1;
                b2 = e3 * b2 + e4 * b1;
                if (std::fabs(b2) > kTwoPow256) {
                    a1 *= kTwoPowMinus256;
                    b1 *= kTwoPowMinus256;
                    a2 *= kTwoPowMinus256;
                    b2 *= kTwoPowMinus256;
                } else if (std::fabs(b2) < kTwoPowMinus256) {
                    a1 *= kTwoPow256;
                    b1 *= kTwoPow256;
                    a2 *= kTwoPow256;
                    b2 *= kTwoPow256;
                }
                if (e2 < 0.0 && tol > 1e-15) tol = 1e-15;
            }
            double f = a2 / b2;
            double ni = ((i - nd) + 1.0) * q;
            double nj = (nd + j) * p;
            while (n > 0) {
                f = (ni / nj) * (f + 1.0);
                ni = ni + q;
                nj = nj - p;
                n = n - 1;
            }
            v = (f + 1.0) * t;
        }
    }
    return exchanged == c ? v : 1.0 - v;
}

// ---------------------------------------------------------------------------
// Uniform asymptotic expansion and the t-type tail

i32 IsEvenInteger(double x) {
    if (std::fabs(x) < 1073741824.0) return x == (double)(2 * (i32)(x * 0.5)) ? 1 : 0;
    // Beyond the 32-bit range every double of this size is an integer or
    // not a number; the parity is then that of the value itself.
    return std::fmod(x, 2.0) == 0.0 ? 1 : 0;
}

double TTailProbability(double p, double q, double g, double k, double* density) {
    double c;
    if (IsEvenInteger(k)) {
        c = std::exp(((StirlingCorrection(k - 1.0) + g) - StirlingCorrection(k * 0.5 - 1.0) * 2.0) - kLnSqrtTwoPi);
    } else {
        c = std::exp(((LogOnePlusMinusX(1.0 / k) * k + StirlingCorrection((k - 1.0) * 0.5) * 2.0) + g -
                      StirlingCorrection(k - 1.0)) -
                     kLnSqrtTwoPi);
    }
    if (density != nullptr) *density = c;
    if (p * k < q * 4.0) {
        double s = 0.0, e = 3.0, f = k + 1.0, t = 1.0;
        for (i32 step = 0;; step++) {
            if (step == kSeriesStepCap) return NAN;
            e = e + 2.0;
            f = f + 2.0;
            t = (t / e) * f * p;
            s = t + s;
            if (t <= s * 5e-16) break;
        }
        return 0.5 - ((s + 1.0) * (k + 1.0) * p * 0.3333333333333333 + 1.0) * std::sqrt(p * k) * c;
    }
    double y2 = (q + 1.0) * 2.0, y3 = q * 8.0;
    double a1 = 1.0, b1 = (k - 3.0) * p + 7.0;
    double a2 = (k - 5.0) * p + 11.0;
    double b2 = q * (-20.0) + a2 * b1;
    double e1 = q * (-30.0), e2 = q * (-42.0), e3 = (k - 7.0) * p + 15.0;
    for (i32 step = 0; std::fabs(a2 * b1 - b2 * a1) > std::fabs(a2 * b1 * 1e-15); step++) {
        if (step == kSeriesStepCap) return NAN;
        a1 = e3 * a2 + e2 * a1;
        b1 = e3 * b2 + e2 * b1;
        double f = e1 + e2;
        double g1 = e1 - y3;
        double h1 = e3 + y2;
        a2 = a2 * f + h1 * a1;
        b2 = h1 * b1 + b2 * f;
        e2 = g1 + f;
        e1 = g1 - y3;
        e3 = h1 + y2;
        if (std::fabs(b2) > kTwoPow256) {
            a1 *= kTwoPowMinus256;
            b1 *= kTwoPowMinus256;
            a2 *= kTwoPowMinus256;
            b2 *= kTwoPowMinus256;
        } else if (std::fabs(b2) < kTwoPowMinus256) {
            a1 *= kTwoPow256;
            b1 *= kTwoPow256;
            a2 *= kTwoPow256;
            b2 *= kTwoPow256;
        }
    }
    return (1.0 - q / (((k - 1.0) * p + 3.0) - (a2 / b2) * q * 6.0)) / std::sqrt(p * k) * c;
}

namespace {

double Horner(const double* coef, i32 count, double x) {
    double r = coef[0];
    for (i32 i = 1; i < count; i++) r = r * x + coef[i];
    return r;
}

} // namespace

double BinomialTailAsymptotic(double a, double b, double d, i32 c) {
    double n = a + b;
    double bigN = n + 1.0;
    double h = (b + d) / bigN - d;
    double m = (LogOnePlusMinusX(-(h / b)) * b + LogOnePlusMinusX(h / a) * a) * (1.0 / n);
    double w = -ExpMinusOne(m);
    double s = w * bigN;

    double a1 = (s + 1.0) / (n + 2.0);
    double r = s * w * 0.5;
    double a2 = (a1 + r) / (n + 3.0);
    r = r * w * 0.3333333333333333;
    double a3 = (a2 + r) / (n + 4.0);
    r = r * w * 0.25;
    double a4 = (a3 + r) / (n + 5.0);
    r = r * w * 0.2;
    double a5 = (a4 + r) / (n + 6.0);
    r = r * w * 0.16666666666666666;
    double a6 = (r + a5) / (n + 7.0);

    double cc = 0.0;
    double t = TTailProbability(w, 1.0 - w, m * bigN, bigN * 2.0, &cc);
    double rr = std::sqrt(s * 2.0);

    r = (n + 1.5) * w * 0.6666666666666666;
    double b1 = (r + 1.0) / (n + 2.5);
    r = r * w * 0.4;
    double b2 = (b1 + r) / (n + 3.5);
    r = r * w * 0.2857142857142857;
    double b3 = (b2 + r) / (n + 4.5);
    r = r * w * 0.2222222222222222;
    double b4 = (b3 + r) / (n + 5.5);
    double b5 = (r * w * 0.18181818181818182 + b4) / (n + 6.5);

    double p = ((1.0 / n) * a) * ((1.0 / n) * b);
    double q = 1.0 / p;
    double root = std::sqrt(p * bigN);

    static const double kE7[] = {-1066342856, -2104580400, 119325255, 123786919, -5620386, -1449564, 43672};
    static const double kE6[] = {-118439782, -232191925, 14325047, 9676222, -467516, -41768};
    static const double kE5[] = {-605318, -1180381, 75561, 29540, -1124};
    static const double kE4[] = {-202, -393, 24, 4};
    static const double kE3[] = {-22, -43, 2};
    double e7 = Horner(kE7, 7, p), e6 = Horner(kE6, 6, p), e5 = Horner(kE5, 5, p), e4 = Horner(kE4, 4, p),
           e3 = Horner(kE3, 3, p);
    double u = ((e7 * q * a6 * 1.3534535711033197e-09) + e6 * a5 * 2.0301803566549793e-09) * q;
    u = (u + e5 * a4 * 7.91770339095442e-08) * q * 2.0;
    u = (u + e4 * a3 * 0.00011757789535567314) * q;
    u = (u + e3 * a2 * 0.0003527336860670194) * q * 2.0;
    u = (u + (-p - 2.0) * a1 * 0.007407407407407408) * q + 0.3333333333333333;
    double bigU = u * (a - b) * 2.0 / (root * n);

    double k1 = (2.0 - p * 17.0) * 0.041666666666666664;
    double k2 = ((76.0 - p * 503.0) * p + 4.0) * 0.0008680555555555555;
    double k3 = (((53310.0 - p * 315733.0) * p + 8196.0) * p - 1112.0) * 2.4112654320987654e-06;
    double k4 =
        ((((15386296.0 - p * 85262251.0) * p + 4059192.0) * p - 697376.0) * p - 9136.0) * 2.5117348251028806e-08;
    double k5 = (((((10438368262.0 - p * 55253161559.0) * p + 3904584040.0) * p - 703410640.0) * p - 43679536.0) * p +
                 5244128.0) *
                1.495080253037429e-10;
    double k6 = ((((((38020748623980.0 - p * 194479285104469.0) * p + 18320560326516.0) * p - 3242780782432.0) * p -
                   433635420336.0) *
                      p +
                  61701376704.0) *
                     p +
                 335796416.0) *
                2.0765003514408735e-13;

    double z = (k6 / ((n + 5.5) * p) + k5) / ((n + 5.5) * p);
    z = (z + k4) / ((n + 4.5) * p);
    z = (z + k3) / ((n + 3.5) * p);
    z = (z + k2) / ((n + 2.5) * p);
    double bigZ = (z + k1) / ((n + 1.5) * p) + 1.0;

    double y = (b5 * q * k6 + k5 * b4) * q;
    y = (y + k4 * b3) * q;
    y = (y + k3 * b2) * q;
    y = (y + k2 * b1) * q;
    double bigK = (y + k1) * rr / ((n + 1.5) * p);

    if (c == 1) {
        if (h > 0.0) return t - ((bigU - bigK) / bigZ) * cc;
        return (1.0 - t) - ((bigU + bigK) / bigZ) * cc;
    }
    if (h > 0.0) return ((bigU - bigK) / bigZ) * cc + (1.0 - t);
    return ((bigU + bigK) / bigZ) * cc + t;
}
