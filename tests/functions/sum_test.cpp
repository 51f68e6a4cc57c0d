#include "functions/bodies.h"

#include "tests/formula/evaluator_fixture.h"

namespace {

struct Case {
    const char16_t* formula;
    const char* expected;
};

class SumTest : public EvalFixture {};

TEST_F(SumTest, SumSumsqProduct) {
    PutText(0, 0, u"3");        // A1
    PutBool(1, 0, 1);           // A2
    Put(0, 1, 2);               // B1
    PutError(0, 2, ErrNA);      // C1
    PutError(1, 1, ErrDivZero); // B2
    PutText(0, 3, u"x");        // D1
    static const Case cases[] = {
        {u"=SUM(A1:A2)", "0"},           {u"=SUM(A1:B2)", "#DIV/0!"},
        {u"=SUM(B1:C2)", "#N/A"}, // C1 comes before B2 in row order
        {u"=SUM(1E308,1E308)", "#NUM!"}, {u"=SUMSQ(3,\"4\")", "25"},
        {u"=SUMSQ(B1,D1)", "4"},         {u"=PRODUCT()", "0"},
        {u"=PRODUCT(A1:A2)", "0"},       {u"=PRODUCT(2,3,B1)", "12"},
        {u"=PRODUCT(\"x\")", "#VALUE!"}, {u"=SUM(Sheet1:Sheet3!B1)", "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 9, 9)) << U8(c.formula);
}

TEST_F(SumTest, PairedSums) {
    static const Case cases[] = {
        {u"=SUMX2MY2({1,2,3},{1;2;3})", "0"},
        {u"=SUMX2MY2({1,2},{1,2,3})", "#N/A"},
        {u"=SUMX2MY2({\"a\"},{1})", "#DIV/0!"},
        {u"=SUMXMY2(5,3)", "4"},
        {u"=SUMX2PY2({1,2},{3,4})", "30"},
        {u"=SUMX2MY2(\"1\",1)", "#VALUE!"},
        {u"=SUMX2MY2({1,#N/A},{#DIV/0!,2})", "#DIV/0!"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 9, 9)) << U8(c.formula);
}

TEST_F(SumTest, SumProduct) {
    Put(0, 0, 1);
    Put(1, 0, 2);
    Put(2, 0, 3);
    static const Case cases[] = {
        {u"=SUMPRODUCT({1,2},{3;4})", "#VALUE!"},
        {u"=SUMPRODUCT({1,\"x\"},{3,4})", "3"},
        {u"=SUMPRODUCT(3,4)", "12"},
        {u"=SUMPRODUCT(\"3\")", "#VALUE!"},
        {u"=SUMPRODUCT(A1:A3,)", "6"},
        {u"=SUMPRODUCT(A1:A3,A1:A3)", "14"},
        {u"=SUMPRODUCT({1,#N/A},{#DIV/0!,2})", "#N/A"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 9, 9)) << U8(c.formula);
}

} // namespace
