// What a macro's changes of shapes leave on the screen of the running
// program: the moved shape shows at its new place as soon as the macro
// ends, without a turn of the message loop, and a run of many moves paints
// the window once a frame and at its end, not once a move.
#include <gtest/gtest.h>

#include "macro/run.h"
#include "macro/runtime/screenpaint.h"
#include "macro/storage/projectops.h"
#include "model/workbook.h"
#include "platform/testhooks.h"
#include "platform/timeclock.h"
#include "platform/window.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/vba_module.h"

namespace {

// The smallest rectangle around the screen's pixels of one colour.
RECT PixelsOf(u32 rgb) {
    RECT box{10000, 10000, -1, -1};
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 480; ++x)
            if ((TestScreenPixel(x, y) & 0xFFFFFF) == rgb) {
                if (x < box.left) box.left = x;
                if (y < box.top) box.top = y;
                if (x + 1 > box.right) box.right = x + 1;
                if (y + 1 > box.bottom) box.bottom = y + 1;
            }
    return box;
}

using MacroPaint = ProgramWithFiles;

TEST_F(MacroPaint, MovedShapesShowAtTheirNewPlacesWhenTheMacroEnds) {
    ASSERT_EQ(CreateVbaProject(), 1);
    ASSERT_NO_FATAL_FAILURE(AddStandardModule(u"Module1",
                                              u"Sub Place()\r\n"
                                              u" ActiveSheet.Shapes.AddShape 1, 30, 60, 60, 45\r\n"
                                              u" ActiveSheet.Shapes(1).Fill.ForeColor.RGB = 255\r\n"
                                              u"End Sub\r\n"
                                              u"Sub Moves()\r\n"
                                              u" Dim i As Long\r\n"
                                              u" For i = 1 To 2000\r\n"
                                              u"  ActiveSheet.Shapes(1).Left = 30 + (i Mod 50)\r\n"
                                              u"  ActiveSheet.Shapes(1).IncrementTop 0\r\n"
                                              u" Next\r\n"
                                              u" ActiveSheet.Shapes(1).Left = 150\r\n"
                                              u"End Sub\r\n"));
    ASSERT_EQ(RunMacroByName(MainWindow, CurrentBook, u"Place", 0, nullptr), 1);
    Pump();
    const RECT before = PixelsOf(0xFF0000);
    ASSERT_GT(before.right, before.left);
    // The clock stands still: no frame's time goes by while the moves run.
    PlatformPinClockUtc(2026, 1, 5, 9, 0, 0);
    const u64 paints = MacroScreenPaints;
    ASSERT_EQ(RunMacroByName(MainWindow, CurrentBook, u"Moves", 0, nullptr), 1);
    const u64 made = MacroScreenPaints - paints;
    PlatformReleaseClock();
    EXPECT_GE(made, 1u);
    EXPECT_LE(made, 2u);
    // Painted already, with nothing left for the loop.
    EXPECT_FALSE(GetUpdateRect(MainWindow, nullptr, FALSE));
    const RECT after = PixelsOf(0xFF0000);
    // 120 points to the right: 160 pixels; the same size, nothing left
    // behind at the old place.
    EXPECT_NEAR(after.left - before.left, 160, 1);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

} // namespace
