#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/services/http_records.h"
#include "kelvane/core/speech/recognition.h"
#include "kelvane/http/providers/job_polling.h"

namespace kelvane::http {

// Recordings transcribed by Yandex SpeechKit's asynchronous recognition: the whole file base64-encoded in
// one JSON request, the operation it answers polled at the operation service ("operations_url") after waits
// of 1, 2, 4, 8 and then 10 seconds until done, failed or past the endpoint's time-out, then the recognition
// fetched. Settings come from the "yandex" knob list. Operations are left at the service. Holds the client
// and the wait function only: any thread may call.
class YandexAsrProvider final : public core::IAsrProvider {
public:
    // `wait` is called once per poll with the whole wait; an empty one sleeps on the caller's thread,
    // ending the call as soon as its cancel predicate says true.
    explicit YandexAsrProvider(core::IHttpClient& client, PollWait wait = {})
        : client_(client), wait_(std::move(wait)) {}

    std::string_view type() const override { return "yandex"; }
    core::AsrCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    core::AsrResult transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options,
                               const core::CancelPredicate& cancelled) override;
    // Any answer but 401 and 403 counts as reaching the service: it answers the made-up operation with
    // errors of its own.
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IHttpClient& client_;
    PollWait wait_;
};

// A recognition, as lines of JSON messages or one JSON value: finals become segments in the order of their
// final index (a later final of an index replacing an earlier one), normalised refinements replace their
// final's text. Never fails: without finals, ok and no segments.
core::AsrResult readYandexTranscription(std::string_view body);

// SpeechKit's code for a language ("de" gives "de-DE"), of its fifteen; empty for any other text.
std::string yandexLanguageFor(std::string_view language);

// The service's words in an error body: the root's "message", else its "error" object's "message".
std::string yandexErrorText(std::string_view body);

}  // namespace kelvane::http
