#pragma once

#include <string>
#include <string_view>

#include "kelvane/http/transports/split_url.h"

namespace kelvane::http {

// Most redirects one exchange follows before it gives up.
inline constexpr int kMostRedirects = 10;

// True for an answer that says to look elsewhere.
inline bool redirects(int status) {
    return status > 300 && status < 400;
}

// Where a redirect from `from` to `location` leads, as an address `split` accepts: absolute, scheme-
// relative, absolute-path, query-only and relative locations are taken against `from`, and the fragment
// is dropped. Nothing is ok when the location is empty or unusable, or when it would leave https for
// http: then the redirect itself is the answer.
SplitUrl redirected(const SplitUrl& from, std::string_view location);

}  // namespace kelvane::http
