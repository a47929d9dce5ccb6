// AssemblyAI's finished jobs, and the words of its refusals.
#include <cmath>
#include <cstdint>

#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/assemblyai_asr_provider.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrWord;
using nlohmann::json;
using streaming::readOr;

// A time the service gives in milliseconds.
std::chrono::milliseconds integerMsAt(const json& object, std::string_view key) {
    // integerAt's value is taken as whole milliseconds, with no scaling.
    return std::chrono::milliseconds(integerAt(object, key));
}

std::vector<AsrWord> wordsOf(const json& object) {
    std::vector<AsrWord> words;
    const auto list = object.find("words");
    if (list == object.end() || !list->is_array()) return words;
    words.reserve(list->size());
    for (const json& element : *list) {
        if (!element.is_object()) continue;
        AsrWord word;
        word.text = readOr<std::string>(element, "text", {});
        // Words with no text are skipped; a missing confidence becomes 0.
        if (word.text.empty()) continue;
        word.start = integerMsAt(element, "start");
        word.end = integerMsAt(element, "end");
        word.confidence = readOr<double>(element, "confidence", 0);
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<AsrSegment> utterancesOf(const json& root) {
    std::vector<AsrSegment> segments;
    const auto list = root.find("utterances");
    if (list == root.end() || !list->is_array()) return segments;
    for (const json& element : *list) {
        if (!element.is_object()) continue;
        AsrSegment segment;
        segment.text = readOr<std::string>(element, "text", {});
        // Utterances without text are skipped. The speaker label is kept as the service wrote it,
        // and is empty when absent.
        if (segment.text.empty()) continue;
        segment.start = integerMsAt(element, "start");
        segment.end = integerMsAt(element, "end");
        segment.confidence = readOr<double>(element, "confidence", 0);
        segment.speaker = readOr<std::string>(element, "speaker", {});
        segment.words = wordsOf(element);
        segments.push_back(std::move(segment));
    }
    return segments;
}

// "audio_duration" in milliseconds, rounded half away from zero; 0 when it is no number or does not fit.
std::int64_t durationOf(const json& root) {
    const auto member = root.find("audio_duration");
    if (member == root.end() || !member->is_number()) return 0;
    // Seconds become milliseconds: 12.3456 s gives 12345.6, rounded to 12346. The bounds below are
    // the int64 range, checked before the cast.
    const double milliseconds = std::round(member->get<double>() * 1000);
    const bool fits = milliseconds >= -9223372036854775808.0 && milliseconds < 9223372036854775808.0;
    return fits ? static_cast<std::int64_t>(milliseconds) : 0;
}

}  // namespace

core::AsrResult readAssemblyAiTranscription(std::string_view body) {
    const json root = parseJson(body);
    if (!root.is_object()) return asrFailure(core::AsrStatus::malformed, "the answer was not an object");

    core::AsrResult result;
    result.raw = std::string(body);
    result.language = readOr<std::string>(root, "language_code", {});
    result.audioMs = durationOf(root);
    result.segments = utterancesOf(root);
    // Utterances are the result whenever any survived. The top-level text is used only without
    // them.
    if (!result.segments.empty()) return result;

    AsrSegment whole;
    whole.text = readOr<std::string>(root, "text", {});
    if (whole.text.empty()) return asrFailure(core::AsrStatus::malformed, "the answer carried no transcript");
    whole.confidence = readOr<double>(root, "confidence", 0);
    whole.words = wordsOf(root);
    // Without words, the single segment spans 0 to the recording length.
    whole.start = whole.words.empty() ? std::chrono::milliseconds(0) : whole.words.front().start;
    whole.end = whole.words.empty() ? std::chrono::milliseconds(result.audioMs) : whole.words.back().end;
    result.segments.push_back(std::move(whole));
    return result;
}

std::string assemblyAiErrorText(std::string_view body) {
    const json root = parseJson(body);
    if (!root.is_object()) return {};
    // The first non-empty member of these wins, in this order.
    for (const std::string_view key : {"error", "message", "detail"}) {
        std::string text = readOr<std::string>(root, key, {});
        if (!text.empty()) return text;
    }
    return {};
}

}  // namespace kelvane::http
