#include "tests/functions/fixture.h"

using MatrixTest = FunctionsTest;

TEST_F(MatrixTest, Determinant) {
    Put(0, 0, 1);
    Put(0, 1, 2);
    Put(1, 0, 3);
    CheckAll({{u"=MDETERM({1,2;3,4})", "-2"},
              {u"=MDETERM({5})", "5"},
              {u"=MDETERM(5)", "5"},
              {u"=MDETERM({1,2,3})", "#VALUE!"},
              {u"=MDETERM({1,\"a\";3,4})", "#VALUE!"},
              {u"=MDETERM({1,#N/A;3,4})", "#N/A"},
              {u"=MDETERM(A1:B2)", "#VALUE!"},
              {u"=MDETERM({2,0,0;0,3,0;0,0,4})", "24"}});
}

TEST_F(MatrixTest, Inverse) {
    CheckAll({{u"=ROUND(INDEX(MINVERSE({4,7;2,6}),1,1),12)", "0.6"},
              {u"=ROUND(INDEX(MINVERSE({4,7;2,6}),1,2),12)", "-0.7"},
              {u"=ROUND(INDEX(MINVERSE({4,7;2,6}),2,1),12)", "-0.2"},
              {u"=ROUND(INDEX(MINVERSE({4,7;2,6}),2,2),12)", "0.4"},
              {u"=MINVERSE({1,2;2,4})", "#NUM!"},
              {u"=MINVERSE({2})", "0.5"},
              {u"=MINVERSE({1,2})", "#VALUE!"},
              {u"=MINVERSE({1,TRUE;1,1})", "#VALUE!"}});
    // A matrix past the cofactor size: its inverse times itself is the unit
    // matrix.
    for (i32 r = 0; r < 10; ++r)
        for (i32 c = 0; c < 10; ++c) Put(r, c, r == c ? 10 : (r * 7 + c * 3) % 5);
    CheckAll({{u"=ROUND(SUM(MMULT(MINVERSE(A1:J10),A1:J10)),9)", "10"},
              {u"=ROUND(INDEX(MMULT(MINVERSE(A1:J10),A1:J10),3,3),9)", "1"},
              {u"=ABS(INDEX(MMULT(MINVERSE(A1:J10),A1:J10),3,4))<1E-9", "TRUE"}},
             20, 20);
}

TEST_F(MatrixTest, ProductAndUnit) {
    CheckAll({{u"=MMULT({1,2},{3;4})", "11"},
              {u"=INDEX(MMULT({1,2;3,4},{5;6}),2)", "39"},
              {u"=INDEX(MMULT({1,2;3,4},{5;6}),1)", "17"},
              {u"=MMULT(2,3)", "6"},
              {u"=MMULT({1,2},{1,2})", "#VALUE!"},
              {u"=MMULT(\"2\",{1})", "#VALUE!"},
              {u"=MMULT(#DIV/0!,{1})", "#DIV/0!"},
              {u"=MMULT({1,#N/A},{1;#REF!})", "#N/A"},
              {u"=SUM(MUNIT(3))", "3"},
              {u"=INDEX(MUNIT(3),2,2)", "1"},
              {u"=INDEX(MUNIT(3),2,3)", "0"},
              {u"=SUM(MUNIT(2.9))", "2"},
              {u"=MUNIT(0)", "#VALUE!"},
              {u"=MUNIT(\"x\")", "#VALUE!"},
              {u"=MUNIT(#N/A)", "#N/A"}});
}
