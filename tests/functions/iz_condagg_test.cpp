/*
 * Checks the conditional sums, maxima and minima over cells filled by each test, including
 * mismatched range sizes and criteria without a partner.
 */
#include "tests/functions/iz_fixture.h"

using CondAggTest = IzFixture;

TEST_F(CondAggTest, Sumif) {
    for (i32 r = 0; r < 4; ++r) {
        Put(r, 0, r + 1);
        Put(r, 1, 10 * (r + 1));
    }
    // The error in A5 must not spoil the sums: over A:A, "<>3" adds 1 + 2 + 4 = 7.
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

TEST_F(CondAggTest, SumifsMaxifsMinifs) {
    // Text criteria ignore case, so "y" picks the first two rows and the sum is 5 - 2 = 3. With no
    // match, MAXIFS gives 0.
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
