/*
 * Helpers shared by the streaming adapters. They build websocket addresses, convert service times
 * to milliseconds, pick the first non-empty JSON string, encode base64 and base64-framed JSON
 * audio, and turn kept turns into result segments. base64Frame sizes its frame once and encodes
 * straight into it; asBase64 and appendAudio both go through it.
 */
#include "kelvane/http/streaming/streaming_helpers.h"

#include <cmath>

#include "kelvane/http/providers/json_reading.h"

namespace kelvane::http::streaming {
namespace {

constexpr char kStreamingHelpersAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Four characters for each started group of three bytes, padding included: 5 bytes give 8.
std::size_t base64Size(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

// Writes base64Size(bytes.size()) characters at `out`.
void encodeInto(char* out, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* in = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 3; left -= 3, in += 3, out += 4) {
        const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
        out[0] = kStreamingHelpersAlphabet[group >> 18];
        out[1] = kStreamingHelpersAlphabet[(group >> 12) & 0x3F];
        out[2] = kStreamingHelpersAlphabet[(group >> 6) & 0x3F];
        out[3] = kStreamingHelpersAlphabet[group & 0x3F];
    }
    // One byte left gives two characters and "=="; two bytes left give three characters and "=".
    if (left == 0) return;
    const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (left == 2 ? std::uint32_t{in[1]} << 8 : 0);
    out[0] = kStreamingHelpersAlphabet[group >> 18];
    out[1] = kStreamingHelpersAlphabet[(group >> 12) & 0x3F];
    out[2] = left == 2 ? kStreamingHelpersAlphabet[(group >> 6) & 0x3F] : '=';
    out[3] = '=';
}

// Rounds towards zero, so -3.7 gives -3. NaN, infinities and values outside the signed 64-bit
// range give 0.
std::chrono::milliseconds truncated(double milliseconds) {
    const double whole = std::trunc(milliseconds);
    // -2^63 and 2^63 are exact as doubles; NaN fails both comparisons.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) return std::chrono::milliseconds{0};
    return std::chrono::milliseconds{static_cast<std::int64_t>(whole)};
}

}  // namespace

std::string asSocket(std::string address, std::string_view path) {
    if (address.empty()) return address;
    if (address.starts_with("http://"))
        address.replace(0, 4, "ws");
    else if (address.starts_with("https://"))
        address.replace(0, 5, "wss");
    while (!address.empty() && address.back() == '/') address.pop_back();
    const auto scheme = address.find("://");
    const auto rest = scheme == std::string::npos ? 0 : scheme + 3;
    if (address.find('/', rest) == std::string::npos) address += path;
    return address;
}

std::chrono::milliseconds fromSeconds(double seconds) {
    return truncated(seconds * 1000);
}

std::chrono::milliseconds fromMilliseconds(double milliseconds) {
    return truncated(milliseconds);
}

// A null key is skipped, and a key that is missing or holds an empty string falls through to the
// next. The first non-empty string wins.
std::string firstString(const nlohmann::json& value, const char* first, const char* second, const char* third) {
    for (const char* key : {first, second, third}) {
        if (key == nullptr) continue;
        std::string text = readOr<std::string>(value, key, {});
        if (!text.empty()) return text;
    }
    return {};
}

std::string asBase64(std::span<const std::uint8_t> bytes) {
    return base64Frame({}, bytes, {});
}

// prefix and suffix are copied as they are around the encoding, into a string sized once up front.
std::string base64Frame(std::string_view prefix, std::span<const std::uint8_t> bytes, std::string_view suffix) {
    const std::size_t encoded = base64Size(bytes.size());
    std::string frame;
    frame.resize(prefix.size() + encoded + suffix.size());
    char* out = frame.data();
    prefix.copy(out, prefix.size());
    encodeInto(out + prefix.size(), bytes);
    suffix.copy(out + prefix.size() + encoded, suffix.size());
    return frame;
}

std::string appendAudio(std::span<const std::uint8_t> bytes) {
    // base64 characters need no JSON escaping, so the audio can be written between the quotes
    // directly.
    return base64Frame(R"({"type":"input_audio_buffer.append","audio":")", bytes, R"("})");
}

// Copies the start, end, text, confidence and words of each turn, in order.
std::vector<core::AsrSegment> segmentsOf(std::span<const core::AsrTurn> turns) {
    std::vector<core::AsrSegment> segments;
    segments.reserve(turns.size());
    for (const auto& turn : turns) {
        core::AsrSegment segment;
        segment.start = turn.start;
        segment.end = turn.end;
        segment.text = turn.text;
        segment.confidence = turn.confidence;
        segment.words = turn.words;
        segments.push_back(std::move(segment));
    }
    return segments;
}

}  // namespace kelvane::http::streaming
