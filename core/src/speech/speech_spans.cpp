/*
 * Finds stretches of speech from level bytes spread evenly over a recording's duration. The floor
 * is the level at the tenth percentile. Any slot at least 25 above it counts as speech, and slots
 * less than 600 ms apart join into one span. Every span is then widened by 200 ms on each side,
 * within the recording.
 */
#include "kelvane/core/speech/speech_spans.h"

#include <algorithm>

namespace kelvane::core {

namespace {

constexpr int kAboveFloor = 25;
constexpr int kLoudestFloor = 230;
constexpr std::chrono::milliseconds kJoinedWithin{600};
constexpr std::chrono::milliseconds kMargin{200};

}  // namespace

std::vector<SpeechSpan> speechIn(std::span<const std::uint8_t> levels, std::chrono::milliseconds duration,
                                 std::optional<std::uint32_t> channel) {
    std::vector<SpeechSpan> spans;
    if (levels.empty() || duration.count() <= 0) return spans;

    const std::size_t n = levels.size();
    std::vector<std::uint8_t> sorted(levels.begin(), levels.end());
    // Partially sorts a copy, leaving levels untouched; with 50 levels the floor is the value at
    // index 5.
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(n / 10), sorted.end());
    const int floor = sorted[n / 10];
    // A floor above 230 means the recording is loud throughout, and no spans are returned.
    if (floor > kLoudestFloor) return spans;

    const std::int64_t total = duration.count();
    const auto boundary = [&](std::size_t i) {
        // Maps slot i to its start time: 100 levels over 5000 ms put slot 3 at 150–200 ms.
        return std::chrono::milliseconds{static_cast<std::int64_t>(i) * total / static_cast<std::int64_t>(n)};
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (int{levels[i]} < floor + kAboveFloor) continue;
        const auto start = boundary(i);
        const auto end = boundary(i + 1);
        // A slot starting less than 600 ms after the last span's end extends that span.
        if (!spans.empty() && start - spans.back().end < kJoinedWithin) spans.back().end = end;
        else spans.push_back({channel, start, end});
    }
    for (auto& span : spans) {
        span.start = std::max(span.start - kMargin, std::chrono::milliseconds{0});
        span.end = std::min(span.end + kMargin, duration);
    }
    return spans;
}

}  // namespace kelvane::core
