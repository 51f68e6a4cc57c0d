#include "tests/functions/iz_fixture.h"

using StatsTest = IzFixture;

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
