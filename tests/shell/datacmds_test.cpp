// The sheet, view, find, sort and filter commands in the running program,
// with the answers their dialogs would give, and Edit > Undo putting the
// sheet back after each.
#include <gtest/gtest.h>

#include <deque>

#include "../editing/insertdelete_fixture.h"
#include "editing/findreplace.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "platform/dialog.h"
#include "platform/testhooks.h"
#include "shell/commands.h"
#include "shell/undo.h"

#include "entry_fixture.h"

namespace {

// Runs sheet, protection, Go To and view commands by number, with the fields of their dialogs
// filled in beforehand through Field, and then reads the workbook model directly. The fixture
// empties the undo stack after the base setup, so UndoTopRecord takes back what the test itself
// did. Undo goes newest first, so a test that undoes several commands checks them in reverse
// order.
struct DataCommands : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
    }
    Workbook* Book() { return ActiveBook(); }
};

TEST_F(DataCommands, RenameHideAndDeleteSheetsWithUndo) {
    InsertSheetInCurrentBook(1, u"Data", SheetWorksheet, 0, 0);
    Book()->activeSheet = 0;
    Field(672, u"Totals");
    RunCommand(400);
    EXPECT_EQ(Narrow(Book()->sheets.data[0]->name), "Totals");
    // "data" differs from the existing "Data" only in case, so the refusal shows that sheet names
    // clash without regard to case. The single undo below reaches the first rename, which means
    // the refused one pushed no record.
    Field(672, u"data", true);
    TestPushAnswer(kModalMessageBox, IDOK);
    RunCommand(400);
    ASSERT_GE(TestLogCount(), 2u);
    EXPECT_EQ(Narrow(TestLogEntry(TestLogCount() - 2)->text), "Name must be unique");
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(Narrow(Book()->sheets.data[0]->name), "Sheet1");

    PutCells(CurrentBook, 0, {{"A1", "7"}, {"B1", "=A1+1"}});
    PutCells(CurrentBook, 1, {{"A1", "=Sheet1!A1*2"}});
    // Deleting sheet 0 moves Data down to index 0, which is why its broken formula is read there.
    RunCommand(148);
    EXPECT_EQ(Book()->sheets.count, 1);
    EXPECT_EQ(DumpSheet(CurrentBook, 0)["A1"], "=#REF!*2");
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    ASSERT_EQ(Book()->sheets.count, 2);
    EXPECT_EQ(Narrow(Book()->sheets.data[0]->name), "Sheet1");
    EXPECT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"A1", "7"}, {"B1", "=A1+1"}}));

    Book()->activeSheet = 0;
    RunCommand(401);
    EXPECT_EQ(Book()->sheets.data[0]->hidden, 1u);
    EXPECT_EQ(Book()->activeSheet, 1);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(Book()->sheets.data[0]->hidden, 0u);
}

TEST_F(DataCommands, ProtectWithAPasswordAndAWrongOneLeavesNoUndoRecord) {
    Field(1252, u"pw");
    RunCommand(412);
    EXPECT_EQ(ActiveSheetOf(Book())->isProtected, 1u);
    // Counted after protecting, so an extra record from the refused password would show.
    const i32 records = UndoStack.count;
    Field(1262, u"nope");
    TestPushAnswer(kModalMessageBox, IDOK);
    RunCommand(412);
    EXPECT_EQ(ActiveSheetOf(Book())->isProtected, 1u);
    EXPECT_EQ(UndoStack.count, records);
    EXPECT_EQ(Narrow(TestLogEntry(TestLogCount() - 1)->text), "The password you supplied is not correct");
    Field(1262, u"pw");
    RunCommand(412);
    EXPECT_EQ(ActiveSheetOf(Book())->isProtected, 0u);
}

TEST_F(DataCommands, GoToAnotherSheetRemembersWhereItCameFrom) {
    InsertSheetInCurrentBook(1, u"Data", SheetWorksheet, 0, 0);
    Book()->activeSheet = 0;
    // C3 is the origin; the target B5 is row 4, column 1, counted from zero.
    Select(2, 2);
    Field(712, u"Data!B5:C6");
    RunCommand(152);
    EXPECT_EQ(Book()->activeSheet, 1);
    EXPECT_EQ(Active().row, 4);
    EXPECT_EQ(Active().column, 1);
    EXPECT_EQ(Book()->goToSheet, 0);
    EXPECT_EQ(Book()->goToSelection.firstRow, 2);
}

TEST_F(DataCommands, ZoomAndViewFlagsUndo) {
    RunCommand(406);
    EXPECT_EQ(ActiveSheetOf(Book())->zoom, 200);
    // Read after the zoom, so the first undo must restore exactly this value and leave the zoom
    // for the second.
    const u32 options = ActiveGrid()->options;
    RunCommand(403);
    EXPECT_NE(ActiveGrid()->options, options);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ActiveGrid()->options, options);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ActiveSheetOf(Book())->zoom, 100);
}

} // namespace
