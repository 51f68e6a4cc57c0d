// The real program under an X server, driven with the mouse: a workbook
// whose C8 carries a comment is opened, two numbers are typed, the fill
// handle is dragged down over four more cells and a third number is dragged
// by its border to another place; the status bar's sum of the filled column
// and the comment held open are taken as screenshots, and the workbook saved
// with Ctrl+S is read back by openpyxl.  The test runs itself again under
// xvfb-run; the child starts the program and moves the pointer through
// XTest.  With GM_FRAME_SHOTS naming a folder the screenshots are kept there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/platform/xinput_fixture.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_FRAME_XVFB_DIR";

using namespace xvfb;

// The screen position of a cell's centre in the opened workbook: 72-pixel
// columns from x 27 and 20-pixel rows from y 91 (its default row height).
int CellX(int col) { return 27 + 72 * col + 36; }
int CellY(int row) { return 91 + 20 * row + 10; }

void MoveTo(Typist& t, int x, int y) {
    t.x.fakeMotion(t.display, -1, x, y, 0);
    t.x.flush(t.display);
    Wait(150);
}

void Button(Typist& t, bool down) {
    t.x.fakeButton(t.display, 1, down ? 1 : 0, 0);
    t.x.flush(t.display);
    Wait(300);
}

void Shot(const std::string& path) { EXPECT_TRUE(Grab(path)) << path; }

TEST(FrameXvfbChild, DragsTheFillHandleAndABlockAndHoldsAComment) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of FrameXvfb.RealProgramTakesMouseDrags";
    const std::string folder = dir;
    std::string device = folder + "/book.xlsx";
    for (char& c : device)
        if (c == '/') c = '\\';
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid, device));

    Click(t, CellX(0), CellY(0));
    t.Text("5");
    t.Key(0xFF0D, false, false, 600);
    t.Text("7");
    t.Key(0xFF0D, false, false, 600);
    // A1:A2, then the fill handle on its bottom-right corner down to A5:
    // two more copies of the pair.
    Click(t, CellX(0), CellY(0));
    t.Key(0xFF54, true, false, 600); // Shift+Down
    Drag(t, 27 + 72, 91 + 40, CellX(0), CellY(4), 6);
    // C1 typed, then dragged by its left border to E3.
    Click(t, CellX(2), CellY(0));
    t.Text("9");
    t.Key(0xFF0D, false, false, 600);
    Click(t, CellX(2), CellY(0));
    Drag(t, 27 + 144 - 1, CellY(0), CellX(4), CellY(2), 6);
    // The filled column selected: the status bar shows its sum.
    Click(t, CellX(0), CellY(0));
    t.Press(0xFFE1, true); // Shift_L
    Wait(200);
    Click(t, CellX(0), CellY(5));
    t.Press(0xFFE1, false);
    Wait(1000);
    Shot(folder + "/status.png");
    // The comment of C8 while the stylus is held on it.
    MoveTo(t, CellX(2), CellY(7));
    Button(t, true);
    Wait(1500);
    Shot(folder + "/comment.png");
    Button(t, false);
    Wait(500);
    // Ctrl+S: saved in place (the file is replaced whole, once written).
    const std::string book = folder + "/book.xlsx", before = Slurp(book);
    t.Key('s', false, true);
    for (int i = 0; i < kPolls && Slurp(book) == before; ++i) Wait(100);
    EXPECT_NE(Slurp(book), before) << "the workbook was not saved\n" << Slurp(folder + "/program.log");
    StopProgram(t, pid);
}

TEST(FrameXvfb, RealProgramTakesMouseDrags) {
    if (!HaveCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the real program was not run";
    if (!HaveScreenshotTools()) GTEST_SKIP() << "the X library is needed for the screenshots";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder("/tmp/gmframeXXXXXX", &folder));
    std::filesystem::copy_file(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/frame_comment.xlsx",
                               folder + "/book.xlsx");
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(kChildVar, folder, "FrameXvfbChild.*"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/status.png"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/comment.png"));
    if (const char* keep = getenv("GM_FRAME_SHOTS")) {
        for (const char* name : {"status.png", "comment.png"})
            std::filesystem::copy_file(folder + "/" + name, std::string(keep) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Another program reads what was saved.
    const std::string read = "/usr/bin/python3 -c \"import openpyxl; s = openpyxl.load_workbook('" + folder +
                             "/book.xlsx').active; print([s.cell(r, 1).value for r in range(1, 8)], s['C1'].value, "
                             "s['E3'].value, s['C8'].comment.text if s['C8'].comment else None)\" > '" +
                             folder + "/read.txt' 2>&1";
    EXPECT_EQ(system(read.c_str()), 0) << Slurp(folder + "/read.txt");
    EXPECT_EQ(Slurp(folder + "/read.txt"), "[5, 7, 5, 7, 5, 7, None] None 9 Check this figure\n")
        << Slurp(folder + "/program.log");
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace
