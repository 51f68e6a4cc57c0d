#include <cmath>
#include <cstdlib>

#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, ChiSquareAndFTests) {
    Put(0, 0, 1);        // A1
    PutText(1, 0, u"t"); // A2
    Put(2, 0, 3);        // A3
    Put(0, 1, 1);        // B1
    Put(1, 1, 0);        // B2: expected 0 beside a text actual
    Put(2, 1, 3);        // B3
    static const FormulaCase cases[] = {
        {u"=CHITEST({1,2,3},{1,2,3})", "1"},     {u"=CHITEST(5,{1})", "#N/A"},
        {u"=CHITEST(\"x\",{1})", "#VALUE!"},     {u"=CHITEST({1,2},{1,2,3})", "#N/A"},
        {u"=CHITEST({1,2},{1,0})", "#DIV/0!"},   {u"=CHITEST({1,#N/A},{1,2})", "#N/A"},
        {u"=CHITEST(A1:A3,B1:B3)", "1"},         {u"=CHISQ.TEST({\"a\"},{\"b\"})", "#DIV/0!"},
        {u"=FTEST({1,2,3},{2,3,4})", "1"},       {u"=FTEST({1},{2,3,4})", "#DIV/0!"},
        {u"=FTEST({2,2,2},{2,3,4})", "#DIV/0!"}, {u"=F.TEST({1,#REF!},{2,3,4})", "#REF!"},
    };
    for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
    std::string s = Eval(u"=CHITEST({10,20,30},{15,15,30})", 20, 20, 0, 1);
    // chi-square 10/3 with 2 degrees of freedom.
    EXPECT_NEAR(std::exp(-10.0 / 6), atof(s.c_str()), 1e-9) << s;
    s = Eval(u"=CHITEST({10;20},{15;15})", 20, 20, 0, 1);
    EXPECT_NEAR(std::erfc(std::sqrt((25.0 / 15 * 2) / 2)), atof(s.c_str()), 1e-9) << s;
    // F = 4 / 2.5 with 2 and 4 degrees of freedom: 2 (1 + 2F/4)^-2; the
    // degrees of freedom follow the samples whichever variance is larger.
    s = Eval(u"=FTEST({0,2,4},{1,2,3,4,5})", 20, 20, 0, 1);
    EXPECT_NEAR(2 / (1.8 * 1.8), atof(s.c_str()), 1e-9) << s;
    s = Eval(u"=FTEST({1,2,3,4,5},{0,2,4})", 20, 20, 0, 1);
    EXPECT_NEAR(2 / (1.8 * 1.8), atof(s.c_str()), 1e-9) << s;
}

// FTEST is two-tailed: twice the smaller tail of the variance ratio, so a
// probability whatever the sample sizes.  Equal variances of 3 and 9 numbers
// give 2 (1 + 2/8)^-4, where twice the upper tail of F(8, 2) at 1 would be
// 1.18.
TEST_F(FunctionsTest, FTestIsTwoTailedAndAtMostOne) {
    static const struct {
        const char16_t* formula;
        double expected;
    } cases[] = {
        {u"=FTEST({1,2,3},{0,2,0,2,0,2,0,2,1})", 2 * std::pow(1.25, -4)},
        {u"=FTEST({0,2,0,2,0,2,0,2,1},{1,2,3})", 2 * std::pow(1.25, -4)},
        {u"=F.TEST({1,2,3},{0,2,0,2,0,2,0,2,1})", 2 * std::pow(1.25, -4)},
        {u"=FTEST({1,2,3},{2,3,4})", 1},
        {u"=FTEST({0,2,4},{1,2,3,4,5})", 2 / (1.8 * 1.8)},
        {u"=FTEST({1,2,3},{0,4,0,4,0,4,0,4,2})", 2 * (1 - std::pow(1.0625, -4))},
    };
    for (const auto& c : cases) {
        const std::string s = Eval(c.formula, 20, 20, 0, 1);
        const double x = atof(s.c_str());
        EXPECT_LE(x, 1.0) << U8(c.formula);
        EXPECT_NEAR(c.expected, x, 1e-9) << U8(c.formula) << " gave " << s;
    }
}

} // namespace

namespace {

class HypothesisTest : public FunctionsTest {
  protected:
    void Near(const char16_t* formula, double expected) {
        const std::string s = Eval(formula, 0, 10);
        char* end = nullptr;
        const double x = strtod(s.c_str(), &end);
        ASSERT_TRUE(end != s.c_str() && *end == 0) << U8(formula) << " gave " << s;
        EXPECT_NEAR(expected, x, 1e-12 * (1 + std::fabs(expected))) << U8(formula);
    }
};

TEST_F(HypothesisTest, StudentProbabilities) {
    // Equal variances: the Welch degrees of freedom come to n1 + n2 - 2.
    Near(u"TTEST({1,2,3,4},{2,3,4,5},2,2)", 0.315333596201229733);
    Near(u"TTEST({1,2,3,4},{2,3,4,5},2,3)", 0.315333596201229733);
    Near(u"T.TEST({3,4,5,8,9,1,2,4,5},{6,19,3,2,14,4,5,17,1},2,1)", 0.196015784925282106);
    // Unequal variances with fractional degrees of freedom (10.255...).
    Near(u"T.TEST({3,4,5,8,9,1,2,4,5},{6,19,3,2,14,4,5,17,1},1,3)", 0.101146961684338946);
    Near(u"TTEST({1,2,7},{2,9,4,6},1.9,2.5)", 0.226089506997426330);
}

TEST_F(HypothesisTest, StudentSamplesFromCellsSkipNonNumbers) {
    // Column A: 1, text, 2, 7; column B: 2, 9, TRUE, 4, 6.
    Put(0, 0, 1);
    PutText(1, 0, u"x");
    Put(2, 0, 2);
    Put(3, 0, 7);
    Put(0, 1, 2);
    Put(1, 1, 9);
    PutBool(2, 1, 1);
    Put(3, 1, 4);
    Put(4, 1, 6);
    Near(u"TTEST(A1:A5,B1:B5,1,2)", 0.226089506997426330);
    // Paired: a pair counts only when both are numbers.
    Put(5, 0, 4);
    Put(5, 1, 4);
    CheckAll({{u"TTEST(A1:A2,B1:B2,2,1)", "#DIV/0!"}});
}

TEST_F(HypothesisTest, StudentErrors) {
    PutError(0, 3, ErrRef);
    CheckAll({
        {u"TTEST({1,2},{3,4},3,1)", "#NUM!"},
        {u"TTEST({1,2},{3,4},2,0)", "#NUM!"},
        {u"TTEST({1,2},{3,4},2,4)", "#NUM!"},
        {u"TTEST({1,2},{3,4,5},2,1)", "#N/A"},
        {u"TTEST({1},{3,4},2,2)", "#DIV/0!"},
        {u"TTEST({1,2,3},{4},2,3)", "#DIV/0!"},
        {u"TTEST({1,2},{3,4},\"x\",1)", "#VALUE!"},
        {u"TTEST(\"a\",{3,4},2,1)", "#VALUE!"},
        {u"TTEST({1,2},TRUE,2,1)", "#VALUE!"},
        {u"TTEST({1,#N/A},{3,4},2,2)", "#N/A"},
        {u"TTEST({1,2},{3,#DIV/0!},2,1)", "#DIV/0!"},
        {u"TTEST(D1,{3,4},2,2)", "#REF!"},
        {u"TTEST({1,2},{3,4},#NULL!,2)", "#NULL!"},
    });
}

TEST_F(HypothesisTest, ZProbabilities) {
    CheckAll({{u"ZTEST({1,2,3,4,5},3)", "0.5"}});
    Near(u"ZTEST({3,6,7,8,6,5,4,2,1,9},4)", 0.0905741968513637603);
    Near(u"Z.TEST({3,6,7,8,6,5,4,2,1,9},6)", 0.863043389129529892);
    Near(u"Z.TEST({3,6,7,8,6,5,4,2,1,9},4,2)", 0.0409951605001914874);
    // A reference reads its numbers down to the last used row.
    const double sample[] = {3, 6, 7, 8, 6, 5, 4, 2, 1, 9};
    for (i32 i = 0; i < 10; ++i) Put(i, 0, sample[i]);
    PutText(10, 0, u"n/a");
    Near(u"ZTEST(A:A,4)", 0.0905741968513637603);
}

TEST_F(HypothesisTest, ZErrors) {
    PutText(0, 1, u"a");
    PutText(1, 1, u"b");
    PutText(2, 1, u"c");
    Put(0, 2, 1);
    PutError(1, 2, ErrNum);
    CheckAll({
        {u"ZTEST({1,2,3},2,0)", "#NUM!"},
        {u"ZTEST({2,2,2},2)", "#NUM!"},
        {u"ZTEST({5},1)", "#DIV/0!"},
        {u"ZTEST(B1:B3,1)", "#N/A"},
        {u"ZTEST(C1:C2,1)", "#NUM!"},
        {u"ZTEST({1,2,3},\"x\")", "#VALUE!"},
        {u"ZTEST({1,2,3},1,#N/A)", "#N/A"},
    });
    EXPECT_EQ("#DIV/0!", Call(FnZTEST, {Num(5), Num(1)}));
    CellValue text{};
    SetString(&text, u"abc");
    EXPECT_EQ("#VALUE!", Call(FnZTEST, {text, Num(1)}));
    ClearValue(&text);
}

} // namespace
