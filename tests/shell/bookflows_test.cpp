// The open, new and close flows of workbooks, with the questions answered in
// advance, the events recorded and stand-ins for the text reader and a
// BIFF8 reader, so that the fixed points and the reader choice can be
// watched.
#include "tests/model/lifecycle_fixture.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "formats/registry.h"
#include "formats/other/textformat.h"
#include "formula/compiler.h"
#include "foundation/textfile.h"
#include "model/externref.h"
#include "model/sheetgrid.h"
#include "platform/utf8.h"
#include "shell/closeflow.h"
#include "shell/fileformats.h"
#include "shell/openflow.h"
#include "shell/saveflow.h"

namespace {

// The separator the open flow last handed to the text reader. SetUp resets it to 0, which stands
// for a reader that has not run.
char16_t LastSeparator = 0;

// Reads from the handle's current position in blocks of 256 bytes until a read fails or brings
// nothing. Appending with the length keeps zero bytes in the text.
std::string ReadAll(HANDLE h) {
    std::string out;
    char buf[256];
    DWORD got = 0;
    while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
    return out;
}

// The delimited reader's stand-in: "BAD" fails, a byte-order mark is UTF-8,
// "MANUAL" sets manual calculation.
i32 FakeDelimitedText(TextFile* file, char16_t separator) {
    // Noted before the content is looked at, so it is set for a file that fails as well.
    LastSeparator = separator;
    const std::string text = ReadAll(file->handle);
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    if (text.rfind("BAD", 0) == 0) return 0;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) file->utf8 = 1;
    // Goes through the active workbook, so a file with this text needs an open that has one; a
    // background open with no current workbook would not do.
    if (text.find("MANUAL") != std::string::npos) ActiveBook()->calculationManual = 1;
    return 1;
}

FormatResult ReadFakeText(Workbook* book, const FormatInput* input) {
    return ReadTextWorkbookWith(book, input, FakeDelimitedText);
}

// A BIFF8 file here is one that starts with "BIFF8"; its reader succeeds.
i32 ProbeFakeBiff8(const u8* head, i32 count) {
    // The count is tested first, so a short or absent head is not read; a null head with count 0
    // gives 0.
    return count >= 5 && std::string(reinterpret_cast<const char*>(head), 5) == "BIFF8";
}
// Succeeds whatever the file holds and leaves the workbook as it is, so a refused xls file in
// these tests was refused before its reader ran.
FormatResult ReadFakeBiff8(Workbook*, const FormatInput*) { return FormatOk(); }

// Readers that run out of memory or fail in a library they call.
FormatResult ReadThrowingMemory(Workbook*, const FormatInput*) { throw std::bad_alloc(); }
// The text "deep" is not what the user gets to see: the test using this reader expects the general
// message about invalid data.
FormatResult ReadThrowingOther(Workbook*, const FormatInput*) { throw std::runtime_error("deep"); }

} // namespace

// The fixture for all flows below: the program's own format table with the readers of some file
// types replaced. The flows therefore run as in the program, while the tests decide with a few
// bytes of content whether a read succeeds.
class LifecycleFlows : public Lifecycle {
  protected:
    void SetUp() override {
        Lifecycle::SetUp();
        LastSeparator = 0;
        RegisterProgramFileFormats();
        // Text entries pass no probe, as plain text has no mark to look for. The xls and xlt
        // entries pass one, so the first bytes decide whether their reader is taken.
        RegisterFileFormat({1, u"txt", FormatOpens, nullptr, ReadFakeText, nullptr});
        RegisterFileFormat({2, u"csv", FormatOpens, nullptr, ReadFakeText, nullptr});
        RegisterFileFormat({17, u"xls", FormatOpens, ProbeFakeBiff8, ReadFakeBiff8, nullptr});
        RegisterFileFormat({18, u"xlt", FormatOpens, ProbeFakeBiff8, ReadFakeBiff8, nullptr});
        // This program has no reader of the package formats linked here.
        RegisterFileFormat({19, u"xlsx", FormatOpens, nullptr, nullptr, nullptr});
    }
    void TearDown() override {
        ClearFileFormats();
        Lifecycle::TearDown();
    }
};

// ---- new, activate, close -------------------------------------------------

TEST_F(LifecycleFlows, NewWorkbooksCountOnAlsoAfterAClose) {
    ASSERT_TRUE(NewWorkbook());
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Book1", u"Book2"}));
    EXPECT_EQ(CurrentBook, 1);
    // Removes index 0, so Book2 moves down to it. The next new workbook is Book3: the number comes
    // from a running count and not from the names or the number of workbooks still open.
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    // Three sheets are asked for, so the last one, at index 2, must be Sheet3.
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
    // Creating and closing workbooks leaves nothing to undo.
    EXPECT_EQ(UndoStack.count, 0);
}

// Only the xlt template is placed in the folder, so a file type of 18 proves that it was read. The
// workbook is still named like any new one, not after the template.
TEST_F(LifecycleFlows, NewWorkbookTakesTheOlderTemplateWhenOnlyItExists) {
    MakeFile("Templates/Book.xlt", "BIFF8");
    ASSERT_TRUE(NewWorkbook());
    ASSERT_EQ(OpenWorkbooks.count, 1);
    EXPECT_EQ(Names()[0], u"Book1");
    EXPECT_EQ(BookAt(0)->fileType, 18u); // kept, so that Save goes through Save As
}

TEST_F(LifecycleFlows, ClosingTheCurrentBookPicksTheNextShownOne) {
    for (i32 i = 0; i < 4; ++i) ASSERT_TRUE(NewWorkbook());
    ActivateWorkbook(2);
    // Index 2 is Book3. Book4 moves into its place and becomes current, so the index stays 2.
    // Closing 2 once more leaves nothing after it, and the choice falls back to index 1, Book2.
    EXPECT_EQ(CloseWorkbook(2, CloseAsk), 0);
    EXPECT_EQ(CurrentBook, 2);
    EXPECT_EQ(BookName(ActiveBook()), u"Book4");
    EXPECT_EQ(CloseWorkbook(2, CloseAsk), 0);
    EXPECT_EQ(CurrentBook, 1);
    EXPECT_EQ(BookName(ActiveBook()), u"Book2");
    // A hidden workbook is passed over; with none shown before it, index 0.
    BookAt(0)->windowState = WindowHidden;
    // The list is now the hidden Book1, Book2 and the new workbook at index 2, so closing that one
    // goes back to Book2.
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(CloseWorkbook(2, CloseAsk), 0);
    EXPECT_EQ(BookName(ActiveBook()), u"Book2");
    EXPECT_EQ(CloseWorkbook(1, CloseAsk), 0);
    // With just the hidden workbook left there is no current one: -1 goes together with a count of
    // 1, so code must not take an open workbook to mean a current one.
    EXPECT_EQ(CurrentBook, -1);
    EXPECT_EQ(OpenWorkbooks.count, 1);
}

// CloseWorkbook returns 1 when the workbook stays and 0 when it is gone. The answers are queued
// before the call, because the dialogs run inside it, and are listed in the order in which they
// will be asked for.
TEST_F(LifecycleFlows, AChangedWorkbookAsksBeforeItCloses) {
    ASSERT_TRUE(NewWorkbook());
    BookAt(0)->dirty = 1;
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 1);
    EXPECT_EQ(OpenWorkbooks.count, 1);
    EXPECT_EQ(CurrentBook, 0);
    EXPECT_EQ(LastMessage(), u"Do you want to save the changes you made to 'Book1'?");
    // The low four bits of the flags hold the set of buttons; the mask leaves out the icon and
    // other bits.
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->flags & 0xF, MB_YESNOCANCEL);
    // Yes with a save that fails (its Save As dialog cancelled) asks again;
    // No then closes.
    TestPushAnswer(kModalMessageBox, IDYES);
    TestPushAnswer(kModalSaveFile, 0);
    TestPushAnswer(kModalMessageBox, IDNO);
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    EXPECT_EQ(OpenWorkbooks.count, 0);
    EXPECT_EQ(CurrentBook, -1);
    // Without the question: nothing is asked.
    ASSERT_TRUE(NewWorkbook());
    BookAt(0)->dirty = 1;
    // An unchanged log length after the close shows that no dialog came up.
    const size_t shown = TestLogCount();
    EXPECT_EQ(CloseWorkbook(0, CloseDiscard), 0);
    EXPECT_EQ(TestLogCount(), shown);
}

// The event's veto holds even for CloseDiscard, which skips the question about changes but not the
// event.
TEST_F(LifecycleFlows, ACancellingBeforeCloseKeepsTheWorkbook) {
    ASSERT_TRUE(NewWorkbook());
    CancelBeforeClose = 1;
    EXPECT_EQ(CloseWorkbook(0, CloseDiscard), 1);
    EXPECT_EQ(OpenWorkbooks.count, 1);
}

// The second new workbook is current at the start. A switch tells the old workbook before the new
// one. A close runs BeforeClose ahead of both, while it can still be refused, and activates the
// successor last.
TEST_F(LifecycleFlows, EventsRunInTheirOrderOnSwitchAndClose) {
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

// Workbooks are referred to by index, so closing index 1 must drop its undo record and lower each
// higher index by one. The record, its snapshot and the macro frame that held 2 must all hold 1
// afterwards; one left behind would point past the two remaining workbooks.
TEST_F(LifecycleFlows, ClosingRenumbersUndoRecordsAndMacroFrames) {
    for (i32 i = 0; i < 3; ++i) ASSERT_TRUE(NewWorkbook());
    ASSERT_TRUE(PushSheetUndo(0, 0, UndoRenameSheet));
    ASSERT_TRUE(PushSheetUndo(1, 0, UndoRenameSheet));
    ASSERT_TRUE(PushSheetUndo(2, 0, UndoCellEntry));
    // The snapshot has a book index of its own beside the record's, so it is set here to see that
    // it is renumbered too.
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
    EXPECT_EQ(CurrentBook, 1); // Book3, current before, stays current
    EXPECT_EQ(BookName(ActiveBook()), u"Book3");
}

// Both Main and Other link to Source, which is open in the background. Closing Main leaves Source
// open because Other still needs it; closing Other takes Source along and the list is empty. The
// two links spell the name with different case, and both must count.
TEST_F(LifecycleFlows, BackgroundBooksGoWithTheLastWorkbookThatNeedsThem) {
    ASSERT_TRUE(CreateWorkbook(u"\\d\\Main.xlsx", 1));
    ASSERT_TRUE(CreateWorkbook(u"\\d\\Other.xlsx", 1));
    ASSERT_TRUE(CreateWorkbook(u"\\d\\Source.xlsx", 1));
    BookAt(2)->windowState = WindowBackground;
    // The literal is broken before the d because d is a hex digit: written together, the escape
    // would swallow it.
    AddExternBookByPath(0, u"\x01\x03"
                           u"d\x03"
                           u"source.xlsx");
    AddExternBookByPath(1, u"\x01\x03"
                           u"d\x03"
                           u"Source.xlsx");
    CurrentBook = 0;
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"\\d\\Other.xlsx", u"\\d\\Source.xlsx"}));
    EXPECT_EQ(CloseWorkbook(0, CloseAsk), 0);
    EXPECT_EQ(OpenWorkbooks.count, 0);
    EXPECT_EQ(CurrentBook, -1);
}

// Names are compared without folder and without case, so DATA.xlsx in one folder clashes with
// Data.xlsx in another. The workbook being saved is left out of the comparison, so index 0 may
// keep its own name.
TEST_F(LifecycleFlows, SavingUnderTheNameOfAnotherOpenFileIsRefused) {
    ASSERT_TRUE(CreateWorkbook(u"\\a\\Data.xlsx", 1));
    ASSERT_TRUE(CreateWorkbook(u"\\b\\Other.xlsx", 1));
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(CheckSaveNameNotOpen(1, u"\\c\\DATA.xlsx"), 1);
    EXPECT_EQ(LastMessage(), u"You cannot save this file with the same name as another open file");
    EXPECT_EQ(CheckSaveNameNotOpen(0, u"\\c\\Data.xlsx"), 0);
}

TEST_F(LifecycleFlows, ReaderKindsComeFromTheExtension) {
    struct Case {
        const char16_t* path;
        u32 fileType; // 0: no format opens it
    } cases[] = {{u"\\a.CSV", 2},   {u"\\a.txt", 1},   {u"\\a.xls", 7},   {u"\\a.XLT", 8},
                 {u"\\a.xlsx", 19}, {u"\\a.xlsm", 21}, {u"\\a.xltx", 20}, {u"\\a.xltm", 22},
                 {u"\\a.ods", 23},  {u"\\a.xlsb", 25}, {u"\\a.pxl", 3},   {u"\\a.pxt", 4},
                 {u"\\a.doc", 0},   {u"\\a.pdf", 0},   {u"\\noext", 0},   {u"\\dir.x\\noext", 0}};
    for (const Case& c : cases) {
        // No head bytes are passed, so the extension alone decides. That is why xls gives 7 here
        // and not the 17 registered with a probe: the probe needs five bytes to match. A dot in a
        // folder name, as in the last case, is no extension.
        const FormatRow* row = FormatRowForOpen(c.path, nullptr, 0);
        EXPECT_EQ(row != nullptr ? row->fileType : 0u, c.fileType) << Utf16ToUtf8(c.path);
    }
}

// The cases stop at different points: no format for the name, no file, a reader that returns 0, a
// head the probe rejects, and a format without a reader. After each, the list and the current
// index must be as before.
TEST_F(LifecycleFlows, FailedOpensLeaveTheOpenWorkbooksAsTheyWere) {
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
        // A format without a reader.
        {u"\\plain.xlsx", u"Invalid data in input file"},
    };
    for (const Case& c : cases) {
        TestPushAnswer(kModalMessageBox, IDOK);
        EXPECT_EQ(OpenWorkbookFile(c.path, 1, 1, 0, 0, nullptr), 0);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Book1"}));
        EXPECT_EQ(CurrentBook, 0);
    }
    // A file joins the recent list after a successful open, so five failures leave it empty.
    EXPECT_EQ(AppUiState.recentFiles.count, 0);
}

TEST_F(LifecycleFlows, AnUntouchedBook1GivesWayToTheOpenedFile) {
    MakeFile("one.csv", "1,2");
    MakeFile("two.csv", "3,4");
    ASSERT_TRUE(NewWorkbook());
    ASSERT_TRUE(OpenWorkbookFile(u"\\one.csv", 1, 1, 0, 0, nullptr));
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"\\one.csv"}));
    EXPECT_EQ(CurrentBook, 0);
    EXPECT_EQ(SheetName(0, 0), u"one");
    // The event still says Sheet1 although the sheet is called "one" by now, so it ran before the
    // sheet took the file's name.
    EXPECT_EQ(Events.back(), u"NewSheet:\\one.csv/Sheet1"); // macros not allowed: no open events
    ASSERT_TRUE(NewWorkbook());
    // The change is what keeps this workbook: without it, it would be replaced by the next file as
    // Book1 was.
    BookAt(1)->dirty = 1;
    ASSERT_TRUE(OpenWorkbookFile(u"\\two.csv", 1, 1, 0, 0, nullptr));
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"\\one.csv", u"Book2", u"\\two.csv"}));
    EXPECT_EQ(CurrentBook, 2);
    ASSERT_EQ(AppUiState.recentFiles.count, 2);
    EXPECT_EQ(std::u16string(AppUiState.recentFiles.data[0]), u"\\two.csv");
}

TEST_F(LifecycleFlows, TheSeparatorAndFileTypeFollowTheReaderKind) {
    MakeFile("A.CSV", "1;2");
    MakeFile("u.csv", "\xEF\xBB\xBF"
                      "1,2");
    MakeFile("u.txt", "\xEF\xBB\xBF"
                      "1\t2");
    MakeFile("forced.xls", "1|2");
    ASSERT_TRUE(OpenWorkbookFile(u"\\A.CSV", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(LastSeparator, ListSeparator);
    EXPECT_EQ(ActiveBook()->fileType, 2u);
    ASSERT_TRUE(OpenWorkbookFile(u"\\u.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(ActiveBook()->fileType, 26u);
    ASSERT_TRUE(OpenWorkbookFile(u"\\u.txt", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(LastSeparator, u'\t');
    EXPECT_EQ(ActiveBook()->fileType, 1u);
    // A separator given by the caller forces the text reader whatever the extension says, and the
    // workbook is then recorded as type 2, not as an xls file.
    const char16_t bar = u'|';
    ASSERT_TRUE(OpenWorkbookFile(u"\\forced.xls", 0, 1, 0, 0, &bar));
    EXPECT_EQ(LastSeparator, u'|');
    EXPECT_EQ(ActiveBook()->fileType, 2u);
}

// The second path differs in folder and case but has the same file name, so it counts as the open
// one. The count stays 2, and the background workbook at index 0 is shown and made current in
// place of the new one.
TEST_F(LifecycleFlows, AnOpenFileOfTheSameNameIsActivatedNotRead) {
    mkdir((root + "/one").c_str(), 0777);
    mkdir((root + "/two").c_str(), 0777);
    MakeFile("one/Data.csv", "1");
    MakeFile("two/DATA.CSV", "2");
    ASSERT_TRUE(OpenWorkbookFile(u"\\one\\Data.csv", 0, 0, 1, 1, nullptr));
    EXPECT_EQ(CurrentBook, -1); // a background open changes no current workbook
    EXPECT_EQ(BookAt(0)->windowState, WindowBackground);
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(CurrentBook, 1);
    ASSERT_TRUE(OpenWorkbookFile(u"\\two\\DATA.CSV", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(OpenWorkbooks.count, 2);
    EXPECT_EQ(CurrentBook, 0);
    EXPECT_EQ(BookAt(0)->windowState, WindowShown);
}

// The stem of 40 letters is cut to the 31 a sheet name may have; the open does not fail over it.
TEST_F(LifecycleFlows, LongFileNamesGiveSheetNamesOf31Characters) {
    const std::string stem(40, 'n');
    MakeFile(stem + ".txt", "1");
    const std::u16string path = u"\\" + std::u16string(40, u'n') + u".txt";
    ASSERT_TRUE(OpenWorkbookFile(path.c_str(), 0, 1, 0, 0, nullptr));
    EXPECT_EQ(SheetName(0, 0), std::u16string(31, u'n'));
}

TEST_F(LifecycleFlows, TheFilesCalculationModeIsTakenOnlyWhenAlone) {
    MakeFile("m.csv", "MANUAL");
    MakeFile("m2.csv", "MANUAL");
    ASSERT_TRUE(OpenWorkbookFile(u"\\m.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(CalculationManual, 1);
    // Reset by hand, so a 1 after the second open could come from that file alone. The first
    // workbook is still open then, so the second file's mode is not taken over.
    CalculationManual = 0;
    ASSERT_TRUE(OpenWorkbookFile(u"\\m2.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(CalculationManual, 0);
}

// Allowing macros is not enough: a background open runs no open event either. In the visible open
// the event is the last one recorded, after those of creating the sheets.
TEST_F(LifecycleFlows, OpenEventsRunOnlyForAllowedVisibleOpens) {
    MakeFile("a.csv", "1");
    MakeFile("b.csv", "1");
    AllowMacros = 1;
    ASSERT_TRUE(OpenWorkbookFile(u"\\a.csv", 0, 0, 1, 1, nullptr)); // background: never
    EXPECT_EQ(std::count(Events.begin(), Events.end(), u"Open:\\a.csv"), 0);
    ASSERT_TRUE(OpenWorkbookFile(u"\\b.csv", 0, 1, 0, 0, nullptr));
    EXPECT_EQ(Events.back(), u"Open:\\b.csv");
}

TEST_F(LifecycleFlows, OpeningABackgroundWorkbookTakesTheUsersPath) {
    MakeFile("linked.csv", "1");
    MakeFile("declined.csv", "1");
    // The flag doubles as the expected number of open events, 1 or 0. Each pass has its own file,
    // since the first one stays open during the second.
    for (const i32 allow : {1, 0}) {
        const char16_t* path = allow ? u"\\linked.csv" : u"\\declined.csv";
        AllowMacros = allow;
        ASSERT_TRUE(OpenWorkbookFile(path, 0, 0, 1, 1, nullptr));
        // The new workbook is appended, so it has the last index. The second open must show it at
        // that same index and not read the file again into another one.
        const i32 book = OpenWorkbooks.count - 1;
        EXPECT_TRUE(IsWorkbookBackground(BookAt(book)));
        Events.clear();
        ASSERT_TRUE(OpenWorkbookFile(path, 0, 1, 0, 0, nullptr));
        EXPECT_EQ(CurrentBook, book);
        EXPECT_TRUE(IsWorkbookVisible(BookAt(book)));
        // The open events run exactly when a fresh open would run them.
        EXPECT_EQ(std::count(Events.begin(), Events.end(), u"Open:" + std::u16string(path)), allow) << allow;
    }
}

TEST_F(LifecycleFlows, AReaderThatThrowsFailsTheOpenWithItsMessage) {
    struct Case {
        const char16_t* extension;
        FormatResult (*reader)(Workbook*, const FormatInput*);
        const char16_t* first;
    } cases[] = {
        {u"xlsx", ReadThrowingMemory, u"Not enough memory to open the file"},
        {u"xltx", ReadThrowingOther, u"Invalid data in input file"},
    };
    ASSERT_TRUE(NewWorkbook());
    for (const Case& c : cases) {
        // Type 19 is registered again with the extension and the throwing reader of the case, so
        // each pass reaches the reader it names.
        RegisterFileFormat({19, c.extension, FormatOpens, nullptr, c.reader, nullptr});
        const std::u16string path = u"\\bad." + std::u16string(c.extension);
        MakeFile("bad." + Utf16ToUtf8(c.extension), "PK");
        TestClearLog();
        TestPushAnswer(kModalMessageBox, IDOK);
        // The case without memory gets a second answer for a further message box. The check reads
        // entry 0 of the log cleared above, so it compares the first message alone.
        if (c.reader == ReadThrowingMemory) TestPushAnswer(kModalMessageBox, IDOK);
        EXPECT_EQ(OpenWorkbookFile(path.c_str(), 0, 1, 0, 0, nullptr), 0);
        ASSERT_GT(TestLogCount(), 0u);
        EXPECT_EQ(std::u16string(TestLogEntry(0)->text.c_str()), c.first);
        EXPECT_EQ(OpenWorkbooks.count, 1);
    }
}

// The formula refers to a workbook that is not open, so the search counts 0 links to open
// workbooks and 1 to closed ones.
TEST_F(LifecycleFlows, LinksToClosedWorkbooksAskUnlessAnswered) {
    ASSERT_TRUE(CreateWorkbook(u"\\x\\Links.xlsx", 1));
    TokenArray t = {};
    CompileFormula({0, 0, 0, 0, 0, 1}, u"=[Other.xlsx]Sheet1!A1", 'V', &t);
    Cell* c = GetOrInsertCell(SheetGridOf(SheetAt(0, 0)), 0, 0);
    SetCellFormula(c, &t);
    ByteBufClear(&t.bytes, 1);
    // Marked as calculated by hand, so an update that touches the cell would show as a changed
    // state. Answering No must leave both this state and the workbook's dirty mark alone.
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
    UpdateLinksAfterOpen(1, 0); // answered in advance: no question
    EXPECT_EQ(TestLogCount(), shown);
    EXPECT_EQ(c->calcState, CalcDone);
}
