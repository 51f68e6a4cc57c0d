// A second start of the real program hands its file to the running one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "foundation/shellservices.h"
#include "model/workbook.h"
#include "platform/instance.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/testhooks.h"
#include "shell/fileformats.h"
#include "shell/shell.h"

namespace {

std::string ProgramPath() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = 0;
    return (std::filesystem::path(self).parent_path() / "gridmoor").string();
}

TEST(SecondInstance, TheRealProgramForwardsItsFileToTheRunningOne) {
    const std::string program = ProgramPath();
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "the program is not built";
    char tmpl[] = "/tmp/gm_inst_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const char* oldRuntime = getenv("XDG_RUNTIME_DIR");
    const std::string saved = oldRuntime != nullptr ? oldRuntime : "";
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    TestResetWindowSystem(320, 240);
    PlatformSetRegistryFile(nullptr);
    RegisterProgramFileFormats();
    ASSERT_EQ(RegisterWindowClasses(), 0);
    CreateMainWindow();
    ASSERT_NE(MainWindow, nullptr);
    ASSERT_EQ(InstanceStartOrForward(kProductName, u""), 0); // the first instance listens
    InitApplication(u"", SW_SHOW);
    const i32 before = OpenWorkbooks.count;
    std::ofstream(dir + "/sent.xlsx") << "not really a workbook";
    // The opener answers a file it cannot read with a message.
    TestPushAnswer(kModalMessageBox, IDOK);
    TestClearLog();
    const std::string cmd =
        "GM_HEADLESS=1 '" + program + "' '" + dir + "/sent.xlsx' >/dev/null 2>&1; echo $? > '" + dir + "/rc' &";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    bool seen = false;
    // Waits far longer than any machine takes, ending as soon as it is seen.
    for (int i = 0; i < 12000 && !seen; ++i) {
        bool quit = false;
        int code = 0;
        TestPumpUntilIdle(&quit, &code);
        for (size_t k = 0; k < TestLogCount(); ++k)
            if (TestLogEntry(k)->text.find(u"Invalid data in input file") != std::u16string::npos) seen = true;
        if (OpenWorkbooks.count > before) seen = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_TRUE(seen) << "the sent file never reached the workbook opener";
    for (int i = 0; i < 15000 && !std::filesystem::exists(dir + "/rc"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream rc(dir + "/rc");
    int code = -1;
    rc >> code;
    EXPECT_EQ(code, 0); // the second instance ends after the hand-over
    InstanceStopListening();
    ClearFileFormats();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    FreeAppGlobals();
    MainWindow = nullptr;
    TestClearAnswers();
    TestResetWindowSystem(320, 240);
    if (oldRuntime != nullptr)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(dir);
}

} // namespace
