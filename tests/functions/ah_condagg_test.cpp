/*
 * Evaluates the conditional counts and averages over small mixed ranges of numbers, texts,
 * booleans and blanks. Each test fills its cells first and then runs a table of formulas, so the
 * expected results depend on the type of each cell as well as on its value.
 */
#include "tests/functions/ah_fixture.h"

namespace {

TEST_F(AhFunctionsTest, CountIf) {
    Put(0, 0, 1);          // A1
    Put(1, 0, 2);          // A2
    PutText(2, 0, u"2");   // A3
    PutBool(3, 0, 1);      // A4
    PutText(5, 1, u"z");   // B6: the last used row reaches row 6
    PutText(0, 2, u"apple");  // C1
    PutText(1, 2, u"Avocado");  // C2
    PutText(0, 3, u"b");   // D1
    // The criterion 2 matches both the number and the text "2", but ">1" compares numbers only and
    // finds one. "<>" counts the four filled cells and "=" the blank A5 and A6. A blank criterion
    // cell does not match blanks, and patterns ignore case.
    static const AhCase cases[] = {
        {u"=COUNTIF(A1:A5,2)", "2"},
        {u"=COUNTIF(A1:A5,\">1\")", "1"},
        {u"=COUNTIF(A1:A5,\"<>\")", "4"},
        {u"=COUNTIF(A1:A5,\"\")", "1"},
        {u"=COUNTIF(A1:A5,F9)", "0"},
        {u"=COUNTIF(C1:D2,\"a*\")", "2"},
        {u"=COUNTIF(A1:A6,\"=\")", "2"},
        {u"=COUNTIF({1,2},1)", "#REF!"},
        {u"=COUNTIFS(A1:A3,\">0\",B1:B4,\">0\")", "#VALUE!"},
        {u"=COUNTIFS(A1:A3,\">0\",B1:B3)", "#VALUE!"},
        {u"=COUNTIFS(A1:A3,\">0\",,)", "2"},
        {u"=COUNTIFS(A1:A4,\">0\",A1:A4,\"<2\")", "1"},
    };
    AH_CHECK(cases);
}

TEST_F(AhFunctionsTest, AverageIf) {
    Put(0, 0, 1);           // A1
    Put(1, 0, 5);           // A2
    Put(2, 0, 3);           // A3
    PutText(0, 1, u"y");    // B1
    PutText(1, 1, u"y");    // B2
    PutText(2, 1, u"n");    // B3
    Put(0, 2, 10);          // C1
    PutText(1, 2, u"t");    // C2
    Put(2, 2, 30);          // C3
    PutText(0, 3, u"x");    // D1
    PutText(1, 3, u"x");    // D2
    PutText(2, 3, u"x");    // D3
    // The average range C1 is stretched to the shape of A1:A3. The text in C2 is left out of both
    // sum and count, so the result is (10 + 30) / 2 = 20.
    static const AhCase cases[] = {
        {u"=AVERAGEIF(A1:A3,\">0\",C1)", "20"},
        {u"=AVERAGEIF(A1:A3,\">2\")", "4"},
        {u"=AVERAGEIF(A1:A3,\">9\")", "#DIV/0!"},
        {u"=AVERAGEIF(#N/A,1)", "#N/A"},
        {u"=AVERAGEIF(5,1)", "#VALUE!"},
        {u"=AVERAGEIFS(C1:C3,D1:D3,\"x\",B1:B3,\"y\")", "10"},
        {u"=AVERAGEIFS(A1:A3,D1:D3,\"x\",B1:B3,\"y\")", "3"},
        {u"=AVERAGEIFS(C1:C3,D1:D2,\"x\")", "#VALUE!"},
        {u"=AVERAGEIFS(C1:C3,D1:D3)", "#VALUE!"},
        {u"=AVERAGEIFS(C1:C3,D1:D3,\"q\")", "#DIV/0!"},
    };
    AH_CHECK(cases);
}

}  // namespace
