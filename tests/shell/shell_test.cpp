// The shell: command table, command lines, settings file, status summary,
// and the program started headless with its sheet painted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/cellattr.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/testhooks.h"
#include "platform/cmdband.h"
#include "shell/cmdbands.h"
#include "shell/commandline.h"
#include "shell/commands.h"
#include "shell/fileformats.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/statusbar.h"

#include "program_fixture.h"

namespace {

// A null becomes the visible text "<null>", so a failed lookup shows up as a mismatch and not as a
// crash while building the string.
std::u16string U(const char16_t* s) { return s != nullptr ? std::u16string(s) : std::u16string(u"<null>"); }

TEST(CommandTable, HoldsEveryIdOnceAndOnlyBuiltCommandsAreAvailable) {
    std::set<int> ids;
    int available = 0;
    for (const CommandEntry& e : CommandTable) {
        ids.insert(e.id);
        ASSERT_NE(e.name, nullptr);
        available += IsCommandAvailable(e.id);
    }
    // A set drops duplicates, so an id used twice makes its size smaller than the number of
    // entries and fails here.
    EXPECT_EQ(ids.size(), size_t(kCommandCount));
    EXPECT_GE(available, 1); // File > Exit and the commands built since
    EXPECT_TRUE(IsCommandAvailable(127));
    // These ids lie within the range of the table but belong to no command; the lookup must give
    // null and not a neighbouring entry.
    for (int gap : {200, 210, 243, 272, 301, 318, 540}) EXPECT_EQ(FindCommand(u16(gap)), nullptr) << gap;
    EXPECT_EQ(U(FindCommand(389)->name), u"CmdAutoSum");
    EXPECT_EQ(U(FindCommand(481)->name), u"CmdFormatProgramToolbarEntry");
    // A command is available exactly when its handler is built.
    for (const CommandEntry& e : CommandTable) EXPECT_EQ(IsCommandAvailable(e.id) != 0, e.handler != nullptr) << e.id;
}

TEST(CommandLine, QuotesAndTextAfterAKnownExtension) {
    // The known extensions are those of the formats that open.
    RegisterProgramFileFormats();
    // The rows fix four rules: quotes are stripped, text after a known extension is cut off even
    // inside the quotes, the extension matches in either case, and a path without an extension is
    // kept whole.
    struct Case {
        const char16_t* text;
        const char16_t* path; // null: refused
    } cases[] = {
        {u"\\docs\\a.xlsx", u"\\docs\\a.xlsx"},
        {u"\"\\docs\\my file.xlsx\"", u"\\docs\\my file.xlsx"},
        {u"\"\\docs\\a.xlsx /x\"", u"\\docs\\a.xlsx"},
        {u"\\docs\\a.XLS -q", u"\\docs\\a.XLS"},
        {u"\\docs\\a.csv", u"\\docs\\a.csv"},
        {u"\\docs\\noext", u"\\docs\\noext"},
        {u"", nullptr},
    };
    for (const Case& c : cases) {
        char16_t path[260];
        const i32 ok = CommandLinePath(c.text, path, 260);
        if (c.path == nullptr) {
            EXPECT_EQ(ok, 0) << std::string(c.text, c.text + 0);
        } else {
            // Fatal, because path is not initialised and may hold nothing readable when the call
            // refuses the text.
            ASSERT_EQ(ok, 1);
            EXPECT_EQ(U(path), U(c.path));
        }
    }
    // 300 characters do not fit in the 260 units of path. The call must refuse them and not hand
    // back a shortened path.
    std::u16string longText(300, u'a');
    char16_t path[260];
    EXPECT_EQ(CommandLinePath(longText.c_str(), path, 260), 0);
    // The formats are registered globally, so they are removed again for the tests that follow.
    ClearFileFormats();
}

// Gives each test a fresh folder and makes it the platform's file root, so that the program's path
// "\s.ini" and the test's own dir + "/s.ini" are the same file.
struct SettingsFile : ::testing::Test {
    std::string dir;
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/gm_shell_XXXXXX";
        dir = mkdtemp(tmpl);
        PlatformSetFileRoot(dir.c_str());
    }
    void TearDown() override {
        // The root is global state; it goes back to "/" so that later tests do not resolve paths
        // inside the removed folder.
        PlatformSetFileRoot("/");
        std::string cmd = "rm -rf " + dir;
        (void)!system(cmd.c_str());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Binary mode keeps the line ends exactly as given.
    void Write(const std::string& text) { std::ofstream(dir + "/s.ini", std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(dir + "/s.ini", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The string read is a block the caller must free, so it is copied before FreeBlock. The
    // default "<default>" tells a missing key from a key with an empty value.
    std::u16string Str(const char16_t* section, const char16_t* key) {
        char16_t* v = IniReadString(section, key, u"<default>", u"\\s.ini");
        std::u16string s = U(v);
        FreeBlock(&v);
        return s;
    }
};

TEST_F(SettingsFile, ReadingFollowsTheLineRules) {
    // Less obvious rules among the rows: a semicolon ends the value but the blank before it stays
    // ("3 "), blanks before a key are skipped, the first of two equal keys wins, and a line
    // without "=" ends the search, so the FontSize after it is not found.
    struct Case {
        const char* file;
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    } cases[] = {
        {"[Options]\r\nFontSize=240\r\n", u"Options", u"FontSize", u"240"},
        {"[options]\nfontsize=240\n", u"Options", u"FontSize", u"240"},
        {"[Options]\r\nFontSize =240\r\n", u"Options", u"FontSize", u"<default>"}, // the blank belongs to the key
        {"[Options]\r\nStsBarFunc=3 ;sum\r\n", u"Options", u"StsBarFunc", u"3 "},
        {"[Options]\r\n  Key= a b \r\n", u"Options", u"Key", u" a b "},
        {"Key=1\r\n[Options]\r\n", u"Options", u"Key", u"<default>"}, // before any section
        {"[Options]\r\n;Key=1\r\n", u"Options", u"Key", u"<default>"},
        {"[Options]\r\nKey=\r\n", u"Options", u"Key", u""},
        {"[A]\r\nKey=1\r\n[A]\r\nOther=2\r\n", u"A", u"Other", u"<default>"}, // only the first section
        {"[Options]\r\nnoequals\r\nFontSize=240\r\n", u"Options", u"FontSize", u"<default>"},
        {"[Options]\rKey=cr\r", u"Options", u"Key", u"cr"},
        {"[Options]\r\nKey=1\r\nKey=2\r\n", u"Options", u"Key", u"1"},
        {"[Options]\r\nKey=last", u"Options", u"Key", u"last"},
    };
    for (const Case& c : cases) {
        Write(c.file);
        EXPECT_EQ(Str(c.section, c.key), U(c.value)) << c.file;
    }
}

TEST_F(SettingsFile, IntegersFallBackWhenNegativeOrMissing) {
    // A value is read up to the first character that is no digit, so "7x" gives 7. An empty or
    // negative value gives the caller's default: B gives 4 and -5 gives 1.
    Write("[Options]\r\nDefSheets=-5\r\nA=12\r\nB=\r\nC=7x\r\n");
    EXPECT_EQ(IniReadInt(u"Options", u"DefSheets", 1, u"\\s.ini"), 1);
    EXPECT_EQ(IniReadInt(u"Options", u"A", 1, u"\\s.ini"), 12);
    EXPECT_EQ(IniReadInt(u"Options", u"B", 4, u"\\s.ini"), 4);
    EXPECT_EQ(IniReadInt(u"Options", u"C", 4, u"\\s.ini"), 7);
    EXPECT_EQ(IniReadInt(u"Options", u"Missing", 9, u"\\s.ini"), 9);
    EXPECT_EQ(IniReadInt(u"Options", u"A", 9, u"\\nofile.ini"), 9);
}

TEST_F(SettingsFile, WritingKeepsCommentsAndOrder) {
    Write("; mine\r\n[Options]\r\nA=1 ;note\r\n; keep\r\nB=2\r\n[Recent files]\r\nFile1=x\r\n");
    // The new value replaces everything from "=" to the semicolon, including the blank, so "1
    // ;note" becomes "42;note".
    IniWriteString(u"Options", u"A", u"42", u"\\s.ini");
    EXPECT_EQ(Read(), "; mine\r\n[Options]\r\nA=42;note\r\n; keep\r\nB=2\r\n[Recent files]\r\nFile1=x\r\n");
    // A key not yet present goes at the end of its own section, here after B=2 and before [Recent
    // files]. A missing section is added at the end of the file.
    IniWriteInt(u"Options", u"C", 3, u"\\s.ini");
    EXPECT_EQ(Read(), "; mine\r\n[Options]\r\nA=42;note\r\n; keep\r\nB=2\r\nC=3\r\n[Recent files]\r\nFile1=x\r\n");
    IniWriteString(u"New", u"K", u"v", u"\\s.ini");
    EXPECT_EQ(
        Read(),
        "; mine\r\n[Options]\r\nA=42;note\r\n; keep\r\nB=2\r\nC=3\r\n[Recent files]\r\nFile1=x\r\n[New]\r\nK=v\r\n");
    Write("[Options]\nA=1"); // no final line end, lone LF
    // Writing puts out every line with CR LF, so the lone LF after [Options] changes and the last
    // line gains its missing end.
    IniWriteString(u"Options", u"B", u"2", u"\\s.ini");
    EXPECT_EQ(Read(), "[Options]\r\nA=1\r\nB=2\r\n");
    Write("");
    IniWriteString(u"Options", u"A", u"1", u"\\s.ini");
    EXPECT_EQ(Read(), "[Options]\r\nA=1\r\n");
}

TEST_F(SettingsFile, DamagedFileNeverStopsLoading) {
    // The length 16 is passed because the text holds zero bytes; without it the string would end
    // at the first of them.
    Write(std::string("\xff\xfe[[[=\0\0;;\r\n]]]=", 16));
    EXPECT_EQ(Str(u"Options", u"A"), u"<default>");
    EXPECT_EQ(IniReadInt(u"Options", u"A", 5, u"\\s.ini"), 5);
}

// Builds a workbook by hand, without a window. Column 0 holds 1, 2, 4 and the text "t" in rows 0
// to 3, and each case selects part of it and compares the summary text.
TEST(StatusSummary, TwoNumbersShowTheSumAndTextsCountOnly) {
    Workbook* book = NewWorkbookRecord();
    Sheet* s = NewSheet();
    s->type = SheetWorksheet;
    s->zoom = 100;
    SheetGrid* g = NewSheetGrid();
    s->content = g;
    SheetArrayAppend(&book->sheets, s);
    // StatusSummaryText is given no sheet and finds it through the current workbook, so the record
    // must be in OpenWorkbooks and CurrentBook must point at it.
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = OpenWorkbooks.count - 1;
    CellValue v{};
    SetNumber(&v, 1);
    CellArrayAppendNew(&g->cells, {0, 0}, 0, &v, nullptr, nullptr);
    SetNumber(&v, 2);
    CellArrayAppendNew(&g->cells, {1, 0}, 0, &v, nullptr, nullptr);
    SetNumber(&v, 4);
    CellArrayAppendNew(&g->cells, {2, 0}, 0, &v, nullptr, nullptr);
    SetString(&v, u"t");
    CellArrayAppendNew(&g->cells, {3, 0}, 0, &v, nullptr, nullptr);
    ClearValue(&v);
    char16_t text[128];
    // An area is first row, last row, first column, last column. A selection with one filled cell
    // gives no text, while 4 and "t" together give Sum=4. Count takes in the text (4), Count nums
    // does not (3). The average is 7 / 3 with 15 significant digits, and function 0 shows nothing.
    struct Case {
        Area area;
        i32 function;
        const char16_t* text;
    } cases[] = {
        {{0, 0, 0, 0}, 6, u""},      {{0, 1, 0, 0}, 6, u"Sum=3"}, {{0, 2, 0, 0}, 1, u"Average=2.33333333333333"},
        {{2, 3, 0, 0}, 6, u"Sum=4"}, {{3, 3, 0, 0}, 2, u""},      {{0, 3, 0, 0}, 2, u"Count=4"},
        {{0, 3, 0, 0}, 4, u"Max=4"}, {{0, 3, 0, 0}, 0, u""},      {{0, 3, 0, 0}, 3, u"Count nums=3"},
        {{1, 3, 0, 0}, 5, u"Min=2"}, {{3, 4, 0, 1}, 5, u""},
    };
    for (const Case& c : cases) {
        g->selection = c.area;
        StatusSummaryText(c.function, text, 128);
        EXPECT_EQ(U(text), U(c.text));
    }
    WorkbookArrayFree(&OpenWorkbooks, 1);
    // The list is empty now, so an index left at 0 or above would point at a freed workbook.
    CurrentBook = -1;
}

using ShellStart = RunningProgram;

TEST_F(ShellStart, OpensANewWorkbookAndPaintsItsSheet) {
    ASSERT_NE(ActiveGrid(), nullptr);
    const RECT c = CellClientRect(3, 2);
    ASSERT_FALSE(IsRectEmpty(&c));
    EXPECT_GE(c.top, kFormulaBarHeight);
    // The bands hold the bars; the Insert Function button works.
    ASSERT_NE(CommandBands, nullptr);
    ASSERT_NE(StandardBar, nullptr);
    ASSERT_NE(EntryBar, nullptr);
    EXPECT_NE(SendMessageW(StandardBar, TB_ISBUTTONENABLED, 168, 0), 0);
    EXPECT_EQ(SendMessageW(StandardBar, TB_BUTTONCOUNT, 0, 0), 12);
    // The grid's header has to start below the bands, or they would cover it.
    EXPECT_GE(Layout.headerTop, CommandBandsHeight());
    EXPECT_GT(CommandBandsHeight(), kFormulaBarHeight);
    const COLORREF grey = ActiveBook()->palette[kGridlineColour];
    // A COLORREF keeps red in its lowest byte, while the screen pixel has it in the highest of
    // three, so the channels are swapped: 0x332211 becomes 0x112233.
    const u32 rgb = (u32(GetRValue(grey)) << 16) | (u32(GetGValue(grey)) << 8) | GetBValue(grey);
    // The gridline takes the last pixel column of the cell; three pixels in from the left and top
    // lies the white background.
    EXPECT_EQ(TestScreenPixel(c.right - 1, c.top + 3), rgb);
    EXPECT_EQ(TestScreenPixel(c.left + 3, c.top + 3), 0xFFFFFFu);

    // A stored number shows once the sheet repaints.
    CellValue v{};
    SetNumber(&v, 12345);
    // The cell is added straight to the model, which draws nothing, so the grid is invalidated and
    // pumped by hand before the pixels are read.
    CellArrayAppendNew(&ActiveGrid()->cells, {3, 2}, 0, &v, nullptr, nullptr);
    InvalidateGridRect();
    Pump();
    int dark = 0;
    // Counts pixels whose lowest byte is below 0x60 as ink of the number. The last row and column
    // are left out, as the gridlines lie there.
    for (int y = c.top; y < c.bottom - 1; ++y)
        for (int x = c.left; x < c.right - 1; ++x) dark += (TestScreenPixel(x, y) & 0xFF) < 0x60;
    EXPECT_GT(dark, 10);
    const std::string shot = "/tmp/gm_shell_shot.png";
    EXPECT_EQ(TestScreenshot(shot.c_str()), 1);

    // File > Exit closes the unchanged workbook and ends the loop.
    SendMessageW(MainWindow, WM_COMMAND, 127, 0);
    bool quit = false;
    // Starts at -1, so the 0 expected below must come from the quit itself.
    int code = -1;
    TestPumpUntilIdle(&quit, &code);
    EXPECT_TRUE(quit);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(OpenWorkbooks.count, 0);
}

TEST_F(ShellStart, ASecondInstancesFileArrivesThroughCopyData) {
    const i32 before = OpenWorkbooks.count;
    const char16_t text[] = u"\\no\\such\\file.xlsx";
    // The size is in bytes and includes the terminator: 18 characters and the zero make 38 bytes.
    COPYDATASTRUCT data{0, DWORD(sizeof text), const_cast<char16_t*>(text)};
    // The answer is 1 although the file does not exist: it says that the message was taken, not
    // that a workbook opened. The count is compared after Pump, so work left to the message loop
    // is covered too.
    EXPECT_EQ(SendMessageW(MainWindow, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 1);
    Pump();
    EXPECT_EQ(OpenWorkbooks.count, before); // a missing file changes nothing
}

TEST_F(ShellStart, ASentFileThatYieldsNoSheetIsRefused) {
    char tmpl[] = "/tmp/gm_nosheet_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    // A signature and 18 zero bytes form the 22-byte end record of a ZIP archive without entries:
    // a well-formed container with no workbook in it.
    std::ofstream(dir + "/empty.xlsx", std::ios::binary) << std::string("PK\x05\x06", 4) + std::string(18, '\0');
    std::string device = dir + "/empty.xlsx";
    // The program's paths use backslashes, so "/tmp/x" is sent as "\tmp\x".
    for (char& c : device)
        if (c == '/') c = '\\';
    const std::u16string text(device.begin(), device.end());
    const i32 before = OpenWorkbooks.count;
    // The answer must be queued before the message is sent, since the box comes up while the file
    // is being opened. No answer left at the end proves that the box was shown.
    TestPushAnswer(kModalMessageBox, 1);
    COPYDATASTRUCT data{0, DWORD((text.size() + 1) * 2), const_cast<char16_t*>(text.c_str())};
    EXPECT_EQ(SendMessageW(MainWindow, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 1);
    Pump();
    EXPECT_EQ(OpenWorkbooks.count, before);
    EXPECT_EQ(TestPendingAnswers(), 0u);
    std::filesystem::remove_all(dir);
}

} // namespace
