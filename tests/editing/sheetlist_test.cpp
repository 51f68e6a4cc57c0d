// Sheet deletion, hiding and renaming, and the sheet-level view settings:
// the active sheet they leave, the names they refuse with their messages,
// and the row and column records they keep.
#include "editing/sheetlist.h"
#include "editing/viewcmds.h"
#include "insertdelete_fixture.h"
#include "model/sheet.h"
#include "model/undo.h"

namespace {

// Three sheets are the least that give the active sheet a neighbour on both sides.
struct SheetList : SheetFixture {
    void SetUp() override {
        // The base must run first, since it makes the workbook that Sheet3 is added to.
        SheetFixture::SetUp();
        AddSheet(u"Sheet3");
    }
    // The flag is set directly, so no undo record is made and the active sheet stays as it was,
    // even if it is the one hidden.
    void Hide(i32 s) { book->sheets.data[s]->hidden = 1; }
};

TEST_F(SheetList, DeletionChoosesTheNextVisibleSheetElseTheOneBefore) {
    struct Case {
        const char* what;
        std::vector<i32> hidden;
        i32 active;
        i32 deleted;
        i32 activeAfter; // index after the deletion
    };
    const Case cases[] = {
        {"the next sheet", {}, 1, 1, 1},
        {"a hidden next sheet is passed over", {1}, 0, 0, 1},
        {"the last sheet: the one before", {}, 2, 2, 1},
        {"another sheet before the active one", {}, 2, 0, 1},
        {"another sheet after the active one", {}, 0, 2, 0},
    };
    // The expected index is counted after the deletion. With Sheet2 hidden and Sheet1 deleted, the
    // choice falls on Sheet3 at index 2, which is 1 once the list has closed up. Deleting a sheet
    // before the active one lowers the active index the same way.
    for (const Case& c : cases) {
        // Each case needs all three sheets again, as the one before it deleted one.
        SetUp();
        for (i32 h : c.hidden) Hide(h);
        book->activeSheet = c.active;
        DeleteSheet(CurrentBook, c.deleted);
        EXPECT_EQ(book->sheets.count, 2) << c.what;
        EXPECT_EQ(book->activeSheet, c.activeAfter) << c.what;
        TearDown();
    }
}

TEST_F(SheetList, TheOnlyVisibleSheetIsNeitherDeletedNorHidden) {
    Hide(1);
    Hide(2);
    book->activeSheet = 0;
    EXPECT_EQ(OtherVisibleSheetExists(), 0);
    EXPECT_EQ(DeleteActiveSheetWithUndo(), 0);
    EXPECT_EQ(HideActiveSheet(1), 0);
    EXPECT_EQ(book->sheets.count, 3);
    EXPECT_EQ(book->sheets.data[0]->hidden, 0u);
    // A refused command must leave no undo record, or the next undo would act on something that
    // never happened.
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(SheetList, DeletingWithUndoKeepsTheCellsInTheRecord) {
    Put({{"A1", "7"}, {"B3", "=A1*2"}}, 1);
    book->activeSheet = 1;
    ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
    ASSERT_EQ(UndoStack.count, 1);
    const UndoRecord* r = UndoStack.data[0];
    EXPECT_EQ(r->code, UndoDeleteWorksheet);
    // The record keeps the index the sheet had, which by now belongs to Sheet3.
    EXPECT_EQ(r->sheet, 1);
    EXPECT_EQ(r->snapshot.cells.count, 2);
    EXPECT_EQ(Narrow(book->sheets.data[1]->name), "Sheet3");
}

TEST_F(SheetList, HidingTheActiveSheetActivatesANeighbour) {
    book->activeSheet = 1;
    ASSERT_EQ(HideActiveSheet(1), 1);
    EXPECT_EQ(book->activeSheet, 2);
    EXPECT_EQ(AnyHiddenSheet(), 1);
    // Nothing follows index 2 and the sheet before it is already hidden, so the search goes on
    // back to index 0.
    ASSERT_EQ(HideActiveSheet(2), 1);
    EXPECT_EQ(book->activeSheet, 0);
    // State 2 is not offered by Unhide.
    UnhideSheet(CurrentBook, 1, 1);
    EXPECT_EQ(book->activeSheet, 1);
    // Sheet3 is still hidden with state 2, so this 0 shows that only state 1 counts as hidden
    // here.
    EXPECT_EQ(AnyHiddenSheet(), 0);
}

TEST_F(SheetList, RenameChecksTheNameInOrder) {
    struct Case {
        const char16_t* newName;
        i32 result;
        const char* message; // "" none
        const char* nameAfter;
    };
    const Case cases[] = {
        {u"SHEET1", 1, "", "SHEET1"},
        {u"Sheet1", 1, "", "Sheet1"},
        {u"", -1, "Name must be 1-31 characters", "Sheet1"},
        {u"abcdefghijklmnopqrstuvwxyz123456", -1, "Name must be 1-31 characters", "Sheet1"},
        {u"abcdefghijklmnopqrstuvwxyz12345", 1, "", "abcdefghijklmnopqrstuvwxyz12345"},
        {u"Q1/Q2", -1, "Name contains invalid characters", "Sheet1"},
        {u"a:b", -1, "Name contains invalid characters", "Sheet1"},
        {u"a\uFF0Ab", -1, "Name contains invalid characters", "Sheet1"},
        {u"[x", -1, "Name contains invalid characters", "Sheet1"},
        {u"'x", -1, "Name contains invalid characters", "Sheet1"},
        {u"x'", 1, "", "x'"},
        {u"sheet2", -1, "Name must be unique", "Sheet1"},
    };
    // A null old name renames the active sheet. The letters and six digits make 32 characters, one
    // too many; with five digits they make 31 and pass. An apostrophe is refused at the start but
    // not at the end, and the fullwidth asterisk is refused like the plain one.
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(RenameSheet(nullptr, c.newName), c.result) << Narrow(c.newName);
        EXPECT_EQ(ShownMessages.empty() ? "" : Narrow(ShownMessages[0]), c.message) << Narrow(c.newName);
        EXPECT_EQ(Narrow(book->sheets.data[0]->name), c.nameAfter);
        // Giving the sheet the name it already has succeeds without a record, while a change of
        // case alone, such as SHEET1, makes one.
        EXPECT_EQ(UndoStack.count, c.result == 1 && Narrow(c.newName) != "Sheet1" ? 1 : 0) << Narrow(c.newName);
        TearDown();
    }
}

TEST_F(SheetList, RenameByOldNameFindsTheSheetWithoutRegardToCase) {
    EXPECT_EQ(RenameSheet(u"SHEET3", u"Totals"), 1);
    EXPECT_EQ(Narrow(book->sheets.data[2]->name), "Totals");
    EXPECT_EQ(UndoStack.data[0]->code, UndoRenameSheet);
    // The record holds the name as the sheet had it, not as the caller spelled it, so that undo
    // brings back the right case.
    EXPECT_EQ(Narrow(UndoStack.data[0]->sheetName), "Sheet3");
    EXPECT_EQ(RenameSheet(u"Nope", u"X"), -1);
}

using View = SheetFixture;

TEST_F(View, HidingRowsKeepsTheSmallerFormOfRecords) {
    SheetGrid* g = Grid();
    HideRows(CurrentBook, 0, Rng("5:5"), 1);
    EXPECT_EQ(g->rowsHiddenByDefault, 0u);
    EXPECT_EQ(g->rows.count, 1);
    EXPECT_TRUE(IsRowHidden(g, 4));
    EXPECT_FALSE(IsRowHidden(g, 3));
    EXPECT_EQ(UndoStack.data[0]->code, UndoHideRows);

    // Every row but row 1: the default flips, one visible record stays.
    HideRows(CurrentBook, 0, Rng("2:1048576"), 1);
    // Hiding the 1,048,575 rows below the first by records would take one for each. With the
    // default flipped, row 1 alone needs a record, and the one made for row 5 is gone because it
    // says no more than the default.
    EXPECT_EQ(g->rowsHiddenByDefault, 1u);
    EXPECT_EQ(g->rows.count, 1);
    EXPECT_FALSE(IsRowHidden(g, 0));
    EXPECT_TRUE(IsRowHidden(g, 1));
    EXPECT_TRUE(IsRowHidden(g, 4));
    EXPECT_TRUE(IsRowHidden(g, MaxRow));

    // Over a hidden default, hiding the last visible row keeps the default
    // and drops the plain record.
    HideRows(CurrentBook, 0, Rng("1:1"), 0);
    EXPECT_EQ(g->rowsHiddenByDefault, 1u);
    EXPECT_EQ(g->rows.count, 0);
    EXPECT_TRUE(IsRowHidden(g, 0));
}

TEST_F(View, HiddenColumnsAreCustomWidthAndShowingTakesTheStoredWidth) {
    SheetGrid* g = Grid();
    // Column B starts with a width of its own, column A with no run at all, so the test shows what
    // hiding and showing do to each.
    ColumnProps wide{3000, 0, ColumnCustomWidth | ColumnBestFit};
    ColumnRunArraySet(&g->columnRuns, 1, &wide);
    HideColumns(CurrentBook, 0, Rng("A:B"), 1);
    HideColumns(CurrentBook, 0, Rng("A:A"), 1);
    for (i32 c : {0, 1}) {
        const ColumnProps* p = ColumnRunArrayGet(&g->columnRuns, c);
        // Hiding drops the best-fit flag and marks even column A as custom width. The second call
        // on A finds it hidden and leaves the flags alone.
        EXPECT_EQ(p->flags, ColumnHidden | ColumnCustomWidth) << c;
    }
    UnhideColumns(CurrentBook, 0, Rng("A:B"), 1);
    // Column A had no width of its own to return to, so no flag remains, while B keeps its 3000
    // and the custom flag. Best fit doesn't come back.
    EXPECT_EQ(ColumnRunArrayGet(&g->columnRuns, 0)->flags, 0u);
    EXPECT_EQ(ColumnRunArrayGet(&g->columnRuns, 1)->flags, ColumnCustomWidth);
    EXPECT_EQ(ColumnRunArrayGet(&g->columnRuns, 1)->width, 3000);
    // Hiding column A a second time changed nothing but still made a record.
    EXPECT_EQ(UndoStack.count, 3);
    EXPECT_EQ(UndoStack.data[2]->code, UndoUnhideColumns);
}

TEST_F(View, FreezingAndUnfreezingPanes) {
    SheetGrid* g = Grid();
    // At row 0 and column 0 there is nothing above or to the left to freeze, so the call does
    // nothing and leaves no record.
    SetFreezePanes(CurrentBook, 0, 0, 0, 1);
    EXPECT_EQ(GetFrozenPanes(g), 0);
    EXPECT_EQ(UndoStack.count, 0);

    SetFreezePanes(CurrentBook, 0, 2, 1, 1); // B3 with A1 shown
    EXPECT_NE(GetFrozenPanes(g), 0);
    EXPECT_EQ(g->paneOrigins[1].row, 2);
    EXPECT_EQ(g->paneOrigins[1].column, 1);
    EXPECT_EQ(g->visibleArea.firstRow, 2);
    EXPECT_EQ(UndoStack.data[0]->code, UndoFreezePanes);

    // The same call on a sheet with frozen panes takes them away, so the function works as a
    // switch. The view returns to the top left.
    SetFreezePanes(CurrentBook, 0, 2, 1, 1);
    EXPECT_EQ(GetFrozenPanes(g), 0);
    EXPECT_EQ(g->visibleArea.firstRow, 0);
    EXPECT_EQ(g->visibleArea.firstColumn, 0);
    EXPECT_EQ(g->paneOrigins[1].row, 0);
    EXPECT_EQ(UndoStack.data[1]->code, UndoUnfreezePanes);
}

TEST_F(View, ZoomIsKeptWithinItsBounds) {
    SetSheetZoom(CurrentBook, 0, 150, 1);
    EXPECT_EQ(book->sheets.data[0]->zoom, 150);
    // 1000 is cut to 400 rather than refused. The last argument is 0 here, so the undo count below
    // stays at 1.
    SetSheetZoom(CurrentBook, 0, 1000, 0);
    EXPECT_EQ(book->sheets.data[0]->zoom, 400);
    EXPECT_EQ(UndoStack.count, 1);
    // The record holds the zoom from before the change, which is what undo has to put back.
    EXPECT_EQ(UndoStack.data[0]->zoom, 100);
}

TEST(PasswordVerifier, PublishedValues) {
    // The values openpyxl's hash_password gives.
    EXPECT_EQ(PasswordVerifier(u""), 0xCE4B);
    EXPECT_EQ(PasswordVerifier(u"a"), 0xCE88);
    EXPECT_EQ(PasswordVerifier(u"password"), 0x83AF);
    EXPECT_EQ(PasswordVerifier(u"test"), 0xCBEB);
}

TEST_F(View, ProtectionWithAndWithoutPassword) {
    struct Step {
        i32 protect;
        const char16_t* password;
        i32 result;
        u32 protectedAfter;
    };
    const Step steps[] = {
        {0, nullptr, 0, 0},     // not protected
        {1, nullptr, 1, 1},     // no password
        {1, nullptr, 0, 1},     // already protected
        {0, u"anything", 1, 0}, // no password stored: any text unprotects
        {1, u"secret", 1, 1},   //
        {0, nullptr, 0, 1},     // the password is needed
        {0, u"Secret", 0, 1},   // case counts
        {0, u"secret", 1, 0},   //
    };
    Sheet* s = book->sheets.data[0];
    // The steps build on each other: each starts from the state and password the one before left,
    // so their order can't be changed. The result is 1 only when the protection changed, and 0
    // both for a wrong password and when there was nothing to do.
    for (const Step& st : steps) {
        EXPECT_EQ(SetSheetProtection(CurrentBook, 0, st.protect, st.password), st.result);
        EXPECT_EQ(s->isProtected, st.protectedAfter);
    }
    // The last step removed the protection and the stored hash with it, so a later protection
    // without a password doesn't ask for the old one.
    EXPECT_EQ(s->protectionHash, 0u);
}

} // namespace
