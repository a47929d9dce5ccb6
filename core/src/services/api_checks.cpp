#include "kelvane/core/services/api_checks.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace kelvane::core {
namespace {

// A Host value or what follows an Origin's scheme: the loopback names only, byte for byte; a port is
// not looked at.
bool namesThisMachine(std::string_view text) {
    if (text.empty()) return false;
    if (text.front() == '[') {
        const auto close = text.find(']');
        return close != std::string_view::npos && text.substr(1, close - 1) == "::1";
    }
    const std::string_view host = text.substr(0, text.find(':'));
    return host == "127.0.0.1" || host == "localhost";
}

}  // namespace

bool fromThisMachine(const ApiRequest& request) {
    if (!namesThisMachine(request.header("Host"))) return false;
    // A page in a browser names where it came from; one from elsewhere must not drive the phone.
    const std::string origin = request.header("Origin");
    if (origin.empty()) return true;
    std::string_view rest = origin;
    if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else
        return false;
    return namesThisMachine(rest);
}

std::optional<std::string> matchPath(std::string_view pattern, std::string_view path) {
    std::string_view id;
    std::size_t p = 0;
    std::size_t q = 0;
    for (;;) {
        const std::size_t patternEnd = pattern.find('/', p);
        const std::size_t pathEnd = path.find('/', q);
        const std::string_view wanted = pattern.substr(p, patternEnd - p);
        const std::string_view given = path.substr(q, pathEnd - q);
        if (wanted == "{id}") {
            if (given.empty()) return std::nullopt;
            id = given;
        } else if (wanted != given) {
            return std::nullopt;
        }
        const bool patternDone = patternEnd == std::string_view::npos;
        const bool pathDone = pathEnd == std::string_view::npos;
        if (patternDone || pathDone) {
            if (patternDone != pathDone) return std::nullopt;
            return std::string(id);
        }
        p = patternEnd + 1;
        q = pathEnd + 1;
    }
}

bool sameSecret(std::string_view expected, std::string_view offered) {
    // Every common byte is looked at, whatever came before, so the time tells nothing of where they differ.
    unsigned mismatch = expected.size() != offered.size() ? 1u : 0u;
    const std::size_t common = std::min(expected.size(), offered.size());
    const auto* a = reinterpret_cast<const unsigned char*>(expected.data());
    const auto* b = reinterpret_cast<const unsigned char*>(offered.data());
    std::size_t i = 0;
    for (; i + 32 <= common; i += 32) {
        unsigned block = 0;
        for (std::size_t k = 0; k < 32; ++k) block |= static_cast<unsigned>(a[i + k] ^ b[i + k]);
        mismatch |= block;
    }
    for (; i < common; ++i) mismatch |= static_cast<unsigned>(a[i] ^ b[i]);
    return mismatch == 0 && !expected.empty();
}

ApiResponse apiError(int status, std::string_view message) {
    ApiResponse response;
    response.status = status;
    response.contentType = "application/json";
    // A message may carry text from outside; bytes that are not UTF-8 are replaced rather than thrown on.
    response.body = nlohmann::json{{"error", message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return response;
}

bool wantsPlainText(std::string_view accept) {
    return accept.find("text/plain") != std::string_view::npos;
}

}  // namespace kelvane::core
