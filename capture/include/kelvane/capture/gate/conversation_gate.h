#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::capture {

struct DetectorSettings {
    std::chrono::milliseconds settle{3000};   // signs must last this long before a beginning
    std::chrono::milliseconds holdOff{6000};  // and be gone this long before an end
    bool alreadyTalking = false;              // a restart must not announce a new beginning
    std::vector<std::string> neverReport;     // image names never counted as holders (exact)
    std::uint32_t ownProcessId = 0;           // 0: none
};

// Turns readings of the machine into a conversation beginning and ending, so that a flicker does neither.
class ConversationGate {
public:
    enum class Move { stays = 0, begins = 1, ends = 2 };

    explicit ConversationGate(DetectorSettings settings);

    // Note the order: held, the holder's own output, playing.
    Move saw(bool held, bool holdersOutput, bool playing, std::chrono::steady_clock::time_point now);
    // New thresholds; the verdict and any timing in progress stay.
    void setSettings(DetectorSettings settings);
    bool talking() const { return talking_; }

private:
    DetectorSettings settings_;
    bool talking_;
    bool confirmed_ = false;
    bool pending_ = false;
    std::chrono::steady_clock::time_point pendingSince_{};
};

struct Reading {
    std::int64_t at = 0;  // milliseconds since watching began
    bool held = false;           // H
    bool playing = false;        // P
    bool holdersOutput = false;  // D
    bool talking = false;        // T

    bool sameAs(const Reading& other) const {
        return held == other.held && playing == other.playing && holdersOutput == other.holdersOutput &&
               talking == other.talking;
    }
};

// The recent changes of the readings, for the log.
class SignalTrail {
public:
    explicit SignalTrail(std::size_t capacity);

    void saw(const Reading& reading);
    void forget() { readings_.clear(); }
    std::string render(std::chrono::milliseconds settle, std::chrono::milliseconds holdOff) const;
    // Readings found in text such as render gives, in text order; anything else is skipped.
    static std::vector<Reading> parse(std::string_view text);

    const std::deque<Reading>& readings() const { return readings_; }

private:
    std::size_t capacity_;
    std::deque<Reading> readings_;
};

// What a fresh gate with these timings would have decided, stepping through each reading's span.
std::vector<Reading> replay(const std::vector<Reading>& readings, std::chrono::milliseconds settle,
                           std::chrono::milliseconds holdOff, std::chrono::milliseconds step);

}  // namespace kelvane::capture
