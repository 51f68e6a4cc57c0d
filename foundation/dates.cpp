// Serial days <-> calendar dates by the March-based day count, with the
// 1900 system's extra 29 February kept at serial 60.
#include "foundation/dates.h"

#include <cmath>

// Converts between serials and calendar dates with integer arithmetic on years that begin in
// March, so that a leap day falls at the year's end. For real dates DateToSerial and SerialToDate
// undo each other, both stepping around serial 60. WeekdayIndex and AddWorkdays work on serials
// alone.
i32 IsLeapYear(i32 year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

i32 DaysInMonth(i32 year, i32 month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12: return 31;
        case 4:
        case 6:
        case 9:
        case 11: return 30;
        default: return IsLeapYear(year) ? 29 : 28;
    }
}

i32 DateToSerial(i32 year, i32 month, i32 day) {
    i64 y, m;
    if (month <= 2) {
        y = i64(year) - 1;
        m = i64(month) + 9;
    } else {
        y = year;
        m = i64(month) - 3;
    }
    i64 c = y / 100;
    i64 r = y - 100 * c;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92 and so on.
    i64 n = (153 * m + 2) / 5 + (1461 * r) / 4 + (146097 * c) / 4 + day;
    i64 k = n - 693900;
    if (k < 61) return i32(k - 1);
    if (k > 61) return i32(k);
    // 1 March and 29 February 1900 both arrive with k at 61, so only the arguments can tell them
    // apart.
    return (year == 1900 && month == 3 && day == 1) ? 61 : 60;
}

void SerialToDate(i32 serial, i32* year, i32* month, i32* day) {
    if (serial == 60) {
        *year = 1900, *month = 2, *day = 29;
        return;
    }
    // Undoes the k - 1 of DateToSerial: serial 59 becomes 60 and comes out as 28 February.
    i64 j = serial < 60 ? i64(serial) + 1 : i64(serial);
    i64 n = 4 * j + 2775599;
    i64 c = n / 146097;
    i64 t = ((n - 146097 * c) / 4) * 4 + 3;
    i64 y = t / 1461;
    i64 u = ((t - 1461 * y + 4) / 4) * 5 - 3;
    i64 m = u / 153;
    *day = i32((u - 153 * m + 5) / 5);
    *year = i32(y + 100 * c + (m >= 10 ? 1 : 0));
    *month = i32(m < 10 ? m + 3 : m - 9);
}

i32 WeekdayIndex(i32 serial) {
    // Below serial 61 the count runs one day ahead of the calendar (it holds
    // the missing 29 February), which this formula follows.
    i64 r = (i64(serial) + 2415019) % 7;
    return i32(r < 0 ? r + 7 : r);
}

i32 AddWorkdays(i32 serial, i32 n) {
    if (n == 0) return serial;
    i32 q = n / 5;
    i32 start = serial + 7 * q;
    i32 i = WeekdayIndex(serial);
    if (n > 0) {
        // A weekend start counts from the Friday before, so Saturday plus 1 is Monday; going
        // backwards it counts from the Monday after.
        if (i >= 5) {
            start = start - i + 4;
            i = 4;
        }
        i32 r = n - 5 * q;
        start += r;
        if (i + r > 4) start += 2;
    } else {
        if (i >= 5) {
            start = start - i + 7;
            i = 0;
        }
        i32 r = (-n) % 5;
        start -= r;
        if (i - r < 0) start -= 2;
    }
    return start;
}

void DayFractionToHms(double value, i32* hours, i32* minutes, i32* seconds) {
    double t = (value - std::trunc(value)) * 86400.0 + 0.5;
    i32 s = i32(std::trunc(t));
    *hours = s / 3600;
    *minutes = (s - 3600 * *hours) / 60;
    *seconds = s - 3600 * *hours - 60 * *minutes;
}
