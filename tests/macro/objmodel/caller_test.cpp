// User functions called from cell formulas: Application.Caller and ThisCell
// give the calling cell, Application.Volatile makes the cell recalculate at
// every recalculation; the same members in a macro not started from a cell.
#include <gtest/gtest.h>

#include "macro/run_formula.h"
#include "model/cell.h"
#include "model/eventsink.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Connects the calculation of cells to the macros: the two sink entries let a formula find a
// function by name and call it. The sink is shared, so TearDown resets it before the base fixture
// goes.
class CallerFromCells : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        MacroEventSink sink;
        sink.FindFunctionProcedure = FindFunctionProcedure;
        sink.CallFunctionProcedure = CallFunctionProcedure;
        InstallMacroEventSink(sink);
    }
    void TearDown() override {
        ResetMacroEventSink();
        ObjectModelFixture::TearDown();
    }
    // Looks on the first sheet only, with row and column counted from 0.
    const Cell* CellAt(i32 row, i32 column) { return FindCell(SheetGridOf(Book()->sheets.data[0]), row, column); }
};

// Follows, Stays and NotVolatile compute the same value and differ only in their use of Volatile,
// so a difference in their results must come from it. Counted has a local variable that starts
// empty at each call, so its first part is 1.
constexpr char16_t kFunctions[] =
    u"Function Where()\n Where = Application.Caller.Address\nEnd Function\n"
    u"Function RowOfThisCell()\n RowOfThisCell = Application.ThisCell.Row\nEnd Function\n"
    u"Function CallerType()\n CallerType = TypeName(Application.Caller)\nEnd Function\n"
    u"Function Follows()\n Application.Volatile\n Follows = Range(\"A1\").Value * 2\nEnd Function\n"
    u"Function Stays()\n Stays = Range(\"A1\").Value * 2\nEnd Function\n"
    u"Function NotVolatile()\n Application.Volatile False\n NotVolatile = Range(\"A1\").Value * 2\nEnd Function\n"
    u"Function Counted()\n Dim q\n q = q + 1\n Counted = q & \"|\" & Application.Caller.Row\nEnd Function\n";

TEST_F(CallerFromCells, CallerAndThisCellAreTheCallingCell) {
    ASSERT_NE(AddModule(u"Functions", kFunctions), nullptr);
    // Put counts from 0 and the macros from 1: row 1, column 1 is $B$2, row 4 is reported as 5,
    // and row 6 as 7.
    Put(0, 1, 1, u"=Where()");
    Put(0, 4, 2, u"=RowOfThisCell()");
    Put(0, 5, 0, u"=CallerType()");
    Put(0, 6, 0, u"=Counted()");
    EXPECT_EQ(CellText(0, 1, 1), "$B$2");
    EXPECT_EQ(CellText(0, 4, 2), "5");
    EXPECT_EQ(CellText(0, 5, 0), "Range");
    EXPECT_EQ(CellText(0, 6, 0), "1|7");
    // A failing function could also show a message box; an empty list proves that none appeared.
    EXPECT_EQ(Boxes(), "");
}

TEST_F(CallerFromCells, VolatileCellsFollowEveryRecalculation) {
    ASSERT_NE(AddModule(u"Functions", kFunctions), nullptr);
    Put(0, 0, 0, u"1");
    Put(0, 1, 1, u"=Follows()");
    Put(0, 2, 1, u"=Stays()");
    Put(0, 3, 1, u"=NotVolatile()");
    EXPECT_EQ(CellText(0, 1, 1), "2");
    EXPECT_EQ(CellText(0, 2, 1), "2");
    // The flag is set by running the function, so it can be tested only after the formulas have
    // been entered and calculated once.
    EXPECT_TRUE(CellIsVolatile(CellAt(1, 1)));
    EXPECT_FALSE(CellIsVolatile(CellAt(2, 1)));
    EXPECT_FALSE(CellIsVolatile(CellAt(3, 1)));
    // A1 is no precedent of the functions: only the volatile cell sees it change.
    Put(0, 0, 0, u"5");
    EXPECT_EQ(CellText(0, 1, 1), "10");
    EXPECT_EQ(CellText(0, 2, 1), "2");
    EXPECT_EQ(CellText(0, 3, 1), "2");
    Put(0, 0, 0, u"7");
    // A second change shows that the cell stays volatile after a recalculation: 7 * 2 is 14.
    EXPECT_EQ(CellText(0, 1, 1), "14");
    EXPECT_EQ(Boxes(), "");
}

TEST_F(CallerFromCells, OutsideACellCallTheMembersDoNoHarm) {
    // Without a calling cell Volatile has nothing to mark and is passed over, though its argument
    // is still checked, so "x" raises 13. Caller gives Empty without an error, while ThisCell
    // raises 1004.
    const MacroCase cases[] = {
        {u"Application.Volatile: s = \"ran\"", "ran", 0},
        {u"Application.Volatile True: s = \"ran\"", "ran", 0},
        {u"s = Application.ThisCell.Address", "", 1004},
        {u"s = TypeName(Application.Caller)", "Empty", 0},
        {u"Application.Volatile \"x\"", "", 13},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace

namespace {

// An untyped or Variant parameter given a reference holds a Range: its
// value where the function computes with it, its members where it asks.
TEST_F(CallerFromCells, AReferenceToAnUntypedParameterIsARange) {
    ASSERT_NE(AddModule(u"Functions",
                        u"Function Twice(x)\n Twice = x * 2\nEnd Function\n"
                        u"Function TwiceV(x As Variant)\n TwiceV = x * 2\nEnd Function\n"
                        u"Function Where(x)\n Where = TypeName(x) & x.Address & x.Parent.Name\nEnd Function\n"
                        u"Function Summed(x)\n Summed = x.Count & \"/\" & x.Cells(2, 1).Value\nEnd Function\n"),
              nullptr);
    // Sheet2!B2 is 4, A1 is 21 and A2 is 1. The two sheets hold different numbers, so a reference
    // resolved on the wrong sheet would give a wrong product.
    Put(1, 1, 1, u"4");
    Put(0, 0, 0, u"21");
    Put(0, 1, 0, u"1");
    // Summed(A1:A2) gives "2/1": two cells, and the second of them holds 1. Where adds the sheet's
    // name, which shows that the Range keeps its own sheet and does not take that of the formula.
    // A plain 7 is passed as a number and still works.
    const struct {
        const char16_t* formula;
        const char* text;
    } cases[] = {
        {u"=Twice(A1)", "42"},           {u"=TwiceV(A1)", "42"},        {u"=Twice(7)", "14"},
        {u"=Where(A1)", "Range$A$1Sheet1"}, {u"=Where(Sheet2!B2)", "Range$B$2Sheet2"},
        {u"=Twice(Sheet2!B2)", "8"},      {u"=Summed(A1:A2)", "2/1"},
    };
    for (const auto& c : cases) {
        // The formulas all go into F6 in turn, outside the cells they read, so none refers to
        // itself.
        Put(0, 5, 5, c.formula);
        EXPECT_EQ(CellText(0, 5, 5), c.text) << Narrow(c.formula);
    }
    EXPECT_EQ(Boxes(), "");
}

} // namespace
