// Normal, lognormal, Student's t, Poisson, negative binomial and Weibull
// distributions, PHI, PERMUT, PERMUTATIONA and PROB.
#include <cmath>

#include "foundation/numcompare.h"
#include "functions/cellresults.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "numeric/distributions.h"
#include "numeric/gammabeta.h"

namespace {

// 1 / sqrt(2 * pi), the peak of the standard normal density. The next constant is its reciprocal.
constexpr double InvSqrt2Pi = 0.39894228040143265;
constexpr double Sqrt2Pi = 2.5066282746310007;

// Reads count arguments as numbers, except the boolean positions marked in
// flags (bit i); 0 with the first error in result.
i32 Read(CellValue* args, i32 argc, i32 count, u32 flags, const EvalContext* ctx, CellValue* result, double* v) {
    for (i32 i = 0; i < count; ++i) {
        // A flags value of 8 has bit 3 set, so args[3] is read as a boolean; 4 marks args[2] and 2
        // marks args[1]. In this way callers mark their cumulative switch.
        u32 want = (flags >> i) & 1 ? ValBoolean : ValNumber;
        // Missing trailing arguments are written as empty and then converted like the rest, so
        // args must have room for count entries even when argc is smaller.
        if (i >= argc) SetEmpty(&args[i]);
        CoerceValue(&args[i], want, ctx);
        if (args[i].tag != want) {
            CopyValue(result, &args[i]);
            return 0;
        }
        // A boolean is stored as a number too, so callers test it simply as zero or nonzero.
        v[i] = want == ValBoolean ? args[i].boolean : args[i].number;
    }
    return 1;
}

// Truncates and limits to plus or minus 2147483647, so a huge count stays within i32 before it is
// compared or used.
i32 Count32(double x) {
    x = std::trunc(x);
    if (x > 2147483647.0) return 2147483647;
    if (x < -2147483647.0) return -2147483647;
    return i32(x);
}

// C++ evaluates x before the call, so callers work out their formula even when ok is 0, and the
// value is then dropped. Functions whose formula must not run on bad input check first and return.
void Num(CellValue* result, i32 ok, double x) {
    if (ok) SetNumber(result, x);
    else SetErrNum(result);
}

double NormalPointDensity(double x, double m, double s) { return std::exp(-(x - m) * (x - m) / (2 * s * s)) / s * InvSqrt2Pi; }

}  // namespace

void FnNORMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read(args, argc, 4, 8, ctx, result, v)) return;
    // The cumulative branch reduces to the standard normal: x = 42 with mean 40 and deviation 1.5
    // becomes z = 1.3333.
    Num(result, v[2] > 0, v[3] ? NormalCdf((v[0] - v[1]) / v[2]) : NormalPointDensity(v[0], v[1], v[2]));
}
void FnNORM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnNORMDIST(args, argc, result, ctx);
}
void FnNORMINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read(args, argc, 3, 0, ctx, result, v)) return;
    // Reverses the standardisation: the standard quantile is scaled by the deviation and moved by
    // the mean, so a probability of 0.5 returns the mean.
    Num(result, v[0] >= 0 && v[0] <= 1 && v[2] > 0, InverseNormalCdf(v[0]) * v[2] + v[1]);
}
void FnNORM_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnNORMINV(args, argc, result, ctx);
}
void FnNORMSDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[1];
    if (Read(args, argc, 1, 0, ctx, result, v)) SetNumber(result, NormalCdf(v[0]));
}
void FnNORM_S_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (Read(args, argc, 2, 2, ctx, result, v))
        SetNumber(result, v[1] ? NormalCdf(v[0]) : std::exp(-v[0] * v[0] / 2) * InvSqrt2Pi);
}
void FnNORMSINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[1];
    if (Read(args, argc, 1, 0, ctx, result, v)) Num(result, v[0] >= 0 && v[0] <= 1, InverseNormalCdf(v[0]));
}
void FnNORM_S_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnNORMSINV(args, argc, result, ctx);
}
void FnPHI(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[1];
    // The same density that FnNORM_S_DIST gives when its cumulative argument is false.
    if (Read(args, argc, 1, 0, ctx, result, v)) SetNumber(result, std::exp(-v[0] * v[0] / 2) * InvSqrt2Pi);
}

void FnLOGNORMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read(args, argc, 3, 0, ctx, result, v)) return;
    i32 ok = v[0] > 0 && v[2] > 0;
    // The condition is tested again here so that the logarithm is not taken of zero or a negative
    // x.
    Num(result, ok, ok ? NormalCdf((std::log(v[0]) - v[1]) / v[2]) : 0);
}
void FnLOGNORM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read(args, argc, 4, 8, ctx, result, v)) return;
    double x = v[0], m = v[1], s = v[2];
    // Written as a negated test so that a NaN, which fails every comparison, is rejected as well.
    if (!(x > 0 && s > 0)) {
        SetErrNum(result);
        return;
    }
    double l = std::log(x) - m;
    // The cumulative value is the normal one at ln(x). The density also divides by x, because the
    // normal curve is laid over ln(x) and not over x.
    SetNumber(result, v[3] ? NormalCdf(l / s) : std::exp(-l * l / (2 * s * s)) / (x * s * Sqrt2Pi));
}
void FnLOGINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read(args, argc, 3, 0, ctx, result, v)) return;
    // The normal quantile is found on the log scale and exp brings it back, so a probability of
    // 0.5 with mean 0 gives 1.
    Num(result, v[0] >= 0 && v[0] <= 1 && v[2] > 0, std::exp(InverseNormalCdf(v[0]) * v[2] + v[1]));
}
void FnLOGNORM_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnLOGINV(args, argc, result, ctx);
}

void FnTDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read(args, argc, 3, 0, ctx, result, v)) return;
    // Both counts lose their fraction before the check, so 2.9 tails is accepted as 2.
    i32 df = Count32(v[1]), tails = Count32(v[2]);
    Num(result, df >= 1 && (tails == 1 || tails == 2), tails * TDistUpperTail(v[0], df));
}
void FnT_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read(args, argc, 3, 4, ctx, result, v)) return;
    double x = v[0];
    i32 df = Count32(v[1]);
    if (df < 1) {
        SetErrNum(result);
        return;
    }
    // The cumulative value is what the upper tail leaves. The density is summed in logarithms
    // because the gamma function itself exceeds a double for arguments above about 171. With x = 0
    // and one degree of freedom it gives 1 / pi, about 0.3183.
    if (v[2]) SetNumber(result, 1 - TDistUpperTail(x, df));
    else
        SetNumber(result, std::exp(LogGamma((df + 1) / 2.0) -
                                   ((df + 1) * std::log(1 + x * x / df) + std::log(df * 3.141592653589793)) / 2 -
                                   LogGamma(df / 2.0)));
}
void FnT_DIST_2T(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read(args, argc, 2, 0, ctx, result, v)) return;
    i32 df = Count32(v[1]);
    // Doubling the upper tail gives the two-tailed probability only for x of zero or more, hence
    // the sign check.
    Num(result, v[0] >= 0 && df >= 1, 2 * TDistUpperTail(v[0], df));
}
void FnT_DIST_RT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read(args, argc, 2, 0, ctx, result, v)) return;
    i32 df = Count32(v[1]);
    Num(result, df >= 1, TDistUpperTail(v[0], df));
}
void FnT_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read(args, argc, 2, 0, ctx, result, v)) return;
    i32 df = Count32(v[1]);
    // The search runs only on checked input and fills result itself, so Num is not used here.
    if (!(v[0] > 0 && v[0] <= 1 && df >= 1)) SetErrNum(result);
    else TInverseSearch(v[0], df, result);
}
void FnTINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read(args, argc, 2, 0, ctx, result, v)) return;
    i32 df = Count32(v[1]);
    if (!(v[0] >= 0 && v[0] <= 1 && df >= 1)) SetErrNum(result);
    else TTwoTailInverseSearch(v[0], df, result);
}
void FnT_INV_2T(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnTINV(args, argc, result, ctx);
}

void FnPOISSON(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read(args, argc, 3, 4, ctx, result, v)) return;
    // Rounding down rather than toward zero turns -0.5 into -1, which the next check rejects;
    // truncation would have let it pass as 0.
    double x = std::floor(v[0]), m = v[1];
    if (x < 0 || m < 0) {
        SetErrNum(result);
        return;
    }
    // With a mean of 0 the whole probability sits on the count 0, so the cumulative value is 1 for
    // any accepted x. For other means the density is built from logarithms, as x! exceeds a double
    // beyond 170.
    if (v[2]) SetNumber(result, m == 0 ? 1 : PoissonCumulative(x, m));
    else SetNumber(result, m == 0 ? 0 : std::exp(x * std::log(m) - m - LogGamma(x + 1)));
}
void FnPOISSON_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnPOISSON(args, argc, result, ctx);
}

void FnNEGBINOMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read(args, argc, 3, 0, ctx, result, v)) return;
    i32 f = Count32(v[0]), s = Count32(v[1]);
    double p = v[2];
    // The sum is widened to 64 bits because two large counts would wrap in i32. One failure, two
    // successes and p = 0.5 give 2 * 0.25 * 0.5 = 0.25.
    Num(result, p >= 0 && p <= 1 && i64(f) + s > 0,
        BinomialCoefficient(i64(f) + s - 1, s - 1) * std::pow(p, s) * std::pow(1 - p, f));
}
void FnNEGBINOM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read(args, argc, 4, 8, ctx, result, v)) return;
    i32 f = Count32(v[0]), s = Count32(v[1]);
    double p = v[2];
    if (!(p >= 0 && p <= 1 && f >= 0 && s >= 1 && i64(f) + s >= 1)) {
        SetErrNum(result);
        return;
    }
    // Probability of exactly i failures before success number s, shared by the single value and
    // the running sum.
    auto pmf = [&](i32 i) { return BinomialCoefficient(i64(i) + s - 1, s - 1) * std::pow(p, s) * std::pow(1 - p, i); };
    if (!v[3]) {
        SetNumber(result, pmf(f));
        return;
    }
    // The cumulative value costs one term per failure, so very large counts are refused rather
    // than looped over. The single value above has no such limit.
    if (f > 10000000) {
        SetErrNum(result);
        return;
    }
    double sum = 0;
    // Includes both 0 and f. With f = 1, s = 2 and p = 0.5 the terms are 0.25 and 0.25, giving
    // 0.5.
    for (i32 i = 0; i <= f; ++i) sum += pmf(i);
    SetNumber(result, sum);
}

void FnWEIBULL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read(args, argc, 4, 8, ctx, result, v)) return;
    double x = v[0], a = v[1], b = v[2];
    if (!(x >= 0 && a > 0 && b > 0)) {
        SetErrNum(result);
        return;
    }
    // e is the probability of exceeding x and serves both branches. At x = b it is exp(-1) for any
    // a, so the cumulative value is 0.6321.
    double e = std::exp(-std::pow(x / b, a));
    SetNumber(result, v[3] ? 1 - e : a * std::pow(x, a - 1) * e / std::pow(b, a));
}
void FnWEIBULL_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnWEIBULL(args, argc, result, ctx);
}

void FnPERMUT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read(args, argc, 2, 0, ctx, result, v)) return;
    double n = std::trunc(v[0]), k = std::trunc(v[1]);
    if (!(k >= 0 && k <= n)) {
        SetErrNum(result);
        return;
    }
    // Multiplies k falling factors starting at n: 5 and 2 give 5 * 4 = 20. With k = 0 the loop
    // does not run and the result is 1.
    double r = 1;
    // The product overflows long before the count of factors matters.
    for (double i = 0; i < k && std::isfinite(r); ++i) r *= n - i;
    SetNumber(result, r);
}

void FnPERMUTATIONA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read(args, argc, 2, 0, ctx, result, v)) return;
    double n = std::trunc(v[0]), k = std::trunc(v[1]);
    // Each of the k picks may repeat any of the n items, so 3 and 2 give 9.
    Num(result, n >= 1 && k >= 0 && k <= n, std::pow(n, k));
}

void FnPROB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    for (i32 i = 0; i < 2; ++i) {
        if (args[i].tag != ValArray) CoerceValue(&args[i], ValArray, ctx);
        if (args[i].tag != ValArray) {
            CopyValue(result, &args[i]);
            return;
        }
    }
    double lower = 0;
    CoerceValue(&args[2], ValNumber, ctx);
    if (args[2].tag != ValNumber) {
        CopyValue(result, &args[2]);
        return;
    }
    lower = args[2].number;
    // Without an upper limit the interval shrinks to one point, and only values equal to lower are
    // counted.
    double upper = lower;
    if (!ArgumentOmitted(args, argc, 3)) {
        CoerceValue(&args[3], ValNumber, ctx);
        if (args[3].tag != ValNumber) {
            CopyValue(result, &args[3]);
            return;
        }
        upper = args[3].number;
    }
    const CellValueArray* xs = &args[0].array->elements;
    const CellValueArray* ps = &args[1].array->elements;
    // Only the number of elements has to agree, not the shape; values and probabilities are paired
    // in stored order.
    if (xs->count != ps->count) {
        SetErrNA(result);
        return;
    }
    double total = 0, sum = 0;
    for (i32 i = 0; i < xs->count; ++i) {
        const CellValue* x = xs->data[i];
        const CellValue* p = ps->data[i];
        // Within a pair the error of the value comes before that of the probability, and the first
        // pair holding an error decides the result.
        if (x->tag == ValError) {
            CopyValue(result, x);
            return;
        }
        if (p->tag == ValError) {
            CopyValue(result, p);
            return;
        }
        // A pair with a non-number on either side is left out of both sums, and its probability is
        // not range-checked.
        if (x->tag != ValNumber || p->tag != ValNumber) continue;
        if (!(p->number > 0 && p->number <= 1)) {
            SetErrNum(result);
            return;
        }
        // total takes every numeric pair, inside the limits or not, since the probabilities as a
        // whole must add up to 1.
        total += p->number;
        if (lower <= x->number && x->number <= upper) sum += p->number;
    }
    // The comparison is approximate because decimal fractions are inexact in binary: adding 0.1
    // ten times does not give exactly 1.
    if (!ApproxEqual(total, 1)) SetErrNum(result);
    else SetNumber(result, sum);
}
