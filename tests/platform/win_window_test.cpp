// Classes, creation and destruction, window longs and subclassing,
// geometry, the tree and texts.
#include "tests/platform/win_fixture.h"

namespace {

using WinWindow = WinTest;

// The fixture already has a class Rec, so registering REC collides with it and returns 0, as a
// null name does. Creation finds the class through the spelling "rec", but GetClassNameW reports
// the name as it was registered, with a length of 3 that leaves out the terminator.
TEST_F(WinWindow, ClassNamesAreUniqueAndCaseInsensitive) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"REC";
    EXPECT_EQ(RegisterClassW(&wc), 0);
    wc.lpszClassName = nullptr;
    EXPECT_EQ(RegisterClassW(&wc), 0);
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    HWND w = Top(0, 0, 10, 10, u"rec");
    ASSERT_NE(w, nullptr);
    char16_t name[8];
    EXPECT_EQ(GetClassNameW(w, name, 8), 3);
    EXPECT_EQ(std::u16string(name), u"Rec");
}

TEST_F(WinWindow, CreateSendsCreateThenSizeAndShowsWhenVisible) {
    int param = 0;
    HWND w = CreateWindowExW(0, u"Rec", u"t", WS_VISIBLE, 5, 6, 70, 40, nullptr, nullptr, nullptr, &param);
    ASSERT_NE(w, nullptr);
    // An ASSERT, because the lines below index the first two records; a shorter list must end the
    // test here instead of being read past its end.
    ASSERT_GE(Seen().size(), 2u);
    EXPECT_EQ(Seen()[0].message, WM_CREATE);
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(Seen()[0].lParam);
    (void)cs; // only valid during the call
    EXPECT_EQ(Seen()[1].message, WM_SIZE);
    // WM_SIZE carries the client size, width in the low word and height in the high one. This
    // window has no border, so the client area equals the 70 by 40 asked for.
    EXPECT_EQ(Seen()[1].lParam, MAKELPARAM(70, 40));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w); // activation gives the focus to the window
}

// Answering WM_CREATE with -1 makes CreateWindowExW drop the window and return null. The other
// messages take their default handling, so the refusal is the one thing that can fail the
// creation.
LRESULT RefuseCreate(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return -1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(WinWindow, CreateFailsWhenTheProcedureRefuses) {
    RegisterRecording(u"Refuse", 0, 0, RefuseCreate);
    EXPECT_EQ(Top(0, 0, 10, 10, u"Refuse"), nullptr);
}

// With CW_USEDEFAULT for position and size the window fills the 320 by 240 test screen. The work
// area has the same right and bottom edges, so nothing is reserved there for a bar.
TEST_F(WinWindow, DefaultSizeCoversTheScreen) {
    HWND w = CreateWindowExW(0, u"Rec", u"main", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             nullptr, nullptr, nullptr, nullptr);
    RECT r, work;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(r.bottom - r.top, 240);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right, 320);
    EXPECT_EQ(work.bottom, 240);
}

// The offset names a slot and is no address: slots lie 4 apart, yet each of the two holds a whole
// LONG_PTR. Where pointers take 8 bytes, the pointer at 0 must therefore survive the write of -7
// at 4. A set returns the value it replaces, 0 for a fresh slot.
TEST_F(WinWindow, WindowLongsArePointerSizedSlotsAtByteOffsets) {
    HWND w = Top(0, 0, 10, 10); // 8 extra bytes: offsets 0 and 4
    void* p = &w;
    EXPECT_EQ(SetWindowLongW(w, 0, reinterpret_cast<LONG_PTR>(p)), 0);
    EXPECT_EQ(SetWindowLongW(w, 4, -7), 0);
    EXPECT_EQ(GetWindowLongW(w, 0), reinterpret_cast<LONG_PTR>(p));
    EXPECT_EQ(GetWindowLongW(w, 4), -7);
    EXPECT_EQ(SetWindowLongW(w, 4, 8), -7);
    // Past the extra bytes, or not on a slot boundary.
    EXPECT_EQ(GetWindowLongW(w, 8), 0);
    EXPECT_EQ(GetWindowLongW(w, 2), 0);
    SetWindowLongW(w, GWL_USERDATA, reinterpret_cast<LONG_PTR>(p));
    EXPECT_EQ(GetWindowLongW(w, GWL_USERDATA), reinterpret_cast<LONG_PTR>(p));
    EXPECT_EQ(GetWindowLongW(w, GWL_STYLE) & LONG_PTR(WS_VISIBLE), LONG_PTR(WS_VISIBLE));
}

// A two-level subclass chain: each procedure sees the message, then calls
// the one it replaced.
std::vector<int> chain;
// These two hold what SetWindowLongW returned on installing each subclass. They must be filled
// before a message reaches the window, as the subclass procedures forward through them without a
// check.
WNDPROC firstOld = nullptr;
WNDPROC secondOld = nullptr;

// Forwards every message, noted or not, so the window keeps the behaviour of the procedure below.
LRESULT FirstSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP + 5) chain.push_back(1);
    return CallWindowProcW(firstOld, hwnd, message, wParam, lParam);
}

// Notes 2 before forwarding, so the chain vector lists the procedures from the outermost inwards.
// With wParam 1 it returns 99 at once, and neither FirstSubclass nor the recorder below it sees
// the message.
LRESULT SecondSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP + 5) {
        chain.push_back(2);
        if (wParam == 1) return 99; // swallowed here
    }
    return CallWindowProcW(secondOld, hwnd, message, wParam, lParam);
}

TEST_F(WinWindow, SubclassingChainsThroughTheOldProcedure) {
    HWND w = Top(0, 0, 10, 10);
    chain.clear();
    firstOld = reinterpret_cast<WNDPROC>(SetWindowLongW(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FirstSubclass)));
    EXPECT_EQ(firstOld, RecordingProc);
    secondOld = reinterpret_cast<WNDPROC>(SetWindowLongW(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SecondSubclass)));
    EXPECT_EQ(secondOld, FirstSubclass);
    // Cleared after both installs, so the count below covers just the one send.
    Seen().clear();
    SendMessageW(w, WM_APP + 5, 0, 0);
    // The procedure installed last runs first, hence 2 before 1; the recorder at the end of the
    // chain then gets the message once.
    EXPECT_EQ(chain, (std::vector<int>{2, 1}));
    EXPECT_EQ(CountSeen(w, WM_APP + 5), 1);
    chain.clear();
    EXPECT_EQ(SendMessageW(w, WM_APP + 5, 1, 0), 99);
    EXPECT_EQ(chain, (std::vector<int>{2}));
    // Posted messages take the same path.
    chain.clear();
    PostMessageW(w, WM_APP + 5, 0, 0);
    Pump();
    EXPECT_EQ(chain, (std::vector<int>{2, 1}));
    // Restoring the original ends the chain.
    SetWindowLongW(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc));
    chain.clear();
    SendMessageW(w, WM_APP + 5, 0, 0);
    EXPECT_TRUE(chain.empty());
}

// Destroying one window takes along its child, the child's child and the popup it owns. Exactly
// one WM_DESTROY and one WM_NCDESTROY are expected for each, so a window reached by two routes
// must not be told twice. The dead handles serve below just as keys into the record.
TEST_F(WinWindow, DestroyReachesChildrenAndOwnedWindowsAndInvalidatesHandles) {
    HWND top = Top();
    HWND child = Child(top, 3, {0, 0, 10, 10});
    HWND grandchild = Child(child, 4, {0, 0, 5, 5});
    HWND owned =
        CreateWindowExW(0, u"Rec", u"popup", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, top, nullptr, nullptr, nullptr);
    Seen().clear();
    EXPECT_TRUE(DestroyWindow(top));
    for (HWND w : {top, child, grandchild, owned}) {
        EXPECT_FALSE(IsWindow(w));
        EXPECT_EQ(CountSeen(w, WM_DESTROY), 1);
        EXPECT_EQ(CountSeen(w, WM_NCDESTROY), 1);
    }
    // The parent hears WM_DESTROY before its children.
    size_t parentAt = 0, childAt = 0;
    // Both indexes start at 0. If the child's message were missing, childAt would stay 0 and the
    // strict comparison below would fail, not pass by accident.
    for (size_t i = 0; i < Seen().size(); i++) {
        if (Seen()[i].hwnd == top && Seen()[i].message == WM_DESTROY) parentAt = i;
        if (Seen()[i].hwnd == child && Seen()[i].message == WM_DESTROY) childAt = i;
    }
    EXPECT_LT(parentAt, childAt);
    // A stale handle is refused by later calls, and the focus does not stay on a destroyed window.
    EXPECT_FALSE(DestroyWindow(top));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(SetWindowTextW(top, u"x"));
}

TEST_F(WinWindow, CloseDestroysByDefault) {
    HWND w = Top();
    // Posted, so the window lives until Pump dispatches the message; the default handling of
    // WM_CLOSE then destroys it.
    PostMessageW(w, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(w));
}

// The window starts at (10, 20) and its border takes one pixel, so its client origin is (11, 21)
// on the screen. The child at (5, 6) therefore lies at (16, 27), and the client size is 100 - 2 =
// 98 by 80 - 2 = 78.
TEST_F(WinWindow, ChildGeometryAndIds) {
    HWND top =
        CreateWindowExW(0, u"Rec", u"", WS_VISIBLE | WS_BORDER, 10, 20, 100, 80, nullptr, nullptr, nullptr, nullptr);
    HWND child = Child(top, 11, {5, 6, 30, 20});
    RECT client, wr;
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, 98); // one-pixel border on each side
    EXPECT_EQ(client.bottom, 78);
    GetWindowRect(child, &wr);
    EXPECT_EQ(wr.left, 10 + 1 + 5);
    EXPECT_EQ(wr.top, 20 + 1 + 6);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    EXPECT_EQ(p.x, 16);
    ScreenToClient(top, &p);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    EXPECT_EQ(GetDlgItem(top, 11), child);
    EXPECT_EQ(GetDlgCtrlID(child), 11);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_TRUE(IsChild(top, child));
    // (17, 28) is one pixel inside the child, (12, 22) is in the parent's client area before the
    // child starts, and (5, 5) is outside both.
    EXPECT_EQ(WindowFromPoint(POINT{17, 28}), child);
    EXPECT_EQ(WindowFromPoint(POINT{12, 22}), top);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);
    Seen().clear();
    MoveWindow(child, 0, 0, 40, 25, TRUE);
    EXPECT_EQ(SeenOf(child, WM_SIZE).size(), 1u);
    // SWP_NOSIZE makes the two zero sizes ignored, so the width stays 40 from the call above;
    // SWP_NOZORDER does the same for the null window to insert after.
    SetWindowPos(child, nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetWindowRect(child, &wr);
    EXPECT_EQ(wr.right - wr.left, 40);
    EXPECT_EQ(wr.left, 10 + 1 + 3);
    EXPECT_EQ(SeenOf(child, WM_SIZE).size(), 1u); // a move is no resize
}

TEST_F(WinWindow, SetWindowPosFlagsOfTheLayout) {
    HWND top = Top();
    HWND child = Child(top, 1, {0, 0, 30, 20});
    SetWindowPos(child, nullptr, 0, 0, 0, 0, 0x97); // hide, no activate/z-order/move/size
    EXPECT_FALSE(IsWindowVisible(child));
    // Unlike the call that hides, this one also moves and sizes: the child runs from 10 to 10 + 50
    // = 60. The parent has its client origin at the screen's, so both systems give the same
    // numbers.
    SetWindowPos(child, nullptr, 10, 10, 50, 30, 0x44); // show, no z-order
    EXPECT_TRUE(IsWindowVisible(child));
    RECT r;
    GetWindowRect(child, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 60);
}

// The child keeps its position relative to its parent, so x 0 inside a band at 100 becomes 100 on
// the screen. GetDlgItem looks at direct children, which is why the old parent no longer finds id
// 2.
TEST_F(WinWindow, SetParentMovesAChildIntoAnotherWindow) {
    HWND top = Top();
    HWND band = Child(top, 9, {100, 0, 100, 30});
    HWND edit = Child(top, 2, {0, 0, 50, 20});
    EXPECT_EQ(SetParent(edit, band), top);
    EXPECT_EQ(GetParent(edit), band);
    RECT r;
    GetWindowRect(edit, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(GetDlgItem(top, 2), nullptr);
    EXPECT_EQ(GetDlgItem(band, 2), edit);
    EXPECT_EQ(SetParent(band, edit), nullptr); // no cycles
}

// The first popup covers 50 to 90 and the second 60 to 100, so (70, 70) lies in both. The second
// was created later and would win there, were the first not topmost. (95, 95) is in the second
// alone.
TEST_F(WinWindow, TopmostPopupsStayAboveAndHitTestFirst) {
    HWND top = Top();
    HWND pick = CreateWindowExW(0, u"Rec", u"", WS_POPUP | WS_VISIBLE, 50, 50, 40, 40, top, nullptr, nullptr, nullptr);
    SetWindowPos(pick, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND other = CreateWindowExW(0, u"Rec", u"", WS_POPUP | WS_VISIBLE, 60, 60, 40, 40, top, nullptr, nullptr, nullptr);
    EXPECT_EQ(WindowFromPoint(POINT{70, 70}), pick);
    EXPECT_EQ(WindowFromPoint(POINT{95, 95}), other);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), top);
}

TEST_F(WinWindow, TextsAndFindWindow) {
    HWND w = CreateWindowExW(0, u"Rec", u"Gridmoor", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(FindWindowW(u"Rec", nullptr), w);
    EXPECT_EQ(FindWindowW(nullptr, u"Gridmoor"), w);
    // No window of this class exists; the longer name must not match through its first three
    // letters.
    EXPECT_EQ(FindWindowW(u"RecDbl", nullptr), nullptr);
    EXPECT_EQ(GetWindowTextLengthW(w), 8);
    char16_t buf[5];
    EXPECT_EQ(GetWindowTextW(w, buf, 5), 4); // truncated, terminated
    EXPECT_EQ(std::u16string(buf), u"Grid");
    SetWindowTextW(w, u"Book1");
    EXPECT_EQ(GetWindowTextLengthW(w), 5);
}

TEST_F(WinWindow, EnableSendsEnableAndDisabledTopLevelDropsTaps) {
    HWND w = Top();
    Pump();
    // Drops what the creation recorded, so the checks see just the messages from EnableWindow on.
    Seen().clear();
    EXPECT_FALSE(EnableWindow(w, FALSE)); // was enabled
    EXPECT_FALSE(IsWindowEnabled(w));
    EXPECT_EQ(SeenOf(w, WM_ENABLE), (std::vector<UINT>{FALSE}));
    TestTap(10, 10);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_LBUTTONDOWN), 0);
    EXPECT_TRUE(EnableWindow(w, TRUE)); // was disabled
    TestTap(10, 10);
    Pump();
    // The record was not cleared after the first tap, so a count of 1 also shows that the tap on
    // the disabled window was dropped and not held back until it was enabled.
    EXPECT_EQ(CountSeen(w, WM_LBUTTONDOWN), 1);
}

} // namespace
