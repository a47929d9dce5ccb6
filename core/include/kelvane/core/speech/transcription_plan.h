#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::core {

// What the planner and the transcriber know of one recording.
struct AsrSubject {
    // One separately recorded call of a conference.
    struct Stem {
        std::string name;  // the stem's id
        std::filesystem::path path;
        std::chrono::milliseconds offset{0};  // where it begins on the recording's timeline
        std::chrono::milliseconds duration{0};
        std::uint64_t bytes = 0;
        bool usable = true;
        std::vector<SpeechSpan> spans;  // one track: the spans without a channel are its own

        bool operator==(const Stem&) const = default;
    };

    std::filesystem::path path;
    std::string format = "audio/mpeg";
    std::int32_t channels = 2;
    bool nearFar = true;  // the near side in the first channel, the far side in the second
    std::chrono::milliseconds duration{0};
    std::uint64_t bytes = 0;
    std::int32_t parties = 2;
    std::vector<Stem> stems;
    std::vector<SpeechSpan> spans;  // tagged with their channel, or none for the whole conversation

    bool operator==(const AsrSubject&) const = default;
};

// One planned request.
struct AsrStep {
    AsrInput input;
    AsrOptions options;

    bool operator==(const AsrStep&) const = default;
};

struct AsrPlan {
    std::vector<AsrStep> steps;  // in the order the requests are made
    bool cut = false;            // a step was cut at a pause in speech
    std::string failure;         // why nothing (or not everything) could be planned

    bool usable() const { return !steps.empty() && failure.empty(); }
    bool operator==(const AsrPlan&) const = default;
};

// The requests that carry the subject to a recogniser with these capabilities: which file, channel,
// stretch and format each sends, and which voice its lines carry. Recognisers that answer without
// times get pieces cut at pauses in speech, so each line is at least stamped with its phrase's start.
// Pure; a failure is left in the plan with the steps made before it.
AsrPlan planTranscription(const AsrCapabilities& capabilities, const AsrSubject& subject, const AsrOptions& options);

// Spans (in order of start) joined into pieces of at most `longest`, each at least 1200 ms wide within
// `total` (when above 0). Empty for no spans or a longest piece of 0 or less.
std::vector<SpeechSpan> piecesOfSpeech(std::span<const SpeechSpan> spans, std::chrono::milliseconds longest,
                                       std::chrono::milliseconds total);

}  // namespace kelvane::core
