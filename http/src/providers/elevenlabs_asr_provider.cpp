/*
 * Sends an audio file to the service's "speech-to-text" address as a multipart form: the file part
 * comes first and the option fields follow. The reply is turned into a transcription result.
 * capabilities reports fixed features plus knob limits, with multichannel always off. probe lists
 * the models and keeps those whose id contains "scribe". transcribe checks the address, sends,
 * checks cancellation, maps the status, and reads a good body using a turn gap taken from the
 * "turn_gap_ms" knob. The knob list is built once on first use and shared.
 */
#include "kelvane/http/providers/elevenlabs_asr_provider.h"

#include "answer_turns.h"
#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/audio_formats.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using nlohmann::json;

constexpr std::string_view kElevenlabsAsrProviderType = "elevenlabs";
constexpr std::string_view kDefaultModel = "scribe_v1";

const std::vector<core::ProviderKnob>& elevenlabsAsrProviderKnobs() {
    static const std::vector<core::ProviderKnob> list = core::knobsFor(core::ProviderKind::asr, kElevenlabsAsrProviderType);
    return list;
}

core::HeaderPairs elevenlabsAsrProviderAuthorizationFor(const core::AsrEndpoint& endpoint) {
    // The key goes into the "xi-api-key" header as it is, with no scheme word before it.
    return authorization("xi-api-key", "", endpoint.secret);
}

core::HttpRequest requestFor(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                             const core::AsrOptions& options) {
    core::HttpRequest request;
    request.url = joinAddress(endpoint.address, "speech-to-text");
    request.timeoutSeconds = endpoint.timeoutSeconds;
    request.headers = elevenlabsAsrProviderAuthorizationFor(endpoint);
    // The file part carries the file's name and format and points at input.path for its bytes,
    // with its value slot empty. Each field part fills only its name and value.
    request.parts.push_back({"file", input.path.filename().string(), input.format, {}, input.path});
    const auto field = [&](std::string_view name, std::string value) {
        request.parts.push_back({std::string(name), {}, {}, std::move(value), {}});
    };
    // Without a model the field is left out; transcribe then reports kDefaultModel as the model.
    if (!endpoint.model.empty()) field("model_id", endpoint.model);
    // diarize is always sent, as "true" or "false".
    field("diarize", options.diarise ? "true" : "false");
    field("timestamps_granularity", "word");
    if (!options.language.empty()) field("language_code", options.language);
    // Parameters that are not knobs become extra form fields, in the endpoint's order, after the
    // built-in ones.
    for (const auto& [name, value] : endpoint.params)
        if (!core::isKnob(elevenlabsAsrProviderKnobs(), name)) field(name, value);
    return request;
}

}  // namespace

core::AsrCapabilities ElevenLabsAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    const auto& params = endpoint.params;
    core::AsrCapabilities caps;
    caps.formats = kCommonAudioFormats;
    caps.multichannel = false;
    caps.diarisation = knobSwitch(params, elevenlabsAsrProviderKnobs(), "diarisation", true);
    caps.wordTimestamps = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    // Without a "max_bytes" knob the limit is 1073741824 bytes (1 GiB). A "max_concurrent" of 0
    // becomes 1.
    caps.maxBytes = knobNumber(params, elevenlabsAsrProviderKnobs(), "max_bytes", 1073741824);
    caps.maxSeconds = durationOf(knobNumber(params, elevenlabsAsrProviderKnobs(), "max_duration", 0));
    caps.maxConcurrent = concurrencyOf(knobNumber(params, elevenlabsAsrProviderKnobs(), "max_concurrent", 2));
    return caps;
}

core::AsrProbe ElevenLabsAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    ProbeAnswer answer =
        runProbe(client_, endpoint, "models", elevenlabsAsrProviderAuthorizationFor(endpoint), elevenLabsErrorText);
    // A failed probe is returned unchanged; models are read only from a successful listing.
    if (!answer.probe.ok) return answer.probe;
    const json body = parseJson(answer.response.body);
    // Only an array body contributes, and only objects in it with a string "model_id" containing
    // "scribe". Any other shape leaves the list empty while the probe stays ok.
    if (body.is_array())
        for (const json& model : body)
            if (model.is_object())
                if (const auto id = model.find("model_id"); id != model.end() && id->is_string())
                    if (id->get_ref<const std::string&>().find("scribe") != std::string::npos)
                        answer.probe.models.push_back(id->get<std::string>());
    return answer.probe;
}

core::AsrResult ElevenLabsAsrProvider::transcribe(const core::AsrEndpoint& endpoint,
                                                  const core::AsrInput& input,
                                                  const core::AsrOptions& options,
                                                  const core::CancelPredicate& cancelled) {
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    const core::HttpResponse response = client_.send(requestFor(endpoint, input, options), cancelled);
    if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
    const AsrStatus status = asrStatusFor(response);
    if (status != AsrStatus::ok)
        return failedAnswer(status, errorSentence(response, elevenLabsErrorText(response.body)),
                            response.body, endpoint.secret);
    // The gap is read only after a successful answer, defaulting to 1500 ms.
    const auto gap = turnGapOf(knobNumber(endpoint.params, elevenlabsAsrProviderKnobs(), "turn_gap_ms", 1500));
    core::AsrResult result = readElevenLabsTranscription(response.body, gap);
    // readElevenLabsTranscription sets no model, so the endpoint's model is reported, or
    // "scribe_v1" when the endpoint names none.
    if (result.model.empty())
        result.model = endpoint.model.empty() ? std::string(kDefaultModel) : endpoint.model;
    return result;
}

}  // namespace kelvane::http
