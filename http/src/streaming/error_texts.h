#pragma once

#include <string>
#include <string_view>

namespace kelvane::http::streaming {

// What the session makes of a text message its adapter did not understand.
struct ErrorReading {
    std::string text;  // the service's words, empty when none were found
    bool failure = false;
};

// The shape decides whether the message is an error; a JSON object's "message", "error", "detail" or
// "reason" (or the same keys one object down) gives the words.
ErrorReading readErrorText(std::string_view message, std::string_view shape);

}  // namespace kelvane::http::streaming
