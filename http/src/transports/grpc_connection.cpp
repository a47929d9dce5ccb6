/*
 * Opens the connection under a gRPC stream in three steps. portOf reads the port from an address.
 * connectTo resolves the host and connects a blocking TCP socket, publishing each candidate so
 * another thread can shut it down. startTls wraps that socket in a verified TLS client that must
 * agree on HTTP/2. Failures are reported through a Failure with status 14 and a sentence, not by
 * throwing. startTls leaves whatever it allocated in the returned Tls, even on failure.
 */
#include "transports/grpc_connection.h"

#include "kelvane/core/runtime/logging.h"
#include "kelvane/http/transports/machine_trust.h"

#include <netdb.h>
#include <openssl/err.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace kelvane::http::grpc {

int portOf(std::string_view base) {
    const auto scheme = base.find("://");
    const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const auto colon = base.rfind(':');
    if (colon == std::string_view::npos || colon <= hostStart) return 443;
    const auto bracket = base.rfind(']');
    if (bracket != std::string_view::npos && bracket >= colon) return 443;
    const auto digits = base.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return 443;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 443;
    return std::stoi(std::string(digits));
}

namespace {

// "[::1]" names the address "::1".
std::string withoutBrackets(const std::string& host) {
    // getaddrinfo does not take the bracketed form, so both resolving and TLS naming use the bare
    // address.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') return host.substr(1, host.size() - 2);
    return host;
}

// AI_NUMERICHOST makes getaddrinfo fail for anything that is not a numeric IPv4 or IPv6 address,
// without a name lookup.
bool isAddressLiteral(const std::string& host) {
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
    ::freeaddrinfo(found);
    return true;
}

}  // namespace

// Tries the resolver's addresses in order and stops at the first connect that succeeds.
int connectTo(const std::string& host, int port, const std::function<bool(int)>& publish, Failure& failure) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const auto service = std::to_string(port);
    if (::getaddrinfo(withoutBrackets(host).c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        failure = {14, "this address could not be resolved"};
        return -1;
    }
    int connected = -1;
    // The loop ends early, with the failure filled, when publish refuses a socket.
    for (addrinfo* each = found; each != nullptr && connected < 0; each = each->ai_next) {
        const int fd = ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        // A socket that cannot be made skips only that address.
        if (fd < 0) continue;
        if (!publish(fd)) {
            ::close(fd);
            break;
        }
        if (::connect(fd, each->ai_addr, each->ai_addrlen) == 0) {
            connected = fd;
        } else {
            // Unpublishing before close keeps a shutdown from another thread off a number that may
            // be reused.
            publish(-1);
            ::close(fd);
        }
    }
    ::freeaddrinfo(found);
    // Also covers a refused publish and a list with no socket that could be made.
    if (connected < 0) failure = {14, "nothing answered at that address"};
    return connected;
}

// Each step that fails returns at once with tls holding whatever was already made, so the caller
// frees it in every case.
Tls startTls(int socket, const std::string& host, Failure& failure) {
    Tls tls;
    tls.context = SSL_CTX_new(TLS_client_method());
    if (tls.context == nullptr) {
        failure = {14, "this build could not start TLS"};
        return tls;
    }
    SSL_CTX_set_min_proto_version(tls.context, TLS1_2_VERSION);
    SSL_CTX_set_verify(tls.context, SSL_VERIFY_PEER, nullptr);
    // ALPN's wire list: one entry, length-prefixed, naming HTTP/2.
    static const unsigned char alpn[] = {2, 'h', '2'};
    SSL_CTX_set_alpn_protos(tls.context, alpn, sizeof alpn);
    // The description it returns is only logged at debug level.
    const std::string told = trustTheMachine(tls.context, host);
    core::Logger::instance().log(core::LogLevel::debug, "grpc", "certificates: " + told);

    tls.connection = SSL_new(tls.context);
    if (tls.connection == nullptr) {
        failure = {14, "this build could not start TLS"};
        return tls;
    }
    // With no automatic retry a record that carries no data (a session ticket) cannot hold a blocking read.
    SSL_clear_mode(tls.connection, SSL_MODE_AUTO_RETRY);
    // The hostname check and the SNI name both use the host without brackets.
    const std::string name = withoutBrackets(host);
    bool named = false;
    if (isAddressLiteral(name)) {
        // An address literal is never sent as a server name; the certificate must carry the address.
        named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls.connection), name.c_str()) == 1;
    } else {
        named = SSL_set_tlsext_host_name(tls.connection, name.c_str()) == 1 &&
                SSL_set1_host(tls.connection, name.c_str()) == 1;
    }
    if (!named || SSL_set_fd(tls.connection, socket) != 1) {
        failure = {14, "this build could not start TLS"};
        return tls;
    }
    // Emptying OpenSSL's error queue first means the error read after a failed handshake belongs
    // to this handshake.
    ERR_clear_error();
    if (SSL_connect(tls.connection) != 1) {
        const unsigned long error = ERR_get_error();
        if (error == 0) {
            failure = {14, "the TLS handshake with this recogniser failed"};
        } else {
            // Zero-filled, and ERR_error_string_n truncates to fit, so text always ends in a
            // terminator.
            char text[257] = {};
            ERR_error_string_n(error, text, sizeof text);
            failure = {14, std::string("the TLS handshake with this recogniser failed: ") + text};
        }
        ERR_clear_error();
        return tls;
    }
    // A server that chose no protocol leaves the length at 0, which fails like one that chose
    // another. The connection is still returned, so the caller frees it.
    const unsigned char* chosen = nullptr;
    unsigned int chosenLength = 0;
    SSL_get0_alpn_selected(tls.connection, &chosen, &chosenLength);
    if (chosenLength != 2 || chosen[0] != 'h' || chosen[1] != '2') {
        failure = {14, "this address does not speak HTTP/2, which gRPC requires"};
    }
    return tls;
}

}  // namespace kelvane::http::grpc
