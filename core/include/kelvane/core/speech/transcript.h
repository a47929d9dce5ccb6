#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/job_kind.h"

namespace kelvane::core {

// Field names follow the store's columns.
struct TranscriptWord {
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::string text;
    double confidence = 0;
};

struct TranscriptSegment {
    std::int32_t ordinal = 0;
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::string voice;  // the voice text of whose audio the line carries
    std::string speaker;
    std::string text;
    std::string edited_text;
    double confidence = 0;
    std::vector<TranscriptWord> words;
};

struct Transcript {
    std::string id;
    std::string recording_id;
    std::string provider_id;
    std::string provider_type;
    std::string model;
    std::string requested_language;
    std::string detected_language;
    TranscriptStatus status = TranscriptStatus::queued;
    bool is_primary = false;
    std::string source = "batch";  // or "realtime"
    std::chrono::system_clock::time_point requested_at{};
    std::chrono::system_clock::time_point completed_at{};
    std::string error;
    std::uint64_t word_count = 0;
    std::int64_t audio_ms = 0;
    std::int64_t cost_micros = 0;
    std::string raw_path;  // relative to the recordings directory; empty when none
    std::vector<TranscriptSegment> segments;
};

// A full-text question over the primary transcripts.
struct TranscriptSearch {
    std::string text;
    std::string recording_id;  // empty for every recording
    std::int64_t limit = 50;
};

struct TranscriptHit {
    std::string recording_id;
    std::string transcript_id;
    std::int32_t ordinal = 0;
    std::int64_t start_ms = 0;
    std::string voice;
    std::string snippet;  // U+0002 before and U+0003 after each match, "…" where text was cut
};

// A line's words as compact JSON: [[start,end,"text",confidence],...]; empty text for no words.
std::string encodeWords(const std::vector<TranscriptWord>& words);
// Never fails: unreadable text gives no words, unreadable elements are skipped.
std::vector<TranscriptWord> decodeWords(std::string_view text);

}  // namespace kelvane::core
