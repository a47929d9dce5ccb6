#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/provider_knobs.h"

namespace kelvane::http {

// A knob's text as a switch: the empty text gives `fallback`; exactly "true", "1" or "yes" give true;
// anything else false.
bool knobSwitch(std::string_view text, bool fallback);

// A knob's text as an unsigned decimal read like strtoull (leading white space skipped, reading stops at
// the first non-digit: "12abc" is 12); the empty text, no digit, a minus sign or a value beyond 64 bits give
// `fallback`.
std::uint64_t knobNumber(std::string_view text, std::uint64_t fallback);

// The same, of the knob `name` as the endpoint's parameters and the type's knobs give it (core::knobValue).
bool knobSwitch(const core::Parameters& params, const std::vector<core::ProviderKnob>& knobs,
                std::string_view name, bool fallback);
std::uint64_t knobNumber(const core::Parameters& params, const std::vector<core::ProviderKnob>& knobs,
                         std::string_view name, std::uint64_t fallback);

// A "max_concurrent" number for the capabilities: 0 becomes 1, more than the field holds its largest value.
std::int32_t concurrencyOf(std::uint64_t number);
// A "max_duration" number of seconds, more than the field holds its largest value.
std::chrono::seconds durationOf(std::uint64_t seconds);

}  // namespace kelvane::http
