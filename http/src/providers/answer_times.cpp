/*
 * Turns the numbers services send into whole milliseconds and 64-bit integers, clamps confidences
 * and tests segments for words. A value that is negative, not a number, or out of range gives 0
 * instead of failing.
 */
#include "kelvane/http/providers/answer_times.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kelvane/http/providers/json_reading.h"

namespace kelvane::http {

std::int64_t millisecondsOf(double seconds) {
    // NaN fails the comparison and lands here with the negatives and infinity; halves round away
    // from zero, and 0.25 s gives 250.
    if (!(seconds >= 0) || std::isinf(seconds)) return 0;
    const double milliseconds = std::round(seconds * 1000);
    // 2^63 is exact as a double; anything at or above it would not convert.
    if (!(milliseconds < 9223372036854775808.0)) return 0;
    return static_cast<std::int64_t>(milliseconds);
}

std::int64_t integerAt(const nlohmann::json& object, std::string_view key) {
    using nlohmann::json;
    const auto member = object.find(key);
    if (member == object.end()) return 0;
    switch (member->type()) {
        case json::value_t::number_integer:
            return member->get<std::int64_t>();
        case json::value_t::number_unsigned: {
            const auto value = member->get<std::uint64_t>();
            constexpr auto highest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            // An unsigned value above the signed maximum gives 0 rather than wrapping to a
            // negative.
            return value <= highest ? static_cast<std::int64_t>(value) : 0;
        }
        case json::value_t::number_float: {
            // -2^63 and 2^63 are exact as doubles; NaN fails both tests.
            const double value = std::trunc(member->get<double>());
            const bool fits = value >= -9223372036854775808.0 && value < 9223372036854775808.0;
            return fits ? static_cast<std::int64_t>(value) : 0;
        }
        default:
            return 0;
    }
}

std::chrono::milliseconds millisecondsAt(const nlohmann::json& object, std::string_view key) {
    // The member is read as seconds and passed through millisecondsOf, so 1.5 becomes 1500 ms.
    return std::chrono::milliseconds(millisecondsOf(streaming::readOr<double>(object, key, 0)));
}

double clampConfidence(double confidence) {
    // NaN is caught first because std::clamp would pass it through; 1.2 gives 1 and -0.1 gives 0.
    if (std::isnan(confidence)) return 0;
    return std::clamp(confidence, 0.0, 1.0);
}

bool noSegmentHasWords(std::span<const core::AsrSegment> segments) {
    // True for an empty span as well.
    return std::none_of(segments.begin(), segments.end(),
                        [](const core::AsrSegment& s) { return !s.words.empty(); });
}

}  // namespace kelvane::http
