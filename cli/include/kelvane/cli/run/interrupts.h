#pragma once

namespace kelvane::cli {

// Turns the first SIGINT, SIGTERM or SIGHUP (the terminal was closed) into a request the run reads
// between turns of its loop, so the run stops the way it stops by itself: calls ended, recordings
// finished, history written, accounts unregistered. A second SIGINT or SIGTERM while that stop goes on
// does at once what the signal would have done without the watch (as a rule, end the process); a
// further SIGHUP changes nothing, since one closed terminal sends several. The handler only swaps a lock-free atomic, on
// whichever thread takes the signal; that and the dispositions it replaced are the watch's process
// state. A signal the process ignores (nohup, a background job of a shell without job control) stays
// ignored. One watch at a time; a keyboard made while it watches hands these signals on to it (see
// TermiosKeyboard), so it is started before the keyboard is made and stopped after it is gone.
class InterruptWatch {
public:
    InterruptWatch() = default;
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Installs the handlers and forgets any earlier request.
    void start();
    // Gives the signals back to what handled them before; a request already made stays readable.
    void stop();
    // The signal that asked for the stop; 0 while none has.
    int requested() const;

private:
    bool started_ = false;
};

}  // namespace kelvane::cli
