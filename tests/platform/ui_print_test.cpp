// Printing through the print dialog's scripted answer into a PDF of page
// images; the file and print dialogs' answers and checks.
#include "tests/platform/ui_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/commdlg.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/print.h"

namespace {

// Gives each test a fresh host directory as the file root, so the device path \out.pdf is the host
// file root + "/out.pdf".
struct PrintTest : UiTest {
    std::string root;
    void SetUp() override {
        UiTest::SetUp();
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char tmpl[] = "/tmp/gm-ui-print-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        PlatformSetFileRoot(root.c_str());
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + root + "'";
        (void)system(cmd.c_str());
        // The file root outlives the fixture and would otherwise still name the deleted directory.
        PlatformSetFileRoot("/");
        UiTest::TearDown();
    }
    // Reads bytes unchanged. A file that cannot be opened gives an empty string, so callers check
    // the size before they cut pieces from the result.
    std::string Slurp(const std::string& hostPath) {
        std::ifstream in(hostPath, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // rel starts with "/", and its folder must exist already, because ofstream creates no
    // directories.
    void Touch(const std::string& rel) {
        std::ofstream out(root + rel);
        out << "x";
    }
};

// An abort procedure gets no context pointer, so its count is kept outside the test.
int abortCalls = 0;
BOOL CountingAbort(HDC, int) {
    abortCalls++;
    // TRUE lets the job go on; the cancel test below returns FALSE to stop it.
    return TRUE;
}

TEST_F(PrintTest, TwoPagesBecomeOnePdf) {
    ScriptedAnswer a{};
    a.kind = kModalPrint;
    a.result = 1;
    a.text = u"\\out.pdf";
    // For a print dialog the answer's index carries the page range, and actions points to the
    // PrintAnswer with the margins and the paper. Both structures must live until PrintDlgW
    // returns.
    a.index = int(PD_SELECTSELECTION);
    PrintAnswer extra{{500, 600, 700, 800}, 1, DMPAPER_A4};
    a.actions = &extra;
    TestPushAnswerFull(a);
    PRINTDLGW pd{};
    pd.cbStruct = sizeof(pd);
    pd.dwFlags = PD_SELECTALLPAGES | PD_INTHOUSANDTHSOFINCHES;
    ASSERT_TRUE(PrintDlgW(&pd));
    ASSERT_NE(pd.hdc, nullptr);
    // The caller started with all pages, so this shows that the answer's range replaced the flag.
    EXPECT_EQ(pd.dwFlags & PD_SELECTMASK, PD_SELECTSELECTION);
    EXPECT_EQ(pd.rcMargin.left, 500);
    EXPECT_EQ(pd.rcMargin.bottom, 800);
    EXPECT_EQ(GetDeviceCaps(pd.hdc, LOGPIXELSX), 300);
    // A4 is 210 mm wide: 210 / 25.4 * 300 dots per inch gives 2480.
    EXPECT_EQ(GetDeviceCaps(pd.hdc, PHYSICALWIDTH), 2480);
    EXPECT_EQ(GetDeviceCaps(pd.hdc, HORZRES), 2480 - 2 * kPrinterBorder);

    abortCalls = 0;
    EXPECT_EQ(SetAbortProc(pd.hdc, CountingAbort), 1);
    // The output name is left null: the context already has its file from the dialog's answer.
    DOCINFOW doc{sizeof(DOCINFOW), u"Gridmoor", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(pd.hdc, &doc), 0);
    for (int page = 0; page < 2; page++) {
        ASSERT_GT(StartPage(pd.hdc), 0);
        // The bottom edge is 400 on the first page and 600 on the second, so the two page images
        // differ.
        RECT r{100, 100, 900, 400 + 200 * page};
        FillRect(pd.hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        TextOutW(pd.hdc, 100, 500, u"Page", 4);
        ASSERT_GT(EndPage(pd.hdc), 0);
    }
    ASSERT_GT(EndDoc(pd.hdc), 0);
    DeleteDC(pd.hdc);
    // One call for each finished page.
    EXPECT_EQ(abortCalls, 2);

    std::string host = root + "/out.pdf";
    std::string pdf = Slurp(host);
    ASSERT_GT(pdf.size(), 100u);
    EXPECT_EQ(pdf.substr(0, 8), "%PDF-1.4");
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    // Both figures are 150 less than the full A4 page of 2480 by 3508 dots.
    EXPECT_NE(pdf.find("/Width 2330 /Height 3358"), std::string::npos);
    // The marker is 6 bytes with its newline. On an empty file size() - 6 would wrap round, which
    // the size check above rules out.
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    // The second opinion is optional: without pdfinfo on the machine the checks above stand alone.
    if (system("command -v pdfinfo > /dev/null 2>&1") == 0) {
        std::string cmd = "pdfinfo '" + host + "' > '" + root + "/info.txt' 2>&1";
        EXPECT_EQ(system(cmd.c_str()), 0);
        std::string info = Slurp(root + "/info.txt");
        size_t at = info.find("Pages:");
        ASSERT_NE(at, std::string::npos) << info;
        // Skips the 6 characters of "Pages:" and stops at the line's end; the padding spaces are
        // dropped next.
        std::string pages = info.substr(at + 6, info.find('\n', at) - at - 6);
        EXPECT_EQ(pages.substr(pages.find_first_not_of(' ')), "2") << info;
        // 2480 dots at 300 per inch are 2480 / 300 * 72 = 595.2 points.
        EXPECT_NE(info.find("595.2"), std::string::npos) << info; // A4 width in points
    }
}

// The caller's paper and orientation make the printer's page; a paper the
// answer chooses wins over the caller's.
TEST_F(PrintTest, TheCallersPaperAndOrientationShapeThePage) {
    // fields tells which of the other values the caller has set; an answerPaper of 0 leaves the
    // caller's paper in force.
    struct Case {
        DWORD fields;
        short orientation, paper, width, length; // tenths of a millimetre
        short answerPaper;
        int physicalWidth, physicalHeight;
    };
    // Letter is 8.5 by 11 inches, at 300 dots 2550 by 3300, and landscape swaps the two. The own
    // size of 1480 by 2100 is 148 by 210 mm, or 1748 by 2480 dots, which turned gives 2480 by
    // 1748.
    const Case cases[] = {
        {DM_ORIENTATION | DM_PAPERSIZE, DMORIENT_LANDSCAPE, DMPAPER_LETTER, 0, 0, 0, 3300, 2550},
        {DM_ORIENTATION | DM_PAPERSIZE, DMORIENT_PORTRAIT, DMPAPER_A4, 0, 0, 0, 2480, 3508},
        {DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH, DMORIENT_LANDSCAPE, 11, 1480, 2100, 0, 2480,
         1748},
        // A paper without its size is Letter; the answer's A4 is taken as
        // it stands, turned.
        {DM_PAPERSIZE, 0, 11, 0, 0, 0, 2550, 3300},
        {DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH, DMORIENT_LANDSCAPE, 11, 1480, 2100, DMPAPER_A4,
         3508, 2480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "paper " << c.paper << " orientation " << c.orientation);
        // DEVMODEW holds the length before the width, the reverse of Case.
        DEVMODEW mode{sizeof(DEVMODEW), c.fields, c.orientation, c.paper, c.length, c.width};
        ScriptedAnswer a{};
        a.kind = kModalPrint;
        a.result = 1;
        a.text = u"\\shape.pdf";
        PrintAnswer extra{{750, 750, 750, 750}, 1, c.answerPaper};
        a.actions = &extra;
        TestPushAnswerFull(a);
        PRINTDLGW pd{};
        pd.cbStruct = sizeof(pd);
        // The dialog gets the address of mode, so mode must live through the call.
        pd.hDevMode = &mode;
        ASSERT_TRUE(PrintDlgW(&pd));
        EXPECT_EQ(GetDeviceCaps(pd.hdc, PHYSICALWIDTH), c.physicalWidth);
        EXPECT_EQ(GetDeviceCaps(pd.hdc, PHYSICALHEIGHT), c.physicalHeight);
        EXPECT_EQ(GetDeviceCaps(pd.hdc, HORZRES), c.physicalWidth - 2 * kPrinterBorder);
        DeleteDC(pd.hdc);
    }
}

TEST_F(PrintTest, CancelGivesNoContextAndAnAbortStopsTheJob) {
    TestPushAnswer(kModalPrint, 0);
    PRINTDLGW pd{};
    pd.cbStruct = sizeof(pd);
    EXPECT_FALSE(PrintDlgW(&pd));
    EXPECT_EQ(pd.hdc, nullptr);

    // Makes the printer context directly, so no dialog answer is needed.
    HDC dc = PlatformCreatePrinter(DMPAPER_LETTER, u"\\never.pdf");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 3300);
    SetAbortProc(dc, [](HDC, int) -> BOOL { return FALSE; });
    DOCINFOW doc{sizeof(DOCINFOW), u"Gridmoor", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(dc, &doc), 0);
    StartPage(dc);
    // The abort procedure's FALSE shows up when the page ends. The job is over from then on, so
    // EndDoc has nothing to finish and reports an error.
    EXPECT_EQ(EndPage(dc), SP_APPABORT);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    DeleteDC(dc);
    // access returns 0 for a file that exists, so any other value means it is not there.
    EXPECT_NE(access((root + "/never.pdf").c_str(), F_OK), 0);
    EXPECT_EQ(StartPage(nullptr), SP_ERROR);
    // A context deleted in the middle of its document leaves no partial
    // file.
    dc = PlatformCreatePrinter(DMPAPER_LETTER, u"\\half.pdf");
    ASSERT_NE(dc, nullptr);
    ASSERT_GT(StartDocW(dc, &doc), 0);
    StartPage(dc);
    EXPECT_GT(EndPage(dc), 0);
    // Finished pages collect under the .part name while the document is open. The check proves
    // that there was a partial file for DeleteDC to remove.
    EXPECT_EQ(access((root + "/half.pdf.part").c_str(), F_OK), 0);
    DeleteDC(dc);
    EXPECT_NE(access((root + "/half.pdf.part").c_str(), F_OK), 0);
    EXPECT_NE(access((root + "/half.pdf").c_str(), F_OK), 0);
}

TEST_F(PrintTest, FileDialogAnswersAreCheckedAndDelivered) {
    mkdir((root + "/docs").c_str(), 0700);
    Touch("/docs/Book1.xlsx");
    // Pairs of label and patterns, each ended by a null. The list ends with an empty string, which
    // the literal's own terminator supplies.
    const char16_t filter[] = u"Workbooks\0*.xlsx;*.xls\0All\0*.*\0";
    char16_t file[260] = u"";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = 260;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;

    ScriptedAnswer a{};
    a.kind = kModalOpenFile;
    a.result = 1;
    a.text = u"\\docs\\Book1.xlsx";
    // Filter indexes count from 1, so 2 is the "All" pair.
    a.index = 2;
    TestPushAnswerFull(a);
    ASSERT_TRUE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(std::u16string(file), u"\\docs\\Book1.xlsx");
    // In \docs\Book1.xlsx the name starts at offset 6, after "\docs\", and the extension at 12,
    // after the dot.
    EXPECT_EQ(ofn.nFileOffset, 6);
    EXPECT_EQ(ofn.nFileExtension, 12);
    EXPECT_EQ(ofn.nFilterIndex, 2u);

    // The answer still says OK, but OFN_FILEMUSTEXIST turns the missing file into a failed call.
    a.text = u"\\docs\\Missing.xlsx";
    TestPushAnswerFull(a);
    EXPECT_FALSE(GetOpenFileNameW(&ofn));
    TestPushAnswer(kModalOpenFile, 0);
    EXPECT_FALSE(GetOpenFileNameW(&ofn));

    // Saving: a default extension, and a buffer that is too small.
    ofn.Flags = 0;
    // Given without a dot, and added here because the name "New" has no extension.
    ofn.lpstrDefExt = u"xlsx";
    ScriptedAnswer s{};
    s.kind = kModalSaveFile;
    s.result = 1;
    s.text = u"\\docs\\New";
    TestPushAnswerFull(s);
    ASSERT_TRUE(GetSaveFileNameW(&ofn));
    EXPECT_EQ(std::u16string(file), u"\\docs\\New.xlsx");
    // The result \docs\New.xlsx needs 14 characters and a terminator. The extended error tells
    // this failure from a plain cancel, which also returns false.
    ofn.nMaxFile = 5;
    TestPushAnswerFull(s);
    EXPECT_FALSE(GetSaveFileNameW(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    const ModalLogEntry* last = TestLogEntry(TestLogCount() - 1);
    EXPECT_EQ(last->kind, kModalSaveFile);
}

// Names typed with "/" are host paths; a dialog opens in the folder of the
// last file chosen in this run.
TEST_F(PrintTest, FileDialogsTakeHostPathsAndOpenInTheLastFolder) {
    mkdir((root + "/docs").c_str(), 0700);
    mkdir((root + "/other").c_str(), 0700);
    Touch("/other/Book2.xlsx");
    // Outside the file root only the slashes change; a path below the root, as in the next check,
    // loses the root's part as well.
    EXPECT_EQ(FileDialogTypedPath(u"\\docs", (u"/" + std::u16string(u"x.xlsx"))), u"\\x.xlsx");
    const std::u16string hostRoot(root.begin(), root.end());
    EXPECT_EQ(FileDialogTypedPath(u"\\docs", hostRoot + u"/other/Book2.xlsx"), u"\\other\\Book2.xlsx");
    // A slash inside a name does not make it a host path: without a leading one it is joined to
    // the current folder.
    EXPECT_EQ(FileDialogTypedPath(u"\\docs", u"sub/a.xlsx"), u"\\docs\\sub\\a.xlsx");
    EXPECT_EQ(FileDialogTypedPath(u"\\docs", u"a.xlsx"), u"\\docs\\a.xlsx");
    EXPECT_EQ(FileDialogTypedPath(u"\\docs", u"\\b.xlsx"), u"\\b.xlsx");

    char16_t file[260] = u"";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.lpstrFile = file;
    ofn.nMaxFile = 260;
    ofn.Flags = OFN_FILEMUSTEXIST;
    // A scripted answer in host form is delivered as a device path.
    ScriptedAnswer a{};
    a.kind = kModalOpenFile;
    a.result = 1;
    a.text = hostRoot + u"/other/Book2.xlsx";
    TestPushAnswerFull(a);
    ASSERT_TRUE(GetOpenFileNameW(&ofn));
    EXPECT_EQ(std::u16string(file), u"\\other\\Book2.xlsx");
    // With the buffer empty and no initial folder set, only the last chosen folder is left to
    // start in.
    file[0] = 0;
    EXPECT_EQ(FileDialogStartFolder(&ofn), u"\\other");
    ofn.lpstrInitialDir = u"\\docs";
    EXPECT_EQ(FileDialogStartFolder(&ofn), u"\\docs");
    ofn.lpstrInitialDir = u"\\missing";
    // An initial folder counts only if it exists; otherwise the last chosen one is used again.
    EXPECT_EQ(FileDialogStartFolder(&ofn), u"\\other");
}

// Without a last folder, the dialogs open in the documents folder, and when
// that does not exist in the home folder, not in the file system's root.
TEST_F(PrintTest, FileDialogsStartInTheDocumentsFolderElseHome) {
    mkdir((root + "/home").c_str(), 0700);
    mkdir((root + "/home/Documents").c_str(), 0700);
    const char* oldHome = getenv("HOME");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    setenv("HOME", (root + "/home").c_str(), 1);
    // A last folder that has gone since.
    char16_t file[260] = u"";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.lpstrFile = file;
    ofn.nMaxFile = 260;
    ScriptedAnswer gone{};
    gone.kind = kModalSaveFile;
    gone.result = 1;
    // No such folder is ever created. Saving there replaces a last folder left by an earlier test
    // with one that cannot be opened, so the fallbacks below are reached.
    gone.text = u"\\gone\\a.xlsx";
    TestPushAnswerFull(gone);
    ASSERT_TRUE(GetSaveFileNameW(&ofn));
    file[0] = 0;
    PlatformSetSpecialFolder(CSIDL_PERSONAL, (root + "/home/Documents").c_str());
    // The folder is set as a host path and comes back as a device path below the file root.
    EXPECT_EQ(FileDialogStartFolder(&ofn), u"\\home\\Documents");
    PlatformSetSpecialFolder(CSIDL_PERSONAL, (root + "/home/Missing").c_str());
    EXPECT_EQ(FileDialogStartFolder(&ofn), u"\\home");
    PlatformSetSpecialFolder(CSIDL_PERSONAL, nullptr);
    // The environment belongs to the whole process. A HOME that was unset is removed again, not
    // left as an empty string.
    if (oldHome != nullptr)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

} // namespace
