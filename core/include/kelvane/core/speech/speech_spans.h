#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::core {

// Where people speak in a level track (one 8-bit level per equal stretch of `duration`): levels at
// least 25 above the track's tenth percentile are speech; speech less than 600 ms apart is one
// span; each span is widened by 200 ms on both sides within the track. A track with no quiet part
// (its tenth percentile above 230) has no spans. Every span carries `channel`.
std::vector<SpeechSpan> speechIn(std::span<const std::uint8_t> levels, std::chrono::milliseconds duration,
                                 std::optional<std::uint32_t> channel = std::nullopt);

}  // namespace kelvane::core
