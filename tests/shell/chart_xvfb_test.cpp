// The real program under an X server: a heading and four numbers typed
// into column A, the block selected, Insert > Chart > Object chosen with the
// mouse, and a screenshot that shows the columns of the new chart.  The
// test runs itself again under xvfb-run; the child starts the program,
// types and clicks through XTest and takes the screenshot with xwd.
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

#include "foundation/colour.h"
#include "platform/gdi_internal.h"
#include "platform/png.h"
#include "tests/platform/xinput_fixture.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_CHART_XVFB_DIR";

using namespace xvfb;

TEST(ChartXvfbChild, MakesAColumnChartFromTheSelection) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of ChartXvfb.RealProgramMakesAColumnChart";
    const std::string program = ProgramPath();
    ASSERT_TRUE(std::filesystem::exists(program));
    const std::string folder = dir;
    const pid_t pid = StartProgram(program, folder);
    ASSERT_GE(pid, 0);
    Typist t;
    ASSERT_TRUE(t.x.Load()) << "libX11 and libXtst are needed to send input";
    t.display = t.x.openDisplay(nullptr);
    ASSERT_NE(t.display, nullptr);
    const bool up = WaitForProgram(folder);
    ASSERT_TRUE(up) << Slurp(folder + "/program.log");
    Wait(8000);
    t.x.fakeMotion(t.display, -1, 600, 500, 0);
    t.x.flush(t.display);
    Wait(500);
    // A heading and four numbers down column A, then the block selected
    // upwards from below it.
    for (const char* v : {"Sales", "4", "7", "2", "9"}) {
        t.Text(v);
        t.Key(0xFF0D, false, false, 600); // Return
    }
    for (int i = 0; i < 6; ++i) t.Key(0xFF52, true, false, 300); // Shift+Up
    // Insert > Chart > Object, by the positions of the menu's items on the
    // 1024 x 768 screen.
    Click(t, 85, 12);
    Click(t, 101, 110);
    Click(t, 217, 129);
    Wait(2000);
    const std::string shot = folder + "/chart.png";
    const std::string grab = "xwd -root -silent | convert xwd:- '" + shot + "'";
    ASSERT_EQ(system(grab.c_str()), 0);
    GdiSurface s{};
    ASSERT_TRUE(PngReadSurfaceFile(shot.c_str(), &s));
    // The first series' automatic colour fills the columns.
    const COLORREF c = DefaultPalette[AutoSeriesColourIndex(0)];
    const u32 want = (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c);
    int n = 0;
    for (int y = 0; y < s.height; ++y) {
        const u32* row = reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(s.pixels) + size_t(y) * s.stride);
        for (int x = 0; x < s.width; ++x) n += (row[x] & 0xFFFFFF) == want;
    }
    GdiSurfaceFree(&s);
    EXPECT_GT(n, 5000) << "no columns on the screen; see " << shot << "\n" << Slurp(folder + "/program.log");
    if (const char* keep = getenv("GM_CHART_SCREENSHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
    t.x.closeDisplay(t.display);
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) Wait(100);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

TEST(ChartXvfb, RealProgramMakesAColumnChart) {
    if (system("command -v xvfb-run >/dev/null 2>&1") != 0 || system("command -v xwd >/dev/null 2>&1") != 0 ||
        system("command -v convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run, xwd and convert are needed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    char tmpl[] = "/tmp/gmchartXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string folder = tmpl;
    mkdir((folder + "/config").c_str(), 0700);
    const std::string command = std::string(kChildVar) + "='" + folder +
                                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' '" + self +
                                "' --gtest_filter=ChartXvfbChild.* > '" + folder + "/child.log' 2>&1";
    const int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Slurp(folder + "/child.log");
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace
