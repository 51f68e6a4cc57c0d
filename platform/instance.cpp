// The single-instance socket; the rules are stated in instance.h.  A
// listener thread accepts senders and queues their texts; the queue's
// thread hands them to the main window as WM_COPYDATA.
#include "platform/instance.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/utf8.h"
#include "platform/window.h"

namespace {

constexpr size_t kMaxCommandBytes = 64 * 1024;
constexpr int kPeerTimeoutMs = 2000;

std::mutex pendingMutex;
std::deque<std::u16string> pending;
std::atomic<bool> havePending{false};
std::u16string listenClass;
std::string listenPath;
int listenFd = -1;
int stopPipe[2] = {-1, -1};
std::thread listener;

// A folder only this user can enter, or "".
std::string RuntimeFolder() {
    std::string dir;
    const char* xdg = getenv("XDG_RUNTIME_DIR");
    bool own = false;
    if (xdg != nullptr && *xdg == '/') {
        dir = xdg;
    } else {
        dir = "/tmp/gridmoor-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        own = true;
    }
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return "";
    if (own && (st.st_mode & 077) != 0) return "";
    return dir;
}

bool MakeAddress(const std::string& path, sockaddr_un* addr) {
    if (path.empty() || path.size() >= sizeof(addr->sun_path)) return false;
    memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsUs(int fd) {
    ucred cred{};
    socklen_t len = sizeof(cred);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == getuid();
}

// Reads the whole text until the sender closes its side; false when it is
// too long or too slow.
bool ReadAll(int fd, std::string* out) {
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kPeerTimeoutMs) <= 0) return false;
        ssize_t n = read(fd, buf, sizeof(buf));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (out->size() + size_t(n) > kMaxCommandBytes) return false;
        out->append(buf, size_t(n));
    }
}

void ServeOne(int fd) {
    std::string text;
    if (PeerIsUs(fd) && ReadAll(fd, &text)) {
        {
            std::lock_guard<std::mutex> lock(pendingMutex);
            pending.push_back(Utf8ToUtf16(text));
            havePending.store(true);
        }
        PlatformWakeLoop();
        char ack = '1';
        ssize_t ignored = write(fd, &ack, 1);
        (void)ignored;
    }
    close(fd);
}

void ListenLoop(int fd, int stopFd) {
    for (;;) {
        pollfd p[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (p[1].revents) return;
        if (p[0].revents & POLLIN) {
            int c = accept(fd, nullptr, nullptr);
            if (c >= 0) ServeOne(c);
        }
    }
}

std::string SafeName(LPCWSTR windowClass) {
    std::string name = Utf16ToUtf8(windowClass);
    for (char& ch : name)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) ch = '_';
    return name.empty() ? std::string("_") : name;
}

} // namespace

std::string InstanceSocketPath(LPCWSTR windowClass) {
    std::string dir = RuntimeFolder();
    if (dir.empty()) return "";
    return dir + "/" + SafeName(windowClass) + ".sock";
}

int InstanceSendToRunning(LPCWSTR windowClass, LPCWSTR commandLine) {
    sockaddr_un addr;
    if (!MakeAddress(InstanceSocketPath(windowClass), &addr)) return 0;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(fd);
        return 0;
    }
    std::string text = Utf16ToUtf8(commandLine);
    size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            return 0;
        }
        sent += size_t(n);
    }
    shutdown(fd, SHUT_WR);
    char ack = 0;
    pollfd p{fd, POLLIN, 0};
    bool taken = poll(&p, 1, kPeerTimeoutMs) > 0 && read(fd, &ack, 1) == 1 && ack == '1';
    close(fd);
    return taken ? 1 : 0;
}

int InstanceStartOrForward(LPCWSTR windowClass, LPCWSTR commandLine) {
    if (InstanceSendToRunning(windowClass, commandLine)) return 1;
    std::string path = InstanceSocketPath(windowClass);
    sockaddr_un addr;
    if (!MakeAddress(path, &addr)) return -1;
    InstanceStopListening();
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Nobody answered: a socket file left there is stale.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return InstanceSendToRunning(windowClass, commandLine) ? 1 : -1;
    }
    if (pipe2(stopPipe, O_CLOEXEC) != 0) {
        close(fd);
        unlink(path.c_str());
        return -1;
    }
    listenFd = fd;
    listenPath = path;
    listenClass = windowClass;
    listener = std::thread(ListenLoop, fd, stopPipe[0]);
    static bool stopAtExit = false;
    if (!stopAtExit) {
        stopAtExit = true;
        atexit(InstanceStopListening);
    }
    return 0;
}

void InstanceStopListening() {
    if (listenFd < 0) return;
    char stop = 1;
    ssize_t ignored = write(stopPipe[1], &stop, 1);
    (void)ignored;
    if (listener.joinable()) listener.join();
    close(listenFd);
    close(stopPipe[0]);
    close(stopPipe[1]);
    unlink(listenPath.c_str());
    listenFd = -1;
    stopPipe[0] = stopPipe[1] = -1;
    listenPath.clear();
}

void InstanceDeliverPending() {
    if (!havePending.load()) return;
    for (;;) {
        std::u16string text;
        {
            std::lock_guard<std::mutex> lock(pendingMutex);
            if (pending.empty()) {
                havePending.store(false);
                return;
            }
            text = std::move(pending.front());
            pending.pop_front();
        }
        HWND target = FindWindowW(listenClass.c_str(), nullptr);
        if (target == nullptr) continue;
        COPYDATASTRUCT data{0, DWORD((text.size() + 1) * 2), text.data()};
        SendMessageW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
}
