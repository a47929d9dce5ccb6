#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// Recordings transcribed by services with OpenAI's "audio/transcriptions" upload. The model's name decides
// the answer's shape and the response format asked for; a refused format that the refusal names another
// for is asked again, at most three requests in all. Holds nothing but the client: any thread may call.
class OpenAiAsrProvider final : public core::IAsrProvider {
public:
    explicit OpenAiAsrProvider(core::IHttpClient& client) : client_(client) {}

    std::string_view type() const override { return "openai"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
};

// An answer of the service: segments with their words (top-level words placed in the segment that holds
// their start), or one untimed segment of the text alone up to `audioMs` (or the answer's duration).
// Malformed for a body that is not a JSON object.
core::AsrResult readOpenAiTranscription(std::string_view body, std::int64_t audioMs);

// The service's words in an error body: "detail", "error" as text, or "error"'s "message".
std::string openAiErrorText(std::string_view body);

}  // namespace kelvane::http
