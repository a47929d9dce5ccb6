#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::core {

// What the turn engine made of a text.
enum class TurnVerdict : std::uint32_t {
    asked = 0,
    tooShort = 1,
    noModel = 2,
    pending = 3,
    revised = 4,
    ourSide = 5,
    echo = 6,
    waiting = 7,
    joined = 8,
    marked = 9,
    copied = 10,
};

// The log name: "asked", "too-short", "no-model", "pending", "revised", "our-side", "echo", "waiting",
// "joined", "marked", "copied"; "unknown" for every other value.
std::string_view toString(TurnVerdict verdict);

// One decision of the turn engine and the numbers behind it.
struct TurnReading {
    TurnVerdict verdict = TurnVerdict::asked;
    TurnBoundary boundary = TurnBoundary::provider;  // how the text in question ended
    Voice voice = Voice::far;
    std::chrono::milliseconds began{0};  // the text's span in stream time
    std::chrono::milliseconds ended{0};
    std::chrono::milliseconds at{0};  // the engine's moment of the decision
    std::uint64_t words = 0;
    std::chrono::milliseconds quiet{0};  // before the decision; 0 when none applies
    std::uint64_t pending = 0;           // far replies waiting for the model then

    // One English sentence for logs and diagnostics, e.g. "at 6100 ms, our silence ended a 12-word far
    // reply of 1000..5400 ms after 700 ms quiet: asked", with " (3 waiting)" when replies are pending.
    std::string said() const;

    bool operator==(const TurnReading&) const = default;
};

// Writes the reading at trace level, source "realtime", message "a reply closed".
void logReading(const TurnReading& reading);

}  // namespace kelvane::core
