/*
 * Turns knob text into switches and numbers; the overloads that take parameters first look up the
 * knob's value through core::knobValue. Numbers are then clamped into concurrency counts and
 * durations.
 */
#include "kelvane/http/providers/knob_reading.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace kelvane::http {

bool knobSwitch(std::string_view text, bool fallback) {
    if (text.empty()) return fallback;
    // Only empty text gives the fallback. Any other text besides "true", "1" and "yes", such as
    // "True" or "on", reads as false.
    return text == "true" || text == "1" || text == "yes";
}

std::uint64_t knobNumber(std::string_view text, std::uint64_t fallback) {
    if (text.empty()) return fallback;
    const std::string copy(text);
    const char* start = copy.c_str();
    while (*start == ' ' || (*start >= '\t' && *start <= '\r')) ++start;
    // strtoull would read "-1" as 2^64 - 1 and lift a limit instead of keeping it.
    if (*start == '-') return fallback;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(start, &end, 10);
    // Text after the digits is ignored, so "10MB" gives 10. No digits, or a value beyond 64 bits,
    // gives the fallback.
    if (end == start || errno == ERANGE) return fallback;
    return value;
}

bool knobSwitch(const core::Parameters& params, const std::vector<core::ProviderKnob>& knobs,
                std::string_view name, bool fallback) {
    return knobSwitch(core::knobValue(params, knobs, name), fallback);
}

std::uint64_t knobNumber(const core::Parameters& params, const std::vector<core::ProviderKnob>& knobs,
                         std::string_view name, std::uint64_t fallback) {
    return knobNumber(core::knobValue(params, knobs, name), fallback);
}

std::int32_t concurrencyOf(std::uint64_t number) {
    constexpr auto highest = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    // Zero becomes 1, and anything above the int32 maximum is capped at it.
    if (number == 0) return 1;
    return static_cast<std::int32_t>(number < highest ? number : highest);
}

std::chrono::seconds durationOf(std::uint64_t seconds) {
    // Capped at the largest count std::chrono::seconds can hold, so huge knob values cannot turn
    // negative.
    constexpr auto highest =
        static_cast<std::uint64_t>(std::numeric_limits<std::chrono::seconds::rep>::max());
    return std::chrono::seconds(
        static_cast<std::chrono::seconds::rep>(seconds < highest ? seconds : highest));
}

}  // namespace kelvane::http
