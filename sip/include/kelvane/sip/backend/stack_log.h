#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::sip {

// One line of the stack's log made ready for the process log: trailing line ends and stray carriage
// returns removed, made valid UTF-8, build paths shortened.
std::string tidyStackLine(std::string_view text);

// The echo canceller's complaints that playback and capture frames do not arrive one for one can come
// many times a second; they are counted and summarised in one sentence at most once a minute.
class CancellerStarvation {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit CancellerStarvation(Clock clock = [] { return std::chrono::steady_clock::now(); });

    // True when the line is a starvation line: it is then counted and must not be logged. The line
    // that closes a window of a minute or more logs the window's summary.
    bool counted(std::string_view line);
    // Counts starvation seen elsewhere than in the stack's lines, as that many lines would.
    void count(std::uint32_t times);
    // Logs the summary of a pending window, if any, and closes it.
    void flush();

    static std::string sentence(std::uint32_t count, std::chrono::nanoseconds elapsed);

private:
    std::optional<std::string> add(std::uint32_t times);

    Clock clock_;
    std::mutex lock_;
    std::uint32_t count_ = 0;
    std::chrono::steady_clock::time_point begun_{};
};

// Hands the stack's log lines to the process logger under "linphone", and wakes its stack when it
// speaks while resting. Safe on any thread (the stack logs from its media threads too) and never calls
// back into the stack.
class StackLogWriter {
public:
    explicit StackLogWriter(CancellerStarvation::Clock clock = [] {
        return std::chrono::steady_clock::now();
    });

    // `stackLevel` in the stack's numbering: 1 error, 2 warning, 3 info, 4 and 5 the chatty ones.
    void write(int stackLevel, std::string_view text);
    // Joins what the bridge counted since the last time to the summary.
    void collectBridge();
    void flush();

    // While the stack rests between iterations, the first line it logs at info level or above (a call
    // into it from our side says something at once) calls `wake`, once, on the logging thread; `wake`
    // must be quick and must not call into the stack. Null removes it; once that returns it is not
    // called any more.
    void setWake(std::function<void()> wake);
    void rest(bool resting);
    // Told of every line at info level or above, whatever the log level.
    void lineLogged();

private:
    CancellerStarvation starvation_;
    std::atomic<bool> resting_{false};
    std::mutex wakeLock_;
    std::function<void()> wake_;
};

// The audio bridge's port rings running dry or overfull. With the stack's echo canceller off this is
// where starving happens, and it joins the same summary. Counted from the bridge's clock thread with
// no lock and no wait; the count waits for the backend to collect it.
void countBridgeStarvation(std::uint32_t times = 1);
// Joins the bridge's count to the current log writer's summary; the backend calls it every 500 ms on
// the engine's loop, and the writer itself when it flushes.
void collectBridgeStarvation();

// Lines the stack has logged at info level or above since the process began, whoever reads them: the
// stack says something whenever a message goes in or out or a call moves, so a count that stands still
// means an idle stack.
std::uint64_t stackLinesLogged();

// The stack levels of liblinphone's log, in our numbering (1 error ... 5 debug), and back.
// `linphoneLevel` is one bit of liblinphone's level mask.
int stackLevelOfLinphone(int linphoneLevel);
int linphoneMaskFor(int stackLevel);

// Routes liblinphone's process-wide log to `writer` (null stops it) at the given stack level.
void installStackLog(std::shared_ptr<StackLogWriter> writer, int stackLevel);
// Changes the stack's log level at once; any thread.
void setStackLogLevel(int stackLevel);

// Sees every line the stack logs at its message level or above, whatever the log level: the SIP
// message trace and the transport verdicts are read from these lines. Null removes it. The tap runs on
// the logging thread (the loop's for SIP lines) and must never call into the stack.
using StackLineTap = std::function<void(std::string_view domain, std::string_view text)>;
void setStackLineTap(StackLineTap tap);

}  // namespace kelvane::sip
