/*
 * Checks complex-number text and unit conversion at two levels: direct calls to the parser and the
 * result writer, and whole formulas compared with the text of their result. The formula tables
 * pair an input with its expected output, where a text result stands in quotes and a number does
 * not. Cells are filled only where ranges or references matter, and the separators are changed for
 * one test of their own.
 */
#include "functions/complex.h"
#include "tests/functions/fixture.h"

namespace {

// One accepted text with the parts it must give; suffix is 0 when the text has no imaginary part,
// as for "7".
struct ParseCase {
    const char16_t* text;
    double re, im;
    char16_t suffix;
};

// A bare suffix counts as 1 with its sign, spaces around the parts are passed over, and full-width
// digits read like plain ones.
TEST_F(FunctionsTest, ParseComplexAccepts) {
    static const ParseCase cases[] = {
        {u"3+4i", 3, 4, u'i'},
        {u"-2.5-j", -2.5, -1, u'j'},
        {u"i", 0, 1, u'i'},
        {u"- i", 0, -1, u'i'},
        {u"7", 7, 0, 0},
        {u"1E3+2e-1i", 1000, 0.2, u'i'},
        {u".5i", 0, 0.5, u'i'},
        {u"  3 + 4 i  ", 3, 4, u'i'},
        {u"\uFF13+\uFF14i", 3, 4, u'i'},
    };
    for (const ParseCase& c : cases) {
        // The starting values differ from the expected ones of every case, so an output that the
        // parser leaves unset fails the comparison.
        double re = 99, im = 99;
        char16_t s = 9;
        ASSERT_EQ(1, ParseComplex(c.text, &re, &im, &s)) << U8(c.text);
        EXPECT_DOUBLE_EQ(c.re, re) << U8(c.text);
        EXPECT_DOUBLE_EQ(c.im, im) << U8(c.text);
        EXPECT_EQ(c.suffix, s) << U8(c.text);
    }
}

// A second part needs its suffix, the suffix must be lower case and last, and a sign must stand
// between the parts. A null text is refused with 0 like the others. The outputs are not looked at
// after a refusal.
TEST_F(FunctionsTest, ParseComplexRefuses) {
    static const char16_t* const bad[] = {u"3+4", u"3+4I", u"4i5", u"3 4i", u"+", u"", u"3+4ix", u"."};
    double re, im;
    char16_t s;
    for (const char16_t* t : bad) EXPECT_EQ(0, ParseComplex(t, &re, &im, &s)) << U8(t);
    EXPECT_EQ(0, ParseComplex(nullptr, &re, &im, &s));
}

// A zero imaginary part is dropped and a coefficient of 1 is not written. An omitted suffix
// argument means i, while an empty text is #VALUE!. DELTA has no tolerance of its own: 1+1E-16
// already rounds to 1 as a double, but 1E-300 stays different from 0.
TEST_F(FunctionsTest, ComplexAndSteps) {
    static const FormulaCase cases[] = {
        {u"=COMPLEX(3,4)", "\"3+4i\""},
        {u"=COMPLEX(3,-1,\"j\")", "\"3-j\""},
        {u"=COMPLEX(0,0)", "\"0\""},
        {u"=COMPLEX(1.5,0)", "\"1.5\""},
        {u"=COMPLEX(0,1)", "\"i\""},
        {u"=COMPLEX(0,-2.5,\"j\")", "\"-2.5j\""},
        {u"=COMPLEX(1,1,\"k\")", "#VALUE!"},
        {u"=COMPLEX(1,1,\"I\")", "#VALUE!"},
        {u"=COMPLEX(1,2,)", "\"1+2i\""},
        {u"=COMPLEX(1,1,\"\")", "#VALUE!"},
        {u"=COMPLEX(1,1,#N/A)", "#N/A"},
        {u"=DELTA(1,1+1E-16)", "1"},
        {u"=DELTA(0,1E-300)", "0"},
        {u"=DELTA(5)", "0"},
        {u"=DELTA(0)", "1"},
        {u"=GESTEP(-1)", "0"},
        {u"=GESTEP(2,2)", "1"},
    };
    CHECK_CASES(cases);
}

TEST_F(FunctionsTest, ComplexWithDecimalComma) {
    // Set before the calls, since both reading and writing the number must follow the decimal
    // comma.
    DecimalSeparator = u',';
    ListSeparator = u';';
    double re, im;
    char16_t s;
    ASSERT_EQ(1, ParseComplex(u"1,5+2i", &re, &im, &s));
    EXPECT_DOUBLE_EQ(1.5, re);
    CellValue v{};
    // Suffix 0, which the parser gives for a plain real number, is written as i here because the
    // imaginary part is not zero.
    SetComplexResult(1.5, 2, 0, &v);
    EXPECT_EQ("\"1,5+2i\"", Show(&v));
    ClearValue(&v);
}

TEST_F(FunctionsTest, Convert) {
    // A change in the number of units has to be carried into this count.
    EXPECT_EQ(1258, UnitTableCount());
    // Prefixes scale with the unit: km2 is 1000 squared, and kibyte is 1024 times 8 bits. Names
    // are case-sensitive, so KG is unknown. The other unit decides an ambiguous name: pc is a
    // parsec against m but a picocalorie against J.
    static const FormulaCase cases[] = {
        {u"=CONVERT(100,\"C\",\"F\")", "212"},       {u"=CONVERT(0,\"cel\",\"K\")", "273.15"},
        {u"=CONVERT(1,\"ft\",\"m\")", "0.3048"},     {u"=CONVERT(1,\"pc\",\"m\")", "3.08567758128155e+16"},
        {u"=CONVERT(1,\"pc\",\"J\")", "4.184e-12"},  {u"=CONVERT(1,\"Ym\",\"m\")", "1e+24"},
        {u"=CONVERT(1,\"kibyte\",\"bit\")", "8192"}, {u"=CONVERT(1,\"km2\",\"m2\")", "1000000"},
        {u"=CONVERT(1,\"kar\",\"m2\")", "100000"},   {u"=CONVERT(1,\"m\",\"g\")", "#N/A"},
        {u"=CONVERT(1,\"KG\",\"g\")", "#N/A"},       {u"=CONVERT(1,\"dm3\",\"l\")", "#N/A"},
        {u"=CONVERT(1,\"keV\",\"kev\")", "1"},       {u"=CONVERT(1,\"ev\",\"J\")", "#N/A"},
        {u"=CONVERT(#REF!,\"m\",\"m\")", "#REF!"},   {u"=CONVERT(1,\"m\",#N/A)", "#N/A"},
    };
    CHECK_CASES(cases);
    // Grams in a kilogram over grams in a pound, about 2.2046.
    CheckNear(u"=CONVERT(1,\"kg\",\"lbm\")", 1000 / 453.59237);
    // Offsets are applied in the fixed order, so the last digits show.
    EXPECT_NEAR(1.25, atof(Eval(u"=CONVERT(1,\"Reau\",\"C\")", 20, 20).c_str()), 1e-12);
}

} // namespace

using ComplexTest = FunctionsTest;

// Numbers are taken as real values, but TRUE is refused with #NUM!, and an error argument comes
// back unchanged. The real part has to come first, so "4i+3" fails.
TEST_F(ComplexTest, PartsAndParsing) {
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

// For the exact division, multiplying by the conjugate gives 3380+8112i over 676, hence 5+12i.
// Mixed suffixes end in #VALUE! for IMSUB but #NUM! for IMDIV. The square of i keeps its tiny
// imaginary rest, which is not rounded away.
TEST_F(ComplexTest, ComplexResults) {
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
    // A2 stays empty between the two values. It leaves the sum at 3+i but makes the product 0,
    // where 2 times 1+i alone would give 2+2i.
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
