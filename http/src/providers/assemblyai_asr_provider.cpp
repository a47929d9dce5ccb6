/*
 * Transcribes a recording with a three-step job service. The file is uploaded, a job naming the
 * upload address is submitted, and the job is polled by its identifier until it completes, fails
 * or the deadline passes. Every request carries the endpoint secret through the Authorization
 * header. Cancellation is checked after each send and before each poll. Failures keep the
 * service's error text with the secret removed, and a finished job goes to
 * readAssemblyAiTranscription.
 */
#include "kelvane/http/providers/assemblyai_asr_provider.h"

#include <algorithm>
#include <array>

#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/audio_formats.h"
#include "kelvane/http/providers/endpoint_knob.h"
#include "kelvane/http/providers/job_polling.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using nlohmann::json;
using std::chrono::milliseconds;

// Polling waits start at 2 s and double up to 20 s: 2, 4, 8, 16, 20, 20, and so on.
constexpr milliseconds kFirstSleep{2000};
constexpr milliseconds kLongestSleep{20000};
constexpr std::int64_t kSubmissionTimeoutSeconds = 60;
constexpr std::int64_t kStatusTimeoutSeconds = 30;

// Settings of ours and the names the job request sets itself: never copied from the parameters.
constexpr std::array<std::string_view, 8> kReserved{"max_bytes",     "max_duration",  "max_concurrent",
                                                    "diarisation",   "audio_url",     "speech_models",
                                                    "language_code", "speaker_labels"};

core::HeaderPairs key(const core::AsrEndpoint& endpoint) {
    return authorization("Authorization", "", endpoint.secret);
}

std::string jobRequest(const core::AsrEndpoint& endpoint, const core::AsrOptions& options,
                       const std::string& uploaded) {
    json request = json::object();
    request["audio_url"] = uploaded;
    if (!endpoint.model.empty()) request["speech_models"] = json::array({endpoint.model});
    if (!options.language.empty()) request["language_code"] = options.language;
    if (options.diarise) request["speaker_labels"] = true;
    // Other parameters go into the request as JSON values. Reserved names are skipped, so a
    // parameter cannot replace the audio address, model, language or speaker setting set above.
    for (const auto& [name, value] : endpoint.params)
        if (std::find(kReserved.begin(), kReserved.end(), name) == kReserved.end())
            request[name] = jsonValueOf(value);
    return dumpJson(request);
}

core::AsrResult failed(AsrStatus status, const core::HttpResponse& response,
                       const core::AsrEndpoint& endpoint) {
    const std::string error = errorSentence(response, assemblyAiErrorText(response.body));
    return failedAnswer(status, error, response.body, endpoint.secret);
}

}  // namespace

core::AsrCapabilities AssemblyAiAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    core::AsrCapabilities caps;
    caps.formats = kWideAudioFormats;
    // Multichannel defaults to off and diarisation to on when their knobs are unset.
    caps.multichannel = knobSwitch(endpointKnob(endpoint, "multichannel"), false);
    caps.diarisation = knobSwitch(endpointKnob(endpoint, "diarisation"), true);
    caps.wordTimestamps = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.maxBytes = knobNumber(endpointKnob(endpoint, "max_bytes"), 5368709120);
    caps.maxSeconds = durationOf(knobNumber(endpointKnob(endpoint, "max_duration"), 0));
    caps.maxConcurrent = concurrencyOf(knobNumber(endpointKnob(endpoint, "max_concurrent"), 4));
    return caps;
}

core::AsrProbe AssemblyAiAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    // Lists at most one transcript to test the address and key.
    return runProbe(client_, endpoint, "v2/transcript?limit=1", key(endpoint), assemblyAiErrorText).probe;
}

core::AsrResult AssemblyAiAsrProvider::transcribe(const core::AsrEndpoint& endpoint,
                                                  const core::AsrInput& input,
                                                  const core::AsrOptions& options,
                                                  const core::CancelPredicate& cancelled) {
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    core::HttpRequest upload;
    upload.url = joinAddress(endpoint.address, "v2/upload");
    upload.headers = key(endpoint);
    upload.file = input.path;
    upload.contentType = "application/octet-stream";
    upload.timeoutSeconds = endpoint.timeoutSeconds;
    const core::HttpResponse uploaded = client_.send(upload, cancelled);
    // Checked right after the send, so a send that stopped for cancellation reports cancelled
    // rather than its HTTP failure.
    if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
    if (const AsrStatus status = asrStatusFor(uploaded); status != AsrStatus::ok)
        return failed(status, uploaded, endpoint);
    // Only ever written into the job request: nothing is sent to this address.
    const json uploadAnswer = parseJson(uploaded.body);
    // A non-object answer yields end() here, so the check below covers both a missing address and
    // one that is not text.
    const auto uploadUrl = uploadAnswer.is_object() ? uploadAnswer.find("upload_url") : uploadAnswer.end();
    if (uploadUrl == uploadAnswer.end() || !uploadUrl->is_string())
        return asrFailure(AsrStatus::malformed, "the upload answered no address");

    core::HttpRequest submission;
    submission.url = joinAddress(endpoint.address, "v2/transcript");
    submission.headers = key(endpoint);
    submission.body = jobRequest(endpoint, options, uploadUrl->get<std::string>());
    submission.contentType = "application/json";
    submission.timeoutSeconds = kSubmissionTimeoutSeconds;
    const core::HttpResponse submitted = client_.send(submission, cancelled);
    if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
    if (const AsrStatus status = asrStatusFor(submitted); status != AsrStatus::ok)
        return failed(status, submitted, endpoint);
    // readOr falls back to empty for a non-object body or an id that is not text, and both give
    // the malformed failure.
    const std::string id = streaming::readOr<std::string>(parseJson(submitted.body), "id", {});
    if (id.empty()) return asrFailure(AsrStatus::malformed, "the job was accepted without an identifier");

    core::HttpRequest asking;
    asking.method = core::HttpMethod::get;
    // The identifier is percent-encoded so it stays one path segment.
    asking.url = joinAddress(endpoint.address, "v2/transcript/" + percentEncoded(id));
    asking.headers = key(endpoint);
    asking.timeoutSeconds = kStatusTimeoutSeconds;
    const milliseconds deadline = jobDeadline(endpoint.timeoutSeconds);
    milliseconds waited{0};
    milliseconds sleep = kFirstSleep;
    for (;;) {
        if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
        const core::HttpResponse answered = client_.send(asking, cancelled);
        if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
        if (const AsrStatus status = asrStatusFor(answered); status != AsrStatus::ok)
            return failed(status, answered, endpoint);

        const json root = parseJson(answered.body);
        const std::string status = streaming::readOr<std::string>(root, "status", {});
        // Statuses other than completed and error mean the job is still running, and they lead to
        // another wait.
        if (status == "completed") {
            core::AsrResult result = readAssemblyAiTranscription(answered.body);
            // The model the service reports, or the configured one when it reports none.
            result.model = streaming::readOr<std::string>(root, "speech_model", endpoint.model);
            return result;
        }
        if (status == "error") {
            std::string error = assemblyAiErrorText(answered.body);
            // The service may report an error with no text, so a fixed sentence is used instead.
            if (error.empty()) error = "the provider could not transcribe this recording";
            return failedAnswer(AsrStatus::failed, error, answered.body, endpoint.secret);
        }
        // The deadline is checked before sleeping, and the last sleep is cut to what is left of
        // it.
        if (waited >= deadline) return asrFailure(AsrStatus::timeout, "the provider did not finish in time");
        if (sleepUnlessCancelled(std::min(sleep, deadline - waited), cancelled))
            return asrFailure(AsrStatus::cancelled, "cancelled");
        waited += sleep;
        sleep = std::min(sleep * 2, kLongestSleep);
    }
}

}  // namespace kelvane::http
