#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::http::streaming {

// The words of the array `member` of `object` as ElevenLabs and xAI send them: spacing and audio events
// skipped, the text from "text", "word" or "punctuated_word", times in seconds, and a confidence that is the
// "confidence" number or else the probability of "logprob" (clamped to [0, 1]). Words without text go.
std::vector<core::AsrWord> wordsOf(const nlohmann::json& object, std::string_view member);

}  // namespace kelvane::http::streaming
