// Function procedures of the macro language called from worksheet formulas:
// binding the cell arguments, the result, errors inside the function.
#include <gtest/gtest.h>

#include "model/cell.h"
#include "model/eventsink.h"
#include "model/sheetgrid.h"
#include "macro/run_formula.h"
#include "run_fixture.h"
#include "tests/macro/formula_eval.h"

using runtest::MacroRunFixture;

namespace {

// The formula engine reaches the Function procedures through the macro
// event sink, which the program fills at start-up.
class FormulaCall : public MacroRunFixture {
  protected:
    void SetUp() override {
        MacroRunFixture::SetUp();
        MacroEventSink sink;
        sink.FindFunctionProcedure = FindFunctionProcedure;
        sink.CallFunctionProcedure = CallFunctionProcedure;
        InstallMacroEventSink(sink);
    }
    void TearDown() override {
        ResetMacroEventSink();
        MacroRunFixture::TearDown();
    }
    std::string Eval(const char16_t* formula) { return formulaeval::Eval(0, formula); }
    void SetCell(i32 row, i32 column, double x) {
        Cell* c = GetOrInsertCell(SheetGridOf(Book()->sheets.data[0]), row, column);
        SetNumber(&c->value, x);
        c->calcState = CalcDone;
    }
};

constexpr char16_t kFunctions[] =
    u"Function Twice(x As Double) As Double\n Twice = x * 2\nEnd Function\n"
    u"Function AsInt(n As Integer)\n AsInt = n * 10\nEnd Function\n"
    u"Function Join2(a As String, b As String) As String\n Join2 = a & \"-\" & b\nEnd Function\n"
    u"Function Flag(b As Boolean)\n Flag = b\nEnd Function\n"
    u"Function Serial(d As Date) As Double\n Serial = d\nEnd Function\n"
    u"Function Bad()\n Dim a(1 To 2) As Integer\n Bad = a(3)\nEnd Function\n"
    u"Sub NotAFunction()\nEnd Sub\n";

TEST_F(FormulaCall, ArgumentsArriveByTheParameterType) {
    ASSERT_NE(AddModule(u"Module1", kFunctions), nullptr);
    SetCell(0, 0, 2.7);
    struct Case {
        const char16_t* formula;
        const char* value;
    } cases[] = {
        {u"=Twice(21)", "42"},
        {u"=twice(A1)", "5.4"},
        {u"=AsInt(2.7)", "20"}, // an Integer parameter truncates
        {u"=AsInt(A1)", "20"},
        {u"=Join2(\"a\",\"b\")", "\"a-b\""},
        {u"=Join2(A1,\"b\")", "\"2.7-b\""},
        {u"=Flag(TRUE)", "FALSE"}, // a Boolean parameter keeps its initial value
        {u"=Serial(\"2024-01-02\")", "45293"},
        {u"=Twice(21)+1", "43"},
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(c.formula), c.value) << runtest::Narrow(c.formula);
    EXPECT_EQ(Boxes(), "");
}

TEST_F(FormulaCall, NamesThatAreNoFunctionProcedureGiveNameErrors) {
    ASSERT_NE(AddModule(u"Module1", kFunctions), nullptr);
    EXPECT_EQ(Eval(u"=NotAFunction(1)"), "#" + std::to_string(ErrName));
    EXPECT_EQ(Eval(u"=Nothing(1)"), "#" + std::to_string(ErrName));
    // Without a project the workbook has no function procedure at all.
    FreeVbaProject(&Book()->macroProject);
    EXPECT_EQ(Eval(u"=Twice(1)"), "#" + std::to_string(ErrName));
}

TEST_F(FormulaCall, AWorkbookOpenedInTheBackgroundRunsNoMacro) {
    ASSERT_NE(AddModule(u"Module1",
                        u"Dim r As Variant\nFunction Twice(x As Double) As Double\n Twice = x * 2\nEnd Function\n"
                        u"Sub Go()\n r = 1\nEnd Sub\n"),
              nullptr);
    Book()->windowState = WindowBackground;
    EXPECT_EQ(Eval(u"=Twice(21)"), "#" + std::to_string(ErrName));
    EXPECT_EQ(Run(u"Module1.Go"), 0);
    Book()->windowState = WindowShown;
    EXPECT_EQ(Eval(u"=Twice(21)"), "42");
}

TEST_F(FormulaCall, AnErrorInsideTheFunctionShowsItsBoxAndGivesWhatItHolds) {
    ASSERT_NE(AddModule(u"Module1", kFunctions), nullptr);
    AnswerBoxes(1);
    EXPECT_EQ(Eval(u"=Bad()"), "empty");
    EXPECT_EQ(Boxes(), "VBA Error\r\nModule: Module1\r\nLine: 18\r\n\r\nError: 9 Subscript out of range");
}

} // namespace
