#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// Recordings transcribed by ElevenLabs: one multipart POST to "speech-to-text" asking for words, which are
// gathered into segments by speaker and by the silence between them. Holds nothing but the client: any
// thread may call.
class ElevenLabsAsrProvider final : public core::IAsrProvider {
public:
    explicit ElevenLabsAsrProvider(core::IHttpClient& client) : client_(client) {}

    std::string_view type() const override { return "elevenlabs"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
};

// An answer of the service: a new segment where the speaker changes or the silence before a word is longer
// than `turnGap`; the text alone as one segment at 0 when there are no words. Names no model. Malformed
// for a body that is not a JSON object.
core::AsrResult readElevenLabsTranscription(std::string_view body, std::chrono::milliseconds turnGap);

// The language the service reports as a two-letter code where the language table knows it: lowered, and
// anything longer than two characters looked up ("ENG" gives "en"); an unknown one comes back lowered.
std::string asTwoLetterCode(std::string_view language);

// The service's words in an error body: "detail" as text, or "detail"'s "message".
std::string elevenLabsErrorText(std::string_view body);

}  // namespace kelvane::http
