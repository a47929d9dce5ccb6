#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// The account chosen for a call. `asked`: a particular account was asked for; `found`: it was found
// among the enabled ones (otherwise `accountId` is the fallback).
struct AccountChoice {
    std::string accountId;
    bool asked = false;
    bool found = false;

    bool operator==(const AccountChoice&) const = default;
};

// username@domain when both are there, else empty.
std::string accountAddress(const AccountConfig& account);
// The name the account's password is kept under in the credential store.
std::string credentialName(const AccountConfig& account);
// The display name, else username@domain (the '@' even when both are empty).
std::string accountLabel(const AccountConfig& account);
// The display name, else the user name.
std::string shortAccountLabel(const AccountConfig& account);

// The bare host the line talks to (proxy or registrar without scheme, user, parameters, port or brackets).
std::string switchHost(const AccountConfig& account);

// A "sip:" URI with ";transport=tcp" or ";transport=tls" added before its headers, unless it says a
// transport already; any other URI, and every URI for UDP, is given back unchanged.
std::string sayingTheTransport(std::string uri, SipTransport transport);

// The first enabled account whose uuid equals `uuid`, else the first enabled one whose address equals
// `address` without regard to ASCII case; `fallback` when neither hint finds one or both are empty.
AccountChoice chooseAccount(std::span<const AccountConfig> accounts, std::string_view uuid,
                            std::string_view address, std::string fallback);

// First failing rule: missing id, user name or domain; port 0; expiry outside 30 to 86400 seconds; a user
// name, authentication name or domain above kLongestAccountName bytes, or a registrar or outbound proxy
// above kLongestServerAddress.
ConfigProblem validate(const AccountConfig& account);

// A port number read from outside (a document, the local API, a command line). Nothing when it lies
// outside 1 to 65535, or outside 0 to 65535 when `zeroAllowed`: readers refuse it as "invalid-port"
// rather than let it wrap to 16 bits.
std::optional<std::uint16_t> portFromNumber(std::int64_t value, bool zeroAllowed = false);

}  // namespace kelvane::core
