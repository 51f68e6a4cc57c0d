// Moments, means, ranks, divisors and cash flows over arrays with a tail:
// the values of whole columns, the same bits as the arrays made whole, and
// work that follows the stored rows.
#include <string>

#include "tests/functions/arraytails_fixture.h"

namespace {

class StatsTails : public ArrayTails {};

// The seven numbers and the 3,145,721 zeros (or ones) past them: peer A's
// values, but for those it refuses as too large (TRIMMEAN, PERCENTRANK,
// FREQUENCY) and those whose last digits come from its own steps (SKEW's
// moments, IRR's iterations), which are the two-pass moments and the steps
// of the numbers written out; NPV takes the places row by row, where peer A
// goes down the columns first.
TEST_F(StatsTails, WholeColumnsGiveTheValuesOfTheirPlaces) {
    PutSevenNumbers();
    const TailCase kCases[] = {
        {u"=KURT(Sheet2!A:C*1)", 1, "915882.647803414"},
        {u"=SKEW(Sheet2!A:C*1)", 1, "910.221064815915"},
        {u"=SKEW.P(Sheet2!A:C*1)", 1, "910.220630788632"},
        {u"=GEOMEAN(Sheet2!A:C+1)", 1, "1.00000310176855"},
        {u"=HARMEAN(Sheet2!A:C+1)", 1, "1.00000161859986"},
        {u"=GEOMEAN(Sheet2!A:C*1)", 1, "#NUM!"},
        {u"=TRIMMEAN(Sheet2!A:C+1,0.2)", 1, "1"},
        {u"=TRIMMEAN(Sheet2!A:A*1,0)", 1, "1.23977661132812e-05"},
        {u"=PERCENTRANK(Sheet2!A:C*1,1)", 1, "0.999"},
        {u"=PERCENTRANK.INC(Sheet2!A:C*1,4,6)", 1, "0.999999"},
        {u"=PERCENTRANK.EXC(Sheet2!A:C*1,0.5,5)", 1, "0.99999"},
        {u"=PERCENTRANK(Sheet2!A:C*1,8)", 1, "#N/A"},
        {u"=FREQUENCY(Sheet2!A:C*1,{0;2;4})", 1, "{3145721;3;2;2}"},
        {u"=FREQUENCY(Sheet2!A:A,Sheet2!A:C*1)", 1, "#NUM!"}, // 3,145,729 rows written out
        {u"=GCD(Sheet2!A:C*2)", 1, "2"},
        {u"=LCM(Sheet2!A:C+1)", 1, "120"},
        {u"=MULTINOMIAL(Sheet2!A:C*1)", 1, "1.7810306946432e+15"},
        {u"=NPV(0.1,Sheet2!A:C*1)", 1, "11.3587544440985"},
        {u"=NPV(0.1,Sheet2!A:C*1,100)", 1, "11.3587544440985"},
        {u"=IRR(Sheet2!A:A*1-1.5)", 1, "0.253537640539473"},
        {u"=MIRR(Sheet2!A:A*1-1.5,0,0)", 1, "-1.18985962589413e-05"},
        {u"=XNPV(0.1,Sheet2!A:A*1+1,Sheet2!A:A*0+40000)", 1, "1048589"},
        {u"=XIRR((Sheet2!A:A=1)*-10+Sheet2!A:A*1,(Sheet2!A:A>1)*365+40000)", 1, "0.333333333329843"},
        {u"=SERIESSUM(0.5,1,1,Sheet2!A:A*1)", 1, "1.59375"},
        {u"=SERIESSUM(2,0,0,Sheet2!A:C*1)", 1, "24"},
        {u"=FVSCHEDULE(1,Sheet2!A:C*0)", 1, "1"},
        {u"=RANK(2,Sheet2!A:C*1)", 1, "5"},
        {u"=RANK(0,Sheet2!A:C*1,1)", 1, "1"},
        {u"=RANK.AVG(0,Sheet2!A:C*1)", 1, "1572868"},
        {u"=RANK.EQ(9,Sheet2!A:C*1)", 1, "#N/A"},
        {u"=FVSCHEDULE(2,Sheet2!A:C/100)", 1, "2.5292709370656"},
        {u"=FVSCHEDULE(1,Sheet2!A:C&\"\")", 1, "#VALUE!"},
    };
    for (const TailCase& c : kCases) EXPECT_EQ(c.expected, At(c.formula, c.array)) << U8(c.formula);
}

// Each function over numbers, gaps, texts, booleans and errors, with the
// arrays made whole and with tails: the same bits, the same errors.
TEST_F(StatsTails, TailsGiveWhatTheWholeArraysGive) {
    PutMixedColumns();
    const TailCase kCases[] = {
        // Moments: large means, few numbers, booleans skipped, errors.
        {u"=KURT(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=KURT(Sheet2!A1:C40*1e8+0.3)", 1, nullptr},
        {u"=KURT(IF(Sheet2!A1:A40>4,Sheet2!A1:A40))", 1, nullptr},
        {u"=KURT(Sheet2!A1:C40>1)", 1, nullptr},
        {u"=KURT(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=KURT(IFERROR(Sheet2!A1:D40*1,\"x\"),3)", 1, nullptr},
        {u"=SKEW(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=SKEW(Sheet2!A1:C40*1e8+0.3)", 1, nullptr},
        {u"=SKEW(Sheet2!A1:A40*0+2)", 1, nullptr},
        {u"=SKEW.P(Sheet2!A1:C40*1.1)", 1, nullptr},
        {u"=SKEW.P(Sheet2!A1:D40*1)", 1, nullptr},
        // Means of logarithms and reciprocals.
        {u"=GEOMEAN(Sheet2!A1:C40+5)", 1, nullptr},
        {u"=GEOMEAN(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=GEOMEAN(IF(Sheet2!A1:C40>0,Sheet2!A1:C40))", 1, nullptr},
        {u"=GEOMEAN(Sheet2!A1:D40*1+5)", 1, nullptr},
        {u"=HARMEAN(Sheet2!A1:C40+4.5)", 1, nullptr},
        {u"=HARMEAN(IFERROR(Sheet2!A1:D40*1+5,\"t\"),0.3)", 1, nullptr},
        {u"=HARMEAN(Sheet2!A1:C40-9)", 1, nullptr},
        // Ranks.
        {u"=TRIMMEAN(Sheet2!A1:C40*1.1,0.3)", 1, nullptr},
        {u"=TRIMMEAN(Sheet2!A1:C40+0.1,0)", 1, nullptr},
        {u"=TRIMMEAN(Sheet2!A1:C40*1,0.9)", 1, nullptr},
        {u"=TRIMMEAN(Sheet2!A1:C40*1,1)", 1, nullptr},
        {u"=TRIMMEAN(Sheet2!A1:D40*1,0.2)", 1, nullptr},
        {u"=PERCENTRANK(Sheet2!A1:C40*1,0.2)", 1, nullptr},
        {u"=PERCENTRANK(Sheet2!A1:C40*1.1,2.5,5)", 1, nullptr},
        {u"=PERCENTRANK(Sheet2!A1:C40*1,99)", 1, nullptr},
        {u"=PERCENTRANK(Sheet2!A1:A40*0,0)", 1, nullptr},
        {u"=PERCENTRANK(Sheet2!A1:D40*1,1)", 1, nullptr},
        {u"=PERCENTRANK.INC(Sheet2!A1:C40+1,1)", 1, nullptr},
        {u"=PERCENTRANK.EXC(Sheet2!A1:C40*1,-1,4)", 1, nullptr},
        {u"=PERCENTRANK.EXC(IFERROR(Sheet2!A1:D40*1,\"x\"),3)", 1, nullptr},
        // Counts by bins, with tails in the data, the bins or both.
        {u"=FREQUENCY(Sheet2!A1:C40*1,{0;1;3})", 1, nullptr},
        {u"=FREQUENCY(Sheet2!A1:A10,Sheet2!A1:A40*1)", 1, nullptr},
        {u"=FREQUENCY(Sheet2!A1:C40-1,Sheet2!B1:B40*1)", 1, nullptr},
        {u"=FREQUENCY(Sheet2!A1:D40*1,{1})", 1, nullptr},
        {u"=FREQUENCY(IFERROR(Sheet2!A1:D40*1,\"x\"),{1;5})", 1, nullptr},
        // Divisors and multiples.
        {u"=GCD(Sheet2!A1:C40*0+6,Sheet2!A1:A40*0+4)", 1, nullptr},
        {u"=GCD(ABS(Sheet2!A1:C40)*4)", 1, nullptr},
        {u"=GCD(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=GCD(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=GCD(Sheet2!A1:C40>1)", 1, nullptr},
        {u"=LCM(ABS(Sheet2!A1:C40)+1)", 1, nullptr},
        {u"=LCM(IF(Sheet2!A1:C40>=0,Sheet2!A1:C40,2))", 1, nullptr},
        {u"=LCM(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=LCM(Sheet2!A1:C40>1)", 1, nullptr},
        {u"=MULTINOMIAL(ABS(Sheet2!A1:C40))", 1, nullptr},
        {u"=MULTINOMIAL(Sheet2!A1:A40*0+2)", 1, nullptr},
        {u"=MULTINOMIAL(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=MULTINOMIAL(Sheet2!A1:D40&\"\")", 1, nullptr},
        {u"=SERIESSUM(0.9,1,0.5,Sheet2!A1:C40*1)", 1, nullptr},
        {u"=SERIESSUM(2,0,0,Sheet2!A1:C40+1)", 1, nullptr},
        {u"=SERIESSUM(1.1,1,1,IF(Sheet2!A1:C40>=0,Sheet2!A1:C40,2))", 1, nullptr},
        {u"=SERIESSUM(-0.5,0.5,1,Sheet2!A1:C40*1)", 1, nullptr},
        {u"=SERIESSUM(2,0,1,Sheet2!A1:D40*1)", 1, nullptr},
        {u"=SERIESSUM(2,1,1,Sheet2!A1:C40>1)", 1, nullptr},
        {u"=FVSCHEDULE(1,Sheet2!A1:C40*0+0.01)", 1, nullptr},
        {u"=RANK(2,Sheet2!A1:C40*1)", 1, nullptr},
        {u"=RANK(0,Sheet2!A1:C40*1,1)", 1, nullptr},
        {u"=RANK.AVG(0,Sheet2!A1:C40-1,1)", 1, nullptr},
        {u"=RANK.AVG(-1,Sheet2!A1:C40-1)", 1, nullptr},
        {u"=RANK.EQ(4,Sheet2!A1:D40*1)", 1, nullptr},
        {u"=RANK(\"a\",Sheet2!A1:C40*1)", 1, nullptr},
        {u"=FVSCHEDULE(3,Sheet2!A1:C40/7)", 1, nullptr},
        {u"=FVSCHEDULE(1,Sheet2!A1:D40*1)", 1, nullptr},
        {u"=FVSCHEDULE(1,IF(Sheet2!A1:C40>2,Sheet2!A1:C40,\"x\"))", 1, nullptr},
        {u"=FVSCHEDULE(1,Sheet2!A1:C40/Sheet2!A1:C40)", 1, nullptr},
        // Cash flows: discounting that settles, that grows, and that goes
        // on past the array.
        {u"=NPV(0.1,Sheet2!A1:C40*1)", 1, nullptr},
        {u"=NPV(-0.5,Sheet2!A1:C40*1)", 1, nullptr},
        {u"=NPV(0.1,IF(Sheet2!A1:C40>=0,Sheet2!A1:C40,2),7)", 1, nullptr},
        {u"=NPV(0.05,Sheet2!A1:C40+1,3)", 1, nullptr},
        {u"=NPV(0.1,Sheet2!A1:D40*1)", 1, nullptr},
        {u"=NPV(0.1,IFERROR(Sheet2!A1:D40*1,\"t\"),Sheet2!A1:B40>1)", 1, nullptr},
        {u"=IRR(Sheet2!A1:A40*1-1.5)", 1, nullptr},
        {u"=IRR(Sheet2!A1:C40-0.5,0.3)", 1, nullptr},
        {u"=IRR(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=IRR(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=MIRR(Sheet2!A1:C40-1,0.1,0.12)", 1, nullptr},
        {u"=MIRR(Sheet2!A1:C40+5,0.1,0.1)", 1, nullptr},
        {u"=MIRR(Sheet2!A1:D40*1,0.1,0.1)", 1, nullptr},
        {u"=XNPV(0.1,Sheet2!A1:A40*1,(Sheet2!A1:A40>1)*365+40000)", 1, nullptr},
        {u"=XNPV(0.07,Sheet2!A1:C40+1,Sheet2!A1:C40*0+40000+{0,31,59})", 1, nullptr},
        {u"=XNPV(0.1,Sheet2!A1:C40*1,(Sheet2!A1:C40>=0)*30+40000)", 1, nullptr},
        {u"=XNPV(0.1,Sheet2!A1:A40*1,Sheet2!A1:A30*0+40000)", 1, nullptr},
        {u"=XNPV(0.1,Sheet2!A1:A40*1,Sheet2!A1:B20*0+40000)", 1, nullptr},
        {u"=XNPV(0.1,Sheet2!A1:D40*1,Sheet2!A1:D40*0+40000)", 1, nullptr},
        {u"=XIRR((Sheet2!A1:A40=1)*-10+Sheet2!A1:A40*1,(Sheet2!A1:A40>1)*365+40000)", 1, nullptr},
        {u"=XIRR(Sheet2!A1:C40-0.5,Sheet2!A1:C40*0+40000+{0,100,200})", 1, nullptr},
        {u"=XIRR(Sheet2!A1:A40*1,Sheet2!A1:A40*0+40000)", 1, nullptr},
        {u"=XIRR(Sheet2!A1:D40*1,Sheet2!A1:D40*0+40000)", 1, nullptr},
        // Arrays are refused by AGGREGATE, with or without a tail.
        {u"=AGGREGATE(14,6,Sheet2!A1:C40*1,2)", 1, nullptr},
    };
    ExpectTailsGiveWholeArrays(kCases);
}

// The work grows with the stored rows, not with the height of the columns.
TEST_F(StatsTails, TheWorkFollowsTheStoredRows) {
    const TailCase kCases[] = {
        {u"=KURT(Sheet2!A:C*1)", 1, nullptr},
        {u"=SKEW(Sheet2!A:C*1)", 1, nullptr},
        {u"=SKEW.P(Sheet2!A:C*1)", 1, nullptr},
        {u"=TRIMMEAN(Sheet2!A:C*1,0.2)", 1, nullptr},
        {u"=PERCENTRANK(Sheet2!A:C*1,3)", 1, nullptr},
        {u"=PERCENTRANK.EXC(Sheet2!A:C+1,2)", 1, nullptr},
        {u"=SUM(FREQUENCY(Sheet2!A:C*1,{1;3}))", 1, nullptr},
        {u"=GCD(Sheet2!A:C*2)", 1, nullptr},
        {u"=LCM(Sheet2!A:C+1)", 1, nullptr},
        {u"=MULTINOMIAL(Sheet2!A:C*0)", 1, nullptr},
        {u"=NPV(0.1,Sheet2!A:C*1)", 1, nullptr},
        {u"=IRR(Sheet2!A:A*1-(Sheet2!A:A<>\"\")*2)", 1, nullptr},
        {u"=MIRR(Sheet2!A:A*1-(Sheet2!A:A<>\"\")*3,0,0)", 1, nullptr},
        {u"=XNPV(0.1,Sheet2!A:A*1,Sheet2!A:A*0+40000)", 1, nullptr},
        {u"=XIRR((Sheet2!A:A=1)*-10+Sheet2!A:A*1,(Sheet2!A:A>1)*365+40000)", 1, nullptr},
        {u"=SERIESSUM(0.5,1,1,Sheet2!A:A*1)", 1, nullptr},
        {u"=FVSCHEDULE(1,Sheet2!A:C/100)", 1, nullptr},
        {u"=RANK.AVG(0,Sheet2!A:C*1)", 1, nullptr},
    };
    ExpectWorkFollowsTheStoredRows(kCases, 0, true);
}

} // namespace
