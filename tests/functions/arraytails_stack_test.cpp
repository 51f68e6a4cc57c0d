// Stacking, wrapping, sorting, joining, text, complex sums and working days
// over arrays with a tail: each gives what the whole array gives.
#include <string>

#include "tests/functions/arraytails_fixture.h"

namespace {

// Runs tables of formulas through the ArrayTails fixture and checks them three ways: against
// written results over whole columns, with tails against arrays made whole, and by the work they
// cause. Each TailCase holds a formula, the second argument for At and an expected text, which is
// null where a helper does the comparing. A test that needs cells puts them before the first
// formula is evaluated, and GoogleTest makes a new fixture object for each test. The class adds
// nothing to its base; it gives these tests a suite name of their own, so that they can be run
// apart.
class StackTails : public ArrayTails {};

// Whole columns of the seven numbers: peer A's values, and #NUM! where a
// result larger than the bound must be written out place by place.
TEST_F(StackTails, WholeColumnsGiveTheValuesOfTheirCells) {
    // The results below fix the layout: A1:A5 hold 1, 2, 2, 3, 5, B2 holds 4 and C3 holds 7.
    // Column A adds up to 13 and all three columns to 24, so HSTACK(A:C*1,A:A*2) sums to 24 + 26 =
    // 50. The same numbers serve as holidays: day 1 counts as a Sunday and days 2 to 5 are taken,
    // so the five working days after it are 6, 9, 10, 11 and 12. Changing one number therefore
    // changes expected values of many kinds.
    PutSevenNumbers();
    // Three columns of 1,048,576 rows have 3,145,728 places, 3,145,721 of them empty. That count
    // is odd, so XOR(A:C=0) is TRUE. Divided by 4 it leaves 1, so that many factors i multiply to
    // i and IMPRODUCT gives 1680i. ARRAYTOTEXT sets two characters between places: 3,145,728
    // digits and 2 x 3,145,727 characters make 9,437,182. Without the *1 the empty places give no
    // digit, which leaves 7 + 6,291,454 = 6,291,461.
    const TailCase kCases[] = {
        // The tail sorts last (as one block of equal keys) and stays a tail.
        {u"=ROWS(SORTBY(Sheet2!A:C*1,Sheet2!A:A*1,-1))", 1, "1048576"},
        {u"=INDEX(SORTBY(Sheet2!A:C*1,Sheet2!A:A*1,-1),2,1)", 1, "3"},
        {u"=INDEX(SORTBY(Sheet2!A:C*1,Sheet2!A:A*1,-1),3,2)", 1, "4"},
        {u"=INDEX(SORTBY(Sheet2!A:C*1,Sheet2!A:A*1,-1,Sheet2!C:C*1,-1),3,3)", 1, "7"},
        {u"=SUM(SORTBY(Sheet2!A:C*1,Sheet2!A:A*1,-1))", 1, "24"},
        {u"=INDEX(SORTBY(Sheet2!A:C*1,Sheet2!A:A*1),1,1)", 1, "#NUM!"}, // the tail goes first
        {u"=COLUMNS(EXPAND(Sheet2!A:C*1,,4))", 1, "4"},
        {u"=SUM(EXPAND(Sheet2!A:C+1,,4,10))", 1, "13631512"},
        {u"=ROWS(EXPAND(Sheet2!A1:C1000000*1,1048576,,9))", 1, "#NUM!"},
        {u"=SUM(HSTACK(Sheet2!A:C*1,Sheet2!A:A*2))", 1, "50"},
        {u"=SUM(HSTACK(Sheet2!A:C,Sheet2!A:A))", 1, "37"},
        {u"=COUNTA(HSTACK(Sheet2!A:C*1,1))", 1, "4194304"},
        {u"=SUM(VSTACK({10,20,30},Sheet2!A1:C1000000*1))", 1, "84"},
        {u"=ROWS(VSTACK(1,Sheet2!A1:C1000000*1))", 1, "1000001"},
        {u"=ROWS(VSTACK(Sheet2!A1:C800000*1,1))", 1, "#NUM!"}, // rows after the tail
        {u"=ROWS(WRAPROWS(Sheet2!A:A*1,2))", 1, "524288"},
        {u"=INDEX(WRAPCOLS(Sheet2!A:A+1,1000,-1),5,1)", 1, "6"},
        {u"=XOR(Sheet2!A:C>2)", 1, "FALSE"},
        {u"=XOR(Sheet2!A:C>6)", 1, "TRUE"},
        {u"=XOR(Sheet2!A:C=0)", 1, "TRUE"},
        {u"=XOR(Sheet2!A:C>=0,TRUE)", 1, "TRUE"},
        {u"=XOR({TRUE,FALSE,TRUE})", 0, "FALSE"}, // an array folds whole, as OR's does
        {u"=CONCAT(IF(Sheet2!A:C>2,Sheet2!A:C,\"\"))", 1, "\"4735\""},
        {u"=LEN(CONCAT(Sheet2!A:C*1))", 1, "3145728"},
        {u"=LEN(CONCAT(Sheet2!A:C&REPT(\"x\",50)))", 1, "#NUM!"}, // a text too long to make
        {u"=TEXTJOIN(\",\",TRUE,IF(Sheet2!A:C>2,Sheet2!A:C,\"\"))", 1, "\"4,7,3,5\""},
        {u"=TEXTJOIN(\",\",FALSE,IF(Sheet2!A:C>2,Sheet2!A:C,\"\"))", 1, "#VALUE!"},
        {u"=TEXTJOIN(\"\",FALSE,IF(Sheet2!A:C>2,Sheet2!A:C,\"\"))", 1, "\"4735\""},
        {u"=LEN(ARRAYTOTEXT(Sheet2!A:C*1))", 1, "9437182"},
        {u"=LEFT(ARRAYTOTEXT(Sheet2!A:C*1,1),20)", 1, "\"{1,0,0;2,4,0;2,0,7;3\""},
        {u"=LEN(ARRAYTOTEXT(Sheet2!A:C))", 1, "6291461"},
        {u"=TEXTBEFORE(\"a-b+c\",IF(Sheet2!A:C>4,\"+\",\"-\"),2)", 1, "\"a-b\""},
        {u"=TEXTAFTER(\"a-b+c\",IF(Sheet2!A:C>4,\"+\",\"!\"))", 1, "\"c\""},
        {u"=INDEX(TEXTSPLIT(\"a-b+c\",IF(Sheet2!A:C>4,\"+\",\"-\")),1,3)", 1, "\"c\""},
        {u"=IMSUM(Sheet2!A:C*1)", 1, "\"24\""},
        {u"=IMSUM(IF(Sheet2!A:C>4,\"1+i\",\"0\"))", 1, "\"2+2i\""},
        {u"=IMPRODUCT(IF(Sheet2!A:C>0,Sheet2!A:C,\"1\"))", 1, "\"1680\""},
        {u"=IMPRODUCT(IF(Sheet2!A:C>0,Sheet2!A:C,\"i\"))", 1, "\"1680i\""},
        {u"=WORKDAY(1,5,Sheet2!A:C*1)", 1, "12"},
        {u"=WORKDAY.INTL(1,5,1,Sheet2!A:C*1)", 1, "12"},
        // A2 and A3 hold the same date: NETWORKDAYS subtracts it twice, as
        // any holiday listed twice, NETWORKDAYS.INTL once.
        {u"=NETWORKDAYS(1,50,Sheet2!A:C*1)", 1, "30"},
        {u"=NETWORKDAYS.INTL(1,50,1,Sheet2!A:C*1)", 1, "31"},
    };
    // A text result carries its own quotes and a number does not, so the table also pins the type:
    // IMSUM must give the text "24", WORKDAY the number 12. EXPECT_EQ lets the loop go on after a
    // mismatch, and the streamed formula tells which entry failed.
    for (const TailCase& c : kCases) EXPECT_EQ(c.expected, At(c.formula, c.array)) << U8(c.formula);
}

// With a tail made for every reference past the stored rows, each function
// gives to the last bit what it gives over the whole array: its errors,
// texts, booleans and errors in the arrays, and folds whose order shows.
TEST_F(StackTails, TheTailGivesWhatTheWholeArrayGives) {
    // The ranges below stop at row 40, so A1:C40 has 120 places and can also be made whole, which
    // this comparison needs. Many formulas come once over A:C and once with column D, because D
    // changes what a fold meets.
    PutMixedColumns();
    // The cases gather the shapes in which a tail is easily lost. VSTACK with #N/A last and EXPAND
    // to 45 rows put rows after the tail. HSTACK with D1:D30 has a part that ends ten rows early
    // and must be filled up. WRAPROWS by 3 does not divide the 40 places: 13 full rows leave one
    // place, so two pads follow it. A key of 39 rows, a sort order of 2 and a wrap width of 0 are
    // arguments that do not fit, where both ways must give the same error.
    const TailCase kCases[] = {
        {u"=SORTBY(Sheet2!A1:C40*1,Sheet2!A1:A40*1,-1)", 1, nullptr},
        {u"=SORTBY(Sheet2!A1:C40*1,Sheet2!A1:A40*1)", 1, nullptr},
        {u"=SORTBY(Sheet2!A1:D40,Sheet2!B1:B40*1,-1,Sheet2!A1:A40*1,1)", 1, nullptr},
        {u"=SORTBY(Sheet2!A1:C40&\"\",Sheet2!D1:D40&\"\",-1)", 1, nullptr},
        {u"=SORTBY(Sheet2!A1:C40*1,{3,1,2})", 1, nullptr},
        {u"=SORTBY(Sheet2!A1:C40*1,Sheet2!A1:A40*1,2)", 1, nullptr},
        {u"=SORTBY(Sheet2!A1:C40*1,Sheet2!A1:A39*1)", 1, nullptr},
        {u"=EXPAND(Sheet2!A1:C40*1,,5,\"p\")", 1, nullptr},
        {u"=EXPAND(Sheet2!A1:C40*1,45,4)", 1, nullptr},
        {u"=EXPAND(Sheet2!A1:C40*1,39)", 1, nullptr},
        {u"=HSTACK(Sheet2!A1:C40*1,Sheet2!D1:D40)", 1, nullptr},
        {u"=HSTACK(Sheet2!A1:C40*1,Sheet2!D1:D30)", 1, nullptr},
        {u"=HSTACK(Sheet2!A1:A20*1,Sheet2!B1:C40*2,\"x\")", 1, nullptr},
        {u"=VSTACK(Sheet2!A1:C40*1,Sheet2!D1:D40)", 1, nullptr},
        {u"=VSTACK(1,Sheet2!A1:D40,#N/A)", 1, nullptr},
        {u"=VSTACK({1,2},Sheet2!A1:C40*1)", 1, nullptr},
        {u"=WRAPROWS(Sheet2!A1:A40*1,3,\"p\")", 1, nullptr},
        {u"=WRAPCOLS(Sheet2!D1:D40,7)", 1, nullptr},
        {u"=WRAPROWS(Sheet2!A1:A40*1,0)", 1, nullptr},
        {u"=XOR(Sheet2!A1:C40>2)", 1, nullptr},
        {u"=XOR(Sheet2!A1:C40=0,FALSE)", 1, nullptr},
        {u"=XOR(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=XOR(Sheet2!A1:C40&\"\")", 1, nullptr},
        {u"=CONCAT(Sheet2!A1:D40&\"\")", 1, nullptr},
        {u"=CONCAT(IF(Sheet2!A1:C40>2,Sheet2!A1:C40,\"\"),\"-\")", 1, nullptr},
        {u"=CONCAT(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=TEXTJOIN(\",\",TRUE,IF(Sheet2!A1:C40>2,Sheet2!A1:C40,\"\"))", 1, nullptr},
        {u"=TEXTJOIN(\",\",FALSE,IF(Sheet2!A1:C40>2,Sheet2!A1:C40,\"\"))", 1, nullptr},
        {u"=TEXTJOIN({\"-\",\"+\"},FALSE,Sheet2!A1:C40&\"\")", 1, nullptr},
        {u"=TEXTJOIN(\"\",FALSE,IF(Sheet2!A1:C40>2,Sheet2!A1:C40,\"\"))", 1, nullptr},
        {u"=TEXTJOIN(\",\",TRUE,Sheet2!A1:D40&\"\")", 1, nullptr},
        {u"=TEXTJOIN(\",\",TRUE,Sheet2!A1:D40*1)", 1, nullptr},
        {u"=ARRAYTOTEXT(Sheet2!A1:D40)", 1, nullptr},
        {u"=ARRAYTOTEXT(Sheet2!A1:D40&\"\",1)", 1, nullptr},
        {u"=ARRAYTOTEXT(Sheet2!A1:A40*1,1)", 1, nullptr},
        {u"=VALUETOTEXT(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=TEXTBEFORE(\"a-b+c\",IF(Sheet2!A1:C40>4,\"+\",\"-\"),-1)", 1, nullptr},
        {u"=TEXTAFTER(\"a-b+c\",IF(Sheet2!A1:C40>4,\"+\",\"\"))", 1, nullptr},
        {u"=TEXTAFTER(\"a-b+c\",Sheet2!A1:D40*1)", 1, nullptr},
        {u"=TEXTSPLIT(\"a-b+c;d\",IF(Sheet2!A1:C40>4,\"+\",\"-\"),IF(Sheet2!A1:A40>0,\";\",\"!\"),,\"p\")", 1, nullptr},
        {u"=TEXTSPLIT(\"a1b\",Sheet2!A1:C40*1)", 1, nullptr},
        {u"=IMSUM(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=IMSUM(Sheet2!A1:C40+0.1)", 1, nullptr},
        {u"=IMSUM(IF(Sheet2!A1:C40>0,Sheet2!A1:C40,\"0.1-0.3i\"))", 1, nullptr},
        {u"=IMSUM(IF(Sheet2!A1:C40>0,\"1e300i\",\"1e308i\"))", 1, nullptr},
        {u"=IMSUM(Sheet2!A1:D40&\"\")", 1, nullptr},
        {u"=IMSUM(IF(Sheet2!A1:D40=\"a\",1,Sheet2!A1:D40))", 1, nullptr},
        {u"=IMSUM(IF(Sheet2!A1:C40>0,\"1+i\",\"2+j\"))", 1, nullptr},
        {u"=IMPRODUCT(Sheet2!A1:C40+1)", 1, nullptr},
        {u"=IMPRODUCT(Sheet2!A1:C40*0+1.1)", 1, nullptr},
        {u"=IMPRODUCT(IF(Sheet2!A1:C40>0,Sheet2!A1:C40,\"i\"))", 1, nullptr},
        {u"=IMPRODUCT(IF(Sheet2!A1:C40>0,Sheet2!A1:C40,\"1.1+0.2i\"))", 1, nullptr},
        {u"=IMPRODUCT(IF(Sheet2!A1:C40>0,\"0.5+0.5i\",\"-1\"))", 1, nullptr},
        {u"=IMPRODUCT(IF(Sheet2!A1:C40>0,Sheet2!A1:C40,\"x\"))", 1, nullptr},
        {u"=WORKDAY(1,30,Sheet2!A1:C40+8)", 1, nullptr},
        {u"=WORKDAY(60,-30,Sheet2!A1:C40+9)", 1, nullptr},
        {u"=NETWORKDAYS(1,50,Sheet2!A1:C40+8)", 1, nullptr},
        {u"=NETWORKDAYS(1,50,Sheet2!A1:D40&\"\")", 1, nullptr},
        {u"=WORKDAY(1,50,IF(Sheet2!A1:D40=\"a\",1,Sheet2!A1:D40))", 1, nullptr},
        {u"=WORKDAY.INTL(1,30,11,Sheet2!A1:C40+8)", 1, nullptr},
        {u"=NETWORKDAYS.INTL(1,50,\"0000110\",Sheet2!A1:C40+8)", 1, nullptr},
    };
    ExpectTailsGiveWholeArrays(kCases);
}

// The work grows with the stored rows, not with the height of the columns.
TEST_F(StackTails, TheWorkFollowsTheStoredRows) {
    // SORTBY, EXPAND, HSTACK and VSTACK stand inside SUM because their own results are as high as
    // the columns, and handing them back whole would mean writing out every place. VSTACK takes
    // 1,000,000 rows, so that its extra row still fits into the 1,048,576 of a sheet. In
    // NETWORKDAYS the +8 makes each empty place the date 8, inside the span from 1 to 50, where
    // the *1 cases leave the date 0 outside it.
    const TailCase kCases[] = {
        {u"=SUM(SORTBY(Sheet2!A:C*1,Sheet2!A:A*1,-1))", 1, nullptr},
        {u"=SUM(EXPAND(Sheet2!A:C*1,,4,1))", 1, nullptr},
        {u"=SUM(HSTACK(Sheet2!A:C*1,Sheet2!A:A*1))", 1, nullptr},
        {u"=SUM(VSTACK(1,Sheet2!A1:C1000000*1))", 1, nullptr},
        {u"=XOR(Sheet2!A:C>2)", 1, nullptr},
        {u"=CONCAT(IF(Sheet2!A:C>2,Sheet2!A:C,\"\"))", 1, nullptr},
        {u"=TEXTJOIN(\",\",TRUE,IF(Sheet2!A:C>2,Sheet2!A:C,\"\"))", 1, nullptr},
        {u"=TEXTJOIN(\",\",FALSE,IF(Sheet2!A:C>2,Sheet2!A:C,\"\"))", 1, nullptr},
        {u"=TEXTBEFORE(\"a-b+c\",IF(Sheet2!A:C>4,\"+\",\"-\"))", 1, nullptr},
        {u"=TEXTSPLIT(\"a-b+c\",IF(Sheet2!A:C>4,\"+\",\"-\"))", 1, nullptr},
        {u"=IMSUM(Sheet2!A:C*1)", 1, nullptr},
        {u"=IMSUM(IF(Sheet2!A:C>4,\"1+i\",\"0\"))", 1, nullptr},
        {u"=IMPRODUCT(IF(Sheet2!A:C>0,Sheet2!A:C,\"i\"))", 1, nullptr},
        {u"=IMPRODUCT(Sheet2!A:C*0+1)", 1, nullptr},
        {u"=WORKDAY(1,5,Sheet2!A:C*1)", 1, nullptr},
        {u"=NETWORKDAYS(1,50,Sheet2!A:C+8)", 1, nullptr},
        {u"=WORKDAY.INTL(1,5,1,Sheet2!A:C*1)", 1, nullptr},
        {u"=NETWORKDAYS.INTL(1,50,1,Sheet2!A:C*1)", 1, nullptr},
    };
    ExpectWorkFollowsTheStoredRows(kCases, 1, false);
}

} // namespace
