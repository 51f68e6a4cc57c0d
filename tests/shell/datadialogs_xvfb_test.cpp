// The real program under an X server opens the Find and Replace dialog
// (Ctrl+F), the Sort dialog (Format > Data > Sort) and the Insert Function
// dialog (Insert > Function), the menus by their places on the 1024 x 768
// screen; a screenshot of each is taken with xwd and
// must differ from the sheet behind it where the dialog stands.  Set
// GM_DIALOG_SCREENSHOTS to a folder to keep the pictures.  The test runs
// itself again under xvfb-run.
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

constexpr char kChildVar[] = "GM_DIALOGS_XVFB_DIR";

using namespace xvfb;

TEST(DataDialogsXvfbChild, OpensFindAndSort) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of DataDialogsXvfb.RealProgramOpensItsDialogs";
    const std::string folder = dir;
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid));
    PointAtSheet(t);
    for (const char* v : {"Fruit", "pear", "apple", "fig"}) {
        t.Text(v);
        t.Key(0xFF0D, false, false, 600); // Return
    }
    t.Key(0xFF52, false, false, 300); // Up: into the list
    const std::string sheet = folder + "/sheet.png", find = folder + "/find.png", sort = folder + "/sort.png";
    ASSERT_TRUE(Grab(sheet));
    t.Key('f', false, true, 2000); // Ctrl+F
    t.Text("app");
    Wait(1000);
    ASSERT_TRUE(Grab(find));
    Keep(find);
    EXPECT_GT(Changed(sheet, find), 20000) << "no Find dialog on the screen; see " << find;
    t.Key(0xFF1B, false, false, 1500); // Escape
    if (const char* menu = getenv("GM_DIALOGS_MENU_PROBE")) {
        // Finding the menu's places: each click is followed by a picture.
        int step = 0;
        for (const char* p = menu; *p != 0;) {
            const int x = atoi(p);
            while (*p != 0 && *p != ',') ++p;
            if (*p == ',') ++p;
            const int y = atoi(p);
            while (*p != 0 && *p != ';') ++p;
            if (*p == ';') ++p;
            Click(t, x, y);
            const std::string shot = folder + "/probe" + std::to_string(step++) + ".png";
            Grab(shot);
            Keep(shot);
        }
    } else {
        Click(t, 125, 12);  // Format
        Click(t, 141, 198); // Data
        Click(t, 280, 198); // Sort...
        Wait(2000);
        ASSERT_TRUE(Grab(sort));
        Keep(sort);
        EXPECT_GT(Changed(sheet, sort), 20000) << "no Sort dialog on the screen; see " << sort;
        t.Key(0xFF1B, false, false, 1500);
        Click(t, 85, 12);   // Insert
        Click(t, 114, 154); // Function...
        Wait(2000);
        const std::string function = folder + "/function.png";
        ASSERT_TRUE(Grab(function));
        Keep(function);
        EXPECT_GT(Changed(sheet, function), 20000) << "no Insert Function dialog on the screen; see " << function;
        t.Key(0xFF1B, false, false, 1000);
    }
    StopProgram(t, pid);
}

TEST(DataDialogsXvfb, RealProgramOpensItsDialogs) {
    RunScreenshotChild(kChildVar, "/tmp/gmdlgxvfbXXXXXX", "DataDialogsXvfbChild.*");
}

} // namespace
