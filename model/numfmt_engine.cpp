// FormatNumber: a number through a number-format code.
//
// One call: choose the section that applies to the value (its sign, the
// conditions), scan the section for what it asks (percent, scaling commas,
// digit grouping, decimals, exponent, fraction, second decimals, 12-hour
// clock), work out the date and time parts and the digits, then render the
// section element by element.  Numbers keep at most 15 significant digits,
// the 16th deciding half up.
//
// The engine works in fixed local buffers and two reused builders (the
// output and the copy of the section), so a call allocates nothing once the
// builders have grown; every code, however long or malformed, gives a text
// in time linear in its length (a fraction's denominator search is bounded
// to five digits).
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "model/lexer_number.h"
#include "foundation/buffers.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "foundation/numcompare.h"
#include "model/numfmt.h"
#include "model/numfmt_internal.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

i32 ActiveBookUses1904() {
    const Workbook* book = BookAt(CurrentBook);
    return book != nullptr && book->dateSystem == 1;
}

namespace {

StrBuf FormatOutput;

// Digits of a non-negative number as the engine prints them: the integer
// digits (none below 1) and 30 decimals of which the first sigDecimals are
// significant, cut to 15 significant digits.
struct DigitText {
    char integer[330];
    i32 intCount;
    char decimals[31];
    i32 sigDecimals;
};

// The engine appends one unit at a time; the builder keeps its capacity
// between calls, so this is almost always a plain store.
inline void Put(StrBuf* out, char16_t c) {
    if (out->count < out->capacity) {
        out->data[out->count++] = c;
    } else {
        StrBufAppendChar(out, c);
    }
}

const double kTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A value rounded to the places a code shows, on its 15-digit decimal form.
inline double RoundPlaces(double x, i32 n) { return RoundDecimal(x, n, RoundModeHalfAway); }

void CountSignificantDecimals(DigitText* d) {
    d->sigDecimals = 0;
    for (i32 k = 30; k > 0; --k) {
        if (d->decimals[k - 1] != '0') {
            d->sigDecimals = k;
            break;
        }
    }
}

// Adds one at the last kept digit (decimal index lastDecimal, or the last
// integer digit when it is -1), carrying through nines; a carry out of the
// first digit puts a '1' in front of the integer digits.
void RaiseDigit(DigitText* d, i32 lastDecimal, i32 lastInteger) {
    for (i32 k = lastDecimal; k >= 0; --k) {
        if (d->decimals[k] != '9') {
            ++d->decimals[k];
            return;
        }
        d->decimals[k] = '0';
    }
    for (i32 k = lastInteger; k >= 0; --k) {
        if (d->integer[k] != '9') {
            ++d->integer[k];
            return;
        }
        d->integer[k] = '0';
    }
    memmove(d->integer + 1, d->integer, size_t(d->intCount));
    d->integer[0] = '1';
    ++d->intCount;
}

// The digits from "%.30f", cut to 15 significant digits.
void DigitsByPrinting(double v, DigitText* d) {
    char text[360];
    i32 n = std::snprintf(text, sizeof text, "%.*f", 30, v);
    i32 point = n - 31;
    if (n <= 31 || point <= 0 || point > 320) {
        d->intCount = 0;
        memset(d->decimals, '0', 30);
        d->decimals[30] = 0;
        d->sigDecimals = 0;
        return;
    }
    d->intCount = v >= 1 ? point : 0;
    memcpy(d->integer, text, size_t(d->intCount));
    memcpy(d->decimals, text + point + 1, 30);
    d->decimals[30] = 0;
    CountSignificantDecimals(d);
    if (d->intCount + d->sigDecimals <= 15) return;
    if (d->intCount > 15) {
        i32 up = d->integer[15] >= '5';
        for (i32 k = 15; k < d->intCount; ++k) d->integer[k] = '0';
        memset(d->decimals, '0', 30);
        if (up) RaiseDigit(d, -1, 14);
    } else if (d->intCount > 0) {
        i32 keep = 15 - d->intCount;
        i32 up = d->decimals[keep] >= '5';
        for (i32 k = keep; k < 30; ++k) d->decimals[k] = '0';
        if (up) RaiseDigit(d, keep - 1, d->intCount - 1);
    } else {
        i32 lead = 0;
        while (lead < 30 && d->decimals[lead] == '0') ++lead;
        i32 keepEnd = lead + 15;
        if (keepEnd < 30) {
            i32 up = d->decimals[keepEnd] >= '5';
            for (i32 k = keepEnd; k < 30; ++k) d->decimals[k] = '0';
            if (up) RaiseDigit(d, keepEnd - 1, -1);
        }
    }
    CountSignificantDecimals(d);
}

// The same digits computed exactly from the binary value for numbers from
// 1e-5 up to 1e15, where the cut at 15 significant digits falls within the
// 30 printed decimals: v = m / 2^q, and round-half-up of v * 10^D is one
// 128-bit multiplication and shift.  Returns 0 outside that range.
i32 DigitsExactly(double v, DigitText* d) {
    if (!(v >= 1e-5 && v < 1e15)) return 0;
    // v = m / 2^q straight from the bits (v is a normal number here).
    u64 bits = 0;
    memcpy(&bits, &v, sizeof bits);
    u64 m = (bits & ((u64(1) << 52) - 1)) | (u64(1) << 52);
    i32 q = 1075 - i32((bits >> 52) & 0x7FF);
    if (q <= 0 || q >= 100) return 0;
    using u128 = unsigned __int128;
    i32 intCount = 0;
    i32 lead = 0;
    if (v >= 1) {
        while (intCount < 15 && v >= kTens[intCount]) ++intCount;
    } else {
        // The leading zero decimals: the first k with floor(v * 10^(k+1)) > 0.
        lead = i32(-std::floor(std::log10(v))) - 1;
        if (lead < 0) lead = 0;
        while (lead > 0 && ((u128(m) * u128(kTens[lead])) >> q) != 0) --lead;
        while (lead < 6 && ((u128(m) * u128(kTens[lead + 1])) >> q) == 0) ++lead;
        if (lead >= 5) return 0;
    }
    i32 decimals = 15 - intCount + lead;
    u128 scaled = u128(m) * u128(u64(kTens[decimals]));
    // At most 16 digits: the digit loop runs on 64 bits.
    u64 r = u64((scaled + (u128(1) << (q - 1))) >> q);
    static const char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                 "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                 "8081828384858687888990919293949596979899";
    char digits[40];
    i32 nd = 0;
    while (r >= 100) {
        u64 q2 = r / 100;
        u32 pair = u32(r - q2 * 100);
        digits[nd++] = kPairs[2 * pair + 1];
        digits[nd++] = kPairs[2 * pair];
        r = q2;
    }
    if (r >= 10) {
        digits[nd++] = kPairs[2 * r + 1];
        digits[nd++] = kPairs[2 * r];
    } else if (r > 0 || nd == 0) {
        digits[nd++] = char('0' + r);
    }
    while (nd < decimals) digits[nd++] = '0';
    // digits holds the number * 10^decimals backwards.
    d->intCount = nd - decimals;
    for (i32 k = 0; k < d->intCount; ++k) d->integer[k] = digits[nd - 1 - k];
    i32 trailing = 0;
    while (trailing < decimals && digits[trailing] == '0') ++trailing;
    d->sigDecimals = decimals - trailing;
    for (i32 k = 0; k < d->sigDecimals; ++k) d->decimals[k] = digits[decimals - 1 - k];
    // Decimals past the significant ones are never read.
    d->decimals[d->sigDecimals] = 0;
    return 1;
}

void ComputeDigits(double v, DigitText* d) {
    if (v == 0) {
        d->intCount = 0;
        memset(d->decimals, '0', 30);
        d->decimals[30] = 0;
        d->sigDecimals = 0;
        return;
    }
    if (!DigitsExactly(v, d)) DigitsByPrinting(v, d);
}

// Decimal digits of a non-negative whole number held in a double.
i32 WholeDigits(double w, char* out, i32 capacity) {
    if (w < 1) {
        out[0] = 0;
        return 0;
    }
    if (w < 1e18) {
        u64 u = u64(w);
        char tmp[24];
        i32 n = 0;
        while (u) tmp[n++] = char('0' + u % 10), u /= 10;
        for (i32 k = 0; k < n; ++k) out[k] = tmp[n - 1 - k];
        out[n] = 0;
        return n;
    }
    i32 n = std::snprintf(out, size_t(capacity), "%.0f", w);
    return n < capacity ? n : capacity - 1;
}

inline i32 IsDigitPlace(char16_t c) { return c == u'0' || c == u'#' || c == u'?' || c == 0xFF10 || c == 0xFF03; }
inline i32 IsZeroOrHash(char16_t c) { return c == u'0' || c == u'#' || c == 0xFF10 || c == 0xFF03; }
inline i32 IsZeroPlace(char16_t c) { return c == u'0' || c == 0xFF10; }
inline i32 IsHashPlace(char16_t c) { return c == u'#' || c == 0xFF03; }
inline i32 IsSignChar(char16_t c) { return c == u'+' || c == u'-' || c == 0xFF0B || c == 0xFF0D; }
inline i32 IsOpenBracket(char16_t c) { return c == u'[' || c == 0xFF3B; }
inline i32 IsCloseBracket(char16_t c) { return c == u']' || c == 0xFF3D; }

// Skips the element at i that the scans step over (quoted text, the
// character after '_', '*', '\', a bracket group); the index after it, or i
// when there is none.
i32 SkipInert(const char16_t* t, i32 i, i32 n) {
    char16_t c = t[i];
    if (IsQuoteMark(c)) return SkipQuoted(t, i, n);
    if (TakesNextChar(c)) return i + 1 < n ? i + 2 : i + 1;
    if (IsOpenBracket(c)) {
        for (i32 k = i + 1; k < n; ++k)
            if (IsCloseBracket(t[k])) return k + 1;
        return i; // unclosed: the '[' is plain text
    }
    return i;
}

struct SectionFacts {
    i32 percent;
    i32 scalingCommas;
    i32 grouping;
    i32 decimalPos; // first '.', or -1
    i32 expPos;     // the 'E' of the exponent, or -1
    i32 slashPos;   // the fraction's '/', or -1
    i32 numStart, numLength;
    i32 denPlaces;
    double fixedDenominator; // 0 when none was written
    i32 secondDecimals;
    i32 twelveHour;
    i32 intPlaces, intZeros, intHashes;
    i32 decPlaces;
    i32 expPlaces;
    i32 fracHasQuestion;
    i32 mayShowDateOrTime; // a letter of a date or time code stands somewhere
};

// Scans the section (in the engine's copy, whose fixed-denominator digits
// it turns into '0' placeholders).
void ScanSection(char16_t* t, i32 n, SectionFacts* f) {
    memset(f, 0, sizeof *f);
    f->decimalPos = f->expPos = f->slashPos = -1;
    f->secondDecimals = -1;
    for (i32 i = 0; i < n;) {
        i32 skip = SkipInert(t, i, n);
        if (skip != i) {
            i = skip;
            continue;
        }
        char16_t c = t[i];
        if (c == u'.' || c == 0xFF0E) {
            if (f->decimalPos < 0) f->decimalPos = i;
        } else if (c == u'%' || c == 0xFF05) {
            ++f->percent;
        } else if (IsZeroOrHash(c) && i + 2 < n && (t[i + 1] == u'E' || t[i + 1] == u'e') && IsSignChar(t[i + 2])) {
            if (f->expPos < 0) f->expPos = i + 1;
            i += 3;
            continue;
        } else if ((c == u',' || c == 0xFF0C) && i > 0 &&
                   (IsDigitPlace(t[i - 1]) || t[i - 1] == u',' || t[i - 1] == 0xFF0C)) {
            if (i + 1 < n && IsDigitPlace(t[i + 1])) {
                f->grouping = 1;
            } else {
                ++f->scalingCommas;
            }
        } else if ((c == u'/' || c == 0xFF0F) && f->slashPos < 0) {
            f->slashPos = i;
            i32 k = i;
            while (k > 0 && IsDigitPlace(t[k - 1])) --k;
            f->numStart = k;
            f->numLength = i - k;
            double fixed = 0;
            for (k = i + 1; k < n && (t[k] == u'#' || t[k] == u'?' || (t[k] >= u'0' && t[k] <= u'9')); ++k) {
                ++f->denPlaces;
                if (t[k] >= u'0' && t[k] <= u'9') {
                    if (fixed < 1e9) fixed = fixed * 10 + (t[k] - u'0');
                    t[k] = u'0';
                }
            }
            f->fixedDenominator = fixed;
            i = k;
            continue;
        } else if ((c == u'S' || c == u's') && i + 1 < n && t[i + 1] == u'.' && f->secondDecimals < 0) {
            i32 k = i + 2;
            while (k < n && t[k] == u'0') ++k;
            f->secondDecimals = k - i - 2;
        }
        ++i;
    }
    if (f->secondDecimals < 0) f->secondDecimals = 0;
    for (i32 i = 0; i < n && !f->mayShowDateOrTime; ++i) {
        switch (AsciiLower(t[i])) {
            case u'y':
            case u'd':
            case u'm':
            case u'h':
            case u's': f->mayShowDateOrTime = 1; break;
            default: break;
        }
    }
    static const char16_t* const kClocks[4] = {u"AM/PM", u"am/pm", u"A/P", u"a/p"};
    for (i32 i = 0; i < n && !f->twelveHour; ++i) {
        if (t[i] != u'A' && t[i] != u'a') continue;
        for (const char16_t* w : kClocks) {
            i32 len = w[1] == u'/' ? 3 : 5;
            if (i + len <= n && memcmp(t + i, w, size_t(len) * sizeof(char16_t)) == 0) f->twelveHour = 1;
        }
    }
}

enum PlaceKind { PlaceInteger, PlaceDecimal, PlaceExponent, PlaceNumerator, PlaceDenominator, PlaceNone };

inline PlaceKind ClassifyPlace(const SectionFacts* f, i32 p) {
    if (f->expPos >= 0) {
        if (p > f->expPos) return PlaceExponent;
        if (f->decimalPos >= 0 && p > f->decimalPos) return PlaceDecimal;
        return PlaceInteger;
    }
    if (f->slashPos >= 0) {
        if (f->numLength > 0 && p >= f->numStart && p < f->slashPos) return PlaceNumerator;
        if (p > f->slashPos && p <= f->slashPos + f->denPlaces) return PlaceDenominator;
        if (f->numLength > 0 && p > f->slashPos) return PlaceNone;
        if (f->numLength == 0 && p > f->slashPos + f->denPlaces) return PlaceNone;
        if (f->decimalPos >= 0 && p > f->decimalPos && p < f->numStart) return PlaceDecimal;
        return PlaceInteger;
    }
    if (f->decimalPos >= 0 && p > f->decimalPos) return PlaceDecimal;
    return PlaceInteger;
}

// Step 5: the placeholder counts by kind.
void CountPlaces(const char16_t* t, i32 n, SectionFacts* f) {
    for (i32 i = 0; i < n;) {
        i32 skip = SkipInert(t, i, n);
        if (skip != i) {
            i = skip;
            continue;
        }
        if (IsDigitPlace(t[i])) {
            switch (ClassifyPlace(f, i)) {
                case PlaceInteger:
                    ++f->intPlaces;
                    if (IsZeroPlace(t[i])) ++f->intZeros;
                    if (IsHashPlace(t[i])) ++f->intHashes;
                    break;
                case PlaceDecimal: ++f->decPlaces; break;
                case PlaceExponent: ++f->expPlaces; break;
                case PlaceNumerator:
                case PlaceDenominator:
                    if (t[i] == u'?') f->fracHasQuestion = 1;
                    break;
                default: break;
            }
        }
        ++i;
    }
}

// What the chosen section is.
enum { ChoiceNothing = -2, ChoiceGeneral = -1 };

struct Choice {
    i32 section;
    i32 minus;
};

// Step 1: the section for the value.
Choice ChooseSection(const SectionSpan* s, double value) {
    i32 k0 = s[0].kind, k1 = s[1].kind, k2 = s[2].kind;
    i32 negative = value < 0, zero = value == 0;
    i32 c0 = k0 == SectionConditional && TestFormatCondition(s[0].op, s[0].value, value);
    i32 c1 = k1 == SectionConditional && TestFormatCondition(s[1].op, s[1].value, value);
    auto third = [&](i32 minus) -> Choice {
        if (k2 == SectionAbsent) return {ChoiceGeneral, minus};
        if (k2 == SectionEmpty) return {ChoiceNothing, 0};
        return {2, minus};
    };
    if (k0 == SectionConditional) {
        if (c0) return {0, negative};
        if (k1 == SectionAbsent) return {ChoiceGeneral, negative};
        if (k1 == SectionEmpty) {
            if (negative) return {ChoiceNothing, 0};
            return k2 >= SectionPlain ? Choice{2, 0} : Choice{ChoiceNothing, 0};
        }
        if (k1 == SectionPlain) {
            if (negative) return {1, 0};
            if (k2 == SectionAbsent) return {1, 0};
            if (k2 == SectionEmpty) return {ChoiceNothing, 0};
            return {2, 0};
        }
        if (c1) return {1, negative};
        return third(negative);
    }
    if (k0 == SectionPlain) {
        if (zero) {
            if (k1 == SectionAbsent) return {0, 0};
            if (k1 == SectionEmpty || k1 == SectionPlain) {
                if (k2 == SectionAbsent) return {0, 0};
                if (k2 == SectionEmpty) return {ChoiceNothing, 0};
                return {2, 0};
            }
            if (c1) return {1, 0};
            return third(0);
        }
        if (!negative) return {0, 0};
        if (k1 == SectionAbsent) return {0, 1};
        if (k1 == SectionEmpty) return {ChoiceNothing, 0};
        if (k1 == SectionPlain) return {1, 0};
        if (c1) return {1, 1};
        return third(1);
    }
    // Section 0 empty.
    if (!negative && !zero) return {ChoiceNothing, 0};
    if (negative) {
        if (k1 == SectionEmpty) return {ChoiceNothing, 0};
        if (k1 == SectionPlain) return {1, 0};
        if (c1) return {ChoiceNothing, 0};
        return third(1);
    }
    if (k1 == SectionEmpty || k1 == SectionPlain) return k2 >= SectionPlain ? Choice{2, 0} : Choice{ChoiceNothing, 0};
    if (c1) return {ChoiceNothing, 0};
    return third(0);
}

i32 TextWidthOf(HDC dc, const char16_t* text, i32 n) {
    if (dc == nullptr || n <= 0) return 0;
    SIZE size{0, 0};
    if (!GetTextExtentPoint32W(dc, text, n, &size)) return 0;
    return size.cx;
}

i32 CountAfterSeparator(const char16_t* text) {
    const char16_t* p = wcschr(text, DecimalSeparator);
    return p ? i32(wcslen(p + 1)) : -1;
}

// Step 9: "General" at the end of the output, fitted to what is left of the
// width when there is a device context.
void AppendGeneral(StrBuf* out, HDC dc, double v, i32 width) {
    const char16_t* text = NumberToText(v, 15);
    if (dc != nullptr) {
        i32 avail = width - TextWidthOf(dc, out->data, out->count);
        if (wcschr(text, u'E') == nullptr) {
            while (TextWidthOf(dc, text, i32(wcslen(text))) > avail) {
                i32 shown = CountAfterSeparator(text);
                if (shown <= 0) break;
                text = NumberToText(RoundPlaces(v, shown - 1), 15);
            }
        } else {
            for (i32 p = 14; p >= 1 && TextWidthOf(dc, text, i32(wcslen(text))) > avail; --p) text = NumberToText(v, p);
        }
    }
    StrBufAppend(out, text);
}

void AppendTwoDigits(StrBuf* out, i64 v) {
    if (v < 10) Put(out, u'0');
    char16_t tmp[24];
    i32 n = 0;
    u64 u = u64(v < 0 ? 0 : v);
    do tmp[n++] = char16_t(u'0' + u % 10), u /= 10;
    while (u);
    while (n) Put(out, tmp[--n]);
}

void AppendNumberDigits(StrBuf* out, double v, i32 pad) {
    char digits[330];
    i32 n = WholeDigits(std::floor(v), digits, sizeof digits);
    for (i32 k = n; k < pad; ++k) Put(out, u'0');
    if (n == 0 && pad == 0) Put(out, u'0');
    for (i32 k = 0; k < n; ++k) Put(out, char16_t(digits[k]));
}

void AppendCase(StrBuf* out, const char16_t* text, i32 upper, i32 firstOnly) {
    for (i32 k = 0; text && text[k]; ++k) {
        Put(out, upper ? towupper(text[k]) : towlower(text[k]));
        if (firstOnly) break;
    }
}

// The first date or time code letter from i on, quoted text and the
// character after '_', '*' and '\' skipped; 0 when none.
char16_t NextCodeLetter(const char16_t* t, i32 i, i32 n) {
    while (i < n) {
        char16_t c = t[i];
        if (IsQuoteMark(c)) {
            i = SkipQuoted(t, i, n);
            continue;
        }
        if (TakesNextChar(c)) {
            i += 2;
            continue;
        }
        switch (c) {
            case u'D':
            case u'H':
            case u'M':
            case u'S':
            case u'Y':
            case u'd':
            case u'h':
            case u'm':
            case u's':
            case u'y': return c;
            default: break;
        }
        ++i;
    }
    return 0;
}

// Whether a '?' stands among the fraction's places from i on (after) or
// before i (before).
i32 QuestionAmongFraction(const char16_t* t, i32 from, i32 to, const SectionFacts* f) {
    for (i32 k = from; k < to; ++k) {
        PlaceKind kind = ClassifyPlace(f, k);
        if ((kind == PlaceNumerator || kind == PlaceDenominator) && t[k] == u'?') return 1;
    }
    return 0;
}

struct RenderState {
    // date and time
    i32 year, month, day, weekday;
    i64 hour, minute, second, hour24;
    double wholeDays;
    i64 t;
    i32 k;
    i32 pm;
    // number
    DigitText digits;
    double general; // the value for "General" and '@'
    char expText[8];
    i32 expLength;
    i32 expNegative;
    char numText[340];
    i32 numLength;
    char denText[16];
    i32 denLength;
    i32 blankFraction;
    // the cell: the device text is measured on (may be null) and its width;
    // where a "*" fill goes and its character (fillPos -1: no fill)
    HDC dc;
    i32 width;
    i32 fillPos;
    char16_t fillChar;
};

i32 ExactAt(const char16_t* t, i32 i, i32 n, const char16_t* word) {
    for (i32 k = 0; word[k]; ++k)
        if (i + k >= n || t[i + k] != word[k]) return 0;
    return 1;
}

void NoDigit(StrBuf* out, char16_t c) {
    if (IsZeroPlace(c))
        Put(out, u'0');
    else if (c == u'?')
        Put(out, u' ');
}

void RenderSection(StrBuf* out, const char16_t* t, i32 n, const SectionFacts* f, RenderState* r) {
    i32 intIndex = 0, decIndex = 0, expIndex = 0, numIndex = 0, denIndex = 0;
    i32 lastWasHour = 0;
    i32 lastWasSlash = 0;
    for (i32 i = 0; i < n;) {
        char16_t c = t[i];
        i32 printedSlash = 0;
        if (c == u'_' || c == 0xFF3F) {
            Put(out, u' ');
            i += 2;
        } else if (c == u'\\') {
            if (i + 1 < n) Put(out, t[i + 1]);
            i += 2;
        } else if (IsQuoteMark(c)) {
            for (++i; i < n; ++i) {
                if (IsQuoteMark(t[i])) {
                    if (i + 1 < n && IsQuoteMark(t[i + 1])) {
                        Put(out, t[i]);
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                Put(out, t[i]);
            }
        } else if (c == u'*' || c == 0xFF0A) {
            if (i + 1 < n) {
                r->fillChar = t[i + 1];
                r->fillPos = out->count;
            }
            i += 2;
        } else if (c == u'@' || c == 0xFF20) {
            StrBufAppend(out, NumberToText(r->general, 15));
            ++i;
        } else if ((c == u'G' || c == u'g') && StartsWithNoCase(t, i, n, u"General")) {
            AppendGeneral(out, r->dc, r->general, r->width);
            i += 7;
        } else if (c == u'.' || c == 0xFF0E) {
            Put(out, DecimalSeparator);
            ++i;
        } else if (c == u',' || c == 0xFF0C) {
            i32 afterPlace = i > 0 && (IsDigitPlace(t[i - 1]) || t[i - 1] == u',' || t[i - 1] == 0xFF0C);
            if (!afterPlace) {
                Put(out, u',');
            } else if (i + 1 < n && IsDigitPlace(t[i + 1]) && out->count > 0 && out->data[out->count - 1] >= u'0' &&
                       out->data[out->count - 1] <= u'9') {
                Put(out, ThousandsSeparator);
            }
            ++i;
        } else if (IsSignChar(c) || c == 0x30FC) {
            i32 exponentSign = i >= 2 && (t[i - 1] == u'E' || t[i - 1] == u'e') && IsZeroOrHash(t[i - 2]);
            if (!exponentSign) {
                Put(out, c);
            } else if (r->expNegative) {
                Put(out, u'-');
            } else if (c == u'+' || c == 0xFF0B) {
                Put(out, u'+');
            }
            ++i;
        } else if (IsDigitPlace(c)) {
            switch (ClassifyPlace(f, i)) {
                case PlaceInteger: {
                    const DigitText* d = &r->digits;
                    i32 pos = d->intCount - f->intPlaces + intIndex;
                    if (intIndex == 0 && pos >= 0) {
                        for (i32 k = 0; k <= pos; ++k) {
                            Put(out, char16_t(d->integer[k]));
                            i32 after = d->intCount - 1 - k;
                            if (f->grouping && after > 0 && after % 3 == 0) Put(out, ThousandsSeparator);
                        }
                    } else if (pos >= 0 && pos < d->intCount) {
                        Put(out, char16_t(d->integer[pos]));
                    } else {
                        NoDigit(out, c);
                    }
                    ++intIndex;
                    break;
                }
                case PlaceDecimal:
                    if (decIndex < r->digits.sigDecimals && decIndex < 30) {
                        Put(out, char16_t(r->digits.decimals[decIndex]));
                    } else {
                        NoDigit(out, c);
                    }
                    ++decIndex;
                    break;
                case PlaceExponent: {
                    i32 pos = r->expLength - f->expPlaces + expIndex;
                    if (expIndex == 0 && pos >= 0) {
                        for (i32 k = 0; k <= pos; ++k) Put(out, char16_t(r->expText[k]));
                    } else if (pos >= 0 && pos < r->expLength) {
                        Put(out, char16_t(r->expText[pos]));
                    } else {
                        NoDigit(out, c);
                    }
                    ++expIndex;
                    break;
                }
                case PlaceNumerator:
                    if (r->blankFraction) {
                        i32 slashNext = i + 1 < n && (t[i + 1] == u'/' || t[i + 1] == 0xFF0F);
                        if (IsZeroPlace(c)) {
                            Put(out, u'0');
                        } else {
                            i32 blank = c == u'?' || QuestionAmongFraction(t, i + 1, n, f);
                            if (blank) {
                                Put(out, u' ');
                                if (slashNext) Put(out, u' ');
                            }
                            if (slashNext) ++i;
                        }
                    } else if (numIndex < r->numLength) {
                        i32 last = numIndex == f->numLength - 1;
                        for (i32 k = numIndex; k < (last ? r->numLength : numIndex + 1); ++k)
                            Put(out, char16_t(r->numText[k]));
                    } else {
                        NoDigit(out, c);
                    }
                    ++numIndex;
                    break;
                case PlaceDenominator:
                    if (r->blankFraction) {
                        if (lastWasSlash) {
                            Put(out, u'1');
                        } else if (QuestionAmongFraction(t, 0, n, f)) {
                            Put(out, u' ');
                        }
                    } else {
                        i32 pos = r->denLength - f->denPlaces + denIndex;
                        if (denIndex == 0 && pos >= 0) {
                            for (i32 k = 0; k <= pos; ++k) Put(out, char16_t(r->denText[k]));
                        } else if (pos >= 0 && pos < r->denLength) {
                            Put(out, char16_t(r->denText[pos]));
                        } else {
                            NoDigit(out, c);
                        }
                    }
                    ++denIndex;
                    break;
                default: NoDigit(out, c); break;
            }
            ++i;
        } else if (c == u'y' || c == u'Y') {
            lastWasHour = 0;
            if (StartsWithNoCase(t, i, n, u"yyyy")) {
                char16_t buf[8];
                i32 y = r->year % 10000;
                for (i32 k = 3; k >= 0; --k) buf[k] = char16_t(u'0' + y % 10), y /= 10;
                StrBufAppendN(out, buf, 4);
                i += 4;
            } else if (StartsWithNoCase(t, i, n, u"yy")) {
                AppendTwoDigits(out, r->year % 100);
                i += 2;
            } else {
                Put(out, c);
                ++i;
            }
        } else if (c == u'd' || c == u'D') {
            lastWasHour = 0;
            if (StartsWithNoCase(t, i, n, u"dddd")) {
                StrBufAppend(out, DayNames[r->weekday]);
                i += 4;
            } else if (StartsWithNoCase(t, i, n, u"ddd")) {
                StrBufAppend(out, DayAbbrevs[r->weekday]);
                i += 3;
            } else if (StartsWithNoCase(t, i, n, u"dd")) {
                AppendTwoDigits(out, r->day);
                i += 2;
            } else {
                StrBufAppendInt(out, r->day);
                ++i;
            }
        } else if (c == u'm' || c == u'M') {
            i32 run = 0;
            while (i + run < n && run < 5 && (t[i + run] == u'm' || t[i + run] == u'M')) ++run;
            const char16_t* month = r->month >= 1 && r->month <= 12 ? MonthNames[r->month - 1] : u"";
            if (run == 5) {
                if (month && month[0]) Put(out, month[0]);
            } else if (run == 4) {
                StrBufAppend(out, month);
            } else if (run == 3) {
                StrBufAppend(out, r->month >= 1 && r->month <= 12 ? MonthAbbrevs[r->month - 1] : u"");
            } else {
                char16_t next = NextCodeLetter(t, i + run, n);
                i32 minutes = lastWasHour || next == u'h' || next == u'S' || next == u's';
                i64 v = minutes ? r->minute : r->month;
                if (run == 2)
                    AppendTwoDigits(out, v);
                else
                    AppendNumberDigits(out, double(v), 0);
            }
            lastWasHour = 0;
            i += run;
        } else if (c == u'h' || c == u'H') {
            if (i + 1 < n && (t[i + 1] == u'h' || t[i + 1] == u'H')) {
                AppendTwoDigits(out, r->hour);
                i += 2;
            } else {
                AppendNumberDigits(out, double(r->hour), 0);
                ++i;
            }
            lastWasHour = 1;
        } else if (c == u's' || c == u'S') {
            lastWasHour = 0;
            // s or ss, then its decimals: "." and a run of zeros, as many
            // digits of the second's fraction (rounded to the section's
            // decimals) as there are zeros.
            i32 j = i + 1;
            i32 twoDigits = j < n && (t[j] == u's' || t[j] == u'S');
            if (twoDigits) ++j;
            if (twoDigits)
                AppendTwoDigits(out, r->second);
            else
                AppendNumberDigits(out, double(r->second), 0);
            i32 zeros = 0;
            while (j + 1 + zeros < n && t[j] == u'.' && t[j + 1 + zeros] == u'0') ++zeros;
            i32 digits = zeros < r->k ? zeros : r->k;
            if (digits > 0) {
                i64 unit = 1;
                for (i32 d = 0; d < r->k; ++d) unit *= 10;
                i64 fraction = r->t % unit;
                Put(out, DecimalSeparator);
                for (i32 d = 0; d < digits; ++d) {
                    unit /= 10;
                    Put(out, char16_t(u'0' + (fraction / unit) % 10));
                }
                j += 1 + zeros;
            }
            i = j;
        } else if (IsOpenBracket(c)) {
            double elapsedHours = 24 * r->wholeDays + double(r->hour24);
            double elapsedMinutes = elapsedHours * 60 + double(r->minute);
            double elapsedSeconds = elapsedMinutes * 60 + double(r->second);
            struct Elapsed {
                const char16_t* group;
                i32 which, pad;
            };
            static const Elapsed kElapsed[6] = {{u"[hh]", 0, 2}, {u"[h]", 0, 0},  {u"[mm]", 1, 2},
                                                {u"[m]", 1, 0},  {u"[ss]", 2, 2}, {u"[s]", 2, 0}};
            i32 matched = 0;
            for (const Elapsed& e : kElapsed) {
                i32 len = i32(wcslen(e.group));
                if (i + len > n || !IsCloseBracket(t[i + len - 1])) continue;
                i32 ok = 1;
                for (i32 k = 1; k < len - 1; ++k)
                    if (AsciiLower(t[i + k]) != e.group[k]) ok = 0;
                if (!ok) continue;
                double v = e.which == 0 ? elapsedHours : e.which == 1 ? elapsedMinutes : elapsedSeconds;
                AppendNumberDigits(out, v, e.pad);
                lastWasHour = e.which == 0;
                i += len;
                matched = 1;
                break;
            }
            i32 closed = 0;
            for (i32 k = i + 1; k < n && !closed; ++k) closed = IsCloseBracket(t[k]);
            if (!matched && closed && i + 1 < n && (t[i + 1] == u'$' || t[i + 1] == 0xFF04)) {
                i32 k = i + 2;
                while (k < n && !IsCloseBracket(t[k]) && t[k] != u'-') Put(out, t[k++]);
                while (k < n && !IsCloseBracket(t[k])) ++k;
                i = k < n ? k + 1 : n;
            } else if (!matched) {
                Put(out, c);
                ++i;
            }
        } else if (c == u'A' && ExactAt(t, i, n, u"AM/PM")) {
            AppendCase(out, r->pm ? PmText : AmText, 1, 0);
            i += 5;
        } else if (c == u'a' && ExactAt(t, i, n, u"am/pm")) {
            AppendCase(out, r->pm ? PmText : AmText, 0, 0);
            i += 5;
        } else if (c == u'A' && ExactAt(t, i, n, u"A/P")) {
            AppendCase(out, r->pm ? PmText : AmText, 1, 1);
            i += 3;
        } else if (c == u'a' && ExactAt(t, i, n, u"a/p")) {
            AppendCase(out, r->pm ? PmText : AmText, 0, 1);
            i += 3;
        } else {
            Put(out, c);
            printedSlash = c == u'/' || c == 0xFF0F;
            ++i;
        }
        lastWasSlash = printedSlash;
    }
}

// Step 6 for the exponent: the mantissa and the exponent text.
double ScaleForExponent(double v, const SectionFacts* f, RenderState* r) {
    i64 e = 0;
    if (v > 0) {
        i64 lg = i64(std::floor(std::log10(v)));
        if (f->intHashes > 0) {
            i64 zeros = f->intZeros > 1 ? f->intZeros : 1;
            i64 a = lg - zeros + 1;
            e = 3 * (a >= 0 ? a / 3 : -((-a + 2) / 3));
        } else {
            e = lg - f->intPlaces + 1;
        }
    }
    auto scale = [&](i64 ex) {
        double m = v;
        i64 p = -ex;
        while (p > 300) m *= 1e300, p -= 300;
        while (p < -300) m *= 1e-300, p += 300;
        m *= std::pow(10.0, double(p));
        return std::isfinite(m) ? m : DBL_MAX;
    };
    double m = RoundPlaces(scale(e), f->decPlaces > 30 ? 30 : f->decPlaces);
    if (v > 0 && f->intHashes == 0) {
        double limit = f->intPlaces < 300 ? std::pow(10.0, f->intPlaces) : DBL_MAX;
        if (m >= limit) {
            ++e;
            m = RoundPlaces(scale(e), f->decPlaces > 30 ? 30 : f->decPlaces);
        }
    }
    r->expNegative = e < 0;
    u64 a = u64(e < 0 ? -e : e);
    char tmp[24];
    i32 nd = 0;
    while (a) tmp[nd++] = char('0' + a % 10), a /= 10;
    r->expLength = nd;
    for (i32 k = 0; k < nd; ++k) r->expText[k] = tmp[nd - 1 - k];
    return m;
}

// Step 6 for a fraction: the whole part, numerator and denominator texts.
double ScaleForFraction(double v, const SectionFacts* f, RenderState* r) {
    double w = std::floor(v);
    double frac = v - w;
    double numerator = 0, denominator = 0;
    if (frac > 0) {
        double d = 1;
        if (f->fixedDenominator > 0) {
            d = f->fixedDenominator;
        } else if (f->denPlaces > 0) {
            i32 places = f->denPlaces > 5 ? 5 : f->denPlaces;
            double limit = std::pow(10.0, places) - 1;
            double best = -1;
            for (double c = 2; c <= limit; ++c) {
                double err = std::fabs(frac - std::floor(c * frac + 0.5) / c);
                if (best < 0 || err < best) {
                    best = err;
                    d = c;
                }
                if (err == 0) break;
            }
        }
        numerator = std::floor(d * frac + 0.5);
        denominator = d;
        // A fraction that rounds up to a whole one is that whole number.
        if (numerator >= denominator) {
            w += 1;
            frac = 0;
        }
    }
    if (frac == 0) {
        if (f->intPlaces == 0) {
            numerator = w;
            denominator = 1;
        } else {
            numerator = 0;
            denominator = 0;
        }
    } else if (f->intPlaces == 0) {
        numerator += w * denominator;
    }
    if (numerator == 0 && frac != 0) denominator = f->intPlaces > 0 ? 0 : 1;
    r->numLength = WholeDigits(numerator, r->numText, sizeof r->numText);
    r->denLength = WholeDigits(denominator, r->denText, sizeof r->denText);
    r->blankFraction = denominator == 0;
    return f->intPlaces > 0 ? w : 0;
}

// Steps 2 and 4: the date and time parts of |value|.
void ComputeDateParts(double v, const SectionFacts* f, RenderState* r) {
    double whole = std::floor(v);
    i32 k = f->secondDecimals > 9 ? 9 : f->secondDecimals;
    double unit = kTens[k];
    double t = std::floor((v - whole) * unit * 86400 + 0.5);
    i64 seconds = i64(std::floor(t * (1 / unit)));
    // A time that rounds up to midnight belongs to the next day.
    if (seconds >= 86400) {
        seconds -= 86400;
        t -= 86400 * unit;
        whole += 1;
    }
    r->t = i64(t);
    r->k = k;
    r->wholeDays = whole;
    i64 offset = ActiveBookUses1904() ? kDate1904Offset : 0;
    double serial = whole + double(offset);
    i32 s = serial > 2147483000.0 ? 2147483000 : i32(serial);
    SerialToDate(s, &r->year, &r->month, &r->day);
    r->weekday = i32((i64(s) + 5) % 7);
    r->hour24 = seconds / 3600;
    r->hour = r->hour24;
    r->minute = (seconds - 3600 * r->hour24) / 60;
    r->second = seconds - 3600 * r->hour24 - 60 * r->minute;
    r->pm = 0;
    if (f->twelveHour) {
        if (r->hour == 0) {
            r->hour = 12;
        } else if (r->hour == 12) {
            r->pm = 1;
        } else if (r->hour > 12) {
            r->hour -= 12;
            r->pm = 1;
        }
    }
}

i32 IsPlainGeneral(const SectionSpan& s) { return s.length == 7 && StartsWithNoCase(s.text, 0, 7, u"General"); }

// The analysis of the last code: its sections, and for each section the
// engine's copy and the scan, made on first use.  Painting formats a run of
// cells with one code, so the split and the scans are done once per run.
struct CodeAnalysis {
    StrBuf code;
    char16_t decimalSeparator; // conditions are read with it
    i32 valid;
    SectionSpan spans[4];
    StrBuf copies[4];
    SectionFacts facts[4];
    i32 scanned[4];
    i32 general[4]; // the section is the word General alone
};
CodeAnalysis LastCode;

const SectionSpan* AnalyseCode(const char16_t* format) {
    CodeAnalysis* a = &LastCode;
    i32 n = format ? i32(wcslen(format)) : 0;
    if (a->valid && a->decimalSeparator == DecimalSeparator && a->code.count == n &&
        (n == 0 || memcmp(a->code.data, format, size_t(n) * sizeof(char16_t)) == 0))
        return a->spans;
    StrBufClear(&a->code, 0);
    StrBufAppendN(&a->code, format, n);
    a->decimalSeparator = DecimalSeparator;
    const char16_t* copy = StrBufCStr(&a->code);
    if (a->code.count != n) {
        a->valid = 0;
        SplitSectionSpans(format, a->spans);
    } else {
        a->valid = 1;
        SplitSectionSpans(copy, a->spans);
    }
    for (i32 k = 0; k < 4; ++k) {
        a->scanned[k] = 0;
        a->general[k] = IsPlainGeneral(a->spans[k]);
    }
    return a->spans;
}

// The engine's copy of a section and its scan.
const char16_t* AnalyseSection(i32 k, const SectionFacts** facts, i32* length) {
    CodeAnalysis* a = &LastCode;
    const SectionSpan& s = a->spans[k];
    StrBuf* copy = &a->copies[k];
    if (!a->scanned[k]) {
        // The scan rewrites the digits of a fixed denominator into
        // placeholders, in the copy only.
        StrBufClear(copy, 0);
        StrBufAppendN(copy, s.text, s.length);
        char16_t* t = StrBufCStr(copy);
        ScanSection(t, copy->count, &a->facts[k]);
        CountPlaces(t, copy->count, &a->facts[k]);
        a->scanned[k] = a->valid;
    }
    *facts = &a->facts[k];
    *length = copy->count;
    return StrBufCStr(copy);
}

} // namespace

const char16_t* FormatNumber(HDC dc, double value, const char16_t* format, i32 width, i32* colour) {
    StrBuf* out = &FormatOutput;
    StrBufClear(out, 0);
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = value < 0 ? -DBL_MAX : DBL_MAX;
    const SectionSpan* spans = AnalyseCode(format);
    Choice choice = ChooseSection(spans, value);
    if (choice.section == ChoiceNothing) return StrBufCStr(out);
    double v = std::fabs(value);
    if (choice.minus) Put(out, u'-');
    if (choice.section == ChoiceGeneral || LastCode.general[choice.section]) {
        if (choice.section >= 0 && colour && spans[choice.section].colour != FormatNoColour)
            *colour = spans[choice.section].colour;
        AppendGeneral(out, dc, v, width);
        return StrBufCStr(out);
    }
    const SectionSpan& s = spans[choice.section];
    if (colour && s.colour != FormatNoColour) *colour = s.colour;

    const SectionFacts* f = nullptr;
    i32 n = 0;
    const char16_t* t = AnalyseSection(choice.section, &f, &n);

    RenderState r;
    if (f->mayShowDateOrTime) {
        ComputeDateParts(v, f, &r);
    } else {
        memset(&r, 0, offsetof(RenderState, digits));
    }
    double x = v;
    for (i32 k = 0; k < f->percent && x < 1e300; ++k) x *= 100;
    for (i32 k = 0; k < f->scalingCommas && x > 0; ++k) x *= 0.001;
    if (!std::isfinite(x)) x = DBL_MAX;
    r.general = x;
    r.expLength = 0;
    r.expNegative = 0;
    r.numLength = r.denLength = 0;
    r.blankFraction = 0;
    if (f->expPos >= 0) {
        x = ScaleForExponent(x, f, &r);
    } else if (f->slashPos >= 0) {
        x = ScaleForFraction(x, f, &r);
    } else if (x < 1e15 && f->decPlaces > 0) {
        x = RoundPlaces(x, f->decPlaces > 30 ? 30 : f->decPlaces);
    } else if (x < 1e15) {
        x = std::floor(x + 0.5);
    }
    ComputeDigits(x, &r.digits);

    r.dc = dc;
    r.width = width;
    r.fillPos = -1;
    r.fillChar = 0;
    RenderSection(out, t, n, f, &r);
    const i32 fillPos = r.fillPos;
    const char16_t fillChar = r.fillChar;

    if (dc != nullptr && fillPos >= 0 && fillPos <= out->count) {
        i32 charWidth = TextWidthOf(dc, &fillChar, 1);
        if (charWidth > 0) {
            i32 count = (width - TextWidthOf(dc, out->data, out->count)) / charWidth;
            if (count > 0 && StrBufReserve(out, out->count + count)) {
                memmove(out->data + fillPos + count, out->data + fillPos,
                        size_t(out->count - fillPos) * sizeof(char16_t));
                for (i32 k = 0; k < count; ++k) out->data[fillPos + k] = fillChar;
                out->count += count;
            }
        }
    }
    return StrBufCStr(out);
}
