/*
 * Helpers for tests that run other programs. It finds loopback ports, and Peer starts a program
 * with posix_spawnp, feeds its standard input through a socket, sends its output to files, and
 * stops it on destruction. It can also wait until `ss` lists a port as bound and read the end of a
 * log. A Peer's pid_ and input_ are its only state; both go negative once the child is reaped or
 * never started, which makes later calls return at once.
 */
#include "kelvane/testkit/child_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace kelvane::testkit {

// Binding to port 0 lets the kernel pick a free port, which getsockname then reports. On success
// it returns the descriptor and sets `port`. On any failure it returns -1 and leaves `port`
// unchanged.
int boundLoopbackUdp(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
        return fd;
    }
    if (fd >= 0) ::close(fd);
    return -1;
}

// Lets the kernel pick a free UDP port, then checks that a TCP socket can bind the same number, so
// the result serves both. Both sockets are closed before returning, so the port is only free at
// that moment. After 50 failed tries it returns 0.
std::uint16_t freePort() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(udp, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(udp, reinterpret_cast<sockaddr*>(&address), &length);
        const int tcp = ::socket(AF_INET, SOCK_STREAM, 0);
        const bool tcpFree = ::bind(tcp, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(tcp);
        ::close(udp);
        if (tcpFree) return ntohs(address.sin_port);
    }
    return 0;
}

Peer::Peer(std::vector<std::string> arguments, const Streams& streams, const std::filesystem::path& errors) {
    std::vector<char*> argv;
    // The char pointers point into `arguments`, a by-value parameter that outlives the spawn
    // below.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // A socket rather than a pipe, so that writing to a program that went fails instead of raising SIGPIPE.
    int ends[2] = {-1, -1};
    // If the socket pair cannot be made, it returns before spawning, leaving pid_ and input_
    // unset.
    if (streams.input && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    const std::string output = streams.output.empty() ? "/dev/null" : streams.output.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streams.input)
        posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The file actions run in order. With no errors file, stderr is duplicated from stdout after
    // stdout has been opened on the output file, so both land there.
    if (errors.empty())
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawnp looks argv[0] up on PATH. pid_ is set only when the spawn succeeds.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // The child's end is always closed here. The parent keeps its own end only if a child exists,
    // so say() on a Peer that never started returns false.
    if (streams.input) {
        ::close(ends[0]);
        if (pid_ > 0)
            input_ = ends[1];
        else
            ::close(ends[1]);
    }
}

// Closing input first gives the child end of file on stdin. It then sends SIGTERM and allows five
// seconds. After that it sends SIGKILL and makes a blocking waitpid so the child is reaped either
// way.
Peer::~Peer() {
    if (input_ >= 0) ::close(input_);
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (!waitForExit(5)) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Appends the newline. A short send counts as failure, as does a send to a child that has gone:
// MSG_NOSIGNAL turns that into an error return.
bool Peer::say(const std::string& line) {
    if (input_ < 0) return false;
    const std::string text = line + "\n";
    return ::send(input_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Polls with WNOHANG every 20 ms until the deadline. After a reap, pid_ becomes -1, so the
// destructor signals nothing. With no child it returns true at once and leaves `status` untouched.
bool Peer::waitForExit(int seconds, int* status) {
    if (pid_ <= 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        int got = 0;
        if (::waitpid(pid_, &got, WNOHANG) == pid_) {
            if (status != nullptr) *status = got;
            pid_ = -1;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool waitForListener(const char* ssFlags, std::uint16_t port) {
    const std::string command = std::string("ss -H ") + ssFlags + " 2>/dev/null";
    const std::string wanted = ":" + std::to_string(port) + " ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return false;
        char line[512];
        bool found = false;
        while (std::fgets(line, sizeof line, pipe) != nullptr) {
            if (std::string(line).find(wanted) != std::string::npos) found = true;
        }
        ::pclose(pipe);
        if (found) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Reads the whole file, then keeps its last `bytes` bytes. Carriage returns become newlines, so
// text rewritten in place on one console line shows as separate lines.
std::string tailOf(const std::filesystem::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    if (text.size() > bytes) text.erase(0, text.size() - bytes);
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

}  // namespace kelvane::testkit
