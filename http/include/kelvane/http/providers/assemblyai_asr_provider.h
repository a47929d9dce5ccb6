#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// Recordings transcribed by AssemblyAI: the file uploaded as a raw body, a transcript job asked for with the
// address the upload answered, the job polled after sleeps of 2, 4, 8, 16 and then 20 seconds until
// completed, failed or past the endpoint's time-out. Settings come from the endpoint's own parameters
// (`endpointKnob`). Uploads and jobs are left at the service. Holds only the client: any thread may call.
class AssemblyAiAsrProvider final : public core::IAsrProvider {
public:
    explicit AssemblyAiAsrProvider(core::IHttpClient& client) : client_(client) {}

    std::string_view type() const override { return "assemblyai"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    // The sleeps between polls end the call as soon as `cancelled` says true.
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
};

// A finished job: one segment per utterance with text, else one segment of the whole text; times in
// milliseconds as the service gives them (fractions truncated). Malformed for a body that is not a JSON
// object or carries no transcript.
core::AsrResult readAssemblyAiTranscription(std::string_view body);

// The service's words in an error body: the first non-empty text of "error", "message" and "detail".
std::string assemblyAiErrorText(std::string_view body);

}  // namespace kelvane::http
