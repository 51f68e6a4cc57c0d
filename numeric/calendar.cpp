// Weekday and week numbers, the day of the year, time fractions and
// working-day arithmetic under weekend masks.
//
// The weekday index of serial s is (s + 2415019) mod 7 with Monday 0; below
// serial 61 this runs one day ahead of the true calendar, as the 1900 date
// system counts the missing 29 February 1900.  Working days are counted in
// closed form per week; WORKDAY.INTL searches the date by bisection over
// those counts.
#include <cstdlib>

#include "foundation/dates.h"
#include "numeric/calendar.h"

namespace {

i32 Mod7(i64 v) {
    i64 r = v % 7;
    return (i32)(r < 0 ? r + 7 : r);
}

i32 YearStart(i32 serial) {
    i32 y, m, d;
    SerialToDate(serial, &y, &m, &d);
    return DateToSerial(y, 1, 1);
}

// Monday of the week that holds 4 January of the year starting at serial j.
i32 IsoWeekOneStart(i32 j) { return j - Mod7((i64)j + 2415022) + 3; }

i32 MaskOnes(const char16_t* mask, i32 from, i32 to) {
    i32 n = 0;
    for (i32 i = from; i <= to; i++) n += mask[i] == u'1';
    return n;
}

} // namespace

double TimeToDayFraction(i32 hours, i32 minutes, i32 seconds, i32 milliseconds) {
    i64 total = ((i64)hours * 60 + minutes) * 60 + seconds;
    return ((double)total + milliseconds * 0.001) * 1.1574074074074073e-5;
}

i32 WeekdayOfSerial(i32 serial, i32 returnType) {
    i64 offset;
    switch (returnType) {
        case 1:
        case 17: offset = 2415020; break;
        case 2:
        case 11: offset = 2415019; break;
        case 3: return Mod7((i64)serial + 2415019);
        case 12: offset = 2415025; break;
        case 13: offset = 2415024; break;
        case 14: offset = 2415023; break;
        case 15: offset = 2415022; break;
        case 16: offset = 2415021; break;
        default: return 0;
    }
    return Mod7((i64)serial + offset) + 1;
}

i32 WeekNumberOfSerial(i32 serial, i32 returnType) {
    i32 y, m, d;
    SerialToDate(serial, &y, &m, &d);
    i32 j = DateToSerial(y, 1, 1);
    if (returnType == 1 || returnType == 2 || (returnType >= 11 && returnType <= 17)) {
        i32 t = returnType <= 2 ? returnType : returnType - 9;
        i32 p = Mod7((i64)j + 2415021 - t);
        return (serial - j + p) / 7 + 1;
    }
    if (returnType == 0 || returnType == 21) {
        i32 w = IsoWeekOneStart(j);
        if (serial >= w) {
            if (serial >= IsoWeekOneStart(DateToSerial(y + 1, 1, 1))) return 1;
            return (serial - w) / 7 + 1;
        }
        return (serial - IsoWeekOneStart(DateToSerial(y - 1, 1, 1))) / 7 + 1;
    }
    return 0;
}

i32 DayOfYear(i32 serial) { return serial - YearStart(serial) + 1; }

i32 CountWorkdaysMasked(i32 start, i32 end, const char16_t* mask, const IntArray* holidays) {
    i32 k = MaskOnes(mask, 0, 6);
    i32 count = end - start + 1;
    i32 ws = WeekdayIndex(start);
    i32 we = WeekdayIndex(end);
    if (ws > we || end - start >= 7) {
        count -= MaskOnes(mask, ws, 6) + MaskOnes(mask, 0, we);
        count -= k * ((end - start + ws - we) / 7 - 1);
    } else {
        count -= MaskOnes(mask, ws, we);
    }
    if (holidays) {
        for (i32 i = 0; i < holidays->count; i++) {
            i32 h = holidays->data[i];
            if (h >= start && h <= end && mask[WeekdayIndex(h)] == u'0') count--;
        }
    }
    return count;
}

double NetworkdaysMasked(i32 start, i32 end, const char16_t* mask, const IntArray* holidays) {
    if (MaskOnes(mask, 0, 6) == 7) return 0.0;
    if (start > end) return -(double)CountWorkdaysMasked(end, start, mask, holidays);
    return (double)CountWorkdaysMasked(start, end, mask, holidays);
}

i32 WorkdayMaskedDate(i32 start, i32 days, const char16_t* mask, const IntArray* holidays, i32* date) {
    if (days == 0) {
        *date = start;
        return 1;
    }
    // The count runs from the day after start (or up to the day before it):
    // start itself never counts, whether it is a working day, a weekend day
    // or a holiday.
    i64 n = std::llabs((i64)days);
    bool probed = false;
    i64 c = 0;
    i64 x = 0;
    if (days > 0) {
        i64 lo = (i64)start + days, hi = kMaxDateSerial;
        while (lo <= hi) {
            x = (lo + hi) / 2;
            c = CountWorkdaysMasked(start + 1, (i32)x, mask, holidays);
            probed = true;
            if (c < n) {
                lo = x + 1;
            } else if (c == n) {
                if (x < hi)
                    hi = x;
                else
                    hi = hi - 1;
            } else {
                hi = x - 1;
            }
        }
    } else {
        i64 lo = 0, hi = (i64)start - n;
        while (lo <= hi) {
            x = (lo + hi + 1) / 2;
            c = CountWorkdaysMasked((i32)x, start - 1, mask, holidays);
            probed = true;
            if (c < n) {
                hi = x - 1;
            } else if (c == n) {
                if (x > lo)
                    lo = x;
                else
                    lo = lo + 1;
            } else {
                lo = x + 1;
            }
        }
    }
    if (!probed || c < n) return 0;
    *date = (i32)x;
    return 1;
}
