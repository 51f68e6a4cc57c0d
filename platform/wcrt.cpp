// UTF-16 versions of the wide-character runtime.  Case mapping and
// character classes come from the C library's Unicode tables (C.UTF-8),
// applied to single UTF-16 units as the device does.
#include "platform/wcrt.h"

#include <clocale>
#include <locale.h>

static locale_t UnicodeLocale() {
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (l == static_cast<locale_t>(0)) l = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
        return l;
    }();
    return loc;
}

static bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

char16_t towupper(char16_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c;
    if (IsSurrogate(c)) return c;
    wint_t u = towupper_l(wint_t(c), UnicodeLocale());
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
    while ((*d++ = *src++) != 0) {}
    return dst;
}

char16_t* wcsncpy(char16_t* dst, const char16_t* src, size_t n) {
    size_t i = 0;
    for (; i < n && src[i] != 0; ++i) dst[i] = src[i];
    for (; i < n; ++i) dst[i] = 0;
    return dst;
}

char16_t* wcscat(char16_t* dst, const char16_t* src) {
    wcscpy(dst + wcslen(dst), src);
    return dst;
}

const char16_t* wcschr(const char16_t* s, char16_t c) {
    for (;; ++s) {
        if (*s == c) return s;
        if (*s == 0) return nullptr;
    }
}

const char16_t* wcsrchr(const char16_t* s, char16_t c) {
    const char16_t* hit = nullptr;
    for (;; ++s) {
        if (*s == c) hit = s;
        if (*s == 0) return hit;
    }
}

const char16_t* wcsstr(const char16_t* hay, const char16_t* needle) {
    if (*needle == 0) return hay;
    size_t n = wcslen(needle);
    for (; *hay != 0; ++hay)
        if (*hay == *needle && wcsncmp(hay, needle, n) == 0) return hay;
    return nullptr;
}
