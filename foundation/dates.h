// Date serials and calendar arithmetic of the 1900 date system.
//
// Serial 1 is 1 January 1900; serial 60 is 29 February 1900, a day the
// calendar does not have but the serial count does; serial 61 is 1 March
// 1900; 2958465 is 31 December 9999; 0 is 31 December 1899 and smaller
// serials go on backwards.  From serial 61 on, serial + 2415019 is the Julian
// Day Number.  A workbook in the 1904 system stores serials kDate1904Offset
// smaller; these functions know only the 1900 system.
#pragma once

#include "platform/wintypes.h"

constexpr i32 kDate1904Offset = 1462;
constexpr i32 kMaxDateSerial = 2958465;

i32 IsLeapYear(i32 year);
i32 DaysInMonth(i32 year, i32 month);
i32 DateToSerial(i32 year, i32 month, i32 day);
void SerialToDate(i32 serial, i32* year, i32* month, i32* day);
// 0 Monday ... 6 Sunday.
i32 WeekdayIndex(i32 serial);
i32 AddWorkdays(i32 serial, i32 n);
void DayFractionToHms(double value, i32* hours, i32* minutes, i32* seconds);
