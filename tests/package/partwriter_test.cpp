// The part writers: escaping, attributes, number and date forms, and the
// binary record helpers, read straight from the part buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "foundation/colour.h"
#include "foundation/numbertext.h"
#include "package/partwriter.h"

namespace {

class PartWriterTest : public ::testing::Test {
  protected:
    void TearDown() override { InitZipWriter(&w); }
    std::string Take() {
        std::string s(reinterpret_cast<char*>(w.part.data), size_t(w.part.count));
        w.part.count = 0;
        return s;
    }
    ZipWriter w{};
};

TEST_F(PartWriterTest, TextAndEscaping) {
    PartWriteEscapedText(&w, u"a<b & 'c'");
    EXPECT_EQ(Take(), "a&lt;b &amp; &apos;c&apos;");
    PartWriteEscapedText(&w, u"say \"hi\">");
    EXPECT_EQ(Take(), "say \"hi\"&gt;");
    PartWriteAttrText(&w, "v", u"q\"<");
    EXPECT_EQ(Take(), " v=\"q&quot;&lt;\"");
    PartWriteAttrXEscaped(&w, "t", u"a_b\n");
    EXPECT_EQ(Take(), " t=\"a_x005f_b_x000a_\"");
    PartWriteAttrXEscaped(&w, "t", u"\t\r");
    EXPECT_EQ(Take(), " t=\"_x0009__x000d_\"");
    // The OOXML character escapes: what XML cannot carry, and an underscore
    // that would read as an escape; in attribute values the whitespace
    // controls go as character references.
    w.xEscapes = 1;
    PartWriteEscapedText(&w, u"a\x03"
                             u"b_x0001_c_x_\t");
    EXPECT_EQ(Take(), "a_x0003_b_x005F_x0001_c_x_\t");
    PartWriteEscapedTextN(&w, u"\x1F<\xFFFEzz", 3);
    EXPECT_EQ(Take(), "_x001F_&lt;_xFFFE_");
    PartWriteAttrText(&w, "v", u"1\n2\x01");
    EXPECT_EQ(Take(), " v=\"1&#10;2_x0001_\"");
    PartWriteAttrXEscaped(&w, "t", u"a_b\x02");
    EXPECT_EQ(Take(), " t=\"a_x005f_b_x0002_\"");
    PartWriteEscapedChar(&w, u'\x07');
    EXPECT_EQ(Take(), "_x0007_");
    w.xEscapes = 0;
    // Left out where the format has no escape for them; tab and line ends
    // stay.
    w.dropForbidden = 1;
    PartWriteEscapedText(&w, u"a\x03<b\t\n\xFFFF");
    EXPECT_EQ(Take(), "a&lt;b\t\n");
    PartWriteEscapedTextN(&w, u"\x1F&\xFFFEzz", 4);
    EXPECT_EQ(Take(), "&amp;z");
    PartWriteAttrText(&w, "v",
                      u"1\x0B"
                      u"2\"");
    EXPECT_EQ(Take(), " v=\"12&quot;\"");
    PartWriteEscapedChar(&w, u'\x07');
    PartWriteEscapedChar(&w, u'>');
    EXPECT_EQ(Take(), "&gt;");
    w.dropForbidden = 0;
    // UTF-8: two, three and four bytes; a lone surrogate as U+FFFD.
    PartWriteText(&w, u"\u00e9\u20ac\U0001F600\xD800.");
    EXPECT_EQ(Take(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD.");
    PartWriteText(&w, nullptr);
    PartWriteText(&w, u"");
    EXPECT_EQ(Take(), "");
    PartWriteChar(&w, u'<');
    PartWriteEscapedChar(&w, u'<');
    PartWriteEscapedChar(&w, u'\u00e9');
    EXPECT_EQ(Take(), "<&lt;\xC3\xA9");
    PartWriteAttrWide(&w, u"n\u00e9", u"<v>");
    EXPECT_EQ(Take(), " n\xC3\xA9=\"<v>\"");
}

TEST_F(PartWriterTest, NumbersAndAttributes) {
    EXPECT_STREQ(FormatXmlNumber(0.1), "0.1");
    EXPECT_STREQ(FormatXmlNumber(1.0 / 3), "0.333333333333333");
    EXPECT_STREQ(FormatXmlNumber(1e20), "1E+20");
    EXPECT_STREQ(FormatXmlNumber(5), "5");
    EXPECT_STREQ(FormatXmlNumber(-2.5), "-2.5");
    EXPECT_STREQ(FormatXmlNumber(123456789012345678.0), "1.23456789012346E+17");
    EXPECT_STREQ(FormatXmlNumber(1e-7), "1E-07");
    PartWriteAttrInt(&w, "r", -12);
    PartWriteAttrNumber(&w, "x", 0.25);
    PartWriteAttrBool(&w, "b", 1);
    PartWriteAttrBool(&w, "c", 0);
    PartWriteAttrPoints(&w, "w", 7.5);
    PartWriteAttrInches(&w, "m", 0.75);
    PartWriteAttrNumberUnit(&w, "s", 2, "mm");
    PartWriteAttr(&w, "k", "v");
    EXPECT_EQ(Take(), " r=\"-12\" x=\"0.25\" b=\"true\" c=\"false\" w=\"7.5pt\" m=\"0.75in\" s=\"2mm\" k=\"v\"");
    PartWriteRgbHex(&w, 0x000000FF);
    PartWriteHexByte(&w, 0x0A);
    PartWriteInt(&w, INT32_MIN);
    EXPECT_EQ(Take(), "FF00000A-2147483648");
    SYSTEMTIME st = {2020, 3, 0, 4, 5, 6, 7, 0};
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    EXPECT_STREQ(FormatIsoDateTime(ft), "2020-03-04T05:06:07Z");
}

// The fast form of numbers without an exponent is the C library's
// "%.15G" for every number: random ones of every magnitude around the
// switch to exponents, texts that end in a 5 past the 15th digit, and
// roundings that carry through every digit.
TEST_F(PartWriterTest, NumbersAreTheCLibrarysFifteenDigitForm) {
    std::vector<double> values = {999999999999999.9, 999999999999999.4, 99999.99999999999, 0.000999999999999999999,
                                  9.9999999999999995, 0.00010000000000000001, 0.0000999999999999999,
                                  0.1234567890123455, 1234567.890123455, -0.5000000000000005, 1e15, 1e-4,
                                  -123456789012345.5, 2.5, 1.0000000000000002};
    u64 x = 88172645463325252ull;
    for (i32 i = 0; i < 100000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const double mantissa = double(x >> 11) / double(1ull << 53);
        const i32 exponent = i32(x % 23) - 6;
        values.push_back((x & 1 ? -1 : 1) * mantissa * std::pow(10.0, exponent));
        values.push_back(double(i32(x % 2000001) - 1000000) / 1000.0);
    }
    char expected[64];
    for (double v : values) {
        snprintf(expected, sizeof expected, "%.15G", v);
        ASSERT_STREQ(FormatXmlNumber(v), expected) << v;
    }
    // The text made from the exact text is the same for every number,
    // the shortest texts of few digits among them.
    for (i32 digits = 1; digits <= 17; ++digits)
        for (i32 place = -8; place <= 18; ++place) {
            const double v = std::round(0.123456789012345678 * std::pow(10.0, digits)) * std::pow(10.0, place - digits);
            values.push_back(v);
            values.push_back(-v);
        }
    for (double v : {0.0, -0.0, 1.0, -1.0, 2147483647.0, 2147483648.0, 1e15 - 1, 1e15, 0.0001, 0.00012})
        values.push_back(v);
    for (double v : values) {
        char exact[ExactNumberRoom];
        *AppendExactNumber(exact, v) = 0;
        const std::string general = FormatXmlNumber(v);
        ASSERT_EQ(FormatXmlNumberFromExact(v, exact), general) << exact;
    }
}

TEST_F(PartWriterTest, BinaryHelpers) {
    PartWriteVarUInt(&w, 127);
    EXPECT_EQ(Take(), "\x7F");
    PartWriteVarUInt(&w, 128);
    EXPECT_EQ(Take(), "\x80\x01");
    PartWriteVarUInt(&w, 300);
    EXPECT_EQ(Take(), "\xAC\x02");
    PartWriteVarUInt(&w, 0);
    EXPECT_EQ(Take(), std::string(1, '\0'));
    PartWriteWideString(&w, u"");
    EXPECT_EQ(Take(), std::string(4, '\0'));
    PartWriteWideString(&w, u"Ab");
    EXPECT_EQ(Take(), std::string("\2\0\0\0A\0b\0", 8));
    PartWriteU8(&w, 0x1FF);
    PartWriteU16(&w, 0x1234);
    PartWriteU32(&w, 0xA1B2C3D4);
    PartWriteDouble(&w, 1.0);
    EXPECT_EQ(Take(), std::string("\xFF\x34\x12\xD4\xC3\xB2\xA1\0\0\0\0\0\0\xF0\x3F", 15));
    COLORREF palette[64];
    std::memcpy(palette, DefaultPalette, sizeof palette);
    palette[12] = RGB(0x11, 0x22, 0x33); // an entry with a colour of its own
    auto colour = [](char kind, char index, COLORREF c) {
        return std::string{kind, index, 0, 0, char(GetRValue(c)), char(GetGValue(c)), char(GetBValue(c)), '\xFF'};
    };
    PartWriteBinColour(&w, palette, 10);
    EXPECT_EQ(Take(), colour(3, 10, DefaultPalette[10]));
    // The own colour goes as an RGB colour, so other programs see it.
    PartWriteBinColour(&w, palette, 12);
    EXPECT_EQ(Take(), colour(5, 0, RGB(0x11, 0x22, 0x33)));
    PartWriteBinColour(&w, palette, 65);
    EXPECT_EQ(Take(), std::string("\3\x41\0\0\xFF\xFF\xFF\xFF", 8));
    PartWriteBinColour(&w, palette, 32767);
    EXPECT_EQ(Take(), std::string("\3\xFF\0\0\0\0\0\xFF", 8));
    // An index outside the palette reads nothing outside it.
    PartWriteBinColour(&w, palette, 200);
    EXPECT_EQ(Take(), std::string("\3\xC8\0\0\0\0\0\xFF", 8));
    PartWriteBinBorderSide(&w, palette, 0, 10);
    EXPECT_EQ(Take(), std::string("\0\0\1\0\0\0\0\0\0\0", 10));
    PartWriteBinBorderSide(&w, palette, 2, 12);
    EXPECT_EQ(Take(), std::string("\2\0", 2) + colour(5, 0, RGB(0x11, 0x22, 0x33)));
    PartWriteBinColourStyle(&w, palette, 10, 5);
    EXPECT_EQ(Take(), colour(3, 10, DefaultPalette[10]) + std::string("\5\0", 2));
    const u8 tokens[] = {0x1E, 1, 0};
    PartWriteFormulaBytes(&w, tokens, 3, nullptr, 0);
    EXPECT_EQ(Take(), std::string("\3\0\0\0\x1E\1\0\0\0\0\0", 11));
}

} // namespace
