/*
 * Reads a JSON array of word objects into recognised words for the streaming adapters, dropping
 * entries that are not objects or carry no text. Start and end times are converted from seconds,
 * and entries missing them get 0.
 */
#include "streaming/streaming_words.h"

#include <cmath>

#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http::streaming {

std::vector<core::AsrWord> wordsOf(const nlohmann::json& object, std::string_view member) {
    std::vector<core::AsrWord> words;
    if (!object.is_object()) return words;
    const auto list = object.find(member);
    if (list == object.end() || !list->is_array()) return words;
    for (const auto& element : *list) {
        if (!element.is_object()) continue;
        const std::string type = readOr<std::string>(element, "type", {});
        if (type == "spacing" || type == "audio_event") continue;
        core::AsrWord word;
        word.text = firstString(element, "text", "word", "punctuated_word");
        if (word.text.empty()) continue;
        // A missing "start" or "end" becomes 0, so such a word sits at the stream's origin.
        word.start = fromSeconds(readOr<double>(element, "start", 0));
        word.end = fromSeconds(readOr<double>(element, "end", 0));
        // "confidence" wins when both are present; with neither, the word keeps the default
        // confidence of core::AsrWord. The exponential of a log probability is a probability, e.g.
        // a "logprob" of -0.105 gives about 0.90.
        if (const auto confidence = element.find("confidence");
            confidence != element.end() && confidence->is_number())
            word.confidence = confidence->get<double>();
        else if (const auto logprob = element.find("logprob"); logprob != element.end() && logprob->is_number())
            word.confidence = clampConfidence(std::exp(logprob->get<double>()));
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace kelvane::http::streaming
