/*
 * Evaluates ENCODEURL, FIELDVALUE and FORMULATEXT formulas over a two-cell sheet and compares
 * their printed results, errors included.
 */
#include "tests/functions/ah_fixture.h"

namespace {

TEST_F(AhFunctionsTest, EncodeUrlAndFormulaText) {
    Put(0, 0, 5);                         // A1: a constant
    // FORMULATEXT needs a formula in the cell: constant A1 and empty B9 give #N/A.
    PutFormula(1, 0, u"=SUM(A1,2)");      // A2
    // Escapes follow UTF-8 bytes: U+00E9 takes two, U+1F600 four.
    static const AhCase cases[] = {
        {u"=ENCODEURL(\"a b&c\")", "\"a%20b%26c\""},
        {u"=ENCODEURL(\"\u00E9\")", "\"%C3%A9\""},
        {u"=ENCODEURL(\"\U0001F600\")", "\"%F0%9F%98%80\""},
        {u"=ENCODEURL(\"\")", "\"\""},
        {u"=ENCODEURL(#N/A)", "#N/A"},
        {u"=FIELDVALUE(1,\"x\")", "#N/A"},
        {u"=FORMULATEXT(A1)", "#N/A"},
        {u"=FORMULATEXT(B9)", "#N/A"},
        {u"=FORMULATEXT(A2)", "\"=SUM(A1,2)\""},
        {u"=FORMULATEXT(5)", "#REF!"},
    };
    AH_CHECK(cases);
}

}  // namespace
