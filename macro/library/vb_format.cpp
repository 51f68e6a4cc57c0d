// Format and its numeric formats: the named formats that produce numbers,
// format strings of up to three sections, and the numeric section
// formatter.  Date and time sections are in vb_datefmt.cpp.
//
// A numeric section is read twice.  The analysis pass counts the digit
// placeholders before the point (P), after it (Q) and of the exponent (X),
// and notes the scaling commas, the percent signs, grouping and the
// exponent.  The digits of the number are then worked out once: N is the
// number scaled by 10^Q and rounded half away from zero, D its decimal
// digits, of which the last F = min(Q, |D|) are fraction digits and the
// first I integer digits.  The output pass walks the section again and
// fills each placeholder from D.
#include "macro/library/vb_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/locale.h"
#include "macro/runtime/args.h"
#include "macro/library/vb_helpers.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/language/vocab.h"
#include "model/cellvalue.h"
#include "model/valuetext.h"
#include "platform/locale.h"
#include "platform/wcrt.h"

namespace {

// Sorted without regard to case, as the look-up needs.
constexpr const char16_t* kNamedFormats[16] = {
    u"Currency",    u"Fixed",       u"General Date", u"General Number", u"Long Date",  u"Long Time",
    u"Medium Date", u"Medium Time", u"On/Off",       u"Percent",        u"Scientific", u"Short Date",
    u"Short Time",  u"Standard",    u"True/False",   u"Yes/No",
};
enum : i32 {
    NfCurrency,
    NfFixed,
    NfGeneralDate,
    NfGeneralNumber,
    NfLongDate,
    NfLongTime,
    NfMediumDate,
    NfMediumTime,
    NfOnOff,
    NfPercent,
    NfScientific,
    NfShortDate,
    NfShortTime,
    NfStandard,
    NfTrueFalse,
    NfYesNo,
};

// Beyond this magnitude a scaled number no longer fits the 64-bit digit
// string; such numbers are written with 15 significant digits instead.
constexpr double kMaxScaled = 9.0e18;

// The decimal digits of n (none for 0) into digits; returns their count.
i32 DecimalDigits(i64 n, char* digits) {
    if (n <= 0) return 0;
    char tmp[24];
    i32 k = 0;
    while (n > 0) {
        tmp[k++] = char('0' + n % 10);
        n /= 10;
    }
    for (i32 i = 0; i < k; ++i) digits[i] = tmp[k - 1 - i];
    return k;
}

// The integer digits, with ThousandsSeparator between groups of three
// counted from the right when grouped.
void AppendGroupedInteger(StrBuf* buffer, i64 value, i32 grouped) {
    char digits[24];
    i32 n = DecimalDigits(value, digits);
    if (n == 0) digits[n++] = '0';
    for (i32 i = 0; i < n; ++i) {
        StrBufAppendChar(buffer, char16_t(digits[i]));
        const i32 after = n - i - 1;
        if (grouped && after > 0 && after % 3 == 0) StrBufAppendChar(buffer, ThousandsSeparator);
    }
}

// x with two decimals rounded half away from zero: the sign, the integer
// part (grouped or not), DecimalSeparator and the two decimals.
void AppendTwoDecimals(StrBuf* buffer, double x, i32 grouped) {
    const double m = std::fabs(x);
    if (!(m < kMaxScaled)) {
        StrBufAppendNumber(buffer, x);
        return;
    }
    i64 i = i64(std::trunc(m));
    i64 d = i64(std::trunc((m - double(i)) * 100.0 + 0.5));
    if (d >= 100) ++i, d = 0;
    if (x < 0) StrBufAppendChar(buffer, u'-');
    AppendGroupedInteger(buffer, i, grouped);
    StrBufAppendChar(buffer, DecimalSeparator);
    StrBufAppendChar(buffer, char16_t(u'0' + d / 10));
    StrBufAppendChar(buffer, char16_t(u'0' + d % 10));
}

void AppendScientific(StrBuf* buffer, double x) {
    if (x == 0) {
        StrBufAppendChar(buffer, u'0');
        StrBufAppendChar(buffer, DecimalSeparator);
        StrBufAppendAscii(buffer, "00E+00");
        return;
    }
    if (!std::isfinite(x)) {
        StrBufAppendNumber(buffer, x);
        return;
    }
    double m = std::fabs(x);
    i32 e = i32(std::floor(std::log10(m)));
    double mantissa = m / std::pow(10.0, e);
    i32 whole = i32(std::trunc(mantissa));
    i32 d = i32(std::trunc((mantissa - whole) * 100.0 + 0.5));
    if (d >= 100) ++whole, d = 0;
    // A mantissa that rounds up to 10 (or that log10 left just below 1) is
    // renormalised so that one digit stands before the point.
    if (whole >= 10) whole = 1, d = 0, ++e;
    if (whole < 1) {
        mantissa *= 10;
        --e;
        whole = i32(std::trunc(mantissa));
        d = i32(std::trunc((mantissa - whole) * 100.0 + 0.5));
        if (d >= 100) ++whole, d = 0;
    }
    if (x < 0) StrBufAppendChar(buffer, u'-');
    StrBufAppendChar(buffer, char16_t(u'0' + whole));
    StrBufAppendChar(buffer, DecimalSeparator);
    StrBufAppendChar(buffer, char16_t(u'0' + d / 10));
    StrBufAppendChar(buffer, char16_t(u'0' + d % 10));
    StrBufAppendChar(buffer, u'E');
    StrBufAppendChar(buffer, e < 0 ? u'-' : u'+');
    if (std::abs(e) < 10) StrBufAppendChar(buffer, u'0');
    StrBufAppendInt(buffer, std::abs(e));
}

i32 IsPlaceholder(char16_t c) { return c == u'#' || c == u'0'; }
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Whether text[i, length) begins with the lower-case ASCII word, ignoring case.
i32 StartsWithNoCase(const char16_t* text, i32 i, i32 length, const char* word) {
    for (i32 k = 0; word[k] != 0; ++k)
        if (i + k >= length || Lower(text[i + k]) != char16_t(word[k])) return 0;
    return 1;
}

enum : i32 { SectionLiteral, SectionNumeric, SectionDateTime };

// The kind of a section by its first deciding character outside quotes.
i32 ClassifySection(const char16_t* s, i32 length) {
    i32 quoted = 0;
    for (i32 i = 0; i < length; ++i) {
        const char16_t c = s[i];
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (c == u'#' || c == u'.' || c == u'0') return SectionNumeric;
        switch (Lower(c)) {
            case u'/':
            case u':':
            case u'c':
            case u'd':
            case u'h':
            case u'm':
            case u'n':
            case u'q':
            case u's':
            case u'w':
            case u'y': return SectionDateTime;
            case u'a':
                if (StartsWithNoCase(s, i, length, "am/pm") || StartsWithNoCase(s, i, length, "a/p") ||
                    StartsWithNoCase(s, i, length, "ampm"))
                    return SectionDateTime;
                break;
            case u't':
                if (StartsWithNoCase(s, i, length, "ttttt")) return SectionDateTime;
                break;
            default: break;
        }
    }
    return SectionLiteral;
}

// What the analysis pass learns of a numeric section.
struct NumericSection {
    i32 integerPlaceholders; // P
    i32 decimalPlaceholders; // Q
    i32 exponentDigits;      // X
    i32 grouping;
    i32 exponentAt; // index of the deciding E or e, -1 without one
    double scale;   // the factor of the scaling commas and percent signs
};

// The comma at i (after a placeholder, before the point) scales when the
// end of the section or a point comes before any placeholder.
i32 CommaScales(const char16_t* s, i32 i, i32 length) {
    i32 quoted = 0;
    for (i32 k = i + 1; k < length; ++k) {
        if (s[k] == u'"') quoted = !quoted;
        if (quoted) continue;
        if (IsPlaceholder(s[k])) return 0;
        if (s[k] == u'.') return 1;
    }
    return 1;
}

void AnalyseNumericSection(const char16_t* s, i32 length, NumericSection* a) {
    *a = NumericSection{0, 0, 0, 0, -1, 1.0};
    i32 quoted = 0, placeholder = 0, point = 0;
    for (i32 i = 0; i < length; ++i) {
        const char16_t c = s[i];
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (IsPlaceholder(c)) {
            placeholder = 1;
            if (a->exponentAt >= 0) continue;
            if (point)
                ++a->decimalPlaceholders;
            else
                ++a->integerPlaceholders;
        } else if (c == u'.' && !point) {
            point = placeholder = 1;
        } else if (c == u',' && placeholder && !point) {
            if (CommaScales(s, i, length))
                a->scale /= 1000.0;
            else
                a->grouping = 1;
        } else if (c == u'%' && placeholder) {
            a->scale *= 100.0;
        } else if ((c == u'E' || c == u'e') && placeholder && a->exponentAt < 0 && i + 1 < length &&
                   (s[i + 1] == u'+' || s[i + 1] == u'-')) {
            a->exponentAt = i;
            i32 k = i + 2;
            while (k < length && IsPlaceholder(s[k])) ++k;
            a->exponentDigits = k - (i + 2);
            i = k - 1;
        }
    }
}

// N, D, F and I of the magnitude m with Q decimal placeholders.
struct SectionDigits {
    char digits[24];
    i32 count;    // |D|
    i32 fraction; // F
    i32 integer;  // I
};

i32 ComputeDigits(double m, i32 q, SectionDigits* d) {
    const double scaled = m * std::pow(10.0, q) + 0.5;
    if (!(scaled < kMaxScaled)) return 0;
    d->count = DecimalDigits(i64(std::trunc(scaled)), d->digits);
    d->fraction = q < d->count ? q : d->count;
    d->integer = d->count - d->fraction;
    return 1;
}

} // namespace

i32 FindNamedFormat(const char16_t* name) {
    if (name == nullptr) return -1;
    return FindSortedStringNoCase(kNamedFormats, 16, name);
}

void FormatNamedFormat(StrBuf* buffer, i32 index, double x) {
    switch (index) {
        case NfCurrency:
            StrBufAppend(buffer, CurrencySymbol);
            AppendTwoDecimals(buffer, x, 1);
            break;
        case NfFixed: AppendTwoDecimals(buffer, x, 0); break;
        case NfStandard: AppendTwoDecimals(buffer, x, 1); break;
        case NfPercent:
            AppendTwoDecimals(buffer, x * 100.0, 0);
            StrBufAppendChar(buffer, u'%');
            break;
        case NfScientific: AppendScientific(buffer, x); break;
        case NfGeneralNumber: StrBufAppendNumber(buffer, x); break;
        case NfOnOff: StrBufAppend(buffer, x != 0 ? u"On" : u"Off"); break;
        case NfTrueFalse: StrBufAppend(buffer, x != 0 ? u"True" : u"False"); break;
        case NfYesNo: StrBufAppend(buffer, x != 0 ? u"Yes" : u"No"); break;
        case NfGeneralDate: FormatGeneralDate(buffer, x); break;
        case NfLongDate: FormatLongDate(buffer, x); break;
        case NfMediumDate: FormatMediumDate(buffer, x); break;
        case NfShortDate: FormatShortDate(buffer, x); break;
        case NfLongTime: FormatLocaleTime(buffer, x); break;
        case NfMediumTime: FormatMediumTime(buffer, x); break;
        case NfShortTime: FormatShortTime(buffer, x); break;
        default: break;
    }
}

void FormatWithUserFormat(StrBuf* buffer, const char16_t* format, double x) {
    if (format == nullptr) format = u"";
    // Up to three sections are looked at; a fourth and later are ignored.
    i32 start[3] = {0, 0, 0}, length[3] = {0, 0, 0};
    i32 sections = 1, quoted = 0, i = 0;
    for (; format[i] != 0; ++i) {
        if (format[i] == u'"') quoted = !quoted;
        if (format[i] != u';' || quoted) continue;
        length[sections - 1] = i - start[sections - 1];
        if (sections == 3) break;
        start[sections++] = i + 1;
    }
    if (format[i] == 0) length[sections - 1] = i - start[sections - 1];

    i32 chosen = 0;
    if (x < 0 && sections >= 2 && length[1] > 0) {
        StrBufAppendChar(buffer, u'-');
        chosen = 1;
    } else if (x == 0 && sections >= 3 && length[2] > 0) {
        chosen = 2;
    }
    const char16_t* s = format + start[chosen];
    const i32 n = length[chosen];
    switch (ClassifySection(s, n)) {
        case SectionNumeric:
            if (x < 0 && chosen == 0) StrBufAppendChar(buffer, u'-');
            FormatNumberSection(buffer, s, n, std::fabs(x));
            break;
        case SectionDateTime: FormatDateTimeSection(buffer, s, n, x); break;
        default: StrBufAppendN(buffer, s, n); break;
    }
}

void FormatNumberSection(StrBuf* buffer, const char16_t* s, i32 length, double m) {
    NumericSection a;
    AnalyseNumericSection(s, length, &a);
    m *= a.scale;
    const i32 P = a.integerPlaceholders, Q = a.decimalPlaceholders;
    SectionDigits d;
    if (!ComputeDigits(m, Q, &d)) {
        StrBufAppendNumber(buffer, m);
        return;
    }
    // The exponent puts as many integer digits as there are integer
    // placeholders; it is found from the magnitude (a number below 1 has no
    // integer digit to count) and raised once more when rounding carries
    // into a further digit.  Zero keeps the exponent 0.
    i32 e = 0;
    if (a.exponentAt >= 0 && m > 0) {
        e = i32(std::floor(std::log10(m))) + 1 - P;
        for (i32 pass = 0; pass < 2; ++pass) {
            if (!ComputeDigits(m / std::pow(10.0, e), Q, &d)) {
                StrBufAppendNumber(buffer, m);
                return;
            }
            if (d.integer <= P) break;
            ++e;
        }
    }
    // The decimal placeholders in order, for the look-ahead of '#'.
    char16_t decimalKinds[256];
    i32 kinds = 0;
    {
        i32 quoted = 0, point = 0;
        for (i32 i = 0; i < length && (a.exponentAt < 0 || i < a.exponentAt); ++i) {
            if (s[i] == u'"') quoted = !quoted;
            if (quoted) continue;
            if (s[i] == u'.')
                point = 1;
            else if (point && IsPlaceholder(s[i]) && kinds < 256)
                decimalKinds[kinds++] = s[i];
        }
    }
    auto fractionDigit = [&](i32 q) -> char {
        const i32 k = q - Q + d.fraction;
        return k < 0 ? '0' : d.digits[d.integer + k];
    };

    i32 quoted = 0, placeholder = 0, point = 0, afterExponent = 0, zeroSeen = 0;
    i32 p = 0, q = 0;
    for (i32 i = 0; i < length; ++i) {
        const char16_t c = s[i];
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) {
            StrBufAppendChar(buffer, c);
            continue;
        }
        if (IsPlaceholder(c)) {
            placeholder = 1;
            if (afterExponent) continue;
            if (point) {
                if (q < Q) {
                    const char digit = fractionDigit(q);
                    i32 blank = 0;
                    if (c == u'#') {
                        blank = 1;
                        for (i32 k = q + 1; k < Q && k < kinds; ++k)
                            if (decimalKinds[k] == u'0') blank = 0;
                        for (i32 k = q; k < Q && blank; ++k)
                            if (fractionDigit(k) != '0') blank = 0;
                    }
                    StrBufAppendChar(buffer, blank ? u' ' : char16_t(digit));
                }
                ++q;
                continue;
            }
            if (p == 0) {
                for (i32 k = 0; k < d.integer - P; ++k) {
                    StrBufAppendChar(buffer, char16_t(d.digits[k]));
                    const i32 after = d.integer - k - 1;
                    if (a.grouping && after > 0 && after % 3 == 0) StrBufAppendChar(buffer, ThousandsSeparator);
                }
            }
            const i32 k = d.integer - P + p;
            i32 written = 1;
            if (k >= 0)
                StrBufAppendChar(buffer, char16_t(d.digits[k]));
            else if (c == u'0' || zeroSeen)
                StrBufAppendChar(buffer, u'0');
            else {
                StrBufAppendChar(buffer, u' ');
                written = 0;
            }
            if (c == u'0') zeroSeen = 1;
            const i32 still = P - p - 1;
            if (written && a.grouping && still > 0 && still % 3 == 0) StrBufAppendChar(buffer, ThousandsSeparator);
            ++p;
            continue;
        }
        if (c == u'.' && !point) {
            if (p == 0) {
                for (i32 k = 0; k < d.integer; ++k) {
                    StrBufAppendChar(buffer, char16_t(d.digits[k]));
                    const i32 after = d.integer - k - 1;
                    if (a.grouping && after > 0 && after % 3 == 0) StrBufAppendChar(buffer, ThousandsSeparator);
                }
            }
            StrBufAppendChar(buffer, DecimalSeparator);
            point = placeholder = 1;
            continue;
        }
        if (c == u',') {
            if (!placeholder) StrBufAppendChar(buffer, u',');
            continue;
        }
        if (i == a.exponentAt) {
            StrBufAppendChar(buffer, c);
            if (s[i + 1] == u'+')
                StrBufAppendChar(buffer, e < 0 ? u'-' : u'+');
            else if (e < 0)
                StrBufAppendChar(buffer, u'-');
            char digits[16];
            const i32 n = snprintf(digits, sizeof digits, "%d", std::abs(e));
            for (i32 k = n; k < a.exponentDigits; ++k) StrBufAppendChar(buffer, u'0');
            StrBufAppendAscii(buffer, digits);
            i += 1 + a.exponentDigits;
            afterExponent = 1;
            continue;
        }
        StrBufAppendChar(buffer, c);
    }
}

// ---- Format, FormatNumber, FormatCurrency, FormatPercent ---------------------------

namespace {

constexpr i32 kErrTypeMismatch = 13;

// A numeric item of the user's locale read now ("1" and the like), or
// fallback when the locale gives none.
i32 LocaleDigit(LCTYPE item, i32 fallback) {
    char16_t text[8] = {0};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, 8) == 0 || text[0] < u'0' || text[0] > u'9') return fallback;
    i32 v = 0;
    for (i32 i = 0; text[i] >= u'0' && text[i] <= u'9' && i < 4; ++i) v = v * 10 + (text[i] - u'0');
    return v;
}

// An optional numeric argument as a double: the default when Missing.
i32 OptionalDouble(MacroContext* context, MacroToken handle, double fallback, double* x) {
    if (IsMissingArg(handle)) {
        *x = fallback;
        return 1;
    }
    return MacroValueToDouble(context, handle, x);
}

// The integer digits of the whole number w (not negative), grouped or not.
void AppendWholeDigits(StrBuf* buffer, double w, i32 grouped) {
    char digits[400];
    const i32 n = snprintf(digits, sizeof digits, "%.0f", w);
    for (i32 i = 0; i < n; ++i) {
        StrBufAppendChar(buffer, char16_t(digits[i]));
        const i32 after = n - i - 1;
        if (grouped && after > 0 && after % 3 == 0) StrBufAppendChar(buffer, ThousandsSeparator);
    }
}

} // namespace

void VbFormat(MacroContext* context, MacroToken word) {
    static const char16_t* const names[] = {u"Expression", u"Format", u"FirstDayOfWeek", u"FirstWeekOfYear"};
    MacroToken slots[4];
    if (!FetchMacroArgs(context, 1, 4, names, slots) || context->pendingError != 0) return;
    CellValue value{};
    const i32 read = HandleToCellValue(context, slots[0], &value);
    if (context->pendingError != 0) {
        ClearValue(&value);
        return;
    }
    if (!read || (value.tag != ValNumber && value.tag != ValString)) {
        ClearValue(&value);
        context->pendingError = kErrTypeMismatch;
        return;
    }
    char16_t* format = nullptr;
    if (!IsMissingArg(slots[1]) && !MacroValueToString(context, slots[1], &format)) {
        ClearValue(&value);
        return;
    }
    StrBuf text{};
    if (value.tag == ValNumber) {
        if (format == nullptr) {
            StrBufAppendNumber(&text, value.number);
        } else {
            const i32 named = FindNamedFormat(format);
            if (named >= 0)
                FormatNamedFormat(&text, named, value.number);
            else
                FormatWithUserFormat(&text, format, value.number);
        }
    } else if (format == nullptr) {
        // The text formats of the language are not supported: a text with a
        // format string gives the empty text.
        StrBufAppend(&text, value.text);
    }
    PushString(context, MacroTextResultType(word), StrBufCStr(&text));
    StrBufClear(&text, 1);
    FreeBlock(&format);
    ClearValue(&value);
}

void FormatNumericStyle(MacroContext* context, i32 style) {
    static const char16_t* const names[] = {u"Expression", u"NumDigitsAfterDecimal", u"IncludeLeadingDigit",
                                            u"UseParensForNegativeNumbers", u"GroupDigits"};
    MacroToken slots[5];
    if (!FetchMacroArgs(context, 1, 5, names, slots) || context->pendingError != 0) return;
    double x = 0, digits = 0, leading = 0, parens = 0, group = 0;
    if (!MacroValueToDouble(context, slots[0], &x) || !OptionalDouble(context, slots[1], -1, &digits) ||
        !OptionalDouble(context, slots[2], -2, &leading) || !OptionalDouble(context, slots[3], -2, &parens) ||
        !OptionalDouble(context, slots[4], -2, &group))
        return;
    const i32 negative = x < 0;
    double m = std::fabs(x);
    if (style == 2) m *= 100.0;
    i32 n = MacroTruncToInt(digits);
    if (n == -1) n = LocaleDigit(LOCALE_ICURRDIGITS, 2);
    // Below -1 nothing is asked for; beyond 99 no number has digits left.
    if (n < 0) n = 0;
    if (n > 99) n = 99;
    const i32 leadingDigit = leading == -2 ? LocaleDigit(LOCALE_ILZERO, 1) == 1 : leading != 0;
    const i32 useParens = parens == -2 ? LocaleDigit(LOCALE_INEGNUMBER, 1) == 0 : parens != 0;
    const i32 grouped = group == -2 ? 1 : group != 0;

    // Rounded half away from zero to n decimals: the whole part and the n
    // fraction digits.
    char fraction[128] = {0};
    double whole = 0;
    const double scaled = m * std::pow(10.0, n) + 0.5;
    if (scaled < kMaxScaled) {
        i64 all = i64(std::trunc(scaled));
        for (i32 k = n - 1; k >= 0; --k) {
            fraction[k] = char('0' + all % 10);
            all /= 10;
        }
        whole = double(all);
    } else {
        char text[512];
        snprintf(text, sizeof text, "%.*f", n, m);
        const char* point = strchr(text, '.');
        if (point != nullptr) {
            memcpy(fraction, point + 1, size_t(n));
            whole = std::trunc(m);
        } else {
            whole = std::round(m);
        }
    }
    StrBuf out{};
    if (negative) StrBufAppendChar(&out, useParens ? u'(' : u'-');
    if (style == 1) StrBufAppend(&out, CurrencySymbol);
    if (whole > 0 || leadingDigit) AppendWholeDigits(&out, whole, grouped);
    if (n > 0) {
        StrBufAppendChar(&out, DecimalSeparator);
        for (i32 k = 0; k < n; ++k) StrBufAppendChar(&out, char16_t(fraction[k]));
    }
    if (style == 2) StrBufAppendChar(&out, u'%');
    if (negative && useParens) StrBufAppendChar(&out, u')');
    PushString(context, MacroTypeString, StrBufCStr(&out));
    StrBufClear(&out, 1);
}

void VbFormatNumber(MacroContext* context) { FormatNumericStyle(context, 0); }
void VbFormatCurrency(MacroContext* context) { FormatNumericStyle(context, 1); }
void VbFormatPercent(MacroContext* context) { FormatNumericStyle(context, 2); }

void VbFormatDateTime(MacroContext* context) {
    static const char16_t* const names[] = {u"Expression", u"NamedFormat"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 1, 2, names, slots) || context->pendingError != 0) return;
    double x = 0;
    i32 named = 0;
    if (!MacroValueToDouble(context, slots[0], &x)) return;
    if (!IsMissingArg(slots[1]) && !MacroArgToInt(context, slots[1], &named)) return;
    StrBuf text{};
    switch (named) {
        case 0: FormatGeneralDate(&text, x); break;
        case 1: FormatLongDate(&text, x); break;
        case 2: FormatShortDate(&text, x); break;
        case 3: FormatLocaleTime(&text, x); break;
        case 4: FormatShortTime(&text, x); break;
        default: context->pendingError = ErrTypeMismatch; return;
    }
    PushString(context, MacroTypeString, StrBufCStr(&text));
    StrBufClear(&text, 1);
}
