#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core {

// One entry of the address book.
struct Contact {
    std::string id;  // empty until the contact store gives it one
    std::string name;
    std::string number;  // as the user entered it
    std::string accountId;
    std::string accountAddress;  // finds the line again when its id changed
    std::int64_t createdAt = 0;  // whole seconds since 1970, kept by the contact store
    std::int64_t updatedAt = 0;

    bool operator==(const Contact&) const = default;
};

// Texts "none", "missing-name", "missing-number"; "unknown" outside the list.
enum class ContactProblem : std::int32_t { none = 0, missingName = 1, missingNumber = 2 };
std::string_view toString(ContactProblem problem);
std::optional<ContactProblem> parseContactProblem(std::string_view text);

ContactProblem validate(const Contact& contact);

// The comparison key of a number or address, so that "sip:+49 30 1234@pbx" and "+49 (30) 1234" agree:
// the kept digits (and a leading '+') of the user part, or the whole user part in lower case when it is
// not a number.
std::string numberKey(std::string_view number);

}  // namespace kelvane::core
