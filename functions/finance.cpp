// Financial functions from ACCRINT to FVSCHEDULE.
#include <cmath>
#include <vector>

#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/dates.h"
#include "functions/refs.h"
#include "functions/securityterms.h"
#include "formula/valuewalk.h"
#include "numeric/finance.h"

namespace {

// The most periods a depreciation schedule walks; a schedule that has not
// settled by then gives #NUM! rather than a long calculation.
constexpr i64 MaxSchedulePeriods = 1000000;

// Converts the listed arguments in order: numbers into x, the first error
// into result.  Omitted optional ones take their defaults.
struct Arg {
    // Nonzero lets the caller leave the argument out; for a required argument the fallback is
    // never read.
    i32 optional;
    double fallback;
};

// N comes from the length of params, so x must have room for that many numbers. Conversion stops
// at the first failure and returns 0 with the error already in result, so the caller only has to
// return; x is then partly filled and must not be used.
template <i32 N>
i32 Numbers(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, const Arg (&params)[N], double* x) {
    for (i32 i = 0; i < N; ++i) {
        if (params[i].optional) {
            if (!OptionalNumberArgument({args, argc, result, ctx}, i, params[i].fallback, &x[i])) return 0;
        } else {
            // NumberArgument is not told argc, so the bound has to be tested before args[i] is
            // touched.
            if (i >= argc) {
                SetErrValue(result);
                return 0;
            }
            if (!NumberArgument(args, i, result, ctx, &x[i])) return 0;
        }
    }
    return 1;
}

constexpr Arg R{0, 0};
// An optional number that defaults to 0. It mostly serves the day-count basis, but FnFV uses it
// for other arguments with the same default.
constexpr Arg Basis0{1, 0};

} // namespace

void FnACCRINT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[7];
    static const Arg params[] = {R, R, R, R, R, R, Basis0};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    if (!ArgumentOmitted(args, argc, 7)) {
        if (args[7].tag == ValError) return CopyValue(result, &args[7]);
        // The conversion happens in place, so the tag afterwards tells whether the argument became
        // a boolean. An error left by the conversion is passed on; another type gives #VALUE!.
        CoerceValue(&args[7], ValBoolean, ctx);
        if (args[7].tag != ValBoolean)
            return args[7].tag == ValError ? CopyValue(result, &args[7]) : SetErrValue(result);
    }
    i32 shift = DateSystemShift(ctx);
    i32 issue = Serial(x[0], shift), first = Serial(x[1], shift), settlement = Serial(x[2], shift);
    double rate = x[3], par = x[4];
    i32 freq = TruncToI32(x[5]), basis = TruncToI32(x[6]);
    // The tests are written as !(x > 0) rather than x <= 0 so that a NaN is refused too.
    if (!(rate > 0) || !(par > 0) || !GoodFrequency(freq) || !GoodBasis(basis) || !(issue < settlement) ||
        !InCalendar(issue) || !InCalendar(first) || !InCalendar(settlement))
        return SetErrNum(result);
    double e = CouponPeriodDays(settlement, first, freq, basis);
    // Days in a coupon year: with 180 days a period and a frequency of 2, d is 360. If a is then
    // 90, a par of 1000 at a rate of 0.1 gives 90 / 360 * 1000 * 0.1 = 25.
    double d = freq * e;
    if (d == 0) return SetErrDivZero(result);
    double a = CouponDaysFromStart(settlement, issue, freq, basis);
    SetNumber(result, ((a / d) * par) * rate);
}

void FnACCRINTM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[5];
    // An omitted par counts as 1000, an omitted basis as 0.
    static const Arg params[] = {R, R, R, {1, 1000}, Basis0};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 issue = Serial(x[0], shift), settlement = Serial(x[1], shift), basis = TruncToI32(x[4]);
    if (!(settlement > issue) || !(x[2] > 0) || !(x[3] > 0) || !GoodBasis(basis) || !InCalendar(issue) ||
        !InCalendar(settlement))
        return SetErrNum(result);
    SetNumber(result, (YearFraction(issue, settlement, basis) * x[3]) * x[2]);
}

namespace {

// Common argument check of AMORLINC and AMORDEGRC: fills the seven numbers of x and the truncated
// basis, or returns 0 with the error set. A zero cost or rate gives #NUM!, which also keeps
// AMORDEGRC from dividing by a zero rate. Only the four day counts named here pass, a narrower set
// than the check lists.
i32 AmortizationArguments(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, double* x, i32* basis) {
    static const Arg params[] = {R, R, R, R, R, R, Basis0};
    if (!Numbers(args, argc, result, ctx, params, x)) return 0;
    *basis = TruncToI32(x[6]);
    if (x[0] == 0 || x[5] == 0 ||
        !(*basis == BasisUs30360 || *basis == BasisActualActual || *basis == BasisActual365 ||
          *basis == BasisEuropean30360) ||
        !InCalendar(TruncToI32(x[1])) || !InCalendar(TruncToI32(x[2]))) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

} // namespace

// Linear depreciation with a prorated period 0, then rate * cost a period, capped at what is left
// above salvage. With cost 1000, salvage 100, rate 0.3 and half a year in period 0, the amounts
// are 150, 300, 300, 150 and then 0.
void FnAMORLINC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[7];
    i32 basis;
    if (!AmortizationArguments(args, argc, result, ctx, x, &basis)) return;
    double cost = x[0], salvage = x[3], rate = x[5];
    i32 purchase = TruncToI32(x[1]), firstEnd = TruncToI32(x[2]);
    i32 period = TruncToI32(x[4]);
    double y = DayCountYearDays(purchase, firstEnd, basis);
    double t = double(firstEnd) - purchase;
    // The depreciation of period i, where a is the sum of all periods before it. The cap depends
    // on a, so the periods must be walked in order.
    auto amount = [&](i32 i, double a) {
        if (i == 0) return std::fmin(((t / y) * rate) * cost, cost - salvage);
        return std::fmin(rate * cost, (cost - salvage) - a);
    };
    double a = 0;
    for (i64 i = 0; i < period; ++i) {
        double step = amount(i32(i), a);
        // Period 0 is exempt because it adds 0 when the purchase falls on the end of the first
        // period, while later periods still depreciate.
        if (i > 0 && step == 0) break; // settled: every later period adds 0
        if (i >= MaxSchedulePeriods) return SetErrNum(result);
        a += step;
    }
    // A negative period skips the loop and is answered as period 1 with nothing accumulated.
    SetNumber(result, amount(period < 0 ? 1 : period, a));
}

void FnAMORDEGRC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[7];
    i32 basis;
    if (!AmortizationArguments(args, argc, result, ctx, x, &basis)) return;
    double cost = x[0], salvage = x[3], rate = x[5];
    i32 purchase = TruncToI32(x[1]), firstEnd = TruncToI32(x[2]);
    i32 period = TruncToI32(x[4]);
    double life = 1 / rate;
    // The period in which half of the remaining cost is taken; later ones take the rest. A rate of
    // 0.2 gives a life of 5, so n is 4 and the coefficient below is 2.
    double n = std::trunc(life - 1);
    double coefficient = life <= 4 ? 1.5 : life <= 6 ? 2 : 2.5;
    // As in AMORLINC, a is the sum of the periods before i. The requested flag is set only for the
    // period being answered: past n it gives 0 once the sum has gone beyond cost - salvage,
    // whereas the accumulating loop takes the whole remaining cost.
    auto amount = [&](i64 i, double a, i32 requested) {
        double plain;
        if (i == 0)
            plain = YearFraction(purchase, firstEnd, basis) * rate * cost;
        else if (double(i) < n)
            plain = (cost - a) * rate;
        else if (double(i) == n)
            plain = (cost - a) * 0.5;
        else
            plain = (requested && cost - salvage - a < 0) ? 0 : cost - a;
        // The coefficient applies only while the plain amount is below what is left above salvage.
        // With cost 1000, salvage 100, rate 0.2 and 400 already taken, plain is 120, less than
        // 500, and becomes 240.
        return plain < (cost - salvage) - a ? plain * coefficient : plain;
    };
    double a = 0;
    for (i64 i = 0; i < period; ++i) {
        if (i >= MaxSchedulePeriods) return SetErrNum(result);
        double step = amount(i, a, 0);
        a += step;
        // An earlier zero, such as a period 0 of no length, must not end the walk. Past n a zero
        // step means the full cost has been taken, so nothing can follow.
        if (double(i) > n && step == 0) break; // settled
    }
    // Adding a half before truncating rounds a positive amount to whole units: 239.6 becomes 240.1
    // and then 240.
    double r = amount(period, a, 1) + 0.5;
    if (!std::isfinite(r)) return SetErrNum(result);
    SetNumber(result, std::trunc(r));
}

namespace {

enum Coupon { CoupDayBs, CoupDays, CoupDaysNc, CoupNcd, CoupNum, CoupPcd };

// The shared body of the six COUP functions. They take the same arguments and pass the same
// checks; kind only picks which figure is returned.
void CouponFunction(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Coupon kind) {
    double x[4];
    static const Arg params[] = {R, R, R, Basis0};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift);
    i32 freq = TruncToI32(x[2]), basis = TruncToI32(x[3]);
    if (!GoodFrequency(freq) || !GoodBasis(basis) || !InCalendar(settlement) || !InCalendar(maturity))
        return SetErrNum(result);
    switch (kind) {
        case CoupDayBs: return SetNumber(result, CouponDaysFromStart(settlement, maturity, freq, basis));
        case CoupDays: return SetNumber(result, CouponPeriodDays(settlement, maturity, freq, basis));
        case CoupDaysNc: return SetNumber(result, CouponDaysToNext(settlement, maturity, freq, basis));
        case CoupNum: return SetNumber(result, CouponCount(settlement, maturity, freq));
        case CoupNcd:
        case CoupPcd: {
            i32 next = 0, date = maturity;
            // Steps back from maturity one coupon period at a time until the settlement is
            // reached, with next trailing one step behind date. For a November maturity, frequency
            // 2 and a settlement in January of that year, the walk visits November, May and the
            // November before, leaving next at May. A coupon on the settlement day itself counts
            // as the previous one.
            while (date > settlement) {
                next = date;
                date = AddMonthsToSerial(date, -12 / freq);
            }
            // The dates were compared in shifted form, so the shift comes off again to return a
            // serial in the workbook's own date system.
            return SetNumber(result, double(kind == CoupNcd ? next : date) - shift);
        }
    }
}

} // namespace

void FnCOUPDAYBS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CouponFunction(a, n, r, c, CoupDayBs); }
void FnCOUPDAYS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CouponFunction(a, n, r, c, CoupDays); }
void FnCOUPDAYSNC(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CouponFunction(a, n, r, c, CoupDaysNc); }
void FnCOUPNCD(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CouponFunction(a, n, r, c, CoupNcd); }
void FnCOUPNUM(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CouponFunction(a, n, r, c, CoupNum); }
void FnCOUPPCD(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CouponFunction(a, n, r, c, CoupPcd); }

namespace {

// Sums the interest or principal parts of the periods first to last, both included. A last before
// first gives 0.
void Cumulative(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 interest) {
    double x[6];
    static const Arg params[] = {R, R, R, R, R, R};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    i32 first = TruncToI32(x[3]), last = TruncToI32(x[4]), type = TruncToI32(x[5]);
    double periods = TruncToI32(x[1]);
    // The difference is taken in 64 bits because it can overflow an i32. Periods 1 to 1000000
    // still pass, being 999999 apart.
    if (i64(last) - first >= MaxSchedulePeriods) return SetErrNum(result);
    double s = 0;
    // A 64-bit counter can step past a last equal to the highest i32, where a 32-bit one would
    // overflow.
    for (i64 per = first; per <= last; ++per)
        s += interest ? AnnuityInterestPart(x[0], double(per), periods, x[2], 0, type)
                      : AnnuityPrincipalPart(x[0], double(per), periods, x[2], 0, type);
    SetNumber(result, s);
}

} // namespace

void FnCUMIPMT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Cumulative(a, n, r, c, 1); }
void FnCUMPRINC(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Cumulative(a, n, r, c, 0); }

void FnDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[5];
    static const Arg params[] = {R, R, R, R, {1, 12}};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    double cost = x[0], salvage = x[1], life = x[2];
    i32 period = TruncToI32(x[3]), month = TruncToI32(x[4]);
    if (life == 0) return SetErrNum(result);
    // The rate is rounded to three decimals before use. Cost 1000, salvage 100 and life 6 give
    // 0.3187, hence 0.319.
    double rate = RoundHalfAwayFromZero((1 - std::pow(salvage / cost, 1 / life)) * 1000) * 0.001;
    // The first year is prorated by its months: at a rate of 0.319 and cost 1000, twelve months
    // give 319 and six give 159.5.
    double first = ((month * rate) * cost) * (1.0 / 12);
    if (period == 1) return SetNumber(result, first);
    double a = 0;
    // Gathers in a the depreciation of the years before the requested one, since each full year is
    // a share of what remains: after 319 of 1000, year two takes 681 * 0.319 = 217.239.
    for (i64 p = 1; p < period; ++p) {
        if (p >= MaxSchedulePeriods) return SetErrNum(result);
        double step = p == 1 ? first : (cost - a) * rate;
        double before = a;
        a += step;
        // Compares the sums instead of testing step for 0, so a step too small to change a also
        // ends the walk. Year 1 is exempt because zero months make it 0.
        if (p > 1 && a == before) break; // settled
    }
    if (period < life || (period == life && month < 12))
        SetNumber(result, (cost - a) * rate);
    else
        SetNumber(result, ((cost - a) * (12 - month)) * rate * (1.0 / 12));
}

void FnDDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[5];
    // An omitted factor is 2, which makes the balance decline at double the straight-line rate.
    static const Arg params[] = {R, R, R, R, {1, 2}};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    if (x[2] == 0) return SetErrNum(result);
    SetNumber(result, DdbDepreciation(x[0], x[1], x[2], TruncToI32(x[3]), x[4]));
}

void FnDISC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[5];
    static const Arg params[] = {R, R, R, R, Basis0};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift), basis = TruncToI32(x[4]);
    double price = x[2], redemption = x[3];
    if (!(price > 0) || !(redemption > 0) || !GoodBasis(basis) || !InCalendar(settlement) || !InCalendar(maturity))
        return SetErrNum(result);
    double f = YearFraction(settlement, maturity, basis);
    // Equal dates can make the year fraction 0, and the yield below divides by it.
    if (f == 0) return SetErrNum(result);
    // The discount per year as a share of the redemption: a price of 97, redemption of 100 and
    // half a year give 3 / 0.5 / 100 = 0.06.
    SetNumber(result, ((redemption - price) / f) / redemption);
}

namespace {

// Converts between a price written with a fraction's numerator after the point and a decimal
// price; decimal selects the direction.
void FractionalDollar(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 decimal) {
    double x[2];
    static const Arg params[] = {R, R};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    double f = std::trunc(x[1]);
    // Denominators below 1 are refused after truncation, so 0.5 fails as 0 does and the division
    // below cannot meet a zero.
    if (f < 1) return SetErrNum(result);
    double i = TruncToI32(x[0]);
    // The power of ten that makes room for the numerator's digits. A denominator of 16 gives 100,
    // so 1.02 reads as 1 and 2/16, or 1.125, and 1.125 goes back to 1.02. A denominator of 8 gives
    // 10.
    double p = std::pow(10, std::ceil(std::log10(f)));
    SetNumber(result, decimal ? ((x[0] - i) * p) / f + i : ((x[0] - i) / p) * f + i);
}

} // namespace

void FnDOLLARDE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FractionalDollar(a, n, r, c, 1); }
void FnDOLLARFR(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FractionalDollar(a, n, r, c, 0); }

void FnDURATION(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[6];
    static const Arg params[] = {R, R, R, R, R, Basis0};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    i32 shift = DateSystemShift(ctx);
    i32 settlement = Serial(x[0], shift), maturity = Serial(x[1], shift);
    i32 freq = TruncToI32(x[4]), basis = TruncToI32(x[5]);
    if (!(settlement < maturity) || !(x[2] >= 0) || !(x[3] >= 0) || !GoodFrequency(freq) || !GoodBasis(basis) ||
        !InCalendar(settlement) || !InCalendar(maturity))
        return SetErrNum(result);
    i32 n = CouponCount(settlement, maturity, freq);
    // The coupon paid each period on a face value of 100; v below is the growth factor of one
    // period at the given yield.
    double c = (1.0 / freq) * x[2] * 100;
    double v = (1.0 / freq) * x[3] + 1;
    double s1 = 0, s2 = 0;
    // Sums the discounted payments, plain in s2 and weighted by period number in s1; the last one
    // includes the redemption of 100. Two periods at frequency 2, coupon 0.08 and yield 0.1 give
    // payments of 4 and 104, and s1 / s2 is about 1.961 periods, or 0.981 years.
    for (i32 k = 1; k <= n; ++k) {
        double w = (k == n ? c + 100 : c) / std::pow(v, k);
        s1 = s1 + k * w;
        s2 = s2 + w;
    }
    SetNumber(result, (s1 / s2) / freq);
}

void FnEFFECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[2];
    static const Arg params[] = {R, R};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    double n = TruncToI32(x[1]);
    if (!(x[0] > 0) || n < 1) return SetErrNum(result);
    // Compounds the nominal rate n times: 0.12 over 12 periods gives 1.01 to the 12th power less
    // 1, about 0.1268.
    SetNumber(result, std::pow(x[0] / n + 1, n) - 1);
}

void FnFV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x[5];
    static const Arg params[] = {R, R, R, Basis0, Basis0};
    if (!Numbers(args, argc, result, ctx, params, x)) return;
    SetNumber(result, AnnuityFutureValue(x[0], x[1], x[2], x[3], TruncToI32(x[4])));
}

// Grows the principal by (1 + rate) for each rate of the schedule. A scalar acts as a single rate
// and an empty schedule returns the principal; references are first turned into an array, which
// then shares the code for array arguments.
void FnFVSCHEDULE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double principal;
    if (argc < 2) return SetErrValue(result);
    if (!NumberArgument(args, 0, result, ctx, &principal)) return;
    CellValue* s = &args[1];
    switch (s->tag) {
        case ValEmpty: return SetNumber(result, principal);
        case ValNumber: return SetNumber(result, (s->number + 1) * principal);
        case ValString: {
            double r;
            // Text goes through the usual number conversion, which supplies the error when it
            // cannot be read as a number.
            if (!NumberArgument(args, 1, result, ctx, &r)) return;
            return SetNumber(result, (r + 1) * principal);
        }
        case ValBoolean: return SetErrValue(result);
        case ValError: return CopyValue(result, s);
        case ValArea:
        case ValRefList: {
            SheetArea ref;
            if (!OneAreaReference(s, ctx, &ref, result, ErrValue)) return;
            Area limited = LimitedArea(ref.book, ref.sheet, ref.area);
            CellValue arr{};
            AreaToArray(&arr, ref.book, ref.sheet, &limited);
            // The swap leaves the array in the argument, where s->array is read below, and the old
            // reference in arr, which is released at once.
            SwapValues(s, &arr);
            ClearValue(&arr);
            if (s->tag != ValArray) return s->tag == ValError ? CopyValue(result, s) : SetErrValue(result);
            break;
        }
        case ValArray: break;
        default: return SetErrValue(result);
    }
    // The rates in the order of their places; the tail's row (the last
    // row of elements of an array with a tail) stands for every row of the
    // tail, its factors folded as often.
    const ValueMatrix* m = s->array;
    // The index of the first element of the tail's row. With 3 held rows of 2 columns it is 6, so
    // elements 6 and 7 belong to the tail; without a tail no index reaches it.
    const i32 tailFrom = m->tailRows ? i32(ArrayHeldRows(m) * m->columns) : m->elements.count;
    std::vector<double> tailFactors;
    double v = principal;
    for (i32 i = 0; i < m->elements.count; ++i) {
        const CellValue* e = m->elements.data[i];
        // A blank place leaves the product unchanged, while text or a boolean inside the array
        // gives #VALUE!.
        if (e->tag == ValEmpty) continue;
        if (e->tag == ValError) return CopyValue(result, e);
        if (e->tag != ValNumber) return SetErrValue(result);
        if (i < tailFrom)
            v *= e->number + 1;
        else
            tailFactors.push_back(e->number + 1);
    }
    i64 folded = 0;
    // Multiplies the tail's factors into v once for each tail row: a single rate of 0.01 with 5
    // tail rows multiplies v by 1.01 five times. A blank tail row leaves no factors and needs no
    // fold.
    if (!tailFactors.empty() &&
        !FoldTailRows(TailProduct, tailFactors.data(), i32(tailFactors.size()), m->tailRows, &v, &folded))
        return RefuseArray(result);
    SetNumber(result, v);
}
