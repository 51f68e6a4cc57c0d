// Tolerant comparison and rounding.
#include "foundation/numcompare.h"

#include <cmath>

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
