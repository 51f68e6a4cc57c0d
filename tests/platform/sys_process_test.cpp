// Processes, desktop hand-offs and dynamic libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dynlib.h"
#include "platform/folder.h"
#include "platform/process.h"
#include "sys_fixture.h"

namespace {

// Checks the process layer through its device-style calls: command line splitting, child processes
// run by the host's sh, desktop hand-offs and dynamic libraries. The hand-off tests turn shell
// interaction off and clear the recorded log, then act and read that log back, so no desktop is
// needed. Shell mode, log, file root, resource folder and special folders are state shared by the
// whole process, so a test that changes one puts it back at its end.
TEST(CommandLine, SplitsByTheDeviceQuotingRules) {
    using V = std::vector<std::u16string>;
    struct Case {
        const char16_t* line;
        V args;
    };
    // Quotes group text but do not split it, so they may open in the middle of a word. Inside
    // quotes a doubled quote stands for one: in the third case the final three are one literal
    // quote and then the closing one. A blank line yields no arguments, while an empty quoted pair
    // yields one empty argument.
    const Case cases[] = {
        {u"a b  c", V{u"a", u"b", u"c"}},
        {u"\"two words\" x", V{u"two words", u"x"}},
        {u"\"say \"\"hi\"\"\"", V{u"say \"hi\""}},
        {u"pre\"fix mid\"post", V{u"prefix midpost"}},
        {u"  ", V{}},
        {u"\"\"", V{u""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args);
}

TEST(Processes, StartWaitAndExitCode) {
    // The line holds arguments only, since the program is named separately. It is a writable array
    // because CreateProcessW takes a non-const pointer. The quotes keep "exit 3" as one argument
    // for -c.
    char16_t args[] = u"-c \"exit 3\"";
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(u"sh", args, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &pi));
    EXPECT_GT(pi.dwProcessId, 0u);
    // Far above any machine's time: the wait ends when the process does.
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 5 * 60 * 1000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
    EXPECT_EQ(code, 3u);
    EXPECT_TRUE(CloseHandle(pi.hProcess));
    EXPECT_TRUE(CloseHandle(pi.hThread));

    PROCESS_INFORMATION none{};
    EXPECT_FALSE(CreateProcessW(u"gridmoor-no-such-program", nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                nullptr, &none));
    // Read straight after the failing call, before another call can replace the error.
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(Processes, HandlesClosedAtOnceStillReapTheChild) {
    char16_t args[] = u"-c true";
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(u"sh", args, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &pi));
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
}

TEST(ShellExecute, HeadlessRunsRecordAndStartNothing) {
    PlatformSetShellInteractive(0);
    PlatformClearShellHandOffs();
    PlatformSetFileRoot("/srv/device");
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.lpFile = u"https://example.org/a?b=1";
    info.nShow = 1;
    EXPECT_TRUE(ShellExecuteExW(&info));
    // A hand-off yields no process, so callers have no handle to wait on.
    EXPECT_EQ(info.hProcess, nullptr);
    info.lpFile = u"\\Docs\\Book1.xlsx";
    info.lpParameters = u"-x";
    EXPECT_TRUE(ShellExecuteExW(&info));
    // An empty name fails and must leave no record: four calls are made but three entries are
    // expected, which puts "-rf" at index 2.
    info.lpFile = u"";
    EXPECT_FALSE(ShellExecuteExW(&info));
    info.lpFile = u"-rf"; // a relative name is taken from the root, never as an option
    EXPECT_TRUE(ShellExecuteExW(&info));
    const std::vector<ShellHandOff>& log = PlatformShellHandOffs();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].file, u"https://example.org/a?b=1");
    EXPECT_EQ(log[0].target, "https://example.org/a?b=1");
    EXPECT_EQ(log[0].show, 1);
    EXPECT_EQ(log[1].target, "/srv/device/Docs/Book1.xlsx");
    EXPECT_EQ(log[1].parameters, u"-x");
    EXPECT_EQ(log[2].target, "/srv/device/-rf");
    PlatformClearShellHandOffs();
    EXPECT_TRUE(PlatformShellHandOffs().empty());
    PlatformSetFileRoot("/");
    PlatformSetShellInteractive(-1);
}

TEST(ShellExecute, TheHelpViewerOpensTheHelpFileAtItsAnchor) {
    PlatformSetShellInteractive(0);
    PlatformClearShellHandOffs();
    PlatformSetResourceFolder("/opt/gridmoor/resources");
    char16_t line[] = u"file:GmrHelp.htm#Main_Contents";
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(u"peghelp.exe", line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &pi));
    // A zero timeout succeeds only if the handle is already signalled, so a caller that waits for
    // the viewer returns at once.
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), WAIT_OBJECT_0);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    ASSERT_EQ(PlatformShellHandOffs().size(), 1u);
    // The name after "file:" is joined to the resources folder, and the anchor stays at the end of
    // the resulting URL.
    EXPECT_EQ(PlatformShellHandOffs()[0].target, "file:///opt/gridmoor/resources/GmrHelp.htm#Main_Contents");
    // Only a file of the resources folder.
    char16_t escape[] = u"file:..\\..\\etc\\passwd";
    // The parent steps lead out of the resources folder, so the call must fail and the log must
    // stay at one entry.
    EXPECT_FALSE(
        CreateProcessW(u"\\Windows\\PEGHELP.EXE", escape, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &pi));
    EXPECT_EQ(PlatformShellHandOffs().size(), 1u);
    PlatformSetResourceFolder(nullptr);
    PlatformClearShellHandOffs();
    PlatformSetShellInteractive(-1);
}

TEST(DynamicLibraries, HostLibrariesAndTheBuiltInShell) {
    HMODULE libm = LoadLibraryW(u"libm.so.6");
    ASSERT_NE(libm, nullptr) << PlatformLastLoaderError();
    using Unary = double (*)(double);
    // The returned address carries no signature, so the cast must match the real function exactly.
    auto cosine = reinterpret_cast<Unary>(GetProcAddressW(libm, u"cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(GetProcAddressW(libm, u"no_such_function"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(FreeLibrary(libm));
    EXPECT_EQ(LoadLibraryW(u"\\no\\such\\library.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);

    // The device shell library is found by name, with its folder functions.
    HMODULE shell = LoadLibraryW(u"CESHELL.DLL");
    ASSERT_NE(shell, nullptr);
    using Location = LONG (*)(HWND, int, LPITEMIDLIST*);
    using PathOf = BOOL (*)(LPCITEMIDLIST, LPWSTR);
    auto location = reinterpret_cast<Location>(GetProcAddressW(shell, u"SHGetSpecialFolderLocation"));
    auto path = reinterpret_cast<PathOf>(GetProcAddressW(shell, u"SHGetPathFromIDList"));
    ASSERT_NE(location, nullptr);
    ASSERT_NE(path, nullptr);
    // Pinning the folder keeps the expected path independent of the account that runs the test.
    PlatformSetSpecialFolder(CSIDL_PERSONAL, "/home/ada/Documents");
    LPITEMIDLIST list = nullptr;
    ASSERT_EQ(location(nullptr, CSIDL_PERSONAL, &list), 0);
    // The path function is given no buffer length, so the caller must supply MAX_PATH characters.
    char16_t buf[MAX_PATH];
    EXPECT_TRUE(path(list, buf));
    EXPECT_EQ(std::u16string(buf), u"\\home\\ada\\Documents");
    // The item list belongs to the caller, who frees it once the path has been read.
    ILFree(list);
    PlatformSetSpecialFolder(CSIDL_PERSONAL, nullptr);
    EXPECT_EQ(GetProcAddressW(shell, u"Nothing"), nullptr);
    EXPECT_TRUE(FreeLibrary(shell));
    // A device path in lower case finds the built-in library too, not just the bare upper-case
    // name.
    EXPECT_NE(LoadLibraryW(u"\\Windows\\ceshell.dll"), nullptr);
}

} // namespace
