#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace kelvane::sip {

// The TLS library the stack was built with (Debian builds belle-sip on mbedTLS).
std::string_view tlsImplementation();

// What TLS trusts: the system's authorities, plus the configured file when it could be read.
std::string trustSentence(const std::string& certificateAuthorityFile, bool fileReadable);

// The stack tells a refused certificate and a name that did not resolve only as "io error"; the
// verdicts are in belle-sip's log lines, read here so a failed registration can say which it was.
// Safe on any thread; never calls the stack.
class ConnectVerdicts {
public:
    void take(std::string_view domain, std::string_view text);

    // The complaint about the certificate of the last refused TLS connection to one of `hosts`
    // (e.g. "not-trusted"), taken out; nothing when none was refused since the last take.
    std::optional<std::string> takeCertificateRefusal(std::span<const std::string> hosts);
    // Whether resolving one of `hosts` failed since the last take; taken out.
    bool takeUnresolved(std::span<const std::string> hosts);
    // Whether a connection to one of `hosts` was given up because nothing came back; taken out.
    bool takeTimedOut(std::span<const std::string> hosts);
    void reset();

private:
    std::mutex lock_;
    std::string certificateFlags_;  // of the certificate being checked
    std::string refusedChannel_;    // whose handshake just failed on the certificate
    std::string refusedFlags_;
    std::map<std::string, std::string, std::less<>> refusedHosts_;  // host → complaint
    std::set<std::string, std::less<>> unresolved_;
    std::map<std::string, std::string, std::less<>> channelHosts_;  // channel → far host
    bool channelTimingOut_ = false;
    std::set<std::string, std::less<>> timedOut_;
};

}  // namespace kelvane::sip
