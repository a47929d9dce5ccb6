/*
 * Reads typed members out of parsed JSON objects for speech services and groups a service's timed
 * words into speaker segments. The readers return null, nullopt or an empty string instead of
 * throwing when the object or member has another shape. TurnWalk keeps at most one open segment.
 * Each word either extends it or first closes it into the caller's vector. The caller must call
 * close after the last word, or the final segment is never appended.
 */
#include "answer_turns.h"

#include <algorithm>
#include <limits>

#include "kelvane/http/providers/answer_times.h"

namespace kelvane::http {

using nlohmann::json;

const json* arrayAt(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? &*found : nullptr;
}

std::optional<std::int32_t> int32At(const json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(highest)) return static_cast<std::int32_t>(value);
    } else if (found->is_number_integer()) {
        const auto value = found->get<std::int64_t>();
        if (value >= lowest && value <= highest) return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

std::string numberedSpeakerAt(const json& object, std::string_view key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (!found->is_number_integer()) return {};
    // A non-negative integer is read as unsigned so both storage kinds share one path. The 64-bit
    // maximum is refused because adding 1 would wrap to 0. A negative N keeps the same N + 1 rule,
    // so -1 gives "speaker 0".
    if (found->is_number_unsigned() || found->get<std::int64_t>() >= 0) {
        const auto value = found->get<std::uint64_t>();
        if (value == std::numeric_limits<std::uint64_t>::max()) return {};
        return "speaker " + std::to_string(value + 1);
    }
    return "speaker " + std::to_string(found->get<std::int64_t>() + 1);
}

std::chrono::milliseconds turnGapOf(std::uint64_t milliseconds) {
    constexpr auto highest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::min(milliseconds, highest)));
}

void TurnWalk::word(core::AsrWord word, const std::string& speaker, std::optional<double> confidence) {
    // Both ends are at least 0 (millisecondsOf), so the difference cannot overflow.
    if (open_ && (open_->speaker != speaker || word.start - lastEnd_ > rules_.gap)) close();
    // Example: with the default 1500 ms gap, a word starting at 3600 ms after one ending at 2000
    // ms closes the segment (1600 > 1500), and this branch opens a fresh one at 3600 ms. lastEnd_
    // survives close, so the gap is also measured across a speaker change.
    if (!open_) {
        open_.emplace();
        open_->start = word.start;
        open_->speaker = speaker;
        open_->channel = channel_;
    }
    if (rules_.spaced && !open_->text.empty()) open_->text += ' ';
    open_->text += word.text;
    open_->end = word.end;
    // A word without a confidence is stored with 0 but left out of the segment mean, so a word at
    // 0.9 plus an unrated word averages 0.9, not 0.45.
    word.confidence = confidence.value_or(0);
    if (confidence) {
        sum_ += *confidence;
        ++count_;
    }
    lastEnd_ = word.end;
    open_->words.push_back(std::move(word));
}

void TurnWalk::spacing(std::string_view text) {
    if (open_) open_->text += text;
}

void TurnWalk::close() {
    if (!open_) return;
    // With no rated word the segment keeps its default confidence.
    if (count_ > 0) open_->confidence = clampConfidence(sum_ / static_cast<double>(count_));
    if (rules_.stripped) {
        constexpr std::string_view kBlanks = " \t\r\n";
        std::string& text = open_->text;
        const auto first = text.find_first_not_of(kBlanks);
        if (first == std::string::npos)
            text.clear();
        else
            text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    }
    // A segment left empty, such as one that held only blanks before stripping, is dropped. The
    // sum and count reset either way, so the next segment starts its own mean.
    if (!open_->text.empty()) out_.push_back(std::move(*open_));
    open_.reset();
    sum_ = 0;
    count_ = 0;
}

}  // namespace kelvane::http
