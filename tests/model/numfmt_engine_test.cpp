// The number-format engine: (value, code, locale) -> text tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/locale.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/utf8.h"

namespace {

// Checks FormatNumber against tables of value, code and expected UTF-8 text, first without a
// device context and then with one. Fmt converts the code and the result, and Check runs a whole
// table through it. Separators, names, the language and the current book are shared globals that
// tests change, so the engine fixture resets them before and after each test. The fitting fixture
// measures its expected widths in the context it formats with. A last test feeds codes joined from
// random pieces and asks for no particular text.
struct Case {
    double value;
    const char* code;
    const char* text;
};

// Passes no device context and a width of 0, so there is nothing to fit and the text depends on
// value, code and global state alone. The result is returned as a string of its own, so it stays
// valid after further calls.
std::string Fmt(double v, const char* code, i32* colour = nullptr) {
    std::u16string c = Utf8ToUtf16(code);
    return Utf16ToUtf8(FormatNumber(nullptr, v, c.c_str(), 0, colour));
}

class NumberFormatEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
    }
    // Runs after every test, since the locale test overwrites separators and names and the 1904
    // test leaves a workbook open; either would change the expected texts of the tests that
    // follow.
    void TearDown() override {
        SetEnglishLocaleDefaults();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    // Makes a workbook of the 1904 date system the current one.
    void Use1904System() {
        // Fmt hands no workbook to the engine, so the date system reaches it through CurrentBook.
        // The book is appended before the index is taken, because count - 1 names the last entry.
        Workbook* book = NewWorkbookRecord();
        ASSERT_NE(book, nullptr);
        book->dateSystem = 1;
        WorkbookArrayAppend(&OpenWorkbooks, book);
        CurrentBook = OpenWorkbooks.count - 1;
    }
    // Uses EXPECT, so a failing row does not hide the rows after it; the value and code are
    // printed because the line number is the same for every row.
    void Check(const Case* cases, size_t n) {
        for (size_t k = 0; k < n; ++k)
            EXPECT_EQ(Fmt(cases[k].value, cases[k].code), cases[k].text)
                << "value " << cases[k].value << " code " << cases[k].code;
    }
};

TEST_F(NumberFormatEngine, DigitsGroupingPercentAndScaling) {
    // Each trailing comma divides by 1000, so 1234567 under "0.0,," becomes 1.234567 and shows
    // 1.2. Between digits a comma groups, and "0,000" pads 123 to 0,123. Halves round away from
    // zero, 2.5 to 3. A "?" without a digit leaves a space, a "#" leaves nothing, and "_)" gives
    // one space in place of the bracket.
    static const Case cases[] = {
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.5, "#.00", ".50"},
        {0.5, "0.00", "0.50"},
        {1234567, "0.0,,", "1.2"},
        {0.256, "0.0%", "25.6%"},
        {123, "#,##0", "123"},
        {1234, "#,##0", "1,234"},
        {12345, "#,##0", "12,345"},
        {123, "0,000", "0,123"},
        {1234567, "#,###,##0", "1,234,567"},
        {0, "0.00", "0.00"},
        {0, "#", ""},
        {2.5, "0", "3"},
        {3.14159, "0.0#", "3.14"},
        {3.1, "0.0#", "3.1"},
        {1.5, "?.??", "1.5 "},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1234.5, "\"Total: \"0.0", "Total: 1234.5"},
        {5, "0\\x", "5x"},
        {5, "0_)", "5 "},
        {1234, "#,##0.00 [$€-407]", "1,234.00 €"},
        {12, "[$USD] 0", "USD 12"},
    };
    Check(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(NumberFormatEngine, FifteenSignificantDigits) {
    // Values are rounded to 15 significant digits before the code's own rounding. The double
    // nearest 1.005 lies slightly below it and would round straight to 1.00; taken to 15 digits it
    // is 1.00500000000000 again, which gives 1.01. For the same reason 123456789012345.6 loses its
    // decimal and ends in 346.00.
    static const Case cases[] = {
        {1.23456789012345678, "0.000000000000000000", "1.234567890123460000"},
        {12345678901234567890.0, "0", "12345678901234600000"},
        {0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},
        {1.005, "0.00", "1.01"},
        {0.285, "0.00", "0.29"},
        {1.005, "0.00E+00", "1.01E+00"},
        {-2.675, "0.00", "-2.68"},
        {0.9999999999999999, "0.000000000000000000", "1.000000000000000000"},
        {123456789012345.6, "0.00", "123456789012346.00"},
        {1e-20, "0.000000000000000000000000000000", "0.000000000000000000010000000000"},
        {1e300, "0", std::string("1" + std::string(300, '0')).c_str()},
    };
    for (const Case& c : cases) {
        if (c.value == 1e300) {
            EXPECT_EQ(Fmt(c.value, c.code), "1" + std::string(300, '0'));
            continue;
        }
        EXPECT_EQ(Fmt(c.value, c.code), c.text) << c.code;
    }
}

TEST_F(NumberFormatEngine, Scientific) {
    // Three integer places in "##0.0E+0" move the exponent in steps of three, so 12345 shows
    // 12.3E+3 and 0.0123 shows 12.3E-3. Rounding can add a digit: 9.999 becomes 10.00 and has to
    // be written 1.00E+01. "E-" shows a sign for negative exponents alone, hence 1.23E04.
    static const Case cases[] = {
        {12345, "0.00E+00", "1.23E+04"}, {0.0123, "0.00E+00", "1.23E-02"},  {12345, "##0.0E+0", "12.3E+3"},
        {0.001, "0.00E+00", "1.00E-03"}, {9.999, "0.00E+00", "1.00E+01"},   {1, "0.00E+00", "1.00E+00"},
        {0, "0.00E+00", "0.00E+00"},     {-12345, "0.00E+00", "-1.23E+04"}, {1e-300, "0.0E+00", "1.0E-300"},
        {1e300, "0.0E+00", "1.0E+300"},  {0.0123, "##0.0E+0", "12.3E-3"},   {12345, "0.00E-00", "1.23E04"},
    };
    Check(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(NumberFormatEngine, Fractions) {
    // The backslashes in "?\?/" keep the compiler from reading a trigraph; the code itself holds
    // plain question marks. With one-digit denominators 0.96 is nearer to 1/1 than to 8/9, so "#
    // ?/?" carries it into the whole part and leaves the fraction's three places blank. A written
    // denominator is kept unreduced, so 0.5 gives 8/16.
    static const Case cases[] = {
        {5.25, "# ?/?", "5 1/4"},  {0.3333, "# ??\?/??\?", " 1  /  3"},
        {5, "?/?", "5/1"},         {0, "?/?", " /1"},
        {5, "# ?/?", "5    "},     {0.5, "# ?/16", " 8/16"},
        {1.75, "?/?", "7/4"},      {5.5, "?/?", "11/2"},
        {0.96, "# ?/?", "1    "},  {0.96, "?/?", "1/1"},
        {-2.5, "# ?/?", "-2 1/2"}, {3.14159265, "# ?\?/?\?", "3 14/99"},
    };
    Check(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(NumberFormatEngine, SectionChoiceAndColours) {
    // A second section takes negatives and shows them without a sign of its own, so -5 under "0;0"
    // is 5, while a single section adds the minus. An empty section after a semicolon hides the
    // value. Conditions are tried in order: 7 fails both [<5] and [>10] and falls to "mid". When
    // -3 meets [<5] the minus is still put in front, giving -small.
    static const Case cases[] = {
        {-5, "0;0", "5"},
        {-5, "0", "-5"},
        {-5, "0;", ""},
        {0, "0;0;", ""},
        {150, "[>100]0.0;0", "150.0"},
        {50, "[>100]0.0;0", "50"},
        {-50, "[>100]0.0;0", "50"},
        {0, "0;-0;\"zero\"", "zero"},
        {-0.0, "0.0;-0.0", "0.0"},
        {5, "", ""},
        {-5, "", "-5"},
        {0, "", "0"},
        {7, "[<5]\"small\";[>10]\"big\";\"mid\"", "mid"},
        {3, "[<5]\"small\";[>10]\"big\";\"mid\"", "small"},
        {11, "[<5]\"small\";[>10]\"big\";\"mid\"", "big"},
        {-3, "[<5]\"small\";[>10]\"big\"", "-small"},
        {12.5, "[Red]", "12.5"},
        {3.14, "General", "3.14"},
        {-3.14, "general", "-3.14"},
        {0.25, "General%", "25%"},
        {0.255, "General%", "25.5%"},
    };
    Check(cases, sizeof cases / sizeof cases[0]);
    // Set to -1 before each call, so the value read afterwards comes from that call. -1 stands for
    // no colour, which is what the code without a bracket must end with.
    i32 colour = -1;
    Fmt(5, "[Red]0;[Blue]0", &colour);
    EXPECT_EQ(colour, 2);
    colour = -1;
    Fmt(-5, "[Red]0;[Blue]0", &colour);
    EXPECT_EQ(colour, 4);
    colour = -1;
    Fmt(5, "0", &colour);
    EXPECT_EQ(colour, -1);
}

TEST_F(NumberFormatEngine, DatesAndTimes) {
    // Serial 60 is 29 February 1900, a day the calendar never had, so real weekdays fit from 61 on
    // and serial 1 shows Sunday. Time is rounded to the finest second shown and carries: 0.999999
    // is 86399.91 seconds, which becomes midnight, while 0.9999 is 86391.36 and stays 23:59. An
    // "m" beside hours or seconds means minutes, otherwise month. Brackets count elapsed time, 1.5
    // days being 36 hours. A negative serial shows a minus and the date of its absolute value.
    static const Case cases[] = {
        {61, "dddd d mmmm yyyy", "Thursday 1 March 1900"},
        {60, "d/m/yyyy", "29/2/1900"},
        {0, "yyyy-mm-dd", "1899-12-31"},
        {1, "ddd dd mmm yy", "Sun 01 Jan 00"},
        {36526, "mmmmm", "J"},
        {0.75, "h:mm AM/PM", "6:00 PM"},
        {0, "h AM/PM", "12 AM"},
        {0.5, "h AM/PM", "12 PM"},
        {0.5, "h a/p", "12 p"},
        {1.5, "[h]:mm", "36:00"},
        {1.5, "[hh]:mm", "36:00"},
        {0.0000578703, "ss.00", "05.00"},
        {0.75, "[h]:mm AM/PM", "18:00 PM"},
        {2.25, "[mm]", "3240"},
        {0.5, "[s]", "43200"},
        {45000.75, "yyyy-mm-dd hh:mm:ss", "2023-03-15 18:00:00"},
        {0.0340277777777778, "h:mm", "0:49"},
        {0.0340277777777778, "mm/dd", "12/31"},
        {0.0340277777777778, "mm:ss", "49:00"},
        {0.999999999, "yyyy-mm-dd hh:mm:ss", "1900-01-01 00:00:00"},
        {0.9999, "h:mm", "23:59"},
        {0.999999, "h:mm", "0:00"},
        {36526.5, "m/d/yy h:mm", "1/1/00 12:00"},
        {0.5 / 86400, "mm:ss.0", "00:00.5"},
        // The second's fraction, rounded to the digits the code asks for.
        {45000.123456, "hh:mm:ss.000", "02:57:46.598"},
        {45000.123456, "ss.000", "46.598"},
        {45000.123456, "ss.00", "46.60"},
        {45000.123456, "s.0", "46.6"},
        {0.99999999, "hh:mm:ss.000", "23:59:59.999"},
        {0.999999999, "hh:mm:ss.00", "00:00:00.00"},
        {2958465, "yyyy-mm-dd", "9999-12-31"},
        {-36526, "yyyy-mm-dd", "-2000-01-01"},
    };
    Check(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(NumberFormatEngine, DateSystem1904) {
    // Day 0 is 1 January 1904 here, 1462 days later than in the other system, so 1 January 2000 is
    // 36526 - 1462 = 35064.
    Use1904System();
    EXPECT_EQ(Fmt(0, "yyyy-mm-dd"), "1904-01-01");
    EXPECT_EQ(Fmt(35064, "yyyy-mm-dd dddd"), "2000-01-01 Saturday");
}

TEST_F(NumberFormatEngine, LocaleSeparatorsAndNames) {
    // The codes keep the English "," and "." while the output takes the locale's characters. Month
    // names count from 0 for January, and day names from 0 for Monday, so serial 61, a Thursday,
    // reads entry 3. The case of the AM/PM token decides the marker's case: "AM/PM" gives NACHM.
    // and "am/pm" leaves it as stored.
    DecimalSeparator = u',';
    ThousandsSeparator = u'.';
    SetLocaleText(&MonthNames[2], u"März");
    SetLocaleText(&DayNames[3], u"Donnerstag");
    SetLocaleText(&PmText, u"nachm.");
    EXPECT_EQ(Fmt(1234567.891, "#,##0.00"), "1.234.567,89");
    EXPECT_EQ(Fmt(61, "dddd d mmmm"), "Donnerstag 1 März");
    EXPECT_EQ(Fmt(0.75, "h AM/PM"), "6 NACHM.");
    EXPECT_EQ(Fmt(0.75, "h am/pm"), "6 nachm.");
    EXPECT_EQ(Fmt(2.5, "General"), "2,5");
}

TEST_F(NumberFormatEngine, TextSectionsAndSpecials) {
    // A number uses the first of four sections, not the text section, so 1.5 under "0;0;0;@" is 2.
    // With a width of 0 the fill after "*" adds no characters, and in "**0" the second star is the
    // fill character itself.
    static const Case cases[] = {
        {1.5, "@", "1.5"}, {1.5, "0;0;0;@", "2"}, {5, "0*-", "5"}, {5, "**0", "5"}, {5, "0 \"a\"\"b\"", "5 a\"b"},
    };
    Check(cases, sizeof cases / sizeof cases[0]);
}

// Codes that are malformed or huge give a text, quickly.
TEST_F(NumberFormatEngine, BadCodesNeverHang) {
    // Each "0" must produce a digit, so the length check shows that a long code is not cut off.
    std::string longCode(5000, '0');
    EXPECT_EQ(Fmt(5, longCode.c_str()).size(), 5000u);
    std::string places300(300, '#');
    places300 += ".";
    places300 += std::string(300, '0');
    EXPECT_EQ(Fmt(1.5, places300.c_str()).substr(0, 3), "1.5");
    std::string fraction300 = "# " + std::string(300, '?') + "/" + std::string(300, '?');
    EXPECT_FALSE(Fmt(0.3, fraction300.c_str()).empty());
    std::string exp300 = std::string(300, '0') + "E+0";
    EXPECT_FALSE(Fmt(12.5, exp300.c_str()).empty());
    // Unfinished syntax still gives a text: an open quote runs to the end of the code, and the
    // open bracket of "[Red" is literal, so its "d" becomes the day of serial 5. A lone backslash
    // gives nothing, a lone underscore one space.
    EXPECT_EQ(Fmt(5, "\"unclosed"), "unclosed");
    EXPECT_EQ(Fmt(5, "[Red"), "[Re5");
    EXPECT_EQ(Fmt(5, "[>]0;0"), "5");
    EXPECT_EQ(Fmt(-5, "[>]0;0"), "5");
    EXPECT_EQ(Fmt(5, "0;0;0;@;0;0"), "5");
    EXPECT_EQ(Fmt(5, "\\"), "");
    EXPECT_EQ(Fmt(5, "_"), " ");
    EXPECT_EQ(Fmt(5, "[$"), "[$");
    std::string percents(400, '%');
    EXPECT_FALSE(Fmt(5, ("0" + percents).c_str()).empty());
    std::string ms(3000, 'm');
    EXPECT_FALSE(Fmt(5, ms.c_str()).empty());
    // 1e308 is close to the largest double and 5e-324 is the smallest positive one. These checks
    // ask for a text, or for its length, and not for its digits.
    EXPECT_FALSE(Fmt(1e308, "#,##0.00").empty());
    EXPECT_FALSE(Fmt(5e-324, "0.00E+00").empty());
    EXPECT_EQ(Fmt(1e308, "yyyy").size(), 4u);
}

} // namespace

namespace {

// Fitting "General" and expanding fill characters with a device context:
// the expectations are measured with the same context, never written as
// pixel counts.
class NumberFormatFitting : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        dc = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc, nullptr);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    }
    // Also runs when SetUp stopped at its assertion, so the context may be null. The font is a
    // stock object and needs no deletion.
    void TearDown() override {
        if (dc) DeleteDC(dc);
    }
    i32 Width(const std::u16string& s) {
        SIZE size{0, 0};
        GetTextExtentPoint32W(dc, s.c_str(), i32(s.size()), &size);
        return size.cx;
    }
    std::u16string Fit(double v, const char16_t* code, i32 width) { return FormatNumber(dc, v, code, width, nullptr); }
    HDC dc = nullptr;
};

TEST_F(NumberFormatFitting, GeneralLosesDecimalsToFit) {
    // Guards the test itself: if the context gave every text the same width, the fitting checks
    // below would mean nothing.
    ASSERT_GT(Width(u"3.14159"), Width(u"3.14"));
    // The decimals are rounded to fit, not cut: 3.14159 in the width of 3.1416 ends in 6. When
    // even that is too wide, as with a width of 1, all decimals go but the integer digits stay, so
    // 1234 is shown in full.
    EXPECT_EQ(Fit(3.14159265358979, u"General", Width(u"3.1416")), u"3.1416");
    EXPECT_EQ(Fit(3.14159265358979, u"General", 100000), u"3.14159265358979");
    EXPECT_EQ(Fit(3.14159265358979, u"General", 1), u"3");
    EXPECT_EQ(Fit(1234, u"General", 1), u"1234");
    EXPECT_EQ(Fit(-2.71828, u"General", Width(u"-2.72")), u"-2.72");
}

TEST_F(NumberFormatFitting, GeneralInScientificLosesDigits) {
    // The mantissa gives up its digits and the exponent is kept whole, since dropping part of it
    // would change the magnitude. At a width of 1 one mantissa digit remains.
    EXPECT_EQ(Fit(1.23456789012346e20, u"General", Width(u"1.23E+20")), u"1.23E+20");
    EXPECT_EQ(Fit(1.23456789012346e20, u"General", 1), u"1E+20");
}

TEST_F(NumberFormatFitting, FillCharacterFillsTheWidth) {
    i32 width = Width(u"5----------");
    std::u16string text = Fit(5, u"0*-", width);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[0], u'5');
    EXPECT_EQ(text.find_first_not_of(u'-', 1), std::u16string::npos);
    // The two checks together demand the longest fill: the text fits, and one more dash would not.
    EXPECT_LE(Width(text), width);
    EXPECT_GT(Width(text + u"-"), width);
    std::u16string before = Fit(5, u"*x0", Width(u"xxxx5"));
    EXPECT_EQ(before.back(), u'5');
}

} // namespace

namespace {

// Codes made of random pieces of the code syntax, through every kind of
// value: each call must end with a text (the sanitizers watch the reads).
TEST(NumberFormatRobustness, RandomCodesGiveTexts) {
    SetEnglishLocaleDefaults();
    // Includes openers without their closers, and full-width or curly forms of a digit, a quote
    // and a star, so that joined pieces give unclosed and nested syntax as well as valid codes.
    static const char16_t* const kPieces[] = {
        u"0",   u"#",     u"?",     u".",    u",",       u"%",    u"E+",     u"e-",     u"/",     u"16",   u";",
        u"\"",  u"\"\"",  u"\\",    u"_",    u"*",       u"@",    u"[",      u"]",      u"[Red]", u"[>=",  u"5]",
        u"[h]", u"[mm]",  u"[$",    u"-407", u"y",       u"yyyy", u"m",      u"mmmmm",  u"d",     u"dddd", u"h",
        u"s",   u"ss.00", u"AM/PM", u"a/p",  u"General", u" ",    u"\xFF10", u"\x201D", u"\xFF0A"};
    // Covers both zeros, the false leap day 60, the last day of year 9999, a time that rounds into
    // the next day, and magnitudes at both ends of a double.
    static const double kValues[] = {0,       -0.0,          1,  -1,          0.5,  1234567.891,          -0.001, 1e300,
                                     -1e-300, 2958465.99999, 60, 0.999999999, 1e15, 123456789012345678.0, 5e-324};
    // The fixed seed makes each run use the same codes, so a failure can be repeated.
    unsigned seed = 7;
    // A linear congruential step in wrapping unsigned arithmetic. The low eight bits are dropped
    // because they repeat with short periods, which would show in the small remainders taken
    // below.
    auto next = [&]() { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int round = 0; round < 4000; ++round) {
        std::u16string code;
        // Gives 0 to 11 pieces, so the empty code is tried too.
        int pieces = int(next() % 12);
        for (int k = 0; k < pieces; ++k) code += kPieces[next() % (sizeof kPieces / sizeof kPieces[0])];
        for (double v : kValues) {
            i32 colour = -1;
            const char16_t* text = FormatNumber(nullptr, v, code.c_str(), 0, &colour);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(colour >= -1 && colour <= 7);
        }
        // Sends the same code down the text path, with null for each optional result.
        FormatTextValue(u"abc", code.c_str(), nullptr, nullptr, nullptr, nullptr);
    }
}

} // namespace
