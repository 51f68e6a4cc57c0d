// Bessel functions J, Y, I and K of integer order.  Orders 0 and 1 use
// Hart's rational approximations below 8 and the Hankel asymptotic forms
// beyond (J, Y), and the polynomial approximations of Abramowitz and Stegun
// 9.8.1 to 9.8.8 (I, K).  Higher orders recur upward from orders 0 and 1
// where that is stable (Y, K, and J beyond x > n), and downward by Miller's
// method otherwise (J, I), rescaling by 1e-10 to stay in range.
#include <cmath>
#include <cstring>

#include "numeric/bessel.h"

double BesselJ0(double x) {
    // The rational form gives 1 + 2.8e-9 at the origin; J0(0) is exactly 1.
    if (x == 0.0) return 1.0;
    double ax = std::fabs(x);
    if (ax < 8.0) {
        double y = x * x;
        double ans1 =
            57568490574.0 +
            y * (-13362590354.0 + y * (651619640.7 + y * (-11214424.18 + y * (77392.33017 + y * (-184.9052456)))));
        double ans2 =
            57568490411.0 + y * (1029532985.0 + y * (9494680.718 + y * (59272.64853 + y * (267.8532712 + y * 1.0))));
        return ans1 / ans2;
    }
    double z = 8.0 * (1.0 / ax);
    double y = z * z;
    double xx = ax - 0.785398164;
    double ans1 = 1.0 + y * (-0.1098628627e-2 + y * (0.2734510407e-4 + y * (-0.2073370639e-5 + y * 0.2093887211e-6)));
    double ans2 =
        -0.1562499995e-1 + y * (0.1430488765e-3 + y * (-0.6911147651e-5 + y * (0.7621095161e-6 - y * 0.934935152e-7)));
    return std::sqrt((1.0 / ax) * 0.636619772) * (std::cos(xx) * ans1 - z * std::sin(xx) * ans2);
}

double BesselJ1(double x) {
    double ax = std::fabs(x);
    if (ax < 8.0) {
        double y = x * x;
        double ans1 =
            x * (72362614232.0 +
                 y * (-7895059235.0 + y * (242396853.1 + y * (-2972611.439 + y * (15704.48260 + y * (-30.16036606))))));
        double ans2 =
            144725228442.0 + y * (2300535178.0 + y * (18583304.74 + y * (99447.43394 + y * (376.9991397 + y * 1.0))));
        return ans1 / ans2;
    }
    double z = 8.0 * (1.0 / ax);
    double y = z * z;
    double xx = ax - 2.356194491;
    double ans1 = 1.0 + y * (0.183105e-2 + y * (-0.3516396496e-4 + y * (0.2457520174e-5 + y * (-0.240337019e-6))));
    double ans2 =
        0.04687499995 + y * (-0.2002690873e-3 + y * (0.8449199096e-5 + y * (-0.88228987e-6 + y * 0.105787412e-6)));
    double ans = std::sqrt((1.0 / ax) * 0.636619772) * (std::cos(xx) * ans1 - z * std::sin(xx) * ans2);
    return x < 0.0 ? -ans : ans;
}

double BesselY0(double x) {
    if (x < 8.0) {
        double y = x * x;
        double ans1 =
            -2957821389.0 +
            y * (7062834065.0 + y * (-512359803.6 + y * (10879881.29 + y * (-86327.92757 + y * 228.4622733))));
        double ans2 =
            40076544269.0 + y * (745249964.8 + y * (7189466.438 + y * (47447.26470 + y * (226.1030244 + y * 1.0))));
        return (ans1 / ans2) + 0.636619772 * BesselJ0(x) * std::log(x);
    }
    double z = 8.0 * (1.0 / x);
    double y = z * z;
    double xx = x - 0.785398164;
    double ans1 = 1.0 + y * (-0.1098628627e-2 + y * (0.2734510407e-4 + y * (-0.2073370639e-5 + y * 0.2093887211e-6)));
    double ans2 = -0.1562499995e-1 +
                  y * (0.1430488765e-3 + y * (-0.6911147651e-5 + y * (0.7621095161e-6 + y * (-0.934945152e-7))));
    return std::sqrt((1.0 / x) * 0.636619772) * (std::sin(xx) * ans1 + z * std::cos(xx) * ans2);
}

double BesselY1(double x) {
    if (x < 8.0) {
        double y = x * x;
        double ans1 =
            x * (-0.4900604943e13 +
                 y * (0.1275274390e13 +
                      y * (-0.5153438139e11 + y * (0.7349264551e9 + y * (-0.4237922726e7 + y * 0.8511937935e4)))));
        double ans2 =
            0.2499580570e14 +
            y * (0.4244419664e12 +
                 y * (0.3733650367e10 + y * (0.2245904002e8 + y * (0.1020426050e6 + y * (0.3549632885e3 + y)))));
        return (ans1 / ans2) + 0.636619772 * (BesselJ1(x) * std::log(x) - 1.0 / x);
    }
    double z = 8.0 * (1.0 / x);
    double y = z * z;
    double xx = x - 2.356194491;
    double ans1 = 1.0 + y * (0.183105e-2 + y * (-0.3516396496e-4 + y * (0.2457520174e-5 + y * (-0.240337019e-6))));
    double ans2 =
        0.04687499995 + y * (-0.2002690873e-3 + y * (0.8449199096e-5 + y * (-0.88228987e-6 + y * 0.105787412e-6)));
    return std::sqrt((1.0 / x) * 0.636619772) * (std::sin(xx) * ans1 + z * std::cos(xx) * ans2);
}

double BesselI0(double x) {
    double ax = std::fabs(x);
    if (ax < 3.75) {
        double t = x * 0.26666666666666666;
        double y = t * t;
        return 1.0 + y * (3.5156229 +
                          y * (3.0899424 + y * (1.2067492 + y * (0.2659732 + y * (0.360768e-1 + y * 0.45813e-2)))));
    }
    double y = 3.75 * (1.0 / ax);
    return (std::exp(ax) / std::sqrt(ax)) *
           (0.39894228 +
            y * (0.1328592e-1 +
                 y * (0.225319e-2 +
                      y * (-0.157565e-2 +
                           y * (0.916281e-2 +
                                y * (-0.2057706e-1 + y * (0.2635537e-1 + y * (-0.1647633e-1 + y * 0.392377e-2))))))));
}

double BesselI1(double x) {
    double ax = std::fabs(x);
    double ans;
    if (ax < 3.75) {
        double t = x * 0.26666666666666666;
        double y = t * t;
        ans =
            ax *
            (0.5 + y * (0.87890594 +
                        y * (0.51498869 + y * (0.15084934 + y * (0.2658733e-1 + y * (0.301532e-2 + y * 0.32411e-3))))));
    } else {
        double y = 3.75 * (1.0 / ax);
        ans = 0.2282967e-1 + y * (-0.2895312e-1 + y * (0.1787654e-1 - y * 0.420059e-2));
        ans = 0.39894228 + y * (-0.3988024e-1 + y * (-0.362018e-2 + y * (0.163801e-2 + y * (-0.1031555e-1 + y * ans))));
        ans = ans * (std::exp(ax) / std::sqrt(ax));
    }
    return x < 0.0 ? -ans : ans;
}

double BesselK0(double x) {
    if (x <= 2.0) {
        double y = x * x / 4.0;
        return (-std::log(x / 2.0) * BesselI0(x)) +
               (-0.57721566 +
                y * (0.42278420 +
                     y * (0.23069756 + y * (0.3488590e-1 + y * (0.262698e-2 + y * (0.10750e-3 + y * 0.74e-5))))));
    }
    double y = 2.0 / x;
    return (std::exp(-x) / std::sqrt(x)) *
           (1.25331414 +
            y * (-0.7832358e-1 +
                 y * (0.2189568e-1 + y * (-0.1062446e-1 + y * (0.587872e-2 + y * (-0.251540e-2 + y * 0.53208e-3))))));
}

double BesselK1(double x) {
    if (x <= 2.0) {
        double y = x * x / 4.0;
        return (std::log(x / 2.0) * BesselI1(x)) +
               (1.0 / x) *
                   (1.0 + y * (0.15443144 +
                               y * (-0.67278579 +
                                    y * (-0.18156897 + y * (-0.1919402e-1 + y * (-0.110404e-2 + y * (-0.4686e-4)))))));
    }
    double y = 2.0 / x;
    return (std::exp(-x) / std::sqrt(x)) *
           (1.25331414 +
            y * (0.23498619 + y * (-0.3655620e-1 +
                                   y * (0.1504268e-1 + y * (-0.780353e-2 + y * (0.325614e-2 + y * (-0.68245e-3)))))));
}

namespace {

// The steps of a three-term recurrence (b' = f b -+ a, or b' = a + f b)
// whose term f b is too small to change the value it meets only exchange
// the two values, negated or not: the pair of values seen four steps
// before comes back every four steps for as long as f stays that small.
// The upward recurrences below pass such runs of steps at once, to orders
// near the largest.
struct StepCycle {
    double seen[4][2] = {};
    i64 steps = 0;
    // Whether the pair (a, b) after this step is the pair of four steps
    // before, and a factor up to most leaves both values unchanged (zeros
    // stay zeros whatever the factor).
    bool Repeats(double a, double b, double most) {
        const double pair[2] = {a, b};
        double* slot = seen[steps % 4];
        const bool again = steps >= 4 && memcmp(slot, pair, sizeof pair) == 0;
        memcpy(slot, pair, sizeof pair);
        ++steps;
        if (!again) return false;
        if (a == 0.0 && b == 0.0) return true;
        const double f = std::fabs(most);
        return f * std::fabs(b) < std::fabs(a) * 0x1p-55 && f * std::fabs(a) < std::fabs(b) * 0x1p-55;
    }
};

// The last step of a run from j up to limit (exclusive) that is a whole
// number of cycles away.
inline i32 CycleJump(i32 j, i32 limit) { return j + 4 * ((limit - 1 - j) / 4); }

} // namespace

double BesselY(i32 n, double x) {
    if (n == 0) return BesselY0(x);
    if (n == 1) return BesselY1(x);
    double tox = 2.0 / x;
    double bym = BesselY0(x);
    double by = BesselY1(x);
    // Once the value has overflowed it stays infinite: the remaining steps
    // change nothing but the time taken.
    StepCycle cycle;
    for (i32 j = 1; j < n && std::isfinite(by); j++) {
        double byp = j * tox * by - bym;
        bym = by;
        by = byp;
        if (cycle.Repeats(bym, by, double(n) * tox)) j = CycleJump(j, n);
    }
    return by;
}

double BesselK(i32 n, double x) {
    if (n == 0) return BesselK0(x);
    if (n == 1) return BesselK1(x);
    double tox = 2.0 / x;
    double bkm = BesselK0(x);
    double bk = BesselK1(x);
    StepCycle cycle;
    for (i32 j = 1; j < n && std::isfinite(bk); j++) {
        double bkp = bkm + j * tox * bk;
        bkm = bk;
        bk = bkp;
        if (cycle.Repeats(bkm, bk, double(n) * tox)) j = CycleJump(j, n);
    }
    return bk;
}

double BesselJ(i32 n, double x) {
    if (n == 0) return BesselJ0(x);
    if (n == 1) return BesselJ1(x);
    if (x == 0.0) return 0.0;
    double ax = std::fabs(x);
    double ans;
    if (ax > (double)n) {
        double tox = 2.0 / ax;
        double bjm = BesselJ0(ax);
        double bj = BesselJ1(ax);
        StepCycle cycle;
        for (i32 j = 1; j < n; j++) {
            double bjp = j * tox * bj - bjm;
            bjm = bj;
            bj = bjp;
            if (cycle.Repeats(bjm, bj, double(n) * tox)) j = CycleJump(j, n);
        }
        ans = bj;
    } else {
        // |J_n(x)| is at most (x/2)^n / n!: for an order so far above x
        // that this is below the smallest number, the value is 0 without the
        // recurrence down from above the order.
        if (n > 1000 && n * std::log(ax / 2) - std::lgamma(n + 1.0) < -800) return (x < 0.0 && (n & 1)) ? -0.0 : 0.0;
        double tox = 2.0 / ax;
        // The start order is counted in 64 bits: for orders near the 32-bit
        // limit it exceeds that range.
        i64 m = 2 * (((i64)n + (i64)std::sqrt(40.0 * n)) / 2);
        bool even = false;
        double bjp = 0.0, sum = 0.0, bj = 1.0;
        ans = 0.0;
        for (i64 j = m; j > 0; j--) {
            double bjm = j * tox * bj - bjp;
            bjp = bj;
            bj = bjm;
            if (std::fabs(bj) > 1e10) {
                bj *= 1e-10;
                bjp *= 1e-10;
                ans *= 1e-10;
                sum *= 1e-10;
            }
            if (even) sum += bj;
            even = !even;
            if (j == n) ans = bjp;
            // The answer, scaled below the smallest number, stays 0 over
            // the orders left (their sum is positive).
            if (j < n && ans == 0.0) return (x < 0.0 && (n & 1)) ? -0.0 : 0.0;
        }
        sum = 2.0 * sum - bj;
        ans /= sum;
    }
    return (x < 0.0 && (n & 1)) ? -ans : ans;
}

double BesselI(i32 n, double x) {
    if (n == 0) return BesselI0(x);
    if (n == 1) return BesselI1(x);
    if (x == 0.0) return 0.0;
    // I_n(x) is at most (x/2)^n / n! times e^(x^2/4): for an order so far
    // above x that this is below the smallest number, the value is 0 without
    // the recurrence down from twice the order.
    const double logBound = n * std::log(std::fabs(x) / 2) - std::lgamma(n + 1.0) + x * x / 4;
    if (n > 1000 && logBound < -800) return (x < 0.0 && (n & 1)) ? -0.0 : 0.0;
    // Where I_0(x) is past the largest number, so is the answer it scales
    // (positive before the sign of an odd order at a negative x).
    if (std::isinf(BesselI0(x))) return (x < 0.0 && (n & 1)) ? -INFINITY : INFINITY;
    double tox = 2.0 / std::fabs(x);
    double bip = 0.0, ans = 0.0, bi = 1.0;
    for (i64 j = 2 * ((i64)n + (i64)std::sqrt(40.0 * n)); j > 0; j--) {
        double bim = bip + j * tox * bi;
        bip = bi;
        bi = bim;
        if (std::fabs(bi) > 1e10) {
            ans *= 1e-10;
            bi *= 1e-10;
            bip *= 1e-10;
        }
        if (j == n) ans = bip;
        if (j < n && ans == 0.0) return (x < 0.0 && (n & 1)) ? -0.0 : 0.0;
    }
    ans *= BesselI0(x) / bi;
    return (x < 0.0 && (n & 1)) ? -ans : ans;
}
