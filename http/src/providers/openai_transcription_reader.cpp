// The answers of OpenAI-compatible transcription services, and the words of their refusals.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/language_codes.h"
#include "kelvane/http/providers/openai_asr_provider.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrWord;
using nlohmann::json;
using streaming::readOr;

// Gives null when the key is missing or does not hold an array, so callers can test and use the
// result in one step.
const json* arrayAt(const json& object, std::string_view key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? &*found : nullptr;
}

std::string stringAt(const json& object, std::string_view key) {
    return readOr<std::string>(object, key, {});
}

AsrWord wordOf(const json& element) {
    AsrWord word;
    const auto spoken = element.find("word");
    // A "word" string is preferred; when it is absent or not a string, "text" is used.
    word.text = spoken != element.end() && spoken->is_string() ? spoken->get<std::string>()
                                                               : stringAt(element, "text");
    word.start = millisecondsAt(element, "start");
    word.end = millisecondsAt(element, "end");
    // A word with no "probability" gets confidence 0.
    word.confidence = clampConfidence(readOr<double>(element, "probability", 0));
    return word;
}

std::vector<AsrWord> openaiTranscriptionReaderWordsOf(const json& list) {
    std::vector<AsrWord> words;
    words.reserve(list.size());
    for (const json& element : list)
        if (element.is_object()) words.push_back(wordOf(element));
    return words;
}

AsrSegment segmentOf(const json& element) {
    AsrSegment segment;
    segment.start = millisecondsAt(element, "start");
    segment.end = millisecondsAt(element, "end");
    segment.text = stringAt(element, "text");
    segment.speaker = stringAt(element, "speaker");
    // A missing `avg_logprob` defaults to 1, and exp(1) is capped to 1.0, giving full confidence.
    // A value of -0.2 gives about 0.82, and a non-finite one gives 0.
    const double logProbability = readOr<double>(element, "avg_logprob", 1);
    segment.confidence = std::isfinite(logProbability) ? std::min(std::exp(logProbability), 1.0) : 0;
    if (const json* words = arrayAt(element, "words")) segment.words = openaiTranscriptionReaderWordsOf(*words);
    return segment;
}

// Each word goes to the first segment, in answer order, with start <= word start < end, else to the last
// one. A one-hour answer has thousands of both, so this sweeps the words by start, letting in the segments
// that have begun, and asks a max-tree over the segments' ends for the leftmost one still open.
void placeWords(std::vector<AsrSegment>& segments, std::vector<AsrWord> words) {
    // `count` must be at least 1, because a word that no segment holds goes to the last one,
    // `count - 1`; the caller only calls this with segments present.
    const std::size_t count = segments.size();
    std::vector<std::size_t> segmentsByStart(count);
    std::iota(segmentsByStart.begin(), segmentsByStart.end(), 0);
    // The sorts are stable, so segments with the same start keep their answer order and the
    // leftmost one is still found first.
    std::stable_sort(segmentsByStart.begin(), segmentsByStart.end(),
                     [&](std::size_t a, std::size_t b) { return segments[a].start < segments[b].start; });
    std::vector<std::size_t> wordsByStart(words.size());
    std::iota(wordsByStart.begin(), wordsByStart.end(), 0);
    std::stable_sort(wordsByStart.begin(), wordsByStart.end(),
                     [&](std::size_t a, std::size_t b) { return words[a].start < words[b].start; });

    // The tree has a power of two of leaves, at least `count`; 5 segments give 8 leaves. Leaf
    // `leaves + i` holds segment i's end once it is open, and each inner node holds the larger of
    // its two children.
    std::size_t leaves = 1;
    while (leaves < count) leaves <<= 1;
    // Leaves of segments not yet open, and the unused padding leaves, stay at the lowest value, so
    // they never count as ending after a time.
    constexpr auto kClosed = std::numeric_limits<std::int64_t>::min();
    std::vector<std::int64_t> ends(2 * leaves, kClosed);
    const auto open = [&](std::size_t segment) {
        std::size_t at = segment + leaves;
        ends[at] = segments[segment].end.count();
        for (at >>= 1; at > 0; at >>= 1) ends[at] = std::max(ends[2 * at], ends[2 * at + 1]);
    };
    const auto firstEndingAfter = [&](std::int64_t time) -> std::optional<std::size_t> {
        // The root holds the latest end of all open segments; if even that is not after `time`, no
        // open segment holds the word.
        if (ends[1] <= time) return std::nullopt;
        std::size_t at = 1;
        while (at < leaves) at = ends[2 * at] > time ? 2 * at : 2 * at + 1;
        return at - leaves;
    };

    std::vector<std::size_t> home(words.size(), count - 1);
    std::size_t begun = 0;
    for (const std::size_t word : wordsByStart) {
        const auto start = words[word].start;
        // A segment opens once its start is at or before the word's start; the words come by
        // start, so no segment ever needs closing.
        while (begun < count && segments[segmentsByStart[begun]].start <= start)
            open(segmentsByStart[begun++]);
        if (const auto found = firstEndingAfter(start.count())) home[word] = *found;
    }
    // Words are moved in answer order, not start order, so each segment's words keep the order the
    // answer gave them.
    for (std::size_t word = 0; word < words.size(); ++word)
        segments[home[word]].words.push_back(std::move(words[word]));
}

std::string languageOf(const json& answer) {
    // A top-level "language" wins. Only when it yields nothing is the first entry of "languages"
    // used, whether that entry is an object with a "code" or a bare string.
    std::string language = asLanguageCode(stringAt(answer, "language"));
    if (!language.empty()) return language;
    const json* languages = arrayAt(answer, "languages");
    if (languages == nullptr || languages->empty()) return language;
    const json& first = languages->front();
    if (first.is_object()) return asLanguageCode(stringAt(first, "code"));
    if (first.is_string()) return asLanguageCode(first.get<std::string>());
    return language;
}

}  // namespace

core::AsrResult readOpenAiTranscription(std::string_view body, std::int64_t audioMs) {
    core::AsrResult result;
    const json answer = parseJson(body);
    // A body that is not a JSON object is reported as malformed, with no raw text kept.
    if (!answer.is_object()) {
        result.status = core::AsrStatus::malformed;
        result.error = "the answer was not the JSON object this shape describes";
        return result;
    }
    result.raw = std::string(body);
    result.language = languageOf(answer);
    // The "duration" is in seconds and is converted to milliseconds.
    result.audioMs = millisecondsOf(readOr<double>(answer, "duration", 0));
    result.model = stringAt(answer, "model");

    if (const json* segments = arrayAt(answer, "segments")) {
        result.segments.reserve(segments->size());
        for (const json& element : *segments)
            if (element.is_object()) result.segments.push_back(segmentOf(element));
    }
    const json* words = arrayAt(answer, "words");
    // Top-level words are spread over the segments only when there are segments to hold them and
    // none came with words of its own, so no word is placed twice.
    if (words != nullptr && !words->empty() && !result.segments.empty() && noSegmentHasWords(result.segments))
        placeWords(result.segments, openaiTranscriptionReaderWordsOf(*words));

    // A text-only answer becomes one untimed segment. It starts at 0 and ends at the answer's
    // duration or, failing that, at the given audio length.
    if (result.segments.empty()) {
        std::string text = stringAt(answer, "text");
        if (!text.empty()) {
            AsrSegment segment;
            segment.end = std::chrono::milliseconds(result.audioMs > 0 ? result.audioMs : audioMs);
            segment.text = std::move(text);
            result.segments.push_back(std::move(segment));
            result.timed = false;
        }
    }
    return result;
}

std::string openAiErrorText(std::string_view body) {
    const json answer = parseJson(body);
    // The text is looked for in a "detail" string, then an "error" string, then the error's
    // "message", and is empty when none of these is found.
    if (!answer.is_object()) return {};
    if (const auto detail = answer.find("detail"); detail != answer.end() && detail->is_string())
        return detail->get<std::string>();
    const auto error = answer.find("error");
    if (error == answer.end()) return {};
    if (error->is_string()) return error->get<std::string>();
    return readOr<std::string>(*error, "message", {});
}

}  // namespace kelvane::http
