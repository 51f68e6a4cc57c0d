// The short date and time texts of the locale.
#include "foundation/datetimetext.h"

#include <cstdio>

#include "foundation/dates.h"
#include "foundation/locale.h"

// Formats the date or the time of day of a serial into the caller's buffer, using the separators
// and date order held by the locale settings. Both functions cut the text to size - 1 units and
// end it with a zero, so size must be at least 1.
void DateSerialToText(double serial, char16_t* out, i32 size) {
    i32 year = 0, month = 0, day = 0;
    SerialToDate(i32(serial), &year, &month, &day);
    const i32 yy = year % 100;
    char text[32];
    // snprintf takes a narrow separator; the copy loop puts the full UTF-16 one back.
    const char s = char(DateSeparator);
    if (DateOrder == 0)
        snprintf(text, sizeof text, "%d%c%d%c%02d", month, s, day, s, yy);
    else if (DateOrder == 1)
        snprintf(text, sizeof text, "%d%c%d%c%02d", day, s, month, s, yy);
    else
        snprintf(text, sizeof text, "%02d%c%d%c%d", yy, s, month, s, day);
    i32 i = 0;
    for (; text[i] != 0 && i < size - 1; ++i) out[i] = text[i] == s ? DateSeparator : char16_t(u8(text[i]));
    out[i] = 0;
}

void TimeSerialToText(double serial, char16_t* out, i32 size) {
    const double fraction = serial - double(i64(serial));
    i64 seconds = i64(fraction * 86400.0 + 0.5);
    // Rounding can reach a whole day: 0.999999 gives 86400, shown as 23:59:59.
    if (seconds >= 86400) seconds = 86399;
    char text[32];
    const char s = char(TimeSeparator);
    snprintf(text, sizeof text, "%02d%c%02d%c%02d", i32(seconds / 3600), s, i32(seconds / 60 % 60), s,
             i32(seconds % 60));
    i32 i = 0;
    for (; text[i] != 0 && i < size - 1; ++i) out[i] = text[i] == s ? TimeSeparator : char16_t(u8(text[i]));
    out[i] = 0;
}
