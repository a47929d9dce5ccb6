/*
 * Turns the account, transport, encryption, DTMF and problem enums into text and back, derives the
 * values an account really uses, validates an account and picks one for a call. The effective
 * getters fall back from an optional field to a required one. effectiveOutboundProxy builds a
 * proxy URI, adding the scheme and then a transport parameter through sayingTheTransport.
 * switchHost takes that URI, or the registrar when there is no proxy, and strips it down to a bare
 * host. chooseAccount matches enabled accounts by uuid first and by address second.
 */
#include "kelvane/core/lines/accounts.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {

namespace {
// Each table feeds both a toString and a parse function below, so a text changed here changes what
// parses back as well as what is printed.
constexpr std::array<std::string_view, 3> kTransportTexts{"udp", "tcp", "tls"};
constexpr std::array<std::string_view, 3> kEncryptionTexts{"off", "offered", "required"};
constexpr std::array<std::string_view, 2> kDtmfTexts{"rfc2833", "sip-info"};
constexpr std::array<std::string_view, 7> kProblemTexts{
    "none", "missing-id", "missing-username", "missing-domain", "invalid-port", "invalid-expiry", "too-long"};

// validate accepts an expiry from 30 s to 86400 s, both ends included.
constexpr std::chrono::seconds kShortestExpiry{30};
constexpr std::chrono::seconds kLongestExpiry{86400};

// substr clamps at the end of a short text, so "si" against "sip:" compares "si" and yields false
// rather than throwing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

std::string_view toString(SipTransport transport) {
    return model_text::textOf(kTransportTexts, transport, "unknown");
}
std::string_view toString(MediaEncryption encryption) {
    return model_text::textOf(kEncryptionTexts, encryption, "unknown");
}
std::string_view toString(DtmfTransport transport) {
    return model_text::textOf(kDtmfTexts, transport, "unknown");
}
std::string_view toString(ConfigProblem problem) {
    return model_text::textOf(kProblemTexts, problem, "unknown");
}

std::optional<SipTransport> parseTransport(std::string_view text) {
    return model_text::valueOf<SipTransport>(kTransportTexts, text);
}
std::optional<MediaEncryption> parseMediaEncryption(std::string_view text) {
    return model_text::valueOf<MediaEncryption>(kEncryptionTexts, text);
}
std::optional<DtmfTransport> parseDtmfTransport(std::string_view text) {
    return model_text::valueOf<DtmfTransport>(kDtmfTexts, text);
}
std::optional<ConfigProblem> parseConfigProblem(std::string_view text) {
    return model_text::valueOf<ConfigProblem>(kProblemTexts, text);
}

// Used by effectiveOutboundProxy to tell whether a configured port has to be spelled out in the
// proxy.
std::uint16_t AccountConfig::defaultPortFor(SipTransport transport) {
    return transport == SipTransport::tls ? 5061 : 5060;
}

const std::string& AccountConfig::effectiveAuthUser() const {
    return authUser.empty() ? username : authUser;
}

const std::string& AccountConfig::effectiveRegistrar() const {
    return registrar.empty() ? domain : registrar;
}

// Example: no proxy set, port 5080, transport tcp, no registrar, domain example.org gives
// "example.org:5080", then "sip:example.org:5080", then "sip:example.org:5080;transport=tcp". Port
// 0 or the transport's default port with no proxy set yields an empty string.
std::string AccountConfig::effectiveOutboundProxy() const {
    std::string proxy = outboundProxy;
    if (proxy.empty() && port != 0 && port != defaultPortFor(transport))
        proxy = effectiveRegistrar() + ":" + std::to_string(port);
    if (proxy.empty()) return {};
    // A proxy given with "sips:" keeps it, and sayingTheTransport then leaves it unchanged because
    // it only extends "sip:" URIs.
    if (!startsWith(proxy, "sip:") && !startsWith(proxy, "sips:")) proxy = "sip:" + proxy;
    return sayingTheTransport(std::move(proxy), transport);
}

std::string AccountConfig::sipUri() const {
    return "sip:" + username + "@" + domain;
}

ConfigProblem AccountConfig::validate() const {
    return kelvane::core::validate(*this);
}

// Empty when either part is missing, so credentialName and the address match in chooseAccount
// never see a half address such as "@example.org".
std::string accountAddress(const AccountConfig& account) {
    if (account.username.empty() || account.domain.empty()) return {};
    return account.username + "@" + account.domain;
}

std::string credentialName(const AccountConfig& account) {
    return accountAddress(account);
}

// Unlike accountAddress, this joins the parts even when one of them is empty.
std::string accountLabel(const AccountConfig& account) {
    if (!account.displayName.empty()) return account.displayName;
    return account.username + "@" + account.domain;
}

std::string shortAccountLabel(const AccountConfig& account) {
    return account.displayName.empty() ? account.username : account.displayName;
}

// Example: "sip:alice@[2001:db8::1]:5061;transport=tls" loses "sip:", is cut at ';', loses
// "alice@", and the brackets give "2001:db8::1". "sip:pbx.example.org:5080" gives
// "pbx.example.org".
std::string switchHost(const AccountConfig& account) {
    std::string server = account.effectiveOutboundProxy();
    if (server.empty()) server = account.effectiveRegistrar();
    std::string_view host = server;
    if (startsWith(host, "sips:"))
        host.remove_prefix(5);
    else if (startsWith(host, "sip:"))
        host.remove_prefix(4);
    host = host.substr(0, host.find_first_of(";?"));
    if (auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (!host.empty() && host.front() == '[') {
        if (auto close = host.find(']'); close != std::string_view::npos)
            return std::string(host.substr(1, close - 1));
    }
    // Drops a trailing ":port" from a host that had no brackets.
    if (auto colon = host.rfind(':'); colon != std::string_view::npos) host = host.substr(0, colon);
    return std::string(host);
}

std::string sayingTheTransport(std::string uri, SipTransport transport) {
    // UDP URIs get no parameter, and neither do URIs for other transport values.
    if (transport != SipTransport::tcp && transport != SipTransport::tls) return uri;
    if (!startsWith(uri, "sip:")) return uri;
    // Any occurrence of "transport=" anywhere in the URI, headers included, counts as already
    // present. The text is 10 characters long, so a shorter URI cannot contain it.
    if (uri.size() >= 10 && uri.find("transport=") != std::string::npos) return uri;
    std::string parameter = ";transport=" + std::string(toString(transport));
    // URI parameters go before the '?' headers: with tls, "sip:p.example.org?X=1" becomes
    // "sip:p.example.org;transport=tls?X=1".
    if (auto headers = uri.find('?'); headers != std::string::npos)
        uri.insert(headers, parameter);
    else
        uri += parameter;
    return uri;
}

// The result keeps fallback as accountId unless an enabled account matches. asked is set whenever
// a uuid or an address was given. A uuid that matches nothing falls through to the address, which
// is compared without regard to case.
AccountChoice chooseAccount(std::span<const AccountConfig> accounts, std::string_view uuid,
                            std::string_view address, std::string fallback) {
    AccountChoice choice{std::move(fallback), false, false};
    if (uuid.empty() && address.empty()) return choice;
    choice.asked = true;
    auto take = [&choice](const AccountConfig& account) {
        choice.accountId = account.id;
        choice.found = true;
    };
    if (!uuid.empty()) {
        for (const auto& account : accounts) {
            if (account.enabled && account.uuid == uuid) {
                take(account);
                return choice;
            }
        }
    }
    if (!address.empty()) {
        for (const auto& account : accounts) {
            if (account.enabled && model_text::equalsNoCase(accountAddress(account), address)) {
                take(account);
                return choice;
            }
        }
    }
    return choice;
}

// Only the first problem is reported, in this order: id, username, domain, port, expiry, length.
// An account with port 0 and a 10 s expiry reports invalidPort.
ConfigProblem validate(const AccountConfig& account) {
    if (account.id.empty()) return ConfigProblem::missingId;
    if (account.username.empty()) return ConfigProblem::missingUsername;
    if (account.domain.empty()) return ConfigProblem::missingDomain;
    if (account.port == 0) return ConfigProblem::invalidPort;
    // Compared at full width: an expiry that would fit only after cutting it to 32 bits stays invalid.
    if (account.expirySeconds < kShortestExpiry || account.expirySeconds > kLongestExpiry)
        return ConfigProblem::invalidExpiry;
    if (account.username.size() > kLongestAccountName || account.authUser.size() > kLongestAccountName ||
        account.domain.size() > kLongestAccountName || account.registrar.size() > kLongestServerAddress ||
        account.outboundProxy.size() > kLongestServerAddress)
        return ConfigProblem::tooLong;
    return ConfigProblem::none;
}

// Accepts 1 to 65535, or 0 to 65535 when zeroAllowed is set. For example, 70000 and -1 both give
// nullopt.
std::optional<std::uint16_t> portFromNumber(std::int64_t value, bool zeroAllowed) {
    if (value < (zeroAllowed ? 0 : 1) || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace kelvane::core
