#include "tests/functions/fixture.h"

using LogicalTest = FunctionsTest;

TEST_F(LogicalTest, IfAndItsDefaults) {
    EXPECT_EQ("0", Call(FnIF, {Bool(1)}));
    EXPECT_EQ("0", Call(FnIF, {Bool(1), Empty()}));
    EXPECT_EQ("FALSE", Call(FnIF, {Bool(0), Num(1)}));
    EXPECT_EQ("0", Call(FnIF, {Bool(0), Num(1), Empty()}));
    CheckAll({{u"=IF(TRUE)", "0"},
              {u"=IF(FALSE,1)", "FALSE"},
              {u"=IF(\"yes\",1,2)", "#VALUE!"},
              {u"=IF(NA(),1,2)", "#N/A"},
              {u"=IF(2,\"a\",\"b\")", "\"a\""},
              {u"=IF(0,\"a\",\"b\")", "\"b\""}});
}

// An empty branch gives 0 and a missing third argument FALSE, alike in a
// cell (where the evaluator runs only the branch taken) and in an array
// formula (where IF's body chooses).
TEST_F(LogicalTest, IfGivesTheSameInACellAndInAnArrayFormula) {
    // clang-format off
    const FormulaCase kCases[] = {
        {u"=IF(FALSE,1,)", "0"},
        {u"=IF(TRUE,,2)", "0"},
        {u"=IF(TRUE,)", "0"},
        {u"=IF(FALSE,1)", "FALSE"},
        {u"=IF(FALSE,1,)&\"x\"", "\"0x\""},
        {u"=IF(TRUE,,1)+5", "5"},
        {u"=IF(FALSE,1,)+IF(TRUE,,{1,2})", "0"},
        {u"=IF(FALSE,{1,2},)*3", "0"},
        {u"=IF(NA(),1,2)", "#N/A"},
        {u"=IF(1/0,1,2)", "#DIV/0!"},
    };
    // clang-format on
    for (const FormulaCase& c : kCases) {
        EXPECT_EQ(c.expected, Eval(c.formula, 0, 10)) << U8(c.formula);
        EXPECT_EQ(c.expected, Eval(c.formula, 0, 10, 0, 1)) << U8(c.formula);
    }
}

TEST_F(LogicalTest, ErrorCatchers) {
    Put(0, 0, 1);
    Put(1, 0, 2);
    Put(2, 0, 3);
    CheckAll({{u"=IFERROR(1/0,\"x\")", "\"x\""},
              {u"=IFERROR(5,\"x\")", "5"},
              {u"=IFNA(NA(),1)", "1"},
              {u"=IFNA(1/0,1)", "#DIV/0!"},
              {u"=IFNA(7,1)", "7"}});
    EXPECT_EQ("2", Eval(u"=IFERROR(A1:A3,0)", 1, 3));
}

TEST_F(LogicalTest, IfsAndSwitch) {
    PutText(0, 0, u">5");
    PutText(1, 0, u"A*");
    PutText(1, 1, u"Apple");
    PutText(2, 1, u"1");
    CheckAll({{u"=IFS(FALSE,1,TRUE,2)", "2"},
              {u"=IFS(FALSE,1)", "#N/A"},
              {u"=IFS(TRUE,1,FALSE)", "#VALUE!"},
              {u"=IFS(TRUE,1,,)", "1"},
              {u"=IFS(\"x\",1)", "#VALUE!"},
              {u"=IFS(0,1,2,3)", "3"},
              {u"=SWITCH(2,1,\"a\",2,\"b\")", "\"b\""},
              {u"=SWITCH(3,1,\"a\",\"z\")", "\"z\""},
              {u"=SWITCH(3,1,\"a\")", "#N/A"},
              {u"=SWITCH(1,2)", "#VALUE!"},
              {u"=SWITCH(A1,7,1,0)", "1"},
              {u"=SWITCH(A2,B2,1)", "1"},
              {u"=SWITCH(1,B3,5)", "5"}});
}

TEST_F(LogicalTest, NotOrXor) {
    PutText(0, 0, u"a");
    PutText(1, 0, u"b");
    PutText(2, 0, u"c");
    Put(0, 1, 0);
    PutText(1, 1, u"t");
    PutError(2, 1, ErrDivZero);
    CheckAll({{u"=NOT(0)", "TRUE"},
              {u"=NOT(\"FALSE\")", "TRUE"},
              {u"=NOT(\"x\")", "#VALUE!"},
              {u"=NOT(NA())", "#VALUE!"},
              {u"=OR(A1:A3)", "#VALUE!"},
              {u"=OR(A1:A3,TRUE)", "TRUE"},
              {u"=OR(0,\"TRUE\")", "TRUE"},
              {u"=OR(\"abc\")", "#VALUE!"},
              {u"=OR(FALSE,NA())", "#N/A"},
              {u"=OR(B1:B3)", "#DIV/0!"},
              {u"=XOR(TRUE,TRUE)", "FALSE"},
              {u"=XOR(TRUE,1,1)", "TRUE"},
              {u"=TRUE()", "TRUE"}});
}

TEST_F(LogicalTest, OrAcrossSheetsSkipsTheChartSheet) {
    Put(0, 0, 0, 0);
    Put(0, 0, 1, 2);
    EXPECT_EQ("TRUE", Eval(u"=OR(Sheet1:Macro1!A1)"));
}

TEST_F(LogicalTest, BlockIfOutsideAMacroRunIsFalse) { EXPECT_EQ("FALSE", Eval(u"=IF(TRUE)", 0, 0, 4)); }
