// Prices and yields of securities and Treasury bills: PRICE, YIELD,
// MDURATION, the discounted and interest-at-maturity forms, the odd first
// and last periods, and TBILLEQ, TBILLPRICE and TBILLYIELD.  The day counts
// and coupon walks are the numeric kernels'; these bodies read and check the
// arguments, evaluate the closed forms and search yields from prices.
#include <cmath>

#include "foundation/dates.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/dates.h"
#include "functions/securityterms.h"
#include "numeric/finance.h"

namespace {

// Converts the first count arguments to numbers, left to right; the ones
// from optionalFrom on may be omitted and are then 0.  The first error is
// the result.
i32 ReadNumbers(const BodyCall& call, i32 count, i32 optionalFrom, double* x) {
    for (i32 i = 0; i < count; ++i) {
        // The zero stands when an optional argument is omitted, so an omitted basis reaches the
        // callers as basis 0.
        x[i] = 0;
        if (i >= optionalFrom && ArgumentOmitted(call.args, call.argc, i)) continue;
        if (i >= call.argc) {
            SetErrValue(call.result);
            return 0;
        }
        if (!NumberArgument(call.args, i, call.result, call.ctx, &x[i])) return 0;
    }
    return 1;
}

// The price of a security at an annual yield, the other terms fixed.
struct PriceTerms {
    // The yield in here is not used: PriceAt puts its own into a copy, so one set of terms serves
    // every trial of a search.
    BondTerms bond;
    i32 oddFirst;
};

double PriceAt(const PriceTerms& t, double yield) {
    BondTerms at = t.bond;
    at.yield = yield;
    return t.oddFirst ? OddFirstPrice(at) : BondPrice(at);
}

// The yield at which the price is met, by secant steps on a shrinking
// interval: at most 100 steps.
void SearchYield(const PriceTerms& t, double price, CellValue* result) {
    // The search starts at a yield of 10% and takes the slope from prices one h to either side.
    double y = 0.1, h = 0.01;
    for (i32 count = 0;;) {
        double g = PriceAt(t, y) - price;
        // The tolerance is on the price, not on the yield.
        if (std::fabs(g) < 1e-7) return SetNumber(result, y);
        double pm = PriceAt(t, y - h), pp = PriceAt(t, h + y);
        // Equal prices would make the divisor below zero. This also ends a search whose h has
        // become too small to change y.
        if (pp == pm) return SetErrNum(result);
        // A Newton step with the slope (pp - pm) / (2h). If the price is 2 too high and falls by 1
        // between y - 0.01 and y + 0.01, y moves up by 2 * 0.01 * 2 / 1 = 0.04.
        y = y - (g * h * 2) / (pp - pm);
        h = h * 0.25;
        // The count also ends a search in which the price has become NaN, since neither test above
        // is then true.
        if (++count == 100) return SetErrNum(result);
    }
}

} // namespace

void FnPRICE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[7];
    if (!ReadNumbers({args, argc, result, ctx}, 7, 6, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift);
    i32 freq = TruncToI32(x[5]), basis = TruncToI32(x[6]);
    // The comparisons are written negated so that a NaN fails them too. The same form is used in
    // the other bodies here.
    if (!(x[2] >= 0) || !(x[3] >= 0) || !(x[4] > 0) || !GoodFrequency(freq) || !GoodBasis(basis) ||
        !InCalendar(settlement) || !InCalendar(maturity))
        return SetErrNum(result);
    SetNumber(result, BondPrice({.settlement = settlement,
                                 .maturity = maturity,
                                 .rate = x[2],
                                 .yield = x[3],
                                 .redemption = x[4],
                                 .frequency = freq,
                                 .basis = basis}));
}

void FnYIELD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[7];
    if (!ReadNumbers({args, argc, result, ctx}, 7, 6, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift);
    double rate = x[2], price = x[3], redemption = x[4];
    i32 freq = TruncToI32(x[5]), basis = TruncToI32(x[6]);
    if (!(rate >= 0) || !(price > 0) || !(redemption > 0) || !GoodFrequency(freq) || !GoodBasis(basis) ||
        !InCalendar(settlement) || !InCalendar(maturity))
        return SetErrNum(result);
    // With a single coupon left the price equation can be solved for the yield directly, so no
    // search is needed.
    if (CouponCount(settlement, maturity, freq) == 1) {
        // One coupon left: simple interest over the rest of the period.
        double a = CouponDaysFromStart(settlement, maturity, freq, basis);
        double e = CouponPeriodDays(settlement, maturity, freq, basis);
        double dsr = DayCountDays(settlement, maturity, basis);
        // What the buyer pays per unit of face value: the accrued share of the coupon plus the
        // price. With rate 0.06, two coupons a year, a = 60, e = 180, dsr = 120, price 99 and
        // redemption 100, t is 0.01 + 0.99 = 1. The gain of 0.03, times 2 and times 180 / 120,
        // gives a yield of 0.09.
        double t = ((a / e) * rate) / freq + price * 0.01;
        return SetNumber(result, ((((rate / freq + redemption * 0.01) - t) / t) * freq) * e / dsr);
    }
    // The yield is left out of the terms because the search supplies it; the trailing 0 selects
    // BondPrice.
    SearchYield({{.settlement = settlement,
                  .maturity = maturity,
                  .rate = rate,
                  .redemption = redemption,
                  .frequency = freq,
                  .basis = basis},
                 0},
                price, result);
}

void FnMDURATION(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The arguments are read here first, as DURATION reads them, so that
    // dates outside the calendar are refused before its coupon walk.
    double x[6];
    if (!ReadNumbers({args, argc, result, ctx}, 6, 5, x)) return;
    i32 shift = DateSystemShift(ctx);
    if (!InCalendar(Serial(x[0], shift)) || !InCalendar(Serial(x[1], shift))) return SetErrNum(result);
    FnDURATION(args, argc, result, ctx);
    // An error from FnDURATION is already in result and must not be scaled.
    if (result->tag != ValNumber) return;
    // x[4] is the frequency, cut to a whole number before it divides the yield x[3]. A duration of
    // 5 at a yield of 0.08 with two coupons a year becomes 5 / 1.04, about 4.81.
    double f = std::trunc(x[4]);
    SetNumber(result, result->number / (x[3] / f + 1));
}

namespace {

enum Discounted { PriceDisc, YieldDisc, IntRate, Received };

// PRICEDISC, YIELDDISC, INTRATE and RECEIVED: settlement, maturity, two
// amounts and the basis, over one year fraction.
void DiscountedSecurity(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Discounted kind) {
    double x[5];
    if (!ReadNumbers({args, argc, result, ctx}, 5, 4, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift), basis = TruncToI32(x[4]);
    // The meaning of the amounts depends on the kind: discount rate and redemption for PriceDisc,
    // price or investment and redemption for YieldDisc and IntRate, investment and discount rate
    // for Received.
    double p = x[2], q = x[3];
    if (!(p > 0) || !(q > 0) || !GoodBasis(basis) || !InCalendar(settlement) || !InCalendar(maturity))
        return SetErrNum(result);
    double yf = YearFraction(settlement, maturity, basis);
    switch (kind) {
        // With a year fraction of 0.5, a discount of 0.05 and a redemption of 100, the price is
        // 97.5. Received inverts this: 97.5 / (1 - 0.5 * 0.05) is 100.
        case PriceDisc: return SetNumber(result, q - (yf * q) * p);
        case YieldDisc:
            if (yf == 0) return SetErrNum(result);
            return SetNumber(result, ((q - p) / yf) / p);
        case IntRate:
            // The formula is that of YieldDisc; only the error for a zero year fraction differs.
            if (yf == 0) return SetErrDivZero(result);
            return SetNumber(result, ((q - p) / yf) / p);
        case Received: return SetNumber(result, p / (1 - yf * q));
    }
}

} // namespace

void FnPRICEDISC(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DiscountedSecurity(a, n, r, c, PriceDisc); }
void FnYIELDDISC(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DiscountedSecurity(a, n, r, c, YieldDisc); }
void FnINTRATE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DiscountedSecurity(a, n, r, c, IntRate); }
void FnRECEIVED(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { DiscountedSecurity(a, n, r, c, Received); }

void FnPRICEMAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[6];
    if (!ReadNumbers({args, argc, result, ctx}, 6, 5, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift), issue = Serial(x[2], shift);
    double rate = x[3], yield = x[4];
    i32 basis = TruncToI32(x[5]);
    if (!(rate > 0) || !(yield > 0) || !GoodBasis(basis) || !InCalendar(settlement) || !InCalendar(maturity) ||
        !InCalendar(issue))
        return SetErrNum(result);
    double im = YearFraction(issue, maturity, basis), sm = YearFraction(settlement, maturity, basis);
    double is = YearFraction(issue, settlement, basis);
    // Redemption plus all interest since issue, discounted from maturity to settlement, less the
    // interest accrued by settlement. With im = 1, sm = is = 0.5, rate 0.06 and yield 0.12 this is
    // (1.06 / 1.06 - 0.03) * 100 = 97.
    SetNumber(result, ((im * rate + 1) / (sm * yield + 1) - is * rate) * 100);
}

void FnYIELDMAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[6];
    if (!ReadNumbers({args, argc, result, ctx}, 6, 5, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift), issue = Serial(x[2], shift);
    double rate = x[3], price = x[4];
    i32 basis = TruncToI32(x[5]);
    if (!(rate >= 0) || !(price > 0) || !GoodBasis(basis) || !(settlement < maturity) || !InCalendar(settlement) ||
        !InCalendar(maturity) || !InCalendar(issue))
        return SetErrNum(result);
    double sm = YearFraction(settlement, maturity, basis);
    // Distinct dates can still be zero days apart under a 30/360 day count, so the order check
    // above does not rule out a zero divisor.
    if (sm == 0) return SetErrNum(result);
    double im = YearFraction(issue, maturity, basis), is = YearFraction(issue, settlement, basis);
    // The formula of FnPRICEMAT solved for the yield: its example price of 97 gives (1.06 / (0.03
    // + 0.97) - 1) / 0.5 = 0.12.
    SetNumber(result, (((im * rate + 1) / (is * rate + price * 0.01)) - 1) / sm);
}

namespace {

// ODDFPRICE and ODDFYIELD: issue < settlement < first coupon < maturity.
void OddFirst(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 yield) {
    double x[9];
    if (!ReadNumbers({args, argc, result, ctx}, 9, 8, x)) return;
    i32 shift = DateSystemShift(ctx);
    PriceTerms t{{.settlement = Serial(x[0], shift),
                  .maturity = Serial(x[1], shift),
                  .issue = Serial(x[2], shift),
                  .firstCoupon = Serial(x[3], shift),
                  .rate = x[4],
                  .redemption = x[6],
                  .frequency = TruncToI32(x[7]),
                  .basis = TruncToI32(x[8])},
                 1};
    const BondTerms& b = t.bond;
    double given = x[5]; // the yield, or for ODDFYIELD the price
    // Only issue and maturity are tested against the calendar, because the strict date order puts
    // settlement and first coupon between them.
    if (!(b.rate >= 0) || !(yield ? given > 0 : given >= 0) || !GoodFrequency(b.frequency) || !GoodBasis(b.basis) ||
        !(b.maturity > b.firstCoupon && b.firstCoupon > b.settlement && b.settlement > b.issue) ||
        !InCalendar(b.issue) || !InCalendar(b.maturity))
        return SetErrNum(result);
    if (yield) return SearchYield(t, given, result);
    SetNumber(result, PriceAt(t, given));
}

// ODDLPRICE and ODDLYIELD: last coupon < settlement < maturity, summed over
// the quasi-coupon periods from the last coupon to maturity.
void OddLast(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 yield) {
    double x[8];
    if (!ReadNumbers({args, argc, result, ctx}, 8, 7, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift), last = Serial(x[2], shift);
    double rate = x[3], given = x[4], redemption = x[5];
    i32 f = TruncToI32(x[6]), basis = TruncToI32(x[7]);
    if (!(rate >= 0) || !(yield ? given > 0 : given >= 0) || !GoodFrequency(f) || !GoodBasis(basis) ||
        !(maturity > settlement && settlement > last) || !InCalendar(last) || !InCalendar(maturity))
        return SetErrNum(result);
    double sDC = 0, sDSC = 0, sA = 0;
    for (i32 d = last; d < maturity;) {
        // Relies on the frequency check above: f divides here, and an f above 12 would give a step
        // of zero months, so d would never reach maturity.
        i32 n = AddMonthsToSerial(d, 12 / f);
        double a = d == last ? DayCountDays(last, settlement, basis) : 0;
        // The last period is cut off at maturity, while nl stays the full period length, so a
        // partial period counts as a fraction.
        double dc = DayCountDays(d, n < maturity ? n : maturity, basis);
        double nl = DayCountDays(d, n, basis);
        // The sums are in coupon periods: sDC from the last coupon to maturity, split on each pass
        // into the accrued part sA and the rest, sDSC.
        sDC = dc / nl + sDC;
        sDSC = (dc - a) / nl + sDSC;
        sA = a / nl + sA;
        d = n;
    }
    // Redemption plus the interest from the last coupon to maturity. With f = 2, rate 0.06,
    // redemption 100 and one full period of 180 days settled on day 60, sDC = 1, sA = 1/3, sDSC =
    // 2/3 and x0 = 103.
    double x0 = ((sDC * rate) * 100) / f + redemption;
    // Continuing that example, a price of 99 plus accrued interest of 1 gives (103 / 100 - 1) * 3
    // = 0.09. The price form below inverts it: 103 / 1.03 - 1 = 99.
    if (yield) return SetNumber(result, ((x0 / (((sA * rate) * 100) / f + given)) - 1) * (f / sDSC));
    SetNumber(result, x0 / (((sDSC * given) / f) + 1) - ((sA * rate) * 100) / f);
}

} // namespace

void FnODDFPRICE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OddFirst(a, n, r, c, 0); }
void FnODDFYIELD(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OddFirst(a, n, r, c, 1); }
void FnODDLPRICE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OddLast(a, n, r, c, 0); }
void FnODDLYIELD(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OddLast(a, n, r, c, 1); }

namespace {

enum Bill { BillEquivalent, BillPrice, BillYield };

// Treasury bills use only the days between the dates, so the date system
// does not matter.
void TreasuryBill(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Bill kind) {
    double x[3];
    if (!ReadNumbers({args, argc, result, ctx}, 3, 3, x)) return;
    // Each date loses its time of day before the subtraction, so days is a whole number. v is the
    // discount rate, or for BillYield the price per 100.
    double days = std::trunc(x[1]) - std::trunc(x[0]), v = x[2];
    switch (kind) {
        case BillEquivalent:
            if (!(v > 0)) return SetErrNum(result);
            // The bill's price is proportional to this difference, which is the divisor of the
            // next line.
            if (360 - days * v == 0) return SetErrDivZero(result);
            return SetNumber(result, (v / (360 - days * v)) * 365);
        case BillPrice:
            if (!(v > 0)) return SetErrNum(result);
            // For 90 days at a discount of 0.08 the price is (1 - 0.02) * 100 = 98. BillYield then
            // gives 2 / 98 * 360 / 90, about 0.0816, higher than the discount because it is
            // measured on the price paid.
            return SetNumber(result, (1 - days * v * (1.0 / 360)) * 100);
        case BillYield:
            if (!(v > 0) || days == 0) return SetErrNum(result);
            return SetNumber(result, ((100 - v) / v * 360) / days);
    }
}

} // namespace

void FnTBILLEQ(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { TreasuryBill(a, n, r, c, BillEquivalent); }
void FnTBILLPRICE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { TreasuryBill(a, n, r, c, BillPrice); }
void FnTBILLYIELD(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { TreasuryBill(a, n, r, c, BillYield); }
