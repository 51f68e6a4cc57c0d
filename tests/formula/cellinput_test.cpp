// Typed text -> kind, value and suggested number format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/dates.h"
#include "foundation/locale.h"
#include "model/cellinput.h"
#include "platform/timeclock.h"
#include "platform/utf8.h"

namespace {

class CellInput : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
    }
    void TearDown() override { SetEnglishLocaleDefaults(); }
    i32 Parse(const char16_t* text, i32 exactNumbers = 0) {
        number = -999;
        boolean = 9;
        error = 9;
        kind = arg = -1;
        return ParseCellInput(
            {0, -1, -1, 0, 0, 1}, text,
            {.number = &number, .boolean = &boolean, .errorCode = &error, .formatKind = &kind, .formatArg = &arg},
            exactNumbers);
    }
    double number = 0;
    u32 boolean = 0, error = 0;
    i32 kind = 0, arg = 0;
};

TEST_F(CellInput, NumbersAndSuggestedFormats) {
    struct Case {
        const char16_t* text;
        double value;
        i32 kind, arg;
    };
    static const Case cases[] = {
        {u"-5", -5, 0, 0},
        {u"12%", 0.12, 6, 0},
        {u"1.5%", 0.015, 6, 2},
        {u"1 1/2", 1.5, 7, 1},
        {u"50 1/2%", 0.505, 6, 2},
        {u" 42 ", 42, 0, 0},
        {u"$1,234.50", 1234.5, 2, 2},
        {u"$12", 12, 2, 0},
        {u"(100)", -100, 0, 0},
        {u"1e5", 1e5, 0, 0},
        {u"0 1/2", 0.5, 7, 1},
        {u"12:30", 0.5208333333333334, 5, 20},
        {u"\xFF11\xFF12\xFF05", 0.12, 6, 0},
        {u"-3 1/16", -3.0625, 7, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.text), CellInputNumber) << Utf16ToUtf8(c.text);
        EXPECT_DOUBLE_EQ(number, c.value) << Utf16ToUtf8(c.text);
        EXPECT_EQ(kind, c.kind) << Utf16ToUtf8(c.text);
        EXPECT_EQ(arg, c.arg) << Utf16ToUtf8(c.text);
    }
}

// A text file's number is the double nearest to all its digits, in every
// form typing recognises; typed, the same text keeps 15 digits.
TEST_F(CellInput, ExactNumbersReadEveryDigitInEveryForm) {
    struct Case {
        const char16_t* text;
        bool german;     // decimal comma, thousands point
        double typed;    // the typed reading
        const char* all; // the digits the exact reading must round, as C reads them
        i32 kind;
    };
    static const Case cases[] = {
        {u"1.4142135623730951", false, 1.41421356237309, "1.4142135623730951", 0},
        {u"0.30000000000000004", false, 0.3, "0.30000000000000004", 0},
        {u"-1.4142135623730951", false, -1.41421356237309, "-1.4142135623730951", 0},
        {u"1,234.5678901234567", false, 1234.56789012345, "1234.5678901234567", 0},
        {u"1.4142135623730951e-3", false, 1.41421356237309e-3, "1.4142135623730951e-3", 0},
        {u"7%", false, 7 * 0.01, "0.07", 6},
        {u"14.142135623730951%", false, 14.1421356237309 * 0.01, "0.14142135623730951", 6},
        {u"1.5e-3%", false, 1.5e-3 * 0.01, "1.5e-5", 6},
        {u"$1,234.5678901234567", false, 1234.56789012345, "1234.5678901234567", 2},
        {u"(1.4142135623730951)", false, -1.41421356237309, "-1.4142135623730951", 0},
        {u"1.234,5678901234567", true, 1234.56789012345, "1234.5678901234567", 0},
        {u"1 1/3", false, 1 + 1.0 / 3, "1.3333333333333333", 7},
        {u"1/2/2024", false, 45293, "45293", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        if (c.german) DecimalSeparator = u',', ThousandsSeparator = u'.';
        EXPECT_EQ(Parse(c.text), CellInputNumber);
        EXPECT_EQ(number, c.typed);
        EXPECT_EQ(Parse(c.text, 1), CellInputNumber);
        EXPECT_EQ(number, std::strtod(c.all, nullptr));
        EXPECT_EQ(kind, c.kind);
        SetEnglishLocaleDefaults();
    }
    // What is no number stays what it was.
    EXPECT_EQ(Parse(u"1.2.3", 1), CellInputText);
    EXPECT_EQ(Parse(u"1e999", 1), CellInputText);
}

TEST_F(CellInput, DatesFollowTheDateOrder) {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    EXPECT_EQ(Parse(u"1/2"), CellInputNumber);
    EXPECT_EQ(number, DateToSerial(st.wYear, 1, 2));
    EXPECT_EQ(kind, 4);
    DateOrder = 1;
    EXPECT_EQ(Parse(u"1/2"), CellInputNumber);
    EXPECT_EQ(number, DateToSerial(st.wYear, 2, 1));
    EXPECT_EQ(Parse(u"5 March 2021"), CellInputNumber);
    EXPECT_EQ(number, DateToSerial(2021, 3, 5));
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(Parse(u"March 5"), CellInputNumber);
    EXPECT_EQ(number, DateToSerial(2005, 3, 1));
    DateOrder = 0;
    EXPECT_EQ(Parse(u"March 5"), CellInputNumber);
    EXPECT_EQ(number, DateToSerial(st.wYear, 3, 5));
    EXPECT_EQ(Parse(u"1/2/2020 13:30"), CellInputNumber);
    EXPECT_EQ(arg, 20);
}

TEST_F(CellInput, WordsTextAndNothing) {
    EXPECT_EQ(Parse(nullptr), CellInputNothing);
    EXPECT_EQ(Parse(u""), CellInputNothing);
    EXPECT_EQ(Parse(u"true"), CellInputBoolean);
    EXPECT_EQ(boolean, 1u);
    EXPECT_EQ(Parse(u"FALSE"), CellInputBoolean);
    EXPECT_EQ(boolean, 0u);
    EXPECT_EQ(Parse(u" TRUE"), CellInputText);
    EXPECT_EQ(Parse(u"#n/a"), CellInputError);
    EXPECT_EQ(error, 6u);
    EXPECT_EQ(Parse(u"$abc"), CellInputText);
    EXPECT_EQ(Parse(u"(abc)"), CellInputText);
    EXPECT_EQ(Parse(u"hello"), CellInputText);
    EXPECT_EQ(Parse(u"   "), CellInputText);
    EXPECT_EQ(Parse(u"12abc"), CellInputText);
    EXPECT_EQ(number, -999);
}

TEST_F(CellInput, CurrencyWithTheLocaleSymbol) {
    SetLocaleText(&CurrencySymbol, u"€");
    EXPECT_EQ(Parse(u"€5"), CellInputNumber);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(Parse(u"$5"), CellInputText);
}

TEST_F(CellInput, Formulas) {
    EXPECT_EQ(Parse(u"=SUM(A1:A3)"), CellInputFormula);
    EXPECT_EQ(Parse(u"=1+"), CellInputText);
    EXPECT_EQ(Parse(u"-A1"), CellInputFormula);
    EXPECT_EQ(Parse(u"+B2*2"), CellInputFormula);
    EXPECT_EQ(Parse(u"+"), CellInputText);
}

} // namespace
