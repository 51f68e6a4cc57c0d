// Web requests against a small HTTP server on 127.0.0.1 that the test runs
// on a thread of its own.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/handle.h"
#include "platform/internet.h"

namespace {

// Answers one request with a fixed reply and keeps what it was sent.
struct TinyServer {
    // -1 means there is no socket for Stop to close.
    int listener = -1;
    int port = 0;
    // Filled by the server thread without a lock, so read it only after Stop has joined the
    // thread.
    std::string request;
    std::string reply;
    std::thread thread;

    bool Start(std::string body, const char* status = "200 OK") {
        reply = "HTTP/1.1 " + std::string(status) + "\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        listener = socket(AF_INET, SOCK_STREAM, 0);
        if (listener < 0) return false;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) return false;
        // The address asked for port 0, so the system picked a free port, and it is read back
        // here.
        socklen_t len = sizeof(addr);
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        // Listening starts before Start returns, so a client can connect even if the thread has
        // not reached accept yet.
        if (listen(listener, 1) != 0) return false;
        // The thread uses this object, so the object must stay in place until Stop. Destroying a
        // std::thread that is still joinable terminates the process.
        thread = std::thread([this] {
            int c = accept(listener, nullptr, nullptr);
            if (c < 0) return;
            char buf[4096];
            // The headers may arrive in several pieces; the blank line marks their end.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(c, buf, sizeof(buf), 0);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            size_t sent = 0;
            // send may take only part of the data. MSG_NOSIGNAL turns a closed connection into an
            // error instead of a fatal SIGPIPE.
            while (sent < reply.size()) {
                ssize_t n = send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
            close(c);
        });
        return true;
    }
    // Joins before closing, because the thread accepts on the listener. It waits until the thread
    // has served its one client, so it blocks if nobody ever connects.
    void Stop() {
        if (thread.joinable()) thread.join();
        if (listener >= 0) close(listener);
    }
    std::u16string Url(const char* path) const {
        std::string u = "http://127.0.0.1:" + std::to_string(port) + path;
        // Widens byte by byte, which is right for ASCII paths only.
        return std::u16string(u.begin(), u.end());
    }
};

struct InternetTest : ::testing::Test {
    void SetUp() override {
        // The local server is reached directly whatever proxy the machine has.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        PlatformSetInternetTimeout(10000);
    }
    // A successful read of 0 bytes marks the end. A failed read ends the loop too, so an error
    // midway shows up as a short body. Only reads that brought data are counted.
    static std::string ReadAll(HINTERNET request, int* reads) {
        std::string out;
        char buf[2048];
        DWORD got = 0;
        *reads = 0;
        while (InternetReadFile(request, buf, sizeof(buf), &got) && got > 0) {
            out.append(buf, got);
            ++*reads;
        }
        return out;
    }
};

TEST_F(InternetTest, FetchesAReplyInPiecesOfAtMostTheSizeAsked) {
    TinyServer server;
    std::string body(5000, 'x');
    // An e-acute as two UTF-8 bytes, expected back unchanged, plus two letters: the body is 5004
    // bytes long.
    body += "\xC3\xA9nd";
    ASSERT_TRUE(server.Start(body));
    HINTERNET session = InternetOpenW(u"Gridmoor", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);
    HINTERNET request = InternetOpenUrlW(session, server.Url("/rates?x=1").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(request, nullptr) << GetLastError();
    int reads = 0;
    EXPECT_EQ(ReadAll(request, &reads), body);
    // 2048 + 2048 + 908 bytes.
    EXPECT_EQ(reads, 3);
    EXPECT_TRUE(InternetCloseHandle(request));
    EXPECT_TRUE(InternetCloseHandle(session));
    server.Stop();
    // rfind from position 0 tests for a prefix; the query string has to survive in the request
    // line.
    EXPECT_EQ(server.request.rfind("GET /rates?x=1 HTTP/1.1\r\n", 0), 0u) << server.request;
    EXPECT_NE(server.request.find("User-Agent: Gridmoor\r\n"), std::string::npos);
}

// An HTTP error status does not make the open fail: the handle is valid and the body reads as
// usual.
TEST_F(InternetTest, ServerErrorsAreReadLikeAnyReply) {
    TinyServer server;
    ASSERT_TRUE(server.Start("missing", "404 Not Found"));
    HINTERNET session = InternetOpenW(u"Gridmoor", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    HINTERNET request = InternetOpenUrlW(session, server.Url("/").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(request, nullptr);
    int reads = 0;
    EXPECT_EQ(ReadAll(request, &reads), "missing");
    InternetCloseHandle(request);
    InternetCloseHandle(session);
    server.Stop();
}

TEST_F(InternetTest, RefusesOtherSchemesAndUnreachableHosts) {
    HINTERNET session = InternetOpenW(u"Gridmoor", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    EXPECT_EQ(InternetOpenUrlW(session, u"file:///etc/passwd", nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_UNRECOGNIZED_SCHEME);
    EXPECT_EQ(InternetOpenUrlW(session, u"not a url", nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INVALID_URL);
    // A port nobody listens on.
    TinyServer closed;
    ASSERT_TRUE(closed.Start(""));
    int port = closed.port;
    // Wakes the thread blocked in accept, which then fails and lets the thread end; without this
    // the join in Stop could wait forever.
    shutdown(closed.listener, SHUT_RDWR);
    close(closed.listener);
    // Keeps Stop from closing the same descriptor number again.
    closed.listener = -1;
    closed.Stop();
    std::string u = "http://127.0.0.1:" + std::to_string(port) + "/";
    EXPECT_EQ(InternetOpenUrlW(session, std::u16string(u.begin(), u.end()).c_str(), nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CANNOT_CONNECT);
    // Starts nonzero to show that the failed read sets the count to 0. The session handle is no
    // request, so there is nothing to read from it.
    DWORD got = 7;
    EXPECT_FALSE(InternetReadFile(session, nullptr, 0, &got));
    EXPECT_EQ(got, 0u);
    InternetCloseHandle(session);
}

} // namespace
