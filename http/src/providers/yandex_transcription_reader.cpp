// SpeechKit's recognitions, and the words of its refusals.
#include <cerrno>
#include <cstdlib>
#include <map>

#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/yandex_asr_provider.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrWord;
using nlohmann::json;
using std::chrono::milliseconds;
using streaming::readOr;

// Times and indexes: SpeechKit writes 64-bit integers as decimal strings; a string holding no number or one
// beyond 64 bits gives 0, anything else the integer rule.
std::int64_t wholeAt(const json& object, std::string_view key) {
    // A missing or non-string member goes to integerAt; a string is parsed from its leading
    // digits, so "1500" gives 1500, "12ms" gives 12 and "ms" gives 0.
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return integerAt(object, key);
    const std::string& text = member->get_ref<const std::string&>();
    char* end = nullptr;
    // errno is reset because strtoll sets it only on overflow; a stale ERANGE would otherwise turn
    // a good value into 0.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE) return 0;
    return value;
}

// The messages of a recognition: one JSON value (an array gives its elements), else one per line that
// parses.
std::vector<json> messagesOf(std::string_view body) {
    std::vector<json> messages;
    json whole = parseJson(body);
    if (!whole.is_discarded()) {
        if (whole.is_array()) {
            for (json& element : whole) messages.push_back(std::move(element));
        } else {
            messages.push_back(std::move(whole));
        }
        return messages;
    }
    // Reached only when the whole body is not one JSON value, such as a body with one JSON object
    // per line; lines that fail to parse are dropped.
    while (!body.empty()) {
        const std::size_t newline = body.find('\n');
        const std::string_view line = body.substr(0, newline);
        // The last line may lack a newline, and then the rest of the body is consumed.
        body.remove_prefix(newline == std::string_view::npos ? body.size() : newline + 1);
        if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
        json message = parseJson(line);
        if (!message.is_discarded()) messages.push_back(std::move(message));
    }
    return messages;
}

// Null unless alternatives is a non-empty array whose first element is an object; later
// alternatives are never read.
const json* firstAlternative(const json& object) {
    const auto alternatives = object.find("alternatives");
    if (alternatives == object.end() || !alternatives->is_array() || alternatives->empty()) return nullptr;
    const json& first = alternatives->front();
    return first.is_object() ? &first : nullptr;
}

// An object member, or null.
const json* objectAt(const json& object, std::string_view key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_object() ? &*member : nullptr;
}

// Words without text are dropped and carry no confidence; a missing words array leaves the segment
// without words.
AsrSegment yandexTranscriptionReaderSegmentOf(const json& alternative) {
    AsrSegment segment;
    segment.text = readOr<std::string>(alternative, "text", {});
    segment.start = milliseconds(wholeAt(alternative, "startTimeMs"));
    segment.end = milliseconds(wholeAt(alternative, "endTimeMs"));
    segment.confidence = clampConfidence(readOr<double>(alternative, "confidence", 0));
    const auto words = alternative.find("words");
    if (words == alternative.end() || !words->is_array()) return segment;
    for (const json& element : *words) {
        if (!element.is_object()) continue;
        AsrWord word;
        word.text = readOr<std::string>(element, "text", {});
        if (word.text.empty()) continue;
        word.start = milliseconds(wholeAt(element, "startTimeMs"));
        word.end = milliseconds(wholeAt(element, "endTimeMs"));
        segment.words.push_back(std::move(word));
    }
    return segment;
}

// The alternative's first language as a bare lower-case code; "auto" says none was told apart.
std::string yandexTranscriptionReaderLanguageOf(const json& alternative) {
    const auto languages = alternative.find("languages");
    if (languages == alternative.end() || !languages->is_array() || languages->empty() ||
        !languages->front().is_object())
        return {};
    std::string code = readOr<std::string>(languages->front(), "languageCode", {});
    // The code is cut at the first hyphen or underscore and lowered in ASCII: "ru-RU" gives "ru",
    // and "EN_us" gives "en".
    code = code.substr(0, code.find_first_of("-_"));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code == "auto" ? std::string() : code;
}

}  // namespace

// Finals are keyed by index, so segments come out in index order, and a later non-empty final with
// the same index replaces an earlier one. A final's index is its audioCursors.finalIndex when
// present, else the count of earlier finals that had an alternative. Refinements are keyed by
// their own finalIndex, and a non-empty one replaces the text of the matching final.
core::AsrResult readYandexTranscription(std::string_view body) {
    core::AsrResult result;
    result.raw = std::string(body);
    std::map<std::int64_t, AsrSegment> finals;
    std::map<std::int64_t, std::string> refinements;
    std::int64_t counted = 0;

    for (const json& message : messagesOf(body)) {
        if (!message.is_object()) continue;
        const json* wrapped = objectAt(message, "result");
        // Content may arrive wrapped under result or bare; both are read the same way.
        const json& content = wrapped ? *wrapped : message;
        if (const json* closing = objectAt(content, "final")) {
            const json* alternative = firstAlternative(*closing);
            if (!alternative) continue;
            // counted advances for every final with an alternative, even when finalIndex overrides
            // it, so two finals without cursors get 0 and 1.
            std::int64_t index = counted++;
            if (const json* cursors = objectAt(content, "audioCursors"); cursors && cursors->contains("finalIndex"))
                index = wholeAt(*cursors, "finalIndex");
            AsrSegment segment = yandexTranscriptionReaderSegmentOf(*alternative);
            // The language comes from the first final that yields one, even if that final's text
            // is empty and the segment is dropped.
            if (result.language.empty()) result.language = yandexTranscriptionReaderLanguageOf(*alternative);
            if (!segment.text.empty()) finals[index] = std::move(segment);
            continue;
        }
        const json* refinement = objectAt(content, "finalRefinement");
        const json* normalized = refinement ? objectAt(*refinement, "normalizedText") : nullptr;
        const json* alternative = normalized ? firstAlternative(*normalized) : nullptr;
        if (alternative)
            refinements[wholeAt(*refinement, "finalIndex")] = readOr<std::string>(*alternative, "text", {});
    }

    for (auto& [index, segment] : finals) {
        if (const auto refined = refinements.find(index); refined != refinements.end() && !refined->second.empty())
            segment.text = refined->second;
        result.segments.push_back(std::move(segment));
    }
    // The audio length is the end of the last segment in index order; with no segments it is left
    // unset.
    if (!result.segments.empty()) result.audioMs = result.segments.back().end.count();
    return result;
}

std::string yandexErrorText(std::string_view body) {
    const json root = parseJson(body);
    if (!root.is_object()) return {};
    if (const auto message = root.find("message"); message != root.end() && message->is_string())
        return message->get<std::string>();
    // A top-level string message wins, then error.message; a non-object body, or one with neither,
    // gives an empty string.
    if (const json* error = objectAt(root, "error")) return readOr<std::string>(*error, "message", {});
    return {};
}

}  // namespace kelvane::http
