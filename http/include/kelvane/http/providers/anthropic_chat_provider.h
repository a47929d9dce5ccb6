#pragma once

#include <functional>
#include <vector>

#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/services/http_records.h"

namespace kelvane::http {

// Conversations answered by Anthropic's "messages": system messages go into the request's "system" text,
// the answer may be opened for the model (a "{" forces JSON where the dialect says so) and is read from
// its text blocks. A refusal of a request parameter is learned from and asked again (core::askLearning).
// Holds nothing but the client: any thread may call.
class AnthropicChatProvider final : public core::ILlmProvider {
public:
    explicit AnthropicChatProvider(core::IHttpClient& client) : client_(client) {}

    core::LlmCapabilities capabilities(const core::LlmEndpoint& endpoint) const override;
    core::LlmAnswer ask(const core::LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                        const core::LlmOptions& options, const std::function<bool()>& cancelled) override;
    core::LlmProbe probe(const core::LlmEndpoint& endpoint) override;

private:
    core::LlmAnswer askOnce(const core::LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                            const core::LlmOptions& options, const std::function<bool()>& cancelled);

    core::IHttpClient& client_;
};

}  // namespace kelvane::http
