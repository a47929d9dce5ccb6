/*
 * Converts SecretStatus to and from short text by the position of each value, and builds the
 * keyring label used for a key.
 */
#include "kelvane/secrets/credential_store.h"

#include <array>

namespace kelvane::secrets {

namespace {

// Text i names the status whose value is i, so this order must match the enum; out-of-range values
// print "unknown".
constexpr std::array<std::string_view, 5> kTexts = {"ok", "not-found", "service-unavailable", "denied",
                                                    "failed"};

}  // namespace

std::string_view toString(SecretStatus status) {
    auto index = static_cast<std::size_t>(status);
    return index < kTexts.size() ? kTexts[index] : std::string_view("unknown");
}

std::optional<SecretStatus> parseSecretStatus(std::string_view text) {
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        if (kTexts[i] == text) return static_cast<SecretStatus>(i);
    return std::nullopt;
}

std::string credentialTargetFor(const std::string& key) {
    return "Kelvane: " + key;
}

}  // namespace kelvane::secrets
