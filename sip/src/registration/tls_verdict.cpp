/*
 * Reads belle-sip log lines to learn, per host, whether a TLS handshake refused the server's
 * certificate, a name failed to resolve, or a channel timed out. Each verdict is handed to the
 * registration code once. take links lines into sequences: certificate flags gather until a
 * handshake fails, and the failed channel then waits for the "Cannot connect to" line that names
 * its host. A timeout line arms a flag that the next channel ERROR line spends on the host learned
 * from an earlier "message sent to" line. One mutex guards all state, each take* call erases what
 * it reports, and no collection holds more than 64 hosts.
 */
#include "registration/tls_verdict.h"

#include <algorithm>

namespace kelvane::sip {
namespace {

// Once a collection reaches this cap, new unresolved or timed-out hosts are dropped and the
// channel map is emptied.
constexpr std::size_t kMaxHosts = 64;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Hosts are stored and looked up lowered, so the take calls match whatever case the caller passes.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::string_view firstLine(std::string_view text) {
    // Only the first line counts, with trailing spaces trimmed, so "host.example\r\nmore" yields
    // "host.example".
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "[T://host:port]" → host, without brackets or a v4-mapped prefix.
std::string hostOf(std::string_view bracketed) {
    const auto scheme = bracketed.find("://");
    if (!startsWith(bracketed, "[") || scheme == std::string_view::npos) return {};
    std::string_view hostPort = bracketed.substr(scheme + 3);
    hostPort = hostPort.substr(0, hostPort.find(']'));
    const auto colon = hostPort.rfind(':');
    std::string_view host = colon == std::string_view::npos ? hostPort : hostPort.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (startsWith(host, "::ffff:") && host.find('.') != std::string_view::npos) host.remove_prefix(7);
    return lowered(host);
}

}  // namespace

std::string_view tlsImplementation() {
    return "mbedTLS";
}

std::string trustSentence(const std::string& certificateAuthorityFile, bool fileReadable) {
    std::string sentence = "trusting what the operating system trusts";
    // An empty path gives just the system sentence; a configured file is named, with a note when
    // it could not be read.
    if (certificateAuthorityFile.empty()) return sentence;
    if (fileReadable) return sentence + " and the authority at " + certificateAuthorityFile;
    return sentence + "; the authority at " + certificateAuthorityFile + " could not be read";
}

void ConnectVerdicts::take(std::string_view domain, std::string_view text) {
    // Lines from any other log domain are ignored.
    if (domain != "belle-sip") return;
    constexpr std::string_view found = "Found certificate depth=";
    constexpr std::string_view handshake = ": SSL handshake failed : X509 - Certificate verification failed";
    constexpr std::string_view cannot = "Cannot connect to ";
    constexpr std::string_view unresolved = "channel_res_done: DNS resolution failed for ";
    // The lock is held for the whole parse because one line can touch several fields.
    std::lock_guard<std::mutex> guard(lock_);
    if (startsWith(text, found)) {
        const auto flags = text.find("flags=[");
        if (flags == std::string_view::npos) return;
        std::string_view value = text.substr(flags + 7);
        value = value.substr(0, value.find(']'));
        while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
        // Each certificate of the chain is reported; keep every complaint of this handshake.
        if (!value.empty() && certificateFlags_.find(value) == std::string::npos) {
            certificateFlags_ += (certificateFlags_.empty() ? "" : " ") + std::string(value);
        }
        return;
    }
    if (startsWith(text, "Channel [") && text.find(handshake) != std::string_view::npos) {
        // The channel id is the text between "Channel [" and the first ']'. The flags gathered so
        // far become its complaint and are cleared for the next handshake.
        refusedChannel_ = std::string(text.substr(9, text.find(']') - 9));
        refusedFlags_ = certificateFlags_.empty() ? std::string("no reason given") : certificateFlags_;
        certificateFlags_.clear();
        return;
    }
    if (startsWith(text, cannot)) {
        // A "Cannot connect" line counts only right after a refused handshake, and it consumes
        // that refusal whether or not a host could be read.
        if (refusedChannel_.empty()) return;
        const std::string host = hostOf(firstLine(text.substr(cannot.size())));
        // Past the cap, only hosts already present get their complaint replaced.
        if (!host.empty() && (refusedHosts_.size() < kMaxHosts || refusedHosts_.contains(host))) {
            refusedHosts_[host] = refusedFlags_;
        }
        refusedChannel_.clear();
        return;
    }
    if (startsWith(text, unresolved)) {
        const std::string host = lowered(firstLine(text.substr(unresolved.size())));
        if (!host.empty() && unresolved_.size() < kMaxHosts) unresolved_.insert(host);
        return;
    }
    if (text.find("SSL handshake in progress") != std::string_view::npos) {
        // Each new handshake starts with no flags, so complaints from an earlier handshake do not
        // carry into it.
        certificateFlags_.clear();
        return;
    }
    if (startsWith(text, "A timeout related to this channel occured")) {
        // The flag set here is spent by the next ERROR line of whichever channel logs one.
        channelTimingOut_ = true;
        return;
    }
    // "channel [C]: message sent to [T://host:port]..." names the far host of C;
    // "channel[C]: entering state ERROR" right after a timeout line is that host timing out.
    if (startsWith(text, "channel") || startsWith(text, "Channel")) {
        // "channel" and "Channel" are both seven letters; the space before '[' is optional.
        std::string_view rest = text.substr(7);
        if (startsWith(rest, " ")) rest.remove_prefix(1);
        if (!startsWith(rest, "[")) return;
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return;
        const std::string channel(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        if (startsWith(rest, ": message sent to ")) {
            const std::string host = hostOf(rest.substr(18));
            if (!host.empty()) {
                if (channelHosts_.size() >= kMaxHosts && !channelHosts_.contains(channel))
                    channelHosts_.clear();
                channelHosts_[channel] = host;
            }
        } else if (startsWith(rest, ": entering state ERROR") && channelTimingOut_) {
            channelTimingOut_ = false;
            if (auto host = channelHosts_.find(channel);
                host != channelHosts_.end() && timedOut_.size() < kMaxHosts) {
                timedOut_.insert(host->second);
            }
        } else if (rest.find(" destroyed") != std::string_view::npos) {
            // A destroyed channel's id is dropped so a later channel reusing it cannot inherit the
            // host.
            channelHosts_.erase(channel);
        }
    }
}

bool ConnectVerdicts::takeTimedOut(std::span<const std::string> hosts) {
    std::lock_guard<std::mutex> guard(lock_);
    bool any = false;
    // The erase runs before `any` is read, so every given host is taken out, not only the first
    // one found.
    for (const auto& host : hosts) any = timedOut_.erase(lowered(host)) > 0 || any;
    return any;
}

std::optional<std::string> ConnectVerdicts::takeCertificateRefusal(std::span<const std::string> hosts) {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& host : hosts) {
        if (auto refused = refusedHosts_.find(lowered(host)); refused != refusedHosts_.end()) {
            std::string complaint = refused->second;
            // The first matching host's complaint is returned and every listed host's entry is
            // erased, so several names for one server answer only once.
            for (const auto& other : hosts) refusedHosts_.erase(lowered(other));
            return complaint;
        }
    }
    return std::nullopt;
}

bool ConnectVerdicts::takeUnresolved(std::span<const std::string> hosts) {
    std::lock_guard<std::mutex> guard(lock_);
    bool any = false;
    for (const auto& host : hosts) any = unresolved_.erase(lowered(host)) > 0 || any;
    return any;
}

void ConnectVerdicts::reset() {
    // Forgets every verdict, along with any handshake or timeout still in progress.
    std::lock_guard<std::mutex> guard(lock_);
    certificateFlags_.clear();
    refusedChannel_.clear();
    refusedFlags_.clear();
    refusedHosts_.clear();
    unresolved_.clear();
    channelHosts_.clear();
    channelTimingOut_ = false;
    timedOut_.clear();
}

}  // namespace kelvane::sip
