#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/prompt_template.h"

namespace kelvane::core {

// One answer the live prompter showed during a conversation.
struct PromptedAnswer {
    std::string text;
    std::int32_t fromTurn = 0;  // the first and last turn of the conversation it answered
    std::int32_t toTurn = 0;
    std::int64_t atMs = 0;  // from the start of the conversation
};

// The live prompter's answers as one finished artifact of kind realtime and shape moments, without an
// id (the caller's save gives it one); nothing when no answer has a text. `content` keeps each text
// as it came; `structured` is always valid JSON, a text that is not UTF-8 written with U+FFFD in
// place of the bad bytes.
std::optional<Artifact> asRealtimeSuggestions(const std::string& recordingId, const std::string& transcriptId,
                                              const std::vector<PromptedAnswer>& answers,
                                              const PromptTemplate& live);

}  // namespace kelvane::core
