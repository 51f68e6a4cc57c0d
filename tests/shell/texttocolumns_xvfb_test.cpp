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

// The pixels that differ between two screenshots of the same size.
int Changed(const std::string& a, const std::string& b) {
    GdiSurface s{}, t{};
    if (!PngReadSurfaceFile(a.c_str(), &s)) return -1;
    if (!PngReadSurfaceFile(b.c_str(), &t)) {
        GdiSurfaceFree(&s);
        return -1;
    }
    int n = 0;
    if (s.width == t.width && s.height == t.height)
        for (int y = 0; y < s.height; ++y) {
            const u32* p = reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(s.pixels) + size_t(y) * s.stride);
            const u32* q = reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(t.pixels) + size_t(y) * t.stride);
            for (int x = 0; x < s.width; ++x) n += (p[x] & 0xFFFFFF) != (q[x] & 0xFFFFFF);
        }
    GdiSurfaceFree(&s);
    GdiSurfaceFree(&t);
    return n;
}

void Keep(const std::string& shot) {
    if (const char* keep = getenv("GM_DIALOG_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::string(keep) + "/" + std::filesystem::path(shot).filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
}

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
    const pid_t pid = StartProgram(ProgramPath(), folder);
    ASSERT_GE(pid, 0);
    Typist t;
    ASSERT_NO_FATAL_FAILURE(ConnectToProgram(t, folder));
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
    if (!HaveCommand("xvfb-run") || !HaveCommand("xwd") || !HaveCommand("convert"))
        GTEST_SKIP() << "xvfb-run, xwd and convert are needed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder("/tmp/gmttcxvfbXXXXXX", &folder));
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(kChildVar, folder, "TextColumnsXvfbChild.*"));
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace
