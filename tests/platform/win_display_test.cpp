// What the desktop does to the device: the screen changes size, the program
// is minimised and restored, and the desktop window gains and loses the
// keyboard.
#include "platform/backend.h"
#include "tests/platform/win_fixture.h"

namespace {

using WinDisplay = WinTest;

TEST_F(WinDisplay, TheMainWindowFollowsTheScreenSize) {
    HWND main = CreateWindowExW(0, u"Rec", u"main", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    HWND popup =
        CreateWindowExW(0, u"Rec", u"", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, main, nullptr, nullptr, nullptr);
    Pump();
    Seen().clear();
    // The resize must send its messages before it returns. There is no Pump between this call and
    // the checks, and Seen() was emptied just above, so the single WM_SIZE counted below comes
    // from the resize.
    PlatformResizeScreen(400, 300);
    RECT r, work;
    GetWindowRect(main, &r);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 300);
    ASSERT_EQ(CountSeen(main, WM_SIZE), 1);
    // This reads the last record, so WM_SIZE has to be the final message of the resize; a message
    // sent after it would break the check. The width is in the low word and the height in the high
    // word.
    EXPECT_EQ(Seen().back().lParam, MAKELPARAM(400, 300));
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.right, 60); // popups keep their place
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(work.right, 400);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(main, &update, FALSE)); // all of it repaints
}

TEST_F(WinDisplay, MinimisingAndRestoringAreTold) {
    HWND main = Top();
    Pump();
    Seen().clear();
    InputMinimized(true);
    InputMinimized(false);
    std::vector<UINT> kinds = SeenOf(main, WM_SIZE);
    EXPECT_EQ(kinds, (std::vector<UINT>{UINT(SIZE_MINIMIZED), UINT(SIZE_RESTORED)}));
    RECT update;
    EXPECT_TRUE(GetUpdateRect(main, &update, FALSE));
}

TEST_F(WinDisplay, TheDesktopKeyboardActivatesTheProgram) {
    HWND main = Top();
    Pump();
    // Shift goes down while the program is still active, so the deactivation below has a held key
    // to forget. Seen() is cleared afterwards to drop the key's own traffic.
    TestInjectKey(VK_SHIFT, true);
    Seen().clear();
    InputActivate(false);
    EXPECT_EQ(SeenOf(main, WM_ACTIVATE), (std::vector<UINT>{UINT(WA_INACTIVE)}));
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0); // held keys are forgotten
    InputActivate(true);
    // The records were not cleared between the two calls, so the list still starts with the
    // earlier WA_INACTIVE.
    EXPECT_EQ(SeenOf(main, WM_ACTIVATE), (std::vector<UINT>{UINT(WA_INACTIVE), UINT(WA_ACTIVE)}));
    EXPECT_EQ(GetForegroundWindow(), main);
}

TEST_F(WinDisplay, ClosingAPopupGivesTheFocusBackWhereItWas) {
    HWND main = Top();
    HWND edit = Child(main, 2, {0, 0, 50, 20});
    SetFocus(edit);
    // The owner passed here is a child window. A popup can't be owned by a child, so ownership
    // moves up to its top-level window.
    HWND list = CreateWindowExW(0, u"Rec", u"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40, edit, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetParent(list), main); // owned by the top-level window
    EXPECT_EQ(GetActiveWindow(), list);
    EXPECT_EQ(GetFocus(), list);
    DestroyWindow(list);
    EXPECT_EQ(GetActiveWindow(), main);
    // Activating main again must not put the focus on main itself: the edit that had it before the
    // popup opened gets it back.
    EXPECT_EQ(GetFocus(), edit);
    // Hiding works the same way.
    HWND other =
        CreateWindowExW(0, u"Rec", u"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40, main, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetFocus(), other);
    ShowWindow(other, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(WinDisplay, DisabledChildrenLetTapsReachTheirParent) {
    HWND top = Top();
    HWND child = Child(top, 1, {10, 10, 30, 30}, u"Rec", WS_DISABLED);
    Pump();
    // The point lies inside the child's box, which runs from 10 to 40 both ways. WindowFromPoint
    // passes over a disabled child, while ChildWindowFromPoint still finds it.
    EXPECT_EQ(WindowFromPoint(POINT{20, 20}), top);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{20, 20}), child);
    Seen().clear();
    TestTap(20, 20);
    Pump();
    EXPECT_EQ(CountSeen(top, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(CountSeen(child, WM_LBUTTONDOWN), 0);
}

} // namespace
