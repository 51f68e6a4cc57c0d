#include "tests/functions/fixture.h"

using PercentileTest = FunctionsTest;

TEST_F(PercentileTest, PercentilesAndQuartiles) {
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

TEST_F(PercentileTest, PercentRanksAndRanks) {
    Put(0, 0, 1);
    PutText(1, 0, u"x");
    Put(2, 0, 2);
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
