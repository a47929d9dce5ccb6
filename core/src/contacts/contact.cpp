/*
 * Validates contacts and matches numbers. numberKey normalizes a number's user part, and
 * numbersMatch compares two keys exactly or, failing that, by their last seven digits.
 */
#include "kelvane/core/contacts/contact.h"

#include <array>

#include "contact_keys.h"
#include "kelvane/core/calls/dialling.h"
#include "model_text.h"

namespace kelvane::core {

namespace {
// Ordered to follow ContactProblem's values, since model_text maps by position.
constexpr std::array<std::string_view, 3> kContactProblemTexts{"none", "missing-name", "missing-number"};

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '(' || c == ')' || c == '-' || c == '.';
}
}  // namespace

std::string_view toString(ContactProblem problem) {
    return model_text::textOf(kContactProblemTexts, problem, "unknown");
}

std::optional<ContactProblem> parseContactProblem(std::string_view text) {
    return model_text::valueOf<ContactProblem>(kContactProblemTexts, text);
}

ContactProblem validate(const Contact& contact) {
    if (contact.name.empty()) return ContactProblem::missingName;
    if (contact.number.empty()) return ContactProblem::missingNumber;
    return ContactProblem::none;
}

std::string numberKey(std::string_view text) {
    const std::string user = sipUserPart(text);
    std::string kept;
    kept.reserve(user.size());
    for (char c : user) {
        // A plus is allowed only while nothing has been kept, so it can only lead the key.
        if (model_text::isDigit(c) || (c == '+' && kept.empty())) {
            kept.push_back(c);
        } else if (!isSeparator(c)) {
            // Once a non-number character appears, the whole user part is returned lowered,
            // separators included.
            return model_text::lowered(user);
        }
    }
    return kept;
}

bool numbersMatch(std::string_view a, std::string_view b) {
    const std::string keyA = numberKey(a);
    const std::string keyB = numberKey(b);
    // Empty keys never match, not even each other.
    if (keyA.empty() || keyB.empty()) return false;
    if (keyA == keyB) return true;
    const auto tailA = contact_keys::lastSeven(keyA);
    // Text keys have no tail, so they match only exactly; "+1 555 123 4567" and "555-123-4567"
    // both end in "1234567" and match here.
    return tailA && tailA == contact_keys::lastSeven(keyB);
}

}  // namespace kelvane::core
