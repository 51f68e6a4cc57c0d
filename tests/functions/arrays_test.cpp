/*
 * Checks array functions at two levels: whole formulas run through the evaluator and compared as
 * text, and the search, comparison and reordering helpers called directly on a CellValue. The
 * formula test is a table, so a new case is one more pair of formula and expected text. The helper
 * test builds one ascending row of 10, 20, 30 and hands it to the helpers in turn, so that row is
 * cleared only at the end.
 */
#include "functions/arrays.h"
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, ArrayShaping) {
    static const FormulaCase cases[] = {
        {u"=CHOOSECOLS({1,2,3;4,5,6;7,8,9},3,1,3)", "{3,1,3;6,4,6;9,7,9}"},
        {u"=CHOOSECOLS({1,2,3},0)", "#VALUE!"},
        {u"=CHOOSECOLS({1,2,3},-1)", "#VALUE!"},
        {u"=CHOOSECOLS({1,2,3},4)", "#VALUE!"},
        {u"=CHOOSEROWS({1,2;3,4;5,6},3,1)", "{5,6;1,2}"},
        {u"=DROP({1,2;3,4;5,6;7,8},1)", "{3,4;5,6;7,8}"},
        {u"=DROP({1,2;3,4;5,6;7,8},-1)", "{1,2;3,4;5,6}"},
        {u"=DROP({1,2;3,4;5,6;7,8},1.5)", "#VALUE!"},
        {u"=DROP({1,2;3,4;5,6;7,8},4)", "#VALUE!"},
        {u"=DROP({1,2;3,4;5,6;7,8},-4)", "#VALUE!"},
        {u"=DROP({1,2;3,4},#N/A)", "#N/A"},
        {u"=DROP({1,2;3,4},,1)", "{2;4}"},
        {u"=EXPAND({1,2;3,4},3,4)", "{1,2,#N/A,#N/A;3,4,#N/A,#N/A;#N/A,#N/A,#N/A,#N/A}"},
        {u"=EXPAND({1,2;3,4},3,3,0)", "{1,2,0;3,4,0;0,0,0}"},
        {u"=EXPAND({1,2;3,4},1)", "#VALUE!"},
        {u"=EXPAND({1},2000000,1)", "#NUM!"},
        {u"=FILTER({1,2;3,4;5,6},{TRUE;FALSE;TRUE})", "{1,2;5,6}"},
        {u"=FILTER({1,2;3,4;5,6},{FALSE;FALSE;FALSE})", "#N/A"},
        {u"=FILTER({1,2;3,4;5,6},{FALSE;FALSE;FALSE},\"none\")", "\"none\""},
        {u"=FILTER({1,2;3,4;5,6},{TRUE;FALSE})", "#VALUE!"},
        {u"=FILTER({1,2,3;4,5,6},{1,0,1})", "{1,3;4,6}"},
        {u"=HSTACK({1;2},{3,4;5,6;7,8})", "{1,3,4;2,5,6;#N/A,7,8}"},
        {u"=HSTACK({1},,2)", "{1,2}"},
    };
    for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20, 0, 1)) << U8(c.formula);
}

TEST_F(FunctionsTest, LookupSearchModes) {
    CellValue arr{};
    SetEmptyArray(&arr, 1, 3);
    for (double x : {10.0, 20.0, 30.0}) {
        CellValue* e = NewCellValue();
        SetNumber(e, x);
        CellValueArrayAppend(&arr.array->elements, e);
    }
    CellValue v{};
    // 25 is not in the row, so the third argument decides: -1 gives index 1 (20, the next lower),
    // 1 gives index 2 (30, the next higher) and 0 gives -1.
    SetNumber(&v, 25);
    EXPECT_EQ(1, LookupSearch(&v, &arr, -1, 1));
    EXPECT_EQ(1, LookupSearch(&v, &arr, -1, 2));
    EXPECT_EQ(2, LookupSearch(&v, &arr, 1, 1));
    EXPECT_EQ(2, LookupSearch(&v, &arr, 1, 2));
    EXPECT_EQ(-1, LookupSearch(&v, &arr, 0, 1));
    EXPECT_EQ(-1, LookupSearch(&v, &arr, 0, 3));
    SetNumber(&v, 20);
    EXPECT_EQ(1, LookupSearch(&v, &arr, 0, -1));
    EXPECT_EQ(1, LookupSearch(&v, &arr, 0, 2));
    EXPECT_EQ(1, ArrayColumnsEqual(&arr, 1, 1));
    EXPECT_EQ(0, ArrayColumnsEqual(&arr, 0, 1));
    // The second field names the source column for each place, so 2, 0, 1 turns 10, 20, 30 into
    // 30, 10, 20.
    SortItem items[3] = {{0, 2, nullptr}, {0, 0, nullptr}, {0, 1, nullptr}};
    CellValue out{};
    FillArrayInOrder(&out, 1, 3, &arr, {.items = items, .count = 3, .byColumns = 1});
    EXPECT_EQ("{30,10,20}", Show(&out));
    ClearValue(&out);
    ClearValue(&arr);
}

} // namespace
