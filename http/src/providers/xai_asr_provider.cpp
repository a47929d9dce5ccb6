/*
 * Sends one multipart request to xAI's "stt" endpoint and reads its answer with
 * readXaiTranscription. xaiAsrProviderRequestFor adds form fields for language, diarisation,
 * multichannel, formatting and every non-knob param, then appends the file part after them.
 * capabilities reports limits taken from knobs with defaults, and probe only checks that the
 * service answers with the key. The knob list is built once and shared.
 */
#include "kelvane/http/providers/xai_asr_provider.h"

#include "answer_turns.h"
#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/audio_formats.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;

constexpr std::string_view kXaiAsrProviderType = "xai";

const std::vector<core::ProviderKnob>& xaiAsrProviderKnobs() {
    static const std::vector<core::ProviderKnob> list = core::knobsFor(core::ProviderKind::asr, kXaiAsrProviderType);
    return list;
}

core::HeaderPairs xaiAsrProviderAuthorizationFor(const core::AsrEndpoint& endpoint) {
    return authorization("Authorization", "Bearer ", endpoint.secret);
}

core::HttpRequest xaiAsrProviderRequestFor(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                             const core::AsrOptions& options) {
    core::HttpRequest request;
    request.url = joinAddress(endpoint.address, "stt");
    request.timeoutSeconds = endpoint.timeoutSeconds;
    request.headers = xaiAsrProviderAuthorizationFor(endpoint);
    // Adds a text field part with no filename and no content type.
    const auto field = [&](std::string_view name, std::string value) {
        request.parts.push_back({std::string(name), {}, {}, std::move(value), {}});
    };
    if (!options.language.empty()) field("language", options.language);
    // "diarize" is always sent, as "true" or "false".
    field("diarize", options.diarise ? "true" : "false");
    // "multichannel" is sent only for input with more than one channel, and only while the knob,
    // on by default, allows it.
    if (input.channels > 1 && knobSwitch(endpoint.params, xaiAsrProviderKnobs(), "multichannel", true))
        field("multichannel", "true");
    // The service formats numbers and dates only for a language it was told.
    if (std::string format = core::knobValue(endpoint.params, xaiAsrProviderKnobs(), "format");
        !format.empty() && !options.language.empty())
        field("format", std::move(format));
    for (const auto& [name, value] : endpoint.params)
        if (!core::isKnob(xaiAsrProviderKnobs(), name)) field(name, value);
    // The file part comes after every field part.
    request.parts.push_back({"file", input.path.filename().string(), input.format, {}, input.path});
    return request;
}

}  // namespace

core::AsrCapabilities XaiAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    const auto& params = endpoint.params;
    core::AsrCapabilities caps;
    caps.formats = kXaiAudioFormats;
    caps.multichannel = knobSwitch(params, xaiAsrProviderKnobs(), "multichannel", true);
    caps.diarisation = knobSwitch(params, xaiAsrProviderKnobs(), "diarisation", true);
    caps.wordTimestamps = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    // The size limit defaults to 500000000 bytes, and the duration knob defaults to 0.
    caps.maxBytes = knobNumber(params, xaiAsrProviderKnobs(), "max_bytes", 500000000);
    caps.maxSeconds = durationOf(knobNumber(params, xaiAsrProviderKnobs(), "max_duration", 0));
    caps.maxConcurrent = concurrencyOf(knobNumber(params, xaiAsrProviderKnobs(), "max_concurrent", 2));
    return caps;
}

core::AsrProbe XaiAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    // Whether the service answers and takes the key; its model list is not read.
    return runProbe(client_, endpoint, "models", xaiAsrProviderAuthorizationFor(endpoint), xaiErrorText).probe;
}

core::AsrResult XaiAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                           const core::AsrOptions& options,
                                           const core::CancelPredicate& cancelled) {
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    const core::HttpResponse response = client_.send(xaiAsrProviderRequestFor(endpoint, input, options), cancelled);
    if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
    const AsrStatus status = asrStatusFor(response);
    // On failure the whole response body is kept alongside the error sentence.
    if (status != AsrStatus::ok)
        return failedAnswer(status, errorSentence(response, xaiErrorText(response.body)), response.body,
                            endpoint.secret);
    // The gap defaults to 1500 ms and passes through turnGapOf before segmentation.
    const auto gap = turnGapOf(knobNumber(endpoint.params, xaiAsrProviderKnobs(), "turn_gap_ms", 1500));
    core::AsrResult result = readXaiTranscription(response.body, gap);
    // The model always comes from the endpoint, whatever the answer holds.
    result.model = endpoint.model;
    return result;
}

}  // namespace kelvane::http
