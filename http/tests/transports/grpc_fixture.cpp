/*
 * Test helpers for the gRPC transport tests. RecordingSink stores each stream callback under one
 * mutex and signals a condition variable, so the test thread can block in waitOpened or waitClosed
 * until the transport's thread reports, for up to kWait. freePort asks the kernel for an unused
 * loopback port. ServerProcess spawns an outside program, and waitListening polls that program's
 * port until it accepts connections, which a test must see before it connects.
 */
#include "transports/grpc_fixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace kelvane::http::testing {

namespace {
// Bound for every wait in this file: the two sink waits and the connect polling in waitListening.
constexpr auto kWait = std::chrono::seconds(10);
}

void RecordingSink::opened() {
    std::lock_guard lock(mutex_);
    ++opened_;
    // notify_all, so a thread waiting in either waitOpened or waitClosed re-checks its own
    // predicate.
    changed_.notify_all();
}

void RecordingSink::message(std::string_view body) {
    std::lock_guard lock(mutex_);
    messages_.emplace_back(body);
    changed_.notify_all();
}

void RecordingSink::closed(int code, std::string_view message) {
    std::lock_guard lock(mutex_);
    ++closed_;
    code_ = code;
    // Copied into a std::string, since the view need not outlive the call.
    sentence_ = std::string(message);
    changed_.notify_all();
}

bool RecordingSink::waitOpened() {
    std::unique_lock lock(mutex_);
    // The predicate is checked before waiting, so a call made after opened() returns true at once;
    // false means ten seconds passed without an open.
    return changed_.wait_for(lock, kWait, [&] { return opened_ > 0; });
}

bool RecordingSink::waitClosed() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWait, [&] { return closed_ > 0; });
}

int RecordingSink::openedCount() {
    std::lock_guard lock(mutex_);
    return opened_;
}

int RecordingSink::closedCount() {
    std::lock_guard lock(mutex_);
    return closed_;
}

int RecordingSink::code() {
    std::lock_guard lock(mutex_);
    return code_;
}

std::string RecordingSink::sentence() {
    std::lock_guard lock(mutex_);
    return sentence_;
}

std::vector<std::string> RecordingSink::messages() {
    std::lock_guard lock(mutex_);
    return messages_;
}

// Binding with port 0 lets the kernel pick a port; getsockname reads back the choice, for example
// 41237, which is returned after the socket is closed.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // posix_spawnp takes char* const[], so the pointers are cast; they stay valid because
    // arguments outlives the call, and the list must end with nullptr.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output and input go to /dev/null; standard error is inherited
    // unchanged.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // posix_spawnp searches PATH for argv[0]; on failure pid_ becomes -1, so the destructor and
    // waitListening both skip the process.
    if (::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ServerProcess::~ServerProcess() {
    // Otherwise SIGTERM is sent, then waitpid reaps the child before the object is gone.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

bool ServerProcess::waitListening(int port) {
    if (pid_ <= 0) return false;
    const auto until = std::chrono::steady_clock::now() + kWait;
    // A fresh socket is used for each attempt, retried every 20 ms; a successful connect() is the
    // only sign of readiness.
    while (std::chrono::steady_clock::now() < until) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (up) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace kelvane::http::testing
