// What the tests of the real program under an X server share: the
// program's path beside the test binary, a file's bytes, a pause, a typist
// that types and clicks through XTest on the U.S. layout, starting and
// ending the program, screenshots, and the parent test that runs its child
// again under xvfb-run.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gdi_internal.h"
#include "platform/png.h"
#include "tests/platform/xinput_fixture.h"

namespace xvfb {

// The test binary's own path ("" when it cannot be read).
inline std::string SelfPath() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = 0;
    return self;
}

inline std::string ProgramPath() {
    const std::string self = SelfPath();
    if (self.empty()) return "";
    return (std::filesystem::path(self).parent_path() / "gridmoor").string();
}

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// How many looks, a tenth of a second apart, a test takes for what the
// program does: five minutes, far above any machine's time, as the looks
// end once it is there.
constexpr int kPolls = 3000;

// Types as a person would on the U.S. layout of the X server.
struct Typist {
    XInput x;
    void* display = nullptr;

    void Press(unsigned long sym, bool down) {
        x.fakeKey(display, x.keysymToKeycode(display, sym), down ? 1 : 0, 0);
        x.flush(display);
    }
    // A modifier is held well around its key: the program reads the key
    // state when it handles the key, which may be after the key went up.
    void Key(unsigned long sym, bool shift = false, bool ctrl = false, int pause = 150) {
        const bool held = shift || ctrl;
        if (shift) Press(0xFFE1, true); // Shift_L
        if (ctrl) Press(0xFFE3, true);  // Control_L
        if (held) Wait(150);
        Press(sym, true);
        if (held) Wait(400);
        Press(sym, false);
        if (held) Wait(150);
        if (ctrl) Press(0xFFE3, false);
        if (shift) Press(0xFFE1, false);
        Wait(pause);
    }
    void Text(const std::string& text) {
        for (char c : text) {
            const bool upper = c >= 'A' && c <= 'Z';
            const bool shifted = upper || std::string("()!:_\"%").find(c) != std::string::npos;
            unsigned long sym = static_cast<unsigned char>(c);
            if (upper) sym = static_cast<unsigned long>(c - 'A' + 'a');
            Key(sym, shifted);
        }
    }
};

// The pointer moved to a screen position and, after a pause, the left
// button pressed there; Release lets it go.
inline void PressAt(Typist& t, int x, int y) {
    t.x.fakeMotion(t.display, -1, x, y, 0);
    t.x.flush(t.display);
    Wait(400);
    t.x.fakeButton(t.display, 1, 1, 0);
    t.x.flush(t.display);
}
inline void Release(Typist& t) {
    t.x.fakeButton(t.display, 1, 0, 0);
    t.x.flush(t.display);
}

// A left click at a screen position.
inline void Click(Typist& t, int x, int y) {
    PressAt(t, x, y);
    Wait(150);
    Release(t);
    Wait(1200);
}

// A drag with the left button held, from one screen position to another
// in steps.
inline void Drag(Typist& t, int x0, int y0, int x1, int y1, int steps = 4) {
    PressAt(t, x0, y0);
    Wait(300);
    for (int i = 1; i <= steps; ++i) {
        t.x.fakeMotion(t.display, -1, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, 0);
        t.x.flush(t.display);
        Wait(300);
    }
    Release(t);
    Wait(1200);
}

// Whether a command is installed.
inline bool HaveCommand(const std::string& name) {
    return system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The X server's screen, each pixel 0x00RRGGBB, row by row (tests/shell/xvfb_grab.cpp).
bool ReadScreenPixels(std::vector<uint32_t>* pixels, int* width, int* height);

// Whether a screenshot can be taken: the X library is there.
inline bool HaveScreenshotTools() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (x11 == nullptr) return false;
    dlclose(x11);
    return true;
}

// One look at the X server's screen.
struct Screen {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;

    bool Read() { return ReadScreenPixels(&pixels, &width, &height); }
    // Pixels of one colour (0xRRGGBB) inside a rectangle (right and bottom
    // outside), or on the whole screen.
    int Count(uint32_t colour, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top < 0 ? 0 : top; y < bottom && y < height; ++y)
            for (int x = left < 0 ? 0 : left; x < right && x < width; ++x)
                n += (pixels[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFF) == colour;
        return n;
    }
    int Count(uint32_t colour) const { return Count(colour, 0, 0, width, height); }
    // The pixels that differ from another look; -1 when the sizes differ.
    int Changed(const Screen& other) const {
        if (width != other.width || height != other.height || width == 0) return -1;
        int n = 0;
        for (size_t i = 0; i < pixels.size(); ++i) n += (pixels[i] & 0xFFFFFF) != (other.pixels[i] & 0xFFFFFF);
        return n;
    }
    // The look as a PNG file.
    bool Save(const std::string& path) const {
        if (width == 0) return false;
        const GdiSurface screen{const_cast<uint32_t*>(pixels.data()), width, height, width * 4};
        return PngWriteSurfaceFile(path.c_str(), &screen, nullptr) != 0;
    }
};

// Looks at the screen a tenth of a second apart until holds(look) is true
// and the screen has stopped changing (two looks alike), for at most kPolls
// looks: the program draws in its own time, slowly on a busy machine.  The
// last look stays in *look; whether what the test waits for came.
template <typename Holds> bool AwaitScreen(Holds holds, Screen* look) {
    Screen before;
    for (int i = 0; i < kPolls; ++i, Wait(100)) {
        std::swap(before, *look);
        if (look->Read() && look->Changed(before) == 0 && holds(*look)) return true;
    }
    return false;
}

// A screenshot of the whole screen, as a PNG file at path.
inline bool Grab(const std::string& path) {
    Screen s;
    return s.Read() && s.Save(path);
}

// Waits until the file at path holds the bytes (the program writes it in
// its own time); what it holds at the end.
inline std::string AwaitContent(const std::string& path, const std::string& bytes) {
    for (int i = 0; i < kPolls && Slurp(path) != bytes; ++i) Wait(100);
    return Slurp(path);
}

// Starts the program in the child of a fork, with its instance socket, its
// settings and its log in folder, and with argument (a file to open) when
// it is not empty; the parent gets the child's id (-1 when the fork
// failed).
inline pid_t StartProgram(const std::string& program, const std::string& folder, const std::string& argument = "") {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("GM_HEADLESS", "0", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    (void)!freopen((folder + "/program.log").c_str(), "w", stdout);
    (void)!freopen((folder + "/program.log").c_str(), "a", stderr);
    if (argument.empty())
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    else
        execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Whether the program's instance socket appeared in folder (within the
// generous deadline of kPolls looks).
inline bool WaitForProgram(const std::string& folder) {
    for (int i = 0; i < kPolls; ++i) {
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.is_socket()) return true;
        Wait(100);
    }
    return false;
}

// Whether the program's window covers the screen drawn: its sheet's white
// over a third of it and its status bar along the bottom (the screen of
// the X server is black before).
inline bool ProgramShown(const Screen& s) {
    return s.Count(0xFFFFFF) > s.width * s.height / 3 && s.Count(0, 0, s.height - 1, s.width, s.height) < s.width / 2;
}

// Opens the typist's display, then waits for the program started in folder
// to listen and for its first paint (slow on a loaded machine): input sent
// before its window is there would be lost.  Call with
// ASSERT_NO_FATAL_FAILURE.
inline void ConnectToProgram(Typist& t, const std::string& folder) {
    ASSERT_TRUE(t.x.Load()) << "libX11 and libXtst are needed to send input";
    // The X server takes connections again once it is up (it keeps running
    // between the tests of a child, started with -noreset).
    for (int i = 0; i < kPolls && (t.display = t.x.openDisplay(nullptr)) == nullptr; ++i) Wait(100);
    ASSERT_NE(t.display, nullptr);
    ASSERT_TRUE(WaitForProgram(folder)) << Slurp(folder + "/program.log");
    Screen look;
    ASSERT_TRUE(AwaitScreen(ProgramShown, &look)) << "the program's window was not drawn\n"
                                                  << Slurp(folder + "/program.log");
}

// Keys go to the window under the pointer when no window manager runs: the
// pointer is put over the sheet.
inline void PointAtSheet(Typist& t) {
    t.x.fakeMotion(t.display, -1, 600, 500, 0);
    t.x.flush(t.display);
    Wait(500);
}

// Closes the typist's display and ends the program: asked first, then
// killed when it has not gone within five seconds (a program that is still
// asking something when told to end is ended).
inline void StopProgram(Typist& t, pid_t pid) {
    t.x.closeDisplay(t.display);
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) Wait(100);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// A fresh folder made from pattern (a mkdtemp template) with the program's
// config folder inside.  Call with ASSERT_NO_FATAL_FAILURE.
inline void MakeTestFolder(std::string pattern, std::string* folder) {
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    *folder = pattern;
    mkdir((*folder + "/config").c_str(), 0700);
}

// Runs this test binary again under xvfb-run on a 1024 x 768 screen (a
// server that does not reset when its last client leaves, so that the next
// test's program finds it), with childVar naming folder and only the tests that filter matches; the
// child's output goes to folder/child.log.  Call with
// ASSERT_NO_FATAL_FAILURE.
inline void RunChildUnderXvfb(const char* childVar, const std::string& folder, const std::string& filter) {
    const std::string self = SelfPath();
    ASSERT_FALSE(self.empty());
    const std::string command = std::string(childVar) + "='" + folder +
                                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24 -noreset' '" + self +
                                "' --gtest_filter=" + filter + " > '" + folder + "/child.log' 2>&1";
    const int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Slurp(folder + "/child.log");
}

// Starts the program in folder (with argument, a file to open, when it is
// not empty) and connects t to its window.  Call with
// ASSERT_NO_FATAL_FAILURE.
inline void LaunchProgram(Typist& t, const std::string& folder, pid_t* pid, const std::string& argument = "") {
    const std::string program = ProgramPath();
    ASSERT_TRUE(std::filesystem::exists(program));
    *pid = StartProgram(program, folder, argument);
    ASSERT_GE(*pid, 0);
    ASSERT_NO_FATAL_FAILURE(ConnectToProgram(t, folder));
}

// The parent test of a screenshot test: skips unless xvfb-run, the X
// library and the program are there, then runs the child tests that filter matches
// in a fresh folder made from pattern, removed again when all passed.
inline void RunScreenshotChild(const char* childVar, const char* pattern, const std::string& filter) {
    if (!HaveCommand("xvfb-run") || !HaveScreenshotTools())
        GTEST_SKIP() << "xvfb-run and the X library are needed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder(pattern, &folder));
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(childVar, folder, filter));
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(folder);
}

// Copies a screenshot into the folder GM_DIALOG_SCREENSHOTS names, if set.
inline void Keep(const std::string& shot) {
    if (const char* keep = getenv("GM_DIALOG_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::string(keep) + "/" + std::filesystem::path(shot).filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace xvfb
