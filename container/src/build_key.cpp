/*
 * Converts a build key between its text form, name=value pairs separated by semicolons, and the
 * fields of BuildKey, and words the differences between two keys. All three functions are driven
 * by kFields, which pairs each field name with a member pointer, so a field added there is parsed,
 * printed and compared without further changes.
 */
#include "kelvane/container/build_key.h"

#include <array>
#include <utility>
#include <vector>

namespace kelvane::container {

namespace {

using Field = std::string BuildKey::*;

// The order here is the order toString writes the fields and mismatch lists its differences.
constexpr std::array<std::pair<std::string_view, Field>, 6> kFields = {{
    {"container", &BuildKey::container},
    {"compiler", &BuildKey::compiler},
    {"stdlib", &BuildKey::stdlib},
    {"system", &BuildKey::system},
    {"machine", &BuildKey::machine},
    {"qt", &BuildKey::qt},
}};

}  // namespace

BuildKey thisBuild() {
    return parseBuildKey(kBuildKeyText);
}

// Pieces without '=' are skipped, unknown names are ignored and a repeated name keeps its last
// value; fields never named stay empty. Example: "compiler=gcc;junk;compiler=clang" gives compiler
// "clang" and nothing else.
BuildKey parseBuildKey(std::string_view text) {
    BuildKey key;
    while (!text.empty()) {
        const auto end = text.find(';');
        const auto piece = text.substr(0, end);
        // When no ';' is left, find gives npos and the text is emptied, so the last piece ends the
        // loop; a trailing ';' also leaves empty text.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto equals = piece.find('=');
        if (equals == std::string_view::npos) continue;
        for (const auto& [name, field] : kFields)
            if (piece.substr(0, equals) == name) key.*field = std::string(piece.substr(equals + 1));
    }
    return key;
}

std::string toString(const BuildKey& key) {
    std::string text;
    for (const auto& [name, field] : kFields) {
        if (!text.empty()) text += ';';
        text.append(name).append("=").append(key.*field);
    }
    return text;
}

// Empty when every field is equal; otherwise one clause per differing field, the last joined with
// ", and ", so two differences read "a, and b".
std::string mismatch(const BuildKey& program, const BuildKey& library) {
    std::vector<std::string> parts;
    for (const auto& [name, field] : kFields) {
        const std::string& ours = program.*field;
        const std::string& theirs = library.*field;
        if (ours == theirs) continue;
        parts.push_back(std::string(name) + " is " + (theirs.empty() ? "missing" : theirs) +
                        " and this phone is " + (ours.empty() ? "none" : ours));
    }
    if (parts.empty()) return {};
    std::string sentence = "it was built somewhere else: ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) sentence += i + 1 == parts.size() ? ", and " : ", ";
        sentence += parts[i];
    }
    return sentence;
}

}  // namespace kelvane::container
