#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// The member `key` when it is an array; null otherwise.
const nlohmann::json* arrayAt(const nlohmann::json& object, std::string_view key);

// The member `key` when it is an integer (not a boolean, not a fraction) that fits in 32 bits.
std::optional<std::int32_t> int32At(const nlohmann::json& object, std::string_view key);

// The speaker a service numbers from 0 as we name it: an integer N gives "speaker " and N + 1, a text stays
// as it is, anything else (a fraction, or an N whose successor does not fit in 64 bits) gives no speaker.
std::string numberedSpeakerAt(const nlohmann::json& object, std::string_view key);

// A "turn_gap_ms" knob's number as a time; beyond what the time holds, its largest value.
std::chrono::milliseconds turnGapOf(std::uint64_t milliseconds);

// How a service's word list becomes segments.
struct TurnRules {
    std::chrono::milliseconds gap{1500};  // a longer silence before a word starts a new segment
    bool spaced = false;                  // words joined by one space; else their texts run together
    bool stripped = false;                // a segment's text loses blanks at both ends, and blank ones go
};

// Walks one word list in order: a segment closes when the speaker changes or the silence before a word is
// longer than the gap; its confidence is the mean of the words that had one. Closed segments are appended
// to `out`, each with `channel`.
class TurnWalk {
public:
    TurnWalk(const TurnRules& rules, std::optional<std::int32_t> channel, std::vector<core::AsrSegment>& out)
        : rules_(rules), channel_(channel), out_(out) {}

    // A word of `speaker`; `confidence` already kept in [0, 1], none when the service gave none.
    void word(core::AsrWord word, const std::string& speaker, std::optional<double> confidence);
    // Text between words, kept only inside an open segment.
    void spacing(std::string_view text);
    // Ends the open segment; after the last word.
    void close();

private:
    TurnRules rules_;
    std::optional<std::int32_t> channel_;
    std::vector<core::AsrSegment>& out_;
    std::optional<core::AsrSegment> open_;
    std::chrono::milliseconds lastEnd_{0};
    double sum_ = 0;
    std::int64_t count_ = 0;
};

}  // namespace kelvane::http
