/*
 * Records what a PulseAudio source plays. parec writes raw 16 kHz mono signed 16-bit little-endian
 * audio into a pipe, and a reader thread appends whole samples to heard_ under lock_. latest() and
 * heardSamples() read heard_ from other threads. The destructor stops parec first, so the pipe
 * reaches end of file and the reader thread can finish before it is joined.
 */
#include "kelvane/testkit/monitor_listener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace kelvane::testkit {

MonitorListener::MonitorListener(const std::string& source) {
    int ends[2];
    // If the pipe cannot be made, no parec and no thread are started.
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    std::vector<std::string> args = {"/usr/bin/parec",    "-d",         source,           "--raw",
                                     "--rate=16000",      "--channels=1", "--format=s16le", "--latency-msec=20",
                                     "--client-name=kelvane-test-listener"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // posix_spawn takes the full path and does no PATH search. Stdout goes into the pipe and
    // stderr is discarded.
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    fd_ = ends[0];
    // The thread starts only after fd_ is set, because read() uses it.
    if (pid_ > 0) thread_ = std::thread([this] { read(); });
}

MonitorListener::~MonitorListener() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

void MonitorListener::read() {
    char buffer[4096];
    std::string partial;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        // End of file or an error ends the thread.
        if (n <= 0) return;
        partial.append(buffer, static_cast<std::size_t>(n));
        // An odd trailing byte waits in `partial` for the next read. For example, 4097 bytes give
        // 2048 samples and keep 1 byte.
        const std::size_t whole = partial.size() / 2;
        std::lock_guard<std::mutex> guard(lock_);
        const std::size_t at = heard_.size();
        heard_.resize(at + whole);
        std::copy_n(partial.data(), whole * 2, reinterpret_cast<char*>(heard_.data() + at));
        partial.erase(0, whole * 2);
    }
}

std::vector<std::int16_t> MonitorListener::latest(int ms) const {
    std::lock_guard<std::mutex> guard(lock_);
    // At 16000 samples a second, one millisecond is 16 samples, so 20 ms asks for 320. If less has
    // been heard, it returns all there is.
    const std::size_t want = std::min(heard_.size(), static_cast<std::size_t>(ms) * 16);
    return {heard_.end() - static_cast<long>(want), heard_.end()};
}

std::size_t MonitorListener::heardSamples() const {
    std::lock_guard<std::mutex> guard(lock_);
    return heard_.size();
}

}  // namespace kelvane::testkit
