/*
 * Checks MATCH, LOOKUP, VLOOKUP, XLOOKUP, XMATCH and INDEX on arrays and cells, with unsorted data
 * where the search order shows in the result. Eval's trailing flags choose what is printed: by
 * default a single value, with the first flag a whole array, with the second the reference itself.
 */
#include "tests/functions/iz_fixture.h"

using LookupTest = IzFixture;

TEST_F(LookupTest, MatchStopsAtTheFirstLarger) {
    Put(0, 0, 1);
    Put(1, 1, 1);
    // An ascending MATCH stops at the first larger item, so 2 in {1,3,2} finds position 1. Items
    // of another type are passed over, wildcards work only in exact mode, and a match type of 0.5
    // acts as 0.
    CheckAll({{u"=MATCH(2,{1,3,2},1)", "1"},
              {u"=MATCH(\"b\",{1,\"a\",2,\"c\"},1)", "2"},
              {u"=MATCH(\"B?\",{\"ax\",\"bc\"},0)", "2"},
              {u"=MATCH(\"b?\",{\"ax\",\"b?\"},1)", "2"},
              {u"=MATCH(1,A1:B2)", "#N/A"},
              {u"=MATCH(5,{1,2},0.5)", "#N/A"},
              {u"=MATCH(5,{1,2})", "2"},
              {u"=MATCH(0,{3,2,1},-1)", "3"},
              {u"=MATCH(5,7)", "#N/A"},
              {u"=MATCH(NA(),{1})", "#N/A"}});
    EXPECT_EQ("#N/A", Call(FnMATCH, {Empty(), Num(1)}));
}

TEST_F(LookupTest, LookupAndVlookup) {
    // An array wider than tall is searched along its first row and answered from its last, hence
    // 5. Unlike MATCH, VLOOKUP gets past the larger 9 to reach 3, and among equal keys it takes
    // the last.
    CheckAll({{u"=LOOKUP(2,{1,2,3;4,5,6})", "5"},
              {u"=LOOKUP(0,{1,2})", "#N/A"},
              {u"=LOOKUP(9,{1,2},{10;20;30})", "20"},
              {u"=LOOKUP(9,{1,2,3,4},{10;20})", "0"},
              {u"=LOOKUP(\"b\",{\"a\",\"c\"},{1,2})", "1"},
              {u"=LOOKUP(1,\"x\")", "#VALUE!"},
              {u"=VLOOKUP(2,{1,\"a\";2,\"b\";2,\"c\";3,\"d\"},2)", "\"c\""},
              {u"=VLOOKUP(5,{1,\"a\";9,\"b\";3,\"c\"},2)", "\"c\""},
              {u"=VLOOKUP(TRUE,{FALSE,1},2)", "#N/A"},
              {u"=VLOOKUP(\"B*\",{\"a\",1;\"bc\",2},2,FALSE)", "2"},
              {u"=VLOOKUP(0,{1,2},2)", "#N/A"},
              {u"=VLOOKUP(1,A1:B5,3)", "#REF!"},
              {u"=VLOOKUP(1,A1:B5,0)", "#VALUE!"}});
}

TEST_F(LookupTest, XlookupAndXmatch) {
    Put(0, 0, 1);
    Put(1, 0, 2);
    Put(2, 0, 3);
    Put(1, 1, 20);
    Put(1, 2, 21);
    CheckAll({{u"=SUM(XLOOKUP(2,A1:A3,B1:C3))", "41"},
              {u"=XLOOKUP(2,A1:A3,B1:B4)", "#VALUE!"},
              {u"=XLOOKUP(2,A1:C1,B1:B3)", "#VALUE!"},
              {u"=XLOOKUP(9,{1;2},{3;4},\"none\")", "\"none\""},
              {u"=XLOOKUP(9,{1;2},{3;4},,3)", "#VALUE!"},
              {u"=XLOOKUP(4,{1;3;5},{1;2;3},,1)", "3"},
              {u"=XLOOKUP(4,{1;3;5},{1;2;3},,-1)", "2"},
              {u"=XMATCH(3,{1,3,5},0,2)", "2"},
              {u"=XMATCH(4,{1,3,5},-1,2)", "2"},
              {u"=XMATCH(4,{5,3,1},1,-2)", "1"},
              {u"=XMATCH(\"b*\",{\"a\",\"bc\"},2)", "2"},
              {u"=XMATCH(1,{1,1},0,-1)", "2"},
              {u"=XMATCH(\"\",{\"a\",\"\"})", "2"},
              {u"=XMATCH(1,{1,2;3,4})", "#VALUE!"}});
    // Given cells, XLOOKUP returns a reference to the matching row, not a copy of its values.
    EXPECT_EQ("B2:C2", Eval(u"=XLOOKUP(2,A1:A3,B1:C3)", 0, 10, 0, 0, 1));
    EXPECT_EQ("{20,21}", Eval(u"=XLOOKUP(2,{1;2;3},{10,11;20,21;30,31})", 0, 10, 0, 1));
    // A horizontal lookup array selects a column of the result, so the answer is vertical.
    EXPECT_EQ("{11;21}", Eval(u"=XLOOKUP(2,{1,2,3},{10,11,12;20,21,22})", 0, 10, 0, 1));
    EXPECT_EQ("#VALUE!", Call(FnXMATCH, {Empty(), Num(1)}));
}

TEST_F(LookupTest, Index) {
    EXPECT_EQ("A2:C2", Eval(u"=INDEX(A1:C3,2)", 0, 10, 0, 0, 1));
    // A row or column of 0 selects all of them.
    EXPECT_EQ("B1:B3", Eval(u"=INDEX(A1:C3,0,2)", 0, 10, 0, 0, 1));
    EXPECT_EQ("A1:C3", Eval(u"=INDEX(A1:C3,0,0)", 0, 10, 0, 0, 1));
    EXPECT_EQ("{3,4}", Eval(u"=INDEX({1,2;3,4},2)", 0, 10, 0, 1));
    // D1 is the first cell of the second area in the union, which INDEX reaches through its fourth
    // argument.
    Put(0, 3, 7);
    // A lone index counts rows even in a one-row array, so INDEX({1,2,3},2) is out of range.
    CheckAll({{u"=INDEX({1,2,3},2)", "#REF!"},
              {u"=INDEX({1,2,3},1,2)", "2"},
              {u"=INDEX((A1:B2,D1:E2),1,1,2)", "7"},
              {u"=INDEX((A1:B2,D1:E2),1,1,3)", "#REF!"},
              {u"=INDEX(5,1,1)", "5"},
              {u"=INDEX(\"x\",1)", "#VALUE!"},
              {u"=INDEX(A1:B2,3)", "#REF!"},
              {u"=INDEX(A1:B2,-1)", "#REF!"},
              {u"=INDEX(A1:B2,1,1,0)", "#VALUE!"}});
}
