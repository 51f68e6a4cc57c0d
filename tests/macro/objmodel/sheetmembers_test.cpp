// Window.FreezePanes and Window.Visible set from macros, the standard row
// height of a worksheet, the local and R1C1 forms and the shortcut key of
// names, and the print area and print titles of PageSetup.
#include <string>

#include "functions/xlmhost.h"
#include "model/definedname.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Log of the hide and unhide hooks, outside the fixture because lambdas without captures write to
// it.
std::string Calls;

// Puts two hooks in the command table, for hiding and showing a workbook, and records each call in
// Calls. A test can thus check both what a macro reads back and whether the program was asked to
// do anything. The other tests use the fixture for its workbook alone.
class SheetMembers : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        // The log is global and would otherwise still hold the calls of an earlier test.
        Calls.clear();
        XlmCommandTable t;
        // The hook changes windowState as well as logging, so a macro that reads Visible
        // afterwards can see the new state.
        t.HideWorkbook = [](i32 book) {
            Calls += "hide" + std::to_string(book) + ";";
            BookAt(book)->windowState = WindowHidden;
        };
        t.UnhideWorkbook = [](i32 book) {
            Calls += "unhide" + std::to_string(book) + ";";
            BookAt(book)->windowState = WindowShown;
        };
        InstallXlmCommandTable(t);
    }
    void TearDown() override {
        // The table is shared by the whole program, so these hooks must not stay in it after the
        // test.
        ResetXlmCommandTable();
        ObjectModelFixture::TearDown();
    }
    SheetGrid* Grid(i32 sheet) { return SheetGridOf(Book()->sheets.data[sheet]); }
};

TEST_F(SheetMembers, FreezePanesAtTheActiveCell) {
    Check({u"Range(\"C4\").Select: ActiveWindow.FreezePanes = True: s = ActiveWindow.FreezePanes", "TRUE", 0});
    EXPECT_TRUE(GetFrozenPanes(Grid(0)));
    // Rows and columns count from 0, so a freeze at C4 makes row index 3 and column index 2 the
    // first that scroll; rows 1 to 3 and columns A and B stay fixed.
    EXPECT_EQ(Grid(0)->visibleArea.firstRow, 3);
    EXPECT_EQ(Grid(0)->visibleArea.firstColumn, 2);
    // A second True changes nothing; False unfreezes.
    Check({u"ActiveWindow.FreezePanes = True: s = ActiveWindow.FreezePanes", "TRUE", 0});
    EXPECT_EQ(Grid(0)->visibleArea.firstRow, 3);
    Check({u"ActiveWindow.FreezePanes = False: s = ActiveWindow.FreezePanes", "FALSE", 0});
    EXPECT_FALSE(GetFrozenPanes(Grid(0)));
    EXPECT_EQ(Grid(0)->visibleArea.firstRow, 0);
}

TEST_F(SheetMembers, VisibleHidesAndShowsTheWorkbook) {
    Check({u"ActiveWindow.Visible = True: s = Windows(1).Visible", "TRUE", 0});
    // The window was already visible, so setting True must not reach the unhide hook.
    EXPECT_EQ(Calls, "");
    Check({u"Windows(1).Visible = False: s = Windows(1).Visible", "FALSE", 0});
    Check({u"Windows(1).Visible = True: s = Windows(1).Visible", "TRUE", 0});
    // One call each, in the order of the two macros, for workbook 0.
    EXPECT_EQ(Calls, "hide0;unhide0;");
    // A value equal to the present state changes nothing.
    Calls.clear();
    Check({u"Windows(1).Visible = True", "", 0});
    EXPECT_EQ(Calls, "");
}

TEST_F(SheetMembers, StandardHeightSetsEveryRow) {
    // A value in A5 gives that row contents, and the macro gives it a height of its own, while
    // rows 900 and 9000 are never written. Both kinds of row must follow the standard height.
    Put(0, 4, 0, u"x");
    Check({u"Range(\"A5\").RowHeight = 30: Worksheets(1).StandardHeight = 18\n"
           u" s = Worksheets(1).StandardHeight & \"/\" & Range(\"A5\").RowHeight & \"/\" & Range(\"A900\").RowHeight",
           "18/18/18", 0});
    // A standard height of 0 hides every row, and the rows then read as 0 high.
    Check({u"Worksheets(1).StandardHeight = 0: s = Range(\"A5\").EntireRow.Hidden", "TRUE", 0});
    // A later height shows every row again at that height.
    Check({u"s = Range(\"A5\").RowHeight & \"/\" & Range(\"A9000\").RowHeight", "0/0", 0});
    Check({u"Worksheets(1).StandardHeight = 15: s = Range(\"A5\").RowHeight & \"/\" & Range(\"A9000\").RowHeight",
           "15/15", 0});
    // A height out of range gives error 1004, while a text that is no number gives 13.
    Check({u"Worksheets(1).StandardHeight = 500", "", 1004});
    Check({u"x = Worksheets(1).ShowAllData: s = x", "TRUE", 0});
    Check({u"Worksheets(1).StandardHeight = \"tall\"", "", 13});
}

TEST_F(SheetMembers, NameFormsAndShortcutKey) {
    // The cases work on one name, and each setter's result is read through another form: R2C2:R3C3
    // is $B$2:$C$3. The local forms give the same text as the others here. A shortcut key keeps
    // only the first character of "kq", and an empty text leaves the key k in place.
    const MacroCase cases[] = {
        {u"Names.Add \"Block\", \"=Sheet1!$B$2:$C$3\"\n"
         u" s = Names(\"Block\").RefersToLocal & \"|\" & Names(\"Block\").RefersToR1C1 & \"|\" & "
         u"Names(\"Block\").RefersToR1C1Local",
         "=Sheet1!$B$2:$C$3|=Sheet1!R2C2:R3C3|=Sheet1!R2C2:R3C3", 0},
        {u"Names(\"Block\").RefersToR1C1 = \"=Sheet2!R1C1:R2C2\": s = Names(\"Block\").RefersTo", "=Sheet2!$A$1:$B$2",
         0},
        {u"Names(\"Block\").RefersToLocal = \"=Sheet1!$D$4\": s = Names(\"Block\").RefersToR1C1", "=Sheet1!R4C4", 0},
        {u"Names(\"Block\").RefersToR1C1Local = \"=Sheet1!R1C1\": s = Names(\"Block\").RefersTo", "=Sheet1!$A$1",
         0},
        {u"s = \"<\" & Names(\"Block\").ShortcutKey & \">\"", "<>", 0},
        {u"Names(\"Block\").ShortcutKey = \"kq\": s = Names(\"Block\").ShortcutKey", "k", 0},
        {u"Names(\"Block\").ShortcutKey = \"\": s = Names(\"Block\").ShortcutKey", "k", 0},
        {u"s = Names(\"Block\").Category", "", 5},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(SheetMembers, PrintAreaAndTitles) {
    // An area is read back in absolute form without its sheet, so "A1:C10" gives $A$1:$C$10.
    // Refused texts raise no error, so the case must read the old value to notice. Title rows take
    // whole rows only, so "A1:B2" is ignored. Clearing the title rows must leave the title columns
    // as they were.
    const MacroCase cases[] = {
        {u"s = \"<\" & ActiveSheet.PageSetup.PrintArea & \">\"", "<>", 0},
        {u"ActiveSheet.PageSetup.PrintArea = \"A1:C10\": s = ActiveSheet.PageSetup.PrintArea", "$A$1:$C$10", 0},
        {u"ActiveSheet.PageSetup.PrintArea = \"=Sheet1!$B$2\": s = ActiveSheet.PageSetup.PrintArea", "$B$2", 0},
        // Another sheet's range, or a text that is no reference, changes nothing.
        {u"ActiveSheet.PageSetup.PrintArea = \"Sheet2!A1:B2\": s = ActiveSheet.PageSetup.PrintArea", "$B$2", 0},
        {u"ActiveSheet.PageSetup.PrintArea = \"lots\": s = ActiveSheet.PageSetup.PrintArea", "$B$2", 0},
        {u"ActiveSheet.PageSetup.PrintTitleColumns = \"$A:$B\": ActiveSheet.PageSetup.PrintTitleRows = \"$1:$2\"\n"
         u" s = ActiveSheet.PageSetup.PrintTitleRows & \"|\" & ActiveSheet.PageSetup.PrintTitleColumns",
         "$1:$2|$A:$B", 0},
        {u"ActiveSheet.PageSetup.PrintTitleRows = \"A1:B2\": s = ActiveSheet.PageSetup.PrintTitleRows", "$1:$2", 0},
        {u"ActiveSheet.PageSetup.PrintTitleRows = \"\"\n"
         u" s = \"<\" & ActiveSheet.PageSetup.PrintTitleRows & \">\" & ActiveSheet.PageSetup.PrintTitleColumns",
         "<>$A:$B", 0},
        {u"ActiveSheet.PageSetup.PrintArea = \"\": s = \"<\" & ActiveSheet.PageSetup.PrintArea & \">\"", "<>", 0},
        {u"Worksheets(2).PageSetup.PrintArea = \"D1:E5\": s = Worksheets(2).PageSetup.PrintArea", "$D$1:$E$5", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    // Sheet index 1 is the second sheet; its print area is stored as a name that belongs to it,
    // although the first sheet's area was cleared before.
    EXPECT_NE(FindPrintAreaName(&Book()->names, 1), nullptr);
}


// A text that does not compile leaves the name as it was, with error 1004,
// in every form of RefersTo and in Value.
TEST_F(SheetMembers, AFailedRefersToKeepsTheName) {
    // The name is made in the first case and must come through five failed writes unchanged. The
    // expected text ends in 1 because Names.Count is joined to the reference.
    const MacroCase cases[] = {
        {u"Names.Add \"Block\", \"=Sheet1!$B$2:$C$3\"\n Names(\"Block\").RefersTo = \"=SUM(\"", "", 1004},
        {u"Names(\"Block\").RefersToLocal = \"=1+\"", "", 1004},
        {u"Names(\"Block\").RefersToR1C1 = \"=R[\"", "", 1004},
        {u"Names(\"Block\").RefersToR1C1Local = \"=)\"", "", 1004},
        {u"Names(\"Block\").Value = \"=#\"", "", 1004},
        {u"s = Names(\"Block\").RefersTo & Names.Count", "=Sheet1!$B$2:$C$3" "1", 0},
        // Names.Add refuses such a text after saying so.
        {u"Names.Add \"Other\", \"=SUM(\"", "", 5},
        {u"s = Names.Count", "1", 0},
        // A text that is no formula becomes a constant, as Names.Add makes it.
        {u"Names(\"Block\").RefersTo = \"12\": s = Names(\"Block\").RefersTo", "=12", 0},
    };
    // Names.Add shows a message box, which has to be answered or the macro would wait on it.
    AnswerBoxes(1);
    for (const MacroCase& c : cases) Check(c);
    // Six texts fail to compile but one message is expected: the five property writes report by
    // error number alone.
    EXPECT_EQ(Boxes(), "There is an error in the formula you entered");
}

// Built-in names are found and shown by their text and stored by their code.
TEST_F(SheetMembers, BuiltInNamesByTheirText) {
    // Lookup ignores case, so "print_area" finds the same name, but the whole text must match:
    // Print_Titles2 is not found and gives error 9. Renaming an ordinary name to Print_Titles
    // turns it into the built-in one.
    const MacroCase cases[] = {
        {u"ActiveSheet.PageSetup.PrintArea = \"A1:C10\": s = Names(\"Print_Area\").Name & \"|\" & "
         u"Names(\"print_area\").RefersTo & \"|\" & ActiveSheet.Names(\"Print_Area\").Name",
         "Print_Area|=Sheet1!$A$1:$C$10|Print_Area", 0},
        {u"s = ActiveWorkbook.Names(\"Print_Area\").Name", "Print_Area", 0},
        {u"Names.Add \"Later\", \"=Sheet1!$A$1:$B$2\": Names(\"Later\").Name = \"Print_Titles\"\n"
         u" s = Names(\"Print_Titles\").Name", "Print_Titles", 0},
        {u"s = Names(\"Print_Titles2\").Name", "", 9},
    };
    for (const MacroCase& c : cases) Check(c);
    // Stored as the code of Print_Titles, and so the sheet's print titles.
    EXPECT_NE(FindDefinedName(&Book()->names, -1, u"\x08"), nullptr);
}


// Range, Cells, Rows and Columns of a worksheet take their arguments by name.
TEST_F(SheetMembers, RangeMembersTakeNamedArguments) {
    // Names decide where an argument goes, not its place: ColumnIndex 4 before RowIndex 2 still
    // gives $D$2. A named argument may follow one given by position, and a column may be a letter
    // or a number. An unknown name such as Cell3 fails with error 448.
    const MacroCase cases[] = {
        {u"s = Worksheets(1).Range(Cell1:=\"A1\").Address", "$A$1", 0},
        {u"s = Worksheets(2).Range(Cell1:=\"B2\", Cell2:=\"C4\").Address", "$B$2:$C$4", 0},
        {u"s = Worksheets(1).Range(\"B2\", Cell2:=\"D3\").Address", "$B$2:$D$3", 0},
        {u"s = Worksheets(1).Cells(RowIndex:=3, ColumnIndex:=\"B\").Address", "$B$3", 0},
        {u"s = Worksheets(1).Cells(ColumnIndex:=4, RowIndex:=2).Address", "$D$2", 0},
        {u"s = Worksheets(1).Rows(Index:=5).Address & Worksheets(1).Columns(Index:=\"C:D\").Address", "$5:$5$C:$D",
         0},
        {u"s = Cells(RowIndex:=2, ColumnIndex:=2).Address & Rows(Index:=3).Address & Columns(Index:=1).Address",
         "$B$2$3:$3$A:$A", 0},
        {u"s = Worksheets(1).Range(Cell3:=\"A1\").Address", "", 448},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace
