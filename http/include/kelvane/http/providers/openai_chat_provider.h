#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/services/http_records.h"

namespace kelvane::http {

// Conversations answered by services with OpenAI's "chat/completions": the dialect "openai", "xai" or
// "yandex" picks the knobs, the headers and, for "yandex", the model's name. A refusal of a request
// parameter is learned from and asked again (core::askLearning). Holds nothing but the client and the
// dialect's name: any thread may call.
class OpenAiChatProvider final : public core::ILlmProvider {
public:
    OpenAiChatProvider(core::IHttpClient& client, std::string dialect)
        : client_(client), dialect_(std::move(dialect)) {}

    core::LlmCapabilities capabilities(const core::LlmEndpoint& endpoint) const override;
    core::LlmAnswer ask(const core::LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                        const core::LlmOptions& options, const std::function<bool()>& cancelled) override;
    core::LlmProbe probe(const core::LlmEndpoint& endpoint) override;

private:
    core::LlmAnswer askOnce(const core::LlmEndpoint& endpoint, const std::vector<core::LlmMessage>& messages,
                            const core::LlmOptions& options, const std::function<bool()>& cancelled);
    core::HeaderPairs headersFor(const core::LlmEndpoint& endpoint) const;

    core::IHttpClient& client_;
    std::string dialect_;
};

}  // namespace kelvane::http
