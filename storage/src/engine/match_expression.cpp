#include "engine/match_expression.h"

namespace kelvane::storage {
namespace {

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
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

}  // namespace kelvane::storage
