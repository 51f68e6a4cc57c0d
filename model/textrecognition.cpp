// Typed numbers, dates and times.
//
// A date is read as up to three tokens (numbers or a month name) with their
// separators, optionally followed by a time; which token is the year, the
// month and the day then follows from the shape of the text and the
// locale's date order.  Two-digit years 0-29 are 2000-2029, 30-99 are
// 1930-1999.
#include "model/textrecognition.h"

#include "model/lexer_number.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "model/numfmt.h"
#include "numeric/calendar.h"
#include "platform/timeclock.h"
#include "platform/wcrt.h"

namespace {

i32 TextLength(const char16_t* text) { return text ? i32(wcslen(text)) : 0; }

// The digit run at i (at most nine digits, so that it fits an i32): its
// value and the index after it; -1 when there is no digit or the run is
// longer.
i32 ReadDigits(const char16_t* text, i32 i, i32 n, i32* value, i32* count) {
    i32 k = i, v = 0;
    while (k < n && IsDigitChar(text[k])) {
        // Stops at a tenth digit, before v could pass the i32 range: 999999999 is accepted,
        // 1000000000 gives -1. On failure value and count are left as they were.
        if (k - i >= 9) return -1;
        v = v * 10 + DigitCharValue(text[k]);
        ++k;
    }
    if (k == i) return -1;
    *value = v;
    if (count) *count = k - i;
    return k;
}

i32 StartsWithCurrency(const char16_t* text) {
    const char16_t* sym = CurrencySymbol ? CurrencySymbol : u"";
    size_t n = wcslen(sym);
    // A comparison over zero units would report equality, so n > 0 keeps an unset or empty symbol
    // from matching every text.
    return n > 0 && _wcsnicmp(text, sym, n) == 0 ? i32(n) : 0;
}

// Steps (a) to (d): a number, a number with '%', a fraction, a fraction
// with '%'.
i32 ParsePlainOrPercent(const char16_t* text, i32 n, double* value) {
    double v = 0;
    if (ParseNumberSpan(text, 0, n, &v, 1)) {
        *value = v;
        return 1;
    }
    // "12%" has its number in the first two units, and 12 * 0.01 stores 0.12. A lone "%" is not
    // taken as a percentage.
    i32 percent = n > 1 && IsPercentChar(text[n - 1]);
    if (percent && ParseNumberSpan(text, 0, n - 1, &v, 1)) {
        *value = v * 0.01;
        return 1;
    }
    if (ParseFractionText(text, 0, n, &v, nullptr)) {
        *value = v;
        return 1;
    }
    if (percent && ParseFractionText(text, 0, n - 1, &v, nullptr)) {
        *value = v * 0.01;
        return 1;
    }
    return 0;
}

} // namespace

// The first character picks the readers, and the first reader to accept the text wins. After a
// sign only a number, percentage or fraction is tried; after a digit or decimal separator a date
// and then a time follow those.
i32 ParseNumberText(const char16_t* text, double* value) {
    i32 n = TextLength(text);
    if (n == 0 || IsEqualsChar(text[0])) return 0;
    char16_t c = text[0];
    if (IsPlusChar(c) || IsMinusChar(c)) return ParsePlainOrPercent(text, n, value);
    if (IsDigitChar(c) || IsDecimalSeparatorChar(c)) {
        if (ParsePlainOrPercent(text, n, value)) return 1;
        if (ParseDateText(text, value, nullptr)) return 1;
        return ParseTimeText(text, value, nullptr);
    }
    if (MatchBooleanText(text, nullptr) || MatchErrorText(text, nullptr)) return 0;
    // After a currency symbol the number reader has the last word: percentages, fractions and
    // dates are not tried.
    if (i32 sym = StartsWithCurrency(text)) return ParseNumberSpan(text, sym, n, value, 1);
    // Parentheses make a negative: "(12)" has n = 4, the span from 1 to 3 gives 12, and the result
    // is -12.
    if (IsOpenParenChar(c) && n >= 2 && IsCloseParenChar(text[n - 1])) {
        double v = 0;
        if (!ParseNumberSpan(text, 1, n - 1, &v, 1)) return 0;
        *value = -v;
        return 1;
    }
    return ParseDateText(text, value, nullptr);
}

namespace {

enum SeparatorKind { SepNone, SepDate, SepComma };

struct DateToken {
    i32 isMonth;
    i32 value;  // the month 1-12 for a name
    i32 digits; // digit count for a number
};

// A date separator (or minus) or a comma followed by a blank, with the
// blanks after it; or none when blanks only stood there.
i32 ReadSeparator(const char16_t* text, i32 i, i32 n, i32 blanksBefore, SeparatorKind* kind) {
    if (i < n && (text[i] == DateSeparator || IsMinusChar(text[i]))) {
        *kind = SepDate;
        return SkipSpaces(text, i + 1, n);
    }
    if (i < n && IsCommaChar(text[i])) {
        // The blank is required, so "Mar 5, 2020" can go on while "Mar 5,2020" is refused.
        if (i + 1 >= n || !IsSpaceChar(text[i + 1])) return -1;
        *kind = SepComma;
        return SkipSpaces(text, i + 1, n);
    }
    // Tokens may not touch: "5 Mar" has its blank and passes, "5Mar" does not.
    if (!blanksBefore) return -1;
    *kind = SepNone;
    return i;
}

i32 ReadToken(const char16_t* text, i32 i, i32 n, i32 allowMonth, i32 allowNumber, DateToken* t) {
    if (i >= n) return -1;
    if (allowNumber && IsDigitChar(text[i])) {
        t->isMonth = 0;
        return ReadDigits(text, i, n, &t->value, &t->digits);
    }
    if (!allowMonth) return -1;
    i32 length = 0;
    i32 m = MatchMonthName(text + i, &length);
    if (m >= 12) return -1;
    t->isMonth = 1;
    t->value = m + 1;
    t->digits = 0;
    return i + length;
}

// Up to two digits always pass as a year, three never do, and four need a value of 1900 or more,
// so 1899 is refused.
i32 IsYear(const DateToken& t) { return !t.isMonth && t.digits <= 4 && (t.value >= 1900 || t.digits <= 2); }
i32 IsMonthNumber(const DateToken& t) { return !t.isMonth && t.digits <= 2 && t.value >= 1 && t.value <= 12; }
i32 FullYear(i32 y) { return y < 30 ? y + 2000 : y < 100 ? y + 1900 : y; }
// The month must already be 1 to 12, so callers check it first. The year is widened before the
// days are counted: 29 February is a day of 24 (2024) but not of 23.
i32 IsDayOf(const DateToken& t, i32 year, i32 month) {
    return !t.isMonth && t.digits <= 2 && t.value >= 1 && t.value <= DaysInMonth(FullYear(year), month);
}

// Dates typed without a year take it from the local clock, so the same text can give another
// serial next year.
i32 ThisYear() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return st.wYear;
}

struct Ymd {
    i32 year, month, day;
};

// Three numbers.
i32 ResolveThreeNumbers(const DateToken& a, const DateToken& b, const DateToken& c, Ymd* out) {
    // A four-digit first number is tried as year-month-day in every locale: 2024-3-5 is 5 March
    // 2024 even where the day comes first. If it does not fit, the locale's order still gets its
    // turn.
    if (a.digits == 4 && a.value >= 1900 && IsMonthNumber(b) && IsDayOf(c, a.value, b.value)) {
        *out = {a.value, b.value, c.value};
        return 1;
    }
    const DateToken *y, *m, *d;
    // 1 is day-month-year, 2 is year-month-day, and anything else is month-day-year.
    switch (DateOrder) {
        case 1: y = &c, m = &b, d = &a; break;
        case 2: y = &a, m = &b, d = &c; break;
        default: y = &c, m = &a, d = &b; break;
    }
    if (!IsYear(*y) || !IsMonthNumber(*m) || !IsDayOf(*d, y->value, m->value)) return 0;
    *out = {y->value, m->value, d->value};
    return 1;
}

// The result is a day and month of this year, or a month and year with the day set to 1. Years go
// out as typed; ParseDateText widens them.
i32 ResolveTwoNumbers(const DateToken& a, const DateToken& b, Ymd* out) {
    i32 year = ThisYear();
    auto dayOrYear = [&](const DateToken& monthToken, const DateToken& other) {
        if (!IsMonthNumber(monthToken)) return 0;
        // The day wins over the year: 3/15 is 15 March of this year, while 3/85 and even 2/30 fail
        // as days and become 1 March 1985 and 1 February 1930.
        if (IsDayOf(other, year, monthToken.value)) {
            *out = {year, monthToken.value, other.value};
            return 1;
        }
        if (!IsYear(other)) return 0;
        *out = {other.value, monthToken.value, 1};
        return 1;
    };
    switch (DateOrder) {
        case 1:
            if (b.value == 0) return 0;
            // The size of b decides for good: 15/3 is 15 March of this year, 3/85 is 1 March 1985,
            // and 31/4 is refused, because no year is tried once b can be a month.
            if (b.value <= 12) {
                if (!IsMonthNumber(b) || !IsDayOf(a, year, b.value)) return 0;
                *out = {year, b.value, a.value};
                return 1;
            }
            if (!IsMonthNumber(a) || !IsYear(b)) return 0;
            *out = {b.value, a.value, 1};
            return 1;
        case 2:
            if (a.value == 0) return 0;
            if (a.value <= 12) {
                if (!IsMonthNumber(a) || !IsDayOf(b, year, a.value)) return 0;
                *out = {year, a.value, b.value};
                return 1;
            }
            if (!IsMonthNumber(b)) return 0;
            // Above 12, the first number is a day if the month has it, else a year: 15/3 is 15
            // March of this year, 85/3 is 1 March 1985.
            if (a.digits > 2 || a.value > DaysInMonth(year, b.value)) {
                if (!IsYear(a)) return 0;
                *out = {a.value, b.value, 1};
                return 1;
            }
            *out = {year, b.value, a.value};
            return 1;
        default: return dayOrYear(a, b);
    }
}

} // namespace

// Splits the text into two or three tokens and an optional time first, and only then decides which
// token is which. The whole text must be used up. The serial is written only on success, but
// timeFormat is reset to 0 at once.
i32 ParseDateText(const char16_t* text, double* serial, i32* timeFormat) {
    if (timeFormat) *timeFormat = 0;
    i32 n = TextLength(text);
    if (n == 0) return 0;
    // A leading blank rules out dates made of numbers alone and three-part dates with the month
    // name in the middle; " Mar 5" still passes.
    i32 leadingBlank = IsSpaceChar(text[0]);
    i32 i = SkipSpaces(text, 0, n);

    DateToken a{}, b{}, c{};
    i = ReadToken(text, i, n, 1, 1, &a);
    if (i < 0) return 0;
    i32 afterA = i;
    i = SkipSpaces(text, i, n);
    if (i >= n) return 0;
    SeparatorKind sep1 = SepNone, sep2 = SepNone;
    i = ReadSeparator(text, i, n, i > afterA, &sep1);
    if (i < 0 || i >= n) return 0;
    i = ReadToken(text, i, n, !a.isMonth, 1, &b);
    if (i < 0) return 0;
    i32 afterB = i;
    i = SkipSpaces(text, i, n);
    i32 parts = 3;
    double time = 0;
    i32 form = 0;
    if (i >= n) {
        parts = 2;
    } else if (i > afterB && ParseTimeText(text + i, &time, &form)) {
        // "Mar 5 10:30" ends here as two parts and a time. For a rest of "2020" ParseTimeText
        // fails without writing time or form, and the number is read as the third token.
        parts = 2;
    } else {
        i = ReadSeparator(text, i, n, i > afterB, &sep2);
        if (i < 0 || i >= n) return 0;
        i = ReadToken(text, i, n, 0, 1, &c);
        if (i < 0) return 0;
        i32 afterC = i;
        i = SkipSpaces(text, i, n);
        if (i < n) {
            if (i == afterC || !ParseTimeText(text + i, &time, &form)) return 0;
        }
    }

    Ymd ymd{};
    i32 ok = 0;
    if (parts == 3) {
        if (!a.isMonth && !b.isMonth) {
            // Numbers alone need a date separator in both gaps, so "3 5 2020" is no date.
            ok = sep1 == SepDate && sep2 == SepDate && !leadingBlank && ResolveThreeNumbers(a, b, c, &ymd);
        } else if (a.isMonth) {
            // Mon B C
            if (DateOrder == 0 && (sep2 == SepComma || (sep1 == SepComma && sep2 == SepDate)) && IsYear(c) &&
                IsDayOf(b, c.value, a.value)) {
                // "Mar 5, 2020" gets here; "Mar 5 2020" lacks the comma and does not.
                ymd = {c.value, a.value, b.value};
                ok = 1;
            }
        } else if (!leadingBlank) {
            // A Mon C
            if (DateOrder == 2) {
                if (IsYear(a) && IsDayOf(c, a.value, b.value)) ymd = {a.value, b.value, c.value}, ok = 1;
            } else {
                // Order 0 refuses a comma in either gap. Day-first order refuses only the likes of
                // "5, Mar 2020": a comma before the month and a bare blank after it.
                i32 allowed =
                    DateOrder == 0 ? sep1 != SepComma && sep2 != SepComma : !(sep1 == SepComma && sep2 == SepNone);
                if (allowed && IsYear(c) && IsDayOf(a, c.value, b.value)) ymd = {c.value, b.value, a.value}, ok = 1;
            }
        }
    } else if (sep1 != SepComma) {
        i32 year = ThisYear();
        if (b.isMonth) {
            // A Mon
            if (DateOrder == 2) {
                if (IsYear(a)) ymd = {a.value, b.value, 1}, ok = 1;
            } else if (IsDayOf(a, year, b.value)) {
                ymd = {year, b.value, a.value}, ok = 1;
            }
        } else if (a.isMonth) {
            // Mon B
            if (DateOrder == 1) {
                if (IsYear(b)) ymd = {b.value, a.value, 1}, ok = 1;
            } else if (DateOrder == 2) {
                if (IsDayOf(b, year, a.value)) ymd = {year, a.value, b.value}, ok = 1;
            } else if (IsDayOf(b, year, a.value)) {
                // "Mar 20" is 20 March of this year; "Mar 85" fails as a day and becomes 1 March
                // 1985 below.
                ymd = {year, a.value, b.value}, ok = 1;
            } else if (IsYear(b)) {
                ymd = {b.value, a.value, 1}, ok = 1;
            }
        } else if (sep1 == SepDate && !leadingBlank) {
            ok = ResolveTwoNumbers(a, b, &ymd);
        }
    }
    if (!ok) return 0;
    double s = DateToSerial(FullYear(ymd.year), ymd.month, ymd.day) + time;
    if (ActiveBookUses1904()) s -= kDate1904Offset;
    *serial = s;
    if (timeFormat) *timeFormat = form;
    return 1;
}

namespace {

// The AM/PM word at i: 0 morning, 1 afternoon, -1 none.  The whole word is
// tried first, then its first letter; only blanks may follow.
i32 ReadAmPm(const char16_t* text, i32 i, i32 n) {
    const char16_t* words[2] = {AmText ? AmText : u"", PmText ? PmText : u""};
    // Both whole words are tried before either initial. If the two words share their initial, that
    // letter alone means morning. An unset word counts as empty and never matches.
    for (i32 whole = 1; whole >= 0; --whole) {
        for (i32 w = 0; w < 2; ++w) {
            i32 len = whole ? i32(wcslen(words[w])) : (words[w][0] ? 1 : 0);
            if (len == 0 || i + len > n) continue;
            if (_wcsnicmp(text + i, words[w], size_t(len)) != 0) continue;
            if (SkipSpaces(text, i + len, n) == n) return w;
        }
    }
    return -1;
}

} // namespace

i32 ParseTimeText(const char16_t* text, double* fraction, i32* timeFormat) {
    i32 n = TextLength(text);
    if (n == 0 || !IsDigitChar(text[0])) return 0;
    i32 h = 0, m = 0, s = 0, ms = 0;
    i32 form = TimeFormHourMinute;
    i32 i = ReadDigits(text, 0, n, &h, nullptr);
    // A bare number is no time, which lets ParseDateText go on to read a year there.
    if (i < 0 || i >= n) return 0;
    i32 ampm = -1;
    i32 fractionStart = -1;
    if (IsSpaceChar(text[i])) {
        i = SkipSpaces(text, i, n);
        if (i >= n || (ampm = ReadAmPm(text, i, n)) < 0) return 0;
    } else {
        if (text[i] != TimeSeparator) return 0;
        i = SkipSpaces(text, i + 1, n);
        // Nothing need follow the separator: "3:" is read as 3:00.
        if (i < n) {
            i = ReadDigits(text, i, n, &m, nullptr);
            if (i < 0) return 0;
            if (i < n && IsSpaceChar(text[i])) {
                i = SkipSpaces(text, i, n);
                if (i < n && (ampm = ReadAmPm(text, i, n)) < 0) return 0;
            } else if (i < n && IsDecimalSeparatorChar(text[i])) {
                // A decimal separator after the second number makes the pair minutes and seconds:
                // "12:34.5" moves 34 to s and 12 to m, and h becomes 0.
                s = m;
                m = h;
                h = 0;
                fractionStart = i + 1;
            } else if (i < n && text[i] == TimeSeparator) {
                i = SkipSpaces(text, i + 1, n);
                if (i < n) {
                    i = ReadDigits(text, i, n, &s, nullptr);
                    if (i < 0) return 0;
                    form = TimeFormHourMinuteSecond;
                    if (i < n && IsSpaceChar(text[i])) {
                        i = SkipSpaces(text, i, n);
                        if (i < n && (ampm = ReadAmPm(text, i, n)) < 0) return 0;
                    } else if (i < n && IsDecimalSeparatorChar(text[i])) {
                        fractionStart = i + 1;
                    } else if (i < n) {
                        return 0;
                    }
                }
            } else if (i < n) {
                return 0;
            }
        }
    }
    if (fractionStart >= 0) {
        i32 k = fractionStart;
        double f = 0;
        i32 digits = 0;
        while (k < n && IsDigitChar(text[k])) {
            // Digits past the fifteenth are skipped, not refused, which keeps f exact in a double.
            if (digits < 15) f = f * 10 + DigitCharValue(text[k]), ++digits;
            ++k;
        }
        if (digits == 0) return 0;
        if (k < n && (!IsSpaceChar(text[k]) || SkipSpaces(text, k, n) != n)) return 0;
        double scale = 1;
        for (i32 d = 1; d < digits; ++d) scale *= 10;
        // scale is 10 to the power digits - 1: "25" gives 25 * 100 / 10 = 250 ms, and "1234" gives
        // 123.4, cut to 123.
        ms = i32(f * 100 / scale);
        form = TimeFormMinuteSecondTenths;
    }
    if (ampm >= 0) {
        if (h > 12) return 0;
        // 12 AM is hour 0, 12 PM stays 12, and 3 PM becomes 15.
        if (ampm == 0 && h == 12) h = 0;
        if (ampm == 1 && h < 12) h += 12;
        // This relies on the numbering of the time forms: with AM/PM, the hour-minute and
        // hour-minute-second forms each move down by two. The tenths form never gets here, since
        // only blanks may follow a fraction.
        form -= 2;
    }
    *fraction = TimeToDayFraction(h, m, s, ms);
    if (timeFormat) *timeFormat = form;
    return 1;
}
