/*
 * Runs a loopback HTTP peer for tests. An acceptor thread polls the listener and gives each
 * connection its own worker, which reads one request (headers up to the blank line plus
 * Content-Length bytes), records it and then sends the prepared reply. Workers share requests_,
 * held_ and ended_ under mutex_, and changed_ wakes both held workers and callers of waitForEnded.
 * The destructor joins the acceptor before the workers, so workers_ has stopped growing when it is
 * walked.
 */
#include "raw_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kelvane::http::testing {
namespace {

// Lowers a copy so the match ignores case. The leading CRLF keeps the request line out of the
// match, and 17 is the length of the searched text, so strtoull starts just after the colon and
// skips spaces. With no such header the result is 0.
std::size_t contentLength(const std::string& head) {
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const auto at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    return std::strtoull(lower.c_str() + at + 17, nullptr, 10);
}

}  // namespace

// The zero-filled address has port 0, so the kernel picks a port, which getsockname then reads
// back. A bind or listen failure aborts. The acceptor starts last, once port_ is set.
RawServer::RawServer(std::string reply, bool hold) : reply_(std::move(reply)), held_(hold) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0)
        std::abort();
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { serve(); });
}

RawServer::~RawServer() {
    // release wakes any held worker so that it can finish; otherwise the join of workers below
    // would never return.
    stopping_ = true;
    release();
    acceptor_.join();
    ::close(listener_);
    for (auto& worker : workers_) worker.join();
}

std::string RawServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RawServer::release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

void RawServer::waitForEnded(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ended_ >= count; });
}

std::vector<std::string> RawServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string RawServer::head() const {
    const auto all = requests();
    if (all.size() != 1) return "(" + std::to_string(all.size()) + " requests)";
    return all[0].substr(0, all[0].find("\r\n\r\n") + 4);
}

std::string RawServer::body() const {
    const auto all = requests();
    if (all.size() != 1) return "(" + std::to_string(all.size()) + " requests)";
    return all[0].substr(all[0].find("\r\n\r\n") + 4);
}

void RawServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms timeout lets the loop notice stopping_ even when no connection comes.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        ++connections_;
        workers_.emplace_back([this, fd] { answer(fd); });
    }
}

void RawServer::answer(int fd) {
    std::string received;
    char buffer[65536];
    std::size_t wanted = std::string::npos;
    // wanted stays npos until the blank line is seen, then becomes header end plus four plus the
    // body length. For example, a blank line at 40 and Content-Length 5 give 49.
    while (wanted == std::string::npos || received.size() < wanted) {
        pollfd readable{fd, POLLIN, 0};
        // A timeout ends the read only while stopping. An error or a peer close (recv <= 0) also
        // ends it, and whatever has arrived is still recorded.
        if (::poll(&readable, 1, 20) == 0) {
            if (stopping_) break;
            continue;
        }
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
        const auto end = received.find("\r\n\r\n");
        if (wanted == std::string::npos && end != std::string::npos)
            wanted = end + 4 + contentLength(received.substr(0, end + 2));
    }
    {
        std::unique_lock lock(mutex_);
        requests_.push_back(received);
        // The request is stored before the wait, so requests() already shows a held request while
        // its answer waits for release.
        changed_.wait(lock, [&] { return !held_; });
    }
    ::send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    // Lets the client read the answer before the connection goes.
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
    {
        std::lock_guard lock(mutex_);
        // ended_ is a running total, and waitForEnded compares against it.
        ++ended_;
    }
    changed_.notify_all();
}

std::string reply(int status, const std::string& reason, const std::string& body,
                  const std::string& extraHeaders) {
    // extraHeaders is placed as-is before Connection, so each header in it must end with CRLF. For
    // example, reply(200, "OK", "hi") carries Content-Length: 2.
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nContent-Type: text/plain\r\n" +
           extraHeaders + "Connection: close\r\n\r\n" + body;
}

}  // namespace kelvane::http::testing
