/*
 * Sends a stored audio file to the service's "listen" address as the whole request body, with
 * every option carried in a percent-encoded query string, and turns the reply into a transcription
 * result. capabilities reports fixed features plus limits read from the endpoint's knobs. probe
 * only checks that the key opens the "projects" listing. transcribe checks the address before
 * anything is sent, then sends, checks for cancellation, maps the HTTP status and hands a good
 * body to readDeepgramTranscription. The knob list is built once and shared by every call.
 */
#include "kelvane/http/providers/deepgram_asr_provider.h"

#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/audio_formats.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;

constexpr std::string_view kType = "deepgram";

const std::vector<core::ProviderKnob>& deepgramAsrProviderKnobs() {
    // Built on the first call and kept for the rest of the process, so every query and capability
    // read consults the same list.
    static const std::vector<core::ProviderKnob> list = core::knobsFor(core::ProviderKind::asr, kType);
    return list;
}

// Only A to Z, a to z, 0 to 9, "-", ".", "_" and "~" stay; every other byte is "%XX".
std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Example: "en US" becomes "en%20US"; byte >> 4 picks the high hex digit and byte & 0x0F
        // the low one, so a space (0x20) gives "%20".
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// The first item opens with "?" and later ones join with "&". An endpoint with no model, no
// language and no extra parameters still yields
// "?detect_language=true&utterances=true&smart_format=true".
std::string queryFor(const core::AsrEndpoint& endpoint, const core::AsrInput& input,
                     const core::AsrOptions& options) {
    std::string query;
    const auto item = [&](std::string_view name, std::string_view value) {
        query += query.empty() ? '?' : '&';
        query += percentEncoded(name);
        query += '=';
        query += percentEncoded(value);
    };
    if (!endpoint.model.empty()) item("model", endpoint.model);
    // Without a language the service is asked to detect one, which detectedLanguageIn later reads
    // back from the answer.
    if (!options.language.empty())
        item("language", options.language);
    else
        item("detect_language", "true");
    item("utterances", "true");
    item("smart_format", "true");
    // Single-channel input leaves multichannel out of the query entirely.
    if (input.channels > 1) item("multichannel", "true");
    if (options.diarise) item("diarize", "true");
    // Endpoint parameters that are not knobs pass through as query items, in the endpoint's order,
    // after the built-in items.
    for (const auto& [name, value] : endpoint.params)
        if (!core::isKnob(deepgramAsrProviderKnobs(), name)) item(name, value);
    return query;
}

core::HeaderPairs authorizationFor(const core::AsrEndpoint& endpoint) {
    // The secret is sent after the "Token " scheme word.
    return authorization("Authorization", "Token ", endpoint.secret);
}

}  // namespace

core::AsrCapabilities DeepgramAsrProvider::capabilities(const core::AsrEndpoint& endpoint) const {
    const auto& params = endpoint.params;
    core::AsrCapabilities caps;
    caps.formats = kCommonAudioFormats;
    caps.multichannel = knobSwitch(params, deepgramAsrProviderKnobs(), "multichannel", true);
    caps.diarisation = knobSwitch(params, deepgramAsrProviderKnobs(), "diarisation", true);
    caps.wordTimestamps = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.timed = true;
    // Without a "max_bytes" knob the limit is 2147483648 bytes (2 GiB). A "max_concurrent" of 0
    // becomes 1 through concurrencyOf.
    caps.maxBytes = knobNumber(params, deepgramAsrProviderKnobs(), "max_bytes", 2147483648);
    caps.maxSeconds = durationOf(knobNumber(params, deepgramAsrProviderKnobs(), "max_duration", 0));
    caps.maxConcurrent = concurrencyOf(knobNumber(params, deepgramAsrProviderKnobs(), "max_concurrent", 2));
    return caps;
}

core::AsrProbe DeepgramAsrProvider::probe(const core::AsrEndpoint& endpoint) {
    // The project list only shows that the key is taken; nothing in it is read.
    return runProbe(client_, endpoint, "projects", authorizationFor(endpoint), deepgramErrorText,
                    Unprocessable::failed)
        .probe;
}

core::AsrResult DeepgramAsrProvider::transcribe(const core::AsrEndpoint& endpoint,
                                                const core::AsrInput& input, const core::AsrOptions& options,
                                                const core::CancelPredicate& cancelled) {
    // A refused address returns before any request is built, and the refusal text has the secret
    // masked.
    if (const auto refusal = addressRefusal(endpoint.address))
        return asrFailure(AsrStatus::unsupported, withoutSecret(*refusal, endpoint.secret));

    core::HttpRequest request;
    request.url = joinAddress(endpoint.address, "listen") + queryFor(endpoint, input, options);
    request.timeoutSeconds = endpoint.timeoutSeconds;
    request.headers = authorizationFor(endpoint);
    // The file at input.path is the whole body, labelled with input.format as its content type.
    request.file = input.path;
    request.contentType = input.format;

    const core::HttpResponse response = client_.send(request, cancelled);
    // Cancellation is checked after send returns, so a cancel wins over whatever response came
    // back, even a good one.
    if (cancelledNow(cancelled)) return asrFailure(AsrStatus::cancelled, "cancelled");
    const AsrStatus status = asrStatusFor(response, Unprocessable::failed);
    // A non-ok status reports the service's own error words when deepgramErrorText finds any, with
    // the body and the secret passed along for masking.
    if (status != AsrStatus::ok)
        return failedAnswer(status, errorSentence(response, deepgramErrorText(response.body)), response.body,
                            endpoint.secret);
    core::AsrResult result = readDeepgramTranscription(response.body);
    // When the answer names no model, the endpoint's model is reported instead; both may be empty.
    if (result.model.empty()) result.model = endpoint.model;
    return result;
}

}  // namespace kelvane::http
