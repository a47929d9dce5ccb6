#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::ui {

// Times the program's start. Lines written before the logger is declared ready are held and written in
// order by `flush`; afterwards each goes to the logger at once, at info with the source "ui".
class StartClock {
public:
    StartClock();
    explicit StartClock(std::chrono::steady_clock::time_point startedAt);

    // "start: <what> at <N> ms", N the whole milliseconds since the start.
    void step(std::string_view what);
    void flush();

    bool ready() const { return ready_; }
    const std::vector<std::string>& pending() const { return pending_; }

private:
    std::chrono::steady_clock::time_point startedAt_;
    std::vector<std::string> pending_;
    bool ready_ = false;
};

}  // namespace kelvane::ui
