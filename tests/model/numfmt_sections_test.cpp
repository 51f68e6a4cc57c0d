// Format sections, conditions, the text section, localised codes, categories
// and the date-code test.
#include <gtest/gtest.h>

#include <string>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/numfmt.h"
#include "platform/utf8.h"

namespace {

// Checks the functions that read format codes themselves: splitting into sections, conditions,
// text values, localised names, categories, date detection and the built-in table. A split fills
// an array of four sections, and ClearFormatSections follows before the array is used again. The
// language is global and one test changes it, so the fixture sets it back to 0 on both sides of
// each test.
class FormatSections : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
    }
    void TearDown() override {
        SetEnglishLocaleDefaults();
        CurrentLanguage = 0;
    }
};

// Maps null to a visible marker, so a missing text fails as a mismatch instead of being read
// through a null pointer.
std::string Text(const char16_t* t) { return t ? Utf16ToUtf8(t) : "(null)"; }

TEST_F(FormatSections, SplitKindsColoursAndConditions) {
    // Four slots, because a code has at most a positive, a negative, a zero and a text section.
    FormatSection s[4];
    SplitFormatSections(u"0;-0;;@", s);
    EXPECT_EQ(s[0].kind, SectionPlain);
    EXPECT_EQ(s[1].kind, SectionPlain);
    EXPECT_EQ(s[2].kind, SectionEmpty);
    EXPECT_EQ(s[3].kind, SectionPlain);
    EXPECT_EQ(Text(s[3].text), "@");
    ClearFormatSections(s);

    // The semicolon makes the second section empty, which hides negatives, whereas the third is
    // absent. The two kinds must stay apart, because a value whose section is absent is still
    // shown.
    SplitFormatSections(u"0;", s);
    EXPECT_EQ(s[0].kind, SectionPlain);
    EXPECT_EQ(s[1].kind, SectionEmpty);
    EXPECT_EQ(s[2].kind, SectionAbsent);
    ClearFormatSections(s);

    // Colour and condition are taken off the front and stored apart, so the text left is "0.0". Op
    // 3 is ">=".
    SplitFormatSections(u"[Red][>=100]0.0;[Blue]0", s);
    EXPECT_EQ(s[0].colour, 2);
    EXPECT_EQ(s[0].op, 3);
    EXPECT_EQ(s[0].value, 100);
    EXPECT_EQ(s[0].kind, SectionConditional);
    EXPECT_EQ(Text(s[0].text), "0.0");
    EXPECT_EQ(s[1].colour, 4);
    EXPECT_EQ(Text(s[1].text), "0");
    ClearFormatSections(s);

    struct Case {
        const char16_t* code;
        i32 colour;
        const char* text;
    };
    // Colour 8 means none was found. A bracket that is no English colour, such as [Rot], is still
    // removed, but [h] and [$...] belong to the code and stay. A colour counts in front of the
    // section only, and a code of nothing but a colour becomes General. Semicolons in quotes or
    // after a backslash do not split.
    static const Case cases[] = {
        {u"[red]0", 2, "0"},          {u"[Rot]0", 8, "0"},
        {u"[h]:mm", 8, "[h]:mm"},     {u"[$\u20AC-407]#,##0", 8, "[$€-407]#,##0"},
        {u"0[Red]", 8, "0[Red]"},     {u"[Red]", 2, "General"},
        {u"\"a;b\"0", 8, "\"a;b\"0"}, {u"\\;0", 8, "\\;0"},
        {u"[Red", 8, "[Red"},         {u"[<>-1.5E1]0", 8, "0"},
    };
    for (const Case& c : cases) {
        SplitFormatSections(c.code, s);
        EXPECT_EQ(s[0].colour, c.colour) << Text(c.code);
        EXPECT_EQ(Text(s[0].text), c.text) << Text(c.code);
        ClearFormatSections(s);
    }
    SplitFormatSections(u"[<>-1.5E1]0", s);
    EXPECT_EQ(s[0].op, 6);
    EXPECT_EQ(s[0].value, -15);
    ClearFormatSections(s);
    SplitFormatSections(nullptr, s);
    EXPECT_EQ(s[0].kind, SectionEmpty);
    ClearFormatSections(s);
}

TEST_F(FormatSections, ConditionsAreExact) {
    // The arguments are operator, bound and value. 0.1 + 0.2 is slightly above 0.3 as a double, so
    // equality fails although both would print alike; the 15-digit rounding of the output is not
    // applied here. Operator 0 stands for no condition and is false even for equal numbers.
    EXPECT_TRUE(TestFormatCondition(1, 5, 5));
    EXPECT_FALSE(TestFormatCondition(1, 0.3, 0.1 + 0.2));
    EXPECT_TRUE(TestFormatCondition(2, 5, 6));
    EXPECT_TRUE(TestFormatCondition(3, 5, 5));
    EXPECT_TRUE(TestFormatCondition(4, 5, 4));
    EXPECT_TRUE(TestFormatCondition(5, 5, 5));
    EXPECT_TRUE(TestFormatCondition(6, 5, 4));
    EXPECT_FALSE(TestFormatCondition(0, 5, 5));
}

TEST_F(FormatSections, TextValues) {
    // Text takes the fourth section, or a lone section that holds "@". Without either it passes
    // through unchanged, as under "0.00", while an empty fourth section hides it.
    EXPECT_EQ(Text(FormatTextValue(u"abc", u"0;0;0;<@>", nullptr, nullptr, nullptr, nullptr)), "<abc>");
    EXPECT_EQ(Text(FormatTextValue(u"abc", u"0.00", nullptr, nullptr, nullptr, nullptr)), "abc");
    EXPECT_EQ(Text(FormatTextValue(u"abc", u"0;0;0;", nullptr, nullptr, nullptr, nullptr)), "");
    EXPECT_EQ(Text(FormatTextValue(u"abc", u"\"x\"@_)", nullptr, nullptr, nullptr, nullptr)), "xabc ");
    EXPECT_EQ(Text(FormatTextValue(u"abc", u"[Blue]General", nullptr, nullptr, nullptr, nullptr)), "abc");
    i32 fill = 0, pos = -1, colour = -1;
    char16_t ch = 0;
    // The fill is reported, not expanded: position 3 is the place after "abc" where the "-" would
    // repeat.
    EXPECT_EQ(Text(FormatTextValue(u"abc", u"@*-", &fill, &ch, &pos, &colour)), "abc");
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(ch, u'-');
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(colour, -1);
    FormatTextValue(u"abc", u"0;0;0;[Red]@", nullptr, nullptr, nullptr, &colour);
    EXPECT_EQ(colour, 2);
}

TEST_F(FormatSections, LocalizedCodesRoundTrip) {
    // Language 9 turns General into Standard and [Red] into [Rot], but a quoted "General" is
    // literal text and stays. The caller owns the returned block, which is still read below and so
    // is freed last.
    char16_t* shown = LocalizeFormatCode(u"[Red]General;[Blue]\"General\"0;[h]:mm", 9);
    EXPECT_EQ(Text(shown), "[Rot]Standard;[Blau]\"General\"0;[h]:mm");
    // The way back takes its language from this global and not from an argument. It ignores case,
    // so "[rot]standard" is understood as well.
    CurrentLanguage = 9;
    EXPECT_EQ(Text(DelocalizeNumberFormat(shown)), "[Red]General;[Blue]\"General\"0;[h]:mm");
    EXPECT_EQ(Text(DelocalizeNumberFormat(u"[rot]standard")), "[Red]General");
    EXPECT_EQ(Text(DelocalizeNumberFormat(u"")), "");
    FreeBlock(&shown);
}

TEST_F(FormatSections, Categories) {
    struct Case {
        i32 id;
        const char16_t* code;
        i32 category, option;
    };
    // For some built-in ids the id alone decides: 8 with an empty code is category 2, but 50 with
    // an empty code is 10. Otherwise the code is examined. For numeric categories the option is
    // the count of decimals, so "0.000" gives 3. A "*" after the currency sign moves the code from
    // category 2 to 3.
    static const Case cases[] = {
        {0, u"General", 0, 0},
        {4, u"#,##0.00", 1, 2},
        {8, u"", 2, 2},
        {19, u"", 5, 19},
        {44, u"", 3, 2},
        {49, u"@", 9, 0},
        {50, u"0.000", 1, 3},
        {50, u"0", 1, 0},
        {50, u"$#,##0.00", 2, 2},
        {50, u"$#,##0", 2, 0},
        {50, u"$* #,##0.0", 3, 1},
        {50, u"# ?\?/?\?", 7, 2},
        {50, u"0.0E+00", 8, 1},
        {50, u"0E+00", 8, 0},
        {50, u"hh:mm:ss", 5, 0},
        {50, u"0.0%", 6, 1},
        {50, u"0%", 6, 0},
        {50, u"yyyy", 10, 0},
        {50, u"", 10, 0},
        {50, u"m\\/d\\/yyyy", 4, 0},
        {30, u"0.00", 1, 2},
    };
    for (const Case& c : cases) {
        i32 category = -1, option = -1;
        FormatCategoryOfCode(c.id, c.code, &category, &option);
        EXPECT_EQ(category, c.category) << c.id << " " << Text(c.code);
        EXPECT_EQ(option, c.option) << c.id << " " << Text(c.code);
    }
}

TEST_F(FormatSections, DateCodes) {
    // Lower-case date letters count in the first section, outside quotes and colour names. So
    // "0;d", "DD" and the "d" of [Red] do not make a date, while the elapsed-time bracket [h]
    // does.
    EXPECT_TRUE(FormatCodeHasDateCode(u"dd/mm"));
    EXPECT_FALSE(FormatCodeHasDateCode(u"\"d\"0"));
    EXPECT_FALSE(FormatCodeHasDateCode(u"0;d"));
    EXPECT_FALSE(FormatCodeHasDateCode(u"DD"));
    EXPECT_FALSE(FormatCodeHasDateCode(u"[Red]0"));
    EXPECT_TRUE(FormatCodeHasDateCode(u"[h]:mm"));
}

TEST_F(FormatSections, BuiltinTableAndLocaleCodes) {
    EXPECT_EQ(Text(BuiltinNumberFormatCode(13)), "# ?\?/?\?");
    // An id without a code gives null and not an empty text, so a caller has to test the pointer.
    EXPECT_EQ(BuiltinNumberFormatCode(23), nullptr);
    // The file format's own list: files that name only the id expect these.
    EXPECT_EQ(Text(BuiltinNumberFormatCode(15)), "d-mmm-yy");
    EXPECT_EQ(Text(BuiltinNumberFormatCode(16)), "d-mmm");
    EXPECT_EQ(Text(BuiltinNumberFormatCode(17)), "mmm-yy");
    EXPECT_EQ(Text(WorkbookBuiltinFormatCode(14)), "m\\/d\\/yyyy");
    EXPECT_EQ(Text(WorkbookBuiltinFormatCode(5)), "$#,##0_);($#,##0)");
    EXPECT_EQ(Text(WorkbookBuiltinFormatCode(8)), "$#,##0.00_);[Red]($#,##0.00)");
    EXPECT_EQ(Text(WorkbookBuiltinFormatCode(41)), "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)");
    EXPECT_EQ(Text(WorkbookBuiltinFormatCode(20)), "h:mm");
    EXPECT_EQ(Text(WorkbookBuiltinFormatCode(22)), "m\\/d\\/yyyy h:mm");
}

} // namespace
