#pragma once

#include <optional>
#include <string>
#include <vector>

// How a list model moves from its old rows to new ones with one removal and one insertion at the end
// instead of a reset.
namespace kelvane::ui {

struct Splice {
    int at = 0;        // rows before it stay
    int removed = 0;   // rows removed there
    int inserted = 0;  // rows added at the end of the new list

    bool operator==(const Splice&) const = default;
};

// The splice when the old ids are a head, a removed run and a kept run, and the new ones the same head, the
// kept run and rows at the end; none for equal lists, a list that only grew at its end, or any other change
// (the caller resets its model then).
std::optional<Splice> spliceBetween(const std::vector<std::string>& oldIds, const std::vector<std::string>& newIds);

}  // namespace kelvane::ui
