#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, CountsAndAverages) {
    PutText(0, 0, u"3");   // A1
    PutBool(1, 0, 1);      // A2
    Put(2, 0, 6);          // A3
    PutText(0, 1, u"x");   // B1
    PutBool(1, 1, 1);      // B2
    Put(2, 1, 5);          // B3
    PutBool(0, 2, 1);      // C1
    PutText(1, 2, u"5");   // C2
    Put(0, 3, 1);          // D1
    PutError(1, 3, ErrNA); // D2
    Put(2, 3, 3);          // D3
    static const FormulaCase cases[] = {
        {u"=COUNT(1,\"2\",\"x\",TRUE,#N/A)", "3"},
        {u"=COUNTA(1,\"2\",\"x\",TRUE,#N/A)", "5"},
        {u"=COUNT(,)", "0"},
        {u"=COUNTA(,)", "0"},
        {u"=COUNT({1,TRUE})", "1"},
        {u"=COUNT(C1:C2)", "0"},
        {u"=COUNTA(C1:C2)", "2"},
        {u"=COUNT(D1:D3)", "2"},
        {u"=COUNTA(A1:D3)", "11"},
        {u"=AVERAGE(\"3\",TRUE)", "2"},
        {u"=AVERAGE(A1:A3)", "6"},
        {u"=AVERAGE({1,\"x\",TRUE})", "1"},
        {u"=AVERAGE(\"x\")", "#VALUE!"},
        {u"=AVERAGE(D1:D3)", "#N/A"},
        {u"=AVERAGE(F1:F3)", "#DIV/0!"},
        {u"=AVERAGEA(B1:B3)", "2"},
        {u"=AVERAGEA({1,\"x\",TRUE})", "1"},
        {u"=DEVSQ(F1:F3)", "#NUM!"},
        {u"=AVEDEV(F1:F3)", "#NUM!"},
        {u"=HARMEAN(F1:F3)", "#N/A"},
        {u"=GEOMEAN(F1:F3)", "#NUM!"},
        {u"=AVEDEV(1,2,3,4)", "1"},
        {u"=DEVSQ(1,2,3,4)", "5"},
        {u"=GEOMEAN(2,8)", "4"},
        {u"=GEOMEAN(2,0)", "#NUM!"},
        {u"=GEOMEAN(2,FALSE)", "#NUM!"},
        {u"=HARMEAN(1,2,4)=12/7", "TRUE"},
        {u"=AND(TRUE,0)", "FALSE"},
        {u"=AND(1,\"TRUE\")", "TRUE"},
        {u"=AND(\"x\")", "#VALUE!"},
        {u"=AND(FALSE,#N/A)", "#N/A"},
        {u"=AND(B1,A1)", "#VALUE!"},
        {u"=AND(B2:B3)", "TRUE"},
        {u"=AND({TRUE,\"x\",0})", "FALSE"},
    };
    CHECK_CASES(cases);
    EXPECT_EQ("#VALUE!", Eval(u"=AND(A1:B1)", 20, 20));
}

TEST_F(FunctionsTest, CountBlankCovarianceFrequencyGcd) {
    Put(0, 0, 1);         // A1
    Put(2, 0, 2);         // A3
    PutText(0, 4, u"");   // E1: empty text is not blank
    PutText(0, 5, u"12"); // F1
    PutText(1, 5, u"18"); // F2
    PutText(0, 6, u"x");  // G1
    static const FormulaCase cases[] = {
        {u"=COUNTBLANK(A1:A10)", "8"},
        {u"=COUNTBLANK(E1:E10)", "9"},
        {u"=COUNTBLANK(5)", "#REF!"},
        {u"=COVAR({1,2,3},{1,2,3})=2/3", "TRUE"},
        {u"=COVARIANCE.S({1,2,3},{1,2,3})", "1"},
        {u"=COVARIANCE.P({1,2,3},{1,2,3})=2/3", "TRUE"},
        {u"=COVAR({1,2},{1,2,3})", "#N/A"},
        {u"=COVAR({1,\"x\"},{2,3})", "0"},
        {u"=COVARIANCE.S({1},{2})", "#DIV/0!"},
        {u"=COVAR({1,#N/A},{2,3})", "#N/A"},
        {u"=FREQUENCY({1,2,3,4,5},{3,1})", "{2;1;2}"},
        {u"=FREQUENCY({1,2,3},H1:H2)", "{0;3}"},
        {u"=FREQUENCY({1,2},\"x\")", "#VALUE!"},
        {u"=GCD(12.7,18)", "6"},
        {u"=GCD(0)", "0"},
        {u"=GCD(-1)", "#NUM!"},
        {u"=GCD(TRUE)", "#VALUE!"},
        {u"=GCD(F1:F2)", "#N/A"},
        {u"=GCD(G1)", "#VALUE!"},
        {u"=GCD(\"12\",18)", "6"},
        {u"=GCD()", "#N/A"},
        {u"=GCD({12,18},A1:A3)", "1"},
    };
    for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
}

} // namespace

using StatsTest = FunctionsTest;

TEST_F(StatsTest, ExtremesAndMedian) {
    PutText(0, 0, u"a");
    PutText(1, 0, u"b");
    PutBool(0, 1, 1);
    Put(1, 1, -1);
    CheckAll({{u"=MAX()", "0"},
              {u"=MAX(A1:A3)", "0"},
              {u"=MAXA(A1:A3)", "0"},
              {u"=MAXA(B1:B2)", "1"},
              {u"=MAXA({TRUE,-1})", "-1"},
              {u"=MAX(\"5\",2)", "5"},
              {u"=MAX(\"x\")", "#VALUE!"},
              {u"=MIN(3,1,2)", "1"},
              {u"=MEDIAN(1,2,3,4)", "2.5"},
              {u"=MEDIAN(3,1,2)", "2"},
              {u"=MEDIAN(A1:A3)", "#NUM!"}});
}

TEST_F(StatsTest, Modes) {
    PutText(0, 0, u"t");
    CheckAll({{u"=MODE(1,2,2,3,3)", "2"},
              {u"=MODE({3,1,3,1})", "1"},
              {u"=MODE(1,2,3)", "#N/A"},
              {u"=MODE(\"1\",1)", "#VALUE!"},
              {u"=MODE(A1)", "#VALUE!"},
              {u"=MODE.SNGL(4,4)", "4"}});
    EXPECT_EQ("{1;2}", Eval(u"=MODE.MULT(1,1,2,2,3)", 0, 10, 0, 1));
    EXPECT_EQ("#N/A", Eval(u"=MODE.MULT(1)"));
}

TEST_F(StatsTest, KthValues) {
    for (i32 s = 0; s < 3; ++s) {
        Put(0, 0, 1 + s * 2, s);
        Put(1, 0, 2 + s * 2, s);
    }
    CheckAll({{u"=LARGE(A1:A2,1)", "2"},
              {u"=SMALL({3,1,2},2.9)", "2"},
              {u"=LARGE({1,2},3)", "#NUM!"},
              {u"=LARGE(Sheet1:Sheet3!A1:A2,6)", "1"}});
}

TEST_F(StatsTest, VariancesAndShape) {
    Put(0, 0, 1);
    PutText(1, 0, u"x");
    PutBool(2, 0, 1);
    CheckAll({{u"=VAR(1,2,3,4)", "1.66666666666667"},
              {u"=VARP(1,2,3,4)", "1.25"},
              {u"=VAR.S(1,2,3,4)", "1.66666666666667"},
              {u"=VAR.P(1,2,3,4)", "1.25"},
              {u"=VAR(5)", "#DIV/0!"},
              {u"=VARP(5)", "0"},
              {u"=STDEV(2,4)=SQRT(2)", "TRUE"},
              {u"=VARA(A1:A3)", "0.333333333333333"},
              {u"=VAR(A1:A3)", "#DIV/0!"},
              {u"=STDEVPA(A1:A3)=SQRT(VARPA(A1:A3))", "TRUE"},
              {u"=KURT(1,2,3)", "#DIV/0!"},
              {u"=KURT(1,2,3,4)", "-1.2"},
              {u"=SKEW(1,1,1)", "#DIV/0!"},
              {u"=SKEW(1,2,3)", "0"},
              {u"=SKEW.P(1,2,3)", "0"},
              {u"=TRIMMEAN({1,2,3,4,5,6,7,8,9,10},0.2)", "5.5"},
              {u"=TRIMMEAN({1,2,3},1)", "#NUM!"},
              {u"=STANDARDIZE(5,3,2)", "1"},
              {u"=STANDARDIZE(5,3,0)", "#NUM!"}});
}

// Data with a large mean and a small spread: the moments about the mean keep
// the spread's precision.  Every statistic of the spread equals the same
// statistic of the data moved next to zero (A holds 9e8 + B, exactly), and
// KURT, SKEW and the variance equal their exact values, to 1e-12 relative.
class LargeMeanTest : public FunctionsTest {
  protected:
    void SetUp() override {
        FunctionsTest::SetUp();
        const double first[] = {0.1, 0.7, 1.3, 2.9, 0.4, 3.3, 1.1, 0.05, 2.2, 1.7};
        const double second[] = {0.3, 2.5, 0.9, 1.4, 4.1, 0.2, 3.7, 2.0};
        PutText(0, 0, u"a");
        PutText(0, 1, u"b");
        PutText(0, 2, u"c");
        PutText(0, 3, u"d");
        // Criteria ranges that every row meets.
        PutText(0, 5, u"a");
        PutText(0, 6, u"b");
        for (i32 i = 0; i < 10; ++i) {
            Put(i + 1, 0, 9e8 + first[i]);
            Put(i + 1, 1, (9e8 + first[i]) - 9e8);
        }
        for (i32 i = 0; i < 8; ++i) {
            Put(i + 1, 2, 9e8 + second[i]);
            Put(i + 1, 3, (9e8 + second[i]) - 9e8);
        }
    }
    double Number(const char16_t* formula) {
        std::string s = Eval(formula, 20, 20);
        char* end = nullptr;
        double x = strtod(s.c_str(), &end);
        EXPECT_TRUE(end != s.c_str() && *end == 0) << U8(formula) << " gave " << s;
        return x;
    }
};

TEST_F(LargeMeanTest, SpreadStatisticsDoNotCancel) {
    static const struct {
        const char16_t* far;
        const char16_t* near;
    } cases[] = {
        {u"=KURT(A2:A11)", u"=KURT(B2:B11)"},
        {u"=SKEW(A2:A11)", u"=SKEW(B2:B11)"},
        {u"=SKEW.P(A2:A11)", u"=SKEW.P(B2:B11)"},
        {u"=VAR(A2:A11)", u"=VAR(B2:B11)"},
        {u"=VAR.S(A2:A11)", u"=VAR.S(B2:B11)"},
        {u"=VARP(A2:A11)", u"=VARP(B2:B11)"},
        {u"=VAR.P(A2:A11)", u"=VAR.P(B2:B11)"},
        {u"=VARA(A2:A11)", u"=VARA(B2:B11)"},
        {u"=VARPA(A2:A11)", u"=VARPA(B2:B11)"},
        {u"=STDEV(A2:A11)", u"=STDEV(B2:B11)"},
        {u"=STDEV.S(A2:A11)", u"=STDEV.S(B2:B11)"},
        {u"=STDEVP(A2:A11)", u"=STDEVP(B2:B11)"},
        {u"=STDEV.P(A2:A11)", u"=STDEV.P(B2:B11)"},
        {u"=STDEVA(A2:A11)", u"=STDEVA(B2:B11)"},
        {u"=STDEVPA(A2:A11)", u"=STDEVPA(B2:B11)"},
        {u"=DEVSQ(A2:A11)", u"=DEVSQ(B2:B11)"},
        {u"=AVEDEV(A2:A11)", u"=AVEDEV(B2:B11)"},
        {u"=SUBTOTAL(7,A2:A11)", u"=SUBTOTAL(7,B2:B11)"},
        {u"=SUBTOTAL(8,A2:A11)", u"=SUBTOTAL(8,B2:B11)"},
        {u"=SUBTOTAL(10,A2:A11)", u"=SUBTOTAL(10,B2:B11)"},
        {u"=SUBTOTAL(11,A2:A11)", u"=SUBTOTAL(11,B2:B11)"},
        {u"=AGGREGATE(7,0,A2:A11)", u"=AGGREGATE(7,0,B2:B11)"},
        {u"=AGGREGATE(10,0,A2:A11)", u"=AGGREGATE(10,0,B2:B11)"},
        {u"=AGGREGATE(11,0,A2:A11)", u"=AGGREGATE(11,0,B2:B11)"},
        {u"=DVAR(A1:A11,1,F1:F2)", u"=DVAR(B1:B11,1,G1:G2)"},
        {u"=DVARP(A1:A11,1,F1:F2)", u"=DVARP(B1:B11,1,G1:G2)"},
        {u"=DSTDEV(A1:A11,1,F1:F2)", u"=DSTDEV(B1:B11,1,G1:G2)"},
        {u"=FTEST(A2:A11,C2:C9)", u"=FTEST(B2:B11,D2:D9)"},
        {u"=TTEST(A2:A11,C2:C9,2,2)", u"=TTEST(B2:B11,D2:D9,2,2)"},
        {u"=TTEST(A2:A11,C2:C9,2,3)", u"=TTEST(B2:B11,D2:D9,2,3)"},
        {u"=TTEST(A2:A9,C2:C9,2,1)", u"=TTEST(B2:B9,D2:D9,2,1)"},
        {u"=ZTEST(A2:A11,900000001.5)", u"=ZTEST(B2:B11,1.5)"},
    };
    for (const auto& c : cases) {
        const double far = Number(c.far), near = Number(c.near);
        EXPECT_NEAR(far, near, 1e-12 * std::fabs(near)) << U8(c.far);
    }
    EXPECT_NEAR(Number(u"=KURT(A2:A11)"), -0.91453265653140547, 1e-12);
    EXPECT_NEAR(Number(u"=SKEW(A2:A11)"), 0.52765658158867035, 1e-12);
    EXPECT_NEAR(Number(u"=VAR(A2:A11)"), 1.2984722105662045, 1.3e-12);
    EXPECT_NEAR(Number(u"=DEVSQ(A2:A11)"), 11.686249895095841, 1.2e-11);
}

// The paired statistics are the same for pairs 9e8 away from zero as for
// the same pairs near it (the far data are the near ones plus 9e8 exactly).
TEST_F(LargeMeanTest, PairedStatisticsDoNotCancel) {
    static const struct {
        const char16_t* far;
        const char16_t* near;
    } cases[] = {
        {u"=SLOPE(C2:C9,A2:A9)", u"=SLOPE(D2:D9,B2:B9)"},
        {u"=CORREL(C2:C9,A2:A9)", u"=CORREL(D2:D9,B2:B9)"},
        {u"=PEARSON(C2:C9,A2:A9)", u"=PEARSON(D2:D9,B2:B9)"},
        {u"=RSQ(C2:C9,A2:A9)", u"=RSQ(D2:D9,B2:B9)"},
        {u"=STEYX(C2:C9,A2:A9)", u"=STEYX(D2:D9,B2:B9)"},
        {u"=COVAR(C2:C9,A2:A9)", u"=COVAR(D2:D9,B2:B9)"},
        {u"=COVARIANCE.P(C2:C9,A2:A9)", u"=COVARIANCE.P(D2:D9,B2:B9)"},
        {u"=COVARIANCE.S(C2:C9,A2:A9)", u"=COVARIANCE.S(D2:D9,B2:B9)"},
        {u"=INDEX(LINEST(C2:C9,A2:A9),1)", u"=INDEX(LINEST(D2:D9,B2:B9),1)"},
        {u"=INDEX(LINEST(C2:C9,A2:A9,TRUE,TRUE),2,1)", u"=INDEX(LINEST(D2:D9,B2:B9,TRUE,TRUE),2,1)"},
        {u"=INDEX(LINEST(C2:C9,A2:A9,TRUE,TRUE),3,1)", u"=INDEX(LINEST(D2:D9,B2:B9,TRUE,TRUE),3,1)"},
        {u"=INDEX(LINEST(C2:C9,A2:A9,TRUE,TRUE),3,2)", u"=INDEX(LINEST(D2:D9,B2:B9,TRUE,TRUE),3,2)"},
        {u"=INDEX(LINEST(C2:C9,A2:A9,TRUE,TRUE),4,1)", u"=INDEX(LINEST(D2:D9,B2:B9,TRUE,TRUE),4,1)"},
        {u"=INDEX(LINEST(C2:C9,A2:A9,TRUE,TRUE),5,1)", u"=INDEX(LINEST(D2:D9,B2:B9,TRUE,TRUE),5,1)"},
        {u"=INDEX(LINEST(C2:C9,A2:A9,TRUE,TRUE),5,2)", u"=INDEX(LINEST(D2:D9,B2:B9,TRUE,TRUE),5,2)"},
    };
    for (const auto& c : cases) {
        const double far = Number(c.far), near = Number(c.near);
        EXPECT_NEAR(far, near, 1e-12 * std::fabs(near)) << U8(c.far);
    }
    // The line's values far out: the shift of 9e8 in both variables moves
    // the intercept by 9e8 (1 - slope); the forecast is the near one plus
    // 9e8, to the precision of a number near 9e8.
    const double slope = Number(u"=SLOPE(D2:D9,B2:B9)");
    const double intercept = Number(u"=INTERCEPT(D2:D9,B2:B9)");
    EXPECT_NEAR(Number(u"=INTERCEPT(C2:C9,A2:A9)"), intercept + 9e8 * (1 - slope), 1e-12 * 9e8);
    EXPECT_NEAR(Number(u"=FORECAST(900000002,C2:C9,A2:A9)") - 9e8, Number(u"=FORECAST(2,D2:D9,B2:B9)"), 4e-7);
    EXPECT_NEAR(Number(u"=FORECAST.LINEAR(900000002,C2:C9,A2:A9)") - 9e8, Number(u"=FORECAST(2,D2:D9,B2:B9)"),
                4e-7);
    EXPECT_NEAR(Number(u"=INDEX(TREND(C2:C9,A2:A9,A3),1)") - 9e8, Number(u"=INDEX(TREND(D2:D9,B2:B9,B3),1)"), 4e-7);
    EXPECT_NEAR(Number(u"=INDEX(LINEST(C2:C9,A2:A9),1,2)"), intercept + 9e8 * (1 - slope), 1e-12 * 9e8);
}
