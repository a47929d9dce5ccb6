// The answers of Deepgram's "listen", and the words of its refusals.
#include <limits>

#include "answer_turns.h"
#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/deepgram_asr_provider.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrStatus;
using core::AsrWord;
using nlohmann::json;
using streaming::readOr;

// Each object in the holder's "words" array becomes one word; "punctuated_word" is preferred over
// "word", and a missing confidence reads as 0 before clamping. Entries that are not objects are
// skipped, and without a "words" array the result is empty.
std::vector<AsrWord> deepgramTranscriptionReaderWordsOf(const json& holder) {
    std::vector<AsrWord> words;
    const json* list = arrayAt(holder, "words");
    if (list == nullptr) return words;
    words.reserve(list->size());
    for (const json& element : *list) {
        if (!element.is_object()) continue;
        AsrWord& word = words.emplace_back();
        word.text = readOr<std::string>(element, "punctuated_word", readOr<std::string>(element, "word", {}));
        word.start = millisecondsAt(element, "start");
        word.end = millisecondsAt(element, "end");
        word.confidence = clampConfidence(readOr<double>(element, "confidence", 0));
    }
    return words;
}

// One utterance becomes one segment with its own times, transcript, speaker and channel; its words
// are read the same way as a channel's.
AsrSegment utteranceOf(const json& element) {
    AsrSegment segment;
    segment.start = millisecondsAt(element, "start");
    segment.end = millisecondsAt(element, "end");
    segment.text = readOr<std::string>(element, "transcript", {});
    segment.confidence = clampConfidence(readOr<double>(element, "confidence", 0));
    segment.speaker = numberedSpeakerAt(element, "speaker");
    segment.channel = int32At(element, "channel");
    segment.words = deepgramTranscriptionReaderWordsOf(element);
    return segment;
}

// The first alternative of each channel that has one, numbered by its place among all channels.
void readChannels(const json& channels, std::int64_t durationMs, std::vector<AsrSegment>& segments) {
    // index counts every channel, including skipped ones. If the first channel has no
    // alternatives, the second still gets channel 1.
    std::size_t index = 0;
    for (const json& channel : channels) {
        const std::size_t position = index++;
        const json* alternatives = arrayAt(channel, "alternatives");
        if (alternatives == nullptr || alternatives->empty()) continue;
        const json& best = alternatives->front();
        AsrSegment& segment = segments.emplace_back();
        segment.text = readOr<std::string>(best, "transcript", {});
        segment.confidence = clampConfidence(readOr<double>(best, "confidence", 0));
        // A position beyond the int32 range leaves the segment's channel at its default.
        if (position <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            segment.channel = static_cast<std::int32_t>(position);
        segment.words = deepgramTranscriptionReaderWordsOf(best);
        // With no timed words, the segment ends at the whole audio's length, taken from the
        // metadata duration.
        if (segment.words.empty()) {
            segment.end = std::chrono::milliseconds(durationMs);
        } else {
            segment.start = segment.words.front().start;
            segment.end = segment.words.back().end;
        }
    }
}

// The first channel holding a string "detected_language" decides, and later channels are not read.
// If none holds one, the result is empty text.
std::string detectedLanguageIn(const json& results) {
    const json* channels = arrayAt(results, "channels");
    if (channels == nullptr) return {};
    for (const json& channel : *channels)
        if (channel.is_object())
            if (const auto found = channel.find("detected_language");
                found != channel.end() && found->is_string())
                return found->get<std::string>();
    return {};
}

}  // namespace

core::AsrResult readDeepgramTranscription(std::string_view body) {
    // parseJson does not throw, so text that is not JSON arrives as a non-object and is reported
    // as malformed.
    const json answer = parseJson(body);
    if (!answer.is_object())
        return asrFailure(AsrStatus::malformed, "the answer was not the JSON object this shape describes");

    core::AsrResult result;
    // raw keeps the body exactly as received, alongside the segments read from it.
    result.raw = std::string(body);
    if (const auto metadata = answer.find("metadata"); metadata != answer.end() && metadata->is_object()) {
        // A missing or non-numeric duration reads as 0.
        result.audioMs = millisecondsOf(readOr<double>(*metadata, "duration", 0));
        // Members are kept in key order, so the first is the one whose name sorts first.
        if (const auto info = metadata->find("model_info");
            info != metadata->end() && info->is_object() && !info->empty() && info->begin()->is_object())
            result.model = readOr<std::string>(*info->begin(), "name", {});
    }

    const auto results = answer.find("results");
    if (results == answer.end() || !results->is_object())
        return asrFailure(AsrStatus::malformed, "the answer carried no results");

    // Utterances win when present and non-empty. Only otherwise are channels read, so the two
    // kinds of segment never mix in one result.
    const json* utterances = arrayAt(*results, "utterances");
    if (utterances != nullptr && !utterances->empty()) {
        result.segments.reserve(utterances->size());
        for (const json& element : *utterances)
            if (element.is_object()) result.segments.push_back(utteranceOf(element));
    } else {
        const json* channels = arrayAt(*results, "channels");
        // Neither utterances nor a channels array counts as malformed. An empty channels array
        // still succeeds, with no segments.
        if (channels == nullptr) return asrFailure(AsrStatus::malformed, "the answer carried no channels");
        readChannels(*channels, result.audioMs, result.segments);
    }
    // The language is read from the channels in both branches, even when the segments came from
    // utterances.
    result.language = detectedLanguageIn(*results);
    return result;
}

// The first of "err_msg", "message" and "reason" that holds a string wins, in that order. A body
// that is not a JSON object, or has none of them, gives empty text.
std::string deepgramErrorText(std::string_view body) {
    const json answer = parseJson(body);
    if (!answer.is_object()) return {};
    for (const std::string_view key : {"err_msg", "message", "reason"})
        if (const auto found = answer.find(key); found != answer.end() && found->is_string())
            return found->get<std::string>();
    return {};
}

}  // namespace kelvane::http
