// The real program under an X server runs the Text to Columns wizard
// (Format > Data > Text to Columns, the menus by their places on the 1024 x
// 768 screen) over two rows of comma-separated text: a screenshot of each
// step must differ from the sheet behind it, and after Finish the texts
// stand split in the sheet.  Set GM_DIALOG_SCREENSHOTS to a folder to keep
// the pictures.  The test runs itself again under xvfb-run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gdi_internal.h"
#include "platform/png.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_TEXTCOLUMNS_XVFB_DIR";

using namespace xvfb;

std::string Shot(const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name + ".png";
    EXPECT_TRUE(Grab(path));
    Keep(path);
    return path;
}

TEST(TextColumnsXvfbChild, RunsTheWizard) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of TextColumnsXvfb.RealProgramRunsTheWizard";
    const std::string folder = dir;
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid));
    PointAtSheet(t);
    for (const char* v : {"ab,cd,1", "ef,gh"}) {
        t.Text(v);
        t.Key(0xFF0D, false, false, 600); // Return
    }
    t.Key(0xFF52, false, false, 300); // Up, then Shift+Up: A1:A2
    t.Key(0xFF52, true, false, 300);
    const std::string sheet = Shot(folder, "ttc_sheet");
    Click(t, 125, 12);  // Format
    Click(t, 141, 198); // Data
    Click(t, 300, 274); // Text to Columns...
    Wait(2000);
    const std::string step1 = Shot(folder, "ttc_step1");
    EXPECT_GT(Changed(sheet, step1), 20000) << "no wizard on the screen; see " << step1;
    t.Key(0xFF0D, false, false, 1500); // Return: Next
    // The wizard stands centred on the screen, 240 pixels wide.
    Click(t, 412, 315); // Tab off
    Click(t, 412, 333); // Comma on
    const std::string step2 = Shot(folder, "ttc_step2");
    EXPECT_GT(Changed(step1, step2), 2000) << "step 2 did not come; see " << step2;
    t.Key(0xFF0D, false, false, 1500); // Return: Next
    const std::string step3 = Shot(folder, "ttc_step3");
    EXPECT_GT(Changed(step2, step3), 2000) << "step 3 did not come; see " << step3;
    Click(t, 510, 485); // Finish
    Wait(1500);
    const std::string done = Shot(folder, "ttc_done");
    EXPECT_GT(Changed(step3, done), 20000) << "the wizard did not close; see " << done;
    EXPECT_GT(Changed(sheet, done), 100) << "the sheet did not change; see " << done;
    StopProgram(t, pid);
}

TEST(TextColumnsXvfb, RealProgramRunsTheWizard) {
    RunScreenshotChild(kChildVar, "/tmp/gmttcxvfbXXXXXX", "TextColumnsXvfbChild.*");
}

} // namespace
