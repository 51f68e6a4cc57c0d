// Number, fraction, word and month readers of the lexer, and NumberToText.
//
// Numbers are read digit by digit keeping at most 15 significant digits, the
// precision that the whole program keeps; the significant digits are
// gathered as one exact integer and scaled by a power of ten once, so that a
// typed decimal becomes the double nearest to it (0.7 typed is the 0.7 of
// the compiler, not a sum of tenths and hundredths).
#include "formula/lexer_number.h"

#include <cmath>
#include <cstdio>

#include "model/cellvalue.h"
#include "platform/wcrt.h"

// Full names fill entries 0 to 11 and abbreviations 12 to 23, so EnglishMonthNames + 12 serves as
// a list of its own and both halves give the same month index: October is entry 9, Oct entry 21.
const char16_t* const EnglishMonthNames[24] = {
    u"January", u"February", u"March", u"April",   u"May",      u"June",     u"July", u"August",
    u"September", u"October", u"November", u"December", u"Jan", u"Feb",     u"Mar",  u"Apr",
    u"May",     u"Jun",      u"Jul",   u"Aug",     u"Sep",      u"Oct",      u"Nov",  u"Dec"};

// text[end] is not read, and a result equal to end tells the readers below that nothing but blanks
// was left.
i32 SkipSpaces(const char16_t* text, i32 i, i32 end) {
    while (i < end && IsSpaceChar(text[i])) ++i;
    return i;
}

i32 SkipBlanksAndLineFeeds(const char16_t* text, i32 i, i32 end) {
    while (i < end && (IsSpaceChar(text[i]) || IsLineFeedChar(text[i]))) ++i;
    return i;
}

i32 FindCharIndex(const char16_t* text, char16_t c, i32 from) {
    if (text == nullptr || from < 0) return -1;
    // Walks up to from first, so that a start beyond the terminator gives -1 instead of a read
    // past the string.
    for (i32 i = 0; i < from; ++i)
        if (text[i] == 0) return -1;
    for (i32 i = from; text[i]; ++i)
        if (text[i] == c) return i;
    return -1;
}

namespace {

// 1e22 is the largest power of ten that a double holds exactly, which is why the table stops
// there.
const double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// mantissa x 10^p: one correctly rounded operation while both factors are
// exact, the library power otherwise (split so that 10^p itself neither
// overflows nor loses its digits to the subnormal range too early).
double ScaleByPowerOfTen(double mantissa, i64 p) {
    if (mantissa == 0) return 0;
    if (p >= 0 && p <= 22) return mantissa * kPowersOfTen[p];
    // Dividing by an exact power rounds once, whereas multiplying by an inexact 0.1 would round
    // twice: 0.7 arrives as 7 with p = -1 and becomes 7 / 10.
    if (p < 0 && p >= -22) return mantissa / kPowersOfTen[-p];
    if (p > 400) return mantissa * HUGE_VAL;
    // The mantissa has at most 15 digits, so the product would lie below 1e-685, far under the
    // smallest double.
    if (p < -700) return 0;
    // Scaling in two steps: for p = -310 the mantissa is multiplied by 1e-10 and then by 1e-300,
    // so the power itself stays a normal number.
    if (p < -300) return (mantissa * std::pow(10.0, double(p + 300))) * 1e-300;
    return mantissa * std::pow(10.0, double(p));
}

}  // namespace

// Succeeds when the whole span is one number, blanks at both ends allowed. The caller must go by
// the result and not by value, which is also written when the number turns out too large or too
// small.
i32 ParseNumberSpan(const char16_t* text, i32 start, i32 end, double* value, i32 allowThousands) {
    if (text == nullptr) return 0;
    i32 i = SkipSpaces(text, start, end);
    i32 negative = 0;
    if (i < end && (IsPlusChar(text[i]) || IsMinusChar(text[i]))) {
        negative = IsMinusChar(text[i]);
        i = SkipSpaces(text, i + 1, end);
    }
    if (i >= end) return 0;
    // A decimal separator may open the number when a digit follows it: with a point as separator,
    // ".5" is read and "." refused.
    if (!IsDigitChar(text[i]) && !(IsDecimalSeparatorChar(text[i]) && i + 1 < end && IsDigitChar(text[i + 1])))
        return 0;

    // Up to 15 significant digits as an exact integer; power is the decimal
    // exponent that scales it (integer digits beyond the 15th count as
    // zeros, fraction digits beyond it are dropped).
    double digits = 0;
    i32 significant = 0;
    i64 power = 0;
    while (i < end) {
        char16_t c = text[i];
        if (IsDigitChar(c)) {
            if (significant < 15) {
                digits = digits * 10 + DigitCharValue(c);
            } else {
                ++power;
            }
            // Counting starts at the first non-zero digit, so leading zeros do not use up the 15
            // places. The 16 digits 1234567890123456 leave digits at 123456789012345 and power at
            // 1.
            if (digits != 0) ++significant;
            ++i;
            continue;
        }
        // A thousands separator needs a digit before it and exactly three after it. With a comma,
        // "1,234,567" passes, while "1,23" and "1,2345" end the loop at the comma and are refused
        // further down.
        if (allowThousands && c == ThousandsSeparator && i > start && IsDigitChar(text[i - 1]) && i + 3 < end &&
            IsDigitChar(text[i + 1]) && IsDigitChar(text[i + 2]) && IsDigitChar(text[i + 3]) &&
            (i + 4 >= end || !IsDigitChar(text[i + 4]))) {
            ++i;
            continue;
        }
        break;
    }
    if (i < end && IsDecimalSeparatorChar(text[i])) {
        ++i;
        while (i < end && IsDigitChar(text[i])) {
            if (significant < 15) {
                digits = digits * 10 + DigitCharValue(text[i]);
                // Each fraction digit that is kept lowers the power, zeros included: 0.05 gives
                // digits 5 and power -2.
                --power;
            }
            if (digits != 0) ++significant;
            ++i;
        }
    }
    i = SkipSpaces(text, i, end);
    i64 exponent = 0;
    if (i < end) {
        if (text[i] != u'E' && text[i] != u'e') return 0;
        i = SkipSpaces(text, i + 1, end);
        i32 expNegative = 0;
        if (i < end && (IsPlusChar(text[i]) || IsMinusChar(text[i]))) {
            expNegative = IsMinusChar(text[i]);
            i = SkipSpaces(text, i + 1, end);
        }
        if (i >= end || !IsDigitChar(text[i])) return 0;
        while (i < end && IsDigitChar(text[i])) {
            // Further exponent digits are skipped once the value reaches 100000, which keeps it
            // from overflowing; such an exponent is already far outside the range of a double.
            if (exponent < 100000) exponent = exponent * 10 + DigitCharValue(text[i]);
            ++i;
        }
        if (SkipSpaces(text, i, end) != end) return 0;
        if (expNegative) exponent = -exponent;
    }
    double v = ScaleByPowerOfTen(digits, power + exponent);
    if (negative) v = -v;
    *value = v;
    if (!std::isfinite(v)) return 0;
    // A number with a non-zero digit that scaled down to zero, such as 1E-400, is refused and not
    // read as 0.
    if (significant > 0 && v == 0) return 0;
    return 1;
}

// Reads a whole part, blanks, a numerator, a slash and a denominator: "1 3/4" gives 1.75 with one
// denominator digit. The whole part is required, so "3/4" alone fails.
i32 ParseFractionText(const char16_t* text, i32 start, i32 end, double* value, i32* denominatorDigits) {
    if (text == nullptr) return 0;
    i32 i = SkipSpaces(text, start, end);
    i32 negative = 0;
    if (i < end && (IsPlusChar(text[i]) || IsMinusChar(text[i]))) {
        negative = IsMinusChar(text[i]);
        i = SkipSpaces(text, i + 1, end);
    }
    double whole = 0, numerator = 0, denominator = 0;
    i32 nonZero = 0, denDigits = 0;
    if (i >= end || !IsDigitChar(text[i])) return 0;
    while (i < end && IsDigitChar(text[i])) {
        nonZero |= DigitCharValue(text[i]) != 0;
        whole = whole * 10 + DigitCharValue(text[i++]);
    }
    if (i >= end || !IsSpaceChar(text[i])) return 0;
    i = SkipSpaces(text, i, end);
    if (i >= end || !IsDigitChar(text[i])) return 0;
    while (i < end && IsDigitChar(text[i])) {
        nonZero |= DigitCharValue(text[i]) != 0;
        numerator = numerator * 10 + DigitCharValue(text[i++]);
    }
    if (i >= end || !IsAnySlashChar(text[i])) return 0;
    ++i;
    if (i >= end || !IsDigitChar(text[i])) return 0;
    while (i < end && IsDigitChar(text[i])) {
        i32 d = DigitCharValue(text[i++]);
        // Leading zeros of the denominator are not counted: "1 1/08" reports one digit.
        if (d != 0 || denDigits > 0) ++denDigits;
        denominator = denominator * 10 + d;
    }
    if (SkipSpaces(text, i, end) != end) return 0;
    if (denominator == 0) return 0;
    double v = whole + numerator / denominator;
    // The sign covers the whole sum, so "-1 1/2" is -1.5 and not -0.5.
    if (negative) v = -v;
    *value = v;
    if (!std::isfinite(v)) return 0;
    if (nonZero && v == 0) return 0;
    if (denominatorDigits) *denominatorDigits = denDigits;
    return 1;
}

i32 MatchBooleanText(const char16_t* text, u32* b) {
    if (text == nullptr) return 0;
    i32 language = CurrentLanguage >= 0 && CurrentLanguage < InterfaceLanguageCount ? CurrentLanguage : 0;
    for (u32 k = 0; k < 2; ++k) {
        // The whole text must match, blanks included. The position in the language's pair is the
        // value handed back, so the order of BooleanTexts matters.
        if (_wcsicmp(text, BooleanTexts[language * 2 + k]) == 0) {
            if (b) *b = k;
            return 1;
        }
    }
    return 0;
}

i32 MatchErrorText(const char16_t* text, u32* code) {
    if (text == nullptr) return 0;
    i32 language = CurrentLanguage >= 0 && CurrentLanguage < InterfaceLanguageCount ? CurrentLanguage : 0;
    for (u32 k = 0; k < 8; ++k) {
        // The code is the position in the language's block of eight, so the order of ErrorTexts
        // defines the codes.
        if (_wcsicmp(text, ErrorTexts[language * 8 + k]) == 0) {
            if (code) *code = k;
            return 1;
        }
    }
    return 0;
}

namespace {

// The entry of the list that is a case-insensitive prefix of text.
i32 MatchMonthList(const char16_t* text, const char16_t* const* names, i32* length) {
    for (i32 m = 0; m < 12; ++m) {
        const char16_t* name = names[m];
        // An empty name would compare equal over zero characters and match any text.
        if (name == nullptr || name[0] == 0) continue;
        size_t n = wcslen(name);
        if (_wcsnicmp(text, name, n) == 0) {
            if (length) *length = i32(n);
            return m;
        }
    }
    return 12;
}

}  // namespace

// Gives the month as 0 to 11, or 12 for no match. Full names are tried before abbreviations, so
// that "January" reports length 7 and does not stop after "Jan".
i32 MatchMonthName(const char16_t* text, i32* length) {
    if (text == nullptr || text[0] == 0) return 12;
    i32 m = MatchMonthList(text, MonthNames, length);
    if (m < 12) return m;
    if (CurrentLanguage == LanguageJapanese) {
        m = MatchMonthList(text, EnglishMonthNames, length);
        if (m < 12) return m;
    }
    // Abbreviations that start with the digit 1 are numbers rather than names and would match the
    // digits of ordinary input.
    if (!(MonthAbbrevs[0] && MonthAbbrevs[0][0] == u'1')) {
        m = MatchMonthList(text, MonthAbbrevs, length);
        if (m < 12) return m;
    }
    if (CurrentLanguage == LanguageJapanese) return MatchMonthList(text, EnglishMonthNames + 12, length);
    return 12;
}

// The text lives in one static buffer, so a caller that needs it beyond the next call must copy
// it.
const char16_t* NumberToText(double value, i32 precision) {
    static char16_t buffer[38];
    if (value == 0) value = 0;  // no "-0"
    if (precision < 1) precision = 1;
    if (precision > 30) precision = 30;
    // Whole numbers that fit the precision print as their digits, which is
    // what "%G" gives them; this is the common case of the grid.
    if (precision >= 15 && value == std::floor(value) && std::fabs(value) < 1e15) {
        char digits[20];
        i64 n = i64(value);
        u64 u = n < 0 ? u64(-n) : u64(n);
        i32 k = 0;
        // The digits come out last first and are reversed below; running the body at least once
        // gives "0" for zero.
        do {
            digits[k++] = char('0' + u % 10);
            u /= 10;
        } while (u);
        i32 o = 0;
        if (n < 0) buffer[o++] = u'-';
        while (k) buffer[o++] = char16_t(digits[--k]);
        buffer[o] = 0;
        return buffer;
    }
    char text[64];
    i32 n = std::snprintf(text, sizeof text, "%-.*G", precision, value);
    if (n < 0) n = 0;
    if (n > 37) n = 37;
    i32 point = -1, hasE = 0;
    for (i32 i = 0; i < n; ++i) {
        buffer[i] = char16_t(u8(text[i]));
        if (text[i] == '.') point = i;
        if (text[i] == 'E') hasE = 1;
    }
    buffer[n] = 0;
    if (point < 0) return buffer;
    buffer[point] = DecimalSeparator;
    // Must come before the trimming, which would take the last zero of an exponent and turn
    // 1.5E+20 into 1.5E+2.
    if (hasE) return buffer;
    while (n > point + 1 && IsZeroChar(buffer[n - 1])) --n;
    // No fraction digit is left, so the separator goes too.
    if (n == point + 1) --n;
    buffer[n] = 0;
    return buffer;
}
