// The SUM attribute of a one-argument SUM (the formula engine's) beside the
// SUM body with several arguments: the two give the same sums.
#include "tests/formula/evaluator_fixture.h"

namespace {

struct Case {
    const char16_t* formula;
    const char* expected;
};

class SumAttributeTest : public EvalFixture {};

TEST_F(SumAttributeTest, SumAttributeAndSum) {
    Put(0, 0, 1);
    PutText(1, 0, u"3");
    PutBool(2, 0, 1);
    Put(3, 0, 4);
    static const Case cases[] = {
        {u"=SUM(A1:A4)", "5"},       {u"=SUM(\"3\",TRUE)", "4"}, {u"=SUM(\"abc\")", "#VALUE!"}, {u"=SUM(1,,2)", "3"},
        {u"=SUM(#N/A,1/0)", "#N/A"}, {u"=SUM()", "0"},           {u"=SUM(A:A)", "5"},           {u"=SUM({1,2,3})", "6"},
        {u"=SUM(A1,A4)", "5"},       {u"=SUM((A1,A4))", "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 9, 9)) << U8(c.formula);
}

} // namespace
