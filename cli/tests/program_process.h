#pragma once

// Runs the built kelvane-cli as a child process and keeps its standard output, standard error and
// exit status apart.

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <future>
#include <string>
#include <vector>

#include "kelvane/testkit/tree_paths.h"

extern char** environ;

namespace kelvane::cli::testing {

struct Finished {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; -1 when it did not exit normally
};

inline Finished runCli(const std::vector<std::string>& arguments) {
    Finished result;
    int outPipe[2];
    int errPipe[2];
    // Close-on-exec, so children started meanwhile by other threads hold no end of these pipes.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> texts{KELVANE_CLI_PROGRAM};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawn(&child, KELVANE_CLI_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return result;
    }

    // Both pipes are drained together, so a child filling one never waits on the other.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int openPipes = 2;
    while (openPipes > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --openPipes;
            }
        }
    }
    for (const auto& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

// One run per case, a few at a time (each start of the sanitised program costs about a second), in the
// order of the cases.
template <typename Case, typename Arguments>
std::vector<Finished> runEach(const std::vector<Case>& cases, Arguments argumentsOf) {
    constexpr std::size_t kAtOnce = 4;
    std::vector<Finished> results;
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::future<Finished>> running;
        for (std::size_t i = first; i < cases.size() && i < first + kAtOnce; ++i)
            running.push_back(std::async(std::launch::async, runCli, argumentsOf(cases[i])));
        for (auto& run : running) results.push_back(run.get());
    }
    return results;
}

}  // namespace kelvane::cli::testing
