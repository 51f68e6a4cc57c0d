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
    const std::string program = ProgramPath();
    ASSERT_TRUE(std::filesystem::exists(program));
    const std::string folder = dir;

    const pid_t pid = StartProgram(program, folder);
    ASSERT_GE(pid, 0);

    Typist t;
    ASSERT_TRUE(t.x.Load()) << "libX11 and libXtst are needed to send input";
    t.display = t.x.openDisplay(nullptr);
    ASSERT_NE(t.display, nullptr);
    // The program is up once it listens for a second start.
    const bool up = WaitForProgram(folder);
    ASSERT_TRUE(up) << Slurp(folder + "/program.log");
    Wait(8000); // the first paint, slow on a loaded machine
    // Keys go to the window under the pointer when no window manager runs.
    t.x.fakeMotion(t.display, -1, 600, 500, 0);
    t.x.flush(t.display);
    Wait(500);

    t.Text("1");
    t.Key(0xFF0D, false, false, 600); // Return
    t.Text("2");
    t.Key(0xFF0D, false, false, 600);
    t.Text("=sum(a1:a2)");
    t.Key(0xFF0D, false, false, 1000);
    t.Key('s', false, true, 2000); // Ctrl+S: a workbook never saved goes to Save As
    // The dialog: the list has the focus; Tab to the name (selected whole),
    // the path, Tab to the type, down to "CSV (Comma delimited)", Enter.
    t.Key(0xFF09, false, false, 800); // Tab
    std::string device = folder + "/typed";
    for (char& c : device)
        if (c == '/') c = '\\';
    t.Text(device);
    t.Key(0xFF09, false, false, 800);
    for (int i = 0; i < 11; ++i) t.Key(0xFF54, false, false, 250); // Down
    t.Key(0xFF0D, false, false, 800);

    const std::string csv = folder + "/typed.csv";
    for (int i = 0; i < 300 && !std::filesystem::exists(csv); ++i) Wait(100);
    Wait(500);
    EXPECT_EQ(Slurp(csv), "1\r\n2\r\n3\r\n") << Slurp(folder + "/program.log");
    t.x.closeDisplay(t.display);
    // A program that is still asking something when told to end is ended.
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) Wait(100);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

TEST(FilesXvfb, RealProgramSavesACsv) {
    if (system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    char tmpl[] = "/tmp/gmxvfbXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string folder = tmpl;
    mkdir((folder + "/config").c_str(), 0700);
    const std::string command = std::string(kChildVar) + "='" + folder +
                                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' '" + self +
                                "' --gtest_filter=FilesXvfbChild.* > '" + folder + "/child.log' 2>&1";
    const int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Slurp(folder + "/child.log");
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace
