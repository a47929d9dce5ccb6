#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core {

// A contact as the contact store keeps it.
struct Contact {
    std::string id;  // empty until stored
    std::string name;
    std::string number;          // as the user entered it
    std::string accountId;       // the line to call from; may be empty
    std::string accountAddress;  // that line's address, to find it again when its id changed
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;

    bool operator==(const Contact&) const = default;
};

enum class ContactProblem : std::int32_t { none = 0, missingName = 1, missingNumber = 2 };
// "none", "missing-name", "missing-number"; "unknown" otherwise.
std::string_view toString(ContactProblem problem);
std::optional<ContactProblem> parseContactProblem(std::string_view text);

// The first failing rule: a name, then a number.
ContactProblem validate(const Contact& contact);

// The comparison key of a number or address: for a number (digits with a leading '+' and the usual
// separators) its digits and '+'; otherwise the whole user part lowercased. Empty for an empty user part.
std::string numberKey(std::string_view text);

// Equal non-empty keys, or two numbers of seven digits or more that end in the same seven.
bool numbersMatch(std::string_view a, std::string_view b);

}  // namespace kelvane::core
