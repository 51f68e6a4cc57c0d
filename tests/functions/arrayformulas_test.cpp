// Array formulas over several cells with the worksheet functions: every
// cell of the area shows its own element, whether the formula is evaluated
// once for the whole area or by each cell.
#include "formula/arrayelement.h"
#include "formula/recalc.h"
#include "tests/functions/fixture.h"

namespace {

struct AreaCase {
    const char16_t* formula;
    const char* expected; // the area N1:O3, row by row
};

class ArrayFormulas : public FunctionsTest {
  protected:
    void PutArray(const Area& area, const char16_t* text) {
        ArrayFormula* f = NewArrayFormula();
        f->area = area;
        CompileFormula({0, bookIndex, 0, area.firstRow, area.firstColumn, 1}, text, 'V', &f->formula,
                       {.arrayFormula = 1});
        ArrayFormulaArrayAppend(&Grid()->arrayFormulas, f);
        for (i32 r = area.firstRow; r <= area.lastRow; ++r)
            for (i32 c = area.firstColumn; c <= area.lastColumn; ++c) {
                TokenArray t{};
                CompileFormula({0, bookIndex, 0, r, c, 1}, text, 'V', &t, {.arrayFormula = 1});
                Cell* cell = GetOrInsertCell(Grid(), r, c);
                SetCellFormula(cell, &t);
                InitTokenArray(&t);
                cell->calcState = CalcNeeded;
                ScanFormulaPrecedents(cell);
            }
    }
    // The values of the area's cells, row by row ("a,b;c,d").
    std::string AreaValues(const Area& a) {
        std::string s;
        for (i32 r = a.firstRow; r <= a.lastRow; ++r) {
            if (r > a.firstRow) s += ";";
            for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) s += (c > a.firstColumn ? "," : "") + ValueAt(r, c);
        }
        return s;
    }
    // The area's values after a whole calculation with the area evaluated
    // once (sharing 1) or by each of its cells (0).
    std::string Calculated(const Area& a, u32 sharing) {
        ArrayResultSharing = sharing;
        for (i32 r = a.firstRow; r <= a.lastRow; ++r)
            for (i32 c = a.firstColumn; c <= a.lastColumn; ++c) SetString(&FindCell(Grid(), r, c)->value, u"stale");
        CalculateAllWorkbooks(0);
        ArrayResultSharing = 1;
        return AreaValues(a);
    }
    // The area's values after a whole calculation in which every cell
    // evaluates the formula itself: the whole formula taking the cell's
    // element (alone 0) or the cell's element made alone (1).
    std::string CellByCell(const Area& a, u32 alone) {
        ArrayElementsAlone = alone;
        std::string s = Calculated(a, 0);
        ArrayElementsAlone = 1;
        return s;
    }
    // K1:K5 = 7 to 11, L1:M1 = 2, 3, L2 = 0 and P1 = "a".
    void PutNumbersAndText() {
        for (i32 r = 0; r < 5; ++r) Put(r, 10, 7 + r);
        Put(0, 11, 2);
        Put(0, 12, 3);
        Put(1, 11, 0);
        PutText(0, 15, u"a");
    }
    // Each formula as an array formula over N1:O3, calculated cell by cell
    // (which gives the expected cells) and with its area evaluated once.
    void CheckBothWays(const AreaCase* cases, size_t n) {
        const Area area{0, 2, 13, 14};
        for (size_t i = 0; i < n; ++i) {
            PutArray(area, cases[i].formula);
            const std::string cellByCell = Calculated(area, 0);
            EXPECT_EQ(cases[i].expected, cellByCell) << U8(cases[i].formula);
            EXPECT_EQ(cellByCell, Calculated(area, 1)) << U8(cases[i].formula);
            ArrayFormulaArrayClear(&Grid()->arrayFormulas, 1);
        }
    }
};


// K1:K3 = 7, 8, 9; L1:M1 = 2, 3; K5:K7 = 1, 2, 3; L5:M5 = 0.5, 4; texts in
// P1:P3 and Q1:Q3.  Functions that pick the calling cell's element of a reference or
// array argument themselves (arguments of class R or W) and functions
// lifted element by element (class V) give the same cells both ways.
TEST_F(ArrayFormulas, EveryCellShowsItsOwnElementOnceOrCellByCell) {
    Put(0, 10, 7);
    Put(1, 10, 8);
    Put(2, 10, 9);
    Put(0, 11, 2);
    Put(0, 12, 3);
    Put(4, 10, 1);
    Put(5, 10, 2);
    Put(6, 10, 3);
    Put(4, 11, 0.5);
    Put(4, 12, 4);
    PutText(0, 15, u"a");
    PutText(1, 15, u"b");
    PutText(2, 15, u"c");
    PutText(0, 16, u"17");
    PutText(1, 16, u"21");
    PutText(2, 16, u"777");
    // clang-format off
    const AreaCase kCases[] = {
        {u"=QUOTIENT(K1:K3,L1:M1)", "3,2;4,2;4,3"},
        {u"=T(P1:P3)", "\"a\",\"a\";\"b\",\"b\";\"c\",\"c\""},
        {u"=ISODD(K1:K3)", "TRUE,TRUE;FALSE,FALSE;TRUE,TRUE"},
        {u"=IMREAL(COMPLEX(K1:K3,L1:M1))", "7,7;8,8;9,9"},
        {u"=ROUND(BESSELJ(K5:K7,L5:M5*0+1),6)", "0.440051,0.440051;0.576725,0.576725;0.339059,0.339059"},
        {u"=ROUND(EFFECT(L5:M5*0+0.1,K5:K7),6)", "0.1,0.1;0.1025,0.1025;0.10337,0.10337"},
        {u"=OCT2DEC(Q1:Q3)", "15,15;17,17;511,511"},
        {u"=K1:K3*L1:M1", "14,21;16,24;18,27"},
        {u"=ABS(-K1:K3)+L1:M1", "9,10;10,11;11,12"},
        {u"=MID(P1:P3&\"xyz\",L1:M1,1)", "\"x\",\"y\";\"x\",\"y\";\"x\",\"y\""},
        {u"=IF(K1:K3>7,L1:M1,0)", "0,0;2,3;2,3"},
        {u"=IF(K1:K3>7,K5:K7,P1:P3)", "\"a\",\"a\";2,2;3,3"},
        {u"=IF(L1:M1>2,K1:K3,K5:M7)", "1,7;2,8;3,9"},
        {u"=CHOOSE(L1:M1-1,K1:K3,K5:K7)", "7,1;8,2;9,3"},
        {u"=SUM(K1:K3)+L1:M1", "26,27;26,27;26,27"},
        {u"=SUMPRODUCT(K1:K3,K5:K7)+0*L1:M1", "50,50;50,50;50,50"},
        {u"=TRANSPOSE(L1:M1)+K1:K3", "9,9;11,11;#N/A,#N/A"},
        {u"=IFERROR(1/(K1:K3-8),L1:M1)", "-1,-1;2,3;1,1"},
    };
    // clang-format on
    CheckBothWays(kCases, std::size(kCases));
}

// An argument handed back whole (IF's branches, CHOOSE's values, the value
// IFERROR gives for an error) takes part in the shape of the result as a
// lifted one does: a one-row or one-column array is repeated along the
// other dimension, and positions past a larger array's edge are #N/A.
TEST_F(ArrayFormulas, BranchesHandedBackAreRepeatedLikeLiftedArguments) {
    // clang-format off
    const FormulaCase kCases[] = {
        {u"=IF({1,0},{1;2},{3;4})", "{1,3;2,4}"},
        {u"=IF({1;0},{1,2},{3,4})", "{1,2;3,4}"},
        {u"=IF({1,0},10,{3;4})", "{10,3;10,4}"},
        {u"=IF({1;0;1},{1;2},5)", "{1;5;#N/A}"},
        {u"=CHOOSE({1,2},{1;2},{3;4})", "{1,3;2,4}"},
        {u"=IFERROR({1,#N/A},{5;6})", "{1,5;1,6}"},
        {u"=IF({1,0},{1,2,3},0)", "{1,0,#N/A}"},
        {u"=ABS({-1,2,3}*{10;20})", "{10,20,30;20,40,60}"},
        {u"=MID(\"abc\",{1,2,3},{1,1})", "{\"a\",\"b\",#N/A}"},
        // A function giving an array for each element gives the element of
        // its position, a one-column or one-row array its first.
        {u"=SEQUENCE({2,3})", "{1,1}"},
        {u"=SEQUENCE({2;2},{2,2})", "{1,2;3,4}"},
    };
    // clang-format on
    for (const FormulaCase& c : kCases) EXPECT_EQ(c.expected, Eval(c.formula, 0, 10, 0, 1)) << U8(c.formula);
    // A range handed back by each element call gives its cells.
    for (i32 r = 0; r < 2000; ++r) {
        Put(100 + r, 0, r);
        Put(100 + r, 1, 2 * r);
    }
    EXPECT_EQ("2999000", Eval(u"=SUM(IF(A101:A2100>999,B101:B2100))", 0, 10, 0, 1));
    EXPECT_EQ("{empty;2;#N/A}", Eval(u"=IF({0;1;1}>0,B101:B102,A1)", 0, 10, 0, 1));
    const Area area{0, 1, 0, 1};
    PutArray(area, u"=IF({1,0},{1;2},{3;4})");
    EXPECT_EQ("1,3;2,4", Calculated(area, 1));
    EXPECT_EQ("1,3;2,4", Calculated(area, 0));
}

// The calling cell's own row or column, the numbers of a reference, the
// caller's element picked by INDEX, broadcasting, results smaller or larger
// than the area, errors inside arrays, volatile calls, the formula's own
// area and nested array functions: the area N1:O3 shows the same cells
// whether the parts that are the same for every cell are evaluated once or
// every cell evaluates the whole formula.
TEST_F(ArrayFormulas, SharedWorkGivesTheCellByCellResult) {
    PutNumbersAndText();
    // clang-format off
    const AreaCase kCases[] = {
        {u"=ROW(K1:K3)", "1,1;2,2;3,3"},
        {u"=COLUMN(L1:M1)", "12,13;12,13;12,13"},
        {u"=ROW()", "1,1;2,2;3,3"},
        {u"=COLUMN()", "14,15;14,15;14,15"},
        {u"=ROW(K1:K3)*COLUMN(L1:M1)", "12,13;24,26;36,39"},
        {u"=ROW(K1:K3)*1", "1,1;2,2;3,3"},
        {u"=K1:K3-ROW(K1:K3)", "6,6;6,6;6,6"},
        {u"=ROW(K1:K3)+ROW()", "2,2;4,4;6,6"},
        {u"=ROW(K1:K3)+COLUMN()", "15,16;16,17;17,18"},
        {u"=ROW(K2:M4)", "2,2;3,3;4,4"},
        {u"=COLUMN(K2:M4)", "11,12;11,12;11,12"},
        {u"=INDEX(K1:K5,ROW())", "7,7;8,8;9,9"},
        {u"=INDEX(K1:K5*10,ROW(),1)", "70,70;80,80;90,90"},
        {u"=INDEX(ROW(K1:K5),ROW()+1)", "2,2;3,3;4,4"},
        {u"=ROW(K1:K2)", "1,1;2,2;#N/A,#N/A"},
        {u"=COLUMN(K1:K1)+ROW(K1:K2)", "12,12;13,13;#N/A,#N/A"},
        {u"=ROW(K1:K5)*2", "2,2;4,4;6,6"},
        {u"=COLUMN(K1:Z1)", "11,12;11,12;11,12"},
        {u"=ROW(K1:K3)/L1:M2", "0.5,0.333333333333333;#DIV/0!,#DIV/0!;#N/A,#N/A"},
        {u"=IF(ROW(K1:K3)=2,1/0,ROW(K1:K3))", "1,1;#DIV/0!,#DIV/0!;3,3"},
        {u"=ROW(K1:K3)+P1", "#VALUE!,#VALUE!;#VALUE!,#VALUE!;#VALUE!,#VALUE!"},
        {u"=ROW(K1:K3)+RAND()*0", "1,1;2,2;3,3"},
        {u"=ROW(K1:K3)+NOW()*0", "1,1;2,2;3,3"},
        {u"=ROW(N1:O3)", "1,1;2,2;3,3"},
        {u"=COLUMN(N1:O3)+ROW(N1:O3)", "15,16;16,17;17,18"},
        {u"=ROWS(N1:O3)+ROW(K1:K3)", "4,4;5,5;6,6"},
        {u"=TRANSPOSE(ROW(K1:K2))", "1,2;1,2;1,2"},
        {u"=TRANSPOSE(COLUMN(L1:M1))+ROW()", "13,13;15,15;#N/A,#N/A"},
        {u"=SUM(ROW(K1:K3)*K1:K3)+0*L1:M1", "50,50;50,50;50,50"},
        {u"=SUM(ROW(K1:K3))+ROW(K1:K3)", "7,7;8,8;9,9"},
        {u"=MMULT(ROW(K1:K3),COLUMN(L1:M1))", "12,13;24,26;36,39"},
        {u"=IF(K1:K3>7,ROW(K1:K3),COLUMN(L1:M1))", "12,13;2,2;3,3"},
        {u"=CHOOSE(ROW(K1:K3),L1,M1,K1)", "2,2;3,3;7,7"},
        {u"=ROW(K1:K3)&\"x\"", "\"1x\",\"1x\";\"2x\",\"2x\";\"3x\",\"3x\""},
        {u"=SUMIF(K1:K5,\">8\")+ROW(K1:K3)", "31,31;32,32;33,33"},
        {u"=OFFSET(K1,ROW(K1:K3)-1,0)", "7,7;8,8;9,9"},
        {u"=MATCH(ROW(K1:K3)+6,K1:K5,0)", "1,1;2,2;3,3"},
        {u"=MATCH(8,K1:K5,COLUMN(L1:M1)-12)", "2,2;2,2;2,2"},
        {u"=MATCH(ROW()+7,K1:K5,COLUMN()-14)", "2,2;3,3;4,4"},
    };
    // clang-format on
    CheckBothWays(kCases, std::size(kCases));
}

// The calling cell's own row and column, read by ROW() and COLUMN() without
// an argument, by CELL, OFFSET and INDIRECT from the cell, beside volatile
// calls, arrays of other sizes than the area and functions given the
// cell's number: each cell shows what its own evaluation gives, whether
// the area is evaluated once with every cell's numbers or cell by cell.
TEST_F(ArrayFormulas, TheCallingCellsOwnNumbersGiveTheCellByCellResult) {
    PutNumbersAndText();
    // clang-format off
    const AreaCase kCases[] = {
        {u"=ROW(K1:K3)-ROW()+1", "1,1;1,1;1,1"},
        {u"=K1:K3*COLUMN()", "98,105;112,120;126,135"},
        {u"=ROW()*10+COLUMN()", "24,25;34,35;44,45"},
        {u"=ROW()&\"-\"&COLUMN()", "\"1-14\",\"1-15\";\"2-14\",\"2-15\";\"3-14\",\"3-15\""},
        {u"=-ROW()%", "-0.01,-0.01;-0.02,-0.02;-0.03,-0.03"},
        {u"=(ROW()>1)+(COLUMN()=15)", "0,1;1,2;1,2"},
        {u"=ROW()+L1:M1", "3,4;4,5;5,6"},
        {u"=ROW(K1:K3)/(ROW()-2)", "-1,-1;#DIV/0!,#DIV/0!;3,3"},
        {u"=ROW()+P1", "#VALUE!,#VALUE!;#VALUE!,#VALUE!;#VALUE!,#VALUE!"},
        {u"=ROW()+{1;2}", "2,2;4,4;#N/A,#N/A"},
        {u"=ROW()+{1,2,3}", "2,3;3,4;4,5"},
        {u"=(1/0)+(ROW()+{1;2})", "#DIV/0!,#DIV/0!;#DIV/0!,#DIV/0!;#N/A,#N/A"},
        {u"=ROW(K1:K2)+COLUMN()", "15,16;16,17;#N/A,#N/A"},
        {u"=SUM(ROW())+0*L1:M1", "1,1;2,2;3,3"},
        {u"=ABS(ROW()-2)", "1,1;0,0;1,1"},
        {u"=INDEX(K1:K5,ROW())*COLUMN()", "98,105;112,120;126,135"},
        {u"=CELL(\"row\")+COLUMN()", "15,16;15,16;15,16"},
        {u"=OFFSET(K1,ROW()-1,0)", "7,7;8,8;9,9"},
        {u"=INDIRECT(\"K\"&ROW())", "7,7;8,8;9,9"},
        {u"=INDIRECT(\"RC[-3]\",FALSE)", "7,2;8,0;9,0"},
        {u"=ROW()+RAND()*0", "1,1;2,2;3,3"},
        {u"=COLUMN()+NOW()*0", "14,15;14,15;14,15"},
    };
    // clang-format on
    CheckBothWays(kCases, std::size(kCases));
}

// A formula that reads its own area sees its cells part-way through the
// calculation: every cell evaluates it, as cell by cell, and the cycle is
// noticed.
TEST_F(ArrayFormulas, AFormulaReadingItsOwnAreaIsEvaluatedByEachCell) {
    const char16_t* const kFormulas[] = {u"=N1:N3+1", u"=SUM(N1:O3)+ROW(K1:K3)", u"=ROW(K1:K3)+O1"};
    const Area area{0, 2, 13, 14};
    for (const char16_t* f : kFormulas) {
        PutArray(area, f);
        const std::string cellByCell = Calculated(area, 0);
        const u64 before = ArrayFormulaEvaluations;
        EXPECT_EQ(cellByCell, Calculated(area, 1)) << U8(f);
        EXPECT_EQ(6u, ArrayFormulaEvaluations - before) << U8(f);
        ArrayFormulaArrayClear(&Grid()->arrayFormulas, 1);
    }
}

// An array formula over many cells whose result is the same for all is
// evaluated once by a whole calculation and once after an edit of a cell
// it reads, its other cells taking their elements.
TEST_F(ArrayFormulas, ALargeAreaEvaluatesItsFormulaOnce) {
    const i32 n = 3000;
    for (i32 r = 0; r < n; ++r) Put(r, 0, r % 10);
    struct Case {
        const char16_t* formula;
        Area area;
        i32 row;
        const char* cell;   // the value at row, in the area's first column
        const char* edited; // the same after A8 became 100
    };
    const Case kCases[] = {
        {u"=ROW(C1:C3000)", {0, n - 1, 2, 2}, 2999, "3000", "3000"},
        {u"=ROW(A1:A3000)*1", {0, n - 1, 1, 1}, 7, "8", "8"},
        {u"=A1:A3000-ROW(A1:A3000)", {0, n - 1, 1, 1}, 7, "-1", "92"},
        {u"=IF(A1:A3000>5,A1:A3000,0)", {0, n - 1, 1, 1}, 7, "7", "100"},
        {u"=A1:A3000*2", {0, n - 1, 1, 1}, 7, "14", "200"},
        {u"=COLUMN(C5:DZ5)", {4, 4, 2, 129}, 4, "3", "3"},
        {u"=ROW(A1:A3000)-ROW()+1", {0, n - 1, 1, 1}, 7, "1", "1"},
        {u"=A1:A3000*COLUMN()", {0, n - 1, 1, 1}, 7, "14", "200"},
        {u"=(A1:A3000+ROW())&\"/\"&COLUMN()", {0, n - 1, 2, 3}, 7, "\"15/3\"", "\"108/3\""},
    };
    for (const Case& c : kCases) {
        PutArray(c.area, c.formula);
        u64 before = ArrayFormulaEvaluations;
        CalculateAllWorkbooks(0);
        EXPECT_EQ(1u, ArrayFormulaEvaluations - before) << U8(c.formula);
        EXPECT_EQ(c.cell, ValueAt(c.row, c.area.firstColumn)) << U8(c.formula);
        // An edit of one cell the formula reads.
        before = ArrayFormulaEvaluations;
        Put(7, 0, 100);
        const Area changed{7, 7, 0, 0};
        MarkDependentsDirty(bookIndex, 0, &changed);
        RecalcAll(0);
        EXPECT_LE(ArrayFormulaEvaluations - before, 1u) << U8(c.formula);
        EXPECT_EQ(c.edited, ValueAt(c.row, c.area.firstColumn)) << U8(c.formula);
        Put(7, 0, 7);
        for (i32 r = c.area.firstRow; r <= c.area.lastRow; ++r)
            for (i32 col = c.area.firstColumn; col <= c.area.lastColumn; ++col)
                DeleteCellAt(Grid(), r, col);
        ArrayFormulaArrayClear(&Grid()->arrayFormulas, 1);
    }
}

// An array formula whose area overlaps the area it reads (the cells of the
// overlap read themselves and each other): its calculation waits for each
// of those cells once, not once for every cell that reads it, so that the
// stack of the calculation holds about as many entries as the area cells.
TEST_F(ArrayFormulas, AnAreaReadingItselfWaitsForEachOfItsCellsOnce) {
    const i32 n = 4000;
    Put(0, 0, 3);
    struct Case {
        const char16_t* formula;
        const char* last; // the area's last cell
    };
    const Case kCases[] = {
        {u"=A1:ROW4000*2", "#NUM!"},     // an operand too large to hold
        {u"=ROWS(B1:B4000)+1", "4001"}, // a reference to its area, no value
    };
    for (const Case& c : kCases) {
        PutArray({0, n - 1, 1, 1}, c.formula);
        Cell* after = PutFormula(n + 5, 3, u"=A1+1");
        RecalcStackPeak = 0;
        CalculateAllWorkbooks(0);
        EXPECT_LE(RecalcStackPeak, 2 * n) << U8(c.formula);
        EXPECT_EQ(c.last, ValueAt(n - 1, 1)) << U8(c.formula);
        EXPECT_EQ("4", Show(&after->value)) << U8(c.formula);
        for (i32 r = 0; r < n; ++r) DeleteCellAt(Grid(), r, 1);
        ArrayFormulaArrayClear(&Grid()->arrayFormulas, 1);
    }
}

// A formula reading the area of an array formula that reads an area holding
// them both (the fuzzer's sheet, with A1 a formula too): every changed cell
// is read by every formula, and the spread from the change visits no more
// than a bound in proportion to the formulas, not one for each pair.
TEST_F(ArrayFormulas, AChangeReadByEveryFormulaSpreadsWithoutVisitingEachPair) {
    const i32 n = 4000;
    PutFormula(0, 0, u"=ROWS(A1:ROW4000)");
    PutArray({0, n - 1, 1, 1}, u"=A1:ROW4000*2");
    Cell* after = PutFormula(n + 5, 3, u"=A1+1");
    CalculateAllWorkbooks(0);
    EXPECT_EQ("#NUM!", ValueAt(n - 1, 1));
    EXPECT_EQ("4001", Show(&after->value));
    Put(2, 2, 7);
    const Area changed{2, 2, 2, 2};
    const i64 before = RecalcSpreadVisits;
    MarkDependentsDirty(bookIndex, 0, &changed);
    RecalcAll(0);
    EXPECT_LT(RecalcSpreadVisits - before, i64(n) * n / 4);
    EXPECT_EQ("#NUM!", ValueAt(0, 1));
    EXPECT_EQ("#NUM!", ValueAt(n - 1, 1));
    EXPECT_EQ("4000", ValueAt(0, 0));
    EXPECT_EQ("4001", Show(&after->value));
}

// Operands and results too large to hold are #NUM! at once, in plain cells
// and in array formulas, without their cells read or their elements made;
// the other cells of the sheet are calculated as ever.  An operand over
// whole rows or columns holds the sheet's stored rows: F300000 makes them
// too many.
TEST_F(ArrayFormulas, ArraysTooLargeToHoldAreErrorsAndTheRestIsCalculated) {
    Put(0, 0, 3);
    Put(299999, 5, 1);
    const struct {
        const char16_t* formula;
        i32 array; // 1: an array formula over K10:K11
    } kCases[] = {
        {u"=A1:XFD60000+1", 1},
        {u"=SUM(A:XFD*1)", 1},
        {u"=SUM(COLUMN(A:XFD)+ROW(A:A))", 0},
        {u"=SUM(TRANSPOSE(A1:XFD200))", 1},
        {u"=SUM(OFFSET(A1,0,0,1048576,16384)*1)", 1},
        {u"=SUM(INDEX(A:XFD,0,0)+1)", 1},
        {u"=SUM(SEQUENCE(1048576,16384))", 0},
        {u"=SUM(RANDARRAY(3000,3000))", 0},
        {u"=SUM(MUNIT(2000))", 0},
        {u"=SUM(MMULT(SEQUENCE(2000),SEQUENCE(1,2000)))", 0},
        {u"=SUM(EXPAND(1,2000,2000))", 0},
        {u"=ROWS(TOCOL(A1:XFD200))", 0},
        {u"=FILTER(A:C,A:A=0)", 1},
        {u"=ROWS(A:XFD*1)", 1},
    };
    for (const auto& c : kCases) {
        Cell* before = PutFormula(2, 3, u"=A1*2");
        if (c.array)
            PutArray({9, 10, 10, 10}, c.formula);
        else
            PutFormula(9, 10, c.formula);
        Cell* after = PutFormula(20, 12, u"=D3+1");
        CalculateAllWorkbooks(0);
        EXPECT_EQ("#NUM!", ValueAt(9, 10)) << U8(c.formula);
        EXPECT_EQ("6", Show(&before->value)) << U8(c.formula);
        EXPECT_EQ("7", Show(&after->value)) << U8(c.formula);
        DeleteCellAt(Grid(), 9, 10);
        DeleteCellAt(Grid(), 10, 10);
        ArrayFormulaArrayClear(&Grid()->arrayFormulas, 1);
    }
}

// A cell of an array formula evaluated by itself makes its element alone
// where the formula works element by element: the operators, broadcasting
// of a row or a column, #N/A past an operand's edge, errors, texts and
// empty cells, the calling cell's ROW() and COLUMN(), IF, CHOOSE and
// IFERROR, lifted functions over parts evaluated whole, and areas that
// read themselves part-way through the calculation.  Each gives the cells
// that the whole formula evaluated by each cell gives.
TEST_F(ArrayFormulas, AnElementMadeAloneIsTheElementOfTheWholeFormula) {
    PutNumbersAndText();
    PutText(1, 15, u"b");
    PutText(2, 15, u"12");
    PutFormula(0, 17, u"=1/0");
    PutText(1, 17, u"x");
    Put(2, 17, 1);
    Put(0, 0, 3);
    Put(1, 0, 4);
    PutFormula(0, 21, u"=A1+1");
    const Area n1o3{0, 2, 13, 14};
    struct Case {
        const char16_t* formula;
        Area area;
        i32 alone; // made alone (else evaluated whole)
    };
    // clang-format off
    const Case kCases[] = {
        {u"=K1:K3*2", n1o3, 1},
        {u"=K1:K3+L1:M1", n1o3, 1},
        {u"=K1:K5-L1:M2", n1o3, 1},
        {u"=K1:K2*{1;2;3}", n1o3, 1},
        {u"=K1:K3^{1,2}", n1o3, 1},
        {u"=K1:K3&P1:P3", n1o3, 1},
        {u"=P1:P3&K1", n1o3, 1},
        {u"=K1:K3>L1:M1", n1o3, 1},
        {u"=P1:P3=\"A\"", n1o3, 1},
        {u"=P1:P3<K1:K3", n1o3, 1},
        {u"=-K1:K3%", n1o3, 1},
        {u"=Q1:Q3+1", n1o3, 1},
        {u"=Q1:Q3&\"x\"", n1o3, 1},
        {u"=Q1:Q3=0", n1o3, 1},
        {u"=R1:R3+K1:K3", n1o3, 1},
        {u"=K1:K3+R1:R3", n1o3, 1},
        {u"=R1:R3>K1", n1o3, 1},
        {u"=K1:K3/(K1:K3-8)", n1o3, 1},
        {u"=P1:P3*1", n1o3, 1},
        {u"=ROW()+K1:K3", n1o3, 1},
        {u"=COLUMN()*L1:M1", n1o3, 1},
        {u"=K1:K3-ROW()/2", n1o3, 1},
        {u"=IF(K1:K3>ROW()+6,1,0)", n1o3, 1},
        {u"=IF(K1:K3>7,L1:M1,P1:P3)", n1o3, 0},
        {u"=IF(K1:K3>7,K1:K3)", n1o3, 1},
        {u"=IF(K1:K3>8,,K1)", n1o3, 1},
        {u"=IF(R1:R3,1,2)", n1o3, 1},
        {u"=IF(K1:K3>7,K1:K3*2,P1:P3)", n1o3, 1},
        {u"=IF(L1:M1>2,L1:M1,0)", n1o3, 1},
        {u"=IFERROR(1/(K1:K3-8),P1:P3)", n1o3, 1},
        {u"=CHOOSE(K1:K3-6,L1,P1:P3,R1:R3)", n1o3, 1},
        {u"=IF(K1:K3>7,{1,2,3},0)", n1o3, 0},
        {u"=IF(L1:M1>2,K1:K3,K5:M7)", n1o3, 0},
        {u"=IF(TRUE,K1:K3,0)", n1o3, 0},
        {u"=IFERROR(1/(K1:K3-8),L1:M1)", n1o3, 0},
        {u"=CHOOSE(L1:M1-1,K1:K3,K5:K7)", n1o3, 0},
        {u"=ABS(-K1:K3)+SUM(K1:K5)", n1o3, 1},
        {u"=ROUND(K1:K3/3,1)", n1o3, 1},
        {u"=MID(P1:P3&\"xyz\",L1:M1,1)", n1o3, 1},
        {u"=ISNA(K1:K2)", n1o3, 1},
        {u"=ISBLANK(Q1:Q3)+ISERROR(R1:R3)", n1o3, 1},
        {u"=LEN(P1:P3)", n1o3, 1},
        {u"=VLOOKUP(K1:K3,K1:L5,2,FALSE)", n1o3, 1},
        {u"=INDEX(K1:K5,ROW())+K1:K3", n1o3, 1},
        {u"=K1:K3*SUM(K1:K3)", n1o3, 1},
        {u"=TRANSPOSE(L1:M1)+K1:K3", n1o3, 1},
        {u"=SUM(K1:K3*2)", n1o3, 0},
        {u"=K1:K3 L1:M3", n1o3, 0},
        // Areas that read themselves.
        {u"=N1:N3+1", n1o3, 1},
        {u"=N1:O3*2+K1:K3", n1o3, 1},
        {u"=O1:O3+N1:N3", n1o3, 1},
        {u"=M1:P2*2", n1o3, 1},
        {u"=ROW(N1:O3)+N1:O3", n1o3, 1},
        {u"=IF(N1:O3>0,N1:O3,ROW())", n1o3, 1},
        {u"=SUM(N1:O3)+K1:K3", n1o3, 1},
        {u"=N1:N3+SUM(K1:K5)", n1o3, 1},
        {u"=N1:O3*TRANSPOSE(L1:M1)+ROW()", n1o3, 1},
        {u"=N1:O3+{1,2;3,4;5,6}", n1o3, 1},
        {u"=O1:O3&MID(P1,1,1)", n1o3, 1},
        {u"=A1:V4*2", {0, 9, 1, 1}, 1},
        {u"=A1:C10+1", {0, 9, 1, 2}, 1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        PutArray(c.area, c.formula);
        const std::string whole = CellByCell(c.area, 0);
        const u64 before = ArrayElementEvaluations;
        EXPECT_EQ(whole, CellByCell(c.area, 1)) << U8(c.formula);
        const u64 cells = u64(AreaRowCount(&c.area)) * u64(AreaColumnCount(&c.area));
        EXPECT_EQ(c.alone ? cells : 0u, ArrayElementEvaluations - before) << U8(c.formula);
        EXPECT_EQ(whole, Calculated(c.area, 1)) << U8(c.formula);
        for (i32 r = c.area.firstRow; r <= c.area.lastRow; ++r)
            for (i32 col = c.area.firstColumn; col <= c.area.lastColumn; ++col) DeleteCellAt(Grid(), r, col);
        ArrayFormulaArrayClear(&Grid()->arrayFormulas, 1);
    }
}

// The formula of four rows by 12,581 columns over a column holding it: its
// first cell doubles A1, the three below double empty cells and the rest
// lie past the range's rows; the cell beside it reads A1 as ever.
TEST_F(ArrayFormulas, AColumnReadingFourRowsAroundItShowsTheirElements) {
    const i32 n = 8;
    Put(0, 0, 3);
    Cell* beside = PutFormula(0, 2, u"=A1+1");
    PutArray({0, n - 1, 1, 1}, u"=A1:ROW4*2");
    CalculateAllWorkbooks(0);
    EXPECT_EQ("6;0;0;0;#N/A;#N/A", AreaValues({0, 5, 1, 1}));
    EXPECT_EQ("#N/A", ValueAt(n - 1, 1));
    EXPECT_EQ("4", Show(&beside->value));
}

// The work of a whole calculation of an array formula over n rows that
// reads its own area, or a range beside it through the calling cell's
// ROW(): the array elements made and the area's cells evaluated grow with
// the area, not with the area times the range.
TEST_F(ArrayFormulas, AnAreaReadingItselfOrItsRowCostsInProportionToItsCells) {
    struct Case {
        const char16_t* formula; // %d: the last row
        const char* last;        // the area's last cell at n rows
    };
    const Case kCases[] = {
        {u"=A1:B%d*2", "8"},
        {u"=IF(A1:A%d>ROW()/2,1,0)", "0"},
        {u"=A1:A%d+B1:B%d+ROW()", "504"},
    };
    const i32 n = 500;
    for (const Case& c : kCases) {
        u64 work[2] = {};
        for (i32 k = 0; k < 2; ++k) {
            const i32 rows = k == 0 ? n : 4 * n;
            for (i32 r = 0; r < rows; ++r) Put(r, 0, r % 7 == 0 ? 2 * r : r % 5);
            char text[64];
            std::snprintf(text, sizeof text, U8(c.formula).c_str(), rows, rows);
            const std::u16string formula(text, text + strlen(text));
            PutArray({0, rows - 1, 1, 1}, formula.c_str());
            const u64 elements = ArrayElementsMade;
            const u64 visits = ArrayFormulaEvaluations;
            CalculateAllWorkbooks(0);
            work[k] = ArrayElementsMade - elements + ArrayFormulaEvaluations - visits;
            if (k == 0) {
                EXPECT_EQ(c.last, ValueAt(n - 1, 1)) << U8(c.formula);
            }
            for (i32 r = 0; r < rows; ++r) DeleteCellAt(Grid(), r, 1);
            ArrayFormulaArrayClear(&Grid()->arrayFormulas, 1);
        }
        EXPECT_LE(work[1], 6 * work[0]) << U8(c.formula) << ": " << work[0] << " then " << work[1];
    }
}

} // namespace
