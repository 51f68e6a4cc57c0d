// The syntax check: where it stops for good and bad formula text, and the
// number format it reports for the first call.
#include "formula/syntaxcheck.h"

#include "compiler_fixture.h"
#include "platform/wcrt.h"

namespace {

struct Case {
    const char16_t* text;
    i32 result; // -2: the end of the text
};

class SyntaxCheckTest : public FormulaFixture {
  protected:
    i32 Check(const char16_t* text, i32 sheet = 0, i32* format = nullptr, i32 unionAllowed = 1) {
        return CheckFormulaSyntax({0, bookIndex, sheet, 0, 0, 1}, text, 0, i32(wcslen(text)), unionAllowed, format);
    }
};

TEST_F(SyntaxCheckTest, StopsWhereTheTextGoesWrong) {
    static const Case cases[] = {
        {u"=1+2", -2},
        {u"1+2", -2},
        {u"=", 0},
        {u"=SUM(1,2)", -2},
        {u"=SUM(,1)", 4},
        {u"=SUM()", 4},
        {u"=PI(1)", 3},
        {u"=PI()", -2},
        {u"=IF(A1)", -2},
        {u"=IF(A1,,2)", -2},
        {u"=IF(A1,1,2,3)", 3},
        {u"=\"abc", -1},
        {u"=(1+2", -1},
        {u"=()", -1},
        {u"=1+", -1},
        {u"=1+)", -1},
        {u"=-)", -1},
        {u"={1,2;3,4}", -2},
        {u"={1,2;3}", -1},
        {u"={A1}", -1},
        {u"={}", -1},
        {u"=1E400", -1},
        {u"=1E-400", -1},
        {u"=1E5", -2},
        {u"=1 E 5", -2},
        {u"=A1 B1", -2},
        {u"=A1 +B1", -2},
        {u"=#N/A", -2},
        {u"=#FOO", 1},
        {u"=A1,B1", -2},
        {u"=A1048577", -2}, // a name, as XFE1 is
        {u"=XFE1", -2},
        {u"=1@2", 2},
        {u"=SUM(1;2)", 4},
        {u"=Sheet1!A1:B2*2", -2},
        {u"='My Sheet'!A1", -2},
        {u"='No Sheet'!A1", 1},
        {u"=[Other.xls]Data!A1", -2},
        {u"=LOG10(100)", -2},
        {u"=XLOOKUP(1,A1:A3,B1:B3)", -2},
        {u"=FOO(1,2,3)", -2},
        {u"=\"a\"\"b\"&\"c\"", -2},
        {u"=(\"(\")", -2},
        {u"=5%", -2},
        {u"=5% ", -2},
        {u"=A1:A3%*2", -2},
        {u"=--1", -2},
    };
    for (const Case& c : cases) {
        i32 n = i32(wcslen(c.text));
        EXPECT_EQ(Check(c.text), c.result == -2 ? n : c.result) << U8(c.text);
    }
}

TEST_F(SyntaxCheckTest, UnionTurnsOffInArgumentsAndAfterASign) {
    const char16_t* t = u"=A1,B1";
    EXPECT_EQ(Check(t, 0, nullptr, 0), 3);
    EXPECT_EQ(Check(u"=-A1,B1"), 4);
    EXPECT_EQ(Check(u"=SUM((A1,B1))"), 13);
}

TEST_F(SyntaxCheckTest, MacroFunctionsOnlyOnMacroSheets) {
    EXPECT_EQ(Check(u"=HALT()", 0), -1);
    EXPECT_EQ(Check(u"=HALT()", 3), 7);
    EXPECT_EQ(Check(u"=HALT()", -1), 7);
}

TEST_F(SyntaxCheckTest, FormatOfTheFirstCall) {
    struct F {
        const char16_t* text;
        i32 format;
    };
    static const F cases[] = {
        {u"=NOW()+1", 22}, {u"=SUM(A1)+TODAY()", 14}, {u"=ABS(NOW())", 0}, {u"=A1+1", -1}, {u"=PMT(1,2,3)", 8},
    };
    for (const F& c : cases) {
        i32 format = -1;
        Check(c.text, 0, &format);
        EXPECT_EQ(format, c.format) << U8(c.text);
    }
}

TEST_F(SyntaxCheckTest, SemicolonListSeparator) {
    ListSeparator = u';';
    DecimalSeparator = u',';
    EXPECT_EQ(Check(u"={1\\2;3\\4}"), 10);
    EXPECT_EQ(Check(u"={1;2}"), 6);
    EXPECT_EQ(Check(u"=SUM(1,5;2)"), 11);
    EXPECT_EQ(Check(u"=SUM(1\uFF1B2)"), 9);
}

} // namespace

namespace {

// Random text from the characters of formula syntax: the check, the
// compiler and the text writer all finish, the compiler's tokens are well
// formed whatever the check said, and the written form of text that passed
// the check is stable.
class RandomTextTest : public FormulaFixture {};

TEST_F(RandomTextTest, NeverCrashesNorLoops) {
    static const char16_t alphabet[] = u"=+-*/^&%:,;() {}\"'![]$#ABCRrc1290.E_\\\u3000\uFF08\uFF09\u30FC";
    const i32 letters = i32(sizeof alphabet / sizeof alphabet[0]) - 1;
    static const char16_t* const words[] = {u"SUM(",      u"IF(",  u"CHOOSE(",  u"Sheet2!", u"'My Sheet'!",
                                            u"#N/A",      u"TRUE", u"XLOOKUP(", u"A1:B2",   u"R[1]C",
                                            u"[B.xls]S!", u"1E5",  u"'Bob''s'!"};
    u32 seed = 12345;
    auto next = [&]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (i32 round = 0; round < 20000; ++round) {
        std::u16string text = u"=";
        i32 len = 1 + i32(next() % 30);
        for (i32 k = 0; k < len; ++k) {
            if (next() % 5 == 0)
                text += words[next() % (sizeof words / sizeof words[0])];
            else
                text += alphabet[next() % letters];
        }
        i32 n = i32(text.size());
        for (i32 a1 = 0; a1 < 2; ++a1) {
            i32 format = -1;
            i32 r = CheckFormulaSyntax({0, bookIndex, 0, 3, 3, a1}, text.c_str(), 0, n, 1, &format);
            ASSERT_GE(r, -1) << U8(text.c_str());
            ASSERT_LE(r, n) << U8(text.c_str());
            TokenArray t{};
            CompileFormula({0, bookIndex, 0, 3, 3, a1}, text.c_str(), 'V', &t,
                           {.relative = round & 1, .relativeRow = 3, .relativeColumn = 3});
            ASSERT_TRUE(CheckTokenBytes(t.bytes.data, t.tokenBytes, t.extraBytes)) << U8(text.c_str());
            std::u16string back = FormulaToText(
                &t, {.book = bookIndex, .baseRow = 3, .baseCol = 3, .r1c1Row = 3, .r1c1Col = 3, .flags = a1 ? 1u : 0u});
            // Relative tokens are always written in A1 style, so only A1
            // text reads back in relative mode.
            if (r == n && (a1 || !(round & 1))) {
                // Text that passed the check reads back to tokens that
                // write the same text.  (Not always to the same tokens: a
                // sign before a sign and a number, as in -+1, is written
                // -1, which reads as one negative number.)
                TokenArray again{};
                CompileFormula({0, bookIndex, 0, 3, 3, a1}, back.c_str(), 'V', &again,
                               {.relative = round & 1, .relativeRow = 3, .relativeColumn = 3});
                std::u16string twice = FormulaToText(
                    &again,
                    {.book = bookIndex, .baseRow = 3, .baseCol = 3, .r1c1Row = 3, .r1c1Col = 3, .flags = a1 ? 1u : 0u});
                EXPECT_EQ(U8(back.c_str()), U8(twice.c_str())) << U8(text.c_str());
                InitTokenArray(&again);
            }
            InitTokenArray(&t);
            // Without a workbook to hold names and external references.
            CheckFormulaSyntax({0, -1, -1, 3, 3, a1}, text.c_str(), 0, n, 1, nullptr);
            CompileFormula({0, -1, -1, 3, 3, a1}, text.c_str(), 'V', &t);
            ASSERT_TRUE(CheckTokenBytes(t.bytes.data, t.tokenBytes, t.extraBytes)) << U8(text.c_str());
            FormulaToText(&t,
                          {.book = -1, .baseRow = 3, .baseCol = 3, .r1c1Row = 3, .r1c1Col = 3, .flags = FormulaTextA1});
            InitTokenArray(&t);
        }
    }
}

TEST_F(SyntaxCheckTest, TheMessageOfBadText) {
    EXPECT_EQ(U8(FormulaSyntaxErrorText), "There is an error in the formula you entered");
}

} // namespace
