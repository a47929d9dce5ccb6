#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"
#include "kelvane/http/providers/job_polling.h"

namespace kelvane::http {

// Recordings transcribed as Speechmatics batch jobs: the file and the job's configuration in one form, the
// job polled after waits of 2, 4, 8 and then 15 seconds until done, refused or past the endpoint's time-out,
// then its "json-v2" transcript read. Jobs are left at the service. Holds the client and the wait function
// only: any thread may call.
class SpeechmaticsAsrProvider final : public core::IAsrProvider {
public:
    // An empty `wait` sleeps on the caller's thread, ending the call as soon as its cancel predicate says
    // true.
    explicit SpeechmaticsAsrProvider(core::IHttpClient& client, PollWait wait = {})
        : client_(client), wait_(std::move(wait)) {}

    std::string_view type() const override { return "speechmatics"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
    PollWait wait_;
};

// A "json-v2" transcript: words and punctuation into segments, a new one where the speaker or channel
// changes or the silence before a word is longer than `turnGapMs`; language and operating point from its
// metadata. Malformed for a body that is not a JSON object or has no "results" array.
core::AsrResult readSpeechmaticsTranscription(std::string_view body, std::int64_t turnGapMs);

// The service's words in an error body: its "error", "detail" and "message" texts joined by ": ".
std::string speechmaticsErrorText(std::string_view body);

}  // namespace kelvane::http
