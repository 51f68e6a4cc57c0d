/*
 * Checks text functions: joining, searching and comparing, converting character widths, and
 * writing numbers as text. Apart from the joining test, which reads cells on two sheets, the
 * formulas carry their own data. Expected texts include the surrounding quotes, which tells a text
 * result from a number or an error.
 */
#include "tests/functions/ah_fixture.h"

namespace {

TEST_F(AhFunctionsTest, JoiningTexts) {
    PutText(0, 0, u"x");  // A1
    Put(1, 0, 1);         // A2
    PutBool(1, 1, 1);     // B2
    // The last argument selects the second sheet, so Sheet1:Sheet2!A1 joins x and s2 in sheet
    // order.
    PutText(0, 0, u"s2", 1);
    // CONCATENATE returns an error it is given, whereas CONCAT writes the error's name into the
    // text. Empty B1 adds nothing to CONCAT(A1:B2).
    static const AhCase cases[] = {
        {u"=CONCATENATE(\"a\",,1,TRUE)", "\"a1TRUE\""},
        {u"=CONCATENATE(\"a\",#DIV/0!)", "#DIV/0!"},
        {u"=CONCATENATE(1.5)", "\"1.5\""},
        {u"=CONCAT(A1:B2)", "\"x1TRUE\""},
        {u"=CONCAT(Sheet1:Sheet2!A1)", "\"xs2\""},
        {u"=CONCAT(#N/A)", "\"#N/A\""},
        {u"=CONCAT(#N/A,\"x\",{1,2})", "\"#N/Ax12\""},
        {u"=ARRAYTOTEXT({1,2;3,4})", "\"1, 2, 3, 4\""},
        {u"=ARRAYTOTEXT({1,\"a\";TRUE,#N/A},1)", "\"{1,\"a\";TRUE,#N/A}\""},
        {u"=ARRAYTOTEXT(5,2)", "#VALUE!"},
    };
    AH_CHECK(cases);
}

TEST_F(AhFunctionsTest, FindingAndComparing) {
    // FIND counts positions from the start of the text even when the search begins later, so "b"
    // sought in "abcb" from 3 is found at 4. CHAR drops the fraction of its code and accepts
    // neither 0 nor 256.
    static const AhCase cases[] = {
        {u"=FIND(\"b\",\"abcb\")", "2"},     {u"=FIND(\"b\",\"abcb\",3)", "4"}, {u"=FIND(\"B\",\"abc\")", "#VALUE!"},
        {u"=FIND(\"a\",\"abc\",0)", "#VALUE!"}, {u"=FIND(\"\",\"abc\",3)", "1"},  {u"=FIND(\"\",\"abc\",4)", "#VALUE!"},
        {u"=FIND(\"\",\"\")", "#VALUE!"},    {u"=FIND(#N/A,\"a\")", "#N/A"},
        {u"=FINDB(\"c\",\"abc\")", "3"},     {u"=FINDB(\"c\",\"abc\",4)", "#VALUE!"},
        {u"=EXACT(\"a\",\"A\")", "FALSE"},   {u"=EXACT(1,\"1\")", "TRUE"},     {u"=EXACT(#N/A,\"#N/A\")", "#N/A"},
        {u"=CLEAN(#DIV/0!)", "#DIV/0!"},     {u"=CODE(#REF!)", "#REF!"},
        {u"=CHAR(65)", "\"A\""},             {u"=CHAR(0)", "#VALUE!"},         {u"=CHAR(256)", "#VALUE!"},
        {u"=CHAR(65.9)", "\"A\""},           {u"=CODE(\"A\")", "65"},           {u"=CODE(\"\")", "#VALUE!"},
        {u"=CLEAN(\"a\"&CHAR(9)&\"b\"&CHAR(10))", "\"ab\""},
    };
    AH_CHECK(cases);
}

TEST_F(AhFunctionsTest, WidthConversions) {
    // A voiced katakana letter has no single half-width form: ASC splits U+30AC into U+FF76 and
    // the mark U+FF9E, and DBCS must join the two again. Spaces of either width stay as they are.
    static const AhCase cases[] = {
        {u"=ASC(\"\uFF21\uFF22\uFF11\")", "\"AB1\""},
        {u"=ASC(\"\u30AC\")", "\"\uFF76\uFF9E\""},
        {u"=ASC(\"\u30D1\")", "\"\uFF8A\uFF9F\""},
        {u"=DBCS(\"\uFF76\uFF9E\")", "\"\u30AC\""},
        {u"=DBCS(\"\\\")", "\"\uFFE5\""},
        {u"=DBCS(\"a \")", "\"\uFF41 \""},
        {u"=ASC(\"\u3000\")", "\"\u3000\""},
    };
    for (const AhCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20)) << U8(c.formula);
}

TEST_F(AhFunctionsTest, NumbersAsText) {
    // Halves round away from zero, so -0.5 becomes -1 and 1234.5 becomes 1,235, and negative
    // decimals round left of the point, here to hundreds. BAHTTEXT spells baht and satang
    // separately: 0.5 has no baht part, whole amounts end in ถ้วน, and the final 1 of 21 is เอ็ด,
    // not หนึ่ง.
    static const AhCase cases[] = {
        {u"=FIXED(1234.567)", "\"1,234.57\""},
        {u"=FIXED(1234.567,1,TRUE)", "\"1234.6\""},
        {u"=FIXED(1234.567,-2)", "\"1,200\""},
        {u"=FIXED(-0.5,0)", "\"-1\""},
        {u"=FIXED(1,2,\"x\")", "#VALUE!"},
        {u"=DOLLAR(-1234.567)", "\"($1,234.57)\""},
        {u"=DOLLAR(1234.5,0)", "\"$1,235\""},
        {u"=BAHTTEXT(0)", "\"ศูนย์บาทถ้วน\""},
        {u"=BAHTTEXT(0.5)", "\"ห้าสิบสตางค์\""},
        {u"=BAHTTEXT(21.25)", "\"ยี่สิบเอ็ดบาทยี่สิบห้าสตางค์\""},
        {u"=BAHTTEXT(-1)", "\"ลบหนึ่งบาทถ้วน\""},
        {u"=BAHTTEXT(100)", "\"หนึ่งร้อยบาทถ้วน\""},
        {u"=BAHTTEXT(1000000)", "\"หนึ่งล้านบาทถ้วน\""},
    };
    AH_CHECK(cases);
}

}  // namespace
