#include "kelvane/http/providers/answer_times.h"

#include <algorithm>
#include <cmath>

#include "kelvane/http/providers/json_reading.h"

namespace kelvane::http {

std::int64_t millisecondsOf(double seconds) {
    if (!(seconds >= 0) || std::isinf(seconds)) return 0;
    const double milliseconds = std::round(seconds * 1000);
    // 2^63 is exact as a double; anything at or above it would not convert.
    if (!(milliseconds < 9223372036854775808.0)) return 0;
    return static_cast<std::int64_t>(milliseconds);
}

std::chrono::milliseconds millisecondsAt(const nlohmann::json& object, std::string_view key) {
    return std::chrono::milliseconds(millisecondsOf(streaming::readOr<double>(object, key, 0)));
}

double clampConfidence(double confidence) {
    if (std::isnan(confidence)) return 0;
    return std::clamp(confidence, 0.0, 1.0);
}

bool noSegmentHasWords(std::span<const core::AsrSegment> segments) {
    return std::none_of(segments.begin(), segments.end(),
                        [](const core::AsrSegment& s) { return !s.words.empty(); });
}

}  // namespace kelvane::http
