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
    const std::string folder = dir;
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid));
    PointAtSheet(t);
    // A heading and four numbers down column A, then the block selected
    // upwards from below it.
    for (const char* v : {"Sales", "4", "7", "2", "9"}) {
        t.Text(v);
        t.Key(0xFF0D, false, false, 600); // Return
    }
    for (int i = 0; i < 6; ++i) t.Key(0xFF52, true, false, 300); // Shift+Up
    // Insert > Chart > Object, by the positions of the menu's items on the
    // 1024 x 768 screen, then the chart's rectangle dragged over D2:H18.
    Click(t, 85, 12);
    Click(t, 101, 110);
    Click(t, 217, 129);
    Drag(t, 250, 120, 600, 400);
    // The first series' automatic colour fills the columns.
    const COLORREF c = DefaultPalette[AutoSeriesColourIndex(0)];
    const u32 want = (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c);
    const std::string shot = folder + "/chart.png";
    Screen look;
    EXPECT_TRUE(AwaitScreen([want](const Screen& s) { return s.Count(want) > 5000; }, &look))
        << "no columns on the screen; see " << shot << "\n"
        << Slurp(folder + "/program.log");
    ASSERT_TRUE(look.Save(shot));
    if (const char* keep = getenv("GM_CHART_SCREENSHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
    StopProgram(t, pid);
}

TEST(ChartXvfb, RealProgramMakesAColumnChart) {
    RunScreenshotChild(kChildVar, "/tmp/gmchartXXXXXX", "ChartXvfbChild.*");
}

} // namespace
