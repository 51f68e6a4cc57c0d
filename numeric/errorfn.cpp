// The error function, its complement and the difference of two values.
// erf is its Maclaurin series up to 4, the trapezoid rule on e^(-t^2)
// between 4 and 6, and 1 beyond; erfc is the chi-square upper tail with one
// degree of freedom, so that it keeps its relative accuracy in the tail.
#include <cmath>

#include "numeric/distributions.h"

namespace {
constexpr double kTwoOverSqrtPi = 1.1283791670955126;
}

double GaussianIntegral(double a, double b) {
    double h = b - a;
    double s = 0.0;
    for (i32 i = 1; i <= 499; i++) {
        double u = i * h * 0.002 + a;
        s = s + std::exp(-(u * u));
    }
    return (s * 2.0 + std::exp(-(b * b)) + std::exp(-(a * a))) * h * 0.001;
}

double ErrorFunction(double x) {
    if (x < 0.0) return -ErrorFunction(-x);
    if (x == 0.0) return 0.0;
    if (x >= 6.0) return 1.0;
    if (x > 4.0) return GaussianIntegral(0.0, x) * kTwoOverSqrtPi;
    if (!(x > 0.0)) return x;
    double s = x, t = x, d = 1.0;
    for (i32 n = 1; n <= 170; n++) {
        t = -((x * x) / n) * t;
        d = d + 2.0;
        s = t / d + s;
    }
    double r = s * kTwoOverSqrtPi;
    return r > 1.0 ? 1.0 : r;
}

double ComplementaryErrorFunction(double x) {
    if (std::isnan(x)) return x;
    if (x < 0.0) return ErrorFunction(-x) + 1.0;
    if (x <= 4e-17) return 1.0;
    if (x < 28.0) return ChiSquareUpperTail(x * x * 2.0, 1);
    return 0.0;
}

double ErrorFunctionBetween(double a, double b) {
    if (a * b <= 0.0) return ErrorFunction(b) - ErrorFunction(a);
    double u = std::fabs(a), v = std::fabs(b);
    if (u > v) {
        double t = u;
        u = v;
        v = t;
    }
    double e = ErrorFunction(v);
    double c = ComplementaryErrorFunction(u);
    double magnitude = e > c ? c - ComplementaryErrorFunction(v) : e - ErrorFunction(u);
    return b < a ? -magnitude : magnitude;
}
