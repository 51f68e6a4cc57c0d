// The locale settings: English defaults, derived codes, the load from the
// platform's locale data.
#include <gtest/gtest.h>

#include <string>

#include "foundation/locale.h"
#include "platform/locale.h"
#include "platform/utf8.h"

namespace {

// Checks the global locale settings after each of the ways they are filled: the built-in English
// values, values set by hand, and a load from the platform's locale. Format codes are derived from
// the settings, so the tests compare both. Text turns a setting into UTF-8 for readable failures
// and shows a null pointer as "(null)".
std::string Text(const char16_t* t) { return t ? Utf16ToUtf8(t) : "(null)"; }

class LocaleSettings : public ::testing::Test {
  protected:
    // The settings outlive a test, and this runs even after a failed assert, so the next test
    // starts from the platform's default locale and English values.
    void TearDown() override {
        PlatformSetLocale(nullptr);
        SetEnglishLocaleDefaults();
    }
};

TEST_F(LocaleSettings, EnglishDefaults) {
    SetEnglishLocaleDefaults();
    EXPECT_EQ(DecimalSeparator, u'.');
    EXPECT_EQ(ListSeparator, u',');
    // 0 puts the month first and 1 the day, as the date codes in this test and the next show.
    EXPECT_EQ(DateOrder, 0);
    EXPECT_EQ(Text(CurrencySymbol), "$");
    // Month names count from 0 for January, and day names from 0 for Monday.
    EXPECT_EQ(Text(MonthNames[11]), "December");
    EXPECT_EQ(Text(DayAbbrevs[6]), "Sun");
    // The code holds one backslash before each slash, which makes the separator a literal
    // character.
    EXPECT_EQ(Text(LocaleDateFormat), "mm\\/dd\\/yyyy");
    EXPECT_EQ(Text(LocaleTimeFormat), "hh:mm:ss");
    EXPECT_EQ(Text(LocaleDateTimeFormat), "mm\\/dd\\/yyyy hh:mm:ss");
    EXPECT_EQ(Text(LocaleShortDateFormat), "m\\/d\\/yyyy");
    EXPECT_EQ(Text(LocaleAccountingFormats[1]), "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)");
    EXPECT_EQ(Text(LocaleAccountingFormats[2]), "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"_);_(@_)");
}

TEST_F(LocaleSettings, DerivedCodesFollowTheSettings) {
    DateOrder = 1;
    DateSeparator = u'.';
    TimeSeparator = u'.';
    SetLocaleText(&CurrencySymbol, u"€");
    // The picture's capital MM becomes the code's lower-case mm, and its dots are escaped. The dot
    // in the time codes is not.
    SetLocaleText(&LocaleShortDatePicture, u"dd.MM.yyyy");
    LocaleHourLeadingZero = 1;
    LocaleNegativeCurrency = 8;
    // Has to follow the assignments, because it builds the codes from the settings as they stand.
    DeriveLocaleFormats();
    EXPECT_EQ(Text(LocaleDateFormat), "dd\\.mm\\.yyyy");
    EXPECT_EQ(Text(LocaleTimeFormat), "hh.mm.ss");
    EXPECT_EQ(Text(LocaleShortDateFormat), "dd\\.mm\\.yyyy");
    EXPECT_EQ(Text(LocaleShortTimeFormat), "hh.mm");
    // Negative style 8 gives a leading minus and the symbol after a space. Entry 3 adds two
    // decimals and red negatives.
    EXPECT_EQ(Text(LocaleCurrencyFormats[0]), "#,##0 \"€\";-#,##0 \"€\"");
    EXPECT_EQ(Text(LocaleCurrencyFormats[3]), "#,##0.00 \"€\";[Red]-#,##0.00 \"€\"");
    EXPECT_EQ(Text(LocaleAccountingFormats[0]), "_-* #,##0_-;-* #,##0_-;_-* \"-\"_-;_-@_-");
}

TEST_F(LocaleSettings, LoadsFromThePlatformLocale) {
    // The German data may not be installed on the machine, so the test is skipped instead of
    // failing.
    if (!PlatformSetLocale("de_DE")) GTEST_SKIP() << "no German locale data";
    LoadLocaleDefaults();
    EXPECT_EQ(DecimalSeparator, u',');
    EXPECT_EQ(ThousandsSeparator, u'.');
    EXPECT_EQ(ListSeparator, u';');
    EXPECT_EQ(DateOrder, 1);
    EXPECT_EQ(Text(CurrencySymbol), "€");
    EXPECT_EQ(Text(MonthNames[2]), "März");
    EXPECT_EQ(MeasurementSystem, 0);
}

TEST_F(LocaleSettings, UsEnglishLoadMatchesTheDefaults) {
    // The standard C locale has an empty currency symbol, yet the load is expected to give the US
    // values.
    PlatformSetLocale("C");
    LoadLocaleDefaults();
    EXPECT_EQ(DecimalSeparator, u'.');
    EXPECT_EQ(DateOrder, 0);
    EXPECT_EQ(Text(CurrencySymbol), "$");
    EXPECT_EQ(Text(AmText), "AM");
    EXPECT_EQ(Text(DayNames[0]), "Monday");
}

} // namespace
