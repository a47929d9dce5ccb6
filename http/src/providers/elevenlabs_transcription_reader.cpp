// The answers of ElevenLabs' "speech-to-text", and the words of its refusals.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "answer_turns.h"
#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/elevenlabs_asr_provider.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/language_codes.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using nlohmann::json;
using streaming::readOr;

// "speaker_0" is the first speaker, "speaker 1" to us; an id of any other form stays as it is.
std::string speakerNamed(const std::string& id) {
    constexpr std::string_view kPrefix = "speaker_";
    // "speaker_" alone, or an id with any other start, comes back unchanged.
    if (id.size() <= kPrefix.size() || id.compare(0, kPrefix.size(), kPrefix) != 0) return id;
    const char* digits = id.c_str() + kPrefix.size();
    char* end = nullptr;
    errno = 0;
    // strtol ignores text after the digits, so "speaker_2x" gives "speaker 3".
    const long number = std::strtol(digits, &end, 10);
    if (end == digits || errno == ERANGE || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return id;
    // The value is widened to 64 bits before adding 1, so an id at the int maximum cannot
    // overflow.
    return "speaker " + std::to_string(static_cast<std::int64_t>(number) + 1);
}

void walkWords(const json& words, std::chrono::milliseconds turnGap,
               std::vector<core::AsrSegment>& segments) {
    // Every word and spacing goes through this one walk, which writes into segments; close runs
    // once, after the last element.
    TurnWalk walk({turnGap, false, true}, std::nullopt, segments);
    for (const json& element : words) {
        if (!element.is_object()) continue;
        // An element with no "type" counts as a word.
        const std::string type = readOr<std::string>(element, "type", "word");
        std::string text = readOr<std::string>(element, "text", {});
        if (type == "spacing") {
            // Spacing text goes to the walk and never becomes a word of its own.
            walk.spacing(text);
            continue;
        }
        // Audio events ("(laughter)") are not speech.
        if (type != "word") continue;
        core::AsrWord word;
        word.start = millisecondsAt(element, "start");
        word.end = millisecondsAt(element, "end");
        word.text = std::move(text);
        std::optional<double> confidence;
        // logprob is turned back into a probability by exp, so -0.1 gives about 0.905. A missing
        // logprob leaves confidence empty rather than 0.
        if (const auto logprob = element.find("logprob"); logprob != element.end() && logprob->is_number())
            confidence = clampConfidence(std::exp(logprob->get<double>()));
        // A missing speaker_id gives empty text, which speakerNamed returns unchanged.
        walk.word(std::move(word), speakerNamed(readOr<std::string>(element, "speaker_id", {})), confidence);
    }
    walk.close();
}

}  // namespace

core::AsrResult readElevenLabsTranscription(std::string_view body, std::chrono::milliseconds turnGap) {
    const json answer = parseJson(body);
    if (!answer.is_object())
        return asrFailure(AsrStatus::malformed, "the answer was not the JSON object this shape describes");

    core::AsrResult result;
    result.raw = std::string(body);
    result.language = asTwoLetterCode(readOr<std::string>(answer, "language_code", {}));
    // Timed words are preferred. Without them, the whole "text" becomes one untimed segment, and
    // with neither there are no segments.
    if (const json* words = arrayAt(answer, "words"); words != nullptr && !words->empty()) {
        walkWords(*words, turnGap, result.segments);
    } else if (std::string text = readOr<std::string>(answer, "text", {}); !text.empty()) {
        core::AsrSegment& segment = result.segments.emplace_back();
        segment.text = std::move(text);
    }
    // The audio length is the last segment's end, not a duration read from the answer.
    if (!result.segments.empty()) result.audioMs = result.segments.back().end.count();
    return result;
}

// Only ASCII capitals are lowered. Codes of two characters or fewer return as lowered, and longer
// ones go through iso639Alpha2: "ENG" is first lowered to "eng".
std::string asTwoLetterCode(std::string_view language) {
    std::string code(language);
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code.size() > 2 ? iso639Alpha2(code) : code;
}

// "detail" is either a string or an object with a string "message". Any other shape, or no detail,
// gives empty text.
std::string elevenLabsErrorText(std::string_view body) {
    const json answer = parseJson(body);
    if (!answer.is_object()) return {};
    const auto detail = answer.find("detail");
    if (detail == answer.end()) return {};
    if (detail->is_string()) return detail->get<std::string>();
    return readOr<std::string>(*detail, "message", {});
}

}  // namespace kelvane::http
