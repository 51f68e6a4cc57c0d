// The real program under an X server keeps the changes of a close: a .csv
// workbook given a formula is closed with Ctrl+F4 and "Yes" to save the
// changes, where declining the file type's question brings the question
// about the changes back and keeps the file; and a macro workbook whose
// Auto_Open closes such a workbook with SaveChanges:=True gets the file
// type's question shown, its answer deciding whether the file is written.
// The tests run themselves again under xvfb-run; the children start the
// program and type through XTest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "macro/storage/projectops.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "shell/saveflow.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/vba_module.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_CLOSE_SAVE_XVFB_DIR";
constexpr unsigned long kReturn = 0xFF0D, kEscape = 0xFF1B, kRight = 0xFF53, kF4 = 0xFFC1;

using namespace xvfb;

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

void Shot(const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    if (Grab(path)) Keep(path);
}

TEST(CloseSaveXvfbChild, FileCloseWithYesKeepsTheChanges) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of CloseSaveXvfb.RealProgramKeepsTheChanges";
    const std::string folder = dir;
    const std::string csv = folder + "/data.csv";
    WriteFile(csv, "1,2\r\n");
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid, csv));
    PointAtSheet(t);
    t.Key(kRight);
    t.Key(kRight);
    t.Text("=sum(a1:b1)");
    t.Key(kReturn, false, false, 800);

    // Yes to the changes, Cancel to the file type's question: the question
    // about the changes comes back, and Cancel there keeps the workbook.
    t.Key(kF4, false, true, 1500);
    Shot(folder, "close-asks-changes.png");
    t.Key(kReturn, false, false, 1500);
    Shot(folder, "close-asks-type.png");
    t.Key(kEscape, false, false, 1500);
    Shot(folder, "close-asks-changes-again.png");
    t.Key(kEscape, false, false, 1500);
    Shot(folder, "close-kept-open.png");
    EXPECT_EQ(Slurp(csv), "1,2\r\n");

    // Yes and OK: the values are written and the workbook goes.
    t.Key(kF4, false, true, 1500);
    t.Key(kReturn, false, false, 1500);
    t.Key(kReturn, false, false, 1500);
    Shot(folder, "close-saved.png");
    EXPECT_EQ(AwaitContent(csv, "1,2,3\r\n"), "1,2,3\r\n") << Slurp(folder + "/program.log");
    StopProgram(t, pid);
}

TEST(CloseSaveXvfbChild, AMacrosCloseWithSaveChangesAsksTheFileTypesQuestion) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of CloseSaveXvfb.RealProgramKeepsTheChanges";
    const std::string folder = dir;
    const std::string csv = folder + "/data.csv";
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        WriteFile(csv, "1,2\r\n");
        pid_t pid = -1;
        Typist t;
        ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid, folder + "/closer.xlsm"));
        PointAtSheet(t);
        // The macros may run; Auto_Open gives data.csv a formula and closes
        // it with SaveChanges:=True, and the file type's question shows.
        t.Key(kReturn, false, false, 3000);
        Shot(folder, accept ? "macro-close-asks-ok.png" : "macro-close-asks-cancel.png");
        t.Key(accept ? kReturn : kEscape, false, false, 2000);
        Shot(folder, accept ? "macro-close-saved.png" : "macro-close-kept.png");
        const std::string expected = accept ? "1,2,3\r\n" : "1,2\r\n";
        EXPECT_EQ(AwaitContent(csv, expected), expected) << Slurp(folder + "/program.log");
        StopProgram(t, pid);
    }
}

// The macro workbook the child opens: its Auto_Open works on data.csv in
// the test's folder.
struct CloseSaveXvfb : ProgramWithFiles {
    void MakeMacroWorkbook(const std::string& folder) {
        ASSERT_EQ(CreateVbaProject(), 1);
        std::string device = folder + "/data.csv";
        for (char& c : device)
            if (c == '/') c = '\\';
        const std::string source = "Sub Auto_Open()\r\n"
                                   " On Error Resume Next\r\n"
                                   " Workbooks.Open \"" +
                                   device +
                                   "\"\r\n"
                                   " ActiveWorkbook.Worksheets(1).Range(\"C1\").Formula = \"=SUM(A1:B1)\"\r\n"
                                   " ActiveWorkbook.Close SaveChanges:=True\r\n"
                                   "End Sub\r\n";
        ASSERT_NO_FATAL_FAILURE(AddStandardModule(u"Module1", Utf8ToUtf16(source).c_str()));
        ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\closer.xlsm", 21, 1, 1, 0));
        std::filesystem::copy_file(regDir + "/closer.xlsm", folder + "/closer.xlsm");
    }
};

TEST_F(CloseSaveXvfb, RealProgramKeepsTheChanges) {
    if (!HaveCommand("xvfb-run") || !HaveScreenshotTools())
        GTEST_SKIP() << "xvfb-run and the X library are needed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder("/tmp/gmclosesaveXXXXXX", &folder));
    ASSERT_NO_FATAL_FAILURE(MakeMacroWorkbook(folder));
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(kChildVar, folder, "CloseSaveXvfbChild.*"));
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace
