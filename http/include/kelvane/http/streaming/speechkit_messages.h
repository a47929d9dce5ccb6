#pragma once

// Yandex SpeechKit's version-3 streaming recognition messages, written and read by hand with the library's
// protobuf codec: the first request that configures a session, an audio request, and one answer read into a
// record. Pure functions: no state, no threads, no logging.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::http::yandex {

// What one answer of the service amounted to.
struct Heard {
    bool partial = false;  // a partial result
    bool final = false;    // a final result, or a revised one
    std::string text;      // the texts of all alternatives, joined with nothing between them
    std::string language;  // the language estimate chosen
    std::int64_t start = 0;  // milliseconds: the first start time met
    std::int64_t end = 0;    // milliseconds: the last end time met
    bool started = false;    // `start` was set
    double confidence = 0;   // of the last alternative that gave one
    std::vector<core::AsrWord> words;
    std::string remark;      // the message of a status code
    bool understood = false;  // a shape this reader knows
    // "partial", "final", "eou_update", "final_refinement", "status_code", "progress", "field <n>" or
    // "(not protobuf)".
    std::string shape;
    std::optional<std::int32_t> refines;  // the final index a revision refers to
};

// The first request: the endpoint's model (when given), 16-bit PCM on one channel at the options' rate,
// text normalisation, the options' language as the only one allowed (when given), real-time processing.
std::string sessionOptions(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options);
// A request carrying these bytes of audio (16-bit little-endian samples) as they are.
std::string audioChunk(std::string_view audio);
// One received message body. Never throws; a malformed message reads as "(not protobuf)", keeping what was
// read before the fault.
Heard readResponse(std::string_view message);

}  // namespace kelvane::http::yandex
