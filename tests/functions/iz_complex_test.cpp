/*
 * Checks the IM functions, which take complex numbers as text or plain numbers. The first test
 * covers how the text is parsed, the second how results are computed and written back, and the
 * third how sums and products treat ranges. Complex results come back as text, so they are
 * expected in quotes, while parts such as IMREAL are bare numbers.
 */
#include "tests/functions/iz_fixture.h"

using ComplexTest = IzFixture;

TEST_F(ComplexTest, PartsAndParsing) {
    // Spaces are ignored and exponents allowed, but the suffix must be a lowercase i or j, and the
    // real part must come first.
    CheckAll({{u"=IMREAL(\"3+4i\")", "3"},
              {u"=IMAGINARY(\"3-4j\")", "-4"},
              {u"=IMABS(\"3+4i\")", "5"},
              {u"=IMAGINARY(\"i\")", "1"},
              {u"=IMAGINARY(\"-j\")", "-1"},
              {u"=IMREAL(5)", "5"},
              {u"=IMREAL(\"3 + 4 i\")", "3"},
              {u"=IMREAL(\"3+4I\")", "#NUM!"},
              {u"=IMREAL(\"3+\")", "#NUM!"},
              {u"=IMREAL(\"3+4\")", "#NUM!"},
              {u"=IMREAL(\"4i+3\")", "#NUM!"},
              {u"=IMREAL(\"\")", "#NUM!"},
              {u"=IMREAL(TRUE)", "#NUM!"},
              {u"=IMREAL(NA())", "#N/A"},
              {u"=IMAGINARY(\".5i\")", "0.5"},
              {u"=IMSUB(\"1e2+1e1i\",0)", "\"100+10i\""},
              {u"=IMARGUMENT(0)", "#DIV/0!"},
              {u"=IMARGUMENT(-1)", "3.14159265358979"}});
}

TEST_F(ComplexTest, ComplexResults) {
    // A result keeps its operand's suffix and drops a zero imaginary part. Mixing i with j fails,
    // with #VALUE! from IMSUB but #NUM! from IMDIV. Squaring i leaves 1.22E-16 as the imaginary
    // part, the value of sin(pi) in double precision.
    CheckAll({{u"=IMCONJUGATE(\"3+4j\")", "\"3-4j\""},
              {u"=IMCONJUGATE(5)", "\"5\""},
              {u"=IMSUB(\"1+2i\",\"1+2i\")", "\"0\""},
              {u"=IMSUB(\"1+2i\",\"1+2j\")", "#VALUE!"},
              {u"=IMDIV(\"1+i\",\"1+j\")", "#NUM!"},
              {u"=IMDIV(\"-238+240i\",\"10+24i\")", "\"5+12i\""},
              {u"=IMDIV(\"1+i\",0)", "#NUM!"},
              {u"=IMPOWER(0,0)", "#NUM!"},
              {u"=IMPOWER(0,-1)", "\"0\""},
              {u"=IMPOWER(\"i\",2)", "\"-1+1.22464679914735E-16i\""},
              {u"=IMSQRT(-4)", "\"2i\""},
              {u"=IMSQRT(\"-4i\")", "\"1.4142135623731-1.4142135623731i\""},
              {u"=IMSQRT(\"4i\")", "\"1.4142135623731+1.4142135623731i\""},
              {u"=IMSQRT(4)", "\"2\""},
              {u"=IMLN(0)", "#NUM!"},
              {u"=IMLOG10(100)", "\"2\""},
              {u"=IMEXP(0)", "\"1\""},
              {u"=IMSIN(0)", "\"0\""},
              {u"=IMCOS(0)", "\"1\""},
              {u"=IMCOSH(0)", "\"1\""},
              {u"=IMSINH(0)", "\"0\""},
              {u"=IMTAN(0)", "\"0\""},
              {u"=IMCOT(0)", "#NUM!"},
              {u"=IMCSC(0)", "#NUM!"},
              {u"=IMCSCH(0)", "#NUM!"},
              {u"=IMSEC(0)", "\"1\""},
              {u"=IMSECH(0)", "\"1\""}});
}

TEST_F(ComplexTest, SumAndProduct) {
    // A2 stays empty and counts as zero within A1:A3, so the sum is 2 + 0 + (1+i) = 3+i and the
    // product is 0. A range with nothing in it, A5:A6, gives #N/A.
    Put(0, 0, 2);
    PutText(2, 0, u"1+i");
    PutFormula(3, 1, u"=NA()");
    CheckAll({{u"=IMSUM(\"1+i\",\"2+3j\")", "#VALUE!"},
              {u"=IMSUM(\"1+i\",2)", "\"3+i\""},
              {u"=IMSUM(1,2)", "\"3\""},
              {u"=IMPRODUCT(\"1+i\",\"1-i\")", "\"2\""},
              {u"=IMSUM(A1:A3)", "\"3+i\""},
              {u"=IMPRODUCT(A1:A3)", "\"0\""},
              {u"=IMSUM(A5:A6)", "#N/A"},
              {u"=IMSUM(TRUE)", "#VALUE!"},
              {u"=IMSUM(\"x\")", "#NUM!"},
              {u"=IMREAL(B4)", "#N/A"},
              {u"=IMSUM(NA())", "#N/A"},
              {u"=IMSUM((A1,A3))", "#VALUE!"}});
}
