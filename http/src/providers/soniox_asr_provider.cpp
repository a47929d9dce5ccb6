/*
 * Speech-to-text as a job in four steps: upload the file to `v1/files`, create a transcription
 * that names the returned file id, poll that job until it completes, then fetch its transcript.
 * Each step checks for cancellation after its request and stops at the first failing status,
 * reporting the provider's error with the secret scrubbed. Polling backs off from 2 to 20 seconds
 * and gives up at the deadline that `jobDeadline` works out from the endpoint's timeout.
 */
#include "kelvane/http/providers/soniox_asr_provider.h"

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

// The poll waits double after each answer that is not yet done: 2, 4, 8, 16, then 20 seconds from
// then on.
constexpr milliseconds kFirstSleep{2000};
constexpr milliseconds kLongestSleep{20000};
constexpr std::int64_t kCreationTimeoutSeconds = 60;
constexpr std::int64_t kSonioxAsrProviderStatusTimeoutSeconds = 30;
constexpr std::int64_t kTranscriptTimeoutSeconds = 60;

// Settings of ours and the names the request sets itself: never copied from the parameters.
constexpr std::array<std::string_view, 8> kReserved{"max_bytes",      "max_duration",
                                                    "max_concurrent", "diarisation",
                                                    "file_id",        "language_hints",
                                                    "enable_speaker_diarization", "model"};

core::HeaderPairs bearer(const core::AsrEndpoint& endpoint) {
    return authorization("Authorization", "Bearer ", endpoint.secret);
}

std::string transcriptionRequest(const core::AsrEndpoint& endpoint, const core::AsrOptions& options,
                                 const std::string& fileId) {
    json request = json::object();
    request["file_id"] = fileId;
    if (!endpoint.model.empty()) request["model"] = endpoint.model;
    // With no language given, the service is asked to identify the language; otherwise the
    // language is sent as its only hint.
    if (options.language.empty())
        request["enable_language_identification"] = true;
    else
        request["language_hints"] = json::array({options.language});
    if (options.diarise) request["enable_speaker_diarization"] = true;
    // Parameters outside `kReserved` are added last. One of them can therefore replace
    // `enable_language_identification`, since that name is not reserved.
    for (const auto& [name, value] : endpoint.params)
        if (std::find(kReserved.begin(), kReserved.end(), name) == kReserved.end())
            request[name] = jsonValueOf(value);
    return dumpJson(request);
}

core::AsrResult sonioxAsrProviderFailed(AsrStatus status, const core::HttpResponse& response,
                       const core::AsrEndpoint& endpoint) {
    const std::string error = errorSentence(response, sonioxErrorText(response.body));
    return failedAnswer(status, error, response.body, endpoint.secret);
}

core::AsrResult cancelledCall() {
    return asrFailure(AsrStatus::cancelled, "cancelled");
}

}  // namespace

core::AsrCapabilities SonioxAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    core::AsrCapabilities caps;
    caps.formats = kWideAudioFormats;
    caps.multichannel = knobSwitch(endpointKnob(endpoint, "multichannel"), false);
    // Diarisation defaults to on and multichannel to off. `max_bytes` and `max_duration` default
    // to 0, and concurrency defaults to 4.
    caps.diarisation = knobSwitch(endpointKnob(endpoint, "diarisation"), true);
    caps.wordTimestamps = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.maxBytes = knobNumber(endpointKnob(endpoint, "max_bytes"), 0);
    caps.maxSeconds = durationOf(knobNumber(endpointKnob(endpoint, "max_duration"), 0));
    caps.maxConcurrent = concurrencyOf(knobNumber(endpointKnob(endpoint, "max_concurrent"), 4));
    return caps;
}

core::AsrProbe SonioxAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    ProbeAnswer answer = runProbe(client_, endpoint, "v1/models", bearer(endpoint), sonioxErrorText);
    if (!answer.probe.ok) return answer.probe;
    const json root = parseJson(answer.response.body);
    const auto models = root.is_object() ? root.find("models") : root.end();
    if (models == root.end() || !models->is_array()) return answer.probe;
    // Each model may be listed as a bare string or as an object with an "id"; objects without an
    // id are skipped.
    for (const json& model : *models) {
        if (model.is_string()) {
            answer.probe.models.push_back(model.get<std::string>());
        } else if (model.is_object()) {
            std::string id = streaming::readOr<std::string>(model, "id", {});
            if (!id.empty()) answer.probe.models.push_back(std::move(id));
        }
    }
    return answer.probe;
}

core::AsrResult SonioxAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                              const core::AsrOptions& options,
                                              const core::CancelPredicate& cancelled) {
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    core::HttpRequest upload;
    upload.url = joinAddress(endpoint.address, "v1/files");
    upload.headers = bearer(endpoint);
    // The upload uses the endpoint's own timeout, while the later steps use the fixed timeouts
    // above.
    upload.parts.push_back({"file", input.path.filename().string(), input.format, {}, input.path});
    upload.timeoutSeconds = endpoint.timeoutSeconds;
    const core::HttpResponse uploaded = client_.send(upload, cancelled);
    if (cancelledNow(cancelled)) return cancelledCall();
    if (const AsrStatus status = asrStatusFor(uploaded); status != AsrStatus::ok)
        return sonioxAsrProviderFailed(status, uploaded, endpoint);
    // The upload's answer has to carry a file id, because the transcription request names the file
    // by it.
    const std::string fileId = streaming::readOr<std::string>(parseJson(uploaded.body), "id", {});
    if (fileId.empty()) return asrFailure(AsrStatus::malformed, "the upload answered no identifier");

    core::HttpRequest creation;
    creation.url = joinAddress(endpoint.address, "v1/transcriptions");
    creation.headers = bearer(endpoint);
    creation.body = transcriptionRequest(endpoint, options, fileId);
    creation.contentType = "application/json";
    creation.timeoutSeconds = kCreationTimeoutSeconds;
    const core::HttpResponse created = client_.send(creation, cancelled);
    if (cancelledNow(cancelled)) return cancelledCall();
    if (const AsrStatus status = asrStatusFor(created); status != AsrStatus::ok)
        return sonioxAsrProviderFailed(status, created, endpoint);
    const std::string id = streaming::readOr<std::string>(parseJson(created.body), "id", {});
    if (id.empty()) return asrFailure(AsrStatus::malformed, "the job was accepted without an identifier");
    // The job id is percent-encoded before it goes into the path, since it comes from the service.
    const std::string transcription = joinAddress(endpoint.address, "v1/transcriptions/" + percentEncoded(id));

    core::HttpRequest asking;
    asking.method = core::HttpMethod::get;
    asking.url = transcription;
    asking.headers = bearer(endpoint);
    asking.timeoutSeconds = kSonioxAsrProviderStatusTimeoutSeconds;
    const milliseconds deadline = jobDeadline(endpoint.timeoutSeconds);
    milliseconds waited{0};
    milliseconds sleep = kFirstSleep;
    for (;;) {
        // The cancel check before each poll catches a cancel that arrived while the loop was
        // asleep.
        if (cancelledNow(cancelled)) return cancelledCall();
        const core::HttpResponse answered = client_.send(asking, cancelled);
        // A status request the client abandoned on cancel has no answer worth reporting.
        if (cancelledNow(cancelled)) return cancelledCall();
        if (const AsrStatus status = asrStatusFor(answered); status != AsrStatus::ok)
            return sonioxAsrProviderFailed(status, answered, endpoint);

        const std::string status = streaming::readOr<std::string>(parseJson(answered.body), "status", {});
        // Any status other than "completed" or "error", including none at all, counts as still
        // running.
        if (status == "completed") break;
        if (status == "error") return sonioxAsrProviderFailed(AsrStatus::failed, answered, endpoint);
        // The deadline is only checked after an answer that is not yet done, so a job that
        // completes on the last poll is still fetched.
        if (waited >= deadline) return asrFailure(AsrStatus::timeout, "the provider did not finish in time");
        // The sleep is cut short so that it ends at the deadline.
        if (sleepUnlessCancelled(std::min(sleep, deadline - waited), cancelled)) return cancelledCall();
        waited += sleep;
        sleep = std::min(sleep * 2, kLongestSleep);
    }

    core::HttpRequest fetch;
    fetch.method = core::HttpMethod::get;
    fetch.url = transcription + "/transcript";
    fetch.headers = bearer(endpoint);
    fetch.timeoutSeconds = kTranscriptTimeoutSeconds;
    // The transcript is fetched from the job's own address with `/transcript` added.
    const core::HttpResponse transcript = client_.send(fetch, cancelled);
    if (cancelledNow(cancelled)) return cancelledCall();
    if (const AsrStatus status = asrStatusFor(transcript); status != AsrStatus::ok)
        return sonioxAsrProviderFailed(status, transcript, endpoint);
    core::AsrResult result = readSonioxTranscription(transcript.body);
    // The model is always the configured one; the transcript's own model field is not consulted.
    result.model = endpoint.model;
    return result;
}

}  // namespace kelvane::http
