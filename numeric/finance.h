// Time value of money, depreciation and rounding kernels, and the date
// arithmetic of the securities functions: day counts for the bases 0 to 4,
// year fractions, month stepping, the coupon walk and bond prices.
//
// Pure routines: no error values.  A non-finite result reaches the caller's
// result setter, which shows it as #NUM!.  The callers check the frequency
// (1, 2 or 4) and the order of the dates first.
#pragma once

#include "platform/wintypes.h"

// Annuities: type 0 pays at the end of each period, 1 at the beginning.
double AnnuityFutureValue(double rate, double nper, double pmt, double pv, i32 type);
double AnnuityPayment(double rate, double nper, double pv, double fv, i32 type);
double AnnuityPrincipalPart(double rate, double per, double nper, double pv, double fv, i32 type);
double AnnuityInterestPart(double rate, double per, double nper, double pv, double fv, i32 type);
double DdbDepreciation(double cost, double salvage, double life, i32 period, double factor);
double RoundHalfAwayFromZero(double x);

// Day counts by basis.
enum : i32 {
    BasisUs30360 = 0,
    BasisActualActual = 1,
    BasisActual360 = 2,
    BasisActual365 = 3,
    BasisEuropean30360 = 4,
};
i64 Days360(i32 start, i32 end, i32 european);
i64 DayCountDays(i32 start, i32 end, i32 basis);
double DayCountYearDays(i32 start, i32 end, i32 basis);
double YearFraction(i32 start, i32 end, i32 basis);
i32 AddMonthsToSerial(i32 serial, i32 months);

// The coupon walk from maturity back to settlement.
i32 CouponCount(i32 settlement, i32 maturity, i32 frequency);
i32 CouponDaysFromStart(i32 settlement, i32 maturity, i32 frequency, i32 basis);
i32 CouponDaysToNext(i32 settlement, i32 maturity, i32 frequency, i32 basis);
double CouponPeriodDays(i32 settlement, i32 maturity, i32 frequency, i32 basis);

// The terms of a coupon bond: its dates as serials, the annual coupon rate
// and yield, the redemption per 100 of face value, the coupons a year and
// the day-count basis.  issue and firstCoupon are read only for an odd
// first period.
struct BondTerms {
    i32 settlement = 0;
    i32 maturity = 0;
    i32 issue = 0;
    i32 firstCoupon = 0;
    double rate = 0.0;
    double yield = 0.0;
    double redemption = 0.0;
    i32 frequency = 0;
    i32 basis = 0;
};

double BondPrice(const BondTerms& t);
double OddFirstPrice(const BondTerms& t);
