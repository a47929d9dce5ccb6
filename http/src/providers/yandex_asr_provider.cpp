/*
 * Sends one recorded audio file to SpeechKit's asynchronous recognition and waits for the text.
 * transcribe checks both the service and operations addresses, reads the whole file under the size
 * limit, and posts it base64-encoded inside a JSON body to recognizeFileAsync. It then polls the
 * operations service with the returned id, doubling the wait between polls, until the operation is
 * done, reports an error or the deadline passes. Finally it fetches the recognition from the main
 * address and hands the body to readYandexTranscription. Every request carries headers built from
 * the secret and the folder_id knob.
 */
#include "kelvane/http/providers/yandex_asr_provider.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <utility>

#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/audio_formats.h"
#include "kelvane/http/providers/base64.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/providers/yandex_headers.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using nlohmann::json;
using std::chrono::milliseconds;

constexpr std::string_view kYandexAsrProviderType = "yandex";
// Waits between polls grow from the first to the longest: 1000, 2000, 4000, 8000, then 10000 ms
// for each later poll.
constexpr milliseconds kYandexAsrProviderFirstWait{1000};
constexpr milliseconds kYandexAsrProviderLongestWait{10000};
// Bounds each operation poll on its own; the endpoint's timeout governs only the upload and the
// final fetch.
constexpr std::int64_t kOperationTimeoutSeconds = 30;

// Built once on first call and shared by every knob lookup in this file, so params are always
// checked against the same list.
const std::vector<core::ProviderKnob>& yandexAsrProviderKnobs() {
    static const std::vector<core::ProviderKnob> list = core::knobsFor(core::ProviderKind::asr, kYandexAsrProviderType);
    return list;
}

core::HeaderPairs yandexAsrProviderHeadersFor(const core::AsrEndpoint& endpoint) {
    return yandexHeaders(endpoint.secret, core::knobValue(endpoint.params, yandexAsrProviderKnobs(), "folder_id"));
}

std::uint64_t maxBytesOf(const core::AsrEndpoint& endpoint) {
    // When the max_bytes knob is not set the limit is 45000000; capabilities and readAudio both
    // read it here, so they agree.
    return knobNumber(endpoint.params, yandexAsrProviderKnobs(), "max_bytes", 45000000);
}

// Chosen by substring, in this order: "audio/wav" gives WAV, "audio/ogg" or anything naming opus
// gives OGG_OPUS, and every other type, empty included, falls back to MP3.
std::string containerFor(const std::string& mime) {
    if (mime.find("wav") != std::string::npos) return "WAV";
    if (mime.find("ogg") != std::string::npos || mime.find("opus") != std::string::npos) return "OGG_OPUS";
    return "MP3";
}

std::string recognitionRequest(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                               const core::AsrOptions& options, std::string content) {
    json model = json::object();
    if (!endpoint.model.empty()) model["model"] = endpoint.model;
    model["audioFormat"] = {{"containerAudio", {{"containerAudioType", containerFor(input.format)}}}};
    // Normalisation stays on unless the text_normalization knob turns it off.
    const bool normalised = knobSwitch(endpoint.params, yandexAsrProviderKnobs(), "text_normalization", true);
    model["textNormalization"] = {
        {"textNormalization", normalised ? "TEXT_NORMALIZATION_ENABLED" : "TEXT_NORMALIZATION_DISABLED"},
        {"profanityFilter", false},
        {"literatureText", false}};
    model["audioProcessingType"] = "FULL_DATA";
    // Only a language that yandexLanguageFor knows restricts recognition: "de" becomes a whitelist
    // of ["de-DE"], while "ja" or an empty language adds no restriction.
    if (const std::string language = yandexLanguageFor(options.language); !language.empty())
        model["languageRestriction"] = {{"restrictionType", "WHITELIST"},
                                        {"languageCode", json::array({language})}};

    json request = json::object();
    request["content"] = std::move(content);
    request["recognitionModel"] = std::move(model);
    // Params that are not declared knobs pass through as extra top-level members of the request,
    // set after content and recognitionModel.
    for (const auto& [name, value] : endpoint.params)
        if (!core::isKnob(yandexAsrProviderKnobs(), name)) request[name] = jsonValueOf(value);
    return dumpJson(request);
}

// The whole file, its size taken before it is read so an oversized one costs nothing; a failure as the
// call's result.
struct Audio {
    std::string bytes;
    std::optional<core::AsrResult> failure;
};

Audio readAudio(const std::filesystem::path& path, std::uint64_t maxBytes) {
    Audio audio;
    // Opened at the end so tellg reports the size without reading anything; a file that cannot be
    // opened gives -1 and fails.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.is_open() ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        audio.failure = asrFailure(AsrStatus::failed, "the audio could not be read");
        return audio;
    }
    if (static_cast<std::uint64_t>(size) > maxBytes) {
        audio.failure = asrFailure(AsrStatus::tooLarge,
                                   "the recording is larger than this provider takes in one request");
        return audio;
    }
    // The buffer gets exactly size bytes and the stream rewinds before reading; a failed read
    // clears the bytes so the caller gets a failure with no partial audio.
    audio.bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(audio.bytes.data(), size)) {
        audio.bytes.clear();
        audio.failure = asrFailure(AsrStatus::failed, "the audio could not be read");
    }
    return audio;
}

// transcribe passes keepBody true for the submission and the final fetch and false for each poll,
// so only those two answers carry the response body into the failure.
core::AsrResult yandexAsrProviderFailed(AsrStatus status, const core::HttpResponse& response,
                       const core::AsrEndpoint& endpoint, bool keepBody) {
    const std::string error = errorSentence(response, yandexErrorText(response.body));
    return failedAnswer(status, error, keepBody ? response.body : std::string(), endpoint.secret);
}

core::AsrResult yandexAsrProviderCancelledCall() {
    return asrFailure(AsrStatus::cancelled, "cancelled");
}

// Why the operation service's address may not be used; the key goes there too.
std::optional<std::string> operationsRefusal(const std::string& address) {
    // An empty operations_url is refused outright; any other goes through the same check as the
    // service address.
    if (address.empty()) return "this provider has no operations address";
    return addressRefusal(address);
}

}  // namespace

// Matches only a bare lower-case code exactly, by linear scan: "en" gives "en-US", while "en-GB",
// "EN" or an unknown code gives an empty string.
std::string yandexLanguageFor(std::string_view language) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kCodes{{
        {"ru", "ru-RU"},
        {"en", "en-US"},
        {"kk", "kk-KZ"},
        {"uz", "uz-UZ"},
        {"tr", "tr-TR"},
        {"de", "de-DE"},
        {"es", "es-ES"},
        {"fi", "fi-FI"},
        {"fr", "fr-FR"},
        {"he", "he-IL"},
        {"it", "it-IT"},
        {"nl", "nl-NL"},
        {"pl", "pl-PL"},
        {"pt", "pt-PT"},
        {"sv", "sv-SE"},
    }};
    for (const auto& [key, code] : kCodes)
        if (key == language) return std::string(code);
    return {};
}

core::AsrCapabilities YandexAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    const auto& params = endpoint.params;
    core::AsrCapabilities caps;
    caps.formats = kYandexAudioFormats;
    caps.multichannel = false;
    caps.diarisation = false;
    caps.wordTimestamps = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.maxBytes = maxBytesOf(endpoint);
    // Defaults when the knobs are unset: 14400 for max_duration and 2 for max_concurrent.
    caps.maxSeconds = durationOf(knobNumber(params, yandexAsrProviderKnobs(), "max_duration", 14400));
    caps.maxConcurrent = concurrencyOf(knobNumber(params, yandexAsrProviderKnobs(), "max_concurrent", 2));
    return caps;
}

core::AsrProbe YandexAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    ProbeAnswer answer = runProbe(client_, endpoint, "stt/v3/getRecognition?operationId=probe",
                                  yandexAsrProviderHeadersFor(endpoint), yandexErrorText);
    const int status = answer.response.status;
    // Asks for a made-up operation. Any HTTP answer other than 401 or 403, a not-found included,
    // shows the address and key work and is reported as ok. A status of 0 or an authorisation
    // refusal keeps runProbe's own answer.
    if (status != 0 && status != 401 && status != 403) answer.probe = core::AsrProbe{true, AsrStatus::ok, {}, {}};
    return answer.probe;
}

core::AsrResult YandexAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                              const core::AsrOptions& options,
                                              const core::CancelPredicate& cancelled) {
    // Both addresses are checked before the file is read, since the key is sent to each.
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));
    const std::string operations = core::knobValue(endpoint.params, yandexAsrProviderKnobs(), "operations_url");
    if (const auto refusal = operationsRefusal(operations))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    Audio audio = readAudio(input.path, maxBytesOf(endpoint));
    if (audio.failure) return std::move(*audio.failure);

    core::HttpRequest recognition;
    recognition.url = joinAddress(endpoint.address, "stt/v3/recognizeFileAsync");
    recognition.headers = yandexAsrProviderHeadersFor(endpoint);
    // The file, its text and the body are each as large as a recording: hold at most two at once.
    std::string content = base64Of(audio.bytes);
    audio.bytes = std::string();
    recognition.body = recognitionRequest(endpoint, input, options, std::move(content));
    recognition.contentType = "application/json";
    recognition.timeoutSeconds = endpoint.timeoutSeconds;
    const core::HttpResponse requested = client_.send(recognition, cancelled);
    // Dropping the body right after sending frees the largest copy before polling starts.
    recognition.body = std::string();
    // Cancellation is checked before the status, so a cancelled send reports cancelled rather than
    // the response's status.
    if (cancelledNow(cancelled)) return yandexAsrProviderCancelledCall();
    if (const AsrStatus status = asrStatusFor(requested); status != AsrStatus::ok)
        return yandexAsrProviderFailed(status, requested, endpoint, true);
    // An accepted request whose body has no string id is malformed, since there is nothing to
    // poll.
    const std::string id = streaming::readOr<std::string>(parseJson(requested.body), "id", {});
    if (id.empty()) return asrFailure(AsrStatus::malformed, "the recognition was accepted without an operation");

    core::HttpRequest asking;
    asking.method = core::HttpMethod::get;
    // Polls go to the operations address, not the recognition one, with the id percent-encoded
    // into the path.
    asking.url = joinAddress(operations, "operations/" + percentEncoded(id));
    asking.headers = yandexAsrProviderHeadersFor(endpoint);
    asking.timeoutSeconds = kOperationTimeoutSeconds;
    const milliseconds deadline = jobDeadline(endpoint.timeoutSeconds);
    milliseconds waited{0};
    milliseconds wait = kYandexAsrProviderFirstWait;
    for (;;) {
        if (cancelledNow(cancelled)) return yandexAsrProviderCancelledCall();
        const core::HttpResponse answered = client_.send(asking, cancelled);
        // An operation request the client abandoned on cancel has no answer worth reporting.
        if (cancelledNow(cancelled)) return yandexAsrProviderCancelledCall();
        if (const AsrStatus status = asrStatusFor(answered); status != AsrStatus::ok)
            return yandexAsrProviderFailed(status, answered, endpoint, false);

        const json operation = parseJson(answered.body);
        if (!operation.is_object())
            return asrFailure(AsrStatus::malformed, "the operation said nothing about itself");
        if (const auto error = operation.find("error");
            error != operation.end() && error->is_object() && !error->empty()) {
            std::string message = streaming::readOr<std::string>(*error, "message", {});
            if (message.empty()) message = "the provider could not recognise it";
            // An operation-level error is reported as unsupported, with a fallback sentence when
            // the service gave no message.
            return asrFailure(AsrStatus::unsupported, withoutSecret(std::move(message), endpoint.secret));
        }
        // Done is checked before the deadline, so an operation that finishes on the last allowed
        // poll still succeeds.
        if (streaming::readOr<bool>(operation, "done", false)) break;
        // waited counts only the sleeps, not time spent in requests: after waits of 1000, 2000,
        // 4000 and 8000 ms it is 15000.
        if (waited >= deadline)
            return asrFailure(AsrStatus::timeout, "the recognition was still running when the deadline passed");
        // An injected wait_ replaces the real sleep and is not interrupted by cancellation; a
        // cancel is then seen only at the top of the next round.
        if (wait_) {
            wait_(wait);
        } else if (sleepUnlessCancelled(wait, cancelled)) {
            return yandexAsrProviderCancelledCall();
        }
        waited += wait;
        // Example: 8000 doubles to 16000, which is capped to 10000.
        wait = std::min(wait * 2, kYandexAsrProviderLongestWait);
    }

    core::HttpRequest fetch;
    fetch.method = core::HttpMethod::get;
    // The finished text is fetched from the main address, not the operations one, under the
    // endpoint's timeout.
    fetch.url = joinAddress(endpoint.address, "stt/v3/getRecognition?operationId=" + percentEncoded(id));
    fetch.headers = yandexAsrProviderHeadersFor(endpoint);
    fetch.timeoutSeconds = endpoint.timeoutSeconds;
    const core::HttpResponse fetched = client_.send(fetch, cancelled);
    if (cancelledNow(cancelled)) return yandexAsrProviderCancelledCall();
    if (const AsrStatus status = asrStatusFor(fetched); status != AsrStatus::ok)
        return yandexAsrProviderFailed(status, fetched, endpoint, true);
    core::AsrResult result = readYandexTranscription(fetched.body);
    // The requested language fills in when the recognition names none, and an empty model is
    // reported as "general".
    if (result.language.empty()) result.language = options.language;
    result.model = endpoint.model.empty() ? std::string("general") : endpoint.model;
    return result;
}

}  // namespace kelvane::http
