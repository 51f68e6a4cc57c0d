#include "tests/functions/fixture.h"

using SeriesTest = FunctionsTest;

TEST_F(SeriesTest, LcmAndMultinomial) {
    Put(0, 0, 4);
    Put(2, 0, 6);
    CheckAll({{u"=LCM(4,6)", "12"},
              {u"=LCM(4.9,6)", "12"},
              {u"=LCM(-1,2)", "#NUM!"},
              {u"=LCM(TRUE)", "#VALUE!"},
              {u"=LCM(\"4\",6)", "12"},
              {u"=LCM(A1:A3)", "0"},
              {u"=LCM(B1)", "#N/A"},
              {u"=LCM({4,\"x\"})", "#VALUE!"},
              {u"=LCM({4,\"6\"})", "4"},
              {u"=MULTINOMIAL(2,3,4)", "1260"},
              {u"=MULTINOMIAL(2.9,1)", "3"},
              {u"=MULTINOMIAL(-1)", "#NUM!"}});
    EXPECT_EQ("1", Call(FnMULTINOMIAL, {}));
    EXPECT_EQ("#N/A", Call(FnLCM, {}));
}

TEST_F(SeriesTest, SeriesAndRoman) {
    Put(0, 0, 1);
    Put(2, 0, 2);
    CheckAll({{u"=SERIESSUM(2,1,1,{1,2,3})", "34"},
              {u"=SERIESSUM(2,1,1,5)", "10"},
              {u"=SERIESSUM(2,1,1,A1:A3)", "10"},
              {u"=SERIESSUM(2,1,1,{1,TRUE})", "#VALUE!"},
              {u"=ROMAN(499,0)", "\"CDXCIX\""},
              {u"=ROMAN(499,1)", "\"LDVLIV\""},
              {u"=ROMAN(499,2)", "\"XDIX\""},
              {u"=ROMAN(499,3)", "\"VDIV\""},
              {u"=ROMAN(499,4)", "\"ID\""},
              {u"=ROMAN(1999,TRUE)", "\"MCMXCIX\""},
              {u"=ROMAN(1999,FALSE)", "\"MIM\""},
              {u"=ROMAN(0)", "\"\""},
              {u"=ROMAN(4000)", "#VALUE!"},
              {u"=ROMAN(-1)", "#VALUE!"},
              {u"=ROMAN(3999.9)", "\"MMMCMXCIX\""},
              {u"=ROMAN(14,\"x\")", "#VALUE!"}});
}
