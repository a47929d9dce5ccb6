/*
 * Probes for tests: counting this process's threads, asking `ss` whether a port has a listener,
 * and sending one SIP OPTIONS over loopback UDP. For the OPTIONS, the caller's event loop keeps
 * turning until a reply arrives, so the stack under test can answer it.
 */
#include "sip_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/testkit/child_process.h"

namespace kelvane::sip::testing {

int threadCount() {
    int count = 0;
    // Each entry under /proc/self/task is one thread of this process.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

bool ssShows(const char* flags, std::uint16_t port) {
    // -H drops the header line, and errors are discarded, so a missing `ss` simply reports false.
    const std::string command = std::string("ss -H ") + flags + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char line[512];
    bool found = false;
    // The colon and trailing space stop port 506 from matching ":5060 ".
    const std::string wanted = ":" + std::to_string(port) + " ";
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        if (std::string(line).find(wanted) != std::string::npos) found = true;
    }
    ::pclose(pipe);
    return found;
}

std::string answerToOptions(core::EventLoop& loop, std::uint16_t port) {
    std::uint16_t ourPort = 0;
    // ourPort receives the bound port, which goes into the Via and From headers.
    const int sock = kelvane::testkit::boundLoopbackUdp(ourPort);
    if (sock < 0) return {};
    const std::string ours = "127.0.0.1:" + std::to_string(ourPort);
    const std::string theirs = "127.0.0.1:" + std::to_string(port);
    // The branch starts with the RFC 3261 cookie and carries the pid and the target port, so
    // concurrent probes differ. rport asks for the answer to come back to the sending port.
    const std::string request = "OPTIONS sip:kelvane@" + theirs + " SIP/2.0\r\n" + "Via: SIP/2.0/UDP " +
                                ours + ";branch=z9hG4bK-kelvane-" + std::to_string(::getpid()) +
                                std::to_string(port) + ";rport\r\n" +
                                "Max-Forwards: 70\r\nFrom: <sip:probe@" + ours + ">;tag=probe\r\n" +
                                "To: <sip:kelvane@" + theirs + ">\r\nCall-ID: probe-" + std::to_string(port) +
                                "@127.0.0.1\r\nCSeq: 1 OPTIONS\r\nContent-Length: 0\r\n\r\n";
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(sock, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop runs 20 ms at a time so the stack on it can handle the request. The non-blocking
    // recv then checks for a reply, and the first datagram that arrives ends the wait.
    while (answer.empty() && std::chrono::steady_clock::now() < deadline) {
        loop.runFor(std::chrono::milliseconds(20));
        char buffer[4096];
        const auto got = ::recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) answer.assign(buffer, static_cast<std::size_t>(got));
    }
    ::close(sock);
    return answer;
}

}  // namespace kelvane::sip::testing
