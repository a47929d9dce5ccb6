/*
 * Pulls the first complete JSON object or array out of model text, preferring one inside a ```
 * fence. It matches brackets while skipping quoted strings. It also gives a rough token count for
 * a list of messages.
 */
#include "kelvane/core/ai/llm_text.h"

#include <cstddef>

namespace kelvane::core {
namespace {

constexpr std::string_view kFence = "```";

// Steps from the opening character at `open`: the value up to its own partner at depth 1, quoted
// strings skipped; empty when the text ends first.
std::string_view closedValueAt(std::string_view text, std::size_t open) {
    const char opening = text[open];
    // Only '{' and '[' are ever passed in as the opening character.
    const char partner = opening == '{' ? '}' : ']';
    int depth = 0;
    bool inString = false;
    for (std::size_t at = open; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // A backslash skips the next character, so an escaped quote does not end the string.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == opening) {
            ++depth;
        } else if (c == partner && --depth == 0) {
            return text.substr(open, at - open + 1);
        }
    }
    return {};
}

std::string_view firstValueIn(std::string_view text) {
    // An opening bracket that never closes is passed over and the next one is tried.
    for (std::size_t open = text.find_first_of("{["); open != std::string_view::npos;
         open = text.find_first_of("{[", open + 1)) {
        const std::string_view value = closedValueAt(text, open);
        if (!value.empty()) return value;
    }
    return {};
}

}  // namespace

int estimateTokens(const std::vector<LlmMessage>& messages) {
    // A base of 8, plus 4 per message on top of its text estimate; two messages of 10 tokens each
    // give 36.
    int tokens = 8;
    for (const LlmMessage& message : messages) tokens += estimateTokens(message.text) + 4;
    return tokens;
}

std::string firstJsonValue(std::string_view text) {
    if (text.size() > 2) {
        const std::size_t fence = text.find(kFence);
        if (fence != std::string_view::npos) {
            // The rest of the fence's own line, such as a language tag, is skipped.
            const std::size_t lineBreak = text.find('\n', fence + kFence.size());
            if (lineBreak != std::string_view::npos) {
                std::string_view fenced = text.substr(lineBreak + 1);
                // Without a closing fence, the fenced part runs to the end of the text.
                fenced = fenced.substr(0, fenced.find(kFence));
                const std::string_view value = firstValueIn(fenced);
                if (!value.empty()) return std::string(value);
            }
        }
    }
    // Falls back to the whole text when the fence holds no value.
    return std::string(firstValueIn(text));
}

}  // namespace kelvane::core
