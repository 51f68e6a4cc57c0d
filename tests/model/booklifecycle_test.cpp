// Application options, undo records, sheet insertion, and the lifecycle of
// workbooks: new, activate, close and open, with the questions answered in
// advance and the events recorded.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <algorithm>

#include "formula/compiler.h"

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/textfile.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/eventsink.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "model/workbookopen.h"
#include "package/cfbreader.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"

// Stand-ins of the macro language and the text and binary readers, so that
// the fixed points and the reader choice can be watched.
static std::vector<std::u16string> Events;
static i32 CancelBeforeClose = 0;
static std::u16string BookName(const Workbook* b) { return b != nullptr && b->fileName ? b->fileName : u"?"; }

void RunEventProcedure(i32 book, const char16_t*, const char16_t* procedure, i32, Workbook*, Sheet*, const Area*, i32*,
                       i32, Hyperlink*) {
    Events.push_back(std::u16string(procedure) + u":" + BookName(BookAt(book)));
}
i32 FireWorkbookBeforeClose(Workbook* book) {
    Events.push_back(u"BeforeClose:" + BookName(book));
    return CancelBeforeClose;
}
void FireWorkbookNewSheet(Workbook* book, Sheet* sheet) {
    Events.push_back(u"NewSheet:" + BookName(book) + u"/" + sheet->name);
}
void FireWorkbookOpen() { Events.push_back(u"Open:" + BookName(ActiveBook())); }
static i32 AllowMacros = 0;
i32 MacrosAllowedForWorkbook(i32) { return AllowMacros; }

static char16_t LastSeparator = 0;
static std::string ReadAll(HANDLE h) {
    std::string out;
    char buf[256];
    DWORD got = 0;
    while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
    return out;
}
i32 ReadDelimitedText(TextFile* file, char16_t separator) {
    LastSeparator = separator;
    const std::string text = ReadAll(file->handle);
    if (text.rfind("BAD", 0) == 0) return 0;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) file->utf8 = 1;
    if (text.find("MANUAL") != std::string::npos) ActiveBook()->calculationManual = 1;
    return 1;
}
i32 DetectBiffVersion(HANDLE handle, const char16_t*, CfbReader*) {
    return ReadAll(handle).rfind("BIFF8", 0) == 0 ? 8 : 0;
}
i32 ReadBiff8File(CfbReader*) { return 1; }

// The running macros' cells as the macro language keeps them, behind the
// call-stack entries of the event sink.
struct MacroFrame {
    i32 book;
    i32 sheet;
};
static std::vector<MacroFrame*> Frames;
static MacroFrame* MakeFrame() { return new MacroFrame{}; }
static void InstallMacroFrames() {
    MacroEventSink sink;
    sink.XlmStackHoldsBook = [](i32 book) {
        return i32(std::any_of(Frames.begin(), Frames.end(), [&](const MacroFrame* f) { return f->book == book; }));
    };
    sink.XlmStackBookRemoved = [](i32 book) {
        for (MacroFrame* f : Frames)
            if (f->book > book) --f->book;
    };
    sink.XlmStackSheetInserted = [](i32 book, i32 index) {
        for (MacroFrame* f : Frames)
            if (f->book == book && f->sheet >= index) ++f->sheet;
    };
    InstallMacroEventSink(sink);
}

static i32 RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

class Lifecycle : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override {
        TestResetWindowSystem(0, 0);
        char tmpl[] = "/tmp/gm-life-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        PlatformSetFileRoot(root.c_str());
        mkdir((root + "/Templates").c_str(), 0777);
        PlatformSetSpecialFolder(CSIDL_TEMPLATES, (root + "/Templates").c_str());
        SetEnglishLocaleDefaults();
        NewBookCounter = 0;
        CalculationManual = 0;
        AppUiState.newSheetCount = 1;
        AppUiState.recentFileLimit = 4;
        Events.clear();
        CancelBeforeClose = 0;
        AllowMacros = 0;
        InstallMacroFrames();
    }
    void TearDown() override {
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        TestClearLog();
        ClearUndoStack();
        for (MacroFrame* f : Frames) delete f;
        Frames.clear();
        ResetMacroEventSink();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ClearUiState();
        PlatformSetSpecialFolder(CSIDL_TEMPLATES, nullptr);
        PlatformSetFileRoot("/");
        nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    void MakeFile(const std::string& rel, const std::string& bytes) {
        FILE* f = fopen((root + "/" + rel).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    static std::u16string LastMessage() {
        return TestLogCount() > 0 ? TestLogEntry(TestLogCount() - 1)->text : u"";
    }
    static std::vector<std::u16string> Names() {
        std::vector<std::u16string> out;
        for (i32 i = 0; i < OpenWorkbooks.count; ++i) out.push_back(OpenWorkbooks.data[i]->fileName);
        return out;
    }
    static std::u16string SheetName(i32 book, i32 sheet) { return SheetAt(book, sheet)->name; }
};

// ---- options -----------------------------------------------------------

TEST_F(Lifecycle, OptionsStartAllowingInCellEditAndMoveDown) {
    EXPECT_TRUE(IsEditDirectlyInCell());
    EXPECT_TRUE(IsMoveAfterReturn());
    EXPECT_EQ(GetMoveAfterReturnDirection(), 0);
    EXPECT_TRUE(IsNotFullScreen());
    EXPECT_FALSE(IsCopyWithoutFinalLineBreak());
    const u32 old = SetEditDirectlyInCell(0);
    EXPECT_FALSE(IsEditDirectlyInCell());
    AppUiState.appOptionFlags = old;
    EXPECT_TRUE(IsEditDirectlyInCell());
    SetMoveAfterReturn(0);
    EXPECT_FALSE(IsMoveAfterReturn());
    ToggleFullScreenOption();
    EXPECT_TRUE(IsFullScreen());
    EXPECT_EQ(std::u16string(GetApplicationCaption()), u"Gridmoor");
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
    ASSERT_TRUE(CreateWorkbook(u"\\a.xlsx", 0));
    ASSERT_TRUE(InsertSheet(0, 0, u"Sheet1", SheetWorksheet, 0, 0));
    ASSERT_TRUE(InsertSheet(0, 1, u"sheet3", SheetWorksheet, 0, 0));
    ASSERT_TRUE(InsertSheet(0, 2, nullptr, SheetWorksheet, 0, 0));
    EXPECT_EQ(SheetName(0, 2), u"Sheet2");
    ASSERT_TRUE(InsertSheet(0, 3, nullptr, SheetWorksheet, 0, 0));
    EXPECT_EQ(SheetName(0, 3), u"Sheet4");
    ASSERT_TRUE(InsertSheet(0, 4, nullptr, SheetMacro, 0, 0));
    EXPECT_EQ(SheetName(0, 4), u"Macro1");
    EXPECT_TRUE(GetShowFormulas(SheetGridOf(SheetAt(0, 4))));
    EXPECT_FALSE(GetShowFormulas(SheetGridOf(SheetAt(0, 3))));
    ASSERT_TRUE(InsertSheet(0, 5, nullptr, SheetChart, 0, 0));
    EXPECT_EQ(SheetName(0, 5), u"Chart1");
    EXPECT_EQ(FindSheetByName(0, u"SHEET3"), 1);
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
    local->scope = 1;  // local to sheet 0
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

    ASSERT_TRUE(InsertSheet(0, 0, nullptr, SheetWorksheet, 1, 0));
    EXPECT_EQ(local->scope, 2);
    EXPECT_EQ(global->scope, 0);
    EXPECT_EQ(b->externSheets.data[x1]->firstSheet, 1);
    EXPECT_EQ(b->externSheets.data[x1]->lastSheet, 2);
    EXPECT_EQ(b->externSheets.data[x2]->firstSheet, 0);  // another workbook's sheets stay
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
    SheetAt(0, 1)->pageSetup.paper = 9;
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
    for (i32 i = 0; i < MaxSheetsPerBook; ++i) SheetArrayAppend(&b->sheets, NewSheet());
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(InsertSheet(0, 0, nullptr, SheetWorksheet, 1, 0), 0);
    EXPECT_EQ(LastMessage(), u"No room to insert sheet");
    EXPECT_EQ(b->sheets.count, MaxSheetsPerBook);
    EXPECT_EQ(UndoStack.count, 0);
}

// ---- undo ----------------------------------------------------------------

TEST_F(Lifecycle, TheSeventeenthRecordPushesOutTheOldest) {
    ASSERT_TRUE(CreateWorkbook(u"\\a.xlsx", 1));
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

// ---- new, activate, close -------------------------------------------------

TEST_F(Lifecycle, NewWorkbooksCountOnAlsoAfterAClose) {
    ASSERT_TRUE(NewWorkbook());
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Book1", u"Book2"}));
    EXPECT_EQ(CurrentBook, 1);
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    AppUiState.newSheetCount = 3;
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Book2", u"Book3"}));
    const Workbook* b = BookAt(1);
    ASSERT_EQ(b->sheets.count, 3);
    EXPECT_EQ(SheetName(1, 2), u"Sheet3");
    EXPECT_EQ(b->numberFormats.count, 36);
    EXPECT_EQ(b->fonts.count, 1);
    EXPECT_EQ(b->cellFormats.count, 1);
    EXPECT_EQ(b->defaultColumnChars, 8u);
    EXPECT_EQ(b->activeSheet, 0);
    EXPECT_EQ(b->dirty, 0u);
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(Lifecycle, NewWorkbookTakesTheOlderTemplateWhenOnlyItExists) {
    MakeFile("Templates/Book.xlt", "BIFF8");
    ASSERT_TRUE(NewWorkbook());
    ASSERT_EQ(OpenWorkbooks.count, 1);
    EXPECT_EQ(Names()[0], u"Book1");
    EXPECT_EQ(BookAt(0)->fileType, 18u);  // kept, so that Save goes through Save As
}

TEST_F(Lifecycle, ClosingTheCurrentBookPicksTheNextShownOne) {
    for (i32 i = 0; i < 4; ++i) ASSERT_TRUE(NewWorkbook());
    ActivateWorkbook(2);
    EXPECT_EQ(CloseWorkbook(2, CloseAsk), 0);
    EXPECT_EQ(CurrentBook, 2);
    EXPECT_EQ(BookName(ActiveBook()), u"Book4");
    EXPECT_EQ(CloseWorkbook(2, CloseAsk), 0);
    EXPECT_EQ(CurrentBook, 1);
    EXPECT_EQ(BookName(ActiveBook()), u"Book2");
    // A hidden workbook is passed over; with none shown before it, index 0.
    BookAt(0)->windowState = WindowHidden;
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(CloseWorkbook(2, CloseAsk), 0);
    EXPECT_EQ(BookName(ActiveBook()), u"Book2");
    EXPECT_EQ(CloseWorkbook(1, CloseAsk), 0);
    EXPECT_EQ(CurrentBook, -1);
    EXPECT_EQ(OpenWorkbooks.count, 1);
}

TEST_F(Lifecycle, AChangedWorkbookAsksBeforeItCloses) {
    ASSERT_TRUE(NewWorkbook());
    BookAt(0)->dirty = 1;
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 1);
    EXPECT_EQ(OpenWorkbooks.count, 1);
    EXPECT_EQ(CurrentBook, 0);
    EXPECT_EQ(LastMessage(), u"Do you want to save the changes you made to 'Book1'?");
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->flags & 0xF, MB_YESNOCANCEL);
    // Yes with a save that fails asks again; No then closes.
    TestPushAnswer(kModalMessageBox, IDYES);
    TestPushAnswer(kModalMessageBox, IDNO);
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    EXPECT_EQ(OpenWorkbooks.count, 0);
    EXPECT_EQ(CurrentBook, -1);
    // Without the question: nothing is asked.
    ASSERT_TRUE(NewWorkbook());
    BookAt(0)->dirty = 1;
    const size_t shown = TestLogCount();
    EXPECT_EQ(CloseWorkbook(0, CloseDiscard), 0);
    EXPECT_EQ(TestLogCount(), shown);
}

TEST_F(Lifecycle, ACancellingBeforeCloseKeepsTheWorkbook) {
    ASSERT_TRUE(NewWorkbook());
    CancelBeforeClose = 1;
    EXPECT_EQ(CloseWorkbook(0, CloseDiscard), 1);
    EXPECT_EQ(OpenWorkbooks.count, 1);
}

TEST_F(Lifecycle, EventsRunInTheirOrderOnSwitchAndClose) {
    ASSERT_TRUE(NewWorkbook());
    ASSERT_TRUE(NewWorkbook());
    Events.clear();
    ActivateWorkbook(0);
    EXPECT_EQ(Events, (std::vector<std::u16string>{u"Workbook_Deactivate:Book2", u"Workbook_Activate:Book1"}));
    Events.clear();
    CloseWorkbook(0, CloseAsk);
    EXPECT_EQ(Events, (std::vector<std::u16string>{u"BeforeClose:Book1", u"Workbook_Deactivate:Book1",
                                                   u"Workbook_Activate:Book2"}));
}

TEST_F(Lifecycle, ClosingRenumbersUndoRecordsAndMacroFrames) {
    for (i32 i = 0; i < 3; ++i) ASSERT_TRUE(NewWorkbook());
    ASSERT_TRUE(PushSheetUndo(0, 0, UndoRenameSheet));
    ASSERT_TRUE(PushSheetUndo(1, 0, UndoRenameSheet));
    ASSERT_TRUE(PushSheetUndo(2, 0, UndoCellEntry));
    UndoRecordArrayLast(&UndoStack)->snapshot.book = 2;
    MacroFrame* f = MakeFrame();
    f->book = 2;
    Frames.push_back(f);
    EXPECT_TRUE(IsBookInXlmCallStack(2));
    EXPECT_EQ(CloseWorkbook(1, CloseAsk), 0);
    ASSERT_EQ(UndoStack.count, 2);
    EXPECT_EQ(UndoStack.data[0]->book, 0);
    EXPECT_EQ(UndoStack.data[1]->book, 1);
    EXPECT_EQ(UndoStack.data[1]->snapshot.book, 1);
    EXPECT_EQ(f->book, 1);
    EXPECT_EQ(CurrentBook, 1);  // Book3, current before, stays current
    EXPECT_EQ(BookName(ActiveBook()), u"Book3");
}

TEST_F(Lifecycle, BackgroundBooksGoWithTheLastWorkbookThatNeedsThem) {
    ASSERT_TRUE(CreateWorkbook(u"\\d\\Main.xlsx", 1));
    ASSERT_TRUE(CreateWorkbook(u"\\d\\Other.xlsx", 1));
    ASSERT_TRUE(CreateWorkbook(u"\\d\\Source.xlsx", 1));
    BookAt(2)->windowState = WindowBackground;
    AddExternBookByPath(0, u"\x01\x03" u"d\x03" u"source.xlsx");
    AddExternBookByPath(1, u"\x01\x03" u"d\x03" u"Source.xlsx");
    CurrentBook = 0;
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"\\d\\Other.xlsx", u"\\d\\Source.xlsx"}));
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    EXPECT_EQ(OpenWorkbooks.count, 0);
    EXPECT_EQ(CurrentBook, -1);
}

TEST_F(Lifecycle, SavingUnderTheNameOfAnotherOpenFileIsRefused) {
    ASSERT_TRUE(CreateWorkbook(u"\\a\\Data.xlsx", 1));
    ASSERT_TRUE(CreateWorkbook(u"\\b\\Other.xlsx", 1));
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(CheckSaveNameNotOpen(1, u"\\c\\DATA.xlsx"), 1);
    EXPECT_EQ(LastMessage(), u"You cannot save this file with the same name as another open file");
    EXPECT_EQ(CheckSaveNameNotOpen(0, u"\\c\\Data.xlsx"), 0);
}

TEST_F(Lifecycle, TheTitleNamesTheCurrentFile) {
    char16_t* t = MainWindowTitleText();
    EXPECT_EQ(std::u16string(t), u"Gridmoor");
    FreeBlock(&t);
    ASSERT_TRUE(CreateWorkbook(u"\\x\\Plan.xlsx", 1));
    t = MainWindowTitleText();
    EXPECT_EQ(std::u16string(t), u"Gridmoor - Plan.xlsx");
    FreeBlock(&t);
}

// ---- open ------------------------------------------------------------------

TEST_F(Lifecycle, ReaderKindsComeFromTheExtension) {
    struct Case {
        const char16_t* path;
        i32 kind;
    } cases[] = {{u"\\a.CSV", ReaderCsv},   {u"\\a.txt", ReaderTxt},   {u"\\a.xls", ReaderXls},
                 {u"\\a.XLT", ReaderXlt},   {u"\\a.xlsx", ReaderXlsx}, {u"\\a.xlsm", ReaderXlsm},
                 {u"\\a.xltx", ReaderXltx}, {u"\\a.xltm", ReaderXltm}, {u"\\a.ods", ReaderOds},
                 {u"\\a.xlsb", ReaderXlsb}, {u"\\a.pxl", ReaderPxl},   {u"\\a.pxt", ReaderPxt},
                 {u"\\a.doc", -1},          {u"\\noext", -1},          {u"\\dir.x\\noext", -1}};
    for (const Case& c : cases) EXPECT_EQ(DetectReaderKind(c.path), c.kind);
}

TEST_F(Lifecycle, FailedOpensLeaveTheOpenWorkbooksAsTheyWere) {
    ASSERT_TRUE(NewWorkbook());
    MakeFile("bad.csv", "BAD");
    MakeFile("bad.xls", "garbage");
    MakeFile("plain.xlsx", "PK");
    MakeFile("noext", "x");
    struct Case {
        const char16_t* path;
        const char16_t* message;
    } cases[] = {
        {u"\\noext", u"File type not recognized\n\\noext"},
        {u"\\missing.csv", u"Unable to open input file\n\\missing.csv"},
        {u"\\bad.csv", u"Invalid data in input file"},
        {u"\\bad.xls", u"Invalid data in input file"},
        // This program has no reader of the package formats linked here.
        {u"\\plain.xlsx", u"Invalid data in input file"},
    };
    for (const Case& c : cases) {
        TestPushAnswer(kModalMessageBox, IDOK);
        EXPECT_EQ(OpenWorkbookFile(c.path, 1, 1, 0, 0, nullptr), 0);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Book1"}));
        EXPECT_EQ(CurrentBook, 0);
    }
    EXPECT_EQ(AppUiState.recentFiles.count, 0);
}

TEST_F(Lifecycle, AnUntouchedBook1GivesWayToTheOpenedFile) {
    MakeFile("one.csv", "1,2");
    MakeFile("two.csv", "3,4");
    ASSERT_TRUE(NewWorkbook());
    ASSERT_TRUE(OpenWorkbookFile(u"\\one.csv", 1, 1, 0, 0, nullptr));
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"\\one.csv"}));
    EXPECT_EQ(CurrentBook, 0);
    EXPECT_EQ(SheetName(0, 0), u"one");
    EXPECT_EQ(Events.back(), u"NewSheet:\\one.csv/Sheet1");  // macros not allowed: no open events
    ASSERT_TRUE(NewWorkbook());
    BookAt(1)->dirty = 1;
    ASSERT_TRUE(OpenWorkbookFile(u"\\two.csv", 1, 1, 0, 0, nullptr));
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"\\one.csv", u"Book2", u"\\two.csv"}));
    EXPECT_EQ(CurrentBook, 2);
    ASSERT_EQ(AppUiState.recentFiles.count, 2);
    EXPECT_EQ(std::u16string(AppUiState.recentFiles.data[0]), u"\\two.csv");
}

TEST_F(Lifecycle, TheSeparatorAndFileTypeFollowTheReaderKind) {
    MakeFile("A.CSV", "1;2");
    MakeFile("u.csv", "\xEF\xBB\xBF" "1,2");
    MakeFile("u.txt", "\xEF\xBB\xBF" "1\t2");
    MakeFile("forced.xls", "1|2");
    ASSERT_TRUE(OpenWorkbookFile(u"\\A.CSV", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(LastSeparator, ListSeparator);
    EXPECT_EQ(ActiveBook()->fileType, 2u);
    ASSERT_TRUE(OpenWorkbookFile(u"\\u.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(ActiveBook()->fileType, 26u);
    ASSERT_TRUE(OpenWorkbookFile(u"\\u.txt", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(LastSeparator, u'\t');
    EXPECT_EQ(ActiveBook()->fileType, 1u);
    const char16_t bar = u'|';
    ASSERT_TRUE(OpenWorkbookFile(u"\\forced.xls", 0, 1, 0, 0, &bar));
    EXPECT_EQ(LastSeparator, u'|');
    EXPECT_EQ(ActiveBook()->fileType, 2u);
}

TEST_F(Lifecycle, AnOpenFileOfTheSameNameIsActivatedNotRead) {
    mkdir((root + "/one").c_str(), 0777);
    mkdir((root + "/two").c_str(), 0777);
    MakeFile("one/Data.csv", "1");
    MakeFile("two/DATA.CSV", "2");
    ASSERT_TRUE(OpenWorkbookFile(u"\\one\\Data.csv", 0, 0, 1, 1, nullptr));
    EXPECT_EQ(CurrentBook, -1);  // a background open changes no current workbook
    EXPECT_EQ(BookAt(0)->windowState, WindowBackground);
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(CurrentBook, 1);
    ASSERT_TRUE(OpenWorkbookFile(u"\\two\\DATA.CSV", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(OpenWorkbooks.count, 2);
    EXPECT_EQ(CurrentBook, 0);
    EXPECT_EQ(BookAt(0)->windowState, WindowShown);
}

TEST_F(Lifecycle, LongFileNamesGiveSheetNamesOf31Characters) {
    const std::string stem(40, 'n');
    MakeFile(stem + ".txt", "1");
    const std::u16string path = u"\\" + std::u16string(40, u'n') + u".txt";
    ASSERT_TRUE(OpenWorkbookFile(path.c_str(), 0, 1, 0, 0, nullptr));
    EXPECT_EQ(SheetName(0, 0), std::u16string(31, u'n'));
}

TEST_F(Lifecycle, TheFilesCalculationModeIsTakenOnlyWhenAlone) {
    MakeFile("m.csv", "MANUAL");
    MakeFile("m2.csv", "MANUAL");
    ASSERT_TRUE(OpenWorkbookFile(u"\\m.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(CalculationManual, 1);
    CalculationManual = 0;
    ASSERT_TRUE(OpenWorkbookFile(u"\\m2.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(CalculationManual, 0);
}

TEST_F(Lifecycle, RecentFilesMoveToTheTopAndKeepTheirLimit) {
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
    EXPECT_EQ(AppUiState.recentFiles.count, 2);
}

TEST_F(Lifecycle, OpenEventsRunOnlyForAllowedVisibleOpens) {
    MakeFile("a.csv", "1");
    MakeFile("b.csv", "1");
    AllowMacros = 1;
    ASSERT_TRUE(OpenWorkbookFile(u"\\a.csv", 0, 0, 1, 1, nullptr));  // background: never
    EXPECT_EQ(std::count(Events.begin(), Events.end(), u"Open:\\a.csv"), 0);
    ASSERT_TRUE(OpenWorkbookFile(u"\\b.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(Events.back(), u"Open:\\b.csv");
}

TEST_F(Lifecycle, LinksToClosedWorkbooksAskUnlessAnswered) {
    ASSERT_TRUE(CreateWorkbook(u"\\x\\Links.xlsx", 1));
    TokenArray t = {};
    CompileFormula({0, 0, 0, 0, 0, 1}, u"=[Other.xlsx]Sheet1!A1", 'V', &t);
    Cell* c = GetOrInsertCell(SheetGridOf(SheetAt(0, 0)), 0, 0);
    SetCellFormula(c, &t);
    ByteBufClear(&t.bytes, 1);
    c->calcState = CalcDone;
    i32 toOpen = 0, toClosed = 0;
    FindExternalLinkCells(&toOpen, &toClosed);
    EXPECT_EQ(toOpen, 0);
    EXPECT_EQ(toClosed, 1);
    TestPushAnswer(kModalMessageBox, IDNO);
    UpdateLinksAfterOpen(0, 0);
    EXPECT_EQ(LastMessage(), u"This workbook contains links. Do you want to update them now?");
    EXPECT_EQ(c->calcState, CalcDone);
    EXPECT_EQ(BookAt(0)->dirty, 0u);
    const size_t shown = TestLogCount();
    UpdateLinksAfterOpen(1, 0);  // answered in advance: no question
    EXPECT_EQ(TestLogCount(), shown);
    EXPECT_EQ(c->calcState, CalcDone);
}
