// The check of a number-format code typed on the Number page.  The engine
// shows whatever it is given, so a code with an open quotation mark, an
// unknown bracket group or letters that are no format codes would be
// stored and shown as nonsense in every cell that uses it; the page
// refuses such a code instead.
#include "dialogs/formatcells.h"

namespace {

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

i32 StartsWithNoCase(const char16_t* s, const char16_t* word) {
    for (; *word != 0; ++s, ++word)
        if (Lower(*s) != Lower(*word)) return 0;
    return 1;
}

i32 Length(const char16_t* s) {
    i32 n = 0;
    while (s[n] != 0) ++n;
    return n;
}

// The text of a bracket group, from just after '[' to just before ']'.
i32 IsKnownBracket(const char16_t* s, i32 n) {
    if (n <= 0) return 0;
    if (s[0] == u'$') return 1; // currency and locale
    const char16_t c = Lower(s[0]);
    if (c == u'h' || c == u'm' || c == u's') { // elapsed time
        for (i32 i = 0; i < n; ++i)
            if (Lower(s[i]) != c) return 0;
        return 1;
    }
    if (s[0] == u'<' || s[0] == u'>' || s[0] == u'=') { // condition
        i32 i = 1;
        if (i < n && (s[i] == u'=' || s[i] == u'>')) ++i;
        if (i < n && s[i] == u'-') ++i;
        i32 digits = 0;
        for (; i < n; ++i) {
            if (s[i] >= u'0' && s[i] <= u'9')
                ++digits;
            else if (s[i] != u'.' && s[i] != u',')
                return 0;
        }
        return digits > 0;
    }
    static const char16_t* const kColours[] = {u"black",   u"blue", u"cyan",  u"green",
                                               u"magenta", u"red",  u"white", u"yellow"};
    for (const char16_t* name : kColours)
        if (Length(name) == n && StartsWithNoCase(s, name)) return 1;
    if (n > 5 && StartsWithNoCase(s, u"color")) {
        i32 v = 0;
        for (i32 i = 5; i < n; ++i) {
            if (s[i] < u'0' || s[i] > u'9') return 0;
            v = v * 10 + (s[i] - u'0');
            if (v > 56) return 0;
        }
        return v >= 1;
    }
    return 0;
}

} // namespace

i32 IsValidNumberFormatCode(const char16_t* code) {
    if (code == nullptr || code[0] == 0) return 0;
    i32 sections = 1;
    for (const char16_t* p = code; *p != 0; ++p) {
        const char16_t c = *p;
        if (c == u'"') {
            ++p;
            while (*p != 0 && *p != u'"') ++p;
            if (*p == 0) return 0;
            continue;
        }
        if (c == u'\\' || c == u'*' || c == u'_') {
            if (p[1] == 0) return 0;
            ++p;
            continue;
        }
        if (c == u'[') {
            const char16_t* start = p + 1;
            while (*p != 0 && *p != u']') ++p;
            if (*p == 0 || !IsKnownBracket(start, i32(p - start))) return 0;
            continue;
        }
        if (c == u']') return 0;
        if (c == u';') {
            if (++sections > 4) return 0;
            continue;
        }
        if (StartsWithNoCase(p, u"general")) {
            p += 6;
            continue;
        }
        if (StartsWithNoCase(p, u"am/pm")) {
            p += 4;
            continue;
        }
        if (StartsWithNoCase(p, u"a/p")) {
            p += 2;
            continue;
        }
        const char16_t l = Lower(c);
        if (l >= u'a' && l <= u'z') {
            // Day, month, year, hour, second, the era and the Buddhist
            // year, and the exponent of scientific codes.
            if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's' || l == u'e' || l == u'g' || l == u'b')
                continue;
            return 0;
        }
    }
    return 1;
}
