// Calendar helpers on serial day numbers of the 1900 date system: weekday
// and week numbers in every numbering of WEEKDAY and WEEKNUM, the day of the
// year, the day fraction of a time, and working days under a weekend mask
// with a holiday list.
//
// A weekend mask is 7 UTF-16 characters from Monday to Sunday, "1" for a
// non-working day; the callers validate it.  Holidays are serials in any
// order, duplicates kept.
#pragma once

#include "foundation/arrays.h"
#include "platform/wintypes.h"

double TimeToDayFraction(i32 hours, i32 minutes, i32 seconds, i32 milliseconds);
// 0 for an unsupported return type.
i32 WeekdayOfSerial(i32 serial, i32 returnType);
// 0 for a return type other than 0, 1, 2, 11 to 17 and 21.
i32 WeekNumberOfSerial(i32 serial, i32 returnType);
i32 DayOfYear(i32 serial);
i32 CountWorkdaysMasked(i32 start, i32 end, const char16_t* mask, const IntArray* holidays);
double NetworkdaysMasked(i32 start, i32 end, const char16_t* mask, const IntArray* holidays);
// The date that lies the given number of working days after (or before)
// start: 1 with the serial in *date, or 0 when it falls outside 0 ..
// 31 December 9999 or the mask has no working day (the body's #NUM!).
i32 WorkdayMaskedDate(i32 start, i32 days, const char16_t* mask, const IntArray* holidays, i32* date);
