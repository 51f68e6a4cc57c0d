// The lexer's character classes, number and fraction readers, word matchers
// and NumberToText.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/lexer_number.h"
#include "foundation/locale.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

class LexerNumber : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
    }
    void TearDown() override { SetEnglishLocaleDefaults(); }
};

i32 Number(const char16_t* text, double* v, i32 groups = 0) {
    return ParseNumberSpan(text, 0, i32(wcslen(text)), v, groups);
}

TEST_F(LexerNumber, FullWidthFormsAreTheirAsciiCharacters) {
    EXPECT_TRUE(IsMinusChar(0x30FC));
    EXPECT_TRUE(IsMinusChar(0xFF0D));
    EXPECT_TRUE(IsQuoteChar(0x201D));
    EXPECT_TRUE(IsApostropheChar(0x2019));
    EXPECT_TRUE(IsSpaceChar(0x3000));
    EXPECT_TRUE(IsDigitChar(0xFF15));
    EXPECT_EQ(DigitCharValue(0xFF15), 5);
    EXPECT_FALSE(IsSlashChar(0xFF0F));
    EXPECT_TRUE(IsAnySlashChar(0xFF0F));
    DecimalSeparator = u',';
    ListSeparator = u';';
    EXPECT_TRUE(IsDecimalSeparatorChar(u','));
    EXPECT_TRUE(IsDecimalSeparatorChar(0xFF0C));
    EXPECT_FALSE(IsDecimalSeparatorChar(0xFF0E));
    EXPECT_TRUE(IsListSeparatorChar(0xFF1B));
    EXPECT_FALSE(IsNameChar(u','));
    EXPECT_TRUE(IsNameChar(u'A'));
}

TEST_F(LexerNumber, ParseNumberSpanTable) {
    struct Case {
        const char16_t* text;
        i32 groups;
        i32 ok;
        double value;
    };
    static const Case cases[] = {
        {u" -1.5E3 ", 0, 1, -1500},
        {u"1 E 3", 0, 1, 1000},
        {u"1E", 0, 0, 0},
        {u".5", 0, 1, 0.5},
        {u"5.", 0, 1, 5},
        {u"+", 0, 0, 0},
        {u".", 0, 0, 0},
        {u"12345678901234567890", 0, 1, 12345678901234500000.0},
        {u"0.12345678901234567", 0, 1, 0.123456789012345},
        {u"1,234", 1, 1, 1234},
        {u"1,23", 1, 0, 0},
        {u"1,2345", 1, 0, 0},
        {u"12,345,678", 1, 1, 12345678},
        {u"1234,567", 1, 1, 1234567},
        {u"1,234", 0, 0, 0},
        {u"1E-400", 0, 0, 0},
        {u"0E-400", 0, 1, 0},
        {u"1E400", 0, 0, 0},
        {u"0.7", 0, 1, 0.7},
        {u"2.675", 0, 1, 2.675},
        {u"1.23e-5", 0, 1, 1.23e-5},
        {u"\xFF11\xFF12", 0, 1, 12},
        {u"\x30FC"
         u"3",
         0, 1, -3},
        {u"1e5", 0, 1, 1e5},
        {u"1.5x", 0, 0, 0},
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(Number(c.text, &v, c.groups), c.ok) << Utf16ToUtf8(c.text);
        if (c.ok) {
            EXPECT_EQ(v, c.value) << Utf16ToUtf8(c.text);
        }
    }
}

TEST_F(LexerNumber, ParseNumberSpanWithCommaDecimals) {
    DecimalSeparator = u',';
    ThousandsSeparator = u'.';
    double v = 0;
    EXPECT_TRUE(Number(u"1.234,5", &v, 1));
    EXPECT_EQ(v, 1234.5);
    EXPECT_TRUE(Number(u"2\xFF0C"
                       u"5",
                       &v));
    EXPECT_EQ(v, 2.5);
}

// The exact reading's shortcut (at most 15 significant digits, a power of
// ten of at most 22) gives the general conversion's double, bit for bit,
// plain, with digit groups and with a percent's power, and refuses what it
// refuses.
TEST_F(LexerNumber, ExactShortcutGivesTheGeneralConversionsDouble) {
    const char16_t* const kTexts[] = {
        u"0", u"-0", u"7", u"0.1", u"0.3", u"1.4142135623731", u"123456789012345", u"999999999999999",
        u"1234567890123456", u"0.30000000000000004", u"1.4142135623730951", u"1e22", u"1e23", u"4.5e-22",
        u"4.5e-23", u"123456789012345e7", u"12345.678901234e-10", u" 12.5 ", u"-3.25", u"+8", u".5",
        u"1,234.5", u"12,345,678.9", u"1e308", u"1e309", u"1e-320", u"2.5E+3", u"0.000001", u"00012.50",
        u"9007199254740993", u"1,23", u"abc", u"", u"1.2.3", u"\uFF11\uFF12",
    };
    for (const char16_t* t : kTexts)
        for (i32 groups : {0, 1})
            for (i32 power : {0, -2}) {
                const i32 n = i32(wcslen(t));
                double fast = -1, general = -1;
                ExactNumberShortcut = 1;
                const i32 a = ParseExactNumberSpan(t, 0, n, &fast, groups, power);
                ExactNumberShortcut = 0;
                const i32 b = ParseExactNumberSpan(t, 0, n, &general, groups, power);
                ExactNumberShortcut = 1;
                const std::string label = Utf16ToUtf8(t) + " groups " + std::to_string(groups) + " power " +
                                          std::to_string(power);
                EXPECT_EQ(a, b) << label;
                if (a && b) {
                    EXPECT_EQ(std::signbit(fast), std::signbit(general)) << label;
                    EXPECT_EQ(fast, general) << label;
                }
            }
}

TEST_F(LexerNumber, ParseFractionTextTable) {
    struct Case {
        const char16_t* text;
        i32 ok;
        double value;
        i32 digits;
    };
    static const Case cases[] = {
        {u"1 1/2", 1, 1.5, 1},   {u"-2 3/16", 1, -2.1875, 2}, {u"1/2", 0, 0, 0},
        {u"1 1/0", 0, 0, 0},     {u"0 0/7", 1, 0, 1},         {u"0 1/05", 1, 0.2, 1},
        {u"0 1/50", 1, 0.02, 2}, {u" 3  3/4 ", 1, 3.75, 1},   {u"3 3/4x", 0, 0, 0},
    };
    for (const Case& c : cases) {
        double v = -99;
        i32 digits = -1;
        EXPECT_EQ(ParseFractionText(c.text, 0, i32(wcslen(c.text)), &v, &digits), c.ok) << Utf16ToUtf8(c.text);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
            EXPECT_EQ(digits, c.digits);
        }
    }
}

TEST_F(LexerNumber, WordsAndMonths) {
    u32 k = 9;
    EXPECT_TRUE(MatchBooleanText(u"true", &k));
    EXPECT_EQ(k, 1u);
    EXPECT_FALSE(MatchBooleanText(u" TRUE", &k));
    EXPECT_TRUE(MatchErrorText(u"#n/a", &k));
    EXPECT_EQ(k, 6u);
    i32 length = 0;
    EXPECT_EQ(MatchMonthName(u"Sept 5", &length), 8);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(MatchMonthName(u"Mayday", &length), 4);
    EXPECT_EQ(MatchMonthName(u"March", &length), 2);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(MatchMonthName(u"Smarch", &length), 12);
    EXPECT_EQ(MatchMonthName(u"", &length), 12);
}

TEST_F(LexerNumber, NumberToTextTable) {
    struct Case {
        double v;
        i32 precision;
        const char* text;
    };
    static const Case cases[] = {
        {0.1 + 0.2, 15, "0.3"},
        {1e20, 15, "1E+20"},
        {100, 15, "100"},
        {-0.0, 15, "0"},
        {123456789012345678.0, 15, "1.23456789012346E+17"},
        {-42, 15, "-42"},
        {1.5e-7, 15, "1.5E-07"},
        {3.14159265358979, 15, "3.14159265358979"},
        {999999999999999, 15, "999999999999999"},
        {1e15, 15, "1E+15"},
        {2.5, 1, "3"},
        {1234567890123455.0, 15, "1.23456789012346E+15"},
        {1234567890123445.0, 15, "1.23456789012345E+15"},
        {0.000123, 15, "0.000123"},
        {0.0000123, 15, "1.23E-05"},
        {1e-300, 15, "1E-300"},
        {1.7976931348623157e308, 15, "1.79769313486232E+308"},
        {0.1, 17, "0.10000000000000001"},
        {1e-300, 30, ""},
    };
    for (const Case& c : cases) {
        if (c.precision == 30) {
            EXPECT_LE(wcslen(NumberToText(c.v, 30)), 37u);
            continue;
        }
        EXPECT_EQ(Utf16ToUtf8(NumberToText(c.v, c.precision)), c.text);
    }
    DecimalSeparator = u',';
    EXPECT_EQ(Utf16ToUtf8(NumberToText(2.5, 15)), "2,5");
    EXPECT_EQ(Utf16ToUtf8(NumberToText(-0.0625, 15)), "-0,0625");
}

// The library's fifteen digits with the fraction's trailing zeros dropped:
// the same as the program's digits away from a tie of the sixteenth digit.
std::string LibraryText(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15G", v);
    std::string s = text;
    const size_t point = s.find('.');
    if (point == std::string::npos || s.find('E') != std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Decimals of up to four places, their neighbours one and two steps of the
// last bit away, sums that miss their decimal, and tiny and huge ones: the
// short way for few decimals must give the digits of the long one.
TEST_F(LexerNumber, FewDecimalsGiveTheRoundedDigits) {
    std::vector<double> values = {0.1 + 0.2, 0.3, 1.125, 99999999999999.9, 9999999999999.99, 0.0001, 0.00015,
                                  0.09999999999999999, 1e14 - 0.5, 123456789.0125, 0.7 * 3, 1.0 / 3, 2.675};
    u64 state = 88172645463325252ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    static const double kScales[] = {10, 100, 1000, 10000};
    for (i32 i = 0; i < 200000; ++i) {
        const u64 r = next();
        const i32 d = i32(r % 4);
        const u64 digits = (r >> 8) % (u64(1) << (4 + (r >> 2) % 46));
        const double v = double(digits) / kScales[d] * ((r >> 60) & 1 ? -1 : 1);
        values.push_back(v);
        values.push_back(std::nextafter(v, 1e300));
        values.push_back(std::nextafter(std::nextafter(v, -1e300), -1e300));
        values.push_back(double(i % 1000) * 1.25 + (i % 10) / 8.0);
    }
    i32 wrong = 0;
    for (const double v : values) {
        const std::string got = Utf16ToUtf8(NumberToText(v, 15)), want = LibraryText(v == 0 ? 0 : v);
        if (got != want && ++wrong <= 10) ADD_FAILURE() << v << ": " << got << " against " << want;
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
