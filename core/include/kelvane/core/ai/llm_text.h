#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/llm_request.h"

namespace kelvane::core {

// A prompt's size, estimated without a tokenizer: (bytes + 2) / 3 per text. Inline, since a plan weighs
// every line of a long call with it.
inline int estimateTokensOfBytes(std::size_t bytes) {
    return static_cast<int>((bytes + 2) / 3);
}
inline int estimateTokens(std::string_view text) {
    return estimateTokensOfBytes(text.size());
}
// 8, plus the estimate of each message's text and 4 more per message.
int estimateTokens(const std::vector<LlmMessage>& messages);

// The first complete JSON object or array in a model's reply, exactly as written (not validated);
// a fenced block is looked in first. Empty when there is none.
std::string firstJsonValue(std::string_view text);

}  // namespace kelvane::core
