// A small HTTP server on 127.0.0.1 for the online functions' tests.  It
// answers one connection after another on a thread of its own, records
// every request target and can hold its answers back until the test opens
// the gate, so that a request stays pending as long as a test needs.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Serves canned replies from the one thread that Start launches and Stop joins. Serve accepts a
// connection, reads up to the blank line that ends the headers, logs the target, waits for the
// gate and then looks up the route. Because connections are taken in turn, a closed gate holds the
// first request and leaves later ones in the listen backlog, not yet logged. mutex_ guards the
// routes, the log and the gate flag, which the test and the thread share. Base and Url need a
// successful Start, which fills in the port.
class LocalHttpServer {
  public:
    struct Answer {
        std::string status;
        std::string body;
    };

    ~LocalHttpServer() { Stop(); }

    bool Start() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) return false;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) return false;
        // The port was left at zero, so the kernel picked a free one; getsockname reads it back
        // for Base.
        socklen_t len = sizeof(addr);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (listen(listener_, 16) != 0) return false;
        thread_ = std::thread([this] { Serve(); });
        return true;
    }

    void Stop() {
        stopping_ = true;
        // The wait at the gate does not look at stopping_, so a thread held there would never end
        // and the join would hang unless the gate opens first.
        OpenGate();
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
        listener_ = -1;
    }

    // The answer for a path (the target without its query).
    void Route(const std::string& path, std::string body, std::string status = "200 OK") {
        std::lock_guard<std::mutex> hold(mutex_);
        routes_[path] = Answer{std::move(status), std::move(body)};
    }
    void CloseGate() {
        std::lock_guard<std::mutex> hold(mutex_);
        gateOpen_ = false;
    }
    void OpenGate() {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            gateOpen_ = true;
        }
        gate_.notify_all();
    }
    std::vector<std::string> Targets() {
        std::lock_guard<std::mutex> hold(mutex_);
        return targets_;
    }
    // Waits until n requests have arrived (the server has read them).
    bool WaitForRequests(size_t n, int milliseconds = 5 * 60 * 1000) {
        std::unique_lock<std::mutex> hold(mutex_);
        // The predicate is tested before sleeping, so requests logged earlier count too. The
        // result is false if the time runs out first.
        return arrived_.wait_for(hold, std::chrono::milliseconds(milliseconds), [&] { return targets_.size() >= n; });
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::u16string Url(const std::string& target) const {
        const std::string u = Base() + target;
        // Widens byte by byte, which is right for ASCII targets.
        return std::u16string(u.begin(), u.end());
    }

  private:
    void Serve() {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms limit lets the loop notice stopping_ when no client connects.
            if (poll(&p, 1, 20) <= 0) continue;
            const int c = accept(listener_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[4096];
            // The blank line may be split between two reads, so the search covers all the text
            // gathered so far.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(c, buf, sizeof(buf), 0);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            std::string target;
            const size_t sp = request.find(' ');
            // "GET /a?b=1 HTTP/1.1" gives "/a?b=1", the text between the first two spaces.
            if (sp != std::string::npos) target = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
            Answer answer{"404 Not Found", "not found"};
            {
                std::unique_lock<std::mutex> hold(mutex_);
                // Logged before the gate, so WaitForRequests can return while the answer is still
                // held.
                targets_.push_back(target);
                arrived_.notify_all();
                gate_.wait(hold, [&] { return gateOpen_; });
                // "/a?b=1" looks up "/a". The lookup follows the gate, so a route set during the
                // hold still applies.
                auto it = routes_.find(target.substr(0, target.find('?')));
                if (it != routes_.end()) answer = it->second;
            }
            const std::string reply = "HTTP/1.1 " + answer.status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                      std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                                      answer.body;
            size_t sent = 0;
            while (sent < reply.size()) {
                // send may take part of the reply, hence the loop. MSG_NOSIGNAL turns a client
                // that has hung up into an error return instead of a SIGPIPE that would end the
                // test process.
                const ssize_t n = send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
            close(c);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable gate_;
    std::condition_variable arrived_;
    bool gateOpen_ = true;
    std::map<std::string, Answer> routes_;
    std::vector<std::string> targets_;
};
