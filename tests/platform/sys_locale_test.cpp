// Locale items read from the C library's data for locales set explicitly.
#include <gtest/gtest.h>

#include <string>

#include "platform/handle.h"
#include "platform/locale.h"
#include "platform/utf8.h"

namespace {

// Checks the locale items, read as text, for locales chosen with PlatformSetLocale. That choice is
// shared by the whole process, so a test sets it before reading and the fixture resets it
// afterwards. Item returns the text without the terminator, which the call's count includes; a
// failure becomes "<fail>", so it can't be mistaken for an empty item. The last test compares
// strings.
std::u16string Item(LCTYPE type) {
    char16_t buf[128];
    int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, 128);
    return n > 0 ? std::u16string(buf, size_t(n - 1)) : u"<fail>";
}

// Without this reset the locale set by one test would carry over into the next.
class LocaleTest : public ::testing::Test {
  protected:
    void TearDown() override { PlatformSetLocale("C"); }
};

// One row of expected items per locale. Rows are filled by position, so a new field needs a value
// at the same place in each row.
struct LocaleCase {
    const char* name;
    LCID lcid;
    const char16_t* abbrev;
    const char16_t* decimal;
    const char16_t* thousand;
    const char16_t* list;
    const char16_t* dateSep;
    // The order of the short date: 0 for month first, 1 for day first, 2 for year first. It has to
    // agree with shortDate.
    const char16_t* idate;
    const char16_t* shortDate;
    const char16_t* timeSep;
    const char16_t* currency;
    const char16_t* january;
    const char16_t* shortMarch;
    const char16_t* monday;
    // Day names are numbered from Monday, so this is the seventh.
    const char16_t* shortSunday;
    // Counts from 0 for Monday, so 6 is Sunday.
    const char16_t* firstDay;
    const char16_t* measure;
    const char16_t* paper;
    const char16_t* country;
    const char16_t* negCurr;
};

// The French thousand separator is U+202F, a narrow no-break space, which a plain space would not
// equal.
const LocaleCase kLocales[] = {
    {"en_US", 0x0409,     u"ENU", u".",      u",",   u",", u"/", u"0", u"M/d/yyyy", u":",
     u"$",    u"January", u"Mar", u"Monday", u"Sun", u"6", u"1", u"1", u"1",        u"1"},
    {"de_DE",   0x0407,    u"DEU",      u",",      u".",  u";", u".", u"1", u"dd.MM.yyyy", u":",
     u"\u20AC", u"Januar", u"M\u00E4r", u"Montag", u"So", u"0", u"0", u"9", u"49",         u"8"},
    {"fr_FR",   0x040C,     u"FRA",  u",",     u"\u202F", u";", u"/", u"1", u"dd/MM/yyyy", u":",
     u"\u20AC", u"janvier", u"mars", u"lundi", u"dim.",   u"0", u"0", u"9", u"33",         u"8"},
    {"ja_JP",   0x0411,        u"JPN", u".",      u",",       u",",       u"/",
     u"2",      u"yyyy/MM/dd", u":",   u"\uFFE5", u"1\u6708", u"3\u6708", u"\u6708\u66DC\u65E5",
     u"\u65E5", u"6",          u"0",   u"9",      u"81",      u"2"},
};

TEST_F(LocaleTest, ItemsOfExplicitLocales) {
    for (const LocaleCase& c : kLocales) {
        SCOPED_TRACE(c.name);
        // Missing locale data fails this test, whereas some tests below skip such a locale.
        ASSERT_EQ(PlatformSetLocale(c.name), 1) << "no locale data for " << c.name;
        EXPECT_EQ(GetUserDefaultLCID(), c.lcid);
        EXPECT_EQ(Item(LOCALE_SABBREVLANGNAME), c.abbrev);
        EXPECT_EQ(Item(LOCALE_SDECIMAL), c.decimal);
        EXPECT_EQ(Item(LOCALE_STHOUSAND), c.thousand);
        EXPECT_EQ(Item(LOCALE_SLIST), c.list);
        EXPECT_EQ(Item(LOCALE_SDATE), c.dateSep);
        EXPECT_EQ(Item(LOCALE_IDATE), c.idate);
        EXPECT_EQ(Item(LOCALE_SSHORTDATE), c.shortDate);
        EXPECT_EQ(Item(LOCALE_STIME), c.timeSep);
        EXPECT_EQ(Item(LOCALE_SCURRENCY), c.currency);
        EXPECT_EQ(Item(LOCALE_SMONTHNAME1), c.january);
        EXPECT_EQ(Item(LOCALE_SABBREVMONTHNAME3), c.shortMarch);
        EXPECT_EQ(Item(LOCALE_SDAYNAME1), c.monday);
        EXPECT_EQ(Item(LOCALE_SABBREVDAYNAME7), c.shortSunday);
        EXPECT_EQ(Item(LOCALE_IFIRSTDAYOFWEEK), c.firstDay);
        EXPECT_EQ(Item(LOCALE_IMEASURE), c.measure);
        EXPECT_EQ(Item(LOCALE_IPAPERSIZE), c.paper);
        EXPECT_EQ(Item(LOCALE_ICOUNTRY), c.country);
        EXPECT_EQ(Item(LOCALE_INEGCURR), c.negCurr);
    }
}

TEST_F(LocaleTest, TimePicturesAndAmPm) {
    ASSERT_EQ(PlatformSetLocale("en_US.UTF-8"), 1);
    EXPECT_EQ(Item(LOCALE_STIMEFORMAT), u"h:mm:ss tt");
    // These two follow from the picture: a single h means no leading zero, and a lower-case h
    // means the 12-hour clock.
    EXPECT_EQ(Item(LOCALE_ITLZERO), u"0");
    EXPECT_EQ(Item(LOCALE_ITIME), u"0");
    EXPECT_EQ(Item(LOCALE_S1159), u"AM");
    EXPECT_EQ(Item(LOCALE_S2359), u"PM");
    EXPECT_EQ(Item(LOCALE_SLONGDATE), u"dddd, MMMM d, yyyy");
    EXPECT_EQ(Item(LOCALE_ICURRDIGITS), u"2");
    ASSERT_EQ(PlatformSetLocale("de_DE"), 1);
    EXPECT_EQ(Item(LOCALE_STIMEFORMAT), u"HH:mm:ss");
    EXPECT_EQ(Item(LOCALE_ITIME), u"1");
    // German has no AM and PM texts: the English ones stand in.
    EXPECT_EQ(Item(LOCALE_S1159), u"AM");
    EXPECT_EQ(Item(LOCALE_SLONGDATE), u"dddd, d. MMMM yyyy");
    ASSERT_EQ(PlatformSetLocale("ja_JP"), 1);
    EXPECT_EQ(Item(LOCALE_STIMEFORMAT), u"H:mm:ss");
    EXPECT_EQ(Item(LOCALE_S1159), u"\u5348\u524D");
    // Text in single quotes is literal, so only the letters outside the quotes stand for parts of
    // the date.
    EXPECT_EQ(Item(LOCALE_SLONGDATE), u"yyyy'\u5E74'M'\u6708'd'\u65E5'");
    // The yen is written without decimals.
    EXPECT_EQ(Item(LOCALE_ICURRDIGITS), u"0");
}

// The device's own defaults for the pictures, whatever the C library's
// data says (glibc gives en_US "%m/%d/%Y" and "%r"), and the items that
// follow from them.
TEST_F(LocaleTest, DatePicturesAreTheDevicesDefaultsPerLocale) {
    // A null field is not checked for that locale. The flags must agree with the pictures: for
    // hu_HU "yyyy.MM.dd." gives order 2 and dayZero 1, and "H:mm:ss" gives twentyFour 1 but
    // hourZero 0. For ko_KR the tt comes before the hour, so markFirst is 1.
    struct Case {
        const char* name;
        const char16_t* shortDate;
        const char16_t* longDate;
        const char16_t* time;
        const char16_t* dateSep;
        const char16_t* order;
        const char16_t* dayZero;
        const char16_t* twentyFour;
        const char16_t* hourZero;
        const char16_t* markFirst;
        const char16_t* am;
    } cases[] = {
        {"en_US", u"M/d/yyyy", u"dddd, MMMM d, yyyy", u"h:mm:ss tt", u"/", u"0", u"0", u"0", u"0", u"0", u"AM"},
        {"en_GB", u"dd/MM/yyyy", u"dd MMMM yyyy", u"HH:mm:ss", u"/", u"1", u"1", u"1", u"1", u"0", nullptr},
        {"de_DE", u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"HH:mm:ss", u".", u"1", u"1", u"1", u"1", u"0", u"AM"},
        {"fr_FR", u"dd/MM/yyyy", u"dddd d MMMM yyyy", u"HH:mm:ss", u"/", u"1", u"1", u"1", u"1", u"0", nullptr},
        {"sv_SE", u"yyyy-MM-dd", u"'den 'd MMMM yyyy", u"HH:mm:ss", u"-", u"2", u"1", u"1", u"1", u"0", nullptr},
        {"hu_HU", u"yyyy.MM.dd.", u"yyyy. MMMM d.", u"H:mm:ss", u".", u"2", u"1", u"1", u"0", u"0", u"de."},
        {"ko_KR", u"yyyy-MM-dd", nullptr, u"tt h:mm:ss", u"-", u"2", u"1", u"0", u"0", u"1", u"\uC624\uC804"},
        {"es_ES", u"dd/MM/yyyy", u"dddd, d' de 'MMMM' de 'yyyy", u"H:mm:ss", u"/", u"1", u"1", u"1", u"0", u"0",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (PlatformSetLocale(c.name) != 1) continue; // no data installed for it
        EXPECT_EQ(Item(LOCALE_SSHORTDATE), c.shortDate);
        if (c.longDate != nullptr) {
            EXPECT_EQ(Item(LOCALE_SLONGDATE), c.longDate);
        }
        EXPECT_EQ(Item(LOCALE_STIMEFORMAT), c.time);
        EXPECT_EQ(Item(LOCALE_SDATE), c.dateSep);
        EXPECT_EQ(Item(LOCALE_IDATE), c.order);
        EXPECT_EQ(Item(LOCALE_IDAYLZERO), c.dayZero);
        // Each short date above has a four-digit year.
        EXPECT_EQ(Item(LOCALE_ICENTURY), u"1");
        EXPECT_EQ(Item(LOCALE_STIME), u":");
        EXPECT_EQ(Item(LOCALE_ITIME), c.twentyFour);
        EXPECT_EQ(Item(LOCALE_ITLZERO), c.hourZero);
        EXPECT_EQ(Item(LOCALE_ITIMEMARKPOSN), c.markFirst);
        if (c.am != nullptr) {
            EXPECT_EQ(Item(LOCALE_S1159), c.am);
        }
    }
    // A locale asked for by number gives its own pictures too.
    PlatformSetLocale("en_US");
    char16_t buf[64];
    // 0x0407 is German, asked for while en_US is the current locale.
    ASSERT_GT(GetLocaleInfoW(0x0407, LOCALE_SSHORTDATE, buf, 64), 0);
    EXPECT_EQ(std::u16string(buf), u"dd.MM.yyyy");
}

TEST_F(LocaleTest, WithoutUsableDataUsEnglishStandsIn) {
    for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_YY", ""}) {
        SCOPED_TRACE(name);
        // Starts from German so that the fallback has to replace it; a locale merely left in place
        // would show "," as the decimal separator.
        PlatformSetLocale("de_DE");
        if (*name == 0) {
            // "" returns to the environment, which the tests run under "C".
            setenv("LC_ALL", "C.UTF-8", 1);
        }
        // 0 reports that the named locale was not used, yet the items below must still be
        // readable.
        EXPECT_EQ(PlatformSetLocale(name), 0);
        EXPECT_EQ(GetUserDefaultLCID(), 0x0409u);
        EXPECT_EQ(Item(LOCALE_SDECIMAL), u".");
        EXPECT_EQ(Item(LOCALE_SLIST), u",");
        EXPECT_EQ(Item(LOCALE_SSHORTDATE), u"M/d/yyyy");
        EXPECT_EQ(Item(LOCALE_SMONTHNAME12), u"December");
        EXPECT_EQ(Item(LOCALE_SABBREVLANGNAME), u"ENU");
    }
}

TEST_F(LocaleTest, TheEnvironmentNamesTheLocale) {
    const char* saved = getenv("LC_ALL");
    // Copied because changing the environment may invalidate the pointer from getenv.
    std::string keep = saved ? saved : "";
    unsetenv("LC_ALL");
    // With LC_ALL out of the way, LC_NUMERIC alone is enough to name the locale.
    setenv("LC_NUMERIC", "fr_FR.UTF-8", 1);
    EXPECT_EQ(PlatformSetLocale(nullptr), 1);
    EXPECT_EQ(Item(LOCALE_SDECIMAL), u",");
    setenv("LC_ALL", "de_DE.UTF-8", 1); // LC_ALL comes first
    EXPECT_EQ(PlatformSetLocale(nullptr), 1);
    EXPECT_EQ(Item(LOCALE_SMONTHNAME1), u"Januar");
    unsetenv("LC_NUMERIC");
    // An unset variable is not the same as an empty one, so LC_ALL is removed again if it was not
    // there before.
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST_F(LocaleTest, BufferRulesAndNumbers) {
    PlatformSetLocale("en_US");
    // Size 0 only asks for the length: "September" has nine letters, and the terminator makes ten.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME9, nullptr, 0), 10);
    char16_t small[4];
    // Too small a buffer fails instead of cutting the name short.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME9, small, 4), 0);
    EXPECT_EQ(GetLastError(), 122u);
    // An unknown item fails as well.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, 0x7777, small, 4), 0);
    DWORD value = 0;
    // The number is written as a DWORD into the character buffer. The size and the result count
    // 16-bit units, so its four bytes are 2.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICOUNTRY | LOCALE_RETURN_NUMBER,
                             reinterpret_cast<char16_t*>(&value), 2),
              2);
    EXPECT_EQ(value, 1u);
    // Another locale by number, while the user's stays.
    char16_t buf[32];
    ASSERT_GT(GetLocaleInfoW(0x0407, LOCALE_SDECIMAL, buf, 32), 0);
    EXPECT_EQ(std::u16string(buf), u",");
    EXPECT_EQ(Item(LOCALE_SDECIMAL), u".");
    // An unknown locale number fails; US English stands in only for names.
    EXPECT_EQ(GetLocaleInfoW(0x7FFF, LOCALE_SDECIMAL, buf, 32), 0);
}

TEST_F(LocaleTest, AbbreviatedLanguageNamesOfChineseVariants) {
    struct Case {
        const char* name;
        const char16_t* abbrev;
    };
    // The four Chinese rows share a language and differ only in region, so the region must take
    // part in the lookup.
    for (const Case& c : {Case{"zh_CN", u"CHS"}, Case{"zh_TW", u"CHT"}, Case{"zh_HK", u"ZHH"}, Case{"zh_SG", u"ZHI"},
                          Case{"pt_BR", u"PTB"}, Case{"pl_PL", u"PLK"}}) {
        if (PlatformSetLocale(c.name) != 1) continue; // locale data not installed
        EXPECT_EQ(Item(LOCALE_SABBREVLANGNAME), c.abbrev) << c.name;
    }
}

TEST(CompareString, CodePointOrderWithOptionalFolding) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        DWORD flags;
        int result;
    };
    // Lower-case letters have the higher code points, so "abc" is greater than "ABC" without
    // folding. In "a-b" the hyphen, U+002D, sorts below b. In the last row "_" is U+005F, below a
    // (U+0061) but above A (U+0041), so the result holds only if folding goes to lower case.
    const Case cases[] = {
        {u"abc", u"abc", SORT_STRINGSORT, CSTR_EQUAL},
        {u"abc", u"ABC", SORT_STRINGSORT, CSTR_GREATER_THAN},
        {u"abc", u"ABC", SORT_STRINGSORT | NORM_IGNORECASE, CSTR_EQUAL},
        {u"ab", u"abc", SORT_STRINGSORT, CSTR_LESS_THAN},
        {u"a-b", u"ab", SORT_STRINGSORT, CSTR_LESS_THAN}, // punctuation counts
        {u"\u00C9", u"\u00E9", NORM_IGNORECASE, CSTR_EQUAL},
        {u"_", u"a", NORM_IGNORECASE, CSTR_LESS_THAN},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, c.flags, c.a, -1, c.b, -1), c.result);
    // The lengths limit the comparison to "ab", so the differing third letters don't count.
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, u"abX", 2, u"abY", 2), CSTR_EQUAL);
    // A null string is an error, reported as 0, which none of the three comparison results uses.
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, nullptr, 0, u"a", 1), 0);
}

} // namespace
