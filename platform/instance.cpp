// The single-instance socket; the rules are stated in instance.h.  A
// listener thread accepts senders and queues their texts; the queue's
// thread hands them to the main window as WM_COPYDATA.
#include "platform/instance.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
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
constexpr size_t kMaxClients = 16;
// How long a new start keeps trying a running program that holds the
// socket but has not answered yet.
constexpr int kLiveOwnerWaitMs = 10000;

std::mutex pendingMutex;
std::deque<std::u16string> pending;
std::atomic<bool> havePending{false};
std::u16string listenClass;
std::string listenPath;
int listenFd = -1;
int lockFd = -1;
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

// One sender being served: the text so far and when it must be complete.
struct Client {
    int fd;
    std::string text;
    std::chrono::steady_clock::time_point deadline;
};

// Reads what has arrived; 1 when the sender has closed its side (the text is
// complete), 0 to wait for more, -1 when the sender is broken or too long.
int ReadSome(Client* c) {
    char buf[4096];
    for (;;) {
        ssize_t n = recv(c->fd, buf, sizeof(buf), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
        if (n == 0) return 1;
        if (c->text.size() + size_t(n) > kMaxCommandBytes) return -1;
        c->text.append(buf, size_t(n));
    }
}

// Queues a complete text and acknowledges it. A sender that has gone
// away before reading the acknowledgement is simply gone: the write never
// raises SIGPIPE.
void Deliver(Client* c) {
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        pending.push_back(Utf8ToUtf16(c->text));
        havePending.store(true);
    }
    PlatformWakeLoop();
    char ack = '1';
    ssize_t ignored = send(c->fd, &ack, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)ignored;
}

// Serves every sender at once, so one slow or silent sender never keeps
// the others (or a new start) waiting.
void ListenLoop(int fd, int stopFd) {
    std::vector<Client> clients;
    for (;;) {
        std::vector<pollfd> p;
        p.push_back({fd, POLLIN, 0});
        p.push_back({stopFd, POLLIN, 0});
        int timeout = -1;
        const auto now = std::chrono::steady_clock::now();
        for (const Client& c : clients) {
            p.push_back({c.fd, POLLIN, 0});
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now).count();
            const int ms = left < 0 ? 0 : int(left) + 1;
            if (timeout < 0 || ms < timeout) timeout = ms;
        }
        if (poll(p.data(), nfds_t(p.size()), timeout) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (p[1].revents) break;
        const auto after = std::chrono::steady_clock::now();
        for (size_t i = clients.size(); i-- > 0;) {
            Client& c = clients[i];
            int state = 0;
            if (p[i + 2].revents != 0) state = ReadSome(&c);
            if (state == 0 && after >= c.deadline) state = -1;
            if (state == 0) continue;
            if (state == 1) Deliver(&c);
            close(c.fd);
            clients.erase(clients.begin() + std::ptrdiff_t(i));
        }
        if (p[0].revents & POLLIN) {
            int c = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            if (clients.size() >= kMaxClients || !PeerIsUs(c)) {
                close(c);
                continue;
            }
            clients.push_back({c, std::string(), after + std::chrono::milliseconds(kPeerTimeoutMs)});
        }
    }
    for (const Client& c : clients) close(c.fd);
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

// The owner's lock beside the socket: held for as long as a program
// listens there, so a new start can tell a live owner from a stale file.
// Returns the locked descriptor, or -1 when a live program holds it.
static int TakeOwnerLock(const std::string& socketPath) {
    const std::string lockPath = socketPath + ".lock";
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int InstanceStartOrForward(LPCWSTR windowClass, LPCWSTR commandLine) {
    if (InstanceSendToRunning(windowClass, commandLine)) return 1;
    std::string path = InstanceSocketPath(windowClass);
    sockaddr_un addr;
    if (!MakeAddress(path, &addr)) return -1;
    InstanceStopListening();
    int lock = TakeOwnerLock(path);
    if (lock < 0) {
        // A live program owns the socket but was slow to answer: keep
        // trying it, and never take its socket away.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLiveOwnerWaitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (InstanceSendToRunning(windowClass, commandLine)) return 1;
            lock = TakeOwnerLock(path);
            if (lock >= 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (lock < 0) return -1;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        close(lock);
        return -1;
    }
    // Nobody holds the lock: a socket file left there is stale.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 8) != 0) {
        close(fd);
        close(lock);
        return InstanceSendToRunning(windowClass, commandLine) ? 1 : -1;
    }
    if (pipe2(stopPipe, O_CLOEXEC) != 0) {
        close(fd);
        unlink(path.c_str());
        close(lock);
        return -1;
    }
    listenFd = fd;
    lockFd = lock;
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
    // The socket goes before the lock, so a start that takes the lock
    // finds no live socket to remove.
    close(lockFd);
    lockFd = -1;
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
