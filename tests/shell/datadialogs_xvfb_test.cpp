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
    // Each dialog differs from the sheet where it stands, once drawn.
    Screen sheet, look;
    ASSERT_TRUE(AwaitScreen([](const Screen&) { return true; }, &sheet));
    const auto dialogShown = [&sheet](const Screen& s) { return s.Changed(sheet) > 20000; };
    const std::string find = folder + "/find.png", sort = folder + "/sort.png";
    t.Key('f', false, true); // Ctrl+F
    t.Text("app");
    EXPECT_TRUE(AwaitScreen(dialogShown, &look)) << "no Find dialog on the screen; see " << find;
    ASSERT_TRUE(look.Save(find));
    Keep(find);
    t.Key(0xFF1B); // Escape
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
        // The Find dialog has gone before the menus are used.
        EXPECT_TRUE(AwaitScreen([&sheet](const Screen& s) { return s.Changed(sheet) < 20000; }, &look));
        Click(t, 125, 12);  // Format
        Click(t, 141, 198); // Data
        Click(t, 280, 198); // Sort...
        EXPECT_TRUE(AwaitScreen(dialogShown, &look)) << "no Sort dialog on the screen; see " << sort;
        ASSERT_TRUE(look.Save(sort));
        Keep(sort);
        t.Key(0xFF1B);
        EXPECT_TRUE(AwaitScreen([&sheet](const Screen& s) { return s.Changed(sheet) < 20000; }, &look));
        Click(t, 85, 12);   // Insert
        Click(t, 114, 154); // Function...
        const std::string function = folder + "/function.png";
        EXPECT_TRUE(AwaitScreen(dialogShown, &look)) << "no Insert Function dialog on the screen; see " << function;
        ASSERT_TRUE(look.Save(function));
        Keep(function);
        t.Key(0xFF1B);
    }
    StopProgram(t, pid);
}

TEST(DataDialogsXvfb, RealProgramOpensItsDialogs) {
    RunScreenshotChild(kChildVar, "/tmp/gmdlgxvfbXXXXXX", "DataDialogsXvfbChild.*");
}

} // namespace
