#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core {

enum class SipTransport : std::int32_t { udp = 0, tcp = 1, tls = 2 };

enum class MediaEncryption : std::int32_t { off = 0, offered = 1, required = 2 };

// rfc2833 sends tones as RTP events, sipInfo as SIP INFO requests.
enum class DtmfTransport : std::int32_t { rfc2833 = 0, sipInfo = 1 };

// What is wrong with an account, the first failing rule of `validate`.
enum class ConfigProblem : std::int32_t {
    none = 0,
    missingId = 1,
    missingUsername = 2,
    missingDomain = 3,
    invalidPort = 4,
    invalidExpiry = 5,
    tooLong = 6,  // a name or server beyond the bounds below
};

// The longest user name, authentication name and domain, and the longest registrar and outbound proxy, in
// bytes, that an account may hand to the SIP stack: far above any real one, and far below what makes the
// stack's parser slow or fall over.
inline constexpr std::size_t kLongestAccountName = 256;
inline constexpr std::size_t kLongestServerAddress = 1024;

// Each gives "unknown" for a value outside its list; each parser takes exactly the texts, case-sensitive.
std::string_view toString(SipTransport transport);      // "udp", "tcp", "tls"
std::string_view toString(MediaEncryption encryption);  // "off", "offered", "required"
std::string_view toString(DtmfTransport transport);     // "rfc2833", "sip-info"
std::string_view toString(ConfigProblem problem);       // "none", "missing-id", ... "too-long"
std::optional<SipTransport> parseTransport(std::string_view text);
std::optional<MediaEncryption> parseMediaEncryption(std::string_view text);
std::optional<DtmfTransport> parseDtmfTransport(std::string_view text);
std::optional<ConfigProblem> parseConfigProblem(std::string_view text);

// One SIP account (a "line"). Its password is not here but in the credential store,
// under `credentialName` (accounts.h).
struct AccountConfig {
    std::string id;    // key in the configuration
    std::string uuid;  // made when the interface first saves the account
    std::string displayName;
    std::string username;
    std::string authUser;  // empty: the user name
    std::string domain;
    std::string registrar;      // empty: the domain
    std::string outboundProxy;  // empty: what effectiveOutboundProxy derives
    std::uint16_t port = 5060;  // the server's SIP port
    SipTransport transport = SipTransport::udp;
    std::chrono::seconds expirySeconds{300};
    bool verifyCertificate = true;
    MediaEncryption mediaEncryption = MediaEncryption::offered;
    bool enabled = true;
    DtmfTransport dtmfTransport = DtmfTransport::rfc2833;
    // The text of a ConsentPosture; one that does not parse defers to the recording default.
    std::string consent;
    bool autoAnswer = false;
    std::chrono::seconds autoAnswerAfterSeconds{0};  // 0 to 20

    // 5061 for TLS, 5060 for every other transport.
    static std::uint16_t defaultPortFor(SipTransport transport);

    const std::string& effectiveAuthUser() const;
    const std::string& effectiveRegistrar() const;
    // The proxy the line talks through: the configured one, or registrar:port when the port is not the
    // transport's default; "sip:"-prefixed and saying the transport. Empty when there is none.
    std::string effectiveOutboundProxy() const;
    // "sip:" + username + "@" + domain, without port or transport.
    std::string sipUri() const;
    ConfigProblem validate() const;

    bool operator==(const AccountConfig&) const = default;
};

}  // namespace kelvane::core
