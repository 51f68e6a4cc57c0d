// Application options, undo records, sheet insertion, the window title and
// recent files, with the events recorded.
#include "tests/model/lifecycle_fixture.h"

#include <algorithm>

#include "model/sheetinsert.h"

// ---- options -----------------------------------------------------------

TEST_F(Lifecycle, OptionsStartAllowingInCellEditAndMoveDown) {
    EXPECT_TRUE(IsEditDirectlyInCell());
    EXPECT_TRUE(IsMoveAfterReturn());
    EXPECT_EQ(GetMoveAfterReturnDirection(), 0);
    EXPECT_TRUE(IsNotFullScreen());
    EXPECT_FALSE(IsCopyWithoutFinalLineBreak());
    // The setter returns the whole flag word as it was before the change, so storing that word
    // back restores the option along with its neighbours.
    const u32 old = SetEditDirectlyInCell(0);
    EXPECT_FALSE(IsEditDirectlyInCell());
    AppUiState.appOptionFlags = old;
    EXPECT_TRUE(IsEditDirectlyInCell());
    SetMoveAfterReturn(0);
    EXPECT_FALSE(IsMoveAfterReturn());
    ToggleFullScreenOption();
    EXPECT_TRUE(IsFullScreen());
    EXPECT_EQ(std::u16string(GetApplicationCaption()), u"Gridmoor");
    // An empty caption counts as no caption: the program name is shown, just as for a null
    // pointer.
    SetWideString(&AppUiState.applicationCaption, u"");
    EXPECT_EQ(std::u16string(GetApplicationCaption()), u"Gridmoor");
    FreeBlock(&AppUiState.applicationCaption);
    SetWideString(&AppUiState.applicationCaption, u"Sums");
    EXPECT_EQ(std::u16string(GetApplicationCaption()), u"Sums");
    ClearUiState();
    EXPECT_EQ(AppUiState.appOptionFlags, 0u);
    EXPECT_EQ(AppUiState.applicationCaption, nullptr);
}

// ---- sheets --------------------------------------------------------------

TEST_F(Lifecycle, DefaultSheetNamesSkipTakenNamesIgnoringCase) {
    // A sheet count of 0 gives a workbook without sheets, so the positions and names below are
    // entirely the test's own.
    ASSERT_TRUE(CreateWorkbook(u"\\a.xlsx", 0));
    ASSERT_TRUE(InsertSheet(0, 0, u"Sheet1", SheetWorksheet, 0, 0));
    ASSERT_TRUE(InsertSheet(0, 1, u"sheet3", SheetWorksheet, 0, 0));
    ASSERT_TRUE(InsertSheet(0, 2, nullptr, SheetWorksheet, 0, 0));
    EXPECT_EQ(SheetName(0, 2), u"Sheet2");
    // Sheet1 and Sheet2 are taken by now, and Sheet3 would clash with "sheet3" once case is
    // ignored, so the next free number is 4.
    ASSERT_TRUE(InsertSheet(0, 3, nullptr, SheetWorksheet, 0, 0));
    EXPECT_EQ(SheetName(0, 3), u"Sheet4");
    // Each kind of sheet has its own name stem and its own numbering: the first macro sheet gets
    // number 1 although four worksheets stand before it.
    ASSERT_TRUE(InsertSheet(0, 4, nullptr, SheetMacro, 0, 0));
    EXPECT_EQ(SheetName(0, 4), u"Macro1");
    EXPECT_TRUE(GetShowFormulas(SheetGridOf(SheetAt(0, 4))));
    EXPECT_FALSE(GetShowFormulas(SheetGridOf(SheetAt(0, 3))));
    ASSERT_TRUE(InsertSheet(0, 5, nullptr, SheetChart, 0, 0));
    EXPECT_EQ(SheetName(0, 5), u"Chart1");
    EXPECT_EQ(FindSheetByName(0, u"SHEET3"), 1);
    // An empty or null name matches no sheet and gives -1; 0 could not serve as the answer because
    // it is a valid position.
    EXPECT_EQ(FindSheetByName(0, u""), -1);
    EXPECT_EQ(FindSheetByName(0, nullptr), -1);
    EXPECT_TRUE(IsMacroSheetAt(0, 4));
    EXPECT_TRUE(IsNotMacroSheetAt(0, 3));
    // No undo was asked for: nothing pushed, the workbook unchanged.
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_EQ(BookAt(0)->dirty, 0u);
    EXPECT_EQ(Events.back(), u"NewSheet:\\a.xlsx/Chart1");
}

TEST_F(Lifecycle, InsertingInFrontMovesScopesExternSheetsAndMacroFrames) {
    ASSERT_TRUE(CreateWorkbook(u"\\a.xlsx", 2));
    Workbook* b = BookAt(0);
    DefinedName* local = NewDefinedName();
    local->scope = 1; // local to sheet 0
    SetWideString(&local->name, u"Here");
    DefinedNameArrayAppend(&b->names, local);
    DefinedName* global = NewDefinedName();
    SetWideString(&global->name, u"All");
    DefinedNameArrayAppend(&b->names, global);
    const i32 self = AddExternBookById(0, 1);
    const i32 other = AddExternBookByPath(0, u"\x01other.xlsx");
    const i32 x1 = AddExternSheet(0, self, 0, 1);
    const i32 x2 = AddExternSheet(0, other, 0, 1);
    MacroFrame* f = MakeFrame();
    f->book = 0;
    f->sheet = 1;
    Frames.push_back(f);

    // The 1 after the sheet type asks for an undo record, which is why this insertion pushes one
    // and marks the workbook dirty, while insertions passing 0 do neither.
    ASSERT_TRUE(InsertSheet(0, 0, nullptr, SheetWorksheet, 1, 0));
    // Name scopes count sheets from 1, with 0 for the whole workbook. The local name follows its
    // sheet from position 0 to 1, so its scope goes from 1 to 2, and the global 0 must not be
    // shifted.
    EXPECT_EQ(local->scope, 2);
    EXPECT_EQ(global->scope, 0);
    // This entry points into the workbook itself, so both ends of its range 0 to 1 move up by one.
    EXPECT_EQ(b->externSheets.data[x1]->firstSheet, 1);
    EXPECT_EQ(b->externSheets.data[x1]->lastSheet, 2);
    EXPECT_EQ(b->externSheets.data[x2]->firstSheet, 0); // another workbook's sheets stay
    // The macro frame stood on sheet 1, which is now sheet 2; without the shift it would refer to
    // the wrong sheet.
    EXPECT_EQ(f->sheet, 2);
    EXPECT_EQ(b->activeSheet, 0);
    EXPECT_EQ(SheetName(0, 0), u"Sheet3");
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoInsertWorksheet);
    EXPECT_EQ(UndoStack.data[0]->sheetPosition, 0);
    EXPECT_EQ(b->dirty, 1u);
}

TEST_F(Lifecycle, AReaderRetypesTheSheetItInserted) {
    ASSERT_TRUE(CreateWorkbook(u"\\a.xls", 1));
    ASSERT_TRUE(InsertSheet(0, 1, nullptr, SheetWorksheet, 0, 0));
    // Set before the retyping to show that InitActiveSheet keeps the page setup that a reader has
    // already filled in.
    SheetAt(0, 1)->pageSetup.paper = 9;
    // No position is passed: the call works on the active sheet, so it relies on InsertSheet
    // having made the new sheet active. The second argument becomes the hidden state.
    InitActiveSheet(SheetMacro, 1);
    const Sheet* s = SheetAt(0, 1);
    EXPECT_EQ(s->type, u32(SheetMacro));
    EXPECT_EQ(s->hidden, 1u);
    EXPECT_EQ(s->zoom, 100);
    EXPECT_TRUE(GetShowFormulas(SheetGridOf(s)));
    EXPECT_EQ(s->pageSetup.paper, 9u);
}

TEST_F(Lifecycle, AFullWorkbookRefusesTheNextSheet) {
    ASSERT_TRUE(CreateWorkbook(u"\\a.xlsx", 0));
    Workbook* b = BookAt(0);
    ASSERT_TRUE(SheetArrayReserve(&b->sheets, MaxSheetsPerBook));
    // The sheets are appended straight to the array, which reaches the limit without naming each
    // one or raising insertion events.
    for (i32 i = 0; i < MaxSheetsPerBook; ++i) SheetArrayAppend(&b->sheets, NewSheet());
    // The refusal shows a message box, so its answer has to be queued before the insertion is
    // tried.
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(InsertSheet(0, 0, nullptr, SheetWorksheet, 1, 0), 0);
    EXPECT_EQ(LastMessage(), u"No room to insert sheet");
    EXPECT_EQ(b->sheets.count, MaxSheetsPerBook);
    // Undo was asked for, yet a refused insertion must not leave a record of a change that never
    // happened.
    EXPECT_EQ(UndoStack.count, 0);
}

// ---- undo ----------------------------------------------------------------

TEST_F(Lifecycle, TheSeventeenthRecordPushesOutTheOldest) {
    ASSERT_TRUE(CreateWorkbook(u"\\a.xlsx", 1));
    // Codes 0 to 16 make 17 pushes onto a stack that keeps 16, so code 0 falls out and the
    // remaining records run from 1 to 16.
    for (i32 code = 0; code < 17; ++code) ASSERT_TRUE(PushSheetUndo(0, 0, code));
    ASSERT_EQ(UndoStack.count, 16);
    EXPECT_EQ(UndoStack.data[0]->code, 1);
    EXPECT_EQ(UndoRecordArrayLast(&UndoStack)->code, 16);
}

TEST_F(Lifecycle, RecordsHoldTheSheetBeforeTheChange) {
    ASSERT_TRUE(CreateWorkbook(u"\\a.xlsx", 1));
    ASSERT_TRUE(InsertSheet(0, 1, nullptr, SheetChart, 0, 0));
    SheetGrid* g = SheetGridOf(SheetAt(0, 0));
    g->activeCell = CellPos{4, 2};
    g->selection = Area{4, 6, 2, 3};
    SheetAt(0, 0)->zoom = 75;
    RowProps tall = {};
    tall.height = 600;
    // Rows 3, 5 and 9 get their own height, but the area covers rows 4 to 6, so the snapshot
    // should hold row 5 alone.
    RowInfoArraySet(&g->rows, 3, &tall);
    RowInfoArraySet(&g->rows, 5, &tall);
    RowInfoArraySet(&g->rows, 9, &tall);
    GetOrInsertCell(g, 4, 2)->value.tag = 0;
    const Area area = {4, 6, 0, 3};
    ASSERT_TRUE(PushAreaUndoWithRows(UndoRowHeight, 0, 0, &area));
    const UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    EXPECT_EQ(std::u16string(r->sheetName), u"Sheet1");
    EXPECT_EQ(r->zoom, 75);
    EXPECT_EQ(r->activeCell.row, 4);
    EXPECT_EQ(r->selection.lastRow, 6);
    ASSERT_EQ(r->snapshot.rowRecords.count, 1);
    EXPECT_EQ(r->snapshot.rowRecords.data[0]->row, 5);
    // Changing the sheet afterwards does not change the record.
    g->activeCell = CellPos{0, 0};
    EXPECT_EQ(UndoStack.data[0]->activeCell.row, 4);
    // A chart sheet carries no grid fields.
    ASSERT_TRUE(PushSheetUndo(0, 1, UndoRenameSheet));
    r = UndoRecordArrayLast(&UndoStack);
    EXPECT_EQ(std::u16string(r->sheetName), u"Chart1");
    EXPECT_EQ(r->gridOptions, 0u);
    EXPECT_EQ(r->defaultRowHeight, 0);
    EXPECT_EQ(r->selection.lastRow, 0);
}

// ---- title and recent files -----------------------------------------------

TEST_F(Lifecycle, TheTitleNamesTheCurrentFile) {
    char16_t* t = MainWindowTitleText();
    EXPECT_EQ(std::u16string(t), u"Gridmoor");
    // The title text is a fresh block that the caller must free, after each call.
    FreeBlock(&t);
    ASSERT_TRUE(CreateWorkbook(u"\\x\\Plan.xlsx", 1));
    t = MainWindowTitleText();
    // Creating the workbook makes it the current one, and the title shows the part of its path
    // after the last backslash.
    EXPECT_EQ(std::u16string(t), u"Gridmoor - Plan.xlsx");
    FreeBlock(&t);
}

// ---- open ------------------------------------------------------------------

TEST_F(Lifecycle, RecentFilesMoveToTheTopAndKeepTheirLimit) {
    // With a limit of 2 the list goes a, then b a, then a b as the repeated entry moves up instead
    // of being added twice, then c a, which drops b.
    AppUiState.recentFileLimit = 2;
    AddRecentFile(u"\\a");
    AddRecentFile(u"\\b");
    AddRecentFile(u"\\a");
    EXPECT_EQ(std::u16string(AppUiState.recentFiles.data[0]), u"\\a");
    AddRecentFile(u"\\c");
    ASSERT_EQ(AppUiState.recentFiles.count, 2);
    EXPECT_EQ(std::u16string(AppUiState.recentFiles.data[0]), u"\\c");
    EXPECT_EQ(std::u16string(AppUiState.recentFiles.data[1]), u"\\a");
    AppUiState.recentFileLimit = 0;
    AddRecentFile(u"\\d");
    // A limit of 0 stops new entries from being added but does not cut the list already there.
    EXPECT_EQ(AppUiState.recentFiles.count, 2);
}
