#pragma once

#include <string>
#include <string_view>

namespace kelvane::http {

// An "http://" or "https://" address taken apart for a client that connects to `base` and asks for `path`.
struct SplitUrl {
    bool ok = false;      // the address can be sent to
    bool secure = false;  // "https://"
    std::string base;     // scheme and authority, any port included, as written
    std::string path;     // from the first "/" after the scheme, query and fragment kept; "/" when absent
    std::string host;     // the authority without its port; a bracketed IPv6 literal keeps its brackets
};

// Only lower-case "http://" and "https://" with a non-empty authority are ok; everything stays empty
// for any other scheme.
SplitUrl split(std::string_view address);

}  // namespace kelvane::http
