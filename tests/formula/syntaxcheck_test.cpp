// The syntax check: where it stops for good and bad formula text, and the
// number format it reports for the first call.
#include "formula/syntaxcheck.h"

#include "compiler_fixture.h"
#include "platform/wcrt.h"

namespace {

struct Case {
    const char16_t* text;
    i32 result;  // -2: the end of the text
};

class SyntaxCheckTest : public FormulaFixture {
protected:
    i32 Check(const char16_t* text, i32 sheet = 0, i32* format = nullptr, i32 unionAllowed = 1) {
        return CheckFormulaSyntax(0, bookIndex, sheet, text, 0, i32(wcslen(text)), unionAllowed, format, 1, 0, 0);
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
        {u"=A1048577", -2},  // a name, as XFE1 is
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

}  // namespace
