#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelvane::http::testing {

// A bare HTTP/1.1 peer on 127.0.0.1 that keeps every request byte for byte and answers each connection
// once with the same prepared bytes, then closes it. With `hold` set it answers only after `release`.
class RawServer {
public:
    explicit RawServer(std::string reply, bool hold = false);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    // Lets held answers go out.
    void release();
    // Waits until `count` connections have ended on this side.
    void waitForEnded(int count);

    int connections() const { return connections_.load(); }
    std::vector<std::string> requests() const;
    // The one request received, split at the blank line.
    std::string head() const;
    std::string body() const;

private:
    void serve();
    void answer(int fd);

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int ended_ = 0;
    std::vector<std::string> requests_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

// A complete answer with a body and its length.
std::string reply(int status, const std::string& reason, const std::string& body,
                  const std::string& extraHeaders = "");

}  // namespace kelvane::http::testing
