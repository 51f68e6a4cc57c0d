// Typed text -> number, date serial and time: tables per date order.
#include <gtest/gtest.h>

#include <string>

#include "model/textrecognition.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/timeclock.h"
#include "platform/utf8.h"

namespace {

// Feeds typed texts to the number, date and time readers and compares the returned flag, the value
// and the number-format id that goes with it. The readers depend on global state (locale symbols,
// date order, current workbook), so the fixture sets the English defaults before a test and puts
// them back afterwards. Expected dates are built with DateToSerial, and texts that name no year
// are expected in the year the clock shows. A last test outside the fixture runs the three readers
// over generated texts.
class TextRecognition : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
        SYSTEMTIME st{};
        GetLocalTime(&st);
        thisYear = st.wYear;
    }
    void TearDown() override {
        SetEnglishLocaleDefaults();
        // Use1904System leaves its workbook in the global list; without this the 1904 date system
        // would carry over into the next test.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    // Makes a workbook of the 1904 date system the current one.
    void Use1904System() {
        Workbook* book = NewWorkbookRecord();
        ASSERT_NE(book, nullptr);
        book->dateSystem = 1;
        WorkbookArrayAppend(&OpenWorkbooks, book);
        // The date system is looked up through the current workbook, so appending the record is
        // not enough: its index must be made current too.
        CurrentBook = OpenWorkbooks.count - 1;
    }
    i32 thisYear = 0;
};

TEST_F(TextRecognition, Numbers) {
    struct Case {
        const char16_t* text;
        i32 ok;
        double value;
    };
    // A percent sign divides by 100 after the sign and fraction are applied: -1 1/2% is -1.5 / 100
    // = -0.015. Brackets negate, a comma must stand where a thousands group ends (1,23 is
    // refused), and full-width digits and percent sign read as their ASCII forms. Booleans, error
    // texts and formulas are not numbers here.
    static const Case cases[] = {
        {u"12", 1, 12},          {u"-1,234.5", 1, -1234.5}, {u"1,23", 0, 0},     {u"50%", 1, 0.5},
        {u"-5%", 1, -0.05},      {u"1 1/2", 1, 1.5},        {u"0 3/4", 1, 0.75}, {u"$12", 1, 12},
        {u"(12)", 1, -12},       {u"TRUE", 0, 0},           {u"#N/A", 0, 0},     {u"=1", 0, 0},
        {u"1e5", 1, 1e5},        {u"12%", 1, 0.12},         {u"", 0, 0},         {u"abc", 0, 0},
        {u"(abc)", 0, 0},        {u"$abc", 0, 0},           {u"+7", 1, 7},       {u"\xFF11\xFF12\xFF05", 1, 0.12},
        {u"-1 1/2%", 1, -0.015},
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(ParseNumberText(c.text, &v), c.ok) << Utf16ToUtf8(c.text);
        // The value is compared for accepted texts only; what a refused text leaves in v is not
        // part of the test.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << Utf16ToUtf8(c.text);
        }
    }
    double v = 0;
    EXPECT_FALSE(ParseNumberText(nullptr, &v));
}

TEST_F(TextRecognition, CurrencyFollowsTheLocaleSymbol) {
    SetLocaleText(&CurrencySymbol, u"€");
    double v = 0;
    EXPECT_TRUE(ParseNumberText(u"€1,234.50", &v));
    EXPECT_EQ(v, 1234.5);
    // The dollar sign is no fixed alternative: once the locale symbol is another one, it makes the
    // text unreadable as a number.
    EXPECT_FALSE(ParseNumberText(u"$12", &v));
    SetLocaleText(&CurrencySymbol, u"kr");
    // The symbol may have several letters, matches in either case and may be followed by a space.
    EXPECT_TRUE(ParseNumberText(u"KR 5", &v));
    EXPECT_EQ(v, 5);
}

TEST_F(TextRecognition, FractionWithoutWholePartIsADate) {
    double v = 0;
    // With no whole part the slash separates a month and a day, so 3/4 is March 4 of this year.
    // The leading 0 in the last text is what makes it the fraction 0.5.
    ASSERT_TRUE(ParseNumberText(u"3/4", &v));
    EXPECT_EQ(v, DateToSerial(thisYear, 3, 4));
    ASSERT_TRUE(ParseNumberText(u"1/2", &v));
    EXPECT_EQ(v, DateToSerial(thisYear, 1, 2));
    ASSERT_TRUE(ParseNumberText(u"0 1/2", &v));
    EXPECT_EQ(v, 0.5);
}

struct DateCase {
    const char16_t* text;
    // The value given to DateOrder: 0 is month-day-year, 1 day-month-year, 2 year-month-day.
    i32 order;
    i32 ok;
    i32 year, month, day; // year 0: this year
};

TEST_F(TextRecognition, DatesInEachOrder) {
    // The same text moves with the order: 1/2/2020 is January 2, then February 1, then refused
    // because 1/2 cannot lead as year and month. A four-digit year in front is taken in all three
    // orders. Where two parts give a month and a year, the day is 1, so 5-Jan in order 2 is
    // January 1, 2005. Two-digit years turn at 30: 29 is 2029, 30 is 1930.
    static const DateCase cases[] = {
        {u"1/2/2020", 0, 1, 2020, 1, 2},
        {u"1/2/2020", 1, 1, 2020, 2, 1},
        {u"1/2/2020", 2, 0, 0, 0, 0},
        {u"2020-01-31", 0, 1, 2020, 1, 31},
        {u"2020-01-31", 1, 1, 2020, 1, 31},
        {u"2020-01-31", 2, 1, 2020, 1, 31},
        {u"2020/1/2", 2, 1, 2020, 1, 2},
        {u"31/2/2020", 0, 0, 0, 0, 0},
        {u"31/2/2020", 1, 0, 0, 0, 0},
        {u"31/2/2020", 2, 0, 0, 0, 0},
        {u"5/13", 0, 1, 0, 5, 13},
        {u"5/2013", 0, 1, 2013, 5, 1},
        {u"13/5", 1, 1, 0, 5, 13},
        {u"5/2013", 1, 1, 2013, 5, 1},
        {u"5/0", 1, 0, 0, 0, 0},
        {u"5/13", 2, 1, 0, 5, 13},
        {u"2013/5", 2, 1, 2013, 5, 1},
        {u"Jan 5, 2020", 0, 1, 2020, 1, 5},
        {u"Jan 5, 2020", 1, 0, 0, 0, 0},
        {u"Jan 5, 2020", 2, 0, 0, 0, 0},
        {u"5 Jan 2020", 0, 1, 2020, 1, 5},
        {u"5 Jan 2020", 1, 1, 2020, 1, 5},
        {u"5-Jan", 0, 1, 0, 1, 5},
        {u"5-Jan", 1, 1, 0, 1, 5},
        {u"5-Jan", 2, 1, 2005, 1, 1},
        {u"Jan 2020", 0, 1, 2020, 1, 1},
        {u"Jan 2020", 1, 1, 2020, 1, 1},
        {u"January 12", 0, 1, 0, 1, 12},
        {u"1/1/29", 0, 1, 2029, 1, 1},
        {u"1/1/30", 0, 1, 1930, 1, 1},
        {u"5/1/1899", 0, 0, 0, 0, 0},
        {u" 1/2/2020", 0, 0, 0, 0, 0},
        {u"1/2/", 0, 0, 0, 0, 0},
        {u"hello", 0, 0, 0, 0, 0},
        {u"12", 0, 0, 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        DateOrder = c.order;
        double serial = -1;
        i32 form = -1;
        EXPECT_EQ(ParseDateText(c.text, &serial, &form), c.ok) << Utf16ToUtf8(c.text) << " order " << c.order;
        if (!c.ok) continue;
        i32 year = c.year ? c.year : thisYear;
        EXPECT_EQ(serial, DateToSerial(year, c.month, c.day)) << Utf16ToUtf8(c.text) << " order " << c.order;
        // A date without a time reports form 0; with a time the form is that of the time, as the
        // next test shows.
        EXPECT_EQ(form, 0);
    }
}

TEST_F(TextRecognition, DateWithTimeAnd1904) {
    double serial = 0;
    i32 form = -1;
    ASSERT_TRUE(ParseDateText(u"1/2/2020 13:30", &serial, &form));
    // 13:30 is 13.5 of 24 hours, 0.5625 of a day, added to the whole-day serial.
    EXPECT_DOUBLE_EQ(serial, DateToSerial(2020, 1, 2) + 0.5625);
    EXPECT_EQ(form, 20);
    Use1904System();
    ASSERT_TRUE(ParseDateText(u"1/1/2000", &serial, &form));
    // January 1, 2000 is 36526 in the 1900 system; the 1904 system starts 1462 days later, which
    // leaves 34564.
    EXPECT_EQ(serial, 36526 - 1462);
}

TEST_F(TextRecognition, Times) {
    struct Case {
        const char16_t* text;
        i32 ok;
        double seconds;
        i32 form;
    };
    // Parts may run past their usual range when no AM or PM follows: 25:00 is more than a day and
    // 0:90 is ninety minutes. With a decimal part, two fields are minutes and seconds, so 1:30.5
    // is 90.5 seconds, not an hour and a half. The form is 18 or 19 with AM or PM (without or with
    // seconds), 20 for plain hours and minutes, 47 for fractional seconds.
    static const Case cases[] = {
        {u"5 PM", 1, 17 * 3600, 18},
        {u"12 AM", 1, 0, 18},
        {u"12 PM", 1, 12 * 3600, 18},
        {u"13 PM", 0, 0, 0},
        {u"7:05:09 a", 1, 7 * 3600 + 5 * 60 + 9, 19},
        {u"1:30.5", 1, 90.5, 47},
        {u"12:30", 1, 12 * 3600 + 30 * 60, 20},
        {u"25:00", 1, 25 * 3600, 20},
        {u"0:90", 1, 90 * 60, 20},
        {u"10:", 1, 10 * 3600, 20},
        {u"1:2:3.25", 1, 3723.25, 47},
        {u"9:15 pm", 1, 21 * 3600 + 15 * 60, 18},
        {u"9:15 x", 0, 0, 0},
        {u"12", 0, 0, 0},
        {u"a:5", 0, 0, 0},
        {u"1:2:3x", 0, 0, 0},
    };
    for (const Case& c : cases) {
        double f = -1;
        i32 form = -1;
        EXPECT_EQ(ParseTimeText(c.text, &f, &form), c.ok) << Utf16ToUtf8(c.text);
        if (!c.ok) continue;
        // The reader returns a fraction of a day; 86400 seconds make a day.
        EXPECT_NEAR(f * 86400, c.seconds, 1e-6) << Utf16ToUtf8(c.text);
        EXPECT_EQ(form, c.form) << Utf16ToUtf8(c.text);
    }
    double v = 0;
    ASSERT_TRUE(ParseNumberText(u"12:30", &v));
    EXPECT_NEAR(v, 0.5208333333, 1e-9);
}

} // namespace

namespace {

// Random pieces of number, date and time syntax: every reader answers.
TEST(TextRecognitionRobustness, RandomTextsAreAnswered) {
    SetEnglishLocaleDefaults();
    static const char16_t* const kPieces[] = {u"1",  u"12",     u"2020",   u"999999999999",
                                              u"0",  u"/",      u"-",      u":",
                                              u".",  u",",      u" ",      u"%",
                                              u"$",  u"(",      u")",      u"E",
                                              u"e+", u"Jan",    u"March",  u"AM",
                                              u"p",  u"\x3000", u"\xFF15", u"\x30FC",
                                              u"=",  u"TRUE",   u"#N/A"};
    // A fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
    unsigned seed = 11;
    // Unsigned arithmetic wraps without undefined behaviour. The low eight bits are dropped
    // because in such a generator they repeat after short periods.
    auto next = [&]() { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int round = 0; round < 20000; ++round) {
        std::u16string text;
        int pieces = int(next() % 8);
        for (int k = 0; k < pieces; ++k) text += kPieces[next() % (sizeof kPieces / sizeof kPieces[0])];
        double v = 0;
        i32 form = 0;
        ParseNumberText(text.c_str(), &v);
        ParseDateText(text.c_str(), &v, &form);
        ParseTimeText(text.c_str(), &v, &form);
    }
    // The results are ignored on purpose: the test passes when every call returns.
    SUCCEED();
}

} // namespace
