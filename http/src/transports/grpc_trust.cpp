/*
 * Splits an http or https address into the parts a client needs and points a TLS context at the
 * machine's default certificate store. split() reports its result through SplitUrl.ok rather than
 * failing, so callers must check ok before using base, path or host. trustTheMachine() returns a
 * sentence that describes what it did, not an error code.
 */
#include "transports/grpc_trust.h"

namespace kelvane::http {

SplitUrl split(std::string_view address) {
    SplitUrl url;
    std::string_view rest;
    if (address.size() > 7 && address.starts_with("https://")) {
        url.secure = true;
        rest = address.substr(8);
    } else if (address.size() >= 7 && address.starts_with("http://")) {
        rest = address.substr(7);
    } else {
        return url;
    }
    const auto slash = rest.find('/');
    const std::size_t schemeLength = address.size() - rest.size();
    url.base = std::string(address.substr(0, slash == std::string_view::npos ? address.size() : schemeLength + slash));
    url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    const auto authority = rest.substr(0, slash);
    const auto colon = authority.rfind(':');
    const auto bracket = authority.rfind(']');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || bracket < colon)) {
        url.host = std::string(authority.substr(0, colon));
    } else {
        url.host = std::string(authority);
    }
    url.ok = !url.base.empty() && url.base != "http://" && url.base != "https://";
    return url;
}

// The host argument is ignored. The default paths are loaded on every call that has a context.
std::string trustTheMachine(SSL_CTX* context, const std::string&) {
    if (context == nullptr) return "there is no TLS context to tell about this machine's certificates";
    SSL_CTX_set_default_verify_paths(context);
    return "asking this machine about every certificate";
}

}  // namespace kelvane::http
