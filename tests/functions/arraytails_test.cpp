// Arrays over whole columns: the places past a sheet's stored rows are held
// once, as the array's tail, and every operator and function gives what the
// whole array would.
#include <cstdint>
#include <cstring>
#include <vector>

#include "formula/valuewalk.h"
#include "model/coercion.h"
#include "tests/functions/arraytails_fixture.h"

namespace {

// Peer A's values for the seven numbers, and what the empty places give.
TEST_F(ArrayTails, WholeColumnsGiveTheValuesOfTheirCells) {
    // TAKE, TOCOL and CHOOSEROWS below show the layout: 1, 2, 2, 3, 5 in A1:A5, 4 in B2 and 7 in
    // C3. What the empty places count as depends on the formula. MODE(A:C) skips them and gives 2,
    // but A:C*1 turns them into zeros and MODE gives 0. In the same way SORT(A:C) keeps the empty
    // rows last, while SORT(A:C*1) puts the zeros first, which moves the tail to the front and
    // makes the result #NUM!.
    PutSevenNumbers();
    // The name has to exist before the table runs, since two of its formulas read the columns
    // through it. SUMPRODUCT(Data*(Data>1)) drops the single 1 from the total, 24 - 1 = 23, so a
    // tail must also come from a reference reached by name.
    AddName(u"Data", u"=Sheet2!$A:$C", 0);
    // SUM(A:XFD+0.1) shows why a tail's sum is not its row times its rows. Multiplying gives
    // 17,179,869,184 x 0.1 + 24 = 1,717,986,942.4, but adding place by place rounds at each step
    // and ends at 1717986508.70564, the value expected here. Ranks count the tail by its rows:
    // SMALL(A:C*1,3145722) is the first number past 3,145,721 zeros, so 1. A binary XMATCH over
    // equal values stops at the first middle it tries, (1 + 1048576) / 2 cut to 524288.
    const TailCase kCases[] = {
        {u"=MODE(Sheet2!A:C)", 0, "2"},
        {u"=SUMPRODUCT(Sheet2!A:C)", 0, "24"},
        {u"=SUMPRODUCT((Sheet2!A:C>2)*1)", 0, "4"},
        {u"=SUMPRODUCT(Sheet2!A:C*2)", 0, "48"},
        {u"=MAX(IF(Sheet2!A:C>2,Sheet2!A:C))", 1, "7"},
        {u"=SUM(IF(Sheet2!A:D>0,1))", 1, "7"},
        {u"=AVERAGE(IF(Sheet2!A:C<>\"\",Sheet2!A:C))", 1, "3.42857142857143"},
        {u"=MIN(IF(Sheet2!A:E>1,Sheet2!A:E))", 1, "2"},
        {u"=SUMPRODUCT(ISNUMBER(Sheet2!A:Z)*1)", 0, "7"},
        {u"=SUMPRODUCT((Sheet2!A:C=0)*1)", 0, "3145721"},
        {u"=SUMPRODUCT(Sheet2!A:C+1)", 0, "3145752"},
        {u"=SUMPRODUCT(-Sheet2!A:C,Sheet2!A:C>=0)", 0, "0"},
        {u"=SUMPRODUCT(--(Sheet2!A:C>=0))", 0, "3145728"},
        {u"=SUMPRODUCT(Sheet2!A:B,Sheet2!B:C)", 0, "8"},
        {u"=SUMPRODUCT((Sheet2!A:C+{10,20,30})*(Sheet2!A:C=0))", 0, "62914460"},
        {u"=SUM(Sheet2!A:XFD*1)", 1, "24"},
        {u"=SUM(INDEX(Sheet2!A:C,0,0)+1)", 1, "3145752"},
        {u"=SUM(OFFSET(Sheet2!A1,0,0,1048576,3)*1)", 1, "24"},
        {u"=SUMPRODUCT(Data*(Data>1))", 0, "23"},
        {u"=MAX(IF(Data<5,Data))", 1, "4"},
        {u"=COUNT(IF(Sheet2!A:C>=0,1))", 1, "3145728"},
        {u"=COUNTA(IF(Sheet2!A:C>2,1))", 1, "3145728"},
        {u"=MAX(0-Sheet2!A:C)", 1, "0"},
        {u"=AVERAGE(IF(Sheet2!A:A>0,Sheet2!A:A*2))", 1, "5.2"},
        {u"=SUM(IF(Sheet2!A:C>2,\"x\",1))", 1, "3145724"},
        {u"=MODE(Sheet2!A:C*1)", 0, "0"},
        {u"=Sheet2!A:C*2", 1, "#NUM!"},               // a result written out place by place
        {u"=SUM(TRANSPOSE(Sheet2!A:C))", 1, "#NUM!"}, // a result of 3 rows and 1,048,576 columns
        {u"=ROWS(Sheet2!A:C*1)", 1, "1048576"},
        {u"=COLUMNS(Sheet2!A:C*1)", 1, "3"},
        {u"=COUNTBLANK(Sheet2!A:C*1)", 1, "#REF!"}, // as of any array
        // Aggregates over the tail.
        {u"=SUMSQ(Sheet2!A:C*1)", 1, "108"},
        {u"=SUMSQ(Sheet2!A:C+1)", 1, "3145884"},
        {u"=PRODUCT(Sheet2!A:C+0)", 1, "0"},
        {u"=PRODUCT(Sheet2!A:C*0+1)", 1, "1"},
        {u"=PRODUCT(Sheet2!A:A*0-1)", 1, "1"},
        {u"=PRODUCT(Sheet2!A:A*0-1,-1)", 1, "-1"},
        {u"=PRODUCT(Sheet2!A:A+2)", 1, "#NUM!"}, // past the largest number
        {u"=MAXA(Sheet2!A:C-9)", 1, "-2"},
        {u"=MINA(Sheet2!A:C+1)", 1, "1"},
        {u"=MINA(Sheet2!A:C>2)", 1, "0"},
        {u"=AVERAGEA(Sheet2!A:C*1048576)", 1, "8"},
        {u"=SUM(Sheet2!A:C+0.5)", 1, "1572888"},
        {u"=SUM(Sheet2!A:XFD+1)", 1, "17179869208"},
        {u"=SUM(Sheet2!A:XFD+0.1)", 1, "1717986508.70564"},
        {u"=AVERAGE(Sheet2!A:XFD+1)", 1, "#NUM!"}, // no shortcut: too long to walk
        {u"=MAX(Sheet2!A:C-9)", 1, "-2"},
        {u"=MIN(Sheet2!A:C+1)", 1, "1"},
        {u"=AVERAGE(Sheet2!A:C*0+2)", 1, "2"},
        {u"=MODE(Sheet2!A:C+1)", 0, "1"},
        {u"=MODE.SNGL(Sheet2!A:C+1)", 0, "1"},
        {u"=INDEX(MODE.MULT(Sheet2!A:A,Sheet2!A:A*0+{2,3}),2)", 1, "#REF!"},
        {u"=MODE.MULT(Sheet2!A:A*0+{2,3})", 1, "{2;3}"},
        {u"=INDEX(MODE.MULT(Sheet2!A:A*0+{2,3}),2)", 1, "{3}"},
        // One element, and searches through the stored part and the tail.
        {u"=INDEX(Sheet2!A:C*2,3,3)", 1, "14"},
        {u"=INDEX(Sheet2!A:C+1,900000,2)", 1, "1"},
        {u"=SUM(INDEX(Sheet2!A:C+1,0,2))", 1, "1048580"},
        {u"=MATCH(7,Sheet2!C:C*1,0)", 1, "3"},
        {u"=MATCH(0,Sheet2!A:A*1,0)", 1, "6"},
        {u"=MATCH(9,Sheet2!A:A*0+1,1)", 1, "1048576"},
        {u"=MATCH(9,Sheet2!A:A*1,1)", 1, "1048576"}, // the zeros below are smaller too,
        {u"=MATCH(-1,Sheet2!A:A*-1,-1)", 1, "1"},
        {u"=MATCH(1,Sheet2!A:A*0,0)", 1, "#N/A"},
        {u"=LOOKUP(9,Sheet2!A:A*0+1)", 1, "1"},
        {u"=LOOKUP(9,Sheet2!A:A*0+1,Sheet2!B:B+5)", 1, "5"},
        {u"=LOOKUP(0,Sheet2!A:A-1)", 1, "0"},
        {u"=VLOOKUP(0,Sheet2!A:C*1,2,FALSE)", 1, "0"},
        {u"=VLOOKUP(2,Sheet2!A:C*1,2,FALSE)", 1, "4"},
        {u"=VLOOKUP(9,Sheet2!A:C+1,3,TRUE)", 1, "1"},
        {u"=VLOOKUP(9,Sheet2!A:C*1,3,TRUE)", 1, "0"},
        {u"=HLOOKUP(4,Sheet2!A:C*1,1048576,FALSE)", 1, "#N/A"},
        {u"=HLOOKUP(1,Sheet2!A:C*1,1048576,FALSE)", 1, "0"},
        {u"=XMATCH(0,Sheet2!A:A*1)", 1, "6"},
        {u"=XMATCH(0,Sheet2!A:A*1,0,-1)", 1, "1048576"},
        {u"=XMATCH(4,Sheet2!A:A*1,-1)", 1, "4"},
        {u"=XMATCH(6,Sheet2!A:A*0+5,1,2)", 1, "#N/A"},
        {u"=XMATCH(5,Sheet2!A:A*0+5,0,2)", 1, "524288"},
        {u"=XLOOKUP(0,Sheet2!A:A*1,Sheet2!B:B+10)", 1, "{10}"},
        {u"=XLOOKUP(7,Sheet2!C:C*1,Sheet2!A:A*1)", 1, "{2}"},
        // Columns wholly below the stored rows hold nothing but the tail.
        {u"=SUM(Sheet2!A10:C1048576*1)", 1, "0"},
        {u"=SUMPRODUCT(Sheet2!A10:C1048576+1)", 0, "3145701"},
        {u"=ROWS(Sheet2!A10:C1048576+1)", 1, "1048567"},
        {u"=SUM(Sheet2!A100:A100000+1)", 1, "99901"},
        {u"=INDEX(Sheet2!A100:A100000+1,99901)", 1, "{1}"},
        // Results of a few places, and results that keep the tail.
        {u"=FILTER(Sheet2!A:A,Sheet2!A:A>2)", 1, "{3;5}"},
        {u"=FILTER(Sheet2!A:C,Sheet2!B:B=4)", 1, "{2,4,empty}"},
        {u"=ROWS(FILTER(Sheet2!A:C,Sheet2!A:A=0))", 1, "1048571"},
        {u"=SUM(FILTER(Sheet2!A:C+1,Sheet2!A:A<3))", 1, "3145738"},
        {u"=FILTER(Sheet2!A:C,Sheet2!A:A>9,\"none\")", 1, "\"none\""},
        {u"=FILTER(Sheet2!A:C,Sheet2!A:A=0)", 1, "#NUM!"}, // 3,145,713 places written out
        {u"=UNIQUE(Sheet2!A:A)", 1, "{1;2;3;5;empty}"},
        {u"=UNIQUE(Sheet2!A:A*1,FALSE,TRUE)", 1, "{1;3;5}"},
        {u"=ROWS(UNIQUE(Sheet2!A:C))", 1, "6"},
        {u"=SUM(UNIQUE(Sheet2!A:C+1,TRUE))", 1, "3145752"},
        {u"=TAKE(Sheet2!A:C*1,2)", 1, "{1,0,0;2,4,0}"},
        {u"=SUM(TAKE(Sheet2!A:C+1,-1000000))", 1, "3000000"},
        {u"=ROWS(DROP(Sheet2!A:C*1,3))", 1, "1048573"},
        {u"=SUM(DROP(Sheet2!A:C*1,1,2))", 1, "7"},
        {u"=SUM(CHOOSECOLS(Sheet2!A:C+1,3,3))", 1, "2097166"},
        {u"=CHOOSEROWS(Sheet2!A:C*1,3,1048576)", 1, "{2,0,7;0,0,0}"},
        {u"=INDEX(SORT(Sheet2!A:C),2,2)", 1, "4"},
        {u"=INDEX(SORT(Sheet2!A:C,1,-1),1,1)", 1, "5"},
        {u"=ROWS(SORT(Sheet2!A:A*1,1,-1))", 1, "1048576"},
        {u"=SUM(SORT(Sheet2!A:C+1,2,-1,FALSE))", 1, "3145752"},
        {u"=INDEX(SORT(Sheet2!A:C*1),1,1)", 1, "#NUM!"}, // the zeros go first: written out
        {u"=INDEX(SORT(Sheet2!A:C*1,1,1,TRUE),3,1)", 1, "0"},
        {u"=TOCOL(Sheet2!A:C,1)", 1, "{1;2;4;2;7;3;5}"},
        {u"=TOROW(Sheet2!A:C,1,TRUE)", 1, "{1,2,2,3,5,4,7}"},
        {u"=SUM(TOCOL(Sheet2!A:A+1))", 1, "1048589"},
        {u"=TOCOL(Sheet2!A:C*1)", 1, "#NUM!"},
        {u"=SUM(MMULT(Sheet2!A:C*1,{1;10;100}))", 1, "753"},
        {u"=ROWS(MMULT(Sheet2!A:C+1,{1;1;1}))", 1, "1048576"},
        {u"=INDEX(MMULT(Sheet2!A:C+1,{1,2;3,4;5,6}),1000000,2)", 1, "12"},
        // Logical folds: the tail's rows count as their row once.
        {u"=AND(Sheet2!A:C*1>=0)", 1, "TRUE"},
        {u"=AND(Sheet2!A:C*1)", 1, "FALSE"},
        {u"=OR(Sheet2!A:C>6)", 1, "TRUE"},
        {u"=OR(Sheet2!A:C>7)", 1, "FALSE"},
        {u"=OR(Sheet2!A:C&\"\")", 1, "#VALUE!"},
        {u"=AND(IF(Sheet2!A:C>2,TRUE,\"\"))", 1, "TRUE"},
        // Numbers by rank, the tail's numbers counted by its rows.
        {u"=MEDIAN(Sheet2!A:C*1)", 1, "0"},
        {u"=MEDIAN(Sheet2!A:C+1)", 1, "1"},
        {u"=MEDIAN(IF(Sheet2!A:C>0,Sheet2!A:C,\"\"))", 1, "3"},
        {u"=MEDIAN(Sheet2!A:C/0)", 1, "#DIV/0!"},
        {u"=LARGE(Sheet2!A:C*1,1)", 1, "7"},
        {u"=LARGE(Sheet2!A:C*1,8)", 1, "0"},
        {u"=LARGE(Sheet2!A:C*1,3145728)", 1, "0"},
        {u"=LARGE(Sheet2!A:C*1,3145729)", 1, "#NUM!"},
        {u"=SMALL(Sheet2!A:C+1,1)", 1, "1"},
        {u"=SMALL(Sheet2!A:C*1,3145722)", 1, "1"},
        {u"=SMALL(Sheet2!A:C*1,3145728)", 1, "7"},
        {u"=PERCENTILE(Sheet2!A:C*1,1)", 1, "7"},
        {u"=PERCENTILE.INC(Sheet2!A:C*1,0.5)", 1, "0"},
        {u"=PERCENTILE.EXC(Sheet2!A:C*-1,0.5)", 1, "0"},
        {u"=PERCENTILE.EXC(Sheet2!A:C*1,0.9999999)", 1, "#NUM!"},
        {u"=QUARTILE(Sheet2!A:C*1,4)", 1, "7"},
        {u"=QUARTILE.INC(Sheet2!A:C*1,3)", 1, "0"},
        {u"=QUARTILE.EXC(Sheet2!A:C-1,1)", 1, "-1"},
        // Deviations: the tail's rows folded as the places one by one.
        {u"=DEVSQ(Sheet2!A:C*1)", 1, "107.999816894531"},
        {u"=VAR(Sheet2!A:C+1)", 1, "3.43322280968855e-05"},
        {u"=VAR.S(Sheet2!A:C*1)", 1, "3.43322280968855e-05"},
        {u"=VARP(Sheet2!A:C*0+2)", 1, "0"},
        {u"=VAR.P(Sheet2!A:C/10)", 1, "3.43322171731942e-07"},
        {u"=STDEV(Sheet2!A:C*0+2)", 1, "0"},
        {u"=STDEV.S(Sheet2!A:C*1)", 1, "0.00585937096426617"},
        {u"=STDEVP(Sheet2!A:C*1)", 1, "0.00585937003294416"},
        {u"=STDEV.P(Sheet2!A:XFD*1)", 1, "7.92869937300649e-05"},
        {u"=AVEDEV(Sheet2!A:C*0+3)", 1, "0"},
        {u"=AVEDEV(Sheet2!A:C*1)", 1, "1.52587551080311e-05"},
        {u"=STDEVA(IF(Sheet2!A:C>0,Sheet2!A:C,\"\"))", 1, "2.07019667802706"},
        {u"=VARA(Sheet2!A:C>2)", 1, "#DIV/0!"}, // an array's booleans are skipped
        {u"=VARPA(Sheet2!A:C*1)", 1, "3.43322171829641e-05"},
        {u"=STDEVPA(Sheet2!A:C/0)", 1, "#DIV/0!"},
    };
    // Results are compared as text, with fractions given to 15 digits, as 24 / 7 =
    // 3.42857142857143. In an array a semicolon parts rows, a comma parts columns, and "empty"
    // stands for a place that holds nothing, which is not the same as 0. A difference past the
    // fifteenth digit would go unseen here, so agreement to the last bit has a test of its own
    // below.
    for (const TailCase& c : kCases) EXPECT_EQ(c.expected, At(c.formula, c.array)) << U8(c.formula);
}

// An array that must really be held is #NUM! for the whole formula, even
// under a function that would read an error as a plain value.
TEST_F(ArrayTails, AStoredPartTooLargeToHoldMakesTheFormulaAnError) {
    // The seven numbers are needed next to the far cell put below: they let the case over A:C
    // still give its plain count of 7 on the same sheet.
    PutSevenNumbers();
    // Rows and columns count from 0, so 199999 and 25 mean row 200,000 and column Z. This one cell
    // stretches the stored part of A:Z to 200,000 x 26 = 5,200,000 places, and those cannot be
    // folded into a tail, which begins below the last stored row.
    Put(199999, 25, 1, 1); // Z200000: 200,000 stored rows of 26 columns
    // IFERROR would turn an ordinary error value into -1, and ISERROR would count it as 1. Both
    // cases still expect #NUM!, so the failure has to end the whole formula and not travel through
    // it as a value. The first formula gives 7 in the test above, where the stored rows are few;
    // the cell in Z alone makes the difference.
    const TailCase kCases[] = {
        {u"=SUMPRODUCT(ISNUMBER(Sheet2!A:Z)*1)", 0, "#NUM!"},
        {u"=IFERROR(SUMPRODUCT(Sheet2!A:Z),-1)", 0, "#NUM!"},
        {u"=SUMPRODUCT(ISNUMBER(Sheet2!A:C)*1)", 0, "7"},
        {u"=SUM(IF(ISERROR(Sheet2!A:Z),1,0))", 1, "#NUM!"},
    };
    for (const TailCase& c : kCases) EXPECT_EQ(c.expected, At(c.formula, c.array)) << U8(c.formula);
    // A cell that reads such a formula's cell reads its #NUM! as a value.
    PutFormula(0, 5, u"=SUMPRODUCT(ISNUMBER(Sheet2!A:Z)*1)");
    // F1 holds the failed formula's result. Inside that formula IFERROR could not catch the
    // failure, but once it is the value of a cell it is an error like any other, and IFERROR gives
    // 0.
    EXPECT_EQ("0", At(u"=IFERROR(F1,0)", 0));
    // Reading F1 through another formula must leave its own value as it was.
    EXPECT_EQ("#NUM!", ValueAt(0, 5));
}

// The tail's shortcut against the same arrays made place by place: sheets
// small enough that every array fits whole, the tail taken from any size
// (ArrayTailFrom 0) or never.
TEST_F(ArrayTails, TheTailGivesWhatTheWholeArrayGives) {
    // These cells have to bring out differences between the two ways, so they are more mixed than
    // the seven numbers. The ranges run to row 40, past the stored rows, which gives even these
    // small arrays rows for a tail.
    PutMixedColumns();
    // Several cases exist for the order of their steps. With {9007199254740992,1,1} each 1 is lost
    // when added to 2^53 or more, because the sum falls halfway between two doubles and rounds
    // back; adding the ones together first would keep them. Two columns of 1E+308 pass into
    // infinity, and *-0 or -{0,0,0} turn on the sign of a zero. Limits are met from both sides:
    // A1:C40 has 120 places, so LARGE is asked for the 120th and the 121st.
    const TailCase kCases[] = {
        {u"=SUMPRODUCT(Sheet2!A1:C40)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:D40)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:C40*2)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:C40+1)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:C40-Sheet2!B1:D40)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:C40/Sheet2!A1:C40)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:C40^2)", 0, nullptr},
        {u"=SUMPRODUCT(-Sheet2!A1:C40)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:C40%)", 0, nullptr},
        {u"=SUMPRODUCT((Sheet2!A1:C40>2)*1)", 0, nullptr},
        {u"=SUMPRODUCT((Sheet2!A1:D40=0)*1)", 0, nullptr},
        {u"=SUMPRODUCT((Sheet2!D1:D40=\"\")*1)", 0, nullptr},
        {u"=SUMPRODUCT((Sheet2!D1:D40>\"a\")*1)", 0, nullptr},
        {u"=SUMPRODUCT(--(Sheet2!A1:C40<>Sheet2!B1:D40))", 0, nullptr},
        {u"=SUMPRODUCT(--(Sheet2!A1:D40&\"\"=\"\"))", 0, nullptr},
        {u"=SUMPRODUCT((Sheet2!A1:C40+{10,20,30})*1)", 0, nullptr},
        {u"=SUMPRODUCT((Sheet2!A1:C40*{1;2})*1)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:A40,Sheet2!B1:B40)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:A40,Sheet2!B1:C40)", 0, nullptr},
        {u"=SUMPRODUCT(ISNUMBER(Sheet2!A1:D40)*1)", 0, nullptr},
        {u"=SUMPRODUCT(ISBLANK(Sheet2!A1:D40)*1)", 0, nullptr},
        {u"=SUMPRODUCT(ISERROR(Sheet2!A1:D40)*1)", 0, nullptr},
        {u"=SUMPRODUCT(ISTEXT(Sheet2!A1:D40)+ISLOGICAL(Sheet2!A1:D40))", 0, nullptr},
        {u"=SUMPRODUCT(LEN(Sheet2!A1:D40))", 0, nullptr},
        {u"=SUMPRODUCT(--NOT(Sheet2!A1:C40))", 0, nullptr},
        {u"=MODE(Sheet2!A1:C40)", 0, nullptr},
        {u"=MODE(Sheet2!A1:C40*1)", 0, nullptr},
        {u"=MODE(Sheet2!A1:D40)", 0, nullptr},
        {u"=MAX(IF(Sheet2!A1:C40>2,Sheet2!A1:C40))", 1, nullptr},
        {u"=MIN(IF(Sheet2!A1:C40>1,Sheet2!A1:C40))", 1, nullptr},
        {u"=MIN(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=MAX(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=AVERAGE(IF(Sheet2!A1:C40<>\"\",Sheet2!A1:C40))", 1, nullptr},
        {u"=AVERAGE(Sheet2!A1:C40+1)", 1, nullptr},
        {u"=SUM(IF(Sheet2!A1:D40>0,1))", 1, nullptr},
        {u"=SUM(IF(Sheet2!A1:C40>0,1,2))", 1, nullptr},
        {u"=SUM(IF(Sheet2!A1:C40,1,2))", 1, nullptr},
        {u"=SUM(IF(ISERROR(Sheet2!A1:D40),1,0))", 1, nullptr},
        {u"=SUM(IF(Sheet2!A1:C40>2,Sheet2!B1:D40))", 1, nullptr},
        {u"=SUM(IF(Sheet2!A1:C40>2,{1,2,3},-1))", 1, nullptr},
        {u"=SUM(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=SUM(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=SUM(Sheet2!A1:C40,Sheet2!A1:C40*2)", 1, nullptr},
        {u"=COUNT(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=COUNT(IF(Sheet2!A1:C40>0,1))", 1, nullptr},
        {u"=COUNTA(IF(Sheet2!A1:D40>0,1))", 1, nullptr},
        {u"=COUNTA(Sheet2!A1:D40&\"\")", 1, nullptr},
        {u"=SUMPRODUCT(--(Sheet2!A1:D40=\"\"))-COUNTBLANK(Sheet2!A1:D40)", 0, nullptr},
        {u"=ROWS(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=INDEX(Sheet2!A1:C40*2,30,2)", 1, nullptr},
        {u"=SUM(TRANSPOSE(Sheet2!A1:C40))", 1, nullptr},
        {u"=Sheet2!A1:C40*2", 1, nullptr},
        {u"=SUM(Sheet2!A1:C40>1)", 1, nullptr},
        {u"=SUMPRODUCT(IFERROR(1/Sheet2!A1:C40,0))", 1, nullptr},
        {u"=SUMPRODUCT(CHOOSE(1,Sheet2!A1:C40,0)+1)", 1, nullptr},
        // Folds whose order of steps shows in the last bits.
        {u"=SUMPRODUCT(Sheet2!A1:C40+0.1)", 0, nullptr},
        {u"=SUMPRODUCT(Sheet2!A1:C40+0.1,Sheet2!A1:C40*0+{0.3,0.7,1.1})", 0, nullptr},
        {u"=SUM(Sheet2!A1:C40+0.1)", 1, nullptr},
        {u"=SUM(Sheet2!A1:C40/3+{0.1,0.7,1E+20})", 1, nullptr},
        {u"=SUM(Sheet2!A1:C40*0+{1E+300,1E+300,-1E+300})", 1, nullptr},
        {u"=SUM(Sheet2!A1:C40*0-{0,0,0})", 1, nullptr},
        {u"=SUM(Sheet2!A1:A40*0+1E+308,Sheet2!A1:A40*0+1E+308)", 1, nullptr}, // from infinity on
        {u"=SUMSQ(Sheet2!A1:A40*0+1E+300,Sheet2!A1:A40*0-1)", 1, nullptr},
        {u"=SUM(Sheet2!A1:C40*0+{9007199254740992,1,1})", 1, nullptr},
        {u"=SUM(Sheet2!A1:A40*0+0.5,9007199254740990)", 1, nullptr},
        {u"=SUMSQ(Sheet2!A1:C40+0.1)", 1, nullptr},
        {u"=SUMSQ(Sheet2!A1:D40*3)", 1, nullptr},
        {u"=PRODUCT(Sheet2!A1:C40+1.1)", 1, nullptr},
        {u"=PRODUCT(Sheet2!A1:C40*0+{-1,1,2})", 1, nullptr},
        {u"=PRODUCT(Sheet2!A1:C40*0+{-1,1,0.5})", 1, nullptr},
        {u"=PRODUCT(Sheet2!A1:A40*0+{-1E+200,0})", 1, nullptr},
        {u"=PRODUCT(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=AVERAGE(Sheet2!A1:C40/3)", 1, nullptr},
        {u"=AVERAGE(Sheet2!A1:C40*0+{0.1,0.2,0.3})", 1, nullptr},
        {u"=AVERAGEA(Sheet2!A1:C40+0.1)", 1, nullptr},
        {u"=AVERAGEA(Sheet2!A1:D40>1)", 1, nullptr},
        {u"=MAX(Sheet2!A1:C40-9)", 1, nullptr},
        {u"=MIN(Sheet2!A1:C40*-0)", 1, nullptr},
        {u"=MAXA(Sheet2!A1:D40>2)", 1, nullptr},
        {u"=MINA(Sheet2!A1:D40-9)", 1, nullptr},
        {u"=MINA(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=MODE(Sheet2!A1:C40+1)", 0, nullptr},
        {u"=MODE.SNGL(Sheet2!A1:C40*0+{1,2,2})", 0, nullptr},
        {u"=SUM(MODE.MULT(Sheet2!A1:C40*0+{3,2,1}))", 1, nullptr},
        {u"=ROWS(MODE.MULT(Sheet2!A1:C40,Sheet2!A1:A40*0+{1,2}))", 1, nullptr},
        {u"=MODE.MULT(Sheet2!A1:A40+1)", 1, nullptr},
        {u"=COLUMNS(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=INDEX(Sheet2!A1:C40*2,3,1)", 1, nullptr},
        {u"=SUM(INDEX(Sheet2!A1:C40+1,0,3))", 1, nullptr},
        {u"=SUM(INDEX(Sheet2!A1:C40+1,35,0))", 1, nullptr},
        {u"=MATCH(0,Sheet2!A1:A40*1,0)", 1, nullptr},
        {u"=MATCH(9,Sheet2!A1:A40*1,1)", 1, nullptr},
        {u"=MATCH(9,Sheet2!A1:A40*0+1,1)", 1, nullptr},
        {u"=MATCH(0,Sheet2!A1:A40*0+1,-1)", 1, nullptr},
        {u"=MATCH(\"a\",Sheet2!D1:D40&\"\",1)", 1, nullptr},
        {u"=MATCH(\"*\",Sheet2!D1:D40&\"x\",0)", 1, nullptr},
        {u"=MATCH(TRUE,Sheet2!A1:A40>4,0)", 1, nullptr},
        {u"=LOOKUP(9,Sheet2!A1:A40*0+1)", 1, nullptr},
        {u"=LOOKUP(1,Sheet2!A1:A40*0+1,Sheet2!B1:B40*2)", 1, nullptr},
        {u"=LOOKUP(\"zz\",Sheet2!D1:D40&\"\")", 1, nullptr},
        {u"=VLOOKUP(0,Sheet2!A1:C40*1,3,FALSE)", 1, nullptr},
        {u"=VLOOKUP(9,Sheet2!A1:C40+1,2,TRUE)", 1, nullptr},
        {u"=VLOOKUP(0.5,Sheet2!A1:C40*1,2)", 1, nullptr},
        {u"=VLOOKUP(\"?\",Sheet2!D1:D40&\"\",1,FALSE)", 1, nullptr},
        {u"=HLOOKUP(7,Sheet2!A1:C40+{0,0,7},40,FALSE)", 1, nullptr},
        {u"=HLOOKUP(9,Sheet2!A1:C40*1,38)", 1, nullptr},
        {u"=XMATCH(0,Sheet2!A1:A40*1)", 1, nullptr},
        {u"=XMATCH(0,Sheet2!A1:A40*1,0,-1)", 1, nullptr},
        {u"=XMATCH(1,Sheet2!A1:A40*1,1,-1)", 1, nullptr},
        {u"=XMATCH(-1,Sheet2!A1:A40*1,-1)", 1, nullptr},
        {u"=XMATCH(0,Sheet2!A1:A40*0,0,2)", 1, nullptr},
        {u"=XMATCH(1,Sheet2!A1:A40*0,-1,2)", 1, nullptr},
        {u"=XMATCH(1,Sheet2!A1:A40*0,-1,-2)", 1, nullptr},
        {u"=XMATCH(\"b\",Sheet2!D1:D40&\"\",1)", 1, nullptr},
        {u"=XLOOKUP(0,Sheet2!A1:A40*1,Sheet2!B1:C40+1)", 1, nullptr},
        {u"=SUM(XLOOKUP(7,Sheet2!C1:C40*1,Sheet2!A1:B40*1))", 1, nullptr},
        {u"=XLOOKUP(2,Sheet2!A1:A40*0,Sheet2!A1:A40*1,\"none\")", 1, nullptr},
        {u"=FILTER(Sheet2!A1:D40,Sheet2!A1:A40>1)", 1, nullptr},
        {u"=FILTER(Sheet2!A1:D40,Sheet2!B1:B40=0)", 1, nullptr},
        {u"=FILTER(Sheet2!A1:C40*1,Sheet2!A1:A40<>7,0)", 1, nullptr},
        {u"=FILTER(Sheet2!A1:C40+1,{TRUE,FALSE,TRUE})", 1, nullptr},
        {u"=FILTER(Sheet2!A1:C40+1,Sheet2!A1:A40>9,\"none\")", 1, nullptr},
        {u"=FILTER(Sheet2!A1:A40,Sheet2!D1:D40)", 1, nullptr},
        {u"=UNIQUE(Sheet2!A1:D40)", 1, nullptr},
        {u"=UNIQUE(Sheet2!A1:A40*1,FALSE,TRUE)", 1, nullptr},
        {u"=UNIQUE(Sheet2!A1:A39*1,FALSE,TRUE)", 1, nullptr},
        {u"=UNIQUE(Sheet2!A1:C40*0+{1,2,1},TRUE)", 1, nullptr},
        {u"=UNIQUE(Sheet2!A1:C40*0+{1,2,1},TRUE,TRUE)", 1, nullptr},
        {u"=UNIQUE(Sheet2!B1:C40>0,TRUE,TRUE)", 1, nullptr},
        {u"=TAKE(Sheet2!A1:C40*1,9)", 1, nullptr},
        {u"=TAKE(Sheet2!A1:C40*1,-3,2)", 1, nullptr},
        {u"=TAKE(Sheet2!A1:C40*1,-36)", 1, nullptr},
        {u"=DROP(Sheet2!A1:D40,2,-1)", 1, nullptr},
        {u"=DROP(Sheet2!A1:C40*1,-38)", 1, nullptr},
        {u"=DROP(Sheet2!A1:C40*1,8)", 1, nullptr},
        {u"=CHOOSECOLS(Sheet2!A1:D40,4,1)", 1, nullptr},
        {u"=CHOOSEROWS(Sheet2!A1:D40,40,2,39)", 1, nullptr},
        {u"=SORT(Sheet2!A1:D40)", 1, nullptr},
        {u"=SORT(Sheet2!A1:C40*1,2,-1)", 1, nullptr},
        {u"=SORT(Sheet2!A1:C40+1,1,1)", 1, nullptr},
        {u"=SORT(Sheet2!A1:C40-9,3)", 1, nullptr},
        {u"=SORT(Sheet2!A1:C40*1,40,-1,TRUE)", 1, nullptr},
        {u"=TOCOL(Sheet2!A1:D40,1)", 1, nullptr},
        {u"=TOCOL(Sheet2!A1:D40,1,TRUE)", 1, nullptr},
        {u"=TOCOL(Sheet2!A1:A40*2)", 1, nullptr},
        {u"=TOCOL(Sheet2!A1:C40+1)", 1, nullptr},
        {u"=TOROW(Sheet2!A1:C40*1,0,TRUE)", 1, nullptr},
        {u"=MMULT(Sheet2!A1:C40*1,{1;2;3})", 1, nullptr},
        {u"=MMULT(Sheet2!A1:D40*1,{1;2;3;4})", 1, nullptr},
        {u"=MMULT(Sheet2!A1:C40+0.1,{1,2;3,4;5,6})", 1, nullptr},
        {u"=COUNTBLANK(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=AND(Sheet2!A1:C40>=-4)", 1, nullptr},
        {u"=AND(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=AND(Sheet2!A1:D40>0)", 1, nullptr},
        {u"=AND(IF(Sheet2!A1:C40>2,TRUE,\"\"))", 1, nullptr},
        {u"=OR(Sheet2!A1:C40>6)", 1, nullptr},
        {u"=OR(Sheet2!A1:C40*0)", 1, nullptr},
        {u"=OR(Sheet2!A1:D40&\"\")", 1, nullptr},
        {u"=OR(Sheet2!A1:D40*0)", 1, nullptr},
        {u"=MEDIAN(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=MEDIAN(Sheet2!A1:C39+0.1)", 1, nullptr},
        {u"=MEDIAN(Sheet2!A1:C40*0+{0.1,0.2,0.3})", 1, nullptr},
        {u"=MEDIAN(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=MEDIAN(IF(Sheet2!A1:C40>0,Sheet2!A1:C40,\"\"),Sheet2!A1:A40*1)", 1, nullptr},
        {u"=LARGE(Sheet2!A1:C40*1,{1,5,100,120,121})", 1, nullptr},
        {u"=SMALL(Sheet2!A1:C40-1,{1,30,115})", 1, nullptr},
        {u"=SMALL(Sheet2!A1:D40>0,1)", 1, nullptr},
        {u"=PERCENTILE(Sheet2!A1:C40/3,{0,0.3,0.97,1})", 1, nullptr},
        {u"=PERCENTILE.INC(Sheet2!A1:C40*0+{0.1,0.2,0.3},0.41)", 1, nullptr},
        {u"=PERCENTILE.EXC(Sheet2!A1:C40+0.1,{0.001,0.01,0.5,0.99})", 1, nullptr},
        {u"=QUARTILE(Sheet2!A1:C40*1,{0,1,2,3,4,5})", 1, nullptr},
        {u"=QUARTILE.INC(Sheet2!A1:C40-Sheet2!B1:D40,3)", 1, nullptr},
        {u"=QUARTILE.EXC(Sheet2!A1:C40-2,{1,2,3})", 1, nullptr},
        {u"=DEVSQ(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=DEVSQ(Sheet2!A1:C40+0.1,1E+15)", 1, nullptr},
        {u"=VAR(Sheet2!A1:C40/3)", 1, nullptr},
        {u"=VAR.S(Sheet2!A1:C40*0+{0.1,0.2,0.3})", 1, nullptr},
        {u"=VARP(Sheet2!A1:C40*0+{1E+308,1E+308,0})", 1, nullptr},
        {u"=VAR.P(Sheet2!A1:D40*1)", 1, nullptr},
        {u"=STDEV(Sheet2!A1:C40+1E+10)", 1, nullptr},
        {u"=STDEV.S(Sheet2!A1:A40*0+1)", 1, nullptr},
        {u"=STDEVP(Sheet2!A1:C40-0.7,Sheet2!A1:C40*3)", 1, nullptr},
        {u"=STDEV.P(Sheet2!A1:C40%)", 1, nullptr},
        {u"=AVEDEV(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=AVEDEV(Sheet2!A1:C40*0+{0.1,0.7,-3})", 1, nullptr},
        {u"=VARA(IF(Sheet2!A1:C40>1,Sheet2!A1:C40,TRUE))", 1, nullptr},
        {u"=VARPA(Sheet2!A1:D40>0)", 1, nullptr},
        {u"=STDEVA(Sheet2!A1:C40*2)", 1, nullptr},
        {u"=STDEVPA(IF(Sheet2!A1:C40>2,\"a\",Sheet2!A1:C40*1))", 1, nullptr},
        // A branch handed back whole keeps its empty places empty.
        {u"=COUNT(IF(Sheet2!A1:C40>100,\"a\",Sheet2!A1:C40))", 1, nullptr},
        {u"=COUNTA(IF(Sheet2!A1:C40>2,Sheet2!A1:C40,0))", 1, nullptr},
        {u"=COUNT(CHOOSE(1+(Sheet2!A1:C40>100),Sheet2!A1:C40,\"a\"))", 1, nullptr},
        {u"=COUNT(IF(Sheet2!A1:C40>100,\"a\",))", 1, nullptr},
    };
    // Agreement alone does not prove a value right, since both ways could be wrong alike. The
    // written values of the first test cover that, so a new function needs an entry in both
    // tables.
    ExpectTailsGiveWholeArrays(kCases);
}

// The work of the tail's readers grows with the stored rows and not with
// the height of the columns.
TEST_F(ArrayTails, TheWorkFollowsTheStoredRows) {
    // Several formulas are chosen because a plain loop would have to run through the whole column.
    // MATCH(99,...) and OR(...>99) find nothing to stop at, XMATCH with -1 searches from the
    // bottom, and INDEX asks for row 900,000. PRODUCT(A:C*0+1) and AVERAGEA(A:C*0+2) repeat a step
    // that no longer changes the value, so their tails can be settled early.
    const TailCase kCases[] = {
        {u"=SUMPRODUCT((Sheet2!A:C>2)*1)", 0, nullptr},
        {u"=SUMPRODUCT(ISNUMBER(Sheet2!A:Z)*1)", 0, nullptr},
        {u"=MODE(Sheet2!A:C)", 0, nullptr},
        {u"=MAX(IF(Sheet2!A:C>2,Sheet2!A:C))", 1, nullptr},
        {u"=AVERAGE(IF(Sheet2!A:C<>\"\",Sheet2!A:C))", 1, nullptr},
        {u"=SUM(Sheet2!A:C*2)", 1, nullptr},
        {u"=COUNT(IF(Sheet2!A:C>=0,1))", 1, nullptr},
        {u"=SUMSQ(Sheet2!A:C*1)", 1, nullptr},
        {u"=SUM(Sheet2!A:C+1)", 1, nullptr},
        {u"=PRODUCT(Sheet2!A:C*0+1)", 1, nullptr},
        {u"=MAX(Sheet2!A:C-9)", 1, nullptr},
        {u"=MINA(Sheet2!A:C+1)", 1, nullptr},
        {u"=MAXA(Sheet2!A:C>2)", 1, nullptr},
        {u"=AVERAGEA(Sheet2!A:C*0+2)", 1, nullptr},
        {u"=MODE(Sheet2!A:C+1)", 0, nullptr},
        {u"=SUM(MODE.MULT(Sheet2!A:C*0+{1,2,3}))", 1, nullptr},
        {u"=INDEX(Sheet2!A:C+1,900000,2)", 1, nullptr},
        {u"=MATCH(7,Sheet2!C:C*1,0)", 1, nullptr},
        {u"=MATCH(99,Sheet2!A:A*1,1)", 1, nullptr},
        {u"=LOOKUP(99,Sheet2!A:A*1)", 1, nullptr},
        {u"=VLOOKUP(-1,Sheet2!A:C-1,2)", 1, nullptr},
        {u"=HLOOKUP(0,Sheet2!A:C*1,900000)", 1, nullptr},
        {u"=XMATCH(0,Sheet2!A:A*1,0,-1)", 1, nullptr},
        {u"=XLOOKUP(9,Sheet2!A:A*1,Sheet2!B:B*1,0,1)", 1, nullptr},
        {u"=AND(Sheet2!A:C+1)", 1, nullptr},
        {u"=OR(Sheet2!A:C>99)", 1, nullptr},
        {u"=MEDIAN(Sheet2!A:C*1)", 1, nullptr},
        {u"=LARGE(Sheet2!A:C+1,3)", 1, nullptr},
        {u"=SMALL(Sheet2!A:C+1,3)", 1, nullptr},
        {u"=PERCENTILE(Sheet2!A:C*1,0.9)", 1, nullptr},
        {u"=QUARTILE.EXC(Sheet2!A:C-1,1)", 1, nullptr},
        {u"=DEVSQ(Sheet2!A:C*1)", 1, nullptr},
        {u"=VAR(Sheet2!A:C*0+2)", 1, nullptr},
        {u"=STDEVP(Sheet2!A:C*1)", 1, nullptr},
        {u"=AVEDEV(Sheet2!A:C*1)", 1, nullptr},
    };
    ExpectWorkFollowsTheStoredRows(kCases, 0, true);
}

// A fold over rows of a tail against the same steps taken one by one:
// every bit of the value and the count, over sums that stay exact, sums
// that round in every step, cross zero, meet ties or cancel, squares,
// products that settle or alternate, and means; a sum visits a few of its
// places unless its steps cancel.
TEST(TailFolds, GiveWhatTheStepsOneByOneGive) {
    // One fold to check: the terms in xs, taken left to right, are folded into start, and this is
    // repeated rows times. That is what a tail is to an aggregate, one row standing for many equal
    // ones.
    struct Case {
        // Picks the step in the switch below as well as the fold under test, so a new kind of fold
        // needs a branch there. Without one the stepped value would stay at start.
        TailFold fold;
        // The value reached before the tail begins, as an aggregate would have it after the stored
        // rows. It matters for rounding: 0.5 is lost when added to 2^52 but counts in full when
        // added to 0.
        double start;
        // The terms of one row. Their order is part of the case, because rounding makes the result
        // depend on it. There must be at least one, since the check on the visits reads xs[0].
        std::vector<double> xs;
        // How often the row repeats. The stepped loop really takes rows times the number of terms,
        // so this also sets how long the test runs: five terms over 20,000 rows are 100,000 steps.
        u64 rows;
    };
    // Each entry aims at one behaviour of doubles. From 2^53, adding 1 or 0.5 rounds back, so the
    // sum never moves. The square of 1e154 is 1e308, and the second one takes the sum to infinity.
    // The product of {-1, 0.0} is a zero whose sign flips with every row, so after 1,001 rows it
    // is -0. The mean of 1 + 2^-52 from 1 stays at 1, since a sixth of 2^-52 is too little to
    // reach the next double.
    std::vector<Case> cases = {
        {TailSum, 0, {0.1}, 100000},
        {TailSum, 24, {0.1, 0.7, 1e-5}, 50000},
        {TailSum, -1e6, {0.3}, 100000},
        {TailSum, 1, {-0.1}, 1000},
        {TailSum, 0x1p52, {0.5}, 1000},
        {TailSum, 0x1p53, {1, 0.5}, 1000},
        {TailSum, 1e16, {0.75, -0.25}, 5000},
        {TailSum, 0, {1e10, -1e10 + 0.1}, 20000},
        {TailSum, 5, {1e-300, 1e-17}, 1000},
        {TailSum, 0, {3, -2.9}, 100000},
        {TailSum, 1e300, {1e300, 1e300}, 1000},
        {TailSum, -0.0, {-0.0, 0.0}, 10},
        {TailSum, 0x1p-1000, {0x1p-1030}, 1000},
        {TailSum, 0, {1, 2, 3}, 100000},
        {TailSumSquares, 0, {0.1, 0.2}, 100000},
        {TailSumSquares, 7, {1e154, 3}, 100},
        {TailProduct, 1, {1.0000001}, 100000},
        {TailProduct, 3, {-1.5, 0.5}, 10001},
        {TailProduct, 1, {-1, 0.0}, 1001},
        {TailProduct, 1, {3, 1.0 / 3}, 50000},
        {TailMean, 2.5, {0.1, 0.2, 0.3}, 30000},
        {TailMean, 1, {1}, 1000},
        {TailMean, 1, {1 + 0x1p-52}, 100000},
    };
    // Sums of random terms from random starts.
    u64 seed = 12345;
    // A linear congruential generator with a fixed seed, so every run tests the same terms and a
    // failure can be repeated. It changes the captured seed, which means that one more call, or
    // another order of calls, gives all later cases new numbers.
    auto next = [&] {
        // The product is meant to overflow: unsigned arithmetic wraps, which serves as the
        // generator's modulus.
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        // The shift drops the low bits, the least random ones of such a generator, and keeps 53.
        // Taking off 2^52 centres them around zero, and dividing by 2^40 gives values from -4096
        // up to but not including 4096 in steps of 2^-40. All of these are exact in a double.
        return double(i64(seed >> 11) - (i64(1) << 52)) / double(i64(1) << 40);
    };
    // The remainders by 2, 3 and 5 choose the fold, the size of the terms and their number. They
    // repeat together only after 30 rounds, so 40 rounds meet every combination.
    for (i32 k = 0; k < 40; ++k) {
        // Starts reach about 4.1 million on either side of zero. A sum of squares may thus start
        // below zero and climb through it, which changes the spacing of the doubles on the way
        // down to zero and up again.
        Case c{k % 2 ? TailSum : TailSumSquares, next() * 1e3, {}, 20000};
        // Gives one to five terms. In every third case they are scaled by 1e-6, so that they are
        // tiny beside the start and most of their bits are rounded away when they are added.
        for (i32 i = 0; i <= k % 5; ++i) c.xs.push_back(k % 3 ? next() : next() * 1e-6);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        // Both ways have to leave from the same bits. FoldTailRows takes its start from folded and
        // writes the result back to it.
        double byStep = c.start, folded = c.start;
        // A count above zero stands for numbers taken before the tail. It matters most to the
        // mean, whose first divisor becomes 6 and not 1, and it shows that the fold adds to a
        // count it is given.
        i64 stepCount = 5, foldCount = 5;
        // The reference result, kept as plain as possible: rows outside, terms inside, one
        // operation for each place. Swapping the loops would add all the first terms before the
        // second ones and round differently.
        for (u64 r = 0; r < c.rows; ++r)
            for (double x : c.xs) {
                // The count goes up before the step because the mean divides by a count that
                // includes the new term. From 2.5 with five numbers taken, the term 0.1 gives (0.1
                // - 2.5) / 6 + 2.5 = 2.1.
                ++stepCount;
                switch (c.fold) {
                    // Each term goes into the running sum by itself. Adding up a row first and
                    // then the rows would be shorter but would not round the same way.
                    case TailSum: byStep += x; break;
                    // The square is rounded to a double before it is added, so each place has two
                    // roundings that the fold has to match.
                    case TailSumSquares: byStep += x * x; break;
                    // Below the smallest normal double a product loses bits and can end as a zero,
                    // but it keeps its sign. The case {-1.5, 0.5} multiplies by -0.75 in every row
                    // and passes through this with changing signs.
                    case TailProduct: byStep *= x; break;
                    // The form of this step matters. Keeping a sum and dividing at the end, or
                    // weighting the old mean by its count, is the same in algebra but differs in
                    // the last bits.
                    case TailMean: byStep = (x - byStep) / double(stepCount) + byStep; break;
                }
            }
        // ArrayElementVisits keeps counting from case to case, so only the difference to this
        // value tells what one fold visited. It is read after the stepped loop and right before
        // the call.
        const u64 before = ArrayElementVisits;
        // A return other than 1 ends the test here, since the value and the count compared below
        // come from this call. Both are passed in holding the starting state and come out holding
        // the result.
        ASSERT_EQ(1, FoldTailRows(c.fold, c.xs.data(), i32(c.xs.size()), c.rows, &folded, &foldCount));
        // Sums go place by place only where their steps cancel.
        const u64 places = c.rows * c.xs.size();
        // The pair 1e10 and -1e10 + 0.1 is exempt because its terms nearly cancel in every row and
        // may have to be walked. Its first term serves as the mark, which no random term can
        // match, as those stay within 4096. Products and means have their bits checked but not
        // their visits.
        if ((c.fold == TailSum || c.fold == TailSumSquares) && c.xs[0] != 1e10) {
            // The bound allows one visit in twenty places and 40 more. For 0.1 over 100,000 rows
            // that means fewer than 5,040 visits, while a case of 20 places has a limit of 41 and
            // may be walked in full.
            EXPECT_LT(ArrayElementVisits - before, places / 20 + 40) << c.start;
        }
        // Comparing bytes is stricter than ==, which takes -0.0 and 0.0 as equal and would miss a
        // wrong sign in the cases that end in a zero. No tolerance is allowed, since a shortcut
        // must not change any digit of a result.
        EXPECT_EQ(0, memcmp(&byStep, &folded, sizeof folded))
            << "fold " << i32(c.fold) << " from " << c.start << ": " << byStep << " by steps, " << folded;
        // The count has to grow by rows times terms even where the value stopped changing early.
        // From 5, three terms over 30,000 rows must give 90,005; a smaller count would spoil a
        // mean that goes on with further numbers.
        EXPECT_EQ(stepCount, foldCount);
    }
}

} // namespace
