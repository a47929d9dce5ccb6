#pragma once

#include <optional>
#include <string_view>

namespace kelvane::core {

// What a persistent job does; `remove` is the "delete" job.
enum class JobKind { transcribe = 0, generate = 1, remove = 2 };

// "transcribe", "generate", "delete"; "transcribe" for a value out of range.
std::string_view toString(JobKind kind);
std::optional<JobKind> parseJobKind(std::string_view text);

// Where a job, or a transcript being made, stands.
enum class TranscriptStatus { queued = 0, running = 1, done = 2, failed = 3, cancelled = 4 };
using JobState = TranscriptStatus;

// "queued", "running", "done", "failed", "cancelled"; "queued" for a value out of range.
std::string_view toString(TranscriptStatus status);
std::optional<TranscriptStatus> parseTranscriptStatus(std::string_view text);
inline std::optional<JobState> parseJobState(std::string_view text) {
    return parseTranscriptStatus(text);
}

}  // namespace kelvane::core
