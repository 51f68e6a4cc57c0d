/*
 * Checks the functions that return or reshape arrays: sorting, duplicates, taking, flattening,
 * stacking, wrapping and trimming. CheckArrays evaluates a formula as an array formula and
 * compares the whole result as text, with commas between columns, semicolons between rows and
 * "empty" for an empty element. Other tests call a function body directly, ask for the reference a
 * formula yields, or build an array through FillArrayInOrder. The last test evaluates the same
 * formulas in plain cells, where bare references intersect with the row of the formula.
 */
#include <cmath>

#include "functions/arrays.h"
#include "tests/functions/fixture.h"

namespace {

class DynArrayTest : public FunctionsTest {
  protected:
    // Whole results, as an array formula over a range sees them.
    void CheckArrays(std::initializer_list<FormulaCase> cases) {
        // The formula stands in row 31, column 31 (both count from 0), clear of the cells the
        // tests fill; the final 1 asks for array evaluation. The streamed formula tells which case
        // of a table failed.
        for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 30, 30, 0, 1)) << U8(c.formula);
    }
};

TEST_F(DynArrayTest, Sort) {
    // Ascending order puts numbers before text, text before logicals and logicals before errors;
    // descending reverses that, so #N/A leads. Text compares without case and ties keep their
    // input order, as "B" before "b" shows. The index and order are cut to whole numbers, so 1.9
    // and -1.5 act as 1 and -1, and an index beyond the array gives #VALUE!.
    CheckArrays({
        {u"=SORT({3;1;2})", "{1;2;3}"},
        {u"=SORT({3;1;2},1,-1)", "{3;2;1}"},
        {u"=SORT({1,2;0,5;7,3},2)", "{1,2;7,3;0,5}"},
        {u"=SORT({1,2;0,5;7,3},2,-1)", "{0,5;7,3;1,2}"},
        {u"=SORT({\"b\";1;TRUE;\"a\"})", "{1;\"a\";\"b\";TRUE}"},
        {u"=SORT({\"b\";1;TRUE;\"a\";#N/A;FALSE},1,-1)", "{#N/A;TRUE;FALSE;\"b\";\"a\";1}"},
        {u"=SORT({\"B\";\"a\";\"b\";\"A\"})", "{\"a\";\"A\";\"B\";\"b\"}"},
        {u"=SORT({3,1,2},1,1,TRUE)", "{1,2,3}"},
        {u"=SORT({3,1,2;\"c\",\"a\",\"b\"},1,-1,TRUE)", "{3,2,1;\"c\",\"b\",\"a\"}"},
        {u"=SORT({2;1},1.9,-1.5)", "{2;1}"},
        {u"=SORT(NA())", "{#N/A}"},
        {u"=SORT(5)", "{5}"},
        {u"=SORT({1,2},3)", "#VALUE!"},
        {u"=SORT({1,2},0)", "#VALUE!"},
        {u"=SORT({1;2},1,0)", "#VALUE!"},
        {u"=SORT({1;2},1,2)", "#VALUE!"},
        {u"=SORT({1;2},\"x\")", "#VALUE!"},
        {u"=SORT({1;2},#DIV/0!)", "#DIV/0!"},
        {u"=SORT({1;2},1,1,\"x\")", "#VALUE!"},
        {u"=SORT({1;2},1,1,#NUM!)", "#NUM!"},
    });
    // Empty cells sort last in both orders.
    Put(0, 0, 2);
    // A2 stays empty between 2 and 1, so the gap has to move to the end whichever way the numbers
    // run.
    Put(2, 0, 1);
    CheckArrays({{u"=SORT(A1:A3)", "{1;2;empty}"}, {u"=SORT(A1:A3,1,-1)", "{2;1;empty}"}});
}

TEST_F(DynArrayTest, SortBy) {
    // With keys {2;1;2}, "b" comes first, and "a" and "c" tie. The tie keeps the input order in
    // the first case; in the second the further key {1;1;0} puts "c" ahead. An omitted order means
    // ascending. A key of one row sorts columns instead of rows: {3,1,2} takes columns 2, 3, 1. A
    // key whose length does not fit the array gives #VALUE!.
    CheckArrays({
        {u"=SORTBY({\"a\";\"b\";\"c\"},{2;1;2})", "{\"b\";\"a\";\"c\"}"},
        {u"=SORTBY({\"a\";\"b\";\"c\"},{2;1;2},1,{1;1;0})", "{\"b\";\"c\";\"a\"}"},
        {u"=SORTBY({\"a\";\"b\";\"c\"},{2;1;2},-1,{1;1;0},1)", "{\"c\";\"a\";\"b\"}"},
        {u"=SORTBY({\"a\";\"b\";\"c\"},{2;1;2},,{1;1;0},-1)", "{\"b\";\"a\";\"c\"}"},
        {u"=SORTBY({1,2;3,4},{9;1})", "{3,4;1,2}"},
        {u"=SORTBY({1,2,3;4,5,6},{3,1,2})", "{2,3,1;5,6,4}"},
        {u"=SORTBY({1,2,3;4,5,6},{3,1,2},-1)", "{1,3,2;4,6,5}"},
        {u"=SORTBY({\"a\";\"b\"},{1,2})", "#VALUE!"},
        {u"=SORTBY({\"a\";\"b\"},{1;2;3})", "#VALUE!"},
        {u"=SORTBY({\"a\";\"b\"},{1;2},1,{1;2},0)", "#VALUE!"},
        {u"=SORTBY({\"a\";\"b\"},{1;2},\"up\")", "#VALUE!"},
        {u"=SORTBY({\"a\";\"b\"},{1;2},#N/A)", "#N/A"},
        {u"=SORTBY({\"a\";\"b\"},#REF!)", "#VALUE!"},
    });
    // Direct calls hand the body an empty key and then no key at all; both have to end in #VALUE!.
    EXPECT_EQ("#VALUE!", Call(FnSORTBY, {Num(1), Empty()}));
    EXPECT_EQ("#VALUE!", Call(FnSORTBY, {Num(1)}));
}

TEST_F(DynArrayTest, Unique) {
    // The third argument keeps only lines that occur exactly once, so {1;1} leaves nothing and
    // gives #N/A. Otherwise the first of equal lines stays, as "a" does before "A". Values of
    // different types are distinct even when they look alike: 1, TRUE and "1" all remain.
    CheckArrays({
        {u"=UNIQUE({1;2;1;3})", "{1;2;3}"},
        {u"=UNIQUE({1;2;1;3},FALSE,TRUE)", "{2;3}"},
        {u"=UNIQUE({\"a\";\"A\"})", "{\"a\"}"},
        {u"=UNIQUE({1;1},FALSE,TRUE)", "#N/A"},
        {u"=UNIQUE({1,2;1,2;1,3})", "{1,2;1,3}"},
        {u"=UNIQUE({1,2,1;5,6,5},TRUE)", "{1,2;5,6}"},
        {u"=UNIQUE({1,2,1;5,6,5},TRUE,TRUE)", "{2;6}"},
        {u"=UNIQUE({1,2,1;5,6,7},TRUE)", "{1,2,1;5,6,7}"},
        {u"=UNIQUE({1;TRUE;\"1\"})", "{1;TRUE;\"1\"}"},
        {u"=UNIQUE({1;2},\"x\")", "#VALUE!"},
        {u"=UNIQUE({1;2},,#DIV/0!)", "#DIV/0!"},
    });
    EXPECT_EQ("#VALUE!", Call(FnUNIQUE, {Empty()}));
}

TEST_F(DynArrayTest, UniqueComparesEveryPairAsValuesEqualDoes) {
    // 1 equals 1 + 4 ulp and that equals 1 + 7 ulp, but 1 and 1 + 7 ulp
    // differ: the last is a duplicate of the second, which was dropped.
    double ulp = std::ldexp(1.0, -52);
    Put(0, 0, 1);
    Put(1, 0, 1 + 4 * ulp);
    Put(2, 0, 1 + 7 * ulp);
    // Column B holds the same three values in reverse, so the result has to be one line whichever
    // end of the chain comes first.
    Put(0, 1, 1 + 7 * ulp);
    Put(1, 1, 1 + 4 * ulp);
    Put(2, 1, 1);
    // Rows alike in their first column and different in the second.
    for (i32 r = 0; r < 6; ++r) {
        Put(r, 3, 5);
        // Gives the rows (5,0), (5,1), (5,2) twice. D1:E5 leaves out the last row, so there only
        // (5,2) occurs once.
        Put(r, 4, r % 3);
    }
    CheckArrays({
        {u"=ROWS(UNIQUE(A1:A3))", "1"},
        {u"=ROWS(UNIQUE(B1:B3))", "1"},
        {u"=UNIQUE(A1:A3,FALSE,TRUE)", "#N/A"},
        {u"=COLUMNS(UNIQUE(TRANSPOSE(A1:A3),TRUE))", "1"},
        {u"=UNIQUE(D1:E6)", "{5,0;5,1;5,2}"},
        {u"=UNIQUE(D1:E5,FALSE,TRUE)", "{5,2}"},
    });
    // A long column mostly empty: its empty cells are one line, so
    // thousands of distinct values take no longer than their own
    // comparisons (comparing each empty cell with every value would take
    // a billion).
    for (i32 r = 0; r < 5000; ++r) Put(r, 6, r % 2 ? r : -r);
    // G1 holds 0, so 5001 also proves that a zero and an empty cell are different lines: 5000
    // values and one line for all the empty cells. These repeat 195000 times, so the exactly-once
    // form drops them and leaves 5000.
    CheckArrays({{u"=ROWS(UNIQUE(G1:G200000))", "5001"}, {u"=ROWS(UNIQUE(G1:G200000,FALSE,TRUE))", "5000"}});
}

TEST_F(DynArrayTest, TakeAndFlatten) {
    // Negative counts take from the end, and a count beyond the size takes all there is. A
    // fraction is refused here, unlike in SORT, where it is cut. Flattening reads row by row
    // unless the third argument is TRUE, which turns {1,2;3,4} into 1, 3, 2, 4.
    CheckArrays({
        {u"=TAKE({1,2;3,4;5,6},2)", "{1,2;3,4}"},
        {u"=TAKE({1,2;3,4;5,6},-1)", "{5,6}"},
        {u"=TAKE({1,2;3,4;5,6},,-1)", "{2;4;6}"},
        {u"=TAKE({1,2;3,4;5,6},-9,9)", "{1,2;3,4;5,6}"},
        {u"=TAKE({1,2;3,4;5,6},2,-1)", "{2;4}"},
        {u"=TAKE({1,2;3,4;5,6},0)", "#VALUE!"},
        {u"=TAKE({1,2;3,4;5,6},1.5)", "#VALUE!"},
        {u"=TAKE({1,2;3,4;5,6},1,0)", "#VALUE!"},
        {u"=TAKE({1,2},#N/A)", "#N/A"},
        {u"=TOCOL({1,2;3,4})", "{1;2;3;4}"},
        {u"=TOCOL({1,2;3,4},0,TRUE)", "{1;3;2;4}"},
        {u"=TOROW({1,2;3,4})", "{1,2,3,4}"},
        {u"=TOROW({1,2;3,4},,TRUE)", "{1,3,2,4}"},
        {u"=TOCOL({1,2},\"x\")", "#VALUE!"},
        {u"=TOROW({1,2},0,#NULL!)", "#NULL!"},
    });
    Put(0, 0, 1);
    Put(1, 1, 4);
    // Option 1 leaves out empty cells, and 1.7 is cut to 1; option 2 leaves the empty cells in.
    // When nothing remains, as in C1:D2, the result is #N/A, since an array cannot have zero
    // elements.
    CheckArrays({
        {u"=TOCOL(A1:B2)", "{1;empty;empty;4}"},
        {u"=TOCOL(A1:B2,1)", "{1;4}"},
        {u"=TOROW(A1:B2,1.7)", "{1,4}"},
        {u"=TOCOL(A1:B2,2)", "{1;empty;empty;4}"},
        {u"=TOCOL(C1:D2,1)", "#N/A"},
    });
}

TEST_F(DynArrayTest, TransposeAndStack) {
    // A scalar given to TRANSPOSE comes back as a scalar, without braces. VSTACK makes the result
    // as wide as its widest argument and fills the short rows with #N/A; an omitted argument adds
    // no row.
    CheckArrays({
        {u"=TRANSPOSE({1,2,3})", "{1;2;3}"},
        {u"=TRANSPOSE({1,2,3;4,5,6})", "{1,4;2,5;3,6}"},
        {u"=TRANSPOSE(5)", "5"},
        {u"=TRANSPOSE(\"a\")", "\"a\""},
        {u"=TRANSPOSE(#DIV/0!)", "#DIV/0!"},
        {u"=VSTACK({1,2},{3})", "{1,2;3,#N/A}"},
        {u"=VSTACK(1,,2)", "{1;2}"},
        {u"=VSTACK(1,NA())", "{1;#N/A}"},
        {u"=VSTACK({1;2},{3,4;5,6},\"x\")", "{1,#N/A;2,#N/A;3,4;5,6;\"x\",#N/A}"},
    });
    Put(0, 0, 1);
    Put(0, 1, 2);
    CheckArrays({{u"=TRANSPOSE(A1:C1)", "{1;2;empty}"}, {u"=VSTACK(A1:B1,A1)", "{1,2;1,#N/A}"}});
    EXPECT_EQ("#VALUE!", Call(FnTRANSPOSE, {Empty()}));
    EXPECT_EQ("#VALUE!", Call(FnVSTACK, {Empty(), Empty()}));
    // A stack taller than a sheet is refused, not built.
    CheckArrays({{u"=ROWS(VSTACK(A1:A1048576,A1))", "#NUM!"}});
}

TEST_F(DynArrayTest, Wrap) {
    // The input must be a single row or column, so {1,2;3,4} gives #VALUE!. Five values in rows of
    // 2 leave one place over, which takes #N/A or the third argument. A wrap length beyond the
    // 1048576 rows or 16384 columns of a sheet gives #NUM!, not #VALUE!.
    CheckArrays({
        {u"=WRAPROWS({1,2,3,4,5},2)", "{1,2;3,4;5,#N/A}"},
        {u"=WRAPROWS({1,2,3,4,5},2,0)", "{1,2;3,4;5,0}"},
        {u"=WRAPCOLS({1,2,3,4,5},2)", "{1,3,5;2,4,#N/A}"},
        {u"=WRAPCOLS({1;2;3;4},2)", "{1,3;2,4}"},
        {u"=WRAPROWS({1,2},5,\"-\")", "{1,2,\"-\",\"-\",\"-\"}"},
        {u"=WRAPCOLS({1,2;3,4},2)", "#VALUE!"},
        {u"=WRAPROWS({1,2},0)", "#VALUE!"},
        {u"=WRAPROWS({1,2},1.5)", "#VALUE!"},
        {u"=WRAPROWS({1,2},#N/A)", "#N/A"},
        {u"=WRAPCOLS({1,2},\"x\")", "#VALUE!"},
        {u"=WRAPCOLS({1,2},2000000)", "#NUM!"},
        {u"=WRAPROWS({1,2},20000)", "#NUM!"},
    });
    EXPECT_EQ("#VALUE!", Call(FnWRAPCOLS, {Num(1)}));
}

TEST_F(DynArrayTest, TrimRange) {
    Put(2, 1, 1);              // B3
    PutText(4, 2, u"x");       // C5
    // A formula cell counts as filled just like a constant; its value 2 enters the sum at the end.
    PutFormula(3, 1, u"=1+1"); // B4
    Put(0, 30, 9);             // AE1, outside the columns of the range
    Put(2000, 1, 9);           // B2001, below it
    // The last argument keeps the result as a reference, so the checks see the area itself and not
    // its values. Row 41, column 41 lies outside A1:Z1000, so the formula is not part of the range
    // it trims.
    auto ref = [&](const char16_t* f) { return Eval(f, 40, 40, 0, 0, 1); };
    EXPECT_EQ("[Sheet1]B3:C5", ref(u"=TRIMRANGE(A1:Z1000)"));
    // The row and column modes are 0 for no trimming, 1 for leading, 2 for trailing and 3, the
    // default, for both. With the filled cells spanning B3:C5, mode 1 on rows moves only the top
    // edge, from 1 to 3.
    EXPECT_EQ("[Sheet1]A3:Z1000", ref(u"=TRIMRANGE(A1:Z1000,1,0)"));
    EXPECT_EQ("[Sheet1]A1:Z5", ref(u"=TRIMRANGE(A1:Z1000,2,0)"));
    EXPECT_EQ("[Sheet1]B1:C1000", ref(u"=TRIMRANGE(A1:Z1000,0,3)"));
    EXPECT_EQ("[Sheet1]A1:Z1000", ref(u"=TRIMRANGE(A1:Z1000,0,0)"));
    // Reversed corners name the same area, and 3.9 is cut to 3.
    EXPECT_EQ("[Sheet1]B3:C5", ref(u"=TRIMRANGE(Z1000:A1,3.9)"));
    // A range without any filled cell has nothing left to refer to, hence #REF!; with both modes 0
    // no trimming takes place and the area comes back as given.
    EXPECT_EQ("#REF!", ref(u"=TRIMRANGE(D1:E10)"));
    EXPECT_EQ("[Sheet1]D1:E10", ref(u"=TRIMRANGE(D1:E10,0,0)"));
    EXPECT_EQ("#VALUE!", ref(u"=TRIMRANGE(A1:Z1000,4)"));
    EXPECT_EQ("#VALUE!", ref(u"=TRIMRANGE(A1:Z1000,,-1)"));
    EXPECT_EQ("#N/A", ref(u"=TRIMRANGE(A1:Z1000,#N/A)"));
    // Only a single area on a single sheet can be trimmed: a union, a range across sheets and an
    // array constant give #VALUE!.
    EXPECT_EQ("#VALUE!", ref(u"=TRIMRANGE((A1:B2,C3))"));
    EXPECT_EQ("#VALUE!", ref(u"=TRIMRANGE(Sheet1:Sheet2!A1:B2)"));
    EXPECT_EQ("#VALUE!", ref(u"=TRIMRANGE({1,2})"));
    EXPECT_EQ("#DIV/0!", ref(u"=TRIMRANGE(1/0)"));
    // On another sheet the result keeps that sheet.
    Put(5, 5, 1, 1);
    EXPECT_EQ("[Sheet2]F6", ref(u"=TRIMRANGE(Sheet2!A1:J10)"));
    // Its value in a cell is read from the trimmed area.
    EXPECT_EQ("3", Eval(u"=ROWS(TRIMRANGE(A1:Z1000))", 40, 40));
    // B3 and B4 add 1 + 2, and the text in C5 does not count.
    EXPECT_EQ("3", Eval(u"=SUM(TRIMRANGE(A1:Z1000))", 40, 40));
}

TEST_F(DynArrayTest, SortedArrayBuild) {
    CellValue source{};
    SetEmptyArray(&source, 2, 3);
    for (double x : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) {
        CellValue* e = NewCellValue();
        SetNumber(e, x);
        // The elements go in row by row, so the 2 by 3 source is {1,2,3;4,5,6}. The array holds
        // the pointers themselves, and the test releases them only through ClearValue on the
        // source.
        CellValueArrayAppend(&source.array->elements, e);
    }
    // The indices name source lines in the order wanted, counted from 0. By columns, 2, 0, 1 turns
    // the first row 1, 2, 3 into 3, 1, 2; the same call with byColumns 0 reorders whole rows.
    SortItem items[3] = {{2, 2, nullptr}, {0, 0, nullptr}, {1, 1, nullptr}};
    CellValue out{};
    FillArrayInOrder(&out, 2, 3, &source, {.items = items, .count = 3, .byColumns = 1});
    EXPECT_EQ("{3,1,2;6,4,5}", Show(&out));
    SortItem rows[2] = {{1, 1, nullptr}, {0, 0, nullptr}};
    FillArrayInOrder(&out, 2, 3, &source, {.items = rows, .count = 2, .byColumns = 0});
    EXPECT_EQ("{4,5,6;1,2,3}", Show(&out));
    ClearValue(&out);
    ClearValue(&source);
}

// A function that gives an array hands all of it to the function around
// it, in a plain cell as in an array formula: the result does not depend on
// the row the formula stands in.  A reference outside such a call keeps
// its implicit intersection.
TEST_F(DynArrayTest, ArrayResultsReachTheirCallerWholeInAPlainCell) {
    for (i32 r = 0; r < 5; ++r) Put(r, 0, r + 1); // A1:A5 = 1..5
    // The sums show that the whole array arrives: values above 2 give 3 + 4 + 5 = 12, and the
    // distinct remainders 1 and 0 give 1. A single intersected element would give a different
    // result.
    const FormulaCase kWhole[] = {
        {u"=SUM(FILTER(A1:A5,A1:A5>2))", "12"},
        {u"=SUM(FILTER(A1:A5,(A1:A5>1)*(A1:A5<5)))", "9"},
        {u"=SUM(FILTER(A1:A5,MOD(A1:A5,2)=1))", "9"},
        {u"=SUM(FILTER(A1:A5,IF(A1:A5>3,TRUE,FALSE)))", "9"},
        {u"=ROWS(FILTER(A1:A5,A1:A5>2))", "3"},
        {u"=SUM(SORT(A1:A5*2))", "30"},
        {u"=INDEX(SORT(A1:A5,1,-1),1)", "5"},
        {u"=INDEX(SORTBY(A1:A5,-A1:A5),1)", "5"},
        {u"=SUM(UNIQUE(MOD(A1:A5,2)))", "1"},
        {u"=SUM(SEQUENCE(3))", "6"},
        {u"=COUNT(RANDARRAY(2,3))", "6"},
        {u"=SUM(TAKE(SORT(A1:A5+0,1,-1),2))", "9"},
        {u"=SUM(TOCOL(A1:A5^2))", "55"},
    };
    for (const FormulaCase& c : kWhole) {
        // Rows 0, 2 and 4 stand beside the data in A1:A5, while 6 and 40 lie below it, where an
        // intersection would yield #VALUE!. The formula sits in column C and so does not overlap
        // the data.
        for (i32 row : {0, 2, 4, 6, 40})
            EXPECT_EQ(c.expected, Eval(c.formula, row, 2)) << U8(c.formula) << " in row " << row + 1;
        // An array formula in one cell shows the element of a 1 x 1 result.
        std::string array = Eval(c.formula, 6, 2, 0, 1);
        // Only a result without separators, such as {12}, loses its braces; a larger array keeps
        // them and then fails the comparison.
        if (array.front() == '{' && array.find_first_of(",;") == std::string::npos)
            array = array.substr(1, array.size() - 2);
        EXPECT_EQ(c.expected, array) << U8(c.formula) << " as an array formula";
    }
    // Plain references still meet the calling cell's row.
    const struct {
        const char16_t* formula;
        i32 row;
        const char* expected;
    } kIntersected[] = {
        {u"=A1:A5*2", 2, "6"},
        {u"=SUM(A1:A5*2)", 3, "8"},
        {u"=A1:A5*2", 7, "#VALUE!"},
        {u"=IF(A1:A5>2,1,0)", 1, "0"},
    };
    // In row index 3 the formula meets A4 = 4, so SUM(A1:A5*2) gives 8 and not 30; in row index 7
    // no cell of A1:A5 shares the row, which gives #VALUE!.
    for (const auto& c : kIntersected) EXPECT_EQ(c.expected, Eval(c.formula, c.row, 2)) << U8(c.formula);
}

} // namespace
