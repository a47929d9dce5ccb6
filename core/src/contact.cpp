/*
 * Validates contacts, converts ContactProblem values to and from labels, and builds number keys.
 * numberKey reduces a number's user part to digits for comparison or, if it holds anything else,
 * to lowercase text.
 */
#include "kelvane/core/contact.h"

#include <array>

#include "kelvane/core/dialling.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 3> kProblemTexts = {"none", "missing-name", "missing-number"};

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view toString(ContactProblem problem) {
    const auto index = static_cast<std::size_t>(problem);
    return index < kProblemTexts.size() ? kProblemTexts[index] : "unknown";
}

std::optional<ContactProblem> parseContactProblem(std::string_view text) {
    for (std::size_t i = 0; i < kProblemTexts.size(); ++i)
        if (kProblemTexts[i] == text) return static_cast<ContactProblem>(i);
    return std::nullopt;
}

// The name is checked before the number, so a contact missing both reports missingName.
ContactProblem validate(const Contact& contact) {
    if (contact.name.empty()) return ContactProblem::missingName;
    if (contact.number.empty()) return ContactProblem::missingNumber;
    return ContactProblem::none;
}

std::string numberKey(std::string_view number) {
    const std::string user = sipUserPart(number);
    std::string kept;
    for (char c : user) {
        if (c >= '0' && c <= '9') {
            kept += c;
        } else if (c == '+' && kept.empty()) {
            kept += c;
        } else if (c == ' ' || c == '\t' || c == '(' || c == ')' || c == '-' || c == '.') {
            continue;
        } else {
            // Any character other than a digit, a leading plus or a separator makes the whole user
            // part a lowercase text key, separators included; "(555) 12-34" gives "5551234", but
            // "Bob 1" gives "bob 1".
            std::string lowered;
            lowered.reserve(user.size());
            for (char u : user) lowered += asciiLower(u);
            return lowered;
        }
    }
    return kept;
}

}  // namespace kelvane::core
