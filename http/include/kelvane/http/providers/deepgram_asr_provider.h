#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// Recordings transcribed by Deepgram: the file is the body of one POST to "listen", every option travels in
// the query, each item percent-encoded so that no configured text can add an item of its own. Holds nothing
// but the client: any thread may call.
class DeepgramAsrProvider final : public core::IAsrProvider {
public:
    explicit DeepgramAsrProvider(core::IHttpClient& client) : client_(client) {}

    std::string_view type() const override { return "deepgram"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
};

// An answer of the service: its utterances as segments, else each channel's best alternative. Malformed for
// a body that is not a JSON object, or one without "results", or without both utterances and "channels".
core::AsrResult readDeepgramTranscription(std::string_view body);

// The service's words in an error body: "err_msg", "message" or "reason".
std::string deepgramErrorText(std::string_view body);

}  // namespace kelvane::http
