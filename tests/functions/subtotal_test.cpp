#include "tests/functions/fixture.h"

using SubtotalTest = FunctionsTest;

TEST_F(SubtotalTest, NestedSubtotalsAndNumbers) {
    for (i32 r = 0; r < 4; ++r) Put(r, 0, r + 1);
    PutFormula(4, 0, u"=SUBTOTAL(9,A1:A4)");
    Put(0, 1, 1);
    PutText(1, 1, u"x");
    PutError(2, 1, ErrNA);
    PutText(0, 2, u"t");
    CheckAll({{u"=SUBTOTAL(9,A1:A10)", "10"},
              {u"=SUBTOTAL(9.9,A1:A3)", "6"},
              {u"=SUBTOTAL(0,A1:A3)", "#VALUE!"},
              {u"=SUBTOTAL(12,A1:A3)", "#VALUE!"},
              {u"=SUBTOTAL(100.5,A1)", "#VALUE!"},
              {u"=SUBTOTAL(9,{1,2,3})", "#VALUE!"},
              {u"=SUBTOTAL(9,Sheet1:Sheet2!A1)", "#VALUE!"},
              {u"=SUBTOTAL(3,B1:B3)", "3"},
              {u"=SUBTOTAL(2,B1:B3)", "#N/A"},
              {u"=SUBTOTAL(1)", "#DIV/0!"},
              {u"=SUBTOTAL(9)", "0"},
              {u"=SUBTOTAL(7,A1)", "#DIV/0!"},
              {u"=SUBTOTAL(11,A1)", "0"},
              {u"=SUBTOTAL(4,C1:C3)", "0"},
              {u"=SUBTOTAL(1,A1:A4)", "2.5"},
              {u"=SUBTOTAL(6,A1:A4)", "24"},
              {u"=SUBTOTAL(5,A1:A4)", "1"},
              {u"=SUBTOTAL(10,A1:A4)", "1.66666666666667"}});
}

TEST_F(SubtotalTest, RowsHiddenByHand) {
    for (i32 r = 0; r < 4; ++r) Put(r, 0, r + 1);
    i32 span[2] = {2, 3};
    HideRowsInSpan(Grid(), span);
    CheckAll({{u"=SUBTOTAL(9,A1:A4)", "10"}, {u"=SUBTOTAL(109,A1:A4)", "3"}, {u"=SUBTOTAL(103,A1:A4)", "2"}});
}
