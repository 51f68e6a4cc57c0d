/*
 * Checks the functions that measure, move or build references. Cells are filled with distinct
 * values, so that a result shows which cells were reached. Wrapping a call in ROW, ROWS, COLUMN or
 * AREAS shows that it yields a reference and not just the value found there.
 */
#include "tests/functions/fixture.h"

using RefsTest = FunctionsTest;

TEST_F(RefsTest, RowsAndRowNumbers) {
    // Swapped corners, as in C4:A1, still count 4 rows. ROW of a range is an array, here 3, 4 and
    // 5, which sums to 12. A union gives #REF!, a span of sheets #VALUE!.
    CheckAll({{u"=ROWS(A1:C4)", "4"},
              {u"=ROWS(C4:A1)", "4"},
              {u"=ROWS({1,2;3,4;5,6})", "3"},
              {u"=ROWS(7)", "1"},
              {u"=ROWS(\"x\")", "#VALUE!"},
              {u"=ROWS(#N/A)", "#N/A"},
              {u"=ROWS((A1,B2))", "#REF!"},
              {u"=ROWS(Sheet1:Sheet2!A1:A3)", "#VALUE!"},
              {u"=ROWS(Sheet2!A1:A3)", "3"},
              {u"=ROW(B3)", "3"},
              {u"=SUM(ROW(B3:B5))", "12"},
              {u"=INDEX(ROW(B3:B5),3)", "5"},
              {u"=ROWS(ROW(B3:B5))", "3"},
              {u"=ROW((A1,B2))", "#REF!"},
              {u"=ROW(5)", "#VALUE!"},
              {u"=ROW({1,2})", "#VALUE!"},
              {u"=ROW(Sheet2!D9)", "9"},
              {u"=ROW(Sheet1:Sheet2!A1)", "#VALUE!"}});
    // Eval takes a zero-based position, so row 6 is reported as 7.
    EXPECT_EQ("7", Eval(u"=ROW()", 6, 2));
}

TEST_F(RefsTest, Offset) {
    Put(1, 1, 42);
    Put(2, 0, 1);
    Put(2, 1, 2);
    Put(2, 2, 3);
    // A negative size extends up or left from the moved corner: C3 with width -3 covers A3:C3, sum
    // 6. Leaving the sheet on any side is #REF!, and so is 1E+300, which no integer row could
    // hold.
    CheckAll({{u"=OFFSET(A1,1,1)", "42"},
              {u"=ROW(OFFSET(A1,1,1))", "2"},
              {u"=COLUMN(OFFSET(A1,1,1))", "2"},
              {u"=ROWS(OFFSET(A1:B2,1,0,0,3))", "2"},
              {u"=COLUMNS(OFFSET(A1:B2,1,0,0,3))", "3"},
              {u"=SUM(OFFSET(A1:B2,1,0,0,3))", "48"},
              {u"=SUM(OFFSET(A1,2,0,1,3))", "6"},
              {u"=SUM(OFFSET(C3,0,0,1,-3))", "6"},
              {u"=SUM(OFFSET(C4,0,0,-2,-1))", "3"},
              {u"=OFFSET(A1,-1,0)", "#REF!"},
              {u"=OFFSET(A1048576,1,0)", "#REF!"},
              {u"=OFFSET(A1,0,16384)", "#REF!"},
              {u"=OFFSET(A1,0,0,1,-2)", "#REF!"},
              {u"=OFFSET(A1,1E+300,0)", "#REF!"},
              {u"=OFFSET(5,1,1)", "#REF!"},
              {u"=OFFSET(#N/A,1,1)", "#REF!"},
              {u"=OFFSET(A1,\"x\",0)", "#VALUE!"},
              {u"=OFFSET(A1,#DIV/0!,0)", "#DIV/0!"},
              {u"=ROW(OFFSET(Sheet2!A1,4,0))", "5"}},
             5, 10);
}

TEST_F(RefsTest, Indirect) {
    Put(1, 1, 42);
    Put(1, 2, 7);
    Put(0, 0, 5);
    PutText(0, 3, u"B2");
    // Row 2, column 3 is C2, so this text reads 7 when the second argument is FALSE or 0.
    PutText(1, 3, u"R2C3");
    PutText(2, 3, u"no ref");
    // Two areas on one sheet form a union whose sum is 5 + 42 = 47; the next text mixes two sheets
    // and gives #REF!.
    PutText(3, 3, u"A1,B2");
    PutText(4, 3, u"Sheet1!A1,Sheet2!B2");
    // The fourth argument selects the second sheet, so B2 is 9 there and stays 42 on the first.
    Put(1, 1, 9, 1);
    PutText(5, 3, u"Sheet2!B2");
    CheckAll({{u"=INDIRECT(D1)", "42"},
              {u"=INDIRECT(D2,FALSE)", "7"},
              {u"=INDIRECT(\"R2C3\",0)", "7"},
              {u"=INDIRECT(D3)", "#REF!"},
              {u"=AREAS(INDIRECT(D4))", "2"},
              {u"=SUM(INDIRECT(D4))", "47"},
              {u"=INDIRECT(D5)", "#REF!"},
              {u"=INDIRECT(D6)", "9"},
              {u"=INDIRECT(#N/A)", "#N/A"},
              {u"=INDIRECT(D1,\"x\")", "#VALUE!"},
              {u"=ROWS(INDIRECT(\"A1:A4\"))", "4"},
              // A workbook that is not open and cannot be opened.
              {u"=INDIRECT(\"[NoSuchBook.xlsx]Sheet1!A1\")", "#N/A"}},
             10, 10);
}
