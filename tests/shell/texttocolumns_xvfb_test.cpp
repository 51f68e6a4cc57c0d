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

// Waits until the screen shows what holds asks for, then keeps it as
// folder/name.png (and where GM_DIALOG_SCREENSHOTS says).
template <typename Holds> Screen Await(const std::string& folder, const char* name, const char* what, Holds holds) {
    Screen look;
    const std::string path = folder + "/" + name + ".png";
    EXPECT_TRUE(AwaitScreen(holds, &look)) << what << "; see " << path;
    EXPECT_TRUE(look.Save(path));
    Keep(path);
    return look;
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
    const Screen sheet = Await(folder, "ttc_sheet", "the sheet did not settle", [](const Screen&) { return true; });
    Click(t, 125, 12);  // Format
    Click(t, 141, 198); // Data
    Click(t, 300, 274); // Text to Columns...
    const Screen step1 = Await(folder, "ttc_step1", "no wizard on the screen",
                               [&sheet](const Screen& s) { return s.Changed(sheet) > 20000; });
    t.Key(0xFF0D); // Return: Next
    // The wizard stands centred on the screen, 240 pixels wide.
    Click(t, 412, 315); // Tab off
    Click(t, 412, 333); // Comma on
    const Screen step2 = Await(folder, "ttc_step2", "step 2 did not come",
                               [&step1](const Screen& s) { return s.Changed(step1) > 2000; });
    t.Key(0xFF0D); // Return: Next
    const Screen step3 = Await(folder, "ttc_step3", "step 3 did not come",
                               [&step2](const Screen& s) { return s.Changed(step2) > 2000; });
    Click(t, 510, 485); // Finish
    Await(folder, "ttc_done", "the wizard did not close or the sheet did not change",
          [&sheet, &step3](const Screen& s) { return s.Changed(step3) > 20000 && s.Changed(sheet) > 100; });
    StopProgram(t, pid);
}

TEST(TextColumnsXvfb, RealProgramRunsTheWizard) {
    RunScreenshotChild(kChildVar, "/tmp/gmttcxvfbXXXXXX", "TextColumnsXvfbChild.*");
}

} // namespace
