/*
 * Turns typed text, clicked links and SIP header values into addresses, numbers and dial targets,
 * and matches incoming requests to configured lines. sipUserPart and parseSipAddress split
 * addresses; dialable, dialTarget and dialLink clean up what a user enters or opens into something
 * to call. identityToShow chooses the caller identity to display while honouring privacy requests.
 * lineThatOwns, fromTheSwitch and somebodyElseTransferred compare a request's source and referrer
 * with a line's configuration.
 */
#include "kelvane/core/calls/dialling.h"

#include <array>

#include "kelvane/core/lines/accounts.h"
#include "model_text.h"

namespace kelvane::core {

namespace mt = model_text;

namespace {

// Compares case-sensitively, so "SIP:" does not count as "sip:".
bool dialStartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isHex(char c) {
    return mt::isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
    if (mt::isDigit(c)) return c - '0';
    return mt::lower(c) - 'a' + 10;
}

std::string_view trimControls(std::string_view text) {
    // Trims characters with codes below 33, which covers spaces and control characters.
    return mt::trimmedBy(text, [](char c) { return static_cast<unsigned char>(c) < 33; });
}

// Whether `word` stands as a token at its first occurrence in `text`.
bool hasToken(std::string_view text, std::string_view word) {
    auto separates = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == ';'; };
    auto at = text.find(word);
    if (at == std::string_view::npos) return false;
    // Only the first hit is tested. In "identity, id", "id" is found inside "identity" and
    // followed by 'e', so the result is false even though a separate "id" comes later.
    bool before = at == 0 || separates(text[at - 1]);
    auto end = at + word.size();
    bool after = end == text.size() || separates(text[end]);
    return before && after;
}

// The name-addr of an identity header value, read as an address.
SipAddress identityAddress(std::string_view value) {
    value = mt::trimBlanks(value);
    // Everything after the first '>' is dropped. For example, "<sip:100@host>;party=calling" reads
    // as the URI sip:100@host; without brackets, the value is cut at the first ';'.
    if (auto close = value.find('>'); close != std::string_view::npos)
        return parseSipAddress(value.substr(0, close + 1));
    if (auto semi = value.find(';'); semi != std::string_view::npos)
        return parseSipAddress(mt::trimBlanks(value.substr(0, semi)));
    return parseSipAddress(value);
}

// The first SIP address among the values, else the first other one with a scheme.
template <typename Values>
std::optional<SipAddress> pickAddress(const Values& values) {
    std::optional<SipAddress> other;
    for (std::string_view value : values) {
        SipAddress address = identityAddress(value);
        // Values whose URI has no scheme separator are skipped entirely. Among ["tel:100",
        // "sip:100@h"], the sip one wins, and the tel one is kept only as the fallback.
        if (address.uri.find(':') == std::string::npos) continue;
        if (dialStartsWith(address.uri, "sip:") || dialStartsWith(address.uri, "sips:")) return address;
        if (!other) other = std::move(address);
    }
    return other;
}

// The lowered parameters of a Remote-Party-ID value: after its first '>', else from its first ';'.
std::string partyParameters(std::string_view value) {
    if (auto close = value.find('>'); close != std::string_view::npos)
        return mt::lowered(value.substr(close + 1));
    if (auto semi = value.find(';'); semi != std::string_view::npos) return mt::lowered(value.substr(semi));
    return {};
}

bool diallingContains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The host of a URI, or nothing when the address names no host.
std::optional<std::string> uriHost(std::string_view uri) {
    if (dialStartsWith(uri, "sips:"))
        uri.remove_prefix(5);
    else if (dialStartsWith(uri, "sip:"))
        uri.remove_prefix(4);
    if (auto at = uri.find('@'); at != std::string_view::npos)
        uri.remove_prefix(at + 1);
    else if (uri.find_first_of(".:") == std::string_view::npos)
        return std::nullopt;
    uri = uri.substr(0, uri.find_first_of(";?"));
    // A bracketed host is returned without brackets or port, so "[::1]:5061" gives "::1".
    // Otherwise the port after the last colon is dropped.
    if (!uri.empty() && uri.front() == '[') {
        if (auto close = uri.find(']'); close != std::string_view::npos) uri = uri.substr(1, close - 1);
    } else if (auto colon = uri.rfind(':'); colon != std::string_view::npos) {
        uri = uri.substr(0, colon);
    }
    if (uri.empty()) return std::nullopt;
    return std::string(uri);
}

}  // namespace

// Only the sip, sips and tel schemes are stripped, so "tel:+100;ext=4" gives "+100". Any other
// scheme stays in the result: "mailto:x@y" gives "mailto:x".
std::string sipUserPart(std::string_view address) {
    if (auto colon = address.find(':'); colon != std::string_view::npos) {
        std::string_view scheme = address.substr(0, colon);
        if (scheme == "sip" || scheme == "sips" || scheme == "tel") address.remove_prefix(colon + 1);
    }
    if (auto at = address.find('@'); at != std::string_view::npos) address = address.substr(0, at);
    return std::string(address.substr(0, address.find(';')));
}

SipAddress parseSipAddress(std::string_view text) {
    text = mt::trimBlanks(text);
    auto open = text.find('<');
    // Without '<', the whole trimmed text is the URI and the name is empty. A missing '>' lets the
    // URI run to the end.
    if (open == std::string_view::npos) return {"", std::string(text)};
    std::string_view name = mt::unquoted(mt::trimBlanks(text.substr(0, open)));
    std::string_view uri = text.substr(open + 1);
    uri = uri.substr(0, uri.find('>'));
    return {std::string(name), std::string(uri)};
}

std::string dialable(std::string_view typed) {
    if (auto open = typed.find('<'); open != std::string_view::npos) {
        if (auto close = typed.find('>', open + 1); close != std::string_view::npos)
            typed = typed.substr(open + 1, close - open - 1);
    }
    typed = mt::trimBlanks(typed);
    for (std::string_view prefix : {std::string_view("tel:"), std::string_view("callto:")}) {
        // A bare "tel:" is kept as typed, since the prefix is stripped only when something follows
        // it.
        if (typed.size() > prefix.size() && mt::startsWithNoCase(typed, prefix)) {
            typed.remove_prefix(prefix.size());
            break;
        }
    }
    std::string result;
    bool address = false;
    // Any letter or '@' makes the text an address, which keeps every character above space. A
    // number keeps only digits, '*', '#' and a '+' that comes first: "(+12) 3-4" gives "+1234",
    // and "1+2" gives "12".
    for (char c : typed) address = address || c == '@' || mt::isLetter(c);
    if (address) {
        for (char c : typed)
            if (static_cast<unsigned char>(c) > 32) result += c;
        return result;
    }
    for (char c : typed) {
        if (mt::isDigit(c) || c == '*' || c == '#' || (c == '+' && result.empty())) result += c;
    }
    return result;
}

std::string dialTarget(std::string_view typed, const AccountConfig& line) {
    typed = mt::trimBlanks(typed);
    if (typed.empty()) return {};
    std::string target;
    if (dialStartsWith(typed, "sip:") || dialStartsWith(typed, "sips:") || dialStartsWith(typed, "tel:")) {
        target = std::string(typed);
    } else if (typed.find('@') != std::string_view::npos) {
        target = "sip:" + std::string(typed);
    } else {
        target = "sip:" + std::string(typed) + "@" + line.domain;
        if (line.port != 0 && line.port != AccountConfig::defaultPortFor(line.transport))
            target += ":" + std::to_string(line.port);
    }
    return sayingTheTransport(std::move(target), line.transport);
}

DialLink dialLink(std::string_view link) {
    link = trimControls(link);
    auto colon = link.find(':');
    // Text with no scheme, or one starting with ':', gives a default DialLink.
    if (link.empty() || colon == std::string_view::npos || colon == 0) return {};
    std::string_view scheme = link.substr(0, colon);
    std::string_view rest = link.substr(colon + 1);
    if (mt::equalsNoCase(scheme, "sip") || mt::equalsNoCase(scheme, "sips")) {
        rest = rest.substr(0, rest.find('?'));
        // Headers after '?' are dropped, and the scheme keeps the case it was given in.
        if (rest.empty()) return {true, ""};
        return {true, std::string(scheme) + ":" + std::string(rest)};
    }
    const bool callto = mt::equalsNoCase(scheme, "callto");
    if (!callto && !mt::equalsNoCase(scheme, "tel")) return {};
    if (callto && dialStartsWith(rest, "//")) rest.remove_prefix(2);
    auto semi = rest.find(';');
    std::string number = percentDecoded(rest.substr(0, semi));
    // A number starting with '+' is already global, so its parameters are not read. For a local
    // number, "tel:100;phone-context=+12" gives "+12100".
    if (!number.empty() && number.front() != '+' && semi != std::string_view::npos) {
        std::string_view parameters = rest.substr(semi + 1);
        while (true) {
            auto next = parameters.find(';');
            std::string_view item = parameters.substr(0, next);
            if (auto equals = item.find('='); equals != std::string_view::npos &&
                                              mt::equalsNoCase(item.substr(0, equals), "phone-context")) {
                std::string context = percentDecoded(item.substr(equals + 1));
                // Only a global context names digits to put in front; a domain context does not.
                if (!context.empty() && context.front() == '+') number = context + number;
                break;
            }
            if (next == std::string_view::npos) break;
            parameters.remove_prefix(next + 1);
        }
    }
    return {true, dialable(number)};
}

std::string percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a '%' followed by two hex digits is decoded, so "%2B1" gives "+1". A short or
        // malformed escape such as "%4" or "%zz" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<SipAddress> identityToShow(const AssertedIdentity& identity, CallDirection direction) {
    // A privacy request of id, header or full hides the caller entirely, before any address is
    // looked at.
    for (const auto& value : identity.privacy) {
        const std::string lowered = mt::lowered(value);
        if (hasToken(lowered, "id") || hasToken(lowered, "header") || hasToken(lowered, "full"))
            return std::nullopt;
    }
    // An asserted identity, when one gives an address, is always preferred over Remote-Party-ID
    // values.
    if (auto asserted = pickAddress(identity.assertedIdentities)) return asserted;

    // An incoming call shows the calling party and an outgoing call the called party. Entries
    // naming the other party are skipped, while entries naming no party are kept.
    const std::string_view ourParty =
        direction == CallDirection::incoming ? ";party=calling" : ";party=called";
    std::vector<std::string_view> candidates;
    for (const auto& value : identity.remotePartyIds) {
        const std::string parameters = partyParameters(value);
        if (diallingContains(parameters, ";privacy=full") || diallingContains(parameters, ";privacy=uri")) continue;
        if (diallingContains(parameters, ";party=") && !diallingContains(parameters, ourParty)) continue;
        candidates.push_back(value);
    }
    auto chosen = pickAddress(candidates);
    if (!chosen) return std::nullopt;
    // If the entry for the chosen URI also asks for name privacy, only its display name is hidden.
    for (std::string_view candidate : candidates) {
        if (diallingContains(partyParameters(candidate), ";privacy=name") &&
            identityAddress(candidate).uri == chosen->uri) {
            chosen->displayName.clear();
            break;
        }
    }
    return chosen;
}

std::optional<std::size_t> lineThatOwns(std::string_view sourceAddress, std::string_view requestedUser,
                                        std::span<const LineOnTheWire> lines) {
    std::optional<std::size_t> owner;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (!fromTheSwitch(sourceAddress, line.switchAddresses)) continue;
        if (!requestedUser.empty() && line.user != requestedUser) continue;
        if (owner) return std::nullopt;
        owner = i;
    }
    return owner;
}

// Compares whole addresses case-insensitively; an empty source or an empty configured address
// never matches.
bool fromTheSwitch(std::string_view sourceAddress, std::span<const std::string> switchAddresses) {
    if (sourceAddress.empty()) return false;
    for (const auto& address : switchAddresses)
        if (!address.empty() && mt::equalsNoCase(address, sourceAddress)) return true;
    return false;
}

bool somebodyElseTransferred(std::string_view referredBy, const AccountConfig& line) {
    if (referredBy.empty()) return false;
    const std::string uri = parseSipAddress(referredBy).uri;
    if (!mt::equalsNoCase(sipUserPart(uri), line.username)) return true;
    auto host = uriHost(uri);
    if (!host) return false;
    return !mt::equalsNoCase(*host, line.domain) && !mt::equalsNoCase(*host, line.effectiveRegistrar()) &&
           !mt::equalsNoCase(*host, switchHost(line));
}

}  // namespace kelvane::core
