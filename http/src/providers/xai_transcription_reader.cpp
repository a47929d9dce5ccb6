// The answers of xAI's "stt", and the words of its refusals.
#include <algorithm>
#include <limits>

#include "answer_turns.h"
#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/providers/xai_asr_provider.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrStatus;
using nlohmann::json;
using streaming::readOr;

// "en-US" and "pt_BR" as the language alone, lowered.
std::string languageAt(const json& object) {
    std::string language = readOr<std::string>(object, "language", {});
    // With no '-' or '_', find_first_of returns npos and the whole value is kept. An absent
    // language stays empty.
    language = language.substr(0, language.find_first_of("-_"));
    for (char& c : language)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return language;
}

void xaiTranscriptionReaderWalkWords(const json& words, std::chrono::milliseconds turnGap, std::optional<std::int32_t> channel,
               std::vector<AsrSegment>& segments) {
    // Words are handed to the walk in answer order, and close() must follow the last word.
    TurnWalk walk({turnGap, true, false}, channel, segments);
    for (const json& element : words) {
        std::string text = readOr<std::string>(element, "text", {});
        // Words with empty text are skipped.
        if (text.empty()) continue;
        core::AsrWord word;
        word.start = millisecondsAt(element, "start");
        word.end = millisecondsAt(element, "end");
        word.text = std::move(text);
        std::optional<double> confidence;
        // A missing or non-numeric confidence stays empty rather than reading as 0.
        if (const auto found = element.find("confidence"); found != element.end() && found->is_number())
            confidence = clampConfidence(found->get<double>());
        walk.word(std::move(word), numberedSpeakerAt(element, "speaker"), confidence);
    }
    walk.close();
}

// The words of `holder` when it has any, else its text as one untimed segment.
void readHolder(const json& holder, std::chrono::milliseconds turnGap, std::optional<std::int32_t> channel,
                std::vector<AsrSegment>& segments) {
    // Timed words win over plain text. The text fallback makes one segment with default start and
    // end times.
    if (const json* words = arrayAt(holder, "words"); words != nullptr && !words->empty()) {
        xaiTranscriptionReaderWalkWords(*words, turnGap, channel, segments);
    } else if (std::string text = readOr<std::string>(holder, "text", {}); !text.empty()) {
        AsrSegment& segment = segments.emplace_back();
        segment.channel = channel;
        segment.text = std::move(text);
    }
}

}  // namespace

core::AsrResult readXaiTranscription(std::string_view body, std::chrono::milliseconds turnGap) {
    const json answer = parseJson(body);
    if (!answer.is_object())
        return asrFailure(AsrStatus::malformed, "the answer was not the JSON object this shape describes");

    core::AsrResult result;
    result.raw = std::string(body);
    result.language = languageAt(answer);
    // A non-empty `channels` array is read channel by channel. Otherwise the top-level words or
    // text are read with no channel.
    if (const json* channels = arrayAt(answer, "channels"); channels != nullptr && !channels->empty()) {
        std::size_t position = 0;
        for (const json& element : *channels) {
            const std::size_t at = position++;
            if (!element.is_object()) continue;
            // An index that is absent, negative or beyond 32 bits says nothing: the place in the list does.
            std::optional<std::int32_t> channel = int32At(element, "index");
            // For channels [{"index": -1}, {}], both fall back to their positions and become
            // channels 0 and 1.
            if (!channel || *channel < 0) {
                channel.reset();
                if (at <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
                    channel = static_cast<std::int32_t>(at);
            }
            readHolder(element, turnGap, channel, result.segments);
            // The first channel with a language fills it when the top level gave none.
            if (result.language.empty()) result.language = languageAt(element);
        }
        // Merges the channels into one timeline by start time. The stable sort keeps channel order
        // for equal starts.
        std::stable_sort(result.segments.begin(), result.segments.end(),
                         [](const AsrSegment& a, const AsrSegment& b) { return a.start < b.start; });
    } else {
        readHolder(answer, turnGap, std::nullopt, result.segments);
    }

    // A positive `duration` decides audioMs. Otherwise it is the latest segment end, so segments
    // ending at 4000 and 3500 give 4000.
    if (readOr<double>(answer, "duration", 0) > 0) {
        result.audioMs = millisecondsOf(readOr<double>(answer, "duration", 0));
    } else {
        for (const AsrSegment& segment : result.segments)
            result.audioMs = std::max(result.audioMs, segment.end.count());
    }
    return result;
}

std::string xaiErrorText(std::string_view body) {
    const json answer = parseJson(body);
    if (!answer.is_object()) return {};
    // A string `error` is returned as is. An object `error` returns its message even when empty,
    // without looking at `detail`. Any other kind of `error` falls through to `detail`.
    if (const auto error = answer.find("error"); error != answer.end()) {
        if (error->is_string()) return error->get<std::string>();
        if (error->is_object()) return readOr<std::string>(*error, "message", {});
    }
    return readOr<std::string>(answer, "detail", {});
}

}  // namespace kelvane::http
