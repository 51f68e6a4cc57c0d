// Recognition of typed numbers, dates and times.
//
// Plain numbers with a sign, digit grouping and exponent, percentages,
// currency amounts, negatives in parentheses, fractions with a whole part,
// dates in the locale's date order with numbers or month names, and times
// with a 12- or 24-hour clock.  The functions read the locale settings and
// the active workbook's date system and are otherwise pure, except that a
// date without a year takes the current year of the device clock.  Text they
// do not accept gives 0, and the outputs may then be partly written.
#pragma once

#include "platform/wintypes.h"

// Time forms, the built-in number-format ids that fit how a time was typed.
enum : i32 {
    TimeFormHourMinute = 20,
    TimeFormHourMinuteSecond = 21,
    TimeFormHourMinuteAmPm = 18,
    TimeFormHourMinuteSecondAmPm = 19,
    TimeFormMinuteSecondTenths = 47,
};

i32 ParseNumberText(const char16_t* text, double* value);
// The serial with the time of day as its fraction; timeFormat (may be null)
// receives 0 or the time form of a time part.
i32 ParseDateText(const char16_t* text, double* serial, i32* timeFormat);
// The fraction of a day (not limited to below 1); timeFormat may be null.
i32 ParseTimeText(const char16_t* text, double* fraction, i32* timeFormat);
