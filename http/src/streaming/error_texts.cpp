/*
 * Classifies a text message that its adapter did not understand. The shape alone marks it as a
 * failure or not. If the message is a JSON object, it supplies the service's words from the first
 * of four keys that holds a string, either directly or one object down.
 */
#include "streaming/error_texts.h"

#include <nlohmann/json.hpp>

#include <array>

namespace kelvane::http::streaming {
namespace {

// Only ASCII capitals are lowered, so each word given must be lower case to match anywhere in the
// text.
bool containsAnyIgnoringCase(std::string_view text, std::initializer_list<std::string_view> words) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const std::string_view word : words)
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

constexpr std::array<const char*, 4> kKeys = {"message", "error", "detail", "reason"};

}  // namespace

ErrorReading readErrorText(std::string_view message, std::string_view shape) {
    // An informative shape vetoes failure: warning_invalid matches warn, so it is never a failure.
    const bool informative = containsAnyIgnoringCase(shape, {"warn", "info", "notice", "debug", "hint"});
    ErrorReading reading;
    reading.failure = !informative && containsAnyIgnoringCase(shape, {"error", "invalid", "fail", "refus", "reject",
                                                                       "denied", "unauthor", "forbidden"});
    const auto json = nlohmann::json::parse(message, nullptr, false);
    if (!json.is_object()) return reading;
    for (const char* key : kKeys) {
        const auto found = json.find(key);
        if (found == json.end()) continue;
        if (found->is_string()) {
            reading.text = found->get<std::string>();
        } else if (found->is_object()) {
            for (const char* inner : kKeys) {
                const auto deeper = found->find(inner);
                if (deeper != found->end() && deeper->is_string()) {
                    reading.text = deeper->get<std::string>();
                    break;
                }
            }
        }
        // A key whose value gave no words leaves the search going on to the next key.
        if (reading.text.empty()) continue;
        const std::string_view from = key;
        // Words found under error or detail make the message a failure even when the shape did
        // not. For example, {"error":{"message":"bad"}} under shape x gives text bad with failure
        // set.
        if ((from == "error" || from == "detail") && !informative) reading.failure = true;
        return reading;
    }
    return reading;
}

}  // namespace kelvane::http::streaming
