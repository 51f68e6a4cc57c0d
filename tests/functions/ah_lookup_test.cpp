/*
 * Runs reference and lookup functions from tables of formula text and expected printed result. The
 * first test covers addresses, areas, CHOOSE and column numbers without filling a cell; the second
 * fills two rows and searches them with HLOOKUP. Texts print in quotes and arrays in braces, so a
 * number and a text that look alike stay distinct.
 */
#include "tests/functions/ah_fixture.h"

namespace {

TEST_F(AhFunctionsTest, AddressAreasChooseColumns) {
    // Column 28 is 26 + 2, hence AB, and 16385 is one past the last column, XFD. CHOOSE drops the
    // fraction of its index, so 2.9 picks the second value, 20.
    static const AhCase cases[] = {
        {u"=ADDRESS(1,1)", "\"$A$1\""},            {u"=ADDRESS(1,1,4,FALSE)", "\"R[1]C[1]\""},
        {u"=ADDRESS(5,28,2)", "\"AB$5\""},         {u"=ADDRESS(1,1,7)", "\"A1\""},
        {u"=ADDRESS(1,1,7,FALSE)", "\"R1C1\""},    {u"=ADDRESS(0,1)", "#VALUE!"},
        {u"=ADDRESS(1,16385)", "#VALUE!"},         {u"=ADDRESS(1,1,1,TRUE,\"my sheet\")", "\"'my sheet'!$A$1\""},
        {u"=ADDRESS(1,1,1,TRUE,\"S\")", "\"S!$A$1\""}, {u"=ADDRESS(1,1,1,TRUE,\"\")", "\"!$A$1\""},
        {u"=ADDRESS(1,1,1,TRUE,\"[my book]S\")", "\"'[my book]S'!$A$1\""},
        {u"=ADDRESS(#N/A,1)", "#N/A"},
        {u"=AREAS((A1,B2:C3,D4))", "3"},           {u"=AREAS(A1:B2)", "1"},   {u"=AREAS(#N/A)", "#REF!"},
        {u"=CHOOSE(2.9,10,20,30)", "20"},          {u"=CHOOSE(0,10)", "#VALUE!"}, {u"=CHOOSE(3,10,20)", "#VALUE!"},
        {u"=COLUMN()", "21"},                      {u"=COLUMN(C1:E1)", "{3,4,5}"},
        {u"=COLUMN((A1,B2))", "#REF!"},            {u"=COLUMNS(5)", "1"},     {u"=COLUMNS(\"x\")", "#VALUE!"},
        {u"=COLUMNS(B1:D9)", "3"},                 {u"=COLUMNS({1,2;3,4})", "2"},
        {u"=GETPIVOTDATA(\"a\",A1)", "#N/A"},      {u"=GETPIVOTDATA(#DIV/0!,A1)", "#DIV/0!"},
    };
    // The formula's cell has column index 20 counted from 0, so COLUMN() without an argument shows
    // 21.
    for (const AhCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
}

TEST_F(AhFunctionsTest, Hlookup) {
    Put(0, 0, 5);            // A1
    // The keys 5, 1, 3 are out of order on purpose: looking up 4 must still land on C1 and give
    // 30, where a scan stopping at the first larger key would end at A1.
    Put(0, 1, 1);            // B1 (unsorted)
    Put(0, 2, 3);            // C1
    // Numbers and texts are matched apart: 9 lands on the 3 before this text, and "b" lands on
    // apple.
    PutText(0, 3, u"apple"); // D1
    Put(1, 0, 50);           // A2
    Put(1, 1, 10);           // B2
    Put(1, 2, 30);           // C2
    PutText(1, 3, u"fruit"); // D2
    // With FALSE the match is exact but ignores case and takes wildcards, so both "a*" and "APPLE"
    // find D1.
    static const AhCase cases[] = {
        {u"=HLOOKUP(4,A1:D2,2)", "30"},
        {u"=HLOOKUP(9,A1:D2,2)", "30"},
        {u"=HLOOKUP(0,A1:D2,2)", "#N/A"},
        {u"=HLOOKUP(5,A1:D2,2,FALSE)", "50"},
        {u"=HLOOKUP(\"a*\",A1:D2,2,FALSE)", "\"fruit\""},
        {u"=HLOOKUP(\"APPLE\",A1:D2,2,FALSE)", "\"fruit\""},
        {u"=HLOOKUP(\"b\",A1:D2,2)", "\"fruit\""},
        {u"=HLOOKUP(5,A1:D9,3)", "#REF!"},
        {u"=HLOOKUP(5,A1:D2,0)", "#VALUE!"},
        {u"=HLOOKUP(2,{1,2;\"a\",\"b\"},2)", "\"b\""},
        {u"=HLOOKUP(#N/A,A1:D2,2)", "#N/A"},
        {u"=HLOOKUP(1,\"x\",2)", "#N/A"},
    };
    AH_CHECK(cases);
}

}  // namespace
