#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// Recordings transcribed by Soniox's asynchronous service: the file uploaded as a form, a transcription of
// it created, polled after sleeps of 2, 4, 8, 16 and then 20 seconds until completed, failed or past the
// endpoint's time-out, then its transcript fetched. Settings come from the endpoint's own parameters
// (`endpointKnob`). Files and transcriptions are left at the service. Holds only the client: any thread
// may call.
class SonioxAsrProvider final : public core::IAsrProvider {
public:
    explicit SonioxAsrProvider(core::IHttpClient& client) : client_(client) {}

    std::string_view type() const override { return "soniox"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    // The sleeps between polls end the call as soon as `cancelled` says true.
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
};

// A transcript's tokens grouped into segments: a new one where the speaker changes or a token starts more
// than 700 ms after the previous one ended; translated tokens left out; a segment's confidence the mean of
// its tokens'. Without tokens, the root "text" as one segment. Malformed for a body that is not a JSON
// object or gives no segment.
core::AsrResult readSonioxTranscription(std::string_view body);

// The service's words in an error body: the first non-empty text of "error_message", "error_type",
// "message" and "detail".
std::string sonioxErrorText(std::string_view body);

}  // namespace kelvane::http
