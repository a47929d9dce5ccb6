#include "kelvane/cli/run/interrupts.h"

#include <signal.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace kelvane::cli {
namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

// What a handler can reach: the request, and what the signals did before the watch.
std::atomic<int> asked{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");
struct sigaction before[NSIG];

void onInterrupt(int signal) {
    int none = 0;
    if (asked.compare_exchange_strong(none, signal)) return;
    // A closed terminal hangs up more than once (the kernel, then the shell passing it on to its jobs);
    // only another kind of signal means the stop is taking too long.
    if (signal == SIGHUP) return;
    // Asked before: the stop is taking too long for whoever sent this one.
    const int savedErrno = errno;
    sigaction(signal, &before[signal], nullptr);
    // Pending until this handler returns, then it does what it would have done without the watch.
    raise(signal);
    errno = savedErrno;
}

}  // namespace

InterruptWatch::~InterruptWatch() {
    stop();
}

void InterruptWatch::start() {
    if (started_) return;
    asked.store(0);
    for (const int signal : kStopSignals) {
        sigaction(signal, nullptr, &before[signal]);
        if (before[signal].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
    started_ = true;
}

void InterruptWatch::stop() {
    if (!started_) return;
    for (const int signal : kStopSignals) sigaction(signal, &before[signal], nullptr);
    started_ = false;
}

int InterruptWatch::requested() const {
    return asked.load();
}

}  // namespace kelvane::cli
