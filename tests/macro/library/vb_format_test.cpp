// Format's number and date texts: named formats, format strings with their
// sections, the numeric section formatter, date/time sections and the
// locale pictures.
#include "macro/library/vb_format.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/dates.h"
#include "foundation/locale.h"

namespace {

// Only ASCII passes through; every other UTF-16 unit becomes one "?", so a surrogate pair gives
// two. Expected texts can therefore be plain char strings.
std::string Utf8(const StrBuf& b) {
    std::string s;
    for (i32 i = 0; i < b.count; ++i) {
        const char16_t c = b.data[i];
        if (c < 0x80)
            s += char(c);
        else
            s += "?";
    }
    return s;
}

class FormatTest : public ::testing::Test {
  protected:
    // The separators are globals that some tests change. They are reset on both sides, so a test
    // neither inherits a changed separator nor leaves one to tests outside this class.
    void SetUp() override { SetEnglishLocaleDefaults(); }
    void TearDown() override {
        SetEnglishLocaleDefaults();
        StrBufClear(&buf, 1);
    }
    // Formats in two steps, name to index and index to text. The buffer is shared by all calls of
    // a test, so its count is set to 0 first; otherwise the text of the previous call would stay
    // in front.
    std::string Named(const char16_t* name, double x) {
        buf.count = 0;
        const i32 index = FindNamedFormat(name);
        EXPECT_GE(index, 0);
        FormatNamedFormat(&buf, index, x);
        return Utf8(buf);
    }
    std::string User(const char16_t* format, double x) {
        buf.count = 0;
        FormatWithUserFormat(&buf, format, x);
        return Utf8(buf);
    }
    StrBuf buf{};
};

// The time is summed in whole seconds and divided once, as a fraction of a day: 13:05:09 is 47109
// seconds, and 47109 / 86400 is about 0.545243.
double Serial(i32 y, i32 m, i32 d, i32 hh = 0, i32 mm = 0, i32 ss = 0) {
    return DateToSerial(y, m, d) + ((hh * 60 + mm) * 60 + ss) / 86400.0;
}

TEST_F(FormatTest, NamedNumberFormats) {
    // Standard groups thousands and Fixed does not. Currency puts the minus after the dollar sign.
    // Percent multiplies by 100 first, so 0.125 reads 12.50%. In Scientific, 9.999 rounds up to
    // 10.00, which has to carry into the exponent: 1.00E+01. For the two-word formats any nonzero
    // value counts as true, as 5 and -2 show, and the name matches in any case.
    struct Case {
        const char16_t* name;
        double x;
        const char* text;
    } cases[] = {
        {u"Standard", 1234.5, "1,234.50"},
        {u"Currency", 1234.5, "$1,234.50"},
        {u"Currency", -1234.5, "$-1,234.50"},
        {u"Percent", 0.125, "12.50%"},
        {u"Fixed", -1234.5, "-1234.50"},
        {u"Fixed", 1.999, "2.00"},
        {u"Fixed", 0.5, "0.50"},
        {u"Standard", 1234567.891, "1,234,567.89"},
        {u"Scientific", 12345, "1.23E+04"},
        {u"Scientific", 0, "0.00E+00"},
        {u"Scientific", -0.00012345, "-1.23E-04"},
        {u"Scientific", 9.999, "1.00E+01"},
        {u"Scientific", 1e100, "1.00E+100"},
        {u"General Number", 1.0 / 3, "0.333333333333333"},
        {u"yes/no", 5, "Yes"},
        {u"YES/NO", 0, "No"},
        {u"On/Off", 0, "Off"},
        {u"on/off", -2, "On"},
        {u"True/False", 1, "True"},
        {u"true/false", 0, "False"},
    };
    for (const Case& c : cases) EXPECT_EQ(Named(c.name, c.x), c.text) << c.x;
    // The whole name must match, so a known name with a letter added is not found. Empty and null
    // names give -1 as well.
    EXPECT_EQ(FindNamedFormat(u"Standardx"), -1);
    EXPECT_EQ(FindNamedFormat(u""), -1);
    EXPECT_EQ(FindNamedFormat(nullptr), -1);
}

TEST_F(FormatTest, NamedFormatsFollowTheLocaleSeparators) {
    // The format string keeps "." and "," as its own symbols whatever the locale; only the written
    // text takes the separators. "#,##0.00" therefore gives 1.234,50 here.
    DecimalSeparator = u',';
    ThousandsSeparator = u'.';
    EXPECT_EQ(Named(u"Standard", 1234.5), "1.234,50");
    EXPECT_EQ(Named(u"Scientific", 0), "0,00E+00");
    EXPECT_EQ(User(u"#,##0.00", 1234.5), "1.234,50");
}

TEST_F(FormatTest, NumericSections) {
    // An unfilled "#" leaves a space, before the number ("  5") and after it ("1.5 "), but a "#"
    // to the right of a 0 in the integer part is filled with a zero: "#0#" gives " 07". Extra
    // integer digits are all written. A comma after the last digit place divides by 1000, so
    // 1234567 reads 1,235, while a comma before the first digit place is plain text.
    struct Case {
        const char16_t* format;
        double x;
        const char* text;
    } cases[] = {
        {u"0.00", 5, "5.00"},
        {u"##0", 5, "  5"},
        {u"0.##", 1.5, "1.5 "},
        {u"0.##", 0.05, "0.05"},
        {u"#,##0", 1234567, "1,234,567"},
        {u"#,##0,", 1234567, "1,235"},
        {u"#,##0.00", 1234.567, "1,234.57"},
        {u"0", 2.5, "3"},
        {u"0", 0.4, "0"},
        {u"#", 0.4, " "},
        {u"000", 7, "007"},
        {u"#0#", 7, " 07"},
        {u"0", 123456, "123456"},
        {u".00", 1.5, "1.50"},
        {u"0%", 0.256, "26%"},
        {u"0.0%", 0.5, "50.0%"},
        {u"0.00E+00", 12345, "1.23E+04"},
        {u"0.00E-00", 12345, "1.23E04"},
        {u"0.00E-00", 0.00012345, "1.23E-04"},
        {u"0.00E+00", 0, "0.00E+00"},
        {u"0.00E+00", 0.000001, "1.00E-06"},
        {u"#.0E+0", 0.5, "5.0E-1"},
        {u"0.00E+00", 9.999, "1.00E+01"},
        {u"##0.0E+0", 12345, "123.5E+2"},
        {u"\"$\"#,##0", 1234, "$1,234"},
        {u"0 \"units\"", 3, "3 units"},
        {u"(0)", 5, "(5)"},
        {u"$0", 5, "$5"},
        {u",0", 5, ",5"},
        {u"0", 1e30, "1E+30"},
    };
    // For exponents the number of integer places sets the scale: "##0.0E+0" takes three digits of
    // 12345, so 123.45 rounds to 123.5 with exponent 2. E+ writes the sign either way, E- only a
    // minus. At 1e30 the format "0" gives way to 1E+30.
    for (const Case& c : cases) EXPECT_EQ(User(c.format, c.x), c.text) << c.x;
}

TEST_F(FormatTest, SectionChoiceBySign) {
    // A negative value takes the second section and still gets a minus in front, so "0;-0;zero"
    // shows -3 as --3. An empty second or third section falls back to the first. A semicolon
    // inside quotes does not split. Quotes are dropped in a section with digit places, but a
    // section without any is written as it stands, quotes included.
    struct Case {
        const char16_t* format;
        double x;
        const char* text;
    } cases[] = {
        {u"0;(0)", -5, "-(5)"},
        {u"0", -5, "-5"},
        {u"0;", -5, "-5"},
        {u"0;-0;zero", 0, "zero"},
        {u"0;-0;\"zero\"", 0, "\"zero\""},
        {u"0;-0;", 0, "0"},
        {u"0;-0;zero", 3, "3"},
        {u"0;-0;zero", -3, "--3"},
        {u"0;\"neg\"", -1, "-\"neg\""},
        {u"\"a;b\"0", 2, "a;b2"},
        {u"ok!", 5, "ok!"},
        {u"\"x\"", 5, "\"x\""},
        {u"", 5, ""},
        {u"0;0;0;0", 0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(User(c.format, c.x), c.text) << c.x;
}

TEST_F(FormatTest, DateTimeSections) {
    // Saturday 3 February 2024, 13:05:09: day, month, hour, minute and second all differ, so a
    // mixed-up field shows in the text.
    const double feb3 = Serial(2024, 2, 3, 13, 5, 9);
    struct Case {
        const char16_t* format;
        double x;
        const char* text;
    } cases[] = {
        {u"dd/mm/yyyy", feb3, "03/02/2024"},
        {u"d/m/yy", feb3, "3/2/24"},
        {u"h:mm", feb3, "13:05"},
        {u"hh:mm:ss", feb3, "13:05:09"},
        {u"hh:mm AM/PM", feb3, "01:05 PM"},
        {u"h:mm am/pm", Serial(2024, 2, 3, 9, 5), "9:05 am"},
        {u"h:mm a/p", feb3, "1:05 p"},
        {u"h:mm A/P", Serial(2024, 2, 3, 0, 30), "12:30 A"},
        {u"h ampm", feb3, "1 PM"},
        {u"ddd dddd", Serial(2024, 2, 4), "Sun Sunday"},
        {u"mmm mmmm", feb3, "Feb February"},
        {u"q", Serial(2024, 7, 15), "3"},
        {u"y", Serial(2024, 1, 1), "1"},
        {u"yyy", Serial(2024, 2, 3), "2434"},
        {u"ww", Serial(2024, 1, 1), "1"},
        {u"w", Serial(2024, 2, 4), "1"},
        {u"ttttt", feb3, "13:05:09"},
        {u"tt h", feb3, "tt 13"},
        {u"\\d d", feb3, "d 3"},
        {u"\"day\" d", feb3, "day 3"},
        {u"n:ss", feb3, "5:09"},
        {u"mm/dd hh:mm", feb3, "02/03 13:05"},
        {u"amx", feb3, "a2x"},
    };
    // "mm" is the month unless it follows an hour, so "mm/dd hh:mm" uses it both ways. An AM/PM
    // marker anywhere in the section turns earlier hours to the 12-hour clock, and 0:30 becomes
    // 12:30. "yyy" is read as "yy" and "y": 24, then day 34 of the year. Letters that form no code
    // stay as text, as in "amx".
    for (const Case& c : cases) EXPECT_EQ(User(c.format, c.x), c.text) << Utf8(buf);
    // Set only after the table, whose expected texts rely on the default "/" and ":". Both signs
    // in a format are placeholders for the locale's own.
    DateSeparator = u'.';
    TimeSeparator = u'-';
    EXPECT_EQ(User(u"dd/mm h:nn", feb3), "03.02 13-05");
}

TEST_F(FormatTest, LocalePicturesAndNamedDateFormats) {
    const double d = Serial(2023, 3, 1, 14, 30, 15);
    buf.count = 0;
    ExpandDatePicture(&buf, u"dddd, MMMM d, yyyy", DateToSerial(2023, 3, 1));
    EXPECT_EQ(Utf8(buf), "Wednesday, March 1, 2023");
    buf.count = 0;
    // Here too "yyy" splits into year 23 and day 60 (31 + 28 + 1). "gg" writes nothing, which
    // leaves two spaces, while a single "g" and the quotes are copied.
    ExpandDatePicture(&buf, u"ddd dd/MM/yy MMM y yyy gg g 'x'", DateToSerial(2023, 3, 1));
    EXPECT_EQ(Utf8(buf), "Wed 01/03/23 Mar 60 2360  g 'x'");
    buf.count = 0;
    // In a time picture the case of the letter matters: "hh" is the 12-hour clock and "H" the
    // 24-hour one. "tt" writes PM, a single "t" just P.
    ExpandTimePicture(&buf, u"hh:mm:ss tt H t", d);
    EXPECT_EQ(Utf8(buf), "02:30:15 PM 14 P");
    buf.count = 0;
    ExpandTimePicture(&buf, u"h n s HH", Serial(2023, 3, 1, 7, 8, 9));
    EXPECT_EQ(Utf8(buf), "7 8 9 07");

    EXPECT_EQ(Named(u"Short Time", d), "14:30");
    // Whole minutes stored a hair below their value, and the seconds dropped.
    EXPECT_EQ(Named(u"Short Time", (13 * 60 + 5) / 1440.0), "13:05");
    EXPECT_EQ(Named(u"Medium Time", (13 * 60 + 5) / 1440.0), "01:05PM");
    EXPECT_EQ(Named(u"Short Time", Serial(2023, 3, 1, 13, 5, 59)), "13:05");
    // Less than a millisecond before midnight: the time must stay 23:59 and not round up to 00:00
    // of the next day.
    EXPECT_EQ(Named(u"Short Time", 0.99999999), "23:59");
    EXPECT_EQ(Named(u"Medium Time", d), "02:30PM");
    EXPECT_EQ(Named(u"Medium Date", d), "3/1/23");
    EXPECT_EQ(Named(u"Long Date", d), "Wednesday, March 1, 2023");
    EXPECT_FALSE(Named(u"Short Date", d).empty());
    EXPECT_FALSE(Named(u"Long Time", d).empty());
}

// A serial without a whole day has only a time, one without a fraction only a date. With both, a
// single space joins them. Serial 0 has neither part and gives an empty text.
TEST_F(FormatTest, GeneralDateWritesOnlyThePartsPresent) {
    const std::string timeOnly = Named(u"General Date", 0.5);
    const std::string dateOnly = Named(u"General Date", 45000);
    const std::string both = Named(u"General Date", 45000.25);
    EXPECT_FALSE(timeOnly.empty());
    EXPECT_NE(timeOnly[0], ' ');
    EXPECT_EQ(dateOnly, Named(u"Long Date", 45000));
    EXPECT_EQ(both, dateOnly + " " + Named(u"Long Time", 0.25));
    EXPECT_EQ(Named(u"General Date", 0), "");
}

} // namespace
