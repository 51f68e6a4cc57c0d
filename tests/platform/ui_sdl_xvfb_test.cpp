// A dialog in a real SDL window: the test runs this program again under
// xvfb-run, where a child opens the sample form without scripted answers
// and answers it through the X server (XTest, loaded at run time) with
// keys and taps: typing replaces the selected name, Tab moves to the check
// box, taps check it and choose a radio button, Enter is OK.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "tests/platform/xinput_fixture.h"
#include "tests/platform/ui_fixture.h"

namespace {

using namespace test_dialogs;

constexpr char kChildVar[] = "GM_UI_XVFB_CHILD";

XInput* input = nullptr;
void* display = nullptr;
int windowX = 0, windowY = 0;
std::u16string name;
int agree = -1, large = -1;

INT_PTR ChildFormProc(HWND dlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTextW(dlg, kName, u"start");
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        char16_t buf[64];
        GetDlgItemTextW(dlg, kName, buf, 64);
        name = buf;
        agree = int(IsDlgButtonChecked(dlg, kAgree));
        large = int(IsDlgButtonChecked(dlg, kLarge));
        EndDialog(dlg, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// Each step waits for the state the one before brings about (on a busy
// machine the desktop delivers input late): a step whose state has not come
// looks again a little later, until a deadline far above any machine's time.
constexpr UINT kLookAgainMs = 50;
int looksLeft = kInputWaitMs / kLookAgainMs;

bool LookAgainLater(UINT_PTR id, TIMERPROC step) {
    KillTimer(nullptr, id);
    if (--looksLeft <= 0) return false;
    SetTimer(nullptr, 0, kLookAgainMs, step);
    return true;
}

void TapAndEnter(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dlg = GetActiveWindow();
    // The tap on the check box has been handled first.
    if (!IsDlgButtonChecked(dlg, kAgree) && LookAgainLater(id, TapAndEnter)) return;
    KillTimer(nullptr, id);
    RECT r;
    GetWindowRect(GetDlgItem(dlg, kLarge), &r);
    input->fakeMotion(display, -1, windowX + r.left + 5, windowY + (r.top + r.bottom) / 2, 0);
    input->fakeButton(display, 1, 1, 0);
    input->fakeButton(display, 1, 0, 0);
    input->Key(display, 0xFF0D); // Return
    input->flush(display);
}

void CheckTheBox(HWND, UINT, UINT_PTR id, DWORD) {
    // The typed name and the Tab have been handled: the focus is on the check
    // box, which is checked with a tap.
    if (GetFocus() != GetDlgItem(GetActiveWindow(), kAgree) && LookAgainLater(id, CheckTheBox)) return;
    KillTimer(nullptr, id);
    if (GetFocus() == GetDlgItem(GetActiveWindow(), kAgree)) {
        RECT r;
        GetWindowRect(GetFocus(), &r);
        input->fakeMotion(display, -1, windowX + r.left + 5, windowY + (r.top + r.bottom) / 2, 0);
        input->fakeButton(display, 1, 1, 0);
        input->fakeButton(display, 1, 0, 0);
    }
    input->flush(display);
    SetTimer(nullptr, 0, 300, TapAndEnter);
}

// Keys go to the window that has the focus when the desktop delivers them,
// so each step waits for the one before to be handled.
void AnswerTheForm(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    input->Key(display, 'a');
    input->Key(display, 'b');
    input->Key(display, 0xFF09); // Tab
    input->flush(display);
    SetTimer(nullptr, 0, 300, CheckTheBox);
}

TEST(UiSdlChild, AnswersAFormWithKeysAndTaps) {
    if (getenv(kChildVar) == nullptr) GTEST_SKIP() << "runs only as the child of UiSdl.UnderXvfb";
    ASSERT_TRUE(PlatformEnsureDisplay());
    ASSERT_STREQ(PlatformCurrentBackend()->name, "sdl");
    ASSERT_TRUE(PlatformRegisterDialogTemplate(&kForm));
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"UiXvfbMain";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND main = CreateWindowExW(0, u"UiXvfbMain", u"Gridmoor", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(main, nullptr);
    PumpFor(500, [] { return false; });
    SDL_Window* sdlWindow = nullptr;
    for (Uint32 id = 1; id < 10 && sdlWindow == nullptr; id++) sdlWindow = SDL_GetWindowFromID(id);
    ASSERT_NE(sdlWindow, nullptr);
    SDL_GetWindowPosition(sdlWindow, &windowX, &windowY);
    XInput x;
    ASSERT_TRUE(x.Load()) << "libX11 and libXtst are needed to send input";
    display = x.openDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    input = &x;
    SetTimer(nullptr, 0, 400, AnswerTheForm);
    INT_PTR result = DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kFormId), main, ChildFormProc, 0);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(name, u"ab");
    EXPECT_EQ(agree, 1);
    EXPECT_EQ(large, 1);
    EXPECT_TRUE(IsWindowEnabled(main));
    x.closeDisplay(display);
    DestroyWindow(main);
    PlatformStopDisplay();
}

TEST(UiSdl, UnderXvfb) {
    if (system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed; the SDL back end was not run";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    std::string log = testing::TempDir() + "gm_ui_xvfb_" + std::to_string(getpid()) + ".log";
    std::string command = "ASAN_OPTIONS=detect_leaks=0 GM_HEADLESS=0 GM_SCREEN=320x240 " + std::string(kChildVar) +
                          "=1 xvfb-run -a -s '-screen 0 800x600x24 -noreset' '" + self + "' --gtest_filter=UiSdlChild.* >" +
                          log + " 2>&1";
    int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "child log: " << log;
    if (!HasFailure()) remove(log.c_str());
}

} // namespace
