// The real program under an X server: Insert > More > Picture > From File
// chosen with the mouse, a PNG's path typed into the dialog, and a
// screenshot that shows the picture at the active cell; then the
// Rectangle tool dragged over the cells, and a screenshot that shows the
// new object's selection handles.  The test runs itself again under
// xvfb-run; the child starts the program, clicks and types through XTest
// and takes the screenshots with xwd.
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
#include "tests/platform/xinput_fixture.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_PICTURE_XVFB_DIR";
using namespace xvfb;

// Insert > More > Picture, by the positions of the menus on the
// 1024 x 768 screen; then the item at y of the Picture menu.
void PictureMenuItem(Typist& t, int y) {
    Click(t, 85, 12);
    Click(t, 100, 211);
    Click(t, 220, 230);
    Click(t, 388, y);
}

TEST(PictureXvfbChild, InsertsAPictureAndDrawsARectangle) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of PictureXvfb.RealProgramInsertsAPicture";
    const std::string folder = dir;
    // A 200 x 120 picture: a yellow disc on red-to-blue.
    const std::string photo = folder + "/photo.png";
    {
        std::vector<u32> pixels(200 * 120);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x) {
                const u32 blue = u32(y * 255 / 119);
                const bool disc = (x - 100) * (x - 100) + (y - 60) * (y - 60) <= 40 * 40;
                pixels[size_t(y * 200 + x)] = disc ? 0xFFFF00u : (255 - blue) << 16 | blue;
            }
        const GdiSurface picture{pixels.data(), 200, 120, 200 * 4};
        ASSERT_TRUE(PngWriteSurfaceFile(photo.c_str(), &picture, nullptr));
    }
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid));
    PictureMenuItem(t, 230); // From File...
    Click(t, 538, 434); // the dialog's name field
    t.Text(photo);
    t.Key(0xFF0D); // Return
    // The disc lies over columns A to C of rows 2 to 7.
    const std::string shot = folder + "/picture.png";
    Screen look;
    EXPECT_TRUE(AwaitScreen([](const Screen& s) { return s.Count(0xFFFF00, 27, 88, 240, 215) > 4000; }, &look))
        << "no picture on the screen; see " << shot << "\n"
        << Slurp(folder + "/program.log");
    ASSERT_TRUE(look.Save(shot));
    // The Rectangle tool and a drag over F16:H22: the new object is
    // selected and shows its handles.
    PictureMenuItem(t, 274);
    Drag(t, 420, 350, 560, 450);
    const std::string shot2 = folder + "/rectangle.png";
    EXPECT_TRUE(AwaitScreen([](const Screen& s) { return s.Count(0x000000, 410, 340, 570, 460) > 40; }, &look))
        << "no handles; see " << shot2;
    ASSERT_TRUE(look.Save(shot2));
    if (const char* keep = getenv("GM_PICTURE_SCREENSHOT")) {
        std::filesystem::copy_file(shot, std::string(keep) + "-picture.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(shot2, std::string(keep) + "-rectangle.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    StopProgram(t, pid);
}

TEST(PictureXvfb, RealProgramInsertsAPicture) {
    RunScreenshotChild(kChildVar, "/tmp/gmpicXXXXXX", "PictureXvfbChild.*");
}

} // namespace
