/*
 * Checks the random and sequence functions: varying draws are tested by range, while sequences and
 * argument errors are compared exactly.
 */
#include "tests/functions/fixture.h"

using RandomTest = FunctionsTest;

TEST_F(RandomTest, BoundsAndErrors) {
    CheckAll({{u"=RANDBETWEEN(1,1)", "1"},
              {u"=RANDBETWEEN(2,1)", "#NUM!"},
              {u"=RANDARRAY(2,3,5,5)", "#VALUE!"},
              {u"=RANDARRAY(1,1,2)", "#VALUE!"},
              {u"=RANDARRAY(0,1)", "#VALUE!"},
              {u"=SEQUENCE(2000000,2000)", "#NUM!"},
              {u"=SEQUENCE(NA())", "#N/A"}});
    for (i32 i = 0; i < 50; ++i) {
        // Both bounds lose their fraction, so 1.9 and 3.9 draw from 1 to 3.
        double x = std::stod(Call(FnRANDBETWEEN, {Num(1.9), Num(3.9)}));
        EXPECT_TRUE(x == 1 || x == 2 || x == 3);
        // The cut goes toward zero: -1.5 becomes -1, and a draw of -2 would fail.
        double y = std::stod(Call(FnRANDBETWEEN, {Num(-1.5), Num(1)}));
        EXPECT_TRUE(y == -1 || y == 0 || y == 1);
        double z = std::stod(Call(FnRAND, {}));
        EXPECT_TRUE(z >= 0 && z < 1);
    }
    EXPECT_EQ("TRUE", Eval(u"=AND(RANDARRAY(3,1,1,7,TRUE)>=1,RANDARRAY(3,1,1,7,TRUE)<=6)", 0, 10, 0, 1));
}

TEST_F(RandomTest, Sequences) {
    EXPECT_EQ("{1;2;3}", Eval(u"=SEQUENCE(3)", 0, 10, 0, 1));
    // Values run along each row before moving down: 10, 9, 8, then 7, 6, 5.
    EXPECT_EQ("{10,9,8;7,6,5}", Eval(u"=SEQUENCE(2,3,10,-1)", 0, 10, 0, 1));
    EXPECT_EQ("{0,0.5,1,1.5}", Eval(u"=SEQUENCE(1,4,0,0.5)", 0, 10, 0, 1));
}
