// PMT, IPMT, PPMT, PV, NPER, RATE, ISPMT, PDURATION, RRI and NOMINAL.
#include <cmath>

#include "foundation/numcompare.h"
#include "functions/args.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "numeric/finance.h"

namespace {

// Reads the arguments as numbers, left to right; an omitted optional one
// takes its default.  0 with the first error in result.
i32 ReadNumbers(const BodyCall& call, i32 count, const double* defaults, double* out) {
    for (i32 i = 0; i < count; ++i) {
        // With null defaults each argument is required, and the caller must have made sure that
        // argc covers count.
        if (ArgumentOmitted(call.args, call.argc, i) && defaults) {
            out[i] = defaults[i];
            continue;
        }
        CoerceValue(&call.args[i], ValNumber, call.ctx);
        if (call.args[i].tag != ValNumber) {
            // What the failed conversion left in the argument becomes the function's result, and
            // the later arguments stay unread.
            CopyValue(call.result, &call.args[i]);
            return 0;
        }
        out[i] = call.args[i].number;
    }
    return 1;
}

// The knowns of the rate equation; type is 0 or 1 and scales one extra period of interest on the
// payments.
struct RateProblem {
    double nper, pmt, pv, fv;
    i32 type;
};

// The rate sought is a root of this function: there the computed future value equals fv.
double G(const RateProblem& p, double r) { return AnnuityFutureValue(r, p.nper, p.pmt, p.pv, p.type) - p.fv; }

i32 IsZero(double x) { return ApproxEqual(x, 0); }

// The slope of G at r (r not 0).
double GSlope(const RateProblem& p, double r) {
    // f is the growth factor and df its derivative. da applies the product rule to (1 + t*r) * (f
    // - 1) / r, which is why r must not be 0. The constant fv drops out.
    double f = std::pow(1.0 + r, p.nper);
    double df = p.nper * std::pow(1.0 + r, p.nper - 1.0);
    double t = p.type;
    double da = t * ((f - 1.0) / r) + (1.0 + t * r) * ((df * r - (f - 1.0)) / (r * r));
    return -(da * p.pmt + df * p.pv);
}

// Carries a rate the halving search found, to within half a step of the root,
// on to full precision by Newton's method.  A Newton step that leaves the
// search's last interval [lo, hi] or does not bring G nearer 0 ends the walk
// with the best rate so far, so the halving result stays the fallback.
double RefineRate(const RateProblem& p, double r, double lo, double hi) {
    double g = G(p, r);
    // Rates very close to 0 are left alone because the slope divides by r squared.
    for (i32 i = 0; i < 60 && g != 0 && std::fabs(r) > 1e-12; ++i) {
        double slope = GSlope(p, r);
        if (!std::isfinite(slope) || slope == 0) break;
        double next = r - g / slope;
        if (!std::isfinite(next) || next < lo || next > hi) break;
        double gn = G(p, next);
        // Written as a negation so that a NaN also ends the walk.
        if (!(std::fabs(gn) < std::fabs(g))) break;
        double step = std::fabs(next - r);
        r = next;
        g = gn;
        if (step <= 1e-16 * std::fabs(r)) break;
    }
    return r;
}

// Shared by the interest and principal functions, which differ only in the interest flag.
void PeriodPart(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 interest) {
    const double defaults[6] = {0, 0, 0, 0, 0, 0};
    double v[6];
    if (!ReadNumbers({args, argc, result, ctx}, 6, defaults, v)) return;
    double rate = v[0], per = v[1], nper = v[2], pv = v[3], fv = v[4];
    i32 type = TruncToI32Symmetric(v[5]);
    // An omitted per has become 0 and is refused here.
    if (per < 1 || per > nper) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, interest ? AnnuityInterestPart(rate, per, nper, pv, fv, type)
                               : AnnuityPrincipalPart(rate, per, nper, pv, fv, type));
}

} // namespace

void FnPMT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const double defaults[5] = {0, 0, 0, 0, 0};
    double v[5];
    if (!ReadNumbers({args, argc, result, ctx}, 5, defaults, v)) return;
    SetNumber(result, AnnuityPayment(v[0], v[1], v[2], v[3], TruncToI32Symmetric(v[4])));
}

void FnIPMT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PeriodPart(args, argc, result, ctx, 1);
}
void FnPPMT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PeriodPart(args, argc, result, ctx, 0);
}

void FnPV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const double defaults[5] = {0, 0, 0, 0, 0};
    double v[5];
    if (!ReadNumbers({args, argc, result, ctx}, 5, defaults, v)) return;
    double rate = v[0], nper = v[1], pmt = v[2], fv = v[3];
    i32 type = TruncToI32Symmetric(v[4]);
    if (rate == 0) {
        SetErrNum(result);
        return;
    }
    // Growth over all periods. A rate of 0.1, 2 periods and payments of -100 give p = 1.21 and a
    // present value of 173.55.
    double p = std::pow(1 + rate, nper);
    SetNumber(result, -((1 + rate * type) * ((p - 1) / rate) * pmt + fv) / p);
}

void FnNPER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const double defaults[5] = {0, 0, 0, 0, 0};
    double v[5];
    if (!ReadNumbers({args, argc, result, ctx}, 5, defaults, v)) return;
    double rate = v[0], pmt = v[1], pv = v[2], fv = v[3];
    i32 type = TruncToI32Symmetric(v[4]);
    if (rate == 0) {
        SetErrDivZero(result);
        return;
    }
    double k = (1 + rate * type) * pmt;
    // q is the growth factor (1 + rate)^n, so the ratio of logarithms gives n. With rate 0.1, pmt
    // -100 and pv 173.55, q is 1.21 and n is 2. A q of 0 or less has no real logarithm.
    double q = (k - fv * rate) / (pv * rate + k);
    SetNumber(result, q > 0 ? std::log(q) / std::log(1 + rate) : NAN);
}

// Settles the cases with a direct answer first, then brackets a root between 0 and some x, halves
// the bracket and lets RefineRate finish.
void FnRATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const double defaults[6] = {0, 0, 0, 0, 0, 0.1};
    double v[6];
    if (!ReadNumbers({args, argc, result, ctx}, 6, defaults, v)) return;
    RateProblem p{v[0], v[1], v[2], v[3], TruncToI32Symmetric(v[4]) != 0 ? 1 : 0};
    double guess = v[5];
    // With no periods nothing grows: any rate fits if pv and fv cancel, so the guess is returned;
    // otherwise none fits.
    if (IsZero(p.nper)) {
        if (IsZero(p.fv + p.pv))
            SetNumber(result, guess);
        else
            SetErrNum(result);
        return;
    }
    // Flows that add up to zero carry no interest.
    if (IsZero((p.pmt * p.nper + p.fv) + p.pv)) {
        SetZero(result);
        return;
    }
    if (IsZero(p.pmt)) {
        if (IsZero(p.fv)) {
            SetNumber(result, -1);
            return;
        }
        if (!IsZero(p.pv) && p.fv / p.pv < 0) {
            // Without payments this is plain compound growth: -100 growing to 121 in 2 periods
            // gives 0.1.
            SetNumber(result, std::pow(-p.fv / p.pv, 1 / p.nper) - 1);
            return;
        }
    }
    // When fv repays pv exactly, the payments are pure interest: 50 per period on 1000 gives 0.05.
    // Payment in advance lowers the base to 950.
    double d = p.fv - p.type * p.pmt;
    if (IsZero(p.fv + p.pv) && !IsZero(d)) {
        SetNumber(result, p.pmt / d);
        return;
    }
    // The search spans 0 to the guess, so a zero guess would leave it no width.
    if (guess == 0) guess = 0.1;
    double gGuess = G(p, guess);
    if (IsZero(gGuess)) {
        SetNumber(result, guess);
        return;
    }
    double g0 = G(p, 0);
    double x = guess;
    const double ends[4] = {1, -1, 2, -2};
    // G has the same sign at 0 and at the guess, so no crossing is assured between them. The fixed
    // ends are tried in order until one has the opposite sign.
    if ((gGuess < 0 && g0 < 0) || (!(gGuess < 0) && g0 >= 0)) {
        i32 wantPositive = g0 < 0;
        i32 found = 0;
        for (double e : ends) {
            double ge = G(p, e);
            if (wantPositive ? ge > 0 : ge < 0) {
                x = e;
                found = 1;
                break;
            }
        }
        if (!found) {
            SetErrNum(result);
            return;
        }
    }
    // h carries the sign of x, so the same steps serve negative rates.
    double r = x / 2, h = x / 2;
    for (i32 count = 0; count < 25; ++count) {
        double gr = G(p, r);
        // Taken before h is halved: the root lies within this distance of r, which gives
        // RefineRate its interval.
        double span = std::fabs(h);
        if (IsZero(gr)) {
            SetNumber(result, RefineRate(p, r, r - span, r + span));
            return;
        }
        h = h / 2;
        if (std::fabs(h) < 1e-7) {
            SetNumber(result, RefineRate(p, r, r - span, r + span));
            return;
        }
        // The same sign as at 0 means the root lies further out, so r moves away from 0; otherwise
        // it moves back. From x = 0.1, r goes from 0.05 to 0.075 or 0.025.
        if ((gr < 0 && g0 < 0) || (!(gr < 0) && !(g0 < 0)))
            r = r + h;
        else
            r = r - h;
    }
    // Reached when 25 halvings do not bring h under 1e-7, as with a guess of 10, where h ends near
    // 1.5e-7.
    SetErrNum(result);
}

void FnISPMT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[4];
    if (!ReadNumbers({args, argc, result, ctx}, 4, nullptr, v)) return;
    double rate = v[0], per = v[1], nper = v[2], pv = v[3];
    if (nper == 0)
        SetErrDivZero(result);
    else
        SetNumber(result, ((nper - per) * (-1 / nper)) * pv * rate);
}

void FnPDURATION(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadNumbers({args, argc, result, ctx}, 3, nullptr, v)) return;
    if (v[0] < 0 || v[1] < 0 || v[2] < 0) {
        SetErrNum(result);
        return;
    }
    // Logarithms solve for the number of periods: 100 growing to 121 at 0.1 takes 2.
    SetNumber(result, (std::log(v[2]) - std::log(v[1])) / std::log(1 + v[0]));
}

void FnRRI(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[3];
    if (!ReadNumbers({args, argc, result, ctx}, 3, nullptr, v)) return;
    if (v[0] <= 0)
        SetErrDivZero(result);
    else
        SetNumber(result, std::pow(v[2] / v[1], 1 / v[0]) - 1);
}

void FnNOMINAL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double v[2];
    if (!ReadNumbers({args, argc, result, ctx}, 2, nullptr, v)) return;
    // Only whole compounding periods count, so 4.9 is taken as 4, and 0.9 fails the test below.
    double e = v[0], n = std::trunc(v[1]);
    if (e <= 0 || n < 1)
        SetErrNum(result);
    else
        SetNumber(result, (std::exp(std::log(1 + e) / n) - 1) * n);
}
