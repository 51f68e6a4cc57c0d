// The real program under an X server: a freeform drawn by taps with the
// Freeform tool of Insert > More > Picture > AutoShapes > Lines, two
// rectangles joined by an elbow connector drawn from the right side of one
// to the left side of the other, and the second rectangle moved: the
// screenshots show the freeform's sides, the connector's route between the
// shapes and, after the move, its new route to where the shape went.  The
// test runs itself again under xvfb-run; the child starts the program,
// clicks through XTest and takes the screenshots with xwd.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gdi_internal.h"
#include "platform/png.h"
#include "tests/platform/xinput_fixture.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_DRAWING_XVFB_DIR";
using namespace xvfb;

// Two taps within the double-tap time.
void DoubleTap(Typist& t, int x, int y) {
    t.x.fakeMotion(t.display, -1, x, y, 0);
    t.x.flush(t.display);
    Wait(300);
    for (int i = 0; i < 2; ++i) {
        t.x.fakeButton(t.display, 1, 1, 0);
        t.x.flush(t.display);
        Wait(40);
        t.x.fakeButton(t.display, 1, 0, 0);
        t.x.flush(t.display);
        Wait(60);
    }
    Wait(1200);
}

// Insert > More > Picture, by the positions of the menus on the
// 1024 x 768 screen.
void PictureMenu(Typist& t) {
    Click(t, 85, 12);
    Click(t, 100, 211);
    Click(t, 220, 230);
}

// Insert > More > Picture > AutoShapes > the category at y, then the tool
// at (x, ty) of its palette.
void AutoShapeTool(Typist& t, int category, int x, int ty) {
    PictureMenu(t);
    Click(t, 390, 331);
    Click(t, 500, category);
    Click(t, x, ty);
}

TEST(DrawingXvfbChild, DrawsAFreeformAndAConnectorThatFollowsAShape) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of DrawingXvfb.RealProgramDrawsShapes";
    const std::string folder = dir;
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid));
    // The Freeform tool: three taps and a double tap make four vertices.
    AutoShapeTool(t, 331, 615, 349);
    Click(t, 300, 150);
    Click(t, 450, 180);
    Click(t, 420, 300);
    DoubleTap(t, 280, 260);
    // Ink along the first and the last side.
    const std::string freeform = folder + "/freeform.png";
    Screen look;
    EXPECT_TRUE(AwaitScreen(
        [](const Screen& s) { return s.Count(0, 360, 155, 390, 175) > 10 && s.Count(0, 330, 265, 360, 290) > 10; },
        &look))
        << "no freeform or no closing side; see " << freeform << "\n"
        << Slurp(folder + "/program.log");
    ASSERT_TRUE(look.Save(freeform));
    // Two rectangles and an elbow connector from the first one's right side
    // to the second one's left side.
    PictureMenu(t);
    Click(t, 388, 274);
    Drag(t, 550, 150, 650, 230);
    PictureMenu(t);
    Click(t, 388, 274);
    Drag(t, 780, 330, 900, 420);
    AutoShapeTool(t, 350, 604, 369);
    Drag(t, 652, 186, 775, 371);
    // The route's middle runs down halfway between the two shapes.
    const std::string joined = folder + "/connector.png";
    EXPECT_TRUE(AwaitScreen([](const Screen& s) { return s.Count(0, 706, 230, 722, 320) > 60; }, &look))
        << "no connector; see " << joined;
    ASSERT_TRUE(look.Save(joined));
    // The second rectangle dragged down and to the left: the connector
    // leaves its old route and runs down beside the moved shape.
    Drag(t, 840, 400, 690, 520);
    const std::string moved = folder + "/moved.png";
    EXPECT_TRUE(AwaitScreen(
        [](const Screen& s) { return s.Count(0, 706, 230, 722, 320) < 10 && s.Count(0, 596, 400, 612, 480) > 60; },
        &look))
        << "the connector stayed or did not follow; see " << moved;
    ASSERT_TRUE(look.Save(moved));
    if (const char* keep = getenv("GM_DRAWING_SCREENSHOT")) {
        for (const char* name : {"freeform", "connector", "moved"})
            std::filesystem::copy_file(folder + "/" + name + ".png", std::string(keep) + "-" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
    StopProgram(t, pid);
}

TEST(DrawingXvfb, RealProgramDrawsShapes) { RunScreenshotChild(kChildVar, "/tmp/gmdrawXXXXXX", "DrawingXvfbChild.*"); }

} // namespace
