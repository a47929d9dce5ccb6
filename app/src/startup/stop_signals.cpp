#include "kelvane/app/startup/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {
namespace {
// Named apart: the program's sources are compiled in batches, and these names are common.
namespace stopping {

constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};

// What a handler can reach, all lock-free: the noted signal, the pipe's writing end, and how many handlers run
// now (the watch waits for none before it closes the pipe, so no handler writes into a number reused meanwhile).
std::atomic<int> noted{0};
std::atomic<int> writeEnd{-1};
std::atomic<int> handling{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");
// The dispositions the watch replaced, and which it replaced; touched by the watch's thread only.
struct sigaction before[NSIG];
bool replaced[NSIG] = {};

void onStopSignal(int signal) {
    handling.fetch_add(1);
    const int savedErrno = errno;
    int none = 0;
    if (noted.compare_exchange_strong(none, signal)) {
        const char number = static_cast<char>(signal);
        const int fd = writeEnd.load();
        // A full pipe already holds a wake-up: nothing more to do either way.
        if (fd >= 0 && ::write(fd, &number, 1) < 0) {
        }
    } else if (signal != SIGHUP) {
        // Asked again while leaving: whoever sent this one will not wait for the rest of the stop.
        ::_exit(128 + signal);
    }
    errno = savedErrno;
    handling.fetch_sub(1);
}

const char* nameOf(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace stopping
}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {}

StopSignals::~StopSignals() {
    restore();
}

bool StopSignals::watch() {
    if (watching_) return true;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        core::Logger::instance().log(core::LogLevel::warning, "ui",
                                     "no pipe for stop signals; a signal ends the phone at once");
        return false;
    }
    readEnd_ = ends[0];
    stopping::writeEnd.store(ends[1]);
    stopping::noted.store(0);
    told_ = false;
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readNoted(); });
    for (const int signal : stopping::kStopSignals) {
        sigaction(signal, nullptr, &stopping::before[signal]);
        if (stopping::before[signal].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = stopping::onStopSignal;
        sigemptyset(&action.sa_mask);
        for (const int other : stopping::kStopSignals) sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESTART;
        stopping::replaced[signal] = sigaction(signal, &action, nullptr) == 0;
    }
    watching_ = true;
    return true;
}

int StopSignals::requested() const {
    return stopping::noted.load();
}

int StopSignals::exitCode(int code) const {
    const int signal = requested();
    return signal != 0 ? 128 + signal : code;
}

void StopSignals::readNoted() {
    char drained[16];
    while (::read(readEnd_, drained, sizeof drained) > 0) {
    }
    const int signal = requested();
    if (signal == 0 || told_) return;
    told_ = true;
    core::Logger::instance().log(core::LogLevel::info, "ui",
                                 std::string(stopping::nameOf(signal)) + " asked the phone to leave");
    Q_EMIT stopRequested(signal);
}

void StopSignals::restore() {
    if (!watching_) return;
    for (const int signal : stopping::kStopSignals) {
        if (stopping::replaced[signal]) sigaction(signal, &stopping::before[signal], nullptr);
        stopping::replaced[signal] = false;
    }
    const int fd = stopping::writeEnd.exchange(-1);
    while (stopping::handling.load() != 0) std::this_thread::yield();
    notifier_.reset();
    ::close(fd);
    ::close(readEnd_);
    readEnd_ = -1;
    watching_ = false;
}

}  // namespace kelvane::ui
