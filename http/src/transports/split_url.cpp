/*
 * Splits an http or https address into a base of scheme and authority, a path that starts with a
 * slash, the host without its port, and the secure flag. An address with any other scheme, or with
 * nothing after the scheme, is not ok.
 */
#include "kelvane/http/transports/split_url.h"

namespace kelvane::http {

SplitUrl split(std::string_view address) {
    SplitUrl out;
    std::string_view rest;
    if (address.size() > 7 && address.starts_with("https://")) {
        out.secure = true;
        rest = address.substr(8);
    } else if (address.size() >= 7 && address.starts_with("http://")) {
        rest = address.substr(7);
    } else {
        return out;
    }
    // 8 for https, 7 for http.
    const std::size_t schemeLength = address.size() - rest.size();

    const std::size_t slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    if (slash == std::string_view::npos) {
        out.base = std::string(address);
        out.path.push_back('/');  // not = "/": GCC 12 warns falsely of overlapping copies
    } else {
        out.base = std::string(address.substr(0, schemeLength + slash));
        out.path = std::string(rest.substr(slash));
    }

    // A colon inside "[...]" belongs to an IPv6 literal, not to a port.
    const std::size_t colon = authority.rfind(':');
    const std::size_t bracket = authority.rfind(']');
    // For [::1]:8 the last colon follows the bracket, so the host is [::1]; for a bare [::1] it
    // lies inside, so the whole authority is kept, brackets included.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || bracket < colon))
        out.host = std::string(authority.substr(0, colon));
    else
        out.host = std::string(authority);

    out.ok = !out.base.empty() && out.base != "http://" && out.base != "https://";
    return out;
}

}  // namespace kelvane::http
