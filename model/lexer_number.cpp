// Number, fraction, word and month readers of the lexer, and NumberToText.
//
// Numbers are read digit by digit keeping at most 15 significant digits, the
// precision that the whole program keeps; the significant digits are
// gathered as one exact integer and scaled by a power of ten once, so that a
// typed decimal becomes the double nearest to it (0.7 typed is the 0.7 of
// the compiler, not a sum of tenths and hundredths).
#include "model/lexer_number.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/numbertext.h"
#include "model/valuewords.h"
#include "platform/wcrt.h"

const char16_t* const EnglishMonthNames[24] = {
    u"January",   u"February", u"March",    u"April",    u"May", u"June", u"July", u"August",
    u"September", u"October",  u"November", u"December", u"Jan", u"Feb",  u"Mar",  u"Apr",
    u"May",       u"Jun",      u"Jul",      u"Aug",      u"Sep", u"Oct",  u"Nov",  u"Dec"};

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
    for (i32 i = 0; i < from; ++i)
        if (text[i] == 0) return -1;
    for (i32 i = from; text[i]; ++i)
        if (text[i] == c) return i;
    return -1;
}

namespace {

const double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// mantissa x 10^p: one correctly rounded operation while both factors are
// exact, the library power otherwise (split so that 10^p itself neither
// overflows nor loses its digits to the subnormal range too early).
double ScaleByPowerOfTen(double mantissa, i64 p) {
    if (mantissa == 0) return 0;
    if (p >= 0 && p <= 22) return mantissa * kPowersOfTen[p];
    if (p < 0 && p >= -22) return mantissa / kPowersOfTen[-p];
    if (p > 400) return mantissa * HUGE_VAL;
    if (p < -700) return 0;
    if (p < -300) return (mantissa * std::pow(10.0, double(p + 300))) * 1e-300;
    return mantissa * std::pow(10.0, double(p));
}

} // namespace

namespace {

// A number span read: its first 15 significant digits as an exact integer,
// the power of ten that scales them (the exponent written included), its
// sign, how many significant digits it has and whether any digit past the
// 15th was passed over.
struct NumberScan {
    double digits = 0;
    i64 power = 0;
    i32 negative = 0, significant = 0, dropped = 0;
};

// 0 when the span is no number.
[[gnu::always_inline]] inline i32 ScanNumberSpan(const char16_t* text, i32 start, i32 end, i32 allowThousands,
                                                 NumberScan* out) {
    if (text == nullptr) return 0;
    NumberScan& n = *out;
    i32 i = SkipSpaces(text, start, end);
    if (i < end && (IsPlusChar(text[i]) || IsMinusChar(text[i]))) {
        n.negative = IsMinusChar(text[i]);
        i = SkipSpaces(text, i + 1, end);
    }
    if (i >= end) return 0;
    if (!IsDigitChar(text[i]) && !(IsDecimalSeparatorChar(text[i]) && i + 1 < end && IsDigitChar(text[i + 1])))
        return 0;

    // Up to 15 significant digits as an exact integer; power is the decimal
    // exponent that scales it (integer digits beyond the 15th count as
    // zeros, fraction digits beyond it are dropped).
    while (i < end) {
        char16_t c = text[i];
        if (IsDigitChar(c)) {
            if (n.significant < 15) {
                n.digits = n.digits * 10 + DigitCharValue(c);
            } else {
                ++n.power;
                n.dropped = 1;
            }
            if (n.digits != 0) ++n.significant;
            ++i;
            continue;
        }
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
            if (n.significant < 15) {
                n.digits = n.digits * 10 + DigitCharValue(text[i]);
                --n.power;
            } else {
                n.dropped = 1;
            }
            if (n.digits != 0) ++n.significant;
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
            if (exponent < 100000) exponent = exponent * 10 + DigitCharValue(text[i]);
            ++i;
        }
        if (SkipSpaces(text, i, end) != end) return 0;
        if (expNegative) exponent = -exponent;
    }
    n.power += exponent;
    return 1;
}

// The scanned number scaled by 10^extra: 0 when it is out of range, or is
// zero though it has significant digits.
inline i32 ScaledNumber(const NumberScan& n, i64 extra, double* value) {
    double v = ScaleByPowerOfTen(n.digits, n.power + extra);
    if (n.negative) v = -v;
    *value = v;
    if (!std::isfinite(v)) return 0;
    if (n.significant > 0 && v == 0) return 0;
    return 1;
}

} // namespace

i32 ExactNumberShortcut = 1;

i32 ParseNumberSpan(const char16_t* text, i32 start, i32 end, double* value, i32 allowThousands) {
    NumberScan n;
    return ScanNumberSpan(text, start, end, allowThousands, &n) && ScaledNumber(n, 0, value);
}

i32 ParseExactNumberSpan(const char16_t* text, i32 start, i32 end, double* value, i32 allowThousands, i32 power10) {
    NumberScan scan;
    if (!ScanNumberSpan(text, start, end, allowThousands, &scan)) return 0;
    // Every digit kept, fewer than 2^53, scaled by a power of ten that a
    // double holds exactly: one correctly rounded operation, the double
    // nearest to the text, as the conversion below would give.
    if (ExactNumberShortcut && !scan.dropped && scan.power + power10 >= -22 && scan.power + power10 <= 22)
        return ScaledNumber(scan, power10, value);
    double shown = 0;
    if (!ScaledNumber(scan, 0, &shown)) return 0;
    // The span is one number: its digits, point, exponent mark and signs
    // go to the exact conversion in ASCII, the blanks and digit groups
    // left out.  The power of ten joins the exponent, so that the number
    // is rounded once.
    constexpr i32 kExponentRoom = 24;
    char local[128];
    char* buf = local;
    const size_t need = size_t(end - start) + kExponentRoom;
    if (need > sizeof local && !AllocBlock(&buf, need)) return 0;
    i32 n = 0, mark = -1;
    for (i32 i = start; i < end; ++i) {
        const char16_t c = text[i];
        if (IsDigitChar(c)) {
            buf[n++] = char('0' + DigitCharValue(c));
        } else if (IsDecimalSeparatorChar(c)) {
            buf[n++] = '.';
        } else if (IsMinusChar(c)) {
            buf[n++] = '-';
        } else if (c == u'E' || c == u'e') {
            mark = n;
            buf[n++] = 'e';
        }
    }
    if (power10 != 0) {
        // The exponent written (at most 100000 counts: beyond it every
        // number is out of range or zero alike), plus the power, again.
        i64 exponent = 0;
        if (mark >= 0) {
            i32 k = mark + 1;
            const bool negative = k < n && buf[k] == '-';
            if (negative) ++k;
            for (; k < n; ++k)
                if (exponent < 100000) exponent = exponent * 10 + (buf[k] - '0');
            if (negative) exponent = -exponent;
            n = mark;
        }
        exponent += power10;
        buf[n++] = 'e';
        if (exponent < 0) buf[n++] = '-';
        char digits[24];
        i32 d = 0;
        for (u64 e = u64(exponent < 0 ? -exponent : exponent); d == 0 || e != 0; e /= 10) digits[d++] = char('0' + e % 10);
        while (d > 0) buf[n++] = digits[--d];
    }
    double v = 0;
    const i32 ok = ParseDecimalAscii(buf, buf + n, &v) && !(v == 0 && shown != 0);
    if (buf != local) FreeBlock(&buf);
    if (ok) *value = v;
    return ok;
}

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
        if (d != 0 || denDigits > 0) ++denDigits;
        denominator = denominator * 10 + d;
    }
    if (SkipSpaces(text, i, end) != end) return 0;
    if (denominator == 0) return 0;
    double v = whole + numerator / denominator;
    if (negative) v = -v;
    *value = v;
    if (!std::isfinite(v)) return 0;
    if (nonZero && v == 0) return 0;
    if (denominatorDigits) *denominatorDigits = denDigits;
    return 1;
}

i32 MatchBooleanText(const char16_t* text, u32* b) { return MatchBooleanTextInLanguage(text, CurrentLanguage, b); }

i32 MatchBooleanTextInLanguage(const char16_t* text, i32 language, u32* b) {
    if (text == nullptr) return 0;
    if (language < 0 || language >= InterfaceLanguageCount) language = 0;
    for (u32 k = 0; k < 2; ++k) {
        if (CompareWordsNoCase(text, BooleanTexts[language * 2 + k]) == 0) {
            if (b) *b = k;
            return 1;
        }
    }
    return 0;
}

i32 MatchErrorText(const char16_t* text, u32* code) { return MatchErrorCodeInLanguage(text, CurrentLanguage, code); }

i32 MatchErrorCodeInLanguage(const char16_t* text, i32 language, u32* code) {
    if (text == nullptr) return 0;
    if (language < 0 || language >= InterfaceLanguageCount) language = 0;
    for (u32 k = 0; k < 8; ++k) {
        if (CompareWordsNoCase(text, ErrorTexts[language * 8 + k]) == 0) {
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
        if (name == nullptr || name[0] == 0) continue;
        size_t n = wcslen(name);
        if (_wcsnicmp(text, name, n) == 0) {
            if (length) *length = i32(n);
            return m;
        }
    }
    return 12;
}

} // namespace

i32 MatchMonthName(const char16_t* text, i32* length) {
    if (text == nullptr || text[0] == 0) return 12;
    i32 m = MatchMonthList(text, MonthNames, length);
    if (m < 12) return m;
    if (CurrentLanguage == LanguageJapanese) {
        m = MatchMonthList(text, EnglishMonthNames, length);
        if (m < 12) return m;
    }
    if (!(MonthAbbrevs[0] && MonthAbbrevs[0][0] == u'1')) {
        m = MatchMonthList(text, MonthAbbrevs, length);
        if (m < 12) return m;
    }
    if (CurrentLanguage == LanguageJapanese) return MatchMonthList(text, EnglishMonthNames + 12, length);
    return 12;
}

namespace {

// The first `precision` significant digits of v > 0, rounded half up on the
// next digit, computed exactly from the binary value (v = m * 2^e with
// 128-bit products); x is the decimal exponent of the first digit.  Returns
// 0 outside 1e-5 <= v < 2^63 or for more than 17 digits, where the library
// printer is used.
i32 ExactSignificantDigits(double v, i32 precision, u64* digits, i32* x) {
    if (!(v >= 1e-5 && v < 9.2e18) || precision > 17) return 0;
    using u128 = unsigned __int128;
    // v = m / 2^q straight from the bits (v is a normal number here), q
    // from -10 to 70.
    u64 bits = 0;
    memcpy(&bits, &v, sizeof bits);
    u64 m = (bits & ((u64(1) << 52) - 1)) | (u64(1) << 52);
    i32 q = 1075 - i32((bits >> 52) & 0x7FF);
    i32 e = 0;
    if (v >= 1) {
        while (e < 18 && v >= kPowersOfTen[e + 1]) ++e;
    } else {
        e = i32(std::floor(std::log10(v)));
    }
    u128 limitLow = 1, limitHigh = 1;
    for (i32 k = 1; k < precision; ++k) limitLow *= 10;
    limitHigh = limitLow * 10;
    static const u64 kPow10[20] = {1ull,
                                   10ull,
                                   100ull,
                                   1000ull,
                                   10000ull,
                                   100000ull,
                                   1000000ull,
                                   10000000ull,
                                   100000000ull,
                                   1000000000ull,
                                   10000000000ull,
                                   100000000000ull,
                                   1000000000000ull,
                                   10000000000000ull,
                                   100000000000000ull,
                                   1000000000000000ull,
                                   10000000000000000ull,
                                   100000000000000000ull,
                                   1000000000000000000ull,
                                   10000000000000000000ull};
    for (i32 attempt = 0; attempt < 3; ++attempt) {
        i32 shift = precision - 1 - e; // v * 10^shift has `precision` digits before the point
        if (shift > 19 || shift < -19) return 0;
        u128 num = shift >= 0 ? u128(m) * kPow10[shift] : u128(m);
        u128 floorValue, rem, den;
        if (shift >= 0 && q >= 0) {
            // The common case: a division by a power of two is a shift.
            floorValue = num >> q;
            rem = num - (floorValue << q);
            den = u128(1) << q;
        } else {
            den = shift < 0 ? u128(kPow10[-shift]) : 1;
            if (q >= 0) {
                den <<= q;
            } else {
                num <<= -q;
            }
            floorValue = num / den;
            rem = num - floorValue * den;
        }
        if (floorValue >= limitHigh) {
            ++e;
            continue;
        }
        if (floorValue < limitLow) {
            --e;
            continue;
        }
        u128 r = floorValue + (rem * 2 >= den ? 1 : 0);
        if (r == limitHigh) {
            r /= 10;
            ++e;
        }
        *digits = u64(r);
        *x = e;
        return 1;
    }
    return 0;
}

constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// The decimal digits of u, two at a time, ending just before end: the
// first digit's place.
char* DigitsBefore(u64 u, char* end) {
    while (u >= 100) {
        const u64 q = u / 100;
        const u32 pair = u32(u - q * 100);
        *--end = kPairs[2 * pair + 1];
        *--end = kPairs[2 * pair];
        u = q;
    }
    if (u >= 10) {
        *--end = kPairs[2 * u + 1];
        *--end = kPairs[2 * u];
    } else {
        *--end = char('0' + u);
    }
    return end;
}

// Writes the digits as "%G" would: fixed notation for exponents -4 to
// precision - 1, else d.dddE+XX; trailing zeros of the fraction dropped.
i32 FormatLikeG(char* out, i32 negative, u64 digits, i32 precision, i32 x) {
    char d[24];
    i32 k = precision - 1;
    for (; k >= 1; k -= 2) {
        u64 q = digits / 100;
        u32 pair = u32(digits - q * 100);
        d[k] = kPairs[2 * pair + 1];
        d[k - 1] = kPairs[2 * pair];
        digits = q;
    }
    if (k == 0) d[0] = char('0' + digits % 10);
    i32 last = precision;
    while (last > 1 && d[last - 1] == '0') --last;
    i32 o = 0;
    if (negative) out[o++] = '-';
    if (x < -4 || x >= precision) {
        out[o++] = d[0];
        if (last > 1) {
            out[o++] = '.';
            for (i32 k = 1; k < last; ++k) out[o++] = d[k];
        }
        out[o++] = 'E';
        out[o++] = x < 0 ? '-' : '+';
        i32 a = x < 0 ? -x : x;
        if (a >= 100) out[o++] = char('0' + a / 100);
        out[o++] = char('0' + a / 10 % 10);
        out[o++] = char('0' + a % 10);
    } else if (x < 0) {
        out[o++] = '0';
        out[o++] = '.';
        for (i32 k = -1; k > x; --k) out[o++] = '0';
        for (i32 k = 0; k < last; ++k) out[o++] = d[k];
    } else {
        for (i32 k = 0; k <= x; ++k) out[o++] = d[k];
        if (last > x + 1) {
            out[o++] = '.';
            for (i32 k = x + 1; k < last; ++k) out[o++] = d[k];
        }
    }
    out[o] = 0;
    return o;
}

// The text of scaled / 10^decimals (scaled whole and not zero), in fixed
// notation with the decimal separator and no trailing zeros; into out,
// which is returned.
const char16_t* DecimalDigitsText(double scaled, i32 decimals, char16_t* out) {
    char text[24];
    char* const end = text + sizeof text;
    const char* first = DigitsBefore(u64(std::fabs(scaled)), end);
    const i32 k = i32(end - first);
    const char* point = end - decimals; // the fraction's first digit
    const char* last = end;             // after the fraction's last digit kept
    while (last > point && last[-1] == '0') --last;
    i32 o = 0;
    if (scaled < 0) out[o++] = u'-';
    if (k <= decimals) {
        out[o++] = u'0';
        out[o++] = DecimalSeparator;
        for (i32 z = decimals; z > k; --z) out[o++] = u'0';
        for (const char* c = first; c < last; ++c) out[o++] = char16_t(*c);
    } else {
        for (const char* c = first; c < point; ++c) out[o++] = char16_t(*c);
        if (last > point) {
            out[o++] = DecimalSeparator;
            for (const char* c = point; c < last; ++c) out[o++] = char16_t(*c);
        }
    }
    out[o] = 0;
    return out;
}

} // namespace

// The digits are rounded half up on the digit after the last one kept,
// exactly, as everywhere in the program; the library printer, which rounds
// ties to even, is only used far outside the range of everyday numbers.
const char16_t* NumberToText(double value, i32 precision) {
    static char16_t buffer[38];
    if (value == 0) value = 0; // no "-0"
    if (precision < 1) precision = 1;
    if (precision > 30) precision = 30;
    // Whole numbers that fit the precision print as their digits, which is
    // what "%G" gives them; this is the common case of the grid.
    if (precision >= 15 && std::fabs(value) < 1e15 && double(i64(value)) == value) {
        char digits[20];
        char* const end = digits + sizeof digits;
        const i64 n = i64(value);
        i32 o = 0;
        if (n < 0) buffer[o++] = u'-';
        for (const char* c = DigitsBefore(n < 0 ? u64(-n) : u64(n), end); c < end; ++c) buffer[o++] = char16_t(*c);
        buffer[o] = 0;
        return buffer;
    }
    // A number with at most four decimals, such as 0.3 or 1.125, whose
    // scaled value comes out whole: the scaled value lies within 2^-53 of
    // its own size from the exact decimal, far nearer than the half unit of
    // the fifteenth digit, so its digits are the rounded ones.
    if (precision == 15 && std::fabs(value) < 1e14) {
        static constexpr double kScales[] = {10, 100, 1000, 10000};
        for (i32 d = 1; d <= 4; ++d) {
            const double scaled = value * kScales[d - 1];
            if (std::fabs(scaled) >= 1e15) break;
            if (double(i64(scaled)) != scaled) continue;
            if (scaled == 0) break;
            return DecimalDigitsText(scaled, d, buffer);
        }
    }
    char text[64];
    i32 n;
    u64 digits = 0;
    i32 x = 0;
    if (ExactSignificantDigits(std::fabs(value), precision, &digits, &x)) {
        n = FormatLikeG(text, value < 0, digits, precision, x);
    } else {
        n = std::snprintf(text, sizeof text, "%-.*G", precision, value);
    }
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
    if (hasE) return buffer;
    while (n > point + 1 && IsZeroChar(buffer[n - 1])) --n;
    if (n == point + 1) --n;
    buffer[n] = 0;
    return buffer;
}
