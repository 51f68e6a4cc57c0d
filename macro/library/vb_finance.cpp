// The financial built-ins: the annuity family over the worksheet's annuity
// kernels, Rate by bracketing and bisection, the cash-flow functions NPV,
// IRR and MIRR over the numeric elements of an array variable, and the
// depreciation functions.  Every argument is read as a number and every
// result is a Double.
//
// A result that is not a finite number raises error 5 for the functions
// whose arithmetic can leave the number range (Pmt, PV, NPer, Rate, NPV,
// IRR, MIRR, SLN, SYD, DDB): a macro cannot hold such a number as a value.
// FV, IPmt and PPmt give 0 instead.
#include <cmath>

#include "foundation/numcompare.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/library/builtins.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/propread.h"
#include "macro/language/records.h"
#include "model/cellvalue.h"
#include "numeric/finance.h"

namespace {

// Converts the first count slots to numbers; a Missing slot takes its
// default from defaults (which has count entries).
i32 SlotsToNumbers(MacroContext* context, const MacroToken* slots, i32 count, const double* defaults, double* out) {
    for (i32 i = 0; i < count; ++i) {
        // With no defaults list a Missing slot goes to the converter like any other, so callers
        // whose arguments are all required pass null.
        if (IsMissingArg(slots[i]) && defaults) {
            out[i] = defaults[i];
            continue;
        }
        if (!MacroValueToDouble(context, slots[i], &out[i])) return 0;
    }
    return 1;
}

// Fetches minimum to maximum numeric arguments.
i32 FetchNumbers(MacroContext* context, i32 minimum, i32 maximum, const char16_t* const* names, const double* defaults,
                 double* out) {
    // Six slots hold the longest argument list here, those of Rate, IPmt and PPmt; a larger
    // maximum needs a larger array.
    MacroToken slots[6];
    if (!FetchMacroArgs(context, minimum, maximum, names, slots) || context->pendingError) return 0;
    return SlotsToNumbers(context, slots, maximum, defaults, out);
}

void PushResult(MacroContext* context, double x) { PushDouble(context, MacroTypeDouble, MacroTypeDouble, x); }

void PushCheckedResult(MacroContext* context, double x) {
    if (!std::isfinite(x)) {
        // Nothing is pushed on this path; the pending error stands in place of a result.
        context->pendingError = ErrInvalidCall;
        return;
    }
    PushResult(context, x);
}

void PushFiniteOrZero(MacroContext* context, double x) { PushResult(context, std::isfinite(x) ? x : 0.0); }

// The value is not limited to 0 and 1: the formulas multiply by it, so a Due of 2 counts as two.
i32 Due(double t) { return MacroTruncToInt(t); }

// The cash flows of a ValueArray argument: the numeric elements with their
// positions, counted from 1 over every element.
struct CashFlow {
    double value;
    // Serves as the discount exponent, so an element that is skipped still takes up its period.
    i32 position;
};
// The list owns its memory. A caller starts it as {} and clears it on the failure paths too, since
// ReadCashFlows may stop with part of it filled.
GM_ARRAY_OF_VALUES(CashFlowArray, CashFlow)

i32 ReadCashFlows(MacroContext* context, MacroToken handle, CashFlowArray* flows) {
    MacroVariable* array = IsMacroVariableHandle(handle) ? ResolveMacroHandle(context, handle) : nullptr;
    // A plain value or a scalar variable is refused here, so NPV and IRR do not take a single
    // number as a one-element list.
    if (!array || GetArrayState(array) == MacroScalar) {
        context->pendingError = ErrTypeMismatch;
        return 0;
    }
    for (i32 i = 0; i < array->elements.count; ++i) {
        CellValue value{};
        ReadPropertyRef(context, array->elements.data[i], &value);
        // Reading an element can itself raise an error. The value is cleared on each way out of
        // the loop body because it may hold text.
        if (context->pendingError) {
            ClearValue(&value);
            return 0;
        }
        // Elements that are not numbers are passed over without an error, but i still advances:
        // -100, a text and 121 give the flows -100 at position 1 and 121 at position 3.
        if (value.tag == ValNumber && !CashFlowArrayAppend(flows, CashFlow{value.number, i + 1})) {
            ClearValue(&value);
            context->pendingError = ErrOutOfMemory;
            return 0;
        }
        ClearValue(&value);
    }
    return 1;
}

// The first element is already discounted by one period: -100 and 121 at rate 0.1 give -90.91 +
// 100 = 9.09. A rate of -1 divides by zero; the result check of the callers turns the outcome into
// an error.
double PresentValueOfFlows(const CashFlowArray* flows, double rate) {
    double sum = 0;
    for (i32 i = 0; i < flows->count; ++i)
        sum += flows->data[i].value / std::pow(1.0 + rate, double(flows->data[i].position));
    return sum;
}

// The future-value error of a trial rate.
struct RateProblem {
    double nper, pmt, pv, fv;
    i32 due;
    // The wanted rate is where g is 0. SolveRate uses just the sign of g and its nearness to 0,
    // not its size.
    double g(double x) const { return AnnuityFutureValue(x, nper, pmt, pv, due) - fv; }
};

// Settles the cases with a closed answer first, then looks for a rate on which g changes sign
// against g(0), and halves that interval. The order matters: the later formulas divide by nper and
// pv, which the earlier tests have dealt with.
double SolveRate(const RateProblem& p, double guess) {
    // Without periods the rate has no effect: if pv and fv cancel, any rate fits and the guess is
    // returned, otherwise 0.
    if (p.nper == 0) return ApproxEqual(p.pv + p.fv, 0) ? guess : 0;
    // The payments balance without interest, as with pv 1000 and ten payments of -100, so the rate
    // is 0.
    if (ApproxEqual(p.nper * p.pmt + p.fv + p.pv, 0)) return 0;
    if (p.pmt == 0) {
        if (p.fv == 0) return -1;
        // Plain compound growth: pv -100 and fv 121 over 2 periods give the square root of 1.21,
        // less 1, which is 0.1. The signs must differ, or the root would be taken of a negative
        // number.
        if (p.pv != 0 && p.fv / p.pv < 0) return std::pow(-(p.fv / p.pv), 1.0 / p.nper) - 1.0;
    }
    if (ApproxEqual(p.fv + p.pv, 0)) {
        double y = p.due * p.pmt;
        // When pv is -fv the period count cancels out of the annuity equation, leaving rate * (fv
        // - due * pmt) = pmt. With fv -1000, pmt -100 and due 0 the rate is 0.1.
        if (p.fv - y != 0) return p.pmt / (p.fv - y);
    }
    // The guess does not start the search. It is tested once as an answer, and returned as it is
    // when no bound below encloses a solution.
    if (guess == 0) guess = 0.1;
    if (ApproxEqual(p.g(guess), 0)) return guess;
    double g0 = p.g(0);
    bool g0NonNegative = g0 >= 0;
    double bound = 0;
    bool found = false;
    // The nearer bounds come first, so a solution between 0 and 100 percent is preferred to a
    // negative or larger one.
    for (double b : {1.0, -1.0, 2.0, -2.0}) {
        if ((p.g(b) >= 0) != g0NonNegative) {
            bound = b;
            found = true;
            break;
        }
    }
    if (!found) return guess;
    // The step carries the sign of the bound, so adding it moves away from 0 towards the bound on
    // either side.
    double step = bound / 2;
    double x = step;
    for (i32 i = 0; i < 25; ++i) {
        double gx = p.g(x);
        if (ApproxEqual(gx, 0)) break;
        step /= 2;
        // From a first step of 0.5 or 1, halving gets below 1e-7 before the 25 passes are used up.
        if (std::fabs(step) < 1e-7) break;
        // The same sign as at 0 means the solution lies further towards the bound; otherwise x has
        // passed it and goes back.
        if ((gx >= 0) == g0NonNegative)
            x += step;
        else
            x -= step;
    }
    return x;
}

// Newton's method with the slope measured rather than derived: (hi - lo) / (2h) is the slope
// around x. Discounting the first flow by one period scales the whole sum and does not move its
// zero.
double SolveIrr(const CashFlowArray* flows, double guess) {
    double x = guess;
    double h = 0.01;
    for (i32 i = 0; i < 20; ++i) {
        double npv = PresentValueOfFlows(flows, x);
        double lo = PresentValueOfFlows(flows, x - h);
        double hi = PresentValueOfFlows(flows, x + h);
        // The tolerance applies to the present value, not to the rate. Equal neighbours mean a
        // slope of 0, which the next line would divide by. A list without flows sums to 0 and so
        // returns the guess.
        if (std::fabs(npv) < 1e-7 || lo == hi) break;
        x = x - npv * h * 2 / (hi - lo);
        // The probe distance shrinks with each pass, so the slope becomes more local as x settles.
        h /= 4;
    }
    return x;
}

// A name's place in the list is its argument's index in a; the two must be changed together.
const char16_t* const AnnuityNames5[] = {u"Rate", u"NPer", u"Pmt", u"PV", u"Due"};

} // namespace

void VbFV(MacroContext* context) {
    static const double defaults[] = {0, 0, 0, 0, 0};
    double a[5];
    if (!FetchNumbers(context, 4, 5, AnnuityNames5, defaults, a)) return;
    PushFiniteOrZero(context, AnnuityFutureValue(a[0], a[1], a[2], a[3], Due(a[4])));
}

void VbPV(MacroContext* context) {
    static const char16_t* const names[] = {u"Rate", u"NPer", u"Pmt", u"FV", u"Due"};
    static const double defaults[] = {0, 0, 0, 0, 0};
    double a[5];
    if (!FetchNumbers(context, 3, 5, names, defaults, a)) return;
    double r = a[0], p = a[2], f = a[3];
    i32 t = Due(a[4]);
    if (r == 0) {
        PushResult(context, 0);
        return;
    }
    // Part periods are dropped: 2.9 periods count as 2.
    double q = std::pow(1.0 + r, std::trunc(a[1]));
    // Solves pv * q + payments + fv = 0 for pv. Rate 0.1, 2 periods and pmt -100 give q = 1.21,
    // payments worth -210 and a result of 173.55.
    PushCheckedResult(context, -(((1.0 + t * r) * (q - 1.0) / r) * p + f) / q);
}

void VbPmt(MacroContext* context) {
    static const char16_t* const names[] = {u"Rate", u"NPer", u"PV", u"FV", u"Due"};
    static const double defaults[] = {0, 0, 0, 0, 0};
    double a[5];
    if (!FetchNumbers(context, 3, 5, names, defaults, a)) return;
    PushCheckedResult(context, AnnuityPayment(a[0], a[1], a[2], a[3], Due(a[4])));
}

void VbIPmt(MacroContext* context) {
    static const char16_t* const names[] = {u"Rate", u"Per", u"NPer", u"PV", u"FV", u"Due"};
    static const double defaults[] = {0, 0, 0, 0, 0, 0};
    double a[6];
    if (!FetchNumbers(context, 4, 6, names, defaults, a)) return;
    PushFiniteOrZero(context, AnnuityInterestPart(a[0], a[1], a[2], a[3], a[4], Due(a[5])));
}

void VbPPmt(MacroContext* context) {
    static const char16_t* const names[] = {u"Rate", u"Per", u"NPer", u"PV", u"FV", u"Due"};
    static const double defaults[] = {0, 0, 0, 0, 0, 0};
    double a[6];
    if (!FetchNumbers(context, 4, 6, names, defaults, a)) return;
    // Period and period count are cut to whole numbers before the kernel sees them.
    PushFiniteOrZero(context, AnnuityPrincipalPart(a[0], std::trunc(a[1]), std::trunc(a[2]), a[3], a[4], Due(a[5])));
}

void VbNPer(MacroContext* context) {
    static const char16_t* const names[] = {u"Rate", u"Pmt", u"PV", u"FV", u"Due"};
    static const double defaults[] = {0, 0, 0, 0, 0};
    double a[5];
    if (!FetchNumbers(context, 3, 5, names, defaults, a)) return;
    double r = a[0], p = a[1], v = a[2], f = a[3];
    i32 t = Due(a[4]);
    if (r == 0) {
        // Without interest the periods are what the payments must cover.
        PushCheckedResult(context, -(v + f) / p);
        return;
    }
    double pay = p * (1.0 + r * t);
    // Rate 0.1, pmt -110 and pv 100 give log(-110 / -100) / log(1.1) = 1 period. If payments never
    // reach the goal the quotient can turn negative; its logarithm is then not a number and raises
    // the error.
    PushCheckedResult(context, std::log((pay - f * r) / (v * r + pay)) / std::log(1.0 + r));
}

void VbRate(MacroContext* context) {
    static const char16_t* const names[] = {u"NPer", u"Pmt", u"PV", u"FV", u"Due", u"Guess"};
    static const double defaults[] = {0, 0, 0, 0, 0, 0.1};
    double a[6];
    if (!FetchNumbers(context, 3, 6, names, defaults, a)) return;
    // The arguments stand in the order of the struct's fields, so this list depends on both.
    RateProblem problem{a[0], a[1], a[2], a[3], Due(a[4])};
    PushCheckedResult(context, SolveRate(problem, a[5]));
}

void VbNPV(MacroContext* context) {
    static const char16_t* const names[] = {u"Rate", u"ValueArray"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 2, 2, names, slots) || context->pendingError) return;
    double rate = 0;
    // The rate is converted before the list exists, so this return has nothing to free.
    if (!MacroValueToDouble(context, slots[0], &rate)) return;
    CashFlowArray flows{};
    if (ReadCashFlows(context, slots[1], &flows)) PushCheckedResult(context, PresentValueOfFlows(&flows, rate));
    CashFlowArrayClear(&flows, 1);
}

void VbIRR(MacroContext* context) {
    static const char16_t* const names[] = {u"ValueArray", u"Guess"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 1, 2, names, slots) || context->pendingError) return;
    CashFlowArray flows{};
    if (ReadCashFlows(context, slots[0], &flows)) {
        double guess = 0.1;
        // A guess that fails to convert leaves its error pending and pushes nothing, but control
        // still reaches the clearing below.
        if (IsMissingArg(slots[1]) || MacroValueToDouble(context, slots[1], &guess))
            PushCheckedResult(context, SolveIrr(&flows, guess));
    }
    CashFlowArrayClear(&flows, 1);
}

void VbMIRR(MacroContext* context) {
    static const char16_t* const names[] = {u"ValueArray", u"Finance_Rate", u"Reinvest_Rate"};
    MacroToken slots[3];
    if (!FetchMacroArgs(context, 3, 3, names, slots) || context->pendingError) return;
    CashFlowArray flows{};
    double rates[2];
    if (ReadCashFlows(context, slots[0], &flows) && SlotsToNumbers(context, slots + 1, 2, nullptr, rates)) {
        double finance = rates[0], reinvest = rates[1];
        double positive = 0, negative = 0;
        i32 positives = 0, negatives = 0;
        for (i32 i = 0; i < flows.count; ++i) {
            double v = flows.data[i].value;
            if (v >= 0)
                positive += v / std::pow(1.0 + reinvest, double(++positives));
            else
                negative += v / std::pow(1.0 + finance, double(++negatives));
        }
        double result = 0;
        // Both kinds must occur: then m is at least 1 and the divisor negative is not an empty
        // sum. Otherwise the result is 0, not an error. A flow of exactly 0 was counted as
        // positive.
        if (positives && negatives) {
            double m = positives + negatives - 1;
            result = std::pow(-std::pow(1.0 + reinvest, m) * positive / ((1.0 + finance) * negative), 1.0 / m) - 1.0;
        }
        PushCheckedResult(context, result);
    }
    CashFlowArrayClear(&flows, 1);
}

void VbSLN(MacroContext* context) {
    static const char16_t* const names[] = {u"Cost", u"Salvage", u"Life"};
    double a[3];
    if (!FetchNumbers(context, 3, 3, names, nullptr, a)) return;
    // A life of 0 gives 0 here instead of the error that the division would lead to.
    PushCheckedResult(context, a[2] == 0 ? 0 : (a[0] - a[1]) / a[2]);
}

void VbSYD(MacroContext* context) {
    static const char16_t* const names[] = {u"Cost", u"Salvage", u"Life", u"Period"};
    double a[4];
    if (!FetchNumbers(context, 4, 4, names, nullptr, a)) return;
    double cost = a[0], salvage = a[1], life = a[2], period = a[3];
    double years = (life + 1) * life;
    // The divisor is twice the sum of the years' digits, hence the final factor 2. Cost 1000,
    // salvage 100 and life 5 give 900 / 30 * 5 * 2 = 300 in period 1 and 60 in period 5.
    PushCheckedResult(context, years == 0 ? 0 : ((cost - salvage) / years) * (life - period + 1) * 2);
}

void VbDDB(MacroContext* context) {
    static const char16_t* const names[] = {u"Cost", u"Salvage", u"Life", u"Period", u"Factor"};
    // Only the last entry matters to a call that leaves out Factor: it makes the double rate the
    // default.
    static const double defaults[] = {0, 0, 0, 0, 2};
    double a[5];
    if (!FetchNumbers(context, 4, 5, names, defaults, a)) return;
    // The kernel passes the periods that depreciate nothing at once, so a
    // far period costs what the periods that change the book value cost.
    PushCheckedResult(context, DdbDepreciation(a[0], a[1], a[2], MacroTruncToInt(a[3]), a[4]));
}
