// Dates and times as text: the named date and time formats, the locale's
// date and time pictures, and the date/time sections of format strings.
//
// The locale pictures are read from the user's locale at every call, so a
// change of the regional settings shows at once; the names, separators and
// AM/PM texts are the ones read at start-up.
#include <cmath>

#include "foundation/dates.h"
#include "foundation/datetimetext.h"
#include "foundation/locale.h"
#include "macro/runtime/datetext.h"
#include "numeric/calendar.h"
#include "platform/locale.h"

namespace {

struct DateParts {
    i32 daySerial, year, month, day;
    i32 hours, minutes, seconds;
};

DateParts SplitSerial(double x) {
    DateParts p{};
    p.daySerial = i32(std::trunc(x));
    SerialToDate(p.daySerial, &p.year, &p.month, &p.day);
    DayFractionToHms(x, &p.hours, &p.minutes, &p.seconds);
    return p;
}

i32 Hour12(i32 h) { return (h + 11) % 12 + 1; }

void AppendNumber(StrBuf* buffer, i32 v, i32 twoDigits) {
    if (twoDigits && v >= 0 && v < 10) StrBufAppendChar(buffer, u'0');
    StrBufAppendInt(buffer, v);
}

// Year modulo 100 as two digits (also for years before 0).
void AppendTwoDigitYear(StrBuf* buffer, i32 year) {
    i32 yy = year % 100;
    if (yy < 0) yy += 100;
    AppendNumber(buffer, yy, 1);
}

void AppendFourDigitYear(StrBuf* buffer, i32 year) {
    if (year < 0) {
        StrBufAppendChar(buffer, u'-');
        year = -year;
    }
    AppendNumber(buffer, year / 100, 1);
    AppendNumber(buffer, year % 100, 1);
}

// The weekday, 0 Monday ... 6 Sunday, as the name tables count.
i32 MondayIndex(i32 daySerial) { return WeekdayIndex(daySerial); }

// A picture of the user's locale, read now; empty when the locale has none.
void ReadLocalePicture(LCTYPE item, char16_t* out, i32 size) {
    out[0] = 0;
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, item, out, size) == 0) out[0] = 0;
}

// The length of the run of c starting at text[i], at most longest.
i32 RunLength(const char16_t* text, i32 i, i32 length, char16_t c, i32 longest) {
    i32 n = 0;
    while (i + n < length && text[i + n] == c && n < longest) ++n;
    return n;
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

i32 StartsWithNoCase(const char16_t* text, i32 i, i32 length, const char* word) {
    for (i32 k = 0; word[k] != 0; ++k)
        if (i + k >= length || Lower(text[i + k]) != char16_t(word[k])) return 0;
    return 1;
}

i32 TextLength(const char16_t* text) {
    i32 n = 0;
    while (text[n] != 0) ++n;
    return n;
}

} // namespace

void ExpandDatePicture(StrBuf* buffer, const char16_t* picture, i32 daySerial) {
    if (picture == nullptr) return;
    i32 year = 0, month = 0, day = 0;
    SerialToDate(daySerial, &year, &month, &day);
    const i32 length = TextLength(picture);
    for (i32 i = 0; i < length;) {
        const char16_t c = picture[i];
        i32 n = 1;
        switch (c) {
            case u'd':
                n = RunLength(picture, i, length, c, 4);
                if (n <= 2)
                    AppendNumber(buffer, day, n == 2);
                else
                    StrBufAppend(buffer, (n == 3 ? DayAbbrevs : DayNames)[MondayIndex(daySerial)]);
                break;
            case u'M':
                n = RunLength(picture, i, length, c, 4);
                if (n <= 2)
                    AppendNumber(buffer, month, n == 2);
                else if (month >= 1 && month <= 12)
                    StrBufAppend(buffer, (n == 3 ? MonthAbbrevs : MonthNames)[month - 1]);
                break;
            case u'y':
                n = RunLength(picture, i, length, c, 4);
                if (n == 1)
                    StrBufAppendInt(buffer, DayOfYear(daySerial));
                else if (n == 2)
                    AppendTwoDigitYear(buffer, year);
                else if (n == 3) {
                    AppendTwoDigitYear(buffer, year);
                    StrBufAppendInt(buffer, DayOfYear(daySerial));
                } else
                    AppendFourDigitYear(buffer, year);
                break;
            case u'g':
                n = RunLength(picture, i, length, c, 2);
                if (n == 1) StrBufAppendChar(buffer, u'g');
                break;
            default: StrBufAppendChar(buffer, c); break;
        }
        i += n;
    }
}

void ExpandTimePicture(StrBuf* buffer, const char16_t* picture, double x) {
    if (picture == nullptr) return;
    const DateParts p = SplitSerial(x);
    const i32 length = TextLength(picture);
    for (i32 i = 0; i < length;) {
        const char16_t c = picture[i];
        i32 n = 1;
        switch (c) {
            case u'h':
            case u'H':
            case u'm':
            case u'n':
            case u's': {
                n = RunLength(picture, i, length, c, 2);
                const i32 v = c == u'h' ? Hour12(p.hours) : c == u'H' ? p.hours : c == u's' ? p.seconds : p.minutes;
                AppendNumber(buffer, v, n == 2);
                break;
            }
            case u't': {
                n = RunLength(picture, i, length, c, 2);
                const char16_t* mark = p.hours < 12 ? AmText : PmText;
                if (n == 2)
                    StrBufAppend(buffer, mark);
                else if (mark[0] != 0)
                    StrBufAppendChar(buffer, mark[0]);
                break;
            }
            default: StrBufAppendChar(buffer, c); break;
        }
        i += n;
    }
}

void FormatLongDate(StrBuf* buffer, double x) {
    char16_t picture[128];
    ReadLocalePicture(LOCALE_SLONGDATE, picture, 128);
    ExpandDatePicture(buffer, picture, i32(std::trunc(x)));
}

void FormatShortDate(StrBuf* buffer, double x) {
    char16_t picture[128];
    ReadLocalePicture(LOCALE_SSHORTDATE, picture, 128);
    ExpandDatePicture(buffer, picture, i32(std::trunc(x)));
}

void FormatLocaleTime(StrBuf* buffer, double x) {
    char16_t picture[128];
    ReadLocalePicture(LOCALE_STIMEFORMAT, picture, 128);
    ExpandTimePicture(buffer, picture, x);
}

void FormatGeneralDate(StrBuf* buffer, double x) {
    const i32 start = buffer->count;
    const double whole = std::trunc(x);
    if (whole != 0) FormatLongDate(buffer, x);
    if (x - whole != 0) {
        if (buffer->count > start) StrBufAppendChar(buffer, u' ');
        FormatLocaleTime(buffer, x - whole);
    }
}

void FormatTypedDate(StrBuf* buffer, double x) {
    const double whole = std::trunc(x);
    if (whole != 0) FormatShortDate(buffer, x);
    if (whole == 0 || x - whole != 0) {
        if (whole != 0) StrBufAppendChar(buffer, u' ');
        FormatLocaleTime(buffer, x - whole);
    }
}

void FormatMediumDate(StrBuf* buffer, double x) {
    char16_t text[40];
    DateSerialToText(std::trunc(x), text, 40);
    StrBufAppend(buffer, text);
}

namespace {

// Hours and minutes of the fraction of x, the seconds dropped.  The
// fraction is taken to the nearest second first: a time such as 13:05 is
// stored a hair below its minute, and truncating the fraction itself would
// show 13:04.
void ShortTimeParts(double x, i32* hours, i32* minutes) {
    // Before the epoch the fraction still counts forward from midnight.
    const double f = std::fabs(x - std::trunc(x));
    i32 seconds = i32(std::trunc(f * 86400.0 + 0.5));
    if (seconds >= 86400) seconds = 86399;
    *hours = seconds / 3600;
    *minutes = seconds / 60 % 60;
}

} // namespace

void FormatMediumTime(StrBuf* buffer, double x) {
    i32 h = 0, m = 0;
    ShortTimeParts(x, &h, &m);
    AppendNumber(buffer, Hour12(h), 1);
    StrBufAppendChar(buffer, u':');
    AppendNumber(buffer, m, 1);
    StrBufAppend(buffer, h < 12 ? AmText : PmText);
}

void FormatShortTime(StrBuf* buffer, double x) {
    i32 h = 0, m = 0;
    ShortTimeParts(x, &h, &m);
    AppendNumber(buffer, h, 1);
    StrBufAppendChar(buffer, u':');
    AppendNumber(buffer, m, 1);
}

void FormatDateTimeSection(StrBuf* buffer, const char16_t* s, i32 length, double x) {
    // The 12-hour clock applies when an AM/PM form stands anywhere outside
    // quotes.
    i32 twelve = 0;
    {
        i32 quoted = 0;
        for (i32 i = 0; i < length && !twelve; ++i) {
            if (s[i] == u'"')
                quoted = !quoted;
            else if (!quoted && (StartsWithNoCase(s, i, length, "am/pm") || StartsWithNoCase(s, i, length, "a/p") ||
                                 StartsWithNoCase(s, i, length, "ampm")))
                twelve = 1;
        }
    }
    const DateParts p = SplitSerial(x);
    const i32 hour = twelve ? Hour12(p.hours) : p.hours;
    i32 lastWasHour = 0;
    for (i32 i = 0; i < length;) {
        const char16_t c = s[i];
        const char16_t lc = Lower(c);
        auto run = [&](i32 longest) {
            i32 n = 0;
            while (i + n < length && Lower(s[i + n]) == lc && n < longest) ++n;
            return n;
        };
        i32 n = 1;
        i32 hourToken = 0;
        switch (lc) {
            case u'd':
                n = run(6);
                if (n <= 2)
                    AppendNumber(buffer, p.day, n == 2);
                else if (n <= 4)
                    StrBufAppend(buffer, (n == 3 ? DayAbbrevs : DayNames)[MondayIndex(p.daySerial)]);
                else if (n == 5)
                    FormatShortDate(buffer, x);
                else
                    FormatLongDate(buffer, x);
                break;
            case u'w':
                n = run(2);
                StrBufAppendInt(buffer, n == 1 ? WeekdayOfSerial(p.daySerial, 1) : WeekNumberOfSerial(p.daySerial, 1));
                break;
            case u'm':
                n = run(4);
                if (n <= 2)
                    AppendNumber(buffer, lastWasHour ? p.minutes : p.month, n == 2);
                else if (p.month >= 1 && p.month <= 12)
                    StrBufAppend(buffer, (n == 3 ? MonthAbbrevs : MonthNames)[p.month - 1]);
                break;
            case u'q': StrBufAppendInt(buffer, (p.month - 1) / 3 + 1); break;
            case u'y':
                n = run(4);
                if (n == 1)
                    StrBufAppendInt(buffer, DayOfYear(p.daySerial));
                else if (n == 2)
                    AppendTwoDigitYear(buffer, p.year);
                else if (n == 3) {
                    AppendTwoDigitYear(buffer, p.year);
                    StrBufAppendInt(buffer, DayOfYear(p.daySerial));
                } else
                    AppendFourDigitYear(buffer, p.year);
                break;
            case u'h':
                n = run(2);
                AppendNumber(buffer, hour, n == 2);
                hourToken = 1;
                break;
            case u'n':
                n = run(2);
                AppendNumber(buffer, p.minutes, n == 2);
                break;
            case u's':
                n = run(2);
                AppendNumber(buffer, p.seconds, n == 2);
                break;
            case u't':
                n = run(5);
                if (n == 5) {
                    AppendNumber(buffer, p.hours, 1);
                    StrBufAppendChar(buffer, TimeSeparator);
                    AppendNumber(buffer, p.minutes, 1);
                    StrBufAppendChar(buffer, TimeSeparator);
                    AppendNumber(buffer, p.seconds, 1);
                } else {
                    StrBufAppendN(buffer, s + i, n);
                    // Letters copied as written are no field: the last field stays.
                    i += n;
                    continue;
                }
                break;
            case u'c': FormatGeneralDate(buffer, x); break;
            case u'a': {
                const i32 pm = p.hours >= 12;
                const i32 lower = c == u'a';
                if (StartsWithNoCase(s, i, length, "am/pm")) {
                    StrBufAppend(buffer, pm ? (lower ? u"pm" : u"PM") : (lower ? u"am" : u"AM"));
                    n = 5;
                } else if (StartsWithNoCase(s, i, length, "a/p")) {
                    StrBufAppendChar(buffer, pm ? (lower ? u'p' : u'P') : (lower ? u'a' : u'A'));
                    n = 3;
                } else if (StartsWithNoCase(s, i, length, "ampm")) {
                    StrBufAppend(buffer, pm ? PmText : AmText);
                    n = 4;
                } else {
                    StrBufAppendChar(buffer, c);
                    i += 1;
                    continue;
                }
                break;
            }
            case u'/':
                StrBufAppendChar(buffer, DateSeparator);
                i += 1;
                continue;
            case u':':
                StrBufAppendChar(buffer, TimeSeparator);
                i += 1;
                continue;
            case u'\\':
                if (i + 1 < length) {
                    StrBufAppendChar(buffer, s[i + 1]);
                    n = 2;
                }
                i += n;
                continue;
            case u'"': {
                i32 k = i + 1;
                while (k < length && s[k] != u'"') ++k;
                StrBufAppendN(buffer, s + i + 1, k - i - 1);
                i = k < length ? k + 1 : k;
                continue;
            }
            default:
                StrBufAppendChar(buffer, c);
                i += 1;
                continue;
        }
        lastWasHour = hourToken;
        i += n;
    }
}
