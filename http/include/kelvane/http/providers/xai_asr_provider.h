#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// Recordings transcribed by xAI: one multipart POST to "stt"; words of the whole file or of each channel
// are gathered into segments by speaker and by the silence between them. Holds nothing but the client: any
// thread may call.
class XaiAsrProvider final : public core::IAsrProvider {
public:
    explicit XaiAsrProvider(core::IHttpClient& client) : client_(client) {}

    std::string_view type() const override { return "xai"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
};

// An answer of the service: a new segment where the speaker changes or the silence before a word is longer
// than `turnGap`; several channels' segments merged by start, a text without words as one segment at 0. Names
// no model. Malformed for a body that is not a JSON object.
core::AsrResult readXaiTranscription(std::string_view body, std::chrono::milliseconds turnGap);

// The service's words in an error body: "error" as text, "error"'s "message", else "detail".
std::string xaiErrorText(std::string_view body);

}  // namespace kelvane::http
