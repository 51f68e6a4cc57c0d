/*
 * Checks counting, averaging, deviation, covariance, frequency, GCD and AND against small sheets.
 * The same value is tried as a direct argument, in an array constant and in a cell, because its
 * treatment depends on where it comes from. The cells put at the start of a test are shared by its
 * whole table, so changing one can alter several expected results.
 */
#include "tests/functions/ah_fixture.h"

namespace {

TEST_F(AhFunctionsTest, CountsAndAverages) {
    // Text and logical values in cells are skipped by AVERAGE, so A1:A3 gives 6, while typed as
    // arguments "3" and TRUE count as 3 and 1 and average 2.
    PutText(0, 0, u"3");  // A1
    PutBool(1, 0, 1);     // A2
    Put(2, 0, 6);         // A3
    // AVERAGEA takes text in cells as 0 and TRUE as 1, so B1:B3 gives (0 + 1 + 5) / 3 = 2.
    PutText(0, 1, u"x");  // B1
    PutBool(1, 1, 1);     // B2
    Put(2, 1, 5);         // B3
    PutBool(0, 2, 1);     // C1
    PutText(1, 2, u"5");  // C2
    Put(0, 3, 1);         // D1
    // COUNT passes over this error and finds 2 numbers in D1:D3, COUNTA counts it, and AVERAGE
    // returns it.
    PutError(1, 3, ErrNA);  // D2
    Put(2, 3, 3);         // D3
    // For 1, 2, 3, 4 the mean is 2.5: the squared deviations add up to 5 and the absolute ones
    // average 4 / 4 = 1. COUNTA(A1:D3) is 11 because C3 alone of the twelve cells is empty.
    static const AhCase cases[] = {
        {u"=COUNT(1,\"2\",\"x\",TRUE,#N/A)", "3"}, {u"=COUNTA(1,\"2\",\"x\",TRUE,#N/A)", "5"},
        {u"=COUNT(,)", "0"},                      {u"=COUNTA(,)", "0"},
        {u"=COUNT({1,TRUE})", "1"},               {u"=COUNT(C1:C2)", "0"},  {u"=COUNTA(C1:C2)", "2"},
        {u"=COUNT(D1:D3)", "2"},                  {u"=COUNTA(A1:D3)", "11"},
        {u"=AVERAGE(\"3\",TRUE)", "2"},           {u"=AVERAGE(A1:A3)", "6"}, {u"=AVERAGE({1,\"x\",TRUE})", "1"},
        {u"=AVERAGE(\"x\")", "#VALUE!"},          {u"=AVERAGE(D1:D3)", "#N/A"}, {u"=AVERAGE(F1:F3)", "#DIV/0!"},
        {u"=AVERAGEA(B1:B3)", "2"},               {u"=AVERAGEA({1,\"x\",TRUE})", "1"},
        {u"=DEVSQ(F1:F3)", "#NUM!"},              {u"=AVEDEV(F1:F3)", "#NUM!"}, {u"=HARMEAN(F1:F3)", "#N/A"},
        {u"=GEOMEAN(F1:F3)", "#NUM!"},            {u"=AVEDEV(1,2,3,4)", "1"}, {u"=DEVSQ(1,2,3,4)", "5"},
        {u"=GEOMEAN(2,8)", "4"},                  {u"=GEOMEAN(2,0)", "#NUM!"}, {u"=GEOMEAN(2,FALSE)", "#NUM!"},
        {u"=HARMEAN(1,2,4)=12/7", "TRUE"},
        {u"=AND(TRUE,0)", "FALSE"},               {u"=AND(1,\"TRUE\")", "TRUE"}, {u"=AND(\"x\")", "#VALUE!"},
        {u"=AND(FALSE,#N/A)", "#N/A"},            {u"=AND(B1,A1)", "#VALUE!"}, {u"=AND(B2:B3)", "TRUE"},
        {u"=AND({TRUE,\"x\",0})", "FALSE"},
    };
    AH_CHECK(cases);
    // Both cells hold text, which AND skips in a range; with no logical value left the result is
    // #VALUE!.
    EXPECT_EQ("#VALUE!", Eval(u"=AND(A1:B1)", 20, 20));
}

TEST_F(AhFunctionsTest, CountBlankCovarianceFrequencyGcd) {
    Put(0, 0, 1);           // A1
    Put(2, 0, 2);           // A3
    PutText(0, 4, u"");     // E1: empty text is not blank
    PutText(0, 5, u"12");   // F1
    PutText(1, 5, u"18");   // F2
    PutText(0, 6, u"x");    // G1
    // FREQUENCY answers in the order the bins are given: bin 3 holds 2 and 3, bin 1 holds 1, and 4
    // and 5 lie above, hence {2;1;2}. COVAR drops a pair containing text, and the one pair left
    // has covariance 0. Thirds are compared inside the formula, so the printed digits don't
    // matter.
    static const AhCase cases[] = {
        {u"=COUNTBLANK(A1:A10)", "8"},  {u"=COUNTBLANK(E1:E10)", "9"}, {u"=COUNTBLANK(5)", "#REF!"},
        {u"=COVAR({1,2,3},{1,2,3})=2/3", "TRUE"}, {u"=COVARIANCE.S({1,2,3},{1,2,3})", "1"},
        {u"=COVARIANCE.P({1,2,3},{1,2,3})=2/3", "TRUE"},
        {u"=COVAR({1,2},{1,2,3})", "#N/A"}, {u"=COVAR({1,\"x\"},{2,3})", "0"},
        {u"=COVARIANCE.S({1},{2})", "#DIV/0!"}, {u"=COVAR({1,#N/A},{2,3})", "#N/A"},
        {u"=FREQUENCY({1,2,3,4,5},{3,1})", "{2;1;2}"},
        {u"=FREQUENCY({1,2,3},H1:H2)", "{0;3}"},
        {u"=FREQUENCY({1,2},\"x\")", "#VALUE!"},
        {u"=GCD(12.7,18)", "6"}, {u"=GCD(0)", "0"}, {u"=GCD(-1)", "#NUM!"}, {u"=GCD(TRUE)", "#VALUE!"},
        {u"=GCD(F1:F2)", "#N/A"}, {u"=GCD(G1)", "#VALUE!"}, {u"=GCD(\"12\",18)", "6"}, {u"=GCD()", "#N/A"},
        {u"=GCD({12,18},A1:A3)", "1"},
    };
    for (const AhCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
}

}  // namespace
