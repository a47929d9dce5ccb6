#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// Seconds from an answer in milliseconds, rounded half away from zero; a negative time, NaN, an infinity
// and anything whose milliseconds do not fit in 64 bits give 0.
std::int64_t millisecondsOf(double seconds);

// The member `key` of `object` as a whole number, for times and indexes an answer gives as integers:
// integers as they are, fractions truncated toward zero; 0 when missing, of another type, NaN or beyond the
// signed 64-bit range (1e300).
std::int64_t integerAt(const nlohmann::json& object, std::string_view key);

// The member `key` of `object` read as seconds (fallback 0), in milliseconds.
std::chrono::milliseconds millisecondsAt(const nlohmann::json& object, std::string_view key);

// A confidence from an answer kept in [0, 1]; NaN gives 0.
double clampConfidence(double confidence);

// No segment carries a word (true for none at all).
bool noSegmentHasWords(std::span<const core::AsrSegment> segments);

}  // namespace kelvane::http
