/*
 * Checks the conditional counts, sums, averages and extremes by filling a few cells and comparing
 * formulas with the text of their result. The Put helpers take row and column from zero, so (2, 0)
 * is A3. Each test's expected values depend on the cells placed at its top, so changing one of
 * those can alter several cases.
 */
#include "tests/functions/fixture.h"

namespace {

// The criterion 2 matches the number and the text "2", while ">1" takes numbers only and skips the
// text and TRUE. Text patterns ignore case, so "a*" finds Avocado too. An empty cell as criterion
// does not match the empty A5, though "" does. Criteria areas of different sizes give #VALUE!.
TEST_F(FunctionsTest, CountIf) {
    Put(0, 0, 1);              // A1
    Put(1, 0, 2);              // A2
    PutText(2, 0, u"2");       // A3
    PutBool(3, 0, 1);          // A4
    PutText(5, 1, u"z");       // B6: the last used row reaches row 6
    PutText(0, 2, u"apple");   // C1
    PutText(1, 2, u"Avocado"); // C2
    PutText(0, 3, u"b");       // D1
    static const FormulaCase cases[] = {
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
    CHECK_CASES(cases);
}

// A single cell as average range grows to the size of the tested area: C1 stands for C1:C3, where
// the text in C2 is skipped and (10+30)/2 is 20. No matching number ends in #DIV/0!.
TEST_F(FunctionsTest, AverageIf) {
    Put(0, 0, 1);        // A1
    Put(1, 0, 5);        // A2
    Put(2, 0, 3);        // A3
    PutText(0, 1, u"y"); // B1
    PutText(1, 1, u"y"); // B2
    PutText(2, 1, u"n"); // B3
    Put(0, 2, 10);       // C1
    PutText(1, 2, u"t"); // C2
    Put(2, 2, 30);       // C3
    PutText(0, 3, u"x"); // D1
    PutText(1, 3, u"x"); // D2
    PutText(2, 3, u"x"); // D3
    static const FormulaCase cases[] = {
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
    CHECK_CASES(cases);
}

} // namespace

using CondAggTest = FunctionsTest;

TEST_F(CondAggTest, Sumif) {
    for (i32 r = 0; r < 4; ++r) {
        Put(r, 0, r + 1);
        Put(r, 1, 10 * (r + 1));
    }
    // The error lies inside the wider areas but must not reach their sums: criterion 3 over A1:A6
    // adds A3 and A6 to 6, and "<>3" over the column adds 1, 2 and 4.
    PutError(4, 0, ErrNA);
    Put(5, 0, 3);
    CheckAll({{u"=SUMIF(A1:A4,\">2\")", "7"},
              {u"=SUMIF(A1:A4,\">2\",B1)", "70"},
              {u"=SUMIF(A1:A6,3)", "6"},
              {u"=SUMIF(A:A,\"<>3\")", "7"},
              {u"=SUMIF({1,2},1)", "#VALUE!"},
              {u"=SUMIF(Sheet2:Sheet3!A1:A3,1)", "#VALUE!"},
              {u"=SUMIF(A1:A4,\">2\",\"x\")", "#VALUE!"},
              {u"=SUMIF(NA(),1)", "#N/A"}});
}

// "y" also matches "Y", so the first two rows give 5-2=3. With no match MAXIFS returns 0 rather
// than an error.
TEST_F(CondAggTest, SumifsMaxifsMinifs) {
    double a[] = {5, -2, 7};
    const char16_t* b[] = {u"Y", u"y", u"n"};
    double c[] = {1, 1, 0};
    for (i32 r = 0; r < 3; ++r) {
        Put(r, 0, a[r]);
        PutText(r, 1, b[r]);
        Put(r, 2, c[r]);
    }
    CheckAll({{u"=SUMIFS(A1:A3,B1:B3,\"y\",C1:C3,\">0\")", "3"},
              {u"=SUMIFS(A1:A3,B1:B4,1)", "#VALUE!"},
              {u"=SUMIFS(A1:A3,B1:B3)", "#VALUE!"},
              {u"=SUMIFS(A1:A3,{1;2;3},1)", "#REF!"},
              {u"=SUMIFS(A1:A3,B1:B3,D1)", "#VALUE!"},
              {u"=SUMIFS(A:A,C:C,0)", "7"},
              {u"=MAXIFS(A1:A3,C1:C3,5)", "0"},
              {u"=MAXIFS(A1:A3,C1:C3,\">0\")", "5"},
              {u"=MINIFS(A1:A3,C1:C3,\">0\")", "-2"}});
}

namespace {

// The empty criterion "" matches an empty cell and an empty text (a formula
// giving ""), in every function that takes criteria.
TEST_F(FunctionsTest, EmptyCriterionMatchesEmptyText) {
    PutFormula(0, 1, u"=\"\""); // B1
    PutText(1, 1, u"x");        // B2
    // Powers of ten show in the sum which rows were taken: 101 means rows 1 and 3, and the average
    // over those two is 50.5.
    Put(0, 2, 1);               // C1
    Put(1, 2, 10);              // C2
    Put(2, 2, 100);             // C3
    // The last case sets "=" apart from "": it counts the empty B3 but not the empty text in B1.
    static const FormulaCase cases[] = {
        {u"=COUNTIF(B1:B3,\"\")", "2"},
        {u"=COUNTIFS(B1:B3,\"\")", "2"},
        {u"=SUMIF(B1:B3,\"\",C1:C3)", "101"},
        {u"=SUMIFS(C1:C3,B1:B3,\"\")", "101"},
        {u"=AVERAGEIF(B1:B3,\"\",C1:C3)", "50.5"},
        {u"=AVERAGEIFS(C1:C3,B1:B3,\"\")", "50.5"},
        {u"=MAXIFS(C1:C3,B1:B3,\"\")", "100"},
        {u"=MINIFS(C1:C3,B1:B3,\"\")", "1"},
        {u"=COUNTIF(B1:B3,\"=\")", "1"},
    };
    CHECK_CASES(cases);
}

} // namespace
