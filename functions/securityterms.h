// The checks on the dates and terms of a security, shared by the finance
// bodies that read settlement and maturity dates, a frequency and a basis.
#pragma once

#include "foundation/dates.h"
#include "functions/args.h"
#include "numeric/finance.h"

// A date argument as a whole 1900-system serial.
inline i32 Serial(double x, i32 shift) {
    i64 s = i64(TruncToI32(x)) + shift;
    return s > 2147483647 ? 2147483647 : i32(s);
}

// A date the calendar holds (in either date system).  Outside it there are
// no day counts or coupon dates (a walk between two such serials would not
// end), and the functions give #NUM! for it.
inline i32 InCalendar(i32 serial) { return serial >= 0 && serial <= kMaxDateSerial + 1462; }

inline i32 GoodFrequency(i32 f) { return f == 1 || f == 2 || f == 4; }
inline i32 GoodBasis(i32 b) { return b >= BasisUs30360 && b <= BasisEuropean30360; }
