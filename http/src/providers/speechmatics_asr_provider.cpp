/*
 * Runs a batch transcription against Speechmatics' jobs service and turns the finished transcript
 * into segments through readSpeechmaticsTranscription. transcribe works in three ordered stages: a
 * multipart submission carrying the file and the JSON config from jobConfig, a status loop whose
 * waits double up to a cap and stop at jobDeadline, and a fetch of the json-v2 transcript. Knob
 * values come from a list built once and shared by every call, and endpoint params that are not
 * knobs pass straight into the transcription config. Failed requests go through
 * speechmaticsAsrProviderFailed, which keeps the response body only for the submission and the
 * transcript fetch.
 */
#include "kelvane/http/providers/speechmatics_asr_provider.h"

#include <algorithm>
#include <limits>

#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/audio_formats.h"
#include "kelvane/http/providers/job_polling.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using nlohmann::json;
using std::chrono::milliseconds;

constexpr std::string_view kSpeechmaticsAsrProviderType = "speechmatics";
// Poll waits run 2 s, 4 s, 8 s, then 15 s for every later poll.
constexpr milliseconds kFirstWait{2000};
constexpr milliseconds kLongestWait{15000};
// Each status request has its own 30-second timeout, independent of the endpoint's timeout, which
// applies to the submission and the fetch.
constexpr std::int64_t kSpeechmaticsAsrProviderStatusTimeoutSeconds = 30;

const std::vector<core::ProviderKnob>& speechmaticsAsrProviderKnobs() {
    // Built on the first call as a function-local static and reused afterwards.
    static const std::vector<core::ProviderKnob> list = core::knobsFor(core::ProviderKind::asr, kSpeechmaticsAsrProviderType);
    return list;
}

core::HeaderPairs speechmaticsAsrProviderBearer(const core::AsrEndpoint& endpoint) {
    return authorization("Authorization", "Bearer ", endpoint.secret);
}

std::string jobConfig(const core::AsrEndpoint& endpoint, const core::AsrOptions& options) {
    json transcription = json::object();
    // An empty language is sent as "auto".
    transcription["language"] = options.language.empty() ? std::string("auto") : options.language;
    // A non-empty operating_point knob takes precedence, and the endpoint model is sent only when
    // no operating point is set.
    const std::string operatingPoint = core::knobValue(endpoint.params, speechmaticsAsrProviderKnobs(), "operating_point");
    if (!operatingPoint.empty())
        transcription["operating_point"] = operatingPoint;
    else if (!endpoint.model.empty())
        transcription["model"] = endpoint.model;
    if (options.diarise) transcription["diarization"] = "speaker";
    // These are assigned last, so a non-knob param named like an earlier key (for example
    // "language") overwrites it.
    for (const auto& [name, value] : endpoint.params)
        if (!core::isKnob(speechmaticsAsrProviderKnobs(), name)) transcription[name] = jsonValueOf(value);
    const json config = {{"type", "transcription"}, {"transcription_config", std::move(transcription)}};
    return dumpJson(config);
}

std::int64_t turnGapOf(const core::AsrEndpoint& endpoint) {
    // The default is 1500 ms. Values above the int64 maximum are held at it, so 2^64 - 1 becomes
    // 2^63 - 1.
    const std::uint64_t gap = knobNumber(endpoint.params, speechmaticsAsrProviderKnobs(), "turn_gap_ms", 1500);
    constexpr auto highest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(gap, highest));
}

// A speechmaticsAsrProviderFailed answer to one of the job's requests; `keepBody` for the submission and the transcript.
core::AsrResult speechmaticsAsrProviderFailed(AsrStatus status, const core::HttpResponse& response,
                       const core::AsrEndpoint& endpoint, bool keepBody) {
    const std::string error = errorSentence(response, speechmaticsErrorText(response.body));
    return failedAnswer(status, error, keepBody ? response.body : std::string(), endpoint.secret);
}

// What a refused, expired or deleted job says: its errors as JSON, else which of those befell it.
std::string endOfJob(const json& job, const std::string& status) {
    // A missing `errors` member reads as an empty array. An empty result falls back to a sentence
    // such as "the provider expired the job".
    const std::string errors = dumpJson(streaming::readOr<json>(job, "errors", json::array()));
    if (errors.empty() || errors == "[]") return "the provider " + status + " the job";
    return errors;
}

}  // namespace

core::AsrCapabilities SpeechmaticsAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    const auto& params = endpoint.params;
    core::AsrCapabilities caps;
    caps.formats = kCommonAudioFormats;
    caps.multichannel = false;
    // Diarisation is on unless the knob turns it off, while multichannel is always reported as
    // unsupported.
    caps.diarisation = knobSwitch(params, speechmaticsAsrProviderKnobs(), "diarisation", true);
    caps.wordTimestamps = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = false;
    caps.maxBytes = knobNumber(params, speechmaticsAsrProviderKnobs(), "max_bytes", 4294967296);
    caps.maxSeconds = durationOf(knobNumber(params, speechmaticsAsrProviderKnobs(), "max_duration", 0));
    caps.maxConcurrent = concurrencyOf(knobNumber(params, speechmaticsAsrProviderKnobs(), "max_concurrent", 2));
    return caps;
}

core::AsrProbe SpeechmaticsAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    // Lists at most one job, which is enough to check the address and the key.
    return runProbe(client_, endpoint, "jobs?limit=1", speechmaticsAsrProviderBearer(endpoint), speechmaticsErrorText).probe;
}

core::AsrResult SpeechmaticsAsrProvider::transcribe(const core::AsrEndpoint& endpoint,
                                                    const core::AsrInput& input,
                                                    const core::AsrOptions& options,
                                                    const core::CancelPredicate& cancelled) {
    // A refused address fails before any request is sent, with the secret removed from the
    // message.
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    core::HttpRequest submission;
    submission.url = joinAddress(endpoint.address, "jobs");
    submission.timeoutSeconds = endpoint.timeoutSeconds;
    submission.headers = speechmaticsAsrProviderBearer(endpoint);
    // The audio part names a file path and has no inline body, while the config part carries
    // inline JSON.
    submission.parts.push_back({"data_file", input.path.filename().string(), input.format, {}, input.path});
    submission.parts.push_back({"config", {}, {}, jobConfig(endpoint, options), {}});
    const core::HttpResponse submitted = client_.send(submission, cancelled);
    if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
    if (const AsrStatus status = asrStatusFor(submitted); status != AsrStatus::ok)
        return speechmaticsAsrProviderFailed(status, submitted, endpoint, true);
    // A submission body without an `id` string is malformed. The id is percent-encoded before it
    // becomes part of the job URL.
    const std::string id = streaming::readOr<std::string>(parseJson(submitted.body), "id", {});
    if (id.empty()) return asrFailure(AsrStatus::malformed, "the job was accepted without an identifier");
    const std::string job = joinAddress(endpoint.address, "jobs/" + percentEncoded(id));

    // `elapsed` adds up only the planned waits, not the time spent in requests, so wall time can
    // run past the deadline by the cost of the polls.
    const milliseconds deadline = jobDeadline(endpoint.timeoutSeconds);
    milliseconds elapsed{0};
    milliseconds wait = kFirstWait;
    for (;;) {
        if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
        core::HttpRequest asking;
        asking.method = core::HttpMethod::get;
        asking.url = job;
        asking.headers = speechmaticsAsrProviderBearer(endpoint);
        asking.timeoutSeconds = kSpeechmaticsAsrProviderStatusTimeoutSeconds;
        const core::HttpResponse answered = client_.send(asking, cancelled);
        if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
        if (const AsrStatus status = asrStatusFor(answered); status != AsrStatus::ok)
            return speechmaticsAsrProviderFailed(status, answered, endpoint, false);

        const json state = streaming::readOr<json>(parseJson(answered.body), "job", json());
        const std::string status =
            state.is_object() ? streaming::readOr<std::string>(state, "status", {}) : "";
        if (status == "done") break;
        if (status == "rejected" || status == "expired" || status == "deleted")
            return asrFailure(AsrStatus::unsupported,
                              withoutSecret(endOfJob(state, status), endpoint.secret));
        // Any other non-empty status keeps the loop polling. A missing job or status is malformed.
        if (status.empty()) return asrFailure(AsrStatus::malformed, "the job said nothing about itself");
        // Checked only after a poll has answered, so at least one status request is always made.
        if (elapsed >= deadline)
            return asrFailure(AsrStatus::timeout, "the job was still running when the deadline passed");
        // A set wait_ replaces the cancellable sleep, so cancellation is then seen only at the
        // next loop check.
        if (wait_) {
            wait_(wait);
        } else if (sleepUnlessCancelled(wait, cancelled)) {
            return asrFailure(AsrStatus::cancelled, "cancelled");
        }
        elapsed += wait;
        // Doubling with a cap: 2000 → 4000 → 8000 → 15000 ms, never 16000.
        wait = std::min(wait * 2, kLongestWait);
    }

    core::HttpRequest fetch;
    fetch.method = core::HttpMethod::get;
    fetch.url = job + "/transcript?format=json-v2";
    fetch.headers = speechmaticsAsrProviderBearer(endpoint);
    fetch.timeoutSeconds = endpoint.timeoutSeconds;
    const core::HttpResponse transcript = client_.send(fetch, cancelled);
    if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
    if (const AsrStatus status = asrStatusFor(transcript); status != AsrStatus::ok)
        return speechmaticsAsrProviderFailed(status, transcript, endpoint, true);
    core::AsrResult result = readSpeechmaticsTranscription(transcript.body, turnGapOf(endpoint));
    // Language and model fall back to the request's own values when the transcript leaves them
    // empty.
    if (result.language.empty()) result.language = options.language;
    if (result.model.empty()) result.model = endpoint.model;
    return result;
}

}  // namespace kelvane::http
