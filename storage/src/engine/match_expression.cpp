#include "engine/match_expression.h"

namespace kelvane::storage {
namespace {

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where a stretch of the pattern ends. Characters are cut as SQLite reads them: a lead byte with every
// continuation byte after it. Besides the wildcards and a NUL (which would end the expression), a
// dotless i ends one too: the case folding makes it of a dotted capital I, which the index keeps as it is.
bool endsStretch(std::string_view character) {
    return character == "%" || character == "_" || character == std::string_view("\0", 1) ||
           character == "\xC4\xB1";
}

}  // namespace

std::string matchExpression(std::string_view text) {
    std::string expression;
    std::string word;
    bool quoted = false;
    auto emit = [&](bool prefix) {
        if (word.empty()) return;
        if (!expression.empty()) expression += " AND ";
        expression += '"';
        expression += word;
        expression += prefix ? "\"*" : "\"";
        word.clear();
    };
    for (char c : text) {
        if (c == '"') {
            if (quoted) emit(false);
            quoted = !quoted;
        } else if (!quoted && isCSpace(c)) {
            emit(true);
        } else {
            word += c;
        }
    }
    emit(true);
    return expression;
}

std::string substringExpression(std::string_view foldedPattern) {
    std::string expression;
    std::string stretch;
    std::size_t characters = 0;
    auto emit = [&] {
        if (characters >= 3) {
            if (!expression.empty()) expression += " AND ";
            expression += '"';
            for (char c : stretch) expression += c == '"' ? std::string("\"\"") : std::string(1, c);
            expression += '"';
        }
        stretch.clear();
        characters = 0;
    };
    std::size_t at = 0;
    while (at < foldedPattern.size()) {
        std::size_t end = at + 1;
        if (static_cast<unsigned char>(foldedPattern[at]) >= 0xC0)
            while (end < foldedPattern.size() && isContinuation(foldedPattern[end])) ++end;
        const std::string_view character = foldedPattern.substr(at, end - at);
        if (endsStretch(character)) {
            emit();
        } else {
            stretch += character;
            ++characters;
        }
        at = end;
    }
    emit();
    return expression;
}

}  // namespace kelvane::storage
