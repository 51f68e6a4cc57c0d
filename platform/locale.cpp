// Locale items from the C library's locale data.
//
// A locale is read once into LocaleFacts (the raw facts in UTF-8, from the
// C library or from the built-in U.S. English set), and every item is
// derived from the facts when it is asked for.  Facts are cached per locale
// id; the user's locale is chosen once from the environment unless a test
// selects another.
#include "platform/locale.h"

#include <cctype>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

// One row ties a C library language and territory to the device's number for them. FindId searches
// by name and FindLcid by number, and both return the first suitable row, so the order of the rows
// matters. The "nb" and "no" rows share 0x0414, for example, and a lookup of that number yields
// "nb".
struct LocaleId {
    const char* lang;
    const char* territory;
    // The low ten bits are the language and the bits above them the sublanguage: 0x0807 is
    // language 7, sublanguage 2. ReadFacts relies on this split when it makes an id for an
    // unlisted territory.
    LCID lcid;
    const char* abbrev; // the device's three-letter language code
    // Zero, as in the Hindi row, means the language has no ANSI code page. ItemText passes the
    // zero on as the item's value.
    UINT ansiCodePage;
};

// The locales the device knows by number.  A language's first row is its
// default for territories not listed.
constexpr LocaleId kLocales[] = {
    {"en", "US", 0x0409, "ENU", 1252}, {"en", "GB", 0x0809, "ENG", 1252}, {"en", "AU", 0x0C09, "ENA", 1252},
    {"en", "CA", 0x1009, "ENC", 1252}, {"en", "NZ", 0x1409, "ENZ", 1252}, {"en", "IE", 0x1809, "ENI", 1252},
    {"en", "ZA", 0x1C09, "ENS", 1252}, {"en", "IN", 0x4009, "ENN", 1252}, {"de", "DE", 0x0407, "DEU", 1252},
    {"de", "CH", 0x0807, "DES", 1252}, {"de", "AT", 0x0C07, "DEA", 1252}, {"de", "LU", 0x1007, "DEL", 1252},
    {"de", "LI", 0x1407, "DEC", 1252}, {"fr", "FR", 0x040C, "FRA", 1252}, {"fr", "BE", 0x080C, "FRB", 1252},
    {"fr", "CA", 0x0C0C, "FRC", 1252}, {"fr", "CH", 0x100C, "FRS", 1252}, {"fr", "LU", 0x140C, "FRL", 1252},
    {"es", "ES", 0x0C0A, "ESN", 1252}, {"es", "MX", 0x080A, "ESM", 1252}, {"es", "AR", 0x2C0A, "ESS", 1252},
    {"es", "CO", 0x240A, "ESO", 1252}, {"es", "CL", 0x340A, "ESL", 1252}, {"es", "US", 0x540A, "EST", 1252},
    {"it", "IT", 0x0410, "ITA", 1252}, {"it", "CH", 0x0810, "ITS", 1252}, {"ja", "JP", 0x0411, "JPN", 932},
    {"ko", "KR", 0x0412, "KOR", 949},  {"zh", "TW", 0x0404, "CHT", 950},  {"zh", "CN", 0x0804, "CHS", 936},
    {"zh", "HK", 0x0C04, "ZHH", 950},  {"zh", "SG", 0x1004, "ZHI", 936},  {"zh", "MO", 0x1404, "ZHM", 950},
    {"nl", "NL", 0x0413, "NLD", 1252}, {"nl", "BE", 0x0813, "NLB", 1252}, {"pt", "BR", 0x0416, "PTB", 1252},
    {"pt", "PT", 0x0816, "PTG", 1252}, {"ru", "RU", 0x0419, "RUS", 1251}, {"pl", "PL", 0x0415, "PLK", 1250},
    {"cs", "CZ", 0x0405, "CSY", 1250}, {"da", "DK", 0x0406, "DAN", 1252}, {"fi", "FI", 0x040B, "FIN", 1252},
    {"hu", "HU", 0x040E, "HUN", 1250}, {"nb", "NO", 0x0414, "NOR", 1252}, {"no", "NO", 0x0414, "NOR", 1252},
    {"nn", "NO", 0x0814, "NON", 1252}, {"sv", "SE", 0x041D, "SVE", 1252}, {"sv", "FI", 0x081D, "SVF", 1252},
    {"tr", "TR", 0x041F, "TRK", 1254}, {"th", "TH", 0x041E, "THA", 874},  {"uk", "UA", 0x0422, "UKR", 1251},
    {"vi", "VN", 0x042A, "VIT", 1258}, {"id", "ID", 0x0421, "IND", 1252}, {"ro", "RO", 0x0418, "ROM", 1250},
    {"el", "GR", 0x0408, "ELL", 1253}, {"he", "IL", 0x040D, "HEB", 1255}, {"ar", "SA", 0x0401, "ARA", 1256},
    {"ar", "EG", 0x0C01, "ARE", 1256}, {"sk", "SK", 0x041B, "SKY", 1250}, {"sl", "SI", 0x0424, "SLV", 1250},
    {"hr", "HR", 0x041A, "HRV", 1250}, {"bg", "BG", 0x0402, "BGR", 1251}, {"ca", "ES", 0x0403, "CAT", 1252},
    {"et", "EE", 0x0425, "ETI", 1257}, {"lv", "LV", 0x0426, "LVI", 1257}, {"lt", "LT", 0x0427, "LTH", 1257},
    {"is", "IS", 0x040F, "ISL", 1252}, {"hi", "IN", 0x0439, "HIN", 0},    {"ms", "MY", 0x043E, "MSL", 1252},
};

// The date and time pictures and the AM and PM texts that the device's
// system gives each locale by default (its published national-language
// defaults, UTF-8).  A null entry is left to the C library's data.
struct LocalePictures {
    // Matched against LocaleFacts::lcid, not against a name, so a locale that was given a default
    // id of its language also takes that id's pictures when there is a row for it.
    LCID lcid;
    const char* shortDate;
    const char* longDate;
    const char* time;
    // The mark texts are null in rows whose time picture has no "tt". MarkItem then uses the C
    // library's text, and GetLocaleInfoW puts in the English one if that is empty too.
    const char* am;
    const char* pm;
};

// clang-format off
constexpr LocalePictures kPictures[] = {
    {0x0409, "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm:ss tt", "AM", "PM"},
    {0x0809, "dd/MM/yyyy", "dd MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0C09, "d/MM/yyyy", "dddd, d MMMM yyyy", "h:mm:ss tt", "AM", "PM"},
    {0x1009, "dd/MM/yyyy", "MMMM d, yyyy", "h:mm:ss tt", "AM", "PM"},
    {0x1409, "d/MM/yyyy", "dddd, d MMMM yyyy", "h:mm:ss tt", "a.m.", "p.m."},
    {0x1809, "dd/MM/yyyy", "dd MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x1C09, "yyyy/MM/dd", "dd MMMM yyyy", "hh:mm:ss tt", "AM", "PM"},
    {0x4009, "dd-MM-yyyy", "dd MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0407, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0807, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0C07, "dd.MM.yyyy", "dddd, dd. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x1007, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x1407, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x040C, "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x080C, "dd-MM-yy", "dddd d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0C0C, "yyyy-MM-dd", "d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x100C, "dd.MM.yyyy", "dddd, d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x140C, "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0C0A, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "H:mm:ss", nullptr, nullptr},
    {0x080A, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "hh:mm:ss tt", "a.m.", "p.m."},
    {0x2C0A, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "hh:mm:ss tt", "a.m.", "p.m."},
    {0x240A, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "hh:mm:ss tt", "a.m.", "p.m."},
    {0x340A, "dd-MM-yyyy", "dddd, d' de 'MMMM' de 'yyyy", "H:mm:ss", nullptr, nullptr},
    {0x540A, "M/d/yyyy", "dddd, MMMM dd' de 'yyyy", "h:mm:ss tt", "AM", "PM"},
    {0x0410, "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0810, "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0411, "yyyy/MM/dd", "yyyy'\u5e74'M'\u6708'd'\u65e5'", "H:mm:ss", "\u5348\u524d", "\u5348\u5f8c"},
    {0x0412, "yyyy-MM-dd", "yyyy'\ub144' M'\uc6d4' d'\uc77c' dddd", "tt h:mm:ss", "\uc624\uc804", "\uc624\ud6c4"},
    {0x0404, "yyyy/M/d", "yyyy'\u5e74'M'\u6708'd'\u65e5'", "tt hh:mm:ss", "\u4e0a\u5348", "\u4e0b\u5348"},
    {0x0804, "yyyy/M/d", "yyyy'\u5e74'M'\u6708'd'\u65e5'", "H:mm:ss", "\u4e0a\u5348", "\u4e0b\u5348"},
    {0x0C04, "d/M/yyyy", "dddd, d MMMM, yyyy", "H:mm:ss", nullptr, nullptr},
    {0x1004, "d/M/yyyy", "dddd, d MMMM, yyyy", "tt h:mm:ss", "AM", "PM"},
    {0x1404, "d/M/yyyy", "dddd, d MMMM, yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0413, "d-M-yyyy", "dddd d MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0813, "d/MM/yyyy", "dddd d MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0416, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0816, "dd-MM-yyyy", "dddd, d' de 'MMMM' de 'yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0419, "dd.MM.yyyy", "d MMMM yyyy '\u0433.'", "H:mm:ss", nullptr, nullptr},
    {0x0415, "yyyy-MM-dd", "d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0405, "d.M.yyyy", "d. MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0406, "dd-MM-yyyy", "d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x040B, "d.M.yyyy", "d. MMMM'ta 'yyyy", "H:mm:ss", nullptr, nullptr},
    {0x040E, "yyyy.MM.dd.", "yyyy. MMMM d.", "H:mm:ss", "de.", "du."},
    {0x0414, "dd.MM.yyyy", "d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0814, "dd.MM.yyyy", "d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x041D, "yyyy-MM-dd", "'den 'd MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x081D, "d.M.yyyy", "'den 'd MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x041F, "dd.MM.yyyy", "dd MMMM yyyy dddd", "HH:mm:ss", nullptr, nullptr},
    {0x041E, "d/M/yyyy", "d MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0422, "dd.MM.yyyy", "d MMMM yyyy' \u0440.'", "H:mm:ss", nullptr, nullptr},
    {0x042A, "dd/MM/yyyy", "dd MMMM yyyy", "h:mm:ss tt", "SA", "CH"},
    {0x0421, "dd/MM/yyyy", "dd MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0418, "dd.MM.yyyy", "d MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0408, "d/M/yyyy", "dddd, d MMMM yyyy", "h:mm:ss tt", "\u03c0\u03bc", "\u03bc\u03bc"},
    {0x040D, "dd/MM/yyyy", "dddd dd MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0C01, "dd/MM/yyyy", "dd MMMM, yyyy", "hh:mm:ss tt", "\u0635", "\u0645"},
    {0x041B, "d.M.yyyy", "d. MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0424, "d.M.yyyy", "d. MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x041A, "d.M.yyyy.", "d. MMMM yyyy.", "H:mm:ss", nullptr, nullptr},
    {0x0403, "dd/MM/yyyy", "dddd, d' / 'MMMM' / 'yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0425, "d.MM.yyyy", "d. MMMM yyyy", "H:mm:ss", nullptr, nullptr},
    {0x0426, "yyyy.MM.dd.", "dddd, yyyy'. gada 'd. MMMM", "H:mm:ss", nullptr, nullptr},
    {0x0427, "yyyy.MM.dd", "yyyy 'm.' MMMM d 'd.'", "HH:mm:ss", nullptr, nullptr},
    {0x040F, "d.M.yyyy", "d. MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x0439, "dd-MM-yyyy", "dd MMMM yyyy", "HH:mm:ss", nullptr, nullptr},
    {0x043E, "dd/MM/yyyy", "dd MMMM yyyy", "H:mm:ss", nullptr, nullptr},
};
// clang-format on

const LocalePictures* PicturesOf(LCID lcid) {
    // Not every id in kLocales has a row here: 0x0401 and 0x0402 have none. Callers must take null
    // as a normal answer and derive the picture from the C library's formats.
    for (const LocalePictures& p : kPictures)
        if (p.lcid == lcid) return &p;
    return nullptr;
}

// The facts of one locale, as the C library states them (UTF-8).
struct LocaleFacts {
    // Built from the split name, so a code set or modifier in the request is dropped:
    // "de_DE.UTF-8@euro" is kept as "de_DE". PlatformLocaleName hands out this string's buffer.
    std::string name; // lang_TERRITORY
    std::string lang, territory;
    // The initializers in this struct are U.S. English values. EnglishFacts sets only what they
    // leave out, so changing a default here also changes the built-in set.
    LCID lcid = 0x0409;
    std::string abbrev;
    UINT ansiCodePage = 1252;
    // True only after ReadFacts has succeeded. It stays false in the built-in English set, which
    // is how PlatformSetLocale tells the two apart.
    bool fromData = false;
    std::string dateFormat, timeFormat, timeFormatAmPm, am, pm;
    // The grouping string holds one byte per group size, not digits. Grouping() turns it into
    // text.
    std::string decimal, thousands, grouping, negativeSign, positiveSign;
    std::string currency, intlCurrency, monDecimal, monThousands;
    int fracDigits = 2, intlFracDigits = 2;
    // These follow the C library's lconv conventions: precedes is 1 when the symbol stands before
    // the amount, and the sign position runs from 0 (parentheses) to 4.
    int pPrecedes = 1, pSpace = 0, nPrecedes = 1, nSpace = 0, nSignPosn = 1, pSignPosn = 1;
    int measurement = 2; // 1 metric, 2 U.S.
    unsigned paperHeight = 279, paperWidth = 216;
    int firstWeekday = 1; // 1 = the week's base day
    // A date written as the decimal number yyyymmdd. The default, 30 November 1997, is a Sunday,
    // and firstWeekday counts from that day.
    unsigned weekBase = 19971130;
    int firstWeekMinDays = 7;
    std::string phonePrefix = "1";
    std::string months[12], shortMonths[12], days[7], shortDays[7]; // days from Sunday
    std::string langName = "English", nativeLangName = "English";
    std::string countryName = "United States", nativeCountryName = "USA", country3 = "USA";
};

// Built once, on the first call, and never changed afterwards, so the reference stays valid for
// the rest of the run. It needs no C library data, which makes it the fallback for a missing user
// locale, for unusable formats and for empty items.
const LocaleFacts& EnglishFacts() {
    static const LocaleFacts facts = [] {
        LocaleFacts f;
        f.name = "en_US";
        f.lang = "en";
        f.territory = "US";
        f.abbrev = "ENU";
        f.dateFormat = "%m/%d/%Y";
        // "%r" makes ParseFormat expand timeFormatAmPm, so the derived English time picture is
        // "hh:mm:ss tt". Both DeriveTime and DeriveDate fall back to this set, so its formats must
        // stay parseable or their recursion would not end.
        f.timeFormat = "%r";
        f.timeFormatAmPm = "%I:%M:%S %p";
        f.am = "AM";
        f.pm = "PM";
        f.decimal = ".";
        f.thousands = ",";
        // Two bytes of value 3 (octal escapes), not the character '3'. Grouping() renders them as
        // "3;3;0".
        f.grouping = "\3\3";
        f.negativeSign = "-";
        f.currency = "$";
        f.intlCurrency = "USD";
        f.monDecimal = ".";
        f.monThousands = ",";
        static const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
        static const char* kDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        for (int i = 0; i < 12; ++i) {
            f.months[i] = kMonths[i];
            // Cutting by bytes works because the names are ASCII: "September" becomes "Sep". Text
            // in another language could be cut inside a UTF-8 sequence.
            f.shortMonths[i] = std::string(kMonths[i], 3);
        }
        for (int i = 0; i < 7; ++i) {
            f.days[i] = kDays[i];
            f.shortDays[i] = std::string(kDays[i], 3);
        }
        return f;
    }();
    return facts;
}

// Removes only spaces at the two ends. Null and text made only of spaces both give an empty
// string, so the substr below never starts from npos.
std::string Trim(const char* s) {
    std::string t = s ? s : "";
    size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

// For items the C library returns as a single byte, such as FRAC_DIGITS. The byte is the number
// itself, so a byte of 2 means two digits, and a zero byte is a real value rather than an empty
// string.
int CharItem(nl_item item, locale_t loc, int fallback) {
    const char* s = nl_langinfo_l(item, loc);
    if (s == nullptr) return fallback;
    int v = static_cast<unsigned char>(s[0]);
    // CHAR_MAX is 127 where char is signed and 255 where it is unsigned, so both are taken as "not
    // given".
    return v == 127 || v == 255 ? fallback : v; // CHAR_MAX: not given
}

// For glibc's word-sized items the returned "pointer" is the number itself and not an address. The
// union reads it back as an integer; following u.s as a string would read a meaningless address.
unsigned WordItem(nl_item item, locale_t loc) {
    union {
        const char* s;
        unsigned w;
    } u;
    u.s = nl_langinfo_l(item, loc);
    return u.w;
}

const LocaleId* FindId(const std::string& lang, const std::string& territory) {
    // Remembers the language's first row in case no territory matches. ("de", "XX") thus gives the
    // DE row, and an unknown language gives null. A non-null result does not prove that the
    // territory matched, so the caller has to compare it.
    const LocaleId* first = nullptr;
    for (const LocaleId& id : kLocales) {
        if (lang != id.lang) continue;
        if (territory == id.territory) return &id;
        if (first == nullptr) first = &id;
    }
    return first;
}

const LocaleId* FindLcid(LCID lcid) {
    for (const LocaleId& id : kLocales)
        if (id.lcid == lcid) return &id;
    return nullptr;
}

// Splits "de_DE.UTF-8@euro" into "de" and "DE".
void SplitName(const std::string& name, std::string* lang, std::string* territory) {
    // With no '.' or '@' the result is npos, and substr then takes the whole name. The suffix must
    // go before the search for '_', so that only the language and territory are split.
    size_t end = name.find_first_of(".@");
    std::string base = name.substr(0, end);
    size_t us = base.find('_');
    *lang = base.substr(0, us);
    *territory = us == std::string::npos ? std::string() : base.substr(us + 1);
    // Table lookups compare case exactly, so "DE_de" has to become "de" and "DE" first. ReadFacts
    // also depends on this when it looks for "c" and "posix" in lower case.
    for (char& c : *lang) c = char(tolower(static_cast<unsigned char>(c)));
    for (char& c : *territory) c = char(toupper(static_cast<unsigned char>(c)));
}

// Reads the facts of a locale name; false when the C library has no data.
bool ReadFacts(const std::string& requested, LocaleFacts* f) {
    // Works in three stages: find a UTF-8 locale object, map the name to a device id, then copy
    // every fact out. Each failure returns before *f is assigned, so on false the caller's object
    // is unchanged.
    std::string lang, territory;
    SplitName(requested, &lang, &territory);
    // The "C" and "POSIX" locales have no regional data, with or without a code set: "C.UTF-8"
    // splits to "c" and stops here. UserFacts then takes the built-in English set.
    if (lang.empty() || lang == "c" || lang == "posix") return false;
    std::string base = territory.empty() ? lang : lang + "_" + territory;
    locale_t loc = static_cast<locale_t>(0);
    // The UTF-8 variants come before the name as given, since the plain name may load with another
    // code set, which the check below refuses. For "de_DE@euro" the order is "de_DE.UTF-8",
    // "de_DE.utf8", "de_DE@euro".
    for (const std::string& candidate : {base + ".UTF-8", base + ".utf8", requested}) {
        loc = newlocale(LC_ALL_MASK, candidate.c_str(), static_cast<locale_t>(0));
        if (loc != static_cast<locale_t>(0)) break;
    }
    if (loc == static_cast<locale_t>(0)) return false;
    // Only UTF-8 data is read: another code set would need converting first.
    if (strcmp(nl_langinfo_l(CODESET, loc), "UTF-8") != 0) {
        // The locale object is owned by this function once newlocale succeeds, so every return
        // from here on must free it.
        freelocale(loc);
        return false;
    }
    *f = LocaleFacts{};
    f->fromData = true;
    f->lang = lang;
    f->territory = territory;
    f->name = base;
    const LocaleId* id = FindId(lang, territory);
    // FindId may have returned only the language's default row, so the territory is compared again
    // before the row's id and abbreviation are taken as exact.
    if (id != nullptr && territory == id->territory) {
        f->lcid = id->lcid;
        f->abbrev = id->abbrev;
        f->ansiCodePage = id->ansiCodePage;
    } else {
        // A territory the device has no number for: the language's default
        // sublanguage, and a code made of the language and the territory.
        f->lcid = id ? (0x0400 | (id->lcid & 0x3FF)) : 0x0409;
        // Traced for "es_PE": FindId gives the ES row, 0x0C0A; its low ten bits are 0x00A, so the
        // id becomes 0x040A, with code page 1252 and the abbreviation "ESP". For "de" alone the id
        // is 0x0407 and the abbreviation "DE". A language not in the table gets 0x0409 and 1252.
        f->ansiCodePage = id ? id->ansiCodePage : 1252;
        f->abbrev = lang.substr(0, 2) + (territory.empty() ? "" : territory.substr(0, 1));
        for (char& c : f->abbrev) c = char(toupper(static_cast<unsigned char>(c)));
    }
    f->dateFormat = nl_langinfo_l(D_FMT, loc);
    f->timeFormat = nl_langinfo_l(T_FMT, loc);
    // Empty in locales that have no 12-hour form. ParseFormat supplies a format of its own when
    // "%r" meets an empty one.
    f->timeFormatAmPm = nl_langinfo_l(T_FMT_AMPM, loc);
    f->am = Trim(nl_langinfo_l(AM_STR, loc));
    f->pm = Trim(nl_langinfo_l(PM_STR, loc));
    f->decimal = nl_langinfo_l(RADIXCHAR, loc);
    f->thousands = nl_langinfo_l(THOUSEP, loc);
    f->grouping = nl_langinfo_l(GROUPING, loc);
    f->negativeSign = nl_langinfo_l(NEGATIVE_SIGN, loc);
    f->positiveSign = nl_langinfo_l(POSITIVE_SIGN, loc);
    f->currency = nl_langinfo_l(CURRENCY_SYMBOL, loc);
    // The C library's international symbol carries a separator as its fourth character, as in "EUR
    // ". Trim leaves the three-letter code.
    f->intlCurrency = Trim(nl_langinfo_l(INT_CURR_SYMBOL, loc));
    f->monDecimal = nl_langinfo_l(MON_DECIMAL_POINT, loc);
    f->monThousands = nl_langinfo_l(MON_THOUSANDS_SEP, loc);
    f->fracDigits = CharItem(FRAC_DIGITS, loc, 2);
    f->intlFracDigits = CharItem(INT_FRAC_DIGITS, loc, 2);
    f->pPrecedes = CharItem(P_CS_PRECEDES, loc, 1);
    f->pSpace = CharItem(P_SEP_BY_SPACE, loc, 0);
    f->nPrecedes = CharItem(N_CS_PRECEDES, loc, 1);
    f->nSpace = CharItem(N_SEP_BY_SPACE, loc, 0);
    f->pSignPosn = CharItem(P_SIGN_POSN, loc, 1);
    f->nSignPosn = CharItem(N_SIGN_POSN, loc, 1);
    // The fallback here is 1, metric, whereas the struct's default is 2 for the built-in U.S. set.
    f->measurement = CharItem(_NL_MEASUREMENT_MEASUREMENT, loc, 1);
    f->paperHeight = WordItem(_NL_PAPER_HEIGHT, loc);
    f->paperWidth = WordItem(_NL_PAPER_WIDTH, loc);
    f->firstWeekday = CharItem(_NL_TIME_FIRST_WEEKDAY, loc, 1);
    f->weekBase = WordItem(_NL_TIME_WEEK_1STDAY, loc);
    f->firstWeekMinDays = CharItem(_NL_TIME_WEEK_1STWEEK, loc, 7);
    f->phonePrefix = nl_langinfo_l(_NL_TELEPHONE_INT_PREFIX, loc);
    for (int i = 0; i < 12; ++i) {
        // The standalone (nominative) month names where the language has them.
        f->months[i] = Trim(nl_langinfo_l(nl_item(ALTMON_1 + i), loc));
        // ALTMON and _NL_ABALTMON items are consecutive, as are the DAY and ABDAY items below, so
        // adding the index reaches each name. The day lists start with Sunday, and ItemText
        // depends on that.
        f->shortMonths[i] = Trim(nl_langinfo_l(nl_item(_NL_ABALTMON_1 + i), loc));
    }
    for (int i = 0; i < 7; ++i) {
        f->days[i] = Trim(nl_langinfo_l(nl_item(DAY_1 + i), loc));
        f->shortDays[i] = Trim(nl_langinfo_l(nl_item(ABDAY_1 + i), loc));
    }
    f->langName = nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, loc);
    f->nativeLangName = nl_langinfo_l(_NL_ADDRESS_LANG_NAME, loc);
    f->countryName = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, loc);
    f->nativeCountryName = nl_langinfo_l(_NL_ADDRESS_COUNTRY_NAME, loc);
    f->country3 = nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB3, loc);
    // The strings from nl_langinfo_l belong to the locale object, so this must come after the last
    // read. Everything kept in *f is already a copy.
    freelocale(loc);
    return true;
}

// Guards the four variables below and the facts reached through them. It is not recursive:
// UserFacts and FactsFor expect the caller to hold it and must not lock it themselves.
std::mutex localeLock;
std::string selectedName; // as PlatformSetLocale named it
bool selected = false;
// Holds facts read for ids other than the user's. Entries are keyed by id and do not depend on the
// selected name, so they stay when PlatformSetLocale changes it.
std::map<LCID, LocaleFacts>* cache = nullptr;
// Null means "not read yet". PlatformSetLocale deletes the object, so no reference to it may be
// used after the lock is released.
LocaleFacts* userFacts = nullptr;

// One name decides all facts, dates and currency included. An empty variable counts as unset: with
// LC_ALL="" and LC_NUMERIC="de_DE" the result is "de_DE", whatever LANG says. The final "C" leads
// ReadFacts to refuse and so to the English set.
std::string EnvironmentLocaleName() {
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = getenv(var);
        if (v != nullptr && *v != 0) return v;
    }
    return "C";
}

// Under localeLock: the user's facts, read on first use.
const LocaleFacts& UserFacts() {
    if (userFacts == nullptr) {
        userFacts = new LocaleFacts;
        std::string name = selected ? selectedName : EnvironmentLocaleName();
        // When no data can be read the English facts are copied in, so userFacts is always filled
        // and the missing locale is not looked up again on each call.
        if (!ReadFacts(name, userFacts)) *userFacts = EnglishFacts();
    }
    return *userFacts;
}

// Under localeLock: the facts of a locale id, or null when unknown.
const LocaleFacts* FactsFor(LCID lcid) {
    // The three symbolic ids all mean the user's locale here; there is no separate system locale.
    if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT || lcid == LOCALE_NEUTRAL) return &UserFacts();
    if (lcid == LOCALE_INVARIANT || lcid == 0x0409) {
        // U.S. English and the invariant locale can always be answered, since the built-in set
        // stands in when the user's facts have another id. The C library is not asked for them
        // separately.
        if (UserFacts().lcid == lcid) return &UserFacts();
        return &EnglishFacts();
    }
    // This has to come before the table lookup. A user locale such as "es_PE" has the made-up id
    // 0x040A, which is not in kLocales, so only this test lets a caller pass the result of
    // GetUserDefaultLCID back in.
    if (UserFacts().lcid == lcid) return &UserFacts();
    if (cache == nullptr) cache = new std::map<LCID, LocaleFacts>;
    auto it = cache->find(lcid);
    if (it != cache->end()) return &it->second;
    const LocaleId* id = FindLcid(lcid);
    if (id == nullptr) return nullptr;
    LocaleFacts f;
    // Read into a local first, so a failure adds nothing to the cache. The id is then reported as
    // unknown, and a later request tries the read again.
    if (!ReadFacts(std::string(id->lang) + "_" + id->territory, &f)) return nullptr;
    // Map nodes do not move when others are added, so pointers returned earlier stay good as the
    // cache grows.
    return &cache->emplace(lcid, f).first->second;
}

// ---- Pictures -------------------------------------------------------------

bool IsAsciiSeparator(const std::string& s) {
    // Exactly one byte, punctuation or a space. An empty string fails, and so does a separator
    // that takes several bytes in UTF-8; callers then use a default such as "/" or ":".
    return s.size() == 1 && (ispunct(static_cast<unsigned char>(s[0])) || s[0] == ' ');
}

// A date or time format of the C library as a picture: fields become the
// picture letters, other text is kept, quoted when it holds letters.
struct PictureField {
    // Weekday names get the kind 'w', although their text is "ddd" or "dddd". This keeps them
    // apart from the day of the month when callers count or order the d, M and y fields.
    char kind; // d M y H h m s t, or 0 for literal text
    std::string text;
};

// Joins text to a literal that is already last, so two literals never stand side by side. Callers
// rely on that when they take a single literal as the whole separator between two fields.
void AppendLiteral(std::vector<PictureField>* out, const std::string& s) {
    if (s.empty()) return;
    if (!out->empty() && out->back().kind == 0)
        out->back().text += s;
    else
        out->push_back({0, s});
}

void ParseFormat(const std::string& fmt, const std::string& ampmFormat, std::vector<PictureField>* out, int depth = 0) {
    for (size_t i = 0; i < fmt.size(); ++i) {
        // A '%' at the very end has no conversion letter, so it is kept as text.
        if (fmt[i] != '%' || i + 1 >= fmt.size()) {
            AppendLiteral(out, std::string(1, fmt[i]));
            continue;
        }
        char c = fmt[++i];
        bool noPad = false;
        // Skips the flags and the E and O modifiers between '%' and the letter. Only '-' has an
        // effect: "%-d" gives "d" where "%d" gives "dd". The bound on i keeps a format that ends
        // in a flag from being read past its end.
        while ((c == 'E' || c == 'O' || c == '-' || c == '_' || c == '0' || c == '^') && i + 1 < fmt.size()) {
            if (c == '-') noPad = true;
            c = fmt[++i];
        }
        switch (c) {
            case 'd': out->push_back({'d', noPad ? "d" : "dd"}); break;
            case 'e': out->push_back({'d', "d"}); break;
            case 'm': out->push_back({'M', noPad ? "M" : "MM"}); break;
            case 'b':
            case 'h': out->push_back({'M', "MMM"}); break;
            case 'B': out->push_back({'M', "MMMM"}); break;
            case 'y': out->push_back({'y', "yy"}); break;
            case 'Y': out->push_back({'y', "yyyy"}); break;
            case 'a': out->push_back({'w', "ddd"}); break;
            case 'A': out->push_back({'w', "dddd"}); break;
            case 'H': out->push_back({'H', noPad ? "H" : "HH"}); break;
            case 'k': out->push_back({'H', "H"}); break;
            case 'I': out->push_back({'h', noPad ? "h" : "hh"}); break;
            case 'l': out->push_back({'h', "h"}); break;
            case 'M': out->push_back({'m', "mm"}); break;
            case 'S': out->push_back({'s', "ss"}); break;
            case 'p':
            case 'P': out->push_back({'t', "tt"}); break;
            case 'T': ParseFormat("%H:%M:%S", ampmFormat, out, depth + 1); break;
            case 'R': ParseFormat("%H:%M", ampmFormat, out, depth + 1); break;
            case 'D': ParseFormat("%m/%d/%y", ampmFormat, out, depth + 1); break;
            case 'F': ParseFormat("%Y-%m-%d", ampmFormat, out, depth + 1); break;
            case 'r':
                // The 12-hour format may itself contain "%r", so the depth limit is what ends the
                // recursion. An empty format is replaced by the common one, which gives "hh:mm:ss
                // tt".
                if (depth < 2) ParseFormat(ampmFormat.empty() ? "%I:%M:%S %p" : ampmFormat, ampmFormat, out, depth + 1);
                break;
            case 'n':
            case 't': AppendLiteral(out, " "); break;
            case '%': AppendLiteral(out, "%"); break;
            default: break; // time zones and the like have no picture letter
        }
    }
}

// Punctuation and spaces can stand bare in a picture; letters, digits, non-ASCII bytes and quotes
// cannot, as they could be read as fields or end the quoting. "." stays ".", " de " becomes "' de
// '", and a quote inside the text is doubled.
std::string QuoteLiteral(const std::string& s) {
    bool plain = true;
    for (unsigned char c : s)
        if (!(ispunct(c) || c == ' ') || c == '\'') plain = false;
    if (plain) return s;
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

std::string FieldsToPicture(const std::vector<PictureField>& fields) {
    std::string out;
    for (const PictureField& f : fields) out += f.kind == 0 ? QuoteLiteral(f.text) : f.text;
    return out;
}

struct DatePicture {
    int order = 0; // 0 M-d-y, 1 d-M-y, 2 y-M-d
    std::string separator = "/";
    std::string shortDate;
    bool century = true, dayZero = true, monthZero = true;
};

// Rebuilds the short date from its three fields and one separator rather than keeping the format's
// own text. "%d.%m.%Y" gives order 1, separator "." and "dd.MM.yyyy"; "%d. %m. %Y" gives the same,
// because the separator is trimmed.
DatePicture DeriveDate(const LocaleFacts& f) {
    std::vector<PictureField> fields;
    ParseFormat(f.dateFormat, f.timeFormatAmPm, &fields);
    DatePicture p;
    std::vector<const PictureField*> parts;
    std::string firstSep;
    bool sepTaken = false;
    for (const PictureField& x : fields) {
        if (x.kind == 'd' || x.kind == 'M' || x.kind == 'y') {
            // Points into the fields vector, which must therefore not grow or change after this
            // loop.
            parts.push_back(&x);
        } else if (x.kind == 0 && parts.size() == 1 && !sepTaken) {
            // Only the first literal between the first and second fields becomes the separator.
            // Text before the first field or after the second is ignored.
            firstSep = x.text;
            sepTaken = true;
        }
    }
    // A format without exactly one set of three date fields cannot be rebuilt. The English format
    // has three, so the recursion goes one level deep at most.
    if (parts.size() != 3) return DeriveDate(EnglishFacts());
    p.order = parts[0]->kind == 'M' ? 0 : parts[0]->kind == 'd' ? 1 : 2;
    std::string trimmed = Trim(firstSep.c_str());
    // Prefers the trimmed text, then the raw text, which lets a single space through, then "/". A
    // word between the fields, such as the year sign in a Japanese format, therefore ends up as
    // "/".
    p.separator = IsAsciiSeparator(trimmed) ? trimmed : IsAsciiSeparator(firstSep) ? firstSep : "/";
    for (size_t i = 0; i < 3; ++i) {
        const PictureField* x = parts[i];
        if (i) p.shortDate += p.separator;
        p.shortDate += x->text;
        // The flags come from the field's length: "yyyy" sets century and "yy" clears it, "dd"
        // sets dayZero and "d" clears it. A month name, "MMM", leaves monthZero false.
        if (x->kind == 'y') p.century = x->text.size() == 4;
        if (x->kind == 'd') p.dayZero = x->text.size() == 2;
        if (x->kind == 'M') p.monthZero = x->text.size() == 2;
    }
    return p;
}

// Used only when the table has no long picture. The order and separator of the short date choose
// the form, so a dotted day-first date gives "d." with a dot after the day.
std::string LongDate(const LocaleFacts& f, const DatePicture& d) {
    switch (d.order) {
        case 0: return "dddd, MMMM d, yyyy";
        case 1: return d.separator == "." ? "dddd, d. MMMM yyyy" : "dddd d MMMM yyyy";
        default: {
            // Year-first languages write their own words between the fields.
            std::vector<PictureField> fields;
            ParseFormat(f.dateFormat, f.timeFormatAmPm, &fields);
            bool words = false;
            for (const PictureField& x : fields)
                if (x.kind == 0 && !IsAsciiSeparator(Trim(x.text.c_str()))) words = true;
            // When words stand between the fields, the whole short format is kept with its words
            // quoted; a format such as "%Y-%m-%d" has only punctuation and gives "yyyy MMMM d".
            return words ? FieldsToPicture(fields) : "yyyy MMMM d";
        }
    }
}

struct TimePicture {
    std::string separator = ":";
    std::string picture;
    bool twentyFour = false, hourZero = true, markFirst = false;
};

// Rebuilds the time from the hour field, one separator, minutes, optional seconds and the mark.
// "%H.%M.%S" gives "HH.mm.ss" with separator "."; "%p %I:%M" gives "tt hh:mm" with markFirst set.
TimePicture DeriveTime(const LocaleFacts& f) {
    std::vector<PictureField> fields;
    ParseFormat(f.timeFormat, f.timeFormatAmPm, &fields);
    TimePicture t;
    const PictureField* hour = nullptr;
    bool minutes = false, seconds = false, mark = false;
    std::string sep;
    bool sepTaken = false;
    for (const PictureField& x : fields) {
        if (x.kind == 'H' || x.kind == 'h') {
            hour = &x;
            // The mark is first if it was seen by the time the hour is reached.
            if (!minutes) t.markFirst = mark;
        } else if (x.kind == 'm') {
            minutes = true;
        } else if (x.kind == 's') {
            seconds = true;
        } else if (x.kind == 't') {
            mark = true;
        } else if (x.kind == 0 && hour != nullptr && !minutes && !sepTaken) {
            sep = x.text;
            sepTaken = true;
        }
    }
    // Without both an hour and minutes there is nothing to build on. The English format has both,
    // so this recursion also ends after one step.
    if (hour == nullptr || !minutes) return DeriveTime(EnglishFacts());
    t.separator = IsAsciiSeparator(sep) ? sep : ":";
    t.twentyFour = hour->kind == 'H';
    t.hourZero = hour->text.size() == 2;
    t.picture = hour->text + t.separator + "mm" + (seconds ? t.separator + "ss" : "");
    // The mark is added only for a 12-hour picture, always with one space, whatever text the C
    // library put around it.
    if (!t.twentyFour) t.picture = t.markFirst ? "tt " + t.picture : t.picture + " tt";
    return t;
}

// The fields of a device picture ("dd.MM.yyyy", "tt h:mm:ss"): runs of one
// picture letter, with the literal text between them (quotes removed).
std::vector<PictureField> PictureFields(const std::string& picture) {
    std::vector<PictureField> out;
    for (size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        if (c == '\'') {
            size_t end = picture.find('\'', i + 1);
            // A quote that is never closed runs to the end of the picture, so the rest is literal
            // text and the loop ends.
            if (end == std::string::npos) end = picture.size();
            AppendLiteral(&out, picture.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (strchr("dMyHhmst", c) != nullptr) {
            size_t end = i;
            while (end < picture.size() && picture[end] == c) ++end;
            // Three or more d's name the weekday and get the kind 'w'; one or two are the day of
            // the month. "dddd, d. MMMM yyyy" thus yields w, ", ", d, ". ", M, " " and y.
            out.push_back({c == 'd' && end - i >= 3 ? 'w' : c, picture.substr(i, end - i)});
            i = end;
            continue;
        }
        AppendLiteral(&out, std::string(1, c));
        ++i;
    }
    return out;
}

// The date items of a table's short date picture.
DatePicture DateFromPicture(const std::string& picture) {
    // Unlike DeriveDate, this keeps the picture exactly as the table has it and only reads the
    // items from it. "yyyy.MM.dd." keeps its last dot, with order 2 and separator "."; "dd-MM-yy"
    // clears century.
    DatePicture p;
    p.shortDate = picture;
    std::vector<PictureField> fields = PictureFields(picture);
    int seen = 0;
    bool sepTaken = false;
    for (const PictureField& x : fields) {
        if (x.kind == 'd' || x.kind == 'M' || x.kind == 'y') {
            if (seen++ == 0) p.order = x.kind == 'M' ? 0 : x.kind == 'd' ? 1 : 2;
            if (x.kind == 'y') p.century = x.text.size() >= 4;
            if (x.kind == 'd') p.dayZero = x.text.size() == 2;
            if (x.kind == 'M') p.monthZero = x.text.size() == 2;
        } else if (x.kind == 0 && seen == 1 && !sepTaken) {
            const std::string trimmed = Trim(x.text.c_str());
            // A separator that is only a space would trim to nothing, so the untrimmed text is
            // kept in that case.
            p.separator = trimmed.empty() ? x.text : trimmed;
            sepTaken = true;
        }
    }
    return p;
}

// The order (0 M-d-y, 1 d-M-y, 2 y-M-d) of a long date picture's fields.
int LongDateOrder(const std::string& picture) {
    // The first day, month or year field decides; weekday names and quoted words are passed over.
    // "dddd, MMMM d, yyyy" gives 0, "'den 'd MMMM yyyy" gives 1, and "dddd, yyyy'. gada 'd. MMMM"
    // gives 2.
    for (const PictureField& x : PictureFields(picture))
        if (x.kind == 'd' || x.kind == 'M' || x.kind == 'y') return x.kind == 'M' ? 0 : x.kind == 'd' ? 1 : 2;
    return 0;
}

// The time items of a table's time picture.
TimePicture TimeFromPicture(const std::string& picture) {
    TimePicture t;
    t.picture = picture;
    bool hour = false, minutes = false, mark = false, sepTaken = false;
    for (const PictureField& x : PictureFields(picture)) {
        if (x.kind == 'H' || x.kind == 'h') {
            hour = true;
            t.twentyFour = x.kind == 'H';
            t.hourZero = x.text.size() == 2;
            // Takes the mark's state at the hour: "tt h:mm:ss" gives markFirst true and hourZero
            // false, "hh:mm:ss tt" the reverse.
            t.markFirst = mark;
        } else if (x.kind == 'm') {
            minutes = true;
        } else if (x.kind == 't') {
            mark = true;
        } else if (x.kind == 0 && hour && !minutes && !sepTaken) {
            t.separator = x.text;
            sepTaken = true;
        }
    }
    return t;
}

// The table's picture comes first and the C library's format is used only without one. Order,
// separator and zero flags are all read from the same source as the picture, so the date items
// agree with each other. TimeItems follows the same rule.
DatePicture DateItems(const LocaleFacts& f) {
    const LocalePictures* p = PicturesOf(f.lcid);
    return p != nullptr && p->shortDate != nullptr ? DateFromPicture(p->shortDate) : DeriveDate(f);
}

TimePicture TimeItems(const LocaleFacts& f) {
    const LocalePictures* p = PicturesOf(f.lcid);
    return p != nullptr && p->time != nullptr ? TimeFromPicture(p->time) : DeriveTime(f);
}

std::string LongDateItem(const LocaleFacts& f) {
    const LocalePictures* p = PicturesOf(f.lcid);
    return p != nullptr && p->longDate != nullptr ? std::string(p->longDate) : LongDate(f, DeriveDate(f));
}

std::string MarkItem(const LocaleFacts& f, bool pm) {
    const LocalePictures* p = PicturesOf(f.lcid);
    const char* text = p == nullptr ? nullptr : pm ? p->pm : p->am;
    // The choice is made for each text by itself: a null in the table falls through to the facts,
    // which may be empty as well.
    return text != nullptr ? std::string(text) : pm ? f.pm : f.am;
}

// ---- Numbers and currency ------------------------------------------------

int NegativeCurrency(const LocaleFacts& f) {
    // Any nonzero spacing counts as a space; the C library's finer distinction between its values
    // is dropped, since the device's codes have no place for it.
    bool before = f.nPrecedes != 0, space = f.nSpace != 0;
    switch (f.nSignPosn) {
        case 0: return before ? (space ? 14 : 0) : (space ? 15 : 4);
        case 2: return before ? (space ? 11 : 3) : (space ? 10 : 7);
        case 3: return before ? (space ? 9 : 1) : (space ? 13 : 6);
        case 4: return before ? (space ? 12 : 2) : (space ? 10 : 7);
        // Position 1, the sign before everything, and any unknown value come here. Symbol first
        // without a space gives 1, as in "-$1.1"; symbol last with a space gives 8, as in "-1.1
        // $".
        default: return before ? (space ? 9 : 1) : (space ? 8 : 5);
    }
}

// The four codes are a sum: 0 is "$1", 1 is "1$", 2 is "$ 1" and 3 is "1 $".
int PositiveCurrency(const LocaleFacts& f) { return (f.pPrecedes ? 0 : 1) + (f.pSpace ? 2 : 0); }

std::string Grouping(const std::string& g) {
    std::string out;
    size_t i = 0;
    // Stops at the first byte that is not a group size. With signed char a byte of 255 is
    // negative, so the test for more than 0 catches that end mark too.
    for (; i < g.size() && g[i] > 0 && g[i] < 127; ++i) {
        if (!out.empty()) out += ';';
        out += std::to_string(int(g[i]));
    }
    // No sizes at all means no grouping, which the device writes as "0".
    if (out.empty()) return "0";
    // The C library repeats the last group unless the list ends with CHAR_MAX.
    if (i == g.size() || g[i] == 0) out += ";0";
    return out;
}

int PaperSize(const LocaleFacts& f) {
    struct Paper {
        unsigned h, w;
        int id;
    };
    static constexpr Paper kPapers[] = {{279, 216, 1}, {356, 216, 5},  {420, 297, 8},
                                        {297, 210, 9}, {210, 148, 11}, {257, 182, 13}};
    // Matches height and width exactly and in that order, so 297 by 210 gives 9 while 210 by 297
    // is not found. An unlisted size goes by the measurement system: 1 for U.S., otherwise 9.
    for (const Paper& p : kPapers)
        if (p.h == f.paperHeight && p.w == f.paperWidth) return p.id;
    return f.measurement == 2 ? 1 : 9;
}

// Monday 0 .. Sunday 6.
int FirstDayOfWeek(const LocaleFacts& f) {
    unsigned base = f.weekBase;
    int y = int(base / 10000), m = int(base / 100 % 100), d = int(base % 100);
    // A base that is no usable date gives 6, Sunday, and keeps impossible months out of the
    // formula below.
    if (m < 1 || m > 12 || d < 1) return 6;
    // Day of the week of the base day, 0 Sunday (Zeller's rule in the
    // Gregorian calendar).
    if (m < 3) m += 12, --y;
    // With m = 11, d = 30, k = 97 and j = 19 for the base 19971130, the sum is 30 + 31 + 97 + 24 +
    // 4 + 95 = 281, so h is 1 and baseDay is 0, Sunday.
    int k = y % 100, j = y / 100;
    int h = (d + 13 * (m + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7; // 0 Saturday
    int baseDay = (h + 6) % 7;
    // firstWeekday counts from 1, hence the -1. With a Sunday base, 1 returns 6 (Sunday) and 2
    // returns 0 (Monday); the last line moves from a Sunday start to the device's Monday start.
    int first = (baseDay + f.firstWeekday - 1) % 7;
    return (first + 6) % 7;
}

std::string Number(long v) { return std::to_string(v); }

std::string Hex4(LCID v) {
    char buf[8];
    // Four digits with leading zeros: 0x0407 gives "0407". The result is hexadecimal text, so a
    // reader has to parse it in base 16.
    snprintf(buf, sizeof buf, "%04x", unsigned(v & 0xFFFF));
    return buf;
}

// The item's text (UTF-8); false for an unknown item.  isNumber marks items
// that LOCALE_RETURN_NUMBER may ask for.
bool ItemText(const LocaleFacts& f, LCTYPE type, std::string* out, bool* isNumber) {
    *isNumber = false;
    // Sets both results at once, so a case that returns through this helper is also marked as
    // available to LOCALE_RETURN_NUMBER.
    auto number = [&](long v) {
        *isNumber = true;
        *out = Number(v);
        return true;
    };
    // The device numbers the days from Monday, but the facts start with Sunday. Day name 1 reads
    // days[1], and day name 7 wraps round to days[0]. The months need no such shift.
    if (type >= LOCALE_SDAYNAME1 && type <= LOCALE_SDAYNAME7) {
        *out = f.days[(type - LOCALE_SDAYNAME1 + 1) % 7];
        return true;
    }
    if (type >= LOCALE_SABBREVDAYNAME1 && type <= LOCALE_SABBREVDAYNAME7) {
        *out = f.shortDays[(type - LOCALE_SABBREVDAYNAME1 + 1) % 7];
        return true;
    }
    if (type >= LOCALE_SMONTHNAME1 && type <= LOCALE_SMONTHNAME12) {
        *out = f.months[type - LOCALE_SMONTHNAME1];
        return true;
    }
    if (type >= LOCALE_SABBREVMONTHNAME1 && type <= LOCALE_SABBREVMONTHNAME12) {
        *out = f.shortMonths[type - LOCALE_SABBREVMONTHNAME1];
        return true;
    }
    switch (type) {
        case LOCALE_ILANGUAGE:
            *out = Hex4(f.lcid);
            *isNumber = true;
            return true;
        case LOCALE_SLANGUAGE:
        case LOCALE_SENGLANGUAGE: *out = f.langName; return true;
        case LOCALE_SNATIVELANGNAME: *out = f.nativeLangName; return true;
        case LOCALE_SABBREVLANGNAME: *out = f.abbrev; return true;
        case LOCALE_ICOUNTRY:
        case LOCALE_IDEFAULTCOUNTRY: return number(strtol(f.phonePrefix.c_str(), nullptr, 10));
        case LOCALE_SCOUNTRY:
        case LOCALE_SENGCOUNTRY: *out = f.countryName; return true;
        case LOCALE_SNATIVECTRYNAME: *out = f.nativeCountryName; return true;
        case LOCALE_SABBREVCTRYNAME: *out = f.country3; return true;
        case LOCALE_SISO639LANGNAME: *out = f.lang; return true;
        case LOCALE_SISO3166CTRYNAME: *out = f.territory; return true;
        case LOCALE_IDEFAULTLANGUAGE: *out = Hex4(f.lcid); return true;
        case LOCALE_IDEFAULTANSICODEPAGE: return number(f.ansiCodePage ? f.ansiCodePage : 0);
        case LOCALE_IDEFAULTCODEPAGE:
            // The East Asian and Thai ANSI code pages also serve as the OEM code page, so 932
            // stays 932. Other locales get 850, except U.S. English, which gets 437.
            return number(f.ansiCodePage >= 874 && f.ansiCodePage <= 950 ? f.ansiCodePage
                          : f.lcid == 0x0409                             ? 437
                                                                         : 850);
        // The list separator must differ from the decimal separator, or "1,5" in a list would be
        // ambiguous.
        case LOCALE_SLIST: *out = f.decimal == "," ? ";" : ","; return true;
        case LOCALE_IMEASURE: return number(f.measurement == 2 ? 1 : 0);
        case LOCALE_SDECIMAL: *out = f.decimal; return true;
        // With no separator in the data the choice is made from the decimal sign, so the two stay
        // different. Leaving it empty would let GetLocaleInfoW put in the English "," even where
        // that is the decimal sign.
        case LOCALE_STHOUSAND: *out = !f.thousands.empty() ? f.thousands : f.decimal == "," ? "." : ","; return true;
        case LOCALE_SGROUPING: *out = Grouping(f.grouping); return true;
        case LOCALE_SMONGROUPING: *out = Grouping(f.grouping); return true;
        case LOCALE_IDIGITS: return number(2);
        case LOCALE_ILZERO: return number(1);
        case LOCALE_INEGNUMBER: return number(1);
        case LOCALE_SNATIVEDIGITS: *out = "0123456789"; return true;
        case LOCALE_SCURRENCY: *out = f.currency; return true;
        case LOCALE_SINTLSYMBOL: *out = f.intlCurrency; return true;
        case LOCALE_SMONDECIMALSEP: *out = f.monDecimal.empty() ? f.decimal : f.monDecimal; return true;
        case LOCALE_SMONTHOUSANDSEP: *out = f.monThousands.empty() ? f.thousands : f.monThousands; return true;
        case LOCALE_ICURRDIGITS: return number(f.fracDigits);
        case LOCALE_IINTLCURRDIGITS: return number(f.intlFracDigits);
        case LOCALE_ICURRENCY: return number(PositiveCurrency(f));
        case LOCALE_INEGCURR: return number(NegativeCurrency(f));
        case LOCALE_SPOSITIVESIGN: *out = f.positiveSign; return true;
        case LOCALE_SNEGATIVESIGN: *out = f.negativeSign.empty() ? "-" : f.negativeSign; return true;
        case LOCALE_IPOSSIGNPOSN: return number(f.pSignPosn);
        case LOCALE_INEGSIGNPOSN: return number(f.nSignPosn);
        case LOCALE_IPOSSYMPRECEDES: return number(f.pPrecedes);
        case LOCALE_IPOSSEPBYSPACE: return number(f.pSpace);
        case LOCALE_INEGSYMPRECEDES: return number(f.nPrecedes);
        case LOCALE_INEGSEPBYSPACE: return number(f.nSpace);
        case LOCALE_SDATE: *out = DateItems(f).separator; return true;
        case LOCALE_SSHORTDATE: *out = DateItems(f).shortDate; return true;
        case LOCALE_SLONGDATE: *out = LongDateItem(f); return true;
        case LOCALE_IDATE: return number(DateItems(f).order);
        // Read from the same long picture that LOCALE_SLONGDATE returns, so the order and the
        // picture agree.
        case LOCALE_ILDATE: return number(LongDateOrder(LongDateItem(f)));
        case LOCALE_ICENTURY: return number(DateItems(f).century ? 1 : 0);
        case LOCALE_IDAYLZERO: return number(DateItems(f).dayZero ? 1 : 0);
        case LOCALE_IMONLZERO: return number(DateItems(f).monthZero ? 1 : 0);
        case LOCALE_STIME: *out = TimeItems(f).separator; return true;
        case LOCALE_STIMEFORMAT: *out = TimeItems(f).picture; return true;
        case LOCALE_ITIME: return number(TimeItems(f).twentyFour ? 1 : 0);
        case LOCALE_ITLZERO: return number(TimeItems(f).hourZero ? 1 : 0);
        case LOCALE_ITIMEMARKPOSN: return number(TimeItems(f).markFirst ? 1 : 0);
        case LOCALE_S1159: *out = MarkItem(f, false); return true;
        case LOCALE_S2359: *out = MarkItem(f, true); return true;
        case LOCALE_ICALENDARTYPE: return number(1);
        case LOCALE_IPAPERSIZE: return number(PaperSize(f));
        case LOCALE_IFIRSTDAYOFWEEK: return number(FirstDayOfWeek(f));
        // Turns a minimum number of days into the device's rule: 7 or more, a full week, gives 1;
        // 4 to 6 gives 2; less gives 0, the week that holds 1 January.
        case LOCALE_IFIRSTWEEKOFYEAR: return number(f.firstWeekMinDays >= 7 ? 1 : f.firstWeekMinDays >= 4 ? 2 : 0);
        // Also ends the request for an item that is not supported; GetLocaleInfoW reports it as
        // invalid flags.
        default: return false;
    }
}

} // namespace

int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int capacity) {
    // The capacity counts UTF-16 units, not bytes. Null data is allowed only with a capacity of 0,
    // which asks for the size needed.
    if (capacity < 0 || (capacity > 0 && data == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    bool returnNumber = (type & LOCALE_RETURN_NUMBER) != 0;
    // The flag bits must be cleared first, since ItemText compares the whole value with the item
    // numbers.
    LCTYPE item = type & ~(LOCALE_NOUSEROVERRIDE | LOCALE_RETURN_NUMBER);
    std::string text;
    bool isNumber;
    {
        // Held only while facts are in use. The text is copied into a local string, so the
        // conversion and the copy to the caller need no lock.
        std::lock_guard<std::mutex> g(localeLock);
        const LocaleFacts* f = FactsFor(locale);
        if (f == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        if (!ItemText(*f, item, &text, &isNumber)) {
            SetLastError(1004); // ERROR_INVALID_FLAGS
            return 0;
        }
        // An item the data leaves empty takes its English value, except the
        // ones that may well be empty.
        if (text.empty() && item != LOCALE_SPOSITIVESIGN) {
            // A second variable keeps isNumber as the requested locale set it; only the text is
            // replaced.
            bool n2;
            ItemText(EnglishFacts(), item, &text, &n2);
        }
    }
    if (returnNumber) {
        if (!isNumber) {
            SetLastError(1004);
            return 0;
        }
        // A number takes the room of two UTF-16 units, the four bytes of a DWORD, and has no
        // terminator. The size query and a successful call both return 2.
        if (capacity == 0) return 2;
        if (capacity < 2) {
            SetLastError(122);
            return 0;
        }
        // LOCALE_ILANGUAGE is hexadecimal text: "0407" must give 0x0407, 1031, where base 10 would
        // give 407.
        DWORD v = item == LOCALE_ILANGUAGE ? DWORD(strtoul(text.c_str(), nullptr, 16))
                                           : DWORD(strtol(text.c_str(), nullptr, 10));
        // Copied as bytes because the caller's buffer is only known to be aligned for 16-bit
        // units.
        memcpy(data, &v, sizeof v);
        return 2;
    }
    std::u16string wide = Utf8ToUtf16(text);
    // Counted after conversion, as the UTF-8 length can differ, and includes the terminator: "AM"
    // needs 3. A buffer that is too small gets nothing written to it.
    int needed = int(wide.size()) + 1;
    if (capacity == 0) return needed;
    if (capacity < needed) {
        SetLastError(122); // ERROR_INSUFFICIENT_BUFFER
        return 0;
    }
    // Two bytes per unit; needed includes the terminator, which c_str() supplies.
    memcpy(data, wide.c_str(), size_t(needed) * 2);
    return needed;
}

LCID GetUserDefaultLCID() {
    std::lock_guard<std::mutex> g(localeLock);
    return UserFacts().lcid;
}

// Goes through the user function, which takes the lock; locking here as well would block, since
// the mutex is not recursive.
LCID GetSystemDefaultLCID() { return GetUserDefaultLCID(); }
LANGID GetUserDefaultLangID() { return LANGID(GetUserDefaultLCID() & 0xFFFF); }
LANGID GetSystemDefaultLangID() { return GetUserDefaultLangID(); }

int CompareStringW(LCID locale, DWORD flags, LPCWSTR a, int aLength, LPCWSTR b, int bLength) {
    (void)locale;
    if (a == nullptr || b == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A negative length means the string ends with a null. A length of zero or more is taken as
    // given, so null units inside it are compared like others.
    size_t na = aLength < 0 ? wcslen(a) : size_t(aLength);
    size_t nb = bLength < 0 ? wcslen(b) : size_t(bLength);
    bool fold = (flags & NORM_IGNORECASE) != 0;
    for (size_t i = 0; i < na && i < nb; ++i) {
        // Compares single UTF-16 units by value, not by dictionary order: without NORM_IGNORECASE
        // "B" (0x42) sorts before "a" (0x61), and with it "a" comes first.
        char16_t x = fold ? towlower(a[i]) : a[i], y = fold ? towlower(b[i]) : b[i];
        if (x != y) return x < y ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
    }
    // All shared units are equal here, so the shorter string sorts first: "ab" before "abc". Two
    // empty strings are equal. None of these results is 0, which is kept for failure.
    return na < nb ? CSTR_LESS_THAN : na > nb ? CSTR_GREATER_THAN : CSTR_EQUAL;
}

int PlatformSetLocale(const char* name) {
    std::lock_guard<std::mutex> g(localeLock);
    // Null or an empty name removes the selection, and the environment decides again.
    selected = name != nullptr && *name != 0;
    selectedName = selected ? name : "";
    // The old facts must go after the new name is stored and before UserFacts runs, or the
    // previous locale would be returned. Deleting null on the first call does nothing.
    delete userFacts;
    userFacts = nullptr;
    // Reads the new facts at once, so the result tells whether the C library had the locale: 1 for
    // its data, 0 when the English set was used instead.
    return UserFacts().fromData ? 1 : 0;
}

const char* PlatformLocaleName() {
    std::lock_guard<std::mutex> g(localeLock);
    // The pointer leads into the user's facts and lasts only until the next PlatformSetLocale,
    // which deletes them. A caller that needs the name longer must copy it.
    return UserFacts().name.c_str();
}
