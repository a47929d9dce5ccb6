/*
 * Times the steps of start-up against a steady clock, writing lines such as "start: the sip stack
 * at 120 ms" to the log. Lines produced before flush are buffered, because the logger may not be
 * ready yet; flush writes them in order, and after it each step is logged at once.
 */
#include "kelvane/app/startup/start_clock.h"

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

void writeLine(const std::string& line) { core::Logger::instance().log(core::LogLevel::info, "ui", line); }

}  // namespace

StartClock::StartClock() : StartClock(std::chrono::steady_clock::now()) {}

StartClock::StartClock(std::chrono::steady_clock::time_point startedAt) : startedAt_(startedAt) {}

// Nanoseconds divided by 1,000,000 truncate, so 1,999,999 ns reports as 1 ms.
void StartClock::step(std::string_view what) {
    const auto ms = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                                         startedAt_)
                        .count() /
                    1000000;
    std::string line = "start: ";
    line.append(what).append(" at ").append(std::to_string(ms)).append(" ms");
    if (ready_)
        writeLine(line);
    else
        pending_.push_back(std::move(line));
}

// ready_ is set first, so the buffer is emptied exactly once and later steps skip it.
void StartClock::flush() {
    ready_ = true;
    for (const auto& line : pending_) writeLine(line);
    pending_.clear();
}

}  // namespace kelvane::ui
