/*
 * Checks the chi-square and F tests, first through a table of exact results and errors, then
 * through two probabilities compared within a tolerance. Those two are worked out independently
 * from closed forms of the chi-square tail, not from stored digits.
 */
#include <cmath>

#include "tests/functions/ah_fixture.h"

namespace {

TEST_F(AhFunctionsTest, ChiSquareAndFTests) {
    Put(0, 0, 1);          // A1
    PutText(1, 0, u"t");   // A2
    Put(2, 0, 3);          // A3
    Put(0, 1, 1);          // B1
    // The text in A2 must remove the whole pair, or this 0 would cause #DIV/0!; the two pairs left
    // agree, giving 1.
    Put(1, 1, 0);          // B2: expected 0 beside a text actual
    Put(2, 1, 3);          // B3
    static const AhCase cases[] = {
        {u"=CHITEST({1,2,3},{1,2,3})", "1"},
        {u"=CHITEST(5,{1})", "#N/A"},
        {u"=CHITEST(\"x\",{1})", "#VALUE!"},
        {u"=CHITEST({1,2},{1,2,3})", "#N/A"},
        {u"=CHITEST({1,2},{1,0})", "#DIV/0!"},
        {u"=CHITEST({1,#N/A},{1,2})", "#N/A"},
        {u"=CHITEST(A1:A3,B1:B3)", "1"},
        {u"=CHISQ.TEST({\"a\"},{\"b\"})", "#DIV/0!"},
        {u"=FTEST({1,2,3},{2,3,4})", "1"},
        {u"=FTEST({1},{2,3,4})", "#DIV/0!"},
        {u"=FTEST({2,2,2},{2,3,4})", "#DIV/0!"},
        {u"=F.TEST({1,#REF!},{2,3,4})", "#REF!"},
    };
    for (const AhCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
    std::string s = Eval(u"=CHITEST({10,20,30},{15,15,30})", 20, 20, 0, 1);
    // chi-square 10/3 with 2 degrees of freedom.
    EXPECT_NEAR(std::exp(-10.0 / 6), atof(s.c_str()), 1e-9) << s;
    // Two rows in one column leave 1 degree of freedom, where the tail is erfc(sqrt(x / 2)) with x
    // = 25/15 * 2.
    s = Eval(u"=CHITEST({10;20},{15;15})", 20, 20, 0, 1);
    EXPECT_NEAR(std::erfc(std::sqrt((25.0 / 15 * 2) / 2)), atof(s.c_str()), 1e-9) << s;
}

}  // namespace
