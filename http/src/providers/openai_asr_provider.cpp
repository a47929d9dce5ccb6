/*
 * Speech-to-text for OpenAI-style `audio/transcriptions` endpoints. Each call posts the file as a
 * multipart form, with the answer format taken from the caller's parameters or from the model's
 * answer shape. A success is read by `readOpenAiTranscription`. When the caller did not fix the
 * format and a refusal names another one, `transcribe` asks again in that format, at most twice,
 * and never asks for the same format twice. `probe` lists the service's models and prefers the
 * ones that transcribe, while `capabilities` derives limits from knobs and the model's shape.
 */
#include "kelvane/http/providers/openai_asr_provider.h"

#include <array>

#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/audio_formats.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrAnswerShape;
using core::AsrStatus;
using nlohmann::json;

constexpr std::string_view kOpenaiAsrProviderType = "openai";
constexpr std::string_view kFormatName = "response_format";
constexpr std::string_view kGranularities = "timestamp_granularities[]";

const std::vector<core::ProviderKnob>& openaiAsrProviderKnobs() {
    // Built once, on first use, and shared by every later call.
    static const std::vector<core::ProviderKnob> list = core::knobsFor(core::ProviderKind::asr, kOpenaiAsrProviderType);
    return list;
}

std::string_view formatFor(AsrAnswerShape shape) {
    switch (shape) {
        case AsrAnswerShape::speakers:
            return "diarized_json";
        case AsrAnswerShape::textOnly:
            return "json";
        default:
            return "verbose_json";
    }
}

// The first endpoint parameter of that name that is not a knob.
const std::string* parameterNamed(const core::AsrEndpoint& endpoint, std::string_view name) {
    // A knob configures this provider and never names a request field, so a parameter with a
    // knob's name is never treated as one.
    if (core::isKnob(openaiAsrProviderKnobs(), name)) return nullptr;
    for (const auto& [key, value] : endpoint.params)
        if (key == name) return &value;
    return nullptr;
}

bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// `word` stands in `text` with no letter, digit or "_" on either side ("json" is not in "verbose_json").
bool hasWholeWord(std::string_view text, std::string_view word) {
    // The next search starts one byte past the previous hit, not past the whole word, so
    // overlapping hits are all tried.
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if ((at == 0 || !isWordByte(text[at - 1])) && (after == text.size() || !isWordByte(text[after])))
            return true;
    }
    return false;
}

// The other format a refusal names, tried in this order; empty when it names none.
std::string formatNamedIn(std::string_view error, std::string_view current) {
    // The refusal must name `response_format` as a whole word. For the refusal "response_format
    // 'diarized_json' is unsupported, use 'json'" with current "diarized_json", that candidate is
    // skipped and "verbose_json" is absent. The "json" inside "diarized_json" follows "_", so it
    // does not count, but "'json'" does, and "json" is returned.
    if (!hasWholeWord(error, kFormatName)) return {};
    for (const std::string_view candidate : {"diarized_json", "verbose_json", "json"})
        if (candidate != current && hasWholeWord(error, candidate)) return std::string(candidate);
    return {};
}

// Everything from the first "/" after the scheme, query included.
std::string_view pathOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    const std::size_t from = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t slash = address.find('/', from);
    return slash == std::string_view::npos ? std::string_view() : address.substr(slash);
}

// A 404 that quotes the transcription route means the model is not served there, not that the route is wrong.
std::string routeSentence(std::string_view address, const std::string& model, const std::string& error) {
    const std::string_view path = pathOf(address);
    // The sentence is only written when the error text quotes the route itself; otherwise the
    // caller keeps its own error.
    if (path.empty() || error.find(path) == std::string::npos) return {};
    std::string sentence = "the address answered and will not serve ";
    sentence += model.empty() ? "the model this row names" : "'" + model + "'";
    sentence += " on it: ";
    sentence += path;
    sentence +=
        " is the right route for transcribing a file, so this is a model that is not available there"
        " \u2014 a model that only runs in a live session does exactly this. It said: ";
    sentence += error;
    return sentence;
}

core::HttpRequest openaiAsrProviderRequestFor(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                             const core::AsrOptions& options, const std::string& format) {
    core::HttpRequest request;
    request.url = joinAddress(endpoint.address, "audio/transcriptions");
    request.timeoutSeconds = endpoint.timeoutSeconds;
    request.headers = authorization("Authorization", "Bearer ", endpoint.secret);
    // The file part names the file and its format and carries the path, not the bytes; the value
    // slot is empty.
    request.parts.push_back({"file", input.path.filename().string(), input.format, {}, input.path});
    const auto field = [&](std::string_view name, std::string value) {
        request.parts.push_back({std::string(name), {}, {}, std::move(value), {}});
    };
    if (!endpoint.model.empty()) field("model", endpoint.model);
    if (!format.empty()) field(kFormatName, format);
    if (!options.language.empty()) field("language", options.language);
    // Word and segment timings are only asked for in `verbose_json`, and only when the caller's
    // parameters do not name the granularity field themselves.
    if (options.words && format == "verbose_json" && parameterNamed(endpoint, kGranularities) == nullptr) {
        field(kGranularities, "segment");
        field(kGranularities, "word");
    }
    for (const auto& [name, value] : endpoint.params)
        if (!core::isKnob(openaiAsrProviderKnobs(), name) && name != kFormatName && name != kGranularities) field(name, value);
    return request;
}

}  // namespace

core::AsrCapabilities OpenAiAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    const auto& params = endpoint.params;
    const AsrAnswerShape shape = core::answerShapeFor(kOpenaiAsrProviderType, endpoint.model);
    core::AsrCapabilities caps;
    caps.formats = kCommonAudioFormats;
    // Multichannel and diarisation default to off, and word timestamps default to on.
    caps.multichannel = knobSwitch(params, openaiAsrProviderKnobs(), "multichannel", false);
    caps.diarisation = knobSwitch(params, openaiAsrProviderKnobs(), "diarisation", false);
    caps.wordTimestamps =
        knobSwitch(params, openaiAsrProviderKnobs(), "word_timestamps", true) && shape == AsrAnswerShape::standard;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.timed = shape != AsrAnswerShape::textOnly;
    // 26214400 bytes is 25 MiB.
    caps.maxBytes = knobNumber(params, openaiAsrProviderKnobs(), "max_bytes", 26214400);
    caps.maxSeconds = durationOf(knobNumber(params, openaiAsrProviderKnobs(), "max_duration", 0));
    // A `max_duration` of 0, whether cleared or left out, falls back to the longest stretch the
    // model is known to take at once.
    if (caps.maxSeconds.count() == 0) caps.maxSeconds = core::longestAtOnceFor(kOpenaiAsrProviderType, endpoint.model);
    caps.maxConcurrent = concurrencyOf(knobNumber(params, openaiAsrProviderKnobs(), "max_concurrent", 1));
    return caps;
}

core::AsrProbe OpenAiAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    // A probe is a GET of `models` with the same bearer header that transcription uses.
    ProbeAnswer answer =
        runProbe(client_, endpoint, "models", authorization("Authorization", "Bearer ", endpoint.secret),
                 openAiErrorText);
    if (!answer.probe.ok) return answer.probe;
    const json body = parseJson(answer.response.body);
    std::vector<std::string> ids;
    if (body.is_object())
        if (const auto data = body.find("data"); data != body.end() && data->is_array())
            for (const json& model : *data)
                if (model.is_object())
                    if (const auto id = model.find("id"); id != model.end() && id->is_string())
                        ids.push_back(id->get<std::string>());
    // Models whose id contains "whisper" or "transcribe" are preferred. When none does, every
    // listed id is offered, so a service with unusual names still shows its models.
    for (const auto& id : ids)
        if (id.find("whisper") != std::string::npos || id.find("transcribe") != std::string::npos)
            answer.probe.models.push_back(id);
    if (answer.probe.models.empty()) answer.probe.models = std::move(ids);
    return answer.probe;
}

core::AsrResult OpenAiAsrProvider::transcribe(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                                              const core::AsrOptions& options,
                                              const core::CancelPredicate& cancelled) {
    // A missing or unsplittable address fails before any request, with the secret scrubbed from
    // the message.
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    // When the caller fixes the format, that format is kept for every attempt and the
    // refusal-driven retry is switched off.
    const std::string* callersFormat = parameterNamed(endpoint, kFormatName);
    std::string format = callersFormat != nullptr
                             ? *callersFormat
                             : std::string(formatFor(core::answerShapeFor(kOpenaiAsrProviderType, endpoint.model)));
    // Holds every format tried so far, so that two refusals naming each other cannot loop.
    std::vector<std::string> askedFor{format};
    core::NamedValues notes;
    // `secondTries` counts the retries, so at most three requests go out: the first, plus two
    // format switches.
    for (int secondTries = 0;; ++secondTries) {
        const core::HttpRequest request = openaiAsrProviderRequestFor(endpoint, input, options, format);
        const core::HttpResponse response = client_.send(request, cancelled);
        // A cancel seen after the send wins over whatever answer came back.
        if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");

        const AsrStatus status = asrStatusFor(response);
        if (status == AsrStatus::ok) {
            core::AsrResult result = readOpenAiTranscription(response.body, input.length.count());
            // The model the answer names wins over the configured one, which fills the field only
            // when the answer names none.
            if (result.model.empty()) result.model = endpoint.model;
            // Each format switch is recorded in the notes, under `response_format`, with the
            // format that was tried next.
            result.notes = std::move(notes);
            return result;
        }

        std::string error = errorSentence(response, openAiErrorText(response.body));
        if (response.status == 404)
            if (std::string sentence = routeSentence(request.url, endpoint.model, error); !sentence.empty())
                error = std::move(sentence);

        if (callersFormat == nullptr && secondTries < 2) {
            std::string next = formatNamedIn(error, format);
            // Only a format not yet asked for is tried. If the second format's refusal points back
            // at the first, the loop stops and reports that refusal.
            if (!next.empty() && std::find(askedFor.begin(), askedFor.end(), next) == askedFor.end()) {
                notes.emplace_back(kFormatName, next);
                askedFor.push_back(next);
                format = std::move(next);
                continue;
            }
        }
        // Both the error and the raw body go out with the secret scrubbed.
        return failedAnswer(status, error, response.body, endpoint.secret);
    }
}

}  // namespace kelvane::http
