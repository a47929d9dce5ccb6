/*
 * Passes the SIP stack's log lines on to the program's log. Each line loses its carriage returns
 * and trailing line ends, then is either swallowed as an echo-canceller starvation complaint or
 * logged at a level mapped from the stack's. Starvation is summed and reported at most about once
 * a minute, as a count and a rate. A second starvation count, fed through a process-wide atomic,
 * is added in on flush. While rest is set, the first line that reaches lineLogged calls the wake
 * function once.
 */
#include "kelvane/sip/backend/stack_log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "kelvane/core/runtime/logging.h"
#include "trace/text_utf8.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kStackLogSource = "linphone";

// Starvation complaints: mediastreamer's canceller, and the tail the bridge's own canceller uses.
constexpr std::array<std::string_view, 3> kStarvationMarkers = {
    "(your application is buggy and/or got xruns)",
    "Not enough ref samples, using zeroes",
    "Getting reference signal but no echo to synchronize on",
};

// Levels 0 and 1 become error, 2 warning and 3 info; every other value, negatives included,
// becomes trace.
core::LogLevel coreLevelFor(int stackLevel) {
    switch (stackLevel) {
        case 0:
        case 1:
            return core::LogLevel::error;
        case 2:
            return core::LogLevel::warning;
        case 3:
            return core::LogLevel::info;
        default:
            return core::LogLevel::trace;  // the stack's chatter never lands at debug
    }
}

}  // namespace

// Trailing CRs and LFs go first, then every CR left inside: "a\r\nb\r\n" becomes "a\nb".
std::string tidyStackLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c != '\r') line.push_back(c);
    }
    return core::shortenBuildPaths(asText(std::move(line)));
}

CancellerStarvation::CancellerStarvation(Clock clock) : clock_(std::move(clock)) {}

// A match on any marker is counted, and true tells write to drop the line.
bool CancellerStarvation::counted(std::string_view line) {
    bool starved = false;
    for (const auto marker : kStarvationMarkers) {
        if (line.find(marker) != std::string_view::npos) {
            starved = true;
            break;
        }
    }
    if (!starved) return false;
    count(1);
    return true;
}

void CancellerStarvation::count(std::uint32_t times) {
    if (times == 0) return;
    // The summary is logged after add has released the lock.
    if (const auto summary = add(times)) core::Logger::instance().log(core::LogLevel::info, kStackLogSource, *summary);
}

std::optional<std::string> CancellerStarvation::add(std::uint32_t times) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto now = clock_();
    // A window opens with the first count after a reset and closes at the first count 60 s or more
    // later. A quiet window is therefore reported only by a later count or by flush.
    if (count_ == 0) begun_ = now;
    count_ += times;
    if (now - begun_ < std::chrono::seconds(60)) return std::nullopt;
    std::string summary = sentence(count_, now - begun_);
    count_ = 0;
    return summary;
}

void CancellerStarvation::flush() {
    std::optional<std::string> summary;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (count_ != 0) {
            summary = sentence(count_, clock_() - begun_);
            count_ = 0;
        }
    }
    if (summary) core::Logger::instance().log(core::LogLevel::info, kStackLogSource, *summary);
}

std::string CancellerStarvation::sentence(std::uint32_t count, std::chrono::nanoseconds elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // Below 0.1 s the rate is shown as 0 rather than divided by almost nothing; 150 counts over 60
    // s give 2.5.
    const double rate = seconds > 0.1 ? count / seconds : 0.0;
    char buffer[64];
    // "%f" prints six decimals, so 2.456789 is cut to "2.4".
    std::snprintf(buffer, sizeof buffer, "%f", rate);
    std::string rateText = buffer;
    // One decimal, cut rather than rounded.
    if (const auto point = rateText.find('.'); point != std::string::npos && point + 2 < rateText.size()) {
        rateText.resize(point + 2);
    }
    // Seconds are rounded half up: 61.6 s prints as 62.
    const auto whole = static_cast<long long>(seconds + 0.5);
    return "the echo canceller was starved " + std::to_string(count) + " times in " + std::to_string(whole) +
           " s (" + rateText + " a second): playback and capture are not reaching it one frame for one";
}

StackLogWriter::StackLogWriter(CancellerStarvation::Clock clock) : starvation_(std::move(clock)) {}

namespace {
std::atomic<std::uint64_t>& bridgeStarvation() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}
}  // namespace

void countBridgeStarvation(std::uint32_t times) {
    bridgeStarvation().fetch_add(times, std::memory_order_relaxed);
}

void StackLogWriter::collectBridge() {
    // The exchange takes the count and zeroes it in one step, so counts added meanwhile wait for
    // the next collection. A total above UINT32_MAX is clamped, and count ignores zero.
    const std::uint64_t taken = bridgeStarvation().exchange(0, std::memory_order_relaxed);
    starvation_.count(static_cast<std::uint32_t>(std::min<std::uint64_t>(taken, UINT32_MAX)));
}

void StackLogWriter::flush() {
    collectBridge();
    starvation_.flush();
}

void StackLogWriter::setWake(std::function<void()> wake) {
    std::lock_guard<std::mutex> guard(wakeLock_);
    wake_ = std::move(wake);
}

void StackLogWriter::rest(bool resting) {
    resting_.store(resting, std::memory_order_relaxed);
}

void StackLogWriter::lineLogged() {
    // The common case, a line of a stack at work, costs one load.
    if (!resting_.load(std::memory_order_relaxed) || !resting_.exchange(false)) return;
    // The wake runs under wakeLock_, so setWake(nullptr) waits for a wake already in progress.
    std::lock_guard<std::mutex> guard(wakeLock_);
    if (wake_) wake_();
}

void StackLogWriter::write(int stackLevel, std::string_view text) {
    const auto line = tidyStackLine(text);
    if (starvation_.counted(line)) return;
    core::Logger::instance().log(coreLevelFor(stackLevel), kStackLogSource, line);
}

}  // namespace kelvane::sip
