// Tolerant comparison and rounding.
#include "foundation/numcompare.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static double Tolerance(double a, double b) {
    double x = std::fabs(a), y = std::fabs(b);
    return 1e-15 * (x < y ? x : y);
}

i32 ApproxEqual(double a, double b) { return std::fabs(a - b) <= Tolerance(a, b); }
i32 ApproxNotEqual(double a, double b) { return std::fabs(a - b) > Tolerance(a, b); }
i32 ApproxGreater(double a, double b) { return a - b > Tolerance(a, b); }
i32 ApproxLess(double a, double b) { return b - a > Tolerance(a, b); }
i32 ApproxGreaterOrEqual(double a, double b) { return b - a <= Tolerance(a, b); }
i32 ApproxLessOrEqual(double a, double b) { return a - b <= Tolerance(a, b); }

double RoundToDecimals(double x, i32 n) {
    bool negative = x < 0;
    double p = std::pow(10.0, n);
    double r = std::floor(std::fabs(x) * p + 0.5) / p;
    return negative ? -r : r;
}

double RoundDecimal(double x, i32 n, i32 mode) {
    if (!std::isfinite(x) || x == 0 || n > 400) return x;
    if (n < -400) n = -400;
    // Most values lie clearly off the point where the rounding turns, and
    // there the binary value rounds as its decimal form does.
    static const double tens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n <= 22) {
        double p = tens[n];
        double y = std::fabs(x) * p;
        if (y < 1e15) {
            double whole = std::floor(y);
            double fraction = y - whole;
            double margin = y * 1e-14 + 1e-12;
            double r = -1;
            if (mode == RoundModeHalfAway) {
                if (std::fabs(fraction - 0.5) > margin) r = fraction > 0.5 ? whole + 1 : whole;
            } else if (fraction > margin && fraction < 1 - margin) {
                r = mode == RoundModeUp ? whole + 1 : whole;
            }
            if (r == 0) return 0.0;
            if (r > 0) return x < 0 ? -(r / p) : r / p;
        }
    }
    // d.dddddddddddddde+XX: the 15 significant digits and the exponent.
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(x));
    char digits[15];
    digits[0] = text[0];
    std::memcpy(digits + 1, text + 2, 14);
    i32 exponent = std::atoi(text + 17);
    // The digits kept: those down to the place of 10^-n.
    i64 keep = i64(exponent) + 1 + n;
    if (keep >= 15) return x;
    i64 kept = 0;
    for (i64 k = 0; k < keep; ++k) kept = kept * 10 + (digits[k] - '0');
    i32 up = 0;
    if (mode == RoundModeHalfAway) {
        up = keep >= 0 && digits[keep] >= '5';
    } else if (mode == RoundModeUp) {
        up = keep < 0;
        for (i64 k = keep < 0 ? 0 : keep; k < 15 && !up; ++k) up = digits[k] != '0';
    }
    if (up) ++kept;
    if (kept == 0) return 0.0;
    // kept * 10^-n, read back as the nearest double.
    std::snprintf(text, sizeof text, "%llde%d", static_cast<long long>(kept), -n);
    double r = std::strtod(text, nullptr);
    return x < 0 ? -r : r;
}

i32 SignOfInt(i32 i) { return i < 0 ? -1 : i > 0 ? 1 : 0; }
i32 SignOfDouble(double x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

i32 IsInsideEllipse(i32 dx, i32 dy, i32 rx, i32 ry) {
    if (rx < 1) rx = 1;
    if (ry < 1) ry = 1;
    // 32-bit products, as the hit test has always formed them.
    double x = double(i32(u32(dx) * u32(ry)));
    double y = double(i32(u32(dy) * u32(rx)));
    double r = double(i32(u32(rx) * u32(ry)));
    return x * x + y * y < r * r;
}

double NormalizeAngle(double a) {
    if (a >= 0) return std::fmod(a, kTwoPi);
    return kTwoPi - std::fmod(-a, kTwoPi);
}

void ReduceFraction(i32 numerator, i32 denominator, i32* outNumerator, i32* outDenominator) {
    i32 a = numerator, b = denominator;
    while (b > 0) {
        i32 q = a / b;
        i32 t = a - q * b;
        a = b;
        b = t;
    }
    if (a == 0) {
        // A zero or negative denominator has no lowest terms: leave it as given.
        *outNumerator = numerator;
        *outDenominator = denominator;
        return;
    }
    *outNumerator = numerator / a;
    *outDenominator = denominator / a;
}
