// The WorksheetFunction bridge: each call's result against the result a
// cell shows for the same function, and the errors of the bridge.
#include "formula/dispatch.h"
#include "functions/bodytable.h"
#include "macro/objmodel/internal.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Every test starts from the same small workbook: 1 to 3 in A1:A3 of the first sheet with their
// names in B1:B3, and 10 and 20 in A1:A2 of the second. Macro calls and cell formulas read the
// same cells, so changing a value here changes both sides of a comparison, but also the literal
// results such as "oxe" further down.
class WorksheetFunctions : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        // Bodies are registered before any cell is filled, so formulas put later find their
        // functions.
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
        // Column A ascends, which the VLookup case without a fourth argument needs: an approximate
        // match relies on sorted keys.
        const char16_t* cells[3][2] = {{u"1", u"one"}, {u"2", u"two"}, {u"3", u"three"}};
        for (i32 r = 0; r < 3; ++r)
            for (i32 c = 0; c < 2; ++c) Put(0, r, c, cells[r][c]);
        // Sheet index 1 is zero-based; macros reach it as Worksheets(2) and formulas as Sheet2.
        Put(1, 0, 0, u"10");
        Put(1, 1, 0, u"20");
    }
};

// A macro call and the formula a cell gives the same answer for.
struct SameResult {
    // An expression, not a statement: the loop puts "s = " in front of it.
    const char16_t* call;
    const char16_t* formula;
};

// No expected values are written down: the text the cell shows is the expectation, so a case needs
// only a call and its equivalent formula.
TEST_F(WorksheetFunctions, ResultsMatchTheCells) {
    // For instance, the Worksheets(2) case adds 10, 20 and 5 on both sides and gives 35, and the
    // Bitor and Bitxor case joins 14 and 6 into "146".
    const SameResult cases[] = {
        {u"WorksheetFunction.Sum(1, 2)", u"=SUM(1,2)"},
        {u"WorksheetFunction.Sum(Range(\"A1:A3\"))", u"=SUM(A1:A3)"},
        {u"WorksheetFunction.Sum(Range(\"A1:A3\").Value)", u"=SUM(A1:A3)"},
        {u"Application.Sum(Worksheets(2).Range(\"A1:A2\"), 5)", u"=SUM(Sheet2!A1:A2,5)"},
        {u"WorksheetFunction.Log(100)", u"=LOG(100)"},
        {u"WorksheetFunction.Round(2.345, 2)", u"=ROUND(2.345,2)"},
        {u"WorksheetFunction.Round(2.5, Arg2:=0)", u"=ROUND(2.5,0)"},
        {u"WorksheetFunction.VLookup(2, Range(\"A1:B3\"), 2, False)", u"=VLOOKUP(2,A1:B3,2,FALSE)"},
        {u"Application.VLookup(3, Range(\"A1:B3\"), 2)", u"=VLOOKUP(3,A1:B3,2)"},
        {u"WorksheetFunction.Match(\"two\", Range(\"B1:B3\"), 0)", u"=MATCH(\"two\",B1:B3,0)"},
        {u"WorksheetFunction.CountIf(Range(\"A1:A3\"), \">1\")", u"=COUNTIF(A1:A3,\">1\")"},
        {u"WorksheetFunction.Max(Array(4, 9, 2))", u"=MAX({4,9,2})"},
        {u"WorksheetFunction.Pi()", u"=PI()"},
        {u"WorksheetFunction.Bitor(12, 10) & WorksheetFunction.Bitxor(12, 10)", u"=BITOR(12,10)&BITXOR(12,10)"},
        {u"WorksheetFunction.Sech(0)", u"=SECH(0)"},
        {u"Application.Text(0.5, \"0%\")", u"=TEXT(0.5,\"0%\")"},
        {u"WorksheetFunction.Norm_S_Dist(0, True)", u"=NORM.S.DIST(0,TRUE)"},
        {u"WorksheetFunction.Average(1, 2, 4)", u"=AVERAGE(1,2,4)"},
        {u"WorksheetFunction.EoMonth(45000, 1)", u"=EOMONTH(45000,1)"},
        {u"WorksheetFunction.Proper(\"hello world\")", u"=PROPER(\"hello world\")"},
        {u"WorksheetFunction.And(True, 1 > 2)", u"=AND(TRUE,1>2)"},
    };
    for (const SameResult& c : cases) {
        // A21 lies below the data the cases read, so the formula never overwrites or includes its
        // own input. Each case replaces the one before.
        Put(0, 20, 0, c.formula);
        const std::string cell = CellText(0, 20, 0);
        const auto o = RunBody((u"s = " + std::u16string(c.call)).c_str());
        EXPECT_EQ(o.error, 0) << Narrow(c.call);
        EXPECT_EQ(o.text, cell) << Narrow(c.call);
    }
}

// Each case holds a body, the text expected in s and the error number. Transpose turns three
// values into a zero-based 3 by 1 array, so the bounds 0, 2 and 0 followed by a(2, 0) = 3 read
// "0203". A refused member fails its whole statement, so the valid Sum beside Columns or Count
// leaves no text.
TEST_F(WorksheetFunctions, ArraysAndErrors) {
    const MacroCase cases[] = {
        {u"a = WorksheetFunction.Transpose(Array(1, 2, 3)): s = LBound(a, 1) & UBound(a, 1) & UBound(a, 2) & a(2, 0)",
         "0203", 0},
        {u"Dim m(1 To 2, 1 To 3): m(2, 3) = 7: s = WorksheetFunction.Sum(m) & WorksheetFunction.Columns(m)", "", 438},
        {u"Dim m(1 To 2, 1 To 3): m(2, 3) = 7: s = WorksheetFunction.Sum(m) & WorksheetFunction.Count(m)", "", 438},
        {u"Dim m(1 To 2, 1 To 3): m(2, 3) = 7: m(1, 1) = 1: s = WorksheetFunction.Sum(m)", "8", 0},
        {u"Dim k(1 To 2, 1 To 2, 1 To 2): s = WorksheetFunction.Sum(k)", "", 1004},
        {u"s = WorksheetFunction.VLookup(99, Range(\"A1:B3\"), 2, False)", "", 1004},
        {u"s = Application.VLookup(99, Range(\"A1:B3\"), 2, False)", "", 1004},
        {u"s = WorksheetFunction.Sum()", "", 450},
        {u"s = WorksheetFunction.Round(1, Arg3:=1)", "", 448},
        {u"s = Application.Round(1.5, 0)", "", 438},
        {u"s = Application.RTD(1, 2)", "", 5},
        {u"s = WorksheetFunction.Creator & TypeName(WorksheetFunction.Parent)", "1480803660Application", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

// A range whose cell holds an error gives the text functions that error,
// which the bridge raises, as it raises the error of a cell's formula.
TEST_F(WorksheetFunctions, AnErrorCellInATextArgumentRaises) {
    // The final case reads B1, which holds "one", and gives "oxe": a range argument alone does not
    // raise, only the error inside the cell.
    Put(0, 0, 2, u"=NA()"); // C1
    const MacroCase cases[] = {
        {u"s = WorksheetFunction.Substitute(Range(\"C1\"), \"N\", \"x\")", "", 1004},
        {u"s = WorksheetFunction.Trim(Range(\"C1\"))", "", 1004},
        {u"s = WorksheetFunction.Search(\"/\", Range(\"C1\"))", "", 1004},
        {u"s = WorksheetFunction.Proper(Range(\"C1\"))", "", 1004},
        {u"s = WorksheetFunction.Clean(Range(\"C1\"))", "", 1004},
        {u"s = WorksheetFunction.Substitute(Range(\"B1\"), \"n\", \"x\")", "oxe", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

// Only the count is compared, so adding or removing a member means updating this number.
TEST_F(WorksheetFunctions, EveryMemberCallsACataloguedFunction) { EXPECT_EQ(WorksheetFunctionMemberCount(), 385); }

} // namespace
