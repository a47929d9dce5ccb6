/*
 * Resolves a redirect's Location against the address being fetched and splits the result. An
 * absolute location keeps its own scheme, lower-cased, a scheme-relative one takes the scheme of
 * from, and path forms are joined to from's base. A move from https to http returns an empty
 * SplitUrl.
 */
#include "redirects.h"

namespace kelvane::http {
namespace {

bool hasScheme(std::string_view location) {
    const std::size_t colon = location.find(':');
    // A leading colon, as in ":x", gives an empty scheme, so the location is treated as relative.
    if (colon == std::string_view::npos || colon == 0) return false;
    for (const char c : location.substr(0, colon)) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !other) return false;
    }
    return true;
}

std::string lowerScheme(std::string_view location) {
    std::string out(location);
    for (std::size_t i = 0; i < out.size() && out[i] != ':'; ++i)
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    return out;
}

}  // namespace

SplitUrl redirected(const SplitUrl& from, std::string_view location) {
    location = location.substr(0, location.find('#'));
    if (location.empty() || !from.ok) return {};

    std::string address;
    if (hasScheme(location)) {
        address = lowerScheme(location);
    } else if (location.starts_with("//")) {
        address = (from.secure ? "https:" : "http:") + std::string(location);
    } else {
        // The query is cut from from's path before joining, and a relative location replaces what
        // follows the last slash: from path /a/b?x, "c" gives base + /a/c and "?y" gives base +
        // /a/b?y.
        const std::string_view path = std::string_view(from.path).substr(0, from.path.find_first_of("?#"));
        if (location.front() == '/')
            address = from.base + std::string(location);
        else if (location.front() == '?')
            address = from.base + std::string(path) + std::string(location);
        else
            address = from.base + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(location);
    }

    SplitUrl to = split(address);
    // Checked after splitting, so the secure flag comes from the scheme the target actually has.
    if (to.ok && from.secure && !to.secure) return {};
    return to;
}

}  // namespace kelvane::http
