// Bessel, beta, gamma and distribution worksheet functions over the numeric
// kernels: BESSELI to HYPGEOMDIST, the normal, lognormal, Student's t,
// Poisson, negative binomial and Weibull distributions, PHI, PERMUT,
// PERMUTATIONA and PROB.
#include <cmath>

#include "foundation/numcompare.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/cellresults.h"
#include "functions/frame.h"
#include "functions/walks.h"
#include "model/coercion.h"
#include "numeric/bessel.h"
#include "numeric/distributions.h"
#include "numeric/gammabeta.h"
#include "numeric/statistics.h"

namespace {

// Reads the arguments in order by kind: 'n' a number, 'i' a count
// truncated to 32 bits, 'L' a count truncated to 64 bits, 'b' a boolean
// (1 or 0).  A kind after '?' is optional: when omitted it keeps the value
// already in out and present[k] stays 0.  1 when all converted; else 0 with
// the first error in result.
i32 ReadArguments(const BodyCall& call, const char* kinds, double* out, i32* present = nullptr) {
    // k numbers the arguments while p walks the kinds. The optional mark moves only p, so out[k]
    // stays lined up with argument k: in "nnn?n?n" the last letter fills out[4].
    i32 k = 0;
    for (const char* p = kinds; *p; ++p) {
        i32 optional = 0;
        if (*p == '?') {
            optional = 1;
            ++p;
        }
        if (present) present[k] = 0;
        // An omitted optional argument is skipped here. A required one that is omitted but still
        // inside argc goes on to the conversion below, and only one past argc, with no cell to
        // read, gives #VALUE! at once.
        if (ArgumentOmitted(call.args, call.argc, k)) {
            if (optional) {
                ++k;
                continue;
            }
            if (k >= call.argc) {
                SetErrValue(call.result);
                return 0;
            }
        }
        CellValue* a = &call.args[k];
        if (*p == 'b') {
            if (a->tag == ValError) {
                CopyValue(call.result, a);
                return 0;
            }
            CoerceValue(a, ValBoolean, call.ctx);
            if (a->tag != ValBoolean) {
                if (a->tag == ValError)
                    CopyValue(call.result, a);
                else
                    SetErrValue(call.result);
                return 0;
            }
            out[k] = a->boolean ? 1 : 0;
        } else {
            double x;
            if (!NumberArgument(call.args, k, call.result, call.ctx, &x)) return 0;
            // Counts are stored back as doubles to share one array with the other kinds, so
            // callers cast them again: 3.7 under 'i' is held as 3.0.
            out[k] = *p == 'i' ? double(TruncToI32(x)) : *p == 'L' ? double(TruncToI64(x)) : x;
        }
        if (present) present[k] = 1;
        ++k;
    }
    return 1;
}

enum BesselKind { KindI, KindJ, KindK, KindY };

void Bessel(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, BesselKind kind) {
    double v[2];
    if (!ReadArguments({args, argc, result, ctx}, "ni", v)) return;
    double x = v[0];
    i32 n = i32(v[1]);
    // An order of 0 passes. Written as !(x > 0), the test also refuses a NaN, which x <= 0 would
    // let through. The kernels below take the order first, the reverse of the worksheet arguments.
    if (n < 0 || (kind == KindK && !(x > 0))) return SetErrNum(result);
    switch (kind) {
        case KindI: return SetNumber(result, BesselI(n, x));
        case KindJ: return SetNumber(result, BesselJ(n, x));
        case KindK: return SetNumber(result, BesselK(n, x));
        case KindY: return SetNumber(result, BesselY(n, x));
    }
}

} // namespace

void FnBESSELI(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Bessel(a, n, r, c, KindI); }
void FnBESSELJ(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Bessel(a, n, r, c, KindJ); }
void FnBESSELK(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Bessel(a, n, r, c, KindK); }
void FnBESSELY(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Bessel(a, n, r, c, KindY); }

// ---- Beta and gamma ----

void FnBETADIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The bounds default to 0 and 1, the standard beta interval, and must be set beforehand
    // because ReadArguments leaves omitted slots untouched.
    double v[5] = {0, 0, 0, 0, 1};
    if (!ReadArguments({args, argc, result, ctx}, "nnn?n?n", v)) return;
    double x = v[0], al = v[1], be = v[2], A = v[3], B = v[4];
    // No x can be at least A and at most B when A exceeds B, so reversed bounds are refused along
    // with an interval of zero width. The negated comparisons also turn a NaN into #NUM!.
    if (!(al > 0) || !(be > 0) || !(x >= A) || !(x <= B) || A == B) return SetErrNum(result);
    SetNumber(result, BetaDistCdf(x, al, be, A, B));
}

void FnBETA_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The boolean takes slot 3, so the bounds sit one place later than in FnBETADIST and their
    // defaults move with them.
    double v[6] = {0, 0, 0, 0, 0, 1};
    if (!ReadArguments({args, argc, result, ctx}, "nnnb?n?n", v)) return;
    double x = v[0], al = v[1], be = v[2], A = v[4], B = v[5];
    if (!(al > 0) || !(be > 0) || !(x >= A) || !(x <= B) || A == B) return SetErrNum(result);
    SetNumber(result, v[3] != 0 ? BetaDistCdf(x, al, be, A, B) : BetaDensity(x, al, be, A, B));
}

void FnBETAINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[5] = {0, 0, 0, 0, 1};
    if (!ReadArguments({args, argc, result, ctx}, "nnn?n?n", v)) return;
    double p = v[0], al = v[1], be = v[2], A = v[3], B = v[4];
    if (!(p > 0 && p <= 1) || !(al > 0) || !(be > 0) || A == B) return SetErrNum(result);
    SetNumber(result, BetaDistInverse(p, al, be, A, B));
}

void FnBETA_INV(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnBETAINV(a, n, r, c); }

void FnGAMMA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!ReadArguments({args, argc, result, ctx}, "n", &x)) return;
    // The gamma function has poles at zero and the negative whole numbers. Truncation finds them:
    // -3 equals its truncated value and is refused, while -2.5 truncates to -2 and goes on to the
    // kernel.
    if (x == 0 || (x < 0 && x == double(TruncToI32(x)))) return SetErrNum(result);
    SetNumber(result, GammaFunction(x));
}

void FnGAMMALN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!ReadArguments({args, argc, result, ctx}, "n", &x)) return;
    if (!(x > 0)) return SetErrNum(result);
    SetNumber(result, LogGamma(x));
}

void FnGAMMALN_PRECISE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnGAMMALN(a, n, r, c); }

// ---- Distributions ----

void FnBINOMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!ReadArguments({args, argc, result, ctx}, "iinb", v)) return;
    i32 s = i32(v[0]), n = i32(v[1]);
    double p = v[2];
    if (s < 0 || s > n || !(p >= 0 && p <= 1)) return SetErrNum(result);
    SetNumber(result, v[3] != 0 ? BinomialCumulative(s, n, p) : BinomialProbability(s, n, p));
}
void FnBINOM_DIST(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnBINOMDIST(a, n, r, c); }

void FnBINOM_DIST_RANGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    i32 present[4];
    if (!ReadArguments({args, argc, result, ctx}, "ini?i", v, present)) return;
    i32 n = i32(v[0]), s = i32(v[2]);
    // present tells a missing upper count from a given 0. When it is missing, the range shrinks to
    // the single count s.
    i32 s2 = present[3] ? i32(v[3]) : s;
    double p = v[1];
    if (n < 0 || !(p >= 0 && p <= 1) || s < 0 || s > n || s2 < 0 || s2 > n) return SetErrNum(result);
    // Adds the probability of each count from s to s2: for n = 3, p = 0.5 and counts 1 to 2 that
    // is 0.375 + 0.375 = 0.75. A p of 0 or 1 works because pow gives 1 for 0 to the power 0. An
    // upper count below s adds nothing and leaves 0.
    double sum = 0;
    // Once a term overflows the sum stays non-finite: stop there.
    for (i32 i = s; i <= s2 && std::isfinite(sum); ++i)
        sum += std::pow(1 - p, n - i) * std::pow(p, i) * BinomialCoefficient(n, i);
    SetNumber(result, sum);
}

void FnCRITBINOM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "inn", v)) return;
    i32 n = i32(v[0]);
    if (n < 0 || !(v[1] >= 0 && v[1] <= 1) || !(v[2] >= 0 && v[2] <= 1)) return SetErrNum(result);
    SetNumber(result, double(CritBinomSearch(n, v[1], v[2])));
}
void FnBINOM_INV(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnCRITBINOM(a, n, r, c); }

void FnCOMBIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!ReadArguments({args, argc, result, ctx}, "LL", v)) return;
    // Counts are 64-bit here, so n may pass the 32-bit range of the binomial functions above.
    // Requiring 0 <= k <= n also rules out a negative n.
    i64 n = i64(v[0]), k = i64(v[1]);
    if (k < 0 || k > n) return SetErrNum(result);
    SetNumber(result, BinomialCoefficient(n, k));
}

void FnFACT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!ReadArguments({args, argc, result, ctx}, "n", &x)) return;
    // 170! is the largest whole factorial a double can hold. The test comes before truncation, so
    // -0.5 is refused although it would truncate to 0, while 5.9 gives 5! = 120.
    if (!(x >= 0 && x <= 170)) return SetErrNum(result);
    SetNumber(result, Factorial(i32(x)));
}

void FnFACTDOUBLE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!ReadArguments({args, argc, result, ctx}, "n", &x)) return;
    // 300 is the last whole number whose double factorial fits a double: 300!! is about 8.2e307,
    // and 301!! would pass the limit of about 1.8e308.
    if (!(x >= 0 && x <= 300)) return SetErrNum(result);
    SetNumber(result, DoubleFactorial(i32(x)));
}

namespace {

// The fewest successes a sample of v[1] from v[3] holding v[2] can have
// (v[0] is the count asked for), in doubles: M - N + n may be past the
// range of a count.
double LowestHypergeometricCount(const double* v) { return std::fmax(v[2] - v[3] + v[1], 0); }

} // namespace

void FnHYPGEOM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[5];
    if (!ReadArguments({args, argc, result, ctx}, "iiiib", v)) return;
    i32 x = i32(v[0]), n = i32(v[1]), M = i32(v[2]), N = i32(v[3]);
    // Drawing 8 from 10 that hold 5 leaves only 2 behind, so at least 5 - 10 + 8 = 3 of the drawn
    // must be successes. The upper limit is the smaller of 8 and 5, so x may run from 3 to 5.
    const double low = LowestHypergeometricCount(v);
    if (x < 0 || x > (n < M ? n : M) || x < low || !(n > 0 && n <= N) || !(M > 0 && M <= N) || N < 1)
        return SetErrNum(result);
    SetNumber(result, v[4] != 0 ? HypergeometricCdf(x, n, M, N) : HypergeometricProbability(x, n, M, N));
}

void FnHYPGEOMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!ReadArguments({args, argc, result, ctx}, "iiii", v)) return;
    i32 x = i32(v[0]), n = i32(v[1]), M = i32(v[2]), N = i32(v[3]);
    const double low = LowestHypergeometricCount(v);
    // Unlike in FnHYPGEOM_DIST, an empty sample, a population without successes and even an empty
    // population pass: with zeros throughout, low is 0 and x = 0 is accepted.
    if (x < 0 || x > (n < M ? n : M) || x < low || !(n >= 0 && n <= N) || !(M >= 0 && M <= N) || N < 0)
        return SetErrNum(result);
    SetNumber(result, HypergeometricProbability(x, n, M, N));
}

void FnCHIDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!ReadArguments({args, argc, result, ctx}, "ni", v)) return;
    // The degrees of freedom are already truncated, so 0.9 arrives as 0 and is refused.
    if (!(v[0] >= 0) || v[1] < 1) return SetErrNum(result);
    SetNumber(result, ChiSquareUpperTail(v[0], i32(v[1])));
}
void FnCHISQ_DIST_RT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnCHIDIST(a, n, r, c); }

void FnCHIINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!ReadArguments({args, argc, result, ctx}, "ni", v)) return;
    if (!(v[0] >= 0 && v[0] <= 1) || v[1] < 1) return SetErrNum(result);
    SetNumber(result, InverseChiSquareUpperTail(v[0], i32(v[1])));
}
void FnCHISQ_INV_RT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnCHIINV(a, n, r, c); }

void FnCHISQ_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nib", v)) return;
    if (!(v[0] >= 0) || v[1] < 1) return SetErrNum(result);
    i32 df = i32(v[1]);
    SetNumber(result, v[2] != 0 ? ChiSquareCdf(v[0], df) : ChiSquareDensity(v[0], df));
}

void FnCHISQ_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!ReadArguments({args, argc, result, ctx}, "ni", v)) return;
    if (!(v[0] >= 0 && v[0] <= 1) || v[1] < 1) return SetErrNum(result);
    SetNumber(result, ChiSquareInverseLower(v[0], i32(v[1])));
}

void FnCONFIDENCE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nni", v)) return;
    if (!(v[0] > 0 && v[0] < 1) || !(v[1] > 0) || v[2] < 1) return SetErrNum(result);
    // Half of v[0] goes to each tail. For 0.05 the quantile is taken at 0.975, about 1.96; with
    // v[1] = 2.5 and a sample of 50, 1.96 / 7.07 * 2.5 is about 0.693, the half-width of the
    // interval.
    SetNumber(result, InverseNormalCdf(1 - v[0] * 0.5) / std::sqrt(v[2]) * v[1]);
}
void FnCONFIDENCE_NORM(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnCONFIDENCE(a, n, r, c); }

void FnCONFIDENCE_T(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nni", v)) return;
    if (!(v[0] > 0 && v[0] < 1) || !(v[1] > 0) || v[2] < 1) return SetErrNum(result);
    // A sample of one leaves no degree of freedom: the spread is unknown.
    if (v[2] < 2) return SetErrDivZero(result);
    // A two-tailed probability above 1 puts the answer on the negative side: 2 - 0.05 = 1.95 means
    // an upper tail of 0.975, whose point is the wanted one with its sign reversed. The sign is
    // flipped afterwards. result is also the search's output, so an error from it stays there
    // untouched.
    TTwoTailInverseSearch(2 - v[0], i32(v[2]) - 1, result);
    if (result->tag == ValNumber) SetNumber(result, -(result->number / std::sqrt(v[2]) * v[1]));
}

void FnERF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    i32 present[2];
    if (!ReadArguments({args, argc, result, ctx}, "n?n", v, present)) return;
    // v[1] is unset when the second argument is omitted, so present decides before it is read. A
    // single argument means the stretch from 0 to it.
    SetNumber(result, present[1] ? ErrorFunctionBetween(v[0], v[1]) : ErrorFunctionBetween(0, v[0]));
}

void FnERF_PRECISE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!ReadArguments({args, argc, result, ctx}, "n", &x)) return;
    SetNumber(result, ErrorFunction(x));
}

void FnERFC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!ReadArguments({args, argc, result, ctx}, "n", &x)) return;
    SetNumber(result, ComplementaryErrorFunction(x));
}
void FnERFC_PRECISE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnERFC(a, n, r, c); }

void FnEXPONDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nnb", v)) return;
    if (!(v[0] >= 0) || !(v[1] > 0)) return SetErrNum(result);
    SetNumber(result, v[2] != 0 ? ExponentialCdf(v[0], v[1]) : ExponentialDensity(v[0], v[1]));
}
void FnEXPON_DIST(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnEXPONDIST(a, n, r, c); }

void FnF_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!ReadArguments({args, argc, result, ctx}, "niib", v)) return;
    double x = v[0];
    i32 m = i32(v[1]), n = i32(v[2]);
    if (!(x >= 0) || m < 1 || n < 1) return SetErrNum(result);
    if (v[3] != 0) return SetNumber(result, 1 - FDistUpperTail(x, m, n));
    double dm = m, dn = n;
    double mn = double(i32(u32(m) + u32(n)));
    // The density is formed in logarithms and raised only at the end, so large powers and gamma
    // values do not overflow on the way. For x = 1 with 2 and 2 degrees of freedom the first part
    // is (2 ln 2 + 2 ln 2 - 4 ln 4) / 2 = -2 ln 2, the other terms are 0, and the result is 0.25.
    double density = std::exp(((dn * std::log(dn) + dm * std::log(dm * x)) - mn * std::log(dm * x + dn)) * 0.5 -
                              std::log(x) - LogGamma(dm * 0.5) - LogGamma(dn * 0.5) + LogGamma(mn * 0.5));
    SetNumber(result, density);
}

void FnFDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nii", v)) return;
    if (!(v[0] >= 0) || v[1] < 1 || v[2] < 1) return SetErrNum(result);
    SetNumber(result, FDistUpperTail(v[0], i32(v[1]), i32(v[2])));
}
void FnF_DIST_RT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnFDIST(a, n, r, c); }

void FnFINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nii", v)) return;
    if (!(v[0] >= 0 && v[0] <= 1) || v[1] < 1 || v[2] < 1) return SetErrNum(result);
    FDistInverseSearch(v[0], i32(v[1]), i32(v[2]), result);
}
void FnF_INV_RT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnFINV(a, n, r, c); }

void FnF_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nii", v)) return;
    if (!(v[0] >= 0 && v[0] <= 1) || v[1] < 1 || v[2] < 1) return SetErrNum(result);
    // Only a p strictly between 0 and 0.5 takes the swapped route below. 0 is handled here as an
    // upper tail of exactly 1, and from 0.5 up the subtraction is exact in doubles.
    if (!(v[0] > 0 && v[0] < 0.5)) return FDistInverseSearch(1 - v[0], i32(v[1]), i32(v[2]), result);
    // 1 - p keeps few digits of a small p: the lower tail of F(m, n) at x is
    // the upper tail of F(n, m) at 1 / x.
    FDistInverseSearch(v[0], i32(v[2]), i32(v[1]), result);
    // With 2 and 2 degrees of freedom and p = 0.05 the search finds 19, and the answer is 1 / 19,
    // about 0.0526. A point of 0 has no reciprocal, so HUGE_VAL is used for it; an error from the
    // search is left as it is.
    if (result->tag == ValNumber) SetNumber(result, result->number > 0 ? 1 / result->number : HUGE_VAL);
}

void FnFISHER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!ReadArguments({args, argc, result, ctx}, "n", &x)) return;
    // Both ends are excluded: 1 would divide by zero and -1 would take the logarithm of 0. For 0.5
    // the result is ln 3 / 2, about 0.549.
    if (!(x > -1 && x < 1)) return SetErrNum(result);
    SetNumber(result, std::log((x + 1) / (1 - x)) * 0.5);
}

void FnFISHERINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double y;
    if (!ReadArguments({args, argc, result, ctx}, "n", &y)) return;
    double e = std::exp(y * 2);
    SetNumber(result, (e - 1) / (e + 1));
}

void FnGAMMADIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!ReadArguments({args, argc, result, ctx}, "nnnb", v)) return;
    double x = v[0], al = v[1], be = v[2];
    // The limit of 171 on v[1] binds only the density; the cumulative form takes larger values.
    if (!(x >= 0) || !(al > 0) || !(be > 0) || (v[3] == 0 && al > 171)) return SetErrNum(result);
    if (x == 0) return SetZero(result);
    SetNumber(result, v[3] != 0 ? GammaDistCdf(x, al, be) : GammaDensity(x, al, be));
}
void FnGAMMA_DIST(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnGAMMADIST(a, n, r, c); }

void FnGAMMAINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadArguments({args, argc, result, ctx}, "nnn", v)) return;
    if (!(v[0] >= 0 && v[0] <= 1) || !(v[1] > 0) || !(v[2] > 0)) return SetErrNum(result);
    GammaInverseSearch(v[0], v[1], v[2], result);
}
void FnGAMMA_INV(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnGAMMAINV(a, n, r, c); }

void FnGAUSS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double z;
    if (!ReadArguments({args, argc, result, ctx}, "n", &z)) return;
    // The area between 0 and z: for 1 it is 0.8413 - 0.5 = 0.3413, and a negative z gives a
    // negative area.
    SetNumber(result, NormalCdf(z) - 0.5);
}

namespace {

// Reads count arguments as numbers, except the boolean positions marked in
// flags (bit i); 0 with the first error in result.
i32 Read(const BodyCall& call, i32 count, u32 flags, double* v) {
    for (i32 i = 0; i < count; ++i) {
        // Bit i belongs to argument i, counted from 0: flags of 8 mark the fourth argument, 4 the
        // third and 2 the second. Numbers keep their fraction, unlike the count kinds of
        // ReadArguments, so callers truncate where they need a whole count.
        u32 want = (flags >> i) & 1 ? ValBoolean : ValNumber;
        // A missing argument is written as an empty cell and coerced like a given one, so args
        // must have room for count cells even when argc is smaller.
        if (i >= call.argc) SetEmpty(&call.args[i]);
        CoerceValue(&call.args[i], want, call.ctx);
        if (call.args[i].tag != want) {
            CopyValue(call.result, &call.args[i]);
            return 0;
        }
        v[i] = want == ValBoolean ? call.args[i].boolean : call.args[i].number;
    }
    return 1;
}

// The caller works out x before ok is looked at, so a kernel called in the argument list runs even
// on refused input and its value is dropped. A kernel that must not see such input has to be
// guarded by the caller, as in FnLOGNORMDIST.
void Num(CellValue* result, i32 ok, double x) {
    if (ok)
        SetNumber(result, x);
    else
        SetErrNum(result);
}

} // namespace

void FnNORMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read({args, argc, result, ctx}, 4, 8, v)) return;
    Num(result, v[2] > 0, v[3] ? NormalDistCdf(v[0], v[1], v[2]) : NormalDensity(v[0], v[1], v[2]));
}
void FnNORM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnNORMDIST(args, argc, result, ctx);
}
void FnNORMINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read({args, argc, result, ctx}, 3, 0, v)) return;
    Num(result, v[0] >= 0 && v[0] <= 1 && v[2] > 0, InverseNormalDist(v[0], v[1], v[2]));
}
void FnNORM_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnNORMINV(args, argc, result, ctx);
}
void FnNORMSDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[1];
    if (Read({args, argc, result, ctx}, 1, 0, v)) SetNumber(result, NormalCdf(v[0]));
}
void FnNORM_S_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (Read({args, argc, result, ctx}, 2, 2, v))
        SetNumber(result, v[1] ? NormalCdf(v[0]) : StandardNormalDensity(v[0]));
}
void FnNORMSINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[1];
    if (Read({args, argc, result, ctx}, 1, 0, v)) Num(result, v[0] >= 0 && v[0] <= 1, InverseNormalCdf(v[0]));
}
void FnNORM_S_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnNORMSINV(args, argc, result, ctx);
}
void FnPHI(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[1];
    if (Read({args, argc, result, ctx}, 1, 0, v)) SetNumber(result, StandardNormalDensity(v[0]));
}

void FnLOGNORMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read({args, argc, result, ctx}, 3, 0, v)) return;
    i32 ok = v[0] > 0 && v[2] > 0;
    // The kernel runs only on accepted input; the 0 is a filler that Num drops.
    Num(result, ok, ok ? LogNormalCdf(v[0], v[1], v[2]) : 0);
}
void FnLOGNORM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read({args, argc, result, ctx}, 4, 8, v)) return;
    double x = v[0], m = v[1], s = v[2];
    if (!(x > 0 && s > 0)) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, v[3] ? LogNormalCdf(x, m, s) : LogNormalDensity(x, m, s));
}
void FnLOGINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read({args, argc, result, ctx}, 3, 0, v)) return;
    // The normal quantile is scaled, moved and raised back from the logarithm: at probability 0.5
    // the quantile is 0 and the result is exp(v[1]).
    Num(result, v[0] >= 0 && v[0] <= 1 && v[2] > 0, std::exp(InverseNormalCdf(v[0]) * v[2] + v[1]));
}
void FnLOGNORM_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnLOGINV(args, argc, result, ctx);
}

void FnTDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read({args, argc, result, ctx}, 3, 0, v)) return;
    i32 df = TruncToI32Symmetric(v[1]), tails = TruncToI32Symmetric(v[2]);
    // The tail count is also the multiplier, which is why only 1 and 2 may pass.
    Num(result, df >= 1 && (tails == 1 || tails == 2), tails * TDistUpperTail(v[0], df));
}
void FnT_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read({args, argc, result, ctx}, 3, 4, v)) return;
    double x = v[0];
    i32 df = TruncToI32Symmetric(v[1]);
    if (df < 1) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, v[2] ? TDistLower(x, df) : TDensity(x, df));
}
void FnT_DIST_2T(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read({args, argc, result, ctx}, 2, 0, v)) return;
    i32 df = TruncToI32Symmetric(v[1]);
    // A negative x is refused because its upper tail is more than half, and doubled it would pass
    // 1.
    Num(result, v[0] >= 0 && df >= 1, 2 * TDistUpperTail(v[0], df));
}
void FnT_DIST_RT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read({args, argc, result, ctx}, 2, 0, v)) return;
    i32 df = TruncToI32Symmetric(v[1]);
    Num(result, df >= 1, TDistUpperTail(v[0], df));
}
void FnT_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read({args, argc, result, ctx}, 2, 0, v)) return;
    i32 df = TruncToI32Symmetric(v[1]);
    // A probability of 0 is refused here, while FnTINV hands it to its search.
    if (!(v[0] > 0 && v[0] <= 1 && df >= 1))
        SetErrNum(result);
    else
        TInverseSearch(v[0], df, result);
}
void FnTINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read({args, argc, result, ctx}, 2, 0, v)) return;
    i32 df = TruncToI32Symmetric(v[1]);
    if (!(v[0] >= 0 && v[0] <= 1 && df >= 1))
        SetErrNum(result);
    else
        TTwoTailInverseSearch(v[0], df, result);
}
void FnT_INV_2T(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnTINV(args, argc, result, ctx);
}

void FnPOISSON(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read({args, argc, result, ctx}, 3, 4, v)) return;
    // Rounded down, not truncated: -0.5 becomes -1 and is refused, where truncation would let it
    // through as 0. The mean keeps its fraction.
    double x = std::floor(v[0]), m = v[1];
    if (x < 0 || m < 0) {
        SetErrNum(result);
        return;
    }
    // With a mean of 0 the count is certain to be 0, so the cumulative probability is 1 for each
    // accepted x and the kernel is not called.
    if (v[2])
        SetNumber(result, m == 0 ? 1 : PoissonCumulative(x, m));
    else
        SetNumber(result, PoissonProbability(x, m));
}
void FnPOISSON_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnPOISSON(args, argc, result, ctx);
}

void FnNEGBINOMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!Read({args, argc, result, ctx}, 3, 0, v)) return;
    i32 f = TruncToI32Symmetric(v[0]), s = TruncToI32Symmetric(v[1]);
    double p = v[2];
    Num(result, p >= 0 && p <= 1 && i64(f) + s > 0, NegBinomialProbability(f, s, p));
}
void FnNEGBINOM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read({args, argc, result, ctx}, 4, 8, v)) return;
    i32 f = TruncToI32Symmetric(v[0]), s = TruncToI32Symmetric(v[1]);
    double p = v[2];
    // Stricter than FnNEGBINOMDIST, with f at least 0 and s at least 1, and tested first so that
    // the kernels run only on accepted input.
    if (!(p >= 0 && p <= 1 && f >= 0 && s >= 1 && i64(f) + s >= 1)) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, v[3] ? NegBinomialCdf(f, s, p) : NegBinomialProbability(f, s, p));
}

void FnWEIBULL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!Read({args, argc, result, ctx}, 4, 8, v)) return;
    double x = v[0], a = v[1], b = v[2];
    if (!(x >= 0 && a > 0 && b > 0)) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, v[3] ? WeibullCdf(x, a, b) : WeibullDensity(x, a, b));
}
void FnWEIBULL_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnWEIBULL(args, argc, result, ctx);
}

void FnPERMUT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read({args, argc, result, ctx}, 2, 0, v)) return;
    // Truncation comes before the comparison: 3.9 and 2.9 count as 3 and 2, giving 3 * 2 = 6.
    // Since k is at most n, the size limit on n below covers k too.
    double n = std::trunc(v[0]), k = std::trunc(v[1]);
    if (!(k >= 0 && k <= n)) {
        SetErrNum(result);
        return;
    }
    // A count beyond the 64-bit integers cannot be taken.
    if (n >= 9.2e18) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, FallingFactorial(TruncToI64(n), TruncToI64(k)));
}

void FnPERMUTATIONA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!Read({args, argc, result, ctx}, 2, 0, v)) return;
    double n = std::trunc(v[0]), k = std::trunc(v[1]);
    // Each of k places may take any of n values: 3 values in 2 places give 3 * 3 = 9.
    Num(result, n >= 1 && k >= 0 && k <= n, std::pow(n, k));
}

namespace {

// PROB over arrays with a tail: the tail's row of probabilities once for
// each of its rows.  0 when the arrays were made whole instead, for the
// walk by index.
i32 ProbabilityOverTail(CellValue* args, double lower, double upper, CellValue* result) {
    AlignedRows rows{};
    // A return of 1 means result is settled, with a number or an error, and 0 sends FnPROB on to
    // its walk by index. A failed alignment counts as settled.
    if (!AlignArrayRows(&args[0], &args[1], &rows, result)) return 1;
    // Asked after the alignment, since aligning may have made whole an array that had a tail
    // before.
    if (!ArrayHasTail(&args[0]) && !ArrayHasTail(&args[1])) return 0;
    double total = 0, sum = 0;
    // Probabilities from tail rows are gathered apart because each stands for rows.tailRows rows,
    // while those of held rows go straight into the sums. With 0.2 and 0.2 held and a tail row of
    // 0.1 standing for 6 rows, the total is 0.4 + 0.6 = 1.
    DoubleArray all{}, inside{};
    for (u32 r = 0; r < rows.Made(); ++r)
        for (u32 c = 0; c < rows.columns; ++c) {
            const CellValue* x = ArrayElement(&args[0], r, c);
            const CellValue* p = ArrayElement(&args[1], r, c);
            if (x->tag == ValError || p->tag == ValError || (x->tag == ValNumber && p->tag == ValNumber &&
                                                             !(p->number > 0 && p->number <= 1))) {
                // Both lists may already hold tail values, so they are cleared before leaving
                // early.
                DoubleArrayClear(&all, 1);
                DoubleArrayClear(&inside, 1);
                if (x->tag == ValError || p->tag == ValError)
                    CopyValue(result, x->tag == ValError ? x : p);
                else
                    SetErrNum(result);
                return 1;
            }
            // A pair in which either side is not a number counts in neither sum.
            if (x->tag != ValNumber || p->tag != ValNumber) continue;
            const i32 in = lower <= x->number && x->number <= upper;
            if (r < rows.held) {
                total += p->number;
                if (in) sum += p->number;
            } else {
                DoubleArrayAppend(&all, p->number);
                if (in) DoubleArrayAppend(&inside, p->number);
            }
        }
    i64 n = 0;
    // The folds start from the sums of the held rows and add the tail to them. If the first fails
    // the second does not run, and either failure ends in RefuseArray. The lists are cleared only
    // afterwards because the folds read them.
    const i32 folded = FoldTailRows(TailSum, all.data, all.count, rows.tailRows, &total, &n) &&
                       FoldTailRows(TailSum, inside.data, inside.count, rows.tailRows, &sum, &n);
    DoubleArrayClear(&all, 1);
    DoubleArrayClear(&inside, 1);
    if (!folded)
        RefuseArray(result);
    else if (!ApproxEqual(total, 1))
        SetErrNum(result);
    else
        SetNumber(result, sum);
    return 1;
}

} // namespace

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
    // Without a fourth argument both limits are the same, giving the probability of exactly that
    // value.
    double upper = lower;
    if (!ArgumentOmitted(args, argc, 3)) {
        CoerceValue(&args[3], ValNumber, ctx);
        if (args[3].tag != ValNumber) {
            CopyValue(result, &args[3]);
            return;
        }
        upper = args[3].number;
    }
    if (ArrayHasTail(&args[0]) || ArrayHasTail(&args[1])) {
        // Sizes are multiplied in 64 bits because rows times columns can pass 32 bits. Only the
        // counts are compared, so 2 by 3 against 3 by 2 passes this test.
        if (u64(args[0].array->rows) * args[0].array->columns != u64(args[1].array->rows) * args[1].array->columns)
            return SetErrNA(result);
        if (ProbabilityOverTail(args, lower, upper, result)) return;
    }
    // Taken only after the tail step, which may have remade the arrays, so that the pointers refer
    // to their present elements.
    const CellValueArray* xs = &args[0].array->elements;
    const CellValueArray* ps = &args[1].array->elements;
    if (xs->count != ps->count) {
        SetErrNA(result);
        return;
    }
    double total = 0, sum = 0;
    // Pairs go by index and the first fault met decides the error; within one pair the value's
    // error comes before the probability's.
    for (i32 i = 0; i < xs->count; ++i) {
        const CellValue* x = xs->data[i];
        const CellValue* p = ps->data[i];
        if (x->tag == ValError) {
            CopyValue(result, x);
            return;
        }
        if (p->tag == ValError) {
            CopyValue(result, p);
            return;
        }
        if (x->tag != ValNumber || p->tag != ValNumber) continue;
        if (!(p->number > 0 && p->number <= 1)) {
            SetErrNum(result);
            return;
        }
        total += p->number;
        // Both limits are inclusive. Values 0, 1, 2, 3 with probabilities 0.2, 0.3, 0.1, 0.4 and
        // limits 1 to 3 give 0.3 + 0.1 + 0.4 = 0.8.
        if (lower <= x->number && x->number <= upper) sum += p->number;
    }
    // total covers pairs outside the limits too, since the whole distribution has to add up to 1.
    // An exact test would fail on rounding: 0.1 added ten times in doubles ends just below 1.
    if (!ApproxEqual(total, 1))
        SetErrNum(result);
    else
        SetNumber(result, sum);
}
