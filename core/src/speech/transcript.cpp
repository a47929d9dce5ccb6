/*
 * Stores transcript words as a compact JSON array of [start, end, text, confidence] arrays and
 * reads them back, skipping entries that do not fit.
 */
#include "kelvane/core/speech/transcript.h"

#include <nlohmann/json.hpp>

namespace kelvane::core {

std::string encodeWords(const std::vector<TranscriptWord>& words) {
    if (words.empty()) return {};
    nlohmann::json list = nlohmann::json::array();
    for (const auto& word : words)
        list.push_back(nlohmann::json::array({word.start_ms, word.end_ms, word.text, word.confidence}));
    // Invalid UTF-8 in a word is replaced instead of throwing.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<TranscriptWord> decodeWords(std::string_view text) {
    if (text.empty()) return {};
    // Parsing without exceptions turns malformed text into a non-array value, which gives an empty
    // list.
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_array()) return {};
    std::vector<TranscriptWord> words;
    for (const auto& element : parsed) {
        // Entries that are not arrays of at least three items with string text are skipped.
        if (!element.is_array() || element.size() < 3 || !element[2].is_string()) continue;
        auto whole = [](const nlohmann::json& value) -> std::int64_t {
            if (value.is_number_integer()) return value.get<std::int64_t>();
            // Floats are truncated toward zero, so 12.9 becomes 12; any other kind becomes 0.
            if (value.is_number_float()) return static_cast<std::int64_t>(value.get<double>());
            return 0;
        };
        TranscriptWord word;
        word.start_ms = whole(element[0]);
        word.end_ms = whole(element[1]);
        word.text = element[2].get<std::string>();
        // A confidence is taken only when it is numeric; otherwise the default stays.
        if (element.size() > 3 && element[3].is_number()) word.confidence = element[3].get<double>();
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace kelvane::core
