// The date and time built-ins: the clock, building serials, taking them
// apart, date arithmetic and the month and weekday names.
//
// Dates are serials of the 1900 date system shared with the worksheet,
// with the time of day as the fraction.  Months that run over their range
// are carried into the year here, so that every month given to the
// calendar routines lies in 1 to 12; days run over through the serial
// count itself.
#include <cmath>
#include <cstdio>

#include "foundation/dates.h"
#include "foundation/datetimetext.h"
#include "foundation/locale.h"
#include "model/textrecognition.h"
#include "macro/runtime/args.h"
#include "macro/library/builtins.h"
#include "macro/runtime/convert.h"
#include "macro/library/vb_format.h"
#include "macro/language/vocab.h"
#include "model/cellvalue.h"
#include "numeric/calendar.h"
#include "platform/locale.h"
#include "platform/timeclock.h"
#include "platform/wcrt.h"

namespace {

// Raised when an interval code, a month number or a weekday number is not one the functions
// accept.
constexpr i32 kErrInvalidCall = 5;
// Raised when a text cannot be read as a date or, where allowed, as a time.
constexpr i32 kErrTypeMismatch = 13;

// The calendar routines work on years well inside 32 bits.
constexpr i64 kYearLimit = 1000000;

// Bounds a year before it is narrowed, since a 64-bit value outside the i32 range would not
// survive the cast.
i32 ClampYear(i64 year) { return i32(year < -kYearLimit ? -kYearLimit : year > kYearLimit ? kYearLimit : year); }
// Bounds a day count in the same way, to a thousand million either side of zero, before it is
// narrowed to i32.
i32 ClampDays(i64 days) { return i32(days < -1000000000 ? -1000000000 : days > 1000000000 ? 1000000000 : days); }

// The serial of a year, a month that may lie outside 1 to 12 and a day
// that may lie outside its month.
double SerialOfDate(i64 year, i64 month, i64 day) {
    // Counting months from zero lets a plain division find the year carry. Month 14 gives m0 = 13,
    // carry 1 and month 2 of the next year.
    const i64 m0 = month - 1;
    // C++ division rounds toward zero, so negative months need their own formula to round down.
    // Month 0 gives m0 = -1, carry -1 and December of the year before; month -12 gives m0 = -13,
    // carry -2 and again December.
    const i64 carry = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    const i32 m = i32(m0 - carry * 12) + 1;
    const i32 y = ClampYear(year + carry);
    // The day is added to the first of the month so that a day far out of
    // range only moves the serial.
    return double(DateToSerial(y, m, 1)) + double(ClampDays(day)) - 1.0;
}

// The local date and time as a serial.
double NowSerial() {
    // Date and time come from a single reading of the clock, so the two halves of the serial
    // cannot fall on different sides of midnight.
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return DateToSerial(st.wYear, st.wMonth, st.wDay) +
           TimeToDayFraction(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

// Succeeds only if the arguments were fetched and no error is pending. Callers return at once on
// zero and push no result, leaving any pending error in the context.
i32 FetchArgs(MacroContext* context, i32 minimum, i32 maximum, const char16_t* const* names, MacroToken* slots) {
    return FetchMacroArgs(context, minimum, maximum, names, slots) && context->pendingError == 0;
}

// The intervals of DateAdd, DateDiff and DatePart, sorted ignoring case.
enum : i32 { IvDay, IvHour, IvMonth, IvMinute, IvQuarter, IvSecond, IvWeekday, IvWeek, IvDayOfYear, IvYear };
// The position of a code here is its Iv value, so the list and the enum above must change
// together, along with the count of 10 passed to the search. The sorted search also relies on this
// order.
constexpr const char16_t* kIntervals[] = {u"d", u"h", u"m", u"n", u"q", u"s", u"w", u"ww", u"y", u"yyyy"};

// The interval of the handle, or -1 with error 5 (or the conversion's error).
i32 FetchInterval(MacroContext* context, MacroToken handle) {
    char16_t* text = nullptr;
    // A failed conversion leaves before the text is looked up, so its own error is not replaced by
    // error 5. A null text does go on, counts as not found and ends in error 5.
    if (!MacroValueToString(context, handle, &text)) return -1;
    const i32 found = text != nullptr ? FindSortedStringNoCase(kIntervals, 10, text) : -1;
    FreeBlock(&text);
    if (found < 0) context->pendingError = kErrInvalidCall;
    return found;
}

i32 FetchDouble(MacroContext* context, MacroToken handle, double* x) { return MacroValueToDouble(context, handle, x); }

// An optional whole number: the default when Missing.
i32 FetchOptionalInt(MacroContext* context, MacroToken handle, i32 fallback, i32* value) {
    // A missing argument counts as success, with the caller's default stored. Anything else must
    // convert to an integer, and a failure there is passed on to the caller.
    if (IsMissingArg(handle)) {
        *value = fallback;
        return 1;
    }
    return MacroArgToInt(context, handle, value);
}

// The remainder in C++ takes the sign of the dividend, so -1 % 7 is -1; adding the modulus makes
// it 6. The modulus must be positive, and the result then lies in 0 to m - 1.
i32 PositiveMod(i32 a, i32 m) {
    const i32 r = a % m;
    return r < 0 ? r + m : r;
}

void PushDate(MacroContext* context, double serial) { PushDouble(context, MacroTypeDate, MacroTypeDate, serial); }

// A serial read from a text (a date, or failing that with a time when
// timeToo), or taken as it stands from a number.
i32 FetchSerialText(MacroContext* context, MacroToken handle, i32 timeToo, double* serial) {
    // Numbers are tried first, so a numeric argument never goes through the text parsers. Anything
    // that does not yield a number falls through to the text conversion below.
    CellValue value{};
    if (HandleToCellValue(context, handle, &value) && context->pendingError == 0 && value.tag == ValNumber) {
        *serial = value.number;
        return 1;
    }
    // The value is released before the error test, so the error return does not leave it holding
    // anything.
    ClearValue(&value);
    if (context->pendingError != 0) return 0;
    char16_t* text = nullptr;
    if (!MacroValueToString(context, handle, &text)) return 0;
    i32 ok = text != nullptr && ParseDateText(text, serial, nullptr);
    // The time parser runs only after the date parser has refused the text, so a text that both
    // could read is taken as a date.
    if (!ok && timeToo && text != nullptr) ok = ParseTimeText(text, serial, nullptr);
    FreeBlock(&text);
    if (!ok) context->pendingError = kErrTypeMismatch;
    return ok;
}

// A serial broken into its calendar and clock fields, with the whole day number kept beside them
// for weekday, week and difference sums.
struct SplitDate {
    i32 daySerial, year, month, day, hours, minutes, seconds;
};

SplitDate Split(double x) {
    SplitDate s{};
    // The whole part is the day and is cut toward zero. It is bounded before the cast because
    // converting a double outside the i32 range is undefined; the time fields are taken from the
    // full serial.
    const double whole = std::trunc(x);
    s.daySerial = whole < -2e9 ? -2000000000 : whole > 2e9 ? 2000000000 : i32(whole);
    SerialToDate(s.daySerial, &s.year, &s.month, &s.day);
    DayFractionToHms(x, &s.hours, &s.minutes, &s.seconds);
    return s;
}

} // namespace

// ---- The clock -------------------------------------------------------------------

void VbNow(MacroContext* context) {
    if (!MacroFetchNoArgs(context)) return;
    PushDate(context, NowSerial());
}

void VbDate(MacroContext* context) {
    if (!MacroFetchNoArgs(context)) return;
    // Cutting off the fraction leaves today's date at midnight.
    PushDouble(context, MacroTypeVariant, MacroTypeDate, std::trunc(NowSerial()));
}

void VbDateStr(MacroContext* context) {
    if (!MacroFetchNoArgs(context)) return;
    SYSTEMTIME st{};
    GetLocalTime(&st);
    char text[32];
    // The order is month, day, year with fixed hyphens whatever the locale, as in 03-09-2024.
    // Three 16-bit fields and two hyphens need at most 17 characters, so the buffer has room to
    // spare.
    snprintf(text, sizeof text, "%02d%s%02d%s%04d", st.wMonth, "-", st.wDay, "-", st.wYear);
    char16_t wide[32];
    i32 i = 0;
    // The text holds only digits and hyphens, so each char widens directly to a char16_t. The
    // terminator is not copied by the loop and is added after it.
    for (; text[i] != 0; ++i) wide[i] = char16_t(text[i]);
    wide[i] = 0;
    PushString(context, MacroTypeString, wide);
}

void VbTime(MacroContext* context, MacroToken word) {
    if (!MacroFetchNoArgs(context)) return;
    const double now = NowSerial();
    // The word the function was called by picks the result type: a dollar keyword gets the time as
    // a string, other words get a date value.
    if (!IsDollarKeyword(word)) {
        PushDate(context, now);
        return;
    }
    char16_t text[40];
    TimeSerialToText(now, text, 40);
    PushString(context, MacroTypeString, text);
}

void VbTimer(MacroContext* context) {
    if (!MacroFetchNoArgs(context)) return;
    const double now = NowSerial();
    // The fraction of the day times 86400 is the number of seconds since midnight; 06:00 is 0.25
    // and gives 21600.
    PushSingle(context, (now - std::trunc(now)) * 86400.0);
}

// ---- Building serials ------------------------------------------------------------

void VbDateSerial(MacroContext* context) {
    static const char16_t* const names[] = {u"Year", u"Month", u"Day"};
    MacroToken slots[3];
    if (!FetchArgs(context, 3, 3, names, slots)) return;
    double v[3];
    // All three parts must convert before anything is computed; the first failure ends the call
    // without a result.
    for (i32 i = 0; i < 3; ++i)
        if (!FetchDouble(context, slots[i], &v[i])) return;
    i64 year = MacroTruncToInt64(v[0]);
    if (year < 30) year += 2000;
    PushDate(context, SerialOfDate(year, MacroTruncToInt64(v[1]), MacroTruncToInt64(v[2])));
}

void VbTimeSerial(MacroContext* context) {
    static const char16_t* const names[] = {u"Hour", u"Minute", u"Second"};
    MacroToken slots[3];
    if (!FetchArgs(context, 3, 3, names, slots)) return;
    double v[3];
    for (i32 i = 0; i < 3; ++i)
        if (!FetchDouble(context, slots[i], &v[i])) return;
    // Out-of-range parts add up: the sum is taken in seconds.
    const double seconds = double(MacroTruncToInt64(v[0])) * 3600.0 + double(MacroTruncToInt64(v[1])) * 60.0 +
                           double(MacroTruncToInt64(v[2]));
    // No part is held to its usual range. Hour 1 with minute 90 sums to 9000 seconds, which is
    // 02:30, and 25 hours gives a serial above 1, one day and one hour.
    PushDate(context, seconds / 86400.0);
}

void VbDateValue(MacroContext* context) {
    static const char16_t* const names[] = {u"Date"};
    MacroToken slot;
    if (!FetchArgs(context, 1, 1, names, &slot)) return;
    double serial = 0;
    // The zero leaves out the time parser, so a text that the date parser refuses raises error 13.
    // A time of day that comes with the date is dropped by the truncation below.
    if (!FetchSerialText(context, slot, 0, &serial)) return;
    PushDate(context, std::trunc(serial));
}

void VbTimeValue(MacroContext* context) {
    static const char16_t* const names[] = {u"Time"};
    MacroToken slot;
    if (!FetchArgs(context, 1, 1, names, &slot)) return;
    double serial = 0;
    // Here a text holding just a time is accepted too. Subtracting the whole part removes any
    // date, so 45000.75 becomes 0.75.
    if (!FetchSerialText(context, slot, 1, &serial)) return;
    PushDouble(context, MacroTypeVariant, MacroTypeDate, serial - std::trunc(serial));
}

// ---- Taking serials apart -------------------------------------------------------------

namespace {

enum : i32 { PartYear, PartMonth, PartDay, PartHour, PartMinute, PartSecond, PartWeekday };

// Shared body of the seven functions below. The part decides which argument names apply, how many
// arguments are allowed and which field of the split serial is pushed.
void DatePartOfOne(MacroContext* context, i32 part) {
    static const char16_t* const dateNames[] = {u"Date", u"FirstDayOfWeek"};
    static const char16_t* const timeNames[] = {u"Time"};
    MacroToken slots[2];
    const i32 isTime = part == PartHour || part == PartMinute || part == PartSecond;
    if (!FetchArgs(context, 1, part == PartWeekday ? 2 : 1, isTime ? timeNames : dateNames, slots)) return;
    double x = 0;
    if (!FetchDouble(context, slots[0], &x)) return;
    const SplitDate s = Split(x);
    i32 v = 0;
    switch (part) {
        case PartYear: v = s.year; break;
        case PartMonth: v = s.month; break;
        case PartDay: v = s.day; break;
        case PartHour: v = s.hours; break;
        case PartMinute: v = s.minutes; break;
        case PartSecond: v = s.seconds; break;
        default: v = WeekdayOfSerial(s.daySerial, 1); break;
    }
    PushInteger(context, v);
}

} // namespace

void VbYear(MacroContext* context) { DatePartOfOne(context, PartYear); }
void VbMonth(MacroContext* context) { DatePartOfOne(context, PartMonth); }
void VbDay(MacroContext* context) { DatePartOfOne(context, PartDay); }
void VbHour(MacroContext* context) { DatePartOfOne(context, PartHour); }
void VbMinute(MacroContext* context) { DatePartOfOne(context, PartMinute); }
void VbSecond(MacroContext* context) { DatePartOfOne(context, PartSecond); }
void VbWeekday(MacroContext* context) { DatePartOfOne(context, PartWeekday); }

void VbDatePart(MacroContext* context) {
    static const char16_t* const names[] = {u"Interval", u"BaseDate", u"FirstDayOfWeek", u"FirstWeekOfYear"};
    MacroToken slots[4];
    if (!FetchArgs(context, 2, 4, names, slots)) return;
    const i32 interval = FetchInterval(context, slots[0]);
    if (interval < 0) return;
    double x = 0, unused = 0;
    i32 firstDay = 1;
    if (!FetchDouble(context, slots[1], &x) || !FetchOptionalInt(context, slots[2], 1, &firstDay)) return;
    if (!IsMissingArg(slots[3]) && !FetchDouble(context, slots[3], &unused)) return;
    const SplitDate s = Split(x);
    i32 v = 0;
    switch (interval) {
        case IvDay: v = s.day; break;
        case IvHour: v = s.hours; break;
        case IvMonth: v = s.month; break;
        case IvMinute: v = s.minutes; break;
        // Integer division groups the months in threes: May gives (5 - 1) / 3 + 1 = 2.
        case IvQuarter: v = (s.month - 1) / 3 + 1; break;
        case IvSecond: v = s.seconds; break;
        case IvWeekday: v = WeekdayOfSerial(s.daySerial, 1); break;
        // Turns a first day counted from Sunday as 1 into the worksheet's week numbering types 11
        // (Monday) to 17 (Sunday). Sunday, 1, gives 6 + 11 = 17 and Monday, 2, gives 0 + 11 = 11.
        // The modulo keeps the type within that range.
        case IvWeek: v = WeekNumberOfSerial(s.daySerial, PositiveMod(firstDay + 5, 7) + 11); break;
        case IvDayOfYear: v = DayOfYear(s.daySerial) - 1; break;
        default: v = s.year; break;
    }
    PushInteger(context, v);
}

// ---- Date arithmetic ------------------------------------------------------------

void VbDateAdd(MacroContext* context) {
    static const char16_t* const names[] = {u"Interval", u"Number", u"Date"};
    MacroToken slots[3];
    if (!FetchArgs(context, 3, 3, names, slots)) return;
    const i32 interval = FetchInterval(context, slots[0]);
    if (interval < 0) return;
    double number = 0, x = 0;
    if (!FetchDouble(context, slots[1], &number) || !FetchDouble(context, slots[2], &x)) return;
    // Far beyond the calendar either way; bounded so that the sums below
    // stay inside 64 bits.
    i64 n = MacroTruncToInt64(number);
    if (n > 1000000000000) n = 1000000000000;
    if (n < -1000000000000) n = -1000000000000;
    const SplitDate s = Split(x);
    // The fields are widened to 64 bits so that adding the bounded count, even times seven, cannot
    // overflow.
    i64 year = s.year, month = s.month, day = s.day, hours = s.hours, minutes = s.minutes, seconds = s.seconds;
    // Only one field is changed and none is normalised here. Months over their range are carried
    // by SerialOfDate, so November plus one quarter is month 14, February of the next year.
    switch (interval) {
        case IvDay:
        case IvWeekday:
        case IvDayOfYear: day += n; break;
        case IvWeek: day += 7 * n; break;
        case IvMonth: month += n; break;
        case IvQuarter: month += 3 * n; break;
        case IvYear: year += n; break;
        case IvHour: hours += n; break;
        case IvMinute: minutes += n; break;
        default: seconds += n; break;
    }
    // The clock fields may be negative or exceed a day, and the fraction then moves the date as
    // well. 23:00 plus five hours is 28 hours, or about 1.167, which lands on 04:00 the next day.
    const double fraction = (double(hours) * 3600.0 + double(minutes) * 60.0 + double(seconds)) / 86400.0;
    PushDate(context, SerialOfDate(year, month, day) + fraction);
}

void VbDateDiff(MacroContext* context) {
    static const char16_t* const names[] = {u"Interval", u"Date1", u"Date2", u"FirstDayOfWeek", u"FirstWeekOfYear"};
    MacroToken slots[5];
    if (!FetchArgs(context, 3, 5, names, slots)) return;
    const i32 interval = FetchInterval(context, slots[0]);
    if (interval < 0) return;
    double x1 = 0, x2 = 0, unused = 0;
    if (!FetchDouble(context, slots[1], &x1) || !FetchDouble(context, slots[2], &x2)) return;
    for (i32 i = 3; i < 5; ++i)
        if (!IsMissingArg(slots[i]) && !FetchDouble(context, slots[i], &unused)) return;
    const SplitDate a = Split(x1), b = Split(x2);
    // Differences run from the first date to the second, so they are negative when the second is
    // earlier. Time of day plays no part: 23:00 to 01:00 the next day counts as one day. Two
    // bounded day numbers can lie further apart than 32 bits hold, hence the widening.
    const i64 days = i64(b.daySerial) - a.daySerial;
    i64 v = 0;
    switch (interval) {
        case IvDay:
        case IvDayOfYear: v = days; break;
        case IvWeekday:
        case IvWeek: v = days / 7; break;
        case IvQuarter: v = days / 90; break;
        // Counts month boundaries crossed, not full months: 31 December 2023 to 1 January 2024
        // gives 12 + 1 - 12 = 1. The year case works the same way and also gives 1.
        case IvMonth: v = (i64(b.year) - a.year) * 12 + b.month - a.month; break;
        case IvYear: v = i64(b.year) - a.year; break;
        case IvHour: v = MacroTruncToInt64((x2 - x1) * 24.0); break;
        case IvMinute: v = MacroTruncToInt64((x2 - x1) * 1440.0); break;
        default: v = MacroTruncToInt64((x2 - x1) * 86400.0); break;
    }
    PushLong(context, MacroTypeLong, MacroTypeLong, i32(v));
}

// ---- Names -----------------------------------------------------------------

void VbMonthName(MacroContext* context) {
    static const char16_t* const names[] = {u"Month", u"Abbreviate"};
    MacroToken slots[2];
    if (!FetchArgs(context, 1, 2, names, slots)) return;
    i32 month = 0, abbreviate = 0;
    if (!MacroArgToInt(context, slots[0], &month)) return;
    if (!IsMissingArg(slots[1]) && !MacroValueToBool(context, slots[1], &abbreviate)) return;
    // The month indexes the name table directly, so this test must come before the lookup.
    if (month < 1 || month > 12) {
        context->pendingError = kErrInvalidCall;
        return;
    }
    PushString(context, MacroTypeString, (abbreviate ? MonthAbbrevs : MonthNames)[month - 1]);
}

void VbWeekdayName(MacroContext* context) {
    static const char16_t* const names[] = {u"Weekday", u"Abbreviate", u"FirstDayOfWeek"};
    MacroToken slots[3];
    if (!FetchArgs(context, 1, 3, names, slots)) return;
    i32 weekday = 0, abbreviate = 0, firstDay = 0;
    if (!MacroArgToInt(context, slots[0], &weekday)) return;
    if (!IsMissingArg(slots[1]) && !MacroValueToBool(context, slots[1], &abbreviate)) return;
    // A missing first day becomes 0, the same as an explicit 0, and both mean that the locale
    // decides.
    if (!FetchOptionalInt(context, slots[2], 0, &firstDay)) return;
    if (weekday < 1 || weekday > 7) {
        context->pendingError = kErrInvalidCall;
        return;
    }
    if (firstDay == 0) {
        // The locale's first day, 0 Monday ... 6 Sunday.
        char16_t digit[8] = {u'6', 0};
        // The buffer starts out as the digit for Sunday, and a first character outside 0 to 6 is
        // also read as Sunday.
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, digit, 8);
        const i32 c = digit[0] >= u'0' && digit[0] <= u'6' ? digit[0] - u'0' : 6;
        // Changes the locale's count from Monday as 0 into one with Sunday as 1: 6 becomes 1 and 0
        // becomes 2. Saturday, 5, becomes 0, which the modulo below treats the same as 7.
        firstDay = (c + 2) % 7;
    }
    // The index counts from Monday as 0, so the name tables must start there. With Sunday first,
    // weekday 1 gives 1 + 1 + 4 = 6, Sunday; with Monday first it gives 2 + 1 + 4 = 7, which wraps
    // to 0. Reducing the first day beforehand keeps a huge argument from overflowing the sum.
    const i32 index = PositiveMod(PositiveMod(firstDay, 7) + weekday + 4, 7);
    PushString(context, MacroTypeString, (abbreviate ? DayAbbrevs : DayNames)[index]);
}
