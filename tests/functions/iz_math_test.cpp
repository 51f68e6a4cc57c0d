#include "tests/functions/iz_fixture.h"

using MathTest = IzFixture;

TEST_F(MathTest, Rounding) {
    CheckAll({{u"=ROUND(2.5,0)", "3"},
              {u"=ROUND(-2.5,0)", "-3"},
              {u"=ROUND(1234.5678,-2)", "1200"},
              {u"=ROUND(1.25,1.9)", "1.3"},
              {u"=ROUNDDOWN(-3.7,0)", "-3"},
              {u"=ROUNDUP(-3.2,0)", "-4"},
              {u"=TRUNC(-3.7)", "-3"},
              {u"=TRUNC(1.2345,2)", "1.23"},
              {u"=INT(-3.2)", "-4"},
              {u"=MROUND(10,3)", "9"},
              {u"=MROUND(-10,-3)", "-9"},
              {u"=MROUND(10,-3)", "#NUM!"},
              {u"=MROUND(5,0)", "0"},
              {u"=ODD(0)", "1"},
              {u"=ODD(1.5)", "3"},
              {u"=ODD(-1)", "-1"},
              {u"=ODD(-0.5)", "-1"},
              {u"=ISO.CEILING(-4.5,2)", "-4"},
              {u"=ISO.CEILING(4.1)", "5"},
              {u"=ISO.CEILING(4.1,0)", "0"},
              {u"=ROUND(\"x\",1)", "#VALUE!"},
              {u"=ROUND(NA(),1/0)", "#N/A"}});
}

TEST_F(MathTest, RemaindersPowersLogs) {
    CheckAll({{u"=MOD(-3,2)", "1"},
              {u"=MOD(3,-2)", "-1"},
              {u"=MOD(1,0)", "#DIV/0!"},
              {u"=QUOTIENT(-7,2)", "-3"},
              {u"=QUOTIENT(1,0)", "#DIV/0!"},
              {u"=SIGN(-2)", "-1"},
              {u"=POWER(0,0)", "#NUM!"},
              {u"=POWER(0,-1)", "#DIV/0!"},
              {u"=POWER(-8,1/3)", "#NUM!"},
              {u"=POWER(-2,3)", "-8"},
              {u"=POWER(-8,1.5)", "#NUM!"},
              {u"=LOG(8,2)", "3"},
              {u"=LOG(8,1)", "#DIV/0!"},
              {u"=LOG(100)", "2"},
              {u"=LOG(0)", "#NUM!"},
              {u"=LN(0)", "#NUM!"},
              {u"=LOG10(1000)", "3"},
              {u"=SQRT(-1)", "#NUM!"},
              {u"=SQRTPI(1)", "1.77245385090552"},
              {u"=TANH(800)", "#NUM!"},
              {u"=TANH(1)", "0.761594155955765"},
              {u"=SEC(134217728)", "#NUM!"},
              {u"=SEC(0)", "1"},
              {u"=SECH(0)", "1"},
              {u"=RADIANS(180)=PI()", "TRUE"},
              {u"=SIN(0)+TAN(0)+SINH(0)", "0"}});
}
