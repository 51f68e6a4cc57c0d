// UTF-16 versions of the wide-character runtime.  Case mapping and
// character classes come from the C library's Unicode tables (C.UTF-8),
// applied to single UTF-16 units as the device does.
#include "platform/wcrt.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <locale.h>

// Supplies the wide-character functions for 16-bit text, where the system's own work on a 32-bit
// wchar_t. Classification and case mapping mostly answer ASCII directly and ask the C library for
// the rest through one locale object, so the locale the process has set does not matter. The
// comparisons, searches and in-place case changes are plain loops over zero-terminated units built
// on these, and both number parsers share ParseInteger.
static locale_t UnicodeLocale() {
    // A static local is initialised once, also when several threads arrive together, and the
    // object is kept for the life of the process.
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        // Falls back to the plain C locale where C.UTF-8 is not installed.
        if (l == static_cast<locale_t>(0)) l = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
        return l;
    }();
    return loc;
}

static bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

char16_t towupper(char16_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c;
    // Half of a surrogate pair is no character by itself, so it passes through unchanged.
    if (IsSurrogate(c)) return c;
    wint_t u = towupper_l(wint_t(c), UnicodeLocale());
    // A mapping that does not fit one unit is dropped and the character stays as it is.
    return u <= 0xFFFF ? char16_t(u) : c;
}

char16_t towlower(char16_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
    if (IsSurrogate(c)) return c;
    wint_t u = towlower_l(wint_t(c), UnicodeLocale());
    return u <= 0xFFFF ? char16_t(u) : c;
}

int iswdigit(char16_t c) { return c >= '0' && c <= '9'; }
int iswspace(char16_t c) {
    if (c < 0x80) return c == ' ' || (c >= 9 && c <= 13);
    return iswspace_l(wint_t(c), UnicodeLocale()) != 0;
}
int iswalpha(char16_t c) {
    // Setting bit 32 folds upper case onto lower case; '@' and '[' become '`' and '{', which lie
    // just outside a to z.
    if (c < 0x80) return (c | 32) >= 'a' && (c | 32) <= 'z';
    return !IsSurrogate(c) && iswalpha_l(wint_t(c), UnicodeLocale()) != 0;
}
int iswalnum(char16_t c) { return iswdigit(c) || iswalpha(c); }
int iswupper(char16_t c) { return !IsSurrogate(c) && iswupper_l(wint_t(c), UnicodeLocale()) != 0; }
int iswlower(char16_t c) { return !IsSurrogate(c) && iswlower_l(wint_t(c), UnicodeLocale()) != 0; }

size_t wcslen(const char16_t* s) {
    size_t n = 0;
    while (s[n] != 0) ++n;
    return n;
}

int wcscmp(const char16_t* a, const char16_t* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    // The units are unsigned and widened to int, so the difference cannot overflow. The order is
    // by unit: a surrogate sorts below U+E000.
    return int(*a) - int(*b);
}

int wcsncmp(const char16_t* a, const char16_t* b, size_t n) {
    for (; n > 0; --n, ++a, ++b) {
        if (*a != *b) return int(*a) - int(*b);
        if (*a == 0) return 0;
    }
    return 0;
}

int _wcsicmp(const char16_t* a, const char16_t* b) {
    for (;; ++a, ++b) {
        int x = towlower(*a), y = towlower(*b);
        // Equal units end the loop when they are zero, the end of both texts. Folding to lower
        // case also settles the order: '_' comes before the letters.
        if (x != y || x == 0) return x - y;
    }
}

int _wcsnicmp(const char16_t* a, const char16_t* b, size_t n) {
    for (; n > 0; --n, ++a, ++b) {
        int x = towlower(*a), y = towlower(*b);
        if (x != y || x == 0) return x - y;
    }
    return 0;
}

char16_t* wcscpy(char16_t* dst, const char16_t* src) {
    char16_t* d = dst;
    while ((*d++ = *src++) != 0) {
    }
    return dst;
}

char16_t* wcsncpy(char16_t* dst, const char16_t* src, size_t n) {
    size_t i = 0;
    for (; i < n && src[i] != 0; ++i) dst[i] = src[i];
    // Fills the rest of the n units with zeros; a source of n or more units leaves no terminator.
    for (; i < n; ++i) dst[i] = 0;
    return dst;
}

char16_t* wcscat(char16_t* dst, const char16_t* src) {
    wcscpy(dst + wcslen(dst), src);
    return dst;
}

const char16_t* wcschr(const char16_t* s, char16_t c) {
    for (;; ++s) {
        // The match is tested before the end, so a search for 0 finds the terminator.
        if (*s == c) return s;
        if (*s == 0) return nullptr;
    }
}

const char16_t* wcsrchr(const char16_t* s, char16_t c) {
    const char16_t* hit = nullptr;
    for (;; ++s) {
        // Also tested before the end, so a search for 0 returns the terminator here too.
        if (*s == c) hit = s;
        if (*s == 0) return hit;
    }
}

const char16_t* wcsstr(const char16_t* hay, const char16_t* needle) {
    // An empty needle matches at the start, even in an empty text.
    if (*needle == 0) return hay;
    size_t n = wcslen(needle);
    for (; *hay != 0; ++hay)
        if (*hay == *needle && wcsncmp(hay, needle, n) == 0) return hay;
    return nullptr;
}

int iswcntrl(char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }
int iswpunct(char16_t c) {
    // In ASCII, each printable character that is not a space, letter or digit.
    if (c < 0x80) return c > 0x20 && c < 0x7F && !iswalnum(c);
    return !IsSurrogate(c) && iswpunct_l(wint_t(c), UnicodeLocale()) != 0;
}
int iswxdigit(char16_t c) { return (c >= '0' && c <= '9') || ((c | 32) >= 'a' && (c | 32) <= 'f'); }

int iswctype(char16_t c, wctype16_t mask) {
    // The result holds the bits of the classes that matched: 'A' asked with _ALPHA (0x103) gives
    // 0x101.
    int r = 0;
    if ((mask & _UPPER) && iswupper(c)) r |= _UPPER;
    if ((mask & _LOWER) && iswlower(c)) r |= _LOWER;
    if ((mask & _DIGIT) && iswdigit(c)) r |= _DIGIT;
    if ((mask & _SPACE) && iswspace(c)) r |= _SPACE;
    if ((mask & _PUNCT) && iswpunct(c)) r |= _PUNCT;
    if ((mask & _CONTROL) && iswcntrl(c)) r |= _CONTROL;
    if ((mask & _BLANK) && (c == ' ' || c == '\t')) r |= _BLANK;
    if ((mask & _HEX) && iswxdigit(c)) r |= _HEX;
    // The alphabetic bit (0x100) covers letters without case too.
    if ((mask & 0x100) && iswalpha(c)) r |= 0x100;
    return r;
}

char16_t* _wcsupr(char16_t* s) {
    for (char16_t* p = s; *p != 0; ++p) *p = towupper(*p);
    return s;
}

char16_t* _wcslwr(char16_t* s) {
    for (char16_t* p = s; *p != 0; ++p) *p = towlower(*p);
    return s;
}

char16_t* wcsncat(char16_t* dst, const char16_t* src, size_t n) {
    char16_t* d = dst + wcslen(dst);
    // Stops after n units or at the end of src; the terminator comes on top, so dst needs room for
    // up to n + 1 more units.
    for (; n > 0 && *src != 0; --n) *d++ = *src++;
    *d = 0;
    return dst;
}

const char16_t* wcspbrk(const char16_t* s, const char16_t* set) {
    for (; *s != 0; ++s)
        if (wcschr(set, *s) != nullptr) return s;
    return nullptr;
}

size_t wcsspn(const char16_t* s, const char16_t* set) {
    size_t n = 0;
    while (s[n] != 0 && wcschr(set, s[n]) != nullptr) ++n;
    return n;
}

size_t wcscspn(const char16_t* s, const char16_t* set) {
    size_t n = 0;
    while (s[n] != 0 && wcschr(set, s[n]) == nullptr) ++n;
    return n;
}

static int DigitValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if ((c | 32) >= 'a' && (c | 32) <= 'z') return (c | 32) - 'a' + 10;
    // Above the largest base, 36, so the terminator and other characters end the digit loop in any
    // base.
    return 99;
}

// The magnitude of the digits at s (base already settled), saturating at
// limit; *end past the last digit, or s when there is none.
static unsigned long ReadDigits(const char16_t* s, int base, unsigned long limit, bool* overflow,
                                const char16_t** end) {
    unsigned long v = 0;
    const char16_t* p = s;
    *overflow = false;
    for (; DigitValue(*p) < base; ++p) {
        unsigned long d = static_cast<unsigned long>(DigitValue(*p));
        // Tests v * base + d > limit without computing the product. With a limit of 255 in base
        // 10, v = 25 and d = 6 gives 25 > 24, an overflow, while d = 5 passes.
        if (v > (limit - d) / static_cast<unsigned long>(base)) {
            *overflow = true;
            // The loop goes on after an overflow, so that the end pointer still lands behind the
            // last digit.
            v = limit;
        } else if (!*overflow) {
            v = v * static_cast<unsigned long>(base) + d;
        }
    }
    *end = p;
    return v;
}

// Shared by wcstol and wcstoul: white space, sign, prefix, digits.
static unsigned long ParseInteger(const char16_t* s, char16_t** end, int base, bool* negative,
                                  unsigned long limitPositive, unsigned long limitNegative, bool* overflow) {
    const char16_t* p = s;
    while (iswspace(*p)) ++p;
    *negative = false;
    if (*p == '+' || *p == '-') *negative = *p++ == '-';
    // An unusable base reads nothing: the end is the start of the text and the result is 0.
    if (base < 0 || base == 1 || base > 36) {
        if (end) *end = const_cast<char16_t*>(s);
        *overflow = false;
        return 0;
    }
    // The prefix counts when a hex digit follows. "0x1F" gives 31, but "0xg" reads as the digit 0
    // and stops at the x.
    if ((base == 0 || base == 16) && p[0] == '0' && (p[1] | 32) == 'x' && DigitValue(p[2]) < 16) {
        p += 2;
        base = 16;
    } else if (base == 0) {
        // "017" is octal and gives 15; a lone "0" is read as octal too, with the same value.
        base = p[0] == '0' ? 8 : 10;
    }
    const char16_t* stop;
    unsigned long v = ReadDigits(p, base, *negative ? limitNegative : limitPositive, overflow, &stop);
    // Without digits the end goes back to s, before any white space and sign already passed.
    if (end) *end = const_cast<char16_t*>(stop == p ? s : stop);
    return stop == p ? 0 : v;
}

long wcstol(const char16_t* s, char16_t** end, int base) {
    bool negative, overflow;
    // The negative limit is one larger, because LONG_MIN has a greater magnitude than LONG_MAX.
    unsigned long v = ParseInteger(s, end, base, &negative, static_cast<unsigned long>(LONG_MAX),
                                   static_cast<unsigned long>(LONG_MAX) + 1, &overflow);
    // errno is set on overflow and left alone otherwise, so a caller that tests it has to clear it
    // first.
    if (overflow) errno = ERANGE;
    // LONG_MIN is returned by name, since its magnitude does not fit a long and could not be
    // negated there.
    if (negative) return v == static_cast<unsigned long>(LONG_MAX) + 1 ? LONG_MIN : -long(v);
    return long(v);
}

unsigned long wcstoul(const char16_t* s, char16_t** end, int base) {
    bool negative, overflow;
    unsigned long v = ParseInteger(s, end, base, &negative, ULONG_MAX, ULONG_MAX, &overflow);
    if (overflow) {
        errno = ERANGE;
        // A number that overflows gives ULONG_MAX whatever its sign.
        return ULONG_MAX;
    }
    // A minus sign negates modulo the type: "-1" gives ULONG_MAX without an error.
    return negative ? 0 - v : v;
}
