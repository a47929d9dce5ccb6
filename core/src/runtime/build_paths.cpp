/*
 * Rewrites free text so that file paths in it keep only a short tail. A path starts at a drive
 * letter such as "C:\" or at a slash that opens the text or follows a space, quote or bracket, and
 * it runs up to a character that endsPath accepts. Drive paths are always shortened, while slash
 * paths are shortened only when they name a C or C++ source. Other slashes in prose stay as
 * written.
 */
#include <array>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

bool buildPathsIsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiAlnum(char c) {
    return buildPathsIsAsciiLetter(c) || (c >= '0' && c <= '9');
}
bool buildPathsIsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool endsPath(char c) {
    switch (c) {
        case '\t':
        case '\n':
        case '\r':
        case ' ':
        case '"':
        case '\'':
        case ')':
        case '>':
        case ']':
            return true;
        default:
            return false;
    }
}

bool driveAt(std::string_view text, std::size_t at) {
    // The size test keeps at + 2 inside the text. The check on the previous character stops a
    // letter inside a word, as in "ab:/", from starting a path.
    return text.size() - at > 2 && buildPathsIsAsciiLetter(text[at]) && text[at + 1] == ':' &&
           buildPathsIsSeparator(text[at + 2]) && (at == 0 || !isAsciiAlnum(text[at - 1]));
}

bool slashAt(std::string_view text, std::size_t at) {
    if (text[at] != '/') return false;
    // A '[' counts as an opening here so "[/src/a.c]" is caught, although '[' does not end a path.
    return at == 0 || endsPath(text[at - 1]) || text[at - 1] == '[';
}

// Whether a path, less any ":<line>" suffix, names a C or C++ source or header.
bool namesSource(std::string_view path) {
    while (!path.empty() && path.back() >= '0' && path.back() <= '9') path.remove_suffix(1);
    // The digits are stripped first, so "a.cpp:42" becomes "a.cpp" here. The size test below
    // requires at least one character before the extension.
    if (!path.empty() && path.back() == ':') path.remove_suffix(1);
    static constexpr std::array<std::string_view, 6> kExtensions = {".c",   ".cc", ".cpp",
                                                                    ".cxx", ".h",  ".hpp"};
    for (std::string_view extension : kExtensions)
        if (path.size() > extension.size() && path.ends_with(extension)) return true;
    return false;
}

std::string_view shortForm(std::string_view path) {
    // The SIP stack's own tree is kept from its top folder down.
    std::size_t pieceStart = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || buildPathsIsSeparator(path[i])) {
            const std::string_view piece = path.substr(pieceStart, i - pieceStart);
            // Example: "/home/u/pjsip/src/x.c:7" becomes "pjsip/src/x.c:7". Without such a piece,
            // only the part after the last separator remains.
            if (piece.size() >= 2 && piece.starts_with("pj")) return path.substr(pieceStart);
            pieceStart = i + 1;
        }
    }
    const std::size_t last = path.find_last_of("/\\");
    if (last == std::string_view::npos) return path;
    const std::string_view name = path.substr(last + 1);
    // A path that ends in a separator has no final name and is shown as an ellipsis.
    return name.empty() ? std::string_view("\u2026") : name;
}

}  // namespace

std::string shortenBuildPaths(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const bool drive = driveAt(text, at);
        if (!drive && !slashAt(text, at)) {
            out.push_back(text[at]);
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !endsPath(text[end])) ++end;
        const std::string_view path = text.substr(at, end - at);
        // Slash paths that name no source are copied unchanged.
        out.append(drive || namesSource(path) ? shortForm(path) : path);
        at = end;
    }
    return out;
}

}  // namespace kelvane::core
