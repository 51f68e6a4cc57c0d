// The single-instance socket: a second start hands its command line to the
// running program, which receives it as WM_COPYDATA on its queue thread.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/instance.h"
#include "tests/platform/win_fixture.h"

namespace {

std::u16string received;
DWORD receivedBytes = 0;

LRESULT CopyDataProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        EXPECT_EQ(data->dwData, 0u);
        receivedBytes = data->cbData;
        received = static_cast<const char16_t*>(data->lpData);
        return TRUE;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct WinInstance : WinTest {
    std::string runtime;
    std::string oldRuntime;
    bool hadRuntime = false;
    void SetUp() override {
        WinTest::SetUp();
        PlatformReleaseClock();
        const char* old = getenv("XDG_RUNTIME_DIR");
        hadRuntime = old != nullptr;
        if (old != nullptr) oldRuntime = old;
        char tmpl[] = "/tmp/gm-run-XXXXXX";
        runtime = mkdtemp(tmpl);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        received.clear();
        receivedBytes = 0;
        RegisterRecording(u"GridmoorTest", 0, 0, CopyDataProc);
    }
    void TearDown() override {
        InstanceStopListening();
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(runtime);
        WinTest::TearDown();
    }
};

TEST_F(WinInstance, SecondStartHandsOverItsCommandLine) {
    CreateWindowExW(0, u"GridmoorTest", u"Gridmoor", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(InstanceStartOrForward(u"GridmoorTest", u""), 0); // the first one listens
    std::string path = InstanceSocketPath(u"GridmoorTest");
    EXPECT_EQ(path, runtime + "/GridmoorTest.sock");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);

    // The second instance runs on another thread here; it blocks until the
    // first has taken the text, so the queue must keep running meanwhile.
    int forwarded = -2;
    std::thread second(
        [&forwarded] { forwarded = InstanceStartOrForward(u"GridmoorTest", u"\\My Documents\\Bücher.xlsx"); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (received.empty() && std::chrono::steady_clock::now() < deadline) {
        PlatformWaitEvents(50);
        Pump();
    }
    second.join();
    EXPECT_EQ(forwarded, 1);
    EXPECT_EQ(received, u"\\My Documents\\Bücher.xlsx");
    EXPECT_EQ(receivedBytes, DWORD((received.size() + 1) * 2));
}

// A raw client of the socket, connected and owned by the test.
int ConnectRaw(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Pumps the queue until the text arrives, or gives up after a time far
// above any machine's.
void PumpUntilReceived() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (received.empty() && std::chrono::steady_clock::now() < deadline) {
        PlatformWaitEvents(50);
        TestPumpUntilIdle(nullptr, nullptr);
    }
}

TEST_F(WinInstance, BrokenOrSlowSendersLeaveTheProgramRunning) {
    CreateWindowExW(0, u"GridmoorTest", u"Gridmoor", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(InstanceStartOrForward(u"GridmoorTest", u""), 0);
    const std::string path = InstanceSocketPath(u"GridmoorTest");

    // A sender that closes before reading the acknowledgement: the text is
    // still taken and the program is not killed by SIGPIPE.
    int gone = ConnectRaw(path);
    ASSERT_GE(gone, 0);
    ASSERT_EQ(write(gone, "first", 5), 5);
    close(gone);
    PumpUntilReceived();
    EXPECT_EQ(received, u"first");

    // A silent sender keeps its connection open past the sender timeout; a
    // new start meanwhile still reaches the running program, and the socket
    // stays where it is.
    received.clear();
    int silent = ConnectRaw(path);
    ASSERT_GE(silent, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    int forwarded = -2;
    std::thread second([&forwarded] { forwarded = InstanceSendToRunning(u"GridmoorTest", u"second"); });
    PumpUntilReceived();
    second.join();
    close(silent);
    EXPECT_EQ(forwarded, 1);
    EXPECT_EQ(received, u"second");
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(WinInstance, ASecondStartNeverRemovesALiveOwnersSocket) {
    // A running program whose socket never answers: the lock beside it is
    // held, so a start keeps trying and leaves the socket alone.
    const std::string other = InstanceSocketPath(u"OtherClass");
    int owner = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, other.c_str(), other.size() + 1);
    ASSERT_EQ(bind(owner, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(listen(owner, 8), 0);
    int lock = open((other + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    struct stat before;
    ASSERT_EQ(stat(other.c_str(), &before), 0);
    EXPECT_EQ(InstanceStartOrForward(u"OtherClass", u"x"), -1);
    struct stat still;
    ASSERT_EQ(stat(other.c_str(), &still), 0);
    EXPECT_EQ(still.st_ino, before.st_ino);
    close(lock);
    close(owner);
}

TEST_F(WinInstance, AStaleSocketFileDoesNotBlockStartUp) {
    std::string path = InstanceSocketPath(u"GridmoorTest");
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(InstanceSendToRunning(u"GridmoorTest", u"x"), 0);
    EXPECT_EQ(InstanceStartOrForward(u"GridmoorTest", u""), 0);
}

TEST_F(WinInstance, WithoutARuntimeFolderAPrivateOneIsUsed) {
    unsetenv("XDG_RUNTIME_DIR");
    // Without a runtime folder the fallback is a private folder in /tmp.
    std::string path = InstanceSocketPath(u"Grid/moor");
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find("/Grid_moor.sock"), std::string::npos);
    setenv("XDG_RUNTIME_DIR", "relative/path", 1);
    EXPECT_EQ(InstanceSocketPath(u"GridmoorTest").find("relative"), std::string::npos);
}

} // namespace
