/*
 * Helpers that start programs as child processes for tests and wait until they are ready. freePort
 * picks a loopback port, Peer spawns a program with its standard streams on /dev/null and stops it
 * when destroyed, and waitForListener polls the socket table until something listens on a port.
 * SippSwitch combines them: it starts sipp on a fresh port and counts as started only once a UDP
 * listener appears there.
 */
#include "kelvane/testkit/sip_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

namespace kelvane::testkit {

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

// The argv pointers point into the by-value arguments, which live until the spawn returns. argv[0]
// is looked up on PATH.
Peer::Peer(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

// Asks the child to stop with SIGTERM and allows 5 seconds, then kills it with SIGKILL and blocks
// until it is reaped.
Peer::~Peer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (!waitForExit(5)) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Polls every 20 ms without blocking. Once the child is reaped it stores the raw wait status and
// sets pid_ to -1, so later calls and the destructor return at once.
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

SippSwitch::SippSwitch(const std::filesystem::path& folder, const std::string& scenario) {
    const auto users = folder / "users.csv";
    std::ofstream(users) << "SEQUENTIAL\nalice;secret1\n";
    port_ = freePort();
    peer_ = std::make_unique<Peer>(std::vector<std::string>{"sipp", "-sf", sippScenario(scenario).string(), "-i",
                                                            "127.0.0.1", "-p", std::to_string(port_), "-t", "u1",
                                                            "-inf", users.string(), "-nostdin", "-nd"});
    // Started needs both a successful spawn and a UDP socket listening on the port, which is
    // awaited for up to 10 seconds.
    started_ = peer_->started() && waitForListener("-lun", port_);
}

std::string SippSwitch::target(const std::string& user) const {
    return "sip:" + user + "@127.0.0.1:" + std::to_string(port_);
}

std::filesystem::path sippScenario(const std::string& name) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    return std::filesystem::path(root == nullptr ? "." : root) / "sip/tests/sipp" / name;
}

bool waitForListener(const char* ssFlags, std::uint16_t port) {
    const std::string command = std::string("ss -H ") + ssFlags + " 2>/dev/null";
    // The trailing space keeps, for example, port 506 from matching a line that lists :5060.
    const std::string wanted = ":" + std::to_string(port) + " ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        FILE* pipe = ::popen(command.c_str(), "r");
        // Each poll reruns ss, and a failed popen ends the wait with false.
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

}  // namespace kelvane::testkit
