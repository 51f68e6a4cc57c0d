// The exact number texts: every double written is read back bit for bit,
// and a decimal text reads as the double nearest to all of its digits.
#include "foundation/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Writes doubles as the shortest text that reads back as the same value, and parses decimal texts,
// comparing results by their bytes. SameBits is needed because == calls 0 and -0 equal and would
// miss a lost sign. The small wrappers turn the buffer and pointer-range calls into plain string
// ones.
bool SameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

std::string Exact(double v) {
    char buf[ExactNumberRoom];
    // The append returns the length it wrote, so the string is built from that count and needs no
    // terminator.
    return std::string(buf, AppendExactNumber(buf, v));
}

i32 Parse(const std::string& text, double* out) {
    // The parser gets a begin and an end pointer and has to use up the whole range: "1 " is
    // refused further down.
    return ParseDecimalAscii(text.data(), text.data() + text.size(), out);
}

TEST(ExactNumberText, ShortestTextReadsBackBitForBit) {
    struct Case {
        double v;
        const char* text;
    };
    // The digit count varies with the value: 0.3 needs one digit, while 0.1 + 0.2 is a
    // neighbouring double and needs 17. Very large and very small values switch to an exponent.
    const Case cases[] = {{std::sqrt(2.0), "1.4142135623730951"},
                          {1.0 / 7, "0.14285714285714285"},
                          {0.1 + 0.2, "0.30000000000000004"},
                          {0.3, "0.3"},
                          {1234567.8901234567, "1234567.8901234567"},
                          {5e-324, "5E-324"},
                          {2.2250738585072009e-308, "2.225073858507201E-308"},
                          {9007199254740994.0, "9007199254740994"},
                          {123456789012345678.0, "123456789012345680"},
                          {1e308, "1E+308"},
                          {-0.0, "-0"},
                          {0.0, "0"},
                          {-2147483648.0, "-2147483648"},
                          {2147483648.0, "2147483648"},
                          {-1.5, "-1.5"},
                          {-1.7976931348623157e308, "-1.7976931348623157E+308"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Exact(c.v), c.text);
        // The 7 is a marker: a parser that reported success without storing a value would be
        // caught.
        double back = 7;
        ASSERT_EQ(Parse(Exact(c.v), &back), 1);
        EXPECT_TRUE(SameBits(back, c.v));
    }
    // Infinity is checked one way only, as the parser takes no such text.
    EXPECT_EQ(Exact(INFINITY), "INF");
}

TEST(ExactNumberText, DecimalTextReadsEveryDigit) {
    struct Case {
        const char* text;
        double v;
    };
    // Doubles near 9007199254740992 are 2 apart, so a text ending in 993 is a tie and goes to the
    // even 992. A 1 in the 22nd decimal place tips it to 994, so no digit may be dropped. Values
    // too small for a double succeed as zero and keep their sign.
    const Case cases[] = {
        {"1.4142135623730951", std::sqrt(2.0)},
        {"0.30000000000000004", 0.1 + 0.2},
        {"1234567.8901234567", 1234567.8901234567},
        {"123456789012345678", 123456789012345678.0},
        // Halfway between two doubles, decided by the last digit.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993.0000000000000000000001", 9007199254740994.0},
        {"4.9406564584124654e-324", 5e-324},
        {"2.2250738585072009e-308", 2.2250738585072009e-308},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"0.000001e-320", 0.0},
        {"-0", -0.0},
        {".5", 0.5},
        {"5.", 5},
        {"1E+3", 1000},
        {"1e3", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 7;
        ASSERT_EQ(Parse(c.text, &v), 1);
        EXPECT_TRUE(SameBits(v, c.v)) << std::hexfloat << v;
    }
    // Not numbers, or none a double holds: no value.
    for (const char* text : {"", "-", ".", "+1", " 1", "1 ", "inf", "-nan", "1e", "1e+", "0x10", "1e400",
                             "1000000000000000000000e-10000000000000000000000000000000000000000000000000e"}) {
        SCOPED_TRACE(text);
        double v = 7;
        EXPECT_EQ(Parse(text, &v), 0);
        // A refused text leaves the output untouched. That covers forms strtod would take, such as
        // a leading space, a plus sign or hex, and also overflow: 1e400 is an error, whereas
        // 1e-400 is zero.
        EXPECT_EQ(v, 7);
    }
    // Many digits: a number past the largest double, whatever its exponent's sign.
    double v = 7;
    // 400 nines with e-10 are still about 1e390, past the largest double near 1.8e308, so a
    // negative exponent does not rule out overflow.
    EXPECT_EQ(Parse(std::string(400, '9') + "e-10", &v), 0);
    // The digits alone mean 1e-401, which would underflow to zero; with the exponent applied
    // first, the result is 1e-301.
    EXPECT_EQ(Parse("0." + std::string(400, '0') + "1e100", &v), 1);
    EXPECT_EQ(v, 1e-301);
}

} // namespace
