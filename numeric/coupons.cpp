// Day counts, year fractions and coupon dates of the securities functions.
//
// Coupon dates are found by stepping back from maturity by 12/frequency
// months, each step from the date the step before found, so that a day
// lowered in a short month stays lowered in all earlier coupon dates.  The
// last date after settlement is the next coupon date, the first on or before
// it the previous one.
#include <cmath>

#include "foundation/dates.h"
#include "numeric/finance.h"

i64 Days360(i32 start, i32 end, i32 european) {
    i32 y1, m1, d1, y2, m2, d2;
    SerialToDate(start, &y1, &m1, &d1);
    SerialToDate(end, &y2, &m2, &d2);
    // In 64 bits: the months between the farthest serials, times 30, pass
    // the range of a count.
    const i64 months = (i64(y2) - y1) * 12 + m2 - m1;
    if (european != 0) {
        if (d1 == 31) d1 = 30;
        if (d2 == 31) d2 = 30;
        return months * 30 + d2 - d1;
    }
    if (d1 == 31 || (m1 == 2 && d1 >= 28)) d1 = 30;
    if (d2 == 31) {
        if (d1 < 30) return (months + 1) * 30 - d1 + 1;
        d2 = 30;
    }
    return months * 30 + d2 - d1;
}

i64 DayCountDays(i32 start, i32 end, i32 basis) {
    if (basis == BasisActualActual || basis == BasisActual360 || basis == BasisActual365) return i64(end) - start;
    return Days360(start, end, basis != BasisUs30360);
}

double DayCountYearDays(i32 start, i32 end, i32 basis) {
    if (basis == BasisActual365) return 365.0;
    if (basis != BasisActualActual) return 360.0;
    i32 y1, m1, d1, y2, m2, d2;
    SerialToDate(start, &y1, &m1, &d1);
    SerialToDate(end, &y2, &m2, &d2);
    if (DateToSerial(y1 + 1, m1, d1) < end) {
        double days = 0.0;
        for (i32 y = y1; y <= y2; y++) days = days + (IsLeapYear(y) ? 366.0 : 365.0);
        return days / (double)(y2 - y1 + 1);
    }
    if (!IsLeapYear(y1)) {
        if (!IsLeapYear(y2) || end < DateToSerial(y2, 2, 29)) return 365.0;
        return 366.0;
    }
    if (!IsLeapYear(y2)) return start > DateToSerial(y1, 2, 29) ? 365.0 : 366.0;
    return 366.0;
}

double YearFraction(i32 start, i32 end, i32 basis) {
    return (double)DayCountDays(start, end, basis) / DayCountYearDays(start, end, basis);
}

i32 AddMonthsToSerial(i32 serial, i32 months) {
    i32 y, m, d;
    SerialToDate(serial, &y, &m, &d);
    i64 t = (i64)y * 12 + m - 1 + months;
    i32 ny = (i32)(t / 12);
    i32 nm = (i32)(t - 12 * (i64)ny) + 1;
    i32 length = DaysInMonth(ny, nm);
    if (d > length) d = length;
    return DateToSerial(ny, nm, d);
}

namespace {

struct CouponDates {
    i32 previous; // on or before settlement
    i32 next;     // the first after settlement (maturity when none)
    i32 count;    // coupons from next to maturity inclusive
};

CouponDates WalkCoupons(i32 settlement, i32 maturity, i32 frequency) {
    CouponDates c = {maturity, maturity, 0};
    // A frequency outside 1 to 12 gives no backward step; such a walk would
    // never reach settlement.
    if (frequency < 1 || frequency > 12) return c;
    i32 step = -12 / frequency;
    i32 d = maturity;
    while (d > settlement) {
        c.next = d;
        d = AddMonthsToSerial(d, step);
        c.count++;
    }
    c.previous = d;
    return c;
}

} // namespace

i32 CouponCount(i32 settlement, i32 maturity, i32 frequency) {
    return WalkCoupons(settlement, maturity, frequency).count;
}

i32 CouponDaysFromStart(i32 settlement, i32 maturity, i32 frequency, i32 basis) {
    return i32(DayCountDays(WalkCoupons(settlement, maturity, frequency).previous, settlement, basis));
}

i32 CouponDaysToNext(i32 settlement, i32 maturity, i32 frequency, i32 basis) {
    return i32(DayCountDays(settlement, WalkCoupons(settlement, maturity, frequency).next, basis));
}

double CouponPeriodDays(i32 settlement, i32 maturity, i32 frequency, i32 basis) {
    if (basis == BasisActualActual) {
        CouponDates c = WalkCoupons(settlement, maturity, frequency);
        return (double)(c.next - c.previous);
    }
    if (basis == BasisActual365) return 365.0 / frequency;
    return (double)(360 / frequency);
}

double BondPrice(const BondTerms& t) {
    const i32 settlement = t.settlement, maturity = t.maturity, frequency = t.frequency, basis = t.basis;
    const double rate = t.rate, yield = t.yield, redemption = t.redemption;
    double n = CouponCount(settlement, maturity, frequency);
    double dsc = CouponDaysToNext(settlement, maturity, frequency, basis);
    double a = CouponDaysFromStart(settlement, maturity, frequency, basis);
    double e = CouponPeriodDays(settlement, maturity, frequency, basis);
    double c = rate * 100.0 / frequency;
    double v = 1.0 + yield / frequency;
    double price = redemption / std::pow(v, (n - 1.0) + dsc / e);
    for (i32 k = 0; k < (i32)n; k++) price = price + c / std::pow(v, k + dsc / e);
    return price - c * a / e;
}

double OddFirstPrice(const BondTerms& t) {
    const i32 settlement = t.settlement, maturity = t.maturity, issue = t.issue, firstCoupon = t.firstCoupon;
    const i32 frequency = t.frequency, basis = t.basis;
    const double rate = t.rate, yield = t.yield, redemption = t.redemption;
    i32 months = 12 / frequency;
    i32 q = AddMonthsToSerial(firstCoupon, -months);
    double c = rate * 100.0 / frequency;
    double v = 1.0 + yield / frequency;
    if (issue >= q) {
        double a = DayCountDays(issue, settlement, basis);
        double dsc = DayCountDays(settlement, firstCoupon, basis);
        double dfc = DayCountDays(issue, firstCoupon, basis);
        double e = DayCountDays(q, firstCoupon, basis);
        i32 n = CouponCount(settlement, maturity, frequency);
        double price = (dfc * c / e) / std::pow(v, dsc / e);
        price = price + redemption / std::pow(v, (n - 1.0) + dsc / e);
        for (i32 k = 2; k <= n; k++) price = price + c / std::pow(v, (k - 1.0) + dsc / e);
        return price - a * c / e;
    }
    double dsc = CouponDaysToNext(settlement, maturity, frequency, basis);
    double e = CouponPeriodDays(settlement, maturity, frequency, basis);
    i32 nc = CouponCount(firstCoupon, maturity, frequency);
    i32 quasi = CouponCount(issue, firstCoupon, frequency);
    i32 nq = CouponCount(settlement, firstCoupon, frequency) - 1;
    i32 s0 = AddMonthsToSerial(firstCoupon, (-quasi * 12) / frequency);
    double s1Sum = 0.0, s2Sum = 0.0;
    for (i32 i = 1; i <= quasi; i++) {
        i32 s1 = AddMonthsToSerial(s0, months);
        double nl = DayCountDays(s0, s1, basis);
        i32 accrualEnd = settlement < s1 ? settlement : s1;
        double ai;
        if (i == 1) {
            ai = DayCountDays(issue, accrualEnd, basis);
        } else {
            ai = s0 < settlement ? DayCountDays(s0, accrualEnd, basis) : 0.0;
        }
        double dci = DayCountDays(i == 1 ? issue : s0, s1, basis);
        s1Sum = s1Sum + dci / nl;
        s2Sum = s2Sum + ai / nl;
        s0 = s1;
    }
    double price = (c / std::pow(v, nq + dsc / e)) * s1Sum;
    price = price + redemption / std::pow(v, (double)(nq + nc) + dsc / e);
    for (i32 k = 2; k <= nc + 1; k++) price = price + c / std::pow(v, (double)(nq - 1 + k) + dsc / e);
    return price - c * s2Sum;
}
