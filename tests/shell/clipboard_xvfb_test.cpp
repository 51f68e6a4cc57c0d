// The real program and the desktop clipboard under an X server: a range
// copied with Ctrl+C is read by xclip as tab-separated text, and text that
// xclip put on the clipboard is pasted into cells with Ctrl+V (read back by
// copying the pasted cells).  The test runs itself again under xvfb-run;
// the child starts the program and types through XTest.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <array>

#include "tests/platform/xinput_fixture.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_CLIPBOARD_XVFB_DIR";

using namespace xvfb;

// The desktop clipboard's text, as xclip reads it.
std::string ReadClipboard() {
    std::string out;
    FILE* p = popen("xclip -o -selection clipboard 2>/dev/null", "r");
    if (p == nullptr) return out;
    std::array<char, 256> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

TEST(ClipboardXvfbChild, CopiesToAndPastesFromTheDesktop) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of ClipboardXvfb.RealProgramUsesTheDesktopClipboard";
    const std::string folder = dir;
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid));
    PointAtSheet(t);

    // A1 "a", A2 "b"; select A1:A2 and copy.
    t.Text("a");
    t.Key(0xFF0D, false, false, 600);
    t.Text("b");
    t.Key(0xFF0D, false, false, 600);
    t.Key(0xFF52, false, false, 300); // Up
    t.Key(0xFF52, false, false, 300);
    t.Key(0xFF54, true, false, 400); // Shift+Down
    t.Key('c', false, true, 1500);   // Ctrl+C
    std::string copied;
    for (int i = 0; i < kPolls && copied.empty(); ++i, Wait(100)) copied = ReadClipboard();
    EXPECT_EQ(copied, "a\r\nb\r\n") << Slurp(folder + "/program.log");

    // Another program's text, pasted at C1 and copied back.
    ASSERT_EQ(system("printf '5\\t=2*4' | xclip -selection clipboard"), 0);
    std::string offered;
    for (int i = 0; i < kPolls && offered != "5\t=2*4"; ++i, Wait(100)) offered = ReadClipboard();
    EXPECT_EQ(offered, "5\t=2*4");
    t.Key(0xFF52, false, false, 300); // Up: A1 alone
    t.Key(0xFF53, false, false, 300); // Right
    t.Key(0xFF53, false, false, 300);
    t.Key('v', false, true, 1500);   // Ctrl+V
    t.Key(0xFF53, true, false, 400); // Shift+Right: C1:D1
    t.Key('c', false, true, 1500);
    std::string back;
    for (int i = 0; i < kPolls; ++i, Wait(100)) {
        back = ReadClipboard();
        if (back.find('8') != std::string::npos) break;
    }
    EXPECT_EQ(back, "5\t8\r\n") << Slurp(folder + "/program.log");
    StopProgram(t, pid);
}

TEST(ClipboardXvfb, RealProgramUsesTheDesktopClipboard) {
    if (!HaveCommand("xvfb-run") || !HaveCommand("xclip"))
        GTEST_SKIP() << "xvfb-run or xclip is not installed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder("/tmp/gmclipXXXXXX", &folder));
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(kChildVar, folder, "ClipboardXvfbChild.*"));
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace
