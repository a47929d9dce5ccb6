#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

#include "kelvane/cli/keys/keyboard.h"

namespace kelvane::cli {
namespace {

// What the signal handlers need. A handler can reach nothing else, so this is the one piece of process
// state the keyboard keeps; only the keyboard that holds the terminal writes it.
struct HeldTerminal {
    int descriptor = -1;
    termios saved{};
    termios keys{};
};
HeldTerminal held;
std::atomic<bool> holding{false};

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[NSIG];

// tcsetattr from a background process would stop it with SIGTTOU; blocked, the change goes through.
void setTerminal(const termios& settings) {
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &ttou, &old);
    tcsetattr(held.descriptor, TCSANOW, &settings);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// Whether the key settings are on the terminal now: only then are the saved ones given back.
std::atomic<bool> applied{false};

// In the terminal's foreground, or the terminal is not its controlling one.
bool inForeground(int descriptor) {
    const pid_t foreground = tcgetpgrp(descriptor);
    return foreground == -1 || foreground == getpgrp();
}

// Key settings go on only while the run is in the terminal's foreground, so a run started or
// continued in the background leaves the shell's terminal alone.
void takeUpKeys() {
    if (!inForeground(held.descriptor)) return;
    setTerminal(held.keys);
    applied.store(true);
}

void giveBack() {
    if (applied.exchange(false)) setTerminal(held.saved);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void onEndingSignal(int signal) {
    const int savedErrno = errno;
    // The terminal stays given back: neither keys nor a SIGCONT take it up again.
    if (holding.exchange(false)) giveBack();
    sigaction(signal, &previous[signal], nullptr);
    // Pending until this handler returns, then it does what it would have done without the keyboard:
    // end the process, or ask the run to stop when the run watches for interrupts.
    raise(signal);
    errno = savedErrno;
}

void onStop(int) {
    const int savedErrno = errno;
    if (holding.load()) giveBack();
    handle(SIGTSTP, SIG_DFL);
    sigset_t stop, old;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    raise(SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &stop, &old);  // the process stops here
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    handle(SIGTSTP, onStop);
    if (holding.load()) takeUpKeys();
    errno = savedErrno;
}

void onContinue(int) {
    const int savedErrno = errno;
    if (holding.load()) takeUpKeys();
    errno = savedErrno;
}

constexpr std::array kHandledSignals{SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT};

}  // namespace

TermiosKeyboard::TermiosKeyboard(int descriptor) : descriptor_(descriptor) {
    if (!isatty(descriptor) || holding.load()) return;
    termios saved{};
    if (tcgetattr(descriptor, &saved) != 0) return;
    termios keys = saved;
    keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    keys.c_cc[VMIN] = 0;
    keys.c_cc[VTIME] = 0;
    held = {descriptor, saved, keys};

    for (const int signal : kHandledSignals) sigaction(signal, nullptr, &previous[signal]);
    for (const int signal : kEndingSignals)
        // A signal the process was told to ignore (nohup) stays ignored.
        if (previous[signal].sa_handler != SIG_IGN) handle(signal, onEndingSignal);
    if (previous[SIGTSTP].sa_handler != SIG_IGN) handle(SIGTSTP, onStop);
    handle(SIGCONT, onContinue);
    holding.store(true);
    takeUpKeys();
    interactive_ = true;
}

TermiosKeyboard::~TermiosKeyboard() {
    if (!interactive_) return;
    holding.store(false);
    giveBack();
    for (const int signal : kHandledSignals) sigaction(signal, &previous[signal], nullptr);
}

std::optional<char> TermiosKeyboard::poll() {
    // A read from the background would stop the run (SIGTTIN): keys wait until it is brought forward.
    if (!interactive_ || !holding.load() || !inForeground(descriptor_)) return std::nullopt;
    // Reads on while bytes wait, so the rest of an escape sequence goes with its start.
    for (;;) {
        pollfd waiting{descriptor_, POLLIN, 0};
        if (::poll(&waiting, 1, 0) <= 0 || (waiting.revents & POLLIN) == 0) return std::nullopt;
        unsigned char byte = 0;
        if (::read(descriptor_, &byte, 1) != 1) return std::nullopt;
        if (const auto key = decoder_.feed(byte)) return key;
    }
}

std::unique_ptr<IKeyboard> makeKeyboard() {
    return std::make_unique<TermiosKeyboard>(STDIN_FILENO);
}

}  // namespace kelvane::cli
