#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/llm_request.h"

namespace kelvane::core {

// One chat service adapter. Failures come back in the answer's status and error, never as exceptions.
class ILlmProvider {
public:
    virtual ~ILlmProvider() = default;
    // The endpoint's window, answer limit, flags and concurrency, from its knobs where set.
    virtual LlmCapabilities capabilities(const LlmEndpoint& endpoint) const = 0;
    // One request, learning the dialect from refusals on the way; usage, model and the bodies are
    // filled as far as the exchange got. `cancelled` is polled while waiting.
    virtual LlmAnswer ask(const LlmEndpoint& endpoint, const std::vector<LlmMessage>& messages,
                          const LlmOptions& options, const std::function<bool()>& cancelled) = 0;
    // A short test of the endpoint, with the model names it lists.
    virtual LlmProbe probe(const LlmEndpoint& endpoint) = 0;
};

// Model names to offer for a chat service type; empty for a type without a list.
std::vector<std::string> knownChatModels(std::string_view type);

}  // namespace kelvane::core
