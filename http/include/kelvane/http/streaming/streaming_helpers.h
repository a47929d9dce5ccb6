#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::http::streaming {

// The WebSocket address of a configured one: "http://" becomes "ws://" and "https://" "wss://" (exact case),
// trailing "/" go, and `path` is added only when the address has no path of its own. Empty stays empty.
std::string asSocket(std::string address, std::string_view path);

// A service's seconds or milliseconds in whole milliseconds, truncated toward zero; NaN, the infinities and
// anything outside the signed 64-bit range give 0.
std::chrono::milliseconds fromSeconds(double seconds);
std::chrono::milliseconds fromMilliseconds(double milliseconds);

// The first non-empty string among the members named, in order; a member that is missing or not a string
// counts as empty. Empty when none.
std::string firstString(const nlohmann::json& value, const char* first, const char* second,
                        const char* third = nullptr);

// Base64 with the RFC 4648 alphabet, "=" filling the last group, no line breaks.
std::string asBase64(std::span<const std::uint8_t> bytes);
// The prefix, the bytes' base64 and the suffix, written into room reserved once: a text audio frame.
std::string base64Frame(std::string_view prefix, std::span<const std::uint8_t> bytes, std::string_view suffix);
// {"type":"input_audio_buffer.append","audio":"<base64>"}: the realtime services' audio message.
std::string appendAudio(std::span<const std::uint8_t> bytes);

// The kept turns as the segments of a finished recognition, in order.
std::vector<core::AsrSegment> segmentsOf(std::span<const core::AsrTurn> turns);

}  // namespace kelvane::http::streaming
