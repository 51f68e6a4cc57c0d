// What the tests of the real program under an X server share: the
// program's path beside the test binary, a file's bytes, a pause, and a
// typist that types and clicks through XTest on the U.S. layout.
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/platform/xinput_fixture.h"

namespace xvfb {

inline std::string ProgramPath() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = 0;
    return (std::filesystem::path(self).parent_path() / "gridmoor").string();
}

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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

// A left click at a screen position.
inline void Click(Typist& t, int x, int y) {
    t.x.fakeMotion(t.display, -1, x, y, 0);
    t.x.flush(t.display);
    Wait(400);
    t.x.fakeButton(t.display, 1, 1, 0);
    t.x.flush(t.display);
    Wait(150);
    t.x.fakeButton(t.display, 1, 0, 0);
    t.x.flush(t.display);
    Wait(1200);
}

// Starts the program in the child of a fork, with its instance socket, its
// settings and its log in folder; the parent gets the child's id (-1 when
// the fork failed).
inline pid_t StartProgram(const std::string& program, const std::string& folder) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("GM_HEADLESS", "0", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    (void)!freopen((folder + "/program.log").c_str(), "w", stdout);
    (void)!freopen((folder + "/program.log").c_str(), "a", stderr);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Whether the program's instance socket appeared in folder within a minute.
inline bool WaitForProgram(const std::string& folder) {
    for (int i = 0; i < 600; ++i) {
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.is_socket()) return true;
        Wait(100);
    }
    return false;
}

} // namespace xvfb
