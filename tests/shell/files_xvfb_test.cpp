// The real program under an X server: two numbers and a SUM formula typed
// into it, then Ctrl+S on the never-saved workbook opens the Save As
// dialog, which is answered from the keyboard (a name, the CSV type, Enter)
// and writes a CSV file holding the computed value.  The test runs itself
// again under xvfb-run; the child starts the program and types through
// XTest.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/platform/xinput_fixture.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_FILES_XVFB_DIR";

using namespace xvfb;

TEST(FilesXvfbChild, TypesASumAndSavesItAsCsv) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of FilesXvfb.RealProgramSavesACsv";
    const std::string folder = dir;
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid));
    PointAtSheet(t);

    t.Text("1");
    t.Key(0xFF0D, false, false, 600); // Return
    t.Text("2");
    t.Key(0xFF0D, false, false, 600);
    t.Text("=sum(a1:a2)");
    t.Key(0xFF0D, false, false, 1000);
    t.Key('s', false, true, 2000); // Ctrl+S: a workbook never saved goes to Save As
    // The dialog opens with the name field focused and selected whole: the
    // path typed replaces it, Tab to the type, down to "CSV (Comma
    // delimited)", Enter.
    Wait(800);
    std::string device = folder + "/typed";
    for (char& c : device)
        if (c == '/') c = '\\';
    t.Text(device);
    t.Key(0xFF09, false, false, 800);
    for (int i = 0; i < 11; ++i) t.Key(0xFF54, false, false, 250); // Down
    t.Key(0xFF0D, false, false, 1500);
    // A text file keeps the values only, and the save asks first: OK.
    t.Key(0xFF0D, false, false, 800);

    const std::string csv = folder + "/typed.csv";
    EXPECT_EQ(AwaitContent(csv, "1\r\n2\r\n3\r\n"), "1\r\n2\r\n3\r\n") << Slurp(folder + "/program.log");
    StopProgram(t, pid);
}

TEST(FilesXvfb, RealProgramSavesACsv) {
    if (!HaveCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder("/tmp/gmxvfbXXXXXX", &folder));
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(kChildVar, folder, "FilesXvfbChild.*"));
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace
