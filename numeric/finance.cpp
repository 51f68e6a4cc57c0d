// Level annuities, double-declining-balance depreciation and the rounding
// rules of ROUNDUP, ROUNDDOWN and the financial functions.  Cash paid out is
// negative, cash received positive; the payment type enters as type * rate,
// so a type other than 0 or 1 scales that term alike.
#include <cmath>
#include <cstring>

#include "numeric/finance.h"

double AnnuityFutureValue(double rate, double nper, double pmt, double pv, i32 type) {
    if (rate == 0.0) return -(pmt * nper + pv);
    double f = std::pow(1.0 + rate, nper);
    if (!std::isfinite(f)) return NAN;
    return -(((type * rate + 1.0) * ((f - 1.0) / rate)) * pmt + f * pv);
}

double AnnuityPayment(double rate, double nper, double pv, double fv, i32 type) {
    if (rate == 0.0) return -(pv + fv) / nper;
    double f = std::pow(1.0 + rate, nper);
    return ((f * pv + fv) * rate) / ((type * rate + 1.0) * (1.0 - f));
}

// The interest of period per is the rate on the balance carried into it.
// With payments at the start of each period (type 1) the first payment
// falls before any interest, and every later period's interest is that of
// the end-of-period balance discounted by one period.
double AnnuityInterestPart(double rate, double per, double nper, double pv, double fv, i32 type) {
    double pmt = AnnuityPayment(rate, nper, pv, fv, type);
    if (type != 0 && per <= 1.0) return 0.0;
    double interest = AnnuityFutureValue(rate, per - 1.0, pmt, pv, type) * rate;
    return type != 0 ? interest / (1.0 + type * rate) : interest;
}

double AnnuityPrincipalPart(double rate, double per, double nper, double pv, double fv, i32 type) {
    return AnnuityPayment(rate, nper, pv, fv, type) - AnnuityInterestPart(rate, per, nper, pv, fv, type);
}

double DdbDepreciation(double cost, double salvage, double life, i32 period, double factor) {
    double accumulated = 0.0;
    for (i32 p = 1; p < period; p++) {
        double book = cost - accumulated;
        double candidate = (1.0 / life) * book * factor;
        double cap = book - salvage;
        const double before = accumulated;
        accumulated = accumulated + (candidate < cap ? candidate : cap);
        // A period that leaves the total as it was, to the bit, leaves
        // every later one so: the periods up to the last change nothing.
        if (memcmp(&before, &accumulated, sizeof before) == 0) break;
    }
    double book = cost - accumulated;
    double candidate = (book / life) * factor;
    double cap = book - salvage;
    return candidate < cap ? candidate : cap;
}

double RoundHalfAwayFromZero(double x) {
    if (x >= 0.0) return std::floor(x + 0.5);
    return -std::floor(0.5 - x);
}
