// The SDL back end for real: the test runs this test program again under
// xvfb-run, where a child case opens the SDL display, receives a tap and a
// key through the X server (XTest, loaded at run time), paints what it got
// and saves a screenshot that the parent checks.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "tests/platform/xinput_fixture.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "platform/png.h"
#include "tests/platform/win_fixture.h"

namespace {

constexpr char kChildVar[] = "GM_XVFB_CHILD";

bool tapped = false;
POINT tapAt{0, 0};
bool gotChar = false;
bool gotKey = false;

void Fill(HDC dc, int l, int t, int r, int b, COLORREF c) {
    RECT rect{l, t, r, b};
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The key messages in the order the window received them (0x100 marks a
// key going up).
std::vector<unsigned> keyOrder;

LRESULT ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            Fill(dc, 0, 0, 2000, 2000, RGB(255, 255, 255));
            if (tapped) Fill(dc, tapAt.x - 5, tapAt.y - 5, tapAt.x + 5, tapAt.y + 5, RGB(0, 0, 0));
            if (gotChar) Fill(dc, 0, 0, 20, 20, RGB(255, 0, 0));
            if (gotKey) Fill(dc, 40, 0, 60, 20, RGB(0, 0, 255));
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
            tapped = true;
            tapAt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_CHAR:
            if (wParam == 'x') gotChar = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            keyOrder.push_back((message == WM_KEYUP ? 0x100 : 0) | unsigned(wParam));
            if (message == WM_KEYUP) return 0;
            if (wParam == 'X') gotKey = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// While the message box runs its own loop, this timer procedure saves what
// the screen shows and presses Enter through the X server.
XInput* boxInput = nullptr;
void* boxDisplay = nullptr;
std::string boxShot;
bool boxShotTaken = false;

void AnswerTheBox(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    boxShotTaken = TestScreenshot(boxShot.c_str()) != 0;
    unsigned code = boxInput->keysymToKeycode(boxDisplay, 0xFF0D); // Return
    boxInput->fakeKey(boxDisplay, code, 1, 0);
    boxInput->fakeKey(boxDisplay, code, 0, 0);
    boxInput->flush(boxDisplay);
}

TEST(WinSdlChild, ShowsTapsAndKeysFromTheXServer) {
    const char* shot = getenv(kChildVar);
    if (shot == nullptr) GTEST_SKIP() << "runs only as the child of WinSdl.UnderXvfb";
    ASSERT_TRUE(PlatformEnsureDisplay());
    ASSERT_STREQ(PlatformCurrentBackend()->name, "sdl");
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = u"XvfbProbe";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND w = CreateWindowExW(0, u"XvfbProbe", u"Gridmoor probe", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    PumpFor(500, [] { return false; }); // let the desktop window appear

    SDL_Window* sdlWindow = nullptr;
    for (Uint32 id = 1; id < 10 && sdlWindow == nullptr; id++) sdlWindow = SDL_GetWindowFromID(id);
    ASSERT_NE(sdlWindow, nullptr);
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(sdlWindow, &wx, &wy);

    XInput x;
    ASSERT_TRUE(x.Load()) << "libX11 and libXtst are needed to send input";
    void* display = x.openDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    x.fakeMotion(display, -1, wx + 100, wy + 80, 0);
    x.fakeButton(display, 1, 1, 0);
    x.fakeButton(display, 1, 0, 0);
    unsigned code = x.keysymToKeycode(display, 0x78); // "x"
    x.fakeKey(display, code, 1, 0);
    x.fakeKey(display, code, 0, 0);
    x.flush(display);
    PumpFor(kInputWaitMs, [] { return tapped && gotChar && gotKey; });
    PumpFor(200, [] { return false; });
    EXPECT_TRUE(tapped);
    EXPECT_TRUE(gotChar);
    EXPECT_TRUE(gotKey);
    EXPECT_EQ(tapAt.x, 100);
    EXPECT_EQ(tapAt.y, 80);
    ASSERT_TRUE(TestScreenshot(shot));

    // Keys pressed together arrive in the order they were pressed, and the
    // modifier is up again afterwards (a Shift that stayed down turned every
    // later Enter into Shift+Enter).
    keyOrder.clear();
    unsigned shiftCode = x.keysymToKeycode(display, 0xFFE1); // Shift_L
    x.fakeKey(display, shiftCode, 1, 0);
    x.fakeKey(display, code, 1, 0);
    x.fakeKey(display, code, 0, 0);
    x.fakeKey(display, shiftCode, 0, 0);
    x.flush(display);
    // All four wait in the display's queue before the program looks.
    usleep(300000);
    PumpFor(kInputWaitMs, [] { return keyOrder.size() >= 4; });
    const std::vector<unsigned> pressed = {VK_SHIFT, 'X', 0x100 | 'X', 0x100 | VK_SHIFT};
    EXPECT_EQ(keyOrder, pressed);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);

    // A message box drawn by the layer, answered from the keyboard: Enter
    // chooses the default button, here the second.
    boxInput = &x;
    boxDisplay = display;
    boxShot = std::string(shot) + ".box.png";
    SetTimer(nullptr, 0, 300, AnswerTheBox);
    int answer = MessageBoxW(w, u"Save the changes?", u"Gridmoor", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(boxShotTaken);
    EXPECT_TRUE(IsWindowEnabled(w));
    EXPECT_EQ(GetActiveWindow(), w);
    x.closeDisplay(display);

    // Waiting for a timer sleeps in SDL's wait, without polling.
    PumpFor(100, [] { return false; });
    SetTimer(w, 9, 300, nullptr);
    const u64 waits = PlatformWaitCount();
    MSG m;
    do {
        ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
        DispatchMessageW(&m);
    } while (m.message != WM_TIMER);
    EXPECT_LT(PlatformWaitCount() - waits, 20u);
    KillTimer(w, 9);
    DestroyWindow(w);
    UnregisterClassW(u"XvfbProbe", nullptr);
    PlatformStopDisplay();
}

TEST(WinSdl, UnderXvfb) {
    if (system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed; the SDL back end was not run";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    std::string shot = testing::TempDir() + "gm_xvfb_" + std::to_string(getpid()) + ".png";
    // The desktop libraries keep allocations of their own until exit.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 GM_HEADLESS=0 GM_SCREEN=320x240 " + std::string(kChildVar) +
                          "='" + shot + "' xvfb-run -a -s '-screen 0 800x600x24 -noreset' '" + self +
                          "' --gtest_filter=WinSdlChild.* >" + shot + ".log 2>&1";
    int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "child log: " << shot << ".log";
    GdiSurface s{};
    ASSERT_TRUE(PngReadSurfaceFile(shot.c_str(), &s));
    EXPECT_EQ(s.width, 320);
    EXPECT_EQ(s.height, 240);
    auto px = [&s](int x, int y) {
        return reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(s.pixels) + size_t(y) * size_t(s.stride))[x];
    };
    EXPECT_EQ(px(100, 80), 0x000000u); // the tap
    EXPECT_EQ(px(5, 5), 0xFF0000u);    // the character from SDL's text input
    EXPECT_EQ(px(50, 5), 0x0000FFu);   // the key-down
    EXPECT_EQ(px(200, 200), 0xFFFFFFu);
    GdiSurfaceFree(&s);
    // The box covers the middle of the screen with its own colours.
    GdiSurface box{};
    ASSERT_TRUE(PngReadSurfaceFile((shot + ".box.png").c_str(), &box));
    int notWhite = 0;
    for (int y = 90; y < 150; y++)
        for (int xx = 100; xx < 220; xx++) {
            u32 p = reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(box.pixels) +
                                                 size_t(y) * size_t(box.stride))[xx];
            if (p != 0xFFFFFFu) notWhite++;
        }
    EXPECT_GT(notWhite, 1000);
    GdiSurfaceFree(&box);
    if (!HasFailure()) {
        remove((shot + ".box.png").c_str());
        remove(shot.c_str());
        remove((shot + ".log").c_str());
    }
}

} // namespace
