#include <cmath>

#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, MathTrigDomainsAndErrors) {
    static const FormulaCase cases[] = {
        {u"=ABS(\"-3\")", "3"},
        {u"=ABS(\"x\")", "#VALUE!"},
        {u"=ABS(TRUE)", "1"},
        {u"=ABS(#N/A)", "#N/A"},
        {u"=ACOS(1.0000001)", "#NUM!"},
        {u"=ASIN(-2)", "#NUM!"},
        {u"=ACOSH(1)", "0"},
        {u"=ACOSH(0.5)", "#NUM!"},
        {u"=ACOSH(1E+200)", "#NUM!"},
        {u"=ACOTH(1)", "#NUM!"},
        {u"=ACOTH(-1)", "#NUM!"},
        {u"=ATANH(1)", "#NUM!"},
        {u"=ATAN2(0,0)", "#DIV/0!"},
        {u"=ATAN2(-1,0)", "3.14159265358979"},
        {u"=COMBINA(4,3)", "20"},
        {u"=COMBINA(3,4)", "#NUM!"},
        {u"=COMBINA(4.9,3.9)", "20"},
        {u"=COMBINA(-1,0)", "#NUM!"},
        {u"=COMBINA(0,0)", "1"},
        {u"=COMBINA(100000,100000)", "#NUM!"},
        {u"=COT(0)", "#DIV/0!"},
        {u"=CSCH(0)", "#DIV/0!"},
        {u"=COT(134217728)", "#NUM!"},
        {u"=COTH(-2000000000)", "#NUM!"},
        {u"=EXP(710)", "#NUM!"},
        {u"=COSH(800)", "#NUM!"},
        {u"=ATAN2(1/0,1)", "#DIV/0!"},
    };
    CHECK_CASES(cases);
}

TEST_F(FunctionsTest, MathTrigValues) {
    const double pi = 3.141592653589793;
    CheckNear(u"=ACOS(-1)", pi);
    CheckNear(u"=ACOT(0)", pi / 2);
    CheckNear(u"=ACOT(-1)", 3 * pi / 4);
    CheckNear(u"=ACOTH(2)", 0.5 * std::log(3.0));
    CheckNear(u"=ATANH(0.5)", 0.5 * std::log(3.0));
    CheckNear(u"=ATAN2(0,1)", pi / 2);
    CheckNear(u"=ATAN2(0,-2)", -pi / 2);
    CheckNear(u"=ATAN2(1,1)", pi / 4);
    CheckNear(u"=ASINH(1)", std::log(std::sqrt(2.0) + 1));
    CheckNear(u"=DEGREES(3.14159265358979)", 179.99999999999983);
    CheckNear(u"=CSC(1)", 1 / std::sin(1.0));
    CheckNear(u"=COTH(1)", 1 / std::tanh(1.0));
    std::string s = Eval(u"=COT(134217727)", 20, 20);
    EXPECT_NE(s[0], '#') << s;
}

TEST_F(FunctionsTest, RoundingToMultiples) {
    static const FormulaCase cases[] = {
        {u"=CEILING(2.5,1)", "3"},
        {u"=CEILING(-2.5,2)", "-2"},
        {u"=CEILING(-2.5,-2)", "-4"},
        {u"=CEILING(2.5,-2)", "#NUM!"},
        {u"=CEILING(0,-1)", "0"},
        {u"=CEILING(5,0)", "0"},
        {u"=FLOOR(2.5,1)", "2"},
        {u"=FLOOR(-2.5,2)", "-4"},
        {u"=FLOOR(-2.5,-2)", "-2"},
        {u"=FLOOR(2.5,-2)", "#NUM!"},
        {u"=FLOOR(0,0)", "#DIV/0!"},
        {u"=FLOOR(3,0)", "#DIV/0!"},
        {u"=ECMA.CEILING(-2.5,-2)", "-4"},
        {u"=ECMA.CEILING(2.5,-2)", "#NUM!"},
        {u"=CEILING.MATH(-5.5)", "-5"},
        {u"=CEILING.MATH(-5.5,2,1)", "-6"},
        {u"=CEILING.MATH(5.5,-2)", "6"},
        {u"=CEILING.MATH(5.5,,0)", "6"},
        {u"=FLOOR.MATH(-5.5)", "-6"},
        {u"=FLOOR.MATH(-5.5,2,-1)", "-4"},
        {u"=FLOOR.MATH(5.5,-2)", "4"},
        {u"=CEILING.PRECISE(-4.1,-2)", "-4"},
        {u"=FLOOR.PRECISE(-4.1,-2)", "-6"},
        {u"=CEILING.PRECISE(3,0)", "0"},
        {u"=FLOOR.PRECISE(3,0)", "0"},
        {u"=EVEN(1.5)", "2"},
        {u"=EVEN(3)", "4"},
        {u"=EVEN(2)", "2"},
        {u"=EVEN(-1)", "-2"},
        {u"=EVEN(0)", "0"},
        {u"=CEILING(#REF!,1)", "#REF!"},
        {u"=FLOOR(\"a\",1)", "#VALUE!"},
    };
    CHECK_CASES(cases);
}

TEST_F(FunctionsTest, BasesRomanAndBits) {
    Put(0, 0, 101); // A1
    static const FormulaCase cases[] = {
        {u"=BIN2DEC(\"1111111111\")", "-1"},
        {u"=BIN2DEC(\"0111111111\")", "511"},
        {u"=BIN2DEC(\"1000000000\")", "-512"},
        {u"=BIN2DEC(101)", "5"},
        {u"=BIN2DEC(A1)", "5"},
        {u"=BIN2DEC(\"10101010101\")", "#NUM!"},
        {u"=BIN2DEC(\"102\")", "#NUM!"},
        {u"=BIN2DEC(\"\")", "0"},
        {u"=HEX2DEC(\"FFFFFFFFFF\")", "-1"},
        {u"=HEX2DEC(\"8000000000\")", "-549755813888"},
        {u"=HEX2DEC(\"ff\")", "255"},
        {u"=DEC2BIN(9,4)", "\"1001\""},
        {u"=DEC2BIN(9,8)", "\"00001001\""},
        {u"=DEC2BIN(9,3)", "#NUM!"},
        {u"=DEC2BIN(9,0)", "#NUM!"},
        {u"=DEC2BIN(9,11)", "#NUM!"},
        {u"=DEC2BIN(-1)", "\"1111111111\""},
        {u"=DEC2BIN(-1,2)", "\"1111111111\""},
        {u"=DEC2BIN(512)", "#NUM!"},
        {u"=DEC2BIN(-513)", "#NUM!"},
        {u"=DEC2BIN(9.9)", "\"1001\""},
        {u"=DEC2HEX(-1)", "\"FFFFFFFFFF\""},
        {u"=DEC2OCT(-1)", "\"7777777777\""},
        {u"=DEC2HEX(255)", "\"FF\""},
        {u"=BIN2HEX(\"1111111111\")", "\"FFFFFFFFFF\""},
        {u"=HEX2BIN(\"FFFFFFFE00\")", "\"1000000000\""},
        {u"=HEX2BIN(\"200\")", "#NUM!"},
        {u"=BIN2OCT(\"111\",3)", "\"007\""},
        {u"=HEX2OCT(\"F\")", "\"17\""},
        {u"=DEC2BIN(\"\")", "#VALUE!"},
        {u"=DEC2BIN(B9)", "\"0\""},
        {u"=DEC2BIN(#DIV/0!)", "#DIV/0!"},
        {u"=BASE(255,16)", "\"FF\""},
        {u"=BASE(5,2,8)", "\"00000101\""},
        {u"=BASE(0,2,8)", "\"0\""},
        {u"=BASE(-1,2)", "#NUM!"},
        {u"=BASE(5,37)", "#NUM!"},
        {u"=BASE(2^53,2)", "#NUM!"},
        {u"=DECIMAL(\"ff\",16)", "255"},
        {u"=DECIMAL(\"12\",2)", "#VALUE!"},
        {u"=DECIMAL(\"\",10)", "0"},
        {u"=DECIMAL(\"1\",1)", "#NUM!"},
        {u"=DECIMAL(\"FFFFFFFF\",16)", "-1"},
        {u"=ARABIC(\"MCMXCIX\")", "1999"},
        {u"=ARABIC(\"mmxx\")", "2020"},
        {u"=ARABIC(\"-XL\")", "-40"},
        {u"=ARABIC(\"-\")", "#VALUE!"},
        {u"=ARABIC(\"   \")", "0"},
        {u"=ARABIC(\"XIIZ\")", "#VALUE!"},
        {u"=ARABIC(\"IIII\")", "4"},
        {u"=ARABIC(\"IM\")", "999"},
        {u"=BITAND(12,10)", "8"},
        {u"=BITOR(12,10)", "14"},
        {u"=BITXOR(12,10)", "6"},
        {u"=BITAND(2^48,1)", "#NUM!"},
        {u"=BITAND(-1,1)", "#NUM!"},
        {u"=BITAND(12.9,10.2)", "8"},
        {u"=BITLSHIFT(1,4)", "16"},
        {u"=BITLSHIFT(16,-2)", "4"},
        {u"=BITRSHIFT(16,2)", "4"},
        {u"=BITRSHIFT(1,-3)", "8"},
        {u"=BITLSHIFT(1,54)", "#NUM!"},
        {u"=BITLSHIFT(1,53)", "9.00719925474099e+15"},
    };
    CHECK_CASES(cases);
}

} // namespace

using MathTest = FunctionsTest;

TEST_F(MathTest, Rounding) {
    CheckAll({{u"=ROUND(2.5,0)", "3"},
              {u"=ROUND(-2.5,0)", "-3"},
              {u"=ROUND(1234.5678,-2)", "1200"},
              {u"=ROUND(1.25,1.9)", "1.3"},
              // Rounded as shown, on 15 significant digits.
              {u"=ROUND(1.005,2)", "1.01"},
              {u"=ROUND(0.285,2)", "0.29"},
              {u"=ROUNDUP(0.1+0.2,1)", "0.3"},
              {u"=ROUNDDOWN(-(0.3-0.1),1)", "-0.2"},
              {u"=ROUND(5,-400)", "0"},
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
