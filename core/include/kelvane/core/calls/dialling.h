#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// Text is handled as bytes; "without regard to case" folds ASCII letters only.

// The longest number or address, in bytes, that may be handed over to be dialled or to take a transfer.
// The SIP address made of it (`dialTarget`) is longer by the line's domain, port and transport at most,
// so the call controller hands the SIP stack no target above kLongestCallTarget: longer ones only ever
// slowed the stack's parser to a halt.
inline constexpr std::size_t kLongestDialText = 1024;
inline constexpr std::size_t kLongestCallTarget = 2048;

// A name-addr split into its display name and its address.
struct SipAddress {
    std::string displayName;
    std::string uri;

    bool operator==(const SipAddress&) const = default;
};

// A link read: `valid` when it was of a known scheme; `target` may still be empty.
struct DialLink {
    bool valid = false;
    std::string target;

    bool operator==(const DialLink&) const = default;
};

// Every value of the identity headers of one SIP message, in message order.
struct AssertedIdentity {
    std::vector<std::string> assertedIdentities;  // "P-Asserted-Identity"
    std::vector<std::string> remotePartyIds;      // "Remote-Party-ID"
    std::vector<std::string> privacy;             // "Privacy"
};

// One line as the SIP backend sees it when it must place an incoming request.
struct LineOnTheWire {
    std::string lineId;                        // the account's id
    std::vector<std::string> switchAddresses;  // where the line's switch resolved to
    std::string user;                          // the line's user name
};

// The user part of a bare address: after a "sip:", "sips:" or "tel:" scheme, before '@', cut at ';'.
std::string sipUserPart(std::string_view address);

// Display name (unquoted) and the address within '<' '>'; parameters after the '>' are dropped.
SipAddress parseSipAddress(std::string_view text);

// What may be dialled of a typed text: an address or name without spaces, or a number of digits, '*',
// '#' and a leading '+'.
std::string dialable(std::string_view typed);

// The SIP address to call on `line`: as given when it has a scheme, "sip:" + text with an '@', else a
// user on the line's domain (and port when not the default), saying the line's transport.
std::string dialTarget(std::string_view typed, const AccountConfig& line);

// Reads a "tel:", "callto:", "sip:" or "sips:" link handed to the program.
DialLink dialLink(std::string_view link);

std::string percentDecoded(std::string_view text);

// The caller identity to show from asserted identities, or nothing (the From header then stays).
// Privacy "id", "header" or "full" hides it.
std::optional<SipAddress> identityToShow(const AssertedIdentity& identity, CallDirection direction);

// The index of the one line whose switch sent the request (and whose user was asked for, when one
// was); nothing when no line or more than one matches.
std::optional<std::size_t> lineThatOwns(std::string_view sourceAddress, std::string_view requestedUser,
                                        std::span<const LineOnTheWire> lines);

bool fromTheSwitch(std::string_view sourceAddress, std::span<const std::string> switchAddresses);

// Whether a "Referred-By" names somebody other than the line itself.
bool somebodyElseTransferred(std::string_view referredBy, const AccountConfig& line);

}  // namespace kelvane::core
