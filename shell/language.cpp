// Interface language.
#include "shell/language.h"

#include "platform/locale.h"
#include "platform/wcrt.h"

const u16 LanguageIdTable[kLanguageCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                             13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

namespace {

struct LanguageCode {
    const char16_t* code;
    i32 language;
};

// Whole three-letter codes first: the Chinese variants share their prefix.
constexpr LanguageCode kCodes[] = {{u"CHS", 2}, {u"CHT", 3}, {u"ZHH", 3}, {u"ZHI", 2}, {u"ZHM", 3}};
constexpr LanguageCode kPrefixes[] = {
    {u"CS", 4},  {u"DA", 5},  {u"DE", 9},  {u"ES", 18}, {u"FI", 7},  {u"FR", 8},  {u"HU", 10}, {u"IN", 21},
    {u"IT", 11}, {u"JP", 12}, {u"KO", 13}, {u"NL", 6},  {u"NO", 14}, {u"PL", 15}, {u"PT", 1},  {u"RO", 16},
    {u"RU", 17}, {u"SV", 19}, {u"TH", 24}, {u"TR", 20}, {u"UK", 23}, {u"VI", 22},
};

bool StartsWithNoCase(const char16_t* text, const char16_t* prefix, bool whole) {
    i32 i = 0;
    for (; prefix[i] != 0; ++i)
        if (text[i] == 0 || towupper(text[i]) != towupper(prefix[i])) return false;
    return !whole || text[i] == 0;
}

} // namespace

i32 LanguageOfLocaleCode(const char16_t* code) {
    if (code == nullptr) return 0;
    for (const LanguageCode& c : kCodes)
        if (StartsWithNoCase(code, c.code, true)) return c.language;
    for (const LanguageCode& p : kPrefixes)
        if (StartsWithNoCase(code, p.code, false)) return p.language;
    return 0;
}

i32 ResolveUiLanguage(i32 value) {
    if (value != -1) {
        for (i32 i = 0; i < kLanguageCount; ++i)
            if (LanguageIdTable[i] == value) return i;
        return 0;
    }
    char16_t code[4] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, code, 4) <= 0) return 0;
    code[3] = 0;
    return LanguageOfLocaleCode(code);
}
