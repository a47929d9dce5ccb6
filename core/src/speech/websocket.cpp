#include "kelvane/core/speech/websocket.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kelvane::core {

namespace {

constexpr std::string_view kHidden = "…";

int websocketHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte that `text` holds at `at` as "%" and two hex digits, if it does.
std::optional<unsigned char> encodedAt(std::string_view text, std::size_t at) {
    if (at + 2 >= text.size() || text[at] != '%') return std::nullopt;
    const int high = websocketHexValue(text[at + 1]);
    const int low = websocketHexValue(text[at + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<unsigned char>(high * 16 + low);
}

// The length of the longest stretch at `at` that spells `secret`, each byte as itself or percent-encoded;
// 0 when none does. A "%" in the address may be a literal secret byte or begin an encoded one, so every
// way is followed.
std::size_t secretAt(std::string_view text, std::size_t at, std::string_view secret) {
    std::vector<std::size_t> ends{at};
    for (const char wanted : secret) {
        std::vector<std::size_t> next;
        for (const std::size_t end : ends) {
            if (end < text.size() && text[end] == wanted) next.push_back(end + 1);
            if (const auto encoded = encodedAt(text, end); encoded && *encoded == static_cast<unsigned char>(wanted))
                next.push_back(end + 3);
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        if (next.empty()) return 0;
        ends = std::move(next);
    }
    return ends.back() - at;
}

std::string percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const auto encoded = encodedAt(text, at)) {
            out.push_back(static_cast<char>(*encoded));
            at += 2;
        } else {
            out.push_back(text[at]);
        }
    }
    return out;
}

bool namesCredential(std::string_view name) {
    std::string lower = percentDecoded(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (const std::string_view word : {"key", "token", "auth", "secret", "password", "jwt", "sig"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// "scheme://user:password@host/…" loses what stands before the "@".
void hideUserinfo(std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return;
    const std::size_t from = scheme + 3;
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", from), url.size());
    const std::size_t at = url.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at == std::string::npos || at < from) return;
    url.replace(from, at - from, kHidden);
}

void hideSecret(std::string& url, std::string_view secret) {
    for (std::size_t at = 0; at < url.size();) {
        const std::size_t length = secretAt(url, at, secret);
        if (length == 0) {
            ++at;
            continue;
        }
        url.replace(at, length, kHidden);
        ++at;
    }
}

// The values of query parameters named like credentials ("api_key", "access_token", "X-Amz-Signature", …).
void hideCredentialParameters(std::string& url) {
    const std::size_t query = url.find('?');
    if (query == std::string::npos) return;
    const std::size_t end = std::min(url.find('#', query), url.size());
    std::string out = url.substr(0, query + 1);
    std::size_t from = query + 1;
    for (;;) {
        const std::size_t cut = std::min(url.find('&', from), end);
        const std::string_view pair(url.data() + from, cut - from);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && namesCredential(pair.substr(0, equals))) {
            out.append(pair.substr(0, equals + 1));
            out.append(kHidden);
        } else {
            out.append(pair);
        }
        if (cut >= end) break;
        out += '&';
        from = cut + 1;
    }
    out.append(url, end);
    url = std::move(out);
}

}  // namespace

std::string WebSocketEndpoint::redacted() const {
    std::string out = url;
    hideUserinfo(out);
    if (secret.size() >= 8) {
        hideSecret(out, secret);
        hideCredentialParameters(out);
        return out;
    }
    const std::size_t query = out.find('?');
    if (query == std::string::npos) return out;
    out.resize(query + 1);
    out.append(kHidden);
    return out;
}

std::string_view toString(WebSocketStatus status) {
    switch (status) {
        case WebSocketStatus::ok: return "ok";
        case WebSocketStatus::unauthorised: return "unauthorised";
        case WebSocketStatus::unreachable: return "unreachable";
        case WebSocketStatus::refused: return "refused";
        case WebSocketStatus::untrusted: return "untrusted";
        case WebSocketStatus::timeout: return "timeout";
        case WebSocketStatus::cancelled: return "cancelled";
        case WebSocketStatus::dropped: return "dropped";
        default: return "failed";
    }
}

bool worthReconnecting(WebSocketStatus status) {
    return status == WebSocketStatus::unreachable || status == WebSocketStatus::timeout ||
           status == WebSocketStatus::dropped;
}

std::chrono::milliseconds reconnectWait(const WebSocketEndpoint& endpoint, std::uint32_t attempt) {
    if (attempt == 0) return std::chrono::milliseconds{0};
    std::chrono::milliseconds wait = endpoint.firstWait;
    for (std::uint32_t doubled = 1; doubled < attempt; ++doubled) {
        if (wait <= std::chrono::milliseconds{0} || wait >= endpoint.longestWait) break;
        wait *= 2;
    }
    return std::min(wait, endpoint.longestWait);
}

}  // namespace kelvane::core
