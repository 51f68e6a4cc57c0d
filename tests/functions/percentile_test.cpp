/*
 * Checks percentile, quartile, percent rank and rank formulas by comparing their results, errors
 * included, as text. Tests that read A1:A3 fill those cells first. Two placing rules meet here:
 * over n sorted values the inclusive forms go k*(n-1) steps above the smallest, the exclusive ones
 * to position k*(n+1).
 */
#include "tests/functions/fixture.h"

using PercentileTest = FunctionsTest;

TEST_F(PercentileTest, PercentilesAndQuartiles) {
    // The data need not arrive sorted: .INC of {4,1,3,2} at 0.25 lands 0.75 of a step above 1,
    // giving 1.75. For .EXC, 0.1*(4+1) = 0.5 falls before the first value, hence #NUM!. A quartile
    // of 4.9 is cut to 4.
    CheckAll({{u"=PERCENTILE({1,2,3,4},0.5)", "2.5"},
              {u"=PERCENTILE({1,2,3,4},1)", "4"},
              {u"=PERCENTILE({1,2,3,4},1.1)", "#NUM!"},
              {u"=PERCENTILE(7,0.3)", "7"},
              {u"=PERCENTILE.INC({4,1,3,2},0.25)", "1.75"},
              {u"=PERCENTILE.EXC({1,2,3,4},0.5)", "2.5"},
              {u"=PERCENTILE.EXC({1,2,3,4},0.1)", "#NUM!"},
              {u"=PERCENTILE.EXC({1,2,3,4},0)", "#NUM!"},
              {u"=QUARTILE({1,2,3,4,5},1)", "2"},
              {u"=QUARTILE({1,2,3,4,5},4.9)", "5"},
              {u"=QUARTILE({1,2,3,4,5},5)", "#NUM!"},
              {u"=QUARTILE.EXC({1,2,3,4,5},0)", "#NUM!"},
              {u"=QUARTILE.EXC({1,2,3,4,5},1)", "1.5"},
              {u"=PERCENTILE({1,2},NA())", "#N/A"}});
}

// A single value as the data of the exclusive forms is itself, whatever k
// inside (0, 1); k is checked first.
TEST_F(PercentileTest, AScalarIsItsOwnPercentile) {
    Put(0, 0, 3);
    // Text in a range is not data, so n is 2 here: .EXC at 0.5 gives position 1.5, halfway from 3
    // to 9, which is 6.
    PutText(1, 0, u"x");
    Put(2, 0, 9);
    // By the position rule 0.3*(1+1) = 0.6 would be out of range, yet a lone value still answers
    // 5.
    CheckAll({{u"=PERCENTILE.EXC(5,0.3)", "5"},
              {u"=PERCENTILE.EXC(5,0.99)", "5"},
              {u"=PERCENTILE.EXC(TRUE,0.5)", "1"},
              {u"=PERCENTILE.EXC(\"7\",0.2)", "7"},
              {u"=PERCENTILE.EXC(\"x\",0.2)", "#VALUE!"},
              {u"=PERCENTILE.EXC(NA(),0)", "#NUM!"},
              {u"=PERCENTILE.EXC(NA(),0.5)", "#N/A"},
              {u"=PERCENTILE.EXC(5,1)", "#NUM!"},
              {u"=QUARTILE.EXC(5,1)", "5"},
              {u"=QUARTILE.EXC(5,3.9)", "5"},
              {u"=QUARTILE.EXC(5,4)", "#NUM!"},
              {u"=QUARTILE(5,4)", "5"},
              {u"=PERCENTILE.EXC(A1:A3,0.5)", "6"},
              {u"=PERCENTILE.EXC(A:A,0.5)", "6"},
              {u"=PERCENTILE.INC(A:A,1)", "9"},
              {u"=PERCENTILE.EXC((A1,A3),0.5)", "6"},
              {u"=AGGREGATE(18,0,A1:A3,0.5)", "6"},
              {u"=AGGREGATE(19,0,A1:A3,2)", "6"},
              {u"=AGGREGATE(16,0,A1:A3,0.25)", "4.5"},
              {u"=AGGREGATE(18,0,A1:A3,0.1)", "#NUM!"}});
}

TEST_F(PercentileTest, PercentRanksAndRanks) {
    Put(0, 0, 1);
    PutText(1, 0, u"x");
    Put(2, 0, 2);
    // The tied 3s hold places 2 and 3: RANK reports 2, RANK.AVG their mean 2.5.
    CheckAll({{u"=PERCENTRANK({1,2,3,4},2)", "0.333"},
              {u"=PERCENTRANK({1,2,3,4},2.5,1)", "0.5"},
              {u"=PERCENTRANK({1,2,3,4},5)", "#N/A"},
              {u"=PERCENTRANK({1,2,3,4},1)", "0"},
              {u"=PERCENTRANK({7},7)", "1"},
              {u"=PERCENTRANK({1,2},1,0)", "#NUM!"},
              {u"=PERCENTRANK.EXC({1,2,3,4},2)", "0.4"},
              {u"=PERCENTRANK.EXC({1,2,3,4},1)", "0"},
              {u"=RANK(3,{5,3,3,1})", "2"},
              {u"=RANK(3,{5,3,3,1},1)", "2"},
              {u"=RANK.EQ(1,{5,3,3,1})", "4"},
              {u"=RANK.AVG(3,{5,3,3,1})", "2.5"},
              {u"=RANK(4,{5,3,1})", "#N/A"},
              {u"=RANK(1,A1:A3,1)", "1"},
              {u"=RANK(1,A1:A3)", "2"}});
    EXPECT_EQ("#VALUE!", Call(FnRANK, {Num(3), Num(3)}));
}
